// Speed of the polarising filter, luminance flattening and fog reduction on a
// 24-megapixel RGB48 image, run by name through the dispatcher (every building
// block included), at their catalogue defaults and heaviest settings, on one task
// and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Composites
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::layer;
using benchimg::Setting;

void polfilter(MP_Params& p, float d, float h, float f)
{
    MP_value(p, PolfilterRows::Details) = d;
    MP_value(p, PolfilterRows::Highlights) = h;
    MP_value(p, PolfilterRows::Colour) = f;
    layer(p, PolfilterRows::Layer, 0, 100);
}

void flatten(MP_Params& p, float s, float g, float h)
{
    MP_value(p, FlattenLuminanceRows::Strength) = s;
    MP_value(p, FlattenLuminanceRows::Smoothing) = g;
    MP_value(p, FlattenLuminanceRows::Brightness) = h;
    float* base = MP_row(p, FlattenLuminanceRows::BaseColour);
    base[2] = base[3] = base[4] = 0.15f;
    layer(p, FlattenLuminanceRows::Layer, 0, 100);
}

void fog(MP_Params& p, float s)
{
    MP_value(p, ReduceFogRows::Strength) = s;
    layer(p, ReduceFogRows::Layer, 0, 100);
}

const Setting kSettings[] = {
    {"MP_calcPixelPolfilter", "default", [](MP_Params& p) { polfilter(p, 0.5f, 0.75f, 0.75f); }},
    {"MP_calcPixelPolfilter", "heaviest: details 200 %", [](MP_Params& p) { polfilter(p, 1.f, 1.f, 1.f); }},
    {"MP_calcPixelFlattenLuminance", "default", [](MP_Params& p) { flatten(p, 0.75f, 0.2f, 0.5f); }},
    {"MP_calcPixelFlattenLuminance", "heaviest: smoothing 100 %, brightness off centre",
     [](MP_Params& p) { flatten(p, 1.f, 1.f, 0.8f); }},
    {"MP_calcPixelReduceFog", "default", [](MP_Params& p) { fog(p, 0.f); }},
    {"MP_calcPixelReduceFog", "heaviest: strength 100 %", [](MP_Params& p) { fog(p, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// The polarising filter hands its own kernel shape to local contrast: the record carries it.
void BM_Composites(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_Composites)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
