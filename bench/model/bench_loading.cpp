// Speed of loading photos.
//
//   build/bin/noctaro_bench --benchmark_filter='LoadJpegs|ConvertToRGB16'
//
// BM_LoadJpegs: 16 JPEG files of 24 megapixels (6000 x 4000) decoded by the
// parallel loader, in batches of the machine's thread count ("parallel") and one
// at a time ("sequential"); the bitmaps are released after each run. Reports
// files/s and the process's peak resident memory.
// BM_ConvertToRGB16: one 24 MP bitmap (8-bit RGB, 16-bit RGB, float RGB)
// converted to the document's 16-bit RGB buffer: the task-pool road on 1 and on
// all threads, and the single-threaded road the loader threads use. Reports MP/s.
#include <benchmark/benchmark.h>
#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "bench_model_common.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "pipeline/imageloader.h"

namespace {

constexpr unsigned kWidth = 6000, kHeight = 4000;

void InitOnce()
{
    static const bool done = (FreeImage_Initialise(FALSE), true);
    (void)done;
    benchmodel::InitEngineOnce();
}

using benchmodel::SetThreads;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A photo-like 8-bit picture: smooth gradients with fine texture.
FIBITMAP* MakePhoto()
{
    FIBITMAP* b = FreeImage_Allocate(int(kWidth), int(kHeight), 24);
    for (unsigned y = 0; y < kHeight; ++y) {
        BYTE* p = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < kWidth; ++x, p += 3) {
            const unsigned noise = (x * 2654435761u ^ y * 40503u) >> 27;
            p[FI_RGBA_RED] = BYTE((x * 255 / kWidth + noise) & 255);
            p[FI_RGBA_GREEN] = BYTE((y * 255 / kHeight + noise) & 255);
            p[FI_RGBA_BLUE] = BYTE(((x + y) / 64 + noise) & 255);
        }
    }
    return b;
}

// 16 copies of one 24 MP JPEG in a temporary folder, made once.
const QStringList& JpegFiles()
{
    static QTemporaryDir dir;
    static QStringList files;
    if (files.isEmpty()) {
        FIBITMAP* b = MakePhoto();
        const QString first = dir.filePath(QStringLiteral("photo00.jpg"));
        FreeImage_Save(FIF_JPEG, b, first.toUtf8().constData(), JPEG_QUALITYGOOD);
        FreeImage_Unload(b);
        files << first;
        for (int i = 1; i < 16; ++i) {
            const QString copy = dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
            QFile::copy(first, copy);
            files << copy;
        }
    }
    return files;
}

void BM_LoadJpegs(benchmark::State& state)
{
    InitOnce();
    const QStringList& files = JpegFiles();
    for (auto _ : state) {
        CImageLoader loader;
        loader.m_iMaxRunning = state.range(0) == 0 ? QThread::idealThreadCount() : 1;
        for (const QString& f : files)
            loader.Enqueue(f, true);
        loader.Load();
        for (FIBITMAP* b : loader.m_vecBitmaps) {
            if (!b)
                state.SkipWithError("a file did not load");
            else
                FreeImage_Unload(b);
        }
    }
    state.counters["files/s"] = benchmark::Counter(double(files.size()) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetLabel(state.range(0) == 0 ? "parallel" : "sequential");
}
BENCHMARK(BM_LoadJpegs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

FIBITMAP* MakeOfType(int type)
{
    FIBITMAP* photo = MakePhoto();
    FIBITMAP* out = photo;
    if (type == 1)
        out = FreeImage_ConvertToRGB16(photo);
    else if (type == 2)
        out = FreeImage_ConvertToRGBF(photo);
    if (out != photo)
        FreeImage_Unload(photo);
    return out;
}

// Args: pixel type (0 8-bit, 1 16-bit, 2 float), threads (0 = all), road (1 task pool, 0 single-threaded).
void BM_ConvertToRGB16(benchmark::State& state)
{
    InitOnce();
    const int threads = SetThreads(state.range(1));
    const bool pool = state.range(2) != 0;
    FIBITMAP* b = MakeOfType(int(state.range(0)));
    std::vector<unsigned short> out(size_t(kWidth) * kHeight * 3);
    for (auto _ : state) {
        if (!CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), pool))
            state.SkipWithError("conversion refused");
        benchmark::DoNotOptimize(out.data());
    }
    FreeImage_Unload(b);
    state.counters["MP/s"] = benchmark::Counter(double(kWidth) * kHeight / 1e6 * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
    static const char* names[] = {"8-bit", "16-bit", "float"};
    state.SetLabel(std::string(names[state.range(0)]) + (pool ? " pool " : " single ") + std::to_string(threads) +
                   " threads");
}
BENCHMARK(BM_ConvertToRGB16)
    ->ArgsProduct({{0, 1, 2}, {1, 0}, {1}})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({2, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
