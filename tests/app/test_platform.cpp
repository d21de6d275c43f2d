// The platform layer: folders beside the executable's folder, the bundle
// information file, starting a sibling by identifier through an argument list,
// and the desktop browser (intercepted, never opened).
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "app/platform.h"
#include "apptest_home.h"

namespace {

// Receives the addresses handed to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The handler is found through the string "open" given to setUrlHandler, so renaming this slot
    // still compiles but no address arrives any more.
    void open(const QUrl& url) { urls.append(url); }
};

using PlatformTest = FreshHome;

TEST_F(PlatformTest, FoldersLieBesideTheExecutablesFolder)
{
    const QString exe = QCoreApplication::applicationDirPath();
    EXPECT_EQ(Platform::ExecutableFolder(), exe);
    // absolutePath() also resolves the "..", so for an executable in /x/bin the expected folder is
    // /x and not /x/bin/..
    EXPECT_EQ(Platform::ResourceFolder(), QDir(exe + "/..").absolutePath());
    // With a name the folder ends in a slash, without one it does not; the checks below append
    // file names directly and rely on that.
    EXPECT_EQ(Platform::ResourceFolder("settings"), Platform::ResourceFolder() + "/settings/");
    // The build tree carries the folders the program reads.
    EXPECT_TRUE(QFile::exists(Platform::ResourceFolder("settings") + "shortcuts.ini"));
    EXPECT_TRUE(QFile::exists(Platform::ResourceFolder("translations") + "hdrlumetra_en_GB.qm"));
    EXPECT_EQ(Platform::PerUserFolder(), Home() + "/Noctaro standard/");
    EXPECT_EQ(Platform::FamilyFolder(), Home() + "/Lumetra Series/");
    EXPECT_EQ(Platform::FamilyVersionFile(), Home() + "/Lumetra Series/Noctaro standard.ini");
}

TEST_F(PlatformTest, BundleInformation)
{
    const Platform::BundleInfo shipped = Platform::ReadBundleInfo();
    EXPECT_TRUE(shipped.hasDisplayName);
    EXPECT_EQ(shipped.displayName, "Noctaro");
    EXPECT_TRUE(shipped.hasIdentifier);
    EXPECT_FALSE(shipped.identifier.isEmpty());

    // A file that does not exist is no failure: both flags simply stay false.
    const Platform::BundleInfo none = Platform::ReadBundleInfo(Home() + "/missing.ini");
    EXPECT_FALSE(none.hasDisplayName);
    EXPECT_FALSE(none.hasIdentifier);

    // The QSettings object is a temporary. Its destructor at the end of this statement writes the
    // file, so the read on the next line finds the key.
    QSettings(Home() + "/half.ini", QSettings::IniFormat).setValue("CFBundleIdentifier", "com.example.x");
    const Platform::BundleInfo half = Platform::ReadBundleInfo(Home() + "/half.ini");
    EXPECT_FALSE(half.hasDisplayName);
    EXPECT_EQ(half.identifier, "com.example.x");
}

class StartByIdentifier : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        QDir().mkpath(Platform::FamilyFolder());
        script_ = Home() + "/sibling.sh";
        QFile f(script_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes the argument count and then one argument per line, since printf
        // repeats its format while arguments remain. A single argument "a b" gives "1" and "a b".
        // The file lands in the HOME of the started process, which therefore has to be the same
        // folder as Home().
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$HOME/args.txt\"\n");
        // Closing flushes the text and releases the file; Linux refuses to execute a file that is
        // still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Register("other.ini", "com.example.other", Home() + "/nothing-here", QString());
        Register("sibling.ini", "com.example.sibling", QString(), script_);
    }
    void Register(const QString& file, const QString& id, const QString& path, const QString& exe)
    {
        // The local object writes its file when it is destroyed, so the entry is on disk once
        // Register returns.
        QSettings ini(Platform::FamilyFolder() + file, QSettings::IniFormat);
        ini.setValue("Application", id);
        ini.setValue("Path", path);
        // Without a program the key is left out instead of being written empty, which is what the
        // entry with only a "Path" needs.
        if (!exe.isEmpty())
            ini.setValue("Executable", exe);
    }
    QString script_;
};

TEST_F(StartByIdentifier, LooksTheProgramUpInTheFamilyFolder)
{
    // This entry has an empty "Path", so the result can only come from "Executable".
    EXPECT_EQ(Platform::FindProgramByIdentifier("com.example.sibling"), script_);
    EXPECT_TRUE(Platform::FindProgramByIdentifier("com.example.other").isEmpty()); // path is no program
    EXPECT_TRUE(Platform::FindProgramByIdentifier("com.example.unknown").isEmpty());
    EXPECT_TRUE(Platform::FindProgramByIdentifier("").isEmpty());
    // A version file without "Executable" whose "Path" is the program itself.
    Register("byPath.ini", "com.example.bypath", script_, QString());
    EXPECT_EQ(Platform::FindProgramByIdentifier("com.example.bypath"), script_);
    EXPECT_FALSE(Platform::StartByBundleIdentifier("com.example.unknown", "x"));
}

TEST_F(StartByIdentifier, FileReachesTheProgramAsOneArgumentWithoutAShell)
{
    // The name holds spaces, quotes, a command substitution and a semicolon. A shell would split
    // it or run the touch; an argument list hands it over unchanged.
    const QString file = Home() + "/Mein Bild \"$(touch " + Home() + "/pwned)\"; rm -rf x.tif";
    ASSERT_TRUE(Platform::StartByBundleIdentifier("com.example.sibling", file));
    const QString out = Home() + "/args.txt";
    const QString expected = "1\n" + file + "\n";
    // An empty text stands for "not written yet", because the file is missing until the started
    // script has run.
    const auto written = [&out] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // The program writes its arguments; wait until the whole text is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return written() == expected; }, 60000)) << written().toStdString();
    EXPECT_FALSE(QFile::exists(Home() + "/pwned"));
}

TEST_F(PlatformTest, BrowserAddressesGoToTheDesktopService)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    EXPECT_TRUE(Platform::OpenUrl(QUrl("https://example.invalid/lumetra/start")));
    // The handler is removed before the ASSERT below, which can leave the test early; the desktop
    // service would otherwise keep pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().toString(), "https://example.invalid/lumetra/start");
}

} // namespace

#include "test_platform.moc"
