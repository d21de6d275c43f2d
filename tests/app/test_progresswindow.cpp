// The progress scope and window: categories and the overall bar, message types
// and their colours, category 0, the delay, the wait for "Fortfahren", inert
// second scopes, exclusive categories, remembered positions, reports from another
// thread and from the engine, and a screenshot of the window for a person to look at.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"
#include "pipeline/services.h"
#include "support/testpaths.h"
#include "widgets/kithost.h"

namespace {

// A stand-in for the main window's theme: resolves the style codes to a dark theme.
class ThemeHost : public Kit::IMainWindowHost {
public:
    QString ReplaceStyleSheetCodes(QString text, int) override
    {
        // Radius codes are replaced first. The general pattern further down also matches
        // STYLE_BORDERRADIUS and would put a colour where a length belongs.
        static const QRegularExpression radius("STYLE_BORDERRADIUS(-(\\d))?");
        QRegularExpressionMatch m;
        // Each replacement holds no code itself, so searching again from the start comes to an
        // end. A missing suffix counts as 0: STYLE_BORDERRADIUS gives 6px, STYLE_BORDERRADIUS-2
        // gives 4px.
        while ((m = radius.match(text)).hasMatch())
            text.replace(m.capturedStart(), m.capturedLength(), QString("%1px").arg(6 - m.captured(2).toInt()));
        static const QRegularExpression code("STYLE_([A-Z]+)([+-]\\d)?");
        while ((m = code.match(text)).hasMatch()) {
            // This grey is used for every colour name that the lines below do not pick out.
            QColor base("#3c3f44");
            if (m.captured(1) == "BORDERCOLOR") base = QColor("#1e1f22");
            if (m.captured(1) == "MAINCOLOR") base = QColor("#3d6fa8");
            if (m.captured(1) == "TEXTCOLOR" || m.captured(1) == "PROBARTEXTCOL") base = QColor("#e6e6e6");
            // One unit of the suffix shifts each channel by 8, limited to 0 to 255.
            // STYLE_MAINCOLOR+1 turns 3d6fa8 into 4577b0.
            const int step = m.captured(2).toInt() * 8;
            const QColor c(qBound(0, base.red() + step, 255), qBound(0, base.green() + step, 255),
                           qBound(0, base.blue() + step, 255));
            // name() begins with a hash sign and mid(1) drops it, so the style sheet has to carry
            // its own hash sign before the code.
            text.replace(m.capturedStart(), m.capturedLength(), c.name().mid(1));
        }
        return text;
    }
    void InterpretReceivedMessage(QString, bool) override {}
    bool SaveProjectFromFilePath(QString) override { return false; }
    QString PerUserFolder() const override { return QString(); }
    bool IsShowInfoActChecked() const override { return false; }
    void SetShowInfoActChecked(bool) override {}
    QRect WindowGeometry() const override { return QRect(0, 0, 800, 600); }
};

// Presses "continue" once the scope's end waits for it, running `check` first. Declared
// after its scope, it stops before the scope goes.
class ContinueOnce {
public:
    explicit ContinueOnce(HDRProgressThread& scope, std::function<void()> check = {})
    {
        // The timer fires only while this thread processes events, so the scope's wait has to do
        // that for the press to happen. The lambda holds the scope by reference and is dropped
        // together with timer_.
        QObject::connect(&timer_, &QTimer::timeout, [this, &scope, check = std::move(check)] {
            if (!scope.IsWaitingForContinue())
                return;
            // Stopping before the click makes it a single press, even if events are processed
            // again during `check` or the click.
            timer_.stop();
            pressed_ = true;
            if (check)
                check();
            scope.Window()->ContinueButton()->click();
        });
        timer_.start(10);
    }
    // Stays false when the scope ended without waiting, which is how the tests prove that no wait
    // took place.
    bool Pressed() const { return pressed_; }

private:
    QTimer timer_;
    bool pressed_ = false;
};

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A scope left over from an earlier test would make the scopes of this one inert, so the
        // test stops here.
        ASSERT_EQ(HDRProgressThread::Current(), nullptr);
        // Both positions are static and outlive their window; without the reset a test would
        // inherit the place where an earlier one left it.
        HDRProgressWindow::ProgressInitialPosition = QRect(-1, -1, -1, -1);
        HDRProgressWindow::ProgressScreenPosition = QRect(-1, -1, -1, -1);
        HDRProgressThread::InstallEngineHook();
        savedService_ = Services::Progress();
    }
    void TearDown() override
    {
        // A service registered here must not change how later tests in this process
        // end a failed save.
        Services::SetProgress(savedService_);
        C_SetMessageHook(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Services::IProgress* savedService_ = nullptr;
    // Delivers what the scope posted to its window from this thread so far: no wait on the clock.
    static void Settle()
    {
        // The order matters: first the calls queued by the scope and its thread, then whatever
        // else is pending, and last the deferred deletions, which processEvents() alone does not
        // carry out when it is called outside a running event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Clicks the continue button once the scope's end waits for it.
    static void ContinueWhenWaiting(HDRProgressThread& scope, const std::function<void()>& check = {})
    {
        // The timer belongs to the window and not to a local object, so it still runs while the
        // scope's destructor waits. ContinueOnce is destroyed before the scope and can only answer
        // an explicit Quit().
        auto* poll = new QTimer(scope.Window());
        QObject::connect(poll, &QTimer::timeout, [poll, &scope, check] {
            if (!scope.IsWaitingForContinue())
                return;
            // Stopped first, so that the button is clicked once only.
            poll->stop();
            if (check)
                check();
            scope.Window()->ContinueButton()->click();
        });
        poll->start(10);
    }
    static QString LogText(HDRProgressThread& s) { return s.Window()->Log()->toPlainText(); }
};

TEST_F(ProgressTest, OverallProgressSumsTheCategoriesShares)
{
    HDRProgressThread scope(2, QString("Ladevorgang"), 0);
    HDRProgressThread::OpenCategory(1);
    HDRProgressThread::OpenCategory(2);
    HDRProgressThread::OpenCategory(2); // once only
    HDRProgressThread::AddMessage(1, 1.0f);
    HDRProgressThread::AddMessage(2, 0.5f);
    Settle();
    // The scope was made for two categories, so each one weighs a half: (1.0 + 0.5) / 2 = 0.75,
    // shown as 75.
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 75);
    // Lower and negative fractions leave everything as it was.
    HDRProgressThread::AddMessage(2, 0.2f);
    // A negative fraction marks a report that carries only text: the line is logged and the
    // category keeps its 1.0.
    HDRProgressThread::AddMessage(1, QString("Zeile"), 0, -1.f);
    Settle();
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 75);
    EXPECT_FLOAT_EQ(scope.OverallProgress(), 0.75f);
    EXPECT_TRUE(scope.Window()->isVisible());
    EXPECT_EQ(scope.Window()->windowTitle(), "Ladevorgang");
    // The new text is added after the title from the constructor and does not replace it.
    HDRProgressThread::SetTitle("Bilder laden");
    Settle();
    EXPECT_EQ(scope.Window()->windowTitle(), "Ladevorgang Bilder laden");
}

