// Speed of the contrast styles and Indian Summer on a 24-megapixel RGB48 image at
// their catalogue defaults, end to end through the dispatcher, on one task and on
// all threads. Each block of the chain is timed as it runs, so the counter
// blocks_ms (the sum of the blocks alone, per run) stands beside the whole style.
//
//   build/bin/noctaro_bench --benchmark_filter=ToneStyles
//
// Counters: MP/s = megapixels per second; blocks_ms = the blocks' share.
#include <benchmark/benchmark.h>

#include "bench_styleblocks.h"
#include "engine/MP_paramrows.h"

namespace {

using benchimg::layer;
using benchimg::Setting;

void sliders(MP_Params& p, std::initializer_list<float> values, int comboRow)
{
    int r = 0;
    for (const float v : values)
        p.p[r++][0] = v;
    layer(p, comboRow, 0, 100);
}

const Setting kSettings[] = {
    {"MP_calcPixelStyleLowKey", "default",
     [](MP_Params& p) { sliders(p, {0.5f, 0.25f, 0.4f, 0.5f}, StyleLowKeyRows::Layer); }},
    {"MP_calcPixelStyleHighKey", "default",
     [](MP_Params& p) { sliders(p, {0.5f, 0.25f, 0.15f, 0.5f, 0.f}, StyleHighKeyRows::Layer); }},
    {"MP_calcPixelStyleInfrared", "default",
     [](MP_Params& p) { sliders(p, {0.6f, 0.5f, 0.f}, StyleInfraredRows::Layer); }},
    {"MP_calcPixelStyleLithPrint", "default", [](MP_Params& p) {
         sliders(p, {0.75f, 0.5f, 0.4f}, StyleLithPrintRows::Layer);
         float* tint = MP_row(p, StyleLithPrintRows::Tint);
         tint[2] = 0.98f;
         tint[3] = 0.82f;
         tint[4] = 0.63f;
     }},
    {"MP_calcPixelStyleDragan", "default",
     [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 0.5f, 0.5f}, StyleDraganRows::Layer); }},
    {"MP_calcPixelStyleIndianSummer", "default",
     [](MP_Params& p) { sliders(p, {0.6f, 0.55f, 0.65f, 0.f, 0.f}, StyleIndianSummerRows::Layer); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

void BM_ToneStyles(benchmark::State& state) { benchimg::timeSettingWithBlocks(state, kSettings); }

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_ToneStyles)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
