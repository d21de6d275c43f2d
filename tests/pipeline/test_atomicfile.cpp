// The atomic writer: a complete write replaces the target, a short write (file-size
// limit standing in for a full disk) keeps the old target and leaves no temporary,
// leftovers of dead processes are removed at the next save and live ones are not.
#include <gtest/gtest.h>

#include "pipeline/atomicfile.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Saves files through AtomicFile in a temporary directory of each test's own, then checks the
// target's bytes and which names are left in the directory. Helpers prepare old targets and
// leftovers with plain writes, so that the state before a save does not depend on the writer under
// test. The test hook is set through a static call and refers to locals of the test, so it is
// cleared before they go. ReadAll returns the same empty array for an unreadable file as for an
// empty one.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT needs a void function and leaves only this helper, not the calling test. The file is
// flushed and closed when f goes out of scope.
void WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QStringList Hidden(const QString& dir)
{
    // Temporaries start with a dot, so without QDir::Hidden a leftover would not be listed and the
    // checks would pass wrongly.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

// The pid of a process that ran and is gone.
qint64 DeadPid()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    int status = 0;
    // Until it is reaped, the ended child stays in the process table and its pid would still count
    // as existing.
    waitpid(pid, &status, 0);
    return pid;
}

TEST(AtomicFile, ReplacesTheTargetWholeAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("result.bin");
    WriteRaw(target, "old content");
    QString error;
    ASSERT_TRUE(AtomicFile::WriteFile(target, QByteArray(100000, 'n'), &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray(100000, 'n'));
    EXPECT_EQ(Hidden(dir.path()), QStringList{"result.bin"});
}

TEST(AtomicFile, ShortWriteKeepsTheOldFileAndRemovesTheTemporary)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("result.bin");
    WriteRaw(target, "old content");
    QString error;
    bool written = false;
    {
        // 4096 lies below the 10000 bytes to write, so the write stops partway. The inner scope
        // lifts the limit before the checks run.
        const testsupport::FileSizeLimit full(4096);
        written = AtomicFile::WriteFile(target, QByteArray(10000, 'n'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target), QByteArray("old content"));
    EXPECT_EQ(Hidden(dir.path()), QStringList{"result.bin"});
}

TEST(AtomicFile, NextSaveRemovesLeftoversOfDeadSavesOnly)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("photo.tif");
    const QString dead = dir.filePath(QStringLiteral(".photo.tif.%1-3.part").arg(DeadPid()));
    // The parent process is still running, so this leftover must count as a save in progress.
    const QString live = dir.filePath(QStringLiteral(".photo.tif.%1-7.part").arg(getppid()));
    // Its process is dead too, so only the name protects it: "photo.tiff" begins with "photo.tif"
    // but is another target.
    const QString otherTarget = dir.filePath(QStringLiteral(".photo.tiff.%1-3.part").arg(DeadPid()));
    for (const QString& p : {dead, live, otherTarget})
        WriteRaw(p, "partial");
    ASSERT_TRUE(AtomicFile::WriteFile(target, "new"));
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_TRUE(QFile::exists(live));
    EXPECT_TRUE(QFile::exists(otherTarget));
}

TEST(AtomicFile, RecognisesOnlyItsOwnTemporaries)
{
    struct Case {
        const char* file;
        bool temp;
    };
    // Each rejected name breaks one part of the form: the leading dot, the target name, two
    // numbers joined by a dash, or the ending.
    const Case cases[] = {
        {".a.tif.12-0.part", true},      {".a.tif.1-999.part", true},   {"a.tif.12-0.part", false},
        {".a.tif.12.part", false},       {".a.tif.x-0.part", false},    {".a.tif.12-0.parts", false},
        {".a.tiff.12-0.part", false},    {".a.tif.12-0-1.part", false}, {".a.tif..part", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AtomicFile::IsTempOf(QString::fromLatin1(c.file), "a.tif"), c.temp) << c.file;
}

TEST(AtomicFile, HookSeesEveryStageInOrder)
{
    QTemporaryDir dir;
    std::vector<AtomicFile::EStage> stages;
    AtomicFile::SetTestHook([&](AtomicFile::EStage s, qint64) { stages.push_back(s); });
    const bool ok = AtomicFile::WriteFile(dir.filePath("x"), "abc");
    // Cleared before the ASSERT, which could return early and leave the hook pointing at the dead
    // vector.
    AtomicFile::SetTestHook(nullptr);
    ASSERT_TRUE(ok);
    const std::vector<AtomicFile::EStage> expected = {AtomicFile::EStage::Write, AtomicFile::EStage::Synced,
                                                      AtomicFile::EStage::Renamed};
    EXPECT_EQ(stages, expected);
}

// Writes of a byte each are gathered into writes of up to 1 MiB; position, seek
// and read-back (which some encoders use to patch headers) see every byte at once.
TEST(AtomicFile, SmallWritesAreGatheredAndPositionsStayExact)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("gathered.bin");
    int writes = 0;
    AtomicFile::SetTestHook([&](AtomicFile::EStage s, qint64) { writes += s == AtomicFile::EStage::Write; });
    QByteArray expected;
    {
        AtomicFile::CWriter writer(target);
        for (int i = 0; i < 3 * 1024 * 1024; ++i) {
            const char c = char('a' + i % 26);
            ASSERT_TRUE(writer.Write(&c, 1));
            expected += c;
        }
        EXPECT_EQ(writer.Tell(), expected.size());
        ASSERT_TRUE(writer.Seek(1, SEEK_SET));
        // Offset 1 of the repeating alphabet gives "bcd", bytes that were written singly.
        char back[3] = {};
        EXPECT_EQ(writer.Read(back, 3), 3);
        EXPECT_EQ(QByteArray(back, 3), expected.mid(1, 3));
        ASSERT_TRUE(writer.Seek(2, SEEK_SET));
        ASSERT_TRUE(writer.Write("XY", 2));
        expected.replace(2, 2, "XY");
        EXPECT_EQ(writer.Tell(), 4);
        const QByteArray large(2 << 20, 'L');
        // The patch left the position at 4; without this seek the large block would overwrite the
        // start.
        ASSERT_TRUE(writer.Seek(0, SEEK_END));
        ASSERT_TRUE(writer.Write(large));
        expected += large;
        ASSERT_TRUE(writer.Commit());
    }
    AtomicFile::SetTestHook(nullptr);
    EXPECT_EQ(ReadAll(target), expected);
    // Three writes for the 3 MiB of single bytes and one for the patch leave two for the 2 MiB
    // block.
    EXPECT_LE(writes, 6);
}

// The new file takes the mode of the one it replaces; a new name gets the usual mode.
TEST(AtomicFile, ReplacingAFileKeepsItsMode)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("private.bin");
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(AtomicFile::WriteFile(target, "first"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // With a umask of 022, for example, the new file gets 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    // 0400 is the telling case: an ordinary user cannot open such a target for writing, but
    // replacing it by rename needs write permission only on the directory.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604), mode_t(0400)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode), 0);
        ASSERT_TRUE(AtomicFile::WriteFile(target, "again"));
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

} // namespace
