// The whole noise a JPEG has left: found on a JPEG's own grid, never on white noise,
// and read at its whole variance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/noise/MP_jpegnoise.h"
#include "engine/noise/MP_noiselevel.h"
#include "support/validationset.h"

namespace {

constexpr int kW = 640, kH = 480;

// A smooth photo, well inside the value range: its blocks are flat but for the noise.
validationset::Image Smooth()
{
    validationset::Image img{kW, kH, std::vector<uint16_t>(size_t(kW) * kH * 3)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img.rgb[(size_t(y) * kW + x) * 3 + c] =
                    uint16_t(30000.0 + 8000.0 * std::sin(x / 97.0) * std::cos(y / 73.0) + 3000.0 * c);
    return img;
}

validationset::Image WithNoise(const validationset::Image& clean, double sigma)
{
    std::mt19937 rng(11u);
    std::normal_distribution<double> n(0.0, sigma);
    validationset::Image out = clean;
    for (uint16_t& v : out.rgb)
        v = uint16_t(std::clamp(std::lround(v + n(rng)), 0L, 65535L));
    return out;
}

double Rms(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return std::sqrt(sum / double(a.size()));
}

// White noise stays white, whatever its level; a camera JPEG of the same photo at
// noise 5 of 255 is found, and its whole noise read: the fine-scale estimate alone
// reads well under half of it.
TEST(JpegNoise, FindsTheNoiseAJpegLeftAndReadsItWhole)
{
    const validationset::Image clean = Smooth();
    for (double sigma : {5.0 * 257.0, 20.0 * 257.0}) {
        SCOPED_TRACE(sigma);
        const validationset::Image noisy = WithNoise(clean, sigma);
        const MP_JpegNoise white = MP_EstimateJpegNoise(kW, kH, noisy.rgb.data());
        EXPECT_FALSE(white.Found());
        EXPECT_EQ(white.gain, 1.0);
        EXPECT_NEAR(white.blockiness, 1.0, 0.1);
    }
    const validationset::Image jpeg = validationset::JpegRoundTrip(WithNoise(clean, 5.0 * 257.0), 90);
    const validationset::Image jpegClean = validationset::JpegRoundTrip(clean, 90);
    ASSERT_FALSE(jpeg.empty());
    const double left = Rms(jpeg.rgb, jpegClean.rgb);
    const MP_JpegNoise s = MP_EstimateJpegNoise(kW, kH, jpeg.rgb.data());
    ASSERT_TRUE(s.Found());
    EXPECT_GT(s.blockiness, 1.75);
    const double fine = MP_EstimateNoiseSigma(kW, kH, jpeg.rgb.data());
    EXPECT_LT(fine, 0.5 * left);
    EXPECT_NEAR(std::sqrt(s.variance), left, 0.2 * left);
    EXPECT_NEAR(fine * std::sqrt(s.gain), left, 0.2 * left);
    // The source's measure reads it whole.
    float peak = 0.0f;
    EXPECT_NEAR(MP_EstimateNoiseSigmaAndPeak(kW, kH, jpeg.rgb.data(), peak), std::sqrt(s.variance), 1.0);
    // Shifted off the photo's grid by half a block, the JPEG's steps fall inside the
    // blocks measured: the noise is taken to be white.
    validationset::Image shifted{kW - 4, kH - 4, {}};
    for (int y = 4; y < kH; ++y)
        shifted.rgb.insert(shifted.rgb.end(), jpeg.rgb.begin() + (size_t(y) * kW + 4) * 3,
                           jpeg.rgb.begin() + (size_t(y) * kW + kW) * 3);
    EXPECT_FALSE(MP_EstimateJpegNoise(shifted.width, shifted.height, shifted.rgb.data()).Found());
}

} // namespace
