// Speed of the tone-mapping kernels on the 24-megapixel RGB48 image, run by name
// through the dispatcher on one task and on all threads: the nine catalogue
// operators at their catalogue default (calculation quality 0.5: r 117, step 13)
// and heaviest (radius slider 1 at quality 1), TMintense, the four iterative
// kernels, Retinex with 3 and 5 scales and LumRetinex; LocalContrast at its default
// as the reference for the cost of one window sample.
//
//   build/bin/noctaro_bench --benchmark_filter=ToneMap
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_common.h"
#include "engine/MP_registry.h"

namespace {

struct TMSetting {
    const char* kernel;
    const char* label;
    float sliders[5];
    float quality; // unit_kernel_multiplier
};

const TMSetting kSettings[] = {
    {"MP_calcPixelTMfattal", "default", {0.5f, 0.65f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMfattal", "heaviest", {1.f, 0.65f, 0.25f, 0.5f, 0.f}, 1.f},
    {"MP_calcPixelTMmeanlog", "default", {0.5f, 0.701f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMmeanlog", "heaviest", {1.f, 0.701f, 0.25f, 0.5f, 0.f}, 1.f},
    {"MP_calcPixelTMmeanexp", "default", {0.5f, 0.701f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMmeanexp", "heaviest", {1.f, 0.701f, 0.25f, 0.5f, 0.f}, 1.f},
    {"MP_calcPixelTMsigmoid", "default", {0.5f, 0.701f, 0.25f, 0.4f, 0.f}, 0.5f},
    {"MP_calcPixelTMsigmoid", "heaviest", {1.f, 0.701f, 0.25f, 0.4f, 0.f}, 1.f},
    {"MP_calcPixelTMmeandiff", "default", {0.5f, 0.701f, 0.25f, 0.6f, 0.1f}, 0.5f},
    {"MP_calcPixelTMmeandiff", "heaviest", {1.f, 0.701f, 0.25f, 0.6f, 0.1f}, 1.f},
    {"MP_calcPixelTMmeanlin", "default", {0.5f, 0.701f, 0.25f, 0.25f, 0.f}, 0.5f},
    {"MP_calcPixelTMmeanlin", "heaviest", {1.f, 0.701f, 0.25f, 0.25f, 0.f}, 1.f},
    {"MP_calcPixelTMgradlum", "default", {0.5f, 0.601f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMgradlum", "heaviest", {1.f, 0.601f, 0.25f, 0.5f, 0.f}, 1.f},
    {"MP_calcPixelTMconstgradlum", "default", {0.5f, 0.601f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMconstgradlum", "heaviest", {1.f, 0.601f, 0.25f, 0.5f, 0.f}, 1.f},
    {"MP_calcPixelTMlummeangrad", "default", {0.5f, 0.401f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMlummeangrad", "heaviest", {1.f, 0.401f, 0.25f, 0.5f, 0.f}, 1.f},
    {"MP_calcPixelTMintense", "radius 0.5", {0.5f, 0.7f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMitercontrast", "radius 0.5", {0.5f, 0.7f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMiterbrillance", "radius 0.5", {0.5f, 0.7f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMiterHDcontrast", "radius 0.5", {0.5f, 0.7f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelTMiterHDbrillance", "radius 0.5", {0.5f, 0.7f, 0.25f, 0.5f, 0.f}, 0.5f},
    {"MP_calcPixelRetinex", "3 scales", {0.5f, 0.7f, 0.5f, 0.f, 0.f}, 1.f},
    {"MP_calcPixelRetinex", "5 scales", {1.f, 0.7f, 0.5f, 0.f, 0.f}, 1.f},
    {"MP_calcPixelLumRetinex", "2 scales", {0.5f, 0.7f, 0.5f, 0.f, 0.f}, 1.f},
    {"MP_calcPixelLocalContrast", "default (reference)", {0.5f, 0.5f, 0.f, 0.f, 0.f}, 1.f},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// The record the dispatch completes: sliders, a flat mask, a neutral layer combo,
// the kernel's loop-step multiplier at sample rate 0.65 and its window shape.
MP_Params record(const TMSetting& s)
{
    MP_Params p = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight);
    const bool lc = std::string(s.kernel) == "MP_calcPixelLocalContrast";
    const int mask = lc ? 2 : 5;
    for (int r = 0; r < mask; ++r)
        p.p[r][0] = s.sliders[r];
    benchimg::setFlatCurve(p, mask, 1.f);
    benchimg::layer(p, mask + 1, 0.f, 100.f);
    p.unit_kernel_multiplier = s.quality;
    p.cpu_loopstep_mulitplier = MP_UI_getSpecificKernelMultiplier(s.kernel) * 0.65f * 17.5f;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    const int n = int(float(MP_UI_getKernelSize(s.kernel, &p)) * s.quality);
    MP_setKernelSuperquadricTable(std::max(1, n), &p);
    return p;
}

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_ToneMap(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const TMSetting& s = kSettings[state.range(0)];
    benchimg::timeKernel(state, s.kernel, s.label, record(s));
}

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_ToneMap)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
