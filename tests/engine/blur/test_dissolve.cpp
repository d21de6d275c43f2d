// Dissolve: its pass count, its keep weight, the reach of one pass, and a
// result that depends neither on the number of threads nor on running in place.
#include <cstring>

#include "remap_fixture.h"

namespace {

using namespace remaptest;

MP_Params dissolveDefaults()
{
    MP_Params p = record(DissolveRows::Layer);
    p.p[DissolveRows::Radius][0] = 0.505f;
    p.p[DissolveRows::Randomness][0] = 0.5f;
    p.p[DissolveRows::Smoothing][0] = 0.25f;
    return p;
}

// Every sample distinct enough that a neighbour is recognised: x, y and channel coded.
Image coded(int w, int h)
{
    return picture(w, h, [](int x, int y, int c) { return float(x * 512 + y * 8 + c); });
}

class Dissolve : public ProgressRemapTest {
protected:
    // True when out(x, y) is (in(x + dx, y + dy) x (256 - keep) + in(x, y) x keep) >> 8
    // for one offset within +-3 (clamped at the border) in all three channels.
    static bool fromANeighbour(const Image& in, const Image& out, int w, int h, int x, int y, int keep)
    {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const uint16_t* s = at(in, w, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
                const uint16_t* own = at(in, w, x, y);
                bool all = true;
                for (int c = 0; c < 3; ++c)
                    all = all && at(out, w, x, y)[c] == ((int(s[c]) * (256 - keep) + int(own[c]) * keep) >> 8);
                if (all)
                    return true;
            }
        return false;
    }
};

TEST_F(Dissolve, DefaultsRunTwentyFivePassesAndReportEach)
{
    const Image src = coded(24, 18);
    tonetest::messages().clear();
    run(MP_calcPixelDissolve, dissolveDefaults(), src, 24, 18);
    const std::vector<float>& m = tonetest::messages();
    ASSERT_EQ(m.size(), 26u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(m[size_t(i)], float(i + 1) * 0.9f / 25.f) << i;
    EXPECT_EQ(m.back(), 1.f);
}

TEST_F(Dissolve, OnePassTakesANeighbourWithinThreeAndKeepsTheSetShare)
{
    const int w = 23, h = 37; // 37 rows over 16 bands: uneven bands
    const Image src = coded(w, h);
    const struct {
        float smoothing;
        int keep;
    } cases[] = {{0.f, 0}, {0.25f, 16}, {1.f, 64}};
    for (const auto& c : cases) {
        MP_Params p = dissolveDefaults();
        p.p[DissolveRows::Radius][0] = 0.f; // one pass
        p.p[DissolveRows::Smoothing][0] = c.smoothing;
        const Image out = run(MP_calcPixelDissolve, p, src, w, h);
        int moved = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_TRUE(fromANeighbour(src, out, w, h, x, y, c.keep)) << c.smoothing << " at " << x << "," << y;
                moved += std::memcmp(at(out, w, x, y), at(src, w, x, y), 6) != 0;
            }
        EXPECT_GT(moved, w * h / 2) << c.smoothing;
    }
}

TEST_F(Dissolve, TheSameSettingGivesTheSamePictureOnAnyThreadCountAndInPlace)
{
    const int w = 41, h = 29;
    const Image src = ramp(w, h);
    const Image four = run(MP_calcPixelDissolve, dissolveDefaults(), src, w, h);
    MP_UI_SetIdealThreadCount(1);
    EXPECT_EQ(run(MP_calcPixelDissolve, dissolveDefaults(), src, w, h), four);
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(runInPlace(MP_calcPixelDissolve, dissolveDefaults(), src, w, h), four);
    // "Zufall" changes the pattern.
    MP_Params other = dissolveDefaults();
    other.p[DissolveRows::Randomness][0] = 0.1f;
    EXPECT_NE(run(MP_calcPixelDissolve, other, src, w, h), four);
    // Opacity 0 through the blend pass gives back the source.
    MP_Params faded = dissolveDefaults();
    faded.p[DissolveRows::Layer][1] = 0.f;
    EXPECT_LE(largestDifference(run(MP_calcPixelDissolve, faded, src, w, h), src), 1);
}

TEST_F(Dissolve, AFailingBufferReturnsMinusOneAndLeavesTheDestination)
{
    const Image src = ramp(12, 10);
    for (int n : {0, 1}) {
        MP_failMemoryAfter(n);
        int32_t result = 0;
        const Image out = run(MP_calcPixelDissolve, dissolveDefaults(), src, 12, 10, &result);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << n;
        EXPECT_EQ(out, Image(src.size(), 12345)) << n;
    }
}

} // namespace
