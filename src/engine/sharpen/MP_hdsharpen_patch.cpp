// The patch workers of the HD sharpen family.
//
// Every pixel is compared with the candidates of a diamond search window
// |sx| + |sy| <= S through diamond patches |dx| + |dy| <= K: a candidate's weight
// is the range-weight table (MP_temp_table) at the offset-weighted squared
// difference of the two patches, and the weighted mean of the candidates is an
// edge-preserving estimate A of the pixel. The pixel is pushed away from it:
// X + 1.2 m (X - A) on luminance patches (one weight for all three channels),
// X + m (X - A) per channel on colour patches (each channel its own weights),
// m being the masking curve (MP_temp2_table) at the pixel's luminance.
//
// One template serves both families, every patch radius and the full and the
// reduced output. Pixels whose patch lies inside the image take the vectorised
// tile road of the patch denoise (MP_patch.h) for K = 1 and 2; every other pixel
// the border form, written out here for any radius up to 20: the patch clipped
// to the image, the search window shrunk so that each candidate's clipped patch
// fits, D = sum(g d^2) x (65535 / sum g). A radius without an interior form
// (luminance: anything but the worker's own radius; colour: 0 and 3..20) takes
// the border form everywhere. The radius-3 luminance worker keeps its own patch:
// 21 offsets inside (the diamond without its four tips), and at the border rows
// the patch does not clip horizontally limited to columns -2..2.
//
// Summation order is fixed per pixel on both roads, so results never depend on
// the thread count, the tile cut or the instruction set. Table indices are capped
// at 65535, so luminance weights that sum above 1 cannot read past the tables.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/MP_calc.h"
#include "engine/denoise/MP_patch.h"
#include "engine/denoise/MP_patch_compose.h"
#include "engine/denoise/MP_patch_isa.h"
#include "engine/sharpen/MP_hdsharpen.h"

using namespace MP_patch;

