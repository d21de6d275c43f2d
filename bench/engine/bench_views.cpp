// The view pictures at their working sizes, on one task and on all threads: the
// compare view (1600 x 1000 from 6000 x 4000), the histogram picture (270 x 160
// from 6000 x 4000) and the panorama view (1600 x 800 from 8000 x 4000). Run:
//   build/bin/noctaro_bench --benchmark_filter='Views'
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "bench_images.h"
#include "engine/MP_calc.h"
#include "engine/views/MP_compareview.h"
#include "engine/views/MP_drawing.h"
#include "engine/views/MP_panoramaview.h"

namespace {

// Sets the task count of state.range(0) (0 = all hardware threads) for the
// benchmark's lifetime and labels the run with it.
class Threads {
public:
    // The old count is read in the initialiser, before the body changes it. The object must be a
    // named local: a temporary would put the old count back at once.
    explicit Threads(benchmark::State& state) : saved_(MP_UI_GetIdealThreadCount())
    {
        int n = int(state.range(0));
        // hardware_concurrency() may return 0 when the number is unknown, hence the floor of one
        // task.
        if (n == 0)
            n = int(std::max(1u, std::thread::hardware_concurrency()));
        MP_UI_SetIdealThreadCount(n);
        // Reports the resolved number, so on a machine with 16 hardware threads Arg(0) shows 16.
        state.counters["threads"] = n;
    }
    ~Threads() { MP_UI_SetIdealThreadCount(saved_); }

private:
    int saved_;
};

// Counts the pixels of the finished picture, not of the source: 1600 x 1000 is 1.6 MP, so 8 ms per
// iteration reads as 200 MP/s. The library multiplies by the iterations itself.
void setPictureRate(benchmark::State& state, int w, int h)
{
    state.counters["MP/s"] =
        benchmark::Counter(double(w) * double(h) * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void Views_CompareView_1600x1000(benchmark::State& state)
{
    Threads threads(state);
    const benchimg::Image& a = benchimg::benchImage();
    // The call takes one source size for both pictures, so the second is made at the same size as
    // the first. Both are fetched before the loop and stay out of the timing.
    const benchimg::Image& b = benchimg::benchImage(benchimg::kWidth, benchimg::kHeight, 0.02f, 2);
    std::vector<uint32_t> out(1600 * 1000);
    for (auto _ : state) {
        const int r = MP_UI_previewCompareViewLumMode(1600, 1000, out.data(), benchimg::kWidth, benchimg::kHeight,
                                                      a.data(), 0.3f, 0.f, 0.6f, 1.f, 0.25f, 0.75f, b.data(), 1, 0,
                                                      0, 2, 1);
        benchmark::DoNotOptimize(r);
        // Makes the compiler treat the pixels written to out as used, so no iteration's writes can
        // be dropped.
        benchmark::ClobberMemory();
    }
    setPictureRate(state, 1600, 1000);
}
BENCHMARK(Views_CompareView_1600x1000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void Views_Histogram_270x160(benchmark::State& state)
{
    Threads threads(state);
    const benchimg::Image& img = benchimg::benchImage();
    std::vector<uint32_t> out(270 * 160);
    for (auto _ : state) {
        const int r = MP_UI_calcHistogram(img.data(), out.data(), 270, benchimg::kWidth, benchimg::kHeight, 270, 160,
                                          1, 1, 1, 1, 0, 1);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    // Only 0.0432 MP per iteration although the whole source is passed in, so this rate cannot be
    // compared with the other views'.
    setPictureRate(state, 270, 160);
}
BENCHMARK(Views_Histogram_270x160)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void Views_Panorama_1600x800(benchmark::State& state)
{
    Threads threads(state);
    // A 32 MP source of its own, twice as wide as it is high.
    const benchimg::Image& pano = benchimg::benchImage(8000, 4000);
    std::vector<uint32_t> out(1600 * 800);
    for (auto _ : state) {
        const int r = MP_MT_CalcPanoramaView(1600, 800, 1600, 8000, 4000, pano.data(), 2.9f, 0.3f, 1.2f, out.data());
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    setPictureRate(state, 1600, 800);
}
BENCHMARK(Views_Panorama_1600x800)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
