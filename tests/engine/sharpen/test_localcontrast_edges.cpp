// Local contrast and its masked form, the edge cases of the hosts: the mask
// inversion threshold, the mask display at its ends, strength 0, radius slider
// 0, a pre-smoothing without memory, and a radius slider that is not a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"

namespace {

using namespace nbhtest;

constexpr const char* kLC = "MP_calcPixelLocalContrast";
constexpr const char* kMask = "MP_calcPixelMaskLocalContrast";
namespace M = MaskLocalContrastRows;

class LocalContrastEdgeTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.cpu_loopstep_mulitplier = 20.f;
        // r0 = 10; strength 50 %; the mask variant at its catalogue defaults.
        params.p[M::Radius][0] = 0.02f;
        params.p[M::Strength][0] = 0.5f;
        params.p[M::Details][0] = 0.5f;
        params.p[M::MaskSmoothing][0] = 0.2f;
        params.p[M::LuminanceAdd][0] = 0.5f;
        setFlatCurve(params, M::Mask, 1.f);
        setLayer(params, M::Layer, 0.f, 100.f);
        MP_setKernelSuperquadricTable(10, &params);
    }
    // The plain operator: radius and strength stay, its curve and combo follow,
    // its geometry row (the mask variant's "Luminanz addieren") is cleared.
    void plainRows()
    {
        for (int row = 2; row < MP_MAX_PARAMETER; ++row)
            std::fill(params.p[row], params.p[row] + MP_MAX_PARAMETERSETS, 0.f);
        setFlatCurve(params, LocalContrastRows::Mask, 1.f);
        setLayer(params, LocalContrastRows::Layer, 0.f, 100.f);
    }
    static const int W = 60, H = 40;
    const Image src = makeImage(W, H, 31, 0.04f);
};

TEST_F(LocalContrastEdgeTest, MaskInvertsFromSixTenthsOn)
{
    const Image plain = run(kMask, W, H, src);
    params.p[M::MaskInvert][0] = 0.5f;
    EXPECT_EQ(run(kMask, W, H, src), plain);
    params.p[M::MaskInvert][0] = 0.6f;
    EXPECT_NE(run(kMask, W, H, src), plain);
}

TEST_F(LocalContrastEdgeTest, MaskDisplayAtItsEnds)
{
    const Image plain = run(kMask, W, H, src);
    params.p[M::MaskShow][0] = 0.0001f; // 1 of 16384: nothing shown
    EXPECT_EQ(run(kMask, W, H, src), plain);
    params.p[M::MaskShow][0] = 1.f; // the grey mask picture replaces the result
    const Image shown = run(kMask, W, H, src);
    for (size_t i = 0; i < shown.size(); i += 3) {
        EXPECT_EQ(shown[i], shown[i + 1]) << i / 3;
        EXPECT_EQ(shown[i], shown[i + 2]) << i / 3;
    }
    EXPECT_NE(shown, plain);
}

// Strength 0 % (slider 0.25): no contrast change, yet processed pixels are
// scaled by W / (W + 65.536), which only ever darkens.
TEST_F(LocalContrastEdgeTest, StrengthZeroOnlyDarkens)
{
    plainRows();
    params.p[LocalContrastRows::Strength][0] = 0.25f;
    const Image dark = makeImage(W, H, 37, 0.004f);
    Image darker = dark;
    for (uint16_t& v : darker)
        v /= 16;
    for (const Image* img : std::initializer_list<const Image*>{&src, &darker}) {
        const Image out = run(kLC, W, H, *img);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_LE(out[i], (*img)[i]) << i;
    }
    EXPECT_NE(run(kLC, W, H, darker), darker);
}

// Slider 0 gives r0 = 0, raised to 1: the same run as a slider giving r0 = 1.
TEST_F(LocalContrastEdgeTest, RadiusSliderZeroWalksRadiusOne)
{
    plainRows();
    MP_setKernelSuperquadricTable(1, &params);
    params.p[LocalContrastRows::Radius][0] = 0.f;
    const Image zero = run(kLC, W, H, src);
    params.p[LocalContrastRows::Radius][0] = 0.002f;
    EXPECT_EQ(run(kLC, W, H, src), zero);
    EXPECT_NE(zero, src);
}

// The pre-smoothing cannot get its scratch buffer: there is no smoothed copy to
// take the luminance from, so the run fails and the destination stays.
TEST_F(LocalContrastEdgeTest, PreSmoothingWithoutMemoryLeavesTheDestination)
{
    plainRows();
    const Image before = flatImage(W, H, 4, 5, 6);
    for (const char* name : {kLC, kMask}) {
        MP_failMemoryAfter(0);
        int result = 0;
        const Image out = run(name, W, H, src, &result, &before);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, -1) << name;
        EXPECT_EQ(out, before) << name;
    }
}

TEST_F(LocalContrastEdgeTest, ARadiusSliderThatIsNotANumberOrHugeRuns)
{
    plainRows();
    for (float slider : {std::numeric_limits<float>::quiet_NaN(), -3.f, 1e30f}) {
        params.p[LocalContrastRows::Radius][0] = slider;
        int result = 5;
        run(kLC, W, H, src, &result);
        EXPECT_EQ(result, 0) << slider;
    }
}

} // namespace
