// The merge record's fusions: averages of equal weights in the integer, 16-bit
// twin and 32-bit plain paths, the floor of small weights, the stretch and
// gamma of the 32-bit fusion, the metric and spline paths without NaN, weight
// normalisation in both modes, the depth map, the luminance map, the metrics
// and the sigmoid coefficients, and the refusals that leave buffers untouched.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_curvetables.h"
#include "engine/hdr/MP_fusion.h"
#include "engine_fixture.h"

namespace {

using enginetest::KeepSetting;

// A series of `n` exposures, w x h, each pixel of exposure k given by `value`.
struct Series {
    int w, h;
    // These vectors own the pixels and data only points into them. A copied Series would still
    // point into the original, and a test that replaces a vector's contents must keep its length
    // so the storage stays put.
    std::vector<std::vector<uint16_t>> images;
    std::vector<std::vector<uint16_t>> weights;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> result;
    std::vector<uint16_t> depth;
    MP_HDR_DATA data;

    Series(int width, int height, int n) : w(width), h(height), images(n), weights(n), manual(n)
    {
        // Zeroing leaves the slots from n on, and fibitmap, as null pointers; a test that wants
        // float output attaches its bitmap itself.
        std::memset(&data, 0, sizeof(data));
        data.width = w;
        data.height = h;
        for (int k = 0; k < n; ++k) {
            images[k].assign(size_t(w) * h * 3, 0);
            // Equal weights by default, so a test that leaves them alone expects the plain mean of
            // its exposures.
            weights[k].assign(size_t(w) * h, 1000);
            manual[k].assign(size_t(w) * h, 0);
            data.image[k] = images[k].data();
            data.weightmap[k] = weights[k].data();
            data.manualweightmap[k] = manual[k].data();
        }
        // The 7 marks result and depth samples that were never written; the refusal test looks for
        // it.
        result.assign(size_t(w) * h * 3, 7);
        depth.assign(size_t(w) * h, 7);
        data.result = result.data();
        data.depthmap = depth.data();
    }
    void grey(int k, int pixel, uint16_t v) { std::fill_n(images[k].begin() + pixel * 3, 3, v); }
};

// Keeps the fusion settings of the process around each test and starts from a neutral state: plain
// averaging, metric 0, gamma 1 and proportional normalisation. Tests that need another path change
// the setting in their own body, after SetUp.
class FusionTest : public ::testing::Test {
protected:
    KeepSetting<float> multiplier{MP_UI_GetIntegralHDRMultiplier, MP_UI_SetIntegralHDRMultiplier};
    KeepSetting<int> metric{MP_UI_GetIntegralHDRFusionMetric, MP_UI_SetIntegralHDRFusionMetric};
    KeepSetting<float> gamma{MP_UI_GetHDRGammaValue, MP_UI_SetHDRGammaValue};
    KeepSetting<int> normalize{MP_UI_GetHDRNormalizeMode, MP_UI_SetHDRNormalizeMode};
    void SetUp() override
    {
        MP_UI_SetIntegralHDRMultiplier(0.f);
        MP_UI_SetIntegralHDRFusionMetric(0);
        MP_UI_SetHDRGammaValue(1.f);
        MP_UI_SetHDRNormalizeMode(0);
        // Runs before every test, so the table a fusion may read is always built from the same
        // argument.
        MP_Pre_calcPixelMWtable(0.5f);
    }
};

// Owns its bitmap and frees it at the end of the scope. Series only borrows the pointer, so no
// fusion may run on the record after this object is gone, and it must not be copied, or the bitmap
// would be unloaded twice.
struct FloatImage {
    FIBITMAP* bitmap;
    FloatImage(int w, int h) : bitmap(FreeImage_AllocateT(FIT_RGBF, w, h)) {}
    ~FloatImage() { FreeImage_Unload(bitmap); }
    // Channel c of engine pixel (x, y): FreeImage rows are bottom-up.
    float at(int x, int y, int c) const
    {
        const int h = int(FreeImage_GetHeight(bitmap));
        // Engine row 0 is the last scanline, h - 1, and x * 3 + c steps through the interleaved
        // float channels.
        return reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, h - 1 - y))[x * 3 + c];
    }
};

