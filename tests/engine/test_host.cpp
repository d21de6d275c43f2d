// The kernel host framework through a small test host: split and band arithmetic,
// progress messages, cancellation, worker choice, the full worker's pixel order,
// loop step, neighbourhood shape and the localexp window rule.
#include "engine/MP_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/MP_calc.h"
#include "engine_fixture.h"
#include "engine/MP_messages.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// ---- A test host: records which rows (or entries) each task covered ------------------

struct RecordValues : TaskValues {
    // Atomic because the tasks of a wave may count at the same time. A row handed out twice shows
    // as 2 and a forgotten one as 0.
    std::vector<std::atomic<int>>* hits = nullptr; // per row / entry / column
    // Guards ranges, since tasks append to that vector from several threads and its growth is not
    // atomic. The counters need no lock.
    std::mutex* lock = nullptr;
    std::vector<std::pair<int, int>>* ranges = nullptr;
    int offset = 0; // added to a range index before counting (kernel offsets start at -r)
};

// For runners that hand out half-open ranges: yto itself belongs to the next task. The range is
// noted before the rows are counted, so an empty task leaves an entry in ranges but no hit.
void recordRows(TaskFuncParams t)
{
    const RecordValues& v = *static_cast<const RecordValues*>(t.values);
    {
        std::lock_guard<std::mutex> g(*v.lock);
        v.ranges->emplace_back(t.yfrom, t.yto);
    }
    for (int y = t.yfrom; y < t.yto; ++y)
        (*v.hits)[y + v.offset]++;
}

// Counterpart of recordRows for ranges that include their last value, as the offset pass hands
// them out; here from equal to to is one offset, not an empty task.
void recordInclusive(TaskFuncParams t)
{
    const RecordValues& v = *static_cast<const RecordValues*>(t.values);
    {
        std::lock_guard<std::mutex> g(*v.lock);
        v.ranges->emplace_back(t.yfrom, t.yto);
    }
    for (int o = t.yfrom; o <= t.yto; ++o)
        (*v.hits)[o + v.offset]++;
}

void recordStrip(TaskFuncParams t)
{
    const RecordValues& v = *static_cast<const RecordValues*>(t.values);
    // A positive extra1 is the column step of an interleaved task, which then visits xfrom, xfrom
    // + stride and so on; otherwise the task covers a solid strip. The counter index needs sizex,
    // which the caller must set in the record first.
    const int stride = t.extra1 > 0 ? t.extra1 : 1;
    const bool interleaved = t.extra1 > 0;
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = t.xfrom; x < t.xto; x += interleaved ? stride : 1)
            (*v.hits)[size_t(y) * size_t(v.sizex) + size_t(x)]++;
}

// Records (extra0, extra1) of every task and counts its index.
void recordIndex(TaskFuncParams t)
{
    // Here ranges holds pairs of extra0 and extra1 instead of row ranges; tests using this task
    // read its entries as index and task count.
    const RecordValues& v = *static_cast<const RecordValues*>(t.values);
    {
        std::lock_guard<std::mutex> g(*v.lock);
        v.ranges->emplace_back(t.extra0, t.extra1);
    }
    (*v.hits)[size_t(t.extra0)]++;
}

// Notes its range in its own slots: the first row at extptr0, the row count at extptr1.
void recordSlots(TaskFuncParams t)
{
    *static_cast<int*>(t.extptr0) = t.yfrom;
    *static_cast<int*>(t.extptr1) = t.yto - t.yfrom;
}

// A team task: claims rows of its chunk from the counter in extptr0.
void claimRows(TaskFuncParams t)
{
    const RecordValues& v = *static_cast<const RecordValues*>(t.values);
    auto* next = static_cast<std::atomic<int>*>(t.extptr0);
    // A task stops at the first claim at or past yto, and that failed claim has advanced the
    // counter too. After a chunk the counter therefore stands beyond yto, and the next chunk needs
    // it put back to its own first row or rows would be skipped.
    for (int y = next->fetch_add(1); y < t.yto; y = next->fetch_add(1)) {
        EXPECT_GE(y, t.yfrom);
        (*v.hits)[size_t(y)]++;
    }
}

// Filled by the hook, a plain function that gets no pointer to the fixture, hence globals. They
// are appended to without a lock, so messages must arrive from one thread at a time.
std::vector<float> g_messages;
std::vector<int> g_categories;
void captureMessage(int category, float value)
{
    g_categories.push_back(category);
    g_messages.push_back(value);
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The thread count and the previous hook are process-wide, so they are saved here and put
        // back in TearDown.
        m_threads = MP_UI_GetIdealThreadCount();
        m_previousHook = C_SetMessageHook(captureMessage);
        g_messages.clear();
        g_categories.clear();
        _category = 3;
        // Progress runs from 0.25 to 0.75 in these tests: a message is 0.25 + 0.5 x the finished
        // fraction, so a completed run ends at 0.75 and not at 1.
        _progressstart = 0.25f;
        _progressdelta = 0.5f;
    }
    void TearDown() override
    {
        C_SetMessageHook(m_previousHook);
        MP_UI_SetIdealThreadCount(m_threads);
        // Needed after the tests that request a cancel: the request would otherwise still stand
        // when the next test queues its tasks.
        MP_UI_SetIsCalculatingCancelRequest(0);
    }

    // Runs fn with a fresh record over n counters and returns the per-index hits.
    template <class Fn> std::vector<int> run(int n, int offset, Fn&& fn)
    {
        // At least one counter exists even for n = 0, so a test may look at hits[0] whatever count
        // it asked for.
        std::vector<std::atomic<int>> hits(size_t(std::max(n, 1)));
        m_ranges.clear();
        RecordValues v;
        v.hits = &hits;
        v.lock = &m_lock;
        v.ranges = &m_ranges;
        v.offset = offset;
        // The counters and the record are locals, so fn has to wait for its tasks before it
        // returns; a task still running afterwards would write to freed memory.
        fn(v);
        std::vector<int> out;
        for (auto& h : hits)
            out.push_back(h.load());
        return out;
    }

    std::vector<std::pair<int, int>> m_ranges;
    std::mutex m_lock;

