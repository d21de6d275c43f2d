// Sin City looks: the colour weights of a hue distance; a pixel of exactly the
// chosen hue keeps its colour through the deepening curve and the brightness
// keeper under "Sin City" and turns into its grey value (the gradation curve at
// its luminance) under the inverse; a
// luminance above 1 reads the gradation curve's end instead of wrapping; the
// reduced worker gives the full one's picture; the same on every thread count
// and in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/artistic/MP_sincity.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
namespace S = SinCityRows;

Image colourfulImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = img.data() + (size_t(y) * w + x) * 3;
            p[0] = uint16_t(1000 + x * 60000 / w);
            p[1] = uint16_t(1000 + y * 60000 / h);
            p[2] = uint16_t((x * 7919 + y * 104729) % 65536);
        }
    return img;
}

// (log2(1 + c))^3, the deepening curve in double precision.
double deepened(double c) { return std::pow(std::log2(1.0 + c), 3.0); }

// The gradation curve the tests set: six knots on the diagonal, through the engine's spline.
double gradation(float x)
{
    return MP_cubicSpline(1, x, 0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f, 0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f);
}

class SinCity : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override { testsupport::StartEngineOnce(4); }
    void look(Host host, float r, float g, float b)
    {
        start(S::Layer, host);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        const float straight[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
        enginetest::setCurveKnots(m_p, S::Gradation, straight);
        enginetest::setColourRow(m_p, S::Tint, r, g, b);
    }
};

// The weights as written out: Sin City computes the colour weight by three
// squarings and greys by the rest; the inverse computes the grey weight by two
// squarings and colours by the rest, so the computed weight is exact in float.
MP_SinCityWeights sinCityOracle(float d)
{
    float c = 1.f - d * 0.333333f;
    c = c * c;
    c = c * c;
    c = c * c;
    return {c, 1.f - c};
}

MP_SinCityWeights invSinCityOracle(float d)
{
    const float e = d * 0.333333f * 1.2f - 0.2f;
    if (e < 0.f)
        return {0.f, 1.f};
    float g = 1.f - e;
    g = g * g;
    g = g * g;
    return {1.f - g, g};
}

TEST(SinCityWeights, ColourAgainstGreyByHueDistance)
{
    const float tint[3] = {0.43f, 0.2f, 0.2f};
    EXPECT_FLOAT_EQ(MP_sinCityHueDistance(float3{0.43f, 0.2f, 0.2f}, tint), 0.f);
    const float blue = MP_sinCityHueDistance(float3{0.f, 0.f, 1.f}, tint);
    EXPECT_GT(blue, 1.5f);
    EXPECT_LE(blue, 2.f);
    for (const float d : {0.f, 0.25f, 0.49f, 0.5f, 0.51f, 1.f, 2.f}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(MP_sinCityWeights(d).colour, std::pow(1.0 - d * 0.333333, 8.0), 1e-6);
        const double e = d * 0.333333 * 1.2 - 0.2;
        EXPECT_NEAR(MP_invSinCityWeights(d).grey, e < 0 ? 1.0 : std::pow(1.0 - e, 4.0), 1e-5);
    }
    EXPECT_EQ(MP_invSinCityWeights(0.49f).colour, 0.f); // below half: fully grey
    EXPECT_EQ(MP_invSinCityWeights(0.49f).grey, 1.f);
}

TEST(SinCityWeights, EachLookComputesItsOwnWeightAndLeavesTheRestToTheOther)
{
    int greyNotRoundTripped = 0;
    for (int i = 0; i <= 20000; ++i) {
        const float d = float(i) / 10000.f;
        SCOPED_TRACE(d);
        const MP_SinCityWeights plain = MP_sinCityWeights(d), plainWant = sinCityOracle(d);
        ASSERT_EQ(plain.colour, plainWant.colour);
        ASSERT_EQ(plain.grey, plainWant.grey);
        const MP_SinCityWeights inv = MP_invSinCityWeights(d), invWant = invSinCityOracle(d);
        ASSERT_EQ(inv.grey, invWant.grey);
        ASSERT_EQ(inv.colour, invWant.colour);
        greyNotRoundTripped += (1.f - (1.f - invWant.grey)) != invWant.grey;
    }
    // The sweep holds distances where the grey weight taken as 1 - colour would be off.
    EXPECT_GT(greyNotRoundTripped, 0);
}

TEST_F(SinCity, TheChosenHueKeepsItsColourAndTurnsGreyUnderTheInverse)
{
    const int w = 4, h = 3;
    const uint16_t colours[][3] = {{28180, 13107, 13107}, {6553, 32767, 19660}, {60000, 50000, 2000}};
    for (const auto& px : colours) {
        const Image src = enginetest::flatImage(w, h, px[0], px[1], px[2]);
        const float c[3] = {px[0] * MP_SAMPLE_SCALE, px[1] * MP_SAMPLE_SCALE, px[2] * MP_SAMPLE_SCALE};
        const double sum = double(c[0]) + c[1] + c[2];
        const double tsum = deepened(c[0]) + deepened(c[1]) + deepened(c[2]);
        look(MP_calcPixelSinCity, c[0], c[1], c[2]);
        const Image kept = hostRunOn(w, h, src);
        look(MP_calcPixelInvSinCity, c[0], c[1], c[2]);
        const Image grey = hostRunOn(w, h, src);
        const double Y = gradation(0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2]);
        for (size_t i = 0; i < src.size(); ++i) {
            const double expected = std::min(1.0, deepened(c[i % 3]) * sum / tsum);
            ASSERT_NEAR(kept[i], expected * 65535.0, 4.0) << px[0] << " " << i;
            ASSERT_NEAR(grey[i], Y * 65535.0, 4.0) << px[0] << " " << i;
        }
    }
}

TEST_F(SinCity, ALuminanceAboveOneReadsTheCurvesEnd)
{
    const int w = 5, h = 2;
    const Image white = enginetest::flatImage(w, h, 65535, 65535, 65535);
    look(MP_calcPixelInvSinCity, 0.5f, 0.5f, 0.5f); // white has this hue: the grey value alone
    m_p.lumr = m_p.lumg = m_p.lumb = 0.5f;           // luminance 1.5
    const Image out = hostRunOn(w, h, white);
    for (uint16_t v : out)
        ASSERT_NEAR(v, gradation(1.f) * 65535.0, 1.0);
}

TEST_F(SinCity, TheReducedWorkerGivesTheFullOnesPicture)
{
    const int w = 31, h = 23;
    const Image src = colourfulImage(w, h);
    for (Host host : {MP_calcPixelSinCity, MP_calcPixelInvSinCity}) {
        look(host, 0.43f, 0.2f, 0.2f);
        const Image reduced = hostRunOn(w, h, src);
        MP_row(m_p, S::Layer)[1] = 99.9999f;
        const Image full = hostRunOn(w, h, src);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(reduced[i], full[i], 1) << i;
        EXPECT_NE(reduced, src);
    }
}

TEST_F(SinCity, SameOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Image src = colourfulImage(w, h);
    for (Host host : {MP_calcPixelSinCity, MP_calcPixelInvSinCity}) {
        look(host, 0.43f, 0.2f, 0.2f);
        expectRepeatableAtOpacities(w, h, src, S::Layer, {100.f, 60.f});
    }
}

} // namespace
