// The main window's side of the merge and exposure control. Each view step is
// skipped when its dock, window or action does not exist.
#include "mainwindow/shell/mainwindowmergehost.h"

#include "app/options.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/shell/subwindows.h"
#include "mainwindow/shell/windowhosts.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrslider.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>

namespace Merge {

CMainWindowMergeHost::CMainWindowMergeHost(HDRMainWindow& window) : w(window), m_Docks(window.DockController()) {}

CExposureSeries* CMainWindowMergeHost::Series() const { return w.Document().Series(); }
void CMainWindowMergeHost::SetSeries(CExposureSeries* series) { w.Document().SetSeries(series); }
CExposure* CMainWindowMergeHost::SelectedExposure() const { return w.Document().SelectedExposure(); }
void CMainWindowMergeHost::SetSelectedExposure(CExposure* exposure) { w.Document().SetSelectedExposure(exposure); }
bool CMainWindowMergeHost::ShowExposureColour() const { return w.m_bShowExposureColour; }
void CMainWindowMergeHost::SetShowExposureColour(bool colour) { w.m_bShowExposureColour = colour; }
void CMainWindowMergeHost::ForgetCurrentPreset() { w.Document().SetCurrentPostProcessing(nullptr); }
bool CMainWindowMergeHost::RealTime() const
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}
// No delay before a progress window of the main window shows.
unsigned CMainWindowMergeHost::ProgressDelay() const { return 0; }
bool CMainWindowMergeHost::MergeViewActive() const
{
    return w.m_pExposureSeriesDock && w.m_pExposureSeriesDock->isVisible();
}
bool CMainWindowMergeHost::FullscreenOn() const { return w.showFullscreenAct && w.showFullscreenAct->isChecked(); }

bool CMainWindowMergeHost::RawDevelopmentAlwaysShown() const
{
    return w.m_pRAWDevelopmentWindow && w.m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked();
}

bool CMainWindowMergeHost::RunRawDevelopment()
{
    w.m_pRAWDevelopmentWindow->exec();
    return w.m_pRAWDevelopmentWindow->m_bConfirmed;
}

void CMainWindowMergeHost::TakeDeGhostValuesFromRawDevelopment()
{
    if (w.m_pHDROperatorDock)
        w.m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
}

// Loading copies the operator the same way.
void CMainWindowMergeHost::CopyOperatorInto(CExposureSeries& series)
{
    Documents::CopyOperatorInto(w.m_pHDROperatorDock, series);
}

float CMainWindowMergeHost::DeGhostSharpness() const
{
    return g_pRAWDevelopment ? g_pRAWDevelopment->m_pDeGhostSlider->GetValueF() : 0.5f;
}

// The reload and merge, the alignment when it moves pixels, the optimisation and
// the de-ghosting, as the RAW development window has them switched on.
quint32 CMainWindowMergeHost::ReturnToPhotoCategories() const
{
    const HDRRAWDevelopmentWindow* raw = g_pRAWDevelopment;
    if (!raw)
        return 2;
    const bool aligns = raw->m_pAlignmentGroupBox->isChecked()
                        && (raw->m_pAlignmentDisplacementCheckBox->isChecked()
                            || raw->m_pAlignmentDetailCheckBox->isChecked()
                            || raw->m_pAlignmentMicroDetailsCheckBox->isChecked());
    quint32 count = aligns ? 3 : 2;
    if (raw->m_pOptimizeGroupBox->isChecked())
        ++count;
    if (raw->m_pDeGhostGroupBox->isChecked())
        ++count;
    return count;
}

void CMainWindowMergeHost::ShowPixmap(const QPixmap& pixmap)
{
    if (w.m_pImagePreview && !pixmap.isNull())
        w.m_pImagePreview->SetPixmap(pixmap);
}

void CMainWindowMergeHost::ClearPreview()
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->Clear();
}