private:
    int m_threads = 1;
    C_MessageHook m_previousHook = nullptr;
};

// Looks at the first n counters and ignores the rest, so a test that must rule out extra indices
// has to check them itself. n may not exceed the size of hits.
bool allOnce(const std::vector<int>& hits, int n)
{
    for (int i = 0; i < n; ++i)
        if (hits[size_t(i)] != 1)
            return false;
    return true;
}

// ---- Split arithmetic ---------------------------------------------------------------

TEST(HostSplit, BandsOfTheWorkedExample)
{
    // sizey 1000 on 4 threads: three bands; the first ends its tasks at 83, 166, 250, 333.
    EXPECT_EQ(MP_bandCount(1000, 4), 3);
    // A band holds at least 64 x 4 = 256 rows, so 1000 rows make 3 bands of 333.3 rows. A quarter
    // of that is 83.3, and the ends are truncated: 83, 166, 250, 333.
    const int ends[4] = {83, 166, 250, 333};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(MP_bandTaskEnd(0, 3, k, 4, 1000), ends[k - 1]);
    EXPECT_EQ(MP_bandTaskEnd(2, 3, 4, 4, 1000), 1000);
    EXPECT_EQ(MP_bandCount(100, 4), 1); // fewer than 64 x T rows: one band
    EXPECT_EQ(MP_bandCount(0, 4), 1);
}

TEST(HostSplit, LastTaskOfTheLastBandEndsAtTheLastRow)
{
    // One thread, 385 rows: six bands, and the single-precision formula ends the last
    // band at 384.
    const int T = 1, sizey = 385, B = MP_bandCount(sizey, T);
    ASSERT_EQ(B, 6);
    // Exactly, 5/6 x 385 = 320.83 plus 385/6 = 64.17 is 385, but in single precision the sum falls
    // just short and truncates to 384. Asserting that first shows that the last expectation tests
    // the special rule for the final task and not a lucky rounding.
    const float base = (float(B - 1) / float(B)) * float(sizey);
    const int formula = int(float(T) * float(sizey) / (float(T) * float(B)) + base);
    ASSERT_EQ(formula, 384);
    EXPECT_EQ(MP_bandTaskEnd(B - 1, B, T, T, sizey), 385);
}

TEST(HostSplit, EveryRowBelongsToExactlyOneTaskForAnyHeightAndThreadCount)
{
    for (int T = 1; T <= 12; ++T)
        for (int sizey = 1; sizey <= 2100; sizey += (sizey < 200 ? 1 : 7)) {
            const int B = MP_bandCount(sizey, T);
            // start follows the end of the previous task across the bands. An end that does not
            // pass it is an empty task, which occurs when there are more threads than rows; ending
            // exactly at sizey rules out lost rows and an overrun.
            int start = 0, covered = 0;
            for (int l = 0; l < B; ++l)
                for (int k = 1; k <= T; ++k) {
                    const int end = MP_bandTaskEnd(l, B, k, T, sizey);
                    if (end > start) {
                        covered += end - start;
                        start = end;
                    }
                }
            ASSERT_EQ(start, sizey) << "T=" << T << " sizey=" << sizey;
            ASSERT_EQ(covered, sizey);
            // The general split must end exactly at n for its last piece, including n = 0, n below
            // the thread count and the 65536 entries of a full 16-bit table.
            for (int n : {0, 1, 3, 65536}) {
                ASSERT_EQ(MP_splitEnd(T, T, n), n);
                ASSERT_LE(MP_splitEnd(1, T, n), n);
            }
        }
}

TEST(HostSplit, OffsetAndColumnSplitsCoverTheirRange)
{
    // Radius 7 has 15 offsets, -7 to 7, and the ends are inclusive. The formula of the next line
    // would give 15 - 7 = 8 for the fourth of four tasks, one offset too many, so the last end has
    // to be the radius itself.
    EXPECT_EQ(MP_offsetSplitEnd(4, 4, 7), 7);
    EXPECT_EQ(MP_offsetSplitEnd(1, 4, 7), int(1.f * 15.f / 4.f) - 7); // trunc(3.75) - 7 = -4
    EXPECT_EQ(MP_columnStripBegin(0, 3, 100), 0);
    EXPECT_EQ(MP_columnStripEnd(0, 3, 100), 33);
    EXPECT_EQ(MP_columnStripBegin(1, 3, 100), 33);
    EXPECT_EQ(MP_columnStripEnd(2, 3, 100), 100);
}

// ---- Wave runners through the test host ---------------------------------------------------

