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

void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams t)
{
    const PointilizeValues& v = *static_cast<const PointilizeValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            v.map[i] = MP_pointilizePriority(v.lum, src + 3 * i);
        }
}

void MP_Task_calcPixelPointilize(TaskFuncParams t)
{
    const PointilizeValues& v = *static_cast<const PointilizeValues*>(t.values);
    const uint16_t* in = static_cast<const uint16_t*>(v.source);
    uint16_t* out = static_cast<uint16_t*>(v.dest);
    const int32_t W = v.sizex, H = v.sizey, w = v.weight;
    const uint16_t* map = v.map;
    // The candidates after the pixel itself, in the order ties are settled.
    const ptrdiff_t offsets[8] = {-W - 1, -W, -W + 1, -1, 1, W - 1, W, W + 1};
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(W);
        if (y == 0 || y == H - 1 || W < 3) {
            std::memcpy(out + 3 * row, in + 3 * row, size_t(W) * 6);
            continue;
        }
        for (int32_t x = 0; x < W; ++x) {
            const size_t i = row + size_t(x);
            if (x == 0 || x == W - 1) {
                std::memcpy(out + 3 * i, in + 3 * i, 6);
                continue;
            }
            size_t best = i;
            for (ptrdiff_t o : offsets) {
                const size_t j = size_t(ptrdiff_t(i) + o);
                if (map[j] > map[best])
                    best = j;
            }
            for (int c = 0; c < 3; ++c)
                out[3 * i + c] = uint16_t((w * in[3 * i + c] + (256 - w) * in[3 * best + c]) >> 8);
        }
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
