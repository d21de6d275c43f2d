// Speed of the radial, directional and zoom blur, the dissolve and the wave
// distortion on the 24-megapixel RGB48 image, run by name through the
// dispatcher, each at its catalogue default and its heaviest setting, on one task
// and on all threads; and the program benchmark's closing frames (zoom blur and rotation) on 512 x 512.
//
//   build/bin/noctaro_bench --benchmark_filter='MotionBlur|Dissolve|WaveDistort|Warp512|Rotate512'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

void layer(MP_Params& p, int row) { benchimg::layer(p, row, 0.f, 100.f); }

void radial(MP_Params& p, float length)
{
    p.p[RadialBlurRows::Length][0] = length;
    p.p[RadialBlurRows::Angle][0] = 0.55f;
    layer(p, RadialBlurRows::Layer);
}
void dir(MP_Params& p, float x1, float y1, float x2, float y2)
{
    p.p[DirBlurRows::Glow][0] = 0.8f;
    float* line = p.p[DirBlurRows::Direction];
    line[0] = x1, line[1] = y1, line[2] = x2, line[3] = y2;
    benchimg::setFlatCurve(p, DirBlurRows::Mask, 1.f);
    layer(p, DirBlurRows::Layer);
}
void warp(MP_Params& p, float length, float glow, float cx, float cy)
{
    p.p[WarpRows::Length][0] = length;
    p.p[WarpRows::Glow][0] = glow;
    p.p[WarpRows::Centre][0] = cx, p.p[WarpRows::Centre][1] = cy;
    benchimg::setFlatCurve(p, WarpRows::Mask, 1.f);
    layer(p, WarpRows::Layer);
}
void dissolve(MP_Params& p, float radius)
{
    p.p[DissolveRows::Radius][0] = radius;
    p.p[DissolveRows::Randomness][0] = 0.5f;
    p.p[DissolveRows::Smoothing][0] = 0.25f;
    layer(p, DissolveRows::Layer);
}
void wave(MP_Params& p, float zoom)
{
    namespace R = WaveDistortRows;
    for (int r : {R::FrequencyX, R::FrequencyY, R::AmplitudeX, R::AmplitudeY})
        p.p[r][0] = 0.3f;
    p.p[R::Zoom][0] = zoom;
    benchimg::setFlatCurve(p, R::Reflection, 1.f);
    layer(p, R::Layer);
}

const Setting kSettings[] = {
    {"MP_calcPixelRadialBlur", "default", [](MP_Params& p) { radial(p, 0.3f); }},
    {"MP_calcPixelRadialBlur", "full length", [](MP_Params& p) { radial(p, 1.f); }},
    {"MP_calcPixelDirBlur", "default", [](MP_Params& p) { dir(p, 0.4f, 0.55f, 0.6f, 0.45f); }},
    {"MP_calcPixelDirBlur", "full length", [](MP_Params& p) { dir(p, 0.f, 0.f, 1.f, 1.f); }},
    {"MP_calcPixelWarp", "default", [](MP_Params& p) { warp(p, 0.5f, 0.8f, 0.5f, 0.5f); }},
    {"MP_calcPixelWarp", "full length", [](MP_Params& p) { warp(p, 1.f, 0.8f, 0.5f, 0.5f); }},
    {"MP_calcPixelDissolve", "default", [](MP_Params& p) { dissolve(p, 0.505f); }},
    {"MP_calcPixelDissolve", "largest radius", [](MP_Params& p) { dissolve(p, 1.f); }},
    {"MP_calcPixelWaveDistort", "default", [](MP_Params& p) { wave(p, 0.f); }},
    {"MP_calcPixelWaveDistort", "zoomed twice", [](MP_Params& p) { wave(p, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

void BM_MotionBlur(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }
void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }
BENCHMARK(BM_MotionBlur)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The program benchmark's closing frames: one kernel in place on a 512 x 512 panel
// cut from the bench image, with its record at t = 37500 ms (sines formed in double,
// taken as float), layer default and no geometry. range(0): tasks (0 = all threads).
void closingFrame(benchmark::State& state, const char* kernel, const MP_Params& base, const char* label)
{
    const int n = 512;
    const benchimg::Image& big = benchimg::benchImage();
    benchimg::Image panel(size_t(n) * n * 3);
    for (int y = 0; y < n; ++y)
        std::copy_n(big.begin() + std::ptrdiff_t(y) * benchimg::kWidth * 3, n * 3, panel.begin() + std::ptrdiff_t(y) * n * 3);
    const int tasks = state.range(0) > 0 ? int(state.range(0)) : int(std::max(1u, std::thread::hardware_concurrency()));
    MP_UI_SetIdealThreadCount(tasks);
    for (auto _ : state) {
        MP_Params p = base;
        float* buf = reinterpret_cast<float*>(panel.data());
        if (MP_UI_executeKernel(kernel, n, n, buf, buf, 6, 6, &p, -1, 0.f, 0.f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(panel.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(n) * n / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = tasks;
    state.SetLabel(label);
    MP_UI_SetIdealThreadCount(8);
}
constexpr double kClosingTime = 37500.0;

// Warp: Länge 0.4, Leuchten 0.9, the swinging centre, a flat curve.
void BM_Warp512(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const double t = kClosingTime;
    MP_Params base = benchimg::benchParams(512, 512);
    warp(base, 0.4f, 0.9f, 0.5f + 0.35f * float(std::sin(0.00051 * t)), 0.5f + 0.35f * float(std::cos(0.00063 * t)));
    closingFrame(state, "MP_calcPixelWarp", base, "Warp benchmark frame 512x512");
}
BENCHMARK(BM_Warp512)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rotate: Winkel 0.5, a swinging Twist and Zoom about the middle.
void BM_Rotate512(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const double t = kClosingTime;
    MP_Params base = benchimg::benchParams(512, 512);
    namespace R = RotateRows;
    base.p[R::Angle][0] = 0.5f;
    base.p[R::Twist][0] = 0.5f + 0.05f * float(std::sin(0.00031 * t));
    base.p[R::Zoom][0] = float(std::sin(0.00043 * t)) * 0.1f + 0.2f + 0.1f;
    base.p[R::Centre][0] = base.p[R::Centre][1] = 0.5f;
    layer(base, R::Layer);
    closingFrame(state, "MP_calcPixelRotate", base, "Rotate benchmark frame 512x512");
}
BENCHMARK(BM_Rotate512)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