// Pixel 0 black and pixel 1 white in both exposures pin the pixel-mean range to
// 0..1, so with gamma 1 the other pixels show the fused values unchanged.
struct AverageCase {
    uint16_t a, b;
    uint16_t weightA, weightB;
};

TEST_F(FusionTest, EqualWeightsGiveTheAverageIn16And32Bits)
{
    // With weights 0 and 0 the 16-bit result is still the mean, because small weights are raised
    // to a floor, while the float result is 0. The last case has very unequal weights but equal
    // values, so the mean holds anyway.
    const AverageCase cases[] = {{1000, 3000, 1000, 1000}, {0, 65535, 40000, 40000}, {20000, 22000, 0, 0},
                                 {500, 60000, 31, 31},     {12345, 12345, 5, 60000}};
    for (const AverageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " w " << c.weightA << "/" << c.weightB);
        Series s(3, 1, 2);
        // Pixel 0 needs no call, as the constructor fills the images with black.
        s.grey(1, 1, 65535);
        s.grey(0, 1, 65535);
        s.grey(0, 2, c.a);
        s.grey(1, 2, c.b);
        s.weights[0][2] = c.weightA;
        s.weights[1][2] = c.weightB;
        MP_UI_calcHDRfusion(&s.data, 0, 1);
        // Fixed point with 13 fractional bits: a weight of 8192 x e / sum loses up to one part in 4096.
        const double mean = (c.a + c.b) / 2.0, tolerance = mean / 2048.0 + 2.0;
        // Sample 6 is the red of pixel 2. For 0 and 65535 the mean is 32767.5 and the tolerance
        // 18.
        EXPECT_NEAR(s.result[6], mean, tolerance);
        EXPECT_EQ(s.result[6], s.result[8]);

        FloatImage f(3, 1);
        s.data.fibitmap = f.bitmap;
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 1, -1), 0);
        const double wa = std::max(0, int(c.weightA)), wb = std::max(0, int(c.weightB));
        // The float path uses the weights as they are, with no floor, so a zero sum has to be
        // caught and gives 0. The range is pinned to 0..1, which leaves division by 65535 as the
        // only scaling.
        const double expected = wa + wb > 0 ? (c.a * wa + c.b * wb) / (wa + wb) / 65535.0 : 0.0;
        EXPECT_NEAR(f.at(2, 0, 1), expected, 1e-5);
        EXPECT_FLOAT_EQ(f.at(0, 0, 0), 0.f);
        EXPECT_FLOAT_EQ(f.at(1, 0, 2), 1.f);

        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        EXPECT_NEAR(s.result[6], mean, tolerance);
    }
}

TEST_F(FusionTest, OneExposureIsStretchedToFullRangeWithGamma)
{
    MP_UI_SetHDRGammaValue(2.2f);
    Series s(3, 2, 1);
    const uint16_t values[6] = {10000, 20000, 30000, 40000, 50000, 30000};
    for (int i = 0; i < 6; ++i)
        s.grey(0, i, values[i]);
    // Only red changes, to 36000. The pixel's mean becomes 32000, still inside 10000 to 50000, so
    // the stretch limits do not move.
    s.images[0][5 * 3] = 36000; // a tinted pixel: its channels keep their own offsets
    FloatImage f(3, 2);
    s.data.fibitmap = f.bitmap;
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 2, -1), 0);
    const float lo = 10000.f / 65535.f, hi = 50000.f / 65535.f;
    // In 16-bit terms this is ((v - 10000) / 40000)^2.2: 30000 gives 0.5^2.2, about 0.218, and
    // 36000 gives 0.65^2.2, about 0.388. The max keeps a channel below the lowest mean from
    // putting a negative base into pow.
    auto expect = [&](uint16_t v) { return std::pow(std::max(0.f, (v / 65535.f - lo) / (hi - lo)), 2.2f); };
    EXPECT_FLOAT_EQ(f.at(0, 0, 0), 0.f);
    EXPECT_NEAR(f.at(1, 1, 1), 1.f, 1e-5);
    EXPECT_NEAR(f.at(2, 0, 2), expect(30000), 1e-5);
    EXPECT_NEAR(f.at(2, 1, 0), expect(36000), 1e-5);
}

