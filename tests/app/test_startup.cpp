// Start-up and shutdown: the whole road driven in this process (headless) in its
// fixed order, the start-up log, plugin.ini and the family file, the installer
// call, the start-page counter, the image library's messages, and the real
// program started as a separate process.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include <string>
#include <vector>

#include "app/options.h"
#include "app/platform.h"
#include "app/startup.h"
#include "apptest_home.h"
#include "engine/MP_calc.h"
#include "widgets/hdrapplicationevents.h"

namespace {

// Stands in for the browser: QDesktopServices calls the slot by its name given as text, so the
// class needs Q_OBJECT, and renaming open means changing the setUrlHandler call too.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// A file that cannot be opened gives an empty string, so the waiting loops below can call this
// before the program has created its log.
QString ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs Startup::Run inside the test process on the shared qApp. What a run leaves behind would
// reach the next test, so the current folder is put back, the quit timer is local and a leftover
// quit event is removed.
class StartupTest : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        cwd_ = QDir::currentPath();
    }
    void TearDown() override
    {
        // Start-up changes the current folder of the whole process, not just of this test.
        QDir::setCurrent(cwd_);
        FreshHome::TearDown();
    }
    // Runs the road with these arguments; the event loop ends once `done` holds (at
    // once without one). The check runs on a repeating timer armed at the "exec" step,
    // so it runs inside the event loop, and a quit() that went nowhere is tried again.
    int RunRoad(std::vector<std::string> args, Startup::Options o, std::function<bool()> done = {})
    {
        // The pointers refer to the strings in args, which is this function's own copy and
        // outlives the run. Run takes writable char pointers, hence data() on non-const strings.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // Closes the array with a null pointer as in main; args.size() does not count it, so one
        // argument is passed as argc 1.
        argv.push_back(nullptr);
        // A local timer: it cannot end a later test's event loop.
        QTimer quit;
        quit.setInterval(10);
        // The lambda refers to done, a parameter of this function. That holds because quit is
        // destroyed on return and the connection ends with it.
        QObject::connect(&quit, &QTimer::timeout, qApp, [&done] {
            if (!done || done())
                QCoreApplication::quit();
        });
        // The caller's trace is copied into the new function before o.trace is overwritten, so the
        // call inside reaches the caller's function and not itself.
        o.trace = [trace = o.trace, &quit](const char* step) {
            if (trace)
                trace(step);
            // Starting the timer only here keeps the done check from running, and from quitting,
            // while the window is still being built.
            if (std::strcmp(step, "exec") == 0)
                quit.start();
        };
        const int code = Startup::Run(*qApp, int(args.size()), argv.data(), MP_UI_GetActualTime(), o);
        // The splash's shutdown can leave a quit posted to the application; left
        // there it would end a later test's event loop the moment it starts.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        return code;
    }
    QString cwd_;
};