TEST_F(ProgressTest, UnopenedCategoriesAreDroppedButCategoryZeroReachesTheLog)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(1);
    // The whole report is dropped, not just its text: the bar stays at 0, and type 2 is not
    // recorded, which would otherwise make the scope's end wait for the button.
    HDRProgressThread::AddMessage(3, QString("nicht geoeffnet"), 2, 0.9f);
    Settle();
    EXPECT_FALSE(LogText(scope).contains("nicht geoeffnet"));
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 0);
    EXPECT_EQ(scope.Window()->MaxMessageType(), 0u);

    // The out-of-memory line of the document model is sent to category 0.
    HDRProgressThread::AddMessage(0, QString("Nicht genug Speicher"), 1, 0.8f);
    Settle();
    EXPECT_TRUE(LogText(scope).contains("Nicht genug Speicher"));
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 0); // category 0 never moves the bar
    // The type counts for category 0 as well. Type 1 is only a warning, so this scope ends without
    // a click.
    EXPECT_EQ(scope.Window()->MaxMessageType(), 1u);
}

TEST_F(ProgressTest, MessageTypesColourTheirLines)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(5);
    HDRProgressThread::AddMessage(5, QString("info"), 0);
    HDRProgressThread::AddMessage(5, QString("warnung"), 1);
    HDRProgressThread::AddMessage(5, QString("anders"), 7);
    Settle();
    const QString html = scope.Window()->Log()->toHtml();
    EXPECT_TRUE(html.contains("#80ff80")) << html.toStdString();
    EXPECT_TRUE(html.contains("#ffff80"));
    // Type 7 does not get this red, although it is handled like an error when the scope ends.
    EXPECT_FALSE(html.contains("#ff8080"));
    // The window keeps the highest type it has received, here 7 out of 0, 1 and 7.
    EXPECT_EQ(scope.Window()->MaxMessageType(), 7u);
    // Type 7 counts as an error at the end: answer the wait.
    ContinueWhenWaiting(scope);
}

