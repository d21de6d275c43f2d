// Channel operators: the gamma and balance exponents, the sigmoid's mid-tones,
// the channel exchange, sepia toning (also beyond 32 bits), mixing in black, the
// negative, and every host by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/colour/MP_colortone.h"
#include "colour_b_fixture.h"

namespace {

using namespace tonetest;
using colourtest::fullTask;

// A row of samples 0, 257, ... and the extremes, grey in every pixel.
Image sampleRamp()
{
    const uint16_t values[] = {0, 1, 257, 1000, 16384, 30000, 32768, 50000, 65534, 65535};
    Image img;
    for (uint16_t v : values)
        img.insert(img.end(), {v, v, v});
    return img;
}
// Must equal the number of entries in sampleRamp(), because the tests pass it as the image width
// with a height of 1. Ten values with three equal channels give 30 samples.
constexpr int kRampWidth = 10;

// Expected sample for a host that raises a channel to the power e. It takes the same trip through
// float and MP_floatToSample as the image, so the conversion loss is in the expectation too. An
// exponent of 0 gives white even for v = 0, since powf(0, 0) is 1.
uint16_t powSample(uint16_t v, float e) { return MP_floatToSample(powf(float(v) * MP_SAMPLE_SCALE, e)); }

// Puts the sliders into column 0 of rows 0 to 2, so it suits just those hosts whose three amounts
// lie there in red, green, blue order. The combo row comes from the caller and gets full opacity.
MP_Params threeSliders(float r, float g, float b, int comboRow)
{
    MP_Params p = record();
    p.p[0][0] = r;
    p.p[1][0] = g;
    p.p[2][0] = b;
    setCombo(p, comboRow, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, GammaColorAndColorBalanceFollowTheirExponents)
{
    struct Case {
        HostFn host;
        float r, g, b;
        // Exponents expected for red, green and blue; above 1 they darken the mid-tones, below 1
        // they brighten them.
        float er, eg, eb;
    };
    // The gamma exponent falls linearly with the slider as (1 - s) x 1.99 + 0.005: 0.5 gives 1, 0
    // gives 1.995, 1 gives 0.005 and 0.25 gives 1.4975. The 0.005 keeps it above 0 at the far end.
    const Case cases[] = {
        {MP_calcPixelGammaColor, 0.5f, 0.5f, 0.5f, 1.f, 1.f, 1.f},
        {MP_calcPixelGammaColor, 0.f, 1.f, 0.25f, 1.995f, 0.005f, 0.75f * 1.99f + 0.005f},
        {MP_calcPixelColorBalance, 0.5f, 0.5f, 0.5f, 1.f, 1.f, 1.f},
        // "Cyan-Rot" fully to red: red 0.005, the other two 1 - 0.5 x 0.995.
        {MP_calcPixelColorBalance, 1.f, 0.5f, 0.5f, 0.005f, 0.5025f, 0.5025f},
        // Green would fall below 0: it is 0, so its table is 1 everywhere (0^0 too).
        {MP_calcPixelColorBalance, 0.f, 1.f, 0.5f, 1.995f - 0.5f * 0.995f, 0.f, 1.f},
    };
    const Image src = sampleRamp();
    for (const Case& c : cases) {
        // The gamma row numbers are used for the colour balance host as well, so this loop relies
        // on both hosts reading the same layout.
        const MP_Params p = threeSliders(c.r, c.g, c.b, GammaColorRows::Layer);
        for (const MP_Params& q : {p, fullTask(p, GammaColorRows::Geometry)}) {
            const Image out = run(c.host, q, src, kRampWidth, 1);
            // The ramp is grey, so the three channels of a pixel start equal and differ afterwards
            // just by their exponents.
            for (size_t i = 0; i < src.size(); i += 3) {
                EXPECT_NEAR(out[i], powSample(src[i], c.er), 1) << c.r << " at " << src[i];
                EXPECT_NEAR(out[i + 1], powSample(src[i + 1], c.eg), 1) << c.g << " at " << src[i];
                EXPECT_NEAR(out[i + 2], powSample(src[i + 2], c.eb), 1) << c.b << " at " << src[i];
            }
        }
    }
    // At the defaults only the conversion loss remains: 257 comes back as 256.
    const Image out = run(MP_calcPixelGammaColor, threeSliders(0.5f, 0.5f, 0.5f, GammaColorRows::Layer), src,
                          kRampWidth, 1);
    EXPECT_EQ(out, enginetest::floatView(src));
    // Index 6 is the red sample of the third ramp pixel, the 257.
    EXPECT_EQ(out[6], 256);
}

TEST_F(ToneTest, SigmoidColorAtItsDefaultsMovesMidTonesAndKeepsTheEnds)
{
    MP_Params p = record();
    // The six sliders come in pairs, one pair per channel: the even row gets 0.5 and the odd row
    // 0.
    for (int k = 0; k < 3; ++k) {
        p.p[2 * k][0] = 0.5f;
        p.p[2 * k + 1][0] = 0.f;
    }
    setCombo(p, SigmoidColorRows::Layer, 0.f, 100.f);
    // The two pixels hold the same three samples in a different channel order, so a channel that
    // reads its neighbour's curve shows up.
    const Image src = {0, 16384, 65535, 65535, 0, 16384};
    for (const MP_Params& q : {p, fullTask(p, SigmoidColorRows::Geometry)}) {
        const Image out = run(MP_calcPixelSigmoidColor, q, src, 2, 1);
        const Image expect = {0, 15401, 65535, 65535, 0, 15401}; // 0.25 -> 0.2350
        for (size_t i = 0; i < src.size(); ++i)
            EXPECT_NEAR(out[i], expect[i], 2) << i;
    }
}

TEST_F(ToneTest, ColorExchangeAtFullAmountsSwapsRedAndBlue)
{
    MP_Params p = threeSliders(1.f, 1.f, 1.f, ColorExchangeRows::Layer);
    const Image src = {60000, 30000, 1000, 7, 65535, 40000};
    EXPECT_EQ(run(MP_calcPixelColorExchange, p, src, 2, 1), (Image{1000, 30000, 60000, 40000, 65535, 7}));
    // The full task works through floats, so the swapped pixels are compared after the same
    // conversion loss; the Reduced result above must match to the last bit.
    EXPECT_EQ(run(MP_calcPixelColorExchange, fullTask(p, ColorExchangeRows::Geometry), src, 2, 1),
              enginetest::floatView(Image{1000, 30000, 60000, 40000, 65535, 7}));
    // At zero amounts nothing changes in the Reduced task.
    EXPECT_EQ(run(MP_calcPixelColorExchange, threeSliders(0.f, 0.f, 0.f, ColorExchangeRows::Layer), src, 2, 1), src);
}

TEST_F(ToneTest, NegativeInvertsEverySample)
{
    MP_Params p = record();
    setCombo(p, NegativeRows::Layer, 0.f, 100.f);
    const Image src = sampleRamp();
    const Image reduced = run(MP_calcPixelNegative, p, src, kRampWidth, 1);
    const Image full = run(MP_calcPixelNegative, fullTask(p, NegativeRows::Geometry), src, kRampWidth, 1);
    // The Reduced task inverts in integers, so 257 becomes exactly 65278. The full task subtracts
    // in float and converts back, which can round differently, so it has an expectation of its
    // own.
    for (size_t i = 0; i < src.size(); ++i) {
        EXPECT_EQ(reduced[i], 65535 - src[i]);
        EXPECT_EQ(full[i], MP_floatToSample(1.f - float(src[i]) * MP_SAMPLE_SCALE));
    }
}

MP_Params sepia(float r, float g, float b)
{
    MP_Params p = record();
    enginetest::setFlatCurve(p, SepiaRows::Mask, 1.f);
    // The colour sits in columns 2 to 4 of the tone row, not in column 0 like a slider.
    p.p[SepiaRows::Tone][2] = r;
    p.p[SepiaRows::Tone][3] = g;
    p.p[SepiaRows::Tone][4] = b;
    setCombo(p, SepiaRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, SepiaTurnsEveryPixelIntoToneTimesLuminance)
{
    struct Case {
        float r, g, b;    // colour
        float tr, tg, tb; // toning factors
    };
    // A factor is 1 plus the channel minus the mean of the three. For (1, 0, 0) the mean is 1/3,
    // so red gets 1 + 2/3 = 5/3 and the others 1 - 1/3 = 2/3.
    const Case cases[] = {{1.f, 0.f, 0.f, 5.f / 3.f, 2.f / 3.f, 2.f / 3.f},
                          {0.9f, 0.8f, 0.6f, 1.1333333f, 1.0333333f, 0.8333333f}};
    const Image src = {30000, 30000, 30000, 20000, 36000, 9000};
    for (const Case& c : cases) {
        const MP_Params p = sepia(c.r, c.g, c.b);
        for (const MP_Params& q : {p, fullTask(p, SepiaRows::Geometry)}) {
            const Image out = run(MP_calcPixelSepia, q, src, 2, 1);
            for (int px = 0; px < 2; ++px) {
                const uint16_t* s = &src[size_t(px) * 3];
                // The weights are written out here, so a change to the luminance weights the host
                // works with has to be repeated in this line. The second pixel gives 5980 + 21132
                // + 1026 = 28138.
                const float Y = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
                const float t[3] = {c.tr, c.tg, c.tb};
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(out[size_t(px) * 3 + k], std::min(65535.f, Y * t[k]), 10) << c.r << " " << px;
            }
        }
    }
}

TEST_F(ToneTest, SepiaWithFactorsBeyondFiveThirdsClampsInsteadOfOverflowing)
{
    // Colour (4, 0, 0) from a direct caller: factors (5, -1/3, -1/3). The 14-bit
    // products exceed 32 bits; the result is white red and black green and blue.
    const Image src = {50000, 50000, 50000, 65535, 65535, 65535};
    const Image out = run(MP_calcPixelSepia, sepia(4.f, 0.f, 0.f), src, 2, 1);
    // Exact equality is possible because these results lie on the clamp limits, where rounding of
    // the factors no longer matters.
    EXPECT_EQ(out, (Image{65535, 0, 0, 65535, 0, 0}));
}

TEST_F(ToneTest, ColorMixWithBlackMixesInGrey)
{
    MP_Params p = record();
    p.p[ColorMixRows::Strength][0] = 0.5f;
    setCombo(p, ColorMixRows::Layer, 0.f, 100.f);
    const Image src = {52428, 13107, 13107, 30000, 30000, 30000};
    // About 1 / sqrt(3), the component of a unit vector with three equal channels; it stands for
    // the black tone, which has no direction of its own.
    const float c = 0.57734996f;
    // The 0.001 must stay in the expectation. The weights sum to 1, so c x f is 0.57735 / 0.57835
    // x 0.5, about 0.4991, and grey 30000 comes out near 29974 instead of 30000. That gap is far
    // wider than the tolerance of 1.
    const float f = (1.f / (c * 0.299f + c * 0.587f + c * 0.114f + 0.001f)) * 0.5f;
    for (const MP_Params& q : {p, fullTask(p, ColorMixRows::Geometry)}) {
        const Image out = run(MP_calcPixelColorMix, q, src, 2, 1);
        for (int px = 0; px < 2; ++px) {
            const uint16_t* s = &src[size_t(px) * 3];
            const float x[3] = {s[0] * MP_SAMPLE_SCALE, s[1] * MP_SAMPLE_SCALE, s[2] * MP_SAMPLE_SCALE};
            const float C = f * (0.299f * x[0] + 0.587f * x[1] + 0.114f * x[2]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out[size_t(px) * 3 + k], MP_floatToSample(x[k] * 0.5f + c * C), 1) << px << " " << k;
        }
        // Every channel gets the same grey: a grey pixel stays grey.
        EXPECT_EQ(out[3], out[4]);
        EXPECT_EQ(out[4], out[5]);
    }
}

TEST_F(ToneTest, EveryChannelHostRunsByName)
{
    // One record serves the next three hosts: sliders in rows 0 to 2 and the combo in row 3. The
    // amounts differ from one another, so mixed-up channels would change the image.
    const MP_Params sliders = threeSliders(0.3f, 0.6f, 0.8f, 3);
    expectRunsByName("MP_calcPixelGammaColor", MP_calcPixelGammaColor, sliders, 7, 5);
    expectRunsByName("MP_calcPixelColorBalance", MP_calcPixelColorBalance, sliders, 7, 5);
    expectRunsByName("MP_calcPixelColorExchange", MP_calcPixelColorExchange, sliders, 7, 5);
    MP_Params sigmoid = record();
    // Fills the six rows with 0.15, 0.30 and so on up to 0.90, all different, so that no two
    // sliders can be exchanged unnoticed.
    for (int k = 0; k < 6; ++k)
        sigmoid.p[k][0] = 0.15f * float(k + 1);
    setCombo(sigmoid, SigmoidColorRows::Layer, 0.f, 100.f);
    expectRunsByName("MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor, sigmoid, 7, 5);
    expectRunsByName("MP_calcPixelSepia", MP_calcPixelSepia, sepia(0.9f, 0.8f, 0.6f), 7, 5);
    // Built with the sepia row numbers for mask, tone and layer; just the strength below is set
    // through ColorMixRows.
    MP_Params mix = sepia(0.9f, 0.7f, 0.3f);
    mix.p[ColorMixRows::Strength][0] = 0.4f;
    expectRunsByName("MP_calcPixelColorMix", MP_calcPixelColorMix, mix, 7, 5);
    MP_Params negative = record();
    // Opacity 60 instead of 100, so this run also blends the negative with its input.
    setCombo(negative, NegativeRows::Layer, 0.f, 60.f);
    expectRunsByName("MP_calcPixelNegative", MP_calcPixelNegative, negative, 7, 5);
}

} // namespace
