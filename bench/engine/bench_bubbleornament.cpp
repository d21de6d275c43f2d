// Speed of the bubble-tea discs and the ornament on the 24-megapixel RGB48
// image, run by name through the dispatcher on one task and on all threads: the
// discs at the catalogue default and at the smallest raster (most cells, drawn
// one after another on the calling thread), the ornament at the catalogue default
// and at its heaviest setting (longest, widest rays of the largest dots, all 40,
// through the layer pass).
//
//   build/bin/noctaro_bench --benchmark_filter='BubbleOrnament'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void bubble(MP_Params& p, float raster, float opacity)
{
    using namespace BubbleRows;
    p.p[Raster][0] = raster, p.p[Structure][0] = 0.5f;
    p.p[Light][0] = 0.65f, p.p[Light][1] = 0.35f;
    benchimg::layer(p, Layer, 0.f, opacity);
}
void ornament(MP_Params& p, float length, float radius, float spread, float rays, float opacity)
{
    using namespace OrnamentRows;
    p.p[Length][0] = length, p.p[Radius][0] = radius, p.p[Spread][0] = spread, p.p[Rays][0] = rays;
    p.p[Fluctuation][0] = 0.5f, p.p[Attraction][0] = 0.5f, p.p[Seed][0] = 0.5f;
    p.p[Colour][2] = 1.f, p.p[Colour][3] = 1.f, p.p[Colour][4] = 1.f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

const Setting kSettings[] = {
    {"MP_calcPixelBubble", "default", [](MP_Params& p) { bubble(p, 0.25f, 100.f); }},
    {"MP_calcPixelBubble", "smallest raster", [](MP_Params& p) { bubble(p, 0.f, 100.f); }},
    {"MP_calcPixelOrnament", "default", [](MP_Params& p) { ornament(p, 0.5f, 0.4f, 0.35f, 0.75f, 100.f); }},
    {"MP_calcPixelOrnament", "heaviest", [](MP_Params& p) { ornament(p, 1.f, 1.f, 1.f, 1.f, 70.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_BubbleOrnament(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }
BENCHMARK(BM_BubbleOrnament)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
