// Project files: names, folder helpers, the writer and reader round trip, undo
// folders, the project commands with the save question, the examples, and a
// corpus of broken projects that must neither crash nor cost the open document.
#include "test_documents_fixture.h"

#include "mainwindow/documents/projectfile.h"
#include "model/seriesops.h"
#include "postprocessing/presetfiles.h"
#include "support/treesnapshot.h"

#include <QDirIterator>
#include <QSettings>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace DocTest;
using namespace Documents;

namespace {

// The test creates none of these paths, so the names have to come from the text alone. Just the
// last extension goes: "/p/x.y.noctaro" keeps "x.y" as its base name. A dot in a folder name
// doesn't count as an extension, so "/p.d/b" stays "b" in "/p.d".
TEST(ProjectNames, Derivation)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* base;
        const char* data;
    };
    const Case cases[] = {
        {"/p/a.noctaro", "/p", "a", "/p/a.noctarodata"},
        {"/p/x.y.noctaro", "/p", "x.y", "/p/x.y.noctarodata"},
        {"/p/noext", "/p", "noext", "/p/noext.noctarodata"},
        {"/p.d/b", "/p.d", "b", "/p.d/b.noctarodata"},
    };
    for (const Case& c : cases) {
        const SProjectNames n = DeriveProjectNames(c.path);
        EXPECT_EQ(n.folder, c.folder);
        EXPECT_EQ(n.baseName, c.base);
        EXPECT_EQ(n.dataFolder, c.data);
    }
}

class ProjectFolders : public DocumentsTest {};

// The steps build on one another: three copies go from the same source to the same target, so the
// second finds the files that the first one left there.
TEST_F(ProjectFolders, CopyAndRemoveTrees)
{
    const QString src = Work("src");
    QDir().mkpath(src + "/a/b");
    ASSERT_TRUE(WriteText(src + "/a/b/f.txt", "deep"));
    ASSERT_TRUE(WriteText(src + "/.hidden", "h"));
    EXPECT_TRUE(CopyDir(src, Work("dst"), false));
    EXPECT_EQ(ReadAll(Work("dst/a/b/f.txt")), "deep");
    EXPECT_EQ(ReadAll(Work("dst/.hidden")), "h");
    // The source changes here so that the check after the overriding copy can tell the new content
    // from the "h" copied first.
    ASSERT_TRUE(WriteText(src + "/.hidden", "new"));
    EXPECT_FALSE(CopyDir(src, Work("dst"), false)); // targets exist, no override
    EXPECT_TRUE(CopyDir(src, Work("dst"), true));
    EXPECT_EQ(ReadAll(Work("dst/.hidden")), "new");
    // A missing source makes a copy fail even with override on, whereas removing a folder that
    // doesn't exist, further down, counts as success.
    EXPECT_FALSE(CopyDir(Work("nothing"), Work("dst2"), true));
    EXPECT_TRUE(RemoveDir(Work("dst")));
    EXPECT_FALSE(QFileInfo::exists(Work("dst")));
    EXPECT_TRUE(RemoveDir(Work("never")));
}

// Runs `copy` on a worker and waits for it to finish with a generous bound. Should
// it hang on the FIFO `pipe` (a regression), a writer that opens and closes the
// FIFO gives the blocked reader its end of file, so the test fails instead of hanging.
bool FinishesWithoutHanging(const std::function<void()>& copy, const QString& pipe)
{
    // The future of std::async waits for its worker when it is destroyed. Returning while the
    // worker is still blocked would therefore hang the test right here, which is why the loop
    // below first gets the worker to finish.
    std::future<void> done = std::async(std::launch::async, copy);
    if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
        return true;
    // One release may come too early, or the copy may open the FIFO again, so it is repeated every
    // 100 ms until the worker is done.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        // Without O_NONBLOCK this open would itself block for as long as nobody reads the FIFO.
        // With it, open returns -1 in that case, and also when the file doesn't exist, and the
        // loop tries again.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    // The worker has finished by now, but needing the release after a minute still counts as a
    // hang.
    return false;
}

// Uses lstat, so a link is judged by itself and not by its target. QFileInfo::exists would report
// a link leading nowhere as absent and miss one that the copy had recreated.
bool Lexists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

