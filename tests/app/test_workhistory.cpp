// The work history read from hand-written entry files in a temporary folder:
// validity, lists, the duplicate removal, the clean-up limits, clearing, and the
// thumbnail path beside an entry.
#include "app/workhistory.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// History entries are INI files named by number, and the tests write them directly. Each test
// calls Bind() first: history_ starts with an empty folder because folder_ is set in SetUp(), and
// Entry() writes to the path that history_ gives.
class WorkHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp() makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + "/History/";
        QDir().mkpath(folder_);
        image_ = dir_.path() + "/photo.png";
        project_ = dir_.path() + "/work.hdrproject";
        Touch(image_);
        Touch(project_);
    }
    static void Touch(const QString& path)
    {
        QFile f(path);
        // ASSERT_TRUE returns from this helper and not from the calling test, which goes on with a
        // recorded failure.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Writes entry n with the given keys (a value of QVariant() leaves the key out).
    void Entry(int n, const QList<std::pair<QString, QVariant>>& keys)
    {
        // QSettings writes to disk at the latest when s is destroyed, so the file is complete when
        // Entry() returns. Keys of an existing file stay, so a test that wants exact keys needs an
        // unused number.
        QSettings s(history_.EntryPath(n), QSettings::IniFormat);
        for (const auto& [k, v] : keys)
            s.setValue(k, v);
    }
    // Family 5 passes the validity check where 3 and 4 fail. The path may name a missing file,
    // which makes the entry invalid.
    void ImageEntry(int n, const QString& path) { Entry(n, {{"IsProject", false}, {"ProductFamily", 5}, {"Images", 1}, {"ImagePath_00000", path}}); }
    void ProjectEntry(int n) { Entry(n, {{"IsProject", true}, {"ProductFamily", 5}, {"ProjectPath", project_}}); }

    QTemporaryDir dir_{QDir::tempPath() + "/hist_home_hist-XXXXXX"};
    QString folder_, image_, project_;
    CWorkHistory history_{QString()};
    void Bind() { history_ = CWorkHistory(folder_); }
};

TEST_F(WorkHistoryTest, AMissingIndexGivesEmptyLists)
{
    Bind();
    ImageEntry(1, image_);
    // Entry 1 is valid and on disk, but without a stored index GetHistoryIndex() is 0 and the
    // entry lies above it. The "stale" element shows that the list is emptied first, not added to.
    EXPECT_EQ(history_.GetHistoryIndex(), 0);
    QStringList one{"stale"}, projects, images;
    history_.CreateHistoryList(&one, true, true);
    EXPECT_TRUE(one.isEmpty());
    history_.CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_TRUE(projects.isEmpty() && images.isEmpty());
    history_.CreateHistoryList(nullptr, true, true); // a null list is ignored
}

TEST_F(WorkHistoryTest, ValidityRule)
{
    Bind();
    const QString gone = dir_.path() + "/gone.png";
    struct Case {
        QList<std::pair<QString, QVariant>> keys;
        bool valid;
        const char* what;
    };
    // The false rows break one condition at a time. Images at 0 is valid while a missing Images is
    // not, and a count of 2 with one path fails. The count 2147483647 passes with three paths, so
    // no more than three are asked for.
    const Case cases[] = {
        {{{"IsProject", false}, {"ProductFamily", 5}, {"Images", 1}, {"ImagePath_00000", image_}}, true, "image"},
        {{{"IsProject", false}, {"ProductFamily", 4}, {"Images", 1}, {"ImagePath_00000", image_}}, false, "family 4"},
        {{{"IsProject", false}, {"Images", 1}, {"ImagePath_00000", image_}}, false, "no family"},
        {{{"ProductFamily", 5}, {"Images", 1}, {"ImagePath_00000", image_}}, false, "no IsProject"},
        {{{"IsProject", false}, {"ProductFamily", 5}, {"Images", 0}}, true, "zero images"},
        {{{"IsProject", false}, {"ProductFamily", 5}}, false, "no Images"},
        {{{"IsProject", false}, {"ProductFamily", 5}, {"Images", 2}, {"ImagePath_00000", image_}}, false, "missing path"},
        {{{"IsProject", false}, {"ProductFamily", 5}, {"Images", 1}, {"ImagePath_00000", gone}}, false, "gone image"},
        {{{"IsProject", false}, {"ProductFamily", 5}, {"Images", 2147483647}, {"ImagePath_00000", image_},
          {"ImagePath_00001", image_}, {"ImagePath_00002", image_}}, true, "huge count, three paths"},
        {{{"IsProject", true}, {"ProductFamily", 5}, {"ProjectPath", project_}}, true, "project"},
        {{{"IsProject", true}, {"ProductFamily", 5}}, false, "project without path"},
        {{{"IsProject", true}, {"ProductFamily", 5}, {"ProjectPath", gone}}, false, "project gone"},
    };
    int n = 1;
    for (const Case& c : cases) {
        // A fresh number for each case keeps the keys of one row out of the next.
        Entry(n, c.keys);
        EXPECT_EQ(CWorkHistory::IsHistoryEntryValid(history_.EntryPath(n)), c.valid) << c.what;
        ++n;
    }
}

