// The batch file sorting: the name-mask rule, the names it builds and copying
// originals without ever losing one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "batch/batch_fixture.h"
#include "batch/batchresort.h"

namespace {

// Runs table tests over the pure name functions, which clean a mask, build a file name from it and
// cut off an ending, and file tests over SortSeries. The fixture makes two temporary folders:
// Original writes source files into src, and SortSeries copies them out, mostly into dst. Each
// file test then compares the reported copies, removed originals and failures with what is really
// on disk, since a result list alone would not show a lost photo.
TEST(BatchResortMask, ForbiddenCharactersBecomeUnderscoresEverywhere)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Name_###_##", "Name_###_##"},
        {"a.b.c", "a_b_c"},
        {"x/y\\z", "x_y_z"},
        {"Föhn ü", "F_hn _"},
        {"A 1#&$+-()", "A 1#&$+-()"},
        {"%s%n", "_s_n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Decoded from UTF-8 first, so "ö" is one character and becomes one underscore, not one
        // for each of its two bytes.
        const QString in = QString::fromUtf8(c.in);
        const QString out = BatchResort::SanitizeMask(in);
        EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(out.size(), in.size());
    }
}

TEST(BatchResortMask, NamesFromMasks)
{
    // The first run of # takes the series number and the second the file number, padded with zeros
    // to the run's length; a longer number is not cut (12 in "A#" gives "A12"). A missing run is
    // appended as _### or _##, so "" gives "_001_01", and a third run is filled with 0.
    struct Case {
        const char* mask;
        int series, file;
        const char* name;
    } cases[] = {
        {"Name_###_##", 1, 1, "Name_001_01"},
        {"Name_###_##", 1, 2, "Name_001_02"},
        {"", 1, 1, "_001_01"},
        {"A#", 1, 1, "A1_01"},
        {"A#", 12, 3, "A12_03"},
        {"#_#_#", 4, 5, "4_5_0"},
        {"%d%s", 7, 1, "_d_s_007_01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchResort::FileName(c.mask, c.series, c.file), QString(c.name)) << c.mask;
    // The last dot counts, and the ending keeps its dot and its case.
    EXPECT_EQ(BatchResort::Ending("a.b.JPG"), ".JPG");
    EXPECT_EQ(BatchResort::Ending("photo"), "");
}

class BatchResortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(src.isValid());
        ASSERT_TRUE(dst.isValid());
    }
    QString Original(const QString& name, const QByteArray& bytes)
    {
        const QString path = src.filePath(name);
        EXPECT_TRUE(batchtest::WriteBytes(path, bytes));
        return path;
    }
    QTemporaryDir src, dst;
};

TEST_F(BatchResortTest, DeleteOriginalsLeavesEachOriginalOrAByteIdenticalCopy)
{
    const QStringList files = {Original("IMG_1.jpg", "first"), Original("IMG_2.jpg", "second"),
                               Original("raw.cr2", "third")};
    // A file already holding the second name: that copy fails and its original stays.
    ASSERT_TRUE(batchtest::WriteBytes(dst.filePath("Name_001_02.jpg"), "occupied"));
    // Taken before sorting, because files[0] and files[2] no longer exist afterwards.
    const QByteArray hashes[3] = {batchtest::Hash(files[0]), batchtest::Hash(files[1]), batchtest::Hash(files[2])};
    const BatchResort::SResult r = BatchResort::SortSeries(files, dst.path(), QString(), "Name_###_##", 1, true);
    // The failed second file still uses up its number: the third becomes 03, not 02.
    EXPECT_EQ(r.copies, QStringList({dst.filePath("Name_001_01.jpg"), dst.filePath("Name_001_03.cr2")}));
    EXPECT_EQ(r.removedOriginals, QStringList({files[0], files[2]}));
    ASSERT_EQ(r.failures.size(), 1);
    EXPECT_TRUE(r.failures[0].startsWith(files[1]));
    EXPECT_EQ(batchtest::Hash(dst.filePath("Name_001_01.jpg")), hashes[0]);
    EXPECT_EQ(batchtest::Hash(files[1]), hashes[1]);
    EXPECT_EQ(batchtest::ReadBytes(dst.filePath("Name_001_02.jpg")), QByteArray("occupied"));
    EXPECT_EQ(batchtest::Hash(dst.filePath("Name_001_03.cr2")), hashes[2]);
}

TEST_F(BatchResortTest, SortingIntoTheSourceFolderNeverRemovesTheOnlyCopy)
{
    const QStringList files = {Original("Name_001_01.jpg", "self")};
    // Series 1, file 1 builds exactly the original's own name, so source and destination are the
    // same file.
    const BatchResort::SResult r = BatchResort::SortSeries(files, src.path(), QString(), "Name_###_##", 1, true);
    EXPECT_TRUE(r.removedOriginals.isEmpty());
    EXPECT_EQ(batchtest::ReadBytes(files[0]), QByteArray("self"));
}

TEST_F(BatchResortTest, SubfolderPerSeriesAndTitlesThatWouldLeaveTheFolder)
{
    const QStringList files = {Original("a.png", "a")};
    // "S#" has one run, so the file number is appended: S2_01.
    const BatchResort::SResult r = BatchResort::SortSeries(files, dst.path(), "a_png", "S#", 2, false);
    EXPECT_EQ(r.copies, QStringList({dst.filePath("a_png/S2_01.png")}));
    EXPECT_TRUE(QFile::exists(files[0]));
    for (const char* title : {"..", "../up", "x/y"}) {
        // Deleting is switched on here, so a refused title must also leave the original in place.
        const BatchResort::SResult bad = BatchResort::SortSeries(files, dst.path(), title, "S#", 2, true);
        EXPECT_TRUE(bad.copies.isEmpty()) << title;
        EXPECT_EQ(bad.failures.size(), 1) << title;
    }
    EXPECT_TRUE(QFile::exists(files[0]));
    EXPECT_FALSE(QDir(dst.path() + "/..").exists("S2_01.png"));
}

} // namespace
