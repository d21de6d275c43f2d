#include "engine/artistic/MP_pointilize.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_overlayblend.h"

namespace Rows = PointilizeRows;

int32_t MP_pointilizePasses(float brush, float previewscale)
{
    const float n = 1.f + brush * 49.f * previewscale * previewscale;
    // A hostile control stays within the slider's range of passes.
    return n >= 1.f ? (n < 50.f ? int32_t(n) : 50) : 1;
}

int32_t MP_pointilizeWeight(float smoothing)
{
    const float s = smoothing > 0.f ? 0.98f * powf(smoothing < 1.f ? smoothing : 1.f, 0.9f) : 0.f;
    return int32_t(s * 256.f);
}

uint16_t MP_pointilizePriority(const int32_t lum[3], const uint16_t* px)
{
    const int64_t l = (int64_t(lum[0]) * px[0] + int64_t(lum[1]) * px[1] + int64_t(lum[2]) * px[2]) >> 15;
    const int32_t spread = (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]})) >> 1;
    const int64_t v = (l > 0 ? l : 0) + spread;
    return uint16_t(v < 65535 ? v : 65535);
}

// The priority of a row's pixels in 32-bit lanes: with L = 2^15 h + l (h <= 2,
// l < 2^15) each product l p splits into 2^15 q + r, so
// (sum L p) >> 15 = sum h p + sum q + (sum r) >> 15 exactly, as the 64-bit form.
static inline __attribute__((always_inline)) void priorityRow(const uint16_t* __restrict px, uint16_t* __restrict map,
                                                              int32_t n, const uint32_t* hi, const uint32_t* lo)
{
    const uint32_t h0 = hi[0], h1 = hi[1], h2 = hi[2], l0 = lo[0], l1 = lo[1], l2 = lo[2];
    for (int32_t x = 0; x < n; ++x) {
        const uint32_t r = px[3 * x], g = px[3 * x + 1], b = px[3 * x + 2];
        const uint32_t pr = l0 * r, pg = l1 * g, pb = l2 * b;
        const uint32_t l = h0 * r + h1 * g + h2 * b + (pr >> 15) + (pg >> 15) + (pb >> 15) +
                           (((pr & 0x7fffu) + (pg & 0x7fffu) + (pb & 0x7fffu)) >> 15);
        const uint32_t mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
        const uint32_t v = l + ((mx - mn) >> 1);
        map[x] = uint16_t(v < 65535u ? v : 65535u);
    }
}

__attribute__((target_clones("avx2", "default"))) void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams t)
{
    const PointilizeValues& v = *static_cast<const PointilizeValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint32_t hi[3], lo[3];
    bool split = true;
    for (int c = 0; c < 3; ++c) {
        split &= v.lum[c] >= 0 && v.lum[c] <= 65536;
        hi[c] = uint32_t(v.lum[c]) >> 15;
        lo[c] = uint32_t(v.lum[c]) & 0x7fffu;
    }
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        if (split) {
            priorityRow(src + 3 * row, v.map + row, v.sizex, hi, lo);
            continue;
        }
        // Weights beyond the host's range take the 64-bit form.
        for (int32_t x = 0; x < v.sizex; ++x)
            v.map[row + size_t(x)] = MP_pointilizePriority(v.lum, src + 3 * (row + size_t(x)));
    }
}

