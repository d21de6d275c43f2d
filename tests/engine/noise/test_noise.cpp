// Noise grid and denoise estimate: the grid's cell layout, bands and spread on
// images built cell by cell, the fall-back cell, the rectangle measure against a
// plain oracle, estimates proportional to a known Gaussian sigma, the 33 % pass
// threshold, the whole-image measures and the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/MP_preview.h"

namespace {

using Image = std::vector<uint16_t>;

class Noise : public ::testing::Test {
protected:
    void SetUp() override { savedThreads_ = MP_UI_GetIdealThreadCount(); }
    void TearDown() override { MP_UI_SetIdealThreadCount(savedThreads_); }
    int savedThreads_ = 1;
};

Image Flat(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

// A flat grey image with independent Gaussian noise of the given sigma per sample.
Image GaussianNoise(int w, int h, double sigma, uint32_t seed, double mean = 32768.0)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma);
    Image px(size_t(w) * h * 3);
    for (auto& v : px)
        v = uint16_t(std::clamp(std::lround(mean + n(rng)), 0L, 65535L));
    return px;
}

void Set(Image& img, int w, int x, int y, uint16_t v)
{
    for (int c = 0; c < 3; ++c)
        img[(size_t(y) * w + x) * 3 + c] = v;
}

int S(const Image& img, int w, int x, int y)
{
    const size_t i = (size_t(y) * w + x) * 3;
    return img[i] + img[i + 1] + img[i + 2];
}

// Plain oracle of the rectangle measure, in double precision.
double RectOracle(const Image& img, int w, int h, int x1, int x2, int y1, int y2, int step)
{
    const int x0 = std::max(1, x1), xe = std::min(x2, w - 1), y0 = std::max(1, y1), ye = std::min(y2, h - 1);
    const int s = std::max(1, step);
    double sum = 0;
    for (int y = y0; y < ye; y += s)
        for (int x = x0; x < xe; x += s) {
            const int m = S(img, w, x - 1, y - 1) + S(img, w, x + 1, y - 1) + S(img, w, x - 1, y + 1) +
                          S(img, w, x + 1, y + 1) - 2 * (S(img, w, x, y - 1) + S(img, w, x - 1, y) +
                                                         S(img, w, x + 1, y) + S(img, w, x, y + 1)) +
                          4 * S(img, w, x, y);
            sum += std::abs(m);
        }
    const int d = ((ye - y0 - 2) / s - 2) * (6 * ((xe - x0 - 2) / s) - 12);
    return sum * 0.33333 / 65535.0 * std::sqrt(std::numbers::pi / 2) / d * 10.0;
}

TEST_F(Noise, BandLimitsFollowThePercentTable)
{
    const int expect[7] = {6400, 13568, 21504, 29952, 39168, 49152, 59392};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(MP_NoiseGridBandLimit(k), expect[k - 1]);
    EXPECT_EQ(MP_NoiseGridBandLimit(0), 0);
    EXPECT_EQ(MP_NoiseGridBandLimit(8), 0);
}

TEST_F(Noise, ThousandSquareGivesFortyNineCellsARow)
{
    const int w = 1000, h = 1000;
    Image img = GaussianNoise(w, h, 300.0, 1); // range well under 6400: band 1 everywhere
    MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
    EXPECT_EQ(NoiseGridam, 49 * 49);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 0); // 2401 cells in band 1 already exceed 15
    EXPECT_FLOAT_EQ(NoiseGridx1[0], 0.0f);
    EXPECT_FLOAT_EQ(NoiseGridx2[0], 20.0f / 1000.0f);
    EXPECT_FLOAT_EQ(NoiseGridx1[1], 20.0f / 1000.0f);
    EXPECT_FLOAT_EQ(NoiseGridx1[48], 960.0f / 1000.0f);
    EXPECT_FLOAT_EQ(NoiseGridy1[49], 20.0f / 1000.0f); // second row of cells
    for (int i = 0; i < NoiseGridam; ++i)
        ASSERT_EQ(NoiseGridk[i], 1);
}

