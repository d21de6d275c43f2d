// The paired road of the patch scheme (one weight for both pixels of a pair)
// against the per-offset road: on single tiles, sum for sum, bit for bit, on
// every instruction set; the cases it declines; and whole luminance denoise runs
// with the road switched on and off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/MP_dispatch.h"
#include "engine/denoise/MP_patch.h"
#include "engine/denoise/MP_patch_isa.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using namespace MP_patch;

// One tile's planes and sums, as a kernel lays them out: Q and R, G, B with a
// margin of M = L + K and stride tw + 2M, sums with the same stride.
struct TileCase {
    int K, L;
    int W, H;              // image
    int fx0, fy0, tw, th;  // the tile-road rectangle
};

struct TileRun {
    std::vector<float> q, r, g, b;
    std::vector<float> sums[4];
    std::vector<float> table;
    MP_PatchWeights weights;
    MP_PatchTileArgs args{};
    int M = 0, S = 0;

    explicit TileRun(const TileCase& c, uint32_t seed)
    {
        M = c.L + c.K;
        S = c.tw + 2 * M;
        const size_t n = size_t(S) * size_t(c.th + 2 * M);
        std::mt19937 rng(seed);
        // Values on a coarse grid so that equal patches (distance exactly 0) also occur.
        std::uniform_int_distribution<int> level(0, 6);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (auto* p : {&q, &r, &g, &b})
            p->resize(n);
        for (size_t i = 0; i < n; ++i) {
            q[i] = float(level(rng)) / 6.f + (u(rng) < 0.5f ? 0.f : u(rng) * 0.02f);
            r[i] = u(rng);
            g[i] = u(rng);
            b[i] = u(rng);
        }
        for (auto& s : sums)
            s.assign(size_t(S) * size_t(c.th), -1.f);
        table.resize(65536);
        for (int i = 0; i < 65536; ++i)
            table[size_t(i)] = std::exp(-float(i) / 3000.f);
        weights.build(c.K, 1.f);
        args.q[0] = q.data();
        args.qs = S;
        args.nq = 1;
        args.fx0 = c.fx0;
        args.fy0 = c.fy0;
        args.tw = c.tw;
        args.th = c.th;
        args.shape = MP_PatchShape{c.W, c.H, c.K, c.L};
        args.weights = &weights;
        args.table = table.data();
    }
    long origin() const { return long(M) * S + M; }
};

// The per-offset road's sums, accumulated the way the luminance kernel does.
struct PlainSink {
    float* sw;
    float* sr;
    float* sg;
    float* sb;
    const float* r;
    const float* g;
    const float* b;
    int S;
    void accumulate(int y, int dx, int dy, int xa, int xb, const float* const* w)
    {
        for (int x = xa; x < xb; ++x) {
            const long i = long(y) * S + x, c = long(y + dy) * S + x + dx;
            const float wx = w[0][x];
            sw[i] += wx;
            sr[i] += wx * r[c];
            sg[i] += wx * g[c];
            sb[i] += wx * b[c];
        }
    }
};

void runPerOffset(TileRun& t, MP_PatchIsa isa)
{
    std::vector<float> work(MP_patchTileWorkFloats(TILE_W, TILE_H, t.args.shape.K, 1));
    for (auto& s : t.sums)
        std::fill(s.begin(), s.end(), 0.f);
    const long o = t.origin();
    PlainSink sink{t.sums[0].data(), t.sums[1].data(), t.sums[2].data(), t.sums[3].data(),
                   t.r.data() + o, t.g.data() + o, t.b.data() + o, t.S};
    MP_PatchTileArgs a = t.args;
    a.work = work.data();
    MP_patchTileRun<1>(isa, a, sink);
}

bool runPaired(TileRun& t, MP_PatchIsa isa, std::vector<float>& scratch)
{
    const long o = t.origin();
    const float* colour[3] = {t.r.data() + o, t.g.data() + o, t.b.data() + o};
    float* const sums[4] = {t.sums[0].data(), t.sums[1].data(), t.sums[2].data(), t.sums[3].data()};
    return MP_patchPairedRun(isa, t.args, colour, sums, scratch.data());
}

// Bitwise comparison of the rectangle's sums; returns the first differing position.
std::string firstDifference(const TileRun& a, const TileRun& b, const TileCase& c)
{
    for (int k = 0; k < 4; ++k)
        for (int y = 0; y < c.th; ++y)
            for (int x = 0; x < c.tw; ++x) {
                const size_t i = size_t(y) * size_t(a.S) + size_t(x);
                if (std::memcmp(&a.sums[k][i], &b.sums[k][i], sizeof(float)) != 0)
                    return "sum " + std::to_string(k) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                           "): " + std::to_string(a.sums[k][i]) + " vs " + std::to_string(b.sums[k][i]);
            }
    return {};
}

