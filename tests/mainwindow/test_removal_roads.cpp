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

#include <QDirIterator>
#include <QSettings>
#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

namespace {

// What a hostile layout planted: the project to open and save and the folder that
// must stay byte for byte.
struct SPlanted {
    QString project;
    QString kept;
};

// A received project's layout beside or in its data folder. Opening it either works
// or finds it incomplete, naming the data folder; a save either works or is refused
// with `saveError`, before anything is written. `check` looks at what must hold after.
struct SLayout {
    const char* name;
    std::function<bool(SPlanted&)> plant;  // false: cannot be made here (no right to make a device)
    bool opens;
    const char* saveError;  // null: the save goes through
    std::function<void(const SPlanted&)> check;
};

bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// Every file below `folder`, links not followed, whose bytes are `bytes`.
QStringList FilesHolding(const QString& folder, const QByteArray& bytes)
{
    QStringList found;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (ReadAll(path) == bytes)
            found << path;
    }
    return found;
}

} // namespace

// Received projects whose data folder is a link (to the folder they lie in, to
// another project's data folder, to a folder outside), with FIFOs, a device or a
// link under the save's temporary names, or with the timeline the INI names linked
// out: opening reads nothing through the link, a save neither writes nor removes
// anything there nor waits on a FIFO, and the planted files stay byte for byte.
TEST_F(RemovalRoads, HostileProjectLayoutsReachNothingOutsideOnOpenAndSave)
{
    OpenDocument(Images(1));
    prompter.files.push_back({Work("src/A.noctaro")});
    QDir().mkpath(Work("src"));
    controller.SaveProjectAs();
    const QString source = host.ProjectPath();
    ASSERT_EQ(CheckProject(source, nullptr), EProjectCheck::Ok) << controller.LastError().toStdString();
    const QString sourceData = DeriveProjectNames(source).dataFolder;
    // The project file under a new name in `folder`, the data folder left to the layout.
    const auto received = [&](const QString& folder, const QString& name = QStringLiteral("p.noctaro")) {
        QDir().mkpath(Work(folder));
        const QString path = Work(folder + "/" + name);
        EXPECT_TRUE(QFile::copy(source, path));
        return path;
    };
    // What a save leaves in the folder a link points to when it follows it.
    const auto plantSaveVictims = [](const QString& folder) {
        for (const char* name : {"temp1/undo.dat", "timeline5/timeline.ini", "timeline5/temp0/undo.dat",
                                 "presets3/p.ini", "CMap0000.g7.dat"}) {
            QDir().mkpath(QFileInfo(folder + "/" + name).path());
            EXPECT_TRUE(WriteText(folder + "/" + name, QByteArray("planted ") + name));
        }
    };
    const auto linkData = [](const QString& project, const QString& target) {
        return QFile::link(target, DeriveProjectNames(project).dataFolder);
    };
    const QStringList temporaryNames = {".saving", ".saving.lock", ".lock", ".tmp", ".part", ".saving.1-0.check"};
    const SLayout layouts[] = {
        {"data folder a link to the folder it lies in",
         [&](SPlanted& p) {
             p.project = received("self");
             p.kept = Work("self");
             for (const QString& pixel : QDir(sourceData).entryList({"CMap*", "MWMap*"}, QDir::Files))
                 QFile::copy(sourceData + "/" + pixel, p.kept + "/" + pixel);
             plantSaveVictims(p.kept);
             return linkData(p.project, ".");
         },
         false, "ist ein symbolischer Link, kein Ordner.", {}},
        {"data folder a link to another project's",
         [&](SPlanted& p) {
             p.project = received("other", "B.noctaro");
             p.kept = sourceData;
             return linkData(p.project, "../src/A.noctarodata");
         },
         false, "ist ein symbolischer Link, kein Ordner.",
         [&](const SPlanted&) { EXPECT_EQ(CheckProject(source, nullptr), EProjectCheck::Ok); }},
        {"data folder a link to a folder outside",
         [&](SPlanted& p) {
             p.project = received("out");
             p.kept = Outside();
             plantSaveVictims(Outside() + "/folder");
             return linkData(p.project, Outside() + "/folder");
         },
         false, "ist ein symbolischer Link, kein Ordner.", {}},
        {"a FIFO under every temporary name of the save",
         [&](SPlanted& p) {
             p.project = received("fifo");
             p.kept = Outside();
             EXPECT_TRUE(CopyDir(sourceData, DeriveProjectNames(p.project).dataFolder, false));
             bool made = MakeFifo(DeriveProjectNames(p.project).dataFolder + "/timeline.ini.lock");
             for (const QString& name : temporaryNames)
                 made = MakeFifo(p.project + name) && made;
             return made;
         },
         true, nullptr,
         [&](const SPlanted& p) {
             for (const QString& name : temporaryNames)
                 EXPECT_FALSE(Lexists(p.project + name)) << name.toStdString();
             EXPECT_FALSE(Lexists(DeriveProjectNames(p.project).dataFolder + "/timeline.ini.lock"));
         }},
        {"a link to a FIFO outside under the temporary name",
         [&](SPlanted& p) {
             p.project = received("fifolink");
             p.kept = Outside();
             EXPECT_TRUE(CopyDir(sourceData, DeriveProjectNames(p.project).dataFolder, false));
             return MakeFifo(Outside() + "/fifo") && QFile::link(Outside() + "/fifo", p.project + ".saving.lock") &&
                    QFile::link(Outside() + "/fifo", p.project + ".saving");
         },
         true, nullptr,
         [&](const SPlanted& p) {
             EXPECT_FALSE(Lexists(p.project + ".saving"));
             EXPECT_FALSE(Lexists(p.project + ".saving.lock"));
         }},
        {"a device under the temporary name",
         [&](SPlanted& p) {
             p.project = received("device");
             p.kept = Work("device");
             EXPECT_TRUE(CopyDir(sourceData, DeriveProjectNames(p.project).dataFolder, false));
             return ::mknod(QFile::encodeName(p.project + ".saving").constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         true, ".saving ist keine gewöhnliche Datei. Das Speichern braucht diesen Namen für eine vorläufige Datei.",
         {}},
        {"the timeline the INI names a link to a folder outside",
         [&](SPlanted& p) {
             p.project = received("timeline");
             p.kept = Outside();
             const QString data = DeriveProjectNames(p.project).dataFolder;
             EXPECT_TRUE(CopyDir(sourceData, data, false));
             QSettings ini(p.project, QSettings::IniFormat);
             const QString timeline = TimelineParent(ini, data);
             EXPECT_TRUE(RemoveDir(timeline));
             QDir().mkpath(Outside() + "/timeline/temp0");
             EXPECT_TRUE(WriteText(Outside() + "/timeline/timeline.ini", "[General]\nundolevel=0\n"));
             EXPECT_TRUE(WriteText(Outside() + "/timeline/temp0/undo.dat", "from outside"));
             return !timeline.isEmpty() && QFile::link(Outside() + "/timeline", timeline);
         },
         true, nullptr,
         [&](const SPlanted& p) {
             EXPECT_EQ(FilesHolding(PerUser(), "from outside"), QStringList());
             EXPECT_EQ(FilesHolding(DeriveProjectNames(p.project).dataFolder, "from outside"), QStringList());
         }},
    };
    for (const SLayout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        SPlanted planted;
        if (!layout.plant(planted)) {
            std::cout << "not made here (no right to): " << layout.name << std::endl;
            continue;
        }
        const testsupport::TreeSnapshot kept = testsupport::Snapshot(planted.kept.toStdString());
        const QString data = DeriveProjectNames(planted.project).dataFolder;
        // Opening.
        prompter.boxes.clear();
        controller.OpenProject(planted.project);
        EXPECT_EQ(host.ProjectPath() == planted.project, layout.opens);
        if (!layout.opens) {
            EXPECT_TRUE(prompter.Shown(data + " ist ein symbolischer Link, kein Ordner.")) << data.toStdString();
        }
        EXPECT_EQ(testsupport::Snapshot(planted.kept.toStdString()), kept);
        // Saving under the project's own name.
        ASSERT_NE(host.Series(), nullptr);
        host.SetProjectPath(planted.project);
        host.SetSaveEnabled(true);
        const bool saved = controller.SaveProjectFile();
        EXPECT_EQ(saved, layout.saveError == nullptr) << controller.LastError().toStdString();
        if (layout.saveError) {
            EXPECT_TRUE(controller.LastError().contains(QString::fromUtf8(layout.saveError)))
                << controller.LastError().toStdString();
        } else {
            EXPECT_EQ(CheckProject(planted.project, nullptr), EProjectCheck::Ok);
        }
        EXPECT_EQ(testsupport::Snapshot(planted.kept.toStdString()), kept);
        if (layout.check)
            layout.check(planted);
    }
}
