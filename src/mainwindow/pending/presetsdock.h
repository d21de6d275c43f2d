// The presets dock: the list of preset tiles, the selected and calculated marks,
// and the thumbnail timer that the main window drives. Selecting a tile or
// starting a thumbnail run asks the main window (its parent) to compute presets
// through the two updatePostProcessing signals.
#pragma once

#include "app/project.h"
#include "widgets/hdrdockwidget.h"

#include <QGroupBox>
#include <QList>
#include <QTimer>

class CPostProcessing;
class QLabel;
class QPushButton;

// One preset tile: the thumbnail label (its size is the thumbnail size), the
// reset button, the save button of editable presets and the calculated mark.
// The tile owns its preset.
class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    HDRPresetGroupBox(CPostProcessing* preset, bool editable, QWidget* parent);
    ~HDRPresetGroupBox() override;
    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }
    QLabel* Label() const { return m_pLabel; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    // Null for a preset that cannot be saved.
    QPushButton* SaveButton() const { return m_pSaveButton; }
    // Shows the shared preview buffer; a null rendering keeps the old thumbnail.
    void UpdateLabelPixmap();
    void SetLabelHighlight(bool on) { m_bHighlighted = on; }
    bool IsLabelHighlighted() const { return m_bHighlighted; }
    void SetReloadButtonEnabledState(bool enabled);
    bool m_bCalculated = false;   // this preset's result is the one in the main view
    bool m_bPreviewMade = false;  // the thumbnail of the current run is done
    int m_iLabelUpdates = 0;

public slots:
    // As a click on the thumbnail: announces the tile, then highlights it.
    void labelClicked();

signals:
    void labelClicked(HDRPresetGroupBox*);

private:
    CPostProcessing* m_pPostProcessing = nullptr;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    bool m_bHighlighted = false;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    // The parent must be the main window: both updatePostProcessing signals go to its slots.
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    // Appends a tile for a preset, which the tile takes over.
    HDRPresetGroupBox* AddPresetGroupBox(CPostProcessing* preset, bool editable);
    // Removes every tile with its preset.
    void ClearPresetGroupBoxes();
    const QList<HDRPresetGroupBox*>& PresetGroupBoxes() const { return m_lstPresetGroupBoxes; }
    // A new thumbnail run: the selected tile first, then the main view, the rest on the timer.
    void CreateAllPreviews(bool selectedFirst);
    // No tick here processes events, so none can be running: stopping the timer is enough.
    void StopAllPreviews() { m_Timer.stop(); }
    void SetDynamicStyleSheets() {}
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // Selects a tile by program, as the automatic denoise does.
    void LabelClicked(HDRPresetGroupBox* tile);
    QTimer m_Timer;   // the thumbnail timer

public slots:
    void labelClicked(HDRPresetGroupBox* tile);
    void resetCalculatedStates();
    void resetLabelHighlights();
    // One timer tick: the next thumbnail not made in this run.
    void createOnePreview();

signals:
    void updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*);
    void updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool);
    void combineClicked();

private:
    QList<HDRPresetGroupBox*> m_lstPresetGroupBoxes;
};
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;

// Keeps the presets dock's thumbnail timer stopped while a processing call runs.
// Guards nest: the outermost one stops the timer and, when it ends (also through
// an exception), starts it again with 20 ms.
class HDRPresetTimerStopHelper {
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;
    // How many guards are alive.
    static unsigned int m_uiRefCnt;
};
