// Speed of the channel operators, colour tint, red eyes, colour temperature, time
// of day, season and the C64 quantiser on a 24-megapixel RGB48 image, run by name
// through the dispatcher: each at its catalogue default (a setting just off neutral
// where the dispatcher would skip the default) and at its heaviest setting (the
// full task with a geometry set and 70 % opacity; C64 at its largest block), on
// one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=ColourB
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"

namespace {

using benchimg::heavy;
using benchimg::layer;
using benchimg::Setting;
using benchimg::sliders;

void colour(MP_Params& p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

void sigmoid(MP_Params& p)
{
    for (int k = 0; k < 3; ++k) {
        p.p[2 * k][0] = 0.5f;
        p.p[2 * k + 1][0] = 0.f;
    }
}

const Setting kSettings[] = {
    {"MP_calcPixelGammaColor", "default", [](MP_Params& p) { sliders(p, 3, 0.5f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelGammaColor", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 3, 0.3f); heavy(p, 3, 4); }},
    {"MP_calcPixelColorBalance", "near default (0.55)", [](MP_Params& p) { sliders(p, 3, 0.55f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelColorBalance", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 3, 0.8f); heavy(p, 3, 4); }},
    {"MP_calcPixelSigmoidColor", "default", [](MP_Params& p) { sigmoid(p); layer(p, 6, 0, 100); }},
    {"MP_calcPixelSigmoidColor", "heaviest: geometry, 70 %", [](MP_Params& p) { sigmoid(p); heavy(p, 6, 7); }},
    {"MP_calcPixelColorExchange", "default", [](MP_Params& p) { sliders(p, 3, 0.f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelColorExchange", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 3, 0.6f); heavy(p, 3, 4); }},
    {"MP_calcPixelSepia", "default", [](MP_Params& p) { benchimg::setFlatCurve(p, 0, 1.f); colour(p, 1, 0.9f, 0.8f, 0.6f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelSepia", "heaviest: geometry, 70 %", [](MP_Params& p) { benchimg::setFlatCurve(p, 0, 0.7f); colour(p, 1, 0.9f, 0.8f, 0.6f); heavy(p, 2, 3); }},
    {"MP_calcPixelColorMix", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; colour(p, 1, 0.9f, 0.7f, 0.3f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelColorMix", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.8f; colour(p, 1, 0.9f, 0.7f, 0.3f); heavy(p, 2, 3); }},
    {"MP_calcPixelNegative", "default", [](MP_Params& p) { layer(p, 0, 0, 100); }},
    {"MP_calcPixelNegative", "heaviest: geometry, 70 %", [](MP_Params& p) { heavy(p, 0, 1); }},
    {"MP_calcPixelColorTint", "default", [](MP_Params& p) { p.p[0][0] = 0.1f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelColorTint", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.6f; benchimg::setFlatCurve(p, 1, 0.8f); heavy(p, 2, 3); }},
    {"MP_calcPixelRedEyes", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelRedEyes", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; heavy(p, 1, 2); }},
    {"MP_calcPixelColorTemperature", "near default (0.6)", [](MP_Params& p) { p.p[0][0] = 0.6f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelColorTemperature", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.1f; benchimg::setFlatCurve(p, 1, 0.8f); heavy(p, 2, 3); }},
    {"MP_calcPixelDaytime", "default", [](MP_Params& p) { p.p[0][0] = 0.65f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelDaytime", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.3f; benchimg::setFlatCurve(p, 1, 0.8f); heavy(p, 2, 3); }},
    {"MP_calcPixelYeartime", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelYeartime", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.8f; heavy(p, 1, 2); }},
    {"MP_calcPixelC64", "default", [](MP_Params& p) { p.p[0][0] = 0.2222f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelC64", "largest block", [](MP_Params& p) { p.p[0][0] = 1.f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelC64", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; heavy(p, 1, 2); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_ColourB(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_ColourB)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
