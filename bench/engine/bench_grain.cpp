// Speed of the grain operators on a 24-megapixel RGB48 image, run by name through
// the dispatcher at their catalogue defaults and at their heaviest settings, on
// one task and on all threads. BasicTools runs in the same table, so that AddGrain
// and the cheapest tone operator are measured side by side in one run.
//
//   build/bin/noctaro_bench --benchmark_filter=Grain
//
// AnalogGrain reads a texture slot the program leaves empty: the benchmark loads
// a synthetic 64 x 64 texture into slot 900 first.
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"

namespace {

using benchimg::Setting;

using benchimg::layer;

void loadTexture()
{
    constexpr int n = 64;
    MP_UI_AllocTextureData(900, n, n, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(900));
    for (int i = 0; t != nullptr && i < n * n * 3; ++i)
        t[i] = uint16_t((i * 7919) % 65536);
}

void addGrain(MP_Params& p, float strength, float smoothing)
{
    MP_value(p, AddGrainRows::Grain) = strength;
    MP_value(p, AddGrainRows::Smoothing) = smoothing;
    benchimg::setFlatCurve(p, AddGrainRows::Mask, 1.f);
    layer(p, AddGrainRows::Layer, 0, 100);
}

void fractalGrain(MP_Params& p, float iterations)
{
    MP_value(p, FractalGrainRows::Iso) = 0.125f;
    MP_value(p, FractalGrainRows::Randomness) = 0.5f;
    MP_value(p, FractalGrainRows::Iterations) = iterations;
    benchimg::setFlatCurve(p, FractalGrainRows::Mask, 1.f);
    layer(p, FractalGrainRows::Layer, 0, 100);
}

void analogGrain(MP_Params& p, float iso, float size)
{
    loadTexture();
    MP_value(p, AnalogGrainRows::Type) = 0.f;
    MP_value(p, AnalogGrainRows::Iso) = iso;
    MP_value(p, AnalogGrainRows::Size) = size;
    MP_value(p, AnalogGrainRows::Randomness) = 0.5f;
    float* tint = MP_row(p, AnalogGrainRows::Tint);
    tint[2] = tint[3] = tint[4] = 1.f;
    benchimg::setFlatCurve(p, AnalogGrainRows::Mask, 1.f);
    layer(p, AnalogGrainRows::Layer, 0, 100);
}

const Setting kSettings[] = {
    {"MP_calcPixelBasicTools", "default (beside AddGrain)", [](MP_Params& p) { benchimg::sliders(p, 3, 0.6f); benchimg::setFlatCurve(p, 3, 1.f); layer(p, 4, 0, 100); }},
    {"MP_calcPixelAddGrain", "default", [](MP_Params& p) { addGrain(p, 0.15f, 0.f); }},
    {"MP_calcPixelAddGrain", "heaviest: strength 1, smoothing 1", [](MP_Params& p) { addGrain(p, 1.f, 1.f); }},
    {"MP_calcPixelFractalGrain", "default", [](MP_Params& p) { fractalGrain(p, 0.5125f); }},
    {"MP_calcPixelFractalGrain", "heaviest: 50 iterations", [](MP_Params& p) { fractalGrain(p, 1.f); }},
    {"MP_calcPixelAnalogGrain", "default (synthetic texture)", [](MP_Params& p) { analogGrain(p, 0.125f, 0.251f); }},
    {"MP_calcPixelAnalogGrain", "heaviest: ISO 1, size 1", [](MP_Params& p) { analogGrain(p, 1.f, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

void BM_Grain(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_Grain)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
