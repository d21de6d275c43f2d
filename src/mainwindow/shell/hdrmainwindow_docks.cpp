// The main window's control over its docks and tool windows: the dock layout
// modes, the show and close paths kept in step with their check actions, the
// histogram pictures, full screen, the application-wide event filter and the
// openers of the modal tool windows.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/hdrstatistic.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/shell/subwindows.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/radararea.h"
#include "views/hdrimagepreview.h"
#include "views/previewlabel.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <iostream>

namespace {
// In the merge view the histograms show the selected exposure, else the merged image.
IExposure* HistogramSubject(CExposure* selected)
{
    // The casts give both branches the common base type that the conditional operator needs. The
    // result is null only if there is neither a selected exposure nor a series; both callers
    // return early without a series.
    return selected != nullptr ? static_cast<IExposure*>(selected) : static_cast<IExposure*>(g_pExposureSeries);
}
} // namespace

// Switches between two pairs of docks: exposures with HDR operator, or presets with
// post-processing. For example, ePostProcessing hides the first pair, shows the second, raises and
// highlights the post-processing dock and checks postProcessingAct. A mode outside the four named
// here hides all four docks.
void HDRMainWindow::updateDockWidgets(EDockWidget mode)
{
    // Does nothing until all four docks exist, so a call during construction of the window has no
    // effect.
    if (m_pExposureSeriesDock == nullptr || m_pHDROperatorDock == nullptr || m_pPresetsDockWidget == nullptr
        || m_pPostProcessingDockWidget == nullptr)
        return;
    // The visibility changes below must not come back through dockVisibilityChanged.
    QDockWidget* docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                            m_pPostProcessingDockWidget};
    for (QDockWidget* d : docks)
        d->blockSignals(true);
    const bool exposure = mode == eExposureEditing || mode == eHDROperator;
    const bool presets = mode == ePresets || mode == ePostProcessing;
    m_pExposureSeriesDock->setVisible(exposure);
    m_pHDROperatorDock->setVisible(exposure);
    m_pPresetsDockWidget->setVisible(presets);
    m_pPostProcessingDockWidget->setVisible(presets);
    if (mode == eHDROperator)
        m_pHDROperatorDock->raise();
    // Both highlights are set on every call, not only the one being turned on; otherwise the dock
    // of the previous mode would stay highlighted.
    m_pPresetsDockWidget->SetHighlighted(mode == ePresets);
    if (mode == ePresets)
        m_pPresetsDockWidget->raise();
    m_pPostProcessingDockWidget->SetHighlighted(mode == ePostProcessing);
    if (mode == ePostProcessing)
        m_pPostProcessingDockWidget->raise();
    // Moves the check without emitting triggered, so the PostProcessing(true) command is not run
    // from here. The check matters beyond the menu: PausePreviews() and ResumePreviews() use it to
    // tell whether the preset pair is active.
    postProcessingAct->setChecked(presets);
    // Unblocks unconditionally, so a block that a caller had placed on one of these docks ends
    // here too.
    for (QDockWidget* d : docks)
        d->blockSignals(false);
    m_pHDROperatorDock->UpdateHDRContrastLabel();
}

// Follows the user from dock to dock: when one of the four becomes visible, its mode is applied to
// all. It identifies the dock by sender(), so it has to run through a signal connection. A dock
// that disappears is ignored, because the one that takes its place sends its own signal.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    QObject* s = sender();
    if (s == m_pExposureSeriesDock)
        updateDockWidgets(eExposureEditing);
    else if (s == m_pHDROperatorDock)
        updateDockWidgets(eHDROperator);
    else if (s == m_pPresetsDockWidget)
        updateDockWidgets(ePresets);
    else if (s == m_pPostProcessingDockWidget)
        updateDockWidgets(ePostProcessing);
}

void HDRMainWindow::hideAllSubWindows()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    // The reset changes values the user did not touch. Blocking keeps the dock from reporting them
    // as edits while everything is being closed.
    m_pHDROperatorDock->blockSignals(true);
    m_pHDROperatorDock->ResetAllValues();
    m_pHDROperatorDock->blockSignals(false);
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    // Only the pointer is dropped; nothing is deleted here. With it null and the exposure dock
    // hidden, updateHistogram() and showHistogram() return without drawing, and properties()
    // recomputes no preset.
    m_pCurrentPostProcessing = nullptr;
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    m_pImagePreview->hide();
    toolBarImage->hide();
    m_pCompareDock->hide();
    m_pTimelineDock->hide();
}