TEST_F(Noise, UniformImageFallsBackToTheCentreCell)
{
    const int w = 600, h = 400;
    Image img = Flat(w, h, 30000);
    MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_EQ(NoiseGridkspread, 1);
    EXPECT_FLOAT_EQ(NoiseGridx1[0], float(300 - 20) / 600.0f);
    EXPECT_FLOAT_EQ(NoiseGridy2[0], float(200 + 20) / 400.0f);
    EXPECT_EQ(MP_MT_GetGridDeNoiseValue(w, h, img.data(), 1), 0.0f);
}

TEST_F(Noise, NearBlackAndNearWhiteCellsGetNoBand)
{
    const int w = 400, h = 400;
    for (double mean : {500.0, 64700.0}) {
        Image img = GaussianNoise(w, h, 100.0, 3, mean);
        MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
        EXPECT_EQ(NoiseGridam, 1) << mean; // only the fall-back cell
    }
}

// A blown white area of an 8-bit photo (read as value x 256: white 65280) is flat
// only because its noise is clipped away: none of its cells is taken, the noisy
// rest is. A photo blown throughout has no grid to measure and its grid estimate
// says so (NaN) instead of reading clean.
TEST_F(Noise, BlownCellsAreNeverFlat)
{
    const int w = 500, h = 500;
    Image img = GaussianNoise(w, h, 12.0 * 256.0, 9);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = img[(size_t(y) * w + x) * 3 + c];
                v = uint16_t(std::min(65280, 65280 + (int(v) - 32768) / 2));
            }
    MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
    EXPECT_FALSE(NoiseGridAllClipped);
    ASSERT_GT(NoiseGridam, 100);
    for (int i = 0; i < NoiseGridam; ++i)
        EXPECT_FALSE(NoiseGridx2[i] * w <= 200.0f && NoiseGridy2[i] * h <= 200.0f) << "cell " << i;
    EXPECT_GT(MP_MT_GetGridDeNoiseValue(w, h, img.data(), 1), 0.0f);

    for (auto& v : img)
        v = uint16_t(std::min(65280, 65280 + (int(v) - 32768) / 2));
    MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
    EXPECT_TRUE(NoiseGridAllClipped);
    EXPECT_TRUE(std::isnan(MP_MT_GetGridDeNoiseValue(w, h, img.data(), 1)));
}

// A box blur of radius r, edges repeated: what a strong denoise leaves of white
// noise is its coarse part, blotches a few pixels wide.
Image BoxBlur(const Image& img, int w, int h, int r)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                double sum = 0.0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        sum += img[(size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))) * 3 + c];
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(std::lround(sum / double((2 * r + 1) * (2 * r + 1))));
            }
    return out;
}

// The result's noise as seen: on the windows chosen flat in the source, the
// variance about a plane, so the coarse blotches a denoise leaves count, which the
// fine measure all but misses. On white noise it reads what the fine measure
// reads; on the blurred result it reads the true remaining noise within 25 % where
// the fine measure reads under a third of it; with a source blown throughout, or
// on a result of another size, it reads nothing (NaN). test_seennoise.cpp holds
// the scenes of several areas.
TEST_F(Noise, TheSeenNoiseReadsWhatADenoiseLeaves)
{
    const int w = 400, h = 300;
    const Image source = GaussianNoise(w, h, 10.0 * 257.0, 17);
    MP_UI_FindBestDeNoiseRectangles(w, h, source.data());
    const float fineSource = MP_MT_GetOptimizeDeNoiseValue(w, h, source.data(), 1);
    EXPECT_NEAR(MP_MT_GetSeenDeNoiseValue(w, h, source.data()) / fineSource, 1.0f, 0.1f);
    const Image result = BoxBlur(source, w, h, 2);
    double sq = 0.0;
    for (uint16_t v : result)
        sq += (double(v) - 32768.0) * (double(v) - 32768.0);
    const float truth = MP_NoiseValueOfSigma(float(std::sqrt(sq / double(result.size()))));
    const float fine = MP_MT_GetOptimizeDeNoiseValue(w, h, result.data(), 1);
    const float seen = MP_MT_GetSeenDeNoiseValue(w, h, result.data());
    EXPECT_LT(fine, truth / 3.0f);
    EXPECT_NEAR(seen / truth, 1.0f, 0.25f);

    const Image white = Flat(w, h, 65280);
    MP_UI_FindBestDeNoiseRectangles(w, h, white.data());
    EXPECT_TRUE(std::isnan(MP_MT_GetSeenDeNoiseValue(w, h, result.data())));
    MP_UI_FindBestDeNoiseRectangles(w, h, source.data());
    EXPECT_TRUE(std::isnan(MP_MT_GetSeenDeNoiseValue(w, h - 1, result.data())));
}

