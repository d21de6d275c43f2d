// The oil painting host, run with stand-in workers in place of the operator's
// band workers: the stand-ins write what the host hands them (radius, step, the
// source) into the result scratch, which the host must copy into the destination.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <limits>
#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_oilpaint.h"
#include "engine/artistic/result_scratch_checks.h"
#include "engine/engine_fixture.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

// Tasks may run on several threads at once, hence atomics. They are globals because a worker is a
// plain function that gets nothing but its task parameters.
std::atomic<int> g_fullTasks{0}, g_reducedTasks{0}, g_wrapSeen{0};

// Per pixel: the inverted red source sample, R, and s (plus 1000 from the full worker).
template <bool Full> void standInWorker(TaskFuncParams t)
{
    (Full ? g_fullTasks : g_reducedTasks).fetch_add(1);
    // The values arrive untyped; the cast relies on the host passing an OilpaintValues.
    const OilpaintValues& v = *static_cast<const OilpaintValues*>(t.values);
    // Counts only a table that wraps both edges: for width 12, -1 has to give 11 and 12 has to
    // give 0. The null test comes first because runs outside panorama mode have no table.
    if (v.wrap != nullptr && (*v.wrap)(-1) == v.sizex - 1 && (*v.wrap)(v.sizex) == 0)
        g_wrapSeen.fetch_add(1);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    // A task writes only its own rows, yto excluded.
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            // Inverted so that a source copied straight to the destination cannot pass for the
            // workers' result.
            out[3 * i] = uint16_t(65535 - src[3 * i]);
            out[3 * i + 1] = uint16_t(v.kernelsize);
            // The step is at most 46 in these tests, so a value of 1000 or more can only come from
            // the full worker.
            out[3 * i + 2] = uint16_t(v.loopstep + (Full ? 1000 : 0));
        }
}

// The full worker comes first, the reduced one second. The fixture takes this object as a template
// argument, so it has to have static storage.
const OilpaintTasks kStandIns{&standInWorker<true>, &standInWorker<false>};

// Parameters for a plain run: opacity 100 and the layer value left as cleared, which selects the
// reduced worker. The 11 is the divisor in the step formula.
MP_Params oilParams(float radius, float scale = 1.f, float quality = 1.f)
{
    MP_Params p;
    enginetest::clearParams(p);
    p.cpu_loopstep_mulitplier = 11.f;
    p.previewscalingfactor = scale;
    p.unit_kernel_multiplier = quality;
    MP_value(p, OilpaintRows::Radius) = radius;
    MP_row(p, OilpaintRows::Layer)[1] = 100.f;
    return p;
}

Image testImage(int w, int h)
{
    return enginetest::noisyImage(w, h, 9, 0.05f, [](int x, int y, int c) {
        return 15000.f + 400.f * float(x) + 150.f * float(y) + 6000.f * float(c);
    });
}

class OilpaintHost : public enginetest::ResultScratchHostTest<OilpaintTasks, kStandIns, &MP_oilpaintHost> {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The counters outlive a test, so they start from zero
        // each time.
        ResultScratchHostTest::SetUp();
        g_fullTasks = 0;
        g_reducedTasks = 0;
        g_wrapSeen = 0;
    }
};

// R0 = trunc(500 x radius x preview scale x quality), s = 1 + R0 / 11,
// R = R0 - (R0 mod s) or 1; R0 stays within the 500 rows the dispatcher fills.
TEST_F(OilpaintHost, RadiusAndStep)
{
    // R and s are the expected results. Radius 0.25 at quality 0.5 gives R0 = trunc(62.5) = 62, s
    // = 1 + 62 / 11 = 6 and R = 62 - 2 = 60. The full radius gives 500, s = 46 and R = 500 - 40 =
    // 460.
    struct Case {
        float radius, scale, quality;
        int R, s;
    };
    // NaN has to end at the smallest radius, as negative values do. The 1e9 case makes 5e11,
    // beyond a 32-bit integer, so the limit of 500 has to apply before the conversion.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.f, 1.f, 1.f, 1, 1},      {0.001f, 1.f, 1.f, 1, 1},   {0.25f, 1.f, 0.5f, 60, 6}, {0.01f, 1.f, 1.f, 5, 1},
        {0.05f, 1.f, 1.f, 24, 3},   {0.25f, 0.1f, 1.f, 12, 2},  {1.f, 1.f, 1.f, 460, 46},  {1.f, 1.f, 2.f, 460, 46},
        {1e9f, 1.f, 1.f, 460, 46},  {-2.f, 1.f, 1.f, 1, 1},     {nan, 1.f, 1.f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + " scale " + std::to_string(c.scale) + " quality " +
                     std::to_string(c.quality));
        const MP_Params p = oilParams(c.radius, c.scale, c.quality);
        OilpaintValues v;
        MP_oilpaintRunValues(v, p);
        EXPECT_EQ(v.kernelsize, c.R);
        EXPECT_EQ(v.loopstep, c.s);
        // With R a multiple of s, steps of s from -R land exactly on 0 and on R.
        EXPECT_EQ(v.kernelsize % v.loopstep == 0 || v.kernelsize == 1, true);
        EXPECT_EQ(v.geometryrow, OilpaintRows::Geometry);
        Image src = testImage(9, 7), dst(src.size(), 1);
        ASSERT_EQ(run(p, src, dst, 9, 7), 0);
        // The same numbers once more, now as they reach the workers: green of the first pixel
        // carries R, blue carries s.
        EXPECT_EQ(dst[1], c.R) << "the workers see R";
        EXPECT_EQ(dst[2], c.s) << "the workers see s";
    }
}

