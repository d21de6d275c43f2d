// Undoing the bias of clipped noise: the noise model fitted to a photo's bands,
// and the table that maps a clipped local mean back to the value under the noise.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_clipbias.h"

namespace {

constexpr double kSigma = 30.0 * 257.0;

// The mean of value mu under Gaussian noise of sigma s, clipped to [0, 65535],
// written out independently of the engine.
double ClippedMean(double mu, double s)
{
    const auto positive = [s](double m) {
        return m * 0.5 * std::erfc(-m / s / std::sqrt(2.0)) + s * std::exp(-0.5 * m * m / (s * s)) / std::sqrt(2.0 * M_PI);
    };
    return positive(mu) - positive(mu - 65535.0);
}

MP_NoiseBands Bands(double (*variance)(double brightness), int blocks)
{
    MP_NoiseBands b{};
    for (int i = 0; i < MP_NOISE_BANDS; ++i) {
        b.variance[i] = variance((i + 0.5) * 65536.0 / MP_NOISE_BANDS);
        b.blocks[i] = blocks;
    }
    return b;
}

TEST(ClipNoiseModel, FitsTheLineOfTheInnerBandsAndFallsBackToAConstant)
{
    // Photon and read noise; the end bands read low, as clipping makes them.
    MP_NoiseBands photon = Bands([](double v) { return 400.0 * v + 250000.0; }, 40);
    photon.variance[0] *= 0.5;
    photon.variance[MP_NOISE_BANDS - 1] *= 0.5;
    const MP_ClipNoiseModel line = MP_FitClipNoiseModel(photon);
    EXPECT_NEAR(line.gain, 400.0, 1.0);
    EXPECT_NEAR(line.floor, 250000.0, 2000.0);

    const MP_ClipNoiseModel flat = MP_FitClipNoiseModel(Bands([](double) { return kSigma * kSigma; }, 40));
    EXPECT_EQ(flat.gain, 0.0);
    EXPECT_NEAR(flat.Sigma(1000.0), kSigma, 1.0);

    // A line that falls (texture in the dark bands) is no noise model: a constant.
    const MP_ClipNoiseModel falling = MP_FitClipNoiseModel(Bands([](double v) { return 1e8 - 500.0 * v; }, 40));
    EXPECT_EQ(falling.gain, 0.0);

    // Only one band with enough blocks: its level.
    MP_NoiseBands one = Bands([](double) { return 1e6; }, 2);
    one.blocks[3] = 50;
    EXPECT_NEAR(MP_FitClipNoiseModel(one).Sigma(0.0), 1000.0, 1.0);
    EXPECT_EQ(MP_FitClipNoiseModel(MP_NoiseBands{}).Sigma(30000.0), 0.0) << "no blocks, no noise";
}

TEST(ClipBiasTable, MapsAClippedMeanBackNearBothEnds)
{
    const MP_ClipBiasTable table(MP_ClipNoiseModel{0.0, kSigma * kSigma});
    ASSERT_TRUE(table.Moves());
    // Where the inverse rises at most 1.5 times as fast as the mean (the true value
    // at least 0.45 sigma inside the range), it is met to a level of 8 bits.
    for (double k : {0.45, 0.7, 1.0, 2.0}) {
        SCOPED_TRACE(k);
        const double low = k * kSigma, high = 65535.0 - k * kSigma;
        const double meanLow = ClippedMean(low, kSigma), meanHigh = ClippedMean(high, kSigma);
        EXPECT_GT(meanLow - low, 10.0) << "the noise clips here";
        EXPECT_NEAR(meanLow + table.Correction(float(meanLow)), low, 257.0);
        EXPECT_NEAR(meanHigh + table.Correction(float(meanHigh)), high, 257.0);
    }
    EXPECT_NEAR(table.Correction(32768.f), 0.f, 0.5f) << "mid-tones do not clip";
    // Never steeper than 1.5, so what error the mean still has grows by half at most;
    // the result stays in range.
    for (float v = 0.f; v + 97.f <= 65535.f; v += 97.f) {
        const float a = v + table.Correction(v), b = v + 97.f + table.Correction(v + 97.f);
        ASSERT_LE(b - a, 1.5f * 97.f + 0.5f) << v;
        ASSERT_GE(a, -0.5f);
        ASSERT_LE(b, 65535.5f);
    }
}

TEST(ClipBiasTable, PhotonNoiseMovesLittleInTheDarkAndNothingWithoutNoise)
{
    // Photon noise of sigma 15 of 255 at mid grey is small near black: the dark
    // values hardly clip, and far less than constant noise of that sigma would.
    const double mid = 15.0 * 257.0;
    const MP_ClipBiasTable photon(MP_ClipNoiseModel{mid * mid / 32768.0, 0.0});
    const MP_ClipBiasTable constant(MP_ClipNoiseModel{0.0, mid * mid});
    const float dark = float(ClippedMean(1500.0, std::sqrt(mid * mid / 32768.0 * 1500.0)));
    EXPECT_LT(std::fabs(photon.Correction(dark)), 0.1 * std::fabs(constant.Correction(dark)));

    const MP_ClipBiasTable none(MP_ClipNoiseModel{});
    EXPECT_FALSE(none.Moves());
    EXPECT_EQ(none.Correction(100.f), 0.f);
}

} // namespace
