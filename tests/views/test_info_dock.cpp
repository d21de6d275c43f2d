// The information dock in the main window: its size limits where it is docked
// once fixed size is on, its free size after it is switched off, and the
// welcome panel that shows a long text centred without scroll bars.
#include "mainwindow/mainwindow_fixture.h"

#include "views/hdrinfodockwidget.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

using InfoDockTest = MainWindowTest;

// Each row of the table moves the same dock to another place, turns fixed size on there and checks
// limits and real size. Above and below the centre the height is pinned to 193 and the width stays
// free; at the sides the width is pinned to 312 and the height may grow from 200; a floating dock
// has a lower limit but no upper one.
TEST_F(InfoDockTest, SizeLimitsFollowWhereTheDockIs)
{
    auto w = Make();
    w->show();
    HDRInfoDockWidget* dock = w->m_pInfoDockWidget;
    w->showInfoAct->setEnabled(true);
    // trigger() toggles a checkable action, so firing it while it is already checked would hide
    // the dock.
    if (!w->showInfoAct->isChecked())
        w->showInfoAct->trigger();
    ASSERT_TRUE(dock->isVisible());
    struct SCase {
        const char* name;
        Qt::DockWidgetArea area;  // NoDockWidgetArea: floating
        QSize minimum;
        QSize maximum;
    };
    // Qt's own value for "no maximum", so a side with this limit is free to grow.
    const int big = QWIDGETSIZE_MAX;
    const SCase cases[] = {
        {"bottom", Qt::BottomDockWidgetArea, {1, 193}, {big, 193}},
        {"left", Qt::LeftDockWidgetArea, {312, 200}, {312, big}},
        {"top", Qt::TopDockWidgetArea, {1, 193}, {big, 193}},
        {"right", Qt::RightDockWidgetArea, {312, 200}, {312, big}},
        {"floating", Qt::NoDockWidgetArea, {312, 200}, {big, big}},
    };
    for (const SCase& c : cases) {
        // Limits from the previous row must go before the move; switching on again afterwards
        // makes the dock work them out for its new place.
        dock->EnableFixedSize(false);
        if (c.area == Qt::NoDockWidgetArea) {
            dock->setFloating(true);
        } else {
            dock->setFloating(false);
            w->addDockWidget(c.area, dock);
        }
        dock->show();
        dock->EnableFixedSize(true);
        EXPECT_EQ(dock->minimumSize(), c.minimum) << c.name;
        EXPECT_EQ(dock->maximumSize(), c.maximum) << c.name;
        if (c.minimum.height() == 193)
            EXPECT_EQ(dock->height(), 193) << c.name;
        else
            EXPECT_GE(dock->height(), 200) << c.name;
        if (c.maximum.width() == 312)
            EXPECT_EQ(dock->width(), 312) << c.name;
        else
            EXPECT_GE(dock->width(), c.minimum.width()) << c.name;

        // Showing again keeps the same rules.
        dock->hide();
        dock->show();
        EXPECT_EQ(dock->minimumSize(), c.minimum) << c.name << " shown again";
    }
    // Leaves no trace of the last row: both limits return to the free range from 1 x 1 upwards.
    dock->EnableFixedSize(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(big, big));
    EXPECT_FALSE(dock->IsFixedSize());
}

TEST_F(InfoDockTest, ShowsTextAndReportsClosing)
{
    auto w = Make();
    w->show();
    HDRInfoDockWidget* dock = w->m_pInfoDockWidget;
    EXPECT_EQ(g_pInfoDockWidget, dock);
    EXPECT_EQ(dock->sizeHint(), QSize(1, 1));
    dock->UpdateText("<b>Hilfe</b> zum Dock");
    // The source text is kept with its markup, while the browser shows it rendered, so the two
    // comparisons differ by the bold tags.
    EXPECT_EQ(dock->m_strText, "<b>Hilfe</b> zum Dock");
    EXPECT_EQ(dock->m_pTextBrowser->toPlainText(), "Hilfe zum Dock");
    EXPECT_TRUE(dock->m_pTextBrowser->isReadOnly());
    EXPECT_TRUE(dock->m_pTextBrowser->openExternalLinks());

    w->showInfoAct->setEnabled(true);
    if (!w->showInfoAct->isChecked())
        w->showInfoAct->trigger();
    ASSERT_TRUE(dock->isVisible());
    // The spy has to exist before close(), as it counts just what is emitted after its
    // construction. Closing must also uncheck the action, or the next trigger would hide a dock
    // that is already gone.
    QSignalSpy closed(dock, &HDRInfoDockWidget::closeClicked);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(w->showInfoAct->isChecked());
}

TEST_F(InfoDockTest, WelcomePanelShowsALongTextWithoutScrollBars)
{
    auto w = Make();
    w->show();
    HDRInfoDockWidget* panel = w->m_pInfoDockWidgetStart;
    ASSERT_TRUE(panel->IsTitleScreen());
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString("<p>Zeile %1 des Willkommenstextes, die breiter ist als das Feld selbst</p>").arg(i);
    panel->UpdateText(text);
    panel->hide();
    panel->show();
    panel->resize(400, 300);
    QScrollBar* bar = panel->m_pTextBrowser->verticalScrollBar();
    EXPECT_FALSE(bar->isVisible());
    // A range above zero proves that the text overflows the panel; without it, a hidden scroll bar
    // would prove nothing.
    EXPECT_GT(bar->maximum(), 0);
    // Half of the range is cut to an int, so a maximum of 2001 gives 1000.
    EXPECT_EQ(bar->value(), int(bar->maximum() * 0.5));
    EXPECT_FALSE(panel->m_pTextBrowser->horizontalScrollBar()->isVisible());
    EXPECT_EQ(panel->ContentWidget()->size(), QSize(panel->width() - 10, panel->height() - 10));
}

} // namespace
