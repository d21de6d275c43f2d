// The selective painter's standard effects: a table of every integer effect at
// full weight against its formula, the float effects' direction, a mask value of
// 0 and intensity 0 changing nothing, the original blend skipping K x m <= 65535,
// the working area under the brush (whole image at x = -1, empty at extent 0),
// the result equal to the source building on the previous result, blur applied
// before and sharpen after the other slots, and the failure codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/views/MP_selectivepainteffects.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;

struct Scene {
    int w = 64, h = 48;
    Image unedited, source, result;
    std::array<std::vector<uint16_t>, MP_SP_STANDARD_MASKS> masks;
    SSePa_Data d;
    explicit Scene(uint16_t r = 20000, uint16_t g = 30000, uint16_t b = 50000)
    {
        source = enginetest::flatImage(w, h, r, g, b);
        unedited = enginetest::flatImage(w, h, 60000, 10000, 5000);
        result = enginetest::flatImage(w, h, 1, 1, 1);
        d.iImageWidth = w;
        d.iImageHeight = h;
        d.pusHDRImage = unedited.data();
        d.pusSourceImage = source.data();
        d.pusDestImage = result.data();
        d.iMaskWidth = w / 2;
        d.iMaskHeight = h / 2;
    }
    void set(int slot, uint16_t value, float intensity = 1.f)
    {
        masks[size_t(slot)].assign(size_t(d.iMaskWidth) * d.iMaskHeight, value);
        d.apusSTD_Mask[slot] = masks[size_t(slot)].data();
        d.aiSTD_Active[slot] = 1;
        d.afSTD_Intensity[slot] = intensity;
    }
    uint16_t at(int x, int y, int c) const { return result[(size_t(y) * w + x) * 3 + c]; }
};

class SelectivePaintEffects : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    enginetest::KeepRunSettings keep;
};

TEST_F(SelectivePaintEffects, IntegerEffectsAtFullWeightFollowTheirFormulas)
{
    const int32_t R = 20000, G = 30000, B = 50000, w = 16383;  // K = 16384, m = 65535
    const int32_t a = (R + G + B) / 3;
    struct Case {
        int slot;
        std::array<int32_t, 3> expect;
    };
    auto contrastUp = [&](int32_t c) { return std::clamp((((16384 + w) * (c - 32767)) >> 14) + 32767, 0, 65535); };
    auto contrastDown = [&](int32_t c) { return std::clamp((((c - 32767) * (16384 - w)) >> 14) + 32767, 0, 65535); };
    auto more = [&](int32_t c) { return std::clamp(c + 2 * ((w * (c - a)) >> 14), 0, 65535); };
    auto less = [&](int32_t c) { return (a * w + c * (16384 - w)) >> 14; };
    auto blend = [&](int32_t c, int32_t o) { return ((16384 - w) * c + w * o) >> 14; };
    const Case cases[] = {
        {MP_SP_SLOT_CONTRAST, {contrastUp(R), contrastUp(G), contrastUp(B)}},
        {MP_SP_SLOT_CONTRAST_NEG, {contrastDown(R), contrastDown(G), contrastDown(B)}},
        {MP_SP_SLOT_COLOR_INTENSITY, {more(R), more(G), more(B)}},
        {MP_SP_SLOT_COLOR_INTENSITY_NEG, {less(R), less(G), less(B)}},
        {MP_SP_SLOT_ORIGINAL_BLEND, {blend(R, 60000), blend(G, 10000), blend(B, 5000)}},
    };
    for (const Case& c : cases) {
        Scene s;
        s.set(c.slot, 65535);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.d), 0);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(s.at(10, 10, ch), c.expect[size_t(ch)]) << "slot " << c.slot << " ch " << ch;
    }
    // Less contrast at full weight brings every channel to about 32767; less colour
    // to about the channel mean.
    EXPECT_NEAR(contrastDown(R), 32767, 2);
    EXPECT_NEAR(less(B), a, 4);
}

