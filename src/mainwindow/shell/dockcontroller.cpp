// The dock layout modes, the show and close paths of the docks, the histogram
// pictures, full screen, the application-wide event filter and the openers of
// the modal tool windows, on the parts the main window handed over. The texts
// keep the main window's translation context, where their translations live.
#include "mainwindow/shell/dockcontroller.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/subwindows.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <iostream>
#include <utility>

namespace Shell {

namespace {
// In the merge view the histograms show the selected exposure, else the merged image.
IExposure* HistogramSubject(CExposure* selected)
{
    return selected != nullptr ? static_cast<IExposure*>(selected) : static_cast<IExposure*>(g_pExposureSeries);
}
} // namespace

CDockController::CDockController(SDockParts parts) : m_Parts(std::move(parts)) {}

void CDockController::updateDockWidgets(EDockWidget mode)
{
    const SDockParts& p = m_Parts;
    if (p.exposureDock == nullptr || p.operatorDock == nullptr || p.presetsDock == nullptr
        || p.postProcessingDock == nullptr)
        return;
    // The visibility changes below must not come back through dockVisibilityChanged.
    QDockWidget* docks[] = {p.exposureDock, p.operatorDock, p.presetsDock, p.postProcessingDock};
    for (QDockWidget* d : docks)
        d->blockSignals(true);
    const bool exposure = mode == eExposureEditing || mode == eHDROperator;
    const bool presets = mode == ePresets || mode == ePostProcessing;
    p.exposureDock->setVisible(exposure);
    p.operatorDock->setVisible(exposure);
    p.presetsDock->setVisible(presets);
    p.postProcessingDock->setVisible(presets);
    if (mode == eHDROperator)
        p.operatorDock->raise();
    p.presetsDock->SetHighlighted(mode == ePresets);
    if (mode == ePresets)
        p.presetsDock->raise();
    p.postProcessingDock->SetHighlighted(mode == ePostProcessing);
    if (mode == ePostProcessing)
        p.postProcessingDock->raise();
    p.postProcessing->setChecked(presets);
    for (QDockWidget* d : docks)
        d->blockSignals(false);
    p.operatorDock->UpdateHDRContrastLabel();
}

void CDockController::dockVisibilityChanged(QDockWidget* dock, bool visible)
{
    if (!visible || dock == nullptr)
        return;
    const SDockParts& p = m_Parts;
    if (dock == p.exposureDock)
        updateDockWidgets(eExposureEditing);
    else if (dock == p.operatorDock)
        updateDockWidgets(eHDROperator);
    else if (dock == p.presetsDock)
        updateDockWidgets(ePresets);
    else if (dock == p.postProcessingDock)
        updateDockWidgets(ePostProcessing);
}

void CDockController::hideAllSubWindows()
{
    const SDockParts& p = m_Parts;
    p.exposureDock->raise();
    p.exposureDock->hide();
    p.operatorDock->hide();
    p.operatorDock->blockSignals(true);
    p.operatorDock->ResetAllValues();
    p.operatorDock->blockSignals(false);
    p.presetsDock->raise();
    p.presetsDock->hide();
    p.postProcessingDock->hide();
    m_Parts.forgetCurrentPreset();
    p.exifDock->hide();
    p.histogramDock->hide();
    p.preview->hide();
    p.toolBarImage->hide();
    p.compareDock->hide();
    p.timelineDock->hide();
}

void CDockController::showInfoClicked()
{
    m_Parts.infoDock->setVisible(m_Parts.showInfo->isEnabled() && m_Parts.showInfo->isChecked());
}

void CDockController::SetShowInfoActChecked(bool checked)
{
    QAction* action = m_Parts.showInfo;
    action->blockSignals(true);
    action->setChecked(checked);
    action->blockSignals(false);
    showInfoClicked();
}

void CDockController::showInfoClickedExternal(bool checked) { m_Parts.showInfo->setChecked(checked); }

void CDockController::infoDockClosed() { m_Parts.showInfo->setChecked(false); }

void CDockController::showExifClicked()
{
    if (m_Parts.showExif->isChecked())
        m_Parts.count("m_iExifViewed", 1);
    m_Parts.exifDock->setVisible(m_Parts.showExif->isChecked());
}

void CDockController::exifDockClosed() { m_Parts.showExif->setChecked(false); }

void CDockController::showHistogramClicked(QAction* from)
{
    const SDockParts& p = m_Parts;
    QAction* other = from == p.showHistogram ? p.showHistogramMenu : from == p.showHistogramMenu ? p.showHistogram
                                                                                                 : nullptr;
    if (other == nullptr)
        return;
    other->setChecked(from->isChecked());
    p.histogramDock->setVisible(from->isChecked());
}

void CDockController::histogramDockClosed()
{
    m_Parts.showHistogram->setChecked(false);
    m_Parts.showHistogramMenu->setChecked(false);
}

void CDockController::updateHistogramDisplay(IExposure* exposure, bool postProcessing, int width, int height,
                                             bool toDock)
{
    HDRHistogramDockWidget* dock = m_Parts.histogramDock;
    const bool lum = dock->m_pLuminance->isChecked();
    const bool red = dock->m_pRed->isChecked();
    const bool green = dock->m_pGreen->isChecked();
    const bool blue = dock->m_pBlue->isChecked();
    const bool cumulative = dock->m_pCumulative->isChecked();
    QPixmap large, small;
    if (exposure != nullptr) {
        large = exposure->CreateHistogram(width, height, lum, red, green, blue, cumulative);
        small = exposure->CreateHistogram(32, 28, lum, red, green, blue, cumulative);
    } else if (postProcessing) {
        large = CPostProcessing::CreateHistogram(width, height, lum, red, green, blue, cumulative);
        small = CPostProcessing::CreateHistogram(32, 28, lum, red, green, blue, cumulative);
    }
    if (!large.isNull()) {
        if (toDock)
            dock->SetPixmap(large);
        else
            m_Parts.preview->SetPixmap(large);
    }
    if (!small.isNull())
        m_Parts.showHistogram->setIcon(QIcon(small));
}

void CDockController::updateHistogram()
{
    if (g_pExposureSeries == nullptr)
        return;
    const QSize area = m_Parts.histogramDock->m_pPicture->size();
    if (m_Parts.exposureDock->isVisible()) {
        updateHistogramDisplay(HistogramSubject(m_Parts.selectedExposure()), false, area.width(), area.height(), true);
    } else {
        if (m_Parts.currentPreset() == nullptr)
            return;
        updateHistogramDisplay(nullptr, true, area.width(), area.height(), true);
    }
    if (m_Parts.preview->IsHistogram())
        showHistogram();
}

void CDockController::showHistogram()
{
    if (g_pExposureSeries == nullptr)
        return;
    if (m_Parts.exposureDock->isVisible()) {
        updateHistogramDisplay(HistogramSubject(m_Parts.selectedExposure()), false, -1, -1, false);
    } else {
        if (m_Parts.currentPreset() == nullptr)
            return;
        const bool preview = COptions::getInstance()->m_bPreviewBuffer;
        const int w = preview ? int(g_pExposureSeries->m_uiPreviewWidth) : int(g_pExposureSeries->m_uiWidth);
        const int h = preview ? int(g_pExposureSeries->m_uiPreviewHeight) : int(g_pExposureSeries->m_uiHeight);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    m_Parts.preview->SetIsHistogram(true);
}

void CDockController::OnTimelineWindowAct() { m_Parts.timelineDock->setVisible(m_Parts.timelineWindow->isChecked()); }

void CDockController::OnTimelineWindowClosed() { m_Parts.timelineWindow->setChecked(false); }

void CDockController::SetTimelineVisibleByEntryAmount()
{
    QAction* action = m_Parts.timelineWindow;
    const int entries = m_Parts.timelineDock->GetEntryAmount();
    if ((entries > 0 && !action->isChecked()) || (entries == 0 && action->isChecked()))
        action->trigger();
}

void CDockController::GetTimeLineImageSize(int* width, int* height)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    *width = screen.width() / 3;
    *height = *width * 3 / 4;
}

void CDockController::OnCompareWindowAct() { m_Parts.compareDock->setVisible(m_Parts.compareWindow->isChecked()); }

void CDockController::OnCompareWindowClosed() { m_Parts.compareWindow->setChecked(false); }

void CDockController::UpdateCompareWindow()
{
    if (m_Parts.operatorDock->isVisible() || m_Parts.postProcessingDock->isVisible()) {
        if (m_Parts.compareDock->Refresh())
            std::cout << "m_pCompareDock->Refresh()" << std::endl;
    }
}

void CDockController::showFullscreenClicked()
{
    const SDockParts& p = m_Parts;
    QWidget* remembered[9] = {p.exposureDock, p.operatorDock, p.presetsDock, p.postProcessingDock, p.histogramDock,
                              p.exifDock,     p.infoDock,     p.toolBar,     p.timelineDock};
    QAction* disabled[] = {p.postProcessing,   p.showInfo,          p.showExif,
                           p.showHistogram,    p.showHistogramMenu, p.restoreDefaultWindowState};
    QMainWindow& window = p.window;
    if (p.showFullscreen->isChecked()) {
        m_NormalGeometry = window.geometry();
        m_bWasMaximized = window.isMaximized();
        window.showFullScreen();
        if (!p.preview->m_pFitButton->isChecked())
            p.preview->m_pFitButton->toggle();
        for (int i = 0; i < 9; ++i)
            m_abFullscreenVisible[i] = remembered[i]->isVisible();
        for (QWidget* w : remembered)
            w->hide();
        for (QAction* a : disabled)
            a->setEnabled(false);
    } else {
        window.setGeometry(m_NormalGeometry);
        if (m_bWasMaximized)
            window.showMaximized();
        else
            window.showNormal();
        p.preview->m_pActualSizeButton->click();
        for (int i = 0; i < 9; ++i)
            remembered[i]->setVisible(m_abFullscreenVisible[i]);
        for (QAction* a : disabled)
            a->setEnabled(true);
    }
}

void CDockController::SetFullscreenTo(bool on)
{
    if (m_Parts.showFullscreen == nullptr)
        return;
    m_Parts.showFullscreen->setChecked(on);
    showFullscreenClicked();
}

bool CDockController::IsFullscreen() const
{
    return m_Parts.showFullscreen != nullptr && m_Parts.showFullscreen->isChecked();
}

bool CDockController::FilterApplicationEvent(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
            !settings || !settings->toolTips)
            return true;
        break;
    case QEvent::Wheel:
        if (qobject_cast<QComboBox*>(object) != nullptr && qobject_cast<GUI::CComboBox*>(object) == nullptr) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (IsFullscreen() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            SetFullscreenTo(false);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void CDockController::frameColorClicked(bool checked)
{
    m_Parts.frameColor->setText(checked ? QCoreApplication::translate("HDRMainWindow", "Rahmenfarbe: Ambient")
                                        : QCoreApplication::translate("HDRMainWindow", "Rahmenfarbe: Graukarte"));
}

void CDockController::FitToScreenOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_Parts.preview != nullptr) {
        m_Parts.preview->FitToScreen();
        m_bFirstCalculation = false;
    }
}

