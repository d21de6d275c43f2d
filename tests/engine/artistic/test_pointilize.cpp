// Abstract painting: the pass count and smoothing weight from the sliders, the
// priority of a pixel, the vector passes against the plain per-pixel forms, the
// spread of the best-rated neighbour by one pixel per pass with the smoothing mix,
// untouched borders, uniform and one-pixel images, the same picture on every
// thread count and in place, a half-opacity blend and failed buffers.
#include "engine/artistic/MP_pointilize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;
using namespace PointilizeRows;

TEST(PointilizeParameters, PassesAndWeightFollowTheSliders)
{
    struct PassCase {
        float brush, scale;
        int passes;
    };
    const PassCase passes[] = {{0.f, 1.f, 1}, {0.505f, 1.f, 25}, {1.f, 1.f, 50}, {1.f, 0.5f, 13},
                               {1.f, 0.1f, 1}, {-2.f, 1.f, 1},   {7.f, 1.f, 50}};
    for (const PassCase& c : passes)
        EXPECT_EQ(MP_pointilizePasses(c.brush, c.scale), c.passes) << c.brush << " at scale " << c.scale;
    EXPECT_EQ(MP_pointilizeWeight(0.f), 0);
    EXPECT_EQ(MP_pointilizeWeight(1.f), 250);
    EXPECT_EQ(MP_pointilizeWeight(0.5f), int(0.98f * powf(0.5f, 0.9f) * 256.f));
}

TEST(PointilizeParameters, PriorityIsHalfTheLuminancePlusHalfTheSpread)
{
    const int32_t lum[3] = {int32_t(0.299f * 16384.f), int32_t(0.587f * 16384.f), int32_t(0.114f * 16384.f)};
    const uint16_t grey[3] = {40000, 40000, 40000}, red[3] = {60000, 1000, 3000};
    EXPECT_EQ(MP_pointilizePriority(lum, grey), (lum[0] * 40000 + lum[1] * 40000 + lum[2] * 40000) >> 15);
    EXPECT_EQ(MP_pointilizePriority(lum, red),
              ((int64_t(lum[0]) * 60000 + lum[1] * 1000 + lum[2] * 3000) >> 15) + (59000 >> 1));
    // Weights summing far above 1 stay within 16 bits.
    const int32_t heavy[3] = {65536, 65536, 65536};
    const uint16_t white[3] = {65535, 65535, 65535};
    EXPECT_EQ(MP_pointilizePriority(heavy, white), 65535);
}

// A small generator of its own, so the cases do not depend on a library's sequence.
struct Lcg {
    uint32_t s;
    uint32_t next() { return (s = s * 1664525u + 1013904223u) >> 8; }
};

// The passes run over adjacent pixels in vector lanes; on widths around the lane
// counts, with a map of few levels (many ties) and extreme weights, both equal the
// plain per-pixel forms: the 64-bit priority and the first strictly best neighbour.
TEST(PointilizeTasks, VectorPassesEqualThePlainFormsOnOddWidths)
{
    MP_Params p;
    enginetest::clearParams(p);
    const int32_t lums[][3] = {{4898, 9617, 1867}, {65536, 65536, 65536}, {0, 65536, 1}, {32767, 32768, 32769},
                               {-7, 70000, 5}};
    const int h = 5;
    for (int w : {1, 2, 3, 4, 5, 9, 17, 18, 33, 35, 67}) {
        SCOPED_TRACE(w);
        Lcg rng{uint32_t(w)};
        std::vector<uint16_t> in(size_t(w) * h * 3), out(in.size(), 7), map(size_t(w) * h);
        for (uint16_t& c : in)
            c = uint16_t(rng.next() % 3 == 0 ? 65535 : rng.next());
        PointilizeValues v;
        v.sizex = w;
        v.sizey = h;
        v.source = in.data();
        v.map = map.data();
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = 0;
        t.yto = h;
        for (const auto& lum : lums) {
            std::copy(lum, lum + 3, v.lum);
            MP_TaskPreSat_calcPixelPointilize(t);
            for (size_t i = 0; i < map.size(); ++i)
                ASSERT_EQ(map[i], MP_pointilizePriority(lum, &in[3 * i])) << i << " weight " << lum[0];
        }
        for (uint16_t& m : map)
            m = uint16_t(rng.next() % 4);
        v.dest = out.data();
        for (int32_t weight : {0, 77, 250}) {
            v.weight = weight;
            MP_Task_calcPixelPointilize(t);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = size_t(y) * w + size_t(x);
                    size_t best = i;
                    if (x > 0 && y > 0 && x < w - 1 && y < h - 1)
                        for (ptrdiff_t o : {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1})
                            if (map[size_t(ptrdiff_t(i) + o)] > map[best])
                                best = size_t(ptrdiff_t(i) + o);
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(out[3 * i + c], (weight * in[3 * i + c] + (256 - weight) * in[3 * best + c]) >> 8)
                            << x << "," << y << " weight " << weight;
                }
        }
    }
}

class PointilizeHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Layer, MP_calcPixelPointilize);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
        MP_value(m_p, Brush) = 0.f;
        MP_value(m_p, Smoothing) = 0.f;
    }
    void brushForPasses(int n) { MP_value(m_p, Brush) = (float(n) - 0.5f) / 49.f; }
};

Image dark(int w, int h) { return enginetest::flatImage(w, h, 2000, 3000, 1000); }
void put(Image& img, int w, int x, int y, uint16_t r, uint16_t g, uint16_t b)
{
    uint16_t* p = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
}
const uint16_t* at(const Image& img, int w, int x, int y) { return &img[(size_t(y) * size_t(w) + size_t(x)) * 3]; }

TEST_F(PointilizeHost, ABrightSpotSpreadsOnePixelPerPass)
{
    const int w = 21, h = 21;
    Image src = dark(w, h);
    // A bright spot far enough inside that the blurred map still peaks on it.
    put(src, w, 10, 10, 60000, 50000, 40000);
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        brushForPasses(n);
        ASSERT_EQ(MP_pointilizePasses(MP_value(m_p, Brush), 1.f), n);
        const Image d = hostRunOn(w, h, src);
        // The blurred map is highest at the spot and falls off around it; the
        // spot's colour has reached every pixel within n steps of it.
        for (int y = 10 - n; y <= 10 + n; ++y)
            for (int x = 10 - n; x <= 10 + n; ++x)
                EXPECT_EQ(at(d, w, x, y)[0], 60000) << x << "," << y;
        EXPECT_EQ(at(d, w, 10 - n - 1, 10)[0], 2000);
        EXPECT_EQ(at(d, w, 10, 10 + n + 1)[0], 2000);
    }
}

TEST_F(PointilizeHost, SmoothingKeepsTheOwnColourByItsWeight)
{
    const int w = 9, h = 9;
    Image src = dark(w, h);
    put(src, w, 4, 4, 60000, 50000, 40000);
    MP_value(m_p, Smoothing) = 1.f; // w = 250
    const Image d = hostRunOn(w, h, src);
    const uint16_t* n = at(d, w, 3, 4); // a neighbour of the spot after one pass
    EXPECT_EQ(n[0], (250 * 2000 + 6 * 60000) >> 8);
    EXPECT_EQ(n[1], (250 * 3000 + 6 * 50000) >> 8);
    EXPECT_EQ(n[2], (250 * 1000 + 6 * 40000) >> 8);
    // The spot itself is its own best pixel.
    EXPECT_EQ(at(d, w, 4, 4)[0], 60000);
}

TEST_F(PointilizeHost, BordersUniformAndThinImagesStayAsTheyWere)
{
    brushForPasses(4);
    const int w = 17, h = 13;
    const Image src = enginetest::noisyImage(w, h, 3, 0.2f, [](int x, int, int c) { return 20000.f + 1500.f * x + 4000.f * c; });
    const Image d = hostRunOn(w, h, src);
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(at(d, w, x, y)[c], at(src, w, x, y)[c]) << x << "," << y;
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(at(d, w, x, y)[c], at(src, w, x, y)[c]) << x << "," << y;
    EXPECT_NE(d, src);
    const Image flat = enginetest::flatImage(w, h, 11111, 22222, 33333);
    EXPECT_EQ(hostRunOn(w, h, flat), flat);
    for (auto [tw, th] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}}) {
        const Image thin = enginetest::noisyImage(tw, th, 5, 0.3f, [](int, int, int) { return 30000.f; });
        EXPECT_EQ(hostRunOn(tw, th, thin), thin) << tw << "x" << th;
    }
}

TEST_F(PointilizeHost, SamePictureOnEveryThreadCountInPlaceAndRepeated)
{
    const int w = 67, h = 141;
    const Image src = enginetest::noisyImage(w, h, 9, 0.15f, [](int x, int y, int c) {
        return 10000.f + 300.f * float(x) + 200.f * float(y) + 3000.f * float(c);
    });
    MP_value(m_p, Smoothing) = 0.3f;
    for (int n : {2, 5}) {
        SCOPED_TRACE(n);
        brushForPasses(n);
        expectRepeatableAtOpacities(w, h, src, Layer, {100.f, 50.f});
    }
}

TEST_F(PointilizeHost, HalfOpacityMixesTheSourceWithThePainting)
{
    const int w = 15, h = 15;
    const Image src = enginetest::noisyImage(w, h, 4, 0.25f, [](int, int, int) { return 30000.f; });
    brushForPasses(3);
    const Image full = hostRunOn(w, h, src);
    MP_row(m_p, Layer)[1] = 50.f;
    const Image half = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(half[i]), 0.5f * (float(src[i]) + float(full[i])), 1.5f) << i;
}

TEST_F(PointilizeHost, FailedBuffersLeaveTheDestinationUntouched)
{
    const int w = 8, h = 6;
    const Image src = enginetest::noisyImage(w, h, 2, 0.2f, [](int, int, int) { return 30000.f; });
    // The map and the two paint images.
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); }), 3);
}

} // namespace
