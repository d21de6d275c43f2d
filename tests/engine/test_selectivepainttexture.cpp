// Texture masks: the relief kernels of textures 500 and 499 texels wide, the
// lighting table, a slot number above 1023 skipped, a black pixel (colour-mix
// divisor 0.001) staying black, and a texture that lays its colour over the result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/views/MP_selectivepainteffects.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
constexpr int kSlot = 1000;

// A grey texture of width tw: luminance 0 left of tw / 2, `value` from there on.
void loadStepTexture(int tw, int th, uint8_t value)
{
    auto* block = static_cast<uint8_t*>(std::malloc(size_t(tw) * th * 3));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c)
                block[(size_t(y) * tw + x) * 3 + c] = x < tw / 2 ? 0 : value;
    MP_UI_SetTextureData(kSlot, tw, th, block, 3);
}

struct TextureScene {
    int w = 64, h = 48;
    Image source, result;
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(32) * 24, 65535);
    SSePa_Data d;
    explicit TextureScene(uint16_t grey)
    {
        source = enginetest::flatImage(w, h, grey, grey, grey);
        result = source;
        d.iImageWidth = w;
        d.iImageHeight = h;
        d.pusHDRImage = source.data();
        d.pusSourceImage = source.data();
        d.pusDestImage = result.data();
        d.iMaskWidth = 32;
        d.iMaskHeight = 24;
        d.apusTXT_Mask[0] = mask.data();
        d.aiTXT_Active[0] = 1;
        d.afTXT_Intensity[0] = 1.f;
        d.aiTXT_TextureIdx[0] = kSlot;
        d.afTXT_Scale[0] = 1.f;
        d.afTXT_Specularity[0] = 1.f;
        d.afTXT_Luminance[0] = 1.f;
        d.afTXT_ImageStructure[0] = 0.f;
        d.afTXT_ColorSource[0] = 1.f;
    }
};

class SelectivePaintTexture : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    void TearDown() override { MP_UI_FreeTextureData(kSlot); }
    enginetest::KeepRunSettings keep;
};

TEST_F(SelectivePaintTexture, ReliefKernelsOfWidths500And499)
{
    struct Case {
        int width;
        uint8_t slopeLeftOfStep;
    };
    // Left of the step: the texels right of the column are 90, those left 0.
    // 500 wide: 9 rows x 4 x 90 = 3240 -> 128 + (3240 >> 5); 499: 7 x 3 x 90 = 1890 -> 128 + (1890 >> 4).
    for (const Case c : {Case{500, uint8_t(128 + (3240 >> 5))}, Case{499, uint8_t(128 + (1890 >> 4))}}) {
        loadStepTexture(c.width, 20, 90);
        TextureScene s(30000);
        const uint8_t* relief = MPPreUV_CalcSPEffects_Texture(&s.d, 0);
        ASSERT_NE(relief, nullptr);
        const size_t at = (size_t(10) * c.width + size_t(c.width / 2 - 1)) * 3;
        EXPECT_EQ(relief[at], c.slopeLeftOfStep) << c.width;
        EXPECT_EQ(relief[at + 1], 0) << c.width;
        EXPECT_EQ(relief[at + 2], 128) << c.width;  // no vertical change
        EXPECT_EQ(relief[(size_t(10) * c.width + 10) * 3], 128) << c.width;
        MP_UI_FreeTextureData(kSlot);
    }
    TextureScene none(30000);
    EXPECT_EQ(MPPreUV_CalcSPEffects_Texture(&none.d, 0), nullptr);  // no texture loaded
}

TEST_F(SelectivePaintTexture, LightingTableRunsFromHalfToOneAndAHalf)
{
    TextureScene s(30000);
    s.d.afTXT_Specularity[0] = 0.f;  // below 1: no power of a negative number
    MP_Pre_CalcSPEffects_Texture(&s.d, 0);
    EXPECT_FLOAT_EQ(MP_temp_table[0], 0.5f);
    EXPECT_FLOAT_EQ(MP_temp_table[65535], 1.5f);
    EXPECT_TRUE(std::isfinite(MP_temp_table[30000]));
}

TEST_F(SelectivePaintTexture, SlotsOutsideTheRegistryAreSkippedAndBlackStaysBlack)
{
    loadStepTexture(64, 64, 200);
    TextureScene outside(30000);
    outside.d.aiTXT_TextureIdx[0] = 2000;
    ASSERT_EQ(MP_UI_CalcSPEffects(&outside.d), 0);
    EXPECT_EQ(outside.result, outside.source);

    TextureScene black(0);
    black.d.afTXT_ColorSource[0] = 0.f;  // the colour comes from the image only
    ASSERT_EQ(MP_UI_CalcSPEffects(&black.d), 0);
    EXPECT_EQ(black.result, black.source);

    TextureScene laid(30000);
    ASSERT_EQ(MP_UI_CalcSPEffects(&laid.d), 0);
    EXPECT_NE(laid.result, laid.source);
    std::fill(laid.mask.begin(), laid.mask.end(), uint16_t(0));
    laid.result = laid.source;
    ASSERT_EQ(MP_UI_CalcSPEffects(&laid.d), 0);
    EXPECT_EQ(laid.result, laid.source);
}

}  // namespace
