// Psychedelic colours and solarisation, and the hue and saturation turn they
// share with the texture overlays: HSV round trips, grey and half-turn shifts,
// the luminance turn and the masking curve, the solarisation fold and its
// clamped luminance, the same picture on every thread count and in place, and
// a missing scratch buffer.
#include "engine/artistic/MP_psycho.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_texel.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;

void expectNear(float3 a, float3 b, float tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TexelAdjustment, HueAndSaturationTurns)
{
    const float3 colours[] = {{0.8f, 0.2f, 0.1f}, {0.1f, 0.7f, 0.3f}, {0.2f, 0.3f, 0.9f}, {0.5f, 0.5f, 0.2f}};
    for (const float3& c : colours) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        // No shift: the texel comes back.
        expectNear(MP_adjustTexel(c, 0.f, 0.f), c, 1e-4f);
        // Hue +-0.5 both turn by 180 degrees.
        const MP_Hsv hsv = MP_rgbToHsv(c);
        for (float shift : {0.5f, -0.5f}) {
            const MP_Hsv turned = MP_rgbToHsv(MP_adjustTexel(c, shift, 0.f));
            EXPECT_NEAR(std::fmod(turned.h - hsv.h + 360.f, 360.f), 180.f, 0.05f) << shift;
            EXPECT_NEAR(turned.v, hsv.v, 1e-5f);
        }
        // Saturation -1 gives grey at the texel's own value (s = 0.001).
        const float3 grey = MP_adjustTexel(c, 0.3f, -1.f);
        const float v = std::max({c.x, c.y, c.z});
        expectNear(grey, float3{v, v, v}, 0.001f * v + 1e-6f);
    }
    // A black texel is returned as it is.
    const float3 black{0.f, 0.f, 0.f};
    expectNear(MP_adjustTexel(black, 0.25f, 0.5f), black, 0.f);
    // A grey texel (no spread) has hue 0 and saturation 0.001 / value.
    const MP_Hsv g = MP_rgbToHsv(float3{0.4f, 0.4f, 0.4f});
    EXPECT_EQ(g.h, 0.f);
    EXPECT_FLOAT_EQ(g.s, 0.001f / 0.4f);
    // A positive saturation shift is pulled back towards the texel by its mean.
    const float3 t{0.6f, 0.3f, 0.3f};
    const float M = (0.6f + 0.3f + 0.3f) * 0.33333f;
    const MP_Hsv h = MP_rgbToHsv(t);
    const float3 c = MP_hsvToRgb(h.h, 1.f, h.v, t);
    expectNear(MP_adjustTexel(t, 0.f, 1.f),
               float3{c.x * (1.f - M) + t.x * M, c.y * (1.f - M) + t.y * M, c.z * (1.f - M) + t.z * M}, 1e-6f);
}

TEST(PsychoColour, NeutralSettingsKeepTheColour)
{
    const MP_PsychoShift neutral{0.f, 0.f, 0.f};
    const float3 colours[] = {{0.8f, 0.2f, 0.1f}, {0.3f, 0.3f, 0.3f}, {0.f, 0.5f, 1.f}, {1.f, 1.f, 1.f}};
    for (const float3& c : colours)
        expectNear(MP_psychoColour(c, 0.4f, neutral), c, 0.001f);
    // The luminance turns the hue: with d = 1, w = 0 and w = 1 both land half a turn away.
    const MP_PsychoShift d1{0.f, 0.f, 1.f};
    const float3 red{0.9f, 0.1f, 0.1f};
    const MP_Hsv a = MP_rgbToHsv(MP_psychoColour(red, 0.f, d1)), b = MP_rgbToHsv(MP_psychoColour(red, 1.f, d1));
    EXPECT_NEAR(a.h, 180.f, 0.05f);
    EXPECT_NEAR(b.h, 180.f, 0.05f);
    const MP_Hsv half = MP_rgbToHsv(MP_psychoColour(red, 1.f, MP_PsychoShift{0.f, 0.f, 0.5f}));
    EXPECT_NEAR(half.h, 90.f, 0.05f); // (1 - 0.5) x 0.5 x 360
    // A colour distance of 10 turns several times and still lands within 0 .. 360.
    const MP_Hsv many = MP_rgbToHsv(MP_psychoColour(red, 0.f, MP_PsychoShift{-0.5f, 0.f, 10.f}));
    EXPECT_GE(many.h, 0.f);
    EXPECT_LT(many.h, 360.f);
}

