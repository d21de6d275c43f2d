// Speed of the lens blurs and the glass pane on the 24-megapixel RGB48 image, run
// by name through the dispatcher on one task and on all threads: BokehBlur and
// BokehLight side by side at their catalogue defaults and at "Präzision" 1 with
// "Unschärfe" 1, GlasStruct at its defaults. The texture slots are filled from
// the texture generator's code, as the program loads the generated files.
//
//   build/bin/noctaro_bench --benchmark_filter='Bokeh|GlasStruct'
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

void bokeh(MP_Params& p, bool light, float blur, float precision)
{
    loadTextures();
    using namespace BokehBlurRows;
    p.p[Type][0] = 0.f, p.p[Blur][0] = blur, p.p[Angle][0] = 0.5f, p.p[Glow][0] = light ? 0.625f : 0.25f;
    p.p[Saturation][0] = 0.5f, p.p[Precision][0] = precision;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

void glass(MP_Params& p)
{
    loadTextures();
    using namespace GlasStructRows;
    p.p[Structure][0] = 0.2f, p.p[Refraction][0] = 0.5f, p.p[Light][0] = 0.9f, p.p[Light][1] = 0.1f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelBokehBlur", "default", [](MP_Params& p) { bokeh(p, false, 0.5f, 0.5f); }},
    {"MP_calcPixelBokehLight", "default", [](MP_Params& p) { bokeh(p, true, 0.5f, 0.5f); }},
    {"MP_calcPixelBokehBlur", "heaviest: precision 1, blur 1", [](MP_Params& p) { bokeh(p, false, 1.f, 1.f); }},
    {"MP_calcPixelBokehLight", "heaviest: precision 1, blur 1", [](MP_Params& p) { bokeh(p, true, 1.f, 1.f); }},
    {"MP_calcPixelGlasStruct", "default", [](MP_Params& p) { glass(p); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_BokehGlasStruct(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }
BENCHMARK(BM_BokehGlasStruct)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
