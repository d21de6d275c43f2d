// Stand-ins for the docks and tool windows the main window owns whose own
// subsystems are not built yet. Each carries the class name, constructor,
// signals, slots and members the main window uses of it, and only as much
// behaviour as the window's own logic needs (visibility, check states, sizes,
// the information dock's text). Each class here is deleted, with its part of
// standins.cpp, by the change that builds the real window.
#pragma once

#include "app/project.h"
#include "tools/cropdata.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrdockwidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTimer>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class CShortcutHelper;
class HDRSlider;
class QPainter;
class QScrollArea;
class QTextBrowser;
class QToolBar;

// A modal tool window that is only created, shown and closed.
class HDRStandInDialog : public QDialog {
    Q_OBJECT
public:
    HDRStandInDialog(const QString& title, QWidget* parent);
};

// ---- Options dialog --------------------------------------------------------
class HDROptionsWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;
    // Set by the apply handler, cleared when the dialog is shown.
    bool m_bApplied = false;
    QCheckBox* m_pToolTipsCheckBox = nullptr;   // "ToolTips Aktivieren"
    QString m_strEditorNames[4];

protected:
    void showEvent(QShowEvent* e) override;
};
extern HDROptionsWindow* g_pOptionsWindow;

// ---- Exposure-series dock --------------------------------------------------
class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    void ClearAllSelectedStates(CExposureSeries* series);
    // Lists the series' exposures (null: none).
    void UpdateDisplay(CExposureSeries* series, bool refreshOnly);
    void resetLabelHighlights() { m_pHighlighted = nullptr; }
    // Sets the weight-preset choice without a change signal.
    void ResetPresetToIndex(int index) { m_iPresetIndex = index; }
    // A click on a thumbnail: highlights it and asks for its colour image or weight map.
    void ClickThumbnail(CExposure* exposure, bool weightmap);
    int m_iPresetIndex = 0;
    CExposureSeries* m_pShownSeries = nullptr;
    bool m_bLastRefreshOnly = false;
    int m_iDisplayUpdates = 0;
    CExposure* m_pHighlighted = nullptr;

signals:
    void activateExposure(CExposure*, bool);
    void syntheticExposure(CExposure*);
    void deleteExposure(CExposure*);
    void displayExposureColour(CExposure*);
    void displayExposureWeightmap(CExposure*);
    void globalWeightChanged(CExposure*, float);
    void synExposureValueChanged(CExposure*, float);
};

// ---- HDR operator dock -----------------------------------------------------
class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDROperatorDockWidget() override;
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    QString GetKernelName() const { return m_strKernelName; }
    // The operator's 11 x 256 slider values.
    void GetParameterValues(float* values) const;
    void ResetAllValues() { ++m_iResetCount; }
    void UpdateHDRContrastLabel() { ++m_iContrastLabelUpdates; }
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    // Takes the de-ghosting sharpness of the RAW development window.
    void SetDeGhostValuesFromRAWDevelopment();
    int m_iResetCount = 0;
    int m_iContrastLabelUpdates = 0;
    QString m_strKernelName = QStringLiteral("MP_calcPixelHDRAverage");
    float m_fParameters[11 * 256] = {};
    float m_fDeGhostSharpness = 0.5f;
    int m_iDeGhostCopies = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();
};
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;

// ---- EXIF and histogram docks ----------------------------------------------
class HDRExifDockwidget : public QDockWidget {
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // Shows the exposure's data (its file name here); null shows nothing.
    void UpdateExif(CExposure* exposure);
    CExposure* m_pShownExposure = nullptr;

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class HDRHistogramDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void SetPixmap(const QPixmap& pixmap) { m_pPicture->setPixmap(pixmap); }
    QCheckBox* m_pLuminance = nullptr;   // "Luminanz"
    QCheckBox* m_pRed = nullptr;         // "R"
    QCheckBox* m_pGreen = nullptr;       // "G"
    QCheckBox* m_pBlue = nullptr;        // "B"
    QCheckBox* m_pCumulative = nullptr;  // "kumulativ"
    QLabel* m_pPicture = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// ---- Presets dock ------------------------------------------------------------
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
    void SetReloadButtonEnabledState(bool enabled) { m_pResetButton->setEnabled(enabled); }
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

// ---- Information docks -----------------------------------------------------
class HDRInfoDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void EnableFixedSize(bool fixed);
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    void UpdateText(const QString& text);
    QString Text() const { return m_strText; }
    QString Html() const;
    bool IsTitleScreen() const { return m_bTitleScreen; }
    bool IsFixedSize() const { return m_bFixedSize; }

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QTextBrowser* m_pBrowser = nullptr;
    QString m_strText;
    bool m_bTitleScreen = false;
    bool m_bFixedSize = false;
};

// ---- Welcome, shortcut list and statistics windows --------------------------
class HDRWelcomeWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& text, const QString& userFolder, bool showAlwaysBox, QWidget* parent);
    // Ticks the show-always box again.
    void Reset() { m_bShowAlways = true; }
    QString m_strText;
    bool m_bShowAlways = true;
};

class HDRShortcutWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent) : HDRStandInDialog(tr("Shortcut Window"), parent) {}
    // Keeps how many shortcuts the registry had handed out.
    void CreateText(CShortcutHelper* helper);
    void CloseControlled() { reject(); }
    int m_iShortcutCount = -1;
};

class HDRStatisticWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent) : HDRStandInDialog(tr("Statistik"), parent) {}
};

// ---- RAW, about, gradient, style, panorama, browser and tool windows --------
// The image-preparation window: only the controls the main window reads. Its
// alignment and optimisation switches are written through to the loading options.
class HDRRAWDevelopmentWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;
    QCheckBox* m_pShowAgainCheckBox = nullptr;               // "Fenster immer anzeigen"
    QGroupBox* m_pAlignmentGroupBox = nullptr;               // "Ausrichtung"
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;   // "Verschiebung korrigieren"
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;         // "Bewegung/ Scherung/ Drehung korrigieren"
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;   // "Mikrodetails korrigieren"
    QGroupBox* m_pOptimizeGroupBox = nullptr;                // "Optimierung der Belichtung"
    QGroupBox* m_pDeGhostGroupBox = nullptr;                 // "Geisterbildkorrektur"
    HDRSlider* m_pDeGhostSlider = nullptr;                   // de-ghosting sharpness "Schärfe"
    QPushButton* m_pConfirmButton = nullptr;
    // Set when the window was left through the confirm button; cleared when shown.
    bool m_bConfirmed = false;

public slots:
    void confirmClicked();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void StoreOptions();
};
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;

class HDRAboutWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent) : HDRStandInDialog(tr("Über Noctaro..."), parent) {}
};

class HDRRawformatWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent) : HDRStandInDialog(tr("Rawformat Window"), parent) {}
};

class HDRGradientWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class HDRStyleSelectWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent) : HDRStandInDialog(tr("Styles..."), parent) {}
    void SetData(int colour, bool rounded);
    // Confirmed values, then the working copies the dialog edits.
    int m_iColor = 0x3F3F3F;
    bool m_bRounded = false;
    int m_iWorkColor = 0x3F3F3F;
    bool m_bWorkRounded = false;

public slots:
    void confirmClicked();
};

class HDRPanoramaView : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent) : HDRStandInDialog(tr("Panorama Viewer"), parent) {}
};

// Windows that register shortcuts of their own.
class HDRStandInShortcutDialog : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRStandInShortcutDialog(const QString& title, QWidget* parent) : HDRStandInDialog(title, parent) {}
    void CreateShortcuts(CShortcutHelper* helper);
    // The registry category the window was asked for, empty before.
    QString m_strShortcutCategory;
};

class HDRAlgorithmBrowser : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent) : HDRStandInShortcutDialog(QString(), parent) {}
};

class CGeometryPainter : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent) : HDRStandInShortcutDialog(QString(), parent) {}
    void Refresh() {}
};

class CRawModule : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent) : HDRStandInShortcutDialog(QString(), parent) {}
};

class CCropWindow : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    enum EMode { eResultImage = 0, eExposureSeries = 1 };
    CCropWindow(QWidget* parent, EMode mode) : HDRStandInShortcutDialog(QString(), parent), m_eMode(mode) {}
    // Forgets the selection (after a geometry change or for a new document).
    void Reset() { m_AcceptedData.Reset(); }
    // Runs the dialog modally; accepted, it hands back m_AcceptedData, else a
    // cancelled result with default data.
    SCropResult Show();
    // Draws the caption of data in white over the painter's whole device, as the
    // result writer burns it in (CropCaption::Draw); needs no window state.
    void DrawText(QPainter& painter, const SCropData& data) const;
    EMode m_eMode;
    // What the user "chose": the stand-in has no view, so tests set it before Show().
    SCropData m_AcceptedData;
    int m_iShowCount = 0;
};

class CStencilPainter : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class CSequencePlayer : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent) : HDRStandInDialog(tr("Bildsequenz Player"), parent) {}
    // Runs the player modally: 0 accepted, 1 rejected.
    int Show() { return exec() == QDialog::Accepted ? 0 : 1; }
};

class CSRCompareWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class CTextureSelector : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class HDRBenchmarkWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent) : HDRStandInDialog(tr("Benchmark"), parent) {}
};

class HDRBatchWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget*, HDRPresetsDockWidget*)
        : HDRStandInDialog(QString(), parent) {}
};

class HDRPresetCombineWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget*) : HDRStandInDialog(QString(), parent) {}
};

// ---- Compare and timeline windows (docks) ------------------------------------
class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);
    // Recomputes the compare images when visible; whether it did.
    bool Refresh() { return isVisible(); }
    void SetDefaultSizing(bool adjust);

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    int GetEntryAmount() const { return m_iEntries; }
    void SetDefaultSizing(bool adjust);
    int m_iEntries = 0;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

