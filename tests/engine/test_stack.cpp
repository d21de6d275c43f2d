// Image stacking and calibration: the 32-bit stack sum, flat-field corrections,
// sigma clipping (all methods, the pool and the single-threaded form, equal
// stacks with sigma 0), the motion map, the border of a half-zero mask and the
// two services (channel averages, the 16-bit sort).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine/analysis/MP_stack.h"
#include "engine/hdr/MP_fusion.h"
#include "engine_fixture.h"

namespace {

using Image = std::vector<uint16_t>;

TEST(Stack, SameFullFrameTwiceGives131070)
{
    enginetest::KeepRunSettings keep;
    for (int threads : {1, 4}) {
        // With four threads the 23 rows can't be split evenly, so a row skipped or added twice at
        // a band limit would change the sum.
        MP_UI_SetIdealThreadCount(threads);
        const Image frame(size_t(37) * 23 * 3, 65535);
        std::vector<uint32_t> sum(frame.size(), 0);
        EXPECT_EQ(MP_UI_calcAddToStack(37, 23, sum.data(), frame.data()), 0);
        MP_UI_calcAddToStack(37, 23, sum.data(), frame.data());
        // 65535 + 65535 = 131070 doesn't fit in 16 bits; the second call must add to the sum
        // buffer, not overwrite it.
        EXPECT_EQ(sum, std::vector<uint32_t>(frame.size(), 131070u));
    }
}

Image Textured(int w, int h)
{
    Image img(size_t(w) * h * 3);
    // The fixed seed gives the same picture on each call, and the samples stay within 2000..21999,
    // away from both ends of the 16-bit range.
    std::mt19937 rng(3);
    for (auto& v : img)
        v = uint16_t(2000 + rng() % 20000);
    return img;
}

TEST(DarkFrame, QuietDarkFrameLeavesTheImage)
{
    const Image image = Textured(9, 7);
    // A dark level of 100 is below the limit of 500 passed last, so no pixel counts as hot,
    // whatever the iteration count or window.
    const Image dark(image.size(), 100);
    for (int iterations : {0, 1, 2, 3})
        for (int window : {1, 2}) {
            Image out = image;
            EXPECT_EQ(MP_UI_CalibrateDarkFrame(iterations, out.data(), dark.data(), 9, 7, window, 500), 0);
            EXPECT_EQ(out, image) << iterations << " " << window;
        }
    Image out = image;
    EXPECT_EQ(MP_UI_CalibrateDarkFrame(1, out.data(), nullptr, 9, 7, 1, 500), -2);
}

TEST(DarkFrame, HotPixelCorrectsItselfAndItsFourNeighbours)
{
    // The hot pixel is placed so that even the 5 x 5 window (columns 2 to 6, rows 1 to 5) lies
    // inside the image and no border handling enters the expected mean.
    const int w = 9, h = 7, hx = 4, hy = 3;
    const Image image = Textured(w, h);
    Image dark(image.size(), 100);
    dark[(size_t(hy) * w + hx) * 3] = 9000; // red only
    for (int window : {1, 2}) {
        Image out = image;
        ASSERT_EQ(MP_UI_CalibrateDarkFrame(1, out.data(), dark.data(), w, h, window, 500), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Distance 1 in steps along the axes covers the pixel and its four direct
                // neighbours; diagonal neighbours must stay unchanged.
                const bool near = std::abs(x - hx) + std::abs(y - hy) <= 1;
                const size_t i = (size_t(y) * w + x) * 3;
                if (!near) {
                    EXPECT_TRUE(std::equal(out.begin() + i, out.begin() + i + 3, image.begin() + i)) << x << "," << y;
                }
            }
        // The hot pixel's red is the mean of the other window pixels' red, blended by luminance.
        int64_t sum = 0, n = 0;
        for (int y = hy - window; y <= hy + window; ++y)
            for (int x = hx - window; x <= hx + window; ++x)
                if (x != hx || y != hy) {
                    sum += image[(size_t(y) * w + x) * 3];
                    ++n;
                }
        // The 3 x 3 case repeats a fixed-point mean that drops the low four bits of the sum: 80008
        // over 8 pixels gives 5000 * 2048 >> 10 = 10000, not 10001. The 5 x 5 case divides by its
        // 24 pixels directly. The exact comparison below depends on this difference.
        const int64_t mean = window == 1 ? ((sum >> 4) * (16384 / n)) >> 10 : sum / n;
        float lr = 0, lg = 0, lb = 0;
        MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        const uint16_t* own = image.data() + (size_t(hy) * w + hx) * 3;
        // Luminance on a 14-bit scale, used as the weight of the pixel's own value. With weights
        // that add up to 1, a grey of 16384 gives l = 4096: a quarter of the old value and three
        // quarters of the mean. Dark pixels are thus replaced almost fully, bright ones hardly.
        const int64_t l = (int64_t(lr * 16384.f) * own[0] + int64_t(lg * 16384.f) * own[1] +
                           int64_t(lb * 16384.f) * own[2]) >> 16;
        EXPECT_EQ(out[(size_t(hy) * w + hx) * 3], uint16_t((mean * (16384 - l) + own[0] * l) >> 14)) << window;
    }
}

TEST(FlatFrame, UniformFlatKeepsTheImageAndBlackFlatScales)
{
    Image image(6 * 3), flat(6 * 3, 30000);
    // The cast wraps from i = 8 on (72257 becomes 6721), which mixes dark and bright samples.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t(257 + 9000 * i);
    Image out = image;
    MP_UI_CalibrateFlatFrame(out.data(), flat.data(), 6, 1, 1.f);
    for (size_t i = 0; i < image.size(); ++i)
        EXPECT_NEAR(out[i], image[i], image[i] * 1e-3 + 1.0) << i;

    // Half the flat black: A = 0.5 x 30000 / 65535, and there (A + 1 - k) / (1.001 - k).
    std::fill(flat.begin(), flat.begin() + 9, 0);
    out = image;
    const float k = 0.5f;
    MP_UI_CalibrateFlatFrame(out.data(), flat.data(), 6, 1, k);
    // The average has to be taken after the first three pixels were blackened. It is about 0.229,
    // so the factor is 0.729 / 0.501, about 1.455, and the sample 257 becomes 373.
    const float a = MP_UI_GetAverageLuminanceFull(flat.data(), 6, 1);
    const float factor = (a + 1.f - k) / (0.001f + 1.f - k);
    for (size_t i = 0; i < 9; ++i) {
        const float r = float(image[i]) * 1.5259022e-05f * factor;
        // Results above 1 saturate instead of wrapping, as sample 5 (45257) does with this factor;
        // the others are truncated, not rounded.
        EXPECT_EQ(out[i], r > 1.f ? 65535 : uint16_t(int32_t(r * 65535.f))) << i;
    }
}

TEST(FlatFrame, ColouredDividesEachChannelByItsShare)
{
    // Both pixels are alike, so each channel equals its own average and the correction is 1
    // although the channels differ by 1 : 2 : 3. A shared average would tint the image.
    const Image flat = {20000, 40000, 60000, 20000, 40000, 60000};
    Image image = {10000, 10000, 10000, 50000, 50000, 50000};
    MP_UI_CalibrateFlatFrameColored(image.data(), flat.data(), 2, 1);
    EXPECT_NEAR(image[0], 10000, 1);
    EXPECT_NEAR(image[4], 50000, 1);
    float r = 0, g = 0, b = 0;
    MP_UI_GetAverageRGBFull(flat.data(), &r, &g, &b, 2, 1);
    EXPECT_FLOAT_EQ(g, 40000.f / 65535.f);
}

// N frames of one pixel row of `width` pixels, sample k of pixel x given.
struct Frames {
    // Owns the samples that the pointers refer to. A copied Frames would still point into the
    // buffers of the source, so pass it by reference.
    std::vector<Image> frames;
    std::vector<const uint16_t*> pointers;
    Frames(int n, int width, const std::function<uint16_t(int, int)>& sample) : frames(size_t(n))
    {
        for (int k = 0; k < n; ++k) {
            frames[size_t(k)].resize(size_t(width) * 3);
            // All three channels get the same sample, so a test may look at red alone.
            for (int x = 0; x < width; ++x)
                std::fill_n(frames[size_t(k)].begin() + x * 3, 3, sample(k, x));
            pointers.push_back(frames[size_t(k)].data());
        }
    }
};

TEST(SigmaClipping, OutlierIsRejectedByEveryMethodInBothForms)
{
    enginetest::KeepRunSettings keep;
    MP_UI_SetIdealThreadCount(3);
    // Nine frames around 10000, one at 60000.
    Frames f(10, 5, [](int k, int x) { return uint16_t(k == 9 ? 60000 : 10000 + 10 * k + x); });
    for (int method : {1, 2, 3}) {
        std::vector<int32_t> mt(5 * 3, -1), ui(5 * 3, -1);
        int32_t r = 0, g = 0, b = 0, r2 = 0, g2 = 0, b2 = 0;
        EXPECT_EQ(MP_MT_CalcSigmaClipping(method, 10, 0, 1, 5, f.pointers.data(), 1.5f, 1.5f, mt.data(), &r, &g, &b), 0);
        // The return value is the blue count. The macro binds b2 by reference, so it is compared
        // after the call has filled it.
        EXPECT_EQ(MP_UI_CalcSigmaClipping(method, 10, 0, 1, 5, f.pointers.data(), 1.5f, 1.5f, ui.data(), &r2, &g2, &b2),
                  b2);
        EXPECT_EQ(mt, ui) << method;
        // The nine remaining samples are 10000 + 10 * k with k summing to 36, which gives 10040.
        EXPECT_EQ(mt[0], (10000 * 9 + 10 * 36) / 9) << method;
        // One rejected sample in each of the five pixels.
        EXPECT_GE(r, 5) << method;
        EXPECT_EQ(r, r2);
    }
}

TEST(SigmaClipping, EqualStacksWithSigmaZeroKeepTheirValue)
{
    // 512 equal samples: for 257 the bound rounds to 256 and every sample is rejected.
    const uint16_t values[] = {1000, 257, 30000, 65535, 0};
    Frames f(512, 5, [&](int, int x) { return values[x]; });
    std::vector<int32_t> out(5 * 3, -1);
    int32_t r = 0, g = 0, b = 0;
    MP_MT_CalcSigmaClipping(1, 512, 0, 1, 5, f.pointers.data(), 0.f, 0.f, out.data(), &r, &g, &b);
    // A pixel whose samples are all rejected must still yield its value, not 0 or a division by
    // zero.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(out[size_t(x) * 3], values[x]) << values[x];
    EXPECT_GE(r, 512) << "the 257 stack is rejected whole";
}

TEST(SigmaClipping, RowsAreIndexedAbsolutelyAndMissingFramesRefused)
{
    // Each frame holds a single row of two pixels, which stands for row 2 of the call. The result
    // buffer is indexed from row 0, so that row starts at 2 * 2 * 3 = 12.
    Frames f(3, 2, [](int k, int x) { return uint16_t(1000 * (k + 1) + x); });
    std::vector<int32_t> out(2 * 3 * 3, -1);
    int32_t r = 0, g = 0, b = 0;
    MP_MT_CalcSigmaClipping(7, 3, 2, 3, 2, f.pointers.data(), 1.f, 1.f, out.data(), &r, &g, &b);
    EXPECT_EQ(out[12], 2000) << "another method keeps every sample; row 2 of the result";
    EXPECT_EQ(out[0], -1);
    // One null frame makes the pooled form leave the whole result as it was; the copy serves as
    // input and is compared with the original.
    f.pointers[1] = nullptr;
    std::vector<int32_t> untouched(out);
    MP_MT_CalcSigmaClipping(1, 3, 2, 3, 2, f.pointers.data(), 1.f, 1.f, untouched.data(), &r, &g, &b);
    EXPECT_EQ(untouched, out);
    // The single-threaded form counts the missing frame as 0.
    MP_UI_CalcSigmaClipping(7, 3, 2, 3, 2, f.pointers.data(), 1.f, 1.f, untouched.data(), &r, &g, &b);
    // The divisor stays 3 although only two frames contribute: 4000 / 3 = 1333.
    EXPECT_EQ(untouched[12], (1000 + 3000) / 3);
}

TEST(MotionMap, IdenticalExposuresArePaletteZero)
{
    Image a(4 * 3, 20000), result(4 * 3, 7);
    MP_HDR_DATA data;
    std::memset(&data, 0, sizeof(data));
    data.width = 4;
    data.height = 1;
    // All three exposures share one buffer, so no motion can be found. The result was filled with
    // 7 to show that it is written.
    data.image[0] = data.image[1] = data.image[2] = a.data();
    data.result = result.data();
    MP_UI_calcMotionMap(&data, 0, 1);
    // The casts truncate, so the expected colour is 45874, 32767, 45874.
    const uint16_t zero[3] = {uint16_t(0.7f * 65535.f), uint16_t(0.5f * 65535.f), uint16_t(0.7f * 65535.f)};
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(std::equal(zero, zero + 3, result.begin() + x * 3)) << x;
    Image bright(4 * 3, 65535);
    data.image[1] = bright.data();
    MP_UI_calcMotionMap(&data, 0, 1);
    EXPECT_NE(result[0], zero[0]);
}

TEST(GeometryBorder, HalfZeroMaskGivesFourColumns)
{
    enginetest::KeepRunSettings keep;
    // Nine rows over four threads: a border that broke off at a band limit would leave single rows
    // unmarked.
    MP_UI_SetIdealThreadCount(4);
    const int w = 12, h = 9;
    std::vector<int16_t> mask(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[size_t(y) * w + x] = x < 6 ? 0 : 1000;
    Image image(size_t(w) * h * 3, 1000);
    EXPECT_EQ(MP_UI_calcPixelGeomtriesBorder(w, h, image.data(), mask.data()), 0);
    // The mask steps from 0 to 1000 between columns 5 and 6, and two columns on each side are
    // blended half and half with white: (1000 + 65535) >> 1 = 33267. The outer edges of the image
    // get no border.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(image[(size_t(y) * w + x) * 3 + 1], x >= 4 && x <= 7 ? (1000 + 65535) >> 1 : 1000) << x << "," << y;
}

TEST(SortService, SortsEveryRange)
{
    std::mt19937 rng(5);
    for (int n : {1, 2, 15, 16, 17, 100, 1000}) {
        // One extra element at each end acts as a guard: the sort bounds 1 and n are inclusive,
        // and the comparison fails if element 0 or n + 1 moves.
        std::vector<uint16_t> v(size_t(n) + 2);
        for (auto& x : v)
            x = uint16_t(rng() % 300);
        // Only 300 different values are drawn, so the run of 1000 must contain duplicates.
        std::vector<uint16_t> expected = v;
        std::sort(expected.begin() + 1, expected.end() - 1);
        MP_UI_quickSortInsertion_ushort_single(v.data(), 1, n);
        EXPECT_EQ(v, expected) << n;
    }
}

} // namespace
