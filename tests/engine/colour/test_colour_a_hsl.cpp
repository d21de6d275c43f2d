// Hue, saturation and value operators: greys stay grey (at neutral sliders and for
// the squared model's dark greys), HSL's turn, saturation and exposure spot values
// and its mask, AdjustHSL's weight and its reach of 162 and 18 degrees, HueShift at
// a zone centre, on the border at 30 degrees and below saturation 0.001, HueExpose
// on black, at F = 0 and on a mid red; full against Reduced; every host by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_hsl.h"
#include "engine/colour/MP_hsv.h"
#include "engine/colour/colour_a_fixture.h"

namespace {

using namespace tonetest;
using namespace colourtest;

MP_Params hsl(float hue, float sat, float val, float mask)
{
    MP_Params p = record();
    p.p[HSLRows::Hue][0] = hue;
    p.p[HSLRows::Saturation][0] = sat;
    p.p[HSLRows::Exposure][0] = val;
    enginetest::setFlatCurve(p, HSLRows::Mask, mask);
    setCombo(p, HSLRows::Layer, 0.f, 100.f);
    return p;
}

MP_Params adjust(float hue, float sat, float val, float tolerance, float3 pick)
{
    MP_Params p = record();
    p.p[AdjustHSLRows::Hue][0] = hue;
    p.p[AdjustHSLRows::Saturation][0] = sat;
    p.p[AdjustHSLRows::Exposure][0] = val;
    p.p[AdjustHSLRows::Tolerance][0] = tolerance;
    p.p[AdjustHSLRows::Pick][2] = pick.x;
    p.p[AdjustHSLRows::Pick][3] = pick.y;
    p.p[AdjustHSLRows::Pick][4] = pick.z;
    setCombo(p, AdjustHSLRows::Layer, 0.f, 100.f);
    return p;
}

MP_Params zones(const float (&sliders)[6])
{
    MP_Params p = record();
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = sliders[k];
    setCombo(p, HueShiftRows::Layer, 0.f, 100.f);
    return p;
}

Image pixel(uint16_t r, uint16_t g, uint16_t b) { return enginetest::flatImage(2, 2, r, g, b); }

// A pixel of hue h (degrees), saturation 1 and value 1.
Image hued(float h)
{
    const float3 c = MP_hsvToRgb(h, 1.f, 1.f, float3{0.f, 0.f, 0.f});
    return pixel(MP_floatToSample(c.x), MP_floatToSample(c.y), MP_floatToSample(c.z));
}

void expectPixel(const Image& out, const uint16_t (&e)[3], int tolerance, const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], e[k], tolerance) << what << " channel " << k;
}