TEST_F(ProjectFolders, HostileEntriesAreSkippedNotFollowed)
{
    const QString outside = Work("outside");
    QDir().mkpath(outside);
    ASSERT_TRUE(WriteText(outside + "/secret.txt", "not yours"));
    // One folder more than a copy descends.
    QStringList chain;
    // The bound is inclusive, which gives MAX_COPY_DEPTH + 1 folders, d0 to d<MAX_COPY_DEPTH>. The
    // check after the loop cuts the path to its first MAX_COPY_DEPTH parts, so the last folder is
    // the one expected to be missing.
    for (int i = 0; i <= MAX_COPY_DEPTH; ++i)
        chain << QString("d%1").arg(i);
    const QString deepest = chain.join('/');
    // `skipped` starts with a slash and is appended to the source for the expected report and to
    // the target for the check that nothing arrived there.
    const struct Case {
        const char* name;
        std::function<bool(const QString& src)> plant; // creates the entry `name` in src
        QString skipped;                               // what the copy names as skipped, below src
    } cases[] = {
        {"fifo", [](const QString& src) { return ::mkfifo(QFile::encodeName(src + "/pipe").constData(), 0600) == 0; },
         "/pipe"},
        {"link to a folder", [&](const QString& src) { return QFile::link(outside, src + "/elsewhere"); },
         "/elsewhere"},
        {"link to itself", [](const QString& src) { return QFile::link(src, src + "/loop"); }, "/loop"},
        {"file over the cap",
         [](const QString& src) {
             QFile f(src + "/huge.dat");
             // The size is 3 << 20 = 3145728 bytes against a cap of 2 << 20 = 2097152. The file
             // "keep.dat", with 1 << 20 = 1048576 bytes, stays below the cap and has to be copied.
             return f.open(QIODevice::WriteOnly) && f.resize(3 << 20); // sparse, past the 2 MB cap below
         },
         "/huge.dat"},
        {"folders nested too deep", [&](const QString& src) { return QDir().mkpath(src + "/" + deepest); },
         "/" + deepest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString src = Work(QString("src_%1").arg(&c - cases));
        // The position in the table numbers the folders. The nested case is the fifth and so uses
        // dst_4, which the check after the loop names directly; a case inserted before it would
        // break that check.
        const QString dst = Work(QString("dst_%1").arg(&c - cases));
        QDir().mkpath(src);
        ASSERT_TRUE(WriteText(src + "/keep.dat", QByteArray(1 << 20, 'k')));
        ASSERT_TRUE(c.plant(src));
        QStringList skipped;
        // Starts as true so that the expected false can only come from the copy. The worker writes
        // it, and it is read after the future has become ready.
        bool result = true;
        // The FIFO path is passed in the other cases too, where no such file exists; the helper
        // then simply fails to open it.
        ASSERT_TRUE(FinishesWithoutHanging([&] { result = CopyDir(src, dst, true, &skipped, 2 << 20); }, src + "/pipe"));
        // Skipping one entry turns the result to false, yet the rest of the tree is still copied,
        // as "keep.dat" shows below.
        EXPECT_FALSE(result);
        EXPECT_EQ(skipped, QStringList{src + c.skipped});
        EXPECT_EQ(ReadAll(dst + "/keep.dat"), QByteArray(1 << 20, 'k'));
        EXPECT_FALSE(Lexists(dst + c.skipped));
        // Nothing from outside the tree, under any name.
        QStringList copied;
        // The Hidden and System filters matter: System brings in FIFOs and broken links, which the
        // listing would otherwise leave out. Cutting off the length of dst keeps the test folder's
        // own path out of the search for "secret".
        for (QDirIterator it(dst, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            copied << it.next().mid(dst.size());
        EXPECT_FALSE(copied.join(',').contains("secret")) << copied.join(',').toStdString();
    }
    // The levels above the cut are there.
    EXPECT_TRUE(QFileInfo(Work("dst_4/") + deepest.section('/', 0, MAX_COPY_DEPTH - 1)).isDir());

    // A source that is itself a link is not followed either.
    QStringList skipped;
    // Here the link is the source itself, so the check must happen before the folder is listed and
    // not just for the entries found in it.
    ASSERT_TRUE(QFile::link(outside, Work("linked")));
    EXPECT_FALSE(CopyDir(Work("linked"), Work("dst_linked"), true, &skipped));
    EXPECT_EQ(skipped, QStringList{Work("linked")});
    EXPECT_FALSE(Lexists(Work("dst_linked/secret.txt")));
}

// ---- Round trips ------------------------------------------------------------------------------

class Projects : public DocumentsTest {
protected:
    // Pixel file i of a saved project, in the generation its INI names.
    static QString PixelFile(const QString& project, int i, bool image = true)
    {
        // The generation is part of the file name and is read from the INI at the time of the
        // call. A path obtained before a save should therefore not be reused after it.
        QSettings ini(project, QSettings::IniFormat);
        unsigned generation = 0;
        // A failed EXPECT doesn't stop the function: the test is marked as failed and the path is
        // built with whatever generation is then set, 0 at the start.
        EXPECT_TRUE(SeriesOps::StoredGeneration(ini, generation));
        const QString data = DeriveProjectNames(project).dataFolder;
        return image ? SeriesOps::ImageFilePath(data, i, generation) : SeriesOps::WeightFilePath(data, i, generation);
    }
    // The folder holding a saved project's undo folders and "timeline.ini".
    static QString TimelineOf(const QString& project)
    {
        // Reads the INI anew at each call, so calling it before and after a save gives the old and
        // the new timeline folder.
        QSettings ini(project, QSettings::IniFormat);
        return TimelineParent(ini, DeriveProjectNames(project).dataFolder);
    }
    // Queues the answer of the file dialog before the command that asks for it. The returned path
    // is the one the host holds afterwards, which can differ from the argument by an appended
    // extension. Success isn't checked here.
    QString SaveAs(const QString& path)
    {
        prompter.files.push_back({path});
        controller.SaveProjectAs();
        return host.ProjectPath();
    }
    // Tag and index together form the content, such as "old3" for folder 3 with the tag "old", so
    // a later read shows both where a folder came from and which one it was. The ASSERT leaves
    // only this helper, not the calling test.
    void MakeUndoFolders(const QString& parent, int n, const char* tag)
    {
        for (int i = 0; i < n; ++i) {
            QDir().mkpath(UndoFolder(parent, i));
            ASSERT_TRUE(WriteText(UndoFolder(parent, i) + "/undo.dat", QByteArray(tag) + QByteArray::number(i)));
        }
    }
};

TEST_F(Projects, SaveOpenRoundTripKeepsPixelFilesByteIdentical)
{
    OpenDocument(Images(2));
    // Set to true first, so that the false expected after the save shows that saving cleared it.
    host.SetSaveEnabled(true);
    const QString a = SaveAs(Work("first"));
    EXPECT_EQ(a, Work("first.noctaro"));
    EXPECT_FALSE(host.SaveEnabled());
    EXPECT_TRUE(controller.LastError().isEmpty()) << controller.LastError().toStdString();
    EXPECT_EQ(IniValue(a, "Version").toInt(), 200);
    EXPECT_EQ(IniValue(a, "SaveMode").toInt(), 8);
    // Saving goes through this second name beside the project; a finished save must not leave it
    // behind.
    EXPECT_FALSE(QFileInfo::exists(a + ".saving"));
    EXPECT_TRUE(TimelineOf(a).startsWith(Work("first.noctarodata/timeline")));
    // Levels count from 0, with level n standing for folders 0 to n, so -1 is stored when there is
    // no undo folder.
    EXPECT_EQ(IniValue(TimelineOf(a) + "/timeline.ini", "undolevel").toInt(), -1);

    host.SetSaveEnabled(false);
    controller.OpenProject(a);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 2);
    EXPECT_EQ(host.postLoads.last(), "110");
    EXPECT_EQ(host.ProjectPath(), a);
    EXPECT_FALSE(host.SaveEnabled());

    // The document saved now is the one read back from the first file, so equal pixel files show
    // that neither the writer nor the reader changes a value.
    const QString b = SaveAs(Work("second.noctaro"));
    for (int i = 0; i < 2; ++i) {
        const QByteArray pa = ReadAll(PixelFile(a, i));
        const QByteArray pb = ReadAll(PixelFile(b, i));
        // Guards the comparison below: two files that could not be read would both come back empty
        // and count as equal.
        EXPECT_FALSE(pa.isEmpty());
        EXPECT_EQ(pa, pb) << i;
    }
    // Two entries for two saves: opening a project by its path shows no file dialog.
    EXPECT_EQ(prompter.dialogs, (QStringList{"Projekt speichern", "Projekt speichern"}));
}

TEST_F(Projects, SaveAsAppendsTheExtensionCaseSensitively)
{
    OpenDocument(Images(1));
    // An extension in capitals isn't recognised and gets a second one, whereas "second.noctaro" in
    // the round trip above is left as it is.
    EXPECT_EQ(SaveAs(Work("Upper.NOCTARO")), Work("Upper.NOCTARO.noctaro"));
    EXPECT_TRUE(QFileInfo(Work("Upper.NOCTARO.noctaro")).isFile());
    EXPECT_TRUE(prompter.folders.last().endsWith("/img0")); // the merged image name is proposed
}

TEST_F(Projects, UndoFoldersFollowTheUndoLevel)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("u.noctaro"));
    const QString previous = TimelineOf(path);
    // Six folders in the saved timeline and three in the per-user folder carry different tags.
    // After the save the tag shows that the content came from the per-user folder, and the missing
    // folder 3 shows that nothing was carried over from the old timeline.
    MakeUndoFolders(previous, 6, "old");
    MakeUndoFolders(PerUser(), 3, "user");
    // Level 2 stands for the three folders 0, 1 and 2.
    host.SetUndoLevel(2);
    ASSERT_TRUE(controller.SaveProjectFile());
    // A new folder for the new version; the old one goes once the new INI is in place.
    const QString timeline = TimelineOf(path);
    EXPECT_NE(timeline, previous);
    EXPECT_FALSE(QFileInfo::exists(previous));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadAll(UndoFolder(timeline, i) + "/undo.dat"), "user" + QByteArray::number(i));
    EXPECT_FALSE(QFileInfo::exists(UndoFolder(timeline, 3)));
    EXPECT_EQ(IniValue(timeline + "/timeline.ini", "undolevel").toInt(), 2);

    // Reopening copies them back into the per-user folder.
    RemoveDir(UndoFolder(PerUser(), 1));
    controller.NewProject();
    controller.OpenProject(path);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.UndoLevel(), 2);
    EXPECT_EQ(host.timelineLevels, QList<int>{2});
    EXPECT_EQ(ReadAll(UndoFolder(PerUser(), 1) + "/undo.dat"), "user1");
}

