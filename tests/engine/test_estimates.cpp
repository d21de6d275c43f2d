// Sharpen, gamma, colour and contrast estimates: the values the estimates give for
// images whose answer is known, a plain oracle of each formula with the band split
// and float order pinned to a task count, the contrast copy's size reduction and
// the tiny-image rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "engine/analysis/MP_estimates.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;
using enginetest::flatImage;
using enginetest::noisyImage;

class Estimates : public ::testing::Test {
protected:
    // The tests below change the thread count and do not set it back themselves; this member lives
    // exactly as long as one test's fixture.
    enginetest::KeepRunSettings keep;
};

// Sum of a pixel's three samples, 0 to 196605. The oracles work on this sum and bring in the
// factor 0.33333 later, which keeps their pixel differences in whole numbers.
int S(const Image& img, int w, int x, int y)
{
    const size_t i = (size_t(y) * w + x) * 3;
    return img[i] + img[i + 1] + img[i + 2];
}

// The band starts of a wave of `tasks` row bands over `h` rows (the last ends at h).
std::vector<std::pair<int, int>> Bands(int h, int tasks)
{
    std::vector<std::pair<int, int>> b;
    int start = 0;
    for (int k = 1; k <= tasks; ++k) {
        // The band ends are truncated floats: 203 rows on 3 tasks end at 67, 135 and 203. The last
        // end is set to h directly, so rounding cannot drop the final row.
        int end = k == tasks ? h : std::min(h, int(float(k) * float(h) / float(tasks)));
        // With more tasks than rows some ends coincide and those bands are left out: 11 rows on 16
        // tasks start with int(0.69) = 0, and 11 bands of one row remain.
        if (end > start) {
            b.push_back({start, end});
            start = end;
        }
    }
    return b;
}

// Oracle of the common scheme: per band a float sum over its own sampling grid,
// the band sums added in order.
float BandSum(int h, int tasks, const std::function<float(int, int)>& band)
{
    float sum = 0.f;
    // At most 32 bands are used, so 40 tasks split the rows as 32 do. Float addition depends on
    // grouping, which is why each band is summed by itself first and the totals are added from top
    // to bottom.
    for (auto [a, e] : Bands(h, std::min(tasks, 32)))
        sum += band(a, e);
    return sum;
}

float GammaOracle(const Image& img, int w, int h, int tasks)
{
    const float sum = BandSum(h, tasks, [&](int a, int e) {
        float s = 0.f;
        // The grid of every second row begins anew at the band's first row. A band starting at row
        // 67 therefore samples 67, 69 and so on, and the result depends on the split.
        for (int y = a; y < e; y += 2)
            for (int x = 0; x < w; x += 2)
                s += float(S(img, w, x, y));
        return s;
    });
    // The divisor is computed in whole numbers from the image size, not counted from the samples:
    // 301 x 203 gives 203 x 150 / 2 = 15225.
    return sum * 0.33333f * 1.5259022e-05f / float(h * (w / 2) / 2);
}

float SharpenOracle(const Image& img, int w, int h, int spacing, int tasks)
{
    const float sum = BandSum(h, tasks, [&](int a, int e) {
        float s = 0.f;
        // The rows are kept within 1 to h - 2 so that the ring around a pixel stays inside the
        // image. Clipping the first band to row 1 also moves its grid.
        for (int y = std::max(1, a); y < std::min(e, h - 1); y += spacing)
            for (int x = 1; x < w - 1; x += spacing) {
                int ring = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0)
                            ring += S(img, w, x + dx, y + dy);
                // Eight times the centre minus its eight neighbours is 0 on flat areas and on even
                // ramps. The result is at most 8 x 196605 = 1572840, below 2^24, so the conversion
                // to float is exact.
                s += float(std::abs(8 * S(img, w, x, y) - ring));
            }
        return s;
    });
    // The divisor is built for a spacing of 3 and does not change with the argument, so values for
    // spacing 1 and 3 are on different scales. For 301 x 203 it is 65 x 582 = 37830.
    return sum * 0.33333f * 1.5259022e-05f * 1.2533141f / float(((h - 2) / 3 - 2) * (6 * ((w - 2) / 3) - 12));
}

