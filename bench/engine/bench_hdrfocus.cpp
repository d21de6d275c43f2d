// Speed of the focus-stacking drivers and the detail-median operators on
// 24-megapixel input, one task and all of the machine's threads.
//
// Focus stacking lin, mse and pyramid mse, run by name: at the catalogue's
// default radius (slot 0.5 at calculation quality 0.5: radius 12) and at the full
// radius slot with calculation quality 1 (radius 50). The label gives the number
// of window samples of the window table.
// Detail median: Median and RevealLum on a record of three 24-megapixel
// exposures (t 2, detail radius 4, compression 0.5).
//
//   build/bin/noctaro_bench --benchmark_filter='HdrFocus|HdrDetailMedian'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

#include "bench_common.h"
#include "engine/MP_paramrows.h"
#include "engine/hdr/MP_hdrdetailmedian.h"

namespace {

using benchimg::Setting;

// The window samples of lx for radius r.
int samples(const MP_Params& p, int r)
{
    int n = 0;
    for (int ky = -r; ky <= r; ++ky)
        n += 2 * p.lx[500 + ky] + 1;
    return n;
}

void focus(MP_Params& p, float radius, float quality)
{
    MP_value(p, HDRfocusstackmseRows::Radius) = radius;
    MP_value(p, HDRfocusstackmseRows::HaloAdjust) = 0.5f;
    MP_value(p, HDRfocusstackmseRows::ExposureWeight) = 0.5f;
    MP_value(p, HDRfocusstackmseRows::Smoothing) = 0.25f;
    p.unit_kernel_multiplier = quality;
    MP_setKernelSuperquadricTable(int(int(radius * 50.f) * quality), &p);
}

const std::vector<Setting>& focusSettings()
{
    static std::vector<Setting> s;
    static std::vector<std::string> labels;
    if (s.empty()) {
        MP_Params probe = benchimg::benchParams(1, 1);
        focus(probe, 0.5f, 0.5f);
        labels.push_back("r 12 " + std::to_string(samples(probe, 12)) + " samples");
        focus(probe, 1.f, 1.f);
        labels.push_back("r 50 " + std::to_string(samples(probe, 50)) + " samples");
        for (const char* d : {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstackmse",
                              "MP_calcPixelHDRfocusstackpyramidmse"}) {
            s.push_back({d, labels[0].c_str(), [](MP_Params& p) { focus(p, 0.5f, 0.5f); }});
            s.push_back({d, labels[1].c_str(), [](MP_Params& p) { focus(p, 1.f, 1.f); }});
        }
    }
    return s;
}

void BM_HdrFocus(benchmark::State& state) { benchimg::timeSetting(state, focusSettings().data()); }

// The detail-median drivers over three exposures of the standard size.
void BM_HdrDetailMedian(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const bool reveal = state.range(0) == 1;
    int threads = int(state.range(1));
    if (threads == 0)
        threads = int(std::thread::hardware_concurrency());
    const int w = benchimg::kWidth, h = benchimg::kHeight;
    std::vector<benchimg::Image> images;
    std::vector<std::vector<uint16_t>> maps(3, std::vector<uint16_t>(size_t(w) * h));
    MP_HDR_DATA data{};
    data.width = w;
    data.height = h;
    for (int e = 0; e < 3; ++e)
        images.push_back(benchimg::makeBenchImage(w, h, 0.02f, uint32_t(1 + e)));
    for (int e = 0; e < 3; ++e) {
        data.image[e] = images[size_t(e)].data();
        data.weightmap[e] = maps[size_t(e)].data();
    }
    MP_UI_SetIdealThreadCount(threads);
    for (auto _ : state) {
        const int r = reveal ? MP_calcPixelHDRDetailRevealLum(&data, 2, 4, 3, -1, 0.5f, 0.f, 1.f)
                             : MP_calcPixelHDRDetailMedian(&data, 2, 4, 3, -1, 0.5f, 0.f, 1.f);
        if (r != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(maps[0].data());
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(w) * double(h) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.SetLabel(reveal ? "RevealLum t 2 u 4" : "Median t 2 u 4");
    MP_UI_SetIdealThreadCount(8);
}

} // namespace

BENCHMARK(BM_HdrFocus)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, int(focusSettings().size())); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_HdrDetailMedian)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, 2); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
