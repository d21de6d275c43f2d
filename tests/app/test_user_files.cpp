// The program's own files in the per-user folder replaced by a FIFO, a link to
// /dev/zero or a sparse file of gigabytes: statistic.ini, shortcuts.ini and the
// favourites list are neither read nor written, the program goes on with its
// defaults, and what lies there stays as it was.
#include "app/apptest_home.h"

#include "app/ShortcutHelper.h"
#include "app/hdrstatistic.h"
#include "app/platform.h"
#include "app/startup.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

enum class EKind { Fifo, DeviceLink, Huge };

class UserFilesTest : public FreshHome, public ::testing::WithParamInterface<EKind> {
protected:
    // Puts the kind of file under `path`.
    void Plant(const QString& path, EKind kind) const
    {
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case EKind::Fifo: ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); break;
        case EKind::DeviceLink: ASSERT_TRUE(QFile::link(ZeroDevice(), path)); break;
        case EKind::Huge: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[General]\nm_iHelpOpened=7\n");
            ASSERT_TRUE(f.resize(2ll << 30));
            break;
        }
        }
    }
    // A zero device for the links. As root, a private node beside the home: a program
    // that wrongly writes through the link then replaces that node, never /dev/zero.
    QString ZeroDevice() const
    {
        const QString node = Home() + "/zero-device";
        if (::getuid() == 0 && (QFileInfo::exists(node) || ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0))
            return node;
        return QStringLiteral("/dev/zero");
    }
    // What lies under `path`: its type and size, to show nothing was written.
    static std::pair<unsigned, qint64> State(const QString& path)
    {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return {0u, -1};
        return {unsigned(st.st_mode & S_IFMT), qint64(st.st_size)};
    }
};

TEST_P(UserFilesTest, StatisticKeepsCountingInMemoryOnly)
{
    const QString file = PerUser() + "statistic.ini";
    Plant(file, GetParam());
    const auto before = State(file);
    HDRStatistic statistic(PerUser());
    statistic.HandleValue("m_iHelpOpened", 1);
    EXPECT_EQ(statistic.Value("m_iHelpOpened"), 1);
    EXPECT_TRUE(statistic.LastWriteFailed());
    EXPECT_EQ(State(file), before);
}

TEST_P(UserFilesTest, ShortcutsFallBackToNone)
{
    const QString file = PerUser() + "shortcuts.ini";
    Plant(file, GetParam());
    const auto before = State(file);
    CShortcutHelper shortcuts(file);
    shortcuts.SetCategory(QStringLiteral("MainWindow"));
    EXPECT_TRUE(shortcuts.GetShortcut(QStringLiteral("loadImage"), CShortcutHelper::eNone).isEmpty());
    EXPECT_EQ(State(file), before);
}

TEST_P(UserFilesTest, FavouritesAreNeitherReadNorWritten)
{
    const QString file = PPPresets::FavouritesFile();
    Plant(file, GetParam());
    const auto before = State(file);
    EXPECT_FALSE(HDRPresetGroupBox::IsInFavouritesList(QStringLiteral("/presets/a.ini")));
    HDRPresetGroupBox::HandleFavouritesList(true, QStringLiteral("/presets/a.ini"));
    EXPECT_EQ(State(file), before);
}

// Start-up writes its version file and plugin.ini and counts the start page in
// oem.ini: with such a file there, none of them is touched and the page stays shut.
TEST_P(UserFilesTest, StartUpFilesAreLeftAsTheyLie)
{
    const QString link = Home() + "/link_noctaro.ini";
    QSettings(link, QSettings::IniFormat).setValue("openbrowserpage", "https://example.invalid/start");
    const QString files[] = {Platform::FamilyVersionFile(), PerUser() + "plugin.ini", PerUser() + "oem.ini"};
    for (const QString& file : files)
        Plant(file, GetParam());
    std::vector<std::pair<unsigned, qint64>> before;
    for (const QString& file : files)
        before.push_back(State(file));
    Startup::WriteVersionIni();
    Startup::WritePluginIni();
    EXPECT_FALSE(Startup::OpenStartPage(link));
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(State(files[i]), before[i]) << files[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, UserFilesTest, ::testing::Values(EKind::Fifo, EKind::DeviceLink, EKind::Huge),
                         [](const auto& info) {
                             switch (info.param) {
                             case EKind::Fifo: return "Fifo";
                             case EKind::DeviceLink: return "DeviceLink";
                             default: return "Huge";
                             }
                         });

} // namespace