TEST_F(StartupTest, NormalStartRunsEveryStepInOrderAndShutsDown)
{
    std::vector<std::string> steps;
    QWidget* created = nullptr;
    bool shownBeforeQuit = false;
    QString receivedPath, receivedOs;

    // On Linux documents come from the command line; a file-open event is posted by hand.
    HDRApplicationEvents events;
    QFileOpenEvent open(QString("/bilder/IMG 1.tif"));
    // sendEvent delivers before it returns, so the path is already pending when Run asks for it
    // through pendingFilePath.
    QCoreApplication::sendEvent(&events, &open);

    Startup::Options o;
    o.showDelayMs = 100;
    o.trace = [&](const char* s) { steps.emplace_back(s); };
    o.pendingFilePath = [&] { return events.PendingFilePath(); };
    // A plain QMainWindow takes the place of the real one, and the arguments Run passes are kept
    // for the checks after the run. Run takes over the returned window: its deletion is one of the
    // last traced steps, so created must not be used afterwards. That is why visibility is
    // recorded inside the loop, in shownBeforeQuit.
    o.createMainWindow = [&](int id, const QString& path, const QString& os) -> QWidget* {
        EXPECT_EQ(id, -1);
        receivedPath = path;
        receivedOs = os;
        created = new QMainWindow();
        return created;
    };
    // The loop ends once the window is shown.
    EXPECT_EQ(RunRoad({"noctaro"}, o, [&] { return shownBeforeQuit = created && created->isVisible(); }), 0);

    // The whole list is compared, so an added, dropped or moved step fails the test. Logging stops
    // before the event loop begins, and the options are destroyed only after MP_UI_Release.
    const std::vector<std::string> expected = {
        "WriteVersionIni", "WritePluginIni", "StartLogging", "StartPage", "COptions::init", "Splash", "MP_UI_Init",
        "MainWindow", "StopLogging", "exec", "MP_UI_Release", "COptions::destroy", "OpenCLManager::destroy",
        "CGlobalState::DeleteInstance", "MainWindow deleted", "Splash deleted"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(shownBeforeQuit);
    EXPECT_EQ(receivedPath, "/bilder/IMG 1.tif");
    EXPECT_EQ(receivedOs, Startup::kOperatingSystemText);
    // The options object must be gone after the run, so that the next run in this process creates
    // it anew.
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);

    const QString log = ReadAll(PerUser() + "startup.log");
    const char* lines[] = {"Programm-ID: NOCTARO_1_2_DAF816D8\n",
                           "Programm-Version: 1.21.2653\n",
                           "Selected Locale: ",
                           "Setting IdealThreadCount: ",
                           "Checking availability of calculation methods\n",
                           "CPU -> possible maximum picture size: 89.4785 Megapixel\n",
                           "OpenCLCheck.exe = 0\nsiErrorFlag: -1\nOpenCL init failed\n",
                           "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n",
                           "OpenCL initialisation finished\n",
                           "Argc: 1 Argv: /bilder/IMG 1.tif\n",
                           "_____________________________________________________________\nStarting...\n"};
    // Each text is searched from where the previous one was found, which checks the order but
    // allows other lines in between. After a miss the position stays, so the remaining texts are
    // still checked.
    qsizetype at = 0;
    for (const char* line : lines) {
        const qsizetype found = log.indexOf(QString::fromUtf8(line), at);
        EXPECT_GE(found, at) << line << "\n--- log ---\n" << log.toStdString();
        at = found < 0 ? at : found;
    }
    // The start-up time is reported after logging has stopped, so it must not be in the file.
    EXPECT_FALSE(log.contains("Startup-Time"));

    EXPECT_EQ(IniValue(PerUser() + "plugin.ini", "ApplicationPath").toString(), Platform::ExecutableFolder());
    EXPECT_EQ(IniValue(PerUser() + "plugin.ini", "MaxImages").toInt(), 3);
    const QString family = Home() + "/Lumetra Series/Noctaro standard.ini";
    EXPECT_EQ(IniValue(family, "Path").toString(), Platform::ExecutableFolder());
    EXPECT_EQ(IniValue(family, "Display_Name").toString(), "Noctaro");
    EXPECT_FALSE(IniValue(family, "Application").toString().isEmpty());
    // The last three entries are the parts of the version 1.21.2653 in the log, each stored under
    // a key of its own.
    const std::pair<const char*, int> versions[] = {{"Version_Family", 5}, {"Version_Version", 2},
                                                    {"Version_Major", 1},  {"Version_Minor", 21},
                                                    {"Version_Build", 2653}};
    for (auto [key, value] : versions)
        EXPECT_EQ(IniValue(family, key).toInt(), value) << key;
    // The first start stored its locale.
    EXPECT_TRUE(QFile::exists(PerUser() + "language.ini"));
}

