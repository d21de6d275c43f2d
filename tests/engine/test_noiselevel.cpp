// The weak-texture noise estimate: known Gaussian noise on synthetic images (flat,
// strongly textured with a flat part, clipped), and on the photo validation set of
// scripts/fetch-testdata.sh every photo with every noise case, clean photos, and a
// 256 x 256 crop against the whole photo. The photo cases skip without the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_noiselevel.h"
#include "engine_fixture.h"
#include "support/validationset.h"

namespace {

using validationset::Image;

Image Synthetic(int w, int h, double (*pattern)(int x, int y))
{
    Image img;
    img.width = w;
    img.height = h;
    img.rgb.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::clamp(std::lround(pattern(x, y) + 1500.0 * c), 0L, 65535L));
    return img;
}

double FlatGrey(int, int) { return 30000.0; }
// A bright ramp: linear content the mask must not see.
double Ramp(int x, int y) { return 8000.0 + 40.0 * x + 25.0 * y; }
// Fine texture (a two-pixel checker of amplitude 6000 and a fine sine) over the left
// three quarters, flat on the right quarter.
double TexturedWithFlatPart(int x, int y)
{
    if (x >= 384)
        return 30000.0;
    return 30000.0 + (((x / 2 + y / 2) % 2) ? 3000.0 : -3000.0) + 4000.0 * std::sin(0.9 * x + 0.4 * y);
}
// Dark: the noise clips at black on a good part of the samples.
double Dark(int, int) { return 2500.0; }

Image WithNoise(const Image& clean, double sigma16, unsigned seed)
{
    Image out = clean;
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma16);
    for (auto& v : out.rgb)
        v = uint16_t(std::clamp(std::lround(double(v) + n(rng)), 0L, 65535L));
    return out;
}

struct SyntheticCase {
    const char* name;
    double (*pattern)(int, int);
    double sigma16;
    double tolerance; // relative
};

// Flat and linear images read their sigma within the estimate's sampling spread (a
// few per cent over 4096 blocks); a textured image with one flat quarter reads the
// flat quarter (a little high: the block column across the border carries some
// texture that heavy noise hides from the test); on a dark image clipped samples are left out, so it still reads
// the noise, a little low from the samples near black that survive.
const SyntheticCase kSynthetic[] = {
    {"flat 2570", FlatGrey, 2570.0, 0.03}, {"flat 257", FlatGrey, 257.0, 0.03},
    {"ramp 1285", Ramp, 1285.0, 0.03},     {"texture 1285", TexturedWithFlatPart, 1285.0, 0.08},
    {"texture 5140", TexturedWithFlatPart, 5140.0, 0.08}, {"dark 1285", Dark, 1285.0, 0.15},
};

TEST(NoiseLevel, ReadsKnownNoiseOnSyntheticImages)
{
    for (const SyntheticCase& c : kSynthetic) {
        SCOPED_TRACE(c.name);
        const Image noisy = WithNoise(Synthetic(512, 512, c.pattern), c.sigma16, 7u);
        const float sigma = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
        EXPECT_NEAR(sigma / c.sigma16, 1.0, c.tolerance);
    }
}

// Rows of blocks are measured on the task pool: the estimate must not depend on how many.
TEST(NoiseLevel, TheEstimateIsTheSameOnEveryThreadCount)
{
    enginetest::KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    const Image noisy = WithNoise(Synthetic(700, 515, TexturedWithFlatPart), 900.0, 5u);
    MP_UI_SetIdealThreadCount(1);
    const float one = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
    EXPECT_GT(one, 0.0f);
    for (int n : {2, 3, 8}) {
        MP_UI_SetIdealThreadCount(n);
        EXPECT_EQ(MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data()), one) << n << " threads";
    }
}

TEST(NoiseLevel, CleanTextureAndLinearContentReadNothing)
{
    for (auto pattern : {FlatGrey, Ramp, TexturedWithFlatPart}) {
        SCOPED_TRACE(pattern == Ramp ? "ramp" : pattern == FlatGrey ? "flat" : "texture");
        const Image clean = Synthetic(512, 512, pattern);
        EXPECT_LT(MP_EstimateNoiseSigma(clean.width, clean.height, clean.rgb.data()), 1.0f);
    }
}

TEST(NoiseLevel, TooSmallOrMissingImagesReadZero)
{
    const Image tiny = WithNoise(Synthetic(17, 40, FlatGrey), 1000.0, 3u);
    EXPECT_EQ(MP_EstimateNoiseSigma(tiny.width, tiny.height, tiny.rgb.data()), 0.0f);
    EXPECT_EQ(MP_EstimateNoiseSigma(64, 64, nullptr), 0.0f);
    const Image white = Synthetic(64, 64, [](int, int) { return 70000.0; });
    EXPECT_EQ(MP_EstimateNoiseSigma(white.width, white.height, white.rgb.data()), 0.0f);
}

