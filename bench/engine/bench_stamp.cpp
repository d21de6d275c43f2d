// The clone stamp's best-match search at the tool's default radius on the
// standard 24-megapixel image and on its preview (what the retouch window
// searches; there beside the search it replaced, in turns, each case with the
// load average when it ended), the selective painter's brush at its largest size
// and its effects with all twelve standard masks, each on one thread and on all
// threads. Run:
//   build/bin/noctaro_bench --benchmark_filter='Stamp'
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench_images.h"
#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "engine/views/MP_selectivepaint.h"
#include "engine/views/MP_selectivepainteffects.h"
#include "engine/views/MP_stencil.h"
#include "../../tests/engine/stencil_search_reference.h"

namespace {

int threadsOf(const benchmark::State& state)
{
    return state.range(0) > 0 ? int(state.range(0)) : int(std::max(1u, std::thread::hardware_concurrency()));
}

// The default dab of the retouch tool: radius 0.02 of the shorter side, a second
// dab elsewhere so that the forbidden discs have something to mark. The search
// runs on an image of w x h, as the retouch window hands it over (scale 1).
// Second argument 1: the search this one replaced, run in turns with it.
void findBestMatch(benchmark::State& state, int w, int h)
{
    const bool former = state.range(1) != 0;
    state.SetLabel(former ? "former" : "current");
    const benchimg::Image& img = benchimg::benchImage(w, h);
    const float dx[2] = {0.4f, 0.7f}, dy[2] = {0.5f, 0.3f}, r[2] = {0.02f, 0.02f};
    MP_UI_SetIdealThreadCount(threadsOf(state));
    float x = 0.f, y = 0.f;
    // The search prints one timing line per call: send them to /dev/null while it runs.
    std::fflush(stdout);
    const int saved = dup(1), sink = open("/dev/null", O_WRONLY);
    if (sink >= 0)
        dup2(sink, 1);
    int res = 0;
    for (auto _ : state) {
        if (former) {
            const stencilref::Result f = stencilref::findBestMatch(2, 0, dx, dy, r, w, 1.f, h, img.data());
            res = f.code;
            x = f.x;
        } else {
            res = MP_MT_StencilFindBestMatch(2, 0, dx, dy, r, w, 1.f, h, img.data(), &x, &y);
        }
        benchmark::DoNotOptimize(x);
    }
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, 1);
        close(saved);
    }
    if (sink >= 0)
        close(sink);
    if (res != 0)
        state.SkipWithError("search failed");
    state.counters["threads"] = threadsOf(state);
    state.counters["width"] = w;
    state.counters["height"] = h;
    double load[1] = {0.};
    if (getloadavg(load, 1) == 1)
        state.counters["load1"] = load[0];
    MP_UI_SetIdealThreadCount(8);
}

void Stamp_FindBestMatch_default(benchmark::State& state)
{
    benchimg::initEngineOnce();
    findBestMatch(state, benchimg::kWidth, benchimg::kHeight);
}
// The former search takes minutes here: only on all threads.
BENCHMARK(Stamp_FindBestMatch_default)
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The image the retouch window gets for a 24-megapixel photo: the preview of the
// engine's default preview size.
void Stamp_FindBestMatch_preview(benchmark::State& state)
{
    benchimg::initEngineOnce();
    float w = 0.f, h = 0.f;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, float(benchimg::kWidth), float(benchimg::kHeight),
                                MP_UI_GetPreviewSize());
    findBestMatch(state, int(w), int(h));
}
BENCHMARK(Stamp_FindBestMatch_preview)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Size 1 (radius 510) in both brush modes, with edge detection and softness on.
void Stamp_CalcSPBrush_largest(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const benchimg::Image& img = benchimg::benchImage();
    MP_UI_SetIdealThreadCount(threadsOf(state));
    const int mode = int(state.range(1));
    for (auto _ : state) {
        MP_UI_CalcSPBrush(mode, 3000, 2000, benchimg::kWidth, benchimg::kHeight, img.data(), 1.f, 1.f, 0.5f, 0.5f);
        benchmark::DoNotOptimize(MP_UI_GetSPBrushPointer()[512 * 1024 + 512]);
    }
    state.counters["threads"] = threadsOf(state);
    state.SetLabel(mode == 1 ? "ray cast" : "fill");
    MP_UI_SetIdealThreadCount(8);
}
BENCHMARK(Stamp_CalcSPBrush_largest)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// All twelve standard masks at half intensity over the whole image, masks at a
// quarter of the image's resolution with a ramp of values.
void Stamp_CalcSPEffects_allStandard(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const benchimg::Image& img = benchimg::benchImage();
    benchimg::Image result = img;
    const int mw = benchimg::kWidth / 4, mh = benchimg::kHeight / 4;
    std::vector<uint16_t> mask(size_t(mw) * mh);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = uint16_t(i % 65536);
    SSePa_Data d;
    d.iImageWidth = benchimg::kWidth;
    d.iImageHeight = benchimg::kHeight;
    d.pusHDRImage = img.data();
    d.pusSourceImage = img.data();
    d.pusDestImage = result.data();
    d.iMaskWidth = mw;
    d.iMaskHeight = mh;
    for (int s = 0; s < MP_SP_STANDARD_MASKS; ++s) {
        d.apusSTD_Mask[s] = mask.data();
        d.aiSTD_Active[s] = 1;
        d.afSTD_Intensity[s] = 0.5f;
    }
    MP_UI_SetIdealThreadCount(threadsOf(state));
    for (auto _ : state) {
        if (MP_UI_CalcSPEffects(&d) != 0)
            state.SkipWithError("effects failed");
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["threads"] = threadsOf(state);
    MP_UI_SetIdealThreadCount(8);
}
BENCHMARK(Stamp_CalcSPEffects_allStandard)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
