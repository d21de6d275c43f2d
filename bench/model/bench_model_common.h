// Set-up shared by the document-model benchmarks: the engine once, and the thread
// count of one run applied to both the engine and Qt's pool.
#pragma once
#include "engine/MP_calc.h"

#include <QThreadPool>
#include <cstdint>
#include <thread>

namespace benchmodel {

inline void InitEngineOnce()
{
    static const bool done = [] {
        MP_UI_Init("", int(std::thread::hardware_concurrency()));
        MP_UI_SetShowExecuteKernelOutput(0);
        return true;
    }();
    (void)done;
}

// 0 means all hardware threads; returns the count applied.
inline int SetThreads(int64_t wanted)
{
    const int threads = wanted == 0 ? int(std::thread::hardware_concurrency()) : int(wanted);
    MP_UI_SetIdealThreadCount(threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    return threads;
}

} // namespace benchmodel