// Builds a 1000 x 1000 uniform image (no cell qualifies) and gives chosen cells a
// brightness range: one pixel of the cell's window raised by `range` x 3 / 3.
struct CellPainter {
    int w = 1000, h = 1000;
    Image img = Flat(1000, 1000, 32768);
    void Range(int cellX, int cellY, int range)
    {
        const int xc = 10 + 20 * cellX, yc = 10 + 20 * cellY;
        Set(img, w, xc, yc, uint16_t(32768 + range));
    }
};

TEST_F(Noise, CellsTakeTheFirstBandTheirRangeFits)
{
    CellPainter p;
    p.Range(0, 0, 6399);  // band 1
    p.Range(1, 0, 6400);  // band 2
    p.Range(2, 0, 21503); // band 3
    p.Range(3, 0, 29951); // band 4
    MP_UI_FindBestDeNoiseRectangles(p.w, p.h, p.img.data());
    ASSERT_EQ(NoiseGridam, 4);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_EQ(NoiseGridk[1], 2);
    EXPECT_EQ(NoiseGridk[2], 3);
    EXPECT_EQ(NoiseGridk[3], 4);
    EXPECT_EQ(NoiseGridkmin, 1);
}

TEST_F(Noise, SpreadSearchCases)
{
    struct Case {
        int band2, band3, band4, spread;
    };
    // 10 + 10 in bands 2 and 3: s = 0 counts 10, s = 1 counts 20 > 15 -> 1.
    // 5 cells in band 4 only: s = 0 counts all of them -> 1, not 0.
    // 16 in band 2: s = 0 already exceeds 15 -> 0.
    for (const Case c : {Case{10, 10, 0, 1}, Case{0, 0, 5, 1}, Case{16, 0, 0, 0}}) {
        CellPainter p;
        int cell = 0;
        auto paint = [&](int n, int range) {
            for (int i = 0; i < n; ++i, ++cell)
                p.Range(cell % 49, cell / 49, range);
        };
        paint(c.band2, 10000);
        paint(c.band3, 20000);
        paint(c.band4, 25000);
        MP_UI_FindBestDeNoiseRectangles(p.w, p.h, p.img.data());
        EXPECT_EQ(NoiseGridam, c.band2 + c.band3 + c.band4);
        EXPECT_EQ(NoiseGridkspread, c.spread) << c.band2 << "/" << c.band3 << "/" << c.band4;
    }
}

TEST_F(Noise, RectangleMeasureMatchesOracle)
{
    const int w = 120, h = 90;
    Image img = GaussianNoise(w, h, 900.0, 9);
    struct Rect {
        int x1, x2, y1, y2, step;
    };
    for (const Rect r : {Rect{0, 40, 0, 30, 1}, Rect{50, 119, 20, 89, 1}, Rect{10, 110, 5, 85, 2},
                         Rect{-5, 200, -5, 200, 3}}) {
        const float got = MP_CalcOptimizeDeNoiseValuePattern3x3(r.x1, r.x2, r.y1, r.y2, w, h, r.step, img.data());
        EXPECT_NEAR(got, RectOracle(img, w, h, r.x1, r.x2, r.y1, r.y2, r.step), 1e-4 * got) << r.x1 << "," << r.y1;
    }
    // Too small to normalise: measured as 0.
    EXPECT_EQ(MP_CalcOptimizeDeNoiseValuePattern3x3(10, 14, 10, 40, w, h, 1, img.data()), 0.0f);
    EXPECT_EQ(MP_CalcOptimizeDeNoiseValuePattern3x3(10, 40, 10, 40, w, h, 1, nullptr), 0.0f);
}

