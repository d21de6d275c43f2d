// Speed of the colour operators (colour filter, intensity, vibrance, original
// blend, HSL, AdjustHSL, HueShift, HueExpose, chroma balance, palette, spectrum) on
// a 24-megapixel RGB48 image, run by name through the dispatcher: each at its
// catalogue default and at its heaviest setting (the full task with a geometry set
// and an opacity below 100; HueShift with all six zones turned, BalanceChroma at 20
// iterations), on one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Colour_A
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"

namespace {

using benchimg::Setting;

using benchimg::heavy;
using benchimg::layer;
using benchimg::sliders;

// Writes six curve points into one row as x, y pairs over slots 0 to 11. The heaviest settings
// call it on the row where the default of the same kernel calls setFlatCurve, so the curve height
// then changes with x.
void lumCurve(MP_Params& p, int row)
{
    // Rises from 0.2 to 1, stays there between x = 0.4 and x = 0.6, then falls to 0.5.
    const float y[6] = {0.2f, 0.6f, 1.f, 1.f, 0.8f, 0.5f};
    for (int k = 0; k < 6; ++k) {
        // x goes to the even slot and y to the odd one: k = 2 puts 0.4 in slot 4 and 1.0 in slot
        // 5.
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y[k];
    }
}

// The slider loop covers rows 0 to 3 only, so row 4 is filled by hand; its slots 0 and 1 keep what
// the record already held.
void adjustHsl(MP_Params& p, float v)
{
    sliders(p, 4, v);
    p.p[4][2] = 0.9f;
    p.p[4][3] = 0.5f;
    p.p[4][4] = 0.2f;
}

// None of these equals 0.5, the value the default settings give the same six rows, so each row
// departs from its default.
const float kTurned[6] = {0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 0.95f};
void turned(MP_Params& p)
{
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = kTurned[k];
}

// In each entry the layer row comes right after the kernel's own rows, and the geometry row after
// that: HSL has sliders in rows 0 to 2, its curve in row 3, the layer in 4 and the geometry in 5.
// The position in the table is the benchmark's first argument, so an entry inserted in the middle
// renumbers those after it.
const Setting kSettings[] = {
    {"MP_calcPixelColorFilter", "default", [](MP_Params& p) { p.p[0][0] = 0.f; p.p[1][0] = 0.3f; p.p[2][0] = 0.f; layer(p, 3, 0, 100); }},
    {"MP_calcPixelColorFilter", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.6f; p.p[2][0] = 0.5f; heavy(p, 3, 4); }},
    {"MP_calcPixelColorIntensity", "default", [](MP_Params& p) { p.p[0][0] = 0.5625f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelColorIntensity", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; lumCurve(p, 1); heavy(p, 2, 3); }},
    {"MP_calcPixelColorVibrance", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelColorVibrance", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; lumCurve(p, 1); heavy(p, 2, 3); }},
    {"MP_calcPixelOriginalBlend", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelOriginalBlend", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.f; lumCurve(p, 1); heavy(p, 2, 3); }},
    {"MP_calcPixelHSL", "default", [](MP_Params& p) { sliders(p, 3, 0.5f); benchimg::setFlatCurve(p, 3, 1.f); layer(p, 4, 0, 100); }},
    {"MP_calcPixelHSL", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 3, 0.7f); lumCurve(p, 3); heavy(p, 4, 5); }},
    {"MP_calcPixelAdjustHSL", "default", [](MP_Params& p) { adjustHsl(p, 0.5f); layer(p, 5, 0, 100); }},
    {"MP_calcPixelAdjustHSL", "heaviest: geometry, 70 %", [](MP_Params& p) { adjustHsl(p, 0.2f); heavy(p, 5, 6); }},
    {"MP_calcPixelHueShift", "default", [](MP_Params& p) { sliders(p, 6, 0.5f); layer(p, 6, 0, 100); }},
    {"MP_calcPixelHueShift", "heaviest: six zones turned, geometry, 70 %", [](MP_Params& p) { turned(p); heavy(p, 6, 7); }},
    {"MP_calcPixelHueExpose", "default", [](MP_Params& p) { sliders(p, 6, 0.5f); layer(p, 6, 0, 100); }},
    {"MP_calcPixelHueExpose", "heaviest: six zones, geometry, 70 %", [](MP_Params& p) { turned(p); heavy(p, 6, 7); }},
    {"MP_calcPixelBalanceChroma", "default: 10 iterations", [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.49f; benchimg::setFlatCurve(p, 2, 1.f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelBalanceChroma", "heaviest: 20 iterations, geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; p.p[1][0] = 1.f; lumCurve(p, 2); heavy(p, 3, 4); }},
    {"MP_calcPixelColorPalette", "default", [](MP_Params& p) { sliders(p, 8, 0.5f); layer(p, 8, 0, 100); }},
    {"MP_calcPixelColorPalette", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 8, 0.8f); heavy(p, 8, 9); }},
    {"MP_calcPixelColorSpectrum", "default", [](MP_Params& p) { sliders(p, 8, 0.5f); layer(p, 8, 0, 100); }},
    {"MP_calcPixelColorSpectrum", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 8, 0.2f); heavy(p, 8, 9); }},
};
// Has to come from the array itself: timeSetting gets a bare pointer and does not check the index.
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

void BM_Colour_A(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }

// Apply passes nothing but the benchmark, so this wrapper supplies the count. The 22 entries give
// 44 runs, ordered {0, 1}, {0, 0}, {1, 1} and so on.
void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

// Wall time is what counts here, since CPU time of the calling thread would miss work done on
// other threads.
BENCHMARK(BM_Colour_A)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
