// The detail-median operators on real merge records: the compression table
// against its formula, agreement and reveal rules as tables of flat exposures,
// the band frame against a plain reference, the erode pass, the band split for
// every height and thread count, memory failure, thread counts, and the sorting
// routines against std::sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_messages.h"
#include "engine/MP_tables.h"
#include "engine/hdr/MP_hdrdetailmedian.h"
#include "engine/hdr/MP_hdrsort.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
using Map = std::vector<uint16_t>;
using Driver = int32_t (*)(MP_HDR_DATA*, int32_t, int32_t, int32_t, int32_t, float, float, float);

struct Named {
    const char* name;
    Driver run;
};
const Named kMedian{"Median", MP_calcPixelHDRDetailMedian};
const Named kRgbMedian{"RGBMedian", MP_calcPixelHDRDetailRGBMedian};
const Named kMultiMedian{"MultiMedian", MP_calcPixelHDRDetailMultiMedian};
const Named kLumBubble{"LumBubble", MP_calcPixelHDRDetailLumBubble};
const Named kRevealLum{"RevealLum", MP_calcPixelHDRDetailRevealLum};

// A merge record over exposures the series owns.
struct Series {
    // data holds raw pointers into images and maps, so neither vector may be resized after
    // construction, and a copied Series would still point into the one it was copied from.
    int w, h;
    std::vector<Image> images;
    std::vector<Map> maps;
    MP_HDR_DATA data{};
    Series(int w_, int h_, std::vector<Image> imgs) : w(w_), h(h_), images(std::move(imgs))
    {
        // The fill of 7 is neither mark, so a pixel that a driver skips stays recognisable. data
        // was zeroed, which leaves the slots past the last exposure null; the bad-record test
        // counts on that.
        maps.assign(images.size(), Map(size_t(w) * h, 7));
        data.width = w;
        data.height = h;
        for (size_t e = 0; e < images.size(); ++e) {
            data.image[e] = images[e].data();
            data.weightmap[e] = maps[e].data();
        }
    }
    int run(const Named& d, int t, int u, float c = 0.f)
    {
        return d.run(&data, t, u, int(images.size()), -1, c, 0.f, 1.f);
    }
    uint16_t at(int e, int x = 0, int y = 0) const { return maps[e][size_t(y) * w + x]; }
};

Image grey(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }
Image colour(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3)
        img[i] = r, img[i + 1] = g, img[i + 2] = b;
    return img;
}
Series flatSeries(std::vector<uint16_t> values)
{
    std::vector<Image> imgs;
    for (uint16_t v : values)
        imgs.push_back(grey(4, 3, v));
    return Series(4, 3, imgs);
}
std::vector<uint16_t> marksOf(const Series& s)
{
    std::vector<uint16_t> m;
    for (size_t e = 0; e < s.images.size(); ++e)
        m.push_back(s.at(int(e)));
    return m;
}

class DetailMedian : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngine(4, "/tmp/textures/"); }
    enginetest::KeepRunSettings keep;
};

// ---- Compression table ----------------------------------------------------------------

TEST_F(DetailMedian, CompressionTableMixesTheSineCurveAndTheLine)
{
    for (float c : {0.f, 0.3f, 0.8f}) {
        MP_calcDetailCompressionTable(c);
        // K is 0 or negative, so the result lies above the line in the dark half and below it in
        // the bright half: for c = 0.8, K = -1.36 and x = 0.25 give -1.36 x 0.146 + 0.25 x 2.36 =
        // 0.39. The ends 0 and 1 stay put.
        const double K = -1.7 * c;
        for (int i = 0; i < 65536; i += (c == 0.f ? 1 : 97)) {
            const double x = i / 65535.0;
            const double v = std::clamp(K * (std::sin((2 * x - 1) * M_PI * 0.5) * 0.5 + 0.5) + x * (1 - K), 0.0, 1.0);
            ASSERT_NEAR(MP_itemp_table[i], v * 65535.0, 1.01) << "c " << c << " i " << i;
            if (c == 0.f) {
                // With c = 0 the formula reduces to x, and i / 65535 x 65535 may land just under i
                // and be cut to i - 1.
                ASSERT_TRUE(MP_itemp_table[i] == i || MP_itemp_table[i] == i - 1) << i;
            }
        }
    }
}

