// Lightning: the disc a step stamps (its weights, its clipping, the single pixel
// of a channel narrower than one pixel), and the host: no energy or a mask of 0
// along the line gives the source through the glow passes, coincident or hostile
// line ends leave the picture as it is, the variations differ and repeat, the
// picture is the same on every thread count and in place, the five timing lines,
// and every failed request leaving the destination untouched.
#include "engine/artistic/MP_flash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/artistic/repeatable_runs.h"

namespace {

using enginetest::Image;

std::vector<float> depositDisc(int W, int H, const MP_FlashStamp& s)
{
    std::vector<int64_t> plane(size_t(W) * H * 3, 0);
    MP_flashDepositDisc(plane.data(), W, H, s);
    const float* f = MP_kirlianDepositsToFloat(plane.data(), plane.size());
    return std::vector<float>(f, f + plane.size());
}

TEST(FlashDisc, WeightsFallWithTheFourthPowerAndClipAtTheEdges)
{
    struct Case {
        int ix, iy, r;
        float wl;
    };
    const Case cases[] = {{5, 4, 2, 2.5f}, {0, 0, 3, 3.2f}, {8, 6, 2, 2.9f}, {-2, 3, 3, 3.5f}, {4, 4, 0, 0.6f}};
    const int W = 9, H = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ix << "," << c.iy << " r " << c.r);
        const std::vector<float> plane = depositDisc(W, H, MP_FlashStamp{c.ix, c.iy, c.r, c.wl, 0.5f, 0.25f, 1.f});
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int i = x - c.ix, j = y - c.iy;
                float want = 0.f;
                if (std::abs(i) <= c.r && std::abs(j) <= c.r) {
                    const float d = float(i * i + j * j) / (c.wl * c.wl);
                    want = d < 1.f ? std::pow(1.f - d, 4.f) : 0.f;
                }
                const size_t o = (size_t(y) * W + x) * 3;
                EXPECT_NEAR(plane[o], 0.5f * want, 1e-6f) << x << "," << y;
                EXPECT_NEAR(plane[o + 1], 0.25f * want, 1e-6f);
                EXPECT_NEAR(plane[o + 2], want, 1e-6f);
            }
    }
}

TEST(FlashDisc, FarOutsideCentresDepositNothing)
{
    for (int far : {-1073741824, 1073741824}) {
        const std::vector<float> plane = depositDisc(6, 5, MP_FlashStamp{far, 2, 13, 13.f, 1.f, 1.f, 1.f});
        for (float v : plane)
            ASSERT_EQ(v, 0.f);
    }
}

// Discs go out in waves when the chunk is full and at the flush, also a wave of
// fewer discs than tasks: every disc lands once, on any thread count.
TEST(FlashDisc, EveryGatheredDiscIsDepositedOnce)
{
    enginetest::KeepRunSettings keep;
    MP_Params p;
    enginetest::clearParams(p);
    const int W = 16, H = 3;
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        MP_UI_SetIdealThreadCount(threads);
        std::vector<int64_t> plane(size_t(W) * H * 3, 0);
        std::vector<MP_FlashStamp> chunk(3);
        MP_FlashLight light(plane.data(), W, H, chunk.data(), int(chunk.size()), &p);
        for (int x = 0; x < 14; x += 3) // five discs: one full wave of three, then two
            light.stamp(MP_FlashStamp{x, 1, 0, 0.5f, 0.25f, 0.5f, 1.f});
        light.flush();
        const float* f = MP_kirlianDepositsToFloat(plane.data(), plane.size());
        for (int x = 0; x < W; ++x) {
            const size_t o = (size_t(W) + x) * 3;
            EXPECT_EQ(f[o + 2], x % 3 == 0 && x < 14 ? 1.f : 0.f) << x;
            EXPECT_EQ(f[o], x % 3 == 0 && x < 14 ? 0.25f : 0.f) << x;
        }
    }
}

