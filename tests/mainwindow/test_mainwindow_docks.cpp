// Dock layout modes, the show/close paths of the view docks, full screen and its
// round trip, and the application-wide event filter.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"

#include "hdroperators/hdroperatordockwidget.h"
#include "hdroperators/operatorarea.h"
#include "hdroperators/operatorlist.h"
#include "model/exposureseries.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/radararea.h"
#include "views/hdrimagepreview.h"
#include "views/previewlabel.h"
#include "widgets/hdrslider.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

// Builds a main window through the fixture's Make() and checks which docks, tool bars and actions
// are visible, checked or enabled after each step. Tests that read isVisible() show the window
// first, since a child of a hidden window counts as invisible. Layout changes enter through the
// dock controller, through an action's trigger(), or by showing and closing a dock directly, and
// the results are read back from the widgets. Key, tool tip and wheel events are either handed
// straight to eventFilter() or sent through QApplication, where the installed filter has to catch
// them.
TEST_F(MainWindowTest, DockModesShowHighlightAndCheck)
{
    auto w = Make();
    w->show();
    struct SCase {
        Shell::CDockController::EDockWidget mode;
        bool exposureDocks;
        bool presetDocks;
        bool presetsHighlighted;
        bool ppHighlighted;
    };
    // The exposure pair and the preset pair are never up together. The row order matters:
    // ePostProcessing follows ePresets, so the presets title must lose its mark while the dock
    // stays visible, and eNone comes last to take everything down again.
    const SCase cases[] = {
        {Shell::CDockController::eExposureEditing, true, false, false, false},
        {Shell::CDockController::eHDROperator, true, false, false, false},
        {Shell::CDockController::ePresets, false, true, true, false},
        {Shell::CDockController::ePostProcessing, false, true, false, true},
        {Shell::CDockController::eNone, false, false, false, false},
    };
    // One window runs through the rows, so each pass also tests the change from the mode before
    // it, not just the mode itself.
    for (const SCase& c : cases) {
        w->DockController().updateDockWidgets(c.mode);
        EXPECT_EQ(w->m_pExposureSeriesDock->isVisible(), c.exposureDocks) << c.mode;
        EXPECT_EQ(w->m_pHDROperatorDock->isVisible(), c.exposureDocks) << c.mode;
        EXPECT_EQ(w->m_pPresetsDockWidget->isVisible(), c.presetDocks) << c.mode;
        EXPECT_EQ(w->m_pPostProcessingDockWidget->isVisible(), c.presetDocks) << c.mode;
        // The highlight is a ">> " prefix in the window title. A false expectation therefore also
        // catches a prefix left behind by an earlier row.
        EXPECT_EQ(w->m_pPresetsDockWidget->windowTitle().startsWith(">> "), c.presetsHighlighted) << c.mode;
        EXPECT_EQ(w->m_pPostProcessingDockWidget->windowTitle().startsWith(">> "), c.ppHighlighted) << c.mode;
        // The action follows the visible pair, not the highlight: it is checked in both preset
        // modes.
        EXPECT_EQ(w->postProcessingAct->isChecked(), c.presetDocks) << c.mode;
    }
}

