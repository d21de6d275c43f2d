// Speed of the RAW adjust chain with every step active.
//
//   build/bin/noctaro_bench --benchmark_filter=RAWAdjust
//
// BM_RAWAdjustOnBuffer: one run of CalcRAWAdjustOnBuffer from a source into a
// separate destination at 1224 x 816 (the preview road) and 6000 x 4000 (the
// apply road), on all threads. Every step of the chain is active; kernels the
// engine does not have yet are dispatched and refused, so the figure grows as
// they are built. Reports MP/s.
//
// BM_RAWAdjustDialogRoad: the RAW adjust dialog's three roads on a 6000 x 4000
// photo, every step active, on 1 and on all threads: the preview the image view
// computes (the photo's preview size), a strip thumbnail (the reduced copy of
// that preview) and the apply road at full size. Run in one process, the
// preview/apply and 1-thread/all-threads ratios are read side by side.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_model_common.h"
#include "model/exposure.h"
#include "model/exposureseries.h"

namespace {

using D = MP_RAWADJUST_DATA;

// Every step of the chain active.
D AllStepsRecord()
{
    D d = D::NeutralRecord();
    for (int i = 0; i < D::eCOUNT; ++i)
        d.w[i].f = D::Neutral(D::EValue(i)) + 0.1f;
    d.SetValue(D::eDENOISE_QUALITY, 0.5f);
    d.SetValue(D::eWHITEBALANCE_RED, 0.9f);
    d.SetFlag(D::eDISTORTION_AUTOFIT, 0);
    d.SetFlag(D::ePANORAMA_MODE, 0);
    return d;
}

void BM_RAWAdjustOnBuffer(benchmark::State& state)
{
    benchmodel::InitEngineOnce();
    benchmodel::SetThreads(0);
    const unsigned w = unsigned(state.range(0)), h = unsigned(state.range(1));
    std::vector<uint16_t> source(size_t(w) * h * 3), destination(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t((i * 2654435761u) >> 16);
    const D d = AllStepsRecord();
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

// range(0): 0 preview, 1 thumbnail, 2 apply; range(1): threads, 0 = all.
void BM_RAWAdjustDialogRoad(benchmark::State& state)
{
    benchmodel::InitEngineOnce();
    benchmodel::SetThreads(state.range(1));
    const unsigned fw = 6000, fh = 4000;
    unsigned w = fw, h = fh;
    if (state.range(0) < 2)
        IExposure::CalcPreviewSize(fw, fh, MP_UI_GetPreviewSize(), w, h);
    if (state.range(0) == 1) {
        const unsigned pw = w, ph = h;
        CExposureSeries::CalcRAWAdjustMinimumSize(pw, ph, &w, &h);
    }
    std::vector<uint16_t> buffer(size_t(w) * h * 3);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = uint16_t((i * 2654435761u) >> 16);
    const D d = AllStepsRecord();
    CExposureSeries series;
    series.m_uiWidth = fw;
    series.m_uiHeight = fh;
    // The dialog's roads work in place: the preview into the shared result, the thumbnail and the apply road on their own buffer.
    std::vector<uint16_t> work(buffer.size());
    for (auto _ : state) {
        state.PauseTiming();
        work = buffer;
        state.ResumeTiming();
        series.CalcRAWAdjustOnBuffer(d, w, h, work.data(), work.data(), -1, 0.0f, 1.0f, 1.0f);
        benchmark::DoNotOptimize(work.data());
    }
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
    state.counters["MP/s"] = benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RAWAdjustDialogRoad)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