// A project saved before the timeline got a folder of its own keeps its undo
// folders in the data folder: they open as before, and the next save moves the
// timeline into the folder the new INI names.
TEST_F(Projects, OlderProjectsKeepTheirUndoFoldersInTheDataFolder)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("o.noctaro"));
    const QString data = Work("o.noctarodata");
    // From here the fresh project is turned into the older layout: its timeline folder goes, the
    // key naming it goes, and undo folders and "timeline.ini" are put straight into the data
    // folder.
    RemoveDir(TimelineOf(path));
    // The temporary QSettings writes its change to disk when it is destroyed at the end of the
    // statement, so the reads that follow see the file without the key.
    QSettings(path, QSettings::IniFormat).remove(TIMELINE_KEY);
    MakeUndoFolders(data, 2, "d");
    QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", 1);
    // Confirms the setup: with no key in the INI, the data folder itself serves as the timeline's
    // parent.
    ASSERT_EQ(TimelineOf(path), data);
    controller.NewProject();
    controller.OpenProject(path);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.UndoLevel(), 1);
    EXPECT_EQ(ReadAll(UndoFolder(PerUser(), 1) + "/undo.dat"), "d1");

    // The per-user folders filled by the opening are the source of this save; the copies in the
    // data folder must be gone afterwards, not left beside the new ones.
    ASSERT_TRUE(controller.SaveProjectFile());
    const QString timeline = TimelineOf(path);
    ASSERT_NE(timeline, data);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ReadAll(UndoFolder(timeline, i) + "/undo.dat"), "d" + QByteArray::number(i));
        EXPECT_FALSE(QFileInfo::exists(UndoFolder(data, i)));
    }
    EXPECT_FALSE(QFileInfo::exists(data + "/timeline.ini"));
    EXPECT_EQ(IniValue(timeline + "/timeline.ini", "undolevel").toInt(), 1);
}