TEST_F(StartupTest, DocumentArgumentLeavesPluginIniAlone)
{
    std::vector<std::string> steps;
    Startup::Options o;
    o.showDelayMs = 10;
    o.trace = [&](const char* s) { steps.emplace_back(s); };
    // Without a done function the first timer tick, about 10 ms after the exec step, ends the
    // loop.
    EXPECT_EQ(RunRoad({"noctaro", "/bilder/a.tif"}, o), 0);
    EXPECT_FALSE(QFile::exists(PerUser() + "plugin.ini"));
    EXPECT_TRUE(QFile::exists(Home() + "/Lumetra Series/Noctaro standard.ini"));
    // Run counts the document argument, but the path it logs comes from pendingFilePath. None is
    // set here, so the text after Argv is empty.
    EXPECT_TRUE(ReadAll(PerUser() + "startup.log").contains("Argc: 2 Argv: \n"));
    EXPECT_EQ(steps.front(), "WriteVersionIni");
    // In a start without arguments WritePluginIni stands between these two steps.
    EXPECT_EQ(steps[1], "StartLogging");
}

TEST_F(StartupTest, TheSplashShowsTheGeneratedPictureWhileTheStartHolds)
{
    // The build draws the picture into the images folder beside bin/.
    const QString file = Platform::ResourceFolder("images") + "noctarostartup.png";
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull()) << file.toStdString();
    EXPECT_GE(picture.width(), 320);
    EXPECT_GE(picture.height(), 200);

    // A QPointer turns null when its widget is deleted, so the last check can prove the splash is
    // gone without touching a dead object.
    QPointer<QSplashScreen> shown;
    // The size is copied while the splash exists, because the widget cannot be asked after the
    // run.
    QSize shownSize;
    bool visibleAtWindow = false;
    QWidget* created = nullptr;
    Startup::Options o;
    o.showDelayMs = 100;
    o.trace = [&](const char* step) {
        // Run hands out no pointer to its splash, so it is looked for among the top-level widgets.
        // Only the Splash step stores it.
        const QWidgetList tops = QApplication::topLevelWidgets();
        auto splash = std::find_if(tops.begin(), tops.end(), [](QWidget* w) { return qobject_cast<QSplashScreen*>(w); });
        if (std::strcmp(step, "Splash") == 0 && splash != tops.end()) {
            shown = qobject_cast<QSplashScreen*>(*splash);
            shownSize = shown->pixmap().size();
        }
        if (std::strcmp(step, "MainWindow") == 0)
            visibleAtWindow = shown && shown->isVisible();
    };
    o.createMainWindow = [&](int, const QString&, const QString&) -> QWidget* { return created = new QMainWindow(); };
    EXPECT_EQ(RunRoad({"noctaro"}, o, [&] { return created && created->isVisible(); }), 0);
    // An empty size means that no splash was found at its step or that it carried no picture;
    // comparing sizes would then say little.
    ASSERT_FALSE(shownSize.isEmpty()) << "no splash screen with a picture";
    EXPECT_EQ(shownSize, picture.size());
    EXPECT_TRUE(visibleAtWindow) << "the splash stays up while the main window is built";
    EXPECT_TRUE(shown.isNull()) << "the splash goes with the shutdown";
}

