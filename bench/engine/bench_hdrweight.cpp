// Speed of the HDR weighting drivers and the weight-map blur on the 24-megapixel
// image, run by name: every registered driver at the catalogue's defaults (the
// radius slider hidden, so the four-neighbour body; exposure weight 0.5 and
// luminance exponent 1, the neutral values) and with the whole radius of 50 px
// at calculation quality 1; the blur at radius 50 in 3 passes. One task and all
// of the machine's threads.
//
//   build/bin/noctaro_bench --benchmark_filter=HdrWeight
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::Setting;

const char* const kDrivers[] = {
    "MP_calcPixelHDRlinear",      "MP_calcPixelHDRlumrgb",         "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",       "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRdetail",      "MP_calcPixelHDRrgbdetail",      "MP_calcPixelHDRaverage",
    "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelFastHDRdistance", "MP_calcPixelFastHDRabsdist",   "MP_calcPixelFastHDRrgbabsdist"};

void controls(MP_Params& p, float radius)
{
    MP_value(p, HDRlinearRows::Radius) = radius;
    MP_value(p, HDRlinearRows::HaloAdjust) = 0.5f;
    MP_value(p, HDRlinearRows::ExposureWeight) = 0.5f;
    MP_value(p, HDRlinearRows::DayNight) = 0.5f;
    MP_value(p, HDRlinearRows::Smoothing) = 0.5f;
    MP_value(p, HDRlinearRows::LumExponent) = 1.f;
    MP_setKernelSuperquadricTable(radius > 0.f ? 50 : 1, &p);
}

std::vector<Setting> settings()
{
    std::vector<Setting> s;
    for (const char* d : kDrivers) {
        s.push_back({d, "defaults r=1", [](MP_Params& p) { controls(p, 0.f); }});
        s.push_back({d, "radius 50", [](MP_Params& p) { controls(p, 1.f); }});
    }
    s.push_back({"MP_calcPixelHDRlinBlurHorVer", "R=50 3 passes", [](MP_Params& p) {
                     MP_value(p, HDRlinBlurHorVerRows::Radius) = 150.f;
                     MP_value(p, HDRlinBlurHorVerRows::Passes) = 3.f;
                 }});
    return s;
}
const std::vector<Setting> kSettings = settings();

void BM_HdrWeight(benchmark::State& state) { benchimg::timeSetting(state, kSettings.data()); }

} // namespace

BENCHMARK(BM_HdrWeight)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(kSettings.size())); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
