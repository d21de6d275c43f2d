// Speed of the glow, focus and frame operators on the 24-megapixel RGB48 image, run
// by name through the dispatcher: each at its catalogue defaults and at its
// heaviest setting (largest radius), on one task and on all threads; beside them
// the Gaussian smoothing's own box blur, to show what the host adds to it.
//
//   build/bin/noctaro_bench --benchmark_filter='Glow|GaussBox'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench_common.h"
#include "engine/MP_blur.h"
#include "engine/MP_host.h"
#include "engine/MP_registry.h"
#include "engine/blur/MP_gausssmooth.h"

namespace {

using benchimg::Setting;

void combo(MP_Params& p, int row) { benchimg::layer(p, row, 0.f, 100.f); }

void gauss(MP_Params& p, float r) { p.p[0][0] = r, combo(p, 1); }
void aura(MP_Params& p, float r) { p.p[0][0] = r, p.p[1][0] = 0.5f, p.p[2][0] = 0.f, combo(p, 3); }
void neon(MP_Params& p, float soft)
{
    p.p[0][0] = 0.5f, p.p[1][0] = soft, p.p[2][0] = 0.1f;
    p.p[3][2] = 1.f, p.p[3][3] = 0.2f, p.p[3][4] = 0.2f;
    combo(p, 4);
}
void focus(MP_Params& p, float r) { p.p[0][0] = r, p.p[1][0] = 0.5f, p.p[2][0] = p.p[2][1] = 0.5f, combo(p, 3); }
void tilt(MP_Params& p, float r)
{
    p.p[0][0] = r, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f;
    p.p[3][0] = 0.1f, p.p[3][1] = 0.4f, p.p[3][2] = 0.9f, p.p[3][3] = 0.6f;
    combo(p, 4);
}
void border(MP_Params& p, float round, float width)
{
    p.p[0][0] = round, p.p[1][0] = width, p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.f;
    combo(p, 3);
}

const Setting kSettings[] = {
    {"MP_calcPixelGaussSmooth", "default r=0.1", [](MP_Params& p) { gauss(p, 0.1f); }},
    {"MP_calcPixelGaussSmooth", "largest r=1", [](MP_Params& p) { gauss(p, 1.f); }},
    {"MP_calcPixelGaussAura", "default r=0.2", [](MP_Params& p) { aura(p, 0.2f); }},
    {"MP_calcPixelGaussAura", "largest r=1", [](MP_Params& p) { aura(p, 1.f); }},
    {"MP_calcPixelNeonLight", "default soft=0.5", [](MP_Params& p) { neon(p, 0.5f); }},
    {"MP_calcPixelNeonLight", "largest soft=1", [](MP_Params& p) { neon(p, 1.f); }},
    {"MP_calcPixelFocus", "default r=0.75", [](MP_Params& p) { focus(p, 0.75f); }},
    {"MP_calcPixelFocus", "largest r=1", [](MP_Params& p) { focus(p, 1.f); }},
    {"MP_calcPixelTiltShift", "default r=0.35", [](MP_Params& p) { tilt(p, 0.35f); }},
    {"MP_calcPixelTiltShift", "largest r=1", [](MP_Params& p) { tilt(p, 1.f); }},
    {"MP_calcPixelBorder", "default", [](MP_Params& p) { border(p, 0.4f, 0.05f); }},
    {"MP_calcPixelBorder", "widest", [](MP_Params& p) { border(p, 1.f, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Glow(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }
BENCHMARK(BM_Glow)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The box blur Gaussian smoothing calls (four passes of r / 4) on the same image,
// for the smoothing sliders 0.1 (default) and 1; range(1) as above.
void BM_GaussBox(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const float slider = state.range(0) == 0 ? 0.1f : 1.f;
    const int w = benchimg::kWidth, h = benchimg::kHeight;
    const int r = MP_gaussSmoothRadius(slider, w, h);
    const int threads = benchimg::benchThreads(state);
    MP_UI_SetIdealThreadCount(threads);
    benchimg::Image img = benchimg::benchImage();
    for (auto _ : state) {
        if (MP_MT_BlurUnsignedShort3BufferKernelSize(r, 4, w, h, img.data(), img.data(), 6, 6) != 0)
            state.SkipWithError("blur failed");
        benchmark::DoNotOptimize(img.data());
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(w) * double(h) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.SetLabel(std::string("GaussSmooth box blur r=") + std::to_string(r));
    MP_UI_SetIdealThreadCount(8);
}
BENCHMARK(BM_GaussBox)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, 2); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