TEST_F(StartupTest, InstallerCallStoresOnlyAnExactLanguageOption)
{
    // The option must match in its case as well, so -lang_fr stores nothing. With -Lang_EN and
    // -Lang_DE both given, the one named first here is stored.
    struct Case {
        std::vector<std::string> args;
        const char* locale; // nullptr: language.ini untouched
    } cases[] = {{{"noctaro", "-InitializeAndExit"}, nullptr},
                 {{"noctaro", "-InitializeAndExit", "-Lang_FR"}, "fr_FR"},
                 {{"noctaro", "-InitializeAndExit", "-Lang_EN", "-Lang_DE"}, "en_GB"},
                 {{"noctaro", "-InitializeAndExit", "-Lang_DE"}, "de_DE"},
                 {{"noctaro", "-InitializeAndExit", "-lang_fr"}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // The cases share one home. Without this a language.ini from the case before would still
        // exist when the next one expects none.
        QDir(PerUser()).removeRecursively();
        std::vector<std::string> steps;
        Startup::Options o;
        o.trace = [&](const char* s) { steps.emplace_back(s); };
        // The case is const and argv needs writable characters, so the pointers go to a copy.
        auto args = c.args;
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // Run is called directly and not through RunRoad: the installer call returns before any
        // event loop, so no timer is needed to end it.
        EXPECT_EQ(Startup::Run(*qApp, int(argv.size()), argv.data(), 0.0, o), 0);
        EXPECT_EQ(steps, (std::vector<std::string>{"WriteVersionIni", "WritePluginIni", "InitializeAndExit"}));
        EXPECT_TRUE(QFile::exists(PerUser() + "plugin.ini"));
        EXPECT_FALSE(QFile::exists(PerUser() + "startup.log"));
        // A null locale asks for no file at all, which is stricter than a file without the key.
        if (c.locale == nullptr)
            EXPECT_FALSE(QFile::exists(PerUser() + "language.ini"));
        else
            EXPECT_EQ(IniValue(PerUser() + "language.ini", "locale").toString(), c.locale);
    }
}

TEST_F(StartupTest, StartPageOpensAtTheFirstTwoStarts)
{
    UrlRecorder recorder;
    // While this is set, https links go to the recorder and no browser opens.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    const QString link = Home() + "/link_noctaro.ini";
    QDir().mkpath(PerUser());

    // An empty key reads and writes nothing.
    QSettings(link, QSettings::IniFormat).setValue("openbrowserpage", "");
    // With no page to open the call returns false and does not count the start either: oem.ini is
    // not created.
    EXPECT_FALSE(Startup::OpenStartPage(link));
    EXPECT_FALSE(QFile::exists(PerUser() + "oem.ini"));

    // The temporary QSettings is destroyed at the end of the statement and so writes the file
    // before OpenStartPage reads it.
    QSettings(link, QSettings::IniFormat).setValue("openbrowserpage", "https://example.invalid/lumetra/int/start");
    const bool opened[] = {true, true, false, false};
    // The counter rises at every call, also when no page opens. The first call finds 0, opens and
    // stores 1; the third finds 2, opens nothing and stores 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Startup::OpenStartPage(link), opened[i]) << i;
        EXPECT_EQ(IniValue(PerUser() + "oem.ini", "loaded").toInt(), i + 1);
    }
    // The return values alone would not show that a page was requested; two recorded URLs match
    // the two true results.
    EXPECT_EQ(recorder.urls.size(), 2);

    // An oem.ini without the counter counts as 0.
    QFile::remove(PerUser() + "oem.ini");
    QSettings(PerUser() + "oem.ini", QSettings::IniFormat).setValue("other", 1);
    // The counter begins again although the file exists: the absent key is read as 0, the page
    // opens and 1 is stored.
    EXPECT_TRUE(Startup::OpenStartPage(link));
    EXPECT_EQ(IniValue(PerUser() + "oem.ini", "loaded").toInt(), 1);
    EXPECT_FALSE(Startup::OpenStartPage(Home() + "/missing.ini"));
    // The recorder is a local object, so it is taken out as handler before it goes out of scope.
    QDesktopServices::unsetUrlHandler("https");
}

TEST_F(StartupTest, ImageLibraryMessagesGoToTheCStandardOutput)
{
    testing::internal::CaptureStdout();
    Startup::FreeImageErrorHandler(FIF_PNG, "broken chunk");
    Startup::FreeImageErrorHandler(FIF_UNKNOWN, "no format");
    // Text written through C stdio may still sit in its buffer; flushing puts it into the capture
    // before that is read.
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    // A known format gets a line with its name, while FIF_UNKNOWN leaves that line out and the
    // message follows the stars directly.
    EXPECT_EQ(out, "\n*** PNG Format\nbroken chunk\n ***\n\n*** no format\n ***\n");
}

