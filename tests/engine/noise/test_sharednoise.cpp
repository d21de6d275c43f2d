// Noise shared by neighbours: what the fine scale and the binned scale read of
// noise blurred by [t 1 t] is what the model works out, and the ratio of the two
// finds the blur back and with it the whole sigma, while white noise, also on the
// finely textured validation photos, is not taken for shared noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_sharednoise.h"
#include "engine/noise/blurrednoise.h"
#include "engine/engine_fixture.h"
#include "support/validationset.h"

namespace {

constexpr int kSide = 768;
constexpr double kSigma = 2000.0;

// A grey of 30000 with noise of kSigma blurred by [t 1 t] along rows and columns
// and scaled back to its sigma (t = 0: white).
std::vector<uint16_t> Noisy(double t) { return noisetest::BlurredNoise(kSide, kSigma, t, 0.0, 7u); }

TEST(SharedNoise, TheScalesReadWhatTheBlurLeavesAndTheirRatioFindsItBack)
{
    EXPECT_DOUBLE_EQ(MP_SharedNoiseFineShare(0.0), 1.0);
    EXPECT_DOUBLE_EQ(MP_SharedNoiseBinnedShare(0.0), 1.0);
    EXPECT_NEAR(MP_SharedNoiseFineShare(0.5), 1.0 / 6.0, 1e-12);
    EXPECT_NEAR(MP_SharedNoiseBinnedShare(0.5), 1.0, 1e-12);
    // Up to 0.2 the binned reading stays below the threshold (2.1 times the fine one):
    // such noise is taken as white.
    for (double t : {0.0, 0.2, 0.35, 0.5}) {
        SCOPED_TRACE(t);
        const std::vector<uint16_t> noisy = Noisy(t);
        const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(kSide, kSide, noisy.data());
        const double fine = MP_EstimateNoiseSigma(kSide, kSide, noisy.data());
        const double binned = MP_EstimateBinnedNoiseSigma(&whole, 1);
        EXPECT_NEAR(fine, kSigma * MP_SharedNoiseFineShare(t), 0.05 * kSigma * MP_SharedNoiseFineShare(t));
        EXPECT_NEAR(binned, kSigma * MP_SharedNoiseBinnedShare(t), 0.05 * kSigma * MP_SharedNoiseBinnedShare(t));
        const double t0 = MP_EstimateSharedNoiseBlur(&whole, 1, fine, binned);
        // Shared noise binned 4 x 4 reads a fixed share more than binned 2 x 2, far
        // below what texture adds.
        EXPECT_LT(MP_EstimateBinnedNoiseSigma(&whole, 1, 4), 2.0 * binned);
        EXPECT_EQ(t0, binned > MP_SHARED_NOISE_RATIO * fine ? MP_SharedNoiseBlur(binned / fine) : 0.0);
        if (t < 0.3) {
            EXPECT_EQ(t0, 0.0);
        } else {
            EXPECT_NEAR(t0, t, 0.03);
            EXPECT_NEAR(fine / MP_SharedNoiseFineShare(t0), kSigma, 0.08 * kSigma);
        }
    }
}

// On the validation photos fine texture adds more to the binned reading than to
// the fine one, but white noise on it, uniform or growing with brightness, must not
// be read as shared; the tuning's shared cases are, and read their sigma. Skipped
// without the set.
TEST(SharedNoise, OnThePhotosWhiteNoiseStaysWhiteAndSharedNoiseReadsWhole)
{
    const int photos = validationset::ForEachPhoto([](const validationset::PhotoInfo& info,
                                                      const validationset::Image& clean) {
        std::vector<validationset::NoiseCase> cases = validationset::NoiseCases();
        for (const validationset::NoiseCase& shared : validationset::CorrelatedNoiseCases())
            cases.push_back(shared);
        for (const validationset::NoiseCase& noise : cases) {
            SCOPED_TRACE(std::string(info.name) + " " + noise.label);
            const validationset::Image noisy = validationset::AddNoise(clean, noise);
            const int w = noisy.width, h = noisy.height;
            const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(w, h, noisy.rgb.data());
            const double fine = MP_EstimateNoiseSigma(w, h, noisy.rgb.data());
            const double binned = MP_EstimateBinnedNoiseSigma(&whole, 1);
            const double t = MP_EstimateSharedNoiseBlur(&whole, 1, fine, binned);
            // The source measure's own test: white noise reads alike at every scale of
            // a flat block, shared noise several times more about the block's plane.
            const double wholeOverFine = MP_WholeOverFineNoise(w, h, noisy.rgb.data());
            if (!noise.correlated) {
                EXPECT_LT(binned / fine, MP_SHARED_NOISE_RATIO);
                EXPECT_EQ(t, 0.0);
                EXPECT_LT(wholeOverFine, MP_SHARED_NOISE_WHOLE_RATIO);
                continue;
            }
            ASSERT_GT(t, 0.0);
            EXPECT_GE(wholeOverFine, MP_SHARED_NOISE_WHOLE_RATIO);
            // Fine texture lifts both readings on the moss and the forest path: up to
            // 2.3 times the sigma there.
            const double truth = validationset::TrueSigma16(clean, noise);
            EXPECT_NEAR(fine / MP_SharedNoiseFineShare(t), truth, (info.textured ? 1.4 : 0.25) * truth);
            EXPECT_GT(fine / MP_SharedNoiseFineShare(t), 0.75 * truth);
        }
    });
    if (photos == 0)
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the validation photos";
}

} // namespace
