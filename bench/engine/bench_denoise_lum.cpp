// Speed of the patch-based luminance denoise on a 24-megapixel RGB48 image,
// run by name through the dispatcher as the pipeline runs it: HD at the
// catalogue defaults (strength 0.3, quality 0.223: K = 2, L = 3), HD at the
// highest quality (K = 2, L = 10) and UHD at its default (K = 2, L = 15), each on
// one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=DeNoiseLum
//
// Counters: MP/s = megapixels per second; Gcand/s = candidate-patch evaluations
// per second (pixels x window candidates 2L^2 + 2L + 1, border shrinkage ignored).
// The CPU column is the whole process's CPU time: on an otherwise idle machine
// it is close to threads x Time; well below that, other programs held the cores
// and the all-threads figures (and the parallel efficiency t1 / (T t_T)) are
// not the kernel's own. Check the load (uptime) and repeat:
//
//   build/bin/noctaro_bench --benchmark_filter=DeNoiseLum --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <thread>

#include "bench_images.h"
#include "engine/MP_dispatch.h"
#include "engine/denoise/MP_patch.h"

namespace {

struct Setting {
    const char* name;
    float quality;
    int L;
    int splineRow, layerRow;
};
const Setting kSettings[] = {
    {"MP_calcPixelDeNoiseLumHD", 0.223f, 3, 2, 3},
    {"MP_calcPixelDeNoiseLumHD", 1.0f, 10, 2, 3},
    {"MP_calcPixelDeNoiseLumUHD", 0.5f, 15, 2, 3},
};

// range(0): setting index; range(1): tasks (0 = all hardware threads);
// range(2): instruction-set limit (2 AVX-512, 1 AVX2, 0 baseline).
void BM_DeNoiseLum(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[state.range(0)];
    int threads = int(state.range(1));
    if (threads == 0)
        threads = int(std::thread::hardware_concurrency());
    MP_patch::MP_patchLimitIsa(MP_patch::MP_PatchIsa(state.range(2)));
    const int w = benchimg::kWidth, h = benchimg::kHeight;
    const benchimg::Image& src = benchimg::benchImage();
    benchimg::Image in = src, out(src.size());
    MP_UI_SetIdealThreadCount(threads);
    MP_Params base = benchimg::benchParams(w, h, 80);
    base.p[0][0] = 0.3f;
    base.p[1][0] = s.quality;
    benchimg::setFlatCurve(base, s.splineRow, 1.f);
    base.p[s.layerRow][1] = 100.f;
    {
        // Warm-up: the scratch buffer grows and its pages are touched once.
        MP_Params p = base;
        MP_UI_executeKernel(s.name, w, h, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(out.data()),
                            6, 6, &p, -1, 0.f, 1.f);
    }
    for (auto _ : state) {
        MP_Params p = base;
        const int r = MP_UI_executeKernel(s.name, w, h, reinterpret_cast<float*>(in.data()),
                                          reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f);
        if (r != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    const double pixels = double(w) * double(h);
    const double candidates = pixels * double(2 * s.L * s.L + 2 * s.L + 1);
    state.counters["MP/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Gcand/s"] = benchmark::Counter(candidates / 1e9, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.counters["isa"] = double(MP_patch::MP_patchActiveIsa());
    state.SetLabel(std::string(s.name + 12) + " L=" + std::to_string(s.L));
    MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
    MP_UI_SetIdealThreadCount(8);
}

void settings(benchmark::internal::Benchmark* b)
{
    for (int s = 0; s < 3; ++s)
        for (int t : {1, 0})
            b->Args({s, t, 2});
    // The narrower instruction sets at the default setting, all threads.
    b->Args({0, 0, 1});
    b->Args({0, 0, 0});
}

} // namespace

BENCHMARK(BM_DeNoiseLum)
    ->Apply(settings)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