void CDockController::CenterImageOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_Parts.preview != nullptr) {
        m_Parts.preview->CenterImageToScreen();
        m_bFirstCalculation = false;
    }
}

void CDockController::pushToFront()
{
    m_Parts.window.activateWindow();
    m_Parts.window.raise();
}

void CDockController::ClearAllSelectedExposureDockStates()
{
    if (m_Parts.exposureDock != nullptr && g_pExposureSeries != nullptr)
        m_Parts.exposureDock->ClearAllSelectedStates(g_pExposureSeries);
}

void CDockController::PausePreviews()
{
    if (m_Parts.postProcessing->isChecked())
        m_Parts.presetsDock->StopAllPreviews();
}

void CDockController::ResumePreviews()
{
    if (m_Parts.postProcessing->isChecked())
        m_Parts.presetsDock->CreateAllPreviews(true);
}

void CDockController::rawformat() { m_Parts.rawformatWindow->exec(); }

void CDockController::shortcut() { m_Parts.shortcutWindow->exec(); }

void CDockController::statistic() { m_Parts.statisticWindow->exec(); }

void CDockController::benchmark()
{
    m_Parts.count("m_iBenchmarkOpened", 1);
    std::cout << "IsPostProcessingModeActive(): " << (m_Parts.postProcessing->isChecked() ? 1 : 0) << std::endl;
    PausePreviews();
    m_Parts.benchmarkWindow->exec();
    ResumePreviews();
}

