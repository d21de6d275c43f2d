// Engine primitives at 24 MP (6000 x 4000 RGB48): the RGB48 box blur (radius
// 50, 3 passes, in place) and the RGB48 -> ARGB32 display conversion, each on
// one thread and on all threads. Run:
//   build/bin/noctaro_bench --benchmark_filter='Primitives'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// A smooth gradient with seeded noise of about 2 % of full scale.
const std::vector<uint16_t>& picture()
{
    // Built once and shared by both benchmarks: 72 million values, 144 MB. Callers get a const
    // reference, so one that modifies pixels has to copy first.
    static const std::vector<uint16_t> px = [] {
        std::vector<uint16_t> v(size_t(kWidth) * kHeight * 3);
        uint32_t seed = 1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Unsigned arithmetic wraps modulo 2^32 by definition, which this generator
                    // relies on; the fixed start value gives the same picture on every run.
                    seed = seed * 1664525u + 1013904223u;
                    const int base = (x * 40000) / kWidth + (y * 20000) / kHeight + c * 1000;
                    const int n = int(seed >> 22) - 512; // +-512, about 1.6 % of the scale
                    // The gradient peaks at 39993 + 19995 + 2000 = 61988, so noise cannot pass
                    // 65535. The lower clamp matters: at the first pixel -1024 would otherwise
                    // wrap to 64512.
                    v[(size_t(y) * kWidth + x) * 3 + c] = uint16_t(std::min(65535, std::max(0, base + n * 2)));
                }
        return v;
    }();
    return px;
}

// hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
// thread.
int allThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

// Call it after the timing loop, when the iteration count is final, and before the saved thread
// count is restored, since it reports the count in force.
void setRate(benchmark::State& state)
{
    state.counters["MP/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6 * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["threads"] = double(MP_UI_GetIdealThreadCount());
}

void Primitives_BlurRGB48_r50_n3(benchmark::State& state)
{
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(state.range(0) > 0 ? int(state.range(0)) : allThreads());
    std::vector<uint16_t> px = picture();
    for (auto _ : state) {
        state.PauseTiming();
        // The blur overwrites its input, so each pass gets the original picture again, copied with
        // the clock paused. Sizes match, so the vector reuses its storage.
        px = picture();
        state.ResumeTiming();
        const int r = MP_MT_BlurUnsignedShort3BufferKernelSize(50, 3, kWidth, kHeight, px.data(), px.data(), 6, 6);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    setRate(state);
    MP_UI_SetIdealThreadCount(saved);
}

void Primitives_ConvertRGB48toARGB8888(benchmark::State& state)
{
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(state.range(0) > 0 ? int(state.range(0)) : allThreads());
    // The conversion writes to a separate buffer, so the shared picture can be read directly
    // without a copy per iteration.
    const std::vector<uint16_t>& px = picture();
    std::vector<uint32_t> argb(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        MP_UI_ConvertRGB48toARGB8888(kWidth, kHeight, px.data(), reinterpret_cast<uint8_t*>(argb.data()));
        benchmark::ClobberMemory();
    }
    setRate(state);
    MP_UI_SetIdealThreadCount(saved);
}

} // namespace

// Argument: thread count (0: all hardware threads).
BENCHMARK(Primitives_BlurRGB48_r50_n3)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Primitives_ConvertRGB48toARGB8888)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
