// Speed of the pencil drawings on the 24-megapixel RGB48 image, run by name through
// the dispatcher, on one task and on all of the machine's threads: each at its
// catalogue defaults (split worker) and at its heaviest (the full worker under a
// soft geometry set and 70 % opacity; the radius follows no slider). Beside them,
// the edge-preserving smoothing over the same window (radius 25, step 1): both
// walk it with the same walker, so the pair shows what the pencil's lighter sums save.
//
//   build/bin/noctaro_bench --benchmark_filter=PencilPaint
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"

namespace {

using benchimg::Setting;

// "Linienstärke" and "Linienhärte" at their defaults, the masking curve at 1.
void pencil(MP_Params& p)
{
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.5f;
    benchimg::setFlatCurve(p, 2, 1.f);
    benchimg::layer(p, 3, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelPencilPaint", "default", [](MP_Params& p) { pencil(p); }},
    {"MP_calcPixelPencilPaint", "heaviest", [](MP_Params& p) { pencil(p), benchimg::heavy(p, 3, 4); }},
    {"MP_calcPixelColorPencilPaint", "default", [](MP_Params& p) { pencil(p); }},
    {"MP_calcPixelColorPencilPaint", "heaviest", [](MP_Params& p) { pencil(p), benchimg::heavy(p, 3, 4); }},
    // The same window for the smoothing: 500 x 0.05 = 25, and a loop-step divisor
    // so large that the step stays 1.
    {"MP_calcPixelImageSmooth", "PencilPaint's window r=25 step 1",
     [](MP_Params& p) {
         p.p[0][0] = 0.05f;
         p.p[1][0] = 0.25f;
         benchimg::setFlatCurve(p, 2, 1.f);
         benchimg::layer(p, 3, 0.f, 100.f);
         p.cpu_loopstep_mulitplier = 1000.f;
     }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_PencilPaint(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_PencilPaint)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