TEST_F(FusionTest, EmptyMeanRangeKeepsValuesAndAppliesGamma)
{
    MP_UI_SetHDRGammaValue(2.f);
    // All pixel means are equal, so the range hi - lo is 0 and stretching would divide by it. The
    // value is kept and only gamma applies: 0.4578 squared is about 0.2096.
    Series s(2, 2, 2);
    for (int i = 0; i < 4; ++i) {
        s.grey(0, i, 30000);
        s.grey(1, i, 30000);
    }
    FloatImage f(2, 2);
    s.data.fibitmap = f.bitmap;
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 2, -1), 0);
    const float v = 30000.f / 65535.f;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_NEAR(f.at(x, y, 0), v * v, 1e-6);
}

// The metric (multiplier 1) and spline (other multipliers) paths, with a metric
// that sums to 0 (7): every value stays finite, the zero-sum pixels are 0.
TEST_F(FusionTest, MetricAndSplinePathsStayFinite)
{
    // Metric 7 is 0 for any colour, so its weights add up to 0 and an unguarded division would
    // give NaN. The other metrics take the same paths with non-zero weights.
    const struct {
        float multiplier;
        int metric;
    } cases[] = {{1.f, 0}, {1.f, 3}, {1.f, 7}, {2.5f, 0}, {2.5f, 6}, {31.f, 1}, {3.f, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiplier << " metric " << c.metric);
        MP_UI_SetIntegralHDRMultiplier(c.multiplier);
        MP_UI_SetIntegralHDRFusionMetric(c.metric);
        Series s(4, 1, 3);
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i)
                s.grey(k, i, uint16_t(5000 + 15000 * k + 3000 * i));
        // One exposure drops out at pixel 3 while the other two keep their weight, so a single
        // zero is covered as well as a zero sum.
        s.weights[1][3] = 0;
        FloatImage f(4, 1);
        s.data.fibitmap = f.bitmap;
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 1, -1), 0);
        for (int x = 0; x < 4; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_TRUE(std::isfinite(f.at(x, 0, ch)));
                if (c.metric == 7) {
                    EXPECT_EQ(f.at(x, 0, ch), 0.f);
                }
            }
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        if (c.metric == 7) {
            EXPECT_EQ(s.result[0], 0);
        }
    }
}

TEST_F(FusionTest, RefusalsLeaveEveryBufferAsItWas)
{
    // Each of the two exposures lacks a different map, which leaves none usable; an exposure
    // counts only when its image, weights and manual weights are all present.
    Series none(2, 2, 2);
    none.data.manualweightmap[0] = nullptr; // exposure 0 incomplete
    none.data.weightmap[1] = nullptr;       // exposure 1 incomplete
    MP_UI_calcHDRfusion(&none.data, 0, 2);
    MP_UI_calcHDRfusionIntegral(&none.data, 0, 2);
    MP_UI_calcDepthMapFusion(&none.data, 0, 2, 0);
    EXPECT_EQ(none.result, std::vector<uint16_t>(12, 7));
    EXPECT_EQ(none.depth, std::vector<uint16_t>(4, 7));

    Series blank(2, 2, 0);
    MP_UI_calcHDRLuminanceMap(&blank.data, 0, 2);
    EXPECT_EQ(blank.result, std::vector<uint16_t>(12, 7));

    FloatImage wrong(3, 2); // not the record's size
    Series s(2, 2, 1);
    s.data.fibitmap = wrong.bitmap;
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 2, -1), -2);
    s.data.fibitmap = nullptr;
    // A missing bitmap returns 0, the same as success, so the status alone does not tell that
    // anything was written.
    EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 2, -1), 0);
    EXPECT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 2, -1), 0);
}

