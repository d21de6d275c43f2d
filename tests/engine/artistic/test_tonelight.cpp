// Tone and light textures: the tone window by angle; bleaching at full strength
// pulls every pixel to mid grey and the slot's texels stay as they were; the
// light texture's result is stretched to the full range while the caller's
// record keeps its values, so a reused record gives the same picture; missing,
// 8-bit or foreign slots are refused with the destination untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_structure.h"
#include "engine/artistic/MP_tonelight.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
namespace T = StructureToneRows;
namespace L = StructureLightRows;

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(5000 + x * 38000 / w + y * 14000 / h + c * 3000);
    return img;
}

std::vector<uint16_t> slotTexels(int slot)
{
    const auto* t = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot));
    return std::vector<uint16_t>(t, t + size_t(MP_UI_GetTextureSizeX(slot)) * MP_UI_GetTextureSizeY(slot) * 3);
}

class ToneLight : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void lum()
    {
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
    }
    void tone(float strength, float angle, float bleach)
    {
        start(T::Layer, MP_calcPixelStructureTone);
        lum();
        MP_value(m_p, T::Intensity) = strength;
        MP_value(m_p, T::Angle) = angle;
        MP_value(m_p, T::Hue) = 0.5f;
        MP_value(m_p, T::Saturation) = 0.5f;
        MP_value(m_p, T::Shadows) = bleach;
        MP_value(m_p, T::Highlights) = bleach;
        enginetest::setFlatCurve(m_p, T::Mask, 1.f);
    }
    void light(float strength, float px, float py)
    {
        start(L::Layer, MP_calcPixelStructureLight);
        lum();
        MP_value(m_p, L::Intensity) = strength;
        MP_value(m_p, L::Hue) = 0.5f;
        MP_value(m_p, L::Saturation) = 0.5f;
        MP_row(m_p, L::Position)[0] = px;
        MP_row(m_p, L::Position)[1] = py;
        enginetest::setFlatCurve(m_p, L::Mask, 1.f);
    }
};

TEST(ToneTextureWindow, WidestUprightNarrowestAtFortyFiveDegrees)
{
    const struct {
        float a, window;
    } cases[] = {{0.5f, 0.95f},   {0.75f, 0.95f},   {0.25f, 0.95f},  {0.f, 0.95f},     {1.f, 0.95f},
                 {0.625f, 0.525f}, {0.375f, 0.525f}, {0.875f, 0.525f}, {0.5625f, 0.7375f}};
    for (const auto& k : cases)
        EXPECT_NEAR(MP_toneTextureWindow(k.a), k.window, 1e-5f) << k.a;
}

TEST(LightTextureWindow, ThePositionPicksTheQuarterOfTheTextureSpreadOverTheImage)
{
    StructureValues v;
    v.sizex = 40;
    v.sizey = 30;
    v.texw = 512;
    v.texh = 256;
    v.zoom = 0.5f;
    const struct {
        float px, py;
        float left, top; // the window's first texel column and row
    } cases[] = {{0.5f, 0.5f, 128.f, 64.f}, {1.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 256.f, 128.f}};
    for (const auto& k : cases) {
        v.px = k.px;
        v.py = k.py;
        float tx, ty;
        MP_structureWindow(v, 0, 0, tx, ty);
        EXPECT_FLOAT_EQ(tx, k.left) << k.px;
        EXPECT_FLOAT_EQ(ty, k.top) << k.py;
        // The last pixel lies one pixel's share short of the window's far edge.
        MP_structureWindow(v, v.sizex - 1, v.sizey - 1, tx, ty);
        EXPECT_NEAR(tx, k.left + 256.f - 256.f / 40.f, 1e-3f) << k.px;
        EXPECT_NEAR(ty, k.top + 128.f - 128.f / 30.f, 1e-3f) << k.py;
    }
}