TEST_F(MainWindowTest, ADockThatBecomesVisibleSwitchesTheMode)
{
    auto w = Make();
    w->show();
    w->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
    // The dock is shown directly, without the controller, so the mode change has to come from the
    // dock's own visibility. The exposure pair must go and the second preset dock must appear, as
    // if ePresets had been requested.
    w->m_pPresetsDockWidget->show();
    EXPECT_FALSE(w->m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(w->m_pHDROperatorDock->isVisible());
    EXPECT_TRUE(w->m_pPostProcessingDockWidget->isVisible());
    EXPECT_TRUE(w->m_pPresetsDockWidget->windowTitle().startsWith(">> "));
    EXPECT_TRUE(w->postProcessingAct->isChecked());

    // Hiding a dock by closing it leaves the mode alone.
    w->m_pPresetsDockWidget->close();
    // A switch to eNone would have hidden this second dock and unchecked the action, so both
    // staying as they were shows that the mode was kept.
    EXPECT_TRUE(w->m_pPostProcessingDockWidget->isVisible());
    EXPECT_TRUE(w->postProcessingAct->isChecked());
}

TEST_F(MainWindowTest, HideAllSubWindowsKeepsTheInformationDocks)
{
    auto w = Make();
    w->show();
    // This mode brings up the exposure and operator docks, and the three show() calls below add
    // the others, so there is something to hide.
    w->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
    w->m_pExifDock->show();
    w->m_pCompareDock->show();
    w->m_pImagePreview->show();
    // A changed operator panel is reset to its defaults.
    HDROperatorDockWidget* panel = w->m_pHDROperatorDock;
    // The slider goes to 0.75 and the list to row 3, away from the 0.5 and row 1 expected below,
    // so those checks cannot pass on an untouched panel.
    panel->Operators()->Slider(1, 3)->SetValueF(0.75f);
    panel->Operators()->m_pOperatorList->setCurrentRow(3);
    w->DockController().hideAllSubWindows();
    // The element type is spelled out because the members have different widget types, and a plain
    // braced list of them would give the loop no common type.
    for (QWidget* d : std::initializer_list<QWidget*>{w->m_pExposureSeriesDock, w->m_pHDROperatorDock,
                                                       w->m_pExifDock, w->m_pCompareDock, w->m_pImagePreview,
                                                       w->toolBarImage})
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
    // The start information dock and the main tool bar are the two parts that must survive the
    // hiding.
    EXPECT_TRUE(w->m_pInfoDockWidgetStart->isVisible());
    EXPECT_TRUE(w->toolBar->isVisible());
    EXPECT_EQ(panel->Operators()->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(panel->Operators()->Slider(1, 3)->GetValueF(), 0.5f);
    EXPECT_EQ(w->Document().CurrentPostProcessing(), nullptr);
}

TEST_F(MainWindowTest, HistogramActionsStayInStep)
{
    auto w = Make();
    w->show();
    // Both actions start disabled while no document is open, so the test enables them itself
    // instead of loading one.
    w->showHistogramAct->setEnabled(true);
    w->showHistogramMenuAct->setEnabled(true);
    // The first two triggers come from the menu action and the third from the tool bar action, so
    // the copying of the checked state is tested in both directions.
    w->showHistogramMenuAct->trigger();
    EXPECT_TRUE(w->showHistogramAct->isChecked());
    EXPECT_TRUE(w->m_pHistogramDock->isVisible());
    w->showHistogramMenuAct->trigger();
    EXPECT_FALSE(w->showHistogramAct->isChecked());
    EXPECT_FALSE(w->m_pHistogramDock->isVisible());
    w->showHistogramAct->trigger();
    EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
    // Closing the dock unchecks both.
    w->m_pHistogramDock->close();
    EXPECT_FALSE(w->showHistogramAct->isChecked());
    EXPECT_FALSE(w->showHistogramMenuAct->isChecked());
}

TEST_F(MainWindowTest, ViewWindowsFollowTheirActions)
{
    auto w = Make();
    w->show();
    // The counter is read before the action runs and compared as a difference, so its starting
    // value does not matter.
    const int exifViews = Counter(*w, "m_iExifViewed");
    w->showExifAct->setEnabled(true);
    w->showExifAct->trigger();
    EXPECT_TRUE(w->m_pExifDock->isVisible());
    EXPECT_EQ(Counter(*w, "m_iExifViewed"), exifViews + 1);
    w->m_pExifDock->close();
    EXPECT_FALSE(w->showExifAct->isChecked());

    w->showInfoAct->setEnabled(true);
    w->showInfoAct->trigger();
    EXPECT_TRUE(w->m_pInfoDockWidget->isVisible());
    // Setting the action's state through this call must also hide the dock. The next call covers
    // the opposite setting and must leave the action checked.
    w->SetShowInfoActChecked(false);
    EXPECT_FALSE(w->m_pInfoDockWidget->isVisible());
    w->showInfoClickedExternal(true);
    EXPECT_TRUE(w->showInfoAct->isChecked());

    // Unlike the EXIF and information actions, this one is enabled from the start and needs no
    // setEnabled() here.
    w->compareWindowAct->trigger();
    EXPECT_TRUE(w->m_pCompareDock->isVisible());
    w->m_pCompareDock->close();
    EXPECT_FALSE(w->compareWindowAct->isChecked());

    // The timeline follows its entries: shown with one, and left alone when already shown.
    w->timelineWindowAct->setEnabled(true);
    // One entry without real content is enough to make the amount non-zero.
    w->m_pTimelineDock->AddItem(nullptr, 0, 0, 0, "tile", false);
    w->DockController().SetTimelineVisibleByEntryAmount();
    EXPECT_TRUE(w->timelineWindowAct->isChecked());
    EXPECT_TRUE(w->m_pTimelineDock->isVisible());
    // The second call runs with the dock already up. If it merely toggled the action, the timeline
    // would vanish here.
    w->DockController().SetTimelineVisibleByEntryAmount();
    EXPECT_TRUE(w->m_pTimelineDock->isVisible());
    w->m_pTimelineDock->Reset();
    w->DockController().SetTimelineVisibleByEntryAmount();
    EXPECT_FALSE(w->m_pTimelineDock->isVisible());

    w->frameColorAct->setEnabled(true);
    w->frameColorAct->trigger();
    // The text names the colour in use: a fresh window reads "Rahmenfarbe: Graukarte", and one
    // trigger must change both the text and the preview's flag.
    EXPECT_EQ(w->frameColorAct->text(), "Rahmenfarbe: Ambient");
    EXPECT_TRUE(w->m_pImagePreview->m_bFrameColor);
}

TEST_F(MainWindowTest, FullScreenRoundTripRestoresWidgetsAndActions)
{
    auto w = Make();
    w->show();
    // Sets up a known layout with both preset docks, the information dock and the tool bar on
    // screen. These four must vanish in full screen and come back afterwards.
    w->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    w->showInfoAct->setEnabled(true);
    w->showInfoAct->setChecked(true);
    // setChecked() does not emit triggered(), so the slot is called by hand to bring the dock in
    // line with the action.
    w->DockController().showInfoClicked();
    // Enabled beforehand so that the checks below see full screen disable them and the way back
    // enable them again.
    for (QAction* a : {w->postProcessingAct, w->showExifAct, w->showHistogramAct, w->showHistogramMenuAct})
        a->setEnabled(true);
    const QRect normal = w->geometry();
    // The timeline is hidden before the switch, so the later check on it shows that leaving full
    // screen brings back what was visible and not every dock.
    ASSERT_FALSE(w->m_pTimelineDock->isVisible());

    w->DockController().SetFullscreenTo(true);
    EXPECT_TRUE(w->DockController().IsFullscreen());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_TRUE(w->m_pImagePreview->m_pFitButton->isChecked());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->m_pPresetsDockWidget, w->m_pPostProcessingDockWidget,
                                                            w->m_pInfoDockWidget, w->toolBar})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    QAction* six[] = {w->postProcessingAct, w->showInfoAct, w->showExifAct, w->showHistogramAct,
                      w->showHistogramMenuAct, w->restoreDefaultWindowStateAct};
    for (QAction* a : six)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    // Escape leaves full screen through the application's event filter.
    const int actualSize = w->m_pImagePreview->m_iActualSizeClicks;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and be used again below. It goes to a dock, not to the window itself.
    QApplication::sendEvent(w->m_pInfoDockWidgetStart, &escape);
    EXPECT_FALSE(w->DockController().IsFullscreen());
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), normal);
    EXPECT_EQ(w->m_pImagePreview->m_iActualSizeClicks, actualSize + 1);
    for (QWidget* shown : std::initializer_list<QWidget*>{w->m_pPresetsDockWidget, w->m_pPostProcessingDockWidget,
                                                           w->m_pInfoDockWidget, w->toolBar})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_FALSE(w->m_pTimelineDock->isVisible());
    for (QAction* a : six)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Outside full screen Escape passes on.
    EXPECT_FALSE(w->eventFilter(w.get(), &escape));
}