TEST_F(FusionTest, BothBitmapFusionsRefuseTheSameArguments)
{
    using Fusion = int (*)(MP_HDR_DATA*, int32_t, int32_t, int32_t);
    struct Call {
        const char* what;
        FREE_IMAGE_TYPE type;
        int w, h;
        int32_t first, end;
        // A bitmap of the wrong size or type gives -2, while a row range with nothing in it is no
        // error and gives 0.
        int status;
    };
    const Call calls[] = {
        {"not the record's size", FIT_RGBF, 3, 2, 0, 2, -2}, {"not float RGB", FIT_RGB16, 2, 2, 0, 2, -2},
        {"no row", FIT_RGBF, 2, 2, 1, 1, 0},                  {"rows past the end", FIT_RGBF, 2, 2, 2, 5, 0},
    };
    // Both fusions share one signature, so the same table runs through either and their refusals
    // cannot drift apart unnoticed.
    for (Fusion fusion : {Fusion(MP_UI_calcHDRfusionIntegralf32toFiBitmap), Fusion(MP_UI_calcHDRfusionf64toFiBitmap)}) {
        for (const Call& c : calls) {
            SCOPED_TRACE(c.what);
            Series s(2, 2, 1);
            s.grey(0, 0, 30000);
            FIBITMAP* bitmap = FreeImage_AllocateT(c.type, c.w, c.h);
            ASSERT_NE(bitmap, nullptr);
            // Pitch times height also takes in the padding at the row ends, so a stray write there
            // is caught too.
            const unsigned bytes = FreeImage_GetPitch(bitmap) * FreeImage_GetHeight(bitmap);
            std::memset(FreeImage_GetBits(bitmap), 0x5a, bytes);
            s.data.fibitmap = bitmap;
            EXPECT_EQ(fusion(&s.data, c.first, c.end, -1), c.status);
            const std::vector<uint8_t> unchanged(bytes, 0x5a);
            EXPECT_EQ(0, std::memcmp(FreeImage_GetBits(bitmap), unchanged.data(), bytes)) << "the bitmap was written";
            FreeImage_Unload(bitmap);
        }
        EXPECT_EQ(fusion(nullptr, 0, 2, -1), 0);
    }
}

TEST_F(FusionTest, DoublePrecisionTwinStretchesLikeTheFloatFusion)
{
    // Black and white in pixels 0 and 1 pin the range again, so pixel 2 shows the bare mean of
    // 10000 and 30000, which is 20000 / 65535.
    Series s(3, 1, 2);
    s.grey(0, 1, 65535);
    s.grey(1, 1, 65535);
    s.grey(0, 2, 10000);
    s.grey(1, 2, 30000);
    FloatImage f(3, 1);
    s.data.fibitmap = f.bitmap;
    ASSERT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 1, -1), 0);
    EXPECT_NEAR(f.at(2, 0, 0), 20000.0 / 65535.0, 1e-6);
    EXPECT_FLOAT_EQ(f.at(1, 0, 0), 1.f);
}

