// Speed of the edge enhancers, gradient HD sharpen and masked local contrast on
// the 24-megapixel RGB48 image, run by name through the dispatcher at their
// catalogue defaults and at the largest radius, on one task and on all threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Enhance
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

// One row of the table below: the name the dispatcher looks up, the label for the report, and a
// setter that fills the parameter rows. BM_Enhance first builds a parameter block with lxRadius,
// then lets set write the sliders over it.
struct EnhanceSetting {
    const char* kernel;
    const char* label;
    int lxRadius; // the row widths the dispatch prepares for the registry radius
    std::function<void(MP_Params&)> set;
};

// Writes only slots 0 and 1 of the row, which every setter here uses for its Layer row; the other
// slots keep what benchParams put there.
void neutral(MP_Params& p, int row) { p.p[row][0] = 0.f, p.p[row][1] = 100.f; }

void enhance(MP_Params& p, float radius)
{
    p.p[EnhanceRows::Radius][0] = radius;
    p.p[EnhanceRows::MacroDetail][0] = 0.6f;
    p.p[EnhanceRows::MicroDetail][0] = 0.1f;
    benchimg::setFlatCurve(p, EnhanceRows::Mask, 1.f);
    neutral(p, EnhanceRows::Layer);
}
// Unlike enhance, this writes no mask curve; the colour goes into slots 2 to 4 of the Hue row, and
// slots 0 and 1 stay as benchParams left them.
void colorEnhance(MP_Params& p, float radius)
{
    p.p[ColorEnhanceRows::Radius][0] = radius;
    p.p[ColorEnhanceRows::MacroDetail][0] = 0.5f;
    p.p[ColorEnhanceRows::MicroDetail][0] = 0.2f;
    p.p[ColorEnhanceRows::Hue][2] = p.p[ColorEnhanceRows::Hue][3] = p.p[ColorEnhanceRows::Hue][4] = 1.f;
    neutral(p, ColorEnhanceRows::Layer);
}
void artworkEnhance(MP_Params& p, float radius)
{
    p.p[ArtworkEnhanceRows::Radius][0] = radius;
    p.p[ArtworkEnhanceRows::Detail][0] = 0.5f;
    neutral(p, ArtworkEnhanceRows::Layer);
}
void gradientHD(MP_Params& p, float radius)
{
    p.p[GradientHDSharpenRows::Radius][0] = radius;
    p.p[GradientHDSharpenRows::Contours][0] = 0.5f;
    p.p[GradientHDSharpenRows::Strength][0] = 0.75f;
    p.p[GradientHDSharpenRows::Quality][0] = 0.223f;
    benchimg::setFlatCurve(p, GradientHDSharpenRows::Mask, 1.f);
    neutral(p, GradientHDSharpenRows::Layer);
}
// The radius is the only value that differs between the two runs of a kernel, here as in the other
// setters, so a difference in speed comes from the radius and its row widths.
void maskLocalContrast(MP_Params& p, float radius)
{
    namespace R = MaskLocalContrastRows;
    p.p[R::Radius][0] = radius;
    p.p[R::Strength][0] = 0.5f;
    p.p[R::Details][0] = 0.5f;
    p.p[R::MaskSmoothing][0] = 0.2f;
    p.p[R::LuminanceAdd][0] = 0.5f;
    benchimg::setFlatCurve(p, R::Mask, 1.f);
    neutral(p, R::Layer);
}

// Each row states its radius twice, as the slider and as lxRadius, and nothing derives one from
// the other, so change both together. The gradient HD rows use 50 times the slider cut to a whole
// number (0.125 gives 6.25, so 6); the others use 500 times (0.7 gives 350).
const EnhanceSetting kSettings[] = {
    {"MP_calcPixelEnhance", "default r=0.7", 350, [](MP_Params& p) { enhance(p, 0.7f); }},
    {"MP_calcPixelEnhance", "largest r=1", 500, [](MP_Params& p) { enhance(p, 1.f); }},
    {"MP_calcPixelColorEnhance", "default r=0.7", 350, [](MP_Params& p) { colorEnhance(p, 0.7f); }},
    {"MP_calcPixelColorEnhance", "largest r=1", 500, [](MP_Params& p) { colorEnhance(p, 1.f); }},
    {"MP_calcPixelArtworkEnhance", "default r=0.5", 250, [](MP_Params& p) { artworkEnhance(p, 0.5f); }},
    {"MP_calcPixelArtworkEnhance", "largest r=1", 500, [](MP_Params& p) { artworkEnhance(p, 1.f); }},
    {"MP_calcPixelGradientHDSharpen", "default K=6", 6, [](MP_Params& p) { gradientHD(p, 0.125f); }},
    {"MP_calcPixelGradientHDSharpen", "largest K=50", 50, [](MP_Params& p) { gradientHD(p, 1.f); }},
    {"MP_calcPixelMaskLocalContrast", "default r=0.5", 250, [](MP_Params& p) { maskLocalContrast(p, 0.5f); }},
    {"MP_calcPixelMaskLocalContrast", "largest r=1", 500, [](MP_Params& p) { maskLocalContrast(p, 1.f); }},
};
// Taken from the array, so a new row is registered without further edits and range(0) stays inside
// the table.
constexpr int kEnhanceSettings = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Enhance(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const EnhanceSetting& s = kSettings[state.range(0)];
    MP_Params base = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight, s.lxRadius);
    s.set(base);
    benchimg::timeKernel(state, s.kernel, s.label, base);
}

// Real time is needed because work done on other threads is missing from the calling thread's CPU
// time. With Iterations(1) each figure rests on a single timed pass.
BENCHMARK(BM_Enhance)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kEnhanceSettings); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
