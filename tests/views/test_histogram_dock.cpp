// The histogram dock as the user reaches it through the view menu: each switch
// asks for one new picture, a click on the picture asks for the preview's
// histogram, and closing it by its title bar is reported before it hides.
#include "mainwindow/mainwindow_fixture.h"

#include "views/hdrhistogramdockwidget.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class HistogramDockTest : public MainWindowTest {
protected:
    HDRHistogramDockWidget* Open(HDRMainWindow& w)
    {
        w.show();
        // A disabled action ignores trigger(), so it is enabled by hand here instead of through
        // the state of the main window.
        w.showHistogramMenuAct->setEnabled(true);
        w.showHistogramMenuAct->trigger();
        // The dock belongs to the main window, so the pointer is good only as long as `w` lives.
        return w.m_pHistogramDock;
    }
};

// Does not use Open(), so the switches are seen as they were built. The dock is also 25 pixels
// taller than its content.
TEST_F(HistogramDockTest, BuildsHiddenWithTheTableStates)
{
    auto w = Make();
    HDRHistogramDockWidget* dock = w->m_pHistogramDock;
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(dock->objectName(), "m_pHistogramDock");
    EXPECT_TRUE(dock->m_pLuminance->isChecked());
    EXPECT_TRUE(dock->m_pRed->isChecked());
    EXPECT_TRUE(dock->m_pGreen->isChecked());
    EXPECT_TRUE(dock->m_pBlue->isChecked());
    EXPECT_FALSE(dock->m_pCumulative->isChecked());
    EXPECT_EQ(dock->m_pPicture->size(), QSize(270, 160));
    EXPECT_EQ(dock->m_pRed->styleSheet(), "QCheckBox { color: red; }");
    EXPECT_TRUE(dock->m_pLuminance->toolTip().startsWith("<H3><p>"));
    EXPECT_EQ(dock->height(), dock->ContentWidget()->height() + 25);
}

TEST_F(HistogramDockTest, EachToggleEmitsOneUpdate)
{
    auto w = Make();
    HDRHistogramDockWidget* dock = Open(*w);
    ASSERT_TRUE(dock->isVisible());
    for (QCheckBox* box : {dock->m_pLuminance, dock->m_pRed, dock->m_pGreen, dock->m_pBlue, dock->m_pCumulative}) {
        // A new spy for every box starts at zero. The switches are not set back, so later ones are
        // tried with the earlier ones already changed.
        QSignalSpy spy(dock, &HDRHistogramDockWidget::updateHistogram);
        const bool before = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_NE(box->isChecked(), before) << box->text().toStdString();
        EXPECT_EQ(spy.count(), 1) << box->text().toStdString();
    }
}

TEST_F(HistogramDockTest, AnyButtonOnThePictureAsksForTheHistogram)
{
    auto w = Make();
    HDRHistogramDockWidget* dock = Open(*w);
    QSignalSpy spy(dock, &HDRHistogramDockWidget::showHistogram);
    int expected = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(dock->m_pPicture, button);
        // The expected count rises by one per button, so a button that reports twice fails as well
        // as one that reports nothing.
        EXPECT_EQ(spy.count(), ++expected) << int(button);
    }
}

TEST_F(HistogramDockTest, ClosingReportsBeforeTheDockHides)
{
    auto w = Make();
    HDRHistogramDockWidget* dock = Open(*w);
    bool visibleWhenReported = false;
    int reports = 0;
    QObject::connect(dock, &HDRHistogramDockWidget::closeClicked, [&] {
        // The visibility has to be read inside the receiver. After close() returns, the dock is
        // hidden and the order could no longer be told.
        visibleWhenReported = dock->isVisible();
        ++reports;
    });
    dock->close();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(dock->isVisible());
    // The menu entry must lose its check mark with the dock, or the next choice in the menu would
    // switch off a dock that is already closed.
    EXPECT_FALSE(w->showHistogramMenuAct->isChecked());
}

} // namespace