TEST_F(ProgressTest, DelayedScopeThatEndsEarlyNeverShowsItsWindow)
{
    QElapsedTimer t;
    t.start();
    int shown = 0;
    {
        // A delay far beyond any scheduling hold-up of a busy machine.
        HDRProgressThread scope(1, 60000);
        // With no receiver object given, the lambda runs directly in whichever thread emits the
        // signal. The counter is therefore read only after the scope has ended.
        QObject::connect(&scope, &HDRProgressThread::showWindow, [&] { ++shown; });
        HDRProgressThread::OpenCategory(1);
        // Type 1 keeps the end from waiting for a click that nobody would give here.
        HDRProgressThread::AddMessage(1, QString("kurz"), 1, 0.5f);
        Settle();
        EXPECT_FALSE(scope.Window()->isVisible());
    }
    Settle();
    EXPECT_EQ(shown, 0);
    EXPECT_LT(t.elapsed(), 30000); // the end woke the thread instead of waiting out the delay
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

// The thread's own request to show the window is still queued when a short scope
// ends without the loop running; it must not bring the hidden window back.
TEST_F(ProgressTest, ScopeThatEndsAtOnceLeavesNoWindowBehind)
{
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The comparison adds 1 for a show event and 0 for others; returning false lets the
            // window handle the event as usual.
            shows += e->type() == QEvent::Show;
            return false;
        }
    } counter;
    // QPointer turns null when the window is destroyed, so the last check can tell a deleted
    // window from a hidden one.
    QPointer<HDRProgressWindow> window;
    {
        HDRProgressThread scope(1, 0);
        window = scope.Window();
        // Sleeping processes no events, so a request made by the thread meanwhile stays queued
        // until Settle() runs after the scope is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the thread asks to show meanwhile
        // The filter starts counting here, after the constructor and the sleep. The counter is
        // declared outside the block and so outlives the window it watches.
        window->installEventFilter(&counter);
    }
    Settle();
    EXPECT_EQ(counter.shows, 0);
    EXPECT_TRUE(window.isNull());
}

TEST_F(ProgressTest, DelayedScopeShowsItsWindowAfterTheDelay)
{
    HDRProgressThread scope(1, 100);
    // Holds on a slow machine too, because no events have been processed since the scope was made.
    EXPECT_FALSE(scope.Window()->isVisible());
    // qWaitFor processes events while it waits, which lets the queued request reach the window. It
    // returns as soon as the window is visible; the 20 seconds are only an upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(scope.Window()->isVisible()); }, 20000));
}

