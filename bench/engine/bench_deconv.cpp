// Speed of deconvolution by kernel ("Verwacklungen reduzieren"), erode, dilate
// and Doppler on the 24-megapixel RGB48 image, run by name through the
// dispatcher: each at its catalogue defaults and at its heaviest setting, on one
// task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Deconv
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void layer(MP_Params& p, int row) { benchimg::layer(p, row, 0.f, 100.f); }

// "Verwacklung", "Typ", "Stärke", "Feinheit", "Qualität", "Artefakte", "Rauschreduktion".
void kernelSharpen(MP_Params& p, float shake, float fineness)
{
    const float v[] = {shake, 0.f, 0.5f, fineness, 0.4975f, 0.75f, 0.5f};
    for (int r = 0; r < 7; ++r)
        p.p[r][0] = v[r];
    layer(p, KernelSharpenRows::Layer);
}

// The three share their rows: "Qualität", "Schärfe", "Maskierung".
void morph(MP_Params& p, float quality, float sharpness)
{
    p.p[ErodeRows::Quality][0] = quality;
    p.p[ErodeRows::Sharpness][0] = sharpness;
    benchimg::setFlatCurve(p, ErodeRows::Mask, 1.f);
    layer(p, ErodeRows::Layer);
}

const Setting kSettings[] = {
    {"MP_calcPixelKernelSharpen", "default (5 levels)", [](MP_Params& p) { kernelSharpen(p, 0.5f, 0.499f); }},
    {"MP_calcPixelKernelSharpen", "Verwacklung 1, Feinheit 1 (15 levels)",
     [](MP_Params& p) { kernelSharpen(p, 1.f, 1.f); }},
    {"MP_calcPixelErode", "default (2 passes)", [](MP_Params& p) { morph(p, 0.112f, 0.75f); }},
    {"MP_calcPixelErode", "10 passes", [](MP_Params& p) { morph(p, 1.f, 0.75f); }},
    {"MP_calcPixelDilate", "default (2 passes)", [](MP_Params& p) { morph(p, 0.112f, 0.75f); }},
    {"MP_calcPixelDilate", "10 passes", [](MP_Params& p) { morph(p, 1.f, 0.75f); }},
    {"MP_calcPixelDoppler", "default r=3", [](MP_Params& p) { morph(p, 0.223f, 0.3f); }},
    {"MP_calcPixelDoppler", "Qualität 1: r=10", [](MP_Params& p) { morph(p, 1.f, 0.3f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Deconv(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_Deconv)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
