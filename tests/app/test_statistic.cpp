// Usage counters: statistic.ini round trips (fresh, malformed, hand-edited),
// sums and maxima, unknown names, reports from two threads at once and a write
// that fails.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

#include "app/hdrstatistic.h"

namespace {

// Drives HDRStatistic against a statistic.ini in a temporary folder that is new for each test. Two
// views of a counter are compared: the object's Value() and the file as a separate QSettings reads
// it. Constructing the object already reads and writes the file, so a test prepares the file
// first. HandleValue is expected to have updated both views by the time it returns.
class StatisticTest : public ::testing::Test {
protected:
    QString Folder() const { return dir_.path() + "/"; }
    QString File() const { return Folder() + "statistic.ini"; }
    // QSettings can be neither copied nor moved, so this return by value relies on C++17 building
    // the object directly in the caller.
    QSettings Ini() const { return QSettings(File(), QSettings::IniFormat); }
    void WriteRaw(const QByteArray& text)
    {
        QFile f(File());
        // A failing ASSERT leaves only this helper, not the calling test. On success f closes at
        // the end of the scope, so the text is on disk before an HDRStatistic reads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QTemporaryDir dir_;
};

TEST_F(StatisticTest, FirstStartWritesEveryKey)
{
    HDRStatistic s(Folder());
    ASSERT_TRUE(QFile::exists(File()));
    QSettings ini(File(), QSettings::IniFormat);
    // The total covers the heading keys below as well as the counters, so a new counter changes
    // it.
    EXPECT_EQ(ini.allKeys().size(), 81);
    EXPECT_EQ(ini.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(ini.value("VERSION_FAMILY").toString(), "Noctaro");
    EXPECT_EQ(ini.value("VERSION").toInt(), 200);
    EXPECT_EQ(ini.value("VERSION_BUILD").toInt(), 2653);
    // The default of -1 tells a key that is absent from one stored as 0.
    for (const auto& c : HDRStatistic::kCounters)
        EXPECT_EQ(ini.value(c.key, -1).toInt(), 0) << c.key;

    s.HandleValue("m_iProgramStarted", 1);
    EXPECT_EQ(Ini().value("m_iProgramStarted").toInt(), 1);
    EXPECT_FALSE(s.LastWriteFailed());
}

TEST_F(StatisticTest, SumsAndMaxima)
{
    // One object takes all steps in order, so each expected value builds on the earlier ones. Sums
    // add: m_iWindowsResetted goes 1, 0, -3. Maxima start at 0 and keep the larger value, so -5
    // leaves m_iHighestPPCalcTime at 0.
    HDRStatistic s(Folder());
    struct Step {
        const char* key;
        int amount;
        int expected;
    } steps[] = {
        {"m_iImagesSaved", 1, 1},           {"m_iImagesSaved", 5, 6},
        {"m_iWindowsResetted", 1, 1},       {"m_iWindowsResetted", -1, 0},
        {"m_iWindowsResetted", -3, -3},     {"m_iLargestImageLoaded", 24000000, 24000000},
        {"m_iLargestImageLoaded", 24000000, 24000000}, {"m_iLargestImageLoaded", 100, 24000000},
        {"m_iHighestPPCalcTime", -5, 0},    {"m_iHighestPPCalcTime", 1500, 1500},
        {"m_iSeriesHighestImageAmount", 3, 3}, {"m_iSeriesHighestImageAmount", 2, 3},
    };
    for (const Step& st : steps) {
        s.HandleValue(st.key, st.amount);
        EXPECT_EQ(s.Value(st.key), st.expected) << st.key << " " << st.amount;
        EXPECT_EQ(Ini().value(st.key).toInt(), st.expected) << st.key;
    }
    // A reopened object reads the file back.
    HDRStatistic again(Folder());
    // Compared with s and not with st.expected, which is an intermediate value for repeated keys:
    // m_iImagesSaved passes 1 before it ends at 6.
    for (const Step& st : steps)
        EXPECT_EQ(again.Value(st.key), s.Value(st.key)) << st.key;
}

TEST_F(StatisticTest, UnknownNamesChangeNothingButRewriteTheFile)
{
    HDRStatistic s(Folder());
    s.HandleValue("m_iAboutOpened", 2);
    // With the file gone, the 2 found below can only come from the counters held in memory,
    // written out by a call whose own name is unknown.
    ASSERT_TRUE(QFile::remove(File()));
    s.HandleValue("m_iSequencePlayerOpened", 1);
    s.HandleValue("m_iaboutopened", 1); // names are case-sensitive
    ASSERT_TRUE(QFile::exists(File()));
    EXPECT_EQ(Ini().value("m_iAboutOpened").toInt(), 2);
    EXPECT_FALSE(Ini().contains("m_iSequencePlayerOpened"));
    EXPECT_EQ(s.Value("m_iSequencePlayerOpened"), 0);
}

TEST_F(StatisticTest, MalformedAndHandEditedFiles)
{
    // Three values are no usable number: a word, an empty value, and 3,4, which QSettings reads as
    // a list. They count as 0 without disturbing the valid 12.
    WriteRaw("[General]\n"
             "m_iImagesSaved=seven\n"
             "m_iProjectsLoaded=12\n"
             "m_iHelpOpened=3,4\n"
             "this line is no key value pair\n"
             "\x01\x02\x03=\xff\xfe\n"
             "MyOwnNote=keep me\n"
             "m_iUndoSaved=\n");
    HDRStatistic s(Folder());
    EXPECT_EQ(s.Value("m_iImagesSaved"), 0);
    EXPECT_EQ(s.Value("m_iProjectsLoaded"), 12);
    EXPECT_EQ(s.Value("m_iHelpOpened"), 0);
    EXPECT_EQ(s.Value("m_iUndoSaved"), 0);
    s.HandleValue("m_iProjectsLoaded", 1);
    QSettings ini(File(), QSettings::IniFormat);
    // Writing replaces the unusable text with the counter's 0, while a key that is no counter
    // keeps its value.
    EXPECT_EQ(ini.value("m_iImagesSaved").toString(), "0");
    EXPECT_EQ(ini.value("m_iProjectsLoaded").toInt(), 13);
    EXPECT_EQ(ini.value("MyOwnNote").toString(), "keep me");
}

TEST_F(StatisticTest, ReportsFromTwoThreadsAreAllCounted)
{
    HDRStatistic s(Folder());
    constexpr int kReports = 40;
    std::thread batch([&] {
        for (int i = 0; i < kReports; ++i) {
            // The amounts run from 0 to 39, so the maximum must end at kReports - 1. Both threads
            // raise m_iBenchmarkOpened, and one lost update would leave it below 80.
            s.HandleValue("m_iLargestImageLoaded", i);
            s.HandleValue("m_iBenchmarkOpened", 1);
        }
    });
    for (int i = 0; i < kReports; ++i)
        s.HandleValue("m_iBenchmarkOpened", 1);
    // The thread uses s by reference, and the totals are final only once it has ended.
    batch.join();
    EXPECT_EQ(s.Value("m_iBenchmarkOpened"), 2 * kReports);
    EXPECT_EQ(s.Value("m_iLargestImageLoaded"), kReports - 1);
    EXPECT_EQ(Ini().value("m_iBenchmarkOpened").toInt(), 2 * kReports);
}

TEST_F(StatisticTest, FailedWriteIsNoticedAndCountingGoesOn)
{
    // A folder in the file's place cannot be written.
    ASSERT_TRUE(QDir().mkpath(File()));
    HDRStatistic s(Folder());
    EXPECT_TRUE(s.LastWriteFailed());
    s.HandleValue("m_iHelpOpened", 1);
    EXPECT_TRUE(s.LastWriteFailed());
    EXPECT_EQ(s.Value("m_iHelpOpened"), 1);
    ASSERT_TRUE(QDir(File()).removeRecursively());
    s.HandleValue("m_iHelpOpened", 1);
    EXPECT_FALSE(s.LastWriteFailed());
    // The 2 includes the report made while writing failed: it stayed in memory and reached the
    // file with the next successful write.
    EXPECT_EQ(Ini().value("m_iHelpOpened").toInt(), 2);
}

} // namespace