// Immerkaer's estimate is linear in sigma: doubling the noise doubles the level.
TEST_F(Noise, EstimateIsProportionalToGaussianSigma)
{
    const int w = 1100, h = 1100; // above 1102500 pixels: no size damping
    MP_UI_SetIdealThreadCount(4);
    float levels[3];
    const double sigmas[3] = {250.0, 500.0, 1000.0};
    for (int i = 0; i < 3; ++i) {
        Image img = GaussianNoise(w, h, sigmas[i], 40u + unsigned(i));
        MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
        levels[i] = MP_MT_GetGridDeNoiseValue(w, h, img.data(), 1);
    }
    EXPECT_GT(levels[0], 0.0f);
    EXPECT_NEAR(levels[1] / levels[0], 2.0, 0.06);
    EXPECT_NEAR(levels[2] / levels[0], 4.0, 0.12);
}

// The whole-image measure equals 10 x sigma(R+G+B) / 3 / 65535 for white noise
// (Immerkaer), here sigma(R+G+B) = sqrt(3) sigma.
TEST_F(Noise, WholeImageMeasureRecoversSigma)
{
    const int w = 400, h = 300;
    const double sigma = 800.0;
    Image img = GaussianNoise(w, h, sigma, 77);
    const double expect = 10.0 * std::sqrt(3.0) * sigma / 3.0 / 65535.0;
    MP_UI_SetIdealThreadCount(3);
    const float ui = MP_UI_CalcOptimizeDeNoiseValue(w, h, img.data(), 1);
    const float mt = MP_MT_CalcOptimizeDeNoiseValue(w, h, img.data(), 1, 3);
    EXPECT_NEAR(ui, expect, 0.04 * expect);
    EXPECT_NEAR(mt, expect, 0.04 * expect);
    // Same split, same sum: repeatable to the bit; other splits agree closely.
    EXPECT_EQ(MP_MT_CalcOptimizeDeNoiseValue(w, h, img.data(), 1, 3), mt);
    MP_UI_SetIdealThreadCount(1);
    EXPECT_NEAR(MP_MT_CalcOptimizeDeNoiseValue(w, h, img.data(), 1, 3), mt, 1e-5 * mt);
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(w, h, img.data(), 0), ui, 1e-5 * ui); // step 0 means 1
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(w, h, img.data(), 2), ui, 0.08 * ui);
}

TEST_F(Noise, AllMasksIgnoreFlatAndRampImages)
{
    const int w = 64, h = 48;
    Image ramp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Set(ramp, w, x, y, uint16_t(1000 + 300 * x + 100 * y));
    for (int mask : {3, 5, 7, 4})
        EXPECT_EQ(MP_MT_CalcOptimizeDeNoiseValue(w, h, ramp.data(), 1, mask), 0.0f) << mask;
    Image noisy = GaussianNoise(w, h, 500.0, 5);
    for (int mask : {3, 5, 7})
        EXPECT_GT(MP_MT_CalcOptimizeDeNoiseValue(w, h, noisy.data(), 1, mask), 0.0f) << mask;
    EXPECT_GT(VarianceSum, 0.0f);
}

// The 33 % pass runs only above 1049 x 1050: afterwards the grid holds the
// measures of the third-size copy instead of the full-size ones.
TEST_F(Noise, ThirdSizePassThreshold)
{
    for (auto [w, h, third] : {std::tuple{1050, 1050, false}, std::tuple{1050, 1051, true}}) {
        Image img = GaussianNoise(w, h, 600.0, 8);
        MP_UI_FindBestDeNoiseRectangles(w, h, img.data());
        MP_MT_GetGridDeNoiseValue(w, h, img.data(), 1);
        int mw = w, mh = h;
        Image measured = img;
        if (third) {
            mw = int(0.333f * float(w));
            mh = int(0.333f * float(h));
            measured.assign(size_t(mw) * mh * 3, 0);
            MP_MT_zoomPreviewPicture(img.data(), measured.data(), float(mw), float(mh), float(mw), float(w),
                                     float(h), 0.f, 0.f, float(w), float(h));
        }
        for (int i : {0, NoiseGridam / 2, NoiseGridam - 1}) {
            const int x1 = int(float(mw) * NoiseGridx1[i]), x2 = int(float(mw) * NoiseGridx2[i]);
            const int y1 = int(float(mh) * NoiseGridy1[i]), y2 = int(float(mh) * NoiseGridy2[i]);
            EXPECT_EQ(NoiseGridv[i], MP_CalcOptimizeDeNoiseValuePattern3x3(x1, x2, y1, y2, mw, mh, 1, measured.data()))
                << w << "x" << h << " cell " << i;
        }
    }
}

