// The sensor's noise read on a RAW's mosaic: on synthetic mosaics with photon and
// read noise, a ramp read at its model's variance, the fine texture a lens leaves
// not lifting the reading at base ISO, and mosaics it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/engine_fixture.h"
#include "engine/noise/MP_developednoise.h"
#include "engine/noise/MP_sensornoise.h"
#include "support/gaussianblur.h"

namespace {

constexpr int kRggb[4] = {0, 1, 1, 2};
constexpr double kBlack = 512.0;

struct SMosaic {
    int width, height;
    std::vector<uint16_t> sites;
};

// A ramp from dark to light across the mosaic, colours of their own, with noise of
// gain x signal + read^2; `texture` lays a pattern of that strength (in raw units,
// through a lens of one site) over the whole of it.
SMosaic Ramp(int width, int height, double gain, double read, double texture = 0.0)
{
    SMosaic m{width, height, std::vector<uint16_t>(size_t(width) * size_t(height))};
    std::mt19937 rng(11);
    std::normal_distribution<double> unit(0.0, 1.0);
    std::vector<float> pattern(m.sites.size());
    for (float& v : pattern)
        v = float(unit(rng));
    // A Gaussian of one site leaves 1 / (2 sqrt(pi)) of white noise's sigma.
    pattern = gaussianblur::Blur(pattern, width, height, 1.0);
    const double colourGain[3] = {0.55, 1.0, 0.7};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            const int c = kRggb[(x & 1) + 2 * (y & 1)];
            const double signal = std::max(
                0.0, colourGain[c] * (300.0 + 9000.0 * x / width) + texture * 3.545 * double(pattern[i]));
            const double value = kBlack + signal + unit(rng) * std::sqrt(gain * signal + read * read);
            m.sites[i] = uint16_t(std::clamp(std::lround(value), 0L, 16383L));
        }
    return m;
}

double SigmaRatio(const MP_SensorNoise& read, double signal, double gain, double noise)
{
    return std::sqrt(read.Variance(kBlack + signal) / (gain * signal + noise * noise));
}

TEST(SensorNoise, ReadsAMosaicsNoiseAtItsModelAndALensesTextureHardlyLiftsIt)
{
    struct Row {
        const char* name;
        double gain, read, texture, most;
    };
    // At base ISO the texture is seventeen times the noise at mid-grey: what it
    // leaves of the reading stays within a factor 1.8 at the ramp's dark end.
    for (const Row& row : {Row{"base ISO", 0.4, 3.0, 0.0, 1.06}, Row{"ISO 3200", 12.8, 12.0, 0.0, 1.06},
                           Row{"base ISO under texture", 0.4, 3.0, 600.0, 1.8}}) {
        SCOPED_TRACE(row.name);
        const SMosaic m = Ramp(1600, 1200, row.gain, row.read, row.texture);
        const MP_SensorNoise read = MP_EstimateSensorNoise(m.sites.data(), m.width, m.width, m.height, kRggb, 16383);
        ASSERT_TRUE(read.valid);
        for (const double signal : {1000.0, 3000.0, 6000.0}) {
            EXPECT_GT(SigmaRatio(read, signal, row.gain, row.read), 0.94) << "at " << signal;
            EXPECT_LT(SigmaRatio(read, signal, row.gain, row.read), row.most) << "at " << signal;
        }
        if (row.texture == 0.0) {
            EXPECT_NEAR(read.black, kBlack, 80.0); // read noise lifts the line's foot by read^2 / gain
        }
    }
}

TEST(SensorNoise, AMosaicTooSmallOrWithoutATwoByTwoFilterHasNoReading)
{
    const SMosaic small = Ramp(24, 24, 3.2, 6.0);
    EXPECT_FALSE(MP_EstimateSensorNoise(small.sites.data(), 24, 24, 24, kRggb, 16383).valid);
    const SMosaic m = Ramp(512, 512, 3.2, 6.0);
    const int badFilter[4] = {0, 1, 3, 2};
    EXPECT_FALSE(MP_EstimateSensorNoise(m.sites.data(), 512, 512, 512, badFilter, 16383).valid);
}