// The tracer on its own: a channel that starts at NaN or far away, or steps
// out of every range, converts no such position to a pixel and deposits nothing
// outside; one that starts inside stamps there first.
TEST(FlashTracer, PositionsOutOfEveryRangeDepositNothing)
{
    const int W = 12, H = 10;
    MP_Params p;
    enginetest::clearParams(p);
    struct Case {
        float x, y, sx, sy;
        bool inside; // the first disc lies in the picture
    };
    const Case cases[] = {{NAN, 4.f, 0.5f, 0.5f, false},     {5.f, 1e20f, 0.f, 0.7f, false},
                          {-3e9f, -3e9f, 1e30f, 1e30f, false}, {5.f, 5.f, 1e30f, -1e30f, true},
                          {5.f, 5.f, NAN, NAN, true},          {INFINITY, 2.f, -INFINITY, 0.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " by " << c.sx << "," << c.sy);
        std::vector<int64_t> plane(size_t(W) * H * 3, 0);
        std::vector<MP_FlashStamp> chunk(4);
        MP_FlashLight light(plane.data(), W, H, chunk.data(), int(chunk.size()), &p);
        MP_UI_SetRandomSeed(305419896);
        _flashes = 0;
        MP_calcFlash(light, 0, W, H, &p, 2.f, 2.f, 0.02f, 0.001f, 0.5f, 0.01f, c.x, c.y, c.sx, c.sy, 1.f, 1.f, 1.f);
        light.flush();
        EXPECT_EQ(_flashes, 0);
        const float* f = MP_kirlianDepositsToFloat(plane.data(), plane.size());
        const size_t centre = (size_t(5) * W + 5) * 3;
        float total = 0.f;
        for (size_t i = 0; i < plane.size(); ++i)
            total += f[i];
        if (c.inside)
            EXPECT_NEAR(f[centre], 0.02f, 1e-6f); // the first disc alone, at the channel's energy
        else
            EXPECT_EQ(total, 0.f);
    }
}

class FlashHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(FlashRows::Layer);
        using namespace FlashRows;
        MP_value(m_p, Width) = 0.25f;
        MP_value(m_p, Energy) = 0.75f;
        MP_value(m_p, Division) = 0.6f;
        MP_value(m_p, Aura) = 0.5f;
        MP_value(m_p, Dynamics) = 0.5f;
        MP_value(m_p, Variation) = 0.f;
        float* line = MP_row(m_p, Line);
        line[0] = 0.5f;
        line[1] = 0.1f;
        line[2] = 0.5f;
        line[3] = 0.8f;
        float* tint = MP_row(m_p, Tint);
        tint[2] = 0.31f;
        tint[3] = 0.31f;
        tint[4] = 0.35f;
    }
    int run(int w, int h, Image& src, Image& dst, std::string* out = nullptr)
    {
        testing::internal::CaptureStdout();
        const int r = MP_calcPixelFlash(w, h, reinterpret_cast<float*>(src.data()),
                                        reinterpret_cast<float*>(dst.data()), 6, 6, &m_p);
        const std::string printed = testing::internal::GetCapturedStdout();
        if (out)
            *out = printed;
        return r;
    }
    Image runOn(int w, int h, const Image& src, std::string* out = nullptr)
    {
        Image s = src, d(src.size(), 7);
        EXPECT_EQ(run(w, h, s, d, out), 0);
        EXPECT_EQ(s, src);
        return d;
    }
};

Image dusk(int w, int h)
{
    return enginetest::noisyImage(w, h, 17, 0.01f, [=](int x, int y, int c) {
        return 4000.f + 9000.f * float(y) / float(h) + 1500.f * float(c) + 40.f * float(x % 7);
    });
}

// The brightest pixel's rise over the source, summed over the channels.
int largestRise(const Image& src, const Image& out)
{
    int best = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        int rise = 0;
        for (int c = 0; c < 3; ++c)
            rise += int(out[i + c]) - int(src[i + c]);
        best = std::max(best, rise);
    }
    return best;
}

TEST_F(FlashHost, BoltBrightensThePictureAndPrintsFiveTimingLines)
{
    const int w = 90, h = 70;
    const Image src = dusk(w, h);
    std::string out;
    const Image d = runOn(w, h, src, &out);
    EXPECT_GT(largestRise(src, d), 3 * 20000);
    // Light only adds (the aura's running sums may fall a rounding below 0).
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_GE(d[i] + 1, enginetest::floatView(src[i])) << i;
    const std::regex lines("( *[0-9]+\\.[0-9]{2} ms Clear Buffer\r\n)( *[0-9]+\\.[0-9]{2} ms Calc Streaks\r\n)"
                           "( *[0-9]+\\.[0-9]{2} ms Add Streaks to Image\r\n)"
                           "( *[0-9]+\\.[0-9]{2} ms gauss-soften Aura\r\n)"
                           "( *[0-9]+\\.[0-9]{2} ms Add Aura to Image\r\n)");
    EXPECT_TRUE(std::regex_match(out, lines)) << out;
}