TEST_F(MainWindowTest, FullScreenFromMaximizedReturnsMaximized)
{
    auto w = Make();
    w->showMaximized();
    // If the platform does not honour the request to maximize, the final check would mean nothing,
    // so the test stops here.
    ASSERT_TRUE(w->isMaximized());
    w->DockController().SetFullscreenTo(true);
    w->DockController().SetFullscreenTo(false);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(w->isFullScreen());
}

TEST_F(MainWindowTest, ClosingInFullScreenSavesTheNormalLayout)
{
    auto w = Make();
    w->show();
    w->DockController().SetFullscreenTo(true);
    // The window is still in full screen when it closes, so the checks that follow show that
    // closing itself leaves that mode and unchecks its action.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->showFullscreenAct->isChecked());
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_TRUE(QSettings(PerUser() + "window.ini", QSettings::IniFormat).contains("window/state"));
}

TEST_F(MainWindowTest, EventFilterSwallowsToolTipsAndPlainComboWheels)
{
    auto w = Make();
    QWidget target;
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    w->m_pOptionsWindow->m_pToolTipsCheckBox->setChecked(true);
    // False passes the event on to its target and true swallows it. The same tool tip event gives
    // both answers, depending on nothing but the option's check box.
    EXPECT_FALSE(w->eventFilter(&target, &tip));
    w->m_pOptionsWindow->m_pToolTipsCheckBox->setChecked(false);
    EXPECT_TRUE(w->eventFilter(&target, &tip));

    QComboBox plain;
    plain.addItems({"a", "b", "c"});
    GUI::CComboBox kit;
    // An angle delta of -120 is one wheel notch downwards. Unfiltered it would move the plain box
    // from index 0 to 1, which gives the last check of this test its meaning.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    std::ostringstream captured;
    // The stream is diverted just for the two filter calls. It has to be restored before the local
    // buffer goes out of scope, so the results are kept in variables and checked afterwards.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    const bool plainSwallowed = w->eventFilter(&plain, &wheel);
    const bool kitSwallowed = w->eventFilter(&kit, &wheel);
    std::cout.rdbuf(old);
    EXPECT_TRUE(plainSwallowed);
    EXPECT_FALSE(kitSwallowed);
    // The comparison takes in the whole output, so it also proves that the second box produced no
    // message.
    EXPECT_EQ(captured.str(), "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.\n");

    // Installed on the application: a wheel sent to a plain combo box changes nothing.
    QApplication::sendEvent(&plain, &wheel);
    EXPECT_EQ(plain.currentIndex(), 0);
}

