// Colour filter and original blend: the filter's spot values (desaturation,
// the plain average at intensity 0, a red filter, the wrap of the hue position,
// a black pixel, weights summing below 0), its progress every fourth block; the
// blend at its three amounts, under its mask and with source equal to destination;
// no memory needed; both hosts by name.
#include <gtest/gtest.h>

#include "engine/MP_paramrows.h"
#include "engine/colour/MP_colorintensity.h"
#include "engine/colour/colour_a_fixture.h"

namespace {

using namespace tonetest;
using namespace colourtest;

MP_Params filter(float hue, float intensity, float decolour)
{
    MP_Params p = record();
    p.p[ColorFilterRows::Hue][0] = hue;
    p.p[ColorFilterRows::Intensity][0] = intensity;
    p.p[ColorFilterRows::Decolour][0] = decolour;
    setCombo(p, ColorFilterRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, ColorFilterSpotValues)
{
    struct Case {
        const char* what;
        float hue, intensity, decolour;
        uint16_t in[3];
        uint16_t out[3];
    };
    const Case cases[] = {
        {"intensity 0, desaturation 100: grey at the plain average", 0.3f, 0.f, 1.f, {60000, 30000, 0}, {30000, 30000, 30000}},
        {"intensity 0, desaturation 0: the colour kept", 0.7f, 0.f, 0.f, {60000, 30000, 900}, {60000, 30000, 900}},
        {"red filter rescales to its luminance", 0.f, 0.25f, 0.f, {60000, 30000, 0}, {65535, 52500, 0}},
        {"position 1 is red again", 1.f, 0.25f, 0.f, {60000, 30000, 0}, {65535, 52500, 0}},
        {"red filter, desaturation 100", 0.f, 0.25f, 1.f, {60000, 30000, 0}, {52500, 52500, 52500}},
        {"a negative position wraps round the circle", -1.f, 0.25f, 0.f, {60000, 30000, 0}, {65535, 52500, 0}},
        {"black stays black", 0.4f, 0.6f, 0.3f, {0, 0, 0}, {0, 0, 0}},
        {"weights summing below 0 divide by 1", 0.f, 1.5f, 0.f, {20000, 10000, 10000}, {48000, 24000, 24000}},
    };
    for (const Case& c : cases) {
        const Image src = enginetest::flatImage(3, 2, c.in[0], c.in[1], c.in[2]);
        const Image out = run(MP_calcPixelColorFilter, filter(c.hue, c.intensity, c.decolour), src, 3, 2);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], c.out[k], 1) << c.what << " channel " << k;
        // The full task (opacity just below 100) gives the same colour.
        MP_Params p = filter(c.hue, c.intensity, c.decolour);
        setCombo(p, ColorFilterRows::Layer, 0.f, 99.9999f);
        const Image full = run(MP_calcPixelColorFilter, p, src, 3, 2);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(full[k], c.out[k], 2) << c.what << " full task, channel " << k;
    }
}

TEST_F(ToneTest, ColorFilterReportsEveryFourthBlock)
{
    MP_UI_SetIdealThreadCount(1);
    const int w = 4, h = 64 * 9; // nine blocks of 64 rows
    Image img = testImage(w, h);
    MP_Params p = filter(0.2f, 0.4f, 0.1f);
    ASSERT_EQ(MP_calcPixelColorFilter(w, h, asFloat(img), asFloat(img), 6, 6, &p), 0);
    ASSERT_EQ(messages().size(), 3u); // after blocks 0, 4 and 8
    EXPECT_FLOAT_EQ(messages()[0], 64.f / float(h));
    EXPECT_FLOAT_EQ(messages()[1], 5 * 64.f / float(h));
    EXPECT_FLOAT_EQ(messages()[2], 1.f);
}

MP_Params blend(float intensity, float mask)
{
    MP_Params p = record();
    p.p[OriginalBlendRows::Intensity][0] = intensity;
    enginetest::setFlatCurve(p, OriginalBlendRows::Mask, mask);
    setCombo(p, OriginalBlendRows::Layer, 0.f, 100.f);
    return p;
}

// The blend of `current` towards `original` (out of place on one and eight tasks).
Image blended(const MP_Params& params, const Image& original, const Image& current, int w, int h)
{
    Image out[2];
    for (int k = 0; k < 2; ++k) {
        MP_UI_SetIdealThreadCount(k == 0 ? 1 : 8);
        MP_Params p = params;
        Image src = original;
        out[k] = current;
        EXPECT_EQ(MP_calcPixelOriginalBlend(w, h, asFloat(src), asFloat(out[k]), 6, 6, &p), 0);
        EXPECT_EQ(src, original) << "the image before the chain is only read";
    }
    EXPECT_EQ(out[1], out[0]);
    return out[0];
}

TEST_F(ToneTest, OriginalBlendAmounts)
{
    const int w = 11, h = 6;
    const Image original = testImage(w, h, 3), current = testImage(w, h, 9);
    struct Case {
        float intensity, mask;
        int tolerance;
    };
    // Expected: x + (o - x) a v, a = 2 p - 1, clamped to 16 bits.
    const Case cases[] = {{0.5f, 1.f, 1}, {1.f, 1.f, 0}, {0.f, 1.f, 1}, {0.75f, 1.f, 1}, {1.f, 0.f, 0}, {0.f, 0.5f, 1}};
    for (const Case& c : cases) {
        const Image out = blended(blend(c.intensity, c.mask), original, current, w, h);
        const float a = 2.f * c.intensity - 1.f;
        for (size_t i = 0; i < out.size(); ++i) {
            const float x = current[i], o = original[i];
            const float e = std::clamp(x + (o - x) * a * c.mask, 0.f, 65535.f);
            EXPECT_NEAR(out[i], e, c.tolerance + 0.5f) << c.intensity << " " << c.mask << " at " << i;
        }
    }
    // Source equal to destination: nothing changes.
    Image same = current;
    MP_Params p = blend(0.f, 1.f);
    ASSERT_EQ(MP_calcPixelOriginalBlend(w, h, asFloat(same), asFloat(same), 6, 6, &p), 0);
    EXPECT_EQ(same, current);
    // The full task (opacity just below 100) restores the original as well.
    MP_Params full = blend(1.f, 1.f);
    setCombo(full, OriginalBlendRows::Layer, 0.f, 99.9999f);
    const Image restored = blended(full, original, current, w, h);
    for (size_t i = 0; i < restored.size(); ++i)
        EXPECT_NEAR(restored[i], original[i], 1) << i;
}

TEST_F(ColourTest, FilterAndBlendRunByNameFullAsReducedWithoutMemory)
{
    expectHostBasics({"MP_calcPixelColorFilter", MP_calcPixelColorFilter, filter(0.3f, 0.7f, 0.4f), ColorFilterRows::Layer});
    // The blend reads the destination as its current image: by name with one buffer
    // as source and destination it keeps the image (up to the truncation of
    // x (1 - v) + x v), and it needs no memory either.
    Image img = testImage(7, 5);
    const Image before = img;
    MP_Params n = blend(0.1f, 1.f);
    MP_failMemoryAfter(0);
    ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelOriginalBlend", 7, 5, asFloat(img), asFloat(img), 6, 6, &n, 1, 0.f, 1.f), 0);
    MP_failMemoryAfter(-1);
    for (size_t i = 0; i < img.size(); ++i)
        EXPECT_NEAR(img[i], before[i], 1) << i;
}

} // namespace