TEST_F(HostTest, SmallImageIsOneBandWithOneMessageAtTheEndOfTheRange)
{
    // A band needs 64 rows per thread, here 256, so 200 rows stay in one band with four tasks and
    // a single message.
    MP_UI_SetIdealThreadCount(4);
    const int sizey = 200; // below 64 x 4
    const auto hits = run(sizey, 0, [&](RecordValues& v) {
        EXPECT_FALSE(MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), sizey));
    });
    EXPECT_TRUE(allOnce(hits, sizey));
    EXPECT_EQ(m_ranges.size(), 4u);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], 0.25f + 0.5f);
    EXPECT_EQ(g_categories[0], 3);
}

TEST_F(HostTest, BandsReportAfterEveryBandAndReachTheEndOfTheRange)
{
    // Two threads need 128 rows per band and 700 / 128 truncates to 5 bands of 140 rows. The first
    // message is therefore 0.25 + 0.5 x 140 / 700 = 0.35.
    MP_UI_SetIdealThreadCount(2);
    const int sizey = 700; // 5 bands of at least 128 rows
    const auto hits = run(sizey, 0, [&](RecordValues& v) {
        MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), sizey);
    });
    EXPECT_TRUE(allOnce(hits, sizey));
    ASSERT_EQ(g_messages.size(), 5u);
    for (size_t i = 1; i < g_messages.size(); ++i)
        EXPECT_GT(g_messages[i], g_messages[i - 1]);
    EXPECT_EQ(g_messages[0], 0.25f + 0.5f * (float(MP_bandTaskEnd(0, 5, 2, 2, sizey)) / float(sizey)));
    EXPECT_EQ(g_messages.back(), 0.75f);
}

TEST_F(HostTest, SparseCadenceReportsOnlyEveryFourthBand)
{
    MP_UI_SetIdealThreadCount(1);
    const int sizey = 64 * 9; // nine bands
    run(sizey, 0, [&](RecordValues& v) { MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), sizey, 4); });
    // Band 8 is both a multiple of four and the last band, so the sequence ends at 0.75 without a
    // rule for the last band. A cadence of 0, tried below, turns the messages off.
    ASSERT_EQ(g_messages.size(), 3u); // bands 0, 4, 8
    EXPECT_EQ(g_messages[0], 0.25f + 0.5f * (64.f / float(sizey)));
    EXPECT_EQ(g_messages[2], 0.75f);
    g_messages.clear();
    run(sizey, 0, [&](RecordValues& v) { MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), sizey, 0); });
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(HostTest, MoreTasksThanRowsQueuesOnlyNonEmptyRowRangesButEveryTableTask)
{
    // Eight tasks share three rows, so five of the pieces are empty. Row runners drop those, while
    // a table pass queues them, which is why its task functions must cope with an empty range.
    MP_UI_SetIdealThreadCount(8);
    auto hits = run(3, 0, [&](RecordValues& v) { MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), 3); });
    EXPECT_TRUE(allOnce(hits, 3));
    EXPECT_EQ(m_ranges.size(), 3u);
    EXPECT_EQ(g_messages.size(), 1u);
    g_messages.clear();
    hits = run(3, 0, [&](RecordValues& v) { MP_runRowPass(recordRows, MP_taskTemplate(nullptr, &v), 3); });
    EXPECT_TRUE(allOnce(hits, 3));
    EXPECT_EQ(m_ranges.size(), 3u);
    hits = run(3, 0, [&](RecordValues& v) { MP_runTablePass(recordRows, MP_taskTemplate(nullptr, &v), 3); });
    EXPECT_TRUE(allOnce(hits, 3));
    EXPECT_EQ(m_ranges.size(), 8u); // empty table tasks are queued too
    hits = run(65536, 0, [&](RecordValues& v) { MP_runTablePass(recordRows, MP_taskTemplate(nullptr, &v)); });
    EXPECT_TRUE(allOnce(hits, 65536));
    EXPECT_TRUE(g_messages.empty()); // single-wave passes send no message
}

TEST_F(HostTest, OffsetPassComputesEveryOffsetOnce)
{
    // The offsets start at -r, so r is added to reach the counters from 0. Radius 0 leaves a
    // single offset and 64 threads exceed most of the ranges, which checks that no inverted range
    // is queued.
    for (int T : {1, 3, 8, 64})
        for (int r : {0, 1, 2, 7, 500}) {
            MP_UI_SetIdealThreadCount(T);
            const auto hits = run(2 * r + 1, r, [&](RecordValues& v) {
                MP_runOffsetPass(recordInclusive, MP_taskTemplate(nullptr, &v), r);
            });
            EXPECT_TRUE(allOnce(hits, 2 * r + 1)) << "T=" << T << " r=" << r;
            for (auto [from, to] : m_ranges)
                EXPECT_LE(from, to);
        }
}

