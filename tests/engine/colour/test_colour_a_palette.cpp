// Chroma balance and the colour palette operators: the balance's iteration count
// and curve exponent, strength 0 as the bare curve, black, weights of 0 and an
// over-weighted white, progress after every block; the palette and spectrum on
// grey, black and red; full against Reduced, no memory needed, every host by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_balancechroma.h"
#include "engine/colour/MP_colorpalette.h"
#include "engine/colour/MP_colorstrength.h"
#include "engine/colour/colour_a_fixture.h"

namespace {

using namespace tonetest;
using namespace colourtest;

MP_Params balance(float strength, float iterations, float mask)
{
    MP_Params p = record();
    p.p[BalanceChromaRows::Strength][0] = strength;
    p.p[BalanceChromaRows::Iterations][0] = iterations;
    enginetest::setFlatCurve(p, BalanceChromaRows::Mask, mask);
    setCombo(p, BalanceChromaRows::Layer, 0.f, 100.f);
    return p;
}

MP_Params palette(float all, float red = -1.f)
{
    MP_Params p = record();
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = all;
    if (red >= 0.f)
        p.p[ColorPaletteRows::Red][0] = red;
    setCombo(p, ColorPaletteRows::Layer, 0.f, 100.f);
    return p;
}

Image pixel(uint16_t r, uint16_t g, uint16_t b) { return enginetest::flatImage(2, 2, r, g, b); }

TEST_F(ToneTest, BalanceChromaIterationsSetTheCurveExponent)
{
    struct Case {
        float strength, iterations;
        int n;
    };
    const Case cases[] = {{0.5f, 0.49f, 10}, {0.5f, 0.f, 1}, {0.5f, 1.f, 20}, {1.f, 0.3f, 6}, {0.f, 0.7f, 14}, {0.5f, 7.f, 20}};
    const Image img = testImage(5, 3);
    for (const Case& c : cases) {
        run(MP_calcPixelBalanceChroma, balance(c.strength, c.iterations, 1.f), img, 5, 3);
        const float s = 0.1f * c.strength;
        const float e = ((s * 1.5f * float(c.n)) / 20.f + 0.5f - 0.375f) * 10.f;
        const float norm = 1.f / powf(logf(2.f), e);
        for (int i : {1000, 30000, 65535})
            EXPECT_FLOAT_EQ(MP_temp_table[i], powf(logf(1.f + float(i) * MP_SAMPLE_SCALE), e) * norm)
                << c.strength << " " << c.iterations << " at " << i;
    }
    EXPECT_FLOAT_EQ(((0.05f * 1.5f * 10.f) / 20.f + 0.125f) * 10.f, 1.625f) << "the default exponent";
}

TEST_F(ToneTest, BalanceChromaSpotValues)
{
    // Strength 0: the balance keeps the colour, and the result is the curve of exponent 1.25.
    std::vector<float> table(65536);
    MP_fillColourStrengthTable(0, 65536, table.data(), 1.25f, MP_colourStrengthNormSingle(1.25f));
    const Image colour = pixel(50000, 26000, 9000);
    const Image out = run(MP_calcPixelBalanceChroma, balance(0.f, 0.49f, 1.f), colour, 2, 2);
    const float3 e = MP_colourStrengthCurve(table.data(), MP_pixelToFloat(colour.data()));
    EXPECT_NEAR(out[0], MP_floatToSample(e.x), 1);
    EXPECT_NEAR(out[1], MP_floatToSample(e.y), 1);
    EXPECT_NEAR(out[2], MP_floatToSample(e.z), 1);
    // Full strength evens the colour out: the spread between the channels shrinks.
    const Image strong = run(MP_calcPixelBalanceChroma, balance(1.f, 1.f, 1.f), colour, 2, 2);
    EXPECT_LT(int(strong[0]) - int(strong[2]), int(out[0]) - int(out[2]));
    // Black stays black; mask 0 keeps any pixel.
    EXPECT_EQ(run(MP_calcPixelBalanceChroma, balance(0.7f, 0.49f, 1.f), pixel(0, 0, 0), 2, 2), Image(12, 0));
    EXPECT_EQ(run(MP_calcPixelBalanceChroma, balance(0.7f, 0.49f, 0.f), colour, 2, 2), enginetest::floatView(colour));
}

TEST_F(ToneTest, BalanceChromaGuardsAgainstUnusualWeights)
{
    const Image src = testImage(9, 4);
    // Every weight 0: no luminance to restore, every pixel comes out as it went in.
    MP_Params zero = balance(0.6f, 0.49f, 1.f);
    zero.lumr = zero.lumg = zero.lumb = 0.f;
    EXPECT_EQ(run(MP_calcPixelBalanceChroma, zero, src, 9, 4), enginetest::floatView(src));
    // Weights summing to 1.3: a bright pixel above luminance 1 is not lowered at all,
    // so it comes out as the bare curve (exponent 2.75 at full strength and 20 iterations).
    MP_Params heavy = balance(1.f, 1.f, 1.f);
    heavy.lumr = 0.5f;
    heavy.lumg = 0.5f;
    heavy.lumb = 0.3f;
    const Image bright = pixel(65535, 65535, 30000);
    const Image out = run(MP_calcPixelBalanceChroma, heavy, bright, 2, 2);
    std::vector<float> table(65536);
    MP_fillColourStrengthTable(0, 65536, table.data(), 2.75f, MP_colourStrengthNormSingle(2.75f));
    const float3 e = MP_colourStrengthCurve(table.data(), MP_pixelToFloat(bright.data()));
    EXPECT_NEAR(out[0], MP_floatToSample(e.x), 1);
    EXPECT_NEAR(out[1], MP_floatToSample(e.y), 1);
    EXPECT_NEAR(out[2], MP_floatToSample(e.z), 1);
}

TEST_F(ToneTest, BalanceChromaReportsAfterEveryBlock)
{
    MP_UI_SetIdealThreadCount(1);
    const int w = 3, h = 64 * 3;
    Image img = testImage(w, h);
    MP_Params p = balance(0.5f, 0.2f, 1.f);
    ASSERT_EQ(MP_calcPixelBalanceChroma(w, h, asFloat(img), asFloat(img), 6, 6, &p), 0);
    EXPECT_EQ(messages().size(), 3u);
}

TEST_F(ToneTest, PaletteAndSpectrumOnGreyBlackAndRed)
{
    // Red at 100 %: pure red stays pure red; at -100 % it turns nearly white.
    const Image red = pixel(65535, 0, 0);
    EXPECT_EQ(run(MP_calcPixelColorPalette, palette(0.5f, 1.f), red, 2, 2), red);
    const Image pale = run(MP_calcPixelColorPalette, palette(0.5f, 0.f), red, 2, 2);
    EXPECT_EQ(pale[0], 65535);
    EXPECT_NEAR(pale[1], 0.976f * 65535.f, 300);
    EXPECT_EQ(pale[2], pale[1]);
    // Black: the palette keeps it, the spectrum lifts it to 65 at all amounts 0.
    EXPECT_EQ(run(MP_calcPixelColorPalette, palette(0.9f), pixel(0, 0, 0), 2, 2), Image(12, 0));
    EXPECT_EQ(run(MP_calcPixelColorSpectrum, palette(0.5f), pixel(0, 0, 0), 2, 2), Image(12, 65));
    // Grey: every grey has the same direction and a saturation of 0.001 / V, so it moves only slightly.
    for (uint16_t g : {20000, 40000, 65535}) {
        const Image out = run(MP_calcPixelColorPalette, palette(1.f), pixel(g, g, g), 2, 2);
        EXPECT_NEAR(out[0], g, 1) << "value kept";
        for (int k = 1; k < 3; ++k)
            EXPECT_NEAR(out[k], g, 0.05f * g) << g;
    }
    // The spectrum darkens what it saturates: red at 100 % on a mid red.
    const Image mid = pixel(40000, 20000, 20000);
    const Image p = run(MP_calcPixelColorPalette, palette(0.5f, 1.f), mid, 2, 2);
    const Image s = run(MP_calcPixelColorSpectrum, palette(0.5f, 1.f), mid, 2, 2);
    EXPECT_NEAR(p[0], 40000, 1) << "the palette keeps the value";
    EXPECT_LT(p[1], 20000) << "and raises the saturation";
    EXPECT_LT(s[0], p[0]);
}

TEST_F(ColourTest, BalanceAndPaletteRunByNameFullAsReducedWithoutMemory)
{
    const HostCase hosts[] = {
        {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma, balance(0.8f, 0.6f, 0.9f), BalanceChromaRows::Layer},
        {"MP_calcPixelColorPalette", MP_calcPixelColorPalette, palette(0.7f, 0.2f), ColorPaletteRows::Layer},
        {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum, palette(0.3f, 0.9f), ColorSpectrumRows::Layer},
    };
    for (const HostCase& x : hosts)
        expectHostBasics(x);
}

} // namespace