float ColorOracle(const Image& img, int w, int h, int tasks)
{
    const float sum = BandSum(h, tasks, [&](int a, int e) {
        float s = 0.f;
        for (int y = a; y < e; y += 3)
            for (int x = 0; x < w; x += 3) {
                const size_t i = (size_t(y) * w + x) * 3;
                const float avg = float(S(img, w, x, y)) * 0.33333f;
                const int t = int(avg);
                // Dividing by the pixel's own mean makes this a relative deviation, independent of
                // brightness. The added 0.001 lets a black pixel give 0 instead of 0 / 0.
                s += float(std::abs(t - img[i + 1]) + std::abs(t - img[i]) + std::abs(t - img[i + 2])) /
                     (avg + 0.001f);
            }
        return s;
    });
    return sum * 0.33333f / float(w * h / 9);
}

// Works on the reduced copy of cw x ch pixels and sums it in one run, without bands. The copy
// comes from the engine's own zoom, so the scaling itself is taken as given here.
float ContrastOracle(const Image& img, int w, int h, int cw, int ch)
{
    Image small(size_t(cw) * ch * 3);
    MP_MT_zoomPreviewPicture(img.data(), small.data(), float(cw), float(ch), float(cw), float(w), float(h), 0.f, 0.f,
                             float(w), float(h));
    float sum = 0.f;
    for (int y = 1; y <= ch - 2; ++y)
        for (int x = 1; x <= cw - 2; ++x) {
            // The weights are 1, -2, 1 across times 1, -2, 1 down. They cancel on flat areas and
            // on straight horizontal or vertical edges, leaving corners and fine texture.
            const int m = S(small, cw, x - 1, y - 1) + S(small, cw, x + 1, y - 1) + S(small, cw, x - 1, y + 1) +
                          S(small, cw, x + 1, y + 1) -
                          2 * (S(small, cw, x, y - 1) + S(small, cw, x - 1, y) + S(small, cw, x + 1, y) +
                               S(small, cw, x, y + 1)) +
                          4 * S(small, cw, x, y);
            sum += float(std::abs(m));
        }
    // Both factors reach 0 at a side of 4, so the formula needs a copy of at least 5 x 5. For 40 x
    // 30 the divisor is 26 x 216 = 5616.
    return sum * 0.33333f * 1.5259022e-05f * 1.2533141f / float((ch - 4) * (6 * cw - 24));
}

Image Textured(int w, int h, uint32_t seed)
{
    // The base pattern stays between 12000 and 44400. The offset per channel gives the colour
    // estimate something to measure, and the steps between neighbouring pixels do so for sharpness
    // and contrast.
    return noisyImage(w, h, seed, 0.03f, [](int x, int y, int c) {
        return 12000.f + 9000.f * float(c) + 150.f * float((x * 7 + y * 3) % 97);
    });
}

TEST_F(Estimates, UniformGreyHasNoEdgesColourOrStructure)
{
    const Image grey = flatImage(240, 180, 30000, 30000, 30000);
    MP_UI_SetIdealThreadCount(4);
    // Exact zero can be demanded because equal samples cancel in whole numbers before any float is
    // involved.
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(240, 180, 3, grey.data()), 0.f);
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(240, 180, grey.data()), 0.f);
    // The integer mean is taken from S x 0.33333, one below the sample here (29999):
    // each sample deviates by 3 / 29999.7, far below anything colourful.
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(240, 180, grey.data()), 0.f, 1e-4f);
    // Green 2000 lower gives a mean of 29333, deviations of 1333 + 667 + 667 and a result of about
    // 0.03.
    EXPECT_GT(MP_UI_CalcOptimizeColorValue(240, 180, flatImage(240, 180, 30000, 28000, 30000).data()), 0.02f);
}