void CMainWindowMergeHost::RedrawHistogramFor(IExposure* image)
{
    if (!w.m_pHistogramDock || !image)
        return;
    const QSize area = w.m_pHistogramDock->m_pPicture->size();
    m_Docks.updateHistogramDisplay(image, false, area.width(), area.height(), true);
}
void CMainWindowMergeHost::UpdateHistograms() { m_Docks.updateHistogram(); }

void CMainWindowMergeHost::ShowExif(CExposure* exposure)
{
    if (w.m_pExifDock)
        w.m_pExifDock->UpdateExif(exposure);
}

void CMainWindowMergeHost::SetRefreshEnabled(bool on)
{
    if (w.m_pImagePreview)
        w.m_pImagePreview->SetRefreshButtonEnabled(on);
}

void CMainWindowMergeHost::SwitchLayout(ELayout layout)
{
    m_Docks.updateDockWidgets(layout == eHDROperator ? Shell::CDockController::eHDROperator
                                                    : Shell::CDockController::eExposureEditing);
}

void CMainWindowMergeHost::ShowSeriesInDock(CExposureSeries* series, bool refreshOnly)
{
    if (w.m_pExposureSeriesDock)
        w.m_pExposureSeriesDock->UpdateDisplay(series, refreshOnly);
}

void CMainWindowMergeHost::ResetExposureHighlights()
{
    if (w.m_pExposureSeriesDock)
        w.m_pExposureSeriesDock->resetLabelHighlights();
}

void CMainWindowMergeHost::ResetPresetHighlights()
{
    if (w.m_pPresetsDockWidget && w.m_pPresetsDockWidget->isVisible())
        w.m_pPresetsDockWidget->Tiles()->resetLabelHighlights();
}

void CMainWindowMergeHost::ResetWeightPreset()
{
    if (w.m_pExposureSeriesDock)
        w.m_pExposureSeriesDock->ResetPresetToIndex(0);
}

void CMainWindowMergeHost::SetDocumentActionsEnabled(bool loaded)
{
    for (QAction* a : {w.saveResultImageAct, w.sendResultImageToLumetraAct, w.printResultImageAct,
                       w.sendResultImageToAct, w.postProcessingAct, w.showExifAct, w.showHistogramAct,
                       w.showHistogramMenuAct, w.showFullscreenAct})
        if (a)
            a->setEnabled(loaded);
}

void CMainWindowMergeHost::ResetHistogramIcon()
{
    if (w.showHistogramAct)
        w.showHistogramAct->setIcon(QIcon::fromTheme("histogramm"));
}

void CMainWindowMergeHost::ResetCropWindows()
{
    for (CCropWindow* crop : {w.m_pCropWindow, w.m_pCropWindowES})
        if (crop)
            crop->Reset();
}

void CMainWindowMergeHost::ContinueInPostProcessingView()
{
    w.ProcessingController().RecomputeCurrentPreset();
    if (w.m_pPresetsDockWidget)
        w.m_pPresetsDockWidget->CreateAllPreviews(true);
    SetRefreshEnabled(false);
}
void CMainWindowMergeHost::UpdateCompareWindow() { m_Docks.UpdateCompareWindow(); }

CExposureBoxHost::CExposureBoxHost(HDRMainWindow& window) : QObject(&window), w(window)
{
    HDRExposureGroupBox::s_pHost = this;
}

CExposureBoxHost::~CExposureBoxHost()
{
    if (HDRExposureGroupBox::s_pHost == this)
        HDRExposureGroupBox::s_pHost = nullptr;
}

void CExposureBoxHost::ClearAllSelectedExposureDockStates()
{
    w.DockController().ClearAllSelectedExposureDockStates();
}

int CExposureBoxHost::GetGroupboxIndexByPointer(HDRExposureGroupBox* box)
{
    return w.m_pExposureSeriesDock ? w.m_pExposureSeriesDock->GetGroupboxIndexByPointer(box) : -1;
}

void InstallExposureBoxHost(HDRMainWindow& window) { new CExposureBoxHost(window); }

void CExposureBoxHost::UpdateHDRForced(bool updateDisplay) { w.MergeController().UpdateHDRForced(updateDisplay); }

} // namespace Merge
