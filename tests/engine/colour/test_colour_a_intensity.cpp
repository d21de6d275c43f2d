// Colour intensity and vibrance: the exponent rule and the curve table, the
// Reduced task against a plain evaluation of the formula, spot values (strength 0
// desaturates, black lifts to 65, greys stay grey, vibrance spares skin hues), the
// lift kept inside the selective geometry only, the mask index of an over-weighted
// white, no memory needed, and both hosts by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_colorintensity.h"
#include "engine/colour/MP_colorstrength.h"
#include "engine/colour/colour_a_fixture.h"

namespace {

using namespace tonetest;
using namespace colourtest;

MP_Params strength(float position, float mask)
{
    MP_Params p = record();
    p.p[ColorIntensityRows::Strength][0] = position;
    enginetest::setFlatCurve(p, ColorIntensityRows::Mask, mask);
    setCombo(p, ColorIntensityRows::Layer, 0.f, 100.f);
    return p;
}

float lift(uint16_t v) { return float(v) * MP_SAMPLE_SCALE * 0.999f + 0.001f; }

// The intensity formula written out plainly, on the tables the run leaves behind.
uint16_t referenceIntensity(const MP_Params& p, const uint16_t* s, int k)
{
    const float c[3] = {lift(s[0]), lift(s[1]), lift(s[2])};
    float T[3], sum = 0.f;
    for (int j = 0; j < 3; ++j) {
        T[j] = MP_temp_table[int(65535.f * c[j])];
        sum += T[j];
    }
    const float n = sum > 0.f ? (c[0] + c[1] + c[2]) / sum : 1.f;
    const float e = std::min(1.f, n * T[k]);
    const float v = MP_temp2_table[std::min(65535, int(65535.f * (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2])))];
    return uint16_t(int(65535.f * (c[k] * (1.f - v) + e * v)));
}

TEST_F(ToneTest, StrengthExponentAndCurveTable)
{
    struct Case {
        float position, exponent;
    };
    const Case cases[] = {{0.f, 0.f}, {0.25f, 0.625f}, {0.5f, 1.25f}, {0.5625f, 1.875f}, {1.f, 6.25f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MP_colourStrengthExponent(c.position), c.exponent) << c.position;
        const float norm = MP_colourStrengthNorm(c.exponent);
        EXPECT_FLOAT_EQ(norm, float(1.0 / std::pow(std::log(2.0), double(c.exponent))));
        std::vector<float> table(65536);
        MP_fillColourStrengthTable(0, 65536, table.data(), c.exponent, norm);
        EXPECT_NEAR(table[65535], 1.f, 1e-5f) << "the curve is 1 at full scale";
        EXPECT_FLOAT_EQ(table[20000], powf(logf(1.f + 20000 * MP_SAMPLE_SCALE), c.exponent) * norm);
    }
}

TEST_F(ToneTest, IntensityReducedTaskFollowsTheFormula)
{
    const int w = 23, h = 11;
    const Image src = testImage(w, h);
    for (float position : {0.1f, 0.5625f, 0.9f}) {
        MP_Params p = strength(position, 1.f);
        enginetest::setCurveKnots(p, ColorIntensityRows::Mask, {0.f, 0.3f, 0.9f, 1.f, 0.6f, 0.2f});
        const Image out = run(MP_calcPixelColorIntensity, p, src, w, h);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], referenceIntensity(p, &src[i / 3 * 3], int(i % 3))) << position << " at " << i;
    }
}

TEST_F(ToneTest, IntensitySpotValues)
{
    struct Case {
        const char* what;
        float position, mask;
        uint16_t in[3];
        uint16_t out[3];
        int tolerance;
    };
    // Lifted: 0.999 v + 65.535 in 16-bit units.
    const Case cases[] = {
        {"strength 0 desaturates to the mean", 0.f, 1.f, {50000, 20000, 8000}, {26039, 26039, 26039}, 1},
        {"black lifts to 65", 0.5625f, 1.f, {0, 0, 0}, {65, 65, 65}, 0},
        {"mask 0 writes the lifted input", 0.9f, 0.f, {50000, 20000, 0}, {50015, 20045, 65}, 1},
        {"grey stays grey", 0.9f, 1.f, {30000, 30000, 30000}, {30035, 30035, 30035}, 1},
    };
    for (const Case& c : cases) {
        const Image src = enginetest::flatImage(3, 2, c.in[0], c.in[1], c.in[2]);
        const Image out = run(MP_calcPixelColorIntensity, strength(c.position, c.mask), src, 3, 2);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], c.out[k], c.tolerance) << c.what << " channel " << k;
    }
    // A strong curve keeps the channel sum of a moderate colour and widens its spread.
    const Image colour = enginetest::flatImage(2, 2, 30000, 20000, 12000);
    const Image out = run(MP_calcPixelColorIntensity, strength(0.7f, 1.f), colour, 2, 2);
    EXPECT_NEAR(int(out[0]) + out[1] + out[2], int(lift(30000) * 65535) + int(lift(20000) * 65535) + int(lift(12000) * 65535), 3);
    EXPECT_GT(out[0] - out[2], 30000 - 12000);
}

