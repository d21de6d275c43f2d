// The user's road in the real main window (offscreen, private HOME):
//   StartUp          construction of the main window until it is shown, no photo
//                    (the splash's fixed hold before the show is not counted);
//   LaunchToWindowBuilt  the same with process start: the program launched until
//                    its main window is built (it is shown after the splash's hold);
//   Road/<kind>      opening a photo as the command line does until the automatic
//                    denoise's result is shown, at the default level (the window's
//                    construction included; load_to_shown_ms leaves it out); tiles 0 walks
//                    over whole images (as before the tile measure), 1 as the program does.
// The photos are made at benchmark time, never committed: the landscape of
// scripts/fetch-testdata.sh (a synthetic texture without it) scaled to the size
// asked for, with Gaussian noise of sigma 8 (of 255, seeded), written as JPEG
// (quality 92) and as 16-bit TIFF.
//
//   build/bin/noctaro_bench_road [--benchmark_filter=Road]
//
// Counters: the program's own timing lines summed into phases (ms; source_noise
// holds the colour-noise estimate too, read in the same pass), the preset
// runs of the road ("computations"), the walk's steps measured on tiles
// ("tile_measures"), peak resident memory (MB, the process's high-water mark so
// far) and the load average at the start of the benchmark. The walk's steps are
// printed to standard error; NOCTARO_ROAD_TRACE=1 prints every timing line too,
// and the construction steps of the last start-up.
#include "../program_start.h"
#include "app/startup.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/processingcontroller.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <limits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <thread>

namespace {

QTemporaryDir* g_pWork = nullptr;

double LoadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

double PeakResidentMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

QString TestPhoto()
{
    QString root = qEnvironmentVariable("NOCTARO_TESTDATA");
    if (root.isEmpty())
        root = QString::fromLocal8Bit(qgetenv("NOCTARO_REAL_HOME")) + "/.cache/noctaro-testdata";
    return root + "/photos/Dune.jpg";
}

// The source at width × height in 16 bits: the landscape scaled, or a texture of crossing waves.
FIBITMAP* Source(int width, int height)
{
    const QByteArray photo = QFile::encodeName(TestPhoto());
    if (FIBITMAP* src = QFile::exists(TestPhoto()) ? FreeImage_Load(FIF_JPEG, photo.constData(), 0) : nullptr) {
        FIBITMAP* scaled = FreeImage_Rescale(src, width, height, FILTER_BICUBIC);
        FIBITMAP* wide = scaled ? FreeImage_ConvertToRGB16(scaled) : nullptr;
        FreeImage_Unload(src);
        if (scaled)
            FreeImage_Unload(scaled);
        if (wide)
            return wide;
    }
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < width; ++x) {
            const double v = 0.5 + 0.2 * std::sin(x * 0.031) * std::cos(y * 0.017) + 0.1 * std::sin((x + y) * 0.41);
            row[x].red = WORD(v * 50000.0);
            row[x].green = WORD(v * 42000.0);
            row[x].blue = WORD(v * 30000.0);
        }
    }
    return b;
}

// Writes the noisy photo once per size and kind; returns its path.
QString Photo(int width, int height, bool tiff)
{
    const QString path = g_pWork->filePath(QStringLiteral("road_%1x%2.%3").arg(width).arg(height).arg(tiff ? "tif" : "jpg"));
    if (QFile::exists(path))
        return path;
    FIBITMAP* b = Source(width, height);
    std::mt19937 rng(8u);
    std::normal_distribution<double> noise(0.0, 8.0 * 257.0);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<WORD*>(FreeImage_GetScanLine(b, y));
        for (int i = 0; i < width * 3; ++i)
            row[i] = WORD(std::clamp(std::lround(row[i] + noise(rng)), 0L, 65535L));
    }
    const QByteArray file = QFile::encodeName(path);
    if (tiff) {
        FreeImage_Save(FIF_TIFF, b, file.constData(), TIFF_NONE);
    } else {
        FIBITMAP* eight = FreeImage_ConvertTo24Bits(b);
        FreeImage_Save(FIF_JPEG, eight, file.constData(), 92);
        FreeImage_Unload(eight);
    }
    FreeImage_Unload(b);
    return path;
}

