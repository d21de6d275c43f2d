// The whole texture catalogue walked with every family enabled and every slot
// needed, from the generated texture folder beside bin/ (written by the target
// generated_textures), on one task and on all threads: the threads speed up only
// the 8-bit conversion.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "addons/texturelibrary.h"
#include "engine/MP_calc.h"

namespace {

void BM_LoadAllTextures(benchmark::State& state)
{
    static const bool started = (MP_UI_Init("", 8), MP_UI_SetShowExecuteKernelOutput(0), true);
    (void)started;
    if (!std::filesystem::exists(NOCTARO_BENCH_TEXTURES_DIR "/2d_structure.dat")) {
        state.SkipWithError("no generated textures: build the target generated_textures first");
        return;
    }
    const int threads = state.range(0) > 0 ? int(state.range(0)) : int(std::max(1u, std::thread::hardware_concurrency()));
    MP_UI_SetIdealThreadCount(threads);
    const CTextureLibrary library("/nonexistent/", NOCTARO_BENCH_TEXTURES_DIR "/", [](const std::string&) {});
    TextureCatalogue::Families all;
    all.fill(true);
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeTexturesData();
        for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
            MP_UI_SetTextureNeeded(slot, 1);
        state.ResumeTiming();
        library.LoadAllTextures(all);
    }
    state.counters["MB"] = MP_UI_GetTextureMemory() / 1048576.0;
    state.counters["threads"] = threads;
    MP_UI_FreeTexturesData();
    MP_UI_SetIdealThreadCount(8);
}
BENCHMARK(BM_LoadAllTextures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
