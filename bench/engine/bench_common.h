// The timing loop shared by the per-kernel engine benchmarks: a kernel run by name
// through the dispatcher on the standard 24-megapixel image, on one task or on all
// of the machine's threads, with the megapixels-per-second counter.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "bench_images.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_registry.h"

namespace benchimg {

// The picture size of the kernel benchmarks: the standard 24 megapixels, or
// NOCTARO_BENCH_SIZE="<width>x<height>" for profiling and side-by-side runs on a
// smaller picture where a case takes minutes.
struct BenchSize {
    int w, h;
};
inline BenchSize benchSize()
{
    BenchSize s{kWidth, kHeight};
    if (const char* e = std::getenv("NOCTARO_BENCH_SIZE")) {
        int w = 0, h = 0;
        if (std::sscanf(e, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= kWidth && h <= kHeight)
            s = BenchSize{w, h};
    }
    return s;
}

// Times `kernel` on the standard image with a fresh copy of `base` per iteration,
// on state.range(1) tasks (0 = all hardware threads); labels the run with the
// kernel name after "MP_calcPixel" and `label`.
inline void timeKernel(benchmark::State& state, const char* kernel, const char* label, const MP_Params& base)
{
    int threads = int(state.range(1));
    if (threads == 0)
        threads = int(std::thread::hardware_concurrency());
    const auto [w, h] = benchSize();
    const Image& src = benchImage(w, h);
    Image in = src, out = src;
    MP_UI_SetIdealThreadCount(threads);
    for (auto _ : state) {
        MP_Params p = base;
        const int r = MP_UI_executeKernel(kernel, w, h, reinterpret_cast<float*>(in.data()),
                                          reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f);
        if (r != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    const double pixels = double(w) * double(h);
    state.counters["MP/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    std::string name = std::string(kernel + 12) + " " + label;
    if (w != kWidth || h != kHeight)
        name += " " + std::to_string(w) + "x" + std::to_string(h);
    state.SetLabel(name);
    MP_UI_SetIdealThreadCount(8);
}

// Tasks of a run from state.range(1): the number given, 0 for all hardware threads.
inline int benchThreads(const benchmark::State& state)
{
    const int t = int(state.range(1));
    return t > 0 ? t : int(std::max(1u, std::thread::hardware_concurrency()));
}

// Arguments {setting, tasks} for every setting of a table, on one task and on all threads.
inline void settingArgs(benchmark::internal::Benchmark* b, int settings)
{
    for (int s = 0; s < settings; ++s)
        for (int t : {1, 0})
            b->Args({s, t});
}

// Controls of a benchmark record: the layer combo of row `row`, the heaviest
// epilogue (a soft elliptic geometry set over the middle and 70 % opacity), and the
// first `count` sliders at one value.
inline void layer(MP_Params& p, int row, float mode, float opacity)
{
    p.p[row][0] = mode;
    p.p[row][1] = opacity;
}
inline void heavy(MP_Params& p, int combo, int geometry)
{
    layer(p, combo, 0, 70);
    float* s = p.p[geometry];
    s[0] = 1.f;
    s[1] = s[2] = 0.3f;
    s[3] = 0.5f;
    s[4] = 2.f;
    s[5] = 1.f;
    s[6] = s[7] = 0.5f;
    p.geometry_needed = 1;
}
inline void sliders(MP_Params& p, int count, float v)
{
    for (int r = 0; r < count; ++r)
        p.p[r][0] = v;
}

// One benchmark setting of a kernel: its name, a label and what it sets in the record.
struct Setting {
    const char* kernel;
    const char* label;
    std::function<void(MP_Params&)> set;
};

// Times setting state.range(0) of `table` on state.range(1) tasks (0 = all hardware threads).
inline void timeSetting(benchmark::State& state, const Setting* table)
{
    initEngineOnce();
    const Setting& s = table[state.range(0)];
    MP_Params base = benchParams(benchSize().w, benchSize().h, 1);
    s.set(base);
    timeKernel(state, s.kernel, s.label, base);
}

// timeSetting for a kernel with a neighbourhood: the record also gets the dispatch's
// row-width table for the registry radius.
inline void timeShapedSetting(benchmark::State& state, const Setting* table)
{
    initEngineOnce();
    const Setting& s = table[state.range(0)];
    MP_Params base = benchParams(benchSize().w, benchSize().h);
    s.set(base);
    MP_setKernelSuperquadricTable(std::max(1, MP_UI_getKernelSize(s.kernel, &base)), &base);
    timeKernel(state, s.kernel, s.label, base);
}

} // namespace benchimg