// ---- Agreement ------------------------------------------------------------------------------

TEST_F(DetailMedian, AgreementGroupsAsTables)
{
    constexpr uint16_t M = 65535;
    struct Case {
        const Named* driver;
        int t;
        std::vector<uint16_t> values, marks;
    };
    // In the Median order values group while they differ by less than a limit: with t = 1 it is
    // 208, so 0 and 150 group and 250 starts a new run; with t = 2 the gap of 300 fits under 416.
    // In LumBubble with t = 1, 1050 is within 104 of both 1000 and 1140, which are 140 apart, so
    // it has two partners and wins alone. If no exposure has a partner, the counts tie at zero and
    // all are marked.
    const Case cases[] = {
        // one exposure: the mask variants mark it, RevealLum leaves it at 0
        {&kMedian, 1, {5000}, {M}},
        {&kRgbMedian, 1, {5000}, {M}},
        {&kMultiMedian, 1, {5000}, {M}},
        {&kLumBubble, 1, {5000}, {M}},
        {&kRevealLum, 1, {5000}, {0}},
        // t <= 0: the smallest value alone, ties to the highest index (Median order)
        {&kMedian, 0, {900, 300, 600}, {0, M, 0}},
        {&kMedian, 0, {300, 300, 900}, {0, M, 0}},
        {&kMedian, -3, {300, 300, 300}, {0, 0, M}},
        {&kMultiMedian, 0, {300, 300, 900}, {0, M, 0}},
        {&kRgbMedian, 0, {300, 300, 900}, {M, 0, 0}}, // its sort keeps ascending index on ties
        {&kLumBubble, 0, {300, 300, 900}, {M, M, M}},
        // t = 1: runs never overlap, {0, 150} wins though 150 and 250 would agree
        {&kMedian, 1, {0, 150, 250}, {M, M, 0}},
        {&kMedian, 1, {250, 0, 150}, {0, M, M}},
        // the tolerance grows by 208 per attempt, up to t attempts
        {&kMedian, 2, {0, 300, 700}, {M, M, 0}},
        {&kMedian, 1, {0, 300, 700}, {M, 0, 0}},
        // LumBubble: pairs closer than 104 x t; the most agreeing exposures win
        {&kLumBubble, 1, {1000, 1050, 1140}, {0, M, 0}},
        {&kLumBubble, 1, {1000, 1050, 1200}, {M, M, 0}},
        {&kLumBubble, 1, {1000, 2000, 3000}, {M, M, M}},
    };
    for (const Case& c : cases) {
        Series s = flatSeries(c.values);
        ASSERT_EQ(s.run(*c.driver, c.t, 0), 0);
        EXPECT_EQ(marksOf(s), c.marks) << c.driver->name << " t " << c.t << " first value " << c.values[0];
        for (size_t e = 0; e < c.values.size(); ++e) // a flat record gives the same answer everywhere
            EXPECT_EQ(s.maps[e], Map(s.maps[e].size(), c.marks[e])) << c.driver->name;
    }
}

TEST_F(DetailMedian, ColourVariantsNeedEveryChannelToAgree)
{
    // Equal brightness, but the third exposure's colour differs.
    for (const Named* d : {&kMedian, &kRgbMedian, &kMultiMedian}) {
        // The channels of each exposure sum to 90000, so the means are all 30000 and Median sees
        // three equal values. Channel by channel, a difference of 50 is within the limit of 208
        // and one of 10000 is not.
        Series s(4, 3, {colour(4, 3, 30000, 30000, 30000), colour(4, 3, 30050, 30000, 29950),
                        colour(4, 3, 40000, 30000, 20000)});
        ASSERT_EQ(s.run(*d, 1, 0), 0);
        const bool byColour = d != &kMedian;
        EXPECT_EQ(marksOf(s), (std::vector<uint16_t>{65535, 65535, uint16_t(byColour ? 0 : 65535)})) << d->name;
    }
}