TEST(Solarize, FoldsTheLuminanceAndClampsIt)
{
    // Black stays black; strength 0 (k = 0.999) never folds.
    expectNear(MP_solarize(float3{0.f, 0.f, 0.f}, 0.f, 5.999f), float3{0.f, 0.f, 0.f}, 0.f);
    const float3 grey{0.5f, 0.5f, 0.5f};
    expectNear(MP_solarize(grey, 0.5f, 0.999f), float3{0.4995f, 0.4995f, 0.4995f}, 1e-5f);
    // t = 0.5 x 3 = 1.5 folds to 2 - 1.5; t = 0.9 x 3 = 2.7 folds to 0.7.
    expectNear(MP_solarize(grey, 0.5f, 3.f), float3{0.5f, 0.5f, 0.5f}, 1e-5f);
    const float3 light{0.9f, 0.9f, 0.9f};
    expectNear(MP_solarize(light, 0.9f, 3.f), float3{0.7f, 0.7f, 0.7f}, 1e-5f);
    // The brightest channel takes the target, the ratios stay.
    const float3 s = MP_solarize(float3{0.8f, 0.4f, 0.2f}, 0.5f, 1.f);
    EXPECT_NEAR(s.x, 0.5f, 1e-5f);
    EXPECT_NEAR(s.y, 0.25f, 1e-5f);
    EXPECT_NEAR(s.z, 0.125f, 1e-5f);
    // Luminance weights summing above 1 must not fold past the range: L = 1.8
    // counts as 1, so white at k = 5.999 folds twice to 1.999, target 0.001.
    const float3 white{1.f, 1.f, 1.f};
    for (float k : {0.999f, 2.5f, 5.999f}) {
        const float3 over = MP_solarize(white, 1.8f, k), one = MP_solarize(white, 1.f, k);
        expectNear(over, one, 0.f);
        EXPECT_GE(over.x, 0.f);
        EXPECT_LE(over.x, 1.f);
    }
}

class PsychoHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(PsychoRows::Layer, MP_calcPixelPsycho);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        using namespace PsychoRows;
        MP_value(m_p, Hue) = 0.5f;
        MP_value(m_p, Saturation) = 0.5f;
        MP_value(m_p, ColorDistance) = 0.25f;
        enginetest::setFlatCurve(m_p, Mask, 1.f);
    }
};

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 8, 0.05f, [=](int x, int y, int c) {
        return 2000.f + 40000.f * float(x) / float(w) + 7000.f * float(c) + 2000.f * float(y % 5);
    });
}

TEST_F(PsychoHost, ACurveOfZeroGivesTheSourceAndNeutralKeepsIt)
{
    const int w = 23, h = 19;
    const Image src = picture(w, h);
    enginetest::setFlatCurve(m_p, PsychoRows::Mask, 0.f);
    EXPECT_EQ(hostRunOn(w, h, src), enginetest::floatView(src));
    enginetest::setFlatCurve(m_p, PsychoRows::Mask, 1.f);
    MP_value(m_p, PsychoRows::ColorDistance) = 0.f;
    const Image kept = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(kept[i]), float(src[i]), 0.001f * 65535.f + 1.f) << i;
}

TEST_F(PsychoHost, SamePictureOnEveryThreadCountInPlaceAndRepeated)
{
    const int w = 61, h = 150;
    expectRepeatableAtOpacities(w, h, picture(w, h), PsychoRows::Layer, {100.f, 40.f});
}

TEST_F(PsychoHost, MissingScratchLeavesTheDestinationUntouched)
{
    const int w = 9, h = 7;
    EXPECT_EQ(enginetest::failEveryRequest(picture(w, h), [&](Image& s, Image& d) { return hostRun(w, h, s, d); }), 1);
}

class SolarizeHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(ColorSolarizeRows::Layer, MP_calcPixelColorSolarize);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        MP_value(m_p, ColorSolarizeRows::Strength) = 0.2f;
    }
};

TEST_F(SolarizeHost, BlackStaysBlackAndHeavyWeightsStayInRange)
{
    const int w = 11, h = 9;
    const Image black = enginetest::flatImage(w, h, 0, 0, 0);
    EXPECT_EQ(hostRunOn(w, h, black), black);
    // Weights summing to 1.8: white folds as if its luminance were 1.
    m_p.lumr = m_p.lumg = m_p.lumb = 0.6f;
    MP_value(m_p, ColorSolarizeRows::Strength) = 0.f;
    const Image white = enginetest::flatImage(w, h, 65535, 65535, 65535);
    const Image out = hostRunOn(w, h, white);
    const uint16_t want = MP_floatToSample(0.999f);
    for (uint16_t v : out)
        ASSERT_EQ(v, want);
}

TEST_F(SolarizeHost, SamePictureOnEveryThreadCountInPlaceAndRepeated)
{
    const int w = 45, h = 140;
    expectRepeatableAtOpacities(w, h, picture(w, h), ColorSolarizeRows::Layer, {100.f, 70.f});
}

} // namespace
