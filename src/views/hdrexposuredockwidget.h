// The exposure dock: one group box per exposure of the current series (at most
// three), in series order, and a weight-preset selector whose group is built
// but hidden, so the preset changes only through the main window and project
// files. The dock passes every request of its boxes on as its own signals, in
// the order the boxes send them; it changes the series itself only through a
// weight preset. It takes part in project files with the key
// "ExposureDock/Preset".
#pragma once

#include "app/project.h"
#include "views/hdrexposuregroupbox.h"
#include "widgets/hdrdockwidget.h"

class CExposureSeries;
class QComboBox;

class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    static constexpr int kBoxes = 3;

    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // Shows the series in the boxes; with `refreshOnly` only redraws the thumbnails of the boxes that hold one.
    void UpdateDisplay(CExposureSeries* series, bool refreshOnly);
    void ClearAllSelectedStates(CExposureSeries* series);
    void ScrollToCenter();
    int GetGroupboxIndexByPointer(HDRExposureGroupBox* box) const;
    // The exposure of the first box reporting the colour; none in this edition.
    CExposure* GetExposureByWeightColor(int colour) const;
    void ClearAllWeightColors() {}
    void AutoSelectWeightColors() {}

    HDRExposureGroupBox* m_pGroupBoxes[kBoxes] = {};
    int m_iShownCount = 0;
    QComboBox* m_pPresetComboBox = nullptr;

signals:
    void activateExposure(CExposure*, bool);
    void syntheticExposure(CExposure*);
    void deleteExposure(CExposure*);
    void displayExposureColour(CExposure*);
    void displayExposureWeightmap(CExposure*);
    void globalWeightChanged(CExposure*, f32);
    void synExposureValueChanged(CExposure*, f32);

public slots:
    void resetLabelHighlights();
    // Sets the preset choice with the combo's signals blocked: no weights are recomputed.
    void ResetPresetToIndex(int index);
    void comboBoxIndexChanged(int index);
    void selectWeightColor() {}

private:
    void CreatePresetGroup();
    void CreateGroupBoxes();
    void LogStep(const char* name) const;

    double m_dStart = 0.0;
};