void CDockController::panoramaView()
{
    m_Parts.count("m_iPanoramaViewerOpened", 1);
    PausePreviews();
    m_Parts.panoramaView->exec();
    ResumePreviews();
}

void CDockController::sequencePlayer()
{
    m_Parts.count("m_iSequencePlayerOpened", 1);
    PausePreviews();
    m_Parts.sequencePlayer->Show();
    ResumePreviews();
}

void CDockController::properties()
{
    m_Parts.count("m_iOptionsOpened", 1);
    if (g_pExposureSeries != nullptr)
        PausePreviews();
    HDROptionsWindow* options = m_Parts.optionsWindow;
    options->exec();
    if (g_pExposureSeries == nullptr)
        return;
    if (options->m_bSettingsApplied) {
        // The options may change what the merge computes: recompute it and the view.
        HDRProgressThread progress(1, 0);
        g_pExposureSeries->HasStateChanged(true);
        g_pExposureSeries->HDR(false, false);
        if (!m_Parts.exposureDock->isVisible() && m_Parts.currentPreset() != nullptr) {
            m_Parts.recomputeCurrentPreset();
            m_Parts.preview->SetRefreshButtonEnabled(false);
        }
    }
    if (g_pExposureSeries != nullptr)
        ResumePreviews();
}

} // namespace Shell
