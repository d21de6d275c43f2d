// Speed of the relief lighting and the brush paintings on the 24-megapixel RGB48
// image, run by name through the dispatcher: "Wachsbild" (WaxPaint), "Folie"
// (Plastics), "Weiches Relief" (SoftRelief), "Pinselzeichnung" (Painting) and
// "Barock Gemälde" (Oelbild), "Gemälde" (Oilpaint) and "Comic-Stil" (ComicPaint), each at
// its catalogue defaults and at its heaviest setting (largest radius or brush, a
// soft geometry set and 70 % opacity), on one task and on all threads. Oelbild is
// WaxPaint at a smaller radius after its serial fills: run both in one go to see
// the fills' share. BM_ReliefScalar and BM_PaintingScalar repeat the cases with
// every window summed one pixel at a time, the reference of the stripes.
//
//   build/bin/noctaro_bench --benchmark_filter='Relief|Painting'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <iterator>

#include "bench_common.h"
#include "engine/artistic/MP_reliefwindow.h"

namespace {

using benchimg::Setting;

void relief(MP_Params& p, float radius, float sharp, float x, float y)
{
    p.p[0][0] = radius, p.p[1][0] = sharp, p.p[2][0] = x, p.p[2][1] = y;
    benchimg::layer(p, 3, 0.f, 100.f);
}
void softRelief(MP_Params& p, float radius)
{
    p.p[0][0] = radius, p.p[1][0] = 0.75f, p.p[2][0] = 0.35f, p.p[3][0] = 0.5f, p.p[4][0] = p.p[4][1] = 0.4f;
    p.p[5][2] = 0.47f, p.p[5][3] = 0.33f, p.p[5][4] = 0.16f;
    benchimg::layer(p, 6, 0.f, 100.f);
}
void comic(MP_Params& p, float radius)
{
    p.p[0][0] = radius, p.p[1][0] = 0.2f, p.p[2][0] = 0.15f, p.p[3][0] = 0.48f;
    p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
    benchimg::layer(p, 5, 0.f, 100.f);
}
void painting(MP_Params& p, float brush, float sharp)
{
    p.p[0][0] = brush, p.p[1][0] = sharp;
    benchimg::layer(p, 2, 0.f, 100.f);
}
void oelbild(MP_Params& p, float relief, float brush, float sharp)
{
    p.p[0][0] = relief, p.p[1][0] = brush, p.p[2][0] = sharp, p.p[3][0] = p.p[3][1] = 0.2f;
    benchimg::layer(p, 4, 0.f, 100.f);
}

const Setting kRelief[] = {
    {"MP_calcPixelWaxPaint", "default r=0.5", [](MP_Params& p) { relief(p, 0.5f, 0.5f, 0.4f, 0.4f); }},
    {"MP_calcPixelWaxPaint", "heaviest r=1 geometry",
     [](MP_Params& p) { relief(p, 1.f, 0.5f, 0.4f, 0.4f), benchimg::heavy(p, 3, 4); }},
    {"MP_calcPixelPlastics", "default r=0.5", [](MP_Params& p) { relief(p, 0.5f, 0.6f, 0.75f, 0.25f); }},
    {"MP_calcPixelPlastics", "heaviest r=1 geometry",
     [](MP_Params& p) { relief(p, 1.f, 0.6f, 0.75f, 0.25f), benchimg::heavy(p, 3, 4); }},
    {"MP_calcPixelSoftRelief", "default r=0.5", [](MP_Params& p) { softRelief(p, 0.5f); }},
    {"MP_calcPixelSoftRelief", "heaviest r=1 geometry", [](MP_Params& p) { softRelief(p, 1.f), benchimg::heavy(p, 6, 7); }},
    // Oelbild's relief step alone: WaxPaint at Oelbild's default radius.
    {"MP_calcPixelWaxPaint", "Oelbild's relief r=0.2", [](MP_Params& p) { relief(p, 0.2f, 0.5f, 0.41f, 0.41f); }},
};
const Setting kPainting[] = {
    {"MP_calcPixelComicPaint", "default r=0.5", [](MP_Params& p) { comic(p, 0.5f); }},
    {"MP_calcPixelComicPaint", "heaviest r=1 geometry", [](MP_Params& p) { comic(p, 1.f), benchimg::heavy(p, 5, 6); }},
    {"MP_calcPixelOilpaint", "default r=0.25", [](MP_Params& p) { p.p[0][0] = 0.25f, benchimg::layer(p, 1, 0.f, 100.f); }},
    {"MP_calcPixelOilpaint", "heaviest r=1 geometry",
     [](MP_Params& p) { p.p[0][0] = 1.f, benchimg::heavy(p, 1, 2); }},
    {"MP_calcPixelPainting", "default brush=0.5", [](MP_Params& p) { painting(p, 0.5f, 0.5f); }},
    {"MP_calcPixelPainting", "heaviest brush=1 geometry",
     [](MP_Params& p) { painting(p, 1.f, 1.f), benchimg::heavy(p, 2, 3); }},
    {"MP_calcPixelOelbild", "default relief=0.2 brush=0.5", [](MP_Params& p) { oelbild(p, 0.2f, 0.5f, 0.3f); }},
    {"MP_calcPixelOelbild", "heaviest relief=1 brush=1 geometry",
     [](MP_Params& p) { oelbild(p, 1.f, 1.f, 1.f), benchimg::heavy(p, 4, 5); }},
};

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_Relief(benchmark::State& state) { benchimg::timeShapedSetting(state, kRelief); }
BENCHMARK(BM_Relief)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(std::size(kRelief))); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The relief family with the one-pixel window walk for every pixel: what the
// stripes gain (run with BM_Relief in one go to compare).
void BM_ReliefScalar(benchmark::State& state)
{
    relief::setStripes(false);
    benchimg::timeShapedSetting(state, kRelief);
    relief::setStripes(true);
}
BENCHMARK(BM_ReliefScalar)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(std::size(kRelief))); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Painting(benchmark::State& state) { benchimg::timeShapedSetting(state, kPainting); }
BENCHMARK(BM_Painting)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(std::size(kPainting))); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The paintings with every window summed one pixel at a time (comic, oil, and
// the relief inside Oelbild): run with BM_Painting in one go to compare.
void BM_PaintingScalar(benchmark::State& state)
{
    relief::setStripes(false);
    benchimg::timeShapedSetting(state, kPainting);
    relief::setStripes(true);
}
BENCHMARK(BM_PaintingScalar)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(std::size(kPainting))); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
