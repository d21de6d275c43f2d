// The aura and the neon glow: the aura's screen blend and stretch against the
// steps done by hand, the caller's record left as it was, the neon colour mask
// of grey and coloured pixels, the darkened copy at strength 0, and in place.
#include "engine/blur/MP_aura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/blur/MP_gausssmooth.h"
#include "engine/tone/MP_bwpoint.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;

// These tests run the aura and neon workers on generated 16-bit pictures and compare the output
// with the same arithmetic done in the test, or with bounds where no exact value is set. A fixture
// clears one shared parameter record before each test; small helpers then write an effect's rows
// into it and call the worker. The neon fixture builds on the aura one and so starts from the same
// cleared record and luminance weights.
Image photo(int w, int h)
{
    // In the 90 x 70 picture the ramp peaks at 8000 + 89 x 400 + 69 x 150 + 2 x 3000 = 59950, so
    // it stays below 65535 before noise is added. The channel term keeps the picture from being
    // grey.
    Image img = enginetest::noisyImage(w, h, 21, 0.05f, [](int x, int y, int c) {
        return 8000.f + float(x * 400 + y * 150 + c * 3000);
    });
    return img;
}

class AuraTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        // The record outlives the fixture object, so rows written by an earlier test would still
        // be there without this.
        enginetest::clearParams(m_p);
        // The weights add up to 1, so a grey pixel's luminance is its own value.
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        MP_row(m_p, GaussAuraRows::Layer)[1] = 100.f;
    }
    int aura(int w, int h, Image& src, Image& dst, float radius, float intensity, float darkening)
    {
        MP_value(m_p, GaussAuraRows::Radius) = radius;
        MP_value(m_p, GaussAuraRows::Intensity) = intensity;
        MP_value(m_p, GaussAuraRows::Darkening) = darkening;
        // The worker's picture arguments are typed float*, but the buffers hold 16-bit samples;
        // the casts serve the signature and convert nothing.
        return MP_calcPixelGaussAura(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                     6, 6, &m_p);
    }
    // One record for both fixtures, with static storage. Whatever a test writes remains until the
    // next SetUp.
    static inline MP_Params m_p;
};

// The aura's reduced picture by hand, then the automatic black/white point on it
// with the luminance range of that picture.
Image auraByHand(const Image& src, int w, int h, float radius, float intensity, float darkening)
{
    Image blurred(src.size());
    // The blur is taken from the source as it came, before darkening, so the darkening power acts
    // on the sharp part alone.
    MP_gaussBlurredCopy(MP_gaussSmoothRadius(radius, w, h), w, h, src.data(), blurred.data());
    const float power = 1.f + 3.f * darkening;
    Image out(src.size());
    // Example with a darkened sample of 0.5, blur 0.6 and intensity 0.5: the screen gives 1 - 0.5
    // x 0.4 = 0.8, the mix 0.5 + 0.3 x 0.5 = 0.65, stored truncated as 42597. At intensity 1.7 the
    // mix reaches 1.01 and is clamped to 65535.
    for (size_t i = 0; i < src.size(); ++i) {
        const float d = powf(float(src[i]) * MP_SAMPLE_SCALE, power);
        const float a = 1.f - (1.f - d) * (1.f - float(blurred[i]) * MP_SAMPLE_SCALE);
        const float e = d + (a - d) * intensity;
        out[i] = e < 0.f ? 0 : (e > 1.f ? 65535 : uint16_t(int(e * 65535.f)));
    }
    static MP_Params bw;
    // The local record is static and keeps its contents between calls, hence the clearing each
    // time.
    enginetest::clearParams(bw);
    bw.lumr = 0.299f;
    bw.lumg = 0.587f;
    bw.lumb = 0.114f;
    MP_row(bw, automaticbwpointRows::Layer)[1] = 100.f;
    // The range has to be measured on the finished mix and before the stretch, which overwrites
    // the same buffer.
    MP_UI_GetMinMaxLuminance(out.data(), float(w), float(h), &bw.lummin, &bw.lummax);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(MP_calcPixelautomaticbwpoint(w, h, reinterpret_cast<float*>(out.data()),
                                           reinterpret_cast<float*>(out.data()), 6, 6, &bw),
              0);
    return out;
}

TEST_F(AuraTest, ScreenBlendMixAndStretchMatchTheStepsByHand)
{
    struct Case {
        float radius, intensity, darkening;
    };
    // The rows include the ends of the mix: intensity 0 leaves just the darkened source to
    // stretch, 1 gives the full screen blend, and 1.7 goes beyond it into clamping. Darkening 1
    // raises the samples to the power 4.
    const Case cases[] = {{0.2f, 0.5f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 0.f}, {0.6f, 1.7f, 0.4f}, {1.f, 0.3f, 1.f}};
    const int w = 90, h = 70;
    for (const Case& c : cases) {
        Image src = photo(w, h), dst(src.size());
        ASSERT_EQ(aura(w, h, src, dst, c.radius, c.intensity, c.darkening), MP_SUCCESS);
        // Equality is exact, so a change in the order of the float operations, on either side, can
        // show up as a difference of one step.
        EXPECT_EQ(dst, auraByHand(src, w, h, c.radius, c.intensity, c.darkening))
            << c.radius << " " << c.intensity << " " << c.darkening;
    }
}

