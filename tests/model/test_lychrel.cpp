// The Lychrel workbench on hand-written state and start files in a temporary
// folder: the refused files, one number followed to its palindrome in both
// storages with its result and checkpoint files, and the sweep's record lines.
#include "model/lychrel.h"
#include "support/engine_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A clock that advances 1 ms per reading.
Lychrel::Clock Ticks()
{
    auto t = std::make_shared<double>(0.0);
    return [t] { return *t += 1.0; };
}

TEST(Lychrel, MalformedStateFilesAreRefused)
{
    const std::pair<const char*, bool> cases[] = {
        {"/out\n0\n100\n0.5\n0\n89", true},
        {"/out\r\n0\r\n100\r\n0\r\n0\r\n0089", true},
        {"/out\n0\n100\n0\n0", false},              // missing line
        {"/out\n0\n0\n0\n0\n89", false},            // capacity 0
        {"/out\n0\n-5\n0\n0\n89", false},           // negative capacity
        {"/out\n0\n2\n0\n0\n89", false},            // below digits + 1
        {"/out\n0\n3\n0\n0\n89", true},             // exactly digits + 1
        {"/out\n0\n100000001\n0\n0\n89", false},    // above 10^8
        {"/out\n0\n100\n0\n0\n8a9", false},         // not a digit
        {"/out\n0\n100\n0\n0\n", false},            // no digits
        {"/out\nx\n100\n0\n0\n89", false},          // iteration not a number
        {"/out\n0\n100\nfast\n0\n89", false},       // seconds not a number
        {"/out\n101\n100\n0\n0\n89", false},        // beyond the limit
    };
    for (const auto& [text, ok] : cases) {
        Lychrel::SState s;
        QString error;
        EXPECT_EQ(Lychrel::ParseState(text, &s, &error), ok) << text;
        EXPECT_EQ(error.isEmpty(), ok) << text;
    }
    Lychrel::SState s;
    ASSERT_TRUE(Lychrel::ParseState("/out\n0\n100\n0\n0\n0089", &s, nullptr));
    EXPECT_EQ(s.digits, Lychrel::Digits({9, 8})); // leading zeros are not counted
}

TEST(Lychrel, CheckpointIntervals)
{
    const std::pair<long long, int> cases[] = {{1, 1},         {9, 1},         {10, 10},       {99, 10},
                                               {100, 100},     {999, 100},     {1000, 1000},   {9999, 1000},
                                               {10000, 10000}, {24999, 10000}, {25000, 25000}, {900000, 25000}};
    for (const auto& [count, interval] : cases)
        EXPECT_EQ(Lychrel::CheckpointInterval(count), interval) << count;
}

TEST(Lychrel, EightyNineReachesItsPalindromeInBothStorages)
{
    testsupport::StartEngineOnce();
    for (bool packed : {false, true}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path() + "/";
        Lychrel::SState s;
        ASSERT_TRUE(Lychrel::ParseState("x\n0\n100\n0\n0\n89", &s, nullptr));
        s.folder = folder;
        const Lychrel::Digits reached = Lychrel::RunSingle(s, packed, Ticks());
        EXPECT_EQ(Lychrel::DigitsText(reached), "8813200023188") << packed;
        EXPECT_EQ(ReadAll(folder + "0000000013.txt"), "Iteration: 24 (100) -> (13 digits) 8813200023188\r\n");
        // Below ten digits every new digit count left a checkpoint.
        const QByteArray three = ReadAll(folder + "0000000003.txt");
        const QList<QByteArray> lines = three.split('\n');
        ASSERT_EQ(lines.size(), 6) << three.toStdString();
        EXPECT_EQ(lines[0], folder.toUtf8() + "\r");
        EXPECT_EQ(lines[1], "1\r"); // written after the first step: 89 -> 187
        EXPECT_EQ(lines[2], "100\r");
        EXPECT_EQ(lines[4], "3 digits\r");
        EXPECT_EQ(lines[5], "187");
        // A checkpoint resumes where it stopped.
        Lychrel::SState resumed;
        ASSERT_TRUE(Lychrel::ParseState(three, &resumed, nullptr));
        QTemporaryDir again;
        resumed.folder = again.path() + "/";
        EXPECT_EQ(Lychrel::DigitsText(Lychrel::RunSingle(resumed, packed, Ticks())), "8813200023188");
        EXPECT_EQ(ReadAll(resumed.folder + "0000000013.txt"), "Iteration: 24 (100) -> (13 digits) 8813200023188\r\n");
    }
}

TEST(Lychrel, ARunStopsAtItsLimitAndCapacity)
{
    testsupport::StartEngineOnce();
    QTemporaryDir dir;
    Lychrel::SState s;
    ASSERT_TRUE(Lychrel::ParseState("x\n0\n5\n0\n0\n196", &s, nullptr));
    s.folder = dir.path() + "/";
    const Lychrel::Digits reached = Lychrel::RunSingle(s, false, Ticks());
    EXPECT_LE(reached.size(), 5u); // never beyond the capacity
    EXPECT_FALSE(Lychrel::IsPalindrome(reached));
    EXPECT_FALSE(ReadAll(s.folder + "0000000005.txt").startsWith("Iteration")); // a checkpoint, no result
}

TEST(Lychrel, TheSweepRecordsEachStepCountOnce)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/out.txt";
    Lychrel::SStart start;
    ASSERT_TRUE(Lychrel::ParseStart(("10\n1000\n20\n3\n" + out).toUtf8(), &start, nullptr));
    Lychrel::Search(start, Ticks());
    const QByteArray text = ReadAll(out);
    EXPECT_TRUE(text.startsWith("NUMBER: 89 --- Iteration: 24 (34) -> (13 digits) 8813200023188\r\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("NUMBER: 98")); // its reversal was tried
    EXPECT_TRUE(text.contains("FINISHED ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Calced:90/0")) << text.toStdString();
    for (const char* bad : {"10\n1000\n20\n3", "1x\n1000\n20\n3\no", "10\n0\n20\n3\no", "100\n1000\n20\n3\no"}) {
        Lychrel::SStart s;
        EXPECT_FALSE(Lychrel::ParseStart(bad, &s, nullptr)) << bad;
    }
}

} // namespace
