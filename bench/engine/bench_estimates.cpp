// The automatic estimates and the channel views at 24 MP (6000 x 4000 RGB48, the
// standard bench image), each on one task and on all threads. The conversions
// work in place; they are timed on a copy that is refreshed outside the timing.
// Run:
//   build/bin/noctaro_bench --benchmark_filter='Estimates|ChannelViews'
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "bench_images.h"
#include "engine/analysis/MP_channels.h"
#include "engine/analysis/MP_estimates.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

// The standard allows hardware_concurrency to return 0 when the count is unknown, so the result is
// held to at least 1.
int useThreads(const benchmark::State& state)
{
    const int t = int(state.range(1));
    return t > 0 ? t : int(std::max(1u, std::thread::hardware_concurrency()));
}

// Called after the timing loop by both benchmarks. It also puts the ideal thread count back to 8,
// so the count chosen for one run does not carry over into the next.
void finish(benchmark::State& state, const char* label, int threads)
{
    // The library multiplies this by the iterations and divides by the measured time: 24
    // megapixels per pass at 48 ms per pass reads 500 MP/s.
    state.counters["MP/s"] = benchmark::Counter(double(kWidth) * kHeight / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.SetLabel(label);
    MP_UI_SetIdealThreadCount(8);
}

// Indexed by the same number as the switch in Estimates, so the order must match its cases; the
// last entry belongs to the default branch.
const char* const kEstimates[] = {"sharpen", "gamma", "colour", "contrast"};

void Estimates(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = useThreads(state);
    MP_UI_SetIdealThreadCount(threads);
    const uint16_t* img = benchimg::benchImage().data();
    const int which = int(state.range(0));
    for (auto _ : state) {
        float v = 0.f;
        switch (which) {
        case 0: v = MP_UI_CalcOptimizeSharpenValue(kWidth, kHeight, 3, img); break;
        case 1: v = MP_UI_CalcOptimizeGammaValue(kWidth, kHeight, img); break;
        case 2: v = MP_UI_CalcOptimizeColorValue(kWidth, kHeight, img); break;
        default: v = MP_UI_CalcOptimizeContrastValue(kWidth, kHeight, img); break;
        }
        // Keeps the otherwise unused result alive, so the compiler cannot drop the work that
        // produced it.
        benchmark::DoNotOptimize(v);
    }
    finish(state, kEstimates[which], threads);
}

// Same order as the switch in ChannelViews; index 6, "weights", is the default branch.
const char* const kViews[] = {"luminance", "colour map", "red", "green", "blue", "difference", "weights"};

void ChannelViews(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = useThreads(state);
    MP_UI_SetIdealThreadCount(threads);
    const benchimg::Image& src = benchimg::benchImage();
    // Second input for the difference view only; it is fetched before the loop, so making it is
    // never timed.
    const benchimg::Image& other = benchimg::benchImage(kWidth, kHeight, 0.05f, 2);
    benchimg::Image px = src;
    const int which = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Without this refresh, every pass after the first would convert an already converted
        // picture.
        px = src;
        state.ResumeTiming();
        switch (which) {
        case 0: MP_UI_ChannelConvertLuminance(px.data(), kWidth, kHeight); break;
        case 1: MP_UI_ChannelConvertColorMap(px.data(), kWidth, kHeight); break;
        case 2: MP_UI_ChannelConvertRedLuminance(px.data(), kWidth, kHeight); break;
        case 3: MP_UI_ChannelConvertGreenLuminance(px.data(), kWidth, kHeight); break;
        case 4: MP_UI_ChannelConvertBlueLuminance(px.data(), kWidth, kHeight); break;
        case 5: MP_UI_ChannelConvertDifference(px.data(), other.data(), kWidth, kHeight, 0.5f); break;
        default: MP_UI_SetLuminanceRGBFromBuffer(px.data(), kWidth, kHeight, 1); break;
        }
        benchmark::ClobberMemory();
    }
    finish(state, kViews[which], threads);
}

// Registers each case with one task and then with 0, which useThreads turns into all hardware
// threads: 4 cases give 8 runs, starting (0,1), (0,0), (1,1).
void caseArgs(benchmark::internal::Benchmark* b, int cases)
{
    for (int c = 0; c < cases; ++c)
        for (int t : {1, 0})
            b->Args({c, t});
}

// The case counts here and below are written by hand and must equal the lengths of kEstimates and
// kViews. A larger number would still run the default branch, but finish would then read its label
// past the end of the array.
BENCHMARK(Estimates)->Apply([](auto* b) { caseArgs(b, 4); })->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChannelViews)->Apply([](auto* b) { caseArgs(b, 7); })->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