TEST_F(OilpaintHost, CopiesTheWorkersResult)
{
    const int w = 29, h = 170;
    const Image src = testImage(w, h);
    Image in = src, dst(src.size(), 77);
    ASSERT_EQ(run(oilParams(0.02f), in, dst, w, h), 0);
    EXPECT_EQ(in, src);
    // Goes through the whole image, so rows that no task covered or the copy missed are noticed.
    // Green is R = trunc(500 x 0.02) = 10, where s is 1 and nothing is taken off.
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        ASSERT_EQ(dst[3 * i], 65535 - src[3 * i]) << i;
        ASSERT_EQ(dst[3 * i + 1], 10) << i;
    }
}

// The full worker is needed as soon as one thing asks for it: a layer value of 1, an opacity below
// 100 or a geometry. A layer value of 0.9 still counts as none.
TEST_F(OilpaintHost, ChoosesTheWorker)
{
    struct Case {
        float layer, opacity;
        bool geometry, full;
    };
    const Case cases[] = {{0.f, 100.f, false, false}, {0.9f, 100.f, false, false}, {1.f, 100.f, false, true},
                          {0.f, 99.f, false, true},   {0.f, 100.f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " opacity " + std::to_string(c.opacity));
        // SetUp runs once per test and not per case, so the counts are cleared here as well.
        g_fullTasks = 0;
        g_reducedTasks = 0;
        MP_Params p = oilParams(0.01f);
        MP_row(p, OilpaintRows::Layer)[0] = c.layer;
        MP_row(p, OilpaintRows::Layer)[1] = c.opacity;
        if (c.geometry)
            enginetest::setGeometrySet(p, OilpaintRows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.3f);
        Image src = testImage(20, 300), dst(src.size(), 0);
        ASSERT_EQ(run(p, src, dst, 20, 300), 0);
        EXPECT_EQ(g_fullTasks.load() > 0, c.full);
        // Together with the line above: a run uses one kind of worker for its tasks, never a
        // mixture.
        EXPECT_EQ(g_reducedTasks.load() > 0, !c.full);
        // Radius 0.01 gives R0 = 5 and s = 1, to which the full worker adds its 1000.
        EXPECT_EQ(dst[2], c.full ? 1001 : 1);
    }
}

TEST_F(OilpaintHost, InPlaceEqualsTwoBuffersOnEveryThreadCount)
{
    for (int threads : {1, 2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        enginetest::expectInPlaceEqualsTwoBuffers(testImage(31, 23), runner(oilParams(0.3f), 31, 23));
    }
}

TEST_F(OilpaintHost, CopyFollowsTheOutputPixelSize)
{
    enginetest::expectCopyFollowsTheOutputPixelSize(testImage(10, 8), runner(oilParams(0.2f), 10, 8));
}

// In panorama mode the workers get the run's one wrap table; without it none.
TEST_F(OilpaintHost, PanoramaRunsGetOneWrapTable)
{
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        g_wrapSeen = 0;
        g_reducedTasks = 0;
        Image src = testImage(12, 9), dst(src.size(), 0);
        ASSERT_EQ(run(oilParams(0.1f), src, dst, 12, 9), 0);
        // In panorama mode each task has to have seen the table, not just one of them. Comparing
        // with the reduced count is enough because these parameters never start the full worker.
        EXPECT_EQ(g_wrapSeen.load(), pano ? g_reducedTasks.load() : 0) << pano;
    }
}

// The result scratch and (panorama) the run's wrap table: each failing request
// gives -1 and leaves the destination as it was.
TEST_F(OilpaintHost, FailedRequestsLeaveTheDestination)
{
    const std::array<int, 2> failures =
        enginetest::countFailedRequests(testImage(17, 13), runner(oilParams(0.5f), 17, 13));
    // Without panorama the result scratch is the only request that can fail; the wrap table adds
    // the second.
    EXPECT_EQ(failures[0], 1);
    EXPECT_EQ(failures[1], 2);
}

} // namespace