class PatchPaired : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void TearDown() override
    {
        MP_patchPairedEnabled.store(true);
        MP_patchLimitIsa(MP_PATCH_ISA_AVX512);
    }
};

// Interior tiles, tiles at every image border (pairs leave the image on one
// side), tiles narrower than a vector, and images smaller than the window.
TEST_F(PatchPaired, SumsEqualThePerOffsetRoadBitForBit)
{
    const TileCase cases[] = {
        {2, 3, 600, 400, 200, 100, 128, 32},  // catalogue defaults, interior
        {2, 3, 600, 400, 2, 2, 128, 32},      // top left corner
        {2, 3, 300, 90, 170, 56, 128, 32},    // bottom right corner
        {1, 1, 600, 400, 7, 1, 100, 32},      // K = 1, L = 1, top border
        {1, 3, 80, 60, 1, 20, 78, 9},         // K = 1, full width of a small image
        {2, 5, 600, 400, 60, 40, 117, 23},    // widest paired window
        {2, 4, 9, 7, 2, 2, 5, 3},             // image smaller than the window
        {2, 3, 600, 400, 300, 200, 3, 30},    // narrower than a vector
        {2, 2, 40, 400, 2, 200, 36, 32},      // tile as wide as the image
    };
    std::vector<float> scratch;
    for (const TileCase& c : cases) {
        SCOPED_TRACE("K=" + std::to_string(c.K) + " L=" + std::to_string(c.L) + " image " + std::to_string(c.W) +
                     "x" + std::to_string(c.H) + " tile at " + std::to_string(c.fx0) + "," + std::to_string(c.fy0));
        scratch.assign(MP_patchPairedWorkFloats(c.K, c.L), std::nanf(""));
        for (MP_PatchIsa isa : {MP_PATCH_ISA_BASE, MP_PATCH_ISA_AVX2, MP_PATCH_ISA_AVX512}) {
            if (isa > MP_patchBestIsa())
                continue;
            SCOPED_TRACE("instruction set " + std::to_string(int(isa)));
            TileRun want(c, 5u + uint32_t(c.fx0)), got(c, 5u + uint32_t(c.fx0));
            runPerOffset(want, isa);
            ASSERT_TRUE(runPaired(got, isa, scratch));
            EXPECT_EQ(firstDifference(got, want, c), "");
        }
    }
}

// Similar patches read low table entries, which the wide instruction sets take
// from registers instead of a gather. Luminance as a ramp with uniform noise of
// amplitude a keeps every index at most 65535 a^2: whole vectors of indices
// below 32 and below 128, vectors across 128 and below 256, vectors across 256,
// and far ones. Both roads on every
// instruction set give the sums of the baseline's per-offset road bit for bit
// (every table entry is a distinct value, so a wrong entry shows).
TEST_F(PatchPaired, EveryIndexRangeReadsTheTablesOwnEntry)
{
    const TileCase c{2, 3, 600, 400, 200, 100, 128, 32};
    const float amplitudes[] = {0.02f, 0.04f, 0.05f, 0.06f, 0.08f, 0.5f};
    std::vector<float> scratch(MP_patchPairedWorkFloats(c.K, c.L));
    for (float amp : amplitudes) {
        SCOPED_TRACE("noise amplitude " + std::to_string(amp));
        const auto make = [&] {
            TileRun t(c, 11);
            std::mt19937 rng(29);
            std::uniform_real_distribution<float> u(0.f, amp);
            for (size_t i = 0; i < t.q.size(); ++i)
                t.q[i] = 0.2f + 1e-4f * float(i % size_t(t.S)) + u(rng);
            return t;
        };
        TileRun want = make();
        runPerOffset(want, MP_PATCH_ISA_BASE);
        for (MP_PatchIsa isa : {MP_PATCH_ISA_BASE, MP_PATCH_ISA_AVX2, MP_PATCH_ISA_AVX512}) {
            if (isa > MP_patchBestIsa())
                continue;
            SCOPED_TRACE("instruction set " + std::to_string(int(isa)));
            TileRun perOffset = make(), paired = make();
            runPerOffset(perOffset, isa);
            ASSERT_TRUE(runPaired(paired, isa, scratch));
            EXPECT_EQ(firstDifference(perOffset, want, c), "");
            EXPECT_EQ(firstDifference(paired, want, c), "");
        }
    }
}

