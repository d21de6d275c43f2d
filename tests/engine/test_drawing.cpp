// The interface's small graphs: markers clip at the border, lines stop short of
// their end point, the grid lights every second pixel, the gradation graph marks
// where the curve leaves the range, and the histogram smooths, scales without its
// end bins and accumulates. Buffers are allocated to their exact size, so the
// sanitizer build catches a stray write.
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/views/MP_drawing.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

struct Rgb48 {
    int W, H;
    std::vector<unsigned short> px;
    Rgb48(int w, int h, unsigned short v = 0) : W(w), H(h), px(size_t(w) * size_t(h) * 3, v) {}
    unsigned short at(int x, int y, int c = 0) const { return px[(size_t(y) * size_t(W) + size_t(x)) * 3 + size_t(c)]; }
    unsigned short* data() { return px.data(); }
    // The columns of row y whose first channel is set.
    std::vector<int> SetColumns(int y) const
    {
        std::vector<int> out;
        for (int x = 0; x < W; ++x)
            if (at(x, y) != 0)
                out.push_back(x);
        return out;
    }
};

TEST(Drawing, PointAtTheCornerIsCentredOneInAndClipped)
{
    Rgb48 b(12, 12);
    MP_paintPoint(0, 0, b.W, b.H, b.W, 4, b.data());
    for (int y = 0; y < b.H; ++y)
        for (int x = 0; x < b.W; ++x) {
            const unsigned short expected = (x > 5 || y > 5) ? 0 : (x == 5 || y == 5) ? 0x3FFF : 0xFFFF;
            ASSERT_EQ(b.at(x, y, 1), expected) << x << "," << y;
        }
    Rgb48 half(12, 12, 0x1000);
    MP_paintPointOpacity(6, 6, half.W, half.H, half.W, 1, 0.5f, half.data());
    EXPECT_EQ(half.at(6, 6), (128 * 0xFFFF + 0x1000 * 128) >> 8);
    EXPECT_EQ(half.at(5, 5), (128 * 0x3FFF + 0x1000 * 128) >> 8);
    EXPECT_EQ(half.at(4, 4), 0x1000);
}

TEST(Drawing, LinesVisitTheFloorOfTheirLengthFromTheStart)
{
    struct Case {
        float x0, y0, x1, y1;
        std::vector<int> row0;  // set columns of row 0
    } cases[] = {
        {0, 0, 10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 0, 0.5f, 0, {}},
        {3, 0, 3, 0, {3}},
        {-5, 0, 3, 0, {0, 1, 2}},  // clipped at the left border
    };
    for (const Case& c : cases) {
        Rgb48 b(16, 4);
        ASSERT_EQ(MP_lineToBuffer(b.data(), b.W, b.H, 9, 9, 9, c.x0, c.y0, c.x1, c.y1), 0);
        EXPECT_EQ(b.SetColumns(0), c.row0) << c.x0 << "->" << c.x1;
    }
    Rgb48 thick(16, 4);
    MP_lineToBuffer3x3(thick.data(), thick.W, thick.H, 9, 9, 9, 4, 1, 7, 1);
    EXPECT_EQ(thick.SetColumns(2), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(MP_lineToBuffer(nullptr, 4, 4, 0, 0, 0, 0, 0, 1, 1), -2);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, 4, 4, 4, 0, 0, 0, 0, 1, 1, 0), -2);

    // The ARGB line makes at most H steps: a vertical line of 10 in a 3-row picture.
    std::vector<uint32_t> argb(size_t(5) * 3, 0);
    MP_lineToArgbPitchBuffer(argb.data(), 5, 4, 3, 1, 2, 1, 0, 1, 10, 3);
    EXPECT_EQ(argb[1], 0xFF010203u);
    EXPECT_EQ(argb[5 + 1], 0xFF010203u);
    EXPECT_EQ(argb[10 + 1], 0xFF010203u);
    EXPECT_EQ(argb[4], 0u);  // the pitch's spare column
}

