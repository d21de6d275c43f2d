// The application object's jobs: file-open hand-over, input blocking while the
// engine animates or generates previews, and crash recovery.
#include "widgets/hdrapplicationevents.h"

#include "kit_fakes.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <new>

TEST(ApplicationFileOpen, PostedEventIsStoredBeforeTheMainWindowExists)
{
    HDRApplicationEvents events;
    QCoreApplication::postEvent(&events, new QFileOpenEvent("/photos/first.jpg"));
    QCoreApplication::sendPostedEvents(&events);
    EXPECT_EQ(events.PendingFilePath(), "/photos/first.jpg");
    QFileOpenEvent second("/photos/second.noctaro");
    EXPECT_TRUE(QCoreApplication::sendEvent(&events, &second)); // handled
    EXPECT_EQ(events.PendingFilePath(), "/photos/second.noctaro");

    kittest::HostScope hosts; // the main window now exists
    QCoreApplication::postEvent(&events, new QFileOpenEvent("/photos/third.tif"));
    QCoreApplication::sendPostedEvents(&events);
    EXPECT_EQ(hosts.mainWindow.received, QStringList({"/photos/third.tif"}));
    EXPECT_FALSE(hosts.mainWindow.receivedFlag);
    EXPECT_EQ(events.PendingFilePath(), "/photos/second.noctaro");
}

TEST(ApplicationInput, ModesThatBlock)
{
    struct Case { int block, anim, preview; bool blocked; };
    const Case cases[] = {{0, 0, 0, false}, {0, 2, 0, false}, {0, -1, 0, false}, {0, 1, 0, true},
                          {0, 0, 1, true},  {0, 0, 3, true},  {0, 0, -1, false}, {1, 0, 0, true}};
    for (const Case& c : cases) {
        KitEngine::ResetHooks();
        KitEngine::Local::SetBlockUserMode(c.block);
        KitEngine::Local::SetAnimMode(c.anim);
        KitEngine::Local::SetShowPreviewGenerationMode(c.preview);
        EXPECT_EQ(HDRApplicationEvents::IsInputBlocked(), c.blocked) << c.block << c.anim << c.preview;
    }
    KitEngine::ResetHooks();
}

TEST(ApplicationInput, DecisionTable)
{
    using D = HDRApplicationEvents;
    const QPointF p(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QWheelEvent wheel(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QFocusEvent focusIn(QEvent::FocusIn);
    struct Row { const QEvent* e; D::EInputDecision d; };
    const Row typed[] = {{&press, D::eConsume},      {&move, D::eConsume},  {&escape, D::eConsumeEscape},
                         {&letter, D::ePass},        {&release, D::eConsume}, {&wheel, D::eConsume},
                         {&focusIn, D::eConsume}};
    for (const Row& r : typed)
        EXPECT_EQ(D::DecideWhileBlocked(r.e), r.d) << r.e->type();

    struct Plain { QEvent::Type type; D::EInputDecision d; };
    const Plain plain[] = {
        {QEvent::Paint, D::ePass},        {QEvent::Move, D::ePass},          {QEvent::Resize, D::ePass},
        {QEvent::Close, D::ePass},        {QEvent::UpdateRequest, D::ePass}, {QEvent::UpdateLater, D::ePass},
        {QEvent::Leave, D::ePass},        {QEvent::HoverLeave, D::ePass},    {QEvent::Timer, D::ePass},
        {QEvent::MetaCall, D::ePass},     {QEvent::DeferredDelete, D::ePass}, {QEvent::Show, D::ePass},
        {QEvent::Shortcut, D::eConsume},  {QEvent::Drop, D::eConsume},       {QEvent::DragEnter, D::eConsume},
        {QEvent::FocusOut, D::eConsume},  {QEvent::ContextMenu, D::eConsume}, {QEvent::Enter, D::eConsume},
    };
    for (const Plain& r : plain) {
        QEvent e(r.type);
        EXPECT_EQ(D::DecideWhileBlocked(&e), r.d) << r.type;
    }
}

namespace {
struct KeyLog : QWidget {
    QList<int> keys;
    KeyLog() { setFocusPolicy(Qt::StrongFocus); }
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

// The guard installed application-wide, as HDRApplication installs itself.
struct BlockingScope {
    HDRApplicationEvents guard;
    BlockingScope()
    {
        KitEngine::ResetHooks();
        qApp->installEventFilter(&guard);
    }
    ~BlockingScope()
    {
        qApp->removeEventFilter(&guard);
        KitEngine::ResetHooks();
    }
};
} // namespace

TEST(ApplicationInput, BlockedUserInputButLiveEventLoop)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("Los");
    auto* keys = new KeyLog();
    layout->addWidget(button);
    layout->addWidget(keys);
    window.resize(200, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    keys->setFocus();
    QApplication::processEvents();
    QSignalSpy clicked(button, &QPushButton::clicked);

    BlockingScope scope;
    // All modes off: everything passes, Escape too, and the flag stays unchanged.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(keys->keys, QList<int>({Qt::Key_Escape}));
    EXPECT_EQ(KitEngine::Local::GetKeyPressedMode(), 0);

    KitEngine::Local::SetAnimMode(1); // a slider animation runs
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1); // dropped
    QTest::keyClick(keys, Qt::Key_B);
    EXPECT_EQ(keys->keys.last(), int(Qt::Key_B)); // typing still reaches the focused widget
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_EQ(keys->keys.count(), 2); // Escape is not delivered ...
    EXPECT_EQ(KitEngine::Local::GetKeyPressedMode(), 1); // ... it stops the animation

    // What a waiting worker needs keeps flowing: timers, queued calls, deletions.
    bool timerFired = false, queuedRan = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    QMetaObject::invokeMethod(qApp, [&] { queuedRan = true; }, Qt::QueuedConnection);
    QPointer<QObject> doomed = new QObject();
    doomed->deleteLater();
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired && queuedRan; }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timerFired);
    EXPECT_TRUE(queuedRan);
    EXPECT_TRUE(doomed.isNull());
    window.resize(260, 120); // geometry and painting still pass
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(260, 120));
}