// Transposed planes, a window beyond the paired radius, several quantities and a
// luminance that is not finite (the centre's distance is then not 0) stay on the
// per-offset road: the paired road declines and leaves the sums alone.
TEST_F(PatchPaired, DeclinesWhatItDoesNotCover)
{
    const TileCase c{2, 3, 600, 400, 100, 100, 64, 16};
    std::vector<float> scratch(MP_patchPairedWorkFloats(2, MAX_PAIRED_L));
    struct Variant {
        const char* what;
        void (*change)(TileRun&);
    };
    const Variant variants[] = {
        {"transposed", [](TileRun& t) { t.args.transposed = true; }},
        {"beyond the paired radius", [](TileRun& t) { t.args.shape.L = MAX_PAIRED_L + 1; }},
        {"three quantities", [](TileRun& t) { t.args.nq = 3; }},
        {"infinite luminance", [](TileRun& t) { t.q[t.q.size() / 2] = std::numeric_limits<float>::infinity(); }},
        {"NaN luminance", [](TileRun& t) { t.q.back() = std::nanf(""); }},
        {"switched off", [](TileRun&) { MP_patchPairedEnabled.store(false); }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        TileRun t(c, 3);
        v.change(t);
        EXPECT_FALSE(runPaired(t, MP_patchBestIsa(), scratch));
        for (const auto& s : t.sums)
            EXPECT_EQ(s, std::vector<float>(s.size(), -1.f));
        MP_patchPairedEnabled.store(true);
    }
}

// Whole runs: the luminance denoise gives the same samples with the paired road
// as without it, on both workers, on one and on many tasks, on every
// instruction set, for images of many tiles and for luminance weights that
// overflow.
TEST_F(PatchPaired, DenoiseRunsAreBitIdenticalWithAndWithoutIt)
{
    testsupport::StartEngineOnce(4, "/tmp/textures/");
    struct RunCase {
        const char* name;
        int layerRow, geometryRow;
        float quality;
        int w, h;
        bool full;
        float lum;
    };
    const RunCase cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 3, 4, 0.223f, 390, 150, false, 0.f},  // defaults: K = 2, L = 3
        {"MP_calcPixelDeNoiseLumHD", 3, 4, 0.0f, 301, 77, false, 0.f},     // K = 1, L = 1
        {"MP_calcPixelDeNoiseLumHD", 3, 4, 0.45f, 260, 90, true, 0.f},     // L = 5, full worker
        {"MP_calcPixelDeNoiseLumIterHD", 4, 5, 0.223f, 200, 70, false, 0.f},
        {"MP_calcPixelDeNoiseLumHD", 3, 4, 0.223f, 150, 40, false, 2e38f}, // luminance overflows
    };
    const std::vector<uint16_t> pattern = enginetest::noisyImage(390, 150, 17, 0.05f, [](int x, int y, int c) {
        return 8000.f + 150.f * float((x / 9 + y / 6) % 5) * float(40 + 30 * c) + 30.f * float(x + y);
    });
    for (const RunCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " q=" + std::to_string(c.quality) + (c.full ? " full" : ""));
        std::vector<uint16_t> src(pattern.begin(), pattern.begin() + long(c.w) * c.h * 3);
        MP_Params p;
        enginetest::clearParams(p);
        p.lumr = c.lum > 0.f ? c.lum : 0.299f;
        p.lumg = c.lum > 0.f ? c.lum : 0.587f;
        p.lumb = c.lum > 0.f ? c.lum : 0.114f;
        p.p[0][0] = 0.4f;
        p.p[1][0] = c.quality;
        enginetest::setFlatCurve(p, 2, 1.f);
        enginetest::setFlatCurve(p, 3, 1.f);
        p.p[c.layerRow][1] = 100.f;
        if (c.full) {
            p.p[c.layerRow][0] = 3.f;
            p.p[c.layerRow][1] = 70.f;
            const float set[8] = {1.f, 0.3f, 0.4f, 0.5f, 1.f, 1.f, 0.4f, 0.5f};
            std::copy(set, set + 8, &p.p[c.geometryRow][0]);
            p.geometry_needed = 1;
        }
        const auto run = [&](bool paired, int threads, MP_PatchIsa isa) {
            MP_patchPairedEnabled.store(paired);
            MP_patchLimitIsa(isa);
            MP_UI_SetIdealThreadCount(threads);
            std::vector<uint16_t> in = src, out(src.size(), 0);
            MP_Params q = p;
            EXPECT_EQ(MP_UI_executeKernel(c.name, uint32_t(c.w), uint32_t(c.h), reinterpret_cast<float*>(in.data()),
                                          reinterpret_cast<float*>(out.data()), 6, 6, &q, -1, 0.f, 1.f),
                      0);
            return out;
        };
        const std::vector<uint16_t> want = run(false, 1, MP_PATCH_ISA_AVX512);
        EXPECT_NE(want, src) << "the filter must change a noisy image";
        for (int threads : {1, 8})
            for (MP_PatchIsa isa : {MP_PATCH_ISA_BASE, MP_PATCH_ISA_AVX2, MP_PATCH_ISA_AVX512})
                EXPECT_EQ(run(true, threads, isa), want) << threads << " tasks, instruction set " << int(isa);
    }
}

} // namespace