TEST(Drawing, GridLightsEverySecondPixelOfItsLines)
{
    Rgb48 b(101, 101);
    MP_UI_paintGrid(b.data(), b.W, b.H, b.W, 4);
    for (int line : {0, 25, 50, 75, 100}) {
        const unsigned short expected = (line == 0 || line == 100) ? 0xBFFF : 24575;
        EXPECT_EQ(b.at(2, line), expected) << line;
        EXPECT_EQ(b.at(line, 2), expected) << line;
        EXPECT_EQ(b.at(3, line), 0) << line;
    }
    EXPECT_EQ(b.at(2, 24), 0);
    // No division draws nothing (it has no line position).
    Rgb48 none(9, 9);
    MP_UI_paintGrid(none.data(), none.W, none.H, none.W, 0);
    MP_UI_paintGrid(none.data(), none.W, none.H, none.W, -1);
    EXPECT_EQ(none.px, std::vector<unsigned short>(none.px.size(), 0));
}

TEST(Drawing, GradationCurveAboveTheRangeIsOrangeInTheTopRows)
{
    const float nodes[12] = {0, 0, 0.2f, 0.6f, 0.4f, 1.3f, 0.6f, 1.3f, 0.8f, 0.6f, 1, 0};
    struct Case {
        int kind;
        unsigned short g, b;
    } cases[] = {{0, 22000, 16000}, {1, 11000, 8000}};
    for (const Case& c : cases) {
        Rgb48 b(100, 60);
        ASSERT_EQ(MP_UI_paintGradationsSpline(b.data(), b.W, b.H, b.W, nodes, c.kind), 0);
        EXPECT_EQ(b.at(50, 0, 0), 52000) << c.kind;
        EXPECT_EQ(b.at(50, 0, 1), c.g) << c.kind;
        EXPECT_EQ(b.at(50, 0, 2), c.b) << c.kind;
        EXPECT_EQ(b.at(50, 1, 1), c.g) << c.kind;
    }
    EXPECT_EQ(MP_UI_paintGradationsSpline(nullptr, 4, 4, 4, nodes, 0), -2);
}

TEST(Drawing, LatitudeAndSuperquadricPictures)
{
    const int W = 40, H = 40;
    std::vector<uint32_t> p(size_t(W) * H);
    ASSERT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(p.data(), W, H, W, 1.0f), 0);
    EXPECT_EQ(p[size_t(H - 1) * W], 0xFF2E2E2Eu);                          // x^1 is 0 at column 0
    EXPECT_EQ(p[size_t(H - 1) * W + 1], 0xFF000000u | 6u * 0x010101u);      // column 1: its bottom row
    EXPECT_EQ(p[size_t(H / 2 - 2) * W + W / 2], 0xFF2E2E2Eu);               // above the diagonal
    EXPECT_EQ(p[size_t(H / 2 + 1) * W + W / 2], 0xFF000000u | 127u * 0x010101u);  // below it: the ramp

    ASSERT_EQ(MP_UI_argb_paintSuperquadricKernel(p.data(), W, H, W, 2.0f), 0);
    for (int x = 0; x <= W - 2; ++x)
        ASSERT_EQ(p[size_t(H / 2) * W + size_t(x)], 0xFFFFFFFFu) << x;
    EXPECT_EQ(p[size_t(0) * W + W / 2], 0xFFFFFFFFu);  // the axis
    EXPECT_EQ(p[size_t(2) * W + 2], 0xFF2E2E2Eu);      // a corner stays outside the shape
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(nullptr, W, H, W, 2.0f), -2);

    float low = -1, high = -1;
    EXPECT_EQ(MP_UI_calcHDRDynamik(nullptr, &low, &high), 1.0);
    EXPECT_FALSE(std::isnan(low) || std::isnan(high));
}

// ---- Histogram ---------------------------------------------------------------------------------

constexpr uint32_t kBackground = 0xFF202020u;
uint32_t Grey(int column, int W) { return 0xFF000000u | uint32_t(int(float(column) / float(W) * 255.0f)) * 0x010101u; }

struct Picture {
    int W, H;
    std::vector<uint32_t> px;
    Picture(int w, int h) : W(w), H(h), px(size_t(w) * size_t(h), 0) {}
    uint32_t at(int x, int y) const { return px[size_t(y) * size_t(W) + size_t(x)]; }
};

