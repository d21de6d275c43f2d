#include "engine/artistic/MP_posterize.h"

#include <cmath>
#include <cstring>

#include "engine/MP_geometry.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_artscratch.h"
#include "engine/artistic/MP_texel.h"

namespace {

float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// The table factor of a pixel: entry l = (wg G + wr R + wb B) >> 14 with the
// weights trunc(lum x 16384).
struct PosterizeOp {
    using Values = PosterizeValues;
    struct Row {
        int32_t wr, wg, wb;
        const uint16_t* row; // the source row: the full worker's effect reads the samples themselves
        Row(const Values& v, const MP_Params& p, int32_t y)
            : wr(weight(p.lumr)), wg(weight(p.lumg)), wb(weight(p.lumb)),
              row(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        static int32_t weight(float lum) { return int32_t(unit(lum) * 16384.f); }
        float factor(const uint16_t* px) const { return MP_temp_table[MP_posterizeIndex(wr, wg, wb, px)]; }
        float3 effect(int32_t x, float3) const
        {
            const uint16_t* px = row + size_t(x) * 3;
            const float f = factor(px) * (1.f / 65535.f);
            const auto scaled = [f](uint16_t c) {
                const float v = float(c) * f;
                return v < 1.f ? v : 1.f;
            };
            return float3{scaled(px[0]), scaled(px[1]), scaled(px[2])};
        }
    };
};

// The reduced worker's sample: trunc(c f), at most 65535.
inline uint16_t scaledSample(uint16_t c, float f)
{
    const float v = float(c) * f;
    return v > 65535.f ? uint16_t(65535) : uint16_t(int32_t(v));
}

// Posterize's reduced stretch of at most kChunk pixels in three loops: the table
// indices, the table reads, the scaled samples. The first and last run over
// adjacent pixels with the scalar operations and vectorise; only the reads stay
// one by one. src is a copy of the stretch, so dst may be the caller's source.
constexpr int32_t kChunk = 256;
inline __attribute__((always_inline)) void posterizeStretch(const uint16_t* __restrict src, uint16_t* __restrict dst,
                                                             int32_t n, const uint32_t* w)
{
    uint32_t index[kChunk];
    float factor[kChunk];
    const uint32_t wr = w[0], wg = w[1], wb = w[2];
    for (int32_t x = 0; x < n; ++x) {
        const uint32_t l = (wg * src[3 * x + 1] + wr * src[3 * x] + wb * src[3 * x + 2]) >> 14;
        index[x] = l < 65535u ? l : 65535u;
    }
    for (int32_t x = 0; x < n; ++x)
        factor[x] = MP_temp_table[index[x]];
    for (int32_t x = 0; x < n; ++x) {
        const float f = factor[x];
        dst[3 * x] = scaledSample(src[3 * x], f);
        dst[3 * x + 1] = scaledSample(src[3 * x + 1], f);
        dst[3 * x + 2] = scaledSample(src[3 * x + 2], f);
    }
}

// One tile of the grid per pixel: the picture shrunk n times, its hue turned by
// the tile's own amount and its saturation moved, then posterised by its luminance.
struct PopartOp {
    using Values = PopartValues;
    struct Row {
        const Values& v;
        float lr, lg, lb;
        int32_t tileRow; // r: how many k = 1..9 have y n >= k sizey
        float J;         // the sample row
        Row(const Values& values, const MP_Params& p, int32_t y) : v(values), lr(p.lumr), lg(p.lumg), lb(p.lumb)
        {
            const int32_t n = values.tilesperside;
            tileRow = tileIndex(y, n, values.sizey);
            J = sampleAt(y, n, values.sizey);
        }
        // The number of k = 1..9 with i n >= k size.
        static int32_t tileIndex(int32_t i, int32_t n, int32_t size)
        {
            int32_t c = 0;
            for (int32_t k = 1; k <= 9; ++k)
                c += int64_t(i) * n >= int64_t(k) * size;
            return c;
        }
        // i n reduced by the size while it is greater than it (exact in integers).
        static float sampleAt(int32_t i, int32_t n, int32_t size)
        {
            int64_t s = int64_t(i) * n;
            while (s > size)
                s -= size;
            return float(s);
        }
        float3 effect(int32_t x, float3) const
        {
            const int32_t n = v.tilesperside;
            const int32_t m = tileIndex(x, n, v.sizex) + n * tileRow;
            const float3 t = MP_tex2D16intBilinearSeemless(v.sizex, v.sizey, static_cast<const uint16_t*>(v.source),
                                                           sampleAt(x, n, v.sizex), J);
            // The turn of the tile, in whole turns brought into 0..1 before it is applied.
            float turn = 1.f / float(n * n) * v.colorspacing * 0.8f * float(m) - 0.4f + v.hueoffset;
            turn -= std::floor(turn);
            const float3 c = MP_adjustTexel(t, turn, v.satoffset, /*pullBack*/ false);
            // Clamped: weights that sum past 1 must not wrap the table index.
            const float li = (t.x * lr + t.y * lg + t.z * lb) * 65535.f;
            const float f = MP_temp_table[li > 0.f ? (li < 65535.f ? int32_t(li) : 65535) : 0];
            return float3{fminf(1.f, c.x * f), fminf(1.f, c.y * f), fminf(1.f, c.z * f)};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            MP_storeUnitPixel(effect(x, float3{0.f, 0.f, 0.f}), dst);
        }
    };
};

// Geometry, run record, table pass, worker choice and bands: the steps both hosts share.
template <class Values>
int32_t runPosterizeFamily(Values& v, MP_TaskFunc table, MP_TaskFunc full, MP_TaskFunc reduced, int32_t sizex,
                           int32_t sizey, float* source, void* target, int32_t layerRow, int32_t geometryRow,
                           int32_t progressEvery, MP_Params* params)
{
    if (MP_calcPrepareGeometry(sizex, sizey, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = target;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryRow;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(table, tpl);
    const MP_TaskFunc task = MP_needsFullWorker(combo.layertype, combo.layeropa, params) ? full : reduced;
    return MP_runRowBands(task, tpl, sizey, progressEvery) ? 1 : MP_SUCCESS;
}

} // namespace

int32_t MP_posterizeIndex(int32_t wr, int32_t wg, int32_t wb, const uint16_t* px)
{
    // Unsigned: three weights of up to 16384 over 16-bit samples need 32 bits.
    const uint32_t l = (uint32_t(wg) * px[1] + uint32_t(wr) * px[0] + uint32_t(wb) * px[2]) >> 14;
    return int32_t(l < 65535u ? l : 65535u);
}

float MP_posterizeStep(float steps) { return (-0.3f * unit(steps) + 0.3f) * 0.99f + 0.005f; }
float MP_popartStep(float steps) { return (0.5f - 0.5f * unit(steps)) * 0.99f + 0.005f; }
int32_t MP_popartTiles(float tiles) { return int32_t(unit(tiles) * 9.01f + 1.f); }

void MP_TaskPre1_calcPixelPosterize(TaskFuncParams t)
{
    const float q = static_cast<const PosterizeValues*>(t.values)->posterstep;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        if (i == 0) {
            MP_temp_table[0] = 0.f; // black stays black
            continue;
        }
        const float e = float(i) * 1.5259022e-05f;
        MP_temp_table[i] = (e - fmodf(e, q)) / e * 0.99f + 0.005f;
    }
}
void MP_TaskPre1_calcPixelPopart(TaskFuncParams t) { MP_TaskPre1_calcPixelPosterize(t); }
void MP_Task_calcPixelPopart(TaskFuncParams t) { MP_Task_fullRows<PopartOp>(t); }
void MP_Task_calcPixelPopartReduced(TaskFuncParams t) { MP_Task_reducedRows<PopartOp>(t); }

int32_t MP_calcPixelPosterize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                              uint32_t outbytes, MP_Params* params)
{
    return MP_posterizeHost(PosterizeTasks{MP_TaskPre1_calcPixelPosterize}, sizex, sizey, source, dest, inbytes,
                            outbytes, params);
}
int32_t MP_calcPixelPopart(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                           uint32_t outbytes, MP_Params* params)
{
    return MP_popartHost(PopartTasks{MP_TaskPre1_calcPixelPopart, MP_Task_calcPixelPopart,
                                     MP_Task_calcPixelPopartReduced},
                         sizex, sizey, source, dest, inbytes, outbytes, params);
}

void MP_Task_calcPixelPosterize(TaskFuncParams t) { MP_Task_fullRows<PosterizeOp>(t); }
__attribute__((target_clones("avx2", "default"))) void MP_Task_calcPixelPosterizeReduced(TaskFuncParams t)
{
    const PosterizeValues& v = *static_cast<const PosterizeValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const uint32_t w[3] = {uint32_t(PosterizeOp::Row::weight(t.params->lumr)),
                           uint32_t(PosterizeOp::Row::weight(t.params->lumg)),
                           uint32_t(PosterizeOp::Row::weight(t.params->lumb))};
    uint16_t in[kChunk * 3];
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x0 = 0; x0 < v.sizex; x0 += kChunk) {
            const int32_t n = v.sizex - x0 < kChunk ? v.sizex - x0 : kChunk;
            std::memcpy(in, src + base + size_t(x0) * 3, size_t(n) * 3 * sizeof(uint16_t));
            posterizeStretch(in, dst + base + size_t(x0) * 3, n, w);
        }
    }
}

