// A JPEG's lossy steps drawn by the program leave what a JPEG encoder and decoder
// (FreeImage's) leave of the same photo's noise, and keep a JPEG of their quality
// nearly as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/noise/MP_jpegsim.h"
#include "support/validationset.h"

namespace {

constexpr int kW = 320, kH = 240; // whole 16-pixel cells

// A smooth photo with noise of sigma (16-bit), in colour or grey.
validationset::Image NoisySmooth(double sigma, bool grey)
{
    validationset::Image img{kW, kH, std::vector<uint16_t>(size_t(kW) * kH * 3)};
    std::mt19937 rng(3u);
    std::normal_distribution<double> n(0.0, sigma);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t* p = &img.rgb[(size_t(y) * kW + x) * 3];
                p[c] = grey && c > 0 ? p[0]
                                     : uint16_t(std::clamp(std::lround(30000.0 + 8000.0 * std::sin(x / 37.0) *
                                                                                     std::cos(y / 23.0) +
                                                                       4000.0 * c + n(rng)),
                                                           0L, 65535L));
            }
    return img;
}

validationset::Image Drawn(validationset::Image image, int quality, int gridX = 0, int gridY = 0)
{
    MP_JpegRoundTrip(image.rgb.data(), image.width, image.height, size_t(image.width) * 3, gridX, gridY,
                     MP_JpegQualityTables(quality));
    return image;
}

// RMS of a - b on the 8-bit scale.
double Rms8(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = (double(a[i]) - double(b[i])) / 257.0;
        sum += d * d;
    }
    return std::sqrt(sum / double(a.size()));
}

TEST(JpegRoundTrip, TakesAsMuchOfTheNoiseAsTheEncoderAndDecoder)
{
    for (bool grey : {false, true})
        for (int quality : {75, 90, 95}) {
            SCOPED_TRACE(testing::Message() << (grey ? "grey" : "colour") << " at quality " << quality);
            const validationset::Image noisy = NoisySmooth(5.0 * 257.0, grey);
            const validationset::Image coded = validationset::JpegRoundTrip(noisy, quality);
            ASSERT_FALSE(coded.empty());
            const double lost = Rms8(coded.rgb, noisy.rgb);
            EXPECT_NEAR(Rms8(Drawn(noisy, quality).rgb, noisy.rgb), lost, 0.05 * lost);
        }
}

TEST(JpegRoundTrip, KeepsAJpegOfItsQualityAndChangesOneOfAnother)
{
    // The drawn steps at the JPEG's quality leave a decoded JPEG as it is but for
    // rounding (the encoder's integer arithmetic against ours); at a nearby quality
    // they move it clearly more: the drawn lattice is the encoder's. On a grey
    // photo, whose chroma is constant, so that the luminance's lattice shows and the
    // chroma's halving and doubling, never quite undone, do not.
    for (int quality : {75, 90, 95}) {
        SCOPED_TRACE(quality);
        const validationset::Image coded = validationset::JpegRoundTrip(NoisySmooth(5.0 * 257.0, true), quality);
        const double kept = Rms8(Drawn(coded, quality).rgb, coded.rgb);
        EXPECT_LT(kept, 0.25);
        for (int other : {quality - 5, quality + 3})
            EXPECT_GT(Rms8(Drawn(coded, other).rgb, coded.rgb), 2.0 * kept) << "quality " << other;
    }
}

TEST(JpegRoundTrip, FollowsTheGridWhereverItBegins)
{
    // A crop that starts 5 and 11 pixels into the JPEG's cells, drawn with that
    // grid, equals the same crop of the whole photo drawn on its own grid, away
    // from the crop's edges (whose cells it fills out with copies of its edge).
    const validationset::Image noisy = NoisySmooth(5.0 * 257.0, false);
    const validationset::Image whole = Drawn(noisy, 90);
    const int cx = 5 + 32, cy = 11 + 32, cw = 160, ch = 128;
    validationset::Image crop = validationset::Crop(noisy, cx, cy, cw, ch);
    crop = Drawn(crop, 90, -cx, -cy);
    const validationset::Image expected = validationset::Crop(whole, cx, cy, cw, ch);
    const validationset::Image inner = validationset::Crop(crop, 27, 21, 96, 80);
    EXPECT_EQ(inner.rgb, validationset::Crop(expected, 27, 21, 96, 80).rgb);
}

} // namespace

namespace {

TEST(FindJpegQuality, FindsTheQualityOfAJpegAndNoneWhereThereIsNoJpeg)
{
    for (double sigma8 : {2.0, 5.0, 20.0})
        for (int quality : {75, 90, 95}) {
            SCOPED_TRACE(testing::Message() << "noise " << sigma8 << " at quality " << quality);
            const validationset::Image noisy = NoisySmooth(sigma8 * 257.0, false);
            const validationset::Image coded = validationset::JpegRoundTrip(noisy, quality);
            // Neighbouring qualities share most steps; where the photo's coefficients
            // reach none of those that differ, either is the JPEG's lattice.
            EXPECT_NEAR(MP_FindJpegQuality(kW, kH, coded.rgb.data()), quality, 1);
            // As the program loads an 8-bit photo: value x 256.
            validationset::Image loaded = coded;
            for (uint16_t& v : loaded.rgb)
                v = uint16_t(v / 257 * 256);
            EXPECT_NEAR(MP_FindJpegQuality(kW, kH, loaded.rgb.data()), quality, 1);
            // Never a JPEG: 16-bit noise; a JPEG cut 3 pixels off its grid.
            EXPECT_EQ(MP_FindJpegQuality(kW, kH, noisy.rgb.data()), 0);
            const validationset::Image off = validationset::Crop(coded, 3, 3, kW - 8, kH - 8);
            EXPECT_EQ(MP_FindJpegQuality(off.width, off.height, off.rgb.data()), 0);
        }
    // Nor a flat grey with 16-bit noise, whose blocks' means all lie near one value.
    for (double mean : {30000.0, 22528.0, 40000.0}) {
        validationset::Image grey{kW, kH, std::vector<uint16_t>(size_t(kW) * kH * 3)};
        std::mt19937 rng(17u);
        std::normal_distribution<double> n(mean, 600.0);
        for (uint16_t& v : grey.rgb)
            v = uint16_t(std::clamp(n(rng), 0.0, 65535.0));
        EXPECT_EQ(MP_FindJpegQuality(kW, kH, grey.rgb.data()), 0) << mean;
    }
}

} // namespace