// The program's timing lines ("   12.3456 ms <name>") summed into the road's phases.
// The kernel runs of the walk's tile measures (those before a step's line) make
// "walk"; the result-noise measure at the end of a run is inside that run's
// "preset_runs". The top-level phases, the window's construction and "other" (the rest of
// the wall time: waits, event handling, what no line times) add up to the road.
std::map<std::string, double> Phases(const std::string& log, int* computations)
{
    static const std::pair<const char*, const char*> kPhases[] = {
        {"Load:", "load"},
        {"own_FreeImage_ConvertToRGB16", "convert"},
        {"LoadExif()", "exif"},
        {"HDR calculation time", "series"},
        {"Best Rectangles", "noise_grid"},
        {"Estimate DeNoise", "noise_measure"},
        {"MP_calcPixelDeNoiseColor", "colour_noise"},
        {"Process()", "preset_runs"},
        {"MP_calcPixelDeNoiseLumHD", "lum_denoise_kernel"},
        {"Source noise estimate", "source_noise"},
        {"Result noise estimate", "result_noise"},
        {"MP_UI_zoomPreviewPicture(", "preview_scale"},
        {"Display picture", "display"},
        {"MP_UI_calcHistogram", "histogram"},
        {"MainWindow Init", "construction"},
    };
    std::map<std::string, double> sum;
    *computations = 0;
    double pendingKernels = 0.0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Auto denoise step", 0) == 0) {
            sum["walk"] += pendingKernels;
            pendingKernels = 0.0;
        }
        // The copy of the working picture for a run: "... PreScale: <ms>".
        if (const size_t at = line.find("InitBuffer - PreScale: "); at != std::string::npos)
            sum["working_copy"] += std::atof(line.c_str() + at + 23);
        const size_t ms = line.find(" ms ");
        if (ms == std::string::npos)
            continue;
        const double value = std::atof(line.c_str());
        for (const auto& [key, phase] : kPhases) {
            if (line.find(key, ms) != std::string::npos) {
                sum[phase] += value;
                if (std::string(phase) == "preset_runs") {
                    ++*computations;
                    pendingKernels = 0.0;
                }
                if (std::string(phase) == "lum_denoise_kernel")
                    pendingKernels += value;
            }
        }
    }
    return sum;
}

// The wall time no top-level phase accounts for.
double Other(const std::map<std::string, double>& phases, double wallMs)
{
    static const char* const kTopLevel[] = {"construction", "load",      "convert",      "preview_scale",
                                            "exif",         "series",    "histogram",    "noise_grid",
                                            "source_noise", "colour_noise", "walk",      "working_copy",
                                            "preset_runs",  "display"};
    double accounted = 0.0;
    for (const char* phase : kTopLevel)
        if (const auto it = phases.find(phase); it != phases.end())
            accounted += it->second;
    return wallMs - accounted;
}

// Both the engine's printf lines and the window's std::cout lines go to standard
// output: it is pointed at a file while the window is built and shown. With
// NOCTARO_ROAD_TRACE it is a pipe instead, and every line gets the time since the
// window's construction began (in `stamped`), so the gaps between lines show.
std::unique_ptr<HDRMainWindow> Build(const QString& path, std::string* log, std::string* stamped = nullptr)
{
    const QByteArray file = QFile::encodeName(g_pWork->filePath(QStringLiteral("road.log")));
    std::cout.flush();
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    int ends[2] = {-1, -1};
    std::thread reader;
    const auto start = std::chrono::steady_clock::now();
    if (log)
        log->clear();
    if (stamped && pipe(ends) == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        reader = std::thread([fd = ends[0], start, stamped, log] {
            std::string pending;
            char chunk[4096];
            for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) {
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                pending.append(chunk, size_t(n));
                for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
                    const std::string line = pending.substr(0, eol);
                    if (log)
                        *log += line + '\n';
                    char at[32];
                    std::snprintf(at, sizeof at, "%9.1f | ", ms);
                    *stamped += at + line + '\n';
                }
            }
            close(fd);
        });
    } else {
        const int out = open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        close(out);
    }
    auto window = std::make_unique<HDRMainWindow>(-1, path, QString::fromLatin1(Startup::kOperatingSystemText));
    window->show();
    QApplication::processEvents();
    std::cout.flush();
    std::fflush(stdout);
    if (reader.joinable()) {
        std::printf("road shown\n");
        std::fflush(stdout);
    }
    dup2(saved, STDOUT_FILENO);
    close(saved);
    if (reader.joinable()) {
        reader.join();
        return window;
    }
    if (log) {
        QFile read(QString::fromLocal8Bit(file));
        *log = read.open(QIODevice::ReadOnly) ? read.readAll().toStdString() : std::string();
    }
    return window;
}

