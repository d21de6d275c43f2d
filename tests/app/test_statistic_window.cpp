// The statistics window of the real main window: its layout, and that every
// showing shows the counters as they are then.
#include "mainwindow/mainwindow_fixture.h"
#include "app/hdrstatisticwindow.h"

#include <QTextBrowser>

namespace {

using StatisticWindowTest = MainWindowTest;

// Takes the statistics window out of a real main window and shows it three times, reading the text
// browser after each showing. The counter is raised through the main window's own HDRStatistic
// while the window is closed, so the third showing has to pick up the new value.
TEST_F(StatisticWindowTest, EveryShowingShowsTheCurrentCounters)
{
    auto w = Make();
    HDRStatisticWindow* window = w->findChild<HDRStatisticWindow*>("statistic_window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Statistic Window Title");
    EXPECT_EQ(window->TextBrowser()->size(), QSize(600, 600));
    EXPECT_TRUE(window->TextBrowser()->isReadOnly());
    EXPECT_EQ(window->ExitButton()->size(), QSize(106, 34));
    EXPECT_EQ(window->ExitButton()->toolTip(), "<H3><p>tooltip StatistikWindow verlassen</p></H3><p></p>");

    // The starting value is read, not assumed to be 0, and only the difference of 1 is tested.
    const int saved = w->m_pHDRStatistic->Value("m_iUndoSaved");
    const QString row = "Gesicherte Wiederherstellungspunkte: %1";
    window->show();
    EXPECT_TRUE(window->TextBrowser()->toPlainText().contains(row.arg(saved)));
    const QString first = window->TextBrowser()->toHtml();
    window->ExitButton()->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    // Equal HTML also means that leaving and reopening the window changes no counter in the
    // report.
    EXPECT_EQ(window->TextBrowser()->toHtml(), first);
    window->close();

    w->m_pHDRStatistic->HandleValue("m_iUndoSaved", 1);
    window->show();
    EXPECT_TRUE(window->TextBrowser()->toPlainText().contains(row.arg(saved + 1)));
    window->close();
}

} // namespace
