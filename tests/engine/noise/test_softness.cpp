// The softness of a photo at its pixels: a sharp scene of edges and fine stripes
// reads below MP_SOFT_PHOTO and the same scene out of focus above
// it, under white noise and under noise a development shared between neighbours,
// also with a blown sky, under noise that buries its fine detail, and under photon
// noise beside dark shadows; a picture too small or without detail reads 0; the
// reading is the same on every thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/engine_fixture.h"
#include "engine/noise/MP_softness.h"
#include "support/gaussianblur.h"
#include "support/validationset.h"

namespace {

using validationset::Image;

// Cells of 97 x 83 pixels at random levels, every third one striped at two pixels.
double Scene(int x, int y, int c)
{
    const unsigned cell = unsigned(x / 97) * 7919u + unsigned(y / 83) * 104729u;
    const double level = 12000.0 + double((cell * 2654435761u) >> 16 & 0x7fff) * 1.1;
    const double stripes = cell % 3 == 0 && (x / 2) % 2 == 0 ? 5000.0 : 0.0;
    return level + stripes + 900.0 * c;
}

// A separable Gaussian blur of sigma pixels per channel.
Image Blurred(const Image& in, double sigma)
{
    const size_t n = size_t(in.width) * size_t(in.height);
    Image out = in;
    std::vector<float> plane(n);
    for (size_t c = 0; c < 3; ++c) {
        for (size_t i = 0; i < n; ++i)
            plane[i] = float(in.rgb[3 * i + c]);
        const std::vector<float> blurred = gaussianblur::Blur(plane, in.width, in.height, sigma);
        for (size_t i = 0; i < n; ++i)
            out.rgb[3 * i + c] = uint16_t(std::clamp(std::lround(double(blurred[i])), 0L, 65535L));
    }
    return out;
}

// Noise of sigma16, white or shared by neighbours as a [1 2 1] blur along rows and
// columns shares it (rescaled to keep its sigma).
Image WithNoise(const Image& clean, double sigma16, bool shared, unsigned seed)
{
    const int w = clean.width, h = clean.height;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, 1.0);
    std::vector<double> d(clean.rgb.size());
    for (double& v : d)
        v = n(rng);
    if (shared) {
        std::vector<double> t(d.size());
        for (int pass = 0; pass < 2; ++pass) {
            const size_t step = pass == 0 ? 3 : size_t(w) * 3;
            const int extent = pass == 0 ? w : h;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * w + x) * 3 + c;
                        const int at = pass == 0 ? x : y;
                        const double a = at > 0 ? d[i - step] : d[i], b = at + 1 < extent ? d[i + step] : d[i];
                        t[i] = (a + 2.0 * d[i] + b) / std::sqrt(6.0);
                    }
            d.swap(t);
        }
    }
    Image out = clean;
    for (size_t i = 0; i < d.size(); ++i)
        out.rgb[i] = uint16_t(std::clamp(std::lround(double(clean.rgb[i]) + sigma16 * d[i]), 0L, 65535L));
    return out;
}

// Photon noise: its variance grows with the value, gain16 per value (each channel).
Image WithPhotonNoise(const Image& clean, double gain16, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, 1.0);
    Image out = clean;
    for (size_t i = 0; i < clean.rgb.size(); ++i)
        out.rgb[i] = uint16_t(std::clamp(std::lround(clean.rgb[i] + std::sqrt(gain16 * clean.rgb[i]) * n(rng)), 0L, 65535L));
    return out;
}

double Softness(const Image& img) { return MP_PhotoSoftness(img.width, img.height, img.rgb.data()); }

