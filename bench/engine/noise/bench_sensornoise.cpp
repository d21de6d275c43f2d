// The sensor's noise read on a RAW's mosaic at 24 MP (6000 x 4000 sites, RGGB, a
// ramp with photon and read noise), and its carry into the developed photo (the
// standard bench image standing in for the linear decode), and the carry read where
// that photo is flat (the source reading of a developed RAW): on one task and on all
// hardware threads. The first two run on every full RAW open, the third on every
// source reading of a developed RAW.
//   build/bin/noctaro_bench --benchmark_filter=SensorNoise
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/bench_common.h"
#include "engine/bench_images.h"
#include "engine/noise/MP_developednoise.h"
#include "engine/noise/MP_sensornoise.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

constexpr int kRggb[4] = {0, 1, 1, 2};
constexpr unsigned kWhite = 16383;

// Each channel keeps its own sites' noise: the timing does not depend on the shares.
MP_DemosaicNoise OwnSitesOnly()
{
    MP_DemosaicNoise d{};
    for (int c = 0; c < 3; ++c)
        d.share[c][c][c] = 1.0;
    return d;
}

// The bench image's site colour over a black of 512, with photon noise at a gain of
// 2 raw units per electron and a read noise of 3 units.
const std::vector<uint16_t>& Mosaic()
{
    static const std::vector<uint16_t> sites = [] {
        const benchimg::Image& rgb = benchimg::benchImage();
        std::vector<uint16_t> m(size_t(kWidth) * size_t(kHeight));
        std::mt19937 rng(5);
        std::normal_distribution<float> unit(0.0f, 1.0f);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = size_t(y) * size_t(kWidth) + size_t(x);
                const float level = float(rgb[i * 3 + size_t(kRggb[(x & 1) + 2 * (y & 1)])]) / 65535.0f * 15000.0f;
                const float v = 512.0f + level + unit(rng) * std::sqrt(2.0f * level + 9.0f);
                m[i] = uint16_t(std::clamp(v, 0.0f, float(kWhite)));
            }
        return m;
    }();
    return sites;
}

// range(0): 0 the mosaic's reading, 1 its carry into the developed photo, 2 the carry
// where the photo is flat; range(1): tasks (0 all).
void SensorNoise(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const std::vector<uint16_t>& sites = Mosaic();
    const benchimg::Image& linear = benchimg::benchImage();
    std::vector<uint16_t> curve(65536);
    std::iota(curve.begin(), curve.end(), uint16_t(0));
    const int threads = benchimg::benchThreads(state);
    MP_UI_SetIdealThreadCount(threads);
    const MP_SensorNoise noise = MP_EstimateSensorNoise(sites.data(), kWidth, kWidth, kHeight, kRggb, kWhite);
    const MP_DemosaicNoise demosaic = OwnSitesOnly();
    const int64_t what = state.range(0);
    const MP_SensorSigma carried =
        what == 2 ? MP_SensorSigmaOfBlocks(MP_DevelopedSensorNoise(noise, demosaic, sites.data(), kWidth, kRggb, kWidth,
                                                                   kHeight, kWhite, linear.data(), 3L * kWidth,
                                                                   curve.data()))
                  : MP_SensorSigma{};
    for (auto _ : state) {
        if (what == 0)
            benchmark::DoNotOptimize(MP_EstimateSensorNoise(sites.data(), kWidth, kWidth, kHeight, kRggb, kWhite));
        else if (what == 1)
            benchmark::DoNotOptimize(MP_DevelopedSensorNoise(noise, demosaic, sites.data(), kWidth, kRggb,
                                                             kWidth, kHeight, kWhite, linear.data(), 3L * kWidth,
                                                             curve.data()));
        else
            benchmark::DoNotOptimize(MP_SensorSigmaOnFlat(carried, kWidth, kHeight, linear.data()));
    }
    state.counters["threads"] = threads;
    state.counters["valid"] = noise.valid ? 1 : 0;
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * double(kHeight) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["carried"] = double(carried.blocks.size() / 3);
    state.SetLabel(what == 0 ? "mosaic reading" : what == 1 ? "carry into the photo" : "carry where flat");
    MP_UI_SetIdealThreadCount(8);
}

BENCHMARK(SensorNoise)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
