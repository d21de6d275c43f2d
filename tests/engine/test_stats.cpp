// Luminance statistics: the three means against a double-precision oracle and
// the documented values, the luminance range, the border colour's bands and
// clamp, and the white point from a picture or a temperature; empty images and
// null buffers everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine_fixture.h"

namespace {

// The luminance weights and the thread count are engine-wide settings that outlive a test. The
// fixture sets known weights before each test and puts the earlier ones back afterwards, so a test
// may switch weights without affecting the next one.
class Stats : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The weights must be read before the next line replaces them, or TearDown would restore
        // the test's own values.
        MP_UI_GetLuminanzConvRGB(&r_, &g_, &b_);
        MP_UI_SetLuminanzConv(1); // 0.3333, 0.3334, 0.3333
    }
    void TearDown() override { MP_UI_SetLuminanzConvRGB(r_, g_, b_); }
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    float r_ = 0, g_ = 0, b_ = 0;
};

// Fills a w x h RGB picture from a linear congruential generator. The unsigned arithmetic wraps
// modulo 2^32, so the same seed gives the same picture on every platform.
std::vector<uint16_t> noise(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> px(size_t(w) * h * 3);
    for (auto& v : px) {
        seed = seed * 1664525u + 1013904223u;
        // The upper half is taken because the low bits of such a generator repeat after short
        // periods.
        v = uint16_t(seed >> 16);
    }
    return px;
}

// Reads the weights currently set in the engine, so call it after choosing them. The picture must
// have at least one pixel, since the sum is divided by w x h.
double oracleMean(const std::vector<uint16_t>& px, int w, int h)
{
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    double sum = 0;
    for (size_t i = 0; i < size_t(w) * h; ++i)
        sum += (wr * double(px[i * 3]) + wg * double(px[i * 3 + 1]) + wb * double(px[i * 3 + 2])) / 65535.0;
    return sum / (double(w) * h);
}

TEST_F(Stats, BlackGivesZeroFromEveryMean)
{
    const std::vector<uint16_t> black(size_t(9) * 7 * 3, 0);
    // Zero samples leave no rounding in the sums, so the comparison can be exact.
    EXPECT_EQ(MP_UI_GetAverageLuminance(black.data(), 9, 7), 0.f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(black.data(), 9, 7), 0.f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(black.data(), 9, 7), 0.f);
}

TEST_F(Stats, WhiteIsOneExactlyButTheSampledMeanTruncatesItsWeights)
{
    // In 8 bits 0.3333 x 256 = 85.3 and 0.3334 x 256 = 85.4 both truncate to 85. The weights then
    // sum to 255 instead of 256, and the sampled mean of white is about 0.996.
    const std::vector<uint16_t> white(size_t(9) * 7 * 3, 65535);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(white.data(), 9, 7), 1.f, 1e-6f);
    EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(white.data(), 9, 7), 1.f, 1e-6f);
    // Weights 85, 85, 85: (255 x 65535) >> 8 = 65279 per sample.
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(white.data(), 9, 7), 65279.f / 65536.f);
}

TEST_F(Stats, SampledMeanReadsEveryFourthPixelOfEveryFourthRow)
{
    // The background of 50000 is the trap: in a 6 x 6 picture only (0,0), (4,0), (0,4) and (4,4)
    // may be read, and one extra sample would shift the mean.
    std::vector<uint16_t> px(size_t(6) * 6 * 3, 50000);
    const int xs[4] = {0, 4, 0, 4}, ys[4] = {0, 0, 4, 4};
    const uint16_t vs[4] = {4096, 8192, 16384, 32768};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            px[(size_t(ys[i]) * 6 + xs[i]) * 3 + c] = vs[i];
    float sum = 0;
    // With three equal channels the weights act as one factor of 255. The sample 4096 gives (255 x
    // 4096) >> 8 = 4080, and truncation happens per sample, before the mean.
    for (uint16_t v : vs)
        sum += float((85 * 3 * int(v)) >> 8) / 65536.f;
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(px.data(), 6, 6), sum / 4.f);
}

TEST_F(Stats, ExactMeansAgreeWithTheOracleForNarrowAndWideRows)
{
    MP_UI_SetLuminanzConv(2);
    struct Case {
        int w, h, threads;
    };
    // The widths lie on both sides of 30000, and the last case gives 8 threads rows of only 5
    // pixels.
    for (const Case& k : {Case{37, 23, 3}, Case{29999, 2, 2}, Case{30003, 3, 4}, Case{5, 40, 8}}) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
        MP_UI_SetIdealThreadCount(k.threads);
        const auto px = noise(k.w, k.h, uint32_t(k.w * 31 + k.h));
        const double expected = oracleMean(px, k.w, k.h);
        EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(px.data(), float(k.w), float(k.h)), expected, 2e-5);
        EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(px.data(), float(k.w), float(k.h)), expected, 2e-5);
        // The tolerance is wide because few pixels are read: 5 x 40 gives 2 columns by 10 rows, 20
        // samples. The seed depends only on the size, so the deviation is the same in every run.
        EXPECT_NEAR(MP_UI_GetAverageLuminance(px.data(), float(k.w), float(k.h)), expected, 0.05);
    }
}

