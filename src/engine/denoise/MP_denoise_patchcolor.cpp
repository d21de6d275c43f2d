// Patch-based colour denoise ("Entrauschen Chrominance (HD)"): the colour
// counterpart of the luminance patch denoise.
//
// The same non-local-means filter (diamond search window, diamond patches,
// offset weights, quantised distance, similarity table, blend curve, layer blend
// and selective-area mask), with one difference: every colour channel is
// compared and weighed on its own. A candidate gets three patch distances and
// three weights, and each output channel is the weighted mean of that channel
// over the candidates, so a candidate may count fully in one channel and not at
// all in another.
//
// The host runs a table pass, a conversion pass into the working image (R, G, B
// as floats in the scratch buffer) and the main pass in bands of contiguous rows
// (16 rows per task). A task walks its rows in tiles; the pixels whose patch lies
// inside the image take the vectorised tile road of MP_patch.h with the three
// channel planes as its three quantities, the rest the general clipped rule.
// The tile memory of every task is allocated once per run by the host.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_patch.h"
#include "engine/denoise/MP_patch_compose.h"
#include "engine/denoise/MP_patch_isa.h"

using namespace MP_patch;

namespace {

constexpr int kSplineRow = DeNoiseHDRows::Mask;
constexpr int kLayerRow = DeNoiseHDRows::Layer;
constexpr int kGeometryRow = DeNoiseHDRows::Geometry;
constexpr int kMaxRadius = 20; // K and L are clamped to 0..20 by the workers

struct ColorValues : MP_HostValues {
    float a = 1.f;      // offset-weight spread
    float invh2 = 0.f;  // 1 / h^2
    int32_t K = 1;      // patch radius
    int32_t L = 1;      // search radius
    int32_t isa = 0;    // instruction set of the tile road
    float* tileMem = nullptr;  // per-task tile memory, tileFloats floats per task
    size_t tileFloats = 0;
};

inline int32_t clampedRadius(int32_t r, int32_t limit) { return clampInt(clampInt(r, 0, kMaxRadius), 0, limit); }

// The colour family's output: the working image holds R, G, B; each channel is
// filtered on its own (its weights N and weighted sums A), and the blend curve
// reads the luminance of the base pixel.
struct ColorFamily {
    static constexpr int stride = 3;
    struct Sums {
        float N[3];
        float A[3];
    };
    static float luminance(const float* c0, const MP_Params& p)
    {
        return p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
    }
    static void mix(const float* c0, float blend, float rest, const Sums& s, float* out)
    {
        for (int c = 0; c < 3; ++c)
            out[c] = (s.A[c] / s.N[c]) * blend + c0[c] * rest;
    }
};
using Composer = MP_PatchComposer<ColorFamily>;

// Tile-road sink: per tile pixel and channel the sums of w and of w x channel.
struct ColorSink {
    float* N[3];
    float* A[3];
    const float* plane[3]; // channel planes of the tile (margin M)
    int qs, M, tw;

    __attribute__((always_inline)) inline void accumulate(int y, int dx, int dy, int xa, int xb,
                                                          const float* const* w)
    {
        const long c = long(M + y + dy) * qs + M + dx;
        for (int q = 0; q < 3; ++q) {
            const float* __restrict wq = w[q];
            const float* __restrict cq = plane[q] + c;
            float* __restrict n = N[q] + long(y) * tw;
            float* __restrict a = A[q] + long(y) * tw;
            for (int x = xa; x < xb; ++x) {
                n[x] += wq[x];
                a[x] += wq[x] * cq[x];
            }
        }
    }
};

template <bool Full>
void generalPixel(const Composer& cmp, const MP_PatchShape& s, const MP_PatchWeights& pw, int x, int y)
{
    cmp.pixel<Full>(x, y, [&] {
        ColorFamily::Sums sum{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}};
        static const int kQ[3] = {0, 1, 2};
        const float* work = cmp.work;
        const int W = s.W;
        MP_patchGeneralPixel<3>(s, pw, x, y, work, 3, kQ, MP_temp_table, [&](int cx, int cy, const float* w) {
            const float* c = work + (size_t(cy) * size_t(W) + size_t(cx)) * 3;
            for (int q = 0; q < 3; ++q) {
                sum.N[q] += w[q];
                sum.A[q] += w[q] * c[q];
            }
        });
        return sum;
    });
}

