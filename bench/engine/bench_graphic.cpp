// Speed of the graphic looks on the 24-megapixel RGB48 image, run by name
// through the dispatcher on one task and on all threads: abstract painting
// (default and 50 passes), halftone (default and the smallest raster, whose dots
// overlap most), psychedelic colours and solarisation (default and heaviest
// epilogue), with the built HSL beside the psychedelic colours.
//
//   build/bin/noctaro_bench --benchmark_filter='Graphic'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void pointilize(MP_Params& p, float brush)
{
    using namespace PointilizeRows;
    p.p[Brush][0] = brush, p.p[Smoothing][0] = 0.f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void halftone(MP_Params& p, float size)
{
    using namespace HalftoneRows;
    p.p[Size][0] = size, p.p[Intensity][0] = 0.5f, p.p[Sharpness][0] = 0.5f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void psycho(MP_Params& p, float distance)
{
    using namespace PsychoRows;
    p.p[Hue][0] = 0.5f, p.p[Saturation][0] = 0.5f, p.p[ColorDistance][0] = distance;
    benchimg::setFlatCurve(p, Mask, 1.f);
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelPointilize", "default", [](MP_Params& p) { pointilize(p, 0.505f); }},
    {"MP_calcPixelPointilize", "50 passes", [](MP_Params& p) { pointilize(p, 1.f); }},
    {"MP_calcPixelHalftone", "default", [](MP_Params& p) { halftone(p, 0.49f); }},
    {"MP_calcPixelHalftone", "smallest raster", [](MP_Params& p) { halftone(p, 0.f); }},
    {"MP_calcPixelPsycho", "default", [](MP_Params& p) { psycho(p, 0.25f); }},
    {"MP_calcPixelPsycho", "heaviest: geometry, 70 %", [](MP_Params& p) { psycho(p, 1.f); benchimg::heavy(p, PsychoRows::Layer, PsychoRows::Geometry); }},
    {"MP_calcPixelColorSolarize", "default", [](MP_Params& p) { p.p[ColorSolarizeRows::Strength][0] = 0.2f; benchimg::layer(p, ColorSolarizeRows::Layer, 0.f, 100.f); }},
    {"MP_calcPixelColorSolarize", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[ColorSolarizeRows::Strength][0] = 1.f; benchimg::heavy(p, ColorSolarizeRows::Layer, ColorSolarizeRows::Geometry); }},
    // The built HSL at its defaults, for the side-by-side figure with Psycho.
    {"MP_calcPixelHSL", "default", [](MP_Params& p) { benchimg::sliders(p, 3, 0.5f); benchimg::setFlatCurve(p, 3, 1.f); benchimg::layer(p, 4, 0, 100); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Graphic(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }
BENCHMARK(BM_Graphic)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