TEST_F(FusionTest, ProportionalNormalisationSumsToFullScaleAndSaturates)
{
    Series s(4, 1, 3);
    // Rows are exposures and columns are pixels, so each column is normalised by itself: a single
    // weight, a 1 to 3 split, all zero, and all at maximum.
    const uint16_t maps[3][4] = {{32768, 100, 0, 65535}, {0, 300, 0, 65535}, {0, 0, 0, 65535}};
    for (int k = 0; k < 3; ++k)
        std::copy(maps[k], maps[k] + 4, s.weights[k].begin());
    MP_UI_normalizeWeightmaps(&s.data, 0, 1, 0);
    EXPECT_EQ(s.weights[0][0], 65535); // 65536 would wrap to 0
    EXPECT_EQ(s.weights[1][0], 0);
    // The sum 400 gives the factor 16777216 / 400 = 41943. Then 100 x 41943 >> 8 is 16383 and 300
    // x 41943 >> 8 is 49151, together 65534; the tolerance covers what both roundings lose.
    EXPECT_NEAR(s.weights[0][1] + s.weights[1][1], 65536, 4);
    EXPECT_NEAR(s.weights[1][1], 3 * s.weights[0][1], 3);
    // A pixel whose weights are all zero has no factor to divide out and stays 0.
    EXPECT_EQ(s.weights[0][2], 0);
    // The factor is 85 instead of 85.33, so each map gets 21759 and not the exact third, 21845.
    EXPECT_EQ(s.weights[2][3], (65535 * (16777216 / 196605)) >> 8); // the integer factor rounds down

    Series single(2, 1, 1);
    // Two values replace two, so the vector reuses its storage and the pointer in data stays
    // valid. With a single exposure the weights are left as they are, not raised to full scale.
    single.weights[0] = {123, 456};
    MP_UI_normalizeWeightmaps(&single.data, 0, 1, 0);
    EXPECT_EQ(single.weights[0], (std::vector<uint16_t>{123, 456}));
}

TEST_F(FusionTest, WinnerNormalisationMarksTheLargestWeight)
{
    MP_UI_SetHDRNormalizeMode(1);
    const struct {
        // Value 0 makes the last map the fallback and 1 the first. It matters only when the
        // largest weight is small, and even then the fallback wins only if it holds that largest
        // weight.
        int fallback;
        uint16_t w[3];
        uint16_t expected[3];
    } cases[] = {
        {0, {300, 900, 900}, {0, 65535, 65535}}, // a tie: both win
        {0, {100, 200, 250}, {0, 0, 65535}},     // all small: the last (fallback) map holds the largest
        {0, {250, 200, 100}, {0, 0, 0}},         // all small and the fallback does not hold it
        {1, {250, 200, 100}, {65535, 0, 0}},     // the first map is the fallback
        {1, {5000, 200, 100}, {65535, 0, 0}},
    };
    for (const auto& c : cases) {
        Series s(1, 1, 3);
        for (int k = 0; k < 3; ++k)
            s.weights[k][0] = c.w[k];
        MP_UI_normalizeWeightmaps(&s.data, 0, 1, c.fallback);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.weights[k][0], c.expected[k]) << c.w[0] << " " << c.w[1] << " " << c.w[2] << " map " << k;
    }
}

