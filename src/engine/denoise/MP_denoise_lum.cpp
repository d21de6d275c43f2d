// Patch-based luminance denoise: the program's principal noise reduction, a
// non-local-means filter.
//
// Every output pixel is the weighted mean of the colours in a diamond search
// window around it, each candidate weighted by the similarity of the luminance
// patches around it and around the pixel (MP_temp_table, one lookup per
// candidate); a blend curve over the pixel's luminance (MP_temp2_table) mixes the
// filtered colour with the original, and the full workers add the layer blend
// and the selective-area mask. Three operators share this code and differ only
// in their rows and quality tables: HD, HD iter and UHD.
//
// The host runs a table pass, then band of rows by band of rows a conversion
// pass into the working rows (R, G, B and luminance as floats, the band and the
// rows the search reaches around it, so that a 24 MP photo does not need a
// whole float image) and the main pass in interleaved column bands. When the
// reduced worker runs and the source is not the destination, the tiles convert
// their planes from the source themselves
// and the conversion pass covers only the frame the general rule reads. The tasks of a pass share its work as they come:
// conversion tasks take chunks of rows, the tasks of a band its next unclaimed
// tile, from counters of the run. With a fixed split (every T-th tile) the
// band's barrier waits for its slowest task, and on a machine with other work a
// descheduled thread stalls all the others. A tile's pixels whose patch lies
// inside the image go through the vectorised tile road of MP_patch.h (tall tiles
// with transposed planes when the band is only a few columns wide, as HD iter
// and UHD bands are on one thread), the rest through the general clipped rule.
// Up to MAX_PAIRED_L the tile road is the paired one: one weight per pair of
// pixels instead of one per pixel and offset.
// Which task computes a pixel, and in which layout, never changes its value.
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_patch.h"
#include "engine/denoise/MP_patch_compose.h"
#include "engine/denoise/MP_patch_isa.h"
#include "engine/denoise/MP_patch_lum.h"

using namespace MP_patch;