TEST_F(HostTest, ColumnStripsAndInterleavedColumnsCoverEveryPixelOnce)
{
    MP_UI_SetIdealThreadCount(3);
    const int sizex = 50, sizey = 400;
    auto hits = run(sizex * sizey, 0, [&](RecordValues& v) {
        // Must be set before the runner starts, because recordStrip multiplies by it to find a
        // pixel's counter.
        v.sizex = sizex;
        MP_runRowBandsColumnStrips(recordStrip, MP_taskTemplate(nullptr, &v), sizex, sizey);
    });
    EXPECT_TRUE(allOnce(hits, sizex * sizey));
    EXPECT_EQ(g_messages.size(), size_t(MP_bandCount(sizey, 3)));
    g_messages.clear();
    hits = run(sizex * sizey, 0, [&](RecordValues& v) {
        v.sizex = sizex;
        MP_runColumnStripBands(recordStrip, MP_taskTemplate(nullptr, &v), sizex, sizey);
    });
    EXPECT_TRUE(allOnce(hits, sizex * sizey));
    ASSERT_EQ(g_messages.size(), size_t(MP_bandCount(sizey, 3)));
    EXPECT_EQ(g_messages.back(), 0.75f);
    g_messages.clear();
    hits = run(sizex * sizey, 0, [&](RecordValues& v) {
        v.sizex = sizex;
        MP_runInterleavedColumnBands(recordStrip, MP_taskTemplate(nullptr, &v), sizex, sizey, 7);
    });
    EXPECT_TRUE(allOnce(hits, sizex * sizey));
    // The messages follow the column step of 7, not the number of bands, which is 2 for 400 rows
    // on three threads.
    ASSERT_EQ(g_messages.size(), 7u);
    EXPECT_EQ(g_messages[0], 0.25f + 0.5f * (1.f / 7.f));
    EXPECT_EQ(g_messages.back(), 0.75f);
}

TEST_F(HostTest, CancelRequestRunsNoTaskButStillWalksTheBandsAndReports)
{
    MP_UI_SetIdealThreadCount(2);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const int sizey = 600;
    bool cancelled = false;
    const auto hits = run(sizey, 0, [&](RecordValues& v) {
        cancelled = MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), sizey);
    });
    // The return value is how a caller learns of the cancel. The messages still go through the 4
    // bands of 600 rows on two threads, so the progress reaches its end although no task ran.
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(m_ranges.empty());
    EXPECT_EQ(hits[0], 0);
    ASSERT_EQ(g_messages.size(), size_t(MP_bandCount(sizey, 2)));
    EXPECT_EQ(g_messages.back(), 0.75f);
}

TEST_F(HostTest, RowPassPolicyCapsTheTasksAndEveryTaskGetsItsIndex)
{
    MP_UI_SetIdealThreadCount(8);
    const int rows = 10;
    // Eight counters for a cap of three tasks: if the runner used the eight threads instead, the
    // surplus indices would be counted in hits[3] and beyond.
    auto hits = run(8, 0, [&](RecordValues& v) {
        EXPECT_FALSE(MP_runRowPass(recordIndex, MP_taskTemplate(nullptr, &v), rows, MP_RowPassPolicy{3}));
    });
    EXPECT_TRUE(allOnce(hits, 3));
    EXPECT_EQ(hits[3], 0);
    EXPECT_EQ(m_ranges.size(), 3u);
    // The indices of a row pass are those of the split's pieces, empty ones left out.
    hits = run(8, 0, [&](RecordValues& v) { MP_runRowPass(recordIndex, MP_taskTemplate(nullptr, &v), 3); });
    std::vector<int> expected(8, 0);
    // Leaving out an empty piece does not renumber the ones after it, so the indices seen by the
    // tasks can have gaps. The expected set is taken from the same split to match that.
    MP_forEachSplit(3, 8, false, [&](int32_t index, int32_t, int32_t) { expected[size_t(index)] = 1; });
    EXPECT_EQ(hits, expected);
}

TEST_F(HostTest, RowPassHandsEveryTaskItsOwnSlots)
{
    MP_UI_SetIdealThreadCount(8);
    for (int rows : {20, 3}) {
        // Two ints a slot: a task writes only the first of its own.
        std::vector<int> first(10, -1), count(10, -1);
        RecordValues v;
        // A cap of 5 tasks with empty pieces kept: both 20 rows and 3 rows must give five pieces,
        // so that a slot is filled in for an empty range too.
        MP_RowPassPolicy policy{5, true};
        policy.slot0 = reinterpret_cast<char*>(first.data());
        policy.slot1 = reinterpret_cast<char*>(count.data());
        // The distance between slots is two ints, which puts task i at element 2i. The odd
        // elements keep their -1, showing that the step is counted in bytes and that a task stays
        // in its own slot.
        policy.slotBytes = 2 * sizeof(int);
        EXPECT_FALSE(MP_runRowPass(recordSlots, MP_taskTemplate(nullptr, &v), rows, policy));
        int pieces = 0;
        MP_forEachSplit(rows, 5, true, [&](int32_t index, int32_t begin, int32_t end) {
            EXPECT_EQ(first[size_t(2 * index)], begin) << rows << " " << index;
            EXPECT_EQ(count[size_t(2 * index)], end - begin) << rows << " " << index;
            EXPECT_EQ(first[size_t(2 * index + 1)], -1);
            EXPECT_EQ(count[size_t(2 * index + 1)], -1);
            ++pieces;
        });
        EXPECT_EQ(pieces, 5);
    }
}

