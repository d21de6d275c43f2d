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

// Lets the merge and exposure control work without knowing the window: questions about the series,
// the modes and the RAW development values are answered from the document, the options and the
// dialogs, and view steps are passed to the docks and the preview. The parts are copied once at
// construction, whereas the document is fetched through its accessor at each call. Layout,
// histograms and the compare window go through the dock controller. A second, smaller host at the
// end does the same for the exposure group boxes, which reach it through a static pointer that it
// sets and clears itself.
CMainWindowMergeHost::CMainWindowMergeHost(HDRMainWindow& window)
    : w(window), m_Docks(window.DockController()), m_Parts(Shell::PartsOf(window))
{
}

CExposureSeries* CMainWindowMergeHost::Series() const { return m_Parts.document().Series(); }
void CMainWindowMergeHost::SetSeries(CExposureSeries* series) { m_Parts.document().SetSeries(series); }
CExposure* CMainWindowMergeHost::SelectedExposure() const { return m_Parts.document().SelectedExposure(); }
void CMainWindowMergeHost::SetSelectedExposure(CExposure* exposure) { m_Parts.document().SetSelectedExposure(exposure); }
bool CMainWindowMergeHost::ShowExposureColour() const { return w.m_bShowExposureColour; }
void CMainWindowMergeHost::SetShowExposureColour(bool colour) { w.m_bShowExposureColour = colour; }
void CMainWindowMergeHost::ForgetCurrentPreset() { m_Parts.document().SetCurrentPostProcessing(nullptr); }
// Real-time mode counts as on while the options object does not exist, so the pointer is tested
// before the member is read.
bool CMainWindowMergeHost::RealTime() const
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}
// No delay before a progress window of the main window shows.
unsigned CMainWindowMergeHost::ProgressDelay() const { return 0; }
// QWidget::isVisible is also false while the dock sits in a main window that is not shown, so an
// existing dock alone does not make the merge view active.
bool CMainWindowMergeHost::MergeViewActive() const
{
    return m_Parts.exposureDock && m_Parts.exposureDock->isVisible();
}
bool CMainWindowMergeHost::FullscreenOn() const { return m_Parts.showFullscreenAct && m_Parts.showFullscreenAct->isChecked(); }

bool CMainWindowMergeHost::RawDevelopmentAlwaysShown() const
{
    return m_Parts.rawDevelopment && m_Parts.rawDevelopment->m_pShowAgainCheckBox->isChecked();
}

bool CMainWindowMergeHost::RunRawDevelopment()
{
    m_Parts.rawDevelopment->exec();
    // The dialog's own flag decides, not the return value of exec(). It has to be read after
    // exec(), which returns only once the dialog is closed.
    return m_Parts.rawDevelopment->m_bConfirmed;
}

void CMainWindowMergeHost::TakeDeGhostValuesFromRawDevelopment()
{
    if (m_Parts.operatorDock)
        m_Parts.operatorDock->SetDeGhostValuesFromRAWDevelopment();
}

// Loading copies the operator the same way.
void CMainWindowMergeHost::CopyOperatorInto(CExposureSeries& series)
{
    Documents::CopyOperatorInto(m_Parts.operatorDock, series);
}

// Reads the global window pointer instead of the copied parts, and answers 0.5 while that window
// does not exist.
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
    // The group box alone is not enough: with the group on but displacement, detail and micro
    // details all off, no alignment step is counted.
    const bool aligns = raw->m_pAlignmentGroupBox->isChecked()
                        && (raw->m_pAlignmentDisplacementCheckBox->isChecked()
                            || raw->m_pAlignmentDetailCheckBox->isChecked()
                            || raw->m_pAlignmentMicroDetailsCheckBox->isChecked());
    // The result runs from 2 to 5. With alignment on and only detail ticked the count starts at 3;
    // optimisation on makes it 4, and de-ghosting on as well makes it 5. With all three groups off
    // it stays at 2, the same as without the window.
    quint32 count = aligns ? 3 : 2;
    if (raw->m_pOptimizeGroupBox->isChecked())
        ++count;
    if (raw->m_pDeGhostGroupBox->isChecked())
        ++count;
    return count;
}

// A null pixmap is ignored, so the picture shown before stays. Emptying the preview is a step of
// its own, ClearPreview.
void CMainWindowMergeHost::ShowPixmap(const QPixmap& pixmap)
{
    if (m_Parts.preview && !pixmap.isNull())
        m_Parts.preview->SetPixmap(pixmap);
}

void CMainWindowMergeHost::ClearPreview()
{
    if (m_Parts.preview)
        m_Parts.preview->Clear();
}

void CMainWindowMergeHost::RedrawHistogramFor(IExposure* image)
{
    if (!m_Parts.histogramDock || !image)
        return;
    // The histogram is requested in the present size of the dock's picture, read at each call
    // because the user can resize the dock.
    const QSize area = m_Parts.histogramDock->m_pPicture->size();
    m_Docks.updateHistogramDisplay(image, false, area.width(), area.height(), true);
}
void CMainWindowMergeHost::UpdateHistograms() { m_Docks.updateHistogram(); }