TEST_F(ToneTest, VibranceWeighsByHueAndSaturation)
{
    // Position 0: J = 1 - 0.6 sat^2 of a grey curve, so greys stay grey and black lifts to 65.
    for (float position : {0.f, 0.3f, 1.f}) {
        MP_Params p = strength(position, 1.f);
        const Image grey = enginetest::flatImage(2, 2, 40000, 40000, 40000);
        const Image g = run(MP_calcPixelColorVibrance, p, grey, 2, 2);
        EXPECT_EQ(g[0], g[1]);
        EXPECT_EQ(g[1], g[2]);
        EXPECT_NEAR(g[0], 40025, 1) << position;
        const Image black = run(MP_calcPixelColorVibrance, p, enginetest::flatImage(2, 2, 0, 0, 0), 2, 2);
        EXPECT_EQ(black, Image(black.size(), 65)) << position;
    }
    // Same saturation, hue 30 (skin) against hue 210 (sky): the sky moves further.
    const Image skin = enginetest::flatImage(2, 1, 40000, 30000, 20000);
    const Image sky = enginetest::flatImage(2, 1, 20000, 30000, 40000);
    const MP_Params p = strength(1.f, 1.f);
    const Image a = run(MP_calcPixelColorVibrance, p, skin, 2, 1);
    const Image b = run(MP_calcPixelColorVibrance, p, sky, 2, 1);
    EXPECT_LT(std::abs(int(a[0]) - 40000), std::abs(int(b[2]) - 40000));
    EXPECT_GT(b[2], 40040) << "the sky's blue gains";
}

TEST_F(ToneTest, LiftStaysInsideTheSelectiveGeometry)
{
    const int w = 16, h = 4;
    const Image black = enginetest::flatImage(w, h, 0, 0, 0);
    for (auto host : {MP_calcPixelColorIntensity, MP_calcPixelColorVibrance}) {
        for (float s : {1.f, 0.5f}) {
            MP_Params p = strength(0.5625f, 1.f);
            enginetest::setGeometrySet(p, ColorIntensityRows::Geometry, 0, 1, 0.25f, 0.5f, 0.2f, 0.6f, s);
            MP_Params q = p;
            ASSERT_EQ(MP_calcPrepareGeometry(w, h, ColorIntensityRows::Geometry, &q), 0);
            std::vector<float> m(size_t(w) * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    m[size_t(y) * w + x] = MP_calcGeometryMethodOpacity(x, y, w, h, ColorIntensityRows::Geometry, &q);
            const Image out = run(host, p, black, w, h);
            int inside = 0, outside = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                const float a = m[i / 3];
                if (!(a > 0.f)) {
                    ++outside;
                    EXPECT_EQ(out[i], 0) << "an excluded pixel keeps its black, at " << i;
                } else {
                    ++inside;
                    // Blended with the unlifted input (0): a x 0.001 of full scale.
                    EXPECT_NEAR(out[i], 65535.f * a * 0.001f, 1) << s << " at " << i;
                }
            }
            EXPECT_GT(inside, 0);
            EXPECT_GT(outside, 0);
        }
    }
    // Outside the set a colour comes back through the float view.
    const Image src = testImage(w, h);
    MP_Params p = strength(0.9f, 1.f);
    enginetest::setGeometrySet(p, ColorIntensityRows::Geometry, 0, 1, 0.02f, 0.1f, 0.01f, 0.01f);
    const Image out = run(MP_calcPixelColorIntensity, p, src, w, h);
    const size_t last = out.size() - 3;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out[last + k], enginetest::floatView(src[last + k]));
}

TEST_F(ToneTest, MaskIndexOfAnOverWeightedWhiteReadsTheWhiteEntry)
{
    // Weights summing to 1.3 put a bright pixel's luminance above 1: it must read the
    // curve's last entry (1 here), as a flat curve at 1 does, not wrap to the dark end (0).
    const Image bright = enginetest::flatImage(2, 2, 65535, 65535, 30000);
    for (auto host : {MP_calcPixelColorIntensity, MP_calcPixelColorVibrance}) {
        MP_Params ramp = strength(0.9f, 1.f);
        enginetest::setCurveKnots(ramp, ColorIntensityRows::Mask, {0.f, 0.f, 1.f, 1.f, 1.f, 1.f});
        MP_Params flat = strength(0.9f, 1.f);
        for (MP_Params* p : {&ramp, &flat}) {
            p->lumr = 0.5f;
            p->lumg = 0.5f;
            p->lumb = 0.3f;
        }
        const Image a = run(host, ramp, bright, 2, 2), b = run(host, flat, bright, 2, 2);
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 2) << i;
    }
}

TEST_F(ColourTest, IntensityAndVibranceRunByNameFullAsReducedWithoutMemory)
{
    const HostCase hosts[] = {
        {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, strength(0.7f, 0.8f), ColorIntensityRows::Layer},
        {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, strength(0.3f, 0.9f), ColorVibranceRows::Layer},
    };
    for (const HostCase& x : hosts)
        expectHostBasics(x);
}

} // namespace