// A disabled action counts as unchecked. Full screen disables showInfoAct, so
// SetShowInfoActChecked(true) during full screen keeps the check but leaves the dock hidden.
void HDRMainWindow::showInfoClicked()
{
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Also answers before the actions are created, with false.
bool HDRMainWindow::IsShowInfoActChecked() const { return showInfoAct != nullptr && showInfoAct->isChecked(); }

// Moves check and dock together. Listeners to the action hear nothing, and since setChecked() does
// not emit triggered, the dock is updated by the direct call at the end.
void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    showInfoAct->blockSignals(true);
    showInfoAct->setChecked(checked);
    showInfoAct->blockSignals(false);
    showInfoClicked();
}

// Changes only the check and does not touch the dock here, whereas SetInfoDockVisible() changes
// only the dock. SetShowInfoActChecked() is the one that does both.
void HDRMainWindow::showInfoClickedExternal(bool checked) { showInfoAct->setChecked(checked); }

// The dock is already gone at this point, so only the check has to follow. The Exif, histogram,
// timeline and compare docks have the same kind of handler.
void HDRMainWindow::infoDockClosed() { showInfoAct->setChecked(false); }

QString HDRMainWindow::InfoDockHtml() const { return m_pInfoDockWidget->Html(); }

void HDRMainWindow::SetInfoDockVisible(bool visible) { m_pInfoDockWidget->setVisible(visible); }

void HDRMainWindow::UpdateInfoText(const QString& text) { m_pInfoDockWidget->UpdateText(text); }