// ---- Reveal ---------------------------------------------------------------------------------

// The exposure value whose compressed value lies `below` under that of 65535.
uint16_t valueBelowTop(int below)
{
    // The table is searched because an entry may be i or i - 1, so 65535 - below need not be the
    // right index. As a side effect the global table is left built for c = 0.
    MP_calcDetailCompressionTable(0.f);
    for (int i = 0; i < 65536; ++i)
        if (MP_itemp_table[i] == MP_itemp_table[65535] - below)
            return uint16_t(i);
    ADD_FAILURE() << "no table entry " << below << " below the top";
    return 0;
}

TEST_F(DetailMedian, RevealWeightsGrowWithTheSquaredDistanceAndSaturate)
{
    struct Case {
        std::vector<uint16_t> values;
        uint16_t weight; // of the last exposure; the agreeing two keep 0
    };
    MP_calcDetailCompressionTable(0.f);
    ASSERT_EQ(MP_itemp_table[65535], 65535);
    ASSERT_EQ(MP_itemp_table[0], 0);
    // The weight is (distance to the group >> 4)^2 >> 8. From 65535 down to 0 the shift floors
    // -4095.9 to -4096, whose square gives 65536 and is capped; from 0 up it gives 4095, and
    // 4095^2 >> 8 = 65504. The same distance can thus weigh a little more below the group than
    // above it.
    const Case cases[] = {{{65535, 65535, valueBelowTop(16)}, 0}, // within the tolerance: one group
                          {{65535, 65535, valueBelowTop(1010)}, 16}, // the shift floors: (-64)^2 >> 8
                          {{65535, 65535, valueBelowTop(4096)}, 256},
                          {{65535, 65535, 0}, 65535}, // 65536 saturates
                          {{0, 0, 65535}, 65504}};
    for (const Case& c : cases) {
        Series lum = flatSeries(c.values);
        ASSERT_EQ(lum.run(kRevealLum, 1, 0), 0);
        EXPECT_EQ(marksOf(lum), (std::vector<uint16_t>{0, 0, c.weight})) << "RevealLum " << c.values[2];

        // The colour task reads the exposures' own means, which here equal the table values.
        std::vector<uint16_t> raw;
        for (uint16_t v : c.values)
            raw.push_back(uint16_t(MP_itemp_table[v]));
        Series rgb = flatSeries(raw);
        // RevealRGB is run as one task over all rows, without a driver, so the run record is
        // filled by hand. u = 1 asks for a 3 x 3 window, which changes nothing on flat exposures.
        MP_DetailMedianRun run;
        run.data = &rgb.data;
        run.t = 1;
        run.u = 1;
        run.n = 3;
        TaskFuncParams t;
        t.yfrom = 0;
        t.yto = rgb.h;
        t.values = &run;
        MP_Task_calcPixelHDRDetailRevealRGB(t);
        EXPECT_EQ(marksOf(rgb), (std::vector<uint16_t>{0, 0, c.weight})) << "RevealRGB " << raw[2];
        EXPECT_EQ(rgb.maps[2], Map(rgb.maps[2].size(), c.weight));
    }
}

// ---- Band frame against a reference ---------------------------------------------------------