TEST_F(AuraTest, TheCallersRecordStaysAsTheGeometryPreparationLeavesIt)
{
    const int w = 64, h = 64;
    Image src = photo(w, h), dst(src.size());
    enginetest::setGeometrySet(m_p, GaussAuraRows::Geometry, 0, 1, 0.5f, 0.5f, 0.4f, 0.4f);
    MP_value(m_p, GaussAuraRows::Radius) = 0.3f;
    MP_value(m_p, GaussAuraRows::Intensity) = 0.5f;
    // Recognisable values: the aura stretches by a luminance range of its own, and that range must
    // not end up in the caller's fields.
    m_p.lummin = 0.123f;
    m_p.lummax = 0.456f;
    // What any host's geometry preparation makes of the record, and nothing more.
    static MP_Params expect;
    // The copy is taken after all parameters are set and before the worker runs, so preparation
    // starts from the same record in both.
    std::memcpy(&expect, &m_p, sizeof expect);
    ASSERT_EQ(MP_calcPrepareGeometry(w, h, GaussAuraRows::Geometry, &expect), 0);
    ASSERT_EQ(MP_calcPixelGaussAura(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                    6, 6, &m_p),
              MP_SUCCESS);
    // Comparing row by row lets a failure name the row that changed.
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        EXPECT_EQ(std::memcmp(expect.p[r], m_p.p[r], MP_ROW_BYTES), 0) << "row " << r;
    EXPECT_EQ(m_p.lummin, 0.123f);
    EXPECT_EQ(m_p.lummax, 0.456f);
    EXPECT_EQ(m_p.geometry_needed, expect.geometry_needed);
}

TEST_F(AuraTest, StretchSpansTheFullRangeOfAGreyPicture)
{
    const int w = 64, h = 64;
    for (float intensity : {0.f, 0.5f, 1.5f}) {
        // Grey from 0.2 to 0.6 of full scale.
        Image src = enginetest::noisyImage(w, h, 3, 0.f, [](int x, int y, int) {
            // x + y reaches 63 + 63 = 126, so the last pixel is 13107 + 26214 = 39321.
            return 13107.f + float(x + y) * (26214.f / 126.f);
        });
        Image dst(src.size());
        ASSERT_EQ(aura(w, h, src, dst, 0.3f, intensity, 0.2f), MP_SUCCESS);
        // Both start at the wrong end, so the checks fail if the measurement leaves them
        // unwritten.
        float lo = 1.f, hi = 0.f;
        MP_UI_GetMinMaxLuminance(dst.data(), float(w), float(h), &lo, &hi);
        EXPECT_LT(lo, 0.002f) << intensity;
        EXPECT_GT(hi, 0.998f) << intensity;
    }
}

TEST_F(AuraTest, InPlaceEqualsTwoBuffers)
{
    const int w = 50, h = 140;
    Image src = photo(w, h), dst(src.size()), inplace = src;
    ASSERT_EQ(aura(w, h, src, dst, 0.4f, 0.8f, 0.3f), MP_SUCCESS);
    // The effect needs the source as well as its blur, so a worker that overwrote samples it still
    // had to read would differ here.
    ASSERT_EQ(aura(w, h, inplace, inplace, 0.4f, 0.8f, 0.3f), MP_SUCCESS);
    EXPECT_EQ(dst, inplace);
}

TEST(NeonMask, GreyPixelsAtTheDefaultColourGet544AndTheChosenDirectionTheFullMask)
{
    const float3 n = MP_normalize(float3{1.001f, 0.201f, 0.201f});
    struct Case {
        uint16_t r, g, b;
        int mask;
    };
    // Four greys from black to white share one value, so the mask follows the direction of a
    // colour and not its brightness. Pure green and pure blue point too far from the chosen red
    // and get 0.
    const Case cases[] = {{0, 0, 0, 544},         {32768, 32768, 32768, 544}, {65535, 65535, 65535, 544},
                          {1234, 1234, 1234, 544}, {0, 65535, 0, 0},          {0, 0, 40000, 0}};
    for (const Case& c : cases) {
        const uint16_t px[3] = {c.r, c.g, c.b};
        EXPECT_EQ(MP_neonMaskValue(px, n), c.mask) << c.r << " " << c.g << " " << c.b;
    }
    // This is (1, 0.2, 0.2) at full scale, the colour behind n, which has 0.001 added to each
    // channel before normalising.
    const uint16_t chosen[3] = {65535, 13107, 13107};
    EXPECT_GE(MP_neonMaskValue(chosen, n), 32700);
}