TEST_F(HostTest, IndexedPassQueuesOneTaskPerIndexUpToTheCount)
{
    struct Case {
        int threads, count;
        size_t tasks;
    };
    // The number of tasks is the smaller of thread count and requested count: 5 threads and 3
    // items give 3, a huge count gives 5, and a count of 0 queues nothing.
    for (const Case c : {Case{5, 3, 3}, Case{5, INT32_MAX, 5}, Case{1, 7, 1}, Case{4, 0, 0}}) {
        MP_UI_SetIdealThreadCount(c.threads);
        const auto hits = run(c.threads, 0, [&](RecordValues& v) {
            MP_runIndexedPass(recordIndex, MP_taskTemplate(nullptr, &v), c.count);
        });
        ASSERT_EQ(m_ranges.size(), c.tasks) << "threads=" << c.threads << " count=" << c.count;
        EXPECT_TRUE(allOnce(hits, int(c.tasks)));
        // The second value is the thread count even when fewer tasks are queued, such as 5 for the
        // three tasks of the first case, so a task cannot take it for the number of its
        // companions.
        for (auto [index, tasks] : m_ranges)
            EXPECT_EQ(tasks, c.threads);
    }
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(HostTest, BandPolicySetsTheBandHeightAndReportsAfterTheLastBand)
{
    MP_UI_SetIdealThreadCount(1);
    const int sizey = 16 * 6; // six bands of 16 rows
    MP_BandPolicy policy;
    // With 16 rows per task on one thread, 96 rows make six bands. Every fourth band would report
    // after rows 16 and 80; afterLast adds the message for band 5, which brings the progress to
    // 0.75.
    policy.rowsPerTask = 16;
    policy.progress.every = 4;
    policy.progress.afterLast = true;
    const auto hits = run(sizey, 0, [&](RecordValues& v) {
        MP_runRowBands(recordRows, MP_taskTemplate(nullptr, &v), sizey, policy);
    });
    EXPECT_TRUE(allOnce(hits, sizey));
    EXPECT_EQ(m_ranges.size(), 6u);
    ASSERT_EQ(g_messages.size(), 3u); // bands 0, 4 and the last
    EXPECT_EQ(g_messages[0], 0.25f + 0.5f * (16.f / float(sizey)));
    EXPECT_EQ(g_messages[1], 0.25f + 0.5f * (80.f / float(sizey)));
    EXPECT_EQ(g_messages[2], 0.75f);
}

TEST_F(HostTest, ClaimedRowChunksGiveEveryRowOnceAndReportAfterEveryFullChunk)
{
    for (int T : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(T);
        g_messages.clear();
        const int rows = 2500;
        MP_ProgressPolicy stage;
        // This stage fills the last 30 percent of the caller's range: its first message is 0.25 +
        // 0.5 x 0.7 = 0.6.
        stage.offset = 0.7f;
        stage.scale = 0.3f;
        std::atomic<int> next{0};
        const auto hits = run(rows, 0, [&](RecordValues& v) {
            TaskFuncParams t = MP_taskTemplate(nullptr, &v);
            // The tasks and the runner must be given the same counter: the runner positions it for
            // a chunk and the tasks take their rows from it.
            t.extptr0 = &next;
            EXPECT_FALSE(MP_runClaimedRowChunks(claimRows, t, rows, 1024, &next, stage));
        });
        EXPECT_TRUE(allOnce(hits, rows)) << "T=" << T;
        // Chunks [0, 1), [1, 1025), [1025, 2049), [2049, 2500): the last is not full.
        ASSERT_EQ(g_messages.size(), 3u);
        // The reported position is the last row of the chunk, one less than its end. The last
        // message stands at row 2048 of 2500, about 0.723, so this runner by itself does not reach
        // 0.75.
        const int ends[3] = {0, 1024, 2048};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(g_messages[size_t(i)], 0.25f + 0.5f * (0.7f + 0.3f * float(ends[i]) / float(rows)));
    }
}

// ---- Worker choice and the full worker's pixel ----------------------------------------------

struct ChoiceCase {
    float mode, opacity;
    int geometry;
    bool full;
};

TEST(HostWorkerChoice, LayerComboAndGeometrySelectTheWorker)
{
    // The mode is cut to an integer, so 0.9 still counts as 0. A non-zero mode, an opacity below
    // 100 or a geometry flag selects the full worker; an opacity above 100 does not, nor does NaN,
    // as its comparison is false.
    const ChoiceCase cases[] = {
        {0.f, 100.f, 0, false}, {0.9f, 100.f, 0, false}, {1.f, 100.f, 0, true},   {0.f, 99.9f, 0, true},
        {0.f, 100.f, 1, true},  {0.f, 150.f, 0, false},  {31.f, 100.f, 0, true}, {0.f, std::nanf(""), 0, false},
    };
    static MP_Params p;
    for (const ChoiceCase& c : cases) {
        std::memset(&p, 0, sizeof p);
        p.p[3][0] = c.mode;
        p.p[3][1] = c.opacity;
        p.geometry_needed = c.geometry;
        EXPECT_EQ(MP_needsFullWorker(&p, 3), c.full) << c.mode << " " << c.opacity << " " << c.geometry;
    }
    p.p[3][0] = 5.7f;
    p.p[3][1] = 40.f;
    // The mode is truncated, not rounded, from 5.7 to 5, and the opacity in percent becomes a
    // fraction.
    const MP_LayerCombo combo = MP_readLayerCombo(&p, 3);
    EXPECT_EQ(combo.layertype, 5);
    EXPECT_FLOAT_EQ(combo.layeropa, 0.4f);
}

TEST(HostFullPixel, MaskedPixelIsWrittenBackThroughTheFloatViewAndSkipsTheEffect)
{
    const enginetest::KeepRunSettings keep;
    MP_UI_SetIdealThreadCount(2);
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    // One additive set far in the corner: the pixel at (0, 0) lies outside it.
    float* set = p.p[4];
    set[0] = 1.f;
    set[1] = set[2] = 0.05f;
    set[3] = 1.f;
    set[4] = 0.5f;
    set[5] = 1.f;
    set[6] = set[7] = 1.f;
    // The geometry has to be prepared for the same index and image size that the context below
    // names, before a pixel is processed.
    ASSERT_EQ(MP_calcPrepareGeometry(8, 8, 4, &p), 0);
    const MP_FullPixelContext ctx{&p, 4, 0, 1.f, 8, 8};
    const uint16_t src[3] = {257, 1000, 65535};
    uint16_t dst[3] = {0, 0, 0};
    // Set by the effect callback. The callback would also return black, so an effect that ran by
    // mistake could show in the samples as well.
    bool effectRan = false;
    MP_fullWorkerPixel(ctx, 0, 0, src, dst, [&](float3) {
        effectRan = true;
        return float3{0.f, 0.f, 0.f};
    });
    EXPECT_FALSE(effectRan);
    // The unchanged pixel goes to float and back with truncation instead of being copied, so a
    // masked-out area is not bit-identical to its source at such levels.
    EXPECT_EQ(dst[0], 256); // one of the 512 levels that come back one lower
    EXPECT_EQ(dst[1], 1000);
    EXPECT_EQ(dst[2], 65535);
}

TEST(HostFullPixel, EffectIsBlendedClampedAndMixedByTheMask)
{
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    const uint16_t src[3] = {0, 32768, 65535};
    uint16_t dst[3];
    // No geometry, multiply at full opacity.
    MP_FullPixelContext ctx{&p, 0, 3, 1.f, 4, 4};
    // The callback ignores its input. The multiply scales the source by 0.5, 0.5 and 2: 0 stays 0,
    // 32768 drops to about half, and the last channel reaches 2, so the clamp has to come after
    // the blend.
    MP_fullWorkerPixel(ctx, 1, 1, src, dst, [](float3) { return float3{0.5f, 0.5f, 2.f}; });
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], uint16_t(int(65535.f * (32768 * MP_SAMPLE_SCALE * 0.5f))));
    EXPECT_EQ(dst[2], 65535); // 1 x 2 clamped to 1
}

