// The main window's side of processing control. Each view step is skipped when
// its window or dock does not exist.
#include "mainwindow/shell/mainwindowprocessinghost.h"

#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/mainwindowmergehost.h"
#include "mainwindow/shell/subwindows.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/radararea.h"
#include "views/hdrimagepreview.h"

#include <QAction>

namespace Processing {

CMainWindowProcessingHost::CMainWindowProcessingHost(HDRMainWindow& window)
    : w(window), m_Docks(window.DockController())
{
}

CExposureSeries* CMainWindowProcessingHost::Series() const { return w.Document().CurrentSeries(); }
CPostProcessing* CMainWindowProcessingHost::CurrentPreset() const { return w.Document().CurrentPostProcessing(); }
void CMainWindowProcessingHost::SetCurrentPreset(CPostProcessing* preset)
{
    w.Document().SetCurrentPostProcessing(preset);
}
CPostProcessing* CMainWindowProcessingHost::DockPreset() const
{
    return w.m_pPostProcessingDockWidget ? w.m_pPostProcessingDockWidget->CurrentPostProcessing() : nullptr;
}
void CMainWindowProcessingHost::SetDockPreset(CPostProcessing* preset)
{
    if (w.m_pPostProcessingDockWidget)
        w.m_pPostProcessingDockWidget->SetCurrentPostProcessing(preset);
}
bool CMainWindowProcessingHost::MergeViewActive() const { return Merge::CMainWindowMergeHost(w).MergeViewActive(); }
bool CMainWindowProcessingHost::PostProcessingActionChecked() const
{
    return w.postProcessingAct && w.postProcessingAct->isChecked();
}
void CMainWindowProcessingHost::SetPostProcessingActionChecked(bool checked)
{
    if (w.postProcessingAct)
        w.postProcessingAct->setChecked(checked);
}
bool CMainWindowProcessingHost::PostProcessingDockVisible() const
{
    return w.m_pPostProcessingDockWidget && w.m_pPostProcessingDockWidget->isVisible();
}
CExposure* CMainWindowProcessingHost::SelectedExposure() const { return w.Document().SelectedExposure(); }
bool CMainWindowProcessingHost::ShowExposureColour() const { return w.m_bShowExposureColour; }
unsigned CMainWindowProcessingHost::ProgressDelay() const { return Merge::CMainWindowMergeHost(w).ProgressDelay(); }

// ---- The central preview -------------------------------------------------------------------
bool CMainWindowProcessingHost::HasPreview() const { return w.m_pImagePreview != nullptr; }
bool CMainWindowProcessingHost::RefreshEnabled() const
{
    return w.m_pImagePreview && w.m_pImagePreview->GetRefreshButtonEnabled();
}
void CMainWindowProcessingHost::SetRefreshEnabled(bool enabled)
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->SetRefreshButtonEnabled(enabled);
}
void CMainWindowProcessingHost::SetNextRefreshIgnore(bool ignore)
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->SetNextRefreshButtonEnabledIgnore(ignore);
}
void CMainWindowProcessingHost::ShowPixmap(const QPixmap& pixmap)
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->SetPixmap(pixmap);
}
bool CMainWindowProcessingHost::PreviewShowsHistogram() const
{
    return w.m_pImagePreview && w.m_pImagePreview->IsHistogram();
}
void CMainWindowProcessingHost::PreviewActualSize()
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->actualSizeClicked();
}

// ---- Docks and tool windows ------------------------------------------------------------------
void CMainWindowProcessingHost::ShowLayout(ELayout layout)
{
    m_Docks.updateDockWidgets(layout == eLayoutPresets ? Shell::CDockController::ePresets
                                                      : Shell::CDockController::ePostProcessing);
}
HDRPresetGroupBox* CMainWindowProcessingHost::SelectedTile() const
{
    return w.m_pPresetsDockWidget ? w.m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;
}
void CMainWindowProcessingHost::ResetCalculatedStates()
{
    if (w.m_pPresetsDockWidget)
        w.m_pPresetsDockWidget->Tiles()->resetCalculatedStates();
}
void CMainWindowProcessingHost::CreateAllPreviews()
{
    if (w.m_pPresetsDockWidget)
        w.m_pPresetsDockWidget->CreateAllPreviews(true);
}
void CMainWindowProcessingHost::RedrawResultHistogram()
{
    if (!w.m_pHistogramDock)
        return;
    const QSize area = w.m_pHistogramDock->m_pPicture->size();
    m_Docks.updateHistogramDisplay(nullptr, true, area.width(), area.height(), true);
}
void CMainWindowProcessingHost::RedrawRadar()
{
    if (w.m_pPostProcessingDockWidget)
        w.m_pPostProcessingDockWidget->Radar()->UpdateRadarLabel(-1.0f, -1.0f);
}
void CMainWindowProcessingHost::RefreshGeometryPainter()
{
    if (w.m_pGeometryPainter)
        w.m_pGeometryPainter->Refresh();
}
void CMainWindowProcessingHost::UpdateCompareWindow() { m_Docks.UpdateCompareWindow(); }
void CMainWindowProcessingHost::ResetExposureLabelHighlights()
{
    if (w.m_pExposureSeriesDock)
        w.m_pExposureSeriesDock->resetLabelHighlights();
}
void CMainWindowProcessingHost::UpdateHDRContrastLabel()
{
    if (w.m_pHDROperatorDock)
        w.m_pHDROperatorDock->UpdateHDRContrastLabel();
}
void CMainWindowProcessingHost::UpdateExif(CExposure* master)
{
    if (w.m_pExifDock)
        w.m_pExifDock->UpdateExif(master);
}
void CMainWindowProcessingHost::RunPresetCombineWindow()
{
    if (w.m_pPresetCombineWindow)
        w.m_pPresetCombineWindow->exec();
}
void CMainWindowProcessingHost::UpdateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly)
{
    w.MergeController().UpdateExposureDisplay(keepSelection, updatePreview, refreshOnly);
}

} // namespace Processing
