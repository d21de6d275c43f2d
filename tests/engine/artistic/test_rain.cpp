// Rain: the drop count, the straight and slanted streaks and their wrap, full
// transparency scaling only the pixels under streaks by 16383/16384, the grey
// the rain mixes towards, the caller's source never written, the same picture on
// every thread count and in place, the layer blend over the untouched source, a
// failed copy request giving -1 before anything is drawn, and hostile controls.
#include "engine/artistic/MP_rain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/artistic/repeatable_runs.h"

namespace {

using enginetest::Image;
namespace Rows = RainRows;

Image scene(int w, int h)
{
    return enginetest::noisyImage(w, h, 17, 0.01f, [=](int x, int y, int c) {
        return 9000.f + 30000.f * float(x) / float(w) + 2000.f * float(c) + 50.f * float(y % 5);
    });
}

// The pixels an image differs from another in, as (column, row).
std::set<std::pair<int, int>> touched(const Image& a, const Image& b, int w)
{
    std::set<std::pair<int, int>> out;
    for (size_t i = 0; i < a.size(); i += 3)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])
            out.insert({int(i / 3 % size_t(w)), int(i / 3 / size_t(w))});
    return out;
}

TEST(RainDrops, CountFollowsTheDensity)
{
    EXPECT_EQ(MP_rainDropCount(1000.f, 1000.f, 0.495f), 50005);
    EXPECT_EQ(MP_rainDropCount(1000.f, 1000.f, 1.f), 100000);
    EXPECT_EQ(MP_rainDropCount(1000.f, 1000.f, 0.f), 1000);
    EXPECT_EQ(MP_rainDropCount(6000.f, 4000.f, 1.f), 500000);
    EXPECT_EQ(MP_rainDropCount(1000.f, 1000.f, NAN), 1000);
}

TEST(RainDrops, StreaksRunStraightDownOrOneColumnPerRowAndWrap)
{
    const int w = 12, h = 10;
    const Image black(size_t(w) * h * 3, 0);
    struct Case {
        float slant;
        std::set<std::pair<int, int>> pixels;
    };
    // A drop at column 3 exactly, row 2, six rows long: the first step has weight 0.
    const MP_RainDrop drop{3.f, 2.f, 0.4f, 6.f};
    std::set<std::pair<int, int>> down, right, left;
    for (int s = 1; s < 6; ++s) {
        down.insert({3, 2 + s}), down.insert({4, 2 + s});
        right.insert({3 + s, 2 + s}), right.insert({4 + s, 2 + s});
        left.insert({(3 - s + w) % w, 2 + s}), left.insert({(4 - s + w) % w, 2 + s});
    }
    for (const Case& c : {Case{0.f, down}, Case{1.f, right}, Case{-1.f, left}}) {
        SCOPED_TRACE(c.slant);
        Image img = black;
        MP_rainDrawDrop(img.data(), w, h, c.slant, drop);
        EXPECT_EQ(touched(img, black, w), c.pixels);
        for (uint16_t v : img)
            ASSERT_LE(v, 52428) << "the rain mixes towards 80 % grey";
    }
    // A long slanted streak on a narrow picture wraps round both edges.
    Image img = black;
    MP_rainDrawDrop(img.data(), 5, 4, 1.f, MP_RainDrop{1.5f, 3.f, 0.4f, 30.f});
    const std::set<std::pair<int, int>> lit = touched(img, Image(img.size(), 0), 5);
    EXPECT_EQ(lit.size(), 20u) << "every pixel of the 5 x 4 picture";
}

class Rain : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Rows::Layer, MP_calcPixelRain);
        enginetest::setSliders(m_p, {{Rows::Density, 0.495f}, {Rows::Length, 0.4f}, {Rows::Direction, 0.39f},
                                     {Rows::Transparency, 0.5f}});
    }
};

