// The flat-area noise reading at 24 MP (6000 x 4000 RGB48, the standard bench
// image), beside the source measure it is to stand in for: on one task and on
// all hardware threads.
//   build/bin/noctaro_bench --benchmark_filter=FlatNoise
#include <benchmark/benchmark.h>

#include "engine/MP_calc.h"
#include "engine/bench_common.h"
#include "engine/bench_images.h"
#include "engine/noise/MP_flatnoise.h"
#include "engine/noise/MP_noiselevel.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

// range(0): 0 the flat-area reading, 1 the source measure; range(1): tasks (0 all).
void FlatNoise(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const benchimg::Image& src = benchimg::benchImage();
    const int threads = benchimg::benchThreads(state);
    const bool flat = state.range(0) == 0;
    MP_UI_SetIdealThreadCount(threads);
    for (auto _ : state) {
        const float sigma = flat ? MP_EstimateFlatNoise(kWidth, kHeight, src.data()).sigma
                                 : MP_EstimateSourceNoiseSigmas(kWidth, kHeight, src.data()).sigma;
        benchmark::DoNotOptimize(sigma);
    }
    state.counters["threads"] = threads;
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * double(kHeight) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(flat ? "flat-area reading" : "source measure");
    MP_UI_SetIdealThreadCount(8);
}

BENCHMARK(FlatNoise)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
