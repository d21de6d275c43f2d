// Speed of the range-weighted denoise family (and the min/max and iterative
// denoise beside it) on the 24-megapixel RGB48 image, run by name through the
// dispatcher: each operator at its catalogue defaults and at its largest radius,
// on one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=RangeWeighted
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_common.h"
#include "engine/MP_registry.h"

namespace {

using benchimg::Setting;

void layer(MP_Params& p, int row) { p.p[row][0] = 0.f, p.p[row][1] = 100.f; }

// Radius r, strength s, masking curve in row 2, layer combo in row 3.
void standard(MP_Params& p, float r, float s)
{
    p.p[0][0] = r;
    p.p[1][0] = s;
    benchimg::setFlatCurve(p, 2, 1.f);
    layer(p, 3);
}

void sky(MP_Params& p, float r)
{
    p.p[0][0] = r;
    p.p[1][0] = 0.5f;
    p.p[2][2] = 0.39f, p.p[2][3] = 0.50f, p.p[2][4] = 0.74f;
    layer(p, 3);
}

void iterative(MP_Params& p, float r, float passes)
{
    p.p[0][0] = r;
    p.p[1][0] = passes;
    p.p[2][0] = 0.25f;
    benchimg::setFlatCurve(p, 3, 1.f);
    layer(p, 4);
}

const Setting kSettings[] = {
    {"MP_calcPixelColorClouds", "default r=0.5", [](MP_Params& p) { standard(p, 0.5f, 0.5f); }},
    {"MP_calcPixelColorClouds", "largest r=1", [](MP_Params& p) { standard(p, 1.f, 0.5f); }},
    {"MP_calcPixelDeNoiseBanding", "default = largest r=1", [](MP_Params& p) { standard(p, 1.f, 0.5f); }},
    {"MP_calcPixelDeNoiseColor", "default = largest r=1", [](MP_Params& p) { standard(p, 1.f, 0.5f); }},
    {"MP_calcPixelDeNoiseFlatten", "default = largest r=1", [](MP_Params& p) { standard(p, 1.f, 0.5f); }},
    {"MP_calcPixelDeNoiseRecover", "default = largest r=1", [](MP_Params& p) { standard(p, 1.f, 0.5f); }},
    {"MP_calcPixelSkySmooth", "default r=0.25", [](MP_Params& p) { sky(p, 0.25f); }},
    {"MP_calcPixelSkySmooth", "largest r=1", [](MP_Params& p) { sky(p, 1.f); }},
    {"MP_calcPixelDeNoiseVariance", "default r=0.2", [](MP_Params& p) { standard(p, 0.2f, 0.25f); }},
    {"MP_calcPixelDeNoiseVariance", "largest r=1", [](MP_Params& p) { standard(p, 1.f, 0.25f); }},
    {"MP_calcPixelDeNoiseMinMax", "default",
     [](MP_Params& p) { p.p[0][0] = 0.5f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2); }},
    {"MP_calcPixelDeNoiseIterative", "default r=0.2, 4 passes", [](MP_Params& p) { iterative(p, 0.2f, 0.334f); }},
    {"MP_calcPixelDeNoiseIterative", "largest r=1, 10 passes", [](MP_Params& p) { iterative(p, 1.f, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_RangeWeighted(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_RangeWeighted)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
