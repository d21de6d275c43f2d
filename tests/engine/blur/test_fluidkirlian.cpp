// Liquify: with no pull the picture runs straight down (each pixel gathers from
// above in its own column), the shortest length returns the source, the fixed
// and float stream lines agree at full pull, the same picture on every thread
// count and in place, and the caller's source comes back bit-identical after
// every run, also when a request fails after the source was transposed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"
#include "engine/engine_fixture.h"
#include "kirlian_fixture.h"

namespace {

using enginetest::Image;

class FluidKirlianHost : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    MP_Params m_p;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        m_p = kirliantest::streamRecord("MP_calcPixelFluidKirlian", 0.35f, 0.748f, 0.95f);
    }
    Image result(int w, int h, const Image& src)
    {
        return kirliantest::runCaptured(MP_calcPixelFluidKirlian, w, h, src, m_p);
    }
};

Image streakPicture(int w, int h)
{
    return enginetest::noisyImage(w, h, 23, 0.02f, [](int x, int y, int c) {
        return float((x * 2300 + y * 1100 + c * 4000) % 50000) + ((x / 4 + y / 5) % 2) * 9000.f;
    });
}

size_t at(int w, int x, int y, int c) { return (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c); }

TEST_F(FluidKirlianHost, NoPullGathersStraightUp)
{
    MP_value(m_p, FluidKirlianRows::Cohesion) = 0.5f;
    const int w = 21, h = 34;
    // Columns of their own colour: gathering within the column gives the source back.
    const Image stripes =
        enginetest::noisyImage(w, h, 1, 0.f, [](int x, int, int c) { return float(x * 3000 + c * 700); });
    EXPECT_EQ(result(w, h, stripes), enginetest::floatView(stripes));

    // Rows brightening downwards: each pixel takes the mean of rows above it.
    const Image rows =
        enginetest::noisyImage(w, h, 1, 0.f, [](int, int y, int c) { return float(y * 1800 + c * 500); });
    const Image d = result(w, h, rows);
    int darker = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(d[at(w, x, y, c)], d[at(w, 0, y, c)]) << x << "," << y; // the same along the row
                ASSERT_LE(d[at(w, x, y, c)], rows[at(w, x, y, c)]) << x << "," << y;
                ASSERT_GE(d[at(w, x, y, c)], enginetest::floatView(rows[at(w, x, 0, c)])) << x << "," << y;
                darker += d[at(w, x, y, c)] < enginetest::floatView(rows[at(w, x, y, c)]);
            }
    EXPECT_EQ(d[at(w, 5, 0, 1)], enginetest::floatView(rows[at(w, 5, 0, 1)])); // nothing above the top row
    EXPECT_GT(darker, w * (h - 4) * 3);
}

TEST_F(FluidKirlianHost, ShortestLengthReturnsTheSource)
{
    const int w = 19, h = 26;
    const Image src = streakPicture(w, h);
    MP_value(m_p, FluidKirlianRows::Length) = 0.f;
    for (float cohesion : {0.f, 0.5f, 1.f}) {
        MP_value(m_p, FluidKirlianRows::Cohesion) = cohesion;
        EXPECT_EQ(result(w, h, src), enginetest::floatView(src)) << cohesion;
    }
}

TEST_F(FluidKirlianHost, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 37, h = 23; // not square: the transpositions swap the sides
    const Image src = streakPicture(w, h);
    for (float cohesion : {0.f, 0.3f, 0.95f, 1.f}) {
        MP_value(m_p, FluidKirlianRows::Cohesion) = cohesion;
        MP_UI_SetIdealThreadCount(1);
        const Image one = result(w, h, src);
        EXPECT_NE(one, enginetest::floatView(src)) << cohesion;
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(result(w, h, src), one) << cohesion;
        Image same = src;
        ASSERT_EQ(MP_calcPixelFluidKirlian(w, h, reinterpret_cast<float*>(same.data()),
                                           reinterpret_cast<float*>(same.data()), 6, 6, &m_p),
                  0);
        EXPECT_EQ(same, one) << "in place, " << cohesion;
    }
}

TEST_F(FluidKirlianHost, FailureAfterTheTranspositionRestoresTheSource)
{
    const int w = 18, h = 13;
    const Image src = streakPicture(w, h);
    const int failures = kirliantest::failEveryRequest(src, [&](Image& s, Image& d) {
        return MP_calcPixelFluidKirlian(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()),
                                        6, 6, &m_p);
    });
    // Plane, gradient field, the transposition's buffer and, after the source
    // was transposed, the accumulation.
    EXPECT_EQ(failures, 4);
}

// A picture of unique pixels in transposed layout, and a gradient pulling hard
// to one side: fixed-point streams (with prescaled, clamped increments) meet the
// same pixels as float streams; a wrapped increment would send them the other way.
TEST(FluidKirlianStream, FixedAndFloatAgreeAtFullPull)
{
    const int W = 64, H = 16;
    std::vector<uint16_t> image(size_t(W) * H * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(i * 97 % 65536);
    for (float pull : {-1.f, 1.f})
        for (uint16_t across : {uint16_t(0), uint16_t(65535)}) {
            std::vector<uint16_t> raw(size_t(W) * H * 3);
            for (size_t i = 0; i < raw.size(); i += 3) {
                raw[i] = across;
                raw[i + 1] = 40000;
                raw[i + 2] = 32767;
            }
            std::vector<uint16_t> prescaled = raw;
            MP_kirlianPrescaleGradient(prescaled.data(), size_t(W) * H, 2.f * pull, pull, 0.15f);
            MP_KirlianStream s;
            s.image = image.data();
            s.W = W;
            s.H = H;
            s.pullX = 2.f * pull;
            s.pullY = pull;
            s.shiftY = 0.15f;
            s.transposed = true;
            // Five samples move at most ten pixels across and two up: no edge is met.
            for (int y = 8; y < H; ++y)
                for (int x = 20; x < W - 20; ++x) {
                    s.fixedPoint = false;
                    s.gradient = raw.data();
                    const float3 f = MP_kirlianStreamAverage(s, x, y, 5);
                    s.fixedPoint = true;
                    s.gradient = prescaled.data();
                    const float3 q = MP_kirlianStreamAverage(s, x, y, 5);
                    ASSERT_EQ(f.x, q.x) << pull << " " << across << " at " << x << "," << y;
                    ASSERT_EQ(f.y, q.y);
                    ASSERT_EQ(f.z, q.z);
                }
        }
}

} // namespace