namespace {

const MP_HDSharpenValues& hv(const TaskFuncParams& t) { return *static_cast<const MP_HDSharpenValues*>(t.values); }

// Luminance patches: the float image holds R, G, B, L; one weight per candidate.
struct LumaFamily {
    static constexpr int stride = 4;
    static constexpr int compared = 1; // quantities compared per candidate
    static constexpr int sumPlanes = 4;
    struct Sums {
        float sw, sr, sg, sb;
    };
    static float luminance(const float* c0, const MP_Params&) { return c0[3]; }
    static float push(float X, float A, float m, float rest)
    {
        const float s = 2.f * X - A;
        return X * rest + (s + (s - X) * 0.2f) * m;
    }
    static void mix(const float* c0, float m, float rest, const Sums& s, float* out)
    {
        const float k = 1.f / s.sw;
        out[0] = push(c0[0], s.sr * k, m, rest);
        out[1] = push(c0[1], s.sg * k, m, rest);
        out[2] = push(c0[2], s.sb * k, m, rest);
    }
    static void add(Sums& s, const float* w, const float* c)
    {
        s.sw += w[0];
        s.sr += w[0] * c[0];
        s.sg += w[0] * c[1];
        s.sb += w[0] * c[2];
    }
    static Sums at(float* const* p, size_t i) { return Sums{p[0][i], p[1][i], p[2][i], p[3][i]}; }
};

// Colour patches: the float image holds R, G, B; each channel its own weights.
struct ChromaFamily {
    static constexpr int stride = 3;
    static constexpr int compared = 3;
    static constexpr int sumPlanes = 6;
    struct Sums {
        float N[3];
        float A[3];
    };
    static float luminance(const float* c0, const MP_Params& p)
    {
        return p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
    }
    static void mix(const float* c0, float m, float rest, const Sums& s, float* out)
    {
        for (int c = 0; c < 3; ++c)
            out[c] = c0[c] * rest + (2.f * c0[c] - s.A[c] / s.N[c]) * m;
    }
    static void add(Sums& s, const float* w, const float* c)
    {
        for (int q = 0; q < 3; ++q) {
            s.N[q] += w[q];
            s.A[q] += w[q] * c[q];
        }
    }
    static Sums at(float* const* p, size_t i)
    {
        return Sums{{p[0][i], p[1][i], p[2][i]}, {p[3][i], p[4][i], p[5][i]}};
    }
};

constexpr int kMaxG = 20;                                       // largest patch radius of any worker
constexpr int kGN = 2 * kMaxG + 1;
constexpr int kMaxOffsets = 2 * kMaxG * kMaxG + 2 * kMaxG + 1; // the diamond of radius 20

// Offset weights g(dx, dy) = exp(-(dx^2 + dy^2) / sigma^2), |dx|, |dy| <= 20.
struct OffsetWeights {
    float g[kGN * kGN];
    explicit OffsetWeights(float sigma)
    {
        const float inv = 1.f / (sigma * sigma);
        for (int dy = -kMaxG; dy <= kMaxG; ++dy)
            for (int dx = -kMaxG; dx <= kMaxG; ++dx)
                g[(dy + kMaxG) * kGN + dx + kMaxG] = expf(-float(dx * dx + dy * dy) * inv);
    }
    float at(int dx, int dy) const { return g[(dy + kMaxG) * kGN + dx + kMaxG]; }
};

// One pixel's patch: its clipped extents, its offsets (as pixel-index steps) with
// their weights, and the factor that turns sum(w d^2) into the table index.
struct PatchList {
    int top = 0, bottom = 0, left = 0, right = 0;
    int n = 0;
    float norm = 1.f;
    long step[kMaxOffsets];
    float w[kMaxOffsets];
};

// Border form: the diamond clipped to the image, raw weights, norm 65535 / sum g.
// k3Rows: a row the patch does not clip at the sides takes at most columns -2..2.
void borderPatch(PatchList& p, const OffsetWeights& ow, int W, int H, int K, bool k3Rows, int x, int y)
{
    p.top = (y - K > 0 ? y - K : 0) - y;
    p.bottom = (y + K < H - 1 ? y + K : H - 1) - y;
    p.left = -K > -x ? -K : -x;
    p.right = K < W - 1 - x ? K : W - 1 - x;
    const bool sidesWhole = p.left == -K && p.right == K;
    float gsum = 0.f;
    p.n = 0;
    for (int dy = p.top; dy <= p.bottom; ++dy) {
        const int half = K - (dy < 0 ? -dy : dy);
        int a = -half > p.left ? -half : p.left;
        int b = half < p.right ? half : p.right;
        if (k3Rows && sidesWhole) {
            a = a > -2 ? a : -2;
            b = b < 2 ? b : 2;
        }
        for (int dx = a; dx <= b; ++dx) {
            p.step[p.n] = long(dy) * W + dx;
            p.w[p.n] = ow.at(dx, dy);
            gsum += p.w[p.n];
            ++p.n;
        }
    }
    p.norm = 65535.f / gsum;
}

// Interior form of the radius-3 luminance patch: the diamond without its four
// tips, weights g x 65535 / G pre-normalised over those 21 offsets.
void k3InteriorPatch(PatchList& p, const OffsetWeights& ow, int W)
{
    p.top = p.left = -3;
    p.bottom = p.right = 3;
    float G = 0.f;
    p.n = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        const int half = 3 - (dy < 0 ? -dy : dy);
        for (int dx = -half; dx <= half; ++dx) {
            if ((dx == 0 && (dy == 3 || dy == -3)) || (dy == 0 && (dx == 3 || dx == -3)))
                continue;
            p.step[p.n] = long(dy) * W + dx;
            p.w[p.n] = ow.at(dx, dy);
            G += p.w[p.n];
            ++p.n;
        }
    }
    for (int i = 0; i < p.n; ++i)
        p.w[i] = p.w[i] * 65535.f / G;
    p.norm = 1.f;
}

