// Starting the engine for a test: plain C++ over the engine's own interface, so
// the engine tests may use it as well as the tests above them.
#pragma once

#include "engine/MP_calc.h"

namespace testsupport {

// Initialises the engine with `threads` tasks and the texture folder `textures`
// (which resets every engine setting to its default) and turns the kernel
// diagnostics off. For fixtures that want fresh settings in every suite.
inline void StartEngine(int threads = 4, const char* textures = "")
{
    MP_UI_Init(textures, threads);
    MP_UI_SetShowExecuteKernelOutput(0);
}

// The same once per test program (the first caller's thread count and texture
// folder hold); later calls only turn the kernel diagnostics off again.
inline void StartEngineOnce(int threads = 4, const char* textures = "")
{
    static const bool started = (StartEngine(threads, textures), true);
    (void)started;
    MP_UI_SetShowExecuteKernelOutput(0);
}

} // namespace testsupport
