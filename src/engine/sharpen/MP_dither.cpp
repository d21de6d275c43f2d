// Floyd-Steinberg dither: each channel is reduced to C evenly spaced levels
// (32 at full "Intensität", up to 65535 at none) and the quantisation error is
// spread to the unprocessed neighbours with the weights 7, 3, 5 and 1
// (sixteenths), scaled by the receiving pixel's own value.
//
// A pixel's work value depends on the errors of every pixel before it in scan
// order, so the pass runs on the calling thread. The image is dithered in place
// in the destination; a separate source is first copied there, so both ways of
// calling give the same result.
#include "engine/sharpen/MP_dither.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;

// Adds (n k E) >> 11 to the work sample, capped at full scale.
inline void spread(uint16_t* work, const uint16_t* image, int k, const int E[3])
{
    for (int c = 0; c < 3; ++c) {
        const int add = (int(image[c]) * k * E[c]) >> 11;
        work[c] = uint16_t(std::min(65535, int(work[c]) + add));
    }
}

struct DitherRun {
    int W, H;
    float C;
    uint16_t* image;
    uint16_t* work;
    MP_LayerCombo combo;
    const MP_Params* params;

    void pixel(int x, int y) const
    {
        const size_t at = (size_t(y) * size_t(W) + size_t(x)) * 3;
        const float3 o = MP_pixelToFloat(image + at);
        float g = 1.f;
        if (params->geometry_needed != 0) {
            g = MP_calcGeometryMethodOpacity(x, y, W, H, DitherFSRows::Geometry, params);
            if (!(g > 0.f)) {
                MP_floatToPixel(o, image + at);
                return;
            }
        }
        float D[3];
        int E[3];
        for (int c = 0; c < 3; ++c) {
            const float t = float(work[at + c]);
            D[c] = float(int(C * t / 65535.f)) * (1.f / C);
            E[c] = int((t / 65535.f - D[c]) * 512.f);
        }
        const size_t right = at + 3, below = at + size_t(W) * 3;
        if (x < W - 1)
            spread(work + right, image + right, 7, E);
        if (y < H - 1) {
            if (x >= 1)
                spread(work + below - 3, image + below - 3, 3, E);
            spread(work + below, image + below, 5, E);
            if (x < W - 1)
                spread(work + below + 3, image + below + 3, 1, E);
        }
        float3 f = MP_calcLayerMethodOpacity(combo.layertype, o, float3{D[0], D[1], D[2]}, combo.layeropa);
        if (g < 1.f)
            f = MP_calcGeometryMethodBlend(o, f, g);
        MP_floatToPixel(f, image + at);
    }
};

} // namespace

int32_t MP_calcPixelDitherFS(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(W) * size_t(H) * 6;
    auto* work = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, DitherFSRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    auto* image = reinterpret_cast<uint16_t*>(dest);
    if (source != dest)
        std::memmove(image, source, bytes);
    std::memcpy(work, image, bytes);
    const float p = MP_value(params, DitherFSRows::Intensity);
    const DitherRun run{W, H, (1.f - powf(p, 0.001f)) * 65503.f + 32.f, image, work,
                        MP_readLayerCombo(params, DitherFSRows::Layer), params};
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x)
            run.pixel(x, y);
        if (y % 1024 == 0)
            MP_reportProgress(0.7f + 0.3f * float(y) / float(H));
    }
    return MP_SUCCESS;
}
