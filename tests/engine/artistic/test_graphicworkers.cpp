// The posterize table pass, its reduced worker against the plain per-pixel form,
// and the pop-art and underwater workers, through the dispatched hosts: the
// table's levels and black kept, one tile turned by -144 degrees and posterised,
// the four tiles of a 2 x 2 grid each turned by its own amount and showing the
// whole picture shrunk, the underwater attenuation by row and depth, and the same
// picture on every thread count, in place and through the full worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_posterize.h"
#include "engine/artistic/MP_underwater.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;

class GraphicWorkers : public enginetest::ArtisticHostTest {
protected:
    void begin(int layerRow, Host host)
    {
        start(layerRow, host);
        m_p.lumr = 0.299f;
        m_p.lumg = 0.587f;
        m_p.lumb = 0.114f;
    }
    static const uint16_t* at(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }
};

// Fully saturated colour of a hue in degrees (S = V = 1), by sector.
std::vector<float> pureHue(float h)
{
    const float u = h / 60.f, f = u - std::floor(u);
    switch (int(std::floor(u)) % 6) {
    case 0: return {1.f, f, 0.f};
    case 1: return {1.f - f, 1.f, 0.f};
    case 2: return {0.f, 1.f, f};
    case 3: return {0.f, 1.f - f, 1.f};
    case 4: return {f, 0.f, 1.f};
    default: return {1.f, 0.f, 1.f - f};
    }
}

TEST(PosterizeTable, KeepsBlackAndBringsEachValueDownToItsStep)
{
    PosterizeValues v;
    MP_Params p;
    enginetest::clearParams(p);
    for (float q : {0.302f, 0.1f, 0.005f}) {
        SCOPED_TRACE(q);
        v.posterstep = q;
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = 0;
        t.yto = 65536;
        MP_TaskPre1_calcPixelPopart(t);
        EXPECT_EQ(MP_temp_table[0], 0.f);
        // Values clear of the steps: a value on a step may fall either way in single precision.
        for (int i : {1, 1000, 20000, 32768, 50000, 65000}) {
            const double e = i / 65535.0;
            const double down = std::floor(e / q + 1e-6) * q; // e rounded down to a multiple of q
            EXPECT_NEAR(e * MP_temp_table[i], 0.99 * down + 0.005 * e, 2e-5) << i;
        }
    }
}

// The reduced worker runs over stretches of adjacent pixels in vector lanes. On
// widths around its lane counts and stretch length, two buffers and in place, it
// equals the plain form per pixel, with a 64-bit index. Weights summing to 3 sent
// the 32-bit signed index negative, before the table, on bright pixels.
TEST(PosterizeReduced, EqualsThePlainFormOnOddWidthsAndWeightsSummingAboveOne)
{
    for (int i = 0; i < 65536; ++i)
        MP_temp_table[i] = i % 7 == 0 ? 1.5f : 0.005f + float(i) * 1.4e-5f; // some factors clamp
    MP_Params p;
    enginetest::clearParams(p);
    const float lums[][3] = {{0.299f, 0.587f, 0.114f}, {1.f, 1.f, 1.f}, {0.f, 1.f, 0.5f}};
    const int h = 2;
    uint32_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
    for (int w : {1, 7, 8, 9, 31, 255, 256, 257, 515}) {
        Image src(size_t(w) * h * 3);
        for (uint16_t& c : src)
            c = uint16_t(next() % 4 == 0 ? 65535 : next());
        for (const auto& lum : lums) {
            SCOPED_TRACE(testing::Message() << w << " wide, weights " << lum[0] << " " << lum[1] << " " << lum[2]);
            p.lumr = lum[0];
            p.lumg = lum[1];
            p.lumb = lum[2];
            const int64_t wr = int64_t(lum[0] * 16384.f), wg = int64_t(lum[1] * 16384.f);
            const int64_t wb = int64_t(lum[2] * 16384.f);
            Image plain(src.size());
            for (size_t i = 0; i < src.size(); i += 3) {
                const int64_t l = std::min<int64_t>((wg * src[i + 1] + wr * src[i] + wb * src[i + 2]) >> 14, 65535);
                for (int c = 0; c < 3; ++c) {
                    const float v = float(src[i + c]) * MP_temp_table[l];
                    plain[i + c] = v > 65535.f ? uint16_t(65535) : uint16_t(int32_t(v));
                }
            }
            Image out(src.size(), 7), inPlace = src;
            for (Image* d : {&out, &inPlace}) {
                PosterizeValues v;
                v.sizex = w;
                v.sizey = h;
                v.source = d == &out ? src.data() : inPlace.data();
                v.dest = d->data();
                TaskFuncParams t = MP_taskTemplate(&p, &v);
                t.yfrom = 0;
                t.yto = h;
                MP_Task_calcPixelPosterizeReduced(t);
            }
            ASSERT_EQ(out, plain);
            ASSERT_EQ(inPlace, plain);
        }
    }
}

