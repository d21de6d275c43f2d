// Speed of the patch-based luminance denoise on a 24-megapixel RGB48 image,
// run by name through the dispatcher as the pipeline runs it: HD at the
// catalogue defaults (strength 0.3, quality 0.223: K = 2, L = 3), HD at the
// highest quality (K = 2, L = 10) and UHD at its default (K = 2, L = 15), each on
// one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=DeNoiseLum
//
// At the defaults each run is timed twice in the same process: on the paired
// road (one weight per pair of pixels, road=paired) and on the per-offset road
// (road=per-offset, what the tiles took before; the rest of the kernel is the
// same in both), so both figures come from the same machine state.
// BM_DeNoiseLumRoadsAgree checks once that the kernel gives the same
// 24-megapixel image as the data path it replaced (per-offset road, in place, so
// that the whole image is converted and the tiles read the converted copy),
// sample for sample. The whole kernel before and after, in one run:
// bench/engine/compare_denoise_lum.sh.
//
// Counters: MP/s = megapixels per second; Gcand/s = candidate-patch evaluations
// per second (pixels x window candidates 2L^2 + 2L + 1, border shrinkage ignored);
// load1 = the one-minute load average when the run ended. The CPU column is the
// whole process's CPU time: on an otherwise idle machine it is close to
// threads x Time; well below that, other programs held the cores and the
// all-threads figures (and the parallel efficiency t1 / (T t_T)) are not the
// kernel's own. Check the load and repeat:
//
//   build/bin/noctaro_bench --benchmark_filter=DeNoiseLum --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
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

double loadAverage()
{
    double load = -1.;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1.;
        std::fclose(f);
    }
    return load;
}

// range(0): setting index; range(1): tasks (0 = all hardware threads);
// range(2): instruction-set limit (2 AVX-512, 1 AVX2, 0 baseline);
// range(3): 1 the paired road, 0 the per-offset road.
void BM_DeNoiseLum(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[state.range(0)];
    int threads = int(state.range(1));
    if (threads == 0)
        threads = int(std::thread::hardware_concurrency());
    MP_patch::MP_patchLimitIsa(MP_patch::MP_PatchIsa(state.range(2)));
    MP_patch::MP_patchPairedEnabled.store(state.range(3) != 0);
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
    state.counters["load1"] = loadAverage();
    state.SetLabel(std::string(s.name + 12) + " L=" + std::to_string(s.L) +
                   (state.range(3) != 0 ? " road=paired" : " road=per-offset"));
    MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
    MP_patch::MP_patchPairedEnabled.store(true);
    MP_UI_SetIdealThreadCount(8);
}

void settings(benchmark::internal::Benchmark* b)
{
    // The defaults on both roads, each road right after the other.
    for (int t : {1, 0})
        for (int road : {0, 1})
            b->Args({0, t, 2, road});
    for (int s = 1; s < 3; ++s)
        for (int t : {1, 0})
            b->Args({s, t, 2, 1});
    // The narrower instruction sets at the default setting, one task and all threads.
    for (int isa : {1, 0})
        for (int t : {1, 0})
            b->Args({0, t, isa, 1});
}

uint64_t fnv1a(const benchimg::Image& img)
{
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : img)
        h = (h ^ v) * 1099511628211ull;
    return h;
}

// The earlier data path and today's on the 24-megapixel image at the defaults,
// all threads: the outputs must be equal (an error otherwise); the label
// carries the hash.
void BM_DeNoiseLumRoadsAgree(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[0];
    const int w = benchimg::kWidth, h = benchimg::kHeight;
    const benchimg::Image& src = benchimg::benchImage();
    MP_UI_SetIdealThreadCount(int(std::thread::hardware_concurrency()));
    MP_Params base = benchimg::benchParams(w, h, 80);
    base.p[0][0] = 0.3f;
    base.p[1][0] = s.quality;
    benchimg::setFlatCurve(base, s.splineRow, 1.f);
    base.p[s.layerRow][1] = 100.f;
    uint64_t hashes[2] = {0, 0};
    for (auto _ : state) {
        for (int today : {0, 1}) {
            MP_patch::MP_patchPairedEnabled.store(today != 0);
            benchimg::Image in = src, out(src.size());
            benchimg::Image& result = today ? out : in;
            MP_Params p = base;
            if (MP_UI_executeKernel(s.name, w, h, reinterpret_cast<float*>(in.data()),
                                    reinterpret_cast<float*>(result.data()), 6, 6, &p, -1, 0.f, 1.f) != 0)
                state.SkipWithError("kernel failed");
            hashes[today] = fnv1a(result);
        }
    }
    MP_patch::MP_patchPairedEnabled.store(true);
    MP_UI_SetIdealThreadCount(8);
    if (hashes[0] != hashes[1])
        state.SkipWithError("the result differs from the earlier data path");
    char label[64];
    std::snprintf(label, sizeof label, "hash %016llx", static_cast<unsigned long long>(hashes[1]));
    state.SetLabel(label);
    state.counters["identical"] = hashes[0] == hashes[1] ? 1. : 0.;
    state.counters["load1"] = loadAverage();
}

} // namespace

BENCHMARK(BM_DeNoiseLum)
    ->Apply(settings)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1.0);
BENCHMARK(BM_DeNoiseLumRoadsAgree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
