// Speed of the light and colour operators (soft contrast and detail, soft contour
// and border light, highlight recovery, vignette and the tilt gradients, light
// tuner and reflector, white balance, chromatic aberration and zoom) on the
// 24-megapixel RGB48 image, run by name through the dispatcher: each at its
// catalogue default and at its heaviest setting, on one task and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Light
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "bench_common.h"
#include "engine/MP_registry.h"

namespace {

using benchimg::Setting;

// Fixes the last two arguments at 0 and 100 for the whole table, so a setting names only its combo
// row. That row differs by operator: 1 for white balance, 5 for the vignette.
void layer(MP_Params& p, int row) { benchimg::layer(p, row, 0.f, 100.f); }

// Two sliders, a flat masking curve and the combo after them (the soft family).
void soft(MP_Params& p, float a, float b, int maskRow)
{
    // Rows 0 and 1 hold the two sliders in every soft operator. What follows is placed relative to
    // maskRow, so one helper serves layouts of different length.
    p.p[0][0] = a;
    p.p[1][0] = b;
    // Fills any sliders between the first two and the curve with 0.5. With maskRow 2 the loop does
    // not run; with 3, as for luminance contrast, it sets row 2 alone, and the combo then lands in
    // row 4.
    for (int r = 2; r < maskRow; ++r)
        p.p[r][0] = 0.5f;
    benchimg::setFlatCurve(p, maskRow, 1.f);
    layer(p, maskRow + 1);
}
// Only the smoothing in row 0 varies between the two border light settings; the other rows are
// fixed, so their times differ by smoothing alone.
void borderlight(MP_Params& p, float smoothing)
{
    p.p[0][0] = smoothing;
    p.p[1][0] = 0.05f;
    for (int r = 2; r < 6; ++r)
        p.p[r][0] = 0.25f;
    benchimg::setFlatCurve(p, 6, 1.f);
    layer(p, 7);
}
// Writes the values to consecutive rows from 0 and the combo to comboRow. Rows in between are left
// untouched, so the caller must fill them. The vignette passes three values and comboRow 5, then
// sets row 3 with position and row 4 with colour.
void sliders(MP_Params& p, std::initializer_list<float> values, int comboRow)
{
    // The list must hold no more than comboRow values, because the combo is written last and would
    // overwrite a slider in its row.
    int r = 0;
    for (float v : values)
        p.p[r++][0] = v;
    layer(p, comboRow);
}
void position(MP_Params& p, int row, float x, float y) { p.p[row][0] = x, p.p[row][1] = y; }
// The channels start at column 2, unlike position, which uses columns 0 and 1; this leaves the
// first two columns of a colour row as they were.
void colour(MP_Params& p, int row, float r, float g, float b) { p.p[row][2] = r, p.p[row][3] = g, p.p[row][4] = b; }

// An entry's place in this table is its benchmark index, so inserting one in the middle renumbers
// those after it. Row numbers are plain literals here and have to match each operator's own row
// order.
const Setting kSettings[] = {
    {"MP_calcPixelSoftContrast", "default", [](MP_Params& p) { soft(p, 0.75f, 0.375f, 2); }},
    {"MP_calcPixelSoftContrast", "strongest smoothing", [](MP_Params& p) { soft(p, 1.f, 0.375f, 2); }},
    {"MP_calcPixelSoftDetail", "default", [](MP_Params& p) { soft(p, 0.4f, 0.75f, 2); }},
    {"MP_calcPixelSoftDetail", "strongest smoothing", [](MP_Params& p) { soft(p, 1.f, 0.75f, 2); }},
    {"MP_calcPixelLuminanceContrast", "default", [](MP_Params& p) { soft(p, 0.5f, 0.5f, 3); }},
    {"MP_calcPixelLuminanceContrast", "largest details", [](MP_Params& p) { soft(p, 0.5f, 1.f, 3); }},
    {"MP_calcPixelSoftContour", "default", [](MP_Params& p) { soft(p, 0.498f, 0.25f, 2); }},
    {"MP_calcPixelSoftContour", "strongest smoothing", [](MP_Params& p) { soft(p, 1.f, 0.25f, 2); }},
    {"MP_calcPixelSoftBorderlight", "default", [](MP_Params& p) { borderlight(p, 0.75f); }},
    {"MP_calcPixelSoftBorderlight", "strongest smoothing", [](MP_Params& p) { borderlight(p, 1.f); }},
    {"MP_calcPixelHighlightRecover", "default, 4 iterations", [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 1.f}, 3); }},
    {"MP_calcPixelHighlightRecover", "strongest smoothing", [](MP_Params& p) { sliders(p, {1.f, 1.f, 1.f}, 3); }},
    {"MP_calcPixelVignette", "default = heaviest",
     [](MP_Params& p) { sliders(p, {0.525f, 0.f, 1.f}, 5); position(p, 3, 0.5f, 0.5f); colour(p, 4, 0.9f, 0.7f, 0.5f); }},
    {"MP_calcPixelCenterLight", "default = heaviest",
     [](MP_Params& p) { sliders(p, {0.6f, 0.4f, 0.5f}, 4); position(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelTiltGamma", "default = heaviest",
     [](MP_Params& p) { sliders(p, {0.25f, 0.5f}, 3); p.p[2][0] = 0.1f, p.p[2][1] = 1.f, p.p[2][2] = 0.9f, p.p[2][3] = 1.f; }},
    {"MP_calcPixelTiltColor", "default = heaviest",
     [](MP_Params& p) {
         // Two sliders take rows 0 and 1, the four values of the gradient line row 2, the colour
         // row 3 and the combo row 4.
         sliders(p, {0.5f, 0.5f}, 4);
         p.p[2][0] = 0.1f, p.p[2][1] = 0.4f, p.p[2][2] = 0.9f, p.p[2][3] = 0.6f;
         colour(p, 3, 0.9f, 0.8f, 0.45f);
     }},
    {"MP_calcPixelLightTuner", "default R=25", [](MP_Params& p) { sliders(p, {0.5f, 0.5f}, 3); position(p, 2, 0.4f, 0.4f); }},
    {"MP_calcPixelLightTuner", "heaviest R=50", [](MP_Params& p) { sliders(p, {1.f, 0.5f}, 3); position(p, 2, 0.4f, 0.4f); }},
    {"MP_calcPixelAddReflector", "default R=25", [](MP_Params& p) { position(p, 0, 0.25f, 0.25f); colour(p, 1, 0.9f, 0.9f, 0.6f); layer(p, 2); }},
    {"MP_calcPixelAddReflector", "heaviest R=50 (quality 2)",
     [](MP_Params& p) {
         position(p, 0, 0.25f, 0.25f);
         colour(p, 1, 0.9f, 0.9f, 0.6f);
         layer(p, 2);
         // The rows equal those of the default entry; this factor, which benchParams sets to 1, is
         // what makes the setting heavier.
         p.previewscalingfactor = 2.f;
     }},
    {"MP_calcPixelWhitebalance", "default = heaviest", [](MP_Params& p) { colour(p, 0, 0.9f, 0.95f, 1.f); layer(p, 1); }},
    {"MP_calcPixelLocalWhitebalance", "default r=50", [](MP_Params& p) { sliders(p, {0.1f, 0.25f}, 2); }},
    {"MP_calcPixelLocalWhitebalance", "largest r=500", [](MP_Params& p) { sliders(p, {1.f, 0.25f}, 2); }},
    {"MP_calcPixelChromaticAberration", "default r=12", [](MP_Params& p) { sliders(p, {0.4f, 0.25f}, 2); }},
    {"MP_calcPixelChromaticAberration", "heaviest r=30", [](MP_Params& p) { sliders(p, {1.f, 0.25f}, 2); }},
    {"MP_calcPixelChromaticZoom", "default", [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 0.5f, 0.f}, 5); position(p, 4, 0.5f, 0.5f); }},
    {"MP_calcPixelChromaticZoom", "red 1.0", [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 1.f, 0.f}, 5); position(p, 4, 0.5f, 0.5f); }},
};
// Taken from the table itself, so a new entry is counted without a second edit.
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Light(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

// Wall-clock time is reported because the work may run on several threads. The iteration count is
// fixed at one, so each result is a single sample and small differences between runs may be noise.
BENCHMARK(BM_Light)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