void CMainWindowMergeHost::ShowExif(CExposure* exposure)
{
    if (m_Parts.exifDock)
        m_Parts.exifDock->UpdateExif(exposure);
}

void CMainWindowMergeHost::SetRefreshEnabled(bool on)
{
    if (m_Parts.preview)
        m_Parts.preview->SetRefreshButtonEnabled(on);
}

void CMainWindowMergeHost::SwitchLayout(ELayout layout)
{
    // Both classes have their own enumeration with the same names, so the value is translated, not
    // cast. Whatever is not eHDROperator selects the exposure editing layout.
    m_Docks.updateDockWidgets(layout == eHDROperator ? Shell::CDockController::eHDROperator
                                                    : Shell::CDockController::eExposureEditing);
}

void CMainWindowMergeHost::ShowSeriesInDock(CExposureSeries* series, bool refreshOnly)
{
    if (m_Parts.exposureDock)
        m_Parts.exposureDock->UpdateDisplay(series, refreshOnly);
}

void CMainWindowMergeHost::ResetExposureHighlights()
{
    if (m_Parts.exposureDock)
        m_Parts.exposureDock->resetLabelHighlights();
}

// Unlike the exposure highlights, these are left alone while the presets dock exists but is not
// visible.
void CMainWindowMergeHost::ResetPresetHighlights()
{
    if (m_Parts.presetsDock && m_Parts.presetsDock->isVisible())
        m_Parts.presetsDock->Tiles()->resetLabelHighlights();
}

void CMainWindowMergeHost::ResetWeightPreset()
{
    if (m_Parts.exposureDock)
        m_Parts.exposureDock->ResetPresetToIndex(0);
}

// Disabling an action does not uncheck it, so FullscreenOn can still answer true after this was
// called with false. Actions the window does not have are passed over.
void CMainWindowMergeHost::SetDocumentActionsEnabled(bool loaded)
{
    const Shell::SWindowParts& p = m_Parts;
    for (QAction* a : {p.saveResultImageAct, p.sendResultImageToLumetraAct, p.printResultImageAct,
                       p.sendResultImageToAct, p.postProcessingAct, p.showExifAct, p.showHistogramAct,
                       p.showHistogramMenuAct, p.showFullscreenAct})
        if (a)
            a->setEnabled(loaded);
}

void CMainWindowMergeHost::ResetHistogramIcon()
{
    if (m_Parts.showHistogramAct)
        m_Parts.showHistogramAct->setIcon(QIcon::fromTheme("histogramm"));
}

void CMainWindowMergeHost::ResetCropWindows()
{
    for (CCropWindow* crop : {m_Parts.cropWindow, m_Parts.seriesCropWindow})
        if (crop)
            crop->Reset();
}

// The current preset is recomputed first, then the tiles are rebuilt if there is a presets dock.
// The refresh button is switched off in both cases.
void CMainWindowMergeHost::ContinueInPostProcessingView()
{
    m_Parts.processing().RecomputeCurrentPreset();
    if (m_Parts.presetsDock)
        m_Parts.presetsDock->CreateAllPreviews(true);
    SetRefreshEnabled(false);
}
void CMainWindowMergeHost::UpdateCompareWindow() { m_Docks.UpdateCompareWindow(); }

CExposureBoxHost::CExposureBoxHost(HDRMainWindow& window)
    : QObject(&window), w(window), m_Parts(Shell::PartsOf(window))
{
    // The group boxes share one static host pointer, so the host constructed last is the one they
    // ask.
    HDRExposureGroupBox::s_pHost = this;
}

// Clears the pointer only if it still names this object, so a host registered later stays in
// force. As a child of the window this object may be deleted after the members of HDRMainWindow
// are gone, so nothing here may use w.
CExposureBoxHost::~CExposureBoxHost()
{
    if (HDRExposureGroupBox::s_pHost == this)
        HDRExposureGroupBox::s_pHost = nullptr;
}

void CExposureBoxHost::ClearAllSelectedExposureDockStates()
{
    w.DockController().ClearAllSelectedExposureDockStates();
}

// The answer is -1 when there is no exposure dock to search.
int CExposureBoxHost::GetGroupboxIndexByPointer(HDRExposureGroupBox* box)
{
    return m_Parts.exposureDock ? m_Parts.exposureDock->GetGroupboxIndexByPointer(box) : -1;
}

// The window owns the new object through the QObject parent, so the pointer is not kept here.
void InstallExposureBoxHost(HDRMainWindow& window) { new CExposureBoxHost(window); }

void CExposureBoxHost::UpdateHDRForced(bool updateDisplay) { m_Parts.merge().UpdateHDRForced(updateDisplay); }

} // namespace Merge
