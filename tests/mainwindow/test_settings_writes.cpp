// Settings writes that fail: a folder where the INI file should be, a FIFO in its
// place, or a path below a regular file (tests run as root, so permissions would
// not stop a write). Each per-user file the main window writes reports the failure
// on standard error with the file's name, leaves what was in its place as it was,
// and keeps the value in memory: once the obstacle is gone the next write stores it.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/interfacestyle.h"
#include "mainwindow/shell/windowlayout.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "options/hdroptionswindow.h"
#include "pipeline/userfile.h"
#include "raw/hdrrawdevelopmentwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// Runs `write` with standard error captured; returns what it printed.
template <typename F>
std::string StderrOf(F&& write)
{
    testing::internal::CaptureStderr();
    write();
    return testing::internal::GetCapturedStderr();
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SettingsWrite, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + "/";
    QFile plain(root + "plain.txt");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("kept");
    plain.close();
    ASSERT_TRUE(QDir(root).mkpath("folder.ini"));
    QFile inside(root + "folder.ini/inside.txt");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("kept too");
    inside.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "fifo.ini").constData(), 0600), 0);

    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"a folder in the file's place", root + "folder.ini"},
        {"a FIFO in the file's place", root + "fifo.ini"},
        {"a path below a regular file", root + "plain.txt/settings.ini"},
        {"a folder below a regular file", root + "plain.txt/sub/settings.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool written = true;
        const std::string log = StderrOf([&] {
            written = UserFile::WriteIni(c.path, [](QSettings& ini) { ini.setValue("key", 1); });
        });
        EXPECT_FALSE(written);
        EXPECT_NE(log.find("Settings file could not be written: " + c.path.toStdString()), std::string::npos) << log;
    }
    // What stood in the way is untouched.
    EXPECT_TRUE(QFileInfo(root + "folder.ini").isDir());
    EXPECT_EQ(Read(root + "folder.ini/inside.txt"), "kept too");
    EXPECT_EQ(Read(root + "plain.txt"), "kept");
    EXPECT_FALSE(QFileInfo(root + "fifo.ini").isFile());

    // A writable place: written, nothing reported, the other keys of the file kept.
    QSettings(root + "good.ini", QSettings::IniFormat).setValue("old", "stays");
    bool written = false;
    const std::string log =
        StderrOf([&] { written = UserFile::WriteIni(root + "good.ini", [](QSettings& ini) { ini.setValue("key", 7); }); });
    EXPECT_TRUE(written);
    EXPECT_EQ(log, "");
    QSettings good(root + "good.ini", QSettings::IniFormat);
    EXPECT_EQ(good.value("key").toInt(), 7);
    EXPECT_EQ(good.value("old").toString(), "stays");
}

// One per-user file the main window writes, the step that writes it, and a key it holds after.
struct SPerUserFile {
    const char* file;
    std::function<void(HDRMainWindow&)> write;
    const char* key;
    const char* value; // null: the key is there
};

using SettingsWriteRoad = MainWindowTest;

TEST_F(SettingsWriteRoad, EveryPerUserFileReportsAFailedWriteAndKeepsTheValue)
{
    // The options object and the engine's modes live for the whole run: the options
    // window's apply sets them, so they are put back after.
    const QString locale = COptions::getInstance()->m_strLocale;
    const float gamma = MP_UI_GetHDRGammaValue();
    const int forceMode = MP_UI_GetCalcForceMode(), timelineMode = MP_UI_GetSaveTimeLineMode();
    const SPerUserFile files[] = {
        {"window.ini", [](HDRMainWindow& w) { w.WindowLayout().persistentWindowState(true); }, "window/state", nullptr},
        {"lastfilefilter.ini", [](HDRMainWindow& w) { w.Document().fileFilterToSettings("PNG (*.png)"); }, "FileFilter",
         "PNG (*.png)"},
        {"lastsaveformat.ini", [](HDRMainWindow& w) { w.Document().pathToFolderSettings("/bilder/a.tif", "lastDialogPath", true); },
         "lastDialogPath", "/bilder"},
        {"stylecode.ini",
         [](HDRMainWindow& w) { w.InterfaceStyle().StyleCodeToFolderSettings(3, 0x123456, true, 1); }, "stylecode",
         "3"},
        {"language.ini", [](HDRMainWindow&) { COptions::getInstance()->SetLocale("en_GB"); }, "locale", "en_GB"},
        {"options.ini", [](HDRMainWindow& w) { w.m_pOptionsWindow->applyClicked(); }, "gamma/value", nullptr},
        {"rawdev.ini", [](HDRMainWindow& w) { w.m_pRAWDevelopmentWindow->ToSettings("rawdev"); },
         "m_pShowAgainCheckBox", nullptr},
        // The count of the failed write is kept: 4 + 4.
        {"statistic.ini", [](HDRMainWindow& w) { w.HandleStatisticValue("m_iImagesSaved", 4); }, "m_iImagesSaved", "8"},
    };
    auto w = Make();
    for (const SPerUserFile& f : files) {
        SCOPED_TRACE(f.file);
        const QString path = PerUser() + f.file;
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(path + "/keep"));
        const std::string log = StderrOf([&] { f.write(*w); });
        EXPECT_NE(log.find(path.toStdString()), std::string::npos) << "no report naming the file: " << log;
        EXPECT_TRUE(QFileInfo(path + "/keep").isDir()) << "the folder in the file's place is left as it was";

        // With the way clear the same step writes the file, the value kept in memory included.
        ASSERT_TRUE(QDir(path).removeRecursively());
        const std::string clear = StderrOf([&] { f.write(*w); });
        EXPECT_EQ(clear.find(path.toStdString()), std::string::npos) << clear;
        ASSERT_TRUE(QFileInfo(path).isFile());
        if (f.value)
            EXPECT_EQ(IniValue(path, f.key).toString(), f.value);
        else
            EXPECT_TRUE(QSettings(path, QSettings::IniFormat).contains(f.key));
    }
    COptions::getInstance()->m_strLocale = locale;
    MP_UI_SetHDRGammaValue(gamma);
    MP_UI_SetCalcForceMode(forceMode);
    MP_UI_SetSaveTimeLineMode(timelineMode);
}

} // namespace
