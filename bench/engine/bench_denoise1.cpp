// Speed of the neighbourhood and patch denoise kernels on a 24-megapixel RGB48
// image, run by name through the dispatcher as the pipeline runs them: each at
// its catalogue defaults (or the operator's own defaults where the catalogue gives none)
// and at its heaviest setting, on one task and on all of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=Denoise1
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_common.h"

namespace {

// Differs from benchimg::Setting by the radius, which benchimg::timeSetting has no place for; that
// is why BM_Denoise1 prepares the record itself.
struct Setting {
    // Must begin with the 12 characters "MP_calcPixel", because timeKernel skips that many to form
    // the label.
    const char* kernel;
    const char* label;
    // Fixed by hand for each entry and not derived from the sliders, so a slider change that
    // widens the neighbourhood needs a matching change here: GradientSoften goes from 6 to 50
    // between its two settings.
    int lxRadius; // the footprint the dispatch prepares
    // Runs on a record that benchParams has already filled, so rows it leaves alone keep those
    // values.
    std::function<void(MP_Params&)> set;
};

void layer(MP_Params& p, int row, float mode, float opacity)
{
    p.p[row][0] = mode;
    p.p[row][1] = opacity;
}

// The numbers in the labels are plain text that nothing compares with the slider values, so both
// must be edited together. SubDeNoiseAverage sets two sliders and no layer row.
const Setting kSettings[] = {
    {"MP_calcPixelDeNoiseMedian", "default", 1,
     [](MP_Params& p) { p.p[0][0] = 0.5f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelDeNoiseMedian", "heaviest: full worker", 1,
     [](MP_Params& p) { p.p[0][0] = 1.f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 50); }},
    {"MP_calcPixelDeNoiseGapfill", "default: 3 passes", 1,
     [](MP_Params& p) {
         p.p[0][0] = 0.25f; p.p[1][0] = 0.3f; p.p[2][0] = 0.f;
         benchimg::setFlatCurve(p, 3, 1.f); layer(p, 4, 0, 100);
     }},
    {"MP_calcPixelDeNoiseGapfill", "heaviest: 10 passes, blend", 1,
     [](MP_Params& p) {
         // All three sliders rise against the default, and the opacity below drops from 100 to 50.
         p.p[0][0] = 1.f; p.p[1][0] = 1.f; p.p[2][0] = 0.5f;
         benchimg::setFlatCurve(p, 3, 1.f); layer(p, 4, 0, 50);
     }},
    {"MP_calcPixelDeNoiseHD", "default: K=2 L=3", 4,
     [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.223f; benchimg::setFlatCurve(p, 2, 1.f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelDeNoiseHD", "heaviest: K=2 L=10", 4,
     [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 1.f; benchimg::setFlatCurve(p, 2, 1.f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelMaskDeNoiseLumHD", "default: K=2 L=3", 4,
     [](MP_Params& p) {
         // Row 6 is left as benchParams set it; only the heaviest setting writes it.
         p.p[0][0] = 0.3f; p.p[1][0] = 0.223f; p.p[2][0] = 0.5f; p.p[3][0] = 0.1f; p.p[4][0] = 0.5f;
         p.p[5][0] = 1.f; benchimg::setFlatCurve(p, 7, 1.f); layer(p, 8, 0, 100);
     }},
    {"MP_calcPixelMaskDeNoiseLumHD", "heaviest: L=10, blur 50, overlay", 4,
     [](MP_Params& p) {
         // Against the default, rows 1, 3 and 4 go up to 1 and row 6 is set, while the opacity
         // stays at 100.
         p.p[0][0] = 0.3f; p.p[1][0] = 1.f; p.p[2][0] = 0.5f; p.p[3][0] = 1.f; p.p[4][0] = 1.f;
         p.p[5][0] = 1.f; p.p[6][0] = 0.5f; benchimg::setFlatCurve(p, 7, 1.f); layer(p, 8, 0, 100);
     }},
    {"MP_calcPixelDeNoiseAverage", "default", 1,
     [](MP_Params& p) { p.p[0][0] = 0.1f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 100); }},
    {"MP_calcPixelDeNoiseAverage", "heaviest: full worker", 1,
     [](MP_Params& p) { p.p[0][0] = 1.f; benchimg::setFlatCurve(p, 1, 1.f); layer(p, 2, 0, 50); }},
    {"MP_calcPixelSubDeNoiseAverage", "gs 0.75 f 0.6", 1,
     [](MP_Params& p) { p.p[0][0] = 0.75f; p.p[1][0] = 0.6f; }},
    {"MP_calcPixelRemoveArtifacts", "default: n=3, no dither", 1,
     [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.3f; p.p[2][0] = 0.f; layer(p, 3, 0, 100); }},
    {"MP_calcPixelRemoveArtifacts", "heaviest: n=9, dither 1", 1,
     [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 1.f; p.p[2][0] = 1.f; layer(p, 3, 0, 100); }},
    {"MP_calcPixelGradientSoften", "default: K=6", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.125f; p.p[1][0] = 0.5f; p.p[2][0] = 0.75f; p.p[3][0] = 0.223f;
         benchimg::setFlatCurve(p, 4, 1.f); layer(p, 5, 0, 100);
     }},
    {"MP_calcPixelGradientSoften", "heaviest: K=50, blend", 50,
     [](MP_Params& p) {
         // Only row 0 differs from the default's sliders (1 instead of 0.125); the larger radius
         // of 50 in this entry belongs to it.
         p.p[0][0] = 1.f; p.p[1][0] = 0.5f; p.p[2][0] = 0.75f; p.p[3][0] = 0.223f;
         benchimg::setFlatCurve(p, 4, 1.f); layer(p, 5, 0, 50);
     }},
    {"MP_calcPixelLocalContrast", "default: r=230 step 23", 250,
     [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; benchimg::setFlatCurve(p, 2, 1.f); layer(p, 3, 0, 100); }},
    {"MP_calcPixelLocalContrast", "heaviest: r=460 step 46, blend", 500,
     [](MP_Params& p) { p.p[0][0] = 1.f; p.p[1][0] = 1.f; benchimg::setFlatCurve(p, 2, 1.f); layer(p, 3, 0, 50); }},
};
// Counts 17 entries, which settingArgs turns into 34 runs, and keeps every index within the table.
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Denoise1(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const Setting& s = kSettings[state.range(0)];
    // The radius goes in when the record is built, and the setting's own values are written
    // afterwards so that they win over the general ones.
    MP_Params base = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight, s.lxRadius);
    s.set(base);
    // Each iteration works on a copy of this record, so changes a kernel makes to its parameters
    // do not carry over into the next one.
    benchimg::timeKernel(state, s.kernel, s.label, base);
}

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

// The iteration count is fixed at two, so slow settings such as the 500 radius are not repeated to
// reach a minimum time.
BENCHMARK(BM_Denoise1)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
