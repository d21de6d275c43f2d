// The empty border estimate: the working size, the threshold below which no
// side is searched, bands that fail at once, limits, and the scaled series values.
#include <gtest/gtest.h>

#include <vector>

#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "support/series_fill.h"

namespace {

// Contrast pattern: (0,0) gives 2000, and (1,0) and (0,1) give 60000, so rows and columns look the
// same from all four sides.
uint16_t Checker(int, unsigned x, unsigned y, unsigned) { return (x + y) % 2 ? 60000 : 2000; }
uint16_t Flat(int, unsigned, unsigned, unsigned) { return 30000; }

// Builds an interleaved picture, three samples per pixel, row after row without padding. At a
// width of 120, pixel (1,2) starts at (2 · 120 + 1) · 3 = 723.
std::vector<uint16_t> Image(int w, int h, uint16_t (*sample)(int, unsigned, unsigned, unsigned))
{
    std::vector<uint16_t> b(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                b[(size_t(y) * w + x) * 3 + c] = sample(0, unsigned(x), unsigned(y), c);
    return b;
}

// The expected results are 1 or more, so a side still at -1 was not written.
struct Sides {
    int l = -1, r = -1, t = -1, b = -1;
};

Sides Single(float threshold, std::vector<uint16_t>& image, int w, int h, int limit)
{
    Sides s;
    CExposureSeries::CalcSingleUnusedSideValues(threshold, w, h, image.data(), limit, limit, limit, limit, &s.l, &s.r,
                                                &s.t, &s.b);
    return s;
}

TEST(UnusedSides, WorkingSizeAtMostAMegapixel)
{
    // 2000 x 1000 shrinks by 0.703 on both axes to 1406 x 703. Exactly 1000 x 1000 still passes
    // unchanged, and smaller pictures are not enlarged.
    const struct { int w, h, ew, eh; } cases[] = {{2000, 1000, 1406, 703}, {1000, 1000, 1000, 1000}, {300, 200, 300, 200}};
    for (const auto& c : cases) {
        int w = 0, h = 0;
        CExposureSeries::UnusedSidesWorkingSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

struct SearchCase {
    const char* what;
    uint16_t (*sample)(int, unsigned, unsigned, unsigned);
    float threshold;
    int limit;
    int expected;
};

TEST(UnusedSides, SideSearchTable)
{
    fixtures::InitEngine();
    // A result of 1 means no search took place. The flat picture gives 3 at threshold 1.0 but 1 at
    // 0.98, and a limit of 2 cuts that 3 down to 2.
    const SearchCase cases[] = {
        {"ratio at most 1 searches nothing", Flat, 0.98f, 50, 1},
        {"a band that fails at once", Checker, 1.0f, 50, 2},
        {"a limit of 1 searches nothing", Flat, 1.0f, 1, 1},
        // A featureless band passes, the next one does not fall below the first.
        {"flat picture stops after the second band", Flat, 1.0f, 50, 3},
        {"the limit ends the search", Flat, 1.0f, 2, 2},
    };
    for (const SearchCase& c : cases) {
        std::vector<uint16_t> image = Image(120, 80, c.sample);
        const Sides s = Single(c.threshold, image, 120, 80, c.limit);
        EXPECT_EQ(s.l, c.expected) << c.what;
        EXPECT_EQ(s.r, c.expected) << c.what;
        EXPECT_EQ(s.t, c.expected) << c.what;
        EXPECT_EQ(s.b, c.expected) << c.what;
    }
}

TEST(UnusedSides, NullPointersAreSkipped)
{
    fixtures::InitEngine();
    std::vector<uint16_t> image = Image(40, 30, Checker);
    int top = -1;
    // The top side must still get the 2 that the checker pattern gives in the table, although the
    // other three have nowhere to go.
    CExposureSeries::CalcSingleUnusedSideValues(1.0f, 40, 30, image.data(), 50, 50, 50, 50, nullptr, nullptr, &top,
                                                nullptr);
    EXPECT_EQ(top, 2);
}

// Each side's result is int(value · scale) − 5, at least 0; the return value is the scaled left one.
TEST(UnusedSides, SeriesValuesAreScaledLessFive)
{
    fixtures::InitEngine();
    CExposureSeries s;
    ASSERT_TRUE(testsupport::FillSeries(s, 120, 80, 3, {.sample = Checker}));
    int l = -1, r = -1, t = -1, b = -1;
    // Each raw side is 2, and the scales are 1 for left, 4 for right, 3 for top and 2 for bottom.
    // Right gives 8 − 5 = 3 and top 6 − 5 = 1, while left (−3) and bottom (−1) are raised to 0.
    // The return value is 2 · 1, without the five taken off.
    EXPECT_FLOAT_EQ(s.CalcUnusedSidesValues(1.0f, 1.0f, 4.0f, 3.0f, 2.0f, &l, &r, &t, &b), 2.0f);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(b, 0);
    // Without any measured buffer every side keeps 50.
    CExposureSeries empty;
    // 50 · 0.5 is returned as 25, and the left side gets 25 − 5 = 20. The other outputs may be
    // null here too.
    EXPECT_FLOAT_EQ(empty.CalcUnusedSidesValues(1.0f, 0.5f, 1, 1, 1, &l, nullptr, nullptr, nullptr), 25.0f);
    EXPECT_EQ(l, 20);
}

} // namespace