TEST_F(ProgressTest, ErrorMakesTheEndWaitForContinue)
{
    QElapsedTimer t;
    {
        HDRProgressThread warn(1, 0);
        HDRProgressThread::OpenCategory(1);
        HDRProgressThread::AddMessage(1, QString("nur eine Warnung"), 1);
        // Started as the last statement of the block, so that only the scope's destructor is
        // timed.
        t.start();
    }
    EXPECT_LT(t.elapsed(), 20000); // a warning alone does not wait for the continue button

    bool wasWaiting = false;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(1);
        HDRProgressThread::AddMessage(1, QString("Fehler beim Laden"), 2);
        HDRProgressWindow* w = scope.Window();
        // The end comes from the destructor at the closing brace, so the answer has to be set up
        // beforehand. The flag lives outside the block to be readable afterwards.
        ContinueWhenWaiting(scope, [&wasWaiting, w] {
            wasWaiting = true;
            EXPECT_TRUE(w->ContinueButton()->isVisible());
            EXPECT_TRUE(w->Log()->isVisible());
            EXPECT_FALSE(w->StatusIcon()->isVisible());
            EXPECT_TRUE(w->Log()->toPlainText().contains("Es ist ein Fehler aufgetreten"));
        });
    }
    EXPECT_TRUE(wasWaiting);
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