// ---- Loop step and neighbourhood shape ----------------------------------------------------------

TEST(HostShape, LoopStepUsesTheIntegerPartOfTheMultiplier)
{
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.cpu_loopstep_mulitplier = 11.375f;
    // The step grows by the radius divided by the truncated multiplier in integer division: 50 /
    // 11 gives 4 and a step of 5, while radius 10 adds nothing.
    EXPECT_EQ(MP_calcLoopstep(1, 50, &p), 1 + 50 / 11);
    EXPECT_EQ(MP_calcLoopstep(2, 10, &p), 2);
    p.cpu_loopstep_mulitplier = 0.f; // an uncompleted record must not divide by zero
    EXPECT_EQ(MP_calcLoopstep(1, 5, &p), 6);
    // The radius is lowered to a multiple of the step, 23 to 4 x 5 = 20, and a result of 0 is
    // raised to 1.
    EXPECT_EQ(MP_radiusToStep(23, 5), 20);
    EXPECT_EQ(MP_radiusToStep(0, 3), 1);
    // At radius 1 the corner has a squared distance of 2, and 2 x 32767.5 = 65535 is the last
    // index of the exponential table.
    EXPECT_EQ(MP_weightNorm(1), 32767.5f);
}

TEST(HostShape, SuperquadricRowsAreOddSymmetricAndFollowTheExponent)
{
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.kernel_exponent = 4.f;
    MP_setKernelSuperquadricTable(1, &p);
    // Row offsets are stored from the middle entry 500, so row -1 is at 499 and row +1 at 501. An
    // entry of 0 marks a row outside the shape.
    EXPECT_EQ(p.lx[499], 1);
    EXPECT_EQ(p.lx[500], 1);
    EXPECT_EQ(p.lx[501], 1);
    EXPECT_EQ(p.lx[498], 0);
    EXPECT_EQ(p.lx_max, 1);

    // Radius 501 does not fit 500 rows to either side: the widths are zero throughout while lx_max
    // still reports the radius.
    MP_setKernelSuperquadricTable(501, &p);
    EXPECT_EQ(p.lx_max, 501);
    for (int16_t w : p.lx)
        ASSERT_EQ(w, 0);

    p.kernel_exponent = 1.f; // a disc
    MP_setKernelSuperquadricTable(20, &p);
    EXPECT_EQ(p.lx[500], 21); // the centre row has r or r + 1
    EXPECT_EQ(p.lx[520], 1);  // the outermost row 1
    EXPECT_EQ(p.lx[521], 0);
    EXPECT_EQ(p.lx_max, 21);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(p.lx[500 + i], p.lx[500 - i]);
        EXPECT_EQ(p.lx[500 + i] % 2, 1);
        // The true half width of the disc at row i. The table holds odd numbers, so it may differ
        // by one: the centre row has 20 here and 21 in the table, the outermost 0 and 1.
        const int disc = int(std::sqrt(1.f - (float(i) / 20.f) * (float(i) / 20.f)) * 20.f);
        EXPECT_NEAR(p.lx[500 + i], disc, 1);
    }
}