// The INI names its timeline folder; any other name leads nowhere.
TEST_F(Projects, TimelineFolderNamedByTheIni)
{
    const QString ini = Work("t.ini");
    // A missing key and an empty value differ: the first gives the data folder, the second an
    // empty result. Accepted is "timeline" with a number from 1 up to 4294967295, the largest
    // 32-bit value; zero, a number too large for that, another prefix or any path part gives an
    // empty result.
    const struct {
        const char* value; // null: no key
        const char* parent;
    } cases[] = {
        {nullptr, "/d"},        {"timeline7", "/d/timeline7"}, {"timeline4294967295", "/d/timeline4294967295"},
        {"", ""},               {"timeline0", ""},             {"../timeline7", ""},
        {"timeline7/..", ""},   {"temp1", ""},                 {"timeline12345678901", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        // Starts each case from an empty file, so a key set by the case before can't show through.
        QFile::remove(ini);
        QSettings settings(ini, QSettings::IniFormat);
        if (c.value)
            settings.setValue(TIMELINE_KEY, c.value);
        EXPECT_EQ(TimelineParent(settings, "/d"), QString(c.parent));
    }
}

TEST_F(Projects, StoredUndoLevelIsBoundedByTheFoldersThatExist)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("b.noctaro"));
    const QString data = TimelineOf(path);
    MakeUndoFolders(data, 2, "d");
    // The stored level claims folders up to 40000, but just 0 and 1 exist, so opening must arrive
    // at level 1.
    QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", 40000);
    controller.NewProject();
    controller.OpenProject(path);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.UndoLevel(), 1);
    // Now folder 1 is left without folder 0, and no level is stored. A folder on its own after a
    // gap gives no undo level, so the result is -1.
    RemoveDir(UndoFolder(data, 0));
    QSettings(data + "/timeline.ini", QSettings::IniFormat).remove("undolevel");
    controller.NewProject();
    controller.OpenProject(path);
    EXPECT_EQ(host.UndoLevel(), -1);
}

TEST_F(Projects, OpeningCopiesNoLinkedFolderIntoThePerUserFolder)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("h.noctaro"));
    const QString data = TimelineOf(path);
    MakeUndoFolders(data, 1, "d");
    QSettings(data + "/timeline.ini", QSettings::IniFormat).setValue("undolevel", 0);
    QDir().mkpath(Work("private"));
    ASSERT_TRUE(WriteText(Work("private/key.txt"), "secret"));
    // One link leads out of the project and one back to its own folder. Following the first would
    // bring foreign files into the per-user folder, following the second would never end.
    ASSERT_TRUE(QFile::link(Work("private"), UndoFolder(data, 0) + "/elsewhere"));
    ASSERT_TRUE(QFile::link(UndoFolder(data, 0), UndoFolder(data, 0) + "/loop"));
    controller.NewProject();
    controller.OpenProject(path);
    ASSERT_NE(host.Series(), nullptr);
    // The skipped links don't cost the undo step: the level stays 0 and the regular file arrives.
    EXPECT_EQ(host.UndoLevel(), 0);
    EXPECT_EQ(ReadAll(UndoFolder(PerUser(), 0) + "/undo.dat"), "d0");
    // The System filter also lists broken links, so a link copied as a link would show up here as
    // well.
    EXPECT_EQ(QDir(UndoFolder(PerUser(), 0)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"undo.dat"});
}

