// The comic style's host, run with stand-in tasks in place of the operator's
// table pass and workers: the stand-ins record what the host hands them (the
// run values, the luminance picture, the table entries) and write a picture of
// it into the result scratch, which the host must copy into the destination.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/artistic/MP_comic.h"
#include "engine/artistic/result_scratch_checks.h"
#include "engine/engine_fixture.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

// One counter per table entry, atomic because pool threads may add at the same time. The counts
// build up over runs, so a test that expects exactly 1 may run the host only once after SetUp.
std::array<std::atomic<int>, 65536> g_tableHits;
// Calls of each worker, counted per band and not per run. How many bands there are depends on the
// split, so tests compare these with 0 only.
std::atomic<int> g_fullTasks{0}, g_splitTasks{0};

void standInTable(TaskFuncParams t)
{
    // For the table pass yfrom..yto is a half-open range of table entries, not image rows. A gap
    // between bands leaves a 0 and an overlap gives a 2.
    for (int i = t.yfrom; i < t.yto; ++i)
        g_tableHits[size_t(i)].fetch_add(1);
}

// Per pixel: the inverted red source sample, the luminance picture, and R (plus
// 1000 from the full worker).
template <bool Full> void standInWorker(TaskFuncParams t)
{
    (Full ? g_fullTasks : g_splitTasks).fetch_add(1);
    const ComicValues& v = *static_cast<const ComicValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            // lummap16 holds one sample per pixel and takes i itself; source and dest hold three
            // interleaved samples and take 3 * i.
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            // Inverting makes the result differ from the source, so a host that passed the source
            // through would not match.
            out[3 * i] = uint16_t(65535 - src[3 * i]);
            out[3 * i + 1] = v.lummap16[i];
            // R never exceeds 50, so the 1000 tells the workers apart without hiding R: 25 is the
            // split worker, 1025 the full one.
            out[3 * i + 2] = uint16_t(v.R + (Full ? 1000 : 0));
        }
}

// The full worker comes before the split one; swapping them would turn round every result in
// ChoosesTheWorker.
const ComicTasks kStandIns{&standInTable, &standInWorker<true>, &standInWorker<false>};

// A record that leads to the split worker: opacity 100, no layer mode and no geometry set. Tests
// change single rows from here.
MP_Params comicParams(float radius, float scale = 1.f)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = scale;
    p.p[ComicRows::Radius][0] = radius;
    p.p[ComicRows::LineWidth][0] = 0.2f;
    p.p[ComicRows::Solarisation][0] = 0.15f;
    p.p[ComicRows::Steps][0] = 0.48f;
    p.p[ComicRows::Ink][2] = p.p[ComicRows::Ink][3] = p.p[ComicRows::Ink][4] = 0.01f;
    p.p[ComicRows::Layer][1] = 100.f;
    return p;
}

Image testImage(int w, int h)
{
    // The slopes in x and y and the step of 5000 per channel make swapped channels or shifted
    // pixels show up as wrong values.
    return enginetest::noisyImage(w, h, 5, 0.05f, [](int x, int y, int c) {
        return 20000.f + 300.f * float(x) + 200.f * float(y) + 5000.f * float(c);
    });
}

class ComicHost : public enginetest::ResultScratchHostTest<ComicTasks, kStandIns, &MP_comicPaintHost> {
protected:
    void SetUp() override
    {
        // The counters are globals and outlive a test, so they are cleared here for each one.
        ResultScratchHostTest::SetUp();
        for (auto& h : g_tableHits)
            h.store(0);
        g_fullTasks = 0;
        g_splitTasks = 0;
    }
};

// R = trunc(50 x radius x preview scale x quality), at least 1, at most 50 (the
// rows the registry radius gives the walk).
TEST_F(ComicHost, RadiusStaysWithinOneToFifty)
{
    struct Case {
        float radius, scale, quality;
        int R;
    };
    // Worked rows: 0.5 x 0.5 x 50 = 12.5 gives 12, and 0.03 x 50 = 1.5 gives 1. Quality 2 at
    // radius 1 would be 100 and stops at 50. Negative and NaN radii end at 1, so R is a usable
    // window size for each of these inputs.
    const Case cases[] = {
        {0.f, 1.f, 1.f, 1},     {0.01f, 1.f, 1.f, 1},   {0.5f, 0.02f, 1.f, 1}, {0.03f, 1.f, 1.f, 1},
        {0.5f, 1.f, 1.f, 25},   {0.5f, 0.5f, 1.f, 12},  {1.f, 1.f, 1.f, 50},   {1.f, 1.f, 2.f, 50},
        {1e9f, 1.f, 1.f, 50},   {-3.f, 1.f, 1.f, 1},    {std::numeric_limits<float>::quiet_NaN(), 1.f, 1.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + " scale " + std::to_string(c.scale) + " quality " +
                     std::to_string(c.quality));
        MP_Params p = comicParams(c.radius, c.scale);
        p.unit_kernel_multiplier = c.quality;
        ComicValues v;
        MP_comicRunValues(v, p);
        EXPECT_EQ(v.R, c.R);
        EXPECT_EQ(v.kernelsize, c.R);
        Image src = testImage(9, 7), dst(src.size(), 1);
        ASSERT_EQ(run(p, src, dst, 9, 7), 0);
        EXPECT_EQ(dst[2], c.R) << "the workers see R";
    }
}