// A grey image: `share` of its rows at value v, the rest black.
Rgb48 Greys(unsigned short v, double share)
{
    Rgb48 img(600, 600);
    const int rows = int(img.H * share);
    for (int y = img.H - rows; y < img.H; ++y)
        for (int x = 0; x < img.W; ++x)
            for (int c = 0; c < 3; ++c)
                img.px[(size_t(y) * img.W + x) * 3 + c] = v;
    return img;
}

// Luminance is the green sample, so a grey's bin is exact.
class Histogram : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_GetLuminanzConvRGB(&saved_[0], &saved_[1], &saved_[2]);
        MP_UI_SetLuminanzConvRGB(0.0f, 1.0f, 0.0f);
    }
    void TearDown() override { MP_UI_SetLuminanzConvRGB(saved_[0], saved_[1], saved_[2]); }

private:
    float saved_[3] = {};
};

int Draw(const Rgb48& img, Picture& p, int cumulative = 0)
{
    return MP_UI_calcHistogram(img.px.data(), p.px.data(), p.W, img.W, img.H, p.W, p.H, 1, 0, 0, 0, cumulative, 1);
}

TEST_F(Histogram, SmoothsOverThreeBinsAt256ButNotAt40)
{
    const Rgb48 img = Greys(32768, 1.0);
    Picture wide(256, 100), narrow(40, 100);
    ASSERT_EQ(Draw(img, wide), 0);
    ASSERT_EQ(Draw(img, narrow), 0);
    // The grey spike sits in the middle bin; its neighbour is filled only when
    // smoothed (the rising curve is drawn in the column before the spike).
    EXPECT_EQ(wide.at(127, 98), Grey(127, 256));
    EXPECT_EQ(narrow.at(19, 98), 0xFFFFFFFFu);
    EXPECT_EQ(narrow.at(21, 98), kBackground);
}

TEST_F(Histogram, BlackSpikeDoesNotSetTheScale)
{
    // Three quarters black: bin 0 holds three times the grey bin, yet the grey
    // column reaches the top and the spike is cut there.
    const Rgb48 img = Greys(32768, 0.25);
    Picture p(40, 100);
    ASSERT_EQ(Draw(img, p), 0);
    EXPECT_EQ(p.at(19, 2), 0xFFFFFFFFu);  // the curve rising to the grey bin's top
    EXPECT_EQ(p.at(20, 2), 0xFFFFFFFFu);
    EXPECT_EQ(p.at(2, 2), kBackground);  // bins 1 and 2 are empty
}

TEST_F(Histogram, CumulativeCurveReachesTheTopAtTheEndOfTheScaledRange)
{
    const Rgb48 img = Greys(16384, 1.0);
    Picture plain(40, 100), summed(40, 100);
    ASSERT_EQ(Draw(img, plain), 0);
    ASSERT_EQ(Draw(img, summed, 1), 0);
    EXPECT_EQ(plain.at(38, 0), kBackground);
    EXPECT_EQ(summed.at(38, 0), Grey(38, 40));
}

TEST_F(Histogram, EmptyTinyAndFailedPictures)
{
    Picture p(40, 100);
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, p.px.data(), p.W, 0, 0, p.W, p.H, 1, 1, 1, 1, 0, 1), -2);
    EXPECT_EQ(p.at(0, 99), 0xFF606060u);  // the empty frame's grid
    EXPECT_EQ(p.at(1, 99), kBackground);
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, nullptr, 4, 4, 4, 4, 4, 1, 1, 1, 1, 0, 1), -2);

    // Pictures under 5 pixels: the grid's step is at least one pixel, so the call ends.
    const Rgb48 img = Greys(40000, 0.5);
    for (int side : {1, 2, 4}) {
        Picture tiny(side, side);
        EXPECT_EQ(Draw(img, tiny), 0) << side;
    }

    MP_failMemoryAfter(2);
    Picture failed(40, 100);
    EXPECT_EQ(Draw(img, failed), -1);
    MP_failMemoryAfter(-1);
    EXPECT_EQ(failed.at(0, 99), 0xFF606060u);
}

} // namespace
