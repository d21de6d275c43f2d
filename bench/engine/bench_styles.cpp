// Speed of bleach bypass and the colour photo styles on a 24-megapixel RGB48
// image, run by name through the dispatcher at their catalogue defaults (the
// styles end to end, every block included), on one task and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Styles
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::layer;
using benchimg::Setting;

void bleachBypass(MP_Params& p, float strength, float decolour)
{
    MP_value(p, BleachBypassRows::Strength) = strength;
    MP_value(p, BleachBypassRows::Decolour) = decolour;
    benchimg::setFlatCurve(p, BleachBypassRows::Mask, 1.f);
    layer(p, BleachBypassRows::Layer, 0, 100);
}

// The three leading sliders of a style (Intensity, Brightness, Grain) and its combo.
void style(MP_Params& p, float i, float h, float k, int comboRow)
{
    p.p[0][0] = i;
    p.p[1][0] = h;
    p.p[2][0] = k;
    layer(p, comboRow, 0, 100);
}

void centre(MP_Params& p, int row)
{
    MP_row(p, row)[0] = 0.5f;
    MP_row(p, row)[1] = 0.5f;
}

const Setting kSettings[] = {
    {"MP_calcPixelBleachBypass", "default", [](MP_Params& p) { bleachBypass(p, 0.25f, 0.5f); }},
    {"MP_calcPixelBleachBypass", "full worker: opacity 50", [](MP_Params& p) {
         bleachBypass(p, 1.f, 1.f);
         layer(p, BleachBypassRows::Layer, 0, 50);
     }},
    {"MP_calcPixelStyleCross", "default", [](MP_Params& p) {
         MP_value(p, StyleCrossRows::Red) = 0.5f;
         MP_value(p, StyleCrossRows::Green) = 0.5f;
         MP_value(p, StyleCrossRows::Blue) = 0.5f;
         MP_value(p, StyleCrossRows::Brightness) = 0.55f;
         MP_value(p, StyleCrossRows::Grain) = 0.2f;
         MP_value(p, StyleCrossRows::Vignette) = 0.3f;
         layer(p, StyleCrossRows::Layer, 0, 100);
     }},
    {"MP_calcPixelStyleLomo", "default", [](MP_Params& p) {
         style(p, 0.5f, 0.5f, 0.15f, StyleLomoRows::Layer);
         centre(p, StyleLomoRows::Centre);
     }},
    {"MP_calcPixelStyleHolga", "default", [](MP_Params& p) {
         style(p, 0.75f, 0.5f, 0.25f, StyleHolgaRows::Layer);
         centre(p, StyleHolgaRows::Centre);
     }},
    {"MP_calcPixelStyleOrton", "default", [](MP_Params& p) { style(p, 0.5f, 0.5f, 0.1f, StyleOrtonRows::Layer); }},
    {"MP_calcPixelStyleButtercream", "default", [](MP_Params& p) {
         style(p, 0.5f, 0.5f, 0.1f, StyleButtercreamRows::Layer);
         float* tint = MP_row(p, StyleButtercreamRows::Tint);
         tint[2] = 0.63f;
         tint[3] = 0.4f;
         tint[4] = 0.4f;
     }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

void BM_Styles(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_Styles)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
