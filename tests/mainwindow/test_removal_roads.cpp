// Every road by which the program deletes or empties something, each given a
// symbolic link where it deletes: to a folder outside, to a file outside, to the
// folder above everything, and one leading nowhere. The folder outside must stay
// byte for byte and the link itself must go. (The selective painter's folder and
// the plug-in's exchange folder have their tables beside their own tests.)
#include "test_documents_fixture.h"

#include "addons/addon_installer_fixture.h"
#include "mainwindow/documents/projectfile.h"
#include "mainwindow/output/output_sendto.h"
#include "pipeline/atomicfile.h"
#include "support/treesnapshot.h"

#include <QSettings>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DocTest;
using namespace Documents;

namespace {

bool Lexists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

qint64 DeadPid()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

class RemovalRoads : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(Outside() + "/folder/sub"));
        ASSERT_TRUE(WriteText(Outside() + "/folder/a.txt", "precious"));
        ASSERT_TRUE(WriteText(Outside() + "/folder/sub/b.bin", QByteArray("\x00\x01\xff", 3)));
        ASSERT_TRUE(WriteText(Outside() + "/file.txt", "also precious"));
        before_ = testsupport::Snapshot(Outside().toStdString());
        savedTmp_ = qgetenv("TMPDIR");
    }
    void TearDown() override
    {
        qputenv("TMPDIR", savedTmp_);
        DocumentsTest::TearDown();
    }
    QString Outside() const { return Work("outside"); }

    testsupport::TreeSnapshot before_;
    QByteArray savedTmp_;
};

struct SLinkKind {
    const char* name;
    QString target;
};

// A road plants the link (returns its path) and then runs; the link is gone after
// it unless the road leaves entries it does not own alone.
struct SRoad {
    const char* name;
    std::function<QString(const QString& target)> plant;
    std::function<void()> run;
    bool linkGoes = true;
};

} // namespace

TEST_F(RemovalRoads, NoRoadFollowsALinkOrLeavesItsFolder)
{
    const SLinkKind kinds[] = {
        {"to a folder outside", Outside() + "/folder"},
        {"to a file outside", Outside() + "/file.txt"},
        {"to the folder above everything", Work()},
        {"leading nowhere", Outside() + "/none"},
    };

    // A saved project whose data folder receives the links; every save goes over it.
    OpenDocument(Images(1));
    prompter.files.push_back({Work("p.noctaro")});
    controller.SaveProjectAs();
    const QString project = host.ProjectPath();
    ASSERT_TRUE(QFileInfo(project).isFile()) << controller.LastError().toStdString();
    const QString data = DeriveProjectNames(project).dataFolder;
    const auto saveOverIt = [&] {
        EXPECT_TRUE(controller.SaveProjectFile()) << controller.LastError().toStdString();
    };
    const auto link = [](const QString& target, const QString& at) {
        QDir().mkpath(QFileInfo(at).path());
        EXPECT_TRUE(QFile::link(target, at)) << at.toStdString();
        return at;
    };

    // An installed add-on whose catalogue and texture become links.
    addontest::ScriptedPrompter addonPrompter;
    const QString user = Work("addonuser/");
    const QString addons = user + "Addons/";
    const auto installer = [&] { return CAddonInstaller(user, addonPrompter, [](const QString&) {}); };

    const SRoad roads[] = {
        {"project save over a timeline folder's name",
         [&](const QString& t) { return link(t, data + "/timeline7"); }, saveOverIt},
        {"project save over an undo folder's name of the older layout",
         [&](const QString& t) { return link(t, data + "/temp3"); }, saveOverIt},
        {"project save over a preset copy folder's name",
         [&](const QString& t) { return link(t, data + "/presets2"); }, saveOverIt},
        {"project save over a link inside the named timeline",
         [&](const QString& t) {
             QSettings ini(project, QSettings::IniFormat);
             return link(t, TimelineParent(ini, data) + "/temp0");
         },
         saveOverIt},
        {"undo point removed", [&](const QString& t) { return link(t, UndoFolder(PerUser(), 0) + "/inner"); },
         [&] { EXPECT_TRUE(RemoveDir(UndoFolder(PerUser(), 0))); }},
        {"undo point that is a link", [&](const QString& t) { return link(t, UndoFolder(PerUser(), 1)); },
         [&] { EXPECT_TRUE(RemoveDir(UndoFolder(PerUser(), 1))); }},
        {"undo points copied over a link",
         [&](const QString& t) {
             // The copy of the run before is a folder of its own under the name.
             EXPECT_TRUE(RemoveDir(UndoFolder(Work("undo-to"), 0)));
             return link(t, UndoFolder(Work("undo-to"), 0));
         },
         [&] {
             QDir().mkpath(UndoFolder(Work("undo-from"), 0));
             EXPECT_EQ(TransferUndoFolders(Work("undo-from"), Work("undo-to"), 0, 16, 0.f, 1.f), 0);
         }},
        {"add-on removed and cleaned up",
         [&](const QString& t) {
             QDir(addons).removeRecursively();
             QStringList imported;
             installer().AddonImport(addontest::WriteExamplePackage(Work("pkg/")), imported);
             EXPECT_EQ(imported, QStringList{"pkg.lmaddon"});
             QFile::remove(addons + "textures/t.dat");
             link(t, addons + "textures/t.dat");
             QFile::remove(addons + "xml/ops.xml");
             return link(t, addons + "xml/ops.xml");
         },
         [&] {
             CAddonRegistry registry(user, [](const QString&) {});
             registry.AddonLoadAllInformation();
             addonPrompter.files << addons + "pkg.lmaddon";
             addonPrompter.answers << true;
             QStringList removed;
             installer().RemoveCommand(registry, removed);
             EXPECT_EQ(removed, QStringList{"pkg.lmaddon"});
             installer().AddonCleanupFiles();
         }},
        {"add-on clean-up of a sub-folder that is a link",
         [&](const QString& t) {
             QDir(addons).removeRecursively();
             QDir().mkpath(addons);
             return link(t, addons + "settings");
         },
         [&] { installer().AddonCleanupFiles(); }, false},
        {"send-to folder emptied",
         [&](const QString& t) {
             qputenv("TMPDIR", Work("tmp").toUtf8());
             QDir().mkpath(Work("tmp"));
             // The folder is the program's own, private: made before the link goes in.
             const QString folder = Output::PrepareSendFolder();
             EXPECT_FALSE(folder.isEmpty());
             return link(t, folder + "sent.tif");
         },
         [&] { EXPECT_FALSE(Output::PrepareSendFolder().isEmpty()); }},
        {"stale temporary beside a result",
         [&](const QString& t) {
             return link(t, Work(QStringLiteral("results/.r.tif.%1-0.part").arg(DeadPid())));
         },
         [&] { EXPECT_EQ(AtomicFile::RemoveStale(Work("results/r.tif")), 1); }},
    };
    for (const SLinkKind& kind : kinds) {
        for (const SRoad& road : roads) {
            SCOPED_TRACE(std::string(road.name) + ", link " + kind.name);
            const QString planted = road.plant(kind.target);
            road.run();
            // A later step may make a folder of its own under the name.
            EXPECT_EQ(QFileInfo(planted).isSymLink(), !road.linkGoes) << planted.toStdString();
            EXPECT_EQ(testsupport::Snapshot(Outside().toStdString()), before_);
        }
    }
}
