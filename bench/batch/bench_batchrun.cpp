// The batch run through the real main window and its batch dialog (offscreen,
// private HOME), over a folder of generated noisy 24 MP photos (6000 x 4000, a
// texture of crossing waves with Gaussian noise of sigma 8 of 255, seeded per
// photo; JPEG quality 92; made at benchmark time in a temporary folder, never
// committed). NOCTARO_BATCH_PHOTOS sets how many (8 unless set).
//   Road/<save>/<threads>   the peer: the photos one by one as the command line
//                    opens them (window built with the photo, automatic denoise at
//                    the main view's default level), saved by the save command;
//   Batch/<case>/<threads>  the dialog's start button until the run has ended:
//                    defaults (automatic "ausgewogen", TIF 8-bit) and heaviest
//                    (automatic "weich", PNG 16-bit);
//   Browse           the source folder typed until the dialog asks to adjust or start:
//                    scan, load, grouping and previews.
// <threads> is the engine's thread count: 1 or the machine's.
//
//   build/bin/noctaro_bench_batchrun [--benchmark_filter=Batch/defaults]
//
// Counters: photos_per_min, source_MP_per_s, load_average (at the start of the
// case) and, for a batch case whose peer ran before it in the same process,
// batch_to_road: the batch's photos per minute over the peer's (above 1: the batch
// is faster). The program's own lines go to a log in the temporary folder.
#include "../program_start.h"
#include "app/startup.h"
#include "batch/hdrbatchwindow.h"
#include "engine/MP_calc.h"
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "widgets/GUI_Controls.h"
#include "support/batch_walk.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/output/outputcontroller.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int WIDTH = 6000, HEIGHT = 4000;
QTemporaryDir* g_pWork = nullptr;
// The peer's photos per minute by save ending and thread count, for the ratio.
std::map<std::pair<std::string, int>, double> g_PeerRate;

int PhotoCount()
{
    const int n = qEnvironmentVariableIntValue("NOCTARO_BATCH_PHOTOS");
    return n > 0 ? n : 8;
}

double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

// The source folder, written once per run.
QString Sources()
{
    static const QString folder = [] {
        const QString dir = g_pWork->filePath(QStringLiteral("sources"));
        QDir().mkpath(dir);
        for (int n = 0; n < PhotoCount(); ++n) {
            std::mt19937 rng(8u + unsigned(n));
            std::normal_distribution<float> noise(0.0f, 8.0f);
            const double phase = 0.7 * n;
            FIBITMAP* b = FreeImage_Allocate(WIDTH, HEIGHT, 24);
            for (int y = 0; y < HEIGHT; ++y) {
                BYTE* row = FreeImage_GetScanLine(b, y);
                for (int x = 0; x < WIDTH; ++x) {
                    const double v = 0.5 + 0.2 * std::sin(x * 0.031 + phase) * std::cos(y * 0.017) +
                                     0.1 * std::sin((x + y) * 0.41);
                    const float rgb[3] = {float(v * 150.0), float(v * 190.0), float(v * 230.0)};
                    for (int c = 0; c < 3; ++c)
                        row[x * 3 + c] = BYTE(std::clamp(rgb[c] + noise(rng), 0.0f, 255.0f));
                }
            }
            const QString path = QDir(dir).filePath(QStringLiteral("IMG_%1.jpg").arg(n, 4, 10, QLatin1Char('0')));
            FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 92);
            FreeImage_Unload(b);
        }
        return dir;
    }();
    return folder;
}

// Standard output (the engine's and the window's lines) goes to the log while alive.
class QuietOutput {
public:
    QuietOutput()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const QByteArray log = QFile::encodeName(g_pWork->filePath(QStringLiteral("program.log")));
        const int out = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(out, STDOUT_FILENO);
        close(out);
    }
    ~QuietOutput()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

std::unique_ptr<HDRMainWindow> Window(const QString& path)
{
    auto window = std::make_unique<HDRMainWindow>(-1, path, QString::fromLatin1(Startup::kOperatingSystemText));
    window->show();
    QApplication::processEvents();
    return window;
}

