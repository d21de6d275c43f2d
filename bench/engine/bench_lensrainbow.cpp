// Speed of the lens flare, the lens glow and the rainbow on the 24-megapixel
// RGB48 image, run by name through the dispatcher at catalogue defaults and at
// the heaviest settings, on one task and on all threads. The flare is per-pixel
// light from a position, as the vignette is: run both side by side with
//
//   build/bin/noctaro_bench --benchmark_filter='LensRainbow|Light'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void lens(MP_Params& p, float intensity, float size, float form, float rays, float strength, float x, float y,
          float opacity)
{
    using namespace LensFlareRows;
    p.p[Intensity][0] = intensity, p.p[Size][0] = size, p.p[Form][0] = form;
    p.p[Rays][0] = rays, p.p[Strength][0] = strength;
    p.p[Light][0] = x, p.p[Light][1] = y;
    p.p[Tint][2] = 1.f, p.p[Tint][3] = 0.95f, p.p[Tint][4] = 0.9f;
    benchimg::layer(p, Layer, 0.f, opacity);
}
void rainbow(MP_Params& p, float radius, float width, float left, float right, float opacity)
{
    using namespace RegenbogenRows;
    p.p[Intensity][0] = 0.5f, p.p[Radius][0] = radius, p.p[Width][0] = width;
    p.p[ArcLeft][0] = left, p.p[ArcRight][0] = right;
    p.p[Position][0] = 0.5f, p.p[Position][1] = 0.5f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

const Setting kSettings[] = {
    {"MP_calcPixelLensFlare", "default",
     [](MP_Params& p) { lens(p, 0.6f, 0.5f, 0.5f, 0.15f, 0.2f, 0.75f, 0.35f, 100.f); }},
    // Largest elements (the glow covers the picture), rectangles, the layer pass.
    {"MP_calcPixelLensFlare", "heaviest",
     [](MP_Params& p) { lens(p, 1.f, 1.f, 1.f, 1.f, 1.f, 0.75f, 0.35f, 50.f); }},
    {"MP_calcPixelLensGlow", "default",
     [](MP_Params& p) { lens(p, 0.6f, 0.5f, 0.5f, 0.2f, 0.3f, 0.5f, 0.5f, 100.f); }},
    {"MP_calcPixelLensGlow", "heaviest",
     [](MP_Params& p) { lens(p, 1.f, 1.f, 1.f, 1.f, 1.f, 0.5f, 0.5f, 50.f); }},
    {"MP_calcPixelRegenbogen", "default", [](MP_Params& p) { rainbow(p, 0.5f, 0.4f, 0.1f, 0.9f, 100.f); }},
    // The widest band horizon to horizon through the full task.
    {"MP_calcPixelRegenbogen", "heaviest", [](MP_Params& p) { rainbow(p, 0.5f, 1.f, 0.f, 1.f, 50.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_LensRainbow(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }
BENCHMARK(BM_LensRainbow)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
