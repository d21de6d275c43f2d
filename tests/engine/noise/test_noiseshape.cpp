// The noise's shape read on flat blocks: white noise gives back a single tap and
// no mix; noise shared between neighbours and channels gives a kernel whose own
// correlation and a mix whose products are the noise's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_noiseshape.h"
#include "engine/noise/blurrednoise.h"

namespace {

constexpr int kSide = 256;

// Noise of sigma 1000, blurred by [t 1 t], green and blue taking rho of the red's draw.
std::vector<uint16_t> Noisy(double t, double rho) { return noisetest::BlurredNoise(kSide, 1000.0, t, rho, 11u); }

std::vector<MP_BlockOrigin> Blocks(size_t most)
{
    std::vector<MP_BlockOrigin> out;
    for (int y = 0; y + MP_NOISE_BLOCK <= kSide; y += MP_NOISE_BLOCK)
        for (int x = 0; x + MP_NOISE_BLOCK <= kSide; x += MP_NOISE_BLOCK)
            if (out.size() < most)
                out.push_back({x, y});
    return out;
}

// The correlation a kernel's filtering gives at the lag (dx, dy), its squares summing to one.
double KernelCorrelation(const MP_NoiseShape& shape, int dx, int dy)
{
    constexpr int r = MP_NOISE_SHAPE_REACH;
    double sum = 0.0;
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (std::abs(y + dy) <= r && std::abs(x + dx) <= r)
                sum += double(shape.kernel[y + r][x + r]) * double(shape.kernel[y + dy + r][x + dx + r]);
    return sum;
}

TEST(NoiseShape, TheKernelAndTheMixCarryTheNoisesCorrelations)
{
    struct Case {
        double t, rho;
    };
    for (const Case c : {Case{0.0, 0.0}, Case{0.5, 0.6}, Case{0.25, 0.3}}) {
        SCOPED_TRACE(testing::Message() << "blur " << c.t << ", channels " << c.rho);
        const std::vector<uint16_t> noisy = Noisy(c.t, c.rho);
        const MP_NoiseShape shape = MP_ReadNoiseShape(noisy.data(), kSide, Blocks(256));
        ASSERT_TRUE(shape.valid);
        // [t 1 t] correlates neighbours by 2t / (1 + 2t^2); across two pixels by t^2 / (1 + 2t^2).
        const double neighbours = 2.0 * c.t / (1.0 + 2.0 * c.t * c.t);
        const double second = c.t * c.t / (1.0 + 2.0 * c.t * c.t);
        EXPECT_NEAR(KernelCorrelation(shape, 0, 0), 1.0, 1e-5);
        EXPECT_NEAR(KernelCorrelation(shape, 1, 0), neighbours, 0.05);
        EXPECT_NEAR(KernelCorrelation(shape, 0, 1), neighbours, 0.05);
        EXPECT_NEAR(KernelCorrelation(shape, 1, 1), neighbours * neighbours, 0.05);
        // Each block's plane takes a little of the longer lags with it.
        EXPECT_NEAR(KernelCorrelation(shape, 2, 0), second, 0.08);
        // Green and blue take rho of the red's draw, so they correlate by rho^2 with each other.
        EXPECT_NEAR(shape.mix[1][0], c.rho, 0.05);
        EXPECT_NEAR(double(shape.mix[2][0]) * shape.mix[1][0] + double(shape.mix[2][1]) * shape.mix[1][1],
                    c.rho * c.rho, 0.05);
        EXPECT_EQ(shape.mix[0][1], 0.0f);
    }
}

TEST(NoiseShape, TooFewBlocksOrNoNoiseReadNoShape)
{
    const std::vector<uint16_t> noisy = Noisy(0.5, 0.6);
    EXPECT_FALSE(MP_ReadNoiseShape(noisy.data(), kSide, Blocks(MP_NOISE_SHAPE_LEAST_BLOCKS - 1)).valid);
    EXPECT_TRUE(MP_ReadNoiseShape(noisy.data(), kSide, Blocks(MP_NOISE_SHAPE_LEAST_BLOCKS)).valid);
    const std::vector<uint16_t> flat(noisy.size(), 30000);
    EXPECT_FALSE(MP_ReadNoiseShape(flat.data(), kSide, Blocks(256)).valid);
    EXPECT_FALSE(MP_ReadNoiseShape(nullptr, kSide, Blocks(256)).valid);
}

} // namespace