namespace {

using Values = MP_DeNoiseLumValues;

// The luminance family's output: the working image holds R, G, B and the
// luminance lumr R0 + lumg G0 + lumb B0 (computed alike); the filtered colour is
// the w-weighted mean of the candidates' colours.
struct LumFamily {
    static constexpr int stride = 4;
    struct Sums {
        float sw, sr, sg, sb;
    };
    static float luminance(const float* c0, const MP_Params&) { return c0[3]; }
    static void mix(const float* c0, float blend, float rest, const Sums& s, float* out)
    {
        const float k = blend / s.sw;
        out[0] = c0[0] * rest + s.sr * k;
        out[1] = c0[1] * rest + s.sg * k;
        out[2] = c0[2] * rest + s.sb * k;
    }
};
using Composer = MP_PatchComposer<LumFamily>;

// The tile road's sink: per tile pixel the sums of w and of w x colour of the
// candidate pixel itself, in planes of the tile's stride qs. With ComposeRows (the reduced worker) it also composes
// each finished strip of rows into the destination, in loops the compiler
// vectorises inside each instruction-set instance; the arithmetic is that of
// MP_PatchComposer::compose with LumFamily, operation for operation.
template <bool ComposeRows, bool Transposed> struct LumSink {
    float* sw;
    float* sr;
    float* sg;
    float* sb;
    const float* l; // luminance and colour planes of the tile (stride qs, margin M)
    const float* r;
    const float* g;
    const float* b;
    int qs, M, tw;
    uint16_t* dest; // destination pixel of the rectangle's (0, 0)
    int destStride; // samples per image row
    float* tmp;     // TILE_W floats and TILE_W ints of scratch

    __attribute__((always_inline)) inline void accumulate(int y, int dx, int dy, int xa, int xb,
                                                          const float* const* w)
    {
        const long c = long(M + y + dy) * qs + M + dx;
        const long a = long(y) * qs;
        MP_patchAddWeightedRGB(w[0], r + c, g + c, b + c, sw + a, sr + a, sg + a, sb + a, xa, xb);
    }

    // Whole rows [y0, y1) as one run (the sums use the planes' stride qs).
    __attribute__((always_inline)) inline void accumulateRows(int y0, int y1, int dx, int dy, const float* const* w)
    {
        const long c = long(M + y0 + dy) * qs + M + dx;
        const long a = long(y0) * qs;
        const int n = (y1 - y0 - 1) * qs + tw;
        MP_patchAddWeightedRGB(w[0] + a, r + c, g + c, b + c, sw + a, sr + a, sg + a, sb + a, 0, n);
    }

    __attribute__((always_inline)) inline void finish(int y0, int y1)
    {
        if constexpr (ComposeRows) {
            for (int y = y0; y < y1; ++y) {
                const long c = long(M + y) * qs + M;
                const long a = long(y) * qs;
                // A plane row is an image row, or an image column when transposed.
                uint16_t* d = dest + (Transposed ? long(y) * 3 : long(y) * destStride);
                composeRow(l + c, r + c, g + c, b + c, sw + a, sr + a, sg + a, sb + a, d,
                           Transposed ? destStride : 3, tmp, reinterpret_cast<int32_t*>(tmp + TILE_W), tw);
            }
        }
    }

    // Blend curve over the base luminance, mix of original and filtered colour,
    // 16-bit write-back (the reduced worker's output).
    __attribute__((always_inline)) static inline void
    composeRow(const float* __restrict l0, const float* __restrict r0, const float* __restrict g0,
               const float* __restrict b0, const float* __restrict aw, const float* __restrict ar,
               const float* __restrict ag, const float* __restrict ab, uint16_t* __restrict d, int step,
               float* __restrict v, int32_t* __restrict idx, int n)
    {
        for (int x = 0; x < n; ++x) {
            const float t = 65535.f * l0[x];
            idx[x] = t > 0.f ? (t < 65535.f ? int32_t(t) : 65535) : 0;
        }
        for (int x = 0; x < n; ++x)
            v[x] = MP_temp2_table[idx[x]];
        if (!Transposed)
            step = 3; // a constant stride lets the compiler vectorise the stores
        for (int x = 0; x < n; ++x) {
            const float blend = v[x];
            const float rest = 1.f - blend;
            const float k = blend / aw[x];
            uint16_t* px = d + long(x) * step;
            px[0] = toSample(r0[x] * rest + ar[x] * k);
            px[1] = toSample(g0[x] * rest + ag[x] * k);
            px[2] = toSample(b0[x] * rest + ab[x] * k);
        }
    }
};

// One pixel through the general (clipped) rule.
template <bool Full>
void generalPixel(const Composer& cmp, const MP_PatchShape& s, const MP_PatchWeights& pw, int x, int y)
{
    cmp.pixel<Full>(x, y, [&] {
        LumFamily::Sums sum{0.f, 0.f, 0.f, 0.f};
        static const int kLum[1] = {3};
        const float* work = cmp.work;
        const int W = s.W;
        MP_patchGeneralPixel<1>(s, pw, x, y, work, 4, kLum, MP_temp_table, [&](int cx, int cy, const float* w) {
            const float* c = work + (size_t(cy) * size_t(W) + size_t(cx)) * 4;
            sum.sw += w[0];
            sum.sr += w[0] * c[0];
            sum.sg += w[0] * c[1];
            sum.sb += w[0] * c[2];
        });
        return sum;
    });
}

// Per-task memory of the tile road (from the pool thread's scratch): four
// planes (L, R, G, B) with margin, the scratch of the tile loop, four sum planes
// and the compose rows.
struct TaskTiles {
    MP_PatchTileBuffers buf;
    float* acc = nullptr;
    size_t accFloats = 0; // one sum plane: TILE_H rows of the widest stride
    float* paired = nullptr; // scratch of the paired road (null beyond its radius)
    bool ok = false;