void HDRMainWindow::showExifClicked()
{
    // Only opening counts as a view; unchecking the action adds nothing.
    if (showExifAct->isChecked())
        HandleStatisticValue("m_iExifViewed", 1);
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed() { showExifAct->setChecked(false); }

// Keeps the menu and tool bar actions in step. The clicked one is found by sender() and its check
// is copied to the other. That copy emits no triggered, so the two do not call each other in a
// loop.
void HDRMainWindow::showHistogramClicked()
{
    QAction* from = qobject_cast<QAction*>(sender());
    QAction* other = from == showHistogramAct ? showHistogramMenuAct
                     : from == showHistogramMenuAct ? showHistogramAct
                                                    : nullptr;
    // Any other sender, or a direct call without one, changes nothing. Past this point from is one
    // of the two actions and can be dereferenced.
    if (other == nullptr)
        return;
    other->setChecked(from->isChecked());
    m_pHistogramDock->setVisible(from->isChecked());
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

// Draws the histogram twice with the channels ticked in the dock: once at the requested size for
// the dock or the preview, once at 32 by 28 for the tool bar icon. A given exposure takes
// precedence over postProcessing; with neither, both pictures stay null and nothing changes. The
// size is passed on unaltered, including the -1 from showHistogram().
void HDRMainWindow::updateHistogramDisplay(IExposure* exposure, bool postProcessing, int width, int height,
                                           bool toDock)
{
    const bool lum = m_pHistogramDock->m_pLuminance->isChecked();
    const bool red = m_pHistogramDock->m_pRed->isChecked();
    const bool green = m_pHistogramDock->m_pGreen->isChecked();
    const bool blue = m_pHistogramDock->m_pBlue->isChecked();
    const bool cumulative = m_pHistogramDock->m_pCumulative->isChecked();
    QPixmap large, small;
    if (exposure != nullptr) {
        large = exposure->CreateHistogram(width, height, lum, red, green, blue, cumulative);
        small = exposure->CreateHistogram(32, 28, lum, red, green, blue, cumulative);
    } else if (postProcessing) {
        large = CPostProcessing::CreateHistogram(width, height, lum, red, green, blue, cumulative);
        small = CPostProcessing::CreateHistogram(32, 28, lum, red, green, blue, cumulative);
    }
    // A null picture is not passed on, so the previous one stays in place if drawing gave no
    // result. The same holds for the icon below.
    if (!large.isNull()) {
        if (toDock)
            m_pHistogramDock->SetPixmap(large);
        else
            m_pImagePreview->SetPixmap(large);
    }
    if (!small.isNull())
        showHistogramAct->setIcon(QIcon(small));
}

void HDRMainWindow::updateHistogram()
{
    if (g_pExposureSeries == nullptr)
        return;
    const QSize area = m_pHistogramDock->m_pPicture->size();
    // The visible dock decides the source: exposures or merged image in the exposure view,
    // otherwise the post-processing result.
    if (m_pExposureSeriesDock->isVisible()) {
        updateHistogramDisplay(HistogramSubject(m_pSelectedExposure), false, area.width(), area.height(), true);
    } else {
        // Without a current preset there is no result to draw. This return also skips the refresh
        // of the preview below.
        if (m_pCurrentPostProcessing == nullptr)
            return;
        updateHistogramDisplay(nullptr, true, area.width(), area.height(), true);
    }
    // If the preview is showing a histogram instead of the image, it is redrawn too, so that both
    // agree.
    if (m_pImagePreview->IsHistogram())
        showHistogram();
}

void HDRMainWindow::showHistogram()
{
    if (g_pExposureSeries == nullptr)
        return;
    if (m_pExposureSeriesDock->isVisible()) {
        updateHistogramDisplay(HistogramSubject(m_pSelectedExposure), false, -1, -1, false);
    } else {
        if (m_pCurrentPostProcessing == nullptr)
            return;
        // The histogram takes the place of the image in the preview, so it is drawn with the
        // dimensions of the buffer in use: the preview size if previews are on, otherwise the full
        // image size.
        const bool preview = COptions::getInstance()->m_bPreviewBuffer;
        const int w = preview ? int(g_pExposureSeries->m_uiPreviewWidth) : int(g_pExposureSeries->m_uiWidth);
        const int h = preview ? int(g_pExposureSeries->m_uiPreviewHeight) : int(g_pExposureSeries->m_uiHeight);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    // Set only once the early returns are passed. updateHistogram() reads this flag to decide
    // whether the preview needs redrawing.
    m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::OnTimelineWindowAct() { m_pTimelineDock->setVisible(timelineWindowAct->isChecked()); }

void HDRMainWindow::OnTimelineWindowClosed() { timelineWindowAct->setChecked(false); }

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    const int entries = m_pTimelineDock->GetEntryAmount();
    // Acts only when check and content disagree. With 3 entries and no check, trigger() sets the
    // check and runs the command, which shows the dock; with 0 entries and a check it hides it;
    // with 3 entries and a check nothing happens. setChecked() would leave the dock as it was.
    if ((entries > 0 && !timelineWindowAct->isChecked()) || (entries == 0 && timelineWindowAct->isChecked()))
        timelineWindowAct->trigger();
}

void HDRMainWindow::GetTimeLineImageSize(int* width, int* height)
{
    // A third of the primary screen's width in a 4:3 shape, in whole numbers: 1920 gives 640 by
    // 480, 1366 gives 455 by 341. Both pointers must be valid.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    *width = screen.width() / 3;
    *height = *width * 3 / 4;
}

void HDRMainWindow::OnCompareWindowAct() { m_pCompareDock->setVisible(compareWindowAct->isChecked()); }

void HDRMainWindow::OnCompareWindowClosed() { compareWindowAct->setChecked(false); }

void HDRMainWindow::UpdateCompareWindow()
{
    if (m_pHDROperatorDock->isVisible() || m_pPostProcessingDockWidget->isVisible()) {
        if (m_pCompareDock->Refresh())
            std::cout << "m_pCompareDock->Refresh()" << std::endl;
    }
}

void HDRMainWindow::showFullscreenClicked()
{
    // The position in this list is also the index into m_abFullscreenVisible. Adding a widget
    // means raising the 9 here, in both loops and in the size of that member.
    QWidget* remembered[9] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                              m_pPostProcessingDockWidget, m_pHistogramDock, m_pExifDock,
                              m_pInfoDockWidget, toolBar, m_pTimelineDock};
    QAction* disabled[] = {postProcessingAct, showInfoAct, showExifAct, showHistogramAct, showHistogramMenuAct,
                           restoreDefaultWindowStateAct};
    if (showFullscreenAct->isChecked()) {
        // Stored before showFullScreen(), which changes both the geometry and the window state.
        m_NormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        // toggle() would release a button that is already pressed, hence the test.
        if (!m_pImagePreview->m_pFitButton->isChecked())
            m_pImagePreview->m_pFitButton->toggle();
        // All nine states are recorded before the first widget is hidden, so that no hide can
        // alter a state still to be read.
        for (int i = 0; i < 9; ++i)
            m_abFullscreenVisible[i] = remembered[i]->isVisible();
        for (QWidget* w : remembered)
            w->hide();
        // While disabled, these commands cannot bring back a dock that full screen has hidden.
        for (QAction* a : disabled)
            a->setEnabled(false);
    } else {
        setGeometry(m_NormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        // Leaving presses the actual-size button; the zoom used before full screen is not
        // remembered.
        m_pImagePreview->m_pActualSizeButton->click();
        for (int i = 0; i < 9; ++i)
            remembered[i]->setVisible(m_abFullscreenVisible[i]);
        for (QAction* a : disabled)
            a->setEnabled(true);
    }
}

// setChecked() does not emit triggered, so the switch itself has to be called explicitly.
void HDRMainWindow::SetFullscreenTo(bool on)
{
    if (showFullscreenAct == nullptr)
        return;
    showFullscreenAct->setChecked(on);
    showFullscreenClicked();
}

bool HDRMainWindow::IsFullscreen() const { return showFullscreenAct != nullptr && showFullscreenAct->isChecked(); }

bool HDRMainWindow::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Returning true swallows the event, so no tip appears. Missing settings count as tool
        // tips switched off.
        if (const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
            !settings || !settings->toolTips)
            return true;
        break;
    case QEvent::Wheel:
        // A plain combo box would change its value when the wheel turns over it, so the event is
        // stopped. GUI::CComboBox is also a QComboBox and needs the second cast to be let through.
        if (qobject_cast<QComboBox*>(object) != nullptr && qobject_cast<GUI::CComboBox*>(object) == nullptr) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Escape is consumed only in full screen; at other times it reaches the focused widget or
        // dialog as usual.
        if (IsFullscreen() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            SetFullscreenTo(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(object, event);
}

void HDRMainWindow::frameColorClicked(bool checked)
{
    frameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// Shares its flag with CenterImageOnFirstCalculation(): whichever runs first uses it up and the
// other then does nothing. Batch mode leaves the flag set, so the first calculation outside it
// still adjusts the view.
void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_pImagePreview != nullptr) {
        m_pImagePreview->FitToScreen();
        m_bFirstCalculation = false;
    }
}

void HDRMainWindow::CenterImageOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_pImagePreview != nullptr) {
        m_pImagePreview->CenterImageToScreen();
        m_bFirstCalculation = false;
    }
}

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only if the drag was accepted on entry. Any URL will do; the type of file
    // is not examined here.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock != nullptr && g_pExposureSeries != nullptr)
        m_pExposureSeriesDock->ClearAllSelectedStates(g_pExposureSeries);
}