TEST(ApplicationCrash, ReportTexts)
{
    QEvent e(QEvent::User);
    QObject receiver;
    receiver.setObjectName("Vorschau");
    const QString os = "Betriebssystem: MacOS 10.9 (Mavericks)";
    const QString memory = HDRApplicationEvents::ComposeCrashReport(true, true, os, "std::bad_alloc", &e, &receiver);
    EXPECT_EQ(memory, "Client Version: V1.21.02653 (64-Bit)\r\n" + os +
                          "\r\n\r\nEin schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"
                          "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                          "Programmstart automatisch geladen.\r\n\r\n"
                          "Error std::bad_alloc sending event QEvent to object Vorschau (QObject)");
    const QString general = HDRApplicationEvents::ComposeCrashReport(false, false, os, "boom", &e, &receiver);
    EXPECT_EQ(general, "Client Version: V1.21.02653 (64-Bit)\r\n" + os +
                           "\r\n\r\nEin schwerwiegender Fehler ist aufgetreten\r\n\r\n");
}

TEST(ApplicationCrash, OperatingSystemLine)
{
    EXPECT_EQ(HDRApplicationEvents::BuildOperatingSystemText("macos", "10.9.5"),
              "Betriebssystem: MacOS 10.9 (Mavericks)");
    EXPECT_EQ(HDRApplicationEvents::BuildOperatingSystemText("osx", "10.0"), "Betriebssystem: MacOS 10.0 (Cheetah)");
    EXPECT_EQ(HDRApplicationEvents::BuildOperatingSystemText("macos", "14.1"), "Betriebssystem: ");
    EXPECT_EQ(HDRApplicationEvents::BuildOperatingSystemText("debian", "12"), "Betriebssystem: ");
}

TEST(ApplicationCrash, ExceptionsAreCaughtSavedReportedAndEndTheLoop)
{
    HDRApplicationEvents events;
    QStringList reports;
    QList<int> exits;
    events.m_showReport = [&](const QString& text) { reports << text; };
    events.m_exit = [&](int code) { exits << code; };
    QObject receiver;
    QEvent e(QEvent::User);

    EXPECT_TRUE(events.DeliverGuarded(&receiver, &e, [] { return true; }));
    EXPECT_TRUE(reports.isEmpty());

    // Without a main window nothing is saved and the note is missing.
    EXPECT_FALSE(events.DeliverGuarded(&receiver, &e, []() -> bool { throw std::bad_alloc(); }));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("Speicherfehler"));
    EXPECT_FALSE(reports[0].contains("Projektdatei"));
    EXPECT_TRUE(reports[0].contains("Error std::bad_alloc sending event QEvent"));

    kittest::HostScope hosts;
    EXPECT_FALSE(events.DeliverGuarded(&receiver, &e, []() -> bool { throw std::runtime_error("kaputt"); }));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(hosts.mainWindow.savedPaths, QStringList({"/tmp/user standard/Recover.noctaro"}));
    EXPECT_TRUE(reports[1].contains("Ein schwerwiegender Fehler ist aufgetreten"));
    EXPECT_TRUE(reports[1].contains("Projektdatei"));
    EXPECT_FALSE(reports[1].contains("Error "));

    hosts.mainWindow.saveEnabled = false; // no document: the save is refused
    EXPECT_FALSE(events.DeliverGuarded(&receiver, &e, []() -> bool { throw 42; }));
    EXPECT_FALSE(reports[2].contains("Projektdatei"));
    EXPECT_EQ(exits, QList<int>({0, 0, 0}));
}

TEST(ApplicationCrash, ReportRunsInAPlainMessageBox)
{
    HDRApplicationEvents events;
    int exitCode = -1;
    events.m_exit = [&](int code) { exitCode = code; };
    QString shown;
    // Answers the box once it is up, however late that is.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            shown = box->text();
            box->accept();
        }
    });
    poll.start(10);
    QObject receiver;
    QEvent e(QEvent::User);
    events.DeliverGuarded(&receiver, &e, []() -> bool { throw std::logic_error("x"); });
    EXPECT_TRUE(shown.startsWith("Client Version: V1.21.02653 (64-Bit)"));
    EXPECT_EQ(exitCode, 0);
}