TEST_F(Estimates, GammaOfAWhiteImageCountsTheSamplesOfEachBand)
{
    // 1000 x 1000 white: every S is 196605, and with bands of an even number of rows
    // exactly 250000 samples: 0.33333 x 196605 / 65535 = 0.99999. Bands of 125 rows
    // sample 63 rows each, 504 in all against the divisor's 500.
    const Image white = flatImage(1000, 1000, 65535, 65535, 65535);
    struct Case {
        int tasks;
        float expect;
    };
    for (const Case c : {Case{1, 0.99999f}, Case{4, 0.99999f}, Case{8, 0.99999f * 504.f / 500.f}}) {
        MP_UI_SetIdealThreadCount(c.tasks);
        const float g = MP_UI_CalcOptimizeGammaValue(1000, 1000, white.data());
        // Beyond 2^24, reached after 86 white samples, the float sum starts to round. Equality
        // with the oracle thus holds only for the same order of additions, while the value worked
        // out by hand needs a tolerance.
        EXPECT_EQ(g, GammaOracle(white, 1000, 1000, c.tasks)) << c.tasks;
        EXPECT_NEAR(g, c.expect, 1e-4f) << c.tasks;
    }
}

TEST_F(Estimates, ColourOfAKnownPixelIsAThirdOfItsRelativeDeviation)
{
    // a = 60000 x 0.33333 = 19999.8, t = 19999: (1 + 10001 + 9999) / 19999.801.
    const Image img = flatImage(300, 120, 30000, 20000, 10000);
    // One band samples 40 rows of 100 pixels, exactly the divisor 300 x 120 / 9 = 4000, so the
    // estimate equals the value of a single pixel.
    MP_UI_SetIdealThreadCount(1);
    EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(300, 120, img.data()), 0.33333f * 20001.f / 19999.801f, 1e-4f);
}

struct OracleCase {
    const char* name;
    int w, h, tasks;
};

// WithParamInterface adds GetParam without a second Test base, so the settings kept by Estimates
// apply to the parameterised cases too.
class EstimateOracle : public Estimates, public ::testing::WithParamInterface<OracleCase> {};

TEST_P(EstimateOracle, BandSplitAndFloatOrderAsPinned)
{
    const OracleCase c = GetParam();
    const Image img = Textured(c.w, c.h, 7u + uint32_t(c.w));
    MP_UI_SetIdealThreadCount(c.tasks);
    // These comparisons have no tolerance: a different band split, sampling start or order of
    // additions is meant to show up here.
    EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(c.w, c.h, img.data()), GammaOracle(img, c.w, c.h, c.tasks));
    EXPECT_EQ(MP_UI_CalcOptimizeColorValue(c.w, c.h, img.data()), ColorOracle(img, c.w, c.h, c.tasks));
    for (int spacing : {1, 3})
        EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(c.w, c.h, spacing, img.data()),
                  SharpenOracle(img, c.w, c.h, spacing, c.tasks))
            << spacing;
    // The same task count gives the same bits again.
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(c.w, c.h, 3, img.data()),
              MP_UI_CalcOptimizeSharpenValue(c.w, c.h, 3, img.data()));
}