TEST_F(Projects, TimelineOptionOffLeavesUndoFoldersAlone)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("t.noctaro"));
    const QString timeline = TimelineOf(path);
    MakeUndoFolders(timeline, 2, "keep");
    // With the option off the save must neither make a new timeline folder nor drop the old one,
    // in contrast to the replacement tested above. The new INI has to go on naming the same
    // folder.
    MP_UI_SetSaveTimeLineMode(0);
    host.SetUndoLevel(-1);
    ASSERT_TRUE(controller.SaveProjectFile());
    EXPECT_EQ(TimelineOf(path), timeline);
    EXPECT_TRUE(QFileInfo::exists(UndoFolder(timeline, 1)));
    EXPECT_EQ(IniValue(timeline + "/timeline.ini", "undolevel").toInt(), -1);
}

TEST_F(Projects, ADataFolderThatCannotBeMadeIsReportedAndChangesNothing)
{
    OpenDocument(Images(1));
    host.SetSaveEnabled(true);
    // Even the parent folders are missing, so the save already fails at the data folder, before
    // there is a project file.
    host.SetProjectPath(Work("no/such/folder/p.noctaro"));
    EXPECT_FALSE(controller.SaveProjectFile());
    EXPECT_TRUE(controller.LastError().contains("konnte nicht erstellt werden"));
    // The folder that could not be made is named, not the one above it.
    EXPECT_TRUE(controller.LastError().contains(Work("no/such/folder/p.noctarodata"))) << controller.LastError().toStdString();
    EXPECT_TRUE(host.SaveEnabled());
    EXPECT_FALSE(QFileInfo::exists(Work("no/such/folder/p.noctaro")));
}

// A save that fails takes away what it made (a data folder of its own) and leaves
// what was there byte for byte; the log says "saved" only after a save that
// succeeded, and names what stood in the way.
TEST_F(Projects, AFailedSaveRemovesWhatItMadeAndNamesTheObstacle)
{
    OpenDocument(Images(1));
    struct Case {
        const char* what;
        // Puts the obstacle in place for the given project path; it runs before the snapshot, so
        // the obstacle counts as part of what must survive.
        std::function<void(const QString& project)> prepare;
        const char* error;       // a part of the error
        bool dataFolderBefore;   // a data folder was there before the save
    };
    // The file lies one level down, so the snapshot also notices when a save empties or replaces
    // the folder without removing its name.
    const auto folderAt = [](const QString& path) {
        ASSERT_TRUE(QDir().mkpath(path + "/inside"));
        ASSERT_TRUE(WriteText(path + "/inside/note.txt", "kept"));
    };
    // The last two cases share their obstacle, a folder at the ".saving" name, and differ in the
    // data folder: one that the save made itself has to go again, one that was there has to stay
    // with its content.
    const Case cases[] = {
        {"the project's name is a folder", [&](const QString& p) { folderAt(p); }, "ist ein Ordner", false},
        {"the project's name is a FIFO",
         [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "ist keine gewöhnliche Datei", false},
        {"the data folder's name is a file",
         [](const QString& p) { ASSERT_TRUE(WriteText(DeriveProjectNames(p).dataFolder, "a file")); },
         "noctarodata ist eine Datei. Der Datenordner des Projekts kann dort nicht angelegt werden.", false},
        {"the data folder's name is a link leading nowhere",
         [&](const QString& p) { ASSERT_TRUE(QFile::link(Work("nowhere"), DeriveProjectNames(p).dataFolder)); },
         "noctarodata ist kein Ordner.", false},
        {"the commit fails, with a data folder of its own",
         [&](const QString& p) { folderAt(p + ".saving"); }, "konnte nicht erstellt werden", false},
        {"the commit fails, with a data folder that was there",
         [&](const QString& p) {
             folderAt(p + ".saving");
             folderAt(DeriveProjectNames(p).dataFolder);
         },
         "konnte nicht erstellt werden", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A project name of its own per case keeps the obstacles apart, since those of earlier
        // cases stay in the folder.
        const QString path = Work(QStringLiteral("failed%1.noctaro").arg(n++));
        const QString data = DeriveProjectNames(path).dataFolder;
        c.prepare(path);
        // Covers the whole work folder, so leftovers under an unexpected name beside the project
        // are found too.
        const testsupport::TreeSnapshot before = testsupport::Snapshot(Work().toStdString());
        // Drops the messages of the previous case; otherwise the exact comparison of the errors
        // below would fail.
        progress.Clear();
        host.SetProjectPath(path);
        host.SetSaveEnabled(true);
        EXPECT_FALSE(controller.SaveProjectFile());
        EXPECT_TRUE(controller.LastError().contains(QString::fromUtf8(c.error))) << controller.LastError().toStdString();
        // The document still has unsaved changes after a failed save, so the command must stay
        // available.
        EXPECT_TRUE(host.SaveEnabled());
        EXPECT_EQ(testsupport::Snapshot(Work().toStdString()), before);
        // For the link leading nowhere isDir is false as well, because it follows the link and
        // finds no folder.
        EXPECT_EQ(QFileInfo(data).isDir(), c.dataFolderBefore);
        // One error and no more, with the same text in the log as in LastError().
        EXPECT_EQ(progress.Errors(), QStringList{controller.LastError()});
        EXPECT_FALSE(progress.Texts().contains("Projekt gespeichert"));
    }
    // A save that succeeds says so once, as its last line, and reports no error.
    progress.Clear();
    host.SetProjectPath(Work("fine.noctaro"));
    ASSERT_TRUE(controller.SaveProjectFile()) << controller.LastError().toStdString();
    EXPECT_EQ(progress.Texts().count("Projekt gespeichert"), 1);
    EXPECT_EQ(progress.Texts().last(), "Projekt gespeichert");
    EXPECT_TRUE(progress.Errors().isEmpty());
}

// Saving over a project keeps its file's permissions (and owner, where the process may give it).
TEST_F(Projects, SavingOverAProjectKeepsItsModeAndOwner)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("private.noctaro"));
    // The mask can be read only by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process: a file created by another thread in between would get too many
    // permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // With a mask of 022, for example, this expects 0666 & ~022 = 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "a new project gets the usual mode";
    const bool root = ::geteuid() == 0;
    // The three modes differ from the usual 0644, so a save that merely creates a new file with
    // default permissions is caught. In 0604 others may do more than the group, which no ordinary
    // mask produces.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604)}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        // Giving a file to another user takes root rights, so the owner is tested just in that
        // case. The ids merely have to differ from root's own 0.
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        ASSERT_TRUE(controller.SaveProjectFile()) << controller.LastError().toStdString();
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The wider mask 07777 includes the setuid, setgid and sticky bits, so a save that added
        // one of them would fail here.
        EXPECT_EQ(st.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, 65534u);
        }
    }
}

