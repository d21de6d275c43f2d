// Basic tools, light/shadow and coloured light/shadow: neutral settings, the mask,
// the gamma exponents, the clips, the black pixel at the defaults, greys under the
// tint, the colour map's memory, and every host by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/tone/MP_basictools.h"
#include "tone_fixture.h"

namespace {

using namespace tonetest;

MP_Params basicTools(float brightness, float contrast, float gamma, float mask)
{
    MP_Params p = record();
    p.p[BasicToolsRows::Brightness][0] = brightness;
    p.p[BasicToolsRows::Contrast][0] = contrast;
    p.p[BasicToolsRows::Gamma][0] = gamma;
    enginetest::setFlatCurve(p, BasicToolsRows::Mask, mask);
    setCombo(p, BasicToolsRows::Layer, 0.f, 100.f);
    return p;
}

int maxDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

TEST_F(ToneTest, BasicToolsNeutralSlidersKeepTheImageWhateverTheMask)
{
    const int w = 31, h = 9;
    const Image src = testImage(w, h);
    for (float mask : {0.f, 0.3f, 1.f}) {
        for (float opacity : {100.f, 60.f}) {
            MP_Params p = basicTools(0.5f, 0.5f, 0.5f, mask);
            setCombo(p, BasicToolsRows::Layer, 0.f, opacity);
            const Image out = run(MP_calcPixelBasicTools, p, src, w, h);
            // Truncations of the table index, the blend and the opacity mix: two codes at most.
            EXPECT_LE(maxDifference(out, src), 2) << mask << " " << opacity;
            if (mask == 0.f && opacity == 100.f) {
                EXPECT_EQ(out, enginetest::floatView(src)) << "mask 0 leaves every pixel as it was";
            }
        }
    }
}

TEST_F(ToneTest, BasicToolsBrightnessSendsMidGreyToWhiteAndTheGammaSliderSetsTheExponent)
{
    const int w = 4, h = 3;
    const Image grey = enginetest::flatImage(w, h, 32768, 32768, 32768);
    EXPECT_EQ(run(MP_calcPixelBasicTools, basicTools(1.f, 0.5f, 0.5f, 1.f), grey, w, h),
              Image(grey.size(), 65535));
    struct GammaCase {
        float slider, exponent;
    };
    const GammaCase cases[] = {{0.f, 1.995f * 1.995f}, {1.f, 0.005f}, {0.25f, (0.75f * 1.99f + 0.005f) * (0.75f * 1.99f + 0.005f)}};
    const Image src = testImage(w, h);
    for (const GammaCase& c : cases) {
        const Image out = run(MP_calcPixelBasicTools, basicTools(0.5f, 0.5f, c.slider, 1.f), src, w, h);
        for (size_t i = 0; i < src.size(); ++i) {
            const float x = src[i] * MP_SAMPLE_SCALE;
            const int j = int(x * 65535.f);
            const float expect = powf(float(j) * MP_SAMPLE_SCALE, c.exponent);
            EXPECT_NEAR(out[i], MP_floatToSample(expect), 1) << c.slider << " at " << i;
        }
    }
}

MP_Params lightShadow(float highClip, float shadowClip, float highlights, float shadows)
{
    MP_Params p = record();
    p.p[LightShadowRows::HighlightClip][0] = highClip;
    p.p[LightShadowRows::ShadowClip][0] = shadowClip;
    p.p[LightShadowRows::Highlights][0] = highlights;
    p.p[LightShadowRows::Shadows][0] = shadows;
    setCombo(p, LightShadowRows::Layer, 0.f, 100.f);
    return p;
}

// The same record, but with a geometry set over the whole image: the full task.
MP_Params withFullTask(MP_Params p, int geometryRow)
{
    enginetest::setGeometrySet(p, geometryRow, 0, 1, 0.5f, 0.5f, 2.f, 2.f);
    return p;
}

TEST_F(ToneTest, LightShadowDefaultsLiftBlackTo32InBothTasks)
{
    const int w = 3, h = 2;
    const Image black(size_t(w) * h * 3, 0);
    const MP_Params p = lightShadow(1.f, 0.f, 0.5f, 0.5f);
    EXPECT_EQ(run(MP_calcPixelLightShadow, p, black, w, h), Image(black.size(), 32));
    EXPECT_EQ(run(MP_calcPixelLightShadow, withFullTask(p, LightShadowRows::Geometry), black, w, h),
              Image(black.size(), 32));
}

TEST_F(ToneTest, LightShadowClipsHighlightsAtHalfAndSendsClippedShadowsNearlyBlack)
{
    const int w = 2, h = 2;
    // Highlight clip at 50: white is scaled to luminance 0.5 and keeps it (K = 1, N = 0).
    const Image white(size_t(w) * h * 3, 65535);
    for (const MP_Params& p : {lightShadow(0.f, 0.f, 0.5f, 0.5f),
                               withFullTask(lightShadow(0.f, 0.f, 0.5f, 0.5f), LightShadowRows::Geometry)}) {
        const Image out = run(MP_calcPixelLightShadow, p, white, w, h);
        for (uint16_t v : out)
            EXPECT_NEAR(v, 32767, 2);
    }
    // Shadow clip at 50: a pixel of luminance 0.2 becomes N x T2[0] = 0.4 x 0.001.
    const Image dark = enginetest::flatImage(w, h, 13107, 13107, 13107);
    const Image out = run(MP_calcPixelLightShadow, lightShadow(1.f, 1.f, 0.5f, 0.5f), dark, w, h);
    for (uint16_t v : out)
        EXPECT_NEAR(v, 26, 1);
}

TEST_F(ToneTest, LightShadowWithoutItsColourMapFailsAndWritesNothing)
{
    const KeepRunSettingsAdaptive keep;
    MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_POWER2);
    const int w = 6, h = 5;
    Image src = testImage(w, h), dst(src.size(), 99);
    MP_Params p = lightShadow(0.9f, 0.1f, 0.3f, 0.7f);
    MP_failMemoryAfter(0);
    EXPECT_EQ(MP_calcPixelLightShadow(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY);
    MP_failMemoryAfter(-1);
    EXPECT_EQ(dst, Image(src.size(), 99));
    // With the map the adaptive mode runs and still gives the same bytes on every thread count.
    int32_t r = -5;
    run(MP_calcPixelLightShadow, p, src, w, h, &r);
    EXPECT_EQ(r, 0);
}

TEST_F(ToneTest, ColorLightShadowKeepsGreysAndBlackAndTheChannelSum)
{
    const int w = 8, h = 4;
    Image greys(size_t(w) * h * 3);
    for (size_t i = 0; i < greys.size(); ++i)
        greys[i] = uint16_t((i / 3) * 2100);
    for (float a : {0.f, 0.5f, 1.f}) {
        for (float b : {0.f, 0.8f}) {
            MP_Params p = record();
            p.p[ColorLightShadowRows::HighlightTint][0] = a;
            p.p[ColorLightShadowRows::ShadowTint][0] = b;
            setCombo(p, ColorLightShadowRows::Layer, 0.f, 100.f);
            const Image out = run(MP_calcPixelColorLightShadow, p, greys, w, h);
            EXPECT_LE(maxDifference(out, greys), 1) << a << " " << b;
            EXPECT_EQ(out[0], 0); // black: J = F, every table value 0
            const Image colour = enginetest::flatImage(2, 2, 50000, 20000, 8000);
            const Image tinted = run(MP_calcPixelColorLightShadow, p, colour, 2, 2);
            EXPECT_NEAR(int(tinted[0]) + tinted[1] + tinted[2], 78000, 3) << a << " " << b;
        }
    }
}

TEST_F(ToneTest, EveryBasicToolsHostRunsByName)
{
    expectRunsByName("MP_calcPixelBasicTools", MP_calcPixelBasicTools, basicTools(0.7f, 0.6f, 0.3f, 0.8f), 7, 5);
    expectRunsByName("MP_calcPixelLightShadow", MP_calcPixelLightShadow, lightShadow(0.8f, 0.2f, 0.3f, 0.6f), 7, 5);
    expectRunsByName("MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow, record(), 7, 5);
}

} // namespace
