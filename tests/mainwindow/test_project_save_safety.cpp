// A project save never loses the user's project: run through the document
// controller in child processes on real files. On a full filesystem (a child with
// a file-size limit) the save fails, says so, keeps the old project byte for byte
// and the document unsaved. Cut off by kill -9 at every crash point of the save
// (the test hook ends the child there, so no timing is involved), the project on
// disk is always the old version or the new one, whole, and the next save removes
// what the cut-off one left. The undo points saved with a project (its timeline)
// belong to its version: never an old INI with new undo points or the reverse,
// and so do the copies of changed presets in its data folder. A project holds
// each data file once.
#include "test_documents_fixture.h"

#include "mainwindow/documents/projectfile.h"
#include "model/seriesops.h"
#include "pipeline/filecommit.h"
#include "postprocessing/presetfiles.h"
#include "support/filesizelimit.h"

#include <QDirIterator>
#include <QSettings>
#include <QThreadPool>

#include <csignal>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DocTest;
using namespace Documents;

namespace {

// The pixels of every exposure of a project as loaded back; empty when it does not open.
using Pixels = std::vector<QByteArray>;
// A project's pixels, those of each of its undo points, and its changed presets
// as a library loads them back (per tile: operators and first value, or empty).
struct Version {
    Pixels pixels;
    std::vector<Pixels> undo;
    QStringList presets;
    bool operator==(const Version& o) const { return pixels == o.pixels && undo == o.undo && presets == o.presets; }
};

int g_killAt = 0;
int g_reached = 0;
void KillAtPoint()
{
    if (++g_reached == g_killAt)
        ::raise(SIGKILL);
}

class ProjectSaveSafety : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        compression_ = MP_UI_GetBufferCompressionMode();
        threads_ = MP_UI_GetUseMultithreadingMode();
        MP_UI_SetBufferCompressionMode(1); // the program's default storage
        // One job at a time: the crash points come in the same order in every run.
        MP_UI_SetUseMultithreadingMode(0);
        // The library takes part in every save: its changed presets go into the data folder.
        for (const char* name : {"noctaropp_v2_b.ini", "noctaropp_v2_c.ini"})
            presettest::WritePreset(Presets().system + name, name, "percent");
        library_ = presettest::MakeDock();
    }
    void TearDown() override
    {
        library_.reset();
        CPostProcessing::DeleteBuffer();
        MP_UI_SetBufferCompressionMode(compression_);
        MP_UI_SetUseMultithreadingMode(threads_);
        DocumentsTest::TearDown();
    }

    // Two 300 x 200 photos of seeded noise, which compresses little.
    QStringList NoisyImages()
    {
        QStringList paths;
        uint32_t seed = 99;
        for (int i = 0; i < 2; ++i) {
            FIBITMAP* b = FreeImage_Allocate(300, 200, 24);
            for (int y = 0; y < 200; ++y) {
                BYTE* row = FreeImage_GetScanLine(b, y);
                for (int x = 0; x < 300 * 3; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    row[x] = BYTE(40 + x / 8 + (seed >> 26));
                }
            }
            paths << Work(QString("noise%1.png").arg(i));
            EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(paths.last()).constData(), 0));
            FreeImage_Unload(b);
        }
        return paths;
    }
    bool SaveTo(const QString& path)
    {
        host.SetProjectPath(path);
        return controller.SaveProjectFile();
    }
    // Opens the project as the program would, into a series of its own.
    Pixels Loaded(const QString& path)
    {
        if (CheckProject(path, nullptr) != EProjectCheck::Ok)
            return {};
        CExposureSeries* current = g_pExposureSeries;
        const int mode = SeriesOps::ProjectSaveMode();
        Pixels pixels;
        {
            QSettings ini(path, QSettings::IniFormat);
            SeriesOps::SetProjectSaveMode(ini.value("SaveMode", 3).toInt());
            CExposureSeries series;
            if (SeriesOps::LoadProject(series, ini, DeriveProjectNames(path).dataFolder))
                for (const CExposure* e : series.m_vecExposures) {
                    const qsizetype n = qsizetype(e->m_uiWidth) * e->m_uiHeight;
                    pixels.push_back(QByteArray(reinterpret_cast<const char*>(e->m_pusBuffer), n * 6) +
                                     QByteArray(reinterpret_cast<const char*>(e->m_psMWeightmap), n * 2));
                }
        }
        SeriesOps::SetProjectSaveMode(mode);
        g_pExposureSeries = current;
        return pixels;
    }
    // The changed presets of a project as a library of its own loads them.
    QStringList LoadedPresets(const QString& path)
    {
        auto reader = presettest::MakeDock();
        QSettings ini(path, QSettings::IniFormat);
        reader->LoadProject(ini, DeriveProjectNames(path).dataFolder);
        QStringList presets;
        for (const HDRPresetGroupBox* tile : reader->PresetGroupBoxes())
            presets << (tile->ResetButton()->isEnabled()
                            ? QString("%1 x %2").arg(tile->PostProcessing()->m_vecOperators.size())
                                  .arg(presettest::FirstValue(tile))
                            : QString());
        return presets;
    }
    // The project, its undo points and its presets as the program opens them.
    Version Whole(const QString& path)
    {
        Version version{Loaded(path), {}, LoadedPresets(path)};
        QSettings ini(path, QSettings::IniFormat);
        const QString timeline = TimelineParent(ini, DeriveProjectNames(path).dataFolder);
        const int level = timeline.isEmpty() ? -1 : ReadBoundedUndoLevel(timeline);
        for (int i = 0; i <= level; ++i)
            version.undo.push_back(Loaded(UndoFolder(timeline, i) + "/undo.noctaro"));
        return version;
    }
    static QStringList Changed(QStringList presets)
    {
        presets.removeAll(QString());
        return presets;
    }
    // The library tile of a system preset file.
    HDRPresetGroupBox* Tile(const char* fileName) const
    {
        for (HDRPresetGroupBox* tile : library_->PresetGroupBoxes())
            if (tile->PostProcessing()->m_sSettingsPath.endsWith(fileName))
                return tile;
        ADD_FAILURE() << fileName;
        return library_->PresetGroupBoxes().first();
    }
    // Every file below `folder` by its name relative to it, each with `prefix`.
    static std::map<QString, QByteArray> Tree(const QString& folder, const QString& prefix)
    {
        std::map<QString, QByteArray> files;
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            files[prefix + QDir(folder).relativeFilePath(file)] = ReadAll(file);
        }
        return files;
    }
    // Every file of the project's folder and data folder with its bytes.
    std::map<QString, QByteArray> Files(const QString& path) const
    {
        const SProjectNames names = DeriveProjectNames(path);
        std::map<QString, QByteArray> files = Tree(names.dataFolder, "data/");
        for (const QString& name : QDir(names.folder).entryList({names.baseName + "*"}, QDir::Files | QDir::Hidden))
            files[name] = ReadAll(names.folder + "/" + name);
        return files;
    }
    // The names of a saved project with nothing left over: the INI, the pixel files
    // of its generation, its timeline folder with "timeline.ini" and the undo
    // folders copied from the per-user folder, and the copies of `presets` in the
    // folder the INI names.
    QStringList Expected(const QString& path, int exposures, int undoLevel, const QStringList& presets) const
    {
        const SProjectNames names = DeriveProjectNames(path);
        QSettings ini(path, QSettings::IniFormat);
        unsigned generation = 0;
        EXPECT_TRUE(SeriesOps::StoredGeneration(ini, generation));
        const QString timeline = "data/" + TimelineFolderName(generation) + "/";
        QStringList expected{names.fileName, timeline + "timeline.ini"};
        const QString copies = PresetFiles::ProjectCopyFolder(ini, names.dataFolder);
        EXPECT_NE(copies, names.dataFolder);
        for (const QString& preset : presets)
            expected << "data/" + QDir(names.dataFolder).relativeFilePath(copies + "/" + preset);
        for (int i = 0; i < exposures; ++i)
            expected << "data/" + QFileInfo(SeriesOps::ImageFilePath(names.dataFolder, i, generation)).fileName()
                     << "data/" + QFileInfo(SeriesOps::WeightFilePath(names.dataFolder, i, generation)).fileName();
        for (int i = 0; i <= undoLevel; ++i)
            expected << Names(Tree(UndoFolder(PerUser(), i), timeline + QString("temp%1/").arg(i)));
        expected.sort();
        return expected;
    }
    static QStringList Names(const std::map<QString, QByteArray>& files)
    {
        QStringList names;
        for (const auto& [name, bytes] : files)
            names << name;
        return names;
    }
    // A copy of a saved project under another name.
    QString CopyProject(const QString& from, const QString& name)
    {
        const QString to = Work(name + PROJECT_EXTENSION);
        EXPECT_TRUE(QFile::copy(from, to));
        EXPECT_TRUE(CopyDir(DeriveProjectNames(from).dataFolder, DeriveProjectNames(to).dataFolder, false));
        return to;
    }
    // Runs child in a forked process and returns its wait status. Under the address
    // sanitizer a fork of this threaded process can leave the child stuck on a lock
    // of the sanitizer's allocator that another thread held (it hung for minutes on a
    // busy machine): those runs skip the forking tests, which the normal build runs.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kForks = false;
