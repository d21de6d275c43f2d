// Ornament: the dot count (13125 at the defaults, cut at the tables' size for a
// preset beyond the slider), "Länge" 0 giving the source, the reduced mix of the
// dot map, the eightfold mirror symmetry, the same ornament on every thread count
// and whatever the generator held before, and missing buffers (-1, destination
// and generator untouched).
#include "engine/artistic/MP_ornament.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;
using namespace OrnamentRows;

class OrnamentHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Layer, MP_calcPixelOrnament);
        m_p.previewscalingfactor = 1.f;
        // The catalogue defaults, but smaller dots for the small pictures.
        enginetest::setSliders(m_p, {{Length, 0.5f}, {Radius, 0.05f}, {Spread, 0.35f}, {Rays, 0.75f},
                                     {Fluctuation, 0.5f}, {Attraction, 0.5f}, {Seed, 0.5f}});
        enginetest::setColourRow(m_p, Colour, 1.f, 0.8f, 0.2f);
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
    return enginetest::noisyImage(w, h, 23, 0.05f, [=](int x, int y, int c) {
        return 3000.f + 40000.f * float(x) / float(w) + 5000.f * float(c) + 1500.f * float(y % 9);
    });
}

TEST(OrnamentDots, CountIsEvaluatedInSinglePrecisionAndCutAtTheTables)
{
    // 1 + 0.5 x 50000 x 0.525 falls just short of 13126 in single precision.
    EXPECT_EQ(MP_ornamentDotCount(MP_ornamentDotCountF(0.5f, 0.35f)), 13125);
    EXPECT_EQ(MP_ornamentDotCount(MP_ornamentDotCountF(1.f, 1.f)), 75001);
    EXPECT_EQ(MP_ornamentDotCount(MP_ornamentDotCountF(0.f, 0.35f)), 1);
    // A preset beyond the slider asks for more dots than the tables hold.
    EXPECT_EQ(MP_ornamentDotCount(MP_ornamentDotCountF(3.f, 1.f)), MP_ORNAMENT_MAX_DOTS);
    EXPECT_EQ(MP_ornamentDotCount(1e30f), MP_ORNAMENT_MAX_DOTS);
    EXPECT_EQ(MP_ornamentDotCount(NAN), 0);
}

TEST(OrnamentReduced, MixesTheColourByTheMapInIntegers)
{
    const int w = 4, h = 1;
    const Image src = {1000, 30000, 65535, 1000, 30000, 65535, 1000, 30000, 65535, 1000, 30000, 65535};
    std::vector<uint16_t> map = {0, 65535, 32768, 4};
    Image dst(src.size(), 7);
    OrnamentValues v;
    v.sizex = w;
    v.sizey = h;
    v.source = const_cast<uint16_t*>(src.data());
    v.dest = dst.data();
    v.map = map.data();
    v.side = w;
    v.colour[0] = 1.f, v.colour[1] = 0.5f, v.colour[2] = 0.f;
    TaskFuncParams t;
    t.xfrom = 0;
    t.xto = w;
    t.values = &v;
    MP_Task_calcPixelOrnament_reduced(t);
    const int32_t c[3] = {65535, int32_t(0.5f * 65535.f), 0};
    for (int x = 0; x < w; ++x)
        for (int k = 0; k < 3; ++k) {
            const int32_t m = map[x] >> 2, s = src[x * 3 + k];
            EXPECT_EQ(dst[x * 3 + k], (s * (16384 - m) + c[k] * m) >> 14) << x << "," << k;
        }
    EXPECT_EQ(dst[0], 1000);                                 // no dot: the source exactly
    EXPECT_EQ(dst[3], (1000 + 65535 * 16383) >> 14);         // full dot
    EXPECT_EQ(dst[5], (65535 * 1) >> 14);                    // full dot of blue 0
}

TEST_F(OrnamentHost, NoLengthGivesTheSource)
{
    const int w = 31, h = 23;
    const Image src = picture(w, h);
    MP_value(m_p, Length) = 0.f;
    EXPECT_EQ(hostRunOn(w, h, src), src);
    EXPECT_EQ(runInPlace(w, h, src), src);
}

TEST_F(OrnamentHost, PatternIsMirroredEightWays)
{
    const int n = 40;
    const Image flat = enginetest::flatImage(n, n, 20000, 20000, 20000);
    const Image out = hostRunOn(n, n, flat);
    ASSERT_NE(out, flat);
    auto at = [&](int x, int y) { return out[(size_t(y) * n + x) * 3 + 1]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            ASSERT_EQ(at(x, y), at(n - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(at(x, y), at(x, n - 1 - y)) << x << "," << y;
            ASSERT_EQ(at(x, y), at(y, x)) << x << "," << y;
        }
    // On a wide picture only left/right and top/bottom remain.
    const int w = 52, h = 30;
    const Image wide = hostRunOn(w, h, enginetest::flatImage(w, h, 20000, 20000, 20000));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = wide[(size_t(y) * w + x) * 3];
            ASSERT_EQ(v, wide[(size_t(y) * w + w - 1 - x) * 3]) << x << "," << y;
            ASSERT_EQ(v, wide[(size_t(h - 1 - y) * w + x) * 3]) << x << "," << y;
        }
}

TEST_F(OrnamentHost, SameOrnamentOnEveryThreadCountAndAfterAnyGeneratorState)
{
    const int w = 64, h = 48;
    const Image src = picture(w, h);
    expectRepeatableAtOpacities(w, h, src, Layer, {100.f, 60.f});
    MP_row(m_p, Layer)[1] = 100.f;
    MP_UI_SetRandomSeed(1);
    const Image a = hostRunOn(w, h, src);
    MP_UI_SetRandomSeed(987654);
    EXPECT_EQ(hostRunOn(w, h, src), a);
    // Another seed slider value draws another ornament.
    MP_value(m_p, Seed) = 0.2f;
    EXPECT_NE(hostRunOn(w, h, src), a);
}

TEST_F(OrnamentHost, PresetBeyondTheLengthSliderIsCutAtTheTables)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    enginetest::setSliders(m_p, {{Length, 3.f}, {Spread, 1.f}, {Rays, 0.f}});
    const Image out = hostRunOn(w, h, src);
    EXPECT_NE(out, src);
    EXPECT_EQ(runInPlace(w, h, src), out);
}

TEST_F(OrnamentHost, MissingBuffersReturnMinusOneAndKeepTheGenerator)
{
    const int w = 12, h = 10;
    const Image src = picture(w, h);
    MP_UI_SetRandomSeed(4242);
    // The dot map and the two tables.
    EXPECT_EQ(enginetest::failEveryRequest(src,
                                           [&](Image& s, Image& d) {
                                               const int r = hostRun(w, h, s, d);
                                               if (r != 0) {
                                                   EXPECT_EQ(MP_UI_GetRandomSeed(), 4242);
                                               }
                                               return r;
                                           }),
              3);
}

} // namespace
