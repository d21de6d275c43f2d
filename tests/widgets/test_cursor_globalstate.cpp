// Application cursors and the application-wide event capture.
#include "widgets/globalstate.h"
#include "widgets/hdrcursor.h"

#include <QApplication>
#include <QBitmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Loads the cursors and compares shape, size and hot spot, then drives the application-wide event
// capture with synthetic mouse input. Target and Receiver write to one shared log, so the order of
// its entries shows who saw a press and when. A capture begins with Activate and lasts until a
// receiver's filter returns true, Deactivate is called or another Activate replaces it. The
// fixture deletes the instance after each test, so no capture carries over into the next.
TEST(Cursors, InitLoadsAll14WithTheirHotSpots)
{
    HDRCursor::Init();
    struct Row { const QCursor* cursor; QPoint hot; };
    const Row rows[] = {
        {&HDRCursor::Arrow, {0, 0}},        {&HDRCursor::Pipette, {0, 31}},    {&HDRCursor::ClosedHand, {8, 8}},
        {&HDRCursor::OpenHand, {8, 8}},     {&HDRCursor::Cross, {16, 16}},     {&HDRCursor::Paint, {0, 0}},
        {&HDRCursor::PaintStamp, {0, 0}},   {&HDRCursor::Smooth, {0, 0}},      {&HDRCursor::SmoothStamp, {0, 0}},
        {&HDRCursor::DeGhost, {0, 0}},      {&HDRCursor::Clear, {0, 0}},       {&HDRCursor::ClearStamp, {0, 0}},
        {&HDRCursor::DragDirection, {8, 8}}, {&HDRCursor::Fill, {10, 21}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.cursor->shape(), Qt::BitmapCursor);
        EXPECT_EQ(r.cursor->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(r.cursor->hotSpot(), r.hot);
    }
    // The pipette's hot spot is its tip, the bottom-left pixel, which is drawn.
    const QImage pipette = HDRCursor::Pipette.pixmap().toImage();
    EXPECT_EQ(qAlpha(pipette.pixel(0, 31)), 255);
}

namespace {
// Records what reaches it, in one shared log with the receivers.
struct Target : QWidget {
    QStringList* log;
    // Without mouse tracking a widget gets move events only while a button is held, and the plain
    // move in the capture test would never be logged.
    explicit Target(QStringList* l) : log(l) { setMouseTracking(true); }
    void mousePressEvent(QMouseEvent*) override { *log << "widget press"; }
    void mouseMoveEvent(QMouseEvent*) override { *log << "widget move"; }
};

struct Receiver : IGlobalStateReceiver {
    QString name;
    QStringList* log;
    bool finishOnPress = false;
    std::function<void()> onPress;
    Receiver(QString n, QStringList* l) : name(std::move(n)), log(l) {}
    void eventActivate() override { *log << name + " activate"; }
    void eventDeactivate() override { *log << name + " deactivate"; }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // An application-wide filter sees a press on its way through the window object as well as
        // the widget. Counting widgets only keeps one click to one entry.
        if (e->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        *log << name + " press";
        // The callback runs before the return, so it can replace the capture while this filter is
        // still executing.
        if (onPress)
            onPress();
        // True asks for the capture to end; false keeps it running.
        return finishOnPress;
    }
};

class GlobalState : public ::testing::Test {
protected:
    QStringList log;
    Target target{&log};
    void SetUp() override
    {
        target.resize(100, 100);
        target.show();
        QApplication::processEvents();
        // Showing the window may already have logged events; clearing them lets the tests rely on
        // the first entry.
        log.clear();
    }
    void TearDown() override
    {
        CGlobalState::DeleteInstance();
        // Objects released with deleteLater wait for an event loop, which doesn't run here, so
        // pending deletions are carried out by hand before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
} // namespace

TEST_F(GlobalState, CaptureSwallowsPressesButNotMoves)
{
    Receiver r("r", &log);
    CGlobalState::Activate(&r);
    QTest::mouseMove(&target, QPoint(10, 10));
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(log.contains("widget move"));
    EXPECT_TRUE(log.contains("r press"));
    EXPECT_FALSE(log.contains("widget press"));
    EXPECT_EQ(log.first(), "r activate");
}

TEST_F(GlobalState, FinishingPressIsDeliveredAfterTheCaptureEnded)
{
    Receiver r("r", &log);
    r.finishOnPress = true;
    CGlobalState::Activate(&r);
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(20, 20));
    // The deactivation comes before the widget's own press: the finishing click ends the capture
    // first and is then delivered normally, not swallowed.
    EXPECT_EQ(log.mid(0, 4), QStringList({"r activate", "r press", "r deactivate", "widget press"}));
    ASSERT_NE(CGlobalState::s_pInstance, nullptr); // ended, instance kept
    EXPECT_FALSE(CGlobalState::s_pInstance->IsCapturing());
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(20, 20));
    // The instance still exists, but the second press no longer reaches the receiver.
    EXPECT_EQ(log.count("r press"), 1);
}

TEST_F(GlobalState, SecondActivateReplacesTheFirstSilently)
{
    Receiver a("a", &log), b("b", &log);
    CGlobalState::Activate(&a);
    CGlobalState::Activate(&b);
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(log.contains("a activate"));
    // A replaced receiver gets no eventDeactivate, so it can't rely on that call for its cleanup.
    EXPECT_FALSE(log.contains("a deactivate"));
    EXPECT_FALSE(log.contains("a press"));
    EXPECT_TRUE(log.contains("b press"));
    CGlobalState::Deactivate();
    CGlobalState::Deactivate(); // already ended: nothing more
    EXPECT_EQ(log.count("b deactivate"), 1);
}

TEST_F(GlobalState, ActivateFromInsideTheReceiverKeepsTheRunningFilterAlive)
{
    Receiver a("a", &log), b("b", &log);
    // The new capture starts inside the old receiver's filter, so whatever is running at that
    // moment must stay alive until the call has returned.
    a.onPress = [&] { CGlobalState::Activate(&b); };
    a.finishOnPress = true; // must not deactivate the new capture
    CGlobalState::Activate(&a);
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(5, 5));
    // Carrying out pending deletions now shows that the new capture survives the removal of
    // anything left from the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(CGlobalState::s_pInstance, nullptr);
    EXPECT_TRUE(CGlobalState::s_pInstance->IsCapturing());
    EXPECT_FALSE(log.contains("b deactivate"));
    log.clear();
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(6, 6));
    // A single entry means that b alone handles the press: a is out, and the widget gets nothing
    // while the capture runs.
    EXPECT_EQ(log, QStringList({"b press"}));
}

TEST_F(GlobalState, DeactivateAndDeleteAreHarmlessWithoutInstance)
{
    CGlobalState::Deactivate();
    CGlobalState::DeleteInstance();
    CGlobalState::DeleteInstance();
    EXPECT_EQ(CGlobalState::s_pInstance, nullptr);
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(5, 5));
    // With no instance left, the press goes straight to the widget.
    EXPECT_EQ(log, QStringList({"widget press"}));
}
