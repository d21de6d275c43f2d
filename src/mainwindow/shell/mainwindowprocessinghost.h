// The main window as the host of processing control: its document state (the
// series, the preset in the main view, the exposure selection), the view action,
// and the steps processing control runs on the preview, the docks and the tool
// windows. The docks, windows and actions are the window's parts (windowparts.h);
// the dock controller keeps the layout and the histograms.
#pragma once

#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/shell/windowparts.h"

class HDRMainWindow;
namespace Shell {
class CDockController;
}

namespace Processing {

class CMainWindowProcessingHost : public IProcessingHost {
public:
    explicit CMainWindowProcessingHost(HDRMainWindow& window);

    CExposureSeries* Series() const override;
    CPostProcessing* CurrentPreset() const override;
    void SetCurrentPreset(CPostProcessing* preset) override;
    CPostProcessing* DockPreset() const override;
    void SetDockPreset(CPostProcessing* preset) override;
    bool MergeViewActive() const override;
    bool PostProcessingActionChecked() const override;
    void SetPostProcessingActionChecked(bool checked) override;
    bool PostProcessingDockVisible() const override;
    CExposure* SelectedExposure() const override;
    bool ShowExposureColour() const override;
    unsigned ProgressDelay() const override;

    bool HasPreview() const override;
    bool RefreshEnabled() const override;
    void SetRefreshEnabled(bool enabled) override;
    void SetNextRefreshIgnore(bool ignore) override;
    void ShowPixmap(const QPixmap& pixmap) override;
    bool PreviewShowsHistogram() const override;
    void PreviewActualSize() override;

    void ShowLayout(ELayout layout) override;
    HDRPresetGroupBox* SelectedTile() const override;
    void ResetCalculatedStates() override;
    void CreateAllPreviews() override;
    void RedrawResultHistogram() override;
    void RedrawRadar() override;
    void RefreshGeometryPainter() override;
    void UpdateCompareWindow() override;
    void ResetExposureLabelHighlights() override;
    void UpdateHDRContrastLabel() override;
    void UpdateExif(CExposure* master) override;
    void RunPresetCombineWindow() override;
    void UpdateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly) override;

private:
    HDRMainWindow& w;
    // The window's docks: layout modes, the result histogram and the compare window.
    Shell::CDockController& m_Docks;
    const Shell::SWindowParts m_Parts;
};

} // namespace Processing