TEST_F(FlashHost, NoEnergyGivesTheSourceThroughTheGlowPasses)
{
    const int w = 40, h = 30;
    const Image src = dusk(w, h);
    MP_value(m_p, FlashRows::Energy) = 0.f;
    EXPECT_EQ(runOn(w, h, src), enginetest::floatView(src));
}

TEST_F(FlashHost, CoincidentOrHostileEndsLeaveThePictureUnchanged)
{
    const int w = 33, h = 21;
    const Image src = dusk(w, h);
    struct Ends {
        float x1, y1, x2, y2;
        bool unchanged; // no line at all; a far one only draws no bolt
    };
    const Ends cases[] = {{0.4f, 0.4f, 0.4f, 0.4f, true}, {0.f, 0.f, 0.f, 0.f, true},
                          {NAN, 0.1f, 0.5f, 0.8f, true},  {0.5f, 0.1f, INFINITY, 0.8f, true},
                          {3e38f, 0.1f, 0.5f, 0.8f, true}, {1e8f, 0.1f, 0.5f, 0.8f, false}, {1e30f, 0.1f, 0.5f, 0.8f, true},
                          {0.5f, -1e6f, 0.5f, 0.8f, false}};
    for (const Ends& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x1 << "," << e.y1 << " to " << e.x2 << "," << e.y2);
        float* line = MP_row(m_p, FlashRows::Line);
        line[0] = e.x1;
        line[1] = e.y1;
        line[2] = e.x2;
        line[3] = e.y2;
        const Image want = e.unchanged ? src : enginetest::floatView(src);
        std::string out;
        EXPECT_EQ(runOn(w, h, src, &out), want);
        EXPECT_NE(out.find(" ms Clear Buffer\r\n"), std::string::npos) << out;
        Image same = src;
        ASSERT_EQ(run(w, h, same, same), 0);
        EXPECT_EQ(same, want);
    }
}

TEST_F(FlashHost, VariationsDifferAndEachRepeats)
{
    const int w = 80, h = 60;
    const Image src = dusk(w, h);
    const Image first = runOn(w, h, src);
    EXPECT_EQ(runOn(w, h, src), first);
    MP_value(m_p, FlashRows::Variation) = 1.f;
    const Image last = runOn(w, h, src);
    EXPECT_EQ(runOn(w, h, src), last);
    EXPECT_NE(first, last);
    EXPECT_GT(largestRise(src, last), 3 * 20000);
}

TEST_F(FlashHost, MaskOfZeroAlongTheLineLeavesTheBoltOut)
{
    const int w = 60, h = 50;
    const Image src = dusk(w, h);
    // An additive area in the left corner: the mask is 0 along the vertical line at x = 0.5.
    enginetest::setGeometrySet(m_p, FlashRows::Geometry, 0, 1, 0.08f, 0.1f, 0.05f, 0.05f);
    EXPECT_EQ(runOn(w, h, src), enginetest::floatView(src));
    // Where the area covers the line the bolt is drawn, blended with the mask.
    enginetest::setGeometrySet(m_p, FlashRows::Geometry, 0, 1, 0.5f, 0.5f, 0.5f, 1.f);
    EXPECT_GT(largestRise(src, runOn(w, h, src)), 3 * 20000);
}

TEST_F(FlashHost, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 150, h = 130;
    const Image src = dusk(w, h);
    MP_value(m_p, FlashRows::Division) = 1.f; // many branches
    MP_value(m_p, FlashRows::Width) = 0.6f;
    for (float opacity : {100.f, 60.f}) {
        SCOPED_TRACE(opacity);
        MP_row(m_p, FlashRows::Layer)[1] = opacity;
        enginetest::expectSameOnEveryThreadCountAndInPlace(
            src, [&](const Image& in) { return runOn(w, h, in); }, [&](Image& same) { return run(w, h, same, same); });
    }
}

TEST_F(FlashHost, EveryFailedRequestLeavesTheDestinationUntouched)
{
    const int w = 24, h = 20;
    const Image src = dusk(w, h);
    enginetest::setGeometrySet(m_p, FlashRows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.4f);
    const int failures = enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return run(w, h, s, d); });
    EXPECT_GE(failures, 3); // the light plane, the effect image and the disc chunk
}

} // namespace