    TaskTiles(int K, int L)
    {
        const int M = L + K;
        accFloats = size_t(TILE_H) * size_t(TILE_W + 2 * M);
        const size_t pairedFloats = L <= MAX_PAIRED_L ? MP_patchPairedWorkFloats(K, L) : 0;
        ok = buf.allocate(4, M, K, 1, 4 * accFloats + 2 * TILE_W + pairedFloats, true);
        acc = buf.extra;
        if (pairedFloats > 0)
            paired = acc + 4 * accFloats + 2 * TILE_W;
    }
};

// Where the tile planes come from: the working image, or (when the conversion
// pass covered only the general rule's frame) the source, converted with the
// conversion pass's arithmetic.
struct PlaneSource {
    const float* work;
    const uint16_t* src; // null: read the working image
    float lr, lg, lb;
    int W;

    // n pixels from (ix, iy) into R, G, B, L rows.
    void row(MP_PatchIsa isa, int iy, int ix, int n, float* const* dst) const
    {
        const long i = long(iy) * W + ix;
        if (src)
            MP_patchConvertToPlanes(isa, src + i * 3, dst, n, lr, lg, lb);
        else
            MP_patchDeinterleave<4>(isa, work + i * 4, dst, n);
    }
    // R, G, B, L of pixel (ix, iy).
    void pixel(int iy, int ix, float* out) const
    {
        const long i = long(iy) * W + ix;
        if (!src) {
            std::memcpy(out, work + i * 4, 4 * sizeof(float));
            return;
        }
        const uint16_t* px = src + i * 3;
        out[0] = px[0] * MP_SAMPLE_SCALE;
        out[1] = px[1] * MP_SAMPLE_SCALE;
        out[2] = px[2] * MP_SAMPLE_SCALE;
        out[3] = lr * out[0] + lg * out[1] + lb * out[2];
    }
};

// Copies rectangle [fx0, fx0 + tw) x [fy0, fy0 + th) of the image with a margin
// of M into the four planes; positions outside the image become 0.
void fillPlanes(TaskTiles& tt, MP_PatchIsa isa, int qs, const PlaneSource& ps, int H, int fx0, int fy0, int tw,
                int th, int M)
{
    const int cols = tw + 2 * M, rows = th + 2 * M, W = ps.W;
    float* pl = tt.buf.planes[0];
    float* pr = tt.buf.planes[1];
    float* pg = tt.buf.planes[2];
    float* pb = tt.buf.planes[3];
    for (int r = 0; r < rows; ++r) {
        const int iy = fy0 - M + r;
        float* ol = pl + long(r) * qs;
        float* orr = pr + long(r) * qs;
        float* og = pg + long(r) * qs;
        float* ob = pb + long(r) * qs;
        if (iy < 0 || iy >= H) {
            std::memset(ol, 0, sizeof(float) * cols);
            std::memset(orr, 0, sizeof(float) * cols);
            std::memset(og, 0, sizeof(float) * cols);
            std::memset(ob, 0, sizeof(float) * cols);
            continue;
        }
        const int ix0 = fx0 - M;
        const int ca = ix0 < 0 ? -ix0 : 0;
        const int cb = ix0 + cols > W ? W - ix0 : cols;
        for (int c = 0; c < ca; ++c)
            ol[c] = orr[c] = og[c] = ob[c] = 0.f;
        float* const dst[4] = {orr + ca, og + ca, ob + ca, ol + ca};
        ps.row(isa, iy, ix0 + ca, cb - ca, dst);
        for (int c = cb; c < cols; ++c)
            ol[c] = orr[c] = og[c] = ob[c] = 0.f;
    }
}

// The same for transposed planes: plane row r holds image column fx0 - M + r
// over the rows fy0 - M .. fy0 + th + M - 1 (the tile is at most TILE_H wide).
void fillPlanesTransposed(TaskTiles& tt, int qs, const PlaneSource& ps, int H, int fx0, int fy0, int tw, int th,
                          int M)
{
    const int prow = tw + 2 * M, pcol = th + 2 * M, W = ps.W;
    float* pl[4] = {tt.buf.planes[1], tt.buf.planes[2], tt.buf.planes[3], tt.buf.planes[0]}; // R, G, B, L
    for (int c = 0; c < pcol; ++c) {
        const int iy = fy0 - M + c;
        const bool rowInside = iy >= 0 && iy < H;
        for (int r = 0; r < prow; ++r) {
            const int ix = fx0 - M + r;
            const long o = long(r) * qs + c;
            float px[4] = {0.f, 0.f, 0.f, 0.f};
            if (rowInside && ix >= 0 && ix < W)
                ps.pixel(iy, ix, px);
            pl[0][o] = px[0];
            pl[1][o] = px[1];
            pl[2][o] = px[2];
            pl[3][o] = px[3];
        }
    }
}

// One tile: the tile road for its rectangle (transposed planes for a narrow
// band), the general rule for the rest.
template <bool Full, bool T>
void processTile(const Composer& cmp, const MP_PatchShape& s, const MP_PatchWeights& pw, TaskTiles& tt,
                 MP_PatchIsa isa, const PlaneSource& ps, int x0, int x1, int y0, int y1)
{
    const MP_PatchTile tile = MP_patchSplitTile(s, x0, x1, y0, y1);
    const bool road = tt.ok && tile.fx0 < tile.fx1 && tile.fy0 < tile.fy1;
    if (road) {
        const int iw = tile.fx1 - tile.fx0, ih = tile.fy1 - tile.fy0, M = s.L + s.K;
        // Plane terms: a plane row is an image row, or an image column when transposed.
        const int tw = T ? ih : iw, th = T ? iw : ih;
        const int qs = tw + 2 * M; // this tile's row stride
        if constexpr (T)
            fillPlanesTransposed(tt, qs, ps, s.H, tile.fx0, tile.fy0, iw, ih, M);
        else
            fillPlanes(tt, isa, qs, ps, s.H, tile.fx0, tile.fy0, iw, ih, M);
        float* acc = tt.acc;
        const size_t n = tt.accFloats;
        uint16_t* dst0 = cmp.dest + (size_t(tile.fy0) * size_t(s.W) + size_t(tile.fx0)) * 3;
        LumSink<!Full, T> sink{acc, acc + n, acc + 2 * n, acc + 3 * n, tt.buf.planes[0], tt.buf.planes[1],
                               tt.buf.planes[2], tt.buf.planes[3], qs, M, tw, dst0, s.W * 3, acc + 4 * n};
        MP_PatchTileArgs a{};
        a.q[0] = tt.buf.planes[0];
        a.qs = qs;
        a.nq = 1;
        a.fx0 = T ? tile.fy0 : tile.fx0;
        a.fy0 = T ? tile.fx0 : tile.fy0;
        a.tw = tw;
        a.th = th;
        a.shape = T ? MP_PatchShape{s.H, s.W, s.K, s.L} : s;
        a.weights = &pw;
        a.table = MP_temp_table;
        a.work = tt.buf.work;
        a.transposed = T;
        const long origin = long(M) * qs + M;
        const float* colour[3] = {sink.r + origin, sink.g + origin, sink.b + origin};
        float* const sums[4] = {sink.sw, sink.sr, sink.sg, sink.sb};
        if (!tt.paired || !MP_patchPairedRun(isa, a, colour, sums, tt.paired, sink)) {
            // The per-offset road adds to the sums; the paired road writes them.
            for (int k = 0; k < 4; ++k)
                std::memset(sums[k], 0, sizeof(float) * size_t(th) * size_t(qs));
            MP_patchTileRun<1>(isa, a, sink);
        }
        for (int y = 0; y < th && Full; ++y)
            for (int x = 0; x < tw; ++x) {
                const int ix = tile.fx0 + (T ? y : x), iy = tile.fy0 + (T ? x : y);
                const size_t i = size_t(y) * size_t(qs) + size_t(x);
                cmp.pixel<Full>(ix, iy,
                                [&] { return LumFamily::Sums{sink.sw[i], sink.sr[i], sink.sg[i], sink.sb[i]}; });
            }
    }
    MP_patchForEachGeneralPixel(tile, road, x0, x1, y0, y1,
                                [&](int x, int y) { generalPixel<Full>(cmp, s, pw, x, y); });
}

// A main-pass worker: the tiles of its band that belong to this task.
template <int K, bool Full> void worker(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    const int tasks = t.extra1 > 0 ? t.extra1 : 1;
    const int j = t.extra0;
    const int bandBegin = t.xfrom - j;
    const MP_PatchShape s{v.sizex, v.sizey, clampInt(K, 0, MAX_K), clampInt(v.L, 0, MAX_L)};
    MP_PatchWeights pw;
    pw.build(s.K, v.a);
    const Composer cmp{v, t.params, static_cast<const float*>(v.scratch), static_cast<uint16_t*>(v.dest)};
    TaskTiles tt(s.K, s.L);
    if (!tt.ok && v.frame > 0) {
        // The working image holds only the frame: the stage runs again with all of it.
        if (v.roadFailed)
            v.roadFailed->store(1, std::memory_order_relaxed);
        return;
    }
    const PlaneSource ps{cmp.work, v.frame > 0 ? static_cast<const uint16_t*>(v.source) : nullptr, t.params->lumr,
                         t.params->lumg, t.params->lumb, s.W};
    // A band at most TILE_H columns wide takes tall tiles with transposed planes,
    // so the vector loops still run along TILE_W values.
    const bool narrow = t.xto - bandBegin <= TILE_H;
    const MP_PatchBandTiles tiles(bandBegin, t.xto, v.rowBegin, v.rowEnd >= 0 ? v.rowEnd : v.sizey,
                                  narrow ? TILE_W : TILE_H);
    // Shared: the next unclaimed tile of the band; else every T-th tile.
    std::atomic<int32_t>* claim = v.tileClaim ? v.tileClaim + bandBegin : nullptr;
    const auto next = [&](int i) { return claim ? int(claim->fetch_add(1, std::memory_order_relaxed)) : i + tasks; };
    for (int i = claim ? next(0) : j; i < tiles.count(); i = next(i)) {
        int x0, x1, y0, y1;
        tiles.tile(i, x0, x1, y0, y1);
        if (narrow)
            processTile<Full, true>(cmp, s, pw, tt, MP_PatchIsa(v.isa), ps, x0, x1, y0, y1);
        else
            processTile<Full, false>(cmp, s, pw, tt, MP_PatchIsa(v.isa), ps, x0, x1, y0, y1);
    }
}

// One task of a band of rows: the column bands one after another (the column
// bands of MP_runInterleavedColumnBands), each from its own tile counter, with
// no barrier between them: they write apart and read only the working rows or
// the source. Under load every barrier waits for the slowest wake-up.
template <MP_TaskFunc Worker> void walkColumnBands(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    const int32_t bands = v.columnBands, W = v.sizex;
    for (int32_t b = 0; b < bands; ++b) {
        int32_t x0 = int32_t(float(W) * (float(b) / float(bands)));
        int32_t x1 = b + 1 >= bands ? W : int32_t(float(W) * (float(b + 1) / float(bands)));
        x0 = x0 < 0 ? 0 : x0;
        x1 = x1 > W ? W : x1;
        if (x1 <= x0)
            continue;
        t.xfrom = x0 + t.extra0;
        t.xto = x1;
        Worker(t);
    }
}

int32_t runHost(int32_t W, int32_t H, float* source, float* dest, MP_Params* params,
                const MP_DeNoiseLumSetup& setup)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(W, H, setup.geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    return MP_runDeNoiseLumStage(W, H, reinterpret_cast<const uint16_t*>(source), reinterpret_cast<uint16_t*>(dest),
                                 params, setup);
}

int32_t g_bandRows = 0; // rows per band; 0: by memory

// Rows per band: the working rows (band and reach M above and below, 16 bytes
// a pixel) take about 96 MB, the band a multiple of the tall tiles' height so
// that tiles stay whole; a smaller image is one band. Each band costs a
// conversion wave and a main wave, and the working rows it carries over.
int32_t bandRows(int32_t W, int32_t H, int32_t M)
{
    if (g_bandRows > 0)
        return g_bandRows < H ? g_bandRows : H;
    constexpr long kWorkBytes = 96l << 20;
    long rows = (kWorkBytes / (long(W) * 16) - 2l * M) / TILE_W * TILE_W;
    if (rows < TILE_W)
        rows = TILE_W;
    return rows < H ? int32_t(rows) : H;
}

} // namespace