TEST_F(Stats, ParallelMeanDoesNotDependOnTheThreadCountBeyondRounding)
{
    const auto px = noise(64, 97, 5);
    MP_UI_SetIdealThreadCount(1);
    const float one = MP_MT_GetAverageLuminanceFull(px.data(), 64, 97);
    MP_UI_SetIdealThreadCount(6);
    // Other row splits add the partial sums in another order, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(px.data(), 64, 97), one, 1e-6f);
    MP_UI_SetIdealThreadCount(200); // more tasks than rows
    EXPECT_NEAR(MP_MT_GetAverageLuminanceFull(px.data(), 64, 97), one, 1e-6f);
}

TEST_F(Stats, EmptyImagesAndNullBuffersGiveZero)
{
    // The buffer is white, so reading even one sample would give a result other than 0.
    const std::vector<uint16_t> px(30, 65535);
    // Sizes are passed as float, so a negative value, a fraction of a pixel and NaN are possible
    // inputs too.
    for (auto size : {std::pair<float, float>{0.f, 5.f}, {5.f, 0.f}, {-3.f, 2.f}, {0.5f, 0.5f}, {NAN, 2.f}}) {
        EXPECT_EQ(MP_UI_GetAverageLuminance(px.data(), size.first, size.second), 0.f);
        EXPECT_EQ(MP_UI_GetAverageLuminanceFull(px.data(), size.first, size.second), 0.f);
        EXPECT_EQ(MP_MT_GetAverageLuminanceFull(px.data(), size.first, size.second), 0.f);
    }
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 4, 4), 0.f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(nullptr, 4, 4), 0.f);
    EXPECT_EQ(MP_MT_GetAverageLuminanceFull(nullptr, 4, 4), 0.f);

    // Starting at -1 shows that the zeros below were written by the call.
    float r = -1, g = -1, b = -1;
    MP_GetWhiteValueFromPicture(px.data(), &r, &g, &b, 3, 0);
    EXPECT_EQ(r, 0.f);
    EXPECT_EQ(g, 0.f);
    EXPECT_EQ(b, 0.f);
    MP_GetWhiteValueFromPicture(nullptr, &r, &g, &b, 3, 3);
    EXPECT_EQ(r, 0.f);
}

TEST_F(Stats, LuminanceRange)
{
    // Truncated 14-bit weights 5460, 5462, 5460 sum to 16382.
    const uint16_t white[3] = {65535, 65535, 65535};
    float mn = -1, mx = -1;
    MP_UI_GetMinMaxLuminance(white, 1, 1, &mn, &mx);
    EXPECT_FLOAT_EQ(mx, 16382.f / 16384.f);
    EXPECT_FLOAT_EQ(mn, 16382.f / 16384.f);

    // The divisor is 65535 x 16384. The first pixel gives 32764000 / 1073725440, about 0.031, and
    // the second 819100000 / 1073725440, about 0.763.
    const uint16_t two[6] = {1000, 2000, 3000, 60000, 50000, 40000};
    MP_UI_GetMinMaxLuminance(two, 2, 1, &mn, &mx);
    EXPECT_FLOAT_EQ(mn, float((2000 * 5462 + 1000 * 5460 + 3000 * 5460) / 1073725440.0));
    EXPECT_FLOAT_EQ(mx, float((50000 * 5462 + 60000 * 5460 + 40000 * 5460) / 1073725440.0));
    MP_UI_GetMinMaxLuminance(two, 2, 1, nullptr, &mx); // a null pointer is skipped

    // Covers a null buffer of width 2 and a valid buffer of width 0. Without pixels the minimum
    // keeps its starting value, the largest int, which scales to about 2.00003 and so lies above
    // the maximum of 0.
    for (const uint16_t* buffer : {static_cast<const uint16_t*>(nullptr), two}) {
        mn = mx = -1;
        MP_UI_GetMinMaxLuminance(buffer, buffer ? 0.f : 2.f, 1, &mn, &mx);
        EXPECT_EQ(mx, 0.f);
        EXPECT_FLOAT_EQ(mn, float(2147483647.0 / 1073725440.0));
    }
}

// ---- Border colour ------------------------------------------------------------------------------

