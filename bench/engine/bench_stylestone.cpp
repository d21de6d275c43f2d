// Speed of the contrast styles and Indian Summer on a 24-megapixel RGB48 image at
// their catalogue defaults, end to end through the dispatcher, on one task and on
// all threads. Each block of the chain is timed as it runs, so the counter
// blocks_ms (the sum of the blocks alone, per run) stands beside the whole style.
//
//   build/bin/noctaro_bench --benchmark_filter=ToneStyles
//
// Counters: MP/s = megapixels per second; blocks_ms = the blocks' share.
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "bench_common.h"
#include "engine/MP_paramrows.h"
#include "engine/style/MP_stylesframe.h"

namespace {

using benchimg::layer;
using benchimg::Setting;

double g_blockSeconds = 0.0;

template <int K>
int32_t timedBlock(int32_t w, int32_t h, float* s, float* d, uint32_t sb, uint32_t db, MP_Params* p)
{
    const auto start = std::chrono::steady_clock::now();
    const int32_t r = MP_styleHostBlocks()[size_t(K)](w, h, s, d, sb, db, p);
    g_blockSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}
template <size_t... K> MP_StyleBlockTable timedTable(std::index_sequence<K...>) { return {timedBlock<int(K)>...}; }
const MP_StyleBlockTable kTimed = timedTable(std::make_index_sequence<size_t(MP_StyleBlock::Count)>());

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

void BM_ToneStyles(benchmark::State& state)
{
    g_blockSeconds = 0.0;
    MP_setStyleBlocks(&kTimed);
    benchimg::timeSetting(state, kSettings);
    MP_setStyleBlocks(nullptr);
    state.counters["blocks_ms"] = 1000.0 * g_blockSeconds / double(state.iterations());
}

void settings(benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); }

BENCHMARK(BM_ToneStyles)->Apply(settings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