TEST(NoiseLevel, ValueOfSigmaKeepsTheLadderScale)
{
    // White noise of sigma 5 of 255 in a photo of about one megapixel sat at ladder
    // x 7.5 (ISO 1250) on the grid estimate: 5 / sqrt(3) x 1.4 x 0.95 x 1285 / 65535.
    EXPECT_NEAR(MP_NoiseValueOfSigma(5.0f * 257.0f) * 100.0f, 7.53f, 0.02f);
    EXPECT_EQ(MP_NoiseValueOfSigma(-3.0f), 0.0f);
    EXPECT_EQ(MP_NoiseValueOfSigma(1.0e9f), 1.999f);
    EXPECT_EQ(MP_NoiseValueOfSigma(std::nanf("")), 0.0f);
}

// ---- the validation set ----------------------------------------------------------

std::vector<std::pair<validationset::PhotoInfo, Image>> LoadSet()
{
    std::vector<std::pair<validationset::PhotoInfo, Image>> set;
    for (const auto& p : validationset::Photos()) {
        Image img = validationset::Load(validationset::PathOf(p));
        if (img.empty())
            return {};
        set.emplace_back(p, std::move(img));
    }
    return set;
}

// How far the estimate may stray from the true sigma. A ladder step is 10 to 20 %
// of the noise value, so +-10 % keeps the walk's start within a step. At sigma 5 the
// photo's own grain and the weak texture that passes as noise add up to 40 % on
// the textured photos (20 % at sigma 10) (the clean forest path reads 1 of 255 by itself). Signal-
// dependent noise is read per brightness group; a photo with large clipped white
// or black parts (the facade) reads up to 30 % low.
struct Tolerance {
    double below, above;
};
Tolerance ToleranceOf(const validationset::NoiseCase& noise)
{
    if (noise.signalDependent)
        return {0.30, 0.20};
    if (noise.sigma8 < 10.0)
        return {0.10, 0.40};
    if (noise.sigma8 < 20.0)
        return {0.10, 0.20};
    return {0.10, 0.10};
}

TEST(NoiseLevelOnPhotos, EstimateIsNearTheTrueSigmaAndCleanPhotosReadLow)
{
    const auto set = LoadSet();
    if (set.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    std::printf("| photo | half | clean | noise | true sigma | estimate | error %% |\n|---|---|---|---|---|---|---|\n");
    for (const auto& [info, clean] : set) {
        SCOPED_TRACE(info.name);
        const float clean8 = MP_EstimateNoiseSigma(clean.width, clean.height, clean.rgb.data()) / 257.0f;
        // Half the smallest noise of the set: the grid measure read clean textured photos as sigma 9.
        EXPECT_LT(clean8, 2.5f);
        for (const auto& noise : validationset::NoiseCases()) {
            SCOPED_TRACE(std::string("noise ") + noise.label);
            const Image noisy = validationset::AddNoise(clean, noise);
            const double truth = validationset::TrueSigma16(clean, noise);
            const double estimate = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
            const double error = estimate / truth - 1.0;
            std::printf("| %s | %s | %.2f | %s | %.2f | %.2f | %+.1f |\n", info.name,
                        info.half == validationset::Half::Tune ? "tune" : "check", double(clean8), noise.label,
                        truth / 257.0, estimate / 257.0, 100.0 * error);
            const Tolerance t = ToleranceOf(noise);
            EXPECT_GE(error, -t.below);
            EXPECT_LE(error, t.above);
            RecordProperty(std::string("error_") + info.name + "_" + noise.label, std::to_string(error));
        }
    }
}

TEST(NoiseLevelOnPhotos, ACropReadsWhatTheWholePhotoReads)
{
    const auto set = LoadSet();
    if (set.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation set into " << validationset::Folder();
    const validationset::NoiseCase noise{"10", 10.0, false};
    for (const auto& [info, clean] : set) {
        SCOPED_TRACE(info.name);
        const Image noisy = validationset::AddNoise(clean, noise);
        const Image crop = validationset::Crop(noisy, (noisy.width - 256) / 2, (noisy.height - 256) / 2, 256, 256);
        const float whole = MP_EstimateNoiseSigma(noisy.width, noisy.height, noisy.rgb.data());
        const float part = MP_EstimateNoiseSigma(crop.width, crop.height, crop.rgb.data());
        EXPECT_NEAR(part / whole, 1.0f, 0.1f);
    }
}

} // namespace
