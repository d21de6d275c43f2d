// The main window as the host of the merge and exposure control: its current
// series and exposure selection, the real-time and full-screen modes, the RAW
// development window and HDR operator dock a new series reads, and the view
// steps on the preview, the exposure, EXIF, histogram and presets docks and the
// document actions. The docks, windows and actions are the window's parts
// (windowparts.h); the dock controller keeps the layout and the histograms.
#pragma once

#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/shell/windowparts.h"
#include "views/hdrexposuregroupbox.h"

#include <QObject>

class HDRMainWindow;
namespace Shell {
class CDockController;
}

namespace Merge {

class CMainWindowMergeHost : public IMergeHost {
public:
    explicit CMainWindowMergeHost(HDRMainWindow& window);

    CExposureSeries* Series() const override;
    void SetSeries(CExposureSeries* series) override;
    CExposure* SelectedExposure() const override;
    void SetSelectedExposure(CExposure* exposure) override;
    bool ShowExposureColour() const override;
    void SetShowExposureColour(bool colour) override;
    void ForgetCurrentPreset() override;
    bool RealTime() const override;
    unsigned ProgressDelay() const override;
    bool MergeViewActive() const override;
    bool FullscreenOn() const override;
    bool RawDevelopmentAlwaysShown() const override;
    bool RunRawDevelopment() override;
    void TakeDeGhostValuesFromRawDevelopment() override;
    void CopyOperatorInto(CExposureSeries& series) override;
    float DeGhostSharpness() const override;
    quint32 ReturnToPhotoCategories() const override;
    void ShowPixmap(const QPixmap& pixmap) override;
    void ClearPreview() override;
    void RedrawHistogramFor(IExposure* image) override;
    void UpdateHistograms() override;
    void ShowExif(CExposure* exposure) override;
    void SetRefreshEnabled(bool on) override;
    void SwitchLayout(ELayout layout) override;
    void ShowSeriesInDock(CExposureSeries* series, bool refreshOnly) override;
    void ResetExposureHighlights() override;
    void ResetPresetHighlights() override;
    void ResetWeightPreset() override;
    void SetDocumentActionsEnabled(bool loaded) override;
    void ResetHistogramIcon() override;
    void ResetCropWindows() override;
    void ContinueInPostProcessingView() override;
    void UpdateCompareWindow() override;

private:
    HDRMainWindow& w;
    // The window's docks: layout modes, histograms and the compare window.
    Shell::CDockController& m_Docks;
    const Shell::SWindowParts m_Parts;
};

// The main window as the host of the exposure dock's group boxes, registered
// for the window's lifetime (a child of the window).
class CExposureBoxHost : public QObject, public IExposureGroupBoxHost {
public:
    explicit CExposureBoxHost(HDRMainWindow& window);
    ~CExposureBoxHost() override;
    void ClearAllSelectedExposureDockStates() override;
    int GetGroupboxIndexByPointer(HDRExposureGroupBox* box) override;
    void UpdateHDRForced(bool updateDisplay) override;

private:
    HDRMainWindow& w;
    const Shell::SWindowParts m_Parts;
};

} // namespace Merge