int32_t MP_posterizeHost(const PosterizeTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                         uint32_t, uint32_t, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    PosterizeValues v;
    v.posterstep = MP_posterizeStep(MP_value(params, PosterizeRows::Steps));
    const int32_t r = runPosterizeFamily(v, tasks.table, MP_Task_calcPixelPosterize, MP_Task_calcPixelPosterizeReduced,
                                         sizex, sizey, source, dest, PosterizeRows::Layer, PosterizeRows::Geometry, 4,
                                         params);
    return r < 0 ? r : MP_SUCCESS;
}

int32_t MP_popartHost(const PopartTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t,
                      uint32_t outbytes, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    void* scratch = MP_rgb48Scratch(sizex, sizey, outbytes);
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    using namespace PopartRows;
    PopartValues v;
    v.tilesperside = MP_popartTiles(MP_value(params, Tiles));
    v.hueoffset = unit(MP_value(params, Hue)) - 0.5f;
    v.satoffset = 2.f * unit(MP_value(params, Saturation)) - 1.f;
    v.colorspacing = 1.f + 10.f * unit(MP_value(params, Distance));
    v.posterstep = MP_popartStep(MP_value(params, Steps));
    const int32_t r = runPosterizeFamily(v, tasks.table, tasks.full, tasks.reduced, sizex, sizey, source, scratch,
                                         Layer, Geometry, 8, params);
    // After a cancel the scratch is partly written: dest keeps what it held.
    if (r == MP_SUCCESS)
        std::memmove(dest, scratch, size_t(sizex) * size_t(sizey) * 6);
    return r < 0 ? r : MP_SUCCESS;
}
