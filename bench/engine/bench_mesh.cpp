// Detail alignment at 24 MP: a textured scene (the mesh tests' seeded value
// noise) as master and, as exposure, the same scene whose lower-right quadrant
// is shifted by (2, 1). Cell 64 (a 76 x 76 grid), range factor 1, match quality
// 0.9; arguments: nearest (0) or filtered (1) resampling, and patch factor 0
// (the smallest patch) or 1 (the largest). The search runs on its calling thread
// like one worker job. Counters: candidate shifts tried, those that passed the
// five-point test, grid points moved, result code, congruence before and after.
// Run:
//   build/bin/noctaro_bench --benchmark_filter='Mesh'
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_images.h"
#include "engine/MP_calc.h"
#include "engine/analysis/MP_mesh.h"
#include "engine/analysis/MP_mtb.h"
// The scene generator is shared with the mesh tests.
#include "../../tests/engine/mesh_scene.h"

namespace {

const meshscene::Scene& pair()
{
    static const meshscene::Scene s = meshscene::quadrantScene(benchimg::kWidth, benchimg::kHeight, 2, 1);
    return s;
}

void Mesh_Detail_cell64(benchmark::State& state)
{
    benchimg::initEngineOnce();
    MP_UI_SetAlignQualityValues(1);
    const int w = benchimg::kWidth, h = benchimg::kHeight;
    const meshscene::Scene& p = pair();
    benchimg::Image image;
    std::vector<uint8_t> scratch(size_t(w) * h * 8);
    MP_MeshSearchCounts counts;
    int result = 0;
    float before = 0.f, after = 0.f;
    for (auto _ : state) {
        state.PauseTiming();
        image = p.exposure;
        counts = MP_MeshSearchCounts{};
        state.ResumeTiming();
        result = MP_buildAlignmentDetailCounted(scratch.data(), p.master.data(), image.data(), w, h,
                                                int(state.range(0)), float(state.range(1)), 1.f, 0.9f, 64, &before,
                                                &after, p.reference.data(), &counts);
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["grid"] = counts.gridSize;
    state.counters["candidates"] = double(counts.candidates);
    state.counters["fullTests"] = double(counts.fullTests);
    state.counters["moved"] = counts.movedPoints;
    state.counters["result"] = result;
    state.counters["before"] = before;
    state.counters["after"] = after;
    state.SetLabel(std::string(state.range(0) == 0 ? "nearest" : "filtered") + " patch " +
                   std::to_string(state.range(1)));
}
BENCHMARK(Mesh_Detail_cell64)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

} // namespace
