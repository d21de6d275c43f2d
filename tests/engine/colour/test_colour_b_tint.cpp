// Colour tint, red eyes and the C64 quantiser: bleaching at 10 % and 100 %, the
// mask index of weights above 1, the red-eye spot values, and the C64 palette
// choice, block cut, progress and blend path.
#include <gtest/gtest.h>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/colour/MP_c64.h"
#include "engine/colour/MP_colortint.h"
#include "colour_b_fixture.h"

namespace {

using namespace tonetest;
using colourtest::fullTask;

MP_Params colorTint(float bleach, float mask)
{
    MP_Params p = record();
    p.p[ColorTintRows::Bleach][0] = bleach;
    enginetest::setFlatCurve(p, ColorTintRows::Mask, mask);
    setCombo(p, ColorTintRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, ColorTintBleachesBlackToTenPercentAndEverythingToWhiteAtFull)
{
    struct Case {
        float bleach;
        uint16_t black, grey; // what black and 30000 become
    };
    const Case cases[] = {{0.1f, 6553, 33553}, {1.f, 65535, 65535}, {0.f, 0, 30000}};
    const Image src = {0, 0, 0, 30000, 30000, 30000};
    for (const Case& c : cases) {
        const MP_Params p = colorTint(c.bleach, 1.f);
        for (const MP_Params& q : {p, fullTask(p, ColorTintRows::Geometry)}) {
            const Image out = run(MP_calcPixelColorTint, q, src, 2, 1);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(out[size_t(k)], c.black) << c.bleach;
                EXPECT_NEAR(out[size_t(3 + k)], c.grey, 1) << c.bleach;
            }
        }
    }
}

TEST_F(ToneTest, ColorTintMaskOfALuminanceAboveOneReadsTheWhiteEntry)
{
    // Weights summing to 1.5: the pixel's luminance is above 1. The mask rises
    // from 0 to 1, so the white entry bleaches fully and a wrapped index would not.
    MP_Params p = colorTint(0.5f, 1.f);
    enginetest::setCurveKnots(p, ColorTintRows::Mask, {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f});
    p.lumr = p.lumg = p.lumb = 0.5f;
    const Image src = {65535, 65535, 30000};
    std::vector<float> mask(65536);
    MP_splineTableFromRow(0, 65536, mask.data(), &p, ColorTintRows::Mask);
    const float top = mask[65535]; // the white entry (the curve's ends sit just outside 0 .. 1)
    ASSERT_GT(top, 0.95f);
    for (const MP_Params& q : {p, fullTask(p, ColorTintRows::Geometry)}) {
        const Image out = run(MP_calcPixelColorTint, q, src, 1, 1);
        EXPECT_NEAR(out[2], 30000.f + top * 0.5f * 35535.f, 2);
    }
}

TEST_F(ToneTest, RedEyesPullsRedTowardsTheGreenBlueMean)
{
    struct Case {
        float r, g, b;
        float red; // red afterwards, 0..1
    };
    const Case cases[] = {
        {0.6f, 0.2f, 0.2f, 0.45f}, // q = 3, w = 0.375
        {0.8f, 0.2f, 0.2f, 0.2f},  // q = 4, w = 1.125 -> 1
        {0.5f, 0.f, 0.f, 0.f},     // no green or blue: w = 1, red becomes 0
        {0.f, 0.f, 0.f, 0.f},      // black stays
        {0.4f, 0.2f, 0.2f, 0.4f},  // q = 2 is below the threshold
    };
    MP_Params p = record();
    p.p[RedEyesRows::Correction][0] = 0.5f;
    setCombo(p, RedEyesRows::Layer, 0.f, 100.f);
    Image src;
    for (const Case& c : cases)
        src.insert(src.end(), {uint16_t(c.r * 65535.f), uint16_t(c.g * 65535.f), uint16_t(c.b * 65535.f)});
    const int w = int(sizeof cases / sizeof cases[0]);
    const Image reduced = run(MP_calcPixelRedEyes, p, src, w, 1);
    const Image full = run(MP_calcPixelRedEyes, fullTask(p, RedEyesRows::Geometry), src, w, 1);
    for (int i = 0; i < w; ++i) {
        const size_t at = size_t(i) * 3;
        EXPECT_NEAR(reduced[at], cases[i].red * 65535.f, 2) << i;
        EXPECT_NEAR(full[at], cases[i].red * 65535.f, 2) << i;
        // Green and blue never change (the full task's through the float view).
        EXPECT_EQ(reduced[at + 1], src[at + 1]);
        EXPECT_EQ(reduced[at + 2], src[at + 2]);
        EXPECT_EQ(full[at + 1], enginetest::floatView(src[at + 1]));
        EXPECT_EQ(full[at + 2], enginetest::floatView(src[at + 2]));
    }
}

MP_Params c64(float raster, float opacity = 100.f)
{
    MP_Params p = record();
    p.p[C64Rows::Raster][0] = raster;
    setCombo(p, C64Rows::Layer, 0.f, opacity);
    return p;
}

TEST_F(ToneTest, C64TiesGoToTheLowerIndexAndWhiteIsWrittenAs65280)
{
    struct Case {
        uint16_t r, g, b; // a flat block
        uint16_t out[3];
    };
    const Case cases[] = {
        {65535, 65535, 65535, {65280, 65280, 65280}}, // white: 255 x 256
        {22528, 22528, 22528, {17408, 17408, 17408}}, // grey 88: as near 68 (11) as 108 (12)
        {0, 48 * 256, 54 * 256, {0, 0, 0}},           // as near black (0) as 68 (11)
        {184 * 256 + 200, 199 * 256, 111 * 256, {184 * 256, 199 * 256, 111 * 256}},
    };
    EXPECT_EQ(MP_c64NearestColour(88, 88, 88), 11);
    EXPECT_EQ(MP_c64NearestColour(0, 48, 54), 0);
    for (const Case& c : cases) {
        const Image src = enginetest::flatImage(6, 3, c.r, c.g, c.b);
        EXPECT_EQ(run(MP_calcPixelC64, c64(0.2222f), src, 6, 3), enginetest::flatImage(6, 3, c.out[0], c.out[1], c.out[2]))
            << c.r;
    }
}

TEST_F(ToneTest, C64CutsTheBlocksAtTheImageEdges)
{
    // 5 x 4 at raster 3: one 5 x 3 block over rows 0..2 and one 5 x 1 block in row 3.
    // Averaged over the cut sizes the blocks keep their colours (7 and 13); an
    // average over 6 x 3 or a block of four rows would pick others.
    Image src = enginetest::flatImage(5, 4, 184 * 256, 199 * 256, 111 * 256);
    for (int x = 0; x < 5; ++x) {
        src[size_t(15 + x) * 3] = 154 * 256;
        src[size_t(15 + x) * 3 + 1] = 210 * 256;
        src[size_t(15 + x) * 3 + 2] = 132 * 256;
    }
    const Image out = run(MP_calcPixelC64, c64(0.2222f), src, 5, 4);
    EXPECT_EQ(out, src);
    // A block size below 1 (a direct caller's negative position) is 1, as at position 0.
    const Image noisy = testImage(9, 5);
    EXPECT_EQ(run(MP_calcPixelC64, c64(-1.f), noisy, 9, 5), run(MP_calcPixelC64, c64(0.f), noisy, 9, 5));
}

TEST_F(ToneTest, C64ReportsAfterRowsThatAreMultiplesOf1024AndIgnoresACancel)
{
    const int w = 2, h = 2050;
    const Image src = testImage(w, h);
    MP_Params p = c64(0.f);
    Image out(src.size());
    Image in = src;
    ASSERT_EQ(MP_calcPixelC64(w, h, asFloat(in), asFloat(out), 6, 6, &p), 0);
    EXPECT_EQ(messages(), (std::vector<float>{1024.f / 2050.f, 2048.f / 2050.f}));
    MP_UI_SetIsCalculatingCancelRequest(1);
    Image cancelled(src.size());
    p = c64(0.f);
    ASSERT_EQ(MP_calcPixelC64(w, h, asFloat(in), asFloat(cancelled), 6, 6, &p), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(cancelled, out);
}

TEST_F(ToneTest, C64BlendPathMixesThePaletteColourWithTheInput)
{
    const Image src = enginetest::flatImage(2, 1, 65535, 65535, 65535);
    const Image out = run(MP_calcPixelC64, c64(0.f, 50.f), src, 2, 1);
    const float white = float(255 * 256) * MP_SAMPLE_SCALE;
    EXPECT_EQ(out, Image(6, MP_floatToSample(white * 0.5f + 65535.f * MP_SAMPLE_SCALE * 0.5f)));
}

TEST_F(ToneTest, EveryTintAndC64HostRunsByName)
{
    expectRunsByName("MP_calcPixelColorTint", MP_calcPixelColorTint, colorTint(0.3f, 0.8f), 7, 5);
    MP_Params redEyes = record();
    redEyes.p[RedEyesRows::Correction][0] = 0.9f;
    setCombo(redEyes, RedEyesRows::Layer, 0.f, 100.f);
    expectRunsByName("MP_calcPixelRedEyes", MP_calcPixelRedEyes, redEyes, 7, 5);
    expectRunsByName("MP_calcPixelC64", MP_calcPixelC64, c64(0.2222f), 7, 5);
    expectRunsByName("MP_calcPixelC64", MP_calcPixelC64, c64(0.5f, 70.f), 13, 9);
}

} // namespace