TEST_F(SelectivePaintEffects, FloatEffectsMoveTheWayTheirNamesSay)
{
    struct Case {
        int slot;
        int direction;  // sign of the change of channel 1 (30000)
    };
    for (const Case c : {Case{MP_SP_SLOT_EXPOSE, 1}, Case{MP_SP_SLOT_EXPOSE_NEG, -1},
                         Case{MP_SP_SLOT_ORIGINAL_COLOR, -1}}) {
        Scene s;
        s.set(c.slot, 65535);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.d), 0);
        EXPECT_EQ((int(s.at(5, 5, 1)) > 30000) - (int(s.at(5, 5, 1)) < 30000), c.direction) << c.slot;
    }
}

TEST_F(SelectivePaintEffects, MaskZeroIntensityZeroAndSmallWeightsChangeNothing)
{
    struct Case {
        const char* name;
        int slot;
        uint16_t m;
        float intensity;
    };
    for (const Case c : {Case{"mask 0", MP_SP_SLOT_CONTRAST, 0, 1.f}, Case{"intensity 0", MP_SP_SLOT_CONTRAST, 65535, 0.f},
                         Case{"blend m = 3", MP_SP_SLOT_ORIGINAL_BLEND, 3, 1.f},
                         Case{"colour m = 3", MP_SP_SLOT_ORIGINAL_COLOR, 3, 1.f},
                         Case{"detail mask 0", MP_SP_SLOT_DETAILS, 0, 1.f}}) {
        Scene s;
        s.set(c.slot, c.m, c.intensity);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.d), 0);
        EXPECT_EQ(s.result, s.source) << c.name;
    }
}

TEST_F(SelectivePaintEffects, WorkingAreaFollowsTheBrushAndTheResultMayBeTheSource)
{
    Scene whole;
    whole.set(MP_SP_SLOT_CONTRAST, 65535);
    whole.d.iBrushX = -1;
    ASSERT_EQ(MP_UI_CalcSPEffects(&whole.d), 0);
    EXPECT_NE(whole.at(0, 0, 0), 1);
    EXPECT_NE(whole.at(63, 47, 0), 1);

    Scene none;
    none.set(MP_SP_SLOT_CONTRAST, 65535);
    none.d.iBrushX = 10;
    none.d.iBrushY = 10;
    none.d.fBrushSizeNorm = 0.f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&none.d), 0);
    EXPECT_EQ(none.result, enginetest::flatImage(64, 48, 1, 1, 1));

    // Brush at mask (4, 4) with half side trunc(512 x 0.004) = 2: mask 2..5, image 4..9.
    Scene part;
    part.set(MP_SP_SLOT_CONTRAST, 65535);
    part.d.iBrushX = 4;
    part.d.iBrushY = 4;
    part.d.fBrushSizeNorm = 0.004f;
    const MP_SPArea a = MP_CalcSPEffectsArea(part.d);
    EXPECT_EQ(a.x0, 4);
    EXPECT_EQ(a.x1, 12);
    ASSERT_EQ(MP_UI_CalcSPEffects(&part.d), 0);
    EXPECT_NE(part.at(5, 5, 0), 1);
    EXPECT_EQ(part.at(20, 20, 0), 1);

    // Result = source: no restore, so a second call builds on the first.
    Scene same;
    same.set(MP_SP_SLOT_CONTRAST, 65535, 0.5f);
    same.d.pusDestImage = same.source.data();
    ASSERT_EQ(MP_UI_CalcSPEffects(&same.d), 0);
    const uint16_t once = same.source[0];
    ASSERT_EQ(MP_UI_CalcSPEffects(&same.d), 0);
    EXPECT_LT(same.source[0], once);
}

TEST_F(SelectivePaintEffects, BlurComesFirstAndSharpenSeesEveryOtherEffect)
{
    // A flat image: blur gives the same image back, so blur then contrast equals
    // contrast alone; contrast then blur would pull the result back towards the source.
    Scene both, contrast;
    both.set(MP_SP_SLOT_BLUR, 65535);
    both.set(MP_SP_SLOT_CONTRAST, 65535);
    contrast.set(MP_SP_SLOT_CONTRAST, 65535);
    ASSERT_EQ(MP_UI_CalcSPEffects(&both.d), 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&contrast.d), 0);
    EXPECT_EQ(both.result, contrast.result);
    // Sharpen on a flat result changes nothing (Mx = Mn everywhere).
    Scene sharp;
    sharp.set(MP_SP_SLOT_SHARPEN, 65535);
    ASSERT_EQ(MP_UI_CalcSPEffects(&sharp.d), 0);
    EXPECT_EQ(sharp.result, sharp.source);
}

