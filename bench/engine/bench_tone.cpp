// Speed of the tone operators (basic tools, light/shadow, black and white points,
// gradation curves, histogram equalisation, dynamic luminance, RGB transform, tone
// calibration, white correction) on a 24-megapixel RGB48 image, run by name through
// the dispatcher: each at its catalogue default and at its heaviest setting (the
// full task with a geometry set and an opacity below 100; AutoRGBTransform at its
// most runs), on one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Tone
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"

namespace {

using benchimg::Setting;

using benchimg::heavy;
using benchimg::layer;
using benchimg::sliders;

// Fills one parameter row with a six-point tone curve, stored as x,y pairs side by side, so the
// row must hold at least twelve floats. The single-curve kernels call it for row 0, the colour
// kernels once per channel for rows 0 to 2, and the layer row follows directly after.
void lumCurve(MP_Params& p, int row)
{
    // The ends stay at 0 and 1, while the inner points lie above the diagonal (input 0.2 gives
    // 0.3, input 0.8 gives 0.85), so the curve kernels get a curve that really changes the picture
    // instead of a straight line.
    const float y[6] = {0.f, 0.3f, 0.5f, 0.7f, 0.85f, 1.f};
    for (int k = 0; k < 6; ++k) {
        // x runs in even steps of 0.2 and goes to the even entries, y to the odd ones: k = 2
        // writes 0.4 to entry 4 and 0.5 to entry 5.
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y[k];
    }
}

// Each entry names the kernel, labels the run and fills its parameter record. The kernel's own
// values take the rows from 0 up, and the layer row is the next one: basic tools has sliders in
// rows 0 to 2 and a curve in row 3, so its layer is row 4. The heaviest entries also pass heavy()
// the row after that, here 5. A wrong row number would overwrite a slider or miss the layer. Where
// a single row is set after a sliders() call, that order lets the single value stand. The
// automatic black and white point has no slider rows: it takes lummin and lummax, and its layer is
// row 0.
const Setting kSettings[] = {
    {"MP_calcPixelBasicTools", "default", [](MP_Params& p) { sliders(p, 3, 0.6f); benchimg::setFlatCurve(p, 3, 1.f); layer(p, 4, 0, 100); }},
    {"MP_calcPixelBasicTools", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 3, 0.6f); benchimg::setFlatCurve(p, 3, 1.f); heavy(p, 4, 5); }},
    {"MP_calcPixelLightShadow", "default", [](MP_Params& p) { p.p[0][0] = 1.f; p.p[2][0] = p.p[3][0] = 0.5f; layer(p, 4, 0, 100); }},
    {"MP_calcPixelLightShadow", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.2f; p.p[2][0] = 0.3f; p.p[3][0] = 0.7f; heavy(p, 4, 5); }},
    {"MP_calcPixelColorLightShadow", "default", [](MP_Params& p) { sliders(p, 2, 0.5f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelColorLightShadow", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 2, 0.8f); heavy(p, 2, 3); }},
    {"MP_calcPixelautomaticbwpoint", "default", [](MP_Params& p) { p.lummin = 0.05f; p.lummax = 0.9f; layer(p, 0, 0, 100); }},
    {"MP_calcPixelautomaticbwpoint", "heaviest: geometry, 70 %", [](MP_Params& p) { p.lummin = 0.05f; p.lummax = 0.9f; heavy(p, 0, 1); }},
    {"MP_calcPixelmanualbwpoint", "default", [](MP_Params& p) { p.p[0][0] = 0.f; p.p[1][0] = 1.f; layer(p, 2, 0, 100); }},
    {"MP_calcPixelmanualbwpoint", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.8f; heavy(p, 2, 3); }},
    {"MP_calcPixelManualRGBpoint", "default", [](MP_Params& p) { for (int c = 0; c < 3; ++c) p.p[2 * c + 1][0] = 1.f; layer(p, 6, 0, 100); }},
    {"MP_calcPixelManualRGBpoint", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 6, 0.3f); heavy(p, 6, 7); }},
    {"MP_calcPixelpercentbwpoint", "default", [](MP_Params& p) { p.p[0][0] = 0.f; p.p[1][0] = 0.5f; p.p[2][0] = 1.f; layer(p, 3, 0, 100); }},
    {"MP_calcPixelpercentbwpoint", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.5f; p.p[2][0] = 0.8f; heavy(p, 3, 4); }},
    {"MP_calcPixelWeighedBW", "default", [](MP_Params& p) { p.p[0][0] = 0.f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelWeighedBW", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; heavy(p, 1, 2); }},
    {"MP_calcPixelWeighedRGB", "default", [](MP_Params& p) { sliders(p, 3, 0.f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelWeighedRGB", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 3, 1.f); heavy(p, 3, 4); }},
    {"MP_calcPixelGradationLagrange", "default curve", [](MP_Params& p) { lumCurve(p, 0); layer(p, 1, 0, 100); }},
    {"MP_calcPixelGradationLagrange", "heaviest: geometry, 70 %", [](MP_Params& p) { lumCurve(p, 0); heavy(p, 1, 2); }},
    {"MP_calcPixelLogGradationLagrange", "default curve", [](MP_Params& p) { lumCurve(p, 0); layer(p, 1, 0, 100); }},
    {"MP_calcPixelLogGradationLagrange", "heaviest: geometry, 70 %", [](MP_Params& p) { lumCurve(p, 0); heavy(p, 1, 2); }},
    {"MP_calcPixelColorGradation", "default curves", [](MP_Params& p) { for (int c = 0; c < 3; ++c) lumCurve(p, c); layer(p, 3, 0, 100); }},
    {"MP_calcPixelColorGradation", "heaviest: geometry, 70 %", [](MP_Params& p) { for (int c = 0; c < 3; ++c) lumCurve(p, c); heavy(p, 3, 4); }},
    {"MP_calcPixelLogColorGradation", "default curves", [](MP_Params& p) { for (int c = 0; c < 3; ++c) lumCurve(p, c); layer(p, 3, 0, 100); }},
    {"MP_calcPixelLogColorGradation", "heaviest: geometry, 70 %", [](MP_Params& p) { for (int c = 0; c < 3; ++c) lumCurve(p, c); heavy(p, 3, 4); }},
    {"MP_calcPixelAdjustLuminance", "default", [](MP_Params& p) {
         // Eight different values in steps of 0.111, one for each of rows 0 to 7, unlike the
         // heaviest entry, which gives all eight the same 0.6.
         const float d[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
         for (int k = 0; k < 8; ++k) p.p[k][0] = d[k];
         layer(p, 8, 0, 100); }},
    {"MP_calcPixelAdjustLuminance", "heaviest: geometry, 70 %", [](MP_Params& p) { sliders(p, 8, 0.6f); heavy(p, 8, 9); }},
    {"MP_calcPixelHistogramEqualize", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelHistogramEqualize", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; heavy(p, 1, 2); }},
    {"MP_calcPixelDynamicLuminance", "default", [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.f; layer(p, 2, 0, 100); }},
    {"MP_calcPixelDynamicLuminance", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 1.f; p.p[1][0] = 1.f; heavy(p, 2, 3); }},
    {"MP_calcPixelRGBTransform", "default", [](MP_Params& p) { for (int c = 0; c < 3; ++c) { p.p[3 * c][0] = 0.f; p.p[3 * c + 1][0] = 0.5f; p.p[3 * c + 2][0] = 1.f; } layer(p, 9, 0, 100); }},
    {"MP_calcPixelRGBTransform", "heaviest: geometry, 70 %", [](MP_Params& p) { for (int c = 0; c < 3; ++c) { p.p[3 * c][0] = 0.1f; p.p[3 * c + 1][0] = 0.7f; p.p[3 * c + 2][0] = 0.9f; } heavy(p, 9, 10); }},
    {"MP_calcPixelAutoRGBTransform", "default: 8 runs", [](MP_Params& p) { p.p[0][0] = 0.15f; p.p[1][0] = 0.5f; layer(p, 2, 0, 100); }},
    {"MP_calcPixelAutoRGBTransform", "heaviest: 11 runs, geometry, 70 %", [](MP_Params& p) { p.p[0][0] = 0.15f; p.p[1][0] = 1.f; heavy(p, 2, 3); }},
    {"MP_calcPixelToneCalibrate", "default", [](MP_Params& p) { sliders(p, 5, 0.5f); p.p[5][0] = 0.f; p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.5f; layer(p, 7, 0, 100); }},
    {"MP_calcPixelToneCalibrate", "heaviest: display, geometry, 70 %", [](MP_Params& p) { sliders(p, 5, 0.8f); p.p[5][0] = 1.f; p.p[6][2] = 0.3f; p.p[6][3] = p.p[6][4] = 0.6f; heavy(p, 7, 8); }},
    {"MP_calcPixelBWcorrection", "default (one white step)", [](MP_Params& p) { sliders(p, 8, 0.5f); p.p[0][0] = 0.6f; layer(p, 8, 0, 100); }},
    {"MP_calcPixelBWcorrection", "heaviest: four steps, geometry, 70 %", [](MP_Params& p) { sliders(p, 8, 0.7f); heavy(p, 8, 9); }},
};
// Taken from the table itself, so a new entry is registered without a second number to keep in
// step.
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// The whole table goes to the timing helper; the run's arguments, registered through settings()
// below, choose the entry and the task count.
void BM_Tone(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }

// Apply() accepts only a function that takes the benchmark, so this wrapper adds the table's
// length. It runs while the program's statics are set up, before main, which the compile-time
// constant kSettingCount allows.
void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

// Two fixed iterations keep the whole table affordable, as the library would otherwise repeat each
// entry until its minimum time is reached. Wall time is used because the main thread's CPU time
// would leave out work done on other threads. The filter is a regular expression matched anywhere
// in the name, so "Tone" also selects BM_ToneMap and BM_ToneStyles, while "BM_Tone/" selects these
// runs alone.
BENCHMARK(BM_Tone)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