#else
    static constexpr bool kForks = true;
#endif
    template <class F> int InChild(F child)
    {
        std::fflush(nullptr);
        // The engine's tasks run on the global pool. A child inherits the pool's idle
        // threads only as records, and would hand its tasks to threads it does not
        // have (a hang, whenever the parent's threads had not yet expired): the pool
        // is emptied first, and the child starts threads of its own.
        QThreadPool::globalInstance()->waitForDone();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(300); // a child that hangs fails the test instead of stalling it
            ::_exit(child());
        }
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        return status;
    }

    // An undo point of the document as it is, written as the undo command writes one.
    void WriteUndoPoint(int index)
    {
        QDir().mkpath(UndoFolder(PerUser(), index));
        MP_UI_SetSaveTimeLineMode(0);
        ASSERT_TRUE(SaveTo(UndoFolder(PerUser(), index) + "/undo.noctaro"));
        MP_UI_SetSaveTimeLineMode(1);
    }

    // The old version (A, with one undo point of A and one changed preset) saved,
    // the document changed to B (two undo points of B, that preset changed again
    // and another one with `operators` operators) and B saved elsewhere, both
    // loaded back as references.
    void MakeVersions(int operators = 1)
    {
        OpenDocument(NoisyImages());
        presettest::Change(Tile("noctaropp_v2_b.ini"), 0.25f);
        WriteUndoPoint(0);
        host.SetUndoLevel(0);
        ASSERT_TRUE(SaveTo(Work("a.noctaro")));
        oldPixels_ = Loaded(Work("a.noctaro"));
        ASSERT_EQ(oldPixels_.size(), 2u);
        oldVersion_ = Whole(Work("a.noctaro"));
        ASSERT_EQ(oldVersion_.undo, std::vector<Pixels>{oldPixels_});
        ASSERT_EQ(Changed(oldVersion_.presets), QStringList{"1 x 0.25"});
        int index = 0;
        for (CExposure* e : host.Series()->m_vecExposures) {
            const size_t n = size_t(e->m_uiWidth) * e->m_uiHeight;
            for (size_t k = 0; k < n * 3; ++k)
                e->m_pusBuffer[k] ^= 0x5A5A;
            for (size_t k = 0; k < n; ++k)
                e->m_psMWeightmap[k] = short(k % (300 + index));
            ++index;
        }
        Tile("noctaropp_v2_b.ini")->PostProcessing()->m_vecOperators.clear();
        presettest::Change(Tile("noctaropp_v2_b.ini"), 0.5f);
        WriteUndoPoint(0);
        WriteUndoPoint(1);
        presettest::Change(Tile("noctaropp_v2_c.ini"), 0.75f, operators);
        // Larger than any pixel file: a full disk can strike the undo copy alone.
        QByteArray extra(600000, Qt::Uninitialized);
        uint32_t seed = 7;
        for (char& c : extra)
            c = char((seed = seed * 1664525u + 1013904223u) >> 24);
        ASSERT_TRUE(WriteText(UndoFolder(PerUser(), 1) + "/extra.dat", extra));
        host.SetUndoLevel(1);
        ASSERT_TRUE(SaveTo(Work("b.noctaro")));
        newPixels_ = Loaded(Work("b.noctaro"));
        ASSERT_EQ(newPixels_.size(), 2u);
        ASSERT_NE(oldPixels_, newPixels_);
        newVersion_ = Whole(Work("b.noctaro"));
        ASSERT_EQ(newVersion_.undo, (std::vector<Pixels>{newPixels_, newPixels_}));
        ASSERT_EQ(Changed(newVersion_.presets), QStringList({"1 x 0.5", QString("%1 x 0.75").arg(operators)}));
    }

    // A full filesystem (a file-size limit of `limit` bytes) under a save of B over
    // a copy of A: the save fails, says so, and A stays as it was.
    void ExpectFullFilesystemKeepsA(rlim_t limit)
    {
        SCOPED_TRACE(limit);
        const QString path = CopyProject(Work("a.noctaro"), QString("full%1").arg(limit));
        const auto before = Files(path);
        host.SetSaveEnabled(true);
        // In this process, one failed save after another, as a user would retry: a
        // fork of the threaded test process could leave the child on a lock another
        // thread held.
        bool saved = false;
        {
            const testsupport::FileSizeLimit full(limit);
            saved = SaveTo(path);
        }
        const QString error = controller.LastError();
        EXPECT_FALSE(saved) << "the save claimed success";
        EXPECT_TRUE(host.SaveEnabled()) << "the document was marked saved";
        EXPECT_TRUE(error.contains("Das Projekt wurde nicht gespeichert") && error.contains(path))
            << "no message naming the project: " << error.toStdString();
        EXPECT_EQ(Files(path), before) << "the old project changed";
        EXPECT_EQ(Whole(path), oldVersion_);
    }

    const QStringList newCopies_{"noctaropp_v2_b.ini", "noctaropp_v2_c.ini"};
    std::unique_ptr<HDRPresetsDockWidget> library_;
    Pixels oldPixels_, newPixels_;
    Version oldVersion_, newVersion_;
    int compression_ = 1, threads_ = 1;
};

