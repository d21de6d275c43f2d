// The HDR sigmoid's coefficients and its curve picture.
#include "engine/MP_calc.h"
#include "engine/hdr/MP_fusion.h"
#include "engine/hdr/MP_fusionpreview.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

TEST(HDRSigmoid, CoefficientsFollowTheCompressionParameter)
{
    struct Case {
        float s, k, m;
    };
    const Case cases[] = {{0.5f, 0.1f, 0.871f}, {0.0f, 0.8f, 1.732f}, {1.0f, 0.8f, 0.01f}};
    for (const Case& c : cases) {
        float k = 0, m = 0, low = 0, high = 0;
        MP_calcHDRSigmoidCoefficients(&k, &m, &low, &high, c.s);
        EXPECT_NEAR(k, c.k, 1e-6f) << c.s;
        EXPECT_NEAR(m, c.m, 1e-5f) << c.s;
        EXPECT_NEAR(low, 1.0f / (c.m * std::exp(5.0f * c.k) + 1.0f), 1e-5f);
        EXPECT_NEAR(high, 1.0f / (c.m * std::exp(-5.0f * c.k) + 1.0f), 1e-5f);
        EXPECT_LT(low, high);
    }
}

TEST(HDRSigmoid, ThePictureHasBackgroundGridAndRamp)
{
    const int w = 255, h = 150, stride = 260;
    std::vector<uint32_t> argb(size_t(stride) * h, 0x12345678u);
    const int previous = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x204060);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(argb.data(), w, h, stride, 0.5f), 0);
    MP_UI_SetBackgroundColor(previous);
    auto at = [&](int x, int y) { return argb[size_t(y) * stride + size_t(x)]; };
    EXPECT_EQ(at(1, 1), 0xFF204060u) << "background above the curve";
    EXPECT_EQ(at(2, 0), 0xFF808080u) << "dotted grid row at the top";
    EXPECT_EQ(at(127, 2), 0xFF808080u) << "dotted grid column in the middle";
    // The bottom row lies under the curve, a ramp towards white, except at the
    // left end where the normalised curve is 0 and the grid shows.
    EXPECT_EQ(at(0, h - 1), 0xFF808080u);
    EXPECT_EQ(at(w - 1, h - 1), 0xFFFEFEFEu);
    EXPECT_EQ(at(101, h - 1), 0xFF656565u);
    // At the right end the normalised curve reaches the top.
    EXPECT_EQ(at(w - 1, 1), 0xFFFEFEFEu);
    EXPECT_EQ(at(w, 0), 0x12345678u) << "nothing outside the rectangle";
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, w, h, stride, 0.5f), MP_ZEROPOINTER);
}
