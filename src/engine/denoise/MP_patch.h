// The patch-comparison scheme shared by the non-local-means denoise kernels
// (luminance denoise, its mask variant and the per-channel colour denoise).
//
// Every output pixel b is a weighted mean over the candidates c of a diamond
// search window |dx| + |dy| <= L; a candidate's weight is a table lookup of the
// quantised, offset-weighted mean squared difference between the diamond patches
// |kx| + |ky| <= K around c and around b, computed on one or more per-pixel
// quantities Q (luminance; or R, G and B each on its own).
//
// Two roads compute the same rule:
//
//  * The general (clipped) road, MP_patchGeneralPixel: one pixel at a time, the
//    patch clipped around the base pixel and the window shrunk so that every
//    compared pixel lies inside the image. Used for pixels whose patch touches
//    the border (closer than K to it) and as the reference.
//
//  * The tile road (MP_patch_tile.inl, instantiated per instruction set by
//    MP_patch_isa.h): all pixels whose patch lies inside the image, one tile at a
//    time, one candidate offset at a time. For an offset it computes the squared
//    differences once per tile pixel, sums them over the patch with the
//    pre-normalised weights (grouped by equal weight) into the table index, looks
//    the weights up (a SIMD gather on AVX2/AVX-512; on AVX-512 a vector whose
//    indices are all below 256, as similar patches give, reads them from
//    registers by permutes) and hands a row of weights to
//    the kernel's sink. Candidates whose patch would leave the image are simply
//    not handed over, which is exactly the general rule's shrunken window. Every
//    pixel's arithmetic is a fixed sequence of IEEE single operations, whatever
//    the tile shape, the instruction set or the thread: results are bit-identical
//    for any thread count and on any x86-64 machine. The two roads differ only in
//    the summation order of the patch distance (last bits of the float sums).
//
//  * The paired road (MP_patchPairedRun), a form of the tile road for one
//    quantity: one weight per pair of pixels serves both (see MAX_PAIRED_L
//    below), with the tile road's values bit for bit.
//
// How a kernel uses it (denoise/MP_denoise_lum.cpp is a complete example):
//   1. conversion pass: MP_patchConvertRGB48 (MP_patch_isa.h) turns RGB48 rows
//      into the float working image (R, G, B, optionally luminance);
//   2. per task: MP_PatchWeights w; w.build(K, a) (offset weights g and the
//      normalised groups of the tile road); tile memory from
//      MP_PatchTileBuffers::allocate(..., fromThread = true);
//   3. walk the task's tiles (MP_PatchBandTiles for interleaved column bands:
//      task j takes tiles j, j + T, ...; any split works, the values never
//      depend on it); per tile MP_patchSplitTile gives the tile road's
//      rectangle; fill its Q planes with a margin of M = L + K and row stride
//      qs = tw + 2M (MP_patchDeinterleave per row; zero outside the image) and
//      run MP_patchTileRun<NQ>(isa, args, sink); a band only a few columns wide
//      may take tall tiles with transposed planes (MP_PatchTileArgs::transposed)
//      so that the loops still run long. The sink holds the kernel's sums:
//        void accumulate(int y, int dx, int dy, int xa, int xb, const float* const* w);
//            row y of the rectangle, offset (dx, dy): w[q][x] for x in [xa, xb)
//        void accumulateRows(int y0, int y1, int dx, int dy, const float* const* w);
//            optional: rows [y0, y1) as one run of (y1 - y0 - 1) qs + tw values,
//            w[q][y * qs + x]; the sink's planes then use the stride qs too and
//            the values between two rows are finite but meaningless
//        void finish(int y0, int y1);
//            optional: rows [y0, y1) have seen every offset (the rectangle is
//            visited in strips of a few rows, all offsets per strip), so they
//            can be composed while still in the cache
//      Mark these __attribute__((always_inline)) and write them as plain loops
//      over restrict-qualified row pointers: they are compiled into each
//      instruction-set instance of the tile loop and vectorised there;
//   4. every pixel of the tile outside the rectangle takes MP_patchGeneralPixel
//      with a sink  void operator()(int cx, int cy, const float* w);
//   5. compose the output from the sums with MP_PatchComposer over the kernel's
//      family (MP_patch_compose.h): blend curve, layer blend, geometry; the
//      table pass fills the similarity weights and the blend curve with
//      MP_patchFillTables.
// Per pixel, offsets arrive in window order (dy ascending, then dx ascending)
// on both roads.
#pragma once
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace MP_patch {

// trunc(65535 x v) for a channel that should lie in 0..1, kept inside 0..65535.
inline uint16_t toSample(float v)
{
    const float t = 65535.f * v;
    return t > 0.f ? (t < 65535.f ? uint16_t(int32_t(t)) : uint16_t(65535)) : uint16_t(0);
}

// Blend-curve index of a luminance, clamped to the table.
inline int32_t lumIndex(float lum)
{
    const float t = 65535.f * lum;
    return t > 0.f ? (t < 65535.f ? int32_t(t) : 65535) : 0;
}

constexpr int MAX_K = 5;      // patch radius limit of the workers
constexpr int MAX_L = 40;     // search radius limit of the workers
constexpr int MAX_Q = 3;      // compared quantities per candidate
constexpr int TILE_W = 128;   // tile width (columns) of the tile road
constexpr int TILE_H = 32;    // tile height (rows)
// Rows of a tile that all candidate offsets visit together, by the row stride
// of the tile's planes (about 500 floats per strip).
inline int MP_patchStripHeight(int stride) { return stride >= 96 ? 4 : (stride >= 48 ? 8 : 16); }
constexpr float INDEX_MAX = 65535.f;

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Offset weights g(kx, ky) = exp(-(kx^2 + ky^2) / a^2) for |kx|, |ky| <= MAX_K, and the
// patch's distinct weights divided by their sum over the whole diamond and
// multiplied by 65535, so that the weighted sum of squared differences is
// already the table index: c[0] centre, c[1] the four edge neighbours, c[2] the
// four diagonals, c[3] the four pixels two steps away on the axes (K = 2).
struct MP_PatchWeights {
    static constexpr int N = 2 * MAX_K + 1;
    float g[N * N];
    float c[4] = {0.f, 0.f, 0.f, 0.f};
    int K = 0;

    float at(int kx, int ky) const { return g[(ky + MAX_K) * N + kx + MAX_K]; }

    void build(int patchRadius, float a)
    {
        K = clampInt(patchRadius, 0, MAX_K);
        const float a2 = a * a;
        for (int ky = -MAX_K; ky <= MAX_K; ++ky)
            for (int kx = -MAX_K; kx <= MAX_K; ++kx)
                g[(ky + MAX_K) * N + kx + MAX_K] = std::exp(-float(kx * kx + ky * ky) / a2);
        float sum = 0.f;
        for (int ky = -K; ky <= K; ++ky) {
            const int w = K - (ky < 0 ? -ky : ky);
            for (int kx = -w; kx <= w; ++kx)
                sum += at(kx, ky);
        }
        c[0] = at(0, 0) / sum * INDEX_MAX;
        c[1] = at(1, 0) / sum * INDEX_MAX;
        c[2] = at(1, 1) / sum * INDEX_MAX;
        c[3] = at(2, 0) / sum * INDEX_MAX;
    }
};

// Table index of a distance already scaled by 65535: trunc, capped at 65535 (a
// quantity outside 0..1 would otherwise read past the table).
inline int32_t indexOf(float scaled)
{
    const float t = scaled < INDEX_MAX ? scaled : INDEX_MAX;
    return t > 0.f ? int32_t(t) : 0;
}

// Image geometry of one patch run.
struct MP_PatchShape {
    int W, H; // image size
    int K, L; // patch and search radius, clamped to 0..MAX_K, 0..MAX_L
};

// The general rule for base pixel (x, y). Q quantity q of pixel i is
// plane[i * stride + qoff[q]]. For every candidate in window order (dy ascending,
// then dx ascending) it computes NQ patch distances D = sum g (Qc - Qb)^2 / sum g
// over the clipped patch, looks up w[q] = table[trunc(65535 D)] and calls
// sink(cx, cy, w).
template <int NQ, class Sink>
inline void MP_patchGeneralPixel(const MP_PatchShape& s, const MP_PatchWeights& pw, int x, int y,
                                 const float* plane, int stride, const int* qoff, const float* table,
                                 Sink&& sink)
{
    const int K = s.K, L = s.L;
    const int kxS = (x - K > 0 ? x - K : 0) - x;
    const int kxE = (x + K < s.W - 1 ? x + K : s.W - 1) - x;
    const int kyS = (y - K > 0 ? y - K : 0) - y;
    const int kyE = (y + K < s.H - 1 ? y + K : s.H - 1) - y;
    const int dyS = (y + kyS - L > 0 ? y + kyS - L : 0) - (y + kyS);
    const int dyE = (y + kyE + L < s.H - 1 ? y + kyE + L : s.H - 1) - (y + kyE);

    // The clipped patch's offsets and weights, and the sum of those weights.
    int offs[(2 * MAX_K + 1) * (2 * MAX_K + 1)];
    float gw[(2 * MAX_K + 1) * (2 * MAX_K + 1)];
    int n = 0;
    float gsum = 0.f;
    for (int ky = kyS; ky <= kyE; ++ky) {
        const int w = K - (ky < 0 ? -ky : ky);
        const int a = -w > kxS ? -w : kxS;
        const int b = w < kxE ? w : kxE;
        for (int kx = a; kx <= b; ++kx) {
            offs[n] = ky * s.W + kx;
            gw[n] = pw.at(kx, ky);
            gsum += gw[n];
            ++n;
        }
    }
    const long base = long(y) * s.W + x;
    float w[NQ > 0 ? NQ : 1];
    for (int dy = dyS; dy <= dyE; ++dy) {
        const int ld = L - (dy < 0 ? -dy : dy);
        const int dxS = (x + kxS - ld > 0 ? x + kxS - ld : 0) - (x + kxS);
        const int dxE = (x + kxE + ld < s.W - 1 ? x + kxE + ld : s.W - 1) - (x + kxE);
        for (int dx = dxS; dx <= dxE; ++dx) {
            const long cand = base + long(dy) * s.W + dx;
            for (int q = 0; q < NQ; ++q) {
                float num = 0.f;
                for (int i = 0; i < n; ++i) {
                    const float diff = plane[(cand + offs[i]) * stride + qoff[q]] -
                                       plane[(base + offs[i]) * stride + qoff[q]];
                    num += gw[i] * (diff * diff);
                }
                w[q] = table[indexOf(INDEX_MAX * (num / gsum))];
            }
            sink(x + dx, y + dy, static_cast<const float*>(w));
        }
    }
}

// The tile road covers the pixels whose patch lies inside the image.
inline bool patchInside(const MP_PatchShape& s, int x, int y)
{
    return x >= s.K && x < s.W - s.K && y >= s.K && y < s.H - s.K;
}

// One tile of a band and the part of it the tile road computes.
struct MP_PatchTile {
    int x0, x1, y0, y1;     // the tile
    int fx0, fx1, fy0, fy1; // its tile-road rectangle (empty when fx0 >= fx1 or fy0 >= fy1)
};

inline MP_PatchTile MP_patchSplitTile(const MP_PatchShape& s, int x0, int x1, int y0, int y1)
{
    MP_PatchTile t{x0, x1, y0, y1, x0, x1, y0, y1};
    // The tile road handles K = 1 and 2 (the only radii the quality tables give).
    if (s.K < 1 || s.K > 2) {
        t.fx1 = t.fx0;
        return t;
    }
    if (t.fx0 < s.K) t.fx0 = s.K;
    if (t.fx1 > s.W - s.K) t.fx1 = s.W - s.K;
    if (t.fy0 < s.K) t.fy0 = s.K;
    if (t.fy1 > s.H - s.K) t.fy1 = s.H - s.K;
    return t;
}

// The tiles of one interleaved column band [bx0, bx1) x [0, H): columns cut
// into nearly equal chunks of at most TILE_W, rows into strips of TILE_H; task
// j of T takes tiles j, j + T, j + 2T, ... in row-major order. The cut depends
// on the band only, so the thread count never changes which pixel goes where
// beyond the task that computes it.
struct MP_PatchBandTiles {
    int bx0, bx1, by0, H, nx, ny, rows;
    // rowsPerTile: TILE_H, or up to TILE_W for transposed tiles of a band at
    // most TILE_H columns wide.
    MP_PatchBandTiles(int bandBegin, int bandEnd, int height, int rowsPerTile = TILE_H)
        : MP_PatchBandTiles(bandBegin, bandEnd, 0, height, rowsPerTile)
    {
    }
    // Only the rows [rowBegin, rowEnd) of the band, cut from rowBegin on.
    MP_PatchBandTiles(int bandBegin, int bandEnd, int rowBegin, int rowEnd, int rowsPerTile)
        : bx0(bandBegin), bx1(bandEnd), by0(rowBegin), H(rowEnd), rows(rowsPerTile)
    {
        const int bw = bx1 - bx0, bh = H - by0;
        nx = bw > 0 ? (bw + TILE_W - 1) / TILE_W : 0;
        ny = bh > 0 ? (bh + rows - 1) / rows : 0;
    }
    int count() const { return nx * ny; }
    void tile(int index, int& x0, int& x1, int& y0, int& y1) const
    {
        const int ix = index % nx, iy = index / nx;
        const int bw = bx1 - bx0;
        x0 = bx0 + int(long(ix) * bw / nx);
        x1 = bx0 + int(long(ix + 1) * bw / nx);
        y0 = by0 + iy * rows;
        y1 = y0 + rows < H ? y0 + rows : H;
    }
};

// Arguments of one tile-road run. Plane q holds the tile's rectangle with a
// margin of M = L + K on every side, row stride qs (best tw + 2M):
// q[q][(r) * qs + c] is image pixel
// (fx0 - M + c, fy0 - M + r); positions outside the image hold any finite value.
struct MP_PatchTileArgs {
    const float* q[MAX_Q];
    int qs;                // row stride of the planes (floats)
    int nq;                // quantities compared (1..MAX_Q)
    int fx0, fy0, tw, th;  // the rectangle
    MP_PatchShape shape;
    const MP_PatchWeights* weights;
    const float* table;    // similarity weights, 65536 entries
    float* work;           // scratch of MP_patchTileWorkFloats(TILE_W, TILE_H, K, nq) floats
    // The planes hold image columns as rows (plane row r = image column fx0 - M + r);
    // every field above is then given in plane terms: fx0/fy0, tw/th and the
    // shape's W/H swapped. The sink gets offsets and rows in plane terms too.
    // Narrow tiles (a band only a few columns wide) then still run long rows.
    bool transposed = false;
};

// Planes of the tile loop, all with the row stride S of the Q planes.
inline size_t MP_patchDPlaneFloats(int S, int th, int K) { return size_t(S) * size_t(th + 2 * K); }
inline size_t MP_patchAPlaneFloats(int S, int th) { return size_t(S) * size_t(th + 2) + 2; }
// Floats of tile-loop scratch for rectangles of at most tw x th, whatever the
// radii (the planes take the Q planes' stride, at most tw + 2 (MAX_L + MAX_K)).
inline size_t MP_patchTileWorkFloats(int tw, int th, int K, int nq)
{
    const int S = tw + 2 * (MAX_L + MAX_K);
    return size_t(nq) * (MP_patchDPlaneFloats(S, th, K) + MP_patchAPlaneFloats(S, th) + size_t(S) * size_t(th)) + 64;
}

// The paired road (one compared quantity, MP_patchPairedRun in MP_patch_isa.h):
// the distance of base q to candidate q + o equals, bit for bit, that of base
// q + o to candidate q ((a - b)^2 is (b - a)^2, and the patch sum takes the same
// terms in the same order), so the weights of half the window's offsets (o after
// (0, 0) in window order) serve both pixels of each pair. It keeps one weight
// plane per such offset for a whole tile, so it is taken up to a search radius
// whose planes still fit the second-level cache; wider windows take the
// per-offset road. Both give the same values.
constexpr int MAX_PAIRED_L = 5;
constexpr int MP_patchPairedOffsets(int L) { return L * (L + 1); }
// Rows of one plane of the paired road (weights, squared differences, pair sums)
// with the Q planes' widest stride: the tile's rows, L above it, K more each
// side and one spare.
inline size_t MP_patchPairedPlaneFloats(int K, int L)
{
    return size_t(TILE_H + L + 2 * K + 1) * size_t(TILE_W + 2 * (L + K));
}
// Scratch of the paired road: the weight planes and one plane each of squared
// differences and pair sums.
inline size_t MP_patchPairedWorkFloats(int K, int L)
{
    return size_t(MP_patchPairedOffsets(L) + 2) * MP_patchPairedPlaneFloats(K, L) + 64;
}
// Whether kernels take the paired road where it applies; tests and benchmarks
// switch it off to compare with the per-offset road (set between runs only).
inline std::atomic<bool> MP_patchPairedEnabled{true};

// Grow-only scratch of the calling thread, zeroed when it grows. Tasks of a pool
// thread run one after another, so per-task tile memory comes from here instead
// of one allocation (and its page faults) per task and band; the threads live as
// long as the program.
inline float* MP_patchThreadScratch(size_t floats)
{
    struct Arena {
        float* p = nullptr;
        size_t n = 0;
        ~Arena() { std::free(p); }
    };
    thread_local Arena arena;
    if (floats > arena.n) {
        std::free(arena.p);
        arena.p = static_cast<float*>(std::calloc(floats, sizeof(float)));
        arena.n = arena.p ? floats : 0;
    }
    return arena.p;
}

// Planes of one task's tiles at their largest size, zeroed when allocated, plus
// `extra` floats for the caller (its sums). With fromThread the memory is the
// thread's scratch (MP_patchThreadScratch), else the buffer's own.
struct MP_PatchTileBuffers {
    float* mem = nullptr;
    float* planes[MAX_Q + 3] = {};
    float* work = nullptr;
    float* extra = nullptr;
    int qs = 0;
    size_t planeFloats = 0;
    bool owned = false;

    // nplanes planes for a rectangle of at most TILE_W x TILE_H with margin M.
    bool allocate(int nplanes, int M, int K, int nq, size_t extraFloats = 0, bool fromThread = false)
    {
        qs = TILE_W + 2 * M;
        planeFloats = size_t(qs) * size_t(TILE_H + 2 * M);
        const size_t workFloats = MP_patchTileWorkFloats(TILE_W, TILE_H, K, nq);
        const size_t total = planeFloats * size_t(nplanes) + workFloats + extraFloats;
        mem = fromThread ? MP_patchThreadScratch(total) : static_cast<float*>(std::calloc(total, sizeof(float)));
        owned = !fromThread;
        if (!mem)
            return false;
        for (int i = 0; i < nplanes && i < MAX_Q + 3; ++i)
            planes[i] = mem + planeFloats * size_t(i);
        work = mem + planeFloats * size_t(nplanes);
        extra = work + workFloats;
        return true;
    }
    ~MP_PatchTileBuffers()
    {
        if (owned)
            std::free(mem);
    }
};

// Instruction sets of the tile road.
enum MP_PatchIsa { MP_PATCH_ISA_BASE = 0, MP_PATCH_ISA_AVX2 = 1, MP_PATCH_ISA_AVX512 = 2 };

// One row of candidate weights added into a row of luminance-road sums: the
// weight, and the weight times the candidate's R, G and B. Restrict-qualified
// parameters tell the vectoriser that the rows do not overlap.
__attribute__((always_inline)) inline void MP_patchAddWeightedRGB(const float* __restrict w, const float* __restrict r,
                                                                  const float* __restrict g, const float* __restrict b,
                                                                  float* __restrict sw, float* __restrict sr,
                                                                  float* __restrict sg, float* __restrict sb, int xa,
                                                                  int xb)
{
    for (int x = xa; x < xb; ++x) {
        const float wx = w[x];
        sw[x] += wx;
        sr[x] += wx * r[x];
        sg[x] += wx * g[x];
        sb[x] += wx * b[x];
    }
}

// The widest instruction set this machine and its operating system run (checked once).
inline MP_PatchIsa MP_patchBestIsa()
{
    static const MP_PatchIsa best = [] {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl"))
            return MP_PATCH_ISA_AVX512;
        if (__builtin_cpu_supports("avx2"))
            return MP_PATCH_ISA_AVX2;
#endif
        return MP_PATCH_ISA_BASE;
    }();
    return best;
}

// Upper limit of the instruction set, for tests and benchmarks that compare the
// paths (results are the same on every path); set between kernel runs only.
inline std::atomic<int> MP_patchIsaLimit{MP_PATCH_ISA_AVX512};
inline void MP_patchLimitIsa(MP_PatchIsa isa) { MP_patchIsaLimit.store(int(isa)); }
// The instruction set the tile road uses now: the best one, lowered to the limit.
inline MP_PatchIsa MP_patchActiveIsa()
{
    const int best = int(MP_patchBestIsa());
    const int limit = MP_patchIsaLimit.load();
    return MP_PatchIsa(best < limit ? best : limit);
}

} // namespace MP_patch
