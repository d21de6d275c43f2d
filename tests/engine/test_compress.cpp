// Compressed buffer encoding: each step's exact reversibility or its documented
// loss, the worked examples (row differences, zero and flat blocks, the 10 x 9
// grouped layout, images under 8 pixels), the block transform against a
// double-precision oracle, and the flags reported back when a step is applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_compress.h"

namespace {

using Image = std::vector<uint16_t>;

// A linear congruential generator with 32-bit wraparound, so a seed gives the same image on each
// platform. The upper 16 bits are used because the low bits of such a generator repeat after short
// periods.
Image RandomImage(int w, int h, uint32_t seed)
{
    Image px(size_t(w) * h * 3);
    for (auto& v : px) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return px;
}

// A smooth photo-like image: gradients plus a gentle wave, small seeded grain.
Image SmoothImage(int w, int h, uint32_t seed)
{
    Image px(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                // The channel shifts the phase of the wave, so the three planes differ and a
                // mix-up between them is noticed. At the largest size used, 70 x 45, the sum stays
                // under 41000 and the clamp has no effect.
                const double v = 8000.0 + 300.0 * x + 200.0 * y + 3000.0 * std::sin(0.05 * (x + c * 7) + 0.03 * y) +
                                 double((seed >> 16) % 64);
                px[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
    return px;
}

// Needs b to be at least as long as a. The samples are widened to int so that a negative
// difference does not wrap.
int MaxAbsDiff(const Image& a, const Image& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

TEST(Compress, BytePlanesAloneRestoreExactly)
{
    for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 1}, std::pair{64, 8}}) {
        Image img = RandomImage(w, h, 7u + unsigned(w));
        const Image orig = img;
        EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), w, h, 1), 1);
        // A single pixel is left out of the check that encoding changed the buffer, but its round
        // trip is still tested.
        if (w * h > 1) {
            EXPECT_NE(img, orig);
        }
        EXPECT_EQ(MP_UI_ConvertFromCompress(img.data(), w, h, 1), MP_SUCCESS);
        EXPECT_EQ(img, orig) << w << "x" << h;
    }
}

TEST(Compress, BytePlanesLayoutIsLowBytesThenHighBytes)
{
    Image img = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    MP_UI_ConvertToCompress(img.data(), 2, 1, 1);
    const auto* b = reinterpret_cast<const uint8_t*>(img.data());
    // Within each half the bytes are also sorted by channel: the low bytes are red of both pixels
    // (02, 08), then green (04, 0A), then blue (06, 0C), and the high bytes follow in the same
    // order.
    const std::vector<uint8_t> expect = {0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B};
    EXPECT_EQ(std::vector<uint8_t>(b, b + 12), expect);
}

TEST(Compress, RowDifferencesWorkedExample)
{
    // One row of three pixels, the red channel 1001, 2002, 3003.
    Image img = {1001, 0, 0, 2002, 0, 0, 3003, 0, 0};
    EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), 3, 1, 2), 2);
    EXPECT_EQ(img[0], 1001);
    // Samples are halved before they are subtracted: 2002 / 2 - trunc(1001 / 2) = 1001 - 500 =
    // 501, stored as 32768 + 501. The next is 1501 - 1001 = 500. Halving keeps each difference
    // within 16 bits.
    EXPECT_EQ(img[3], 33269);
    EXPECT_EQ(img[6], 33268);
    EXPECT_EQ(img[4], 32768); // a difference of 0
    MP_UI_ConvertFromCompress(img.data(), 3, 1, 2);
    EXPECT_EQ(img[0], 1001);
    // Decoding adds twice the difference, 1001 + 2 x 501 = 2003, so 2002 comes back one higher;
    // then 2003 + 2 x 500 = 3003.
    EXPECT_EQ(img[3], 2003);
    EXPECT_EQ(img[6], 3003);
}

TEST(Compress, RowDifferencesWithBytePlanesKeepAllButTheLowestBit)
{
    const int w = 41, h = 13;
    Image img = RandomImage(w, h, 99);
    const Image orig = img;
    EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), w, h, 3), 3);
    MP_UI_ConvertFromCompress(img.data(), w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            const size_t first = size_t(y) * w * 3 + c;
            // The first pixel of a row is stored as it is, and the rest of the row is rebuilt from
            // it.
            EXPECT_EQ(img[first], orig[first]);
            for (int x = 1; x < w; ++x) {
                const size_t i = first + size_t(x) * 3;
                // Doubled differences are even, so the lowest bit of the row's first sample
                // carries through the whole row, while the other 15 bits are exact. The byte
                // planes add no loss of their own.
                ASSERT_EQ(img[i], uint16_t((orig[i] & ~1u) | (orig[first] & 1u))) << x << "," << y;
            }
        }
}

