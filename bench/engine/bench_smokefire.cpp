// Speed of liquify, smoke and fire on the 24-megapixel RGB48 image, run by name
// through the dispatcher at catalogue defaults and at the heaviest settings, on
// one task and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter='FluidKirlian|Smoke|Fire'
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

// Sets the slider rows and the layer row of one liquify run; any other row keeps what the caller
// put there. The row names come from a namespace opened inside the function because Smoothing,
// Length, Cohesion and Layer recur in the smoke and fire rows and would be ambiguous at file
// scope.
void liquify(MP_Params& p, float smooth, float length, float cohesion)
{
    using namespace FluidKirlianRows;
    p.p[Smoothing][0] = smooth, p.p[Length][0] = length, p.p[Cohesion][0] = cohesion;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void smoke(MP_Params& p, float smooth, float density, float cohesion, float swirl)
{
    using namespace SmokeRows;
    // Wind stays at 0.5 and Variation at 0 in both smoke settings, so default and heaviest differ
    // only in the four arguments.
    p.p[Smoothing][0] = smooth, p.p[Density][0] = density, p.p[Wind][0] = 0.5f, p.p[Cohesion][0] = cohesion;
    p.p[Swirl][0] = swirl, p.p[Variation][0] = 0.f;
    p.p[Colour][2] = p.p[Colour][3] = p.p[Colour][4] = 0.1f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void fire(MP_Params& p, float flames, float length, float heat, float aura, float cohesion)
{
    using namespace FireRows;
    p.p[Flames][0] = flames, p.p[Length][0] = length, p.p[Heat][0] = heat, p.p[Aura][0] = aura;
    p.p[Wind][0] = 0.5f, p.p[Cohesion][0] = cohesion;
    // The colour occupies elements 2 to 4 of its row; elements 0 and 1 are left untouched.
    p.p[Colour][2] = 0.7f, p.p[Colour][3] = 0.22f, p.p[Colour][4] = 0.05f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kLiquify[] = {
    {"MP_calcPixelFluidKirlian", "default", [](MP_Params& p) { liquify(p, 0.35f, 0.748f, 0.95f); }},
    {"MP_calcPixelFluidKirlian", "heaviest", [](MP_Params& p) { liquify(p, 1.f, 1.f, 1.f); }},
};
const Setting kSmoke[] = {
    {"MP_calcPixelSmoke", "default", [](MP_Params& p) { smoke(p, 0.25f, 0.75f, 0.4f, 0.7f); }},
    {"MP_calcPixelSmoke", "heaviest", [](MP_Params& p) { smoke(p, 1.f, 1.f, 1.f, 1.f); }},
};
// Index 0 is the default and index 1 the heaviest, so index 1 runs fire with all five arguments at
// 1.
const Setting kFire[] = {
    {"MP_calcPixelFire", "default", [](MP_Params& p) { fire(p, 0.25f, 0.5f, 0.4f, 0.5f, 0.5f); }},
    {"MP_calcPixelFire", "heaviest", [](MP_Params& p) { fire(p, 1.f, 1.f, 1.f, 1.f, 1.f); }},
};

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_FluidKirlian(benchmark::State& state) { benchimg::timeShapedSetting(state, kLiquify); }
void BM_Smoke(benchmark::State& state) { benchimg::timeShapedSetting(state, kSmoke); }
void BM_Fire(benchmark::State& state) { benchimg::timeShapedSetting(state, kFire); }
// The 2 is the entry count of each of the three tables, written by hand; an added entry needs it
// raised.
void twoSettings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, 2); }
// No fixed iteration count, so the library repeats each case until its minimum time is reached.
// Wall-clock time is used because CPU time of the calling thread would miss work done on other
// threads.
BENCHMARK(BM_FluidKirlian)->Apply(twoSettings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Smoke)->Apply(twoSettings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fire)->Apply(twoSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