// A file-size limit below each file of the save: an undo point's file only, then
// the pixel files, then the INI too.
TEST_F(ProjectSaveSafety, FullFilesystemKeepsTheOldProjectAndTheDocumentUnsaved)
{
    MakeVersions();
    qint64 largest = 0;
    for (const auto& [name, bytes] : Files(Work("b.noctaro")))
        largest = std::max(largest, qint64(bytes.size()));
    ASSERT_GT(largest, 100000) << "the pixel files should not compress to almost nothing";
    for (const rlim_t limit : {rlim_t(largest - 1), rlim_t(largest / 2), rlim_t(16384), rlim_t(200)})
        ExpectFullFilesystemKeepsA(limit);
}

// A changed preset larger than any other file of the save: its copy alone does
// not fit, cut off a few bytes before its end (where QSettings takes the short
// write for success) or half way.
TEST_F(ProjectSaveSafety, FullFilesystemAtAPresetCopyKeepsTheOldProject)
{
    MakeVersions(3000);
    std::vector<std::pair<qint64, QString>> sizes;
    for (const auto& [name, bytes] : Files(Work("b.noctaro")))
        sizes.emplace_back(bytes.size(), name);
    std::sort(sizes.rbegin(), sizes.rend());
    ASSERT_TRUE(sizes[0].second.startsWith("data/presets") && sizes[0].second.endsWith("/noctaropp_v2_c.ini"))
        << sizes[0].second.toStdString();
    const qint64 copy = sizes[0].first, others = sizes[1].first;
    ASSERT_LT(others, copy - 3);
    for (const rlim_t limit : {rlim_t(copy - 3), rlim_t((copy + others) / 2)})
        ExpectFullFilesystemKeepsA(limit);
}