void MP_deNoiseLumRadii(MP_LumQuality table, int32_t q, int32_t* K, int32_t* L)
{
    q = clampInt(q, 0, 9);
    switch (table) {
    case MP_LumQuality::HD: *K = q < 2 ? 1 : 2; *L = q + 1; break;
    case MP_LumQuality::HDIter: *K = 1; *L = q + 1; break;
    case MP_LumQuality::UHD: *K = 2; *L = q + 11; break;
    }
}

float MP_deNoiseLumStrength(float p0, float ps)
{
    return (p0 * p0 * ps * 0.09f) * (1.f - std::pow(1.f - ps, 0.5f)) + 1e-6f;
}

void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    MP_patchFillTables(t.yfrom, t.yto, v.invh2, t.params, v.splineRow);
}

void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    float* work = static_cast<float*>(v.scratch);
    const float lr = t.params->lumr, lg = t.params->lumg, lb = t.params->lumb;
    const int32_t W = v.sizex, H = v.sizey, F = v.frame;
    const auto span = [&](int32_t y, int32_t x0, int32_t n) {
        const size_t i = size_t(y) * size_t(W) + size_t(x0);
        MP_patchConvertRGB48(MP_PatchIsa(v.isa), true, src + i * 3, work + i * 4, size_t(n), lr, lg, lb);
    };
    const auto convert = [&](int32_t y0, int32_t y1) {
        if (F <= 0 || 2 * F >= W) {
            const size_t n0 = size_t(y0) * size_t(W), n1 = size_t(y1) * size_t(W);
            MP_patchConvertRGB48(MP_PatchIsa(v.isa), true, src + n0 * 3, work + n0 * 4, n1 - n0, lr, lg, lb);
            return;
        }
        for (int32_t y = y0; y < y1; ++y) {
            if (y < F || y >= H - F) {
                span(y, 0, W);
            } else {
                span(y, 0, F);
                span(y, W - F, F);
            }
        }
    };
    if (!v.rowClaim) {
        convert(t.yfrom, t.yto);
        return;
    }
    // Within the stage every task takes chunks of rows (about 64 K pixels each)
    // until the image is done, whichever rows its own range names.
    const int32_t chunk = v.sizex < 65536 ? 65536 / v.sizex : 1;
    const int32_t end = v.convertEnd >= 0 ? v.convertEnd : v.sizey;
    for (int32_t y0 = v.rowClaim->fetch_add(chunk, std::memory_order_relaxed); y0 < end;
         y0 = v.rowClaim->fetch_add(chunk, std::memory_order_relaxed))
        convert(y0, y0 + chunk < end ? y0 + chunk : end);
}