// Starts the built program as a child process whose HOME is the test's own home, so the tests find
// its files through PerUser() and Home(). What happens inside is seen only from its log, its
// standard output, its exit code and the files it writes.
class ProgramProcess : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        program_ = Platform::ExecutableFolder() + "/noctaro";
        // A skip here leaves out the test body, but TearDown still runs. It copes with that
        // because the process is not running and ownPreset_ is empty.
        if (!QFile::exists(program_))
            GTEST_SKIP() << "the program is not built";
        // The system environment is the base, so settings such as library paths stay; the
        // offscreen platform lets the program run without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Home());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", Home());
        process_.setProcessEnvironment(env);
        // The program stops without a system preset; a build without the generated
        // ones gets a preset of this test's own for as long as the test runs.
        const QString settings = PPPresets::IHost().SystemPresetFolder();
        if (QDir(settings).entryList({"noctaropp_v2_*.ini"}, QDir::Files).isEmpty())
            ownPreset_ = presettest::WritePreset(
                settings + QString("noctaropp_v2_test_%1.ini").arg(QCoreApplication::applicationPid()), "Test", "");
    }
    void TearDown() override
    {
        // Tests that leave the program running, or return early at a failed ASSERT, rely on this.
        // kill() does not wait, so the end is awaited before the base class tears down.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
        // The preset lies in the program's settings folder and not in the test's home, so it has
        // to be deleted by name.
        if (!ownPreset_.isEmpty())
            QFile::remove(ownPreset_);
        FreshHome::TearDown();
    }
    QString ownPreset_;
    QString program_;
    QProcess process_;
};

TEST_F(ProgramProcess, InstallerCallWritesItsFilesAndExits)
{
    process_.start(program_, {"-InitializeAndExit", "-Lang_FR"});
    // The program must end by itself; entering the event loop would run into this time limit.
    ASSERT_TRUE(process_.waitForFinished(20000));
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
    EXPECT_EQ(IniValue(PerUser() + "language.ini", "locale").toString(), "fr_FR");
    EXPECT_EQ(IniValue(PerUser() + "plugin.ini", "MaxImages").toInt(), 3);
    EXPECT_EQ(IniValue(Home() + "/Lumetra Series/Noctaro standard.ini", "Version_Build").toInt(), 2653);
    EXPECT_FALSE(QFile::exists(PerUser() + "startup.log"));
}

TEST_F(ProgramProcess, RelativeDocumentPathResolvesAgainstTheStartFolder)
{
    // Start-up changes the current folder; the path still names the file beside the caller.
    ASSERT_TRUE(QDir(Home()).mkpath("photos"));
    // This becomes the child's current folder, against which the relative argument has to be
    // resolved. Only the folder photos exists, not a.jpg, since the test needs just the logged
    // path.
    process_.setWorkingDirectory(Home());
    process_.start(program_, {"photos/a.jpg"});
    ASSERT_TRUE(process_.waitForStarted(10000));
    const QString log = PerUser() + "startup.log";
    const QString expected = "Argc: 2 Argv: " + QDir(Home()).absoluteFilePath("photos/a.jpg") + "\n";
    // The program writes the log while the test waits, so the file is read afresh at each check
    // until the line appears or 60 seconds are over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAll(log).contains(expected); }, 60000)) << ReadAll(log).toStdString();
}

