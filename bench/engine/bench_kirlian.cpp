// Speed of the Kirlian streak family on the 24-megapixel RGB48 image, run by name
// through the dispatcher at catalogue defaults and at the heaviest settings (longest
// streaks, strongest glow, most smoothing), on one task and on all threads; beside
// them the streak deposits alone on one thread: shared int64 fixed point added
// atomically (the earlier order-free form) against the plain float adds of one
// deposit lane (the form the streak passes use now).
//
//   build/bin/noctaro_bench --benchmark_filter='Kirlian'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_common.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"

namespace {

using benchimg::Setting;

void kirlian(MP_Params& p, float smooth, float length, float glow, float unrest)
{
    using namespace KirlianRows;
    p.p[Smoothing][0] = smooth, p.p[Length][0] = length, p.p[Glow][0] = glow, p.p[Original][0] = 1.f;
    p.p[Base][0] = 1.f, p.p[Cohesion][0] = 0.5f, p.p[Unrest][0] = unrest;
    p.p[Tint][2] = p.p[Tint][3] = p.p[Tint][4] = 1.f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void soft(MP_Params& p, float smooth, float length, float cohesion)
{
    using namespace SoftKirlianRows;
    p.p[Smoothing][0] = smooth, p.p[Length][0] = length, p.p[Cohesion][0] = cohesion;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelKirlian", "default", [](MP_Params& p) { kirlian(p, 0.4f, 0.5f, 0.35f, 0.f); }},
    {"MP_calcPixelKirlian", "heaviest", [](MP_Params& p) { kirlian(p, 1.f, 1.f, 1.f, 1.f); }},
    {"MP_calcPixelSoftKirlian", "default", [](MP_Params& p) { soft(p, 0.4f, 0.495f, 0.25f); }},
    {"MP_calcPixelSoftKirlian", "heaviest", [](MP_Params& p) { soft(p, 1.f, 1.f, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Kirlian(benchmark::State& state) { benchimg::timeShapedSetting(state, kSettings); }
BENCHMARK(BM_Kirlian)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One straight streak of 64 steps from every 8th pixel of the 24-megapixel plane,
// three channels each, on this thread: range(0) 0 = atomic fixed point, 1 = a float lane.
void BM_KirlianDeposits(benchmark::State& state)
{
    const int w = benchimg::kWidth, h = benchimg::kHeight;
    const size_t n = size_t(w) * size_t(h) * 3;
    const bool fixedPoint = state.range(0) == 0;
    std::vector<int64_t> shared(fixedPoint ? n : 0);
    std::vector<float> plain(fixedPoint ? 0 : n);
    for (auto _ : state) {
        for (int y = 0; y < h; y += 2)
            for (int x = (y / 2) % 4; x < w; x += 4) {
                float c = 0.01f;
                MP_kirlianStraightStreak(x, y, 0.61f, -0.37f, 64, w, h, true, [&](int px, int py, int) {
                    const size_t o = (size_t(py) * size_t(w) + size_t(px)) * 3;
                    for (int k = 0; k < 3; ++k) {
                        if (fixedPoint)
                            MP_kirlianDeposit(shared.data(), o + size_t(k), c);
                        else
                            plain[o + size_t(k)] += c;
                    }
                    c *= 0.99f;
                });
            }
        benchmark::DoNotOptimize(shared.data());
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetLabel(fixedPoint ? "atomic int64 fixed point" : "float lane");
}
BENCHMARK(BM_KirlianDeposits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
