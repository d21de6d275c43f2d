// Listing and filtering a batch source folder, and the grouping rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

#include "batch/batchgrouping.h"
#include "batch/batchscan.h"
#include "batch/batch_fixture.h"

namespace {

// Follows a source folder from its listing to its series: ListFolder returns full paths in order,
// Filter narrows them by a type mask and a text, SeriesTitle derives a title from a file name, and
// BatchGrouping picks the series a photo joins. The scan tests work on real files that Touch
// creates in a temporary folder, and Names cuts the results down to bare file names so that
// expectations do not depend on that folder's path. The grouping tests need no files: they pass in
// sizes, photo counts and scores, and update the series views themselves between calls.
QStringList Names(const QStringList& paths)
{
    QStringList names;
    for (const QString& p : paths)
        names += p.mid(p.lastIndexOf('/') + 1);
    return names;
}

class BatchScanTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Touch(const QString& name)
    {
        const QString path = dir.filePath(name);
        // Creates the parent folders first, so names such as "sub/deeper/x.png" can be written
        // directly.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(batchtest::WriteBytes(path, "x"));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(BatchScanTest, SortsDescendingIgnoringCaseAndFiltersByEnding)
{
    for (const char* name : {"B.jpg", "a.JPG", "c.txt"})
        Touch(name);
    const QStringList listed = BatchScan::ListFolder(dir.path(), false);
    // "B.jpg" before "a.JPG" shows that case is ignored: by character code, descending order would
    // put the lowercase "a" ahead of "B".
    EXPECT_EQ(Names(listed), QStringList({"c.txt", "B.jpg", "a.JPG"}));
    const QStringList kept = BatchScan::Filter(listed, BatchScan::ALL_IMAGES, QString());
    EXPECT_EQ(Names(kept), QStringList({"B.jpg", "a.JPG"}));
}

TEST_F(BatchScanTest, DotlessNamesOnlyWhenRecursive)
{
    Touch("photo");
    Touch("sub/deeper/x.png");
    // Nothing is left in the flat listing: "photo" has no dot, and "sub" is not entered.
    EXPECT_TRUE(BatchScan::ListFolder(dir.path(), false).isEmpty());
    const QStringList deep = BatchScan::ListFolder(dir.path(), true);
    EXPECT_EQ(Names(deep), QStringList({"x.png", "photo"}));
    // The recursive listing lets "photo" through, but the type mask drops it for lack of an
    // ending.
    EXPECT_EQ(Names(BatchScan::Filter(deep, BatchScan::ALL_IMAGES, QString())), QStringList({"x.png"}));
}

TEST_F(BatchScanTest, TextFilterLooksAtTheNamePartWithItsSlash)
{
    const QStringList paths = {Touch("IMG_1.jpg"), Touch("img_2.tif"), Touch("other.png"), Touch("sub/img.cr2")};
    // The text is searched, ignoring case, in the file name with its leading slash. So "/" matches
    // everything, and "/img_" ties the match to the start of the name, which leaves out "/img.cr2"
    // for its missing underscore. An empty text restricts nothing, and the input order is kept.
    struct Case {
        QString filter;
        int mask;
        QStringList expected;
    } cases[] = {
        {"/", BatchScan::ALL_IMAGES, {"IMG_1.jpg", "img_2.tif", "other.png", "img.cr2"}},
        {"img", BatchScan::ALL_IMAGES, {"IMG_1.jpg", "img_2.tif", "img.cr2"}},
        {"/img_", BatchScan::ALL_IMAGES, {"IMG_1.jpg", "img_2.tif"}},
        {"", BatchScan::TYPE_JPEG | BatchScan::TYPE_PNG, {"IMG_1.jpg", "other.png"}},
        {"", BatchScan::TYPE_RAW, {"img.cr2"}},
        // The folder name "sub" is not part of the compared name.
        {"sub", BatchScan::ALL_IMAGES, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(BatchScan::Filter(paths, c.mask, c.filter)), c.expected) << c.filter.toStdString();
}

TEST_F(BatchScanTest, MaskTableAdmitsFortySevenEndings)
{
    QStringList all = BatchScan::EndingsForMask(BatchScan::ALL_IMAGES);
    EXPECT_EQ(all.size(), 47);
    // removeDuplicates returns how many entries it removed, so 0 means that no ending occurs
    // twice.
    EXPECT_EQ(all.removeDuplicates(), 0);
    const int bits[] = {1, 2, 4, 8, 16, 32};
    // The counts add up to the full list: 3 + 3 + 3 + 23 + 1 + 14 = 47.
    const int counts[] = {3, 3, 3, 23, 1, 14};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(BatchScan::EndingsForMask(bits[i]).size(), counts[i]) << bits[i];
    EXPECT_TRUE(BatchScan::EndingsForMask(BatchScan::TYPE_TIFF).contains(".tif32"));
    // A mask without bits admits nothing; it does not mean "no restriction".
    EXPECT_TRUE(BatchScan::EndingsForMask(0).isEmpty());
}

TEST_F(BatchScanTest, SymlinkedDuplicateListedOnceAndNonAsciiNamesKept)
{
    const QString photo = Touch(QString::fromUtf8("Straße_ü.jpg"));
    ASSERT_TRUE(QFile::link(photo, dir.filePath("alias.jpg")));
    // Same name but a different file, so it must stay. Duplicates are recognised by the file a
    // path leads to, not by name: of three entries, only the alias goes.
    Touch("sub/Straße_ü.jpg");
    const QStringList listed = BatchScan::ListFolder(dir.path(), true);
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(Names(listed).count(QString::fromUtf8("Straße_ü.jpg")), 2);
    EXPECT_FALSE(Names(listed).contains("alias.jpg"));
}

TEST_F(BatchScanTest, MissingFolderAndStoppedWalkGiveNothingFurther)
{
    EXPECT_TRUE(BatchScan::ListFolder(dir.filePath("missing"), true).isEmpty());
    // An empty path gives an empty list rather than the contents of the current folder.
    EXPECT_TRUE(BatchScan::ListFolder(QString(), false).isEmpty());
    Touch("a.jpg");
    // Already set before the walk begins, so not even a.jpg may be listed.
    std::atomic_bool stop{true};
    EXPECT_TRUE(BatchScan::ListFolder(dir.path(), true, &stop).isEmpty());
}

TEST(BatchSeriesTitle, FromTheFirstFileName)
{
    // The last dot is replaced by an underscore and earlier dots stay. Without a dot the whole
    // name serves as both parts, hence "scan_scan".
    EXPECT_EQ(BatchScan::SeriesTitle("/x/IMG_0001.CR2"), "IMG_0001_CR2");
    EXPECT_EQ(BatchScan::SeriesTitle("scan"), "scan_scan");
    EXPECT_EQ(BatchScan::SeriesTitle("a.b.jpg"), "a.b_jpg");
    // Distinct non-ASCII names keep distinct titles.
    EXPECT_NE(BatchScan::SeriesTitle(QString::fromUtf8("Ölbild.jpg")), BatchScan::SeriesTitle(QString::fromUtf8("Älbild.jpg")));
}

TEST(BatchGrouping, ThresholdAndLuminanceGate)
{
    // Very bright and very dark photos get the lower threshold 0.4, mid brightness 0.5.
    EXPECT_NEAR(BatchGrouping::Threshold(0.9f), 0.4f, 1e-6);
    EXPECT_NEAR(BatchGrouping::Threshold(0.1f), 0.4f, 1e-6);
    EXPECT_NEAR(BatchGrouping::Threshold(0.5f), 0.5f, 1e-6);
    EXPECT_FALSE(BatchGrouping::LuminanceAdmitted(0.96f));
    EXPECT_FALSE(BatchGrouping::LuminanceAdmitted(0.005f));
    // Every comparison with NaN is false, so a gate that only tested for "too dark" or "too
    // bright" would let it through.
    EXPECT_FALSE(BatchGrouping::LuminanceAdmitted(std::nanf("")));
    EXPECT_TRUE(BatchGrouping::LuminanceAdmitted(0.5f));
}

TEST(BatchGrouping, FixedSizesFillTheLastMatchingSeries)
{
    using V = BatchGrouping::SSeriesView;
    // Sizes A, B, A at N = 2: the third photo joins the first series.
    QVector<V> series;
    // Both sizes have the same pixel count, so width and height must be compared separately: a
    // rotated photo opens its own series.
    const unsigned sizes[3][2] = {{400, 300}, {300, 400}, {400, 300}};
    QVector<int> targets;
    for (const auto& s : sizes) {
        const int t = BatchGrouping::FixedTarget(series, s[0], s[1], 2);
        targets += t;
        // A negative target means "open a new series". The function only chooses, so the test has
        // to record each choice before asking for the next photo.
        if (t < 0)
            series.append({1, s[0], s[1]});
        else
            ++series[t].photos;
    }
    EXPECT_EQ(targets, QVector<int>({-1, -1, 0}));
    // Five equal at N = 5: three form a series, the fourth and fifth are refused.
    series.clear();
    int refused = 0;
    for (int i = 0; i < 5; ++i) {
        const int t = BatchGrouping::FixedTarget(series, 400, 300, 5);
        if (t < 0)
            series.append({1, 400, 300});
        else if (BatchGrouping::Refuses(series, t))
            ++refused;
        else
            ++series[t].photos;
    }
    EXPECT_EQ(series.size(), 1);
    EXPECT_EQ(series[0].photos, 3);
    EXPECT_EQ(refused, 2);
    // N = 1: every photo opens a series.
    EXPECT_EQ(BatchGrouping::FixedTarget({{1, 400, 300}}, 400, 300, 1), -1);
}

TEST(BatchGrouping, AutomaticTakesANearPerfectMatchOrTheBestAboveThreshold)
{
    // Only the first value of each view, the photo count, differs: index 1 already holds three
    // photos and is full, the others have room.
    const QVector<BatchGrouping::SSeriesView> series = {{1, 9, 9}, {3, 9, 9}, {2, 9, 9}, {1, 9, 9}};
    struct Case {
        float L;
        QVector<float> scores;
        int expected;
    } cases[] = {
        {0.5f, {0.6f, 1.0f, 0.7f, 0.2f}, 2},  // full series 1 is skipped
        {0.5f, {0.995f, 0.0f, 0.98f, 0.0f}, 0}, // 0.99 takes at once, even after a better one was seen
        {0.5f, {0.5f, 0.0f, 0.5f, 0.5f}, -1},   // at the threshold is not above it
        {0.9f, {0.45f, 0.0f, 0.0f, 0.0f}, 0},   // bright photo: threshold 0.4
        {0.5f, {0.7f, 0.0f, 0.0f, 0.7f}, 3},   // a tie keeps the later series
    };
    // Scores are fetched by series index through the callback. In the first case the 1.0 of the
    // full series is ignored, and 0.7 at index 2 beats 0.6 and lies above the threshold of 0.5.
    for (const Case& c : cases)
        EXPECT_EQ(BatchGrouping::AutomaticTarget(series, c.L, [&](int i) { return c.scores[i]; }), c.expected)
            << c.L;
}

} // namespace