TEST(Compress, ZeroBlockStoresMidValueAndReadsBackZero)
{
    Image img(8 * 8 * 3, 0);
    MP_UI_ConvertToCompress(img.data(), 8, 8, 4);
    // Coefficients are stored around 32767, whereas the row differences use 32768 for zero. The
    // two offsets must not be exchanged.
    for (uint16_t v : img)
        ASSERT_EQ(v, 32767);
    MP_UI_ConvertFromCompress(img.data(), 8, 8, 4);
    for (uint16_t v : img)
        ASSERT_EQ(v, 0);
}

TEST(Compress, FlatBlockHasOnlyADcCoefficient)
{
    Image img(8 * 8 * 3, 40000);
    MP_UI_ConvertToCompress(img.data(), 8, 8, 4);
    for (int c = 0; c < 3; ++c) {
        // The encoded buffer holds one plane per channel, each of 8 x 8 = 64 samples, no longer
        // interleaved pixels.
        const uint16_t* plane = img.data() + c * 64;
        EXPECT_EQ(plane[0], 37767); // 40000 / 8 + 32767
        for (int i = 1; i < 64; ++i)
            ASSERT_EQ(plane[i], 32767) << i;
    }
    MP_UI_ConvertFromCompress(img.data(), 8, 8, 4);
    for (uint16_t v : img)
        ASSERT_NEAR(v, 40000, 1); // the reader truncates; C(0)^2 is a hair below 1/2
}

// The stored coefficients against the transform computed in double precision
// with the same truncated integer cosines (and, looser, with exact cosines).
TEST(Compress, DctMatchesDoublePrecisionOracle)
{
    // Two blocks side by side: the second one shows that coefficients keep their block's place in
    // a plane with rows of w samples.
    const int w = 16, h = 8;
    Image plane(size_t(w) * h);
    uint32_t seed = 5;
    for (auto& v : plane) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    Image out(plane.size(), 0);
    Dct(plane.data(), out.data(), w, h);
    const double pi = std::numbers::pi;
    for (int bx = 0; bx < w; bx += 8)
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                double truncated = 0, exact = 0;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        const double f = plane[size_t(y) * w + bx + x];
                        const double cy = std::cos((2 * y + 1) * v * pi / 16);
                        // Only the horizontal cosine is truncated to 1/2048 steps, as the integer
                        // transform does; the vertical one stays exact.
                        truncated += f * std::trunc(2048 * std::cos((2 * x + 1) * u * pi / 16)) / 2048 * cy;
                        exact += f * std::cos((2 * x + 1) * u * pi / 16) * cy;
                    }
                const double cu = u ? 1 : std::sqrt(0.5), cv = v ? 1 : std::sqrt(0.5);
                // The usual orthonormal factor cu x cv / 4, then the quantisation step of 64. For
                // a flat block of 40000 this gives 64 x 40000 x 0.5 / 4 / 64 = 5000, the value the
                // flat-block test expects.
                const double scale = cu * cv / 4 / 64;
                const double stored = double(out[size_t(v) * w + bx + u]) - 32767;
                EXPECT_NEAR(stored, std::round(truncated * scale), 1.0) << u << "," << v;
                // Truncation shifts each cosine by less than 1/2048, so the sum moves by at most
                // 64 x 65535 / 2048 / 4 / 64, about 8 stored units. With rounding added, that
                // stays inside the tolerance of 10.
                EXPECT_NEAR(stored, exact * scale, 10.0) << u << "," << v;
            }
}

TEST(Compress, GroupedLayoutOfTenByNine)
{
    const int w = 10, h = 9;
    Image img = SmoothImage(w, h, 3);
    const Image orig = img;
    // Expected: the block transform's coefficients of the one block in zigzag order,
    // then 8 rows x 2 right-border samples, then the last row of 10, per plane.
    Image block = orig;
    MP_UI_ConvertToCompress(block.data(), w, h, 4);
    EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), w, h, 8), 8);
    // Row and column of the first 11 zigzag positions: (0,0), (0,1), (1,0), (2,0), (1,1) and so
    // on. Swapping the two tables would walk the diagonals the other way.
    const int zr[11] = {0, 0, 1, 2, 1, 0, 0, 1, 2, 3, 4};
    const int zc[11] = {0, 1, 0, 0, 1, 2, 3, 2, 1, 0, 0};
    // Each plane fills its n = 90 samples exactly: 64 coefficients, 8 x 2 = 16 right-border
    // samples from offset 64, and the 10 samples of the last row from offset 80.
    const size_t n = size_t(w) * h;
    for (int c = 0; c < 3; ++c) {
        const uint16_t* grouped = img.data() + c * n;
        const uint16_t* planar = block.data() + c * n;
        for (int z = 0; z < 11; ++z)
            EXPECT_EQ(grouped[z], planar[zr[z] * w + zc[z]]) << "zigzag " << z;
        // The zigzag ends in the bottom right corner of the block, so index 63 has to be
        // coefficient (7,7).
        EXPECT_EQ(grouped[63], planar[7 * w + 7]);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 10; ++x)
                EXPECT_EQ(grouped[64 + y * 2 + (x - 8)], orig[(size_t(y) * w + x) * 3 + c]);
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(grouped[80 + x], orig[(size_t(8) * w + x) * 3 + c]);
    }
    // Both block forms decode to the same image.
    MP_UI_ConvertFromCompress(img.data(), w, h, 8);
    MP_UI_ConvertFromCompress(block.data(), w, h, 4);
    EXPECT_EQ(img, block);
}