// The end's wait follows what the finished work reported, also from a worker thread
// whose line has not reached the window yet, with the window already up or still
// within its delay.
TEST_F(ProgressTest, WorkerErrorJustBeforeTheEndWaitsAndNoErrorDoesNot)
{
    // 600000 ms are ten minutes, far longer than a round takes. A window that is visible in the
    // second case was therefore brought up by the wait itself and not by the end of its delay.
    const struct {
        const char* label;
        quint32 delayMs;
        quint32 type;
        bool waits;
    } cases[] = {
        {"error, window shown", 0, 2, true},
        {"error, within the delay", 600000, 2, true},
        {"warning, window shown", 0, 1, false},
        {"warning, within the delay", 600000, 1, false},
        {"information, within the delay", 600000, 0, false},
    };
    for (const auto& c : cases) {
        // The rounds repeat each case because the timing between the scope's thread and this one
        // can differ from run to run.
        for (int round = 0; round < 5; ++round) {
            HDRProgressThread scope(1, c.delayMs);
            HDRProgressThread::OpenCategory(1);
            std::thread worker([&c] { HDRProgressThread::AddMessage(1, QString("vom Arbeiter"), c.type, 1.f); });
            // After the join the report has been made, but this thread has processed no events
            // since, so the line is still on its way to the window when Quit() is called.
            worker.join();
            HDRProgressWindow* w = scope.Window();
            QString logWhileWaiting;
            // The log is copied during the wait, and its order is checked after Quit() has
            // returned.
            ContinueOnce answer(scope, [&] {
                logWhileWaiting = w->Log()->toPlainText();
                EXPECT_TRUE(w->isVisible()) << c.label;
                EXPECT_TRUE(w->ContinueButton()->isVisible()) << c.label;
            });
            // Quit() returns only when the wait has been answered and the thread has stopped, as
            // the checks below expect.
            scope.Quit();
            EXPECT_EQ(answer.Pressed(), c.waits) << c.label << ", round " << round;
            EXPECT_FALSE(scope.IsWaitingForContinue()) << c.label;
            EXPECT_FALSE(scope.isRunning()) << c.label;
            if (c.waits) {
                // The worker's line is in the log, before the hint.
                const qsizetype line = logWhileWaiting.indexOf("vom Arbeiter");
                const qsizetype hint = logWhileWaiting.indexOf("Es ist ein Fehler aufgetreten");
                // indexOf gives -1 for a missing text, so this check proves that the line is there
                // and the next one that the hint follows it.
                EXPECT_GE(line, 0) << c.label << ": " << logWhileWaiting.toStdString();
                EXPECT_GT(hint, line) << c.label << ": " << logWhileWaiting.toStdString();
            } else {
                EXPECT_FALSE(w->ContinueButton()->isVisible()) << c.label;
            }
        }
        Settle();
    }
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

// The scope's destructor ends it again after an explicit end: the error is answered once.
TEST_F(ProgressTest, EndAfterAnAnsweredErrorDoesNotAskAgain)
{
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(1);
        HDRProgressThread::AddMessage(1, QString("Fehler"), 2);
        // Its timer stops after the first press, so it cannot answer a second wait by mistake;
        // `second` is there to notice one.
        ContinueOnce first(scope);
        scope.Quit();
        EXPECT_TRUE(first.Pressed());
        ContinueOnce second(scope);
        scope.Quit();
        EXPECT_FALSE(second.Pressed());
        EXPECT_FALSE(scope.IsWaitingForContinue());
        // A repeated wait would add the hint again. The destructor then ends the scope a third
        // time, by which point both helpers are gone.
        EXPECT_EQ(LogText(scope).count("Es ist ein Fehler aufgetreten"), 1);
    }
    Settle();
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

TEST_F(ProgressTest, SecondScopeStaysInertAndExclusiveClosesTheScope)
{
    HDRProgressThread outer(1, 0);
    HDRProgressThread::OpenCategory(11, true);
    {
        // The inner scope gets neither window nor thread, and its end must leave the outer one
        // current and running.
        HDRProgressThread inner(1, 0);
        EXPECT_EQ(inner.Window(), nullptr);
        EXPECT_FALSE(inner.isRunning());
        EXPECT_EQ(HDRProgressThread::Current(), &outer);
        HDRProgressThread::OpenCategory(1);           // refused after the exclusive one
        // If this full fraction were counted, the bar would not stand at 50 below.
        HDRProgressThread::AddMessage(1, QString("verschachtelt"), 0, 1.f);
        // The static calls go to the current scope, which is still the outer one although the
        // inner one exists here.
        HDRProgressThread::AddMessage(11, QString("Stapel"), 0, 0.5f);
    }
    EXPECT_EQ(HDRProgressThread::Current(), &outer);
    Settle();
    EXPECT_FALSE(LogText(outer).contains("verschachtelt"));
    EXPECT_TRUE(LogText(outer).contains("Stapel"));
    EXPECT_EQ(outer.Window()->ProgressBar()->value(), 50);
}

TEST_F(ProgressTest, EntryPointsWithoutAScopeDoNothing)
{
    HDRProgressThread::OpenCategory(1);
    HDRProgressThread::AddMessage(1, 0.5f);
    HDRProgressThread::AddMessage(0, QString("x"), 2);
    HDRProgressThread::SetTitle("t");
    HDRProgressThread::ForcedQuit();
    // Cleared so that the check below can only pass if the registration really sets a service;
    // TearDown puts the earlier one back.
    Services::SetProgress(nullptr);
    HDRProgressThread::RegisterProgressService();
    ASSERT_NE(Services::Progress(), nullptr);
    // The service may be called without a running scope; the report is then dropped.
    Services::Progress()->AddProgress(1, 0.5f);
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

TEST_F(ProgressTest, EngineMessagesReachTheScopeAndTheGlobalProgress)
{
    // This value is global to the process, so an earlier test could have left its own progress in
    // it.
    MP_UI_ResetGlobalCalculationProgress();
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(5);
    // Category -1 changes only the global progress: 0.3 there, while the bar stays at 0. Category
    // 5 below changes both.
    C_AddMessage(-1, 0.3f);
    Settle();
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.3f);
    C_AddMessage(5, 0.6f);
    Settle();
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 60);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    // The pipeline's service reaches the same scope.
    HDRProgressThread::RegisterProgressService();
    Services::Progress()->AddMessage(5, "aus der Pipeline", 0, 0.7f);
    Settle();
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 70);
    EXPECT_TRUE(LogText(scope).contains("aus der Pipeline"));
}

