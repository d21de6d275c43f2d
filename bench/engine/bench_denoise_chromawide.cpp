// Speed of the wide colour denoise on the 24-megapixel RGB48 image, run by name
// through the dispatcher, on one task and on all of the machine's threads: at its
// catalogue default and at its heaviest (full strength, the full worker under a
// soft geometry set and 70 % opacity). It sits in the automatic denoise's chain,
// whose 24 MP road has a budget of two seconds; its share of that at the default
// setting: at most 120 ms on 8 threads and 450 ms on one. Its coarser grid levels
// cost about a third more than the quarter grid alone (70 to 75 ms on 8 threads).
//
//   build/bin/noctaro_bench --benchmark_filter=DeNoiseChromaWide
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include "bench_common.h"

namespace {

using benchimg::Setting;

const Setting kSettings[] = {
    {"MP_calcPixelDeNoiseChromaWide", "default",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f;
         benchimg::layer(p, 1, 0.f, 100.f);
     }},
    {"MP_calcPixelDeNoiseChromaWide", "heaviest",
     [](MP_Params& p) {
         p.p[0][0] = 1.f;
         benchimg::heavy(p, 1, 2);
     }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_DeNoiseChromaWide(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_DeNoiseChromaWide)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
