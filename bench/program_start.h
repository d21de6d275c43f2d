// The start of the benchmarks that measure the real main window: the process starts
// as the program does (app/main.cpp) — restarted with huge pages unless
// NOCTARO_SMALL_PAGES=1 measures without, offscreen unless a platform is given —
// with its per-user files in a private home, and what start-up does before it
// builds the window (services, engine, options and their translator) is done
// before the first benchmark runs.
#pragma once

#include "app/hugepages.h"
#include "app/options.h"
#include "app/platform.h"
#include "app/startup.h"
#include "engine/MP_calc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>

namespace benchprogram {

// The engine's thread count at start-up: every thread of the machine.
inline int AllThreads() { return std::max(1, int(std::thread::hardware_concurrency())); }

// Starts the program around the benchmarks named on the command line and runs them.
// `started` is called once the program has started, with the private home, which
// lives until the benchmarks have ended (a work folder for them).
inline int RunStarted(int argc, char** argv, const std::function<void(QTemporaryDir& home)>& started)
{
    if (!std::getenv("NOCTARO_SMALL_PAGES"))
        Startup::RestartWithHugePages(argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    Startup::ConnectEngineAndServices();
    MP_UI_Init("", AllThreads());
    QDir().mkpath(Platform::PerUserFolder());
    QDir::setCurrent(Platform::ExecutableFolder());
    COptions* options = COptions::getInstance();
    options->init();
    QCoreApplication::installTranslator(&options->m_Translator);
    if (started)
        started(home);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}

} // namespace benchprogram