TEST_F(ComicHost, RunValuesSpanTheirRanges)
{
    struct Case {
        float slider;
        float power, strength, steps;
    };
    // All three values are linear in the slider. At 0.48: power 0.18 - 0.08 x 0.48 = 0.1416,
    // strength 1 + 2 x 0.48 = 1.96, steps 0.302 - 0.297 x 0.48 = 0.15944.
    const Case cases[] = {{0.f, 0.18f, 1.f, 0.302f}, {0.48f, 0.1416f, 1.96f, 0.159440f}, {1.f, 0.10f, 3.f, 0.005f}};
    for (const Case& c : cases) {
        MP_Params p = comicParams(0.5f);
        p.p[ComicRows::LineWidth][0] = p.p[ComicRows::Solarisation][0] = p.p[ComicRows::Steps][0] = c.slider;
        p.p[ComicRows::Ink][2] = 0.25f, p.p[ComicRows::Ink][3] = 0.5f, p.p[ComicRows::Ink][4] = 0.75f;
        // The layer type is truncated, 2.7 to 2, and the opacity goes from percent to a fraction,
        // 40 to 0.4.
        p.p[ComicRows::Layer][0] = 2.7f, p.p[ComicRows::Layer][1] = 40.f;
        ComicValues v;
        MP_comicRunValues(v, p);
        EXPECT_NEAR(v.power, c.power, 1e-6f) << c.slider;
        EXPECT_NEAR(v.strength, c.strength, 1e-6f) << c.slider;
        EXPECT_NEAR(v.steps, c.steps, 1e-6f) << c.slider;
        EXPECT_EQ(v.colr, 0.25f);
        EXPECT_EQ(v.colg, 0.5f);
        EXPECT_EQ(v.colb, 0.75f);
        EXPECT_EQ(v.layertype, 2);
        EXPECT_FLOAT_EQ(v.layeropa, 0.4f);
        EXPECT_EQ(v.geometryrow, ComicRows::Geometry);
    }
}

// The workers' result reaches the destination whole; the luminance picture is the
// family's 14-bit one; the table pass covers every entry once.
TEST_F(ComicHost, CopiesTheWorkersResult)
{
    const int w = 37, h = 150;
    const Image src = testImage(w, h);
    Image in = src, dst(src.size(), 77);
    ASSERT_EQ(run(comicParams(0.5f), in, dst, w, h), 0);
    EXPECT_EQ(in, src);
    // Truncation gives 4898, 9617 and 1867, which sum to 16382 and not 16384, so white comes out
    // as 65527. The largest sum still fits a 32-bit int.
    const int wr = int(16384.f * 0.299f), wg = int(16384.f * 0.587f), wb = int(16384.f * 0.114f);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        ASSERT_EQ(dst[3 * i], 65535 - src[3 * i]) << i;
        ASSERT_EQ(dst[3 * i + 1], (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14) << i;
        ASSERT_EQ(dst[3 * i + 2], 25) << i;
    }
    for (size_t k = 0; k < g_tableHits.size(); ++k)
        ASSERT_EQ(g_tableHits[k].load(), 1) << k;
}

TEST_F(ComicHost, ChoosesTheWorker)
{
    struct Case {
        float layer, opacity;
        bool geometry, full;
    };
    // The split worker needs a layer type that truncates to 0 (0.9 does), full opacity and no
    // geometry set; any one of them missing selects the full worker. A NaN opacity counts as full
    // opacity.
    const Case cases[] = {{0.f, 100.f, false, false}, {0.9f, 100.f, false, false}, {1.f, 100.f, false, true},
                          {0.f, 99.f, false, true},   {0.f, 100.f, true, true},
                          {0.f, std::numeric_limits<float>::quiet_NaN(), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " opacity " + std::to_string(c.opacity));
        // SetUp runs once for the whole loop, so each case has to clear the counts of the one
        // before.
        g_fullTasks = 0;
        g_splitTasks = 0;
        MP_Params p = comicParams(0.1f);
        p.p[ComicRows::Layer][0] = c.layer;
        p.p[ComicRows::Layer][1] = c.opacity;
        if (c.geometry)
            enginetest::setGeometrySet(p, ComicRows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.3f);
        Image src = testImage(20, 300), dst(src.size(), 0);
        ASSERT_EQ(run(p, src, dst, 20, 300), 0);
        EXPECT_EQ(g_fullTasks.load() > 0, c.full);
        EXPECT_EQ(g_splitTasks.load() > 0, !c.full);
        // Radius 0.1 gives R = 5, so the full worker leaves 1005.
        EXPECT_EQ(dst[2], c.full ? 1005 : 5);
    }
}

TEST_F(ComicHost, InPlaceEqualsTwoBuffers)
{
    enginetest::expectInPlaceEqualsTwoBuffers(testImage(31, 23), runner(comicParams(0.3f), 31, 23));
}

TEST_F(ComicHost, CopyFollowsTheOutputPixelSize)
{
    enginetest::expectCopyFollowsTheOutputPixelSize(testImage(10, 8), runner(comicParams(0.2f), 10, 8));
}

// The luminance picture, the result scratch and (panorama) the run's wrap table:
// each failing request gives -1 and leaves the destination as it was.
TEST_F(ComicHost, FailedRequestsLeaveTheDestination)
{
    const std::array<int, 2> failures =
        enginetest::countFailedRequests(testImage(17, 13), runner(comicParams(0.5f), 17, 13));
    // Index 0 is the plain run with two requests, index 1 the panorama run, where the wrap table
    // is the third. Another buffer in the host changes these counts.
    EXPECT_EQ(failures[0], 2);
    EXPECT_EQ(failures[1], 3);
}

} // namespace