TEST_F(WorkHistoryTest, ReadersAndTheirDefaults)
{
    Bind();
    Entry(1, {{"IsProject", false}});
    const QString bare = history_.EntryPath(1);
    // The count defaults to 1 here, although ValidityRule rejects an entry without Images: a
    // reader's default says nothing about validity.
    EXPECT_EQ(CWorkHistory::GetHistoryEntryImages(bare), 1);
    EXPECT_TRUE(CWorkHistory::GetHistoryEntryFilePaths(bare).isEmpty());
    EXPECT_EQ(CWorkHistory::GetHistoryEntryTimeDate(bare), ", ");
    EXPECT_EQ(CWorkHistory::GetHistoryEntryJulianDay(bare), 134217727);
    EXPECT_EQ(CWorkHistory::GetHistoryEntryWidth(bare), -1);
    EXPECT_EQ(CWorkHistory::GetHistoryEntryHeight(bare), -1);
    EXPECT_EQ(CWorkHistory::GetHistoryEntryProductFamily(bare), -1);
    EXPECT_TRUE(CWorkHistory::GetHistoryEntryCameraData(bare).isEmpty());
    EXPECT_FALSE(CWorkHistory::IsHistoryEntryProject(history_.EntryPath(99))); // no file

    Entry(2, {{"Images", 2147483647}, {"ImagePath_00000", "a"}, {"ImagePath_00001", "b"}, {"ImagePath_00002", "c"},
              {"ImagePath_00003", "d"}, {"Date", "12.12.2026"}, {"Time", "10:00"}, {"Width", 6000}, {"Height", 4000},
              {"CameraData", "ISO 800"}, {"NumberOfDay", 2461000}});
    const QString full = history_.EntryPath(2);
    EXPECT_EQ(CWorkHistory::GetHistoryEntryFilePaths(full), QStringList({"a", "b", "c"})); // at most three
    EXPECT_EQ(CWorkHistory::GetHistoryEntryTimeDate(full), "12.12.2026, 10:00");
    EXPECT_EQ(CWorkHistory::GetHistoryEntryWidth(full), 6000);
    EXPECT_EQ(CWorkHistory::GetHistoryEntryJulianDay(full), 2461000);
    // ImagePath_00001 is left out, so "c" behind the gap is not returned although the count is 3.
    Entry(3, {{"Images", 3}, {"ImagePath_00000", "a"}, {"ImagePath_00002", "c"}});
    EXPECT_EQ(CWorkHistory::GetHistoryEntryFilePaths(history_.EntryPath(3)), QStringList({"a"})); // first gap ends it
}

TEST_F(WorkHistoryTest, ListsFollowTheNumbersAndLeaveOtherFamiliesOut)
{
    Bind();
    // With index 6, entry 3 drops out for its family, 4 for its missing image, 5 was never written
    // and 7 lies above the index. That leaves projects 2 and 6 and image 1.
    history_.SetHistoryIndex(6);
    ImageEntry(1, image_);
    ProjectEntry(2);
    Entry(3, {{"IsProject", false}, {"ProductFamily", 3}, {"Images", 1}, {"ImagePath_00000", image_}});
    ImageEntry(4, dir_.path() + "/gone.png");
    ProjectEntry(6);
    ImageEntry(7, image_); // above the index
    QStringList projects, images;
    history_.CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(projects, QStringList({history_.EntryPath(2), history_.EntryPath(6)}));
    EXPECT_EQ(images, QStringList({history_.EntryPath(1)}));
    QStringList only;
    // The two flags choose projects and images: false, true gives the image list; true, true gives
    // both kinds, 2 + 1 = 3 entries.
    history_.CreateHistoryList(&only, false, true);
    EXPECT_EQ(only, images);
    history_.CreateHistoryList(&only, true, true);
    EXPECT_EQ(only.size(), 3);
}

// The index is a number from a file: the largest one visits the entries on disk
// only, so lists and the duplicate removal end at once, and other names beside
// the entries are never taken for one.
TEST_F(WorkHistoryTest, TheLargestIndexVisitsOnlyTheEntriesOnDisk)
{
    Bind();
    history_.SetHistoryIndex(2147483647);
    ImageEntry(1, image_);
    ImageEntry(1000000000, image_); // ten digits
    ProjectEntry(12);
    ImageEntry(13, image_);
    // The names have ten digits with a leading zero, eight digits, a further suffix and no number.
    // Each is a copy of the valid entry 13, so the name alone can keep it out of the lists.
    for (const char* other : {"hist_0000000013.ini", "hist_00000001.ini", "hist_000000014.ini.bak", "hist_x.ini"})
        QFile::copy(history_.EntryPath(13), folder_ + other);
    QStringList projects, images;
    history_.CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(projects, QStringList{history_.EntryPath(12)});
    EXPECT_EQ(images, QStringList({history_.EntryPath(1), history_.EntryPath(13), history_.EntryPath(1000000000)}));
    // Entries 1 and 1000000000 name the same image as 13 and go; 12 is a project and stays.
    history_.HistoryRemoveDoubleEntriesByIndex(13);
    EXPECT_FALSE(QFile::exists(history_.EntryPath(1)));
    EXPECT_FALSE(QFile::exists(history_.EntryPath(1000000000)));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(13)));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(12)));
    EXPECT_TRUE(QFile::exists(folder_ + "hist_0000000013.ini")); // no entry name: left alone
}

