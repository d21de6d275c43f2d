// Bubble-tea discs: the cell size from the raster slider, one disc shaded from
// its centre to its rim, "Struktur" 0 painting each disc in its cell's flat
// average, black between the discs (or the photo through the layer opacity),
// repeated runs, and missing buffers (-1, destination untouched).
#include "engine/artistic/MP_bubble.h"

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
using namespace BubbleRows;

class BubbleHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Layer, MP_calcPixelBubble);
        MP_value(m_p, Raster) = 0.f;
        MP_value(m_p, Structure) = 0.5f;
        // The light straight above the picture's middle.
        MP_row(m_p, Light)[0] = 0.5f;
        MP_row(m_p, Light)[1] = 0.5f;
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
    return enginetest::noisyImage(w, h, 17, 0.05f, [=](int x, int y, int c) {
        return 4000.f + 50000.f * float(x) / float(w) + 3000.f * float(c) + 2500.f * float(y % 5);
    });
}

TEST(BubbleGrid, CellSizeFollowsTheRasterAndTheShorterSide)
{
    MP_Params p = enginetest::artisticRecord(Layer);
    MP_value(p, Raster) = 0.f;
    const MP_BubbleGrid smallest = MP_bubbleGrid(6000, 4000, &p);
    EXPECT_FLOAT_EQ(smallest.C, 3.f);
    EXPECT_EQ(smallest.cw, 3);
    EXPECT_EQ(smallest.ch, 3);
    MP_value(p, Raster) = 0.25f;
    const MP_BubbleGrid def = MP_bubbleGrid(6000, 4000, &p);
    EXPECT_FLOAT_EQ(def.C, 0.25f * 4000.f * 0.05f + 3.f);
    EXPECT_EQ(def.cw, 53);
    // Hostile controls stay on the sliders; the light stays finite.
    MP_value(p, Raster) = 1e30f;
    EXPECT_EQ(MP_bubbleGrid(100, 80, &p).cw, 7);
    MP_value(p, Raster) = NAN;
    MP_row(p, Light)[0] = NAN;
    const MP_BubbleGrid nan = MP_bubbleGrid(100, 80, &p);
    EXPECT_EQ(nan.cw, 3);
    EXPECT_TRUE(std::isfinite(nan.lx));
}

// One 3 x 3 cell of mid grey lit from straight above: the disc covers the whole
// cell, saturates at its centre and darkens towards its rim.
TEST_F(BubbleHost, OneDiscIsShadedFromItsCentreToItsRim)
{
    const int w = 3, h = 3;
    const uint16_t grey = 32768;
    const Image src = enginetest::flatImage(w, h, grey, grey, grey);
    const Image out = hostRunOn(w, h, src);
    const float A = float(grey) * MP_SAMPLE_SCALE;
    const float r = (3.f * A + 0.5f) * 0.3333f * 3.f;
    // The plain formula at offset (dx, dy) with the light vector (0, 0, 1).
    auto expected = [&](int dx, int dy) {
        const float c = 1.f - std::sqrt(float(dx * dx + dy * dy)) / (r + 0.001f);
        const float z = std::sqrt(c), fx = float(dx) / 3.f, fy = float(dy) / 3.f;
        const float q = z / std::sqrt(fx * fx + fy * fy + z * z);
        const float E = A * (std::pow(q, 16.f) + z);
        return E > 1.f ? 65535 : int(E * 65535.f);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_NEAR(out[(size_t(y) * w + x) * 3], expected(x - 1, y - 1), 2) << x << "," << y;
    EXPECT_EQ(out[(1 * w + 1) * 3], 65535);
    EXPECT_GT(out[(1 * w + 2) * 3], out[(0 * w + 0) * 3]); // edge brighter than corner
}

TEST_F(BubbleHost, FlatStructureUsesOnlyTheCellAverages)
{
    const int w = 12, h = 9;
    const Image src = picture(w, h);
    // The same pixels, each cell's reversed: equal cell sums, other pixels.
    Image shuffled = src;
    for (int y0 = 0; y0 < h; y0 += 3)
        for (int x0 = 0; x0 < w; x0 += 3)
            for (int k = 0; k < 9; ++k) {
                const int a = k, b = 8 - k;
                const size_t ia = (size_t(y0 + a / 3) * w + x0 + a % 3) * 3;
                const size_t ib = (size_t(y0 + b / 3) * w + x0 + b % 3) * 3;
                for (int c = 0; c < 3; ++c)
                    shuffled[ia + c] = src[ib + c];
            }
    ASSERT_NE(shuffled, src);
    MP_value(m_p, Structure) = 0.f;
    EXPECT_EQ(hostRunOn(w, h, shuffled), hostRunOn(w, h, src));
    MP_value(m_p, Structure) = 1.f;
    EXPECT_NE(hostRunOn(w, h, shuffled), hostRunOn(w, h, src));
}

TEST_F(BubbleHost, BetweenTheDiscsIsBlackOrThePhotoThroughTheOpacity)
{
    // Dark cells get discs of radius C/6: only the centre of each cell is drawn.
    const int w = 9, h = 6;
    const Image src = enginetest::flatImage(w, h, 1000, 2000, 3000);
    const Image out = hostRunOn(w, h, src);
    MP_row(m_p, Layer)[1] = 40.f;
    const Image through = hostRunOn(w, h, src);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            const bool centre = x % 3 == 1 && y % 3 == 1;
            for (int c = 0; c < 3; ++c) {
                if (centre) {
                    EXPECT_GT(out[i + c], 0) << x << "," << y;
                    continue;
                }
                EXPECT_EQ(out[i + c], 0) << x << "," << y;
                EXPECT_EQ(through[i + c], MP_floatToSample(src[i + c] * MP_SAMPLE_SCALE * (1.f - 40.f * 0.01f)))
                    << x << "," << y;
            }
        }
}

TEST_F(BubbleHost, RepeatedRunsAndThreadCountsAgree)
{
    const int w = 61, h = 47;
    MP_value(m_p, Raster) = 0.3f;
    MP_row(m_p, Light)[0] = 0.65f;
    MP_row(m_p, Light)[1] = 0.35f;
    expectRepeatableAtOpacities(w, h, picture(w, h), Layer, {100.f, 70.f});
}

TEST_F(BubbleHost, MissingBuffersReturnMinusOneAndLeaveTheDestination)
{
    const int w = 12, h = 10;
    const Image src = picture(w, h);
    // The output image and the coverage map.
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); }), 2);
}

} // namespace