// The search window of pixel (x, y) for patch p: for every candidate (rows, then
// columns, ascending) the Fam::compared weights go to sink(candidate index, w).
template <class Fam, class Sink>
inline void searchWindow(const PatchList& p, int W, int H, int S, int x, int y, const float* img, const int* qoff,
                         Sink&& sink)
{
    constexpr int C = Fam::stride, NQ = Fam::compared;
    const int syA = (y - S + p.top > 0 ? y - S + p.top : 0) - p.top - y;
    const int syB = (y + S + p.bottom < H - 1 ? y + S + p.bottom : H - 1) - y - p.bottom;
    const long base = long(y) * W + x;
    float w[NQ];
    for (int sy = syA; sy <= syB; ++sy) {
        const int d = S - (sy < 0 ? -sy : sy);
        const int sxA = -d > -(x + p.left) ? -d : -(x + p.left);
        const int sxB = d < W - 1 - x - p.right ? d : W - 1 - x - p.right;
        for (int sx = sxA; sx <= sxB; ++sx) {
            const long cand = base + long(sy) * W + sx;
            for (int q = 0; q < NQ; ++q) {
                float sum = 0.f;
                for (int i = 0; i < p.n; ++i) {
                    const float diff = img[(cand + p.step[i]) * C + qoff[q]] - img[(base + p.step[i]) * C + qoff[q]];
                    sum += p.w[i] * (diff * diff);
                }
                w[q] = MP_temp_table[indexOf(sum * p.norm)];
            }
            sink(cand, static_cast<const float*>(w));
        }
    }
}

// What one task reads, set up once.
template <class Fam> struct WorkerContext {
    const MP_HDSharpenValues& v;
    const float* img;
    int W, H, K, S;
    bool road;    // K = 1 or 2 with an interior form: the tile road for inside patches
    bool k3;      // the radius-3 luminance patch
    MP_PatchShape shape;
    MP_PatchWeights pw;
    OffsetWeights ow;
    MP_PatchComposer<Fam> cmp;
    MP_PatchIsa isa;

    WorkerContext(const MP_HDSharpenValues& values, const MP_Params* params, int K_, int S_)
        : v(values), img(values.float_image), W(values.sizex), H(values.sizey), K(K_), S(S_), road(false),
          k3(false), shape{W, H, K_, S_}, ow(values.patch_sigma),
          cmp{values, params, values.float_image, static_cast<uint16_t*>(values.dest)},
          isa(MP_PatchIsa(values.isa))
    {
        pw.build(K_ <= MAX_K ? K_ : MAX_K, values.patch_sigma);
    }
};

template <class Fam, bool Full> void generalPixel(const WorkerContext<Fam>& c, PatchList& patch, const PatchList& k3in,
                                                  int x, int y)
{
    static constexpr int kQ[3] = {Fam::compared == 1 ? 3 : 0, 1, 2};
    c.cmp.template pixel<Full>(x, y, [&] {
        const bool interior =
            c.k3 && x - c.S - c.K >= 0 && x + c.S + c.K <= c.W - 1 && y - c.S - c.K >= 0 && y + c.S + c.K <= c.H - 1;
        if (!interior)
            borderPatch(patch, c.ow, c.W, c.H, c.K, c.k3, x, y);
        typename Fam::Sums s{};
        searchWindow<Fam>(interior ? k3in : patch, c.W, c.H, c.S, x, y, c.img, kQ,
                          [&](long cand, const float* w) { Fam::add(s, w, c.img + cand * Fam::stride); });
        return s;
    });
}

// The tile road's sink: per tile pixel the sums of the family, in planes of the
// tile's stride qs; every finished strip of rows is composed into the destination.
template <class Fam, bool Full> struct TileSink {
    float* sum[Fam::sumPlanes];
    const float* col[3]; // R, G, B planes of the tile (margin M)
    int qs, M, tw, fx0, fy0;
    const MP_PatchComposer<Fam>* cmp;

    __attribute__((always_inline)) static inline void addChannel(const float* __restrict w,
                                                                 const float* __restrict c, float* __restrict n,
                                                                 float* __restrict a, int xa, int xb)
    {
        for (int x = xa; x < xb; ++x) {
            n[x] += w[x];
            a[x] += w[x] * c[x];
        }
    }
    // Weights w[q] + wOff for the sums at plane position a, candidate colours at c.
    __attribute__((always_inline)) inline void add(const float* const* w, long wOff, long c, long a, int xa, int xb)
    {
        if constexpr (Fam::compared == 1)
            MP_patchAddWeightedRGB(w[0] + wOff, col[0] + c, col[1] + c, col[2] + c, sum[0] + a, sum[1] + a,
                                   sum[2] + a, sum[3] + a, xa, xb);
        else
            for (int q = 0; q < 3; ++q)
                addChannel(w[q] + wOff, col[q] + c, sum[q] + a, sum[3 + q] + a, xa, xb);
    }
    __attribute__((always_inline)) inline void accumulate(int y, int dx, int dy, int xa, int xb,
                                                          const float* const* w)
    {
        add(w, 0, long(M + y + dy) * qs + M + dx, long(y) * qs, xa, xb);
    }
    __attribute__((always_inline)) inline void accumulateRows(int y0, int y1, int dx, int dy, const float* const* w)
    {
        const long a = long(y0) * qs;
        add(w, a, long(M + y0 + dy) * qs + M + dx, a, 0, (y1 - y0 - 1) * qs + tw);
    }
    void finish(int y0, int y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < tw; ++x) {
                const size_t i = size_t(y) * size_t(qs) + size_t(x);
                cmp->template pixel<Full>(fx0 + x, fy0 + y, [&] { return Fam::at(sum, i); });
            }
    }
};