TEST_F(Projects, OverwritingRemovesKeysNoLongerWritten)
{
    OpenDocument(Images(1));
    const QString path = SaveAs(Work("o.noctaro"));
    // Adds a key that the writer doesn't know. It would survive if a save merely updated the
    // existing INI instead of writing a new one.
    QSettings(path, QSettings::IniFormat).setValue("Stale/Key", 1);
    ASSERT_TRUE(controller.SaveProjectFile());
    EXPECT_FALSE(QSettings(path, QSettings::IniFormat).contains("Stale/Key"));
}

// ---- The save question and the commands --------------------------------------------------------

TEST_F(Projects, SaveQuestionAnswers)
{
    // The answers are 1 for "Ja", 0 for "Nein" and -1 for "Abbrechen". `kept` tells whether the
    // document must still be open afterwards, with its changes still marked as unsaved.
    struct Case {
        const char* name;
        int answer;
        QStringList saveDialog; // empty: cancelled
        bool kept;
    };
    const Case cases[] = {
        {"Nein discards", 0, {}, false},
        {"Abbrechen keeps", -1, {}, true},
        {"Ja with a cancelled save dialog keeps", 1, {}, true},
        {"Ja with a saved file closes", 1, {"saved"}, false},
    };
    for (const Case& c : cases) {
        OpenDocument(Images(1));
        host.SetSaveEnabled(true);
        prompter.saveAnswers = {c.answer};
        prompter.files.clear();
        // A file dialog appears just after "Ja", so an answer is queued in that case alone. An
        // empty list stands for a cancelled dialog.
        if (c.answer == 1)
            prompter.files.push_back(c.saveDialog.isEmpty() ? QStringList() : QStringList{Work(c.saveDialog[0])});
        // The result tells the caller whether it may go on: false means that the user stopped and
        // the document is still there.
        const bool closed = controller.NewProject();
        EXPECT_EQ(closed, !c.kept) << c.name;
        EXPECT_EQ(host.Series() != nullptr, c.kept) << c.name;
        if (c.kept) {
            EXPECT_TRUE(host.SaveEnabled()) << c.name;
        }
        controller.NewProject(); // answers "Nein" by default
        prompter.saveAnswers.clear();
        // The next case opens its own document and must not start with one left over from this
        // case.
        ASSERT_EQ(host.Series(), nullptr);
    }
    EXPECT_TRUE(QFileInfo(Work("saved.noctaro")).isFile());
}

