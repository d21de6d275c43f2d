// Double exposure: the texel's saturation and contrast change (grey at the
// lowest saturation, red from grey at the highest, mid grey at the lowest
// contrast, black stays black); the first "Typ" writes the photo's high bytes
// into slot 280; no strength or a flat mask at 0 keep the photo, full strength
// keeps a quarter of it; a slot of the wrong depth is refused before it is
// written; the same on every thread count and in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_double.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
namespace D = StructureDoubleRows;

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(2000 + x * 41000 / w + y * 17000 / h + c * 2500);
    return img;
}

class DoubleExposure : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadOverlayTextures();
    }
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    void exposure(float typ, float strength, float contrast, float saturation, float mask)
    {
        start(D::Layer, MP_calcPixelStructureDouble);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        MP_value(m_p, D::Type) = typ;
        MP_value(m_p, D::Intensity) = strength;
        MP_value(m_p, D::Contrast) = contrast;
        MP_value(m_p, D::Saturation) = saturation;
        MP_row(m_p, D::Position)[0] = 0.5f;
        MP_row(m_p, D::Position)[1] = 0.5f;
        enginetest::setFlatCurve(m_p, D::Mask, mask);
    }
    static std::vector<uint8_t> slotBytes(int slot)
    {
        const auto* t = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(slot));
        const size_t n = size_t(MP_UI_GetTextureSizeX(slot)) * size_t(MP_UI_GetTextureSizeY(slot)) *
                         size_t(MP_UI_GetTextureItemsize(slot));
        return t == nullptr ? std::vector<uint8_t>{} : std::vector<uint8_t>(t, t + n);
    }
};

TEST(DoubleExposureTexel, SaturationAndContrastFollowTheirSliders)
{
    const struct {
        float3 T;
        float sat, contrast;
        float3 expected;
    } cases[] = {
        {{0.8f, 0.4f, 0.2f}, 0.f, 1.f, {0.8f, 0.4f, 0.2f}},         // unchanged at the middles
        {{0.8f, 0.4f, 0.2f}, -1.f, 1.f, {0.8f, 0.8f, 0.8f}},        // grey (S = 0.001)
        {{0.8f, 0.4f, 0.2f}, 1.f, 1.f, {0.8f, 0.26666668f, 0.f}},   // fully saturated, same hue
        {{0.6f, 0.6f, 0.6f}, 1.f, 1.f, {0.6f, 0.f, 0.f}},           // grey has hue 0: red
        {{0.8f, 0.4f, 0.2f}, 0.f, 0.f, {0.5f, 0.5f, 0.5f}},         // no contrast: mid grey
        {{0.f, 0.f, 0.f}, 1.f, 1.f, {0.f, 0.f, 0.f}},               // black stays black
        {{0.8f, 0.4f, 0.2f}, 0.f, 2.f, {1.1f, 0.3f, -0.1f}},        // doubled about mid grey
    };
    for (const auto& k : cases) {
        const float3 e = MP_doubleExposureTexel(k.T, k.sat, k.contrast);
        EXPECT_NEAR(e.x, k.expected.x, 1e-3f) << k.sat << " " << k.contrast;
        EXPECT_NEAR(e.y, k.expected.y, 1e-3f) << k.sat << " " << k.contrast;
        EXPECT_NEAR(e.z, k.expected.z, 1e-3f) << k.sat << " " << k.contrast;
    }
}

TEST_F(DoubleExposure, TheFirstTypFillsSlot280WithThePhotosHighBytes)
{
    const int w = 48, h = 48; // the slot's own size: the stretch is a plain copy
    const Image src = rampImage(w, h);
    exposure(0.f, 0.5f, 0.5f, 0.5f, 1.f);
    hostRunOn(w, h, src);
    const std::vector<uint8_t> slot = slotBytes(280);
    ASSERT_EQ(slot.size(), src.size());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(slot[i], src[i] >> 8) << i;
    // Another picture leaves slot 280 as it is.
    testsupport::LoadPictureTexture(280, 48, 48);
    const std::vector<uint8_t> stored = slotBytes(280);
    exposure(3.f / 11.f, 0.5f, 0.5f, 0.5f, 1.f);
    hostRunOn(w, h, src);
    EXPECT_EQ(slotBytes(280), stored);
}

TEST_F(DoubleExposure, StrengthAndMaskDecideHowMuchOfThePhotoRemains)
{
    const int w = 30, h = 22;
    const Image src = rampImage(w, h);
    for (float mask : {0.f, 1.f}) {
        exposure(0.2f, 0.f, 0.7f, 0.8f, mask);
        EXPECT_EQ(hostRunOn(w, h, src), enginetest::floatView(src)) << "no strength, mask " << mask;
    }
    exposure(0.2f, 1.f, 0.7f, 0.8f, 0.f);
    EXPECT_EQ(hostRunOn(w, h, src), enginetest::floatView(src)) << "flat mask at 0";
    // Full strength, no contrast: a quarter of the photo over mid grey.
    exposure(0.2f, 1.f, 0.f, 0.8f, 1.f);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], 0.25 * src[i] + 0.75 * 0.5 * 65535.0, 1.5) << i;
}

TEST_F(DoubleExposure, AnEmptyOrWrongDepthSlotFailsBeforeAnythingIsWritten)
{
    const int w = 16, h = 12;
    const Image src = rampImage(w, h);
    for (const float typ : {0.f, 5.f / 11.f}) {
        const int slot = typ == 0.f ? 280 : 285;
        exposure(typ, 0.5f, 0.5f, 0.5f, 1.f);
        for (int k = 0; k < 2; ++k) {
            if (k == 0)
                MP_UI_FreeTextureData(slot);
            else
                testsupport::LoadPictureTexture(slot, 48, 48, /*rgb48*/ true);
            const std::vector<uint8_t> before = slotBytes(slot);
            Image in = src, d(src.size(), 7);
            EXPECT_EQ(hostRun(w, h, in, d), -1) << slot << " " << k;
            EXPECT_EQ(d, Image(src.size(), 7));
            EXPECT_EQ(slotBytes(slot), before) << "the slot keeps its texels";
        }
    }
}

TEST_F(DoubleExposure, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Image src = rampImage(w, h);
    for (const float typ : {0.f, 0.5f}) {
        SCOPED_TRACE(typ);
        exposure(typ, 0.8f, 0.9f, 0.7f, 1.f);
        expectRepeatableAtOpacities(w, h, src, D::Layer, {100.f, 60.f});
    }
}

} // namespace