TEST_F(FusionTest, DepthMapTiesGoToTheFirstExposure)
{
    // Depth falls evenly from the first exposure to the last: of three, the winners give 65535,
    // 32767 and 0, and invert mirrors that. A single exposure has no span to divide by and gives
    // 0.
    const struct {
        int n;
        uint16_t w[3];
        // A manual weight of 500 lets exposure 0 win over 900, although 100 + 500 is only 600, so
        // it does not act as a plain addition to the weight.
        int16_t manual0;
        int invert;
        uint16_t expected;
    } cases[] = {
        {3, {500, 500, 500}, 0, 0, 65535}, {3, {500, 500, 500}, 0, 1, 0},   {3, {100, 900, 500}, 0, 0, 32767},
        {3, {100, 200, 900}, 0, 0, 0},     {3, {100, 200, 900}, 0, 1, 65535}, {3, {100, 900, 500}, 500, 0, 65535},
        {1, {100, 0, 0}, 0, 0, 0},         {2, {10, 20, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Series s(1, 1, c.n);
        for (int k = 0; k < c.n; ++k)
            s.weights[k][0] = c.w[k];
        s.manual[0][0] = c.manual0;
        MP_UI_calcDepthMapFusion(&s.data, 0, 1, c.invert);
        EXPECT_EQ(s.depth[0], c.expected) << c.w[0] << " " << c.w[1] << " " << c.w[2] << " inv " << c.invert;
    }
}

TEST_F(FusionTest, LuminanceMapRunsFromMagentaToRed)
{
    Series s(3, 1, 3);
    for (int k = 0; k < 3; ++k) {
        // Pixel 0 stays black in all three exposures and supplies the magenta end of the scale.
        s.grey(k, 1, 65535);
        s.grey(k, 2, 32768);
    }
    MP_UI_calcHDRLuminanceMap(&s.data, 0, 1);
    EXPECT_EQ(std::vector<uint16_t>(s.result.begin(), s.result.begin() + 3), (std::vector<uint16_t>{65535, 0, 65535}));
    // Index 255: t = 4.98 between yellow and red.
    const float f = 255.f / 256.f * 5.f - 4.f;
    EXPECT_EQ(s.result[3], 65535);
    // Here f is 0.98046875, so green is 0.01953125 x 65535, cut down to 1279. White stops just
    // short of pure red because index 255 is divided by 256.
    EXPECT_EQ(s.result[4], uint16_t((1.f - f) * 65535.f));
    EXPECT_EQ(s.result[5], 0);
    EXPECT_EQ(s.result[7], 65535); // index 127: t = 2.48, between cyan and green
}

TEST(FusionMetric, TableOfMetrics)
{
    const float r = 0.2f, g = 0.5f, b = 0.8f;
    // The factor 0.33333 must be used as written: an exact third differs by about one part in
    // 100000, more than EXPECT_FLOAT_EQ allows. Here mean is 0.499995 and root about 0.7106.
    const float mean = (r + g + b) * 0.33333f, prod = r * g * b, root = std::sqrt(mean * 0.99f + 0.01f);
    // The array position is the metric number. Entry 7 is the constant 0 that the zero-sum cases
    // above rely on.
    const float expected[8] = {1 - mean,
                               (1 - prod) * (1 - prod),
                               1 - r,
                               (1 - root) * (1 - mean),
                               (1 - mean) * 0.1f + root * 0.9f * (1 - prod),
                               (1 - mean) * 0.1f + mean * 0.9f * (1 - prod),
                               (1 - mean) * (1 - mean) * root * (1 - prod),
                               0.f};
    for (int m = 0; m < 8; ++m)
        EXPECT_FLOAT_EQ(MP_calcHDRfusionMetricValue(m, r, g, b), expected[m]) << m;
    // A number outside the table gives weight 0 instead of falling back to another metric.
    EXPECT_EQ(MP_calcHDRfusionMetricValue(-1, r, g, b), 0.f);
}

TEST(FusionSigmoid, CoefficientsAcrossTheSlider)
{
    // k is smallest in the middle of the slider and equal at both ends, while m falls from 1.732
    // to 0.01. The middle m of 0.871 is exactly halfway between those two.
    const struct {
        float s, k, m;
    } cases[] = {{0.5f, 0.1f, 0.871f}, {0.f, 0.8f, 1.732f}, {1.f, 0.8f, 0.01f}};
    for (const auto& c : cases) {
        float k = 0, m = 0, low = 0, high = 0;
        MP_calcHDRSigmoidCoefficients(&k, &m, &low, &high, c.s);
        EXPECT_NEAR(k, c.k, 1e-6);
        EXPECT_NEAR(m, c.m, 1e-6);
        // low and high are the sigmoid 1 / (m x exp(-k x) + 1) at x = -5 and x = 5. In the middle
        // of the slider they are about 0.41 and 0.65.
        EXPECT_NEAR(low, 1.f / (c.m * std::exp(5.f * c.k) + 1.f), 1e-6);
        EXPECT_NEAR(high, 1.f / (c.m * std::exp(-5.f * c.k) + 1.f), 1e-6);
        // Holds as long as k and m are both positive; with k at 0 the two ends would coincide.
        EXPECT_LT(low, high);
    }
}

} // namespace
