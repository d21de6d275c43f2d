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

// The dock controller must exist before this host is built, because the reference is bound here.
// The window itself is kept for the colour flag and for building merge hosts.
CMainWindowProcessingHost::CMainWindowProcessingHost(HDRMainWindow& window)
    : w(window), m_Docks(window.DockController()), m_Parts(Shell::PartsOf(window))
{
}

CExposureSeries* CMainWindowProcessingHost::Series() const { return m_Parts.document().CurrentSeries(); }
CPostProcessing* CMainWindowProcessingHost::CurrentPreset() const { return m_Parts.document().CurrentPostProcessing(); }
void CMainWindowProcessingHost::SetCurrentPreset(CPostProcessing* preset)
{
    m_Parts.document().SetCurrentPostProcessing(preset);
}
// This is the dock's own preset, held apart from the document's one that CurrentPreset returns;
// setting one here does not set the other. Null can also mean that there is no dock.
CPostProcessing* CMainWindowProcessingHost::DockPreset() const
{
    return m_Parts.postProcessingDock ? m_Parts.postProcessingDock->CurrentPostProcessing() : nullptr;
}
void CMainWindowProcessingHost::SetDockPreset(CPostProcessing* preset)
{
    if (m_Parts.postProcessingDock)
        m_Parts.postProcessingDock->SetCurrentPostProcessing(preset);
}
// A merge host is built for this one question and gone at the end of the statement, so processing
// and merge control share one rule for when the merge view is active.
bool CMainWindowProcessingHost::MergeViewActive() const { return Merge::CMainWindowMergeHost(w).MergeViewActive(); }
// A missing action reads as unchecked, so a caller cannot tell the two apart.
bool CMainWindowProcessingHost::PostProcessingActionChecked() const
{
    return m_Parts.postProcessingAct && m_Parts.postProcessingAct->isChecked();
}
void CMainWindowProcessingHost::SetPostProcessingActionChecked(bool checked)
{
    // On a checkable action setChecked emits toggled when the state changes, but not triggered, so
    // directly connected toggled slots run before this returns.
    if (m_Parts.postProcessingAct)
        m_Parts.postProcessingAct->setChecked(checked);
}
bool CMainWindowProcessingHost::PostProcessingDockVisible() const
{
    // A docked widget also counts as not visible while the main window is hidden, even if the user
    // never closed the dock.
    return m_Parts.postProcessingDock && m_Parts.postProcessingDock->isVisible();
}
CExposure* CMainWindowProcessingHost::SelectedExposure() const { return m_Parts.document().SelectedExposure(); }
bool CMainWindowProcessingHost::ShowExposureColour() const { return w.m_bShowExposureColour; }
unsigned CMainWindowProcessingHost::ProgressDelay() const { return Merge::CMainWindowMergeHost(w).ProgressDelay(); }

// ---- The central preview -------------------------------------------------------------------
bool CMainWindowProcessingHost::HasPreview() const { return m_Parts.preview != nullptr; }
bool CMainWindowProcessingHost::RefreshEnabled() const
{
    return m_Parts.preview && m_Parts.preview->GetRefreshButtonEnabled();
}
void CMainWindowProcessingHost::SetRefreshEnabled(bool enabled)
{
    if (m_Parts.preview)
        m_Parts.preview->SetRefreshButtonEnabled(enabled);
}
void CMainWindowProcessingHost::SetNextRefreshIgnore(bool ignore)
{
    if (m_Parts.preview)
        m_Parts.preview->SetNextRefreshButtonEnabledIgnore(ignore);
}
void CMainWindowProcessingHost::ShowPixmap(const QPixmap& pixmap)
{
    if (m_Parts.preview)
        m_Parts.preview->SetPixmap(pixmap);
}
bool CMainWindowProcessingHost::PreviewShowsHistogram() const
{
    return m_Parts.preview && m_Parts.preview->IsHistogram();
}
void CMainWindowProcessingHost::PreviewActualSize()
{
    if (m_Parts.preview)
        m_Parts.preview->actualSizeClicked();
}

// ---- Docks and tool windows ------------------------------------------------------------------
void CMainWindowProcessingHost::ShowLayout(ELayout layout)
{
    // Only eLayoutPresets picks the presets mode. Any other value, including one added to ELayout
    // later, ends in post-processing.
    m_Docks.updateDockWidgets(layout == eLayoutPresets ? Shell::CDockController::ePresets
                                                      : Shell::CDockController::ePostProcessing);
}
HDRPresetGroupBox* CMainWindowProcessingHost::SelectedTile() const
{
    return m_Parts.presetsDock ? m_Parts.presetsDock->GetSelectedPresetGroupBox() : nullptr;
}
void CMainWindowProcessingHost::ResetCalculatedStates()
{
    if (m_Parts.presetsDock)
        m_Parts.presetsDock->Tiles()->resetCalculatedStates();
}
void CMainWindowProcessingHost::CreateAllPreviews()
{
    if (m_Parts.presetsDock)
        m_Parts.presetsDock->CreateAllPreviews(true);
}
void CMainWindowProcessingHost::RedrawResultHistogram()
{
    // The histogram's size comes from the dock's picture, so the dock has to be tested before that
    // is read, although the dock controller does the drawing.
    if (!m_Parts.histogramDock)
        return;
    // The size is read anew at each call, so the histogram follows a resized dock: a picture of
    // 300 by 120 passes on 300 and 120.
    const QSize area = m_Parts.histogramDock->m_pPicture->size();
    m_Docks.updateHistogramDisplay(nullptr, true, area.width(), area.height(), true);
}
void CMainWindowProcessingHost::RedrawRadar()
{
    if (m_Parts.postProcessingDock)
        m_Parts.postProcessingDock->Radar()->UpdateRadarLabel(-1.0f, -1.0f);
}
void CMainWindowProcessingHost::RefreshGeometryPainter()
{
    if (m_Parts.geometryPainter)
        m_Parts.geometryPainter->Refresh();
}
// No test is needed here, since the controller is a reference; whether there is a compare window
// to update is left to it.
void CMainWindowProcessingHost::UpdateCompareWindow() { m_Docks.UpdateCompareWindow(); }
void CMainWindowProcessingHost::ResetExposureLabelHighlights()
{
    if (m_Parts.exposureDock)
        m_Parts.exposureDock->resetLabelHighlights();
}
void CMainWindowProcessingHost::UpdateHDRContrastLabel()
{
    if (m_Parts.operatorDock)
        m_Parts.operatorDock->UpdateHDRContrastLabel();
}
void CMainWindowProcessingHost::UpdateExif(CExposure* master)
{
    if (m_Parts.exifDock)
        m_Parts.exifDock->UpdateExif(master);
}
void CMainWindowProcessingHost::RunPresetCombineWindow()
{
    // exec blocks in its own event loop until the window closes. Other slots can run meanwhile, so
    // a caller should read the series and presets again afterwards.
    if (m_Parts.presetCombineWindow)
        m_Parts.presetCombineWindow->exec();
}
void CMainWindowProcessingHost::UpdateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly)
{
    // Three bools in a row compile in any order, so keep them as they are. With a loaded series,
    // false, true, false drops the selection and draws the merged image, while true, false, true
    // keeps a selection still in the series and leaves the picture alone. Without exposures the
    // preview is cleared whatever the flags say.
    m_Parts.merge().UpdateExposureDisplay(keepSelection, updatePreview, refreshOnly);
}

} // namespace Processing
