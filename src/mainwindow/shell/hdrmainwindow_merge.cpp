// HDRMainWindow, merge and exposure part: the HDR operator dock's, the exposure
// dock's and the preview's merge slots, each a forward to the merge controller
// (mergecontroller*.cpp holds the logic, mainwindowmergehost.cpp the window's
// side of it), and the preview and histogram steps the processing shares.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/options.h"
#include "mainwindow/shell/controllerowner.h"
#include "mainwindow/shell/mainwindowmergehost.h"
#include "mainwindow/shell/subwindows.h"
#include "views/hdrimagepreview.h"

Merge::CMergeController& HDRMainWindow::MergeController()
{
    return Shell::TControllerOwner<Merge::CMainWindowMergeHost, Merge::CMergeController>::Of(this, "merge");
}

// ---- Views the merge and the processing share -----------------------------------

bool HDRMainWindow::MergeViewActive() const { return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible(); }

bool HDRMainWindow::RealTimeOn()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}

void HDRMainWindow::ShowPixmapInPreview(const QPixmap& pixmap)
{
    if (m_pImagePreview && !pixmap.isNull())
        m_pImagePreview->SetPixmap(pixmap);
}

void HDRMainWindow::RedrawHistogramFor(IExposure* image)
{
    if (!m_pHistogramDock || !image)
        return;
    const QSize area = m_pHistogramDock->m_pPicture->size();
    updateHistogramDisplay(image, false, area.width(), area.height(), true);
}

void HDRMainWindow::ContinueInPostProcessingView()
{
    RecomputeCurrentPreset();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

// ---- Series, operator and de-ghosting ---------------------------------------------

bool HDRMainWindow::prepareExposureSeries() { return MergeController().PrepareExposureSeries(); }
void HDRMainWindow::UpdateHDRForced(bool updateDisplay) { MergeController().UpdateHDRForced(updateDisplay); }
void HDRMainWindow::operatorUpdated() { MergeController().OperatorUpdated(); }
void HDRMainWindow::operatorUpdatedForced() { MergeController().OperatorUpdatedForced(); }
void HDRMainWindow::DeGhostHDROnly() { MergeController().DeGhostHDROnly(); }
void HDRMainWindow::DeGhostErase(bool update) { MergeController().DeGhostErase(update); }
void HDRMainWindow::DeGhostFull(bool update) { MergeController().DeGhostFull(update); }

// ---- The preview's buttons and the display ------------------------------------------

void HDRMainWindow::showHeatmapClicked() { MergeController().ShowHeatmap(); }
void HDRMainWindow::showLimitsClicked() { MergeController().ShowLimits(); }
void HDRMainWindow::geometryClicked() { MergeController().GeometryChanged(); }
void HDRMainWindow::showResultImage() { MergeController().ShowResultImage(); }
void HDRMainWindow::updateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly)
{
    MergeController().UpdateExposureDisplay(keepSelection, updatePreview, refreshOnly);
}
void HDRMainWindow::editExposureLatitude() { MergeController().EditExposureLatitude(); }
// The paint tool bar's visibility plays no part in this edition.
void HDRMainWindow::editWeightMaps(bool) { MergeController().EditWeightMaps(); }
void HDRMainWindow::weightSliderUpdated() { MergeController().ShowResultImage(); }

// ---- The exposure dock's edits --------------------------------------------------------

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    MergeController().ActivateExposure(pExposure, bActive);
}
void HDRMainWindow::syntheticExposure(CExposure* pExposure) { MergeController().SyntheticExposure(pExposure); }
void HDRMainWindow::deleteExposure(CExposure* pExposure) { MergeController().DeleteExposure(pExposure); }
void HDRMainWindow::displayExposureColour(CExposure* pExposure) { MergeController().DisplayExposureColour(pExposure); }
void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    MergeController().DisplayExposureWeightmap(pExposure);
}
void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    MergeController().GlobalWeightChanged(pExposure, fGlobalWeight);
}
void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    MergeController().SynExposureValueChanged(pExposure, fExposureValue);
}