void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t) { worker<1, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t) { worker<2, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t) { worker<1, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t) { worker<2, false>(t); }

void MP_deNoiseLumSetBandRows(int32_t rows) { g_bandRows = rows > 0 ? rows : 0; }

int32_t MP_runDeNoiseLumStage(int32_t W, int32_t H, const uint16_t* source, uint16_t* dest, MP_Params* params,
                              const MP_DeNoiseLumSetup& setup, bool* cancelledOut)
{
    const float p0 = MP_value(params, setup.strengthRow);
    const float ps = params->previewscalingfactor;
    const float quality = MP_value(params, setup.qualityRow);
    const MP_LayerCombo combo = MP_readLayerCombo(params, setup.layerRow);

    Values v;
    v.sizex = W;
    v.sizey = H;
    v.source = const_cast<uint16_t*>(source);
    v.dest = dest;
    v.h = MP_deNoiseLumStrength(p0, ps);
    v.invh2 = 1.f / (v.h * v.h);
    v.splineRow = setup.splineRow;
    v.isa = int32_t(MP_patchActiveIsa());
    // Work-sharing counters: one for the conversion rows, one per possible band start.
    std::atomic<int32_t> rowClaim{0}, roadFailed{0};
    std::unique_ptr<std::atomic<int32_t>[]> tileClaim(new (std::nothrow) std::atomic<int32_t>[size_t(W)]());
    v.rowClaim = &rowClaim;
    v.tileClaim = tileClaim.get();
    v.roadFailed = &roadFailed;

    const float qf = 9.f * quality + 0.1f;
    const int32_t q = qf > 0.f ? (qf < 9.f ? int32_t(qf) : 9) : 0;
    MP_deNoiseLumRadii(setup.quality, q, &v.K, &v.L);
    v.a = 1.0f;
    v.geometryrow = setup.geometryRow;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    const bool full = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // The reduced worker reads the working image only for the general rule's
    // pixels (closer than K to the border) and their windows; its tiles read the
    // source, which must then not be the destination.
    const uintptr_t bytes = uintptr_t(W) * uintptr_t(H) * 3 * sizeof(uint16_t);
    const uintptr_t from = reinterpret_cast<uintptr_t>(source), to = reinterpret_cast<uintptr_t>(dest);
    const bool apart = from + bytes <= to || to + bytes <= from;
    v.frame = !full && apart && (v.K == 1 || v.K == 2) ? 2 * v.K + v.L : 0;

    // A pixel reads the working image at most M rows above and below it.
    const int32_t M = clampInt(v.K, 0, MAX_K) + clampInt(v.L, 0, MAX_L);
    const int32_t B = bandRows(W, H, M);
    const int32_t held = B + 2 * M < H ? B + 2 * M : H;
    MP_HostBuffer rows(size_t(W) * size_t(held) * 16);
    if (!rows.ok())
        return MP_OUTOFMEMORY;
    float* const work = rows.as<float>();
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runTablePass(MP_TaskPre2_calcPixelDeNoiseLumHD, tpl);

    MP_TaskFunc task;
    if (v.K == 1)
        task = full ? MP_Task_calcPixelDeNoiseLumHDk1 : MP_Task_calcPixelDeNoiseLumHDk1Reduced;
    else
        task = full ? MP_Task_calcPixelDeNoiseLumHDk2 : MP_Task_calcPixelDeNoiseLumHDk2Reduced;
    const int32_t T = MP_taskCount();
    int32_t bands = setup.bandFactor * (W / (64 * T));
    if (bands < 1)
        bands = 1;
    const size_t rowFloats = size_t(W) * 4;
    // One band of rows (the whole image) reports progress per column band; more
    // bands run their column bands in one wave each and report per band of rows.
    const bool walk = B < H;
    MP_TaskFunc walker;
    if (v.K == 1)
        walker = full ? walkColumnBands<MP_Task_calcPixelDeNoiseLumHDk1>
                      : walkColumnBands<MP_Task_calcPixelDeNoiseLumHDk1Reduced>;
    else
        walker = full ? walkColumnBands<MP_Task_calcPixelDeNoiseLumHDk2>
                      : walkColumnBands<MP_Task_calcPixelDeNoiseLumHDk2Reduced>;
    v.columnBands = bands;
    // Converts the working rows [y0, y1) and runs the column bands over the band's rows.
    const auto convertAndRun = [&](int32_t y0, int32_t y1) {
        rowClaim.store(y0);
        v.convertEnd = y1;
        cancelled |= MP_runRowPass(MP_TaskPre1_calcPixelDeNoiseLumHD, tpl, H);
        for (int32_t x = 0; tileClaim && x < W; ++x)
            tileClaim[size_t(x)].store(0);
        if (!walk) {
            cancelled |= MP_runInterleavedColumnBands(task, tpl, W, H, bands, 1);
            return;
        }
        cancelled |= MP_runInterleavedColumnBands(walker, tpl, W, H, 1, 0);
        MP_reportProgress(1.f);
    };

    // Progress of a band: its share of the stage's.
    const float progressStart = _progressstart, progressDelta = _progressdelta;
    int32_t lo = 0, hi = 0; // the working rows held: [lo, hi)
    for (int32_t y0 = 0; y0 < H && !cancelled; y0 += B) {
        const int32_t y1 = y0 + B < H ? y0 + B : H;
        const int32_t nlo = y0 > M ? y0 - M : 0, nhi = y1 + M < H ? y1 + M : H;
        // The rows of the last band still needed move to the front; when dest is
        // the source, the band before has overwritten some of them there.
        if (hi > nlo)
            std::memmove(work, work + size_t(nlo - lo) * rowFloats, size_t(hi - nlo) * rowFloats * sizeof(float));
        const int32_t fresh = hi > nlo ? hi : nlo;
        lo = nlo;
        hi = nhi;
        // Tasks index the working rows by image row. The base lies before the
        // allocation, so it is formed as an address (GCC defines the conversion),
        // not by pointer arithmetic beyond the block; only rows [lo, hi) are read.
        v.scratch = reinterpret_cast<float*>(reinterpret_cast<uintptr_t>(work) -
                                             uintptr_t(lo) * uintptr_t(rowFloats) * sizeof(float));
        v.rowBegin = y0;
        v.rowEnd = y1;
        _progressstart = progressStart + progressDelta * (float(y0) / float(H));
        _progressdelta = progressDelta * (float(y1 - y0) / float(H));
        convertAndRun(fresh, hi);
        if (roadFailed.load() != 0 && !cancelled) {
            // A task had no tile memory: convert all of the working rows and run
            // the general rule where needed, from here on.
            v.frame = 0;
            roadFailed.store(0);
            convertAndRun(lo, hi);
        }
    }
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (cancelledOut)
        *cancelledOut = cancelled;
    return MP_SUCCESS;
}

// Each operator hands the stage its own rows.
#define MP_LUM_SETUP(word, quality, bandFactor)                                                               \
    MP_DeNoiseLumSetup{word##Rows::Sharpness, word##Rows::Quality, word##Rows::Mask, word##Rows::Layer,       \
                       word##Rows::Geometry, quality, bandFactor}

int32_t MP_calcPixelDeNoiseLumHD(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                 uint32_t, MP_Params* params)
{
    return runHost(width, height, source, dest, params, MP_LUM_SETUP(DeNoiseLumHD, MP_LumQuality::HD, 1));
}

int32_t MP_calcPixelDeNoiseLumIterHD(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                     uint32_t, MP_Params* params)
{
    return runHost(width, height, source, dest, params, MP_LUM_SETUP(DeNoiseLumIterHD, MP_LumQuality::HDIter, 5));
}

int32_t MP_calcPixelDeNoiseLumUHD(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                  uint32_t, MP_Params* params)
{
    return runHost(width, height, source, dest, params, MP_LUM_SETUP(DeNoiseLumUHD, MP_LumQuality::UHD, 5));
}

#undef MP_LUM_SETUP
