// Speed of the lightning and the water reflection on the 24-megapixel RGB48
// image, run by name through the dispatcher at catalogue defaults and at the
// heaviest settings, on one task and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter='Flash|Reflection'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void flash(MP_Params& p, float width, float energy, float division, float aura, float dynamics)
{
    using namespace FlashRows;
    p.p[Width][0] = width, p.p[Energy][0] = energy, p.p[Division][0] = division;
    p.p[Aura][0] = aura, p.p[Dynamics][0] = dynamics, p.p[Variation][0] = 0.f;
    p.p[Line][0] = 0.5f, p.p[Line][1] = 0.1f, p.p[Line][2] = 0.5f, p.p[Line][3] = 0.8f;
    p.p[Tint][2] = 0.31f, p.p[Tint][3] = 0.31f, p.p[Tint][4] = 0.35f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void reflection(MP_Params& p, float intensity, float angle, float refraction, float opacity)
{
    using namespace ReflectionRows;
    p.p[Intensity][0] = intensity, p.p[Angle][0] = angle, p.p[Refraction][0] = refraction;
    p.p[Horizon][0] = 0.5f, p.p[Horizon][1] = 0.5f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

const Setting kSettings[] = {
    {"MP_calcPixelFlash", "default", [](MP_Params& p) { flash(p, 0.25f, 0.75f, 0.2f, 0.5f, 0.5f); }},
    // Widest channel, longest bolt, most branches and the widest aura.
    {"MP_calcPixelFlash", "heaviest", [](MP_Params& p) { flash(p, 1.f, 1.f, 1.f, 1.f, 1.f); }},
    {"MP_calcPixelReflection", "default", [](MP_Params& p) { reflection(p, 0.5f, 0.25f, 0.25f, 100.f); }},
    // The whole lower half sampled through the full worker at half opacity.
    {"MP_calcPixelReflection", "heaviest", [](MP_Params& p) { reflection(p, 1.f, 1.f, 1.f, 50.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_FlashReflection(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }
BENCHMARK(BM_FlashReflection)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
