// Speed of Polygonize on the 24-megapixel RGB48 image, run by name through the
// dispatcher at catalogue defaults and at the finest grid (200 cells, merging
// and structure on), on one task and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter='Polygonize'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void polygonize(MP_Params& p, float fineness, float structure, float dissolve)
{
    using namespace PolygonizeRows;
    p.p[Radius][0] = 0.f, p.p[Fineness][0] = fineness, p.p[Relief][0] = 0.5f, p.p[Corners][0] = 1.f;
    p.p[Outline][0] = 0.25f, p.p[Structure][0] = structure, p.p[Dissolve][0] = dissolve;
    p.p[OutlineColor][2] = p.p[OutlineColor][3] = p.p[OutlineColor][4] = 0.1f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelPolygonize", "default", [](MP_Params& p) { polygonize(p, 0.505f, 0.f, 0.f); }},
    // The finest grid, with every polygon compared for merging and the structure pass.
    {"MP_calcPixelPolygonize", "finest", [](MP_Params& p) { polygonize(p, 1.f, 0.5f, 0.1f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Polygonize(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }
BENCHMARK(BM_Polygonize)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