TEST_F(SelectivePaintEffects, SharpenAndDetailsStayFiniteOnBlackAndEdges)
{
    Scene s(0, 0, 0);
    for (int y = 0; y < s.h; ++y)
        for (int x = s.w / 2; x < s.w; ++x)
            for (int c = 0; c < 3; ++c)
                s.source[(size_t(y) * s.w + x) * 3 + c] = 65535;
    for (int slot : {MP_SP_SLOT_SHARPEN, MP_SP_SLOT_DETAILS, MP_SP_SLOT_DETAILS_NEG})
        s.set(slot, 65535);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.d), 0);
    EXPECT_EQ(s.at(0, 0, 0), 0);  // black next to black stays black
    EXPECT_GT(s.at(s.w - 1, 0, 0), 60000);
}

TEST_F(SelectivePaintEffects, NullRecordOrImagesAreRefused)
{
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr), -2);
    Scene s;
    s.set(MP_SP_SLOT_CONTRAST, 65535);
    s.d.pusHDRImage = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.d), -2);
    EXPECT_EQ(s.result, enginetest::flatImage(64, 48, 1, 1, 1));
}

}  // namespace

namespace {

// The hue shift no slot applies: a third of the full weight turns red to green;
// mask 0 leaves the pixel. The two map helpers: the unedited image's sixth-sum,
// and the edge-preserving smoothing, which keeps a hard step and evens a bump.
TEST_F(SelectivePaintEffects, HueShiftAndTheSpareLuminanceMaps)
{
    Scene s(65535, 0, 0);
    s.result = s.source;
    s.d.pusDestImage = s.result.data();
    s.set(MP_SP_SLOT_ORIGINAL_COLOR, 65535, 1.f / 3.f);
    s.masks[MP_SP_SLOT_ORIGINAL_COLOR][0] = 0;  // the mask pixel of image pixels (0..1, 0..1)
    std::vector<int32_t> cols(size_t(s.w)), rows(size_t(s.h));
    for (int x = 0; x < s.w; ++x)
        cols[size_t(x)] = x / 2;
    for (int y = 0; y < s.h; ++y)
        rows[size_t(y)] = y / 2;
    const MP_SPArea all{0, 0, s.w, s.h};
    MP_CalcSPEffects_ColorShift(s.d, MP_SP_SLOT_ORIGINAL_COLOR, all, cols.data(), rows.data());
    EXPECT_LT(s.at(10, 10, 0), 200);
    EXPECT_GT(s.at(10, 10, 1), 65000);
    EXPECT_EQ(s.at(1, 1, 0), 65535);
    EXPECT_EQ(s.at(1, 1, 1), 0);

    std::vector<int16_t> signedMap(size_t(s.w) * s.h, -1);
    MP_CalcSPSignedLuminanceMap(s.d, signedMap.data(), {10, 10, 20, 20}, 2);
    EXPECT_EQ(signedMap[size_t(8) * s.w + 8], int16_t((60000 + 10000 + 5000) / 6));
    EXPECT_EQ(signedMap[size_t(7) * s.w + 8], -1);  // outside the widened area

    std::vector<uint16_t> map(size_t(s.w) * s.h, 0);
    for (int y = 0; y < s.h; ++y)
        for (int x = s.w / 2; x < s.w; ++x)
            map[size_t(y) * s.w + x] = 65535;
    map[size_t(10) * s.w + 10] = 3000;
    MP_CalcSPBlurLuminanceMap(s.d, map.data(), all, 0, 2);
    EXPECT_EQ(map[size_t(20) * s.w + s.w / 2 - 1], 0);
    EXPECT_EQ(map[size_t(20) * s.w + s.w / 2], 65535);
    EXPECT_LT(map[size_t(10) * s.w + 10], 1000);
    EXPECT_GT(map[size_t(10) * s.w + 11], 0);
}

} // namespace