// RevealLum written out plainly: clamped (2u+1)^2 windows, table, stable sort,
// agreement search, reveal weight.
std::vector<Map> revealReference(const Series& s, int t, int u)
{
    // MP_itemp_table is read as the last call left it, so the driver under test has to run first,
    // with the compression wanted here. The order of ties doesn't matter: the weight depends on
    // the value and not on which exposure holds it.
    const int n = int(s.images.size());
    std::vector<Map> out(n, Map(size_t(s.w) * s.h, 0));
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            std::vector<std::pair<int, int>> v; // value, exposure
            for (int e = 0; e < n; ++e) {
                long sum = 0;
                for (int dy = -u; dy <= u; ++dy)
                    for (int dx = -u; dx <= u; ++dx) {
                        // Clamping repeats the border pixels, so a window has the same number of
                        // samples everywhere and one divisor fits: for u = 4 it is 3 x 81 = 243.
                        const uint16_t* px = &s.images[e][(size_t(std::clamp(y + dy, 0, s.h - 1)) * s.w +
                                                           std::clamp(x + dx, 0, s.w - 1)) * 3];
                        sum += px[0] + px[1] + px[2];
                    }
                v.push_back({MP_itemp_table[sum / (3 * (2 * u + 1) * (2 * u + 1))], e});
            }
            std::stable_sort(v.begin(), v.end(), [](auto a, auto b) { return a.first < b.first; });
            int bestFirst = 0, bestLen = 1;
            // The limit widens with the attempt: for t = 3 it is 624, then 1248, then 1872. The
            // best run is reset each time because the runs are cut anew under the wider limit.
            for (int m = 1;; ++m) {
                bestFirst = 0, bestLen = 1;
                int bestSpread = 0, start = 0;
                for (int k = 1; k < n; ++k) {
                    // A value that reaches the limit exactly already starts a new run. The
                    // comparison is with the first value of the run, not with the neighbour, so a
                    // chain of small steps can't stretch a run beyond the limit.
                    if (v[k].first - v[start].first >= m * 208 * t) {
                        start = k;
                        continue;
                    }
                    const int len = k - start + 1, spread = v[k].first - v[start].first;
                    // The longer run wins, then the narrower; on a full tie the first, lower one
                    // stays. Lone values don't get here, so without agreement the start setting
                    // holds and the smallest value stands alone.
                    if (len > bestLen || (len == bestLen && spread < bestSpread))
                        bestFirst = start, bestLen = len, bestSpread = spread;
                }
                // Testing m >= t also ends the loop after one attempt when t is 0 or negative.
                if (m >= t || bestLen >= 2 || n <= 1)
                    break;
            }
            const int lo = v[bestFirst].first, hi = v[bestFirst + bestLen - 1].first;
            for (auto [value, e] : v) {
                // Shifting a negative difference floors it: -1010 becomes -64, where a division
                // would give -63. |d| is at most 4096, so the square fits an int.
                const int d = value < lo ? (value - lo) >> 4 : (value > hi ? (value - hi) >> 4 : 0);
                out[e][size_t(y) * s.w + x] = uint16_t(std::min((d * d) >> 8, 65535));
            }
        }
    return out;
}

std::vector<Image> noisySeries(int w, int h)
{
    // The exposures lie 300 apart, above the limit of 208 for t = 1 and below the 624 for t = 3,
    // so with the noise the groups can differ from pixel to pixel. The seeds are fixed, so two
    // calls give equal images.
    std::vector<Image> imgs;
    for (int e = 0; e < 3; ++e)
        imgs.push_back(enginetest::noisyImage(w, h, uint32_t(11 + e), 0.03f, [e](int x, int, int c) {
            return 9000.f + 300.f * float(e) + float(x) * 300.f + float(c) * 500.f;
        }));
    return imgs;
}

TEST_F(DetailMedian, RevealLumMatchesTheReferenceForEveryRadius)
{
    for (int u : {0, 1, 2, 4})
        for (int t : {1, 3}) {
            Series s(19, 23, noisySeries(19, 23));
            ASSERT_EQ(s.run(kRevealLum, t, u, 0.4f), 0);
            EXPECT_EQ(s.maps, revealReference(s, t, u)) << "u " << u << " t " << t;
        }
}

// ---- Erode and band split -------------------------------------------------------------------