TEST(HostShape, SplitWorkerStretchesStayInsideTheRow)
{
    // Columns 0 to 9 and 89 to 99 form the edge stretches that may reach outside the row; in
    // between, x - 10 and x + 10 both exist. The middle ends at 100 - 10 - 1, so column 89 counts
    // as edge although 89 + 10 is still inside.
    MP_RowStretches s = MP_splitRowStretches(100, 10);
    EXPECT_EQ(s.leftEnd, 10);
    EXPECT_EQ(s.midBegin, 10);
    EXPECT_EQ(s.midEnd, 89);
    EXPECT_EQ(s.rightBegin, 89);
    // The left stretch takes the whole row, the middle is empty and the right begins at the end,
    // so no column is processed twice.
    s = MP_splitRowStretches(7, 10); // narrower than the window
    EXPECT_EQ(s.leftEnd, 7);
    EXPECT_GE(s.midBegin, s.midEnd);
    EXPECT_EQ(s.rightBegin, 7);

    MP_WrapTable wrap(5);
    ASSERT_TRUE(wrap.ok());
    // Indices wrap to 0 to 4 for negative values too: -11 becomes 4, where the remainder operator
    // of C++ would give -1.
    EXPECT_EQ(wrap(-5), 0);
    EXPECT_EQ(wrap(-1), 4);
    EXPECT_EQ(wrap(7), 2);
    EXPECT_EQ(wrap(14), 4);
    EXPECT_EQ(wrap(-11), 4);
}

// ---- The localexp window rule ----------------------------------------------------------------------

TEST(HostWindow, FillCoversTheWholeWalkedWindowAndNeverLeavesTheTable)
{
    const enginetest::KeepRunSettings keep;
    MP_UI_SetIdealThreadCount(3);
    // The exponential table must exist before the fill, and before the expectations below read it.
    MP_buildConstantTables();
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.kernel_exponent = 1.f;
    const int K = 10;
    MP_setKernelSuperquadricTable(13, &p); // built for a larger radius, as the dispatch may
    const MP_WindowExtent ext = MP_windowExtent(K, &p);
    // Rows are limited by the radius K, but the widths come from a table built for 13, so columns
    // can go beyond K. A fill of just K columns would leave the 123 of the old contents to be used
    // as weights.
    EXPECT_EQ(ext.rows, K);
    EXPECT_GT(ext.cols, K);

    // History: another kernel left garbage everywhere.
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 123.f);
    const float norm = MP_weightNorm(K);
    MP_fillLocalexp(K, norm, &p);
    for (int ky = -K; ky <= K; ++ky)
        for (int kx = -MP_windowRowHalfWidth(&p, ky); kx <= MP_windowRowHalfWidth(&p, ky); ++kx) {
            const float f = float(kx * kx + ky * ky) * norm;
            // Distances past the end of the table use its last entry. With the wider rows, the
            // squared distance times the norm may exceed 65535, and an unclamped index would read
            // outside the table.
            ASSERT_EQ(MP_localexpAt(ky, kx), MP_exp_table[std::min(65535, int(f))]) << ky << " " << kx;
        }
    EXPECT_EQ(MP_localexpAt(0, 0), 1.f);
    EXPECT_EQ(MP_localexpAt(K + 1, 0), 123.f); // rows outside the window are not touched

    // Radii beyond the table are capped; the fill stays inside localexp.
    p.lx[1000] = 900;
    // Entry 1000 is row +500, the last one, and its width of 900 exceeds the table. Extent and row
    // width are both cut to 500, so the farthest entry read is the corner with squared distance
    // 500000.
    const MP_WindowExtent big = MP_windowExtent(700, &p);
    EXPECT_EQ(big.rows, 500);
    EXPECT_EQ(big.cols, 500);
    EXPECT_EQ(MP_windowRowHalfWidth(&p, 500), 500);
    MP_fillLocalexp(700, MP_weightNorm(500), &p);
    EXPECT_EQ(MP_localexpAt(-500, -500), MP_exp_table[std::min(65535, int(500000.f * MP_weightNorm(500)))]);
}

// ---- The effect-host skeleton with a body that reads its right-hand neighbour ----------

struct ShiftValues : MP_HostValues {
    float gain = 1.f;
};

struct ShiftOp {
    using Values = ShiftValues;
    struct Row {
        // A reference, so the values must outlive the row object. The row pointer is fixed at
        // construction from y, and the effect then needs just the column.
        const Values& v;
        const uint16_t* row;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), row(static_cast<const uint16_t*>(values.source) + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3) const
        {
            // The last column has no right-hand neighbour and reads itself. The neighbour comes
            // from the source image, not from the pixel passed in, so an in-place run would read
            // already shifted samples if results went straight to the destination.
            const uint16_t* n = row + size_t(x + 1 < v.sizex ? x + 1 : x) * 3;
            return float3{n[0] * MP_SAMPLE_SCALE * v.gain, n[1] * MP_SAMPLE_SCALE * v.gain,
                          n[2] * MP_SAMPLE_SCALE * v.gain};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            // This short path writes the clamped effect without mixing it with the source. The
            // second argument is a placeholder, since effect does not use it.
            const float3 c = effect(x, float3{});
            dst[0] = MP_floatToSample(MP_clampUnit(c.x));
            dst[1] = MP_floatToSample(MP_clampUnit(c.y));
            dst[2] = MP_floatToSample(MP_clampUnit(c.z));
        }
    };
};

int32_t runShift(int w, int h, uint16_t* src, uint16_t* dst, MP_Params* p, int progressEvery, bool prepassOk = true)
{
    ShiftValues v;
    // Row 0 of the parameters holds the gain and row 1 the layer settings, matching the index 1 in
    // the setup; that is why the tests put the opacity in p[1][1].
    v.gain = p->p[0][0];
    return MP_runEffectHost<ShiftOp>(w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, p, v,
                                     MP_EffectHostSetup{1, 2, progressEvery, true},
                                     [&](ShiftValues& values) { return prepassOk && values.scratch != nullptr; });
}

