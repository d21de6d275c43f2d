// Speed of the brush strokes, cubes, light drawing, hatching and the photo
// mosaics on the 24-megapixel RGB48 image, run by name through the dispatcher on
// one task and on all threads, each at its catalogue defaults and at its heaviest
// setting (brush at "Schichten" 1, cubes at the smallest size with a layer blend
// and a selective area, light drawing at "Glätten" 1, hatching at "Dichte" 1, the
// mosaics at "Feinheit" 0, the photo mosaic with "Ausschnitte" 1). The texture
// slots are filled from the texture generator's code.
//
//   build/bin/noctaro_bench --benchmark_filter='BrushCubesHatchMosaic'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_common.h"
#include "bench_textures.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "texturegen.h"

namespace {

using benchimg::Setting;

void loadTextures() { benchimg::loadGeneratedTextures(); }

void brush(MP_Params& p, float layers)
{
    loadTextures();
    using namespace PaintbrushRows;
    p.p[Type][0] = 0.f, p.p[Layers][0] = layers, p.p[Size][0] = 0.4f, p.p[Opacity][0] = 0.6f;
    p.p[Random][0] = 0.5f, p.p[Relief][0] = 0.5f, p.p[Position][0] = 0.6f, p.p[Position][1] = 0.4f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

void cubes(MP_Params& p, bool heaviest)
{
    loadTextures();
    using namespace CubifyRows;
    p.p[Size][0] = heaviest ? 0.f : 0.43f, p.p[Transparency][0] = 0.f, p.p[Edge][0] = 0.125f;
    benchimg::setFlatCurve(p, Mask, 1.f);
    benchimg::layer(p, Layer, 0.f, 100.f);
    if (heaviest)
        benchimg::heavy(p, Layer, Geometry);
}

void light(MP_Params& p, float smoothing)
{
    using namespace LightPaintRows;
    p.p[Intensity][0] = 0.75f, p.p[Contrast][0] = 0.25f, p.p[Saturation][0] = 0.5f;
    p.p[Smoothing][0] = smoothing, p.p[Blend][0] = 0.f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

void hatching(MP_Params& p, float density)
{
    using namespace HatchingRows;
    p.p[Density][0] = density, p.p[Length][0] = 0.7f, p.p[Direction][0] = 0.28f, p.p[Intensity][0] = 0.5f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

void theme(MP_Params& p, float fineness)
{
    loadTextures();
    using namespace ThemeMosaikRows;
    p.p[Type][0] = 0.f, p.p[Fineness][0] = fineness, p.p[Toning][0] = 0.5f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

void foto(MP_Params& p, float fineness, float crops)
{
    using namespace FotoMosaikRows;
    p.p[Fineness][0] = fineness, p.p[Crops][0] = crops, p.p[Toning][0] = 0.5f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelPaintbrush", "default", [](MP_Params& p) { brush(p, 0.5f); }},
    {"MP_calcPixelPaintbrush", "heaviest: layers 1", [](MP_Params& p) { brush(p, 1.f); }},
    {"MP_calcPixelCubify", "default", [](MP_Params& p) { cubes(p, false); }},
    {"MP_calcPixelCubify", "heaviest: size 0, layer and area", [](MP_Params& p) { cubes(p, true); }},
    {"MP_calcPixelLightPaint", "default", [](MP_Params& p) { light(p, 0.223f); }},
    {"MP_calcPixelLightPaint", "heaviest: smoothing 1", [](MP_Params& p) { light(p, 1.f); }},
    {"MP_calcPixelHatching", "default", [](MP_Params& p) { hatching(p, 0.495f); }},
    {"MP_calcPixelHatching", "heaviest: density 1", [](MP_Params& p) { hatching(p, 1.f); }},
    {"MP_calcPixelThemeMosaik", "default", [](MP_Params& p) { theme(p, 0.75f); }},
    {"MP_calcPixelThemeMosaik", "heaviest: fineness 0", [](MP_Params& p) { theme(p, 0.f); }},
    {"MP_calcPixelFotoMosaik", "default", [](MP_Params& p) { foto(p, 0.75f, 0.56f); }},
    {"MP_calcPixelFotoMosaik", "heaviest: fineness 0, crops 1", [](MP_Params& p) { foto(p, 0.f, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_BrushCubesHatchMosaic(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }
BENCHMARK(BM_BrushCubesHatchMosaic)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
