// Speed of the geometric remap family (rotation, twirl, horizon, magnet, airbag,
// frame, perspective, keystone, lens correction, chromatic shift, mirrors and the
// kaleidoscope) on the 24-megapixel RGB48 image, run by name through the
// dispatcher: each at its catalogue default and at its heaviest setting, on one
// task and on all threads. ChromaticZoom, an older bilinear remap, runs beside
// Rotate for comparison, and so does the RAW adjust chain's geometry correction.
//
//   build/bin/noctaro_bench --benchmark_filter=Remap
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void layer(MP_Params& p, int row) { benchimg::layer(p, row, 0.f, 100.f); }
void centre(MP_Params& p, int row) { p.p[row][0] = 0.5f, p.p[row][1] = 0.5f; }
// Sliders from row 0, the position after them, the combo after that.
void set(MP_Params& p, std::initializer_list<float> values, int positionRow, int comboRow)
{
    int r = 0;
    for (float v : values)
        p.p[r++][0] = v;
    if (positionRow >= 0)
        centre(p, positionRow);
    layer(p, comboRow);
}

// The RAW adjust chain's record with every value neutral and the fit off.
void rawNeutral(MP_Params& p)
{
    namespace R = RAWGeometryRows;
    for (int r : {R::Lens, R::Vertical, R::Horizontal, R::Rotation, R::Aspect})
        p.p[r][0] = 0.5f;
    p.p[R::Shift][0] = p.p[R::Shift][1] = 0.5f;
    centre(p, R::Centre);
    for (int i = 0; i < 4; ++i)
        p.p[R::Trapezoid][i] = 0.5f;
}

const Setting kSettings[] = {
    {"MP_calcPixelRotate", "default", [](MP_Params& p) { set(p, {0.5f, 0.5f, 0.f}, 3, 4); }},
    {"MP_calcPixelRotate", "90 degrees with zoom", [](MP_Params& p) { set(p, {0.75f, 0.5f, 1.f}, 3, 4); }},
    {"MP_calcPixelChromaticZoom", "default", [](MP_Params& p) { set(p, {0.5f, 0.5f, 0.7f, 0.f}, 4, 5); }},
    {"MP_calcPixelTwirl", "default", [](MP_Params& p) { set(p, {0.5f, 0.55f, 0.f}, 3, 4); }},
    {"MP_calcPixelTwirl", "largest swirl", [](MP_Params& p) { set(p, {1.f, 1.f, 1.f}, 3, 4); }},
    {"MP_calcPixelHorizon", "default", [](MP_Params& p) { set(p, {0.5f, 0.f}, 2, 3); }},
    {"MP_calcPixelHorizon", "10 degrees with zoom", [](MP_Params& p) { set(p, {1.f, 1.f}, 2, 3); }},
    {"MP_calcPixelMagnet", "default", [](MP_Params& p) { set(p, {0.25f, 0.5f, 0.f}, 3, 4); }},
    {"MP_calcPixelMagnet", "largest", [](MP_Params& p) { set(p, {1.f, 1.f, 1.f}, 3, 4); }},
    {"MP_calcPixelAirbag", "default", [](MP_Params& p) { set(p, {0.25f, 0.f}, 2, 3); }},
    {"MP_calcPixelAirbag", "strongest", [](MP_Params& p) { set(p, {1.f, 1.f}, 2, 3); }},
    {"MP_calcPixelAddFrame", "default", [](MP_Params& p) { set(p, {0.9f}, 1, 2); }},
    {"MP_calcPixelAddFrame", "halved", [](MP_Params& p) { set(p, {0.f}, 1, 2); }},
    {"MP_calcPixelPerspective", "default", [](MP_Params& p) { set(p, {0.5f, 0.5f, 0.f}, 3, 4); }},
    {"MP_calcPixelPerspective", "both ends with zoom", [](MP_Params& p) { set(p, {0.f, 1.f, 1.f}, 3, 4); }},
    {"MP_calcPixelTrapez", "default", [](MP_Params& p) { set(p, {0.5f, 0.5f, 0.5f, 0.5f}, -1, 4); }},
    {"MP_calcPixelTrapez", "all four at an end", [](MP_Params& p) { set(p, {0.f, 1.f, 0.f, 1.f}, -1, 4); }},
    {"MP_calcPixelLensCorrection", "default", [](MP_Params& p) { set(p, {0.5f}, 1, 2); }},
    {"MP_calcPixelLensCorrection", "pincushion end", [](MP_Params& p) { set(p, {1.f}, 1, 2); }},
    {"MP_calcPixelChromaticMove", "default", [](MP_Params& p) { set(p, {0.3f, 1.f, 0.f, 0.f}, 4, 5); }},
    {"MP_calcPixelChromaticMove", "three shifts", [](MP_Params& p) { set(p, {1.f, 1.f, 0.5f, 0.f}, 4, 5); }},
    {"MP_calcPixelHorMirror", "default", [](MP_Params& p) { set(p, {0.f}, 1, 2); }},
    {"MP_calcPixelHorMirror", "cross-fade", [](MP_Params& p) { set(p, {0.25f}, 1, 2); }},
    {"MP_calcPixelVerMirror", "default", [](MP_Params& p) { set(p, {1.f}, 1, 2); }},
    {"MP_calcPixelKaleidoskop", "default", [](MP_Params& p) { set(p, {0.25f, 0.5f, 0.f, 0.5f}, 4, 5); }},
    {"MP_calcPixelKaleidoskop", "16 corners", [](MP_Params& p) { set(p, {1.f, 0.5f, 0.f, 0.5f}, 4, 5); }},
    {"MP_calcPixelRAWGeometry", "neutral", [](MP_Params& p) { rawNeutral(p); }},
    {"MP_calcPixelRAWGeometry", "all corrections with fit", [](MP_Params& p) {
         namespace R = RAWGeometryRows;
         rawNeutral(p);
         p.p[R::Lens][0] = 0.8f, p.p[R::Vertical][0] = 0.3f, p.p[R::Horizontal][0] = 0.6f, p.p[R::Rotation][0] = 0.f;
         p.p[R::Trapezoid][0] = 0.7f, p.p[R::Trapezoid][1] = 0.35f, p.p[R::Aspect][0] = 0.6f;
         p.p[R::AutoFit][0] = 1.f;
     }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Remap(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[state.range(0)];
    MP_Params base = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight);
    s.set(base);
    benchimg::timeKernel(state, s.kernel, s.label, base);
}

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_Remap)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