TEST_F(Projects, AskingOffDiscardsWithoutAQuestion)
{
    OpenDocument(Images(1));
    host.SetSaveEnabled(true);
    MP_UI_SetAskForSaveProjectMode(0);
    EXPECT_TRUE(controller.NewProject());
    EXPECT_EQ(prompter.questions, 0);
    EXPECT_TRUE(controller.NewProject()); // no document: true, no question
}

TEST_F(Projects, CancelledOpenDialogKeepsTheDocument)
{
    OpenDocument(Images(1));
    CExposureSeries* doc = host.Series();
    host.SetSaveEnabled(true);
    // An empty list is the answer of a cancelled dialog.
    prompter.files.push_back({});
    controller.OpenProjectFromAction();
    EXPECT_EQ(host.Series(), doc);
    // The changes are unsaved, yet no question came: the file is chosen first, and the save
    // question would come after that.
    EXPECT_EQ(prompter.questions, 0);
    // The counter stands at 1 although no project was opened, so it can't be read as a count of
    // successful openings.
    EXPECT_EQ(host.counters.value("m_iProjectsLoaded"), 1);
}

TEST_F(Projects, EmergencySave)
{
    // With no document open there is nothing to save: the call fails and must not leave an empty
    // project file behind.
    EXPECT_FALSE(controller.SaveProjectFromFilePath(PerUser() + "Recover.noctaro"));
    EXPECT_FALSE(QFileInfo::exists(PerUser() + "Recover.noctaro"));
    OpenDocument(Images(1));
    // The path is given directly, so the save runs without a file dialog and creates the data
    // folder beside the file.
    EXPECT_TRUE(controller.SaveProjectFromFilePath(PerUser() + "Recover.noctaro"));
    EXPECT_TRUE(QFileInfo(PerUser() + "Recover.noctaro").isFile());
    EXPECT_TRUE(QFileInfo(PerUser() + "Recover.noctarodata").isDir());
}

TEST_F(Projects, ExampleProjectsOpenAndRefusePlainSaves)
{
    // Example 2 made the way a release makes it: a saved project in ../examples/noctaro/.
    const QString examples = host.ApplicationFolder() + "/../examples/noctaro";
    QDir().mkpath(examples);
    OpenDocument(Images(1));
    host.SetProjectPath(examples + "/2.noctaro");
    // SaveProjectFile writes to the examples folder here, while SaveProject refuses further down
    // once the example was opened through ExampleProject.
    ASSERT_TRUE(controller.SaveProjectFile());
    controller.NewProject();

    OpenDocument(Images(1, 3));
    host.SetSaveEnabled(true);
    // Answers the one question about the changed document with "Nein", so the example may replace
    // it.
    prompter.saveAnswers = {0};
    controller.ExampleProject(2);
    EXPECT_EQ(prompter.questions, 1);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_TRUE(host.ExampleProject());
    // Keeps the bytes of the example so that the refused save can be shown to have changed
    // nothing.
    const QByteArray before = ReadAll(examples + "/2.noctaro");
    host.SetSaveEnabled(true);
    controller.SaveProject();
    EXPECT_TRUE(prompter.Shown("Beispielprojekte können nicht überschrieben werden."));
    EXPECT_EQ(ReadAll(examples + "/2.noctaro"), before);
    // The result 0 equals the answer "Nein", so a caller goes on without saving although changes
    // are marked.
    EXPECT_EQ(controller.AskToSaveProject(), 0); // never asked for an example
    EXPECT_TRUE(controller.NewProject());
    EXPECT_FALSE(host.ExampleProject());

    // A missing example keeps whatever is open and marks nothing.
    OpenDocument(Images(1));
    controller.ExampleProject(3);
    EXPECT_NE(host.Series(), nullptr);
    EXPECT_FALSE(host.ExampleProject());
    EXPECT_TRUE(prompter.Shown("Projektdateien unvollständig."));
}

// ---- Broken projects ---------------------------------------------------------------------------