void BM_StartUp(benchmark::State& state)
{
    const double load = LoadAverage();
    std::string log;
    for (auto _ : state) {
        auto window = Build(QString(), &log);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // The construction's steps of the last start.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (std::getenv("NOCTARO_ROAD_TRACE") && line.find(" ms") != std::string::npos)
            std::fprintf(stderr, "start-up: %s\n", line.c_str());
    state.counters["load_average"] = load;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The program itself launched with no photo, as a user starts it, until its
// "Startup-Time:" line: the main window is built then and waits only for the
// splash's fixed hold to be shown. The process is ended there. Counters: the
// program's own figure (from its first line of main), so the rest of the wall time
// is process start (loading, the huge-page restart) and the pipe.
void BM_LaunchToWindowBuilt(benchmark::State& state)
{
    const double load = LoadAverage();
    const QString program = QCoreApplication::applicationDirPath() + "/noctaro";
    if (!QFile::exists(program)) {
        state.SkipWithError("no program beside the benchmark");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = g_pWork->filePath(QStringLiteral("launch-home"));
    QDir().mkpath(home);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    double ownMs = 0.0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(program, QStringList());
        QByteArray out;
        int at = -1;
        while ((at = out.indexOf("Startup-Time: ")) < 0 || out.indexOf('\n', at) < 0) {
            if (!process.waitForReadyRead(120000))
                break;
            out += process.readAllStandardOutput();
        }
        state.PauseTiming();
        if (at >= 0)
            ownMs = std::atof(out.constData() + at + 14);
        process.kill();
        process.waitForFinished(30000);
        state.ResumeTiming();
        if (at < 0) {
            state.SkipWithError("the program wrote no start-up time");
            break;
        }
    }
    state.counters["program_startup_ms"] = ownMs;
    state.counters["load_average"] = load;
}
BENCHMARK(BM_LaunchToWindowBuilt)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Road(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const bool tiff = state.range(2) != 0;
    const qint64 tilesFrom = Processing::CProcessingController::TileMeasureFrom();
    if (state.range(3) == 0)
        Processing::CProcessingController::SetTileMeasureFrom(std::numeric_limits<qint64>::max());
    const QString path = Photo(width, height, tiff);
    state.SetLabel(QStringLiteral("%1 MP %2").arg(width * height / 1e6, 0, 'f', 1).arg(tiff ? "16-bit TIFF" : "JPEG").toStdString());
    const double load = LoadAverage();
    std::string log, stamped;
    const bool trace = std::getenv("NOCTARO_ROAD_TRACE") != nullptr;
    double wallMs = 0.0;
    for (auto _ : state) {
        stamped.clear();
        const auto start = std::chrono::steady_clock::now();
        auto window = Build(path, &log, trace ? &stamped : nullptr);
        wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    Processing::CProcessingController::SetTileMeasureFrom(tilesFrom);
    int computations = 0;
    const std::map<std::string, double> phases = Phases(log, &computations);
    for (const auto& [phase, ms] : phases)
        state.counters[phase + "_ms"] = ms;
    state.counters["other_ms"] = Other(phases, wallMs);
    // The user's wait once the window is there: the load's start to the result shown.
    if (const auto it = phases.find("construction"); it != phases.end())
        state.counters["load_to_shown_ms"] = wallMs - it->second;
    state.counters["computations"] = computations;
    // The walk's steps, so that a run with tiles can be compared with one without.
    int tileMeasures = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Auto denoise step", 0) == 0 || (std::getenv("NOCTARO_ROAD_TRACE") && line.find(" ms ") != std::string::npos)) {
            std::fprintf(stderr, "%dx%d tiles %d: %s\n", width, height, int(state.range(3)), line.c_str());
            tileMeasures += line.find("(tiles)") != std::string::npos ? 1 : 0;
        }
    state.counters["tile_measures"] = tileMeasures;
    // The timeline: every line with the time it arrived since the construction began.
    if (trace)
        std::fprintf(stderr, "%s", stamped.c_str());
    state.counters["peak_rss_MB"] = PeakResidentMB();
    state.counters["load_average"] = load;
}
BENCHMARK(BM_Road)
    ->ArgNames({"w", "h", "tiff", "tiles"})
    ->Args({1224, 816, 0, 0})
    ->Args({1224, 816, 0, 1})
    ->Args({6000, 4000, 0, 0})
    ->Args({6000, 4000, 0, 1})
    ->Args({6000, 4000, 1, 0})
    ->Args({6000, 4000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Line by line, so that a traced line's time is when it was written.
    if (std::getenv("NOCTARO_ROAD_TRACE"))
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The fetched test data stays where it was.
    qputenv("NOCTARO_REAL_HOME", qgetenv("HOME"));
    return benchprogram::RunStarted(argc, argv, [](QTemporaryDir& home) {
        g_pWork = &home;
        MP_UI_SetShowExecuteKernelOutput(1);
    });
}