// Pixels 1 .. W-2 of one inner row: each takes the colour of the first strictly
// best-rated of itself and its eight neighbours (the order settles ties), mixed
// with its own by w/256. Written as a chain of selects over adjacent pixels, so
// the compiler vectorises it; in and out are the two paint images, never one.
static inline __attribute__((always_inline)) void paintRow(const uint16_t* __restrict in, uint16_t* __restrict out,
                                                           const uint16_t* __restrict map, int32_t W, int32_t w)
{
    const uint16_t* up = in - 3 * size_t(W);
    const uint16_t* dn = in + 3 * size_t(W);
    const uint16_t* mu = map - W;
    const uint16_t* md = map + W;
    const int32_t k = 256 - w;
    for (int32_t x = 1; x < W - 1; ++x) {
        int32_t best = map[x];
        int32_t r = in[3 * x], g = in[3 * x + 1], b = in[3 * x + 2];
        // Every candidate is loaded before the choice, so the choice is a select.
        const auto take = [&](int32_t m, const uint16_t* p) {
            const int32_t pr = p[0], pg = p[1], pb = p[2];
            const bool gt = m > best;
            best = gt ? m : best;
            r = gt ? pr : r;
            g = gt ? pg : g;
            b = gt ? pb : b;
        };
        take(mu[x - 1], up + 3 * (x - 1));
        take(mu[x], up + 3 * x);
        take(mu[x + 1], up + 3 * (x + 1));
        take(map[x - 1], in + 3 * (x - 1));
        take(map[x + 1], in + 3 * (x + 1));
        take(md[x - 1], dn + 3 * (x - 1));
        take(md[x], dn + 3 * x);
        take(md[x + 1], dn + 3 * (x + 1));
        out[3 * x] = uint16_t((w * int32_t(in[3 * x]) + k * r) >> 8);
        out[3 * x + 1] = uint16_t((w * int32_t(in[3 * x + 1]) + k * g) >> 8);
        out[3 * x + 2] = uint16_t((w * int32_t(in[3 * x + 2]) + k * b) >> 8);
    }
}

__attribute__((target_clones("avx2", "default"))) void MP_Task_calcPixelPointilize(TaskFuncParams t)
{
    const PointilizeValues& v = *static_cast<const PointilizeValues*>(t.values);
    const uint16_t* in = static_cast<const uint16_t*>(v.source);
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    const int32_t W = v.sizex, H = v.sizey;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(W);
        if (y == 0 || y == H - 1 || W < 3) {
            std::memcpy(out + 3 * row, in + 3 * row, size_t(W) * 6);
            continue;
        }
        std::memcpy(out + 3 * row, in + 3 * row, 6);
        paintRow(in + 3 * row, out + 3 * row, v.map + row, W, v.weight);
        std::memcpy(out + 3 * (row + size_t(W) - 1), in + 3 * (row + size_t(W) - 1), 6);
    }
}

int32_t MP_calcPixelPointilize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                               MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    // The passes read and write RGB48 pixels.
    if (outbytes != 6)
        return MP_OUTOFMEMORY;
    const int32_t N = MP_pointilizePasses(MP_value(params, Rows::Brush), params->previewscalingfactor);
    const size_t n = size_t(sizex) * size_t(sizey);
    MP_HostBuffer map(n * 2), A(n * 6), B(n * 6);
    if (!map.ok() || !A.ok() || !B.ok())
        return MP_OUTOFMEMORY;

    PointilizeValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.map = map.as<uint16_t>();
    v.weight = MP_pointilizeWeight(MP_value(params, Rows::Smoothing));
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int c = 0; c < 3; ++c)
        v.lum[c] = std::isfinite(lum[c]) && lum[c] > 0.f ? int32_t(std::min(lum[c], 4.f) * 16384.f) : 0;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runRowPass(MP_TaskPreSat_calcPixelPointilize, tpl, sizey);
    // A failed blur leaves the map as it is; the passes go on with it.
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, sizex, sizey, v.map, v.map, 2, 2);

    bool cancelled = false;
    for (int32_t i = 0; i < N; ++i) {
        v.source = i == 0 ? static_cast<void*>(source) : (i % 2 == 1 ? B.as() : A.as());
        v.dest = i % 2 == 0 ? B.as() : A.as();
        cancelled |= MP_runRowPass(MP_Task_calcPixelPointilize, tpl, sizey);
        if (i % 8 == 0)
            MP_reportProgress(float(i + 1) * 0.9f / float(N));
    }
    if (cancelled)
        return MP_SUCCESS; // the painting is incomplete: dest keeps what it held

    if (MP_calcPrepareGeometry(sizex, sizey, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    TaskParamsV blend;
    MP_setHostValues(blend, sizex, sizey, source, dest, MP_readLayerCombo(params, Rows::Layer), Rows::Geometry);
    blend.effect_buffer = N % 2 == 1 ? B.as() : A.as();
    if (MP_needsFullWorker(blend.layertype, blend.layeropa, params))
        MP_runRowPass(MP_Taskblend_calcPixelPointilize, MP_taskTemplate(params, &blend), sizey);
    else
        std::memcpy(dest, blend.effect_buffer, n * outbytes);
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