TEST_F(Rain, FullTransparencyOnlyScalesThePixelsUnderStreaks)
{
    const int w = 40, h = 30;
    const Image src = enginetest::flatImage(w, h, 60000, 30000, 1000);
    MP_value(m_p, Rows::Transparency) = 1.f;
    MP_value(m_p, Rows::Density) = 0.1f; // about one streak step per pixel: many are left alone
    const Image d = hostRunOn(w, h, src);
    // Each pixel is its source scaled by 16383/16384 once per streak step over it.
    const auto scaled = [](int v, int k) {
        for (int i = 0; i < k; ++i)
            v = (16383 * v) >> 14;
        return v;
    };
    int under = 0;
    for (size_t i = 0; i < d.size(); i += 3) {
        int k = 0;
        while (k < 400 && scaled(60000, k) > d[i])
            ++k;
        ASSERT_EQ(d[i], scaled(60000, k)) << i / 3;
        EXPECT_EQ(d[i + 1], scaled(30000, k)) << i / 3;
        EXPECT_EQ(d[i + 2], scaled(1000, k)) << i / 3;
        under += k > 0;
    }
    EXPECT_GT(under, int(d.size() / 3 / 4));
    EXPECT_LT(under, int(d.size() / 3 * 9 / 10));
}

TEST_F(Rain, StreaksLightenADarkPictureTowardsGrey)
{
    const int w = 50, h = 40;
    const Image src = enginetest::flatImage(w, h, 0, 0, 0);
    MP_value(m_p, Rows::Transparency) = 0.f;
    const Image d = hostRunOn(w, h, src);
    int lit = 0;
    for (size_t i = 0; i < d.size(); i += 3) {
        ASSERT_LE(d[i], 52428);
        EXPECT_EQ(d[i], d[i + 1]);
        EXPECT_EQ(d[i], d[i + 2]);
        lit += d[i] > 0;
    }
    EXPECT_GT(lit, int(d.size() / 3 / 4));
}

TEST_F(Rain, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 131, h = 83;
    expectRepeatableAtOpacities(w, h, scene(w, h), Rows::Layer, {100.f, 60.f});
}

TEST_F(Rain, HalfOpacityLaysTheRainOverTheUntouchedSource)
{
    const int w = 50, h = 40;
    const Image src = scene(w, h);
    const Image full = hostRunOn(w, h, src);
    MP_row(m_p, Rows::Layer)[1] = 50.f;
    Image same = src;
    ASSERT_EQ(hostRun(w, h, same, same), 0);
    EXPECT_EQ(same, hostRunOn(w, h, src));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(same[i]), 0.5f * (float(src[i]) + float(full[i])), 1.5f) << i;
}

TEST_F(Rain, AFailedCopyRequestGivesMinusOneBeforeAnythingIsDrawn)
{
    const int w = 24, h = 20;
    const Image src = scene(w, h);
    for (float opacity : {100.f, 50.f}) {
        MP_row(m_p, Rows::Layer)[1] = opacity;
        // The fixture checks source and destination after each failed run.
        const int failures =
            enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); });
        EXPECT_EQ(failures, 1) << opacity;
    }
}

TEST_F(Rain, HostileControlsAndTinyPicturesGiveAPicture)
{
    struct Case {
        int w, h;
        float density, length, direction, transparency;
    };
    const Case cases[] = {{1, 1, 1.f, 1.f, 0.f, 0.f},        {3, 2, 0.f, 1.f, 1.f, 0.f},
                          {17, 9, NAN, NAN, NAN, NAN},        {17, 9, 1e30f, 1e30f, -1e30f, -1e30f},
                          {9, 300, 1.f, 1.f, 1.f, 0.f},       {300, 2, 1.f, 1.f, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        enginetest::setSliders(m_p, {{Rows::Density, c.density}, {Rows::Length, c.length},
                                     {Rows::Direction, c.direction}, {Rows::Transparency, c.transparency}});
        const Image src = scene(c.w, c.h);
        Image same = src;
        EXPECT_EQ(hostRun(c.w, c.h, same, same), 0);
        EXPECT_EQ(hostRunOn(c.w, c.h, src), same);
    }
}

} // namespace
