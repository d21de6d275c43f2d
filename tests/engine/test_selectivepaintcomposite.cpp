// Composite masks: zoom 1 maps the layer exactly onto the image through the
// identity curve at luminance 1; zoom 0.5 shrinks it and the checkerboard fills
// the rest; a zoom of 0 is clamped above 0; weight 0 still scales by 16383/16384;
// a brighter luminance lifts the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_selectivepainteffects.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

struct CompositeScene {
    int w = 64, h = 48, mw = 32, mh = 24;
    Image source = enginetest::flatImage(64, 48, 8000, 8000, 8000);
    Image result = source;
    Image layer;
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(32) * 24, 65535);
    SSePa_Data d;
    explicit CompositeScene(float zoom)
    {
        layer.resize(size_t(mw) * mh * 3);
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                for (int c = 0; c < 3; ++c)
                    layer[(size_t(y) * mw + x) * 3 + c] = uint16_t(1000 * x + 500 * y + 100 * c);
        d.iImageWidth = w;
        d.iImageHeight = h;
        d.pusHDRImage = source.data();
        d.pusSourceImage = source.data();
        d.pusDestImage = result.data();
        d.iMaskWidth = mw;
        d.iMaskHeight = mh;
        d.apusCOM_Mask[0] = mask.data();
        d.apusCOM_Image[0] = layer.data();
        d.aiCOM_Active[0] = 1;
        d.afCOM_Intensity[0] = 1.f;
        d.afCOM_Zoom[0] = zoom;
        d.afCOM_Luminance[0] = 1.f;
        d.afCOM_Aspect[0] = 1.f;
    }
    uint16_t at(int x, int y, int c) const { return result[(size_t(y) * w + x) * 3 + c]; }
    uint16_t layerAt(int x, int y, int c) const { return layer[(size_t(y) * mw + x) * 3 + c]; }
};

int32_t checkerChannel(int x, int y, int c)
{
    const int shade = MP_UI_GetCheckerBoardColor(((x >> 4) & 1) == ((y >> 4) & 1) ? 50 : 60);
    return ((shade >> (16 - 8 * c)) & 0xFF) << 8;
}

class SelectivePaintComposite : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    enginetest::KeepRunSettings keep;
};

TEST_F(SelectivePaintComposite, ZoomOneMapsTheLayerExactlyThroughTheIdentityCurve)
{
    CompositeScene s(1.f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.d), 0);
    for (int i : {0, 1000, 32768, 65535})
        EXPECT_NEAR(MP_itemp_table[i], i, 1) << i;
    // Image pixel (2x, 2y) falls on layer pixel (x, y) (up to the single-precision
    // rounding of the position, which can leave a weight of 16383/16384); w = 16383, b = 0.
    for (int y : {0, 5, 23})
        for (int x : {0, 7, 31})
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(s.at(2 * x, 2 * y, c), (16383 * MP_itemp_table[s.layerAt(x, y, c)]) >> 14, 1)
                    << x << "," << y;
}

TEST_F(SelectivePaintComposite, ZoomHalfShrinksTheLayerAndTheCheckerboardFillsTheRest)
{
    CompositeScene s(0.5f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.d), 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(s.at(0, 0, c), (8000 * 0 + 16383 * checkerChannel(0, 0, c)) >> 14);
        EXPECT_EQ(s.at(63, 20, c), (16383 * checkerChannel(63, 20, c)) >> 14);
    }
    // The centre still shows the layer's centre: u = 0.5 x 32 = 16, v = 12.
    EXPECT_NEAR(s.at(32, 24, 0), (16383 * MP_itemp_table[s.layerAt(16, 12, 0)]) >> 14, 1);
}

TEST_F(SelectivePaintComposite, ZoomZeroIsClampedAboveZeroAndWeightZeroStillScales)
{
    CompositeScene zero(0.f), least(MP_SP_MIN_COMPOSITE_ZOOM), nan(std::nanf(""));
    ASSERT_EQ(MP_UI_CalcSPEffects(&zero.d), 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&least.d), 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&nan.d), 0);
    EXPECT_EQ(zero.result, least.result);
    EXPECT_EQ(nan.result, least.result);

    // m = 1 at K = 16384: w = 0, b = 16383.
    CompositeScene weak(1.f);
    std::fill(weak.mask.begin(), weak.mask.end(), uint16_t(1));
    ASSERT_EQ(MP_UI_CalcSPEffects(&weak.d), 0);
    EXPECT_EQ(weak.at(10, 10, 0), (8000 * 16383) >> 14);
}

TEST_F(SelectivePaintComposite, TilingWrapsAndABrighterLuminanceLiftsTheCurve)
{
    CompositeScene tiled(0.5f), bright(1.f);
    tiled.d.aiCOM_Tiling[0] = 1;
    ASSERT_EQ(MP_UI_CalcSPEffects(&tiled.d), 0);
    EXPECT_NE(tiled.at(0, 0, 0), (16383 * checkerChannel(0, 0, 0)) >> 14);
    bright.d.afCOM_Luminance[0] = 1.5f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&bright.d), 0);
    EXPECT_GT(MP_itemp_table[20000], 20000 + 5000);
}

}  // namespace