// One erode pass over a w x h map, run as a task over all rows.
Map erode(const Map& src, int w, int h)
{
    // The result goes to a map of its own, since a pass that overwrote its source would count
    // neighbours already changed. The fill of 7 exposes pixels left unwritten.
    Map dst(src.size(), 7);
    MP_HDR_DATA data{};
    data.width = w;
    data.height = h;
    MP_DetailMedianRun run;
    run.data = &data;
    run.erodeSource = src.data();
    run.erodeTarget = dst.data();
    TaskFuncParams t;
    t.yfrom = 0;
    t.yto = h;
    t.values = &run;
    MP_TaskErode_calcPixelHDRDetailMedian(t);
    return dst;
}

TEST_F(DetailMedian, ErodePassKeepsPixelsWithAMajorityOfTheirBlock)
{
    constexpr uint16_t M = 65535;
    struct Case {
        std::vector<std::pair<int, int>> set; // set pixels of a 5 x 5 map
        uint16_t centre;                      // the result at (2, 2)
    };
    // A block has nine samples and five must be set. The pass can therefore also set a clear
    // pixel: in the second case five set neighbours turn an empty centre on.
    const Case cases[] = {{{{2, 2}}, 0},                                       // lone pixel cleared
                          {{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}}, M},       // five set neighbours
                          {{{1, 1}, {2, 1}, {3, 1}, {1, 2}}, 0},               // four are too few
                          {{{2, 2}, {1, 1}, {2, 1}, {3, 1}, {1, 2}}, M}};      // itself and four
    for (const Case& c : cases) {
        Map src(25, 0);
        for (auto [x, y] : c.set)
            src[size_t(y) * 5 + x] = M;
        const Map dst = erode(src, 5, 5);
        EXPECT_EQ(dst[12], c.centre) << c.set.size() << " set";
        EXPECT_EQ(std::count(dst.begin(), dst.end(), 7), 0);
    }
    // At a corner the clamped block counts the corner pixel four times.
    Map src(25, 0);
    // In the block of pixel 0, pixel 1 counts twice, which with the corner's four makes six of
    // nine. The block of pixel 2 holds pixel 1 twice, through the repeated top row, and that is
    // too few.
    src[0] = 65535;
    src[1] = 65535;
    const Map dst = erode(src, 5, 5);
    EXPECT_EQ(dst[0], 65535);
    EXPECT_EQ(dst[2], 0);
}

TEST_F(DetailMedian, BandsEndAtTheLastRowForEveryHeightAndThreadCount)
{
    for (int T : {1, 3, 8})
        for (int h : {1, 63, 64 * T, 1000})
            for (const Named* d : {&kMedian, &kMultiMedian})
                for (int u : {1, 2}) {
                    MP_UI_SetIdealThreadCount(T);
                    uint16_t* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(size_t(3) * h * 2));
                    ASSERT_NE(scratch, nullptr);
                    // 0x1234 is neither mark, so a leftover 65535 from the previous round can't
                    // pass for a row that a band skipped. A lone exposure is marked throughout, so
                    // the expected map is 65535 from the first row to the last.
                    std::fill_n(scratch, size_t(3) * h, uint16_t(0x1234));
                    Series s(3, h, {grey(3, h, 20000)});
                    ASSERT_EQ(s.run(*d, 1, u), 0);
                    EXPECT_EQ(s.maps[0], Map(size_t(3) * h, 65535)) << d->name << " T " << T << " h " << h;
                }
}

// ---- Failures and threads ---------------------------------------------------------------------

TEST_F(DetailMedian, MissingArraysOrBadRecordsLeaveTheMapsUntouched)
{
    for (const Named* d : {&kMedian, &kRgbMedian, &kMultiMedian, &kLumBubble, &kRevealLum}) {
        Series s(6, 5, noisySeries(6, 5));
        // The first engine allocation fails. The switch is turned back right after the run,
        // because the later calls have to fail on the record alone.
        MP_failMemoryAfter(0);
        const int r = s.run(*d, 1, 1);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(r, MP_OUTOFMEMORY) << d->name;
        EXPECT_EQ(s.maps[0], Map(30, 7)) << d->name;

        // Four exposures are asked for and three exist, so the fourth slot is null.
        EXPECT_EQ(d->run(&s.data, 1, 1, 4, -1, 0.f, 0.f, 1.f), MP_ZEROPOINTER) << d->name;
        // Exposure 0 is complete, yet its map has to stay at 7, so the whole record must be
        // checked before the first write.
        s.data.weightmap[2] = nullptr;
        EXPECT_EQ(s.run(*d, 1, 1), MP_ZEROPOINTER) << d->name;
        EXPECT_EQ(s.maps[0], Map(30, 7)) << d->name;
    }
}