class NeonTest : public AuraTest {
protected:
    int neon(int w, int h, Image& src, Image& dst, float strength, float softness, float darkening)
    {
        MP_value(m_p, NeonLightRows::Strength) = strength;
        MP_value(m_p, NeonLightRows::Softness) = softness;
        MP_value(m_p, NeonLightRows::Darkening) = darkening;
        float* hue = MP_row(m_p, NeonLightRows::Hue);
        // Elements 2 to 4 carry red, green and blue of the glow colour, the same reddish tone that
        // the mask test uses.
        hue[2] = 1.f;
        hue[3] = 0.2f;
        hue[4] = 0.2f;
        MP_row(m_p, NeonLightRows::Layer)[1] = 100.f;
        return MP_calcPixelNeonLight(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                     6, 6, &m_p);
    }
};

TEST_F(NeonTest, StrengthZeroGivesTheDarkenedSource)
{
    const int w = 40, h = 30;
    for (float darkening : {0.f, 0.1f, 0.7f}) {
        Image src = photo(w, h), dst(src.size());
        ASSERT_EQ(neon(w, h, src, dst, 0.f, 0.5f, darkening), MP_SUCCESS);
        // Darkening enters squared: 0.1 gives a power of 1.1 and 0.7 gives 5.9. The power never
        // falls below 1, so samples stay within 0 to 1 and the conversion needs no clamp.
        const float power = 1.f + 10.f * darkening * darkening;
        Image expect(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            expect[i] = uint16_t(int(powf(float(src[i]) * MP_SAMPLE_SCALE, power) * 65535.f));
        EXPECT_EQ(dst, expect) << darkening;
    }
}

TEST_F(NeonTest, RedAreaGlowsRedIntoItsGreySurroundingAndInPlaceEqualsTwoBuffers)
{
    const int w = 200, h = 200; // softness 1: two box passes of half-width 5
    Image src = enginetest::flatImage(w, h, 20000, 20000, 20000);
    for (int y = 80; y < 120; ++y)
        for (int x = 80; x < 120; ++x) {
            uint16_t* p = &src[(size_t(y) * w + x) * 3];
            p[0] = 60000;
            p[1] = 12000;
            p[2] = 12000;
        }
    Image dst(src.size()), inplace = src;
    ASSERT_EQ(neon(w, h, src, dst, 0.5f, 1.f, 0.f), MP_SUCCESS);
    ASSERT_EQ(neon(w, h, inplace, inplace, 0.5f, 1.f, 0.f), MP_SUCCESS);
    EXPECT_EQ(dst, inplace);
    // Column 124 lies 5 pixels past the last red column, 119. Two passes of half-width 5 reach at
    // most 10 pixels, to column 129, so the far pixel at (2, 2) gets nothing from the area.
    const uint16_t* near = &dst[(size_t(100) * w + 124) * 3];
    const uint16_t* far = &dst[(size_t(2) * w + 2) * 3];
    // Grey has a non-zero mask of its own, so the red excess is measured against a distant grey
    // pixel instead of against 0.
    EXPECT_GT(int(near[0]) - int(near[1]), int(far[0]) - int(far[1]) + 200) << "the glow reaches past the area";
    EXPECT_GT(near[0], 20000);
}

TEST_F(NeonTest, PanoramaModeCarriesTheGlowAcrossTheLeftAndRightEdges)
{
    const int w = 200, h = 100;
    Image src = enginetest::flatImage(w, h, 20000, 20000, 20000);
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < 10; ++x) {
            uint16_t* p = &src[(size_t(y) * w + x) * 3];
            p[0] = 60000;
            p[1] = 12000;
            p[2] = 12000;
        }
    auto redness = [&](int pano) {
        // The mode is a global setting that the worker's arguments do not carry, so it is set
        // right before the call and put back to 0 right after.
        MP_UI_SetPanoramaMode(pano);
        Image dst(src.size());
        const int r = neon(w, h, src, dst, 0.5f, 1.f, 0.f);
        MP_UI_SetPanoramaMode(0);
        EXPECT_EQ(r, MP_SUCCESS);
        // Column 196 is 4 pixels from column 0 across the joined edges but 187 from the red
        // patch's last column, 9, within the picture, so added red can only have come round the
        // edge.
        const uint16_t* p = &dst[(size_t(50) * w + 196) * 3];
        return int(p[0]) - int(p[1]);
    };
    // Each call sets and resets the mode itself, so the order in which the two are evaluated does
    // not matter.
    EXPECT_GT(redness(1), redness(0) + 200);
}

} // namespace