// Forms a pair with ResumePreviews() around the tool windows. Both do nothing outside the preset
// and post-processing view, where postProcessingAct is unchecked.
void HDRMainWindow::PausePreviews()
{
    if (postProcessingAct->isChecked())
        m_pPresetsDockWidget->StopAllPreviews();
}

void HDRMainWindow::ResumePreviews()
{
    if (postProcessingAct->isChecked())
        m_pPresetsDockWidget->CreateAllPreviews(true);
}


void HDRMainWindow::rawformat() { m_pRawformatWindow->exec(); }

void HDRMainWindow::shortcut() { m_pShortcutWindow->exec(); }

void HDRMainWindow::statistic() { m_pStatisticWindow->exec(); }

void HDRMainWindow::benchmark()
{
    HandleStatisticValue("m_iBenchmarkOpened", 1);
    std::cout << "IsPostProcessingModeActive(): " << (postProcessingAct->isChecked() ? 1 : 0) << std::endl;
    // Stopped before the window opens and recreated after exec() returns, so preview calculations
    // do not run alongside the benchmark.
    PausePreviews();
    m_pBenchmarkWindow->exec();
    ResumePreviews();
}

void HDRMainWindow::panoramaView()
{
    HandleStatisticValue("m_iPanoramaViewerOpened", 1);
    PausePreviews();
    m_pPanoramaView->exec();
    ResumePreviews();
}