TEST_F(DetailMedian, OneAndEightTasksGiveTheSameMaps)
{
    for (const Named* d : {&kMedian, &kRgbMedian, &kMultiMedian, &kLumBubble, &kRevealLum}) {
        MP_UI_SetIdealThreadCount(1);
        Series one(31, 150, noisySeries(31, 150));
        ASSERT_EQ(one.run(*d, 2, 3, 0.5f), 0);
        MP_UI_SetIdealThreadCount(8);
        // The same seeds give this run an equal input. With u = 3 a window reaches three rows past
        // the border between two bands, so a band also depends on rows that belong to its
        // neighbour.
        Series eight(31, 150, noisySeries(31, 150));
        ASSERT_EQ(eight.run(*d, 2, 3, 0.5f), 0);
        EXPECT_EQ(one.maps, eight.maps) << d->name;
        // Equal maps would prove little if they were constant, so at least one has to hold two
        // different values.
        bool varied = false;
        for (const Map& m : one.maps)
            varied = varied || std::count(m.begin(), m.end(), m[0]) != std::ptrdiff_t(m.size());
        EXPECT_TRUE(varied) << d->name;
    }
}

// The hook is a plain function without a context argument, so the messages go to a global list,
// which has to be cleared before each case.
std::vector<std::pair<int, float>> g_messages;
void recordMessage(int category, float value) { g_messages.push_back({category, value}); }

TEST_F(DetailMedian, ProgressRunsFromStartToStartPlusRange)
{
    // Two bands report 70 % of the range; the erode phase reports after the
    // first and the last exposure the remaining 30 %.
    struct Case {
        const Named* driver;
        std::vector<float> values;
    };
    // Start is 0.2 and range 0.5: the bands share 0.35 and report 0.2 + 0.175 = 0.375 and then
    // 0.55. Erode spreads the remaining 0.15 over three exposures and reports 0.55 + 0.05 = 0.6
    // and 0.7. RevealLum has no erode phase, so its last message is 0.55.
    const Case cases[] = {{&kMedian, {0.375f, 0.55f, 0.6f, 0.7f}}, {&kRevealLum, {0.375f, 0.55f}}};
    MP_UI_SetIdealThreadCount(1);
    for (const Case& c : cases) {
        Series s(5, 10, noisySeries(5, 10));
        g_messages.clear();
        const C_MessageHook previous = C_SetMessageHook(recordMessage);
        const int r = c.driver->run(&s.data, 1, 1, 3, 5, 0.f, 0.2f, 0.5f);
        // Put back before the asserts, so a failing one can't leave the hook in place for later
        // tests.
        C_SetMessageHook(previous);
        ASSERT_EQ(r, 0);
        ASSERT_EQ(g_messages.size(), c.values.size()) << c.driver->name;
        for (size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(g_messages[i].first, 5) << c.driver->name;
            EXPECT_NEAR(g_messages[i].second, c.values[i], 1e-5f) << c.driver->name << " message " << i;
        }
    }
}

// ---- Sorting ----------------------------------------------------------------------------------

using Keys = std::vector<int32_t>;
// Sorts keys[first..last] with four companions (routines with one use only c[0]).
using Sorter = std::function<void(int32_t*, int32_t* const*, int, int)>;

