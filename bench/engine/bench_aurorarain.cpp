// Speed of the aurora and the rain on the 24-megapixel RGB48 image, run by name
// through the dispatcher at catalogue defaults and at the heaviest settings, on
// one task and on all threads. The rain draws each chunk of drops with one task
// (their order decides the result), so only its copy and layer blend use the
// other threads:
//
//   build/bin/noctaro_bench --benchmark_filter='PolarLightRain'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void aurora(MP_Params& p, float intensity, float height, float fluctuation, float x1, float y1, float x2, float y2,
            float opacity)
{
    using namespace PolarLightRows;
    p.p[Intensity][0] = intensity, p.p[Height][0] = height, p.p[Fluctuation][0] = fluctuation;
    p.p[Variant][0] = 0.3f;
    p.p[Position][0] = x1, p.p[Position][1] = y1, p.p[Position][2] = x2, p.p[Position][3] = y2;
    p.p[Tint][2] = 0.55f, p.p[Tint][3] = 0.98f, p.p[Tint][4] = 0.69f;
    benchimg::layer(p, Layer, 0.f, opacity);
}
void rain(MP_Params& p, float density, float length, float opacity)
{
    using namespace RainRows;
    p.p[Density][0] = density, p.p[Length][0] = length, p.p[Direction][0] = 0.39f, p.p[Transparency][0] = 0.5f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

const Setting kSettings[] = {
    {"MP_calcPixelPolarLight", "default",
     [](MP_Params& p) { aurora(p, 0.5f, 0.25f, 0.7f, 0.1f, 0.15f, 0.9f, 0.35f, 100.f); }},
    // The longest line, corner to corner, the tallest curtain and the layer pass.
    {"MP_calcPixelPolarLight", "heaviest",
     [](MP_Params& p) { aurora(p, 1.f, 1.f, 1.f, 0.f, 0.f, 1.f, 1.f, 50.f); }},
    {"MP_calcPixelRain", "default", [](MP_Params& p) { rain(p, 0.495f, 0.4f, 100.f); }},
    {"MP_calcPixelRain", "density 1", [](MP_Params& p) { rain(p, 1.f, 0.4f, 100.f); }},
    // Most drops, longest streaks, the layer pass.
    {"MP_calcPixelRain", "heaviest", [](MP_Params& p) { rain(p, 1.f, 1.f, 50.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_PolarLightRain(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }
BENCHMARK(BM_PolarLightRain)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