TEST(PhotoSoftness, OutOfFocusReadsSoftSharpDoesNot)
{
    const Image sharp = validationset::Filled(960, 640, Scene);
    const Image soft = Blurred(sharp, 2.5);
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared noise" : "white noise");
        const double s = Softness(WithNoise(sharp, 1500.0, shared, 5u));
        const double b = Softness(WithNoise(soft, 1500.0, shared, 5u));
        EXPECT_GT(s, 0.0);
        EXPECT_LT(s, MP_SOFT_PHOTO);
        EXPECT_GE(b, MP_SOFT_PHOTO);
    }
    // A blown sky over a quarter of the frame holds no noise and leaves the reading.
    Image blown = WithNoise(soft, 1500.0, false, 5u);
    std::fill(blown.rgb.begin(), blown.rgb.begin() + std::ptrdiff_t(blown.rgb.size() / 4), uint16_t(65535));
    EXPECT_GE(Softness(blown), MP_SOFT_PHOTO);
}

// Noise strong enough to bury the blurred scene's detail below its own fine energy
// (0.76 and 0.79 of it): the blur still shows, and the sharp scene under the same
// noise still reads sharp.
TEST(PhotoSoftness, OutOfFocusUnderHeavyNoiseStillReadsSoft)
{
    const Image sharp = validationset::Filled(960, 640, Scene);
    const Image soft = Blurred(sharp, 2.5);
    for (const auto& [shared, sigma] : {std::pair{false, 7000.0}, std::pair{true, 5000.0}}) {
        SCOPED_TRACE(shared ? "shared noise" : "white noise");
        EXPECT_GE(Softness(WithNoise(soft, sigma, shared, 5u)), MP_SOFT_PHOTO);
        const double s = Softness(WithNoise(sharp, sigma, shared, 5u));
        EXPECT_GT(s, 0.0);
        EXPECT_LT(s, MP_SOFT_PHOTO);
    }
}

// A pushed photo: a scene from its shadows to its lights under photon noise, so the
// flattest windows (dark ones) hold far less noise than the detailed ones (the
// light parts hold as much detail and more noise). Read at the flattest windows'
// strength, the light parts' noise counted as fine detail and the blur did not
// show (0.96 and 0.81 at these gains); each window's noise is taken off at its own
// brightness.
TEST(PhotoSoftness, NoiseThatGrowsWithBrightnessIsTakenOffAtItsOwnBrightness)
{
    const Image sharp = validationset::Filled(960, 640, [](int x, int y, int c) {
        return 2000.0 + 60.0 * y + 200.0 * c + 0.3 * (Scene(x, y, c) - 30000.0);
    });
    const Image soft = Blurred(sharp, 2.5);
    for (const double gain : {120.0, 200.0}) {
        SCOPED_TRACE(gain);
        EXPECT_LT(Softness(WithPhotonNoise(sharp, gain, 7u)), MP_SOFT_PHOTO);
        EXPECT_GE(Softness(WithPhotonNoise(soft, gain, 7u)), MP_SOFT_PHOTO);
    }
}

TEST(PhotoSoftness, TooSmallOrWithoutDetailReadsZero)
{
    EXPECT_EQ(MP_PhotoSoftness(0, 0, nullptr), 0.0);
    const Image tiny = validationset::Filled(60, 40, Scene);
    EXPECT_EQ(Softness(tiny), 0.0);
    const Image flat = validationset::Filled(640, 480, [](int, int, int) { return 30000.0; });
    EXPECT_EQ(Softness(flat), 0.0);
    // Noise alone, white or shared and however strong.
    for (const bool shared : {false, true})
        for (const double sigma : {1000.0, 8000.0})
            EXPECT_EQ(Softness(WithNoise(flat, sigma, shared, 3u)), 0.0) << shared << " " << sigma;
}

TEST(PhotoSoftness, TheReadingIsTheSameOnEveryThreadCount)
{
    enginetest::KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    const Image noisy = WithNoise(Blurred(validationset::Filled(700, 515, Scene), 2.0), 900.0, true, 9u);
    MP_UI_SetIdealThreadCount(1);
    const double one = Softness(noisy);
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(one, Softness(noisy));
    EXPECT_GT(one, 0.0);
}

} // namespace
