// Halftone: the raster from the size slider, one dot's darkening from its
// centre to its rim, intensity 0 and white giving the source, the in-place run
// darkening overlapping dots further than a run with two buffers, the blend
// pass, repeated runs, and a missing scratch buffer (-1, destination untouched).
#include "engine/artistic/MP_halftone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;
using namespace HalftoneRows;

TEST(HalftoneRaster, SizeSliderAndPreviewScale)
{
    const MP_HalftoneRaster def = MP_halftoneRaster(0.49f, 1.f);
    EXPECT_FLOAT_EQ(def.d, 25.52f);
    EXPECT_EQ(def.u, 25);
    EXPECT_FLOAT_EQ(def.S, 25.52f * 1.414f);
    const MP_HalftoneRaster smallest = MP_halftoneRaster(0.f, 1.f);
    EXPECT_EQ(smallest.u, 2); // dots every 4 pixels
    EXPECT_EQ(MP_halftoneRaster(1.f, 0.25f).u, 14);
    EXPECT_EQ(MP_halftoneRaster(-5.f, 1.f).u, 2);
    EXPECT_EQ(MP_halftoneRaster(NAN, 1.f).u, 2);
}

TEST(HalftoneDot, DarkensMostAtTheCentreAndNotAtTheRim)
{
    const int w = 21, h = 21;
    const Image src = enginetest::flatImage(w, h, 32768, 32768, 32768);
    Image dst = src;
    const float f = 0.5f;
    const MP_HalftoneDot dot{8.f * 1.414f, 1.f, f, 1.f, 8};
    ASSERT_TRUE(MP_halftoneDot(dot, w, h, src.data(), dst.data(), 10, 10));
    // mean 32768 -> r = S x (32767 / 65535)
    const float r = dot.S * powf(float(65535 - 32768) * (1.f / 65535.f), 1.f);
    const int64_t rr = int64_t(r * r);
    const float J = (1.f / (r * r)) * f * 16384.f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int64_t d2 = int64_t(x - 10) * (x - 10) + int64_t(y - 10) * (y - 10);
            const int32_t N = int32_t(float(d2) * J + 16384.f * (1.f - f));
            const uint16_t want = d2 < rr ? uint16_t((N * 32768) >> 14) : uint16_t(32768);
            ASSERT_EQ(dst[(size_t(y) * w + x) * 3], want) << x << "," << y;
        }
    EXPECT_EQ(dst[(10 * w + 10) * 3], 16384); // 1 - f at the centre
    // White gives radius 0; a radius not above the preview scale is skipped.
    const Image white = enginetest::flatImage(w, h, 65535, 65535, 65535);
    Image out = white;
    EXPECT_FALSE(MP_halftoneDot(dot, w, h, white.data(), out.data(), 10, 10));
    EXPECT_EQ(out, white);
    const MP_HalftoneDot tiny{1.f, 1.f, f, 1.f, 8};
    EXPECT_FALSE(MP_halftoneDot(tiny, w, h, src.data(), dst.data(), 10, 10));
    // A centre whose window misses the image.
    EXPECT_FALSE(MP_halftoneDot(dot, w, h, src.data(), dst.data(), -20, 5));
}

class HalftoneHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Layer, MP_calcPixelHalftone);
        MP_value(m_p, Size) = 0.1f;
        MP_value(m_p, Intensity) = 0.5f;
        MP_value(m_p, Sharpness) = 0.5f;
    }
    Image runInPlace(int w, int h, const Image& src)
    {
        Image s = src;
        EXPECT_EQ(hostRun(w, h, s, s), 0);
        return s;
    }
};

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 21, 0.05f, [=](int x, int y, int c) {
        return 5000.f + 50000.f * float(x) / float(w) + 3000.f * float(c) + 4000.f * float(y % 7);
    });
}

TEST_F(HalftoneHost, NoIntensityOrWhiteGivesTheSource)
{
    const int w = 37, h = 29;
    const Image src = picture(w, h);
    MP_value(m_p, Intensity) = 0.f;
    EXPECT_EQ(hostRunOn(w, h, src), src);
    EXPECT_EQ(runInPlace(w, h, src), src);
    MP_value(m_p, Intensity) = 1.f;
    const Image white = enginetest::flatImage(w, h, 65535, 65535, 65535);
    EXPECT_EQ(hostRunOn(w, h, white), white);
}

TEST_F(HalftoneHost, InPlaceOverlappingDotsDarkenEachOtherFurther)
{
    const int w = 40, h = 36;
    // Dark enough that neighbouring dots overlap and reach into later windows.
    const Image src = enginetest::flatImage(w, h, 3000, 3000, 3000);
    const Image two = hostRunOn(w, h, src);
    const Image same = runInPlace(w, h, src);
    EXPECT_NE(two, src);
    EXPECT_NE(same, two);
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(two[i], src[i]) << i;
        ASSERT_LE(same[i], two[i]) << i;
    }
    // The two-buffer run darkens every dot centre by exactly 1 - f.
    // Dot rows at v = -2u, 0, 2u, ..., their centres from -u and -2u alternately.
    const int u = MP_halftoneRaster(0.1f, 1.f).u;
    int centres = 0;
    for (int v = -2 * u, row = 0; v < h; v += 2 * u, ++row)
        for (int x = row % 2 == 0 ? -u : -2 * u; x < w; x += 2 * u)
            if (v >= 0 && x >= 0) {
                EXPECT_EQ(two[(size_t(v) * w + x) * 3], (8192 * 3000) >> 14) << x << "," << v;
                ++centres;
            }
    EXPECT_EQ(centres, 4 + 3 + 4);
}

TEST_F(HalftoneHost, BlendPassMixesTheDotsOverTheSource)
{
    const int w = 33, h = 27;
    const Image src = picture(w, h);
    const Image dots = hostRunOn(w, h, src);
    MP_row(m_p, Layer)[1] = 50.f;
    const Image half = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(half[i]), 0.5f * (float(src[i]) + float(dots[i])), 1.5f) << i;
    // With the blend pass the dots go to the scratch: in place equals two buffers.
    EXPECT_EQ(runInPlace(w, h, src), half);
}

TEST_F(HalftoneHost, RepeatedRunsAndThreadCountsAgree)
{
    const int w = 70, h = 150;
    expectRepeatableAtOpacities(w, h, picture(w, h), Layer, {100.f, 60.f});
}

TEST_F(HalftoneHost, MissingScratchReturnsMinusOneAndLeavesTheDestination)
{
    const int w = 12, h = 10;
    const Image src = picture(w, h);
    // Even a run that draws straight into dest needs its scratch.
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); }), 1);
}

} // namespace