TEST_F(HostTest, EffectHostCopiesBackSoThatInPlaceEqualsSeparateBuffers)
{
    MP_UI_SetIdealThreadCount(2);
    const int w = 33, h = 300;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 977u);
    // An opacity of 100 takes the reduced path and 60 the full worker with its blend, so both are
    // checked for equality between in-place and separate buffers.
    for (float opacity : {100.f, 60.f}) {
        static MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = 0.9f;
        p.p[1][1] = opacity;
        std::vector<uint16_t> dst(src.size()), inplace = src;
        ASSERT_EQ(runShift(w, h, src.data(), dst.data(), &p, 4), 0);
        ASSERT_EQ(runShift(w, h, inplace.data(), inplace.data(), &p, 4), 0);
        EXPECT_EQ(dst, inplace) << opacity;
        const size_t i = (size_t(7) * w + 4) * 3;
        const float shifted = src[i + 3] * MP_SAMPLE_SCALE * 0.9f;
        // The element 3 further on is the same channel of the next pixel. At 60 percent the result
        // is 0.6 of the shifted value plus 0.4 of the original.
        const float expect = opacity == 100.f ? shifted : shifted * 0.6f + src[i] * MP_SAMPLE_SCALE * 0.4f;
        EXPECT_EQ(dst[i], MP_floatToSample(expect)) << opacity;
    }
    // Two bands of 150 rows on two threads, reported after band 0 only (every fourth), four runs.
    ASSERT_EQ(g_messages.size(), 4u);
    EXPECT_EQ(g_messages[0], 0.25f + 0.5f * 0.5f);
}

TEST_F(HostTest, EffectHostFailsBeforeAnyTaskWhenItsPrePassHasNoMemory)
{
    const int w = 8, h = 8;
    std::vector<uint16_t> src(size_t(w) * h * 3, 1234), dst(src.size(), 77);
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[1][1] = 100.f;
    // The false argument makes the pre-pass report failure. The host turns that into
    // MP_OUTOFMEMORY before it queues a band, so the 77s in dst survive and no message is sent.
    EXPECT_EQ(runShift(w, h, src.data(), dst.data(), &p, 1, false), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 77));
    EXPECT_TRUE(g_messages.empty());
}

// A shift whose first row asks for a cancel: the later bands are never queued.
struct CancellingShiftOp : ShiftOp {
    // This Row hides the inherited one, so the skeleton creates it for each row it processes while
    // effect and reduced still come from ShiftOp.
    struct Row : ShiftOp::Row {
        Row(const Values& values, const MP_Params& p, int32_t y) : ShiftOp::Row(values, p, y)
        {
            if (y == 0)
                MP_UI_SetIsCalculatingCancelRequest(1);
        }
    };
};

TEST_F(HostTest, CopyBackHostLeavesDestUntouchedWhenACancelStopsTheBands)
{
    MP_UI_SetIdealThreadCount(1);
    const int w = 9, h = 300; // four bands on one thread
    std::vector<uint16_t> src(size_t(w) * h * 3, 1234), dst(src.size(), 77);
    static MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 1.f;
    p.p[1][1] = 100.f;
    ShiftValues v;
    // The cancel is raised while the first of four bands is running, so that band's results exist
    // in the scratch buffer. The host skips the copy back, leaves dest as it was and still returns
    // success, so a caller cannot tell a cancel from the result.
    EXPECT_EQ(MP_runEffectHost<CancellingShiftOp>(w, h, reinterpret_cast<float*>(src.data()),
                                                  reinterpret_cast<float*>(dst.data()), 6, &p, v,
                                                  MP_EffectHostSetup{1, 2, 1, true}),
              MP_SUCCESS);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 77));
}

TEST_F(HostTest, CopyBackHostRefusesPixelsOfOtherThanSixBytes)
{
    struct Case {
        uint32_t in, out;
        int32_t result;
    };
    // Three 16-bit channels take 6 bytes, and both sizes must be exactly that. dst is allocated
    // for 6 bytes per pixel, so a refusal has to come before the first write: pixels of 8 bytes
    // would run past its end.
    const Case cases[] = {{6, 6, MP_SUCCESS}, {6, 8, MP_OUTOFMEMORY}, {8, 6, MP_OUTOFMEMORY}, {8, 8, MP_OUTOFMEMORY},
                          {6, 3, MP_OUTOFMEMORY}};
    const int w = 7, h = 5;
    std::vector<uint16_t> src(size_t(w) * h * 3, 1234);
    for (const Case& c : cases) {
        static MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = 1.f;
        p.p[1][1] = 100.f;
        std::vector<uint16_t> dst(src.size(), 77);
        ShiftValues v;
        MP_EffectHostSetup setup{1, 2, 1, true};
        // The source size travels in the setup, while the destination size is an argument of the
        // call, so the two can disagree and both need checking.
        setup.srcPixelSize = c.in;
        EXPECT_EQ(MP_runEffectHost<ShiftOp>(w, h, reinterpret_cast<float*>(src.data()),
                                            reinterpret_cast<float*>(dst.data()), c.out, &p, v, setup),
                  c.result)
            << c.in << " " << c.out;
        // A refused call must leave the 77s in place. In the accepted one the image is flat and
        // the gain is 1, so the shifted neighbour equals the pixel and its round trip through
        // float is the expected value.
        if (c.result != MP_SUCCESS)
            EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 77)) << c.in << " " << c.out;
        else
            EXPECT_EQ(dst[0], MP_floatToSample(1234 * MP_SAMPLE_SCALE));
    }
}

} // namespace