TEST_F(GraphicWorkers, PosterizeKeepsBlackAndGivesFewLevels)
{
    begin(PosterizeRows::Layer, MP_calcPixelPosterize);
    MP_value(m_p, PosterizeRows::Steps) = 0.f;
    const int w = 256, h = 3;
    Image src(size_t(w) * h * 3);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 256);
    const Image out = hostRunOn(w, h, src);
    EXPECT_EQ(at(out, w, 0, 0)[0], 0);
    // Below the first step (0.302) only the 0.005 floor is left; above it the step
    // itself: 0.99 x 0.302, 0.99 x 0.604, 0.99 x 0.906 of full scale.
    const struct { int x; float level; } cases[] = {{40, 0.f}, {70, 0.f}, {100, 0.302f}, {150, 0.302f},
                                                    {170, 0.604f}, {240, 0.906f}};
    for (const auto& k : cases) {
        const float e = float(k.x * 256) / 65535.f;
        EXPECT_NEAR(at(out, w, k.x, 1)[1], (0.99f * k.level + 0.005f * e) * 65535.f, 80.f) << k.x;
    }
}

TEST_F(GraphicWorkers, PopartWithOneTileTurnsTheHueBy144DegreesAndPosterises)
{
    begin(PopartRows::Layer, MP_calcPixelPopart);
    enginetest::setSliders(m_p, {{PopartRows::Tiles, 0.f}, {PopartRows::Hue, 0.5f}, {PopartRows::Saturation, 0.5f},
                                 {PopartRows::Distance, 0.f}, {PopartRows::Steps, 1.f}});
    const int w = 20, h = 10;
    Image src = enginetest::flatImage(w, h, 65535, 0, 0);
    for (int x = 0; x < 5; ++x)
        for (int c = 0; c < 3; ++c)
            src[(size_t(4) * w + x) * 3 + c] = 0; // a black stretch
    const Image out = hostRunOn(w, h, src);
    // Red (0 degrees) turned by -144 lands at 216; luminance 0.299 rounds down to 0.295.
    const std::vector<float> rgb = pureHue(216.f);
    const float f = 0.295f / 0.299f * 0.99f + 0.005f;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(out, w, 10, 2)[c], rgb[c] * f * 65535.f, 40.f) << c;
    EXPECT_EQ(out, [&] {
        Image same = out;
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c)
                same[(size_t(4) * w + x) * 3 + c] = 0;
        return same;
    }()) << "the black stretch stays black and every other pixel is alike";
    // A hue offset of a quarter turn moves it on by 90 degrees.
    MP_value(m_p, PopartRows::Hue) = 0.75f;
    const Image turned = hostRunOn(w, h, src);
    const std::vector<float> rgb2 = pureHue(306.f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(turned, w, 10, 2)[c], rgb2[c] * f * 65535.f, 40.f) << c;
}

