// The merge record's fusions on 24 MP (6000 x 4000) with three exposures: the
// 32-bit float fusion (plain path) into a FIT_RGBF bitmap, the integer fusion
// and the weight normalisation. The routines use no task pool; the argument is
// the number of row bands run at once on threads of their own, as the series'
// worker jobs run them (1 and all hardware threads). Run:
//   build/bin/noctaro_bench --benchmark_filter='Fusion'
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <cstring>
#include <thread>
#include <vector>

#include "bench_images.h"
#include "engine/hdr/MP_fusion.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

struct Merge {
    std::vector<uint16_t> weights[3];
    std::vector<int16_t> manual[3];
    std::vector<uint16_t> result;
    MP_HDR_DATA data;
    Merge()
    {
        benchimg::initEngineOnce();
        std::memset(&data, 0, sizeof(data));
        data.width = kWidth;
        data.height = kHeight;
        result.resize(size_t(kWidth) * kHeight * 3);
        data.result = result.data();
        for (int k = 0; k < 3; ++k) {
            data.image[k] = const_cast<uint16_t*>(benchimg::benchImage(kWidth, kHeight, 0.02f, uint32_t(k + 1)).data());
            weights[k].assign(size_t(kWidth) * kHeight, uint16_t(10000 + 20000 * k));
            manual[k].assign(size_t(kWidth) * kHeight, 0);
            data.weightmap[k] = weights[k].data();
            data.manualweightmap[k] = manual[k].data();
        }
    }
};

Merge& merge()
{
    static Merge m;
    return m;
}

template <class F> void inBands(int bands, F&& run)
{
    std::vector<std::thread> threads;
    int first = 0;
    for (int k = 1; k <= bands; ++k) {
        const int end = int(int64_t(k) * kHeight / bands);
        threads.emplace_back([=, &run] { run(first, end); });
        first = end;
    }
    for (std::thread& t : threads)
        t.join();
}

void bandArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(int(std::max(1u, std::thread::hardware_concurrency())))->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_FusionFloat32Plain(benchmark::State& state)
{
    Merge& m = merge();
    MP_UI_SetIntegralHDRMultiplier(0.f);
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
    m.data.fibitmap = bitmap;
    for (auto _ : state)
        inBands(int(state.range(0)), [&](int first, int end) {
            MP_UI_calcHDRfusionIntegralf32toFiBitmap(&m.data, first, end, -1);
        });
    m.data.fibitmap = nullptr;
    FreeImage_Unload(bitmap);
}
BENCHMARK(BM_FusionFloat32Plain)->Apply(bandArgs);

void BM_FusionInteger(benchmark::State& state)
{
    Merge& m = merge();
    for (auto _ : state)
        inBands(int(state.range(0)), [&](int first, int end) { MP_UI_calcHDRfusion(&m.data, first, end); });
}
BENCHMARK(BM_FusionInteger)->Apply(bandArgs);

void BM_FusionNormalize(benchmark::State& state)
{
    Merge& m = merge();
    MP_UI_SetHDRNormalizeMode(0);
    for (auto _ : state)
        inBands(int(state.range(0)), [&](int first, int end) { MP_UI_normalizeWeightmaps(&m.data, first, end, 0); });
}
BENCHMARK(BM_FusionNormalize)->Apply(bandArgs);

} // namespace