// Copies rectangle [fx0, fx0 + tw) x [fy0, fy0 + th) of the float image (C floats
// per pixel) with a margin of M into C planes of stride qs; outside the image 0.
template <int C>
void fillPlanes(float* const* planes, MP_PatchIsa isa, int qs, const float* img, int W, int H, int fx0, int fy0,
                int tw, int th, int M)
{
    const int cols = tw + 2 * M, ix0 = fx0 - M;
    const int ca = ix0 < 0 ? -ix0 : 0;
    const int cb = ix0 + cols > W ? W - ix0 : cols;
    for (int r = 0; r < th + 2 * M; ++r) {
        const int iy = fy0 - M + r;
        float* row[C];
        for (int c = 0; c < C; ++c)
            row[c] = planes[c] + long(r) * qs;
        if (iy < 0 || iy >= H) {
            for (int c = 0; c < C; ++c)
                std::memset(row[c], 0, sizeof(float) * size_t(cols));
            continue;
        }
        for (int c = 0; c < C; ++c) {
            std::memset(row[c], 0, sizeof(float) * size_t(ca));
            std::memset(row[c] + cb, 0, sizeof(float) * size_t(cols - cb));
            row[c] += ca;
        }
        MP_patchDeinterleave<C>(isa, img + (long(iy) * W + ix0 + ca) * C, row, cb - ca);
    }
}

// Per-task memory of the tile road (the pool thread's scratch).
template <class Fam> struct TaskTiles {
    MP_PatchTileBuffers buf;
    size_t accFloats = 0;
    bool ok = false;
    TaskTiles(int M, int K)
    {
        accFloats = size_t(TILE_H) * size_t(TILE_W + 2 * M);
        ok = buf.allocate(Fam::stride, M, K, Fam::compared, Fam::sumPlanes * accFloats, true);
    }
};

// One tile: the tile road for the pixels whose patch lies inside the image (when
// the radius has an interior form), the border form for the rest.
template <class Fam, bool Full>
void processTile(const WorkerContext<Fam>& c, TaskTiles<Fam>* tt, PatchList& patch, const PatchList& k3in, int x0,
                 int x1, int y0, int y1)
{
    const MP_PatchTile tile = MP_patchSplitTile(c.shape, x0, x1, y0, y1);
    const bool road = c.road && tt && tt->ok && tile.fx0 < tile.fx1 && tile.fy0 < tile.fy1;
    if (road) {
        const int tw = tile.fx1 - tile.fx0, th = tile.fy1 - tile.fy0, M = c.S + c.K;
        const int qs = tw + 2 * M;
        fillPlanes<Fam::stride>(tt->buf.planes, c.isa, qs, c.img, c.W, c.H, tile.fx0, tile.fy0, tw, th, M);
        TileSink<Fam, Full> sink{};
        for (int k = 0; k < Fam::sumPlanes; ++k) {
            sink.sum[k] = tt->buf.extra + size_t(k) * tt->accFloats;
            std::memset(sink.sum[k], 0, sizeof(float) * size_t(th) * size_t(qs));
        }
        for (int k = 0; k < 3; ++k)
            sink.col[k] = tt->buf.planes[k];
        sink.qs = qs;
        sink.M = M;
        sink.tw = tw;
        sink.fx0 = tile.fx0;
        sink.fy0 = tile.fy0;
        sink.cmp = &c.cmp;
        MP_PatchTileArgs a{};
        for (int q = 0; q < Fam::compared; ++q)
            a.q[q] = tt->buf.planes[Fam::compared == 1 ? 3 : q];
        a.qs = qs;
        a.nq = Fam::compared;
        a.fx0 = tile.fx0;
        a.fy0 = tile.fy0;
        a.tw = tw;
        a.th = th;
        a.shape = c.shape;
        a.weights = &c.pw;
        a.table = MP_temp_table;
        a.work = tt->buf.work;
        MP_patchTileRun<Fam::compared>(c.isa, a, sink);
    }
    MP_patchForEachGeneralPixel(tile, road, x0, x1, y0, y1,
                                [&](int x, int y) { generalPixel<Fam, Full>(c, patch, k3in, x, y); });
}