TEST(DetailSort, EveryRoutineSortsLikeStdSortAndCarriesItsCompanions)
{
    // The wrappers give the routines one form with an inclusive last index: the insertion sorts
    // take the end one past it, hence l + 1, and quickSortSingle takes shifted pointers and a
    // count, hence l - f + 1.
    const std::pair<const char*, Sorter> routines[] = {
        {"quickSortInsertion", [](int32_t* k, int32_t* const* c, int f, int l) { MP_quickSortInsertion(k, c[0], f, l); }},
        {"insertionSort", [](int32_t* k, int32_t* const* c, int f, int l) { MP_insertionSort(k, c[0], f, l + 1); }},
        {"quickSortInsertionRGB",
         [](int32_t* k, int32_t* const* c, int f, int l) { MP_quickSortInsertionRGB(k, c[0], c[1], c[2], c[3], f, l); }},
        {"insertionSortRGB",
         [](int32_t* k, int32_t* const* c, int f, int l) { MP_insertionSortRGB(k, c[0], c[1], c[2], c[3], f, l + 1); }},
        {"quickSortRGB",
         [](int32_t* k, int32_t* const* c, int f, int l) { MP_quickSortRGB(k, c[0], c[1], c[2], c[3], f, l); }},
        {"quickSort", [](int32_t* k, int32_t* const* c, int f, int l) { MP_quickSort(k, c[0], f, l); }},
        {"quickSortSingle",
         [](int32_t* k, int32_t* const* c, int f, int l) { MP_quickSortSingle(k + f, c[0] + f, l - f + 1); }},
        {"quickSortSingle2", [](int32_t* k, int32_t* const* c, int f, int l) { MP_quickSortSingle2(k, c[0], f, l); }},
    };
    // Runs parallel to routines by index, so a routine added or moved there needs the same change
    // here.
    const bool fourCompanions[] = {false, false, true, true, true, false, false, false};
    std::mt19937 rng(7);
    for (int size : {1, 2, 3, 16, 17, 40, 500})
        for (int pattern = 0; pattern < 4; ++pattern) {
            Keys keys(size_t(size) + 4);
            for (int i = 0; i < int(keys.size()); ++i)
                keys[i] = pattern == 0 ? int(rng() % 7)              // many ties
                          : pattern == 1 ? int(rng() % 100000) - 50000 // signed spread
                          : pattern == 2 ? i                           // sorted
                                         : -i;                         // reversed
            for (size_t r = 0; r < std::size(routines); ++r) {
                Keys k = keys;
                std::vector<Keys> comp(4, Keys(keys.size()));
                // A companion stores its original place and its own number: place 5 in companion 2
                // holds 5 x 4 + 2 = 22, and 22 / 4 gives the place back after sorting.
                for (int c = 0; c < 4; ++c)
                    for (size_t i = 0; i < keys.size(); ++i)
                        comp[c][i] = int32_t(i * 4 + c);
                int32_t* cp[4] = {comp[0].data(), comp[1].data(), comp[2].data(), comp[3].data()};
                routines[r].second(k.data(), cp, 2, 2 + size - 1); // two untouched on either side
                Keys expect(keys.begin() + 2, keys.begin() + 2 + size);
                std::sort(expect.begin(), expect.end());
                const std::string what = std::string(routines[r].first) + " size " + std::to_string(size) +
                                         " pattern " + std::to_string(pattern);
                ASSERT_EQ(Keys(k.begin() + 2, k.begin() + 2 + size), expect) << what;
                for (int i : {0, 1, size + 2, size + 3})
                    ASSERT_EQ(k[i], keys[i]) << what;
                // Every key still travels with the companions of its original place.
                for (int i = 2; i < 2 + size; ++i) {
                    // Looking the key up by its original place also works with ties and asks for
                    // no stable sort.
                    const int32_t from = comp[0][i] / 4;
                    ASSERT_EQ(k[i], keys[from]) << what;
                    for (int c = 1; c < (fourCompanions[r] ? 4 : 1); ++c) {
                        ASSERT_EQ(comp[c][i], from * 4 + c) << what;
                    }
                }
            }
        }
}

} // namespace
