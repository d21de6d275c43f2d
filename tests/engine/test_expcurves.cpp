// Exposure curves run by name through the dispatcher on a ramp of all 65536
// sample values: black/white point (full range, flat image, stretch), the
// re-exposure power curve and the synthetic exposure's brightening and
// darkening branches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine_fixture.h"

namespace {

constexpr int W = 256, H = 256; // one pixel per 16-bit value

class ExposureCurves : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed count makes the split independent of the machine. The member threads_ was
        // constructed before SetUp runs, so it has already seen the earlier setting.
        MP_UI_SetIdealThreadCount(4);
        // Clearing the whole block gives the fields a test does not mention a defined value of 0.
        // The three weights then add up to 1, so the luminance of a grey pixel is its own sample
        // value.
        std::memset(&p_, 0, sizeof p_);
        p_.lumr = 0.3333f;
        p_.lumg = 0.3334f;
        p_.lumb = 0.3333f;
    }
    int run(const char* kernel, std::vector<uint16_t>& px, int w = W, int h = H)
    {
        // The kernel works in place, with the same buffer as source and destination, so a test
        // that needs the old pixels must copy them first. The cast only fits the dispatcher's
        // signature; the samples stay 16-bit.
        return MP_UI_executeKernel(kernel, w, h, reinterpret_cast<float*>(px.data()),
                                   reinterpret_cast<float*>(px.data()), 6, 6, &p_, -1, 0.f, 0.f);
    }
    MP_Params p_;
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
};

// Pixel i holds (i, i, 65535 - i).
std::vector<uint16_t> ramp()
{
    std::vector<uint16_t> px(size_t(W) * H * 3);
    for (int i = 0; i < W * H; ++i) {
        px[size_t(i) * 3] = uint16_t(i);
        px[size_t(i) * 3 + 1] = uint16_t(i);
        // Blue runs against the other two channels, so a swap between them is noticed and both
        // directions of the scale are covered.
        px[size_t(i) * 3 + 2] = uint16_t(65535 - i);
    }
    return px;
}

// The float view and back: i, except for 512 values that come out one lower.
int roundTrip(int i) { return int(float(i) * 1.52590219e-05f * 65535.f); }

void expectRoundTrip(const std::vector<uint16_t>& px)
{
    int lower = 0;
    for (int i = 0; i < W * H; ++i) {
        ASSERT_EQ(px[size_t(i) * 3], roundTrip(i)) << i;
        ASSERT_EQ(px[size_t(i) * 3 + 2], roundTrip(65535 - i)) << i;
        lower += px[size_t(i) * 3] != i;
    }
    // The loop compares with the formula, while this count pins the formula's effect. Rounding to
    // nearest instead of truncating would bring it to 0.
    EXPECT_EQ(lower, 512);
    // 257 is one of the values that come back one lower.
    EXPECT_EQ(px[257 * 3], 256);
}

TEST_F(ExposureCurves, FullRangeIsTheFloatRoundTrip)
{
    p_.lummin = 0.f;
    p_.lummax = 1.f;
    auto px = ramp();
    ASSERT_EQ(run("MP_calcPixelbwpoint", px), 0);
    expectRoundTrip(px);
}

TEST_F(ExposureCurves, AFlatImageIsNotShiftedTowardsBlack)
{
    for (float level : {0.9f, 0.5f, 0.f}) {
        p_.lummin = level;
        // Equality with the untouched ramp is stricter than the round trip: even a neutral pass
        // through float would lower 512 values, so the pixels must stay as they were.
        p_.lummax = level; // max <= min: nothing to stretch
        auto px = ramp();
        const auto before = px;
        ASSERT_EQ(run("MP_calcPixelbwpoint", px), 0);
        EXPECT_EQ(px, before) << level;
    }
    // A reversed range counts as nothing to stretch, just like an empty one.
    p_.lummin = 0.7f;
    p_.lummax = 0.2f;
    auto px = ramp();
    const auto before = px;
    ASSERT_EQ(run("MP_calcPixelbwpoint", px), 0);
    EXPECT_EQ(px, before);
}

TEST_F(ExposureCurves, RangeIsStretchedToTheFullScale)
{
    p_.lummin = 0.2f;
    p_.lummax = 0.8f;
    auto px = ramp();
    ASSERT_EQ(run("MP_calcPixelbwpoint", px), 0);
    for (int i = 0; i < W * H; ++i) {
        const uint16_t v = px[size_t(i) * 3];
        // 0.2 and 0.8 of 65535 are 13107 and 52428. Value 52428 itself sits on the upper edge and
        // is left to the tolerance. In between, 32767 maps to 19660 / 0.6, about 32767.
        if (i < 13107)
            ASSERT_EQ(v, 0) << i;
        else if (i >= 52429)
            ASSERT_EQ(v, 65535) << i;
        else
            ASSERT_NEAR(v, (i / 65535.0 - 0.2) / 0.6 * 65535.0, 2.0) << i;
    }
}

TEST_F(ExposureCurves, ReExposureWithEqualValuesIsTheRoundTrip)
{
    // Equal old and new values give the exponent 1, whatever the value is.
    p_.p[0][0] = 0.5f;
    p_.p[1][0] = 0.5f;
    auto px = ramp();
    ASSERT_EQ(run("MP_calcPixelReExposePicture", px), 0);
    expectRoundTrip(px);
}