TEST_F(MainWindowTest, TimelineThumbnailsAreAThirdOfTheScreenWide)
{
    auto w = Make();
    int width = 0, height = 0;
    Shell::CDockController::GetTimeLineImageSize(&width, &height);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Both divisions drop the remainder, and the height starts from the rounded width. A screen
    // 1366 pixels wide gives a width of 455 and a height of 1365 / 4 = 341.
    EXPECT_EQ(width, screenWidth / 3);
    EXPECT_EQ(height, width * 3 / 4);
}

TEST_F(MainWindowTest, FitToScreenOnlyOnTheFirstCalculation)
{
    auto w = Make();
    EXPECT_TRUE(w->DockController().FirstCalculationPending());
    w->FitToScreenOnFirstCalculation();
    EXPECT_TRUE(w->m_pImagePreview->m_pFitButton->isChecked());
    EXPECT_FALSE(w->DockController().FirstCalculationPending());
    // The button is released by hand, so a second fit would show as a checked button.
    w->m_pImagePreview->m_pFitButton->setChecked(false);
    w->FitToScreenOnFirstCalculation();
    EXPECT_FALSE(w->m_pImagePreview->m_pFitButton->isChecked());
    // Closing a document (not merely the start screen) arms the first fit again.
    w->Document().SetSeries(new CExposureSeries());
    EXPECT_TRUE(w->newProject());
    EXPECT_TRUE(w->DockController().FirstCalculationPending());
}

TEST_F(MainWindowTest, ThePreviewsRadarPositionAndColourPickingReachTheDock)
{
    auto w = Make();
    HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
    const int redraws = dock->Radar()->m_iRadarRedraws;
    // Emitting the preview's signal stands in for a mouse action. The two values differ, so
    // swapped axes would be noticed.
    emit w->m_pImagePreview->radarPositionChanged(0.25f, 0.75f);
    EXPECT_EQ(dock->Radar()->m_iRadarRedraws, redraws + 1);
    EXPECT_FLOAT_EQ(dock->Radar()->m_fRadarX, 0.25f);
    EXPECT_FLOAT_EQ(dock->Radar()->m_fRadarY, 0.75f);

    // The label asks through a static function pointer. The test must stop if it is null, because
    // the loop below calls through it.
    ASSERT_NE(_QPreviewLabel::s_pColourPicking, nullptr);
    // The picking mode is static and outlives this window, so it is saved here and put back after
    // the loop for the tests that follow.
    const HDRPositionPicker::EMode old = HDRPositionPicker::s_ePickingMode;
    for (const HDRPositionPicker::EMode mode : {HDRPositionPicker::eModeNone, HDRPositionPicker::eModePosition,
                                                HDRPositionPicker::eModeColor}) {
        HDRPositionPicker::s_ePickingMode = mode;
        // Position picking is an active mode too, yet it must not be reported as colour picking.
        EXPECT_EQ(_QPreviewLabel::s_pColourPicking(), mode == HDRPositionPicker::eModeColor) << mode;
    }
    HDRPositionPicker::s_ePickingMode = old;
}
