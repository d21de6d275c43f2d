// Speed of the sharpen kernels and of the range-weighted contrast operators on
// the 24-megapixel RGB48 image, run by name through the dispatcher: each at its
// catalogue defaults and at its heaviest setting, on one task and on all of the
// machine's threads (the dither is serial and runs on one).
//
//   build/bin/noctaro_bench --benchmark_filter=Sharpen
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "bench_common.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"

namespace {

struct Setting {
    const char* kernel;
    const char* label;
    std::function<void(MP_Params&)> set;
    bool serial = false;
};

void layer(MP_Params& p, int row) { p.p[row][0] = 0.f, p.p[row][1] = 100.f; }

void sharpen(MP_Params& p)
{
    p.p[SharpenRows::Strength][0] = 0.5f;
    benchimg::setFlatCurve(p, SharpenRows::Mask, 1.f);
    layer(p, SharpenRows::Layer);
}

void gradient(MP_Params& p, float radius, float smoothing)
{
    const float v[] = {radius, 0.5f, smoothing, 0.75f, 0.75f, 0.5f};
    for (int r = 0; r < 6; ++r)
        p.p[r][0] = v[r];
    layer(p, GradientSharpenRows::Layer);
}

void direction(MP_Params& p, float x1, float y1, float x2, float y2)
{
    p.p[DirSharpenRows::Strength][0] = 0.5f;
    float* l = p.p[DirSharpenRows::Direction];
    l[0] = x1, l[1] = y1, l[2] = x2, l[3] = y2;
    benchimg::setFlatCurve(p, DirSharpenRows::Mask, 1.f);
    layer(p, DirSharpenRows::Layer);
}

// The three range-weighted operators share their rows.
void contrast(MP_Params& p, float radius, float strength)
{
    p.p[ColorContrastRows::Radius][0] = radius;
    p.p[ColorContrastRows::Strength][0] = strength;
    benchimg::setFlatCurve(p, ColorContrastRows::Mask, 1.f);
    layer(p, ColorContrastRows::Layer);
}

const Setting kSettings[] = {
    {"MP_calcPixelSharpen", "default s=0.5", sharpen},
    {"MP_calcPixelSubSharpen", "default s=0.5 q=0.5", [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f; }},
    {"MP_calcPixelGradientSharpen", "default", [](MP_Params& p) { gradient(p, 0.5f, 0.5f); }},
    {"MP_calcPixelGradientSharpen", "radius 100%, Glättung 100%", [](MP_Params& p) { gradient(p, 1.f, 1.f); }},
    {"MP_calcPixelDirSharpen", "default line", [](MP_Params& p) { direction(p, 0.4f, 0.55f, 0.6f, 0.45f); }},
    {"MP_calcPixelDirSharpen", "whole diagonal", [](MP_Params& p) { direction(p, 0.f, 0.f, 1.f, 1.f); }},
    {"MP_calcPixelDitherFS", "default (serial)",
     [](MP_Params& p) { p.p[0][0] = 0.5f, layer(p, DitherFSRows::Layer); }, true},
    {"MP_calcPixelColorContrast", "catalogue r=0.5", [](MP_Params& p) { contrast(p, 0.5f, 0.5f); }},
    {"MP_calcPixelColorContrast", "r=500 px", [](MP_Params& p) { contrast(p, 1.f, 0.5f); }},
    {"MP_calcPixelLocalContour", "catalogue r=0.2", [](MP_Params& p) { contrast(p, 0.2f, 0.75f); }},
    {"MP_calcPixelLocalContour", "r=500 px", [](MP_Params& p) { contrast(p, 1.f, 0.75f); }},
    {"MP_calcPixelVeilingGlare", "catalogue r=0.75", [](MP_Params& p) { contrast(p, 0.75f, 0.5f); }},
    {"MP_calcPixelVeilingGlare", "r=500 px", [](MP_Params& p) { contrast(p, 1.f, 0.5f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Sharpen(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[state.range(0)];
    MP_Params base = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight);
    base.cpu_loopstep_mulitplier = MP_UI_getSpecificKernelMultiplier(s.kernel) * 0.65f * 17.5f;
    s.set(base);
    // The dispatch's row-width table for the registry radius.
    MP_setKernelSuperquadricTable(std::max(1, MP_UI_getKernelSize(s.kernel, &base)), &base);
    benchimg::timeKernel(state, s.kernel, s.label, base);
}

void settings(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < kSettingCount; ++i)
        for (int t : {1, 0})
            if (t == 1 || !kSettings[i].serial)
                b->Args({i, t});
}

BENCHMARK(BM_Sharpen)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