// A picture whose border bands (bx columns, by rows) are `inside` and the rest `outside`.
std::vector<uint32_t> banded(int w, int h, int bx, int by, uint32_t inside, uint32_t outside)
{
    std::vector<uint32_t> px(size_t(w) * h, outside);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < bx || x >= w - bx || y < by || y >= h - by)
                px[size_t(y) * w + x] = inside;
    return px;
}

// The expected bands fit 4 percent of each side, truncated and capped at 10: a side of 30 gives
// 1.2, so 1, and a side of 1000 gives 40, so 10.
TEST_F(Stats, BorderColourSamplesOnlyTheBands)
{
    struct Case {
        int w, h, bx, by;
    };
    // 100 x 50: bands of 4 columns and 2 rows; 1000 x 1000: the clamp to 10.
    for (const Case& k : {Case{100, 50, 4, 2}, Case{1000, 1000, 10, 10}, Case{30, 260, 1, 10}}) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest 8. Everything outside
        // the bands is black, so a sample taken there would darken the result.
        const auto px = banded(k.w, k.h, k.bx, k.by, 0xFF10C8F0u, 0xFF000000u);
        uint8_t r = 0, g = 0, b = 0;
        MP_UI_GetBorderColorFromBuffer(k.w, k.h, px.data(), &r, &g, &b);
        EXPECT_EQ(r, 0x10);
        EXPECT_EQ(g, 0xC8);
        EXPECT_EQ(b, 0xF0);
        // One band narrower: the black pixels next to it now take part.
        const auto narrow = banded(k.w, k.h, k.bx - 1, k.by, 0xFF10C8F0u, 0xFF000000u);
        MP_UI_GetBorderColorFromBuffer(k.w, k.h, narrow.data(), &r, nullptr, nullptr);
        EXPECT_LT(r, 0x10);
    }
}

TEST_F(Stats, BorderColourOfATinyPictureIsBlack)
{
    // All pixels are white, so black can only mean that no pixel was sampled: 4 percent of 20 is
    // below one, which leaves no band.
    const std::vector<uint32_t> px(size_t(20) * 20, 0xFFFFFFFFu);
    uint8_t r = 9, g = 9, b = 9;
    MP_UI_GetBorderColorFromBuffer(20, 20, px.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    MP_UI_GetBorderColorFromBuffer(100, 100, nullptr, &r, &g, &b);
    EXPECT_EQ(r, 0);
}

// ---- White value ---------------------------------------------------------------------------------

TEST_F(Stats, WhiteValueFromAPictureIsTheSampledChannelMean)
{
    std::vector<uint16_t> px(size_t(5) * 5 * 3, 0);
    for (int y = 0; y < 5; y += 4)
        for (int x = 0; x < 5; x += 4) {
            uint16_t* p = &px[(size_t(y) * 5 + x) * 3];
            p[0] = 65535;
            p[1] = 32768;
            // Blue is 0 at x = 0 and 4000 at x = 4, so the four samples average 2000. The pixels
            // between them stay 0 and would pull red below 1 if they were read.
            p[2] = uint16_t(x * 1000);
        }
    float r, g, b;
    MP_GetWhiteValueFromPicture(px.data(), &r, &g, &b, 5, 5);
    EXPECT_FLOAT_EQ(r, 1.f);
    EXPECT_FLOAT_EQ(g, 32768.f / 65535.f);
    EXPECT_FLOAT_EQ(b, 2000.f / 65535.f);
}

TEST_F(Stats, WhiteValueTakesTheTemperatureOrThePicture)
{
    std::vector<uint16_t> px(size_t(4) * 4 * 3, 32768);
    float r, g, b, er, eg, eb;
    // A temperature of 0 still takes the temperature path; the picture is used for the negative
    // value further down.
    for (float kelvin : {0.f, 5500.f}) {
        MP_UI_GetWhiteValue(px.data(), &r, &g, &b, kelvin, 4, 4);
        MP_UI_GetRGBFromTemperatur(&er, &eg, &eb, kelvin);
        EXPECT_EQ(r, er);
        EXPECT_EQ(g, eg);
        EXPECT_EQ(b, eb);
    }
    MP_UI_GetWhiteValue(px.data(), &r, &g, &b, -1.f, 4, 4);
    // The factor is 1/65535, so m is about 0.5. This path returns the square of the channel mean,
    // about 0.25, while MP_GetWhiteValueFromPicture returns the mean itself.
    const double m = double(32768.f * 1.52590219e-05f);
    EXPECT_FLOAT_EQ(r, float(m * m));
    EXPECT_FLOAT_EQ(b, float(m * m));
    // Null pointers are skipped on both paths.
    MP_UI_GetWhiteValue(px.data(), nullptr, &g, nullptr, -1.f, 4, 4);
    MP_UI_GetWhiteValue(px.data(), nullptr, nullptr, nullptr, 3000.f, 4, 4);
    EXPECT_FLOAT_EQ(g, float(m * m));
}

} // namespace
