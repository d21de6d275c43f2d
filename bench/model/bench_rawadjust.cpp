// Speed of the RAW adjust chain with every step active.
//
//   build/bin/noctaro_bench --benchmark_filter=RAWAdjust
//
// BM_RAWAdjustOnBuffer: one run of CalcRAWAdjustOnBuffer from a source into a
// separate destination at 1224 x 816 (the preview road) and 6000 x 4000 (the
// apply road), on all threads. Every step of the chain is active; kernels the
// engine does not have yet are dispatched and refused, so the figure grows as
// they are built. Reports MP/s.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_model_common.h"
#include "model/exposureseries.h"

namespace {

using D = MP_RAWADJUST_DATA;

void BM_RAWAdjustOnBuffer(benchmark::State& state)
{
    benchmodel::InitEngineOnce();
    benchmodel::SetThreads(0);
    const unsigned w = unsigned(state.range(0)), h = unsigned(state.range(1));
    std::vector<uint16_t> source(size_t(w) * h * 3), destination(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t((i * 2654435761u) >> 16);
    D d = D::NeutralRecord();
    for (int i = 0; i < D::eCOUNT; ++i)
        d.w[i].f = D::Neutral(D::EValue(i)) + 0.1f;
    d.SetValue(D::eDENOISE_QUALITY, 0.5f);
    d.SetValue(D::eWHITEBALANCE_RED, 0.9f);
    d.SetFlag(D::eDISTORTION_AUTOFIT, 0);
    d.SetFlag(D::ePANORAMA_MODE, 0);
    CExposureSeries series;
    series.m_uiWidth = w;
    series.m_uiHeight = h;
    for (auto _ : state) {
        series.CalcRAWAdjustOnBuffer(d, w, h, source.data(), destination.data(), -1, 0.0f, 1.0f, 1.0f);
        benchmark::DoNotOptimize(destination.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RAWAdjustOnBuffer)->Args({1224, 816})->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