TEST_F(Projects, BadProjectCorpusNeverCostsTheOpenDocument)
{
    OpenDocument(Images(1));
    const QString good = SaveAs(Work("good.noctaro"));
    const QString goodData = Work("good.noctarodata");
    // Copies INI and data folder under a new name. Such a pair opens as it is, as the "lean" clone
    // at the end shows, so a refusal comes from the damage a case does to it.
    auto clone = [&](const QString& name) {
        const QString p = Work(name + ".noctaro");
        QFile::copy(good, p);
        CopyDir(goodData, Work(name + ".noctarodata"), true);
        return p;
    };
    struct Case {
        // The beginning of the expected message; the full text may go on with a reason.
        QString path;
        const char* box;
    };
    std::vector<Case> cases;
    {
        const QString p = clone("newer");
        // One above the 200 that a save writes. A newer version gets its own message, unlike the
        // damaged projects.
        QSettings(p, QSettings::IniFormat).setValue("Version", 201);
        cases.push_back({p, "Projektdateien sind nicht kompatibel."});
    }
    {
        const QString p = clone("nodata");
        RemoveDir(Work("nodata.noctarodata"));
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    {
        const QString p = clone("short");
        // Cuts the pixel file to 100 bytes, so the file exists and its size has to be checked
        // against the INI.
        QFile f(PixelFile(p, 0));
        ASSERT_TRUE(f.resize(100));
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    {
        const QString p = clone("nomap");
        // The false selects the weight file; the image file stays intact.
        QFile::remove(PixelFile(p, 0, false));
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    // QSettings::remove takes a group with everything below it, so the last name removes the whole
    // section and not a single key.
    for (const char* key : {"ExposureSeries/Size", "ExposureSeries/Width", "ExposureSeries"}) {
        const QString p = clone(QString("key%1").arg(cases.size()));
        QSettings s(p, QSettings::IniFormat);
        s.remove(key);
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    // These keys are present but hold values that must be refused, such as a weight that is no
    // number or a size of 7 in a project saved with one exposure.
    for (const char* bad : {"Exposure0000/GlobalWeight=nan", "Exposure0000/Synthetic=true",
                            "ExposureSeries/WidthPrev=99999", "ExposureSeries/Size=7"}) {
        const QString p = clone(QString("value%1").arg(cases.size()));
        const QStringList kv = QString(bad).split('=');
        QSettings(p, QSettings::IniFormat).setValue(kv[0], kv[1]);
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    {
        // The copies of changed presets the project names are gone.
        const QString p = clone("nocopies");
        QSettings(p, QSettings::IniFormat).setValue(PresetFiles::PROJECT_COPIES_KEY, "presets4");
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    {
        const QString p = clone("hugesize");
        // The value fits into 32 bits unsigned but exceeds 2147483647, the largest signed one, so
        // a reader that converts carelessly would get a negative width.
        QSettings(p, QSettings::IniFormat).setValue("ExposureSeries/Width", 4000000000u);
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    {
        const QString p = Work("empty.noctaro");
        ASSERT_TRUE(WriteText(p, ""));
        // The data folder exists, so the empty INI alone is the reason for the refusal.
        QDir().mkpath(Work("empty.noctarodata"));
        cases.push_back({p, "Projektdateien unvollständig."});
    }
    cases.push_back({Work("absent.noctaro"), "Projektdateien unvollständig."});
    // A FIFO would block the reader; a sparse project of 2 GB would be read whole.
    const QString fifo = Work("fifo.noctaro"), huge = Work("huge.noctaro");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Gives the FIFO its data folder, so the refusal can't come from a missing one.
    QDir().mkpath(Work("fifo.noctarodata"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A readable beginning with an accepted version, so that the size is what gives the file
        // away.
        f.write("[General]\nVersion=1\n");
        // The suffix is needed: 2ll << 30 is 2147483648, one more than a 32-bit int can hold.
        ASSERT_TRUE(f.resize(2ll << 30));
        QDir().mkpath(Work("huge.noctarodata"));
    }
    cases.push_back({fifo, "Projektdateien unvollständig."});
    cases.push_back({huge, "Projektdateien unvollständig."});

    // The pointer identifies the document, so the comparison in the loop also notices one that was
    // closed and loaded again.
    CExposureSeries* doc = host.Series();
    // With changes marked, a project that was accepted too early would bring up the save question.
    // The count of 0 after the loop shows that a project is checked before the user is asked.
    host.SetSaveEnabled(true);
    for (const Case& c : cases) {
        prompter.boxes.clear();
        controller.OpenProject(c.path);
        EXPECT_EQ(host.Series(), doc) << c.path.toStdString();
        EXPECT_EQ(host.ProjectPath(), good) << c.path.toStdString();
        // An ASSERT, because the next line reads the first box and must not do so when none was
        // shown.
        ASSERT_EQ(prompter.boxes.size(), 1u) << c.path.toStdString();
        EXPECT_TRUE(prompter.boxes[0].text.startsWith(c.box)) << c.path.toStdString();
        if (c.path == fifo || c.path == huge) { // named with the reason
            EXPECT_TRUE(prompter.boxes[0].text.contains(c.path)) << prompter.boxes[0].text.toStdString();
        }
    }
    EXPECT_EQ(QFileInfo(huge).size(), 2ll << 30); // nothing written
    EXPECT_EQ(prompter.questions, 0);
    // A project without the optional keys still opens.
    const QString lean = clone("lean");
    {
        QSettings s(lean, QSettings::IniFormat);
        // A missing version is accepted, unlike the higher one refused above.
        s.remove("Version");
        s.remove("SaveMode");
        s.remove("PostProcessing");
    }
    // This project does open, and with changes still marked the save question would come first.
    host.SetSaveEnabled(false);
    controller.OpenProject(lean);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.ProjectPath(), lean);
    EXPECT_EQ(host.postLoads.last(), "100"); // HDR view when the flag is missing
}

} // namespace
