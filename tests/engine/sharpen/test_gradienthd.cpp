// Gradient HD sharpen: strength 0 and a flat image give the source bit for bit;
// what an earlier kernel left in the spatial table changes nothing; the radius
// is limited to the taps' 50; the caller's record is left as it was; every
// buffer that cannot be had (its own or local contrast's) leaves the
// destination; runs by name on one and eight tasks and in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/neighbourhood_fixture.h"
#include "engine/sharpen/MP_gradienthdsharpen.h"

namespace {

using namespace nbhtest;
namespace Rows = GradientHDSharpenRows;

constexpr const char* kName = "MP_calcPixelGradientHDSharpen";

class GradientHDTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp(); // full size, loop step 1
        params.cpu_loopstep_mulitplier = 20.f;
        // Catalogue defaults: radius 6 px, contours 0.5, strength 0.75.
        params.p[Rows::Radius][0] = 0.125f;
        params.p[Rows::Contours][0] = 0.5f;
        params.p[Rows::Strength][0] = 0.75f;
        params.p[Rows::Quality][0] = 0.223f;
        setFlatCurve(params, Rows::Mask, 1.f);
        setLayer(params, Rows::Layer, 0.f, 100.f);
        MP_setKernelSuperquadricTable(6, &params);
    }
    static const int W = 47, H = 33;
    const Image noisy = makeImage(W, H, 13, 0.05f);
};

TEST_F(GradientHDTest, StrengthZeroGivesTheSourceBitForBit)
{
    params.p[Rows::Strength][0] = 0.f;
    EXPECT_EQ(run(kName, W, H, noisy), noisy);
    EXPECT_EQ(runInPlace(kName, W, H, noisy), noisy);
}

TEST_F(GradientHDTest, AFlatImageIsUnchanged)
{
    const Image flat = flatImage(W, H, 21000, 32000, 43000);
    EXPECT_EQ(run(kName, W, H, flat), flat);
}

// The row widths come from a larger radius than the gradient's own.
TEST_F(GradientHDTest, GarbageLeftInTheSpatialTableChangesNothing)
{
    MP_setKernelSuperquadricTable(11, &params);
    for (float opacity : {100.f, 70.f}) {
        setLayer(params, Rows::Layer, 0.f, opacity);
        std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 0.f);
        const Image a = run(kName, W, H, noisy);
        std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, -3e7f);
        EXPECT_EQ(run(kName, W, H, noisy), a) << opacity;
        EXPECT_NE(a, noisy);
    }
}

// The taps hold offsets up to 50: a larger radius is walked at 50.
TEST_F(GradientHDTest, RadiusIsLimitedToFifty)
{
    MP_setKernelSuperquadricTable(60, &params);
    params.p[Rows::Radius][0] = 1.f;
    const Image fifty = run(kName, W, H, noisy);
    params.p[Rows::Radius][0] = 3.f;
    EXPECT_EQ(run(kName, W, H, noisy), fifty) << "r = 600 walked at 50";
}

// Local contrast runs on a private copy: the rows and the row widths of the
// caller's record stay as they were.
TEST_F(GradientHDTest, TheCallersRecordIsLeftAsItWas)
{
    MP_Params p = params;
    Image in = noisy, out(noisy.size());
    ASSERT_EQ(MP_calcPixelGradientHDSharpen(W, H, reinterpret_cast<float*>(in.data()),
                                            reinterpret_cast<float*>(out.data()), 6, 6, &p),
              0);
    EXPECT_EQ(std::memcmp(p.p, params.p, sizeof p.p), 0);
    EXPECT_EQ(std::memcmp(p.lx, params.lx, sizeof p.lx), 0);
    EXPECT_EQ(p.lx_max, params.lx_max);
}

// Every allocation of the run, its own buffers and those of the local-contrast
// step, made to fail in turn: -1 with the destination as it was, or (once
// every request is met) the normal result.
TEST_F(GradientHDTest, AnyBufferThatCannotBeHadLeavesTheDestination)
{
    const Image normal = run(kName, W, H, noisy);
    const Image before = flatImage(W, H, 1, 2, 3);
    bool completed = false;
    for (int n = 0; n < 40 && !completed; ++n) {
        MP_failMemoryAfter(n);
        int result = 5;
        const Image out = run(kName, W, H, noisy, &result, &before);
        MP_failMemoryAfter(-1);
        if (result == 0) {
            EXPECT_EQ(out, normal) << n;
            completed = true;
        } else {
            EXPECT_EQ(result, -1) << n;
            EXPECT_EQ(out, before) << n;
        }
    }
    EXPECT_TRUE(completed);
}

TEST_F(GradientHDTest, RunByNameAlikeOnOneAndEightTasksAndInPlace)
{
    const Image big = makeImage(60, 150, 43, 0.05f);
    expectInPlaceAgrees(kName, Rows::Layer, 60, 150, big, {100.f, 60.f}, true);
    EXPECT_NE(run(kName, 60, 150, big), big);
}

} // namespace