TEST_F(ExposureCurves, ReExposureBrightensOrDarkensByAPowerCurve)
{
    struct Case {
        float oldValue, newValue;
        double exponent;
    };
    // e = (1 / (1.5 - old)^1.3) x (1.5 - new)^1.3
    for (const Case& k : {Case{0.5f, 1.f, std::pow(0.5, 1.3)}, Case{0.5f, 0.f, std::pow(1.5, 1.3)},
                          Case{0.8f, 0.3f, std::pow(1.2, 1.3) / std::pow(0.7, 1.3)}}) {
        SCOPED_TRACE(testing::Message() << k.oldValue << " -> " << k.newValue);
        // p[0][0] carries the old exposure and p[1][0] the new one. From 0.5 to 1 the exponent is
        // about 0.41 and brightens; from 0.5 to 0 it is about 1.69 and darkens.
        p_.p[0][0] = k.oldValue;
        p_.p[1][0] = k.newValue;
        auto px = ramp();
        ASSERT_EQ(run("MP_calcPixelReExposePicture", px), 0);
        for (int i = 0; i < W * H; i += 509)
            ASSERT_NEAR(px[size_t(i) * 3], 65535.0 * std::pow(i / 65535.0, k.exponent), 3.0) << i;
        // A power curve leaves 0 and 1 where they are. The end is checked separately because steps
        // of 509 do not land on 65535.
        EXPECT_EQ(px[0], 0);
        EXPECT_EQ(px[size_t(W * H - 1) * 3], 65535);
    }
}

TEST_F(ExposureCurves, NeutralSyntheticExposureIsTheRoundTrip)
{
    p_.p[0][0] = 0.5f; // darkening branch with t = 0, e = 1, a = 0
    auto px = ramp();
    ASSERT_EQ(run("MP_calcPixelSyntheticExposePicture", px), 0);
    expectRoundTrip(px);
}

TEST_F(ExposureCurves, SyntheticExposureOfWhiteAndBlack)
{
    // v = 1: f = luminance^(-2/3), a = 0.5: white stays white (the index stops at 65535).
    p_.p[0][0] = 1.f;
    std::vector<uint16_t> px = {65535, 65535, 65535, 0, 0, 0, 20000, 20000, 20000};
    ASSERT_EQ(run("MP_calcPixelSyntheticExposePicture", px, 3, 1), 0);
    EXPECT_EQ(px[0], 65535);
    EXPECT_EQ(px[3], 32767); // black: 0 x f + 0.5
    // The added 0.001 keeps the negative power finite at black. For 20000 the sum is about 0.31 x
    // 2.2 + 0.5 = 1.17, so the expected value is cut to full white.
    const double g = 20000 / 65535.0, f = std::pow(g + 0.001, -2.0 / 3.0);
    EXPECT_NEAR(px[6], std::min(1.0, g * f + 0.5) * 65535, 4);

    // v = 0: f = luminance^2, a = -0.125: black stays black, mid grey darkens.
    p_.p[0][0] = 0.f;
    // The first run has overwritten the pixels, so they are set again.
    px = {0, 0, 0, 40000, 40000, 40000, 65535, 65535, 65535};
    ASSERT_EQ(run("MP_calcPixelSyntheticExposePicture", px, 3, 1), 0);
    // 0 - 0.125 is negative and has to stop at 0 instead of wrapping to a bright 16-bit value.
    EXPECT_EQ(px[0], 0);
    const double m = 40000 / 65535.0;
    // 40000 is 0.61 of the scale: 0.61 x 0.374 - 0.125 is about 0.103, or roughly 6760.
    EXPECT_NEAR(px[3], (m * std::pow(m + 0.001, 2.0) - 0.125) * 65535, 4);
    EXPECT_NEAR(px[6], (1.0 - 0.125) * 65535, 1); // the index stops at the last entry, 1.0
}

TEST_F(ExposureCurves, SyntheticExposureToleratesLuminanceWeightsOutsideTheUnitRange)
{
    p_.lumr = -1.f;
    p_.lumg = 1.f;
    p_.lumb = 0.f;
    p_.p[0][0] = 0.8f;
    // With these weights the first pixel has the luminance -1 and the second one +1, so the kernel
    // meets a value below the range as well as one at its top.
    std::vector<uint16_t> px = {65535, 0, 0, 0, 65535, 65535};
    ASSERT_EQ(run("MP_calcPixelSyntheticExposePicture", px, 2, 1), 0);
    for (uint16_t v : px)
        EXPECT_LE(v, 65535);
}

TEST_F(ExposureCurves, ResultsDoNotDependOnTheThreadCount)
{
    // One set of parameters serves all three kernels: the point limits for the first, and p for
    // the other two.
    p_.lummin = 0.1f;
    p_.lummax = 0.7f;
    p_.p[0][0] = 0.3f;
    p_.p[1][0] = 0.7f;
    for (const char* kernel :
         {"MP_calcPixelbwpoint", "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture"}) {
        MP_UI_SetIdealThreadCount(1);
        auto one = ramp();
        ASSERT_EQ(run(kernel, one), 0);
        // 256 rows do not divide evenly by 13, so the bands differ in height.
        MP_UI_SetIdealThreadCount(13);
        // A fresh ramp is needed because the kernel has overwritten the first one.
        auto many = ramp();
        ASSERT_EQ(run(kernel, many), 0);
        EXPECT_EQ(one, many) << kernel;
    }
}

} // namespace