// The per-task state shared by both walks.
template <class Fam> struct TaskState {
    WorkerContext<Fam> c;
    PatchList patch, k3in;
    std::optional<TaskTiles<Fam>> tileMem;
    TaskTiles<Fam>* tiles = nullptr;

    TaskState(const MP_HDSharpenValues& v, const MP_Params* params, int K, int S, bool road, bool k3)
        : c(v, params, K, S)
    {
        c.road = road;
        c.k3 = k3;
        if (k3)
            k3InteriorPatch(k3in, c.ow, c.W);
        if (road)
            tiles = &tileMem.emplace(S + K, K);
    }
};

// Luminance worker written for radius KW: the tiles of its column band that belong
// to it (claimed as they come within a run, else tiles j, j + T, ...), rows [yfrom, yto).
template <int KW, bool Full> void lumaWorker(TaskFuncParams t)
{
    const MP_HDSharpenValues& v = hv(t);
    const int K = clampInt(v.patch_radius, 0, 5), S = clampInt(v.search_radius, 0, 40);
    TaskState<LumaFamily> st(v, t.params, K, S, K == KW && KW <= 2, K == 3 && KW == 3);
    const int tasks = t.extra1 > 0 ? t.extra1 : 1;
    const int j = t.extra0;
    const int bandBegin = t.xfrom - j;
    const MP_PatchBandTiles tiles(bandBegin, t.xto, t.yto - t.yfrom);
    std::atomic<int32_t>* claim = v.tileClaim ? v.tileClaim + bandBegin : nullptr;
    const auto next = [&](int i) { return claim ? int(claim->fetch_add(1, std::memory_order_relaxed)) : i + tasks; };
    for (int i = claim ? next(0) : j; i < tiles.count(); i = next(i)) {
        int x0, x1, y0, y1;
        tiles.tile(i, x0, x1, y0, y1);
        processTile<LumaFamily, Full>(st.c, st.tiles, st.patch, st.k3in, x0, x1, y0 + t.yfrom, y1 + t.yfrom);
    }
}

// Colour worker: whole rows [yfrom, yto) in tiles.
template <bool Full> void chromaWorker(TaskFuncParams t)
{
    const MP_HDSharpenValues& v = hv(t);
    const int K = clampInt(v.patch_radius, 0, kMaxG), S = clampInt(v.search_radius, 0, 20);
    TaskState<ChromaFamily> st(v, t.params, K, S, K == 1 || K == 2, false);
    for (int y0 = t.yfrom; y0 < t.yto; y0 += TILE_H) {
        const int y1 = y0 + TILE_H < t.yto ? y0 + TILE_H : t.yto;
        for (int x0 = 0; x0 < v.sizex; x0 += TILE_W)
            processTile<ChromaFamily, Full>(st.c, st.tiles, st.patch, st.k3in, x0,
                                            x0 + TILE_W < v.sizex ? x0 + TILE_W : v.sizex, y0, y1);
    }
}

} // namespace

void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams t) { lumaWorker<1, true>(t); }
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams t) { lumaWorker<2, true>(t); }
void MP_Task_calcPixelHDLumSharpenk3(TaskFuncParams t) { lumaWorker<3, true>(t); }
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t) { lumaWorker<1, false>(t); }
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t) { lumaWorker<2, false>(t); }
void MP_Task_calcPixelHDLumSharpenk3Reduced(TaskFuncParams t) { lumaWorker<3, false>(t); }
void MP_Task_calcPixelHDSharpen(TaskFuncParams t) { chromaWorker<true>(t); }
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams t) { chromaWorker<false>(t); }