TEST_F(ProgramProcess, PhotosNamedLikeQtOptionsOpen)
{
    // Photos whose names Qt would read as its own options, beside the caller.
    const QString folder = Home() + "/photos";
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage photo(640, 480, QImage::Format_RGB32);
    // Masking with 255 repeats the colour ramp every 256 pixels: x = 300 gives red 44.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x & 255, y & 255, (x + y) & 255));
    // The format is passed explicitly because names such as -reverse have no extension from which
    // Qt could derive it.
    for (const char* name : {"-reverse", "-style=Windows.jpg", "-platform", "x.jpg"})
        ASSERT_TRUE(photo.save(folder + "/" + name, "JPG")) << name;
    const struct {
        QStringList arguments;
        QStringList documents; // what reaches the window, in order
        // This list can be shorter than documents: a name may reach the window and still not be
        // read by the image loader.
        QStringList loaded;    // what the image loader reads
    } cases[] = {
        // One name without an image extension reaches the window, which names it in its refusal.
        {{"-reverse"}, {"-reverse"}, {}},
        {{"-style=Windows.jpg"}, {"-style=Windows.jpg"}, {"-style=Windows.jpg"}},
        {{"-platform", "x.jpg"}, {"-platform", "x.jpg"}, {"-platform", "x.jpg"}},
        // After "--" every argument is a document, one that names no file too (it is named in a box).
        {{"--", "-reverse", "-qwindowtitle"}, {"-reverse", "-qwindowtitle"}, {}},
    };
    const QString log = PerUser() + "startup.log";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The same log path serves all cases, so the file of the previous case must not answer for
        // this one.
        QFile::remove(log);
        process_.setWorkingDirectory(folder);
        process_.start(program_, c.arguments);
        ASSERT_TRUE(process_.waitForStarted(10000));
        QStringList paths;
        for (const QString& d : c.documents)
            paths << folder + "/" + d;
        // Argc is the program plus its documents, not the raw argument count: "--", "-reverse" and
        // "-qwindowtitle" are three arguments but two documents, which gives 3. The paths are
        // joined by a null character, which ReadAll keeps because it converts the whole byte
        // array.
        const QString expected =
            QString("Argc: %1 Argv: %2\n").arg(c.documents.size() + 1).arg(paths.join(QChar(0)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAll(log).contains(expected); }, 60000))
            << ReadAll(log).toStdString();
        // Reading empties the process's buffer, so the output is collected over all waits. The
        // line for the second photo may arrive together with that for the first and would
        // otherwise be lost.
        QByteArray out;
        for (const QString& l : c.loaded) {
            const QByteArray line = ("Load: " + folder + "/" + l + "\n").toUtf8();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    out += process_.readAllStandardOutput();
                    return out.contains(line);
                },
                60000))
                << line.toStdString() << out.toStdString();
        }
        // The program stays in its event loop, and process_ can start the next case only after
        // this run has ended.
        process_.kill();
        process_.waitForFinished(10000);
    }
}

TEST_F(ProgramProcess, NormalStartReachesTheEventLoop)
{
    process_.start(program_, {});
    ASSERT_TRUE(process_.waitForStarted(10000));
    const QString log = PerUser() + "startup.log";
    // This is the last text the log receives; its arrival shows that the logged part of the start
    // is complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadAll(log).contains("Starting..."); }, 60000))
        << ReadAll(log).toStdString();
    // The last line before the event loop reaches standard output; the program still runs.
    QByteArray out;
    // Output can arrive in pieces, so it is gathered until the whole text is there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            out += process_.readAllStandardOutput();
            return out.contains("Startup-Time: ");
        },
        60000));
    // Checked after the time has been printed, so a program that ends right after its start-up
    // fails here.
    EXPECT_EQ(process_.state(), QProcess::Running);
    EXPECT_FALSE(ReadAll(log).contains("Startup-Time"));
    EXPECT_TRUE(ReadAll(log).startsWith("Programm-ID: NOCTARO_1_2_DAF816D8\n"));
}

TEST_F(ProgramProcess, AFirstStartWritesTheOptionsFile)
{
    process_.start(program_, {});
    ASSERT_TRUE(process_.waitForStarted(10000));
    QByteArray out;
    // The start-up time serves as the signal that start-up is over; reading options.ini earlier
    // could find it absent or incomplete.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            out += process_.readAllStandardOutput();
            return out.contains("Startup-Time: ");
        },
        60000));
    const QSettings ini(PerUser() + "options.ini", QSettings::IniFormat);
    // The exact count means that adding or removing a stored option requires a change here. The
    // values below are what a first start writes without any earlier file.
    EXPECT_EQ(ini.allKeys().size(), 27);
    EXPECT_EQ(ini.value("external/index").toInt(), 1);
    EXPECT_EQ(ini.value("external/exportsuffix").toString(), "Noctaro");
    EXPECT_EQ(ini.value("fileformat/m_pFFtifCompressionComboBox").toInt(), 3);
}

} // namespace

#include "test_startup.moc"