TEST_F(ToneLight, LightAtTheUpperLeftCornerSpreadsTheTexturesUpperLeftQuarter)
{
    // A texture with red light only in its upper-left quarter: at (1, 1) the
    // picture gets that light, at (0, 0) (the lower-right quarter) none.
    const int w = 16, h = 12, side = 64;
    MP_UI_AllocTextureData(110, side, side, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(110));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * side + x) * 3 + c] = c == 0 && x < side / 2 && y < side / 2 ? 8000 + x * 900 : 0;
    Image grey(size_t(w) * h * 3);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = uint16_t(12000 + (i / 3) * 20000 / (grey.size() / 3));
    light(0.8f, 0.f, 0.f);
    const Image unlit = hostRunOn(w, h, grey);
    light(0.8f, 1.f, 1.f);
    const Image lit = hostRunOn(w, h, grey);
    EXPECT_NE(lit, unlit);
    light(0.f, 1.f, 1.f);
    EXPECT_EQ(hostRunOn(w, h, grey), unlit) << "no intensity is no light: the stretch alone";
}

TEST_F(ToneLight, FullBleachPullsEveryPixelToMidGreyAndKeepsTheSlot)
{
    const int w = 21, h = 17;
    const Image src = rampImage(w, h);
    const std::vector<uint16_t> stored = slotTexels(140);
    tone(0.7f, 0.625f, 1.f);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < out.size(); i += 3) {
        const double Y = (0.299 * out[i] + 0.587 * out[i + 1] + 0.114 * out[i + 2]) / 65535.0;
        ASSERT_NEAR(Y, 0.5, 0.01) << i / 3;
    }
    EXPECT_EQ(slotTexels(140), stored);
    tone(0.7f, 0.625f, 0.f);
    EXPECT_NE(hostRunOn(w, h, src), out);
}

TEST_F(ToneLight, LightStretchesToTheFullRangeAndLeavesTheCallersRecord)
{
    const int w = 24, h = 16;
    Image grey(size_t(w) * h * 3);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = uint16_t(10000 + (i / 3) * 30000 / (grey.size() / 3));
    MP_UI_AllocTextureData(110, 8, 8, 6, 0);
    std::memset(MP_UI_GetTexturePointer(110), 0, 8 * 8 * 6); // black: no light added
    light(0.5f, 0.5f, 0.5f);
    const MP_Params before = m_p;
    const Image out = hostRunOn(w, h, grey);
    EXPECT_LE(*std::min_element(out.begin(), out.end()), 2);
    EXPECT_GE(*std::max_element(out.begin(), out.end()), 65533);
    for (size_t i = 3; i < out.size(); ++i)
        ASSERT_GE(out[i], out[i - 3]) << i;
    EXPECT_EQ(std::memcmp(before.p, m_p.p, sizeof(m_p.p)), 0) << "the caller's rows";
    EXPECT_EQ(before.lummin, m_p.lummin);
    EXPECT_EQ(before.lummax, m_p.lummax);
    EXPECT_EQ(hostRunOn(w, h, grey), out) << "the same record again";
}

TEST_F(ToneLight, AMissingEightBitOrForeignSlotFailsWithTheDestinationUntouched)
{
    const int w = 12, h = 9;
    const Image src = rampImage(w, h);
    for (int op = 0; op < 2; ++op) {
        const int slot = op == 0 ? 140 : 110;
        const int typRow = op == 0 ? int(T::Type) : int(L::Type);
        for (int k = 0; k < 3; ++k) {
            op == 0 ? tone(0.5f, 0.5f, 0.1f) : light(0.5f, 0.5f, 0.5f);
            if (k == 0)
                MP_UI_FreeTextureData(slot);
            else if (k == 1)
                testsupport::LoadPictureTexture(slot, 16, 16); // 8-bit
            else
                MP_value(m_p, typRow) = 1.5f;                   // past the operator's slots
            const MP_Params before = m_p;
            Image in = src, d(src.size(), 7);
            EXPECT_EQ(hostRun(w, h, in, d), -1) << op << " " << k;
            EXPECT_EQ(d, Image(src.size(), 7));
            EXPECT_EQ(std::memcmp(before.p, m_p.p, sizeof(m_p.p)), 0);
        }
        testsupport::LoadOverlayTextures();
    }
}

TEST_F(ToneLight, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Image src = rampImage(w, h);
    tone(0.5f, 0.3f, 0.1f);
    expectRepeatableAtOpacities(w, h, src, T::Layer, {100.f, 60.f});
    light(0.5f, 0.3f, 0.7f);
    expectRepeatableAtOpacities(w, h, src, L::Layer, {100.f, 60.f});
}

} // namespace