// The fits and the carry run on the task pool: neither may depend on how many threads.
TEST(SensorNoise, TheReadingAndItsCarryAreTheSameOnEveryThreadCount)
{
    enginetest::KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    const SMosaic m = Ramp(1600, 1200, 12.8, 12.0);
    // A decode that follows the mosaic: each pixel takes its two-by-two cell's sites, stretched.
    std::vector<uint16_t> linear(size_t(m.width) * size_t(m.height) * 3);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = (x & ~1) + dx, sy = (y & ~1) + dy;
                    const double site = m.sites[size_t(sy) * size_t(m.width) + size_t(sx)] - kBlack;
                    const int c = kRggb[dx + 2 * dy];
                    uint16_t& v = linear[(size_t(y) * size_t(m.width) + size_t(x)) * 3 + size_t(c)];
                    v = uint16_t(std::clamp(std::lround(v + 4.0 * std::max(0.0, site) / (c == 1 ? 2.0 : 1.0)), 0L,
                                            65534L));
                }
    std::vector<uint16_t> curve(65536);
    std::iota(curve.begin(), curve.end(), uint16_t(0));
    MP_DemosaicNoise own{};
    for (int c = 0; c < 3; ++c)
        own.share[c][c][c] = 1.0;
    const auto readOn = [&](int count) {
        MP_UI_SetIdealThreadCount(count);
        const MP_SensorNoise read = MP_EstimateSensorNoise(m.sites.data(), m.width, m.width, m.height, kRggb, 16383);
        return std::make_pair(read, MP_DevelopedSensorNoise(read, own, m.sites.data(), m.width, kRggb, m.width,
                                                            m.height, 16383, linear.data(), 3L * m.width, curve.data()));
    };
    const auto [oneRead, oneBlocks] = readOn(1);
    const auto [eightRead, eightBlocks] = readOn(8);
    ASSERT_TRUE(oneRead.valid);
    EXPECT_EQ(oneRead.gain, eightRead.gain);
    EXPECT_EQ(oneRead.offset, eightRead.offset);
    EXPECT_EQ(oneRead.black, eightRead.black);
    ASSERT_GE(oneBlocks.size(), MP_SENSOR_LEAST_BLOCKS);
    ASSERT_EQ(oneBlocks.size(), eightBlocks.size());
    for (size_t i = 0; i < oneBlocks.size(); ++i) {
        EXPECT_EQ(oneBlocks[i].sigma, eightBlocks[i].sigma) << i;
        EXPECT_EQ(oneBlocks[i].x, eightBlocks[i].x) << i;
        EXPECT_EQ(oneBlocks[i].y, eightBlocks[i].y) << i;
    }
}

// The carry where the photo is flat: a photo whose left half is flat and whose
// right half holds texture, each block carried at its half's noise (the textured
// half's three times the flat's). The carry reads the flat half's noise; a block
// the carry did not read, or blown in every channel, does not count; without a
// carry there is no reading.
TEST(SensorNoise, TheCarryReadsTheNoiseWhereThePhotoIsFlat)
{
    const int w = 256, h = 192;
    constexpr float flat = 300.0f, textured = 900.0f;
    std::vector<uint16_t> rgb(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(5);
    std::normal_distribution<double> unit(0.0, 1.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool right = x >= w / 2;
                // Texture of a few pixels, far stronger than the noise.
                const double pattern = right ? 6000.0 * std::sin(x * 1.3 + c) * std::cos(y * 0.9) : 0.0;
                const double noise = (right ? textured : flat) * unit(rng);
                rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::clamp(std::lround(20000.0 + 2000.0 * x / w + pattern + noise), 0L, 65535L));
            }
    const int columns = w / MP_DEVELOPED_BLOCK, rows = h / MP_DEVELOPED_BLOCK;
    MP_SensorSigma sensor;
    sensor.columns = columns;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx)
            for (int c = 0; c < 3; ++c)
                sensor.blocks.push_back(bx * MP_DEVELOPED_BLOCK >= w / 2 ? textured : flat);
    sensor.sigma = std::sqrt((flat * flat + textured * textured) / 2.0f);
    EXPECT_NEAR(MP_SensorSigmaOnFlat(sensor, w, h, rgb.data()), flat, 1.0);

    // A flat block the carry did not read, carried high elsewhere, and a blown row
    // of blocks carried at nothing: neither moves the reading.
    MP_SensorSigma holes = sensor;
    std::fill_n(holes.blocks.begin(), 3, 0.0f);
    for (int bx = 0; bx < columns; ++bx)
        for (int c = 0; c < 3; ++c)
            holes.blocks[3 * size_t((rows - 1) * columns + bx) + size_t(c)] = 1.0f;
    std::fill(rgb.end() - std::ptrdiff_t(size_t(w) * MP_DEVELOPED_BLOCK * 3), rgb.end(), uint16_t(65535));
    EXPECT_NEAR(MP_SensorSigmaOnFlat(holes, w, h, rgb.data()), flat, 1.0);

    EXPECT_EQ(MP_SensorSigmaOnFlat(MP_SensorSigma{flat, flat, 0, {}}, w, h, rgb.data()), 0.0f);
}

} // namespace
