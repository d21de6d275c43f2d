// The panel's seen noise at 24 MP (6000 x 4000 RGB48, the standard bench image):
// finding the source's windows (once per source) and reading a result on them
// (after each denoise run). Single-threaded, as they run.
//   build/bin/noctaro_bench --benchmark_filter=SeenNoise
#include <benchmark/benchmark.h>

#include "engine/bench_images.h"
#include "engine/noise/MP_seennoise.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

void SeenNoiseWindows(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const benchimg::Image& src = benchimg::benchImage();
    for (auto _ : state) {
        const MP_SeenNoiseWindows w = MP_FindSeenNoiseWindows(kWidth, kHeight, src.data());
        benchmark::DoNotOptimize(w.sourceSigma);
    }
}

void SeenNoiseRead(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const benchimg::Image& src = benchimg::benchImage();
    const benchimg::Image& result = benchimg::benchImage(kWidth, kHeight, 0.05f, 2);
    const MP_SeenNoiseWindows w = MP_FindSeenNoiseWindows(kWidth, kHeight, src.data());
    state.counters["flat windows"] = w.flats;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_SeenNoiseSigma(w, kWidth, kHeight, result.data()));
}

BENCHMARK(SeenNoiseWindows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SeenNoiseRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