// Layout of one task's tile memory: three channel planes with margin, the tile
// loop's scratch and six accumulator planes.
struct TileLayout {
    int qs;
    size_t planeFloats, workFloats, accFloats;
    TileLayout(int M, int K)
        : qs(TILE_W + 2 * M), planeFloats(size_t(TILE_W + 2 * M) * size_t(TILE_H + 2 * M)),
          workFloats(MP_patchTileWorkFloats(TILE_W, TILE_H, K, 3)), accFloats(size_t(6) * TILE_W * TILE_H)
    {
    }
    size_t total() const { return 3 * planeFloats + workFloats + accFloats; }
};

void fillPlanes(float* const* planes, int qs, const float* work, int W, int H, int fx0, int fy0, int tw, int th,
                int M)
{
    const int cols = tw + 2 * M, rows = th + 2 * M;
    for (int r = 0; r < rows; ++r) {
        const int iy = fy0 - M + r;
        float* o[3] = {planes[0] + long(r) * qs, planes[1] + long(r) * qs, planes[2] + long(r) * qs};
        if (iy < 0 || iy >= H) {
            for (int q = 0; q < 3; ++q)
                std::memset(o[q], 0, sizeof(float) * size_t(cols));
            continue;
        }
        const int ix0 = fx0 - M;
        const int ca = ix0 < 0 ? -ix0 : 0;
        const int cb = ix0 + cols > W ? W - ix0 : cols;
        for (int c = 0; c < ca; ++c)
            o[0][c] = o[1][c] = o[2][c] = 0.f;
        const float* src = work + (long(iy) * W + ix0) * 3;
        for (int c = ca; c < cb; ++c) {
            o[0][c] = src[long(c) * 3 + 0];
            o[1][c] = src[long(c) * 3 + 1];
            o[2][c] = src[long(c) * 3 + 2];
        }
        for (int c = cb; c < cols; ++c)
            o[0][c] = o[1][c] = o[2][c] = 0.f;
    }
}

template <bool Full>
void processTile(const Composer& cmp, const MP_PatchShape& s, const MP_PatchWeights& pw, float* mem,
                 const TileLayout& lay, MP_PatchIsa isa, int x0, int x1, int y0, int y1)
{
    const MP_PatchTile tile = MP_patchSplitTile(s, x0, x1, y0, y1);
    const bool road = tile.fx0 < tile.fx1 && tile.fy0 < tile.fy1;
    if (road) {
        const int tw = tile.fx1 - tile.fx0, th = tile.fy1 - tile.fy0, M = s.L + s.K;
        float* planes[3] = {mem, mem + lay.planeFloats, mem + 2 * lay.planeFloats};
        float* work = mem + 3 * lay.planeFloats;
        float* acc = work + lay.workFloats;
        fillPlanes(planes, lay.qs, cmp.work, s.W, s.H, tile.fx0, tile.fy0, tw, th, M);
        const size_t n = size_t(tw) * size_t(th);
        std::memset(acc, 0, sizeof(float) * 6 * n);
        ColorSink sink{{acc, acc + n, acc + 2 * n}, {acc + 3 * n, acc + 4 * n, acc + 5 * n},
                       {planes[0], planes[1], planes[2]}, lay.qs, M, tw};
        MP_PatchTileArgs a{};
        for (int q = 0; q < 3; ++q)
            a.q[q] = planes[q];
        a.qs = lay.qs;
        a.nq = 3;
        a.fx0 = tile.fx0;
        a.fy0 = tile.fy0;
        a.tw = tw;
        a.th = th;
        a.shape = s;
        a.weights = &pw;
        a.table = MP_temp_table;
        a.work = work;
        MP_patchTileRun<3>(isa, a, sink);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const size_t i = size_t(y) * size_t(tw) + size_t(x);
                cmp.pixel<Full>(tile.fx0 + x, tile.fy0 + y, [&] {
                    return ColorFamily::Sums{{sink.N[0][i], sink.N[1][i], sink.N[2][i]},
                                             {sink.A[0][i], sink.A[1][i], sink.A[2][i]}};
                });
            }
    }
    MP_patchForEachGeneralPixel(tile, road, x0, x1, y0, y1,
                                [&](int x, int y) { generalPixel<Full>(cmp, s, pw, x, y); });
}

