// Colour temperature and time of day: the exponent table of the temperature
// slider, the neutral default, the mask index of weights above 1, the hour table
// at midnight and just before noon, the gamma normalisation under a zero mask,
// and every host by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_display.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_stats.h"
#include "engine/colour/MP_colortemperature.h"
#include "colour_b_fixture.h"

namespace {

using namespace tonetest;
using colourtest::fullTask;

MP_Params colorTemperature(float position)
{
    MP_Params p = record();
    p.p[ColorTemperatureRows::Temperature][0] = position;
    enginetest::setFlatCurve(p, ColorTemperatureRows::Mask, 1.f);
    setCombo(p, ColorTemperatureRows::Layer, 0.f, 100.f);
    return p;
}

TEST(ColorTemperatureExponents, FollowTheSliderOnBothSides)
{
    struct Case {
        float position;
        float red, green, blue;
    };
    const Case cases[] = {
        {0.f, 1.525f, 1.f, 0.525f},    // 1000 K: a bluer image
        {1.f, 0.54f, 0.83f, 1.31f},    // 14500 K: a redder one
        {0.353851852f, 1.f, 1.f, 1.f}, // 5777 K: neutral
    };
    for (const Case& c : cases) {
        float e[3];
        MP_colorTemperatureExponents(c.position, e);
        EXPECT_NEAR(e[0], c.red, 1e-5) << c.position;
        EXPECT_NEAR(e[1], c.green, 1e-5) << c.position;
        EXPECT_NEAR(e[2], c.blue, 1e-5) << c.position;
    }
    // The cold side keeps green at 1; on the warm side all three move.
    for (float position : {0.05f, 0.15f, 0.25f, 0.35f}) {
        float e[3];
        MP_colorTemperatureExponents(position, e);
        EXPECT_NEAR(e[1], 1.f, 1e-6) << position;
        EXPECT_GT(e[0], 1.f) << position;
        EXPECT_LT(e[2], 1.f) << position;
    }
    for (float position : {0.4f, 0.7f, 0.95f}) {
        float e[3];
        MP_colorTemperatureExponents(position, e);
        EXPECT_LT(e[0], 1.f) << position;
        EXPECT_LT(e[1], 1.f) << position;
        EXPECT_GT(e[2], 1.f) << position;
    }
}

TEST_F(ToneTest, ColorTemperatureAtItsDefaultChangesNothingButTruncation)
{
    const int w = 9, h = 4;
    const Image src = testImage(w, h);
    const MP_Params p = colorTemperature(0.353851852f);
    EXPECT_EQ(run(MP_calcPixelColorTemperature, p, src, w, h), enginetest::floatView(src));
    EXPECT_EQ(run(MP_calcPixelColorTemperature, fullTask(p, ColorTemperatureRows::Geometry), src, w, h),
              enginetest::floatView(src));
}

TEST_F(ToneTest, ColorTemperatureMaskOfALuminanceAboveOneReadsTheWhiteEntry)
{
    MP_Params p = colorTemperature(0.f);
    enginetest::setCurveKnots(p, ColorTemperatureRows::Mask, {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f});
    p.lumr = p.lumg = p.lumb = 0.5f;
    const Image src = {65535, 65535, 30000};
    float e[3];
    MP_colorTemperatureExponents(0.f, e);
    std::vector<float> mask(65536);
    MP_splineTableFromRow(0, 65536, mask.data(), &p, ColorTemperatureRows::Mask);
    const float v = mask[65535], c = 30000.f * MP_SAMPLE_SCALE; // the white entry
    ASSERT_GT(v, 0.95f);
    for (const MP_Params& q : {p, fullTask(p, ColorTemperatureRows::Geometry)}) {
        const Image out = run(MP_calcPixelColorTemperature, q, src, 1, 1);
        EXPECT_NEAR(out[2], MP_floatToSample(c * (1.f - v) + v * powf(c, e[2])), 1);
    }
}

TEST(DaytimeLight, MidnightAndJustBeforeNoon)
{
    struct Case {
        float position;
        float brightness, exponent, kelvin;
    };
    // Position 0.5 is hour 11.9988: 0.0012 of hour 11 and 0.9988 of hour 12.
    const float f = 24.f * 0.5f * 0.9999f - 11.f;
    const float b = (1.f - f) * 1.01f + f * 1.f;
    const Case cases[] = {
        {0.f, 0.f, 3.980025f, 0.25f * 15500.f + 1000.f},
        {0.5f, b, (1.f - 0.5f * b) * 1.99f + 0.005f, 0.3538f * 15500.f + 1000.f},
        {1.f, 0.f, 3.980025f, 0.25f * 15500.f + 1000.f},
        {-3.f, 0.f, 3.980025f, 0.25f * 15500.f + 1000.f}, // outside the slider: the table's end
    };
    for (const Case& c : cases) {
        const MP_DaytimeLight l = MP_daytimeLight(c.position);
        EXPECT_NEAR(l.brightness, c.brightness, 1e-5) << c.position;
        EXPECT_NEAR(l.exponent, c.exponent, 1e-5) << c.position;
        EXPECT_NEAR(l.kelvin, c.kelvin, 0.05) << c.position;
    }
    EXPECT_LT(MP_daytimeLight(0.5f).exponent, 1.f); // just below 1: not squared
}

MP_Params daytime(float position, float mask)
{
    MP_Params p = record();
    p.p[DaytimeRows::Hour][0] = position;
    enginetest::setFlatCurve(p, DaytimeRows::Mask, mask);
    setCombo(p, DaytimeRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, DaytimeUnderAZeroMaskWritesTheGammaNormalisedImage)
{
    const int w = 8, h = 8;
    const Image src = testImage(w, h);
    const float L = MP_UI_GetAverageLuminance(src.data(), float(w), float(h));
    const float gamma = (L - 0.5f) * 1.7f + 1.f;
    const MP_Params p = daytime(0.3f, 0.f);
    for (const MP_Params& q : {p, fullTask(p, DaytimeRows::Geometry)}) {
        const Image out = run(MP_calcPixelDaytime, q, src, w, h);
        for (size_t i = 0; i < src.size(); ++i) {
            const int32_t r = int32_t(65535.f * powf(float(src[i]) * MP_SAMPLE_SCALE, gamma));
            EXPECT_NEAR(out[i], (r * 32767) >> 15, 1) << i;
        }
    }
}

TEST_F(ToneTest, DaytimeMaskOfALuminanceAboveOneReadsTheWhiteEntry)
{
    // White with weights summing to 1.5: the rising mask reads its last entry, so
    // the image is that of a flat mask at that height; a wrapped index would read
    // the middle of the curve.
    const Image white = enginetest::flatImage(3, 2, 65535, 65535, 65535);
    MP_Params rising = daytime(0.2f, 1.f);
    enginetest::setCurveKnots(rising, DaytimeRows::Mask, {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f});
    std::vector<float> mask(65536);
    MP_splineTableFromRow(0, 65536, mask.data(), &rising, DaytimeRows::Mask);
    MP_Params flat = daytime(0.2f, mask[65535]);
    rising.lumr = rising.lumg = rising.lumb = flat.lumr = flat.lumg = flat.lumb = 0.5f;
    const Image expect = run(MP_calcPixelDaytime, flat, white, 3, 2);
    const Image out = run(MP_calcPixelDaytime, rising, white, 3, 2);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], expect[i], 2) << i;
    EXPECT_LT(expect[2], 65000) << "the evening darkens white";
}

TEST_F(ToneTest, EveryTemperatureHostRunsByName)
{
    expectRunsByName("MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, colorTemperature(0.8f), 7, 5);
    expectRunsByName("MP_calcPixelDaytime", MP_calcPixelDaytime, daytime(0.65f, 0.7f), 7, 5);
    MP_Params opaque = daytime(0.3f, 1.f);
    setCombo(opaque, DaytimeRows::Layer, 0.f, 70.f);
    expectRunsByName("MP_calcPixelDaytime", MP_calcPixelDaytime, opaque, 7, 5);
}

} // namespace
