// Speed of the series' project part and of the noise measurement.
//
//   build/bin/noctaro_bench --benchmark_filter='Project|Noise'
//
// BM_ProjectSave / BM_ProjectLoad: one 24 MP exposure (6000 x 4000, photo-like
// content with sensor-like grain) written to and read from a data folder, with
// the buffer compression off (raw) and on (block transform + zlib level 1).
// Reports the pixel data rate (image + weight map, 8 bytes a pixel) in MB/s and
// the bytes of the two files.
// BM_NoiseEstimate: noise grid and estimate of the 24 MP master on 1 and on all
// threads. BM_SetDenoiseSourceValue: the whole measurement including the colour
// noise pass.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <thread>

#include "bench_model_common.h"
#include "engine/MP_calc.h"
#include "engine/noise/MP_noise.h"
#include "model/exposureseries.h"
#include "model/noisemeasure.h"
#include "model/seriesops.h"

namespace {

constexpr unsigned kWidth = 6000, kHeight = 4000;

using benchmodel::InitEngineOnce;
using benchmodel::SetThreads;

// A 24 MP series of one master: gradients, a soft wave and grain of about 1 %.
CExposureSeries* MakeSeries()
{
    auto* s = new CExposureSeries();
    auto* e = new CExposure();
    unsigned pw = 0, ph = 0;
    IExposure::CalcPreviewSize(kWidth, kHeight, MP_UI_GetPreviewSize(), pw, ph);
    s->m_uiWidth = e->m_uiWidth = kWidth;
    s->m_uiHeight = e->m_uiHeight = kHeight;
    s->m_uiPreviewWidth = e->m_uiPreviewWidth = pw;
    s->m_uiPreviewHeight = e->m_uiPreviewHeight = ph;
    e->CreateBuffer();
    uint32_t seed = 12345;
    for (unsigned y = 0; y < kHeight; ++y)
        for (unsigned x = 0; x < kWidth; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = int((seed >> 16) % 1300) - 650;
                const int v = 6000 + int(x * 7) + int(y * 5) + int(c * 2000) + ((x / 40 + y / 40) % 2) * 3000 + grain;
                e->m_pusBuffer[(size_t(y) * kWidth + x) * 3 + c] = uint16_t(std::clamp(v, 0, 65535));
            }
    e->m_bMaster = true;
    s->m_vecExposures.append(e);
    s->m_pMaster = e;
    return s;
}

CExposureSeries& Series()
{
    static CExposureSeries* s = nullptr;
    if (!s) {
        InitEngineOnce();
        s = MakeSeries();
    }
    return *s;
}

void SetCompression(bool on)
{
    MP_UI_SetBufferCompressionMode(on ? 1 : 0);
    MP_UI_SetCompressionLevel(1);
    SeriesOps::SetProjectSaveMode(8);
}

// Saves as the project writer does: each save writes a new generation, the ones
// before it are removed.
bool Save(CExposureSeries& s, QSettings& ini, const QString& folder)
{
    unsigned generation = 0;
    const bool ok = SeriesOps::SaveProject(s, ini, folder) && SeriesOps::StoredGeneration(ini, generation);
    SeriesOps::RemovePixelFilesExcept(folder, generation);
    return ok;
}

void Report(benchmark::State& state, QSettings& ini, const QString& folder)
{
    unsigned generation = 0;
    SeriesOps::StoredGeneration(ini, generation);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWidth) * kHeight * 8);
    state.counters["image_bytes"] = double(QFileInfo(SeriesOps::ImageFilePath(folder, 0, generation)).size());
    state.counters["weight_bytes"] = double(QFileInfo(SeriesOps::WeightFilePath(folder, 0, generation)).size());
}

void BM_ProjectSave(benchmark::State& state)
{
    CExposureSeries& s = Series();
    SetCompression(state.range(0) != 0);
    QTemporaryDir dir;
    QSettings ini(dir.filePath("p.noctaro"), QSettings::IniFormat);
    for (auto _ : state)
        if (!Save(s, ini, dir.path()))
            state.SkipWithError("save failed");
    Report(state, ini, dir.path());
}
BENCHMARK(BM_ProjectSave)->Arg(0)->Arg(1)->ArgName("compressed")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjectLoad(benchmark::State& state)
{
    CExposureSeries& s = Series();
    SetCompression(state.range(0) != 0);
    QTemporaryDir dir;
    QSettings ini(dir.filePath("p.noctaro"), QSettings::IniFormat);
    Save(s, ini, dir.path());
    for (auto _ : state) {
        CExposureSeries loaded;
        if (!SeriesOps::LoadProject(loaded, ini, dir.path()))
            state.SkipWithError("load failed");
    }
    Report(state, ini, dir.path());
}
BENCHMARK(BM_ProjectLoad)->Arg(0)->Arg(1)->ArgName("compressed")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NoiseEstimate(benchmark::State& state)
{
    CExposureSeries& s = Series();
    state.counters["threads"] = SetThreads(state.range(0));
    const unsigned short* rgb = s.m_pMaster->m_pusBuffer;
    for (auto _ : state) {
        MP_UI_FindBestDeNoiseRectangles(int(kWidth), int(kHeight), rgb);
        benchmark::DoNotOptimize(MP_MT_GetOptimizeDeNoiseValue(int(kWidth), int(kHeight), rgb, 1));
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * kHeight / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
    SetThreads(0);
}
BENCHMARK(BM_NoiseEstimate)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetDenoiseSourceValue(benchmark::State& state)
{
    CExposureSeries& s = Series();
    state.counters["threads"] = SetThreads(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::MeasureSourceNoise(s).reading.noise);
    SetThreads(0);
}
BENCHMARK(BM_SetDenoiseSourceValue)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