void HDRMainWindow::sequencePlayer()
{
    HandleStatisticValue("m_iSequencePlayerOpened", 1);
    PausePreviews();
    m_pSequencePlayer->Show();
    ResumePreviews();
}

void HDRMainWindow::properties()
{
    HandleStatisticValue("m_iOptionsOpened", 1);
    if (g_pExposureSeries != nullptr)
        PausePreviews();
    m_pOptionsWindow->exec();
    // With no series loaded there is nothing to recompute and no preview was paused.
    if (g_pExposureSeries == nullptr)
        return;
    if (m_pOptionsWindow->m_bSettingsApplied) {
        // The options may change what the merge computes: recompute it and the view.
        HDRProgressThread progress(1, 0);
        // The series is marked as changed before HDR() is called, since the images themselves are
        // the same and only the options differ.
        g_pExposureSeries->HasStateChanged(true);
        g_pExposureSeries->HDR(false, false);
        // The preset works on the merged image, so it is recomputed after the merge, and only if
        // its result is what the user sees. The view is then up to date, which is why the refresh
        // button is switched off.
        if (!m_pExposureSeriesDock->isVisible() && m_pCurrentPostProcessing != nullptr) {
            ProcessingController().RecomputeCurrentPreset();
            m_pImagePreview->SetRefreshButtonEnabled(false);
        }
    }
    if (g_pExposureSeries != nullptr)
        ResumePreviews();
}

void HDRMainWindow::historyShow() {}

// Without a statistics object the value is dropped, so callers need no test of their own.
void HDRMainWindow::HandleStatisticValue(const QString& name, int value)
{
    if (m_pHDRStatistic != nullptr)
        m_pHDRStatistic->HandleValue(name, value);
}

// Needs the preview, the post-processing dock and both controllers to exist, and should run once:
// lambda connections are not recognised as duplicates, so a second call would carry out each
// request twice. The lambdas hold references to the controllers, which must remain while the
// preview can emit.
void HDRMainWindow::ConnectImagePreview()
{
    HDRImagePreview* preview = m_pImagePreview;
    Processing::CProcessingController& processing = ProcessingController();
    connect(preview, &HDRImagePreview::previewModeSwitched, this,
            [&processing](bool on) { processing.PreviewModeToggled(on); });
    connect(preview, &HDRImagePreview::realTimeModeSwitched, this,
            [&processing](bool on) { processing.RealTimeModeToggled(on); });
    connect(preview, &HDRImagePreview::refreshRequested, this, [&processing] { processing.RefreshClicked(); });
    Geometry::CGeometryController& geometry = GeometryController();
    connect(preview, &HDRImagePreview::mirrorRequested, this, [&geometry] { geometry.Mirror(); });
    connect(preview, &HDRImagePreview::flipRequested, this, [&geometry] { geometry.Flip(); });
    connect(preview, &HDRImagePreview::rotateLeftRequested, this, [&geometry] { geometry.RotateLeft(); });
    connect(preview, &HDRImagePreview::rotateRightRequested, this, [&geometry] { geometry.RotateRight(); });
    // True asks for the source image, false for the result. If that image does not exist yet, the
    // current picture stays.
    connect(preview, &HDRImagePreview::swapImageRequested, this, [&processing, preview](bool source) {
        const QPixmap pixmap = source ? processing.GetSourceImage() : processing.GetResultImage();
        if (!pixmap.isNull())
            preview->SetPixmap(pixmap);
    });
    connect(preview, &HDRImagePreview::radarPositionChanged, m_pPostProcessingDockWidget->Radar(),
            &HDRRadarArea::UpdateRadarLabel);
    // A static hook shared by all preview labels. It reads the picking mode each time it is
    // called, so a change of mode takes effect without setting it again.
    _QPreviewLabel::s_pColourPicking = [] {
        return HDRPositionPicker::s_ePickingMode == HDRPositionPicker::eModeColor;
    };
}
