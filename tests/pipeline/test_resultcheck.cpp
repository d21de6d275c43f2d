// What a step's result says of itself on the tiles: the noise its flat blocks keep
// about their planes, whatever the noise's grain, and whether what it took away
// follows the photo's detail.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "pipeline/resultcheck.h"

namespace {

constexpr int kW = 256, kH = 256;

// Left half a ramp (flat), right half fine stripes (detail), both with noise of sigma
// blurred over `grain` pixels along rows and columns (1: white).
std::vector<uint16_t> Photo(double sigma, int grain, unsigned seed, bool stripes = true)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, 1.0);
    std::vector<double> z(size_t(kW) * kH * 3);
    for (double& v : z)
        v = n(rng);
    std::vector<uint16_t> out(z.size());
    const auto at = [&](int x, int y, int c) { return z[(size_t(std::min(y, kH - 1)) * kW + size_t(std::min(x, kW - 1))) * 3 + size_t(c)]; };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                double noise = 0.0;
                for (int dy = 0; dy < grain; ++dy)
                    for (int dx = 0; dx < grain; ++dx)
                        noise += at(x + dx, y + dy, c);
                noise /= grain; // the blur's sum keeps sigma
                const double clean = 20000.0 + 20.0 * x + (stripes && x >= kW / 2 ? 6000.0 * ((x / 2) % 2) : 0.0);
                out[(size_t(y) * kW + size_t(x)) * 3 + size_t(c)] = uint16_t(std::lround(clean + sigma * noise));
            }
    return out;
}

ResultCheck::CFlatBlocks Blocks(const std::vector<uint16_t>& source)
{
    const std::vector<MP_NoiseBlockRegion> regions = {{source.data(), kW, kH, 0, 0, kW / MP_NOISE_BLOCK, kH / MP_NOISE_BLOCK}};
    ResultCheck::CFlatBlocks blocks(regions, [](ResultCheck::SBlock) { return true; });
    blocks.ChooseFlat(source.data(), kW);
    return blocks;
}

TEST(ResultCheck, APlaneHasNoVarianceAboutItAndNoiseItsOwn)
{
    const std::vector<uint16_t> ramp = Photo(0.0, 1, 1u, false);
    EXPECT_NEAR(ResultCheck::PlaneVariance(ramp.data(), kW, {32, 48}), 0.0, 0.1);
    const std::vector<uint16_t> noisy = Photo(400.0, 1, 2u, false);
    EXPECT_NEAR(std::sqrt(ResultCheck::PlaneVariance(noisy.data(), kW, {32, 48})), 400.0, 60.0);
}

// The flat blocks keep all of the source's noise unchanged, none when the result is
// the clean photo; noise coarser than a pixel reads so too, where the fine scale
// would read a fraction of it.
TEST(ResultCheck, LeftReadsTheShareOfTheFlatAreasNoiseAResultKeeps)
{
    const std::vector<uint16_t> clean = Photo(0.0, 1, 3u);
    for (int grain : {1, 3}) {
        SCOPED_TRACE(grain);
        const std::vector<uint16_t> noisy = Photo(500.0, grain, 4u);
        const ResultCheck::CFlatBlocks blocks = Blocks(noisy);
        ASSERT_FALSE(blocks.Empty());
        EXPECT_NEAR(blocks.Left(noisy.data(), kW), 1.0, 1e-9);
        EXPECT_LT(blocks.Left(clean.data(), kW), 0.05);
        const std::vector<uint16_t> half = Photo(250.0, grain, 4u); // the same draw at half its strength
        EXPECT_NEAR(blocks.Left(half.data(), kW), 0.5, 0.05);
    }
}

// Taking the noise away everywhere alike carries no structure; taking the stripes
// away with it (a result flat where the photo had detail) does.
TEST(ResultCheck, StructureRisesWhereTheRemovalFollowsThePhotosDetail)
{
    const std::vector<uint16_t> noisy = Photo(500.0, 1, 5u);
    const ResultCheck::CFlatBlocks blocks = Blocks(noisy);
    const std::vector<uint16_t> denoised = Photo(0.0, 1, 5u);
    std::vector<uint16_t> smeared = Photo(0.0, 1, 5u, false);
    // The smeared result keeps the stripes' mean but not the stripes, and a faint
    // trace of their edges at the boundary of each block of them.
    for (int y = 0; y < kH; ++y)
        for (int x = kW / 2; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                smeared[(size_t(y) * kW + size_t(x)) * 3 + size_t(c)] += uint16_t(3000 + ((x / 2) % 2) * 600);
    const double noiseOnly = blocks.Structure(noisy.data(), denoised.data(), kW);
    const double eaten = blocks.Structure(noisy.data(), smeared.data(), kW);
    EXPECT_LT(std::fabs(noiseOnly), 0.3);
    EXPECT_GT(eaten, noiseOnly + 0.5);
}

} // namespace
