// Alignment searches on a 24 MP exposure pair (6000 x 4000 RGB48) with a known
// transform, at quality 1: the shift (+5, -3), the zoom 1.02 and the rotation
// 1.25 degrees, each about the centre of a textured scene. Reports the
// candidate transforms scored and the result code. Run:
//   build/bin/noctaro_bench --benchmark_filter='Align'
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../../tests/engine/align_scene.h"
#include "engine/MP_calc.h"
#include "engine/MP_transform.h"
#include "engine/analysis/MP_align.h"
#include "engine/analysis/MP_mtb.h"

namespace {

constexpr int kW = 6000, kH = 4000;
// The test scene's texture, ten times larger for a photo-sized picture.
constexpr float kScale = 10.f;

// The values index the cache in pair(), so they must stay 0 to 2 unless its array grows with them.
enum Which { Shift, Zoom, Rotate };

struct Pair {
    aligntest::Image master, exposure;
    std::vector<uint8_t> reference;
};

// Builds the images for one transform on the first call and hands out the same static data
// afterwards, so a benchmark that is entered several times renders its scene once.
const Pair& pair(Which which)
{
    static Pair pairs[3];
    Pair& p = pairs[which];
    if (!p.master.empty())
        return p;
    const aligntest::Scene scene;
    const float cx = kW * 0.5f, cy = kH * 0.5f;
    const float a = -1.25f * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
    p.master = scene.render(kW, kH, [](float x, float y, float& sx, float& sy) {
        sx = x / kScale;
        sy = y / kScale;
    });
    // The callback maps an exposure pixel back to the scene position it shows, so the formulas are
    // the inverse of the visible movement. For the shift, exposure pixel (105, 97) reads u = 100,
    // v = 100: the content sits 5 to the right and 3 up. For the zoom, x = 4020 reads 3000 + 1020
    // / 1.02 = 4000, so the content is enlarged.
    p.exposure = scene.render(kW, kH, [&](float x, float y, float& sx, float& sy) {
        float u = x, v = y;
        if (which == Shift) {
            u = x - 5.f;
            v = y + 3.f;
        } else if (which == Zoom) {
            u = cx + (x - cx) / 1.02f;
            v = cy + (y - cy) / 1.02f;
        } else {
            u = cx + (x - cx) * c - (y - cy) * s;
            v = cy + (x - cx) * s + (y - cy) * c;
        }
        sx = u / kScale;
        sy = v / kScale;
    });
    // The master's bitmap takes one byte per pixel and is made and smoothed here, outside the
    // timed loop, because every search on this pair reuses it.
    p.reference.resize(size_t(kW) * kH);
    std::vector<uint8_t> scratch(size_t(kW) * kH);
    MP_convertToMTB(p.master.data(), p.reference.data(), kW, kH, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, kW, kH, p.reference.data(), scratch.data());
    return p;
}

void Align(benchmark::State& state, Which which)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    MP_UI_CalcZoomTable(1);
    const Pair& p = pair(which);
    std::vector<uint8_t> scratch(size_t(kW) * kH * 8);
    aligntest::Image image;
    int64_t candidates = 0;
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy for each pass, made with the clock stopped: the search gets a writable
        // image, and the cached exposure has to stay as rendered.
        image = p.exposure;
        state.ResumeTiming();
        float before = 0.f, after = 0.f;
        // The borders start at the full frame and are reset for each pass, since the search
        // receives their addresses.
        int l = 0, t = 0, r = kW, b = kH;
        const MP_AlignIO io{scratch.data(), p.master.data(), image.data(), kW, kH, &before, &after, &l, &t, &r, &b,
                            p.reference.data()};
        code = which == Shift ? MP_alignShift(io, 1.f, &candidates)
                              : (which == Zoom ? MP_alignZoom(io, 1, &candidates) : MP_alignRotate(io, 1, &candidates));
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["candidates"] = double(candidates);
    state.counters["result"] = code;
}

void Align_Scroll_q1(benchmark::State& state) { Align(state, Shift); }
void Align_Zoom_q1(benchmark::State& state) { Align(state, Zoom); }
void Align_Rotate_q1(benchmark::State& state) { Align(state, Rotate); }

} // namespace

// Wall-clock time is used because the main thread's CPU time would leave out work done on other
// threads.
BENCHMARK(Align_Scroll_q1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Align_Zoom_q1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Align_Rotate_q1)->Unit(benchmark::kMillisecond)->UseRealTime();