template <bool Full> void rows(TaskFuncParams t)
{
    const ColorValues& v = *static_cast<const ColorValues*>(t.values);
    const MP_PatchShape s{v.sizex, v.sizey, clampedRadius(v.K, MAX_K), clampedRadius(v.L, MAX_L)};
    MP_PatchWeights pw;
    pw.build(s.K, v.a);
    const Composer cmp{v, t.params, static_cast<const float*>(v.scratch), static_cast<uint16_t*>(v.dest)};
    const TileLayout lay(s.L + s.K, s.K);
    float* mem = v.tileMem + v.tileFloats * size_t(t.extra0);
    for (int y0 = t.yfrom; y0 < t.yto; y0 += TILE_H) {
        const int y1 = y0 + TILE_H < t.yto ? y0 + TILE_H : t.yto;
        for (int x0 = 0; x0 < v.sizex; x0 += TILE_W) {
            const int x1 = x0 + TILE_W < v.sizex ? x0 + TILE_W : v.sizex;
            processTile<Full>(cmp, s, pw, mem, lay, MP_PatchIsa(v.isa), x0, x1, y0, y1);
        }
    }
}

} // namespace

void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams t)
{
    const ColorValues& v = *static_cast<const ColorValues*>(t.values);
    MP_patchFillTables(t.yfrom, t.yto, v.invh2, t.params, kSplineRow);
}

void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams t)
{
    const ColorValues& v = *static_cast<const ColorValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    float* work = static_cast<float*>(v.scratch);
    const size_t n0 = size_t(t.yfrom) * size_t(v.sizex) * 3, n1 = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = n0; i < n1; ++i)
        work[i] = src[i] * MP_SAMPLE_SCALE;
}

void MP_Task_calcPixelDeNoiseHD(TaskFuncParams t) { rows<true>(t); }
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams t) { rows<false>(t); }

int32_t MP_calcPixelDeNoiseHD(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const float p0 = MP_value(params, DeNoiseHDRows::Sharpness);
    const float ps = params->previewscalingfactor;
    const float quality = MP_value(params, DeNoiseHDRows::Quality);
    const MP_LayerCombo combo = MP_readLayerCombo(params, kLayerRow);

    float* work = static_cast<float*>(MP_UpdateBuffer(size_t(W) * 3 * size_t(H) * 4));
    if (!work)
        return MP_OUTOFMEMORY;

    ColorValues v;
    const float qf = 9.f * quality + 0.1f;
    const int32_t q = qf > 0.f ? (qf < 9.f ? int32_t(qf) : 9) : 0;
    v.K = q < 2 ? 1 : 2;
    v.L = q + 1;
    const int32_t T = MP_taskCount();
    const TileLayout lay(clampedRadius(v.L, MAX_L) + clampedRadius(v.K, MAX_K), clampedRadius(v.K, MAX_K));
    v.tileFloats = lay.total();
    v.tileMem = static_cast<float*>(std::malloc(v.tileFloats * size_t(T) * sizeof(float)));
    if (!v.tileMem)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, kGeometryRow, params) != 0) {
        std::free(v.tileMem);
        return MP_OUTOFMEMORY;
    }

    v.sizex = W;
    v.sizey = H;
    v.source = source;
    v.dest = dest;
    v.scratch = work;
    const float h = (p0 * p0 * ps * 0.27f) * (1.f - std::pow(1.f - ps, 0.5f)) + 1e-6f;
    v.invh2 = 1.f / (h * h);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(MP_TaskPre2_calcPixelDeNoiseHD, tpl);
    MP_runRowPass(MP_TaskPre1_calcPixelDeNoiseHD, tpl, H);

    v.a = 1.0f;
    v.geometryrow = kGeometryRow;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.isa = int32_t(MP_patchActiveIsa());
    const MP_TaskFunc task = MP_needsFullWorker(combo.layertype, combo.layeropa, params)
                                 ? MP_Task_calcPixelDeNoiseHD
                                 : MP_Task_calcPixelDeNoiseHDReduced;

    // Bands of 16 rows per task; progress after every fourth band (every band
    // above quality 4), and always after the last one.
    MP_BandPolicy bands;
    bands.rowsPerTask = 16;
    bands.progress.every = q > 4 ? 1 : 4;
    bands.progress.afterLast = true;
    MP_runRowBands(task, tpl, H, bands);
    std::free(v.tileMem);
    return MP_SUCCESS;
}