// Calls `act` every few milliseconds inside whichever event loop runs, until it answers true.
class Poll {
public:
    explicit Poll(std::function<bool()> act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act = std::move(act)] {
            if (act())
                m_timer.stop();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

struct SBatchCase {
    int level = 1;            // the strength list: 0 "weich", 1 "ausgewogen"
    QString ending = ".tif";  // the format list's entry
    bool browseOnly = false;  // the dialog is left once the previews are there
};

struct SBatchFigures {
    double browseSeconds = 0.0, runSeconds = 0.0;
    int written = 0;
    QString failure;
};

// One opening of the batch dialog by the window's batch slot, driven through its widgets.
SBatchFigures RunDialog(HDRMainWindow& w, const SBatchCase& c, const QString& target)
{
    SBatchFigures figures;
    QElapsedTimer clock;
    testsupport::BatchWalkHooks hooks;
    // Chosen before the scan, so that the previews are computed with the choice.
    hooks.choose = [&](HDRBatchWindow& batch) {
        batch.m_pDenoiseStrengthComboBox->setCurrentIndex(c.level);
        batch.m_pTargetFormatComboBox->setCurrentIndex(batch.m_pTargetFormatComboBox->findData(c.ending));
        const bool chosen = batch.m_pTargetFormatComboBox->currentData().toString() == c.ending;
        return chosen ? QString() : "no format " + c.ending;
    };
    hooks.scanning = [&] { clock.start(); };
    hooks.offered = [&](HDRBatchWindow& batch) {
        figures.browseSeconds = clock.nsecsElapsed() / 1e9;
        return batch.SeriesRows().size() == PhotoCount()
                   ? QString()
                   : QStringLiteral("%1 series for %2 photos").arg(batch.SeriesRows().size()).arg(PhotoCount());
    };
    hooks.starting = [&] { clock.restart(); };
    hooks.ended = [&](HDRBatchWindow&) { figures.runSeconds = clock.nsecsElapsed() / 1e9; };
    // Browsing leaves the dialog once the previews are there.
    testsupport::BatchDialogWalk walk(w, Sources(), c.browseOnly ? QString() : target, hooks);
    Poll poll([&] { return walk.Step(); });
    w.DocumentController().BatchProcessing(false);
    figures.failure = walk.Failure();
    if (walk.CurrentStep() != testsupport::BatchDialogWalk::eDone && figures.failure.isEmpty())
        figures.failure = QStringLiteral("the dialog closed at step %1").arg(int(walk.CurrentStep()));
    figures.written = QDir(target).entryList(QDir::Files).size();
    return figures;
}

void SetRates(benchmark::State& state, double photos, double seconds)
{
    state.counters["photos_per_min"] = seconds > 0.0 ? photos / seconds * 60.0 : 0.0;
    state.counters["source_MP_per_s"] = seconds > 0.0 ? photos * WIDTH * HEIGHT / 1e6 / seconds : 0.0;
}

// Arguments: threads (0 all), level, format (0 TIF 8-bit, 1 PNG 16-bit), browse only.
void BM_Batch(benchmark::State& state)
{
    const int threads = state.range(0) > 0 ? int(state.range(0)) : benchprogram::AllThreads();
    SBatchCase c;
    c.level = int(state.range(1));
    c.ending = state.range(2) == 0 ? QStringLiteral(".tif") : QStringLiteral(".png");
    c.browseOnly = state.range(3) != 0;
    Sources();
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(threads);
    state.counters["load_average"] = LoadAverage();
    double seconds = 0.0;
    for (auto _ : state) {
        QTemporaryDir target(g_pWork->filePath(QStringLiteral("batch-XXXXXX")));
        SBatchFigures figures;
        {
            QuietOutput quiet;
            auto window = Window(QString());
            figures = RunDialog(*window, c, target.path());
        }
        const double spent = c.browseOnly ? figures.browseSeconds : figures.runSeconds;
        state.SetIterationTime(spent);
        seconds += spent;
        if (!figures.failure.isEmpty()) {
            state.SkipWithError(figures.failure.toStdString().c_str());
            break;
        }
        if (!c.browseOnly && figures.written != PhotoCount()) {
            state.SkipWithError("not every photo was written");
            break;
        }
    }
    MP_UI_SetIdealThreadCount(saved);
    const double photos = double(PhotoCount()) * double(state.iterations());
    SetRates(state, photos, seconds);
    state.counters["threads"] = threads;
    const auto peer = g_PeerRate.find({c.ending.toStdString(), threads});
    if (!c.browseOnly && peer != g_PeerRate.end() && peer->second > 0.0)
        state.counters["batch_to_road"] = state.counters["photos_per_min"] / peer->second;
}

// The peer. Arguments: threads (0 all), format (0 TIF 8-bit, 1 PNG 16-bit).
void BM_Road(benchmark::State& state)
{
    const int threads = state.range(0) > 0 ? int(state.range(0)) : benchprogram::AllThreads();
    const QString ending = state.range(1) == 0 ? QStringLiteral(".tif") : QStringLiteral(".png");
    const QStringList photos = QDir(Sources()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(threads);
    state.counters["load_average"] = LoadAverage();
    double seconds = 0.0;
    for (auto _ : state) {
        QTemporaryDir target(g_pWork->filePath(QStringLiteral("road-XXXXXX")));
        double spent = 0.0;
        bool savedAll = true;
        for (const QString& photo : photos) {
            QuietOutput quiet;
            QElapsedTimer clock;
            clock.start();
            auto window = Window(QDir(Sources()).filePath(photo));
            window->OutputController().saveResultImage(target.filePath(QFileInfo(photo).completeBaseName() + ending));
            spent += clock.nsecsElapsed() / 1e9;
            savedAll = savedAll && window->OutputController().LastSaveStatus() == ResultWriter::EStatus::Ok;
            window.reset();
            QApplication::processEvents();
        }
        state.SetIterationTime(spent);
        seconds += spent;
        if (!savedAll || QDir(target.path()).entryList(QDir::Files).size() != photos.size()) {
            state.SkipWithError("not every photo was saved");
            break;
        }
    }
    MP_UI_SetIdealThreadCount(saved);
    SetRates(state, double(photos.size()) * double(state.iterations()), seconds);
    state.counters["threads"] = threads;
    g_PeerRate[{ending.toStdString(), threads}] = state.counters["photos_per_min"];
}

// Each peer runs before the batch cases it is compared with.
BENCHMARK(BM_Road)->Name("Road/tif/all_threads")->Args({0, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Batch)
    ->Name("Batch/defaults/all_threads")
    ->Args({0, 1, 0, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Road)->Name("Road/png/all_threads")->Args({0, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Batch)
    ->Name("Batch/heaviest/all_threads")
    ->Args({0, 0, 1, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Road)->Name("Road/tif/one_thread")->Args({1, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Batch)
    ->Name("Batch/defaults/one_thread")
    ->Args({1, 1, 0, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Road)->Name("Road/png/one_thread")->Args({1, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Batch)
    ->Name("Batch/heaviest/one_thread")
    ->Args({1, 0, 1, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Batch)
    ->Name("Browse/all_threads")
    ->Args({0, 1, 0, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchprogram::RunStarted(argc, argv, [](QTemporaryDir& home) { g_pWork = &home; });
}
