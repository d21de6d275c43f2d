// The browse stage of the batch dialog over a folder of eight generated noisy
// 24 MP photos (6000 x 4000, Gaussian noise of sigma 8 of 255, seeded; JPEG
// quality 92, made at benchmark time, never committed): listing, loading in
// the fast mode, making the small batch photos and grouping them, on one load
// thread at a time (single-photo grouping) and on the machine's ideal count
// (automatic grouping; without a match score every photo forms a series).
//
//   build/bin/noctaro_bench_batch [--benchmark_filter=Scan]
//
// Counters: photos per minute, source megapixels per second, and the load
// average at the start of the benchmark.
#include "batch/batchscanner.h"
#include "engine/MP_calc.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

constexpr unsigned WIDTH = 6000, HEIGHT = 4000, PHOTOS = 8;

// One folder for every case of the run.
QString Folder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        std::mt19937 rng(8);
        std::normal_distribution<float> noise(0.0f, 8.0f);
        for (unsigned n = 0; n < PHOTOS; ++n) {
            FIBITMAP* b = FreeImage_Allocate(int(WIDTH), int(HEIGHT), 24);
            for (unsigned y = 0; y < HEIGHT; ++y) {
                BYTE* row = FreeImage_GetScanLine(b, int(y));
                for (unsigned x = 0; x < WIDTH * 3; ++x) {
                    const float v = 60.0f + 120.0f * float(x / 3 + y) / float(WIDTH + HEIGHT) + noise(rng);
                    row[x] = BYTE(std::clamp(v, 0.0f, 255.0f));
                }
            }
            const QString path = dir.filePath(QString("IMG_%1.jpg").arg(n, 4, 10, QLatin1Char('0')));
            FreeImage_Save(FIF_JPEG, b, path.toUtf8().constData(), 92);
            FreeImage_Unload(b);
        }
        return true;
    }();
    (void)made;
    return dir.path();
}

double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

void Scan(benchmark::State& state)
{
    const int grouping = int(state.range(0));
    const QString folder = Folder();
    state.counters["load_average"] = LoadAverage();
    double seconds = 0.0;
    for (auto _ : state) {
        CBatchScanner scanner;
        CBatchScanner::SSettings s;
        s.folder = folder;
        s.grouping = grouping;
        QElapsedTimer clock;
        clock.start();
        scanner.Start(s);
        while (scanner.IsLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        seconds += clock.nsecsElapsed() / 1e9;
        if (scanner.Series().size() != PHOTOS)
            state.SkipWithError("not every photo was placed");
    }
    const double photos = double(PHOTOS) * double(state.iterations());
    state.counters["photos_per_minute"] = photos / seconds * 60.0;
    state.counters["source_MP_per_s"] = photos * WIDTH * HEIGHT / 1e6 / seconds;
}

} // namespace

BENCHMARK(Scan)->Name("Scan/one_thread")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(Scan)
    ->Name("Scan/all_threads")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