TEST_F(ProjectSaveSafety, KillAtAnyPointLeavesTheOldOrTheNewProjectWhole)
{
    if (!kForks)
        GTEST_SKIP() << "a forking test, run in the normal build";
    MakeVersions();
    int oldSeen = 0, newSeen = 0;
    QStringList table{"crash point | project opens as | left over until the next save"};
    for (int point = 1;; ++point) {
        SCOPED_TRACE(point);
        ASSERT_LT(point, 400) << "the save never ran to its end";
        const QString path = CopyProject(Work("a.noctaro"), QString("kill%1").arg(point));
        const QStringList before = Names(Files(path));
        const int status = InChild([&] {
            g_killAt = point;
            FileCommit::SetCrashPointHook(&KillAtPoint);
            return SaveTo(path) ? 0 : 1;
        });
        if (WIFEXITED(status)) { // the save has fewer crash points: it ran through
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(Whole(path), newVersion_);
            EXPECT_EQ(Names(Files(path)), Expected(path, 2, 1, newCopies_));
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const Version found = Whole(path);
        EXPECT_TRUE(found == oldVersion_ || found == newVersion_)
            << "a mix, or a project that does not open with its undo points";
        (found == oldVersion_ ? oldSeen : newSeen) += 1;
        // What the cut-off save left beside the project that opens, for the table.
        const QStringList whole = found == oldVersion_ ? before : Expected(path, 2, 1, newCopies_);
        QStringList left;
        for (const QString& name : Names(Files(path)))
            if (!whole.contains(name))
                left << QString(name).replace(QString("kill%1").arg(point), "P").section('/', 0, 1);
        left.removeDuplicates();
        table << QString("%1 | %2 | %3").arg(point, 3).arg(found == oldVersion_ ? "old" : "new", -3)
                     .arg(left.isEmpty() ? "-" : left.join(", "));
        // The next save removes what the cut-off one left.
        ASSERT_TRUE(SaveTo(path));
        EXPECT_EQ(Names(Files(path)), Expected(path, 2, 1, newCopies_));
        EXPECT_EQ(Whole(path), newVersion_);
    }
    std::cout << table.join("\n").toStdString() << std::endl;
    // Kills fell before and after the commit point.
    EXPECT_GT(oldSeen, 3);
    EXPECT_GT(newSeen, 0);
}

// A project of the older layout keeps its preset copies in the data folder
// itself and names no folder for them: it opens whole, and a save over it puts
// the new copies into their folder and removes the old ones.
TEST_F(ProjectSaveSafety, AnOlderLayoutOpensWithItsCopiesAndASaveOverItMovesThem)
{
    MakeVersions();
    const QString path = CopyProject(Work("a.noctaro"), "older");
    const QString data = DeriveProjectNames(path).dataFolder;
    {
        QSettings ini(path, QSettings::IniFormat);
        const QString copies = PresetFiles::ProjectCopyFolder(ini, data);
        ASSERT_NE(copies, data);
        for (const QString& copy : QDir(copies).entryList(QDir::Files))
            ASSERT_TRUE(QFile::rename(copies + "/" + copy, data + "/" + copy));
        ASSERT_TRUE(QDir(copies).removeRecursively());
        ini.remove(PresetFiles::PROJECT_COPIES_KEY);
    }
    EXPECT_EQ(Whole(path), oldVersion_);
    ASSERT_TRUE(SaveTo(path));
    EXPECT_EQ(Whole(path), newVersion_);
    EXPECT_EQ(Names(Files(path)), Expected(path, 2, 1, newCopies_));
}

// Each data file is stored once: an undo point of an unchanged series holds the
// same pixel files as the project, and the project keeps one copy of each (equal
// files under several names share their storage).
TEST_F(ProjectSaveSafety, ProjectStoresEachDataFileOnce)
{
    MakeVersions();
    WriteUndoPoint(0);
    host.SetUndoLevel(0);
    const QString path = Work("b.noctaro");
    ASSERT_TRUE(SaveTo(path)); // over itself, now with one undo point
    const QString data = DeriveProjectNames(path).dataFolder;
    QSettings named(path, QSettings::IniFormat);
    const QString timeline = TimelineParent(named, data);
    ASSERT_TRUE(QFileInfo(UndoFolder(timeline, 0) + "/undo.noctarodata").isDir());

    std::map<QByteArray, QString> contents;
    std::map<ino_t, qint64> stored;
    QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        if (stored.count(st.st_ino))
            continue; // another name of a file already counted
        stored[st.st_ino] = st.st_size;
        const QByteArray bytes = ReadAll(file);
        EXPECT_FALSE(contents.count(bytes)) << file.toStdString() << " repeats " << contents[bytes].toStdString();
        contents[bytes] = file;
    }
    qint64 total = 0, pixels = 0;
    for (const auto& [inode, size] : stored)
        total += size;
    QSettings ini(path, QSettings::IniFormat);
    unsigned generation = 0;
    ASSERT_TRUE(SeriesOps::StoredGeneration(ini, generation));
    for (int i = 0; i < 2; ++i)
        pixels += QFileInfo(SeriesOps::ImageFilePath(data, i, generation)).size() +
                  QFileInfo(SeriesOps::WeightFilePath(data, i, generation)).size();
    EXPECT_GT(pixels, 2 * 100000);
    EXPECT_LE(total, pixels + 8192) << "pixel bytes " << pixels << ", stored " << total;
    // The undo point still opens with its own pixels.
    EXPECT_EQ(Loaded(UndoFolder(timeline, 0) + "/undo.noctaro"), newPixels_);
}

} // namespace