TEST_F(WorkHistoryTest, DuplicateRemovalNeverDeletesTheEntryItself)
{
    Bind();
    history_.SetHistoryIndex(5);
    ImageEntry(0, image_);             // number 0 is examined too
    ImageEntry(2, image_);             // the entry
    ImageEntry(3, image_);             // repeat
    ImageEntry(4, dir_.path() + "/b"); // other image
    ProjectEntry(5);                   // other kind
    // Entry 2 has repeats on both sides, 0 and 3, so the removal has to look below and above the
    // given number and step over the entry itself.
    history_.HistoryRemoveDoubleEntriesByIndex(2);
    EXPECT_FALSE(QFile::exists(history_.EntryPath(0)));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(2)));
    EXPECT_FALSE(QFile::exists(history_.EntryPath(3)));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(4)));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(5)));
    // Without images every repeat of the kind and project path goes.
    ProjectEntry(1);
    history_.HistoryRemoveDoubleEntriesByIndex(5);
    EXPECT_FALSE(QFile::exists(history_.EntryPath(1)));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(5)));
}

TEST_F(WorkHistoryTest, CleanupKeepsTheHundredHighestProjects)
{
    Bind();
    history_.SetHistoryIndex(104);
    // 103 valid projects against a limit of 100 leave 103 - 100 = 3 to remove, the lowest numbers
    // 1 to 3. Each has a thumbnail so that its removal can be seen as well.
    for (int n = 1; n <= 103; ++n) {
        ProjectEntry(n);
        Touch(CWorkHistory::ThumbnailPath(history_.EntryPath(n)));
    }
    Entry(104, {{"IsProject", true}, {"ProductFamily", 5}}); // invalid: neither counted nor removed
    // The capture ends before the first check, so that failure messages reach the console and not
    // the string.
    testing::internal::CaptureStdout();
    history_.CleanupHistoryEntries();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Project entries found: 103 - 100 allowed"), std::string::npos) << out;
    size_t removes = 0;
    for (size_t at = out.find("Remove: "); at != std::string::npos; at = out.find("Remove: ", at + 1))
        ++removes;
    // Three entries and three thumbnails, one "Remove: " each.
    EXPECT_EQ(removes, 6u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(QFile::exists(history_.EntryPath(n))) << n;
        EXPECT_FALSE(QFile::exists(CWorkHistory::ThumbnailPath(history_.EntryPath(n)))) << n;
    }
    // Entry 4 is the lowest of the hundred kept, the edge where an off-by-one would show.
    EXPECT_TRUE(QFile::exists(history_.EntryPath(4)));
    EXPECT_TRUE(QFile::exists(CWorkHistory::ThumbnailPath(history_.EntryPath(4))));
    EXPECT_TRUE(QFile::exists(history_.EntryPath(104)));
}

TEST_F(WorkHistoryTest, ThumbnailPathChangesTheFileNameOnly)
{
    // The folder of this test holds "hist" and "hist_" itself.
    Bind();
    const QString entry = history_.EntryPath(17);
    const QString thumb = CWorkHistory::ThumbnailPath(entry);
    EXPECT_EQ(thumb, folder_ + "image_000000017.png");
    EXPECT_TRUE(thumb.contains("hist_home_hist-"));
    // The folder "hist.ini" stays, and prefix and suffix match without regard to case; the new
    // name has "image_" and ".png" in lower case.
    EXPECT_EQ(CWorkHistory::ThumbnailPath("/a/hist.ini/HIST_000000001.INI"), "/a/hist.ini/image_000000001.png");
}

TEST_F(WorkHistoryTest, ClearAllDeletesFilesWithADotOnly)
{
    Bind();
    ImageEntry(1, image_);
    Touch(folder_ + "image_000000001.png");
    history_.SetHistoryIndex(1);
    Touch(folder_ + "README");
    QDir().mkpath(folder_ + "sub.dir");
    history_.HistoryClearAll();
    // README has no dot and stays, while the other files are gone. sub.dir has a dot but is a
    // folder, so it stays too.
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList({"README"}));
    EXPECT_TRUE(QDir(folder_ + "sub.dir").exists());
}

} // namespace