TEST_F(ProgressTest, ReportsFromAnotherThreadAreAllShown)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(1);
    std::thread loader([] {
        for (int i = 1; i <= 50; ++i)
            HDRProgressThread::AddMessage(1, QString("Datei %1").arg(i), 0, float(i) / 50.f);
    });
    // Both threads report to the same category, this one up to 0.49 and the loader up to 50/50 =
    // 1. Lower fractions are ignored, so the bar ends at 100 in whatever order the reports arrive.
    for (int i = 0; i < 50; ++i)
        HDRProgressThread::AddMessage(1, 0.01f * float(i));
    // Joined before Settle(), so that every report has been posted when the events are delivered.
    loader.join();
    Settle();
    EXPECT_EQ(scope.Window()->ProgressBar()->value(), 100);
    EXPECT_EQ(LogText(scope).count("Datei "), 50);
}

TEST_F(ProgressTest, WindowCannotBeClosedAndRemembersWhereTheUserPutIt)
{
    QPoint moved;
    {
        HDRProgressThread first(1, 0);
        Settle();
        HDRProgressWindow* w = first.Window();
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->ProgressBar()->width(), 400);
        // No message has arrived yet, and until one does the log takes up no room.
        EXPECT_FALSE(w->Log()->isVisible());
        w->move(w->pos() + QPoint(37, 23));
        Settle();
        moved = w->frameGeometry().topLeft();
        // The move is recorded in a static member with the window's frame included, so the next
        // scope's window can be compared by its frame as well.
        EXPECT_EQ(HDRProgressWindow::ProgressScreenPosition.topLeft(), moved);
    }
    HDRProgressThread second(1, 0);
    Settle();
    EXPECT_EQ(second.Window()->frameGeometry().topLeft(), moved);
}

TEST_F(ProgressTest, CancelModeAndScreenshot)
{
    ThemeHost theme;
    // The host is a plain pointer to a local object. The inner block ends the scope and its window
    // before the host is taken away again, so neither can ask a theme that is gone.
    Kit::SetMainWindowHost(&theme);
    {
        HDRProgressThread scope(1, QString("Stapelverarbeitung"), 0);
        HDRProgressThread::OpenCategory(11, true);
        // The window only supplies the button; what a click does is connected by the caller.
        QPushButton* stop = scope.Window()->EnableCancelButton(true);
        int stopped = 0;
        QObject::connect(stop, &QPushButton::clicked, [&] { ++stopped; });
        HDRProgressThread::AddMessage(11, QString("IMG_5952.CR2 geladen"), 0, 0.25f);
        // No report goes above type 1, so the block ends without waiting for the continue button.
        HDRProgressThread::AddMessage(11, QString("IMG_5953.CR2: Belichtung ausserhalb des Bereichs"), 1, 0.5f);
        HDRProgressThread::AddMessage(11, QString("IMG_5954.CR2 entrauscht"), 0, 0.62f);
        Settle();
        HDRProgressWindow* w = scope.Window();
        EXPECT_TRUE(stop->isVisible());
        EXPECT_TRUE(stop->isEnabled());
        EXPECT_TRUE(w->Log()->isVisible());
        EXPECT_GE(w->height(), 200); // the window made room for the log
        QTest::mouseClick(stop, Qt::LeftButton);
        EXPECT_EQ(stopped, 1);
        const QImage shot = w->grab().toImage();
        const std::string file = testsupport::outputDir() + "/progress_window.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(file))) << file;
        // The bar alone is 400 wide, so the picture has to be wider than that.
        EXPECT_GT(shot.width(), 400);
    }
    Kit::SetMainWindowHost(nullptr);
}

} // namespace