TEST_F(GraphicWorkers, PopartTilesShowTheWholePictureEachTurnedByItsOwnAmount)
{
    begin(PopartRows::Layer, MP_calcPixelPopart);
    enginetest::setSliders(m_p, {{PopartRows::Tiles, 0.12f}, {PopartRows::Hue, 0.5f}, {PopartRows::Saturation, 0.5f},
                                 {PopartRows::Distance, 0.f}, {PopartRows::Steps, 1.f}});
    const int w = 40, h = 20;
    // Red on the left half, black on the right: each tile shows both halves.
    Image src = enginetest::flatImage(w, h, 65535, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            src[(size_t(y) * w + x) * 3] = 0;
    const Image out = hostRunOn(w, h, src);
    const float f = 0.295f / 0.299f * 0.99f + 0.005f;
    // Tile m = c + 2 r is turned by -144 + 72 m degrees (colour spacing 1, n = 2).
    const struct { int x, y; float hue; } tiles[] = {{3, 3, 216.f}, {23, 3, 288.f}, {3, 13, 0.f}, {23, 13, 72.f}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.hue);
        const std::vector<float> rgb = pureHue(t.hue);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, t.x, t.y)[c], rgb[c] * f * 65535.f, 40.f) << c;
        // The right quarter of each tile shows the black half of the picture.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(at(out, w, t.x + 14, t.y)[c], 0) << c;
    }
}

TEST_F(GraphicWorkers, PopartIsTheSameOnEveryThreadCountInPlaceAndThroughTheFullWorker)
{
    begin(PopartRows::Layer, MP_calcPixelPopart);
    enginetest::setSliders(m_p, {{PopartRows::Tiles, 0.3f}, {PopartRows::Hue, 0.3f}, {PopartRows::Saturation, 0.7f},
                                 {PopartRows::Distance, 0.4f}, {PopartRows::Steps, 0.6f}});
    const int w = 37, h = 29;
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t((i * 7919) % 65536);
    expectRepeatableAtOpacities(w, h, src, PopartRows::Layer, {100.f, 40.f});
}

TEST_F(GraphicWorkers, UnderWaterTakesRedFirstThenGreenThenBlueByRowAndDepth)
{
    begin(UnderWaterRows::Layer, MP_calcPixelUnderWater);
    const int w = 6, h = 50;
    const Image src = enginetest::flatImage(w, h, 40000, 40000, 40000);
    // The share taken of each channel at the top row and at the last one.
    const struct { float depth; float top[3]; } cases[] = {
        {0.f, {0.f, 0.f, 0.f}}, {0.5f, {0.75f, 0.375f, 0.f}}, {1.f, {1.f, 1.f, 0.75f}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.depth);
        MP_value(m_p, UnderWaterRows::Depth) = k.depth;
        const Image out = hostRunOn(w, h, src);
        const float below = 1.5f * 0.2f * float(h - 1) / float(h); // what the last row adds
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(at(out, w, 3, 0)[c], 40000.f * (1.f - k.top[c]), 3.f) << c;
            const float bottom = std::clamp(k.top[c] == 0.f && k.depth < 0.25f * float(c) ? 0.f : k.top[c] + below,
                                             0.f, 1.f);
            EXPECT_NEAR(at(out, w, 3, h - 1)[c], 40000.f * (1.f - bottom), 3.f) << c;
        }
        if (k.depth == 0.f) {
            EXPECT_NEAR(at(out, w, 0, h - 1)[0], 40000.f * (1.f - below), 3.f) << "just under 30 % of red";
            EXPECT_EQ(at(out, w, 0, h - 1)[1], 40000) << "green kept";
            EXPECT_EQ(at(out, w, 0, h - 1)[2], 40000) << "blue kept";
            EXPECT_EQ(std::vector<uint16_t>(out.begin(), out.begin() + w * 3),
                      std::vector<uint16_t>(src.begin(), src.begin() + w * 3))
                << "the top row keeps everything";
        }
    }
}

TEST_F(GraphicWorkers, UnderWaterIsTheSameOnEveryThreadCountInPlaceAndThroughTheFullWorker)
{
    begin(UnderWaterRows::Layer, MP_calcPixelUnderWater);
    MP_value(m_p, UnderWaterRows::Depth) = 0.3f;
    const int w = 33, h = 71;
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t((i * 104729) % 65536);
    expectRepeatableAtOpacities(w, h, src, UnderWaterRows::Layer, {100.f, 40.f});
}

} // namespace