// 301 x 203 leaves remainders on the grids of 2 and 3, and 257 rows on 8 tasks give a last band of
// 33 rows instead of 32. The names become part of the test names, so they must be unique and use
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, EstimateOracle,
                         ::testing::Values(OracleCase{"one_task", 301, 203, 1}, OracleCase{"three_tasks", 301, 203, 3},
                                           OracleCase{"eight_tasks", 256, 257, 8},
                                           OracleCase{"capped_at_32", 97, 401, 40},
                                           OracleCase{"more_tasks_than_rows", 50, 11, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Estimates, ContrastCopyIsShrunkInFivePercentSteps)
{
    // 800 x 600 -> 760 x 570 (still above 400000) -> 722 x 541.5, truncated.
    struct Case {
        int w, h, cw, ch;
    };
    MP_UI_SetIdealThreadCount(4);
    // Shrinking stops once the area is no longer above 400000: 722 x 541.5 is about 390963. The
    // two smaller images are below that from the start and keep their size.
    for (const Case c : {Case{800, 600, 722, 541}, Case{600, 400, 600, 400}, Case{40, 30, 40, 30}}) {
        const Image img = Textured(c.w, c.h, 11u);
        const float v = MP_UI_CalcOptimizeContrastValue(c.w, c.h, img.data());
        EXPECT_EQ(v, ContrastOracle(img, c.w, c.h, c.cw, c.ch)) << c.w << "x" << c.h;
        // Equality alone would also hold if both sides were 0.
        EXPECT_GT(v, 0.f);
    }
}

TEST_F(Estimates, TinyOrMissingImagesGiveTheFixedValues)
{
    struct Case {
        int w, h;
        bool null;
        // A negative number in the gamma and colour columns stands for any positive result; the
        // other values are compared exactly.
        float sharpen, gamma, colour, contrast;
    };
    const Case cases[] = {
        {4, 40, false, 0.f, -1.f, -1.f, 0.01f}, // contrast copy narrower than 5
        {40, 4, false, 0.f, -1.f, -1.f, 0.01f}, // sharpen: (4 - 2) / 3 - 2 < 1
        {1, 1, false, 0.f, 0.f, 0.f, 0.01f},    // gamma 1 x 0 / 2, colour 1 / 9
        {2, 2, false, 0.f, -1.f, 0.f, 0.01f},
        {0, 10, false, 0.f, 0.f, 0.f, 0.01f},
        {64, 64, true, 0.f, 0.f, 0.f, 0.01f},
    };
    MP_UI_SetIdealThreadCount(4);
    for (const Case& c : cases) {
        // The width of at least 1 gives the 0 x 10 case a real buffer, so it tests the zero width
        // and not a missing image.
        const Image img = flatImage(std::max(c.w, 1), c.h, 50000, 20000, 1000);
        const uint16_t* p = c.null ? nullptr : img.data();
        EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(c.w, c.h, 3, p), c.sharpen) << c.w << "x" << c.h;
        if (c.gamma >= 0.f)
            EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(c.w, c.h, p), c.gamma) << c.w << "x" << c.h;
        else
            EXPECT_GT(MP_UI_CalcOptimizeGammaValue(c.w, c.h, p), 0.f) << c.w << "x" << c.h;
        if (c.colour >= 0.f)
            EXPECT_EQ(MP_UI_CalcOptimizeColorValue(c.w, c.h, p), c.colour) << c.w << "x" << c.h;
        else
            EXPECT_GT(MP_UI_CalcOptimizeColorValue(c.w, c.h, p), 0.f) << c.w << "x" << c.h;
        // Contrast falls back to 0.01 in each of these rows, unlike the other three estimates,
        // whose fallback is 0.
        EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(c.w, c.h, p), c.contrast) << c.w << "x" << c.h;
    }
}

TEST_F(Estimates, EstimatesLeaveTheImageUntouched)
{
    const Image img = Textured(120, 90, 3u);
    // The estimates run on this copy one after another, and their results are dropped because only
    // the pixels matter here.
    Image copy = img;
    MP_UI_CalcOptimizeSharpenValue(120, 90, 3, copy.data());
    MP_UI_CalcOptimizeGammaValue(120, 90, copy.data());
    MP_UI_CalcOptimizeColorValue(120, 90, copy.data());
    MP_UI_CalcOptimizeContrastValue(120, 90, copy.data());
    EXPECT_EQ(copy, img);
}

} // namespace
