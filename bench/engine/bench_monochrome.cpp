// Speed of the black-and-white threshold and the greyscale conversion on a
// 24-megapixel RGB48 image, run by name through the dispatcher at their catalogue
// defaults and at their heaviest settings, on one task and on all threads.
// WeighedBW runs in the same table, so that BlackWhite and the plain grey
// conversion are measured side by side in one run.
//
//   build/bin/noctaro_bench --benchmark_filter='BlackWhite|Greyscale'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <iterator>

#include "bench_common.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::layer;
using benchimg::Setting;

void blackWhite(MP_Params& p, float radius)
{
    MP_value(p, BlackWhiteRows::Radius) = radius;
    MP_value(p, BlackWhiteRows::WhitePoint) = 0.5f;
    benchimg::setFlatCurve(p, BlackWhiteRows::Mask, 1.f);
    layer(p, BlackWhiteRows::Layer, 0, 100);
}

void greyscale(MP_Params& p)
{
    for (int32_t k = 0; k < 6; ++k)
        MP_value(p, GreyscaleRows::Red + k) = 0.3f + 0.1f * float(k);
    layer(p, GreyscaleRows::Layer, 0, 100);
}

const Setting kBlackWhite[] = {
    {"MP_calcPixelWeighedBW", "default (beside BlackWhite)", [](MP_Params& p) { p.p[0][0] = 0.f; layer(p, 1, 0, 100); }},
    {"MP_calcPixelBlackWhite", "default", [](MP_Params& p) { blackWhite(p, 0.5f); }},
    {"MP_calcPixelBlackWhite", "heaviest: largest radius", [](MP_Params& p) { blackWhite(p, 1.f); }},
};
const Setting kGreyscale[] = {
    {"MP_calcPixelGreyscale", "mixed hue weights", [](MP_Params& p) { greyscale(p); }},
};

void BM_BlackWhite(benchmark::State& state) { benchimg::timeShapedSetting(state, kBlackWhite); }
void BM_Greyscale(benchmark::State& state) { benchimg::timeSetting(state, kGreyscale); }

void blackWhiteArgs(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(std::size(kBlackWhite))); }
void greyscaleArgs(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(std::size(kGreyscale))); }

BENCHMARK(BM_BlackWhite)->Apply(blackWhiteArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Greyscale)->Apply(greyscaleArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
