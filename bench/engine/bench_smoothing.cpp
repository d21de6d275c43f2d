// Speed of the smoothing and glow kernels on the 24-megapixel RGB48 image, run by
// name through the dispatcher: each at its catalogue default and its largest
// radius, on one task and on all threads (ImageSmooth, ColorSmooth and ImageBloom also
// at calculation quality 1, the full radius "u = 1"). Two comparisons run side by side: the
// edge-preserving smoothing against the sky smoothing at the same radius (the
// same walk), and its lane form against its scalar form (the plain reduced worker).
//
//   build/bin/noctaro_bench --benchmark_filter=Smoothing
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_common.h"
#include "engine/MP_calc.h"
#include "engine/MP_registry.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

struct SmoothSetting {
    const char* kernel;
    const char* label;
    bool scalar; // the plain reduced worker in place of the split worker's lanes
    std::function<void(MP_Params&)> set;
    float quality = 0.f; // calculation quality (unit kernel multiplier) of the run; 0: the engine's default
};

void combo(MP_Params& p, int row) { p.p[row][0] = 0.f, p.p[row][1] = 100.f; }

// Radius r, second slider s, masking curve in row `curve` (-1: none), combo row.
void smoothing(MP_Params& p, float r, float s, int curve, int layer)
{
    p.p[0][0] = r;
    p.p[1][0] = s;
    if (curve >= 0)
        benchimg::setFlatCurve(p, curve, 1.f);
    combo(p, layer);
}

void channels(MP_Params& p, float r)
{
    p.p[0][0] = r;
    p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    combo(p, 4);
}

void colour(MP_Params& p, float r)
{
    smoothing(p, r, 0.5f, -1, 3);
    p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.f;
}

void bloom(MP_Params& p, float r)
{
    smoothing(p, r, 0.5f, 3, 4);
    p.p[2][0] = 0.387097f;
}

void sky(MP_Params& p, float r)
{
    smoothing(p, r, 0.25f, -1, 3);
    p.p[2][2] = 0.39f, p.p[2][3] = 0.50f, p.p[2][4] = 0.74f;
}

const SmoothSetting kSettings[] = {
    {"MP_calcPixelImageSmooth", "default r=0.5", false, [](MP_Params& p) { smoothing(p, 0.5f, 0.25f, 2, 3); }},
    {"MP_calcPixelImageSmooth", "largest r=1", false, [](MP_Params& p) { smoothing(p, 1.f, 0.25f, 2, 3); }},
    {"MP_calcPixelChannelSmooth", "default r=0.5", false, [](MP_Params& p) { channels(p, 0.5f); }},
    {"MP_calcPixelChannelSmooth", "largest r=1", false, [](MP_Params& p) { channels(p, 1.f); }},
    {"MP_calcPixelColorSmooth", "default r=0.5", false, [](MP_Params& p) { colour(p, 0.5f); }},
    {"MP_calcPixelColorSmooth", "largest r=1", false, [](MP_Params& p) { colour(p, 1.f); }},
    {"MP_calcPixelImageBloom", "default r=0.5", false, [](MP_Params& p) { bloom(p, 0.5f); }},
    {"MP_calcPixelImageBloom", "largest r=1", false, [](MP_Params& p) { bloom(p, 1.f); }},
    {"MP_calcPixelImageSmooth", "default r=0.5 u=1", false, [](MP_Params& p) { smoothing(p, 0.5f, 0.25f, 2, 3); }, 1.f},
    {"MP_calcPixelColorSmooth", "default r=0.5 u=1", false, [](MP_Params& p) { colour(p, 0.5f); }, 1.f},
    {"MP_calcPixelImageBloom", "default r=0.5 u=1", false, [](MP_Params& p) { bloom(p, 0.5f); }, 1.f},
    {"MP_calcPixelSoftRGBContrast", "default smoothing=0.5", false,
     [](MP_Params& p) { smoothing(p, 0.5f, 0.5f, 2, 3); }},
    {"MP_calcPixelSoftRGBContrast", "largest smoothing=1", false,
     [](MP_Params& p) { smoothing(p, 1.f, 0.5f, 2, 3); }},
    // Side by side: the same walk, the same radius.
    {"MP_calcPixelImageSmooth", "ratio r=0.1 lanes", false, [](MP_Params& p) { smoothing(p, 0.1f, 0.25f, 2, 3); }},
    {"MP_calcPixelImageSmooth", "ratio r=0.1 scalar", true, [](MP_Params& p) { smoothing(p, 0.1f, 0.25f, 2, 3); }},
    {"MP_calcPixelSkySmooth", "ratio r=0.1", false, [](MP_Params& p) { sky(p, 0.1f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Smoothing(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const SmoothSetting& s = kSettings[state.range(0)];
    const float defaultQuality = MP_UI_GetCalculationQuality();
    if (s.quality > 0.f)
        MP_UI_SetCalculationQuality(s.quality);
    MP_Params base = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight);
    s.set(base);
    MP_setKernelSuperquadricTable(std::max(1, MP_UI_getKernelSize(s.kernel, &base)), &base);
    rw::setSplitWorkerEnabled(!s.scalar);
    benchimg::timeKernel(state, s.kernel, s.label, base);
    rw::setSplitWorkerEnabled(true);
    MP_UI_SetCalculationQuality(defaultQuality);
}

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_Smoothing)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
