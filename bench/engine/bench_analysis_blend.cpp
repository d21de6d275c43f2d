// Reverse-and-add on a million digits in both storages, and the HSL blend, grey
// conversion and scene structure detection at 24 MP (6000 x 4000 RGB48, the
// standard bench image), each on one task and on all threads.
// Run:
//   build/bin/noctaro_bench --benchmark_filter='ReverseAdd|HslGrey|StructureDetection'
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_common.h"
#include "engine/analysis/MP_hslblend.h"
#include "engine/analysis/MP_reverseadd.h"
#include "engine/analysis/MP_structure.h"

namespace {

using benchimg::kHeight;
using benchimg::kWidth;

// Registers each case twice, first with one task and then with 0 for all threads. Two cases give
// (0,1), (0,0), (1,1), (1,0). The first number later selects both the branch and the label, so the
// case count must match the label table of the benchmark.
void threadArgs(benchmark::internal::Benchmark* b, int cases)
{
    for (int c = 0; c < cases; ++c)
        for (int t : {1, 0})
            b->Args({c, t});
}

// Called once after the timed loop. megaItems is the amount of a single pass; the counter
// multiplies it by the iterations and divides by the time, so 24 megapixels in 0.1 s per pass show
// as 240. Setting the thread count back to 8 keeps this case's choice from carrying over into the
// next benchmark.
void finish(benchmark::State& state, const char* label, int threads, double megaItems)
{
    state.counters["M/s"] = benchmark::Counter(megaItems, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = threads;
    state.SetLabel(label);
    MP_UI_SetIdealThreadCount(8);
}

// Case 0: one digit per byte; case 1: two digits per byte.
void ReverseAdd(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = benchimg::benchThreads(state);
    const bool packed = state.range(0) == 1;
    constexpr int n = 1000000;
    std::mt19937 rng(7);
    // The sum of two n-digit numbers can have n + 1 digits, so the result has one byte more than
    // the input: 1000001 bytes unpacked, 500001 packed.
    std::vector<uint8_t> digits(packed ? n / 2 : n), result(packed ? n / 2 + 1 : n + 1);
    // Both nibbles stay within 0 to 9, as packed decimal digits must: the digits 3 and 7 give 0x37
    // or 0x73. The fixed seed repeats the same number in every run.
    for (auto& d : digits)
        d = packed ? uint8_t(rng() % 10 | (rng() % 10) << 4) : uint8_t(rng() % 10);
    std::vector<uint16_t> pairs(MP_ADDREVERSE_PAIR_ENTRIES), bytes(MP_ADDREVERSE_BYTEPAIR_ENTRIES);
    std::vector<uint8_t> carries(MP_ADDREVERSE_PAIR_ENTRIES);
    // The tables for both storages are filled before the clock starts, so the figures cover the
    // addition alone.
    MP_AddReverseFillPairTables(pairs.data(), carries.data());
    MP_AddReverseFillBytePairTable(bytes.data());
    MP_UI_SetIdealThreadCount(threads);
    // The result is not fed back as input, so each pass adds the same million digits and the
    // length does not grow.
    for (auto _ : state) {
        const int r = packed ? MP_MT_AddReverse4Bit(digits.data(), result.data(), n, bytes.data(), int(bytes.size()))
                             : MP_MT_AddReverse(digits.data(), result.data(), n, pairs.data(), int(pairs.size()),
                                                carries.data(), int(carries.size()));
        if (r < 0)
            state.SkipWithError("step refused");
        benchmark::DoNotOptimize(result.data());
    }
    finish(state, packed ? "4 bits per digit" : "byte per digit", threads, double(n) / 1e6);
}

// Cases 0..4: HSL blend variants at factor 0.7; 5: grey conversion; 6: intensity blend.
void HslGrey(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = benchimg::benchThreads(state);
    const int c = int(state.range(0));
    const benchimg::Image& first = benchimg::benchImage();
    // A copy of its own, because the calls below write into this buffer while the first image is
    // shared and read-only. It is not restored between passes, so a later pass starts from the
    // previous output.
    benchimg::Image second = benchimg::benchImage(kWidth, kHeight, 0.05f, 2);
    MP_UI_SetIdealThreadCount(threads);
    for (auto _ : state) {
        // Cases 0 to 4 pass their own number on as the blend variant, so they cannot be renumbered
        // without changing what is measured.
        if (c < 5)
            MP_UI_HslBlend(kWidth, kHeight, first.data(), second.data(), c, 0.7f);
        else if (c == 5)
            MP_UI_calcGreyConversion(first.data(), second.data(), kWidth, kHeight, 2.5f, 0.8f);
        else
            MP_blendBufferIntensity(first.data(), second.data(), kWidth, kHeight, 0.3f);
        benchmark::DoNotOptimize(second.data());
    }
    static const char* const kLabels[] = {"hsl 0", "hsl 1", "hsl 2", "hsl 3", "hsl 4", "grey", "intensity"};
    finish(state, kLabels[c], threads, double(kWidth) * kHeight / 1e6);
}

// Case 0: landscape, hard masks; 1: landscape at smoothing 1 (the widest blur);
// 2: overlay; 3: blend.
void StructureDetection(benchmark::State& state)
{
    benchimg::initEngineOnce();
    const int threads = benchimg::benchThreads(state);
    const int c = int(state.range(0));
    const benchimg::Image& src = benchimg::benchImage();
    benchimg::Image out = src;
    const size_t pixels = size_t(kWidth) * kHeight;
    // One allocation holds four 16-bit maps of one value per pixel, laid end to end: at 24 million
    // pixels, m[1] starts at element 24000000 and the whole takes 192 MB.
    std::vector<uint16_t> maps(4 * pixels);
    uint16_t* m[4] = {maps.data(), maps.data() + pixels, maps.data() + 2 * pixels, maps.data() + 3 * pixels};
    MP_UI_SetIdealThreadCount(threads);
    // The overlay and the blend only consume the maps, so they are filled once before the clock
    // starts; otherwise both would work on all-zero maps.
    if (c >= 2)
        MP_calcStructureDetection(1, src.data(), nullptr, kWidth, kHeight, m[0], 0.3f, m[1], m[2], m[3]);
    for (auto _ : state) {
        // Stays 0 for the overlay and the blend, whose calls set no result code, so the check
        // below concerns detection alone.
        int r = 0;
        if (c < 2)
            r = MP_calcStructureDetection(1, src.data(), nullptr, kWidth, kHeight, m[0], c == 0 ? 0.f : 1.f, m[1],
                                          m[2], m[3]);
        else if (c == 2)
            MP_showStructureDetection(nullptr, out.data(), kWidth, kHeight, m[0], m[1], 1.f, 0.5f, 0.5f, 0.2f, m[2],
                                      m[3], 0xff0000, 0x00ff00, 0x0000ff, 0xffffff);
        else
            MP_blendStructureDetection(src.data(), out.data(), kWidth, kHeight, m[0], m[1], 1.f, 0.5f, 0.5f, 0.2f,
                                       m[2], m[3]);
        if (r != 0)
            state.SkipWithError("detection failed");
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(maps.data());
    }
    static const char* const kLabels[] = {"detect strength 0", "detect strength 1", "overlay", "blend"};
    finish(state, kLabels[c], threads, double(pixels) / 1e6);
}

} // namespace

BENCHMARK(ReverseAdd)->Apply([](auto* b) { threadArgs(b, 2); })->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HslGrey)->Apply([](auto* b) { threadArgs(b, 7); })->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StructureDetection)
    ->Apply([](auto* b) { threadArgs(b, 4); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
