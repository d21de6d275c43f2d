// Weight-map previews: grey levels of weights and manual weights, the fusion
// preview at strength 0 and 1 with missing maps, the limit view's bright band,
// the sigmoid curve picture of the HDR operator panel (255 x 150), and the
// weight-buffer resampler at 1 : 1 and at its clamped edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_curvetables.h"
#include "engine/MP_preview.h"
#include "engine/hdr/MP_fusionpreview.h"
#include "engine_fixture.h"

namespace {

using enginetest::KeepSetting;

uint32_t grey(uint32_t v) { return 0xFF000000u | v << 16 | v << 8 | v; }

TEST(WeightmapPreview, GreyLevelsOfWeightsAndManualWeights)
{
    MP_Pre_calcPixelMWtable(0.5f);
    const std::vector<uint16_t> weight = {0, 65535, 25600, 0, 100, 40000};
    const std::vector<int16_t> manual = {0, 0, 0, -30000, 0, 30000};
    std::vector<uint32_t> out(6, 7);
    MP_UI_previewWeightmap(weight.data(), manual.data(), out.data(), 6, 1, 6, 6, 0, 0, 0, 6, 1);
    EXPECT_EQ(out[0], grey(0));
    EXPECT_EQ(out[1], grey(255));
    EXPECT_EQ(out[2], grey(100));
    EXPECT_EQ(out[3], grey(0)) << "a negative manual weight stays black";
    EXPECT_EQ(out[4], grey(0));
    EXPECT_EQ(out[5], grey(255)) << "above 255 is white";

    // Half size: every second column.
    std::vector<uint32_t> half(3, 7);
    MP_UI_previewWeightmap(weight.data(), manual.data(), half.data(), 3, 1, 3, 6, 0, 0, 0, 6, 1);
    EXPECT_EQ(half, (std::vector<uint32_t>{grey(0), grey(100), grey(0)}));
    // A missing buffer or an empty size writes nothing.
    std::vector<uint32_t> untouched(6, 7);
    MP_UI_previewWeightmap(weight.data(), nullptr, untouched.data(), 6, 1, 6, 6, 0, 0, 0, 6, 1);
    MP_UI_previewWeightmap(weight.data(), manual.data(), untouched.data(), 0, 1, 6, 6, 0, 0, 0, 6, 1);
    EXPECT_EQ(untouched, std::vector<uint32_t>(6, 7));
}

class FusionPreview : public ::testing::Test {
protected:
    KeepSetting<int> limit{MP_UI_GetLimitPixelMode, MP_UI_SetLimitPixelMode};
    std::vector<uint16_t> image = {4096, 8192, 65535, 60000, 60000, 60000, 1000, 2000, 3000, 0, 0, 0};
    std::vector<uint16_t> w0 = {65535, 0, 32768, 0}, w1 = {0, 65535, 0, 0};
    std::vector<int16_t> m0 = {0, 0, 0, 0};
    std::vector<uint32_t> out = std::vector<uint32_t>(4, 7);
    void run(float strength, const int16_t* manual0)
    {
        MP_UI_previewWeightmapFusion(4, 1, 4, 4, 1, image.data(), 0, 0, 4, 1, strength, w0.data(), w1.data(),
                                     nullptr, manual0, nullptr, nullptr, out.data(), 0);
    }
};

uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

TEST_F(FusionPreview, StrengthZeroShowsTheImageAndOneTheWeights)
{
    MP_UI_SetLimitPixelMode(0);
    run(0.f, m0.data());
    for (int i = 0; i < 4; ++i) {
        const uint16_t* px = image.data() + i * 3;
        EXPECT_EQ(out[size_t(i)], rgb(uint32_t(px[0]) * 16384 >> 22, uint32_t(px[1]) * 16384 >> 22,
                                      uint32_t(px[2]) * 16384 >> 22))
            << i;
    }
    run(1.f, m0.data());
    EXPECT_EQ(out[0], rgb(255, 0, 0));
    EXPECT_EQ(out[1], rgb(0, 255, 0));
    EXPECT_EQ(out[2], rgb(128, 0, 0));
    EXPECT_EQ(out[3], rgb(0, 0, 0)) << "a missing map tints nothing";
    run(1.f, nullptr); // weights alone without a manual map
    EXPECT_EQ(out[0], rgb(255, 0, 0));
}

TEST_F(FusionPreview, LimitViewBrightBandStaysRed)
{
    MP_UI_SetLimitPixelMode(1);
    image[0] = image[1] = image[2] = 65535;
    image[3] = image[4] = image[5] = 30000;
    run(0.f, m0.data());
    EXPECT_EQ(out[0], rgb(255, 0, 0)) << "the bright band's green is clamped, never wrapped";
    EXPECT_EQ(out[3], rgb(0, 0, 255)) << "black is in the dark band";
    const uint32_t mid = (120000u >> 10) << 8;
    EXPECT_EQ(out[1], rgb(mid * 16384 >> 22, mid * 16384 >> 22, mid * 16384 >> 22));
}

TEST(SigmoidCurvePicture, PanelPicture255x150)
{
    KeepSetting<int> background{MP_UI_GetBackgroundColor, MP_UI_SetBackgroundColor};
    MP_UI_SetBackgroundColor(0x123456);
    std::vector<uint32_t> pic(255 * 150, 0);
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, 255, 150, 255, 0.5f), -2);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(pic.data(), 255, 150, 255, 0.5f), 0);
    EXPECT_EQ(pic[0], grey(128)) << "(0, 0) lies on the first grid column";
    EXPECT_EQ(pic[1], 0xFF123456u) << "background between the dots";
    // Column 254: the curve reaches the top (v = height) in the ramp level trunc(254 / 255 x 255).
    const uint32_t level = uint32_t(int32_t(254.f / 255.f * 255.f));
    for (int y = 1; y < 150; ++y)
        EXPECT_EQ(pic[size_t(y) * 255 + 254], grey(level)) << y;
    // Column 0 of the curve is at 0: only the bottom row would be painted, by the grid below it.
    EXPECT_EQ(pic[size_t(149) * 255 + 1], 0xFF123456u);
}

TEST(WeightResampler, OneToOneReproducesTheSource)
{
    std::vector<uint16_t> src(7 * 5);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 1733 % 65536);
    std::vector<uint16_t> dst(src.size(), 0);
    MP_MT_zoomWeightBufferInterpolate(src.data(), dst.data(), 7, 5, 7, 7, 5, 0, 0, 7, 5);
    EXPECT_EQ(dst, src);
    // Half a pixel right and down: the last row and column repeat their neighbour.
    std::vector<uint16_t> shifted(src.size(), 0);
    MP_MT_zoomWeightBufferInterpolate(src.data(), shifted.data(), 7, 5, 7, 7, 5, 0.5f, 0.5f, 7.5f, 5.5f);
    EXPECT_EQ(shifted[34], src[34]);
    EXPECT_NEAR(shifted[0], (src[0] + src[1] + src[7] + src[8]) / 4.0, 1.0);
}

} // namespace
