// Stacking on 24 MP (6000 x 4000): sixteen frames added to the 32-bit stack sum,
// and the sigma clipping (method 1) of three frames, each on 1 thread and on
// all threads of the task pool. Run:
//   build/bin/noctaro_bench --benchmark_filter='Stack'
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "bench_images.h"
#include "engine/analysis/MP_stack.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

void threadArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(int(std::max(1u, std::thread::hardware_concurrency())))->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_StackAddSixteenFrames(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    const auto& frame = benchimg::benchImage();
    std::vector<uint32_t> sum(frame.size());
    for (auto _ : state) {
        std::fill(sum.begin(), sum.end(), 0u);
        for (int k = 0; k < 16; ++k)
            MP_UI_calcAddToStack(kWidth, kHeight, sum.data(), frame.data());
    }
    MP_UI_SetIdealThreadCount(threads);
}
BENCHMARK(BM_StackAddSixteenFrames)->Apply(threadArgs);

void BM_StackSigmaClippingThreeFrames(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    const uint16_t* frames[3];
    for (int k = 0; k < 3; ++k)
        frames[k] = benchimg::benchImage(kWidth, kHeight, 0.02f, uint32_t(k + 1)).data();
    std::vector<int32_t> result(size_t(kWidth) * kHeight * 3);
    int32_t r = 0, g = 0, b = 0;
    for (auto _ : state)
        MP_MT_CalcSigmaClipping(1, 3, 0, kHeight, kWidth, frames, 1.5f, 1.5f, result.data(), &r, &g, &b);
    MP_UI_SetIdealThreadCount(threads);
}
BENCHMARK(BM_StackSigmaClippingThreeFrames)->Apply(threadArgs);

} // namespace
