// Speed of the patch-based HD sharpen operators on the 24-megapixel RGB48 image,
// run by name through the dispatcher: each at its catalogue defaults and at its
// heaviest setting, on one task and on all of the machine's threads. The
// luminance sharpen at its defaults compares 25 candidates through 13-pixel
// patches per pixel, as the luminance denoise at its defaults does; run both in
// one process to compare them:
//
//   build/bin/noctaro_bench --benchmark_filter='HDSharpen|DeNoiseLum/0/'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

struct Setting {
    const char* kernel;
    const char* label;
    float quality;
    bool heavyMask; // masked operator: mask blur 1 and the mask shown
};
const Setting kSettings[] = {
    {"MP_calcPixelHDLumSharpen", "default q=0.223", 0.223f, false},
    {"MP_calcPixelHDLumSharpen", "q=1", 1.f, false},
    {"MP_calcPixelUHDLumSharpen", "default q=0.5", 0.5f, false},
    {"MP_calcPixelUHDLumSharpen", "q=1", 1.f, false},
    {"MP_calcPixelHDSharpen", "default q=0.223", 0.223f, false},
    {"MP_calcPixelHDSharpen", "q=1", 1.f, false},
    {"MP_calcPixelMaskHDLumSharpen", "default", 0.223f, false},
    {"MP_calcPixelMaskHDLumSharpen", "q=1 blur=1 shown", 1.f, true},
};

// range(0): setting; range(1): tasks (0 = all hardware threads).
void BM_HDSharpen(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[state.range(0)];
    MP_Params p = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight, 80);
    p.p[0][0] = 0.5f;
    p.p[1][0] = s.quality;
    const bool masked = std::string_view(s.kernel) == "MP_calcPixelMaskHDLumSharpen";
    const int spline = masked ? int(MaskHDLumSharpenRows::Mask) : int(HDLumSharpenRows::Mask);
    const int layer = masked ? int(MaskHDLumSharpenRows::Layer) : int(HDLumSharpenRows::Layer);
    benchimg::setFlatCurve(p, spline, 1.f);
    p.p[layer][0] = 0.f;
    p.p[layer][1] = 100.f;
    if (masked) {
        p.p[MaskHDLumSharpenRows::Details][0] = 0.5f;
        p.p[MaskHDLumSharpenRows::MaskSmoothing][0] = s.heavyMask ? 1.f : 0.1f;
        p.p[MaskHDLumSharpenRows::LuminanceAdd][0] = 0.5f;
        p.p[MaskHDLumSharpenRows::MaskShow][0] = s.heavyMask ? 1.f : 0.f;
    }
    {
        // Warm-up: the scratch buffer grows and its pages are touched once.
        benchimg::Image in = benchimg::benchImage(), out(in.size());
        MP_Params q = p;
        MP_UI_executeKernel(s.kernel, benchimg::kWidth, benchimg::kHeight, reinterpret_cast<float*>(in.data()),
                            reinterpret_cast<float*>(out.data()), 6, 6, &q, -1, 0.f, 1.f);
    }
    benchimg::timeKernel(state, s.kernel, s.label, p);
}

} // namespace

BENCHMARK(BM_HDSharpen)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, 8); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(0.5);