TEST(Compress, ImagesUnderEightPixelsBecomePlainPlanes)
{
    // One side under 8 is enough to leave no room for a block, so both transforms only sort the
    // samples by channel and the round trip is exact.
    for (auto [w, h] : {std::pair{7, 20}, std::pair{20, 7}, std::pair{3, 3}})
        for (int flags : {4, 8}) {
            Image img = RandomImage(w, h, 11);
            const Image orig = img;
            MP_UI_ConvertToCompress(img.data(), w, h, flags);
            const size_t n = size_t(w) * h;
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(img[c * n + i], orig[i * 3 + c]);
            MP_UI_ConvertFromCompress(img.data(), w, h, flags);
            EXPECT_EQ(img, orig);
        }
}

// The transforms are lossy by design; on a photo-like image the decoded samples
// stay close (quantisation step 64 in orthonormal units) and borders stay exact.
TEST(Compress, BlockTransformsDecodeCloseToTheSource)
{
    const int w = 70, h = 45; // borders of 6 columns and 5 rows
    const Image orig = SmoothImage(w, h, 17);
    for (int flags : {4, 8}) {
        Image img = orig;
        EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), w, h, flags), flags);
        MP_UI_ConvertFromCompress(img.data(), w, h, flags);
        EXPECT_LE(MaxAbsDiff(img, orig), 160) << flags;
        // The mean error is checked next to the maximum: a decoder that was slightly off
        // everywhere could stay under 160 for each sample and still fail the mean of 24.
        double sum = 0;
        for (size_t i = 0; i < img.size(); ++i)
            sum += std::abs(int(img[i]) - int(orig[i]));
        EXPECT_LT(sum / double(img.size()), 24.0) << flags;
        // Columns 64 to 69 lie to the right of the last full block and are stored untransformed,
        // so they must come back bit for bit.
        for (int y = 0; y < h; ++y)
            for (int x = 64; x < w; ++x)
                ASSERT_EQ(img[(size_t(y) * w + x) * 3], orig[(size_t(y) * w + x) * 3]);
    }
}

TEST(Compress, BlockAndGroupedTogetherMeanGrouped)
{
    const int w = 24, h = 16;
    Image a = SmoothImage(w, h, 1), b = a;
    // 12 is both block flags together. The return value repeats the flags as passed, although the
    // data equals that of flag 8 alone.
    EXPECT_EQ(MP_UI_ConvertToCompress(a.data(), w, h, 12), 12);
    MP_UI_ConvertToCompress(b.data(), w, h, 8);
    EXPECT_EQ(a, b);
}

TEST(Compress, DegenerateArgumentsDoNothing)
{
    // Twelve samples are exactly one 2 x 2 image, so the call with flags 0 has valid sides and a
    // valid buffer, and does nothing only because no step is chosen.
    Image img(12, 5);
    EXPECT_EQ(MP_UI_ConvertToCompress(nullptr, 4, 4, 8), 0);
    EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), 0, 4, 8), 0);
    EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), 2, -1, 8), 0);
    // For unusable sides the reader returns success, while the writer returns 0 because it applied
    // no flag.
    EXPECT_EQ(MP_UI_ConvertFromCompress(img.data(), -3, 2, 8), MP_SUCCESS);
    EXPECT_EQ(MP_UI_ConvertToCompress(img.data(), 2, 2, 0), 0);
    EXPECT_EQ(img, Image(12, 5));
    // The block transforms are called directly with a null source and a null target in turn; both
    // must return without touching memory.
    Dct(nullptr, img.data(), 8, 8);
    IDct(img.data(), nullptr, 8, 8);
}

} // namespace
