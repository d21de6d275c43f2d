// Speed of the preset run and of the working-buffer fill on a 24-megapixel image.
//
//   build/bin/noctaro_bench --benchmark_filter='PresetRun|InitBuffer'
//
// BM_PresetRunLumHD: one "Entrauschen Luminance (HD)" operator at the catalogue
// defaults (strength 0.3, quality 0.223), run as a full preset run (its first
// pass and the second, weaker pass) through the dispatcher, on the working buffer
// at full size (6000 x 4000) and at the default preview size (1 megapixel).
// BM_InitBufferPrescale: filling the working buffer from the 24 MP image, at full
// size (row copy) and at the preview size (box average). Both on one thread and
// on all of the machine's threads.
#include <benchmark/benchmark.h>

#include <QThreadPool>
#include <thread>

#include "engine/bench_images.h"
#include "engine/MP_calc.h"
#include "model/exposure.h"
#include "pipeline/postprocessing.h"

namespace {

int SetThreads(int64_t wanted)
{
    const int threads = wanted == 0 ? int(std::thread::hardware_concurrency()) : int(wanted);
    MP_UI_SetIdealThreadCount(threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    return threads;
}

QSize TargetSize(bool preview)
{
    if (!preview)
        return QSize(-1, -1);
    unsigned pw = 0, ph = 0;
    IExposure::CalcPreviewSize(benchimg::kWidth, benchimg::kHeight, MP_UI_GetPreviewSize(), pw, ph);
    return QSize(int(pw), int(ph));
}

SOperator LumHDOperator()
{
    SOperator op;
    op.sKernel = "MP_calcPixelDeNoiseLumHD";
    op.sName = "Entrauschen Luminance (HD)";
    op.uiID = SOperator::IdOf(op.sKernel);
    op.aParameters.resize(5);
    op.aParameters[0].pfValues[0] = 0.3f;   // strength
    op.aParameters[1].pfValues[0] = 0.223f; // quality
    op.aParameters[2].eType = eSPLINE;      // flat masking curve
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::copy(curve, curve + 12, op.aParameters[2].pfValues);
    op.aParameters[3].eType = eCOMBO;       // normal blend, full opacity
    op.aParameters[3].pfValues[1] = 100.0f;
    op.aParameters[4].eType = eGEO;
    return op;
}

// range(0): 0 full size, 1 preview size; range(1): threads (0 = all).
void BM_PresetRunLumHD(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = SetThreads(state.range(1));
    const bool preview = state.range(0) != 0;
    const benchimg::Image& src = benchimg::benchImage();
    const QSize srcSize(benchimg::kWidth, benchimg::kHeight);
    const QSize target = TargetSize(preview);
    CPostProcessing pp;
    pp.m_vecOperators = {LumHDOperator()};
    for (auto _ : state) {
        state.PauseTiming();
        CPostProcessing::InitBuffer(src.data(), srcSize, target, false);
        state.ResumeTiming();
        pp.Process(benchimg::kWidth, benchimg::kHeight, false);
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer());
    }
    const QSize size = CPostProcessing::GetBufferSize();
    const double pixels = double(size.width()) * size.height();
    state.counters["MP/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.SetLabel(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    CPostProcessing::DeleteBuffer();
    SetThreads(0);
}

void BM_InitBufferPrescale(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = SetThreads(state.range(1));
    const benchimg::Image& src = benchimg::benchImage();
    const QSize srcSize(benchimg::kWidth, benchimg::kHeight);
    const QSize target = TargetSize(state.range(0) != 0);
    CPostProcessing::InitBuffer(src.data(), srcSize, target, false); // allocation outside the loop
    for (auto _ : state) {
        CPostProcessing::InitBuffer(src.data(), srcSize, target, false);
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer());
    }
    const QSize size = CPostProcessing::GetBufferSize();
    state.counters["srcMP/s"] = benchmark::Counter(double(srcSize.width()) * srcSize.height() / 1e6,
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.SetLabel(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    CPostProcessing::DeleteBuffer();
    SetThreads(0);
}

void Args(benchmark::internal::Benchmark* b)
{
    for (int preview : {0, 1})
        for (int t : {1, 0})
            b->Args({preview, t});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_PresetRunLumHD)->Apply(Args);
BENCHMARK(BM_InitBufferPrescale)->Apply(Args);