TEST_F(ToneTest, HslModelSpotValues)
{
    const MP_Hsv grey = MP_rgbToHsv(0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(grey.grey);
    EXPECT_FLOAT_EQ(grey.s, 0.002f);
    EXPECT_EQ(grey.h, 0.f);
    const MP_Hsv black = MP_rgbToHsv(0.f, 0.f, 0.f);
    EXPECT_EQ(black.v, 0.f);
    EXPECT_EQ(black.s, 0.f);
    const MP_Hsv blue = MP_rgbToHsv(0.2f, 0.4f, 0.8f);
    EXPECT_FLOAT_EQ(blue.h, 220.f);
    EXPECT_FLOAT_EQ(blue.s, 0.75f);
    struct Zone {
        float h;
        int zone;
        float distance;
    };
    const Zone cases[] = {{0.f, 0, 0.f}, {29.9f, 0, 29.9f}, {30.f, 1, 30.f}, {330.f, 0, 30.f}, {359.f, 0, 1.f},
                          {150.f, 3, 30.f}, {240.f, 4, 0.f}, {329.f, 5, 29.f}, {NAN, -1, 0.f}};
    for (const Zone& z : cases) {
        const MP_HueZone got = MP_hueZone(z.h);
        EXPECT_EQ(got.zone, z.zone) << z.h;
        EXPECT_NEAR(got.distance, z.distance, 1e-4f) << z.h;
    }
    const float3 kept{0.1f, 0.2f, 0.3f};
    const float3 none = MP_hsvSixthsToRgb(NAN, 0.5f, 0.5f, kept);
    EXPECT_EQ(none.y, 0.2f) << "a sector outside 0..5 keeps the colour";
}

TEST_F(ToneTest, HslKeepsGreysGreyAtNeutralSliders)
{
    const Image greys = [] {
        Image g(size_t(12) * 3);
        const uint16_t v[12] = {0, 1, 30, 65, 66, 500, 2000, 20000, 32768, 50000, 65534, 65535};
        for (int i = 0; i < 12; ++i)
            g[3 * i] = g[3 * i + 1] = g[3 * i + 2] = v[i];
        return g;
    }();
    const Image a = run(MP_calcPixelHSL, hsl(0.5f, 0.5f, 0.5f, 1.f), greys, 12, 1);
    const Image b = run(MP_calcPixelAdjustHSL, adjust(0.5f, 0.5f, 0.5f, 0.5f, {1.f, 0.f, 0.f}), greys, 12, 1);
    for (const Image* out : {&a, &b})
        for (size_t i = 0; i < greys.size(); ++i)
            EXPECT_NEAR((*out)[i], greys[i], 1) << i;
    for (size_t i = 0; i < greys.size(); i += 3) {
        EXPECT_EQ(a[i + 1], a[i]) << "grey stays grey, pixel " << i / 3;
        EXPECT_EQ(a[i + 2], a[i]);
        EXPECT_EQ(b[i + 1], b[i]);
        EXPECT_EQ(b[i + 2], b[i]);
    }
}

TEST_F(ToneTest, HslSpotValues)
{
    struct Case {
        const char* what;
        float hue, sat, val, mask;
        uint16_t in[3];
        uint16_t out[3];
        int tolerance;
    };
    const float third = 0.5f + 1.f / 3.f; // +120 degrees
    const Case cases[] = {
        {"red turned by 120 degrees is green", third, 0.5f, 0.5f, 1.f, {65535, 0, 0}, {0, 65535, 0}, 1},
        {"a turn of -180 degrees", 0.f, 0.5f, 0.5f, 1.f, {0, 0, 65535}, {65535, 65535, 0}, 1},
        {"saturation -100 leaves 0.001 of it", 0.5f, 0.f, 0.5f, 1.f, {60000, 30000, 0}, {60000, 59970, 59940}, 1},
        {"exposure +50 on black gives grey", 0.5f, 0.5f, 0.75f, 1.f, {0, 0, 0}, {32767, 32767, 32767}, 1},
        {"exposure +50 and saturation +100 on black: red", 0.5f, 1.f, 0.75f, 1.f, {0, 0, 0}, {32767, 0, 0}, 1},
        {"exposure -100 gives black", 0.7f, 0.9f, 0.f, 1.f, {40000, 10000, 5000}, {0, 0, 0}, 0},
        {"mask 0 keeps the pixel", third, 0.f, 1.f, 0.f, {40000, 10000, 5000}, {40000, 10000, 5000}, 1},
        {"mask 0.5 mixes half", third, 0.5f, 0.5f, 0.5f, {65535, 0, 0}, {32767, 32767, 0}, 1},
    };
    for (const Case& c : cases) {
        const Image out = run(MP_calcPixelHSL, hsl(c.hue, c.sat, c.val, c.mask), pixel(c.in[0], c.in[1], c.in[2]), 2, 2);
        expectPixel(out, c.out, c.tolerance, c.what);
    }
    // An over-weighted white reads the white end of the mask curve, not the black end.
    MP_Params ramp = hsl(third, 0.5f, 0.5f, 1.f), flat = ramp;
    enginetest::setCurveKnots(ramp, HSLRows::Mask, {0.f, 0.f, 1.f, 1.f, 1.f, 1.f});
    for (MP_Params* p : {&ramp, &flat}) {
        p->lumr = 0.5f;
        p->lumg = 0.5f;
        p->lumb = 0.3f;
    }
    const Image bright = pixel(65535, 65535, 30000);
    const Image x = run(MP_calcPixelHSL, ramp, bright, 2, 2), y = run(MP_calcPixelHSL, flat, bright, 2, 2);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(x[i], y[i], 2) << i;
}

TEST_F(ToneTest, AdjustHslReachesByHueDistanceAndTolerance)
{
    const float3 red{1.f, 0.f, 0.f};
    // The picked colour itself: weight 1, turned by the full 120 degrees.
    const Image same = run(MP_calcPixelAdjustHSL, adjust(0.5f + 1.f / 3.f, 0.5f, 0.5f, 0.5f, red), hued(0.f), 2, 2);
    expectPixel(same, {0, 65535, 0}, 1, "the picked colour");
    struct Case {
        float tolerance, hue;
        bool reached;
    };
    // Toleranz 0 reaches up to 162 degrees, Toleranz 1 up to 18; 180 never.
    const Case cases[] = {{0.f, 150.f, true},  {0.f, 170.f, false}, {1.f, 12.f, true},  {1.f, 24.f, false},
                          {1.f, 348.f, true},  {0.f, 180.f, false}, {0.5f, 180.f, false}, {1.f, 180.f, false}};
    for (const Case& c : cases) {
        const Image in = hued(c.hue);
        const Image out = run(MP_calcPixelAdjustHSL, adjust(0.75f, 0.5f, 0.5f, c.tolerance, red), in, 2, 2);
        int moved = 0;
        for (int k = 0; k < 3; ++k)
            moved = std::max(moved, std::abs(int(out[k]) - int(in[k])));
        if (c.reached)
            EXPECT_GT(moved, 1) << c.tolerance << " " << c.hue;
        else
            EXPECT_LE(moved, 1) << c.tolerance << " " << c.hue;
    }
    // A tolerance of 1 or more (slider 5 from a direct caller) reaches nothing and writes numbers.
    const Image in = hued(0.f);
    const Image out = run(MP_calcPixelAdjustHSL, adjust(0.9f, 0.9f, 0.9f, 5.f, red), in, 2, 2);
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_NEAR(out[i], in[i], 1);
}

TEST_F(ToneTest, HueShiftSpotValues)
{
    // Red turned by +120 at its zone centre: weight 1.
    const Image g = run(MP_calcPixelHueShift, zones({0.5f + 1.f / 3.f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), hued(0.f), 2, 2);
    expectPixel(g, {0, 65535, 0}, 1, "red to green");
    // Hue 30 of the squared channels lies on the red/yellow border: zone factor 0
    // (this pixel's squared hue is 30.002: a weight of 7e-5 turns it by 180 degrees).
    const Image border = pixel(65535, 46341, 0);
    const Image b = run(MP_calcPixelHueShift, zones({1.f, 1.f, 0.5f, 0.5f, 0.5f, 0.5f}), border, 2, 2);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(b[k], border[k], 5) << k;
    // Saturation below 0.001 counts as 0.001 (weight 0.001^0.1 of the red zone).
    const Image faint = pixel(60000, 59990, 59990);
    const MP_Params p = zones({0.f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    const Image f = run(MP_calcPixelHueShift, p, faint, 2, 2);
    const float3 c = MP_pixelToFloat(faint.data());
    const MP_Hsv sq = MP_rgbToHsv(c.x * c.x, c.y * c.y, c.z * c.z);
    ASSERT_LT(sq.s, 0.001f);
    const MP_HueZone zone = MP_hueZone(sq.h);
    ASSERT_EQ(zone.zone, 0);
    const float W = powf(65 * MP_SAMPLE_SCALE, 0.1f) * (1.f - 0.033333335f * zone.distance);
    float h = sq.h - 180.f;
    if (h < 0.f)
        h += 360.f;
    const float3 back = MP_hsvToRgb(h, 0.001f, sq.v, c);
    const float e[3] = {sqrtf(back.x), sqrtf(back.y), sqrtf(back.z)};
    const float in[3] = {c.x, c.y, c.z};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(f[k], (in[k] * (1.f - W) + e[k] * W) * 65535.f, 2) << k;
    EXPECT_LT(f[0], faint[0]) << "turned towards cyan";
}

TEST_F(ToneTest, HueZoneOperatorsKeepDarkGreysGrey)
{
    // In the squared model a dark grey gets a saturation far above 1; it has no hue,
    // so neither a turn nor an exposure of the red zone may colour or brighten it
    // (nor may the square-root table, coarse near black, darken it).
    const Image grey = [] {
        Image g(size_t(6) * 3);
        const uint16_t v[6] = {0, 65, 300, 1000, 2000, 40000};
        for (int i = 0; i < 6; ++i)
            g[3 * i] = g[3 * i + 1] = g[3 * i + 2] = v[i];
        return g;
    }();
    const Image s = run(MP_calcPixelHueShift, zones({0.8f, 0.9f, 0.1f, 0.3f, 0.7f, 1.f}), grey, 6, 1);
    for (size_t i = 0; i < grey.size(); i += 3) {
        EXPECT_EQ(s[i + 1], s[i]);
        EXPECT_EQ(s[i + 2], s[i]);
        EXPECT_NEAR(s[i], grey[i], 1) << i / 3;
    }
    const Image e = run(MP_calcPixelHueExpose, zones({1.f, 1.f, 1.f, 1.f, 1.f, 1.f}), grey, 6, 1);
    for (size_t i = 0; i < grey.size(); i += 3) {
        EXPECT_EQ(e[i + 1], e[i]);
        EXPECT_LE(e[i], grey[i]) << "no brighter than it was: only L / (L + 0.001) acts, pixel " << i / 3;
    }
}

TEST_F(ToneTest, HueExposeSpotValues)
{
    EXPECT_EQ(run(MP_calcPixelHueExpose, zones({1.f, 0.f, 1.f, 0.f, 1.f, 0.f}), pixel(0, 0, 0), 2, 2),
              Image(12, 0))
        << "black stays black";
    // Green at its zone centre with amount -1 and S = 1: F = 0.
    EXPECT_EQ(run(MP_calcPixelHueExpose, zones({0.5f, 0.5f, 0.f, 0.5f, 0.5f, 0.5f}), pixel(0, 65535, 0), 2, 2),
              Image(12, 0));
    // A mid red with amount +1: F = 2 L / (L + 0.001).
    const Image red = pixel(30000, 0, 0);
    const Image out = run(MP_calcPixelHueExpose, zones({1.f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), red, 2, 2);
    const float c = 30000 * MP_SAMPLE_SCALE, L = 0.299f * c;
    EXPECT_NEAR(out[0], c * 2.f * L / (L + 0.001f) * 65535.f, 1);
    EXPECT_EQ(out[1], 0);
}

TEST_F(ColourTest, HslFamilyRunsByNameFullAsReducedWithoutMemory)
{
    const HostCase hosts[] = {
        {"MP_calcPixelHSL", MP_calcPixelHSL, hsl(0.6f, 0.7f, 0.4f, 0.8f), HSLRows::Layer},
        {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL, adjust(0.7f, 0.3f, 0.6f, 0.4f, {0.2f, 0.6f, 0.9f}),
         AdjustHSLRows::Layer},
        {"MP_calcPixelHueShift", MP_calcPixelHueShift, zones({0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 0.1f}), HueShiftRows::Layer},
        {"MP_calcPixelHueExpose", MP_calcPixelHueExpose, zones({0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 0.1f}),
         HueExposeRows::Layer},
    };
    for (const HostCase& x : hosts)
        expectHostBasics(x);
}

} // namespace