TEST_F(Noise, SmallImagesReportDampedLevels)
{
    // Same noise, a quarter of 1102500 pixels: the level is halved (sqrt of the share),
    // measured without a grid.
    Image big = GaussianNoise(1050, 1050, 700.0, 12);
    Image small = GaussianNoise(525, 525, 700.0, 13);
    NoiseGridam = 0;
    const float vb = MP_MT_GetGridDeNoiseValue(1050, 1050, big.data(), 1);
    NoiseGridam = 0;
    const float vs = MP_MT_GetGridDeNoiseValue(525, 525, small.data(), 1);
    EXPECT_NEAR(vs / vb, 0.5, 0.03);
    EXPECT_EQ(MP_MT_GetGridDeNoiseValue(0, 10, small.data(), 1), 0.0f);
}

// The automatic denoise's level is not damped: the same noise reads the same on a
// small image, and on white noise it sits where the grid estimate sat on a photo of
// about one megapixel.
TEST_F(Noise, AutomaticLevelDoesNotDependOnImageSize)
{
    Image big = GaussianNoise(1333, 750, 700.0, 12);
    Image small = GaussianNoise(256, 256, 700.0, 13);
    MP_UI_FindBestDeNoiseRectangles(1333, 750, big.data());
    const float grid = MP_MT_GetGridDeNoiseValue(1333, 750, big.data(), 1);
    const float vb = MP_MT_GetOptimizeDeNoiseValue(1333, 750, big.data(), 1);
    const float vs = MP_MT_GetOptimizeDeNoiseValue(256, 256, small.data(), 1);
    EXPECT_NEAR(vs / vb, 1.0, 0.03);
    EXPECT_NEAR(vb / grid, 1.0, 0.04);
    EXPECT_EQ(MP_MT_GetOptimizeDeNoiseValue(0, 10, small.data(), 1), 0.0f);
}

TEST_F(Noise, DetailValue)
{
    Image flat = Flat(20, 20, 5000);
    EXPECT_EQ(MP_UI_CalcDetailValue(20, 2, flat.data(), 1), 0.0f);
    EXPECT_EQ(MP_UI_CalcDetailValue(20, 20, flat.data(), 1), 0.0f);
    Image noisy = GaussianNoise(40, 30, 2000.0, 2);
    EXPECT_GT(MP_UI_CalcDetailValue(40, 30, noisy.data(), 0), 0.0f);
}

TEST_F(Noise, OverlayWithoutGridGreysEverything)
{
    const int w = 60, h = 40;
    NoiseGridam = 0;
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = 60000;
        img[i + 1] = 1000;
        img[i + 2] = 20000;
    }
    MP_UI_ShowDeNoiseRectangles(w, h, img.data());
    const int luma = (60000 + 20000 + 2 * 1000) >> 2;
    const uint16_t grey = uint16_t(((luma - 32767) >> 2) + 32767);
    for (uint16_t v : img)
        ASSERT_EQ(v, grey);
}

TEST_F(Noise, OverlayKeepsCellsAndDrawsTheirBorder)
{
    const int w = 200, h = 200;
    Image img = Flat(w, h, 10000);
    NoiseGridam = 1;
    NoiseGridk[0] = 1;
    NoiseGridkmin = 1;
    NoiseGridkspread = 0;
    NoiseGridx1[0] = NoiseGridy1[0] = 0.3f;
    NoiseGridx2[0] = NoiseGridy2[0] = 0.7f;
    MP_UI_ShowDeNoiseRectangles(w, h, img.data());
    EXPECT_EQ(img[(size_t(100) * w + 100) * 3], 10000);  // inside: colour kept
    EXPECT_NE(img[(size_t(5) * w + 5) * 3], 10000);      // far outside: grey
    EXPECT_NE(img[(size_t(5) * w + 5) * 3], 53739);
    int border = 0;
    for (int x = 0; x < w; ++x)
        border += img[(size_t(100) * w + x) * 3] == 53739;
    EXPECT_GE(border, 2 * 3); // left and right, at least 2d + 3 = 3 pixels wide each
}

} // namespace
