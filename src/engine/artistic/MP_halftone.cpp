/*
 * Darkens a 16-bit RGB picture with dots spaced by MP_halftoneRaster and drawn one at a time by
 * MP_halftoneDot. The host copies the photo into a target, either dest or, when a layer blend is
 * needed, the scratch, then walks the dot centres row by row. A dot reads the source and writes
 * the target, so while these are separate buffers a later dot replaces an overlapped one instead
 * of darkening twice. The layer tasks run last, over the finished scratch.
 */
#include "engine/artistic/MP_halftone.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_artscratch.h"
#include "engine/artistic/MP_overlayblend.h"

namespace Rows = HalftoneRows;

namespace {

// A control outside its slider (or NaN) counts as the nearest end.
float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

} // namespace

MP_HalftoneRaster MP_halftoneRaster(float size, float previewscale)
{
    MP_HalftoneRaster r;
    r.d = unit(size) * 48.f * previewscale + 2.f;
    const float u = r.d + 0.05f;
    // Size 0.5 at previewscale 1 gives d = 26 and u = 26. The floor of 1 keeps the host's loops
    // moving, since they step by 2u; NaN fails the first test and also gives 1.
    r.u = u >= 1.f ? (u < 1e6f ? int32_t(u) : 1000000) : 1;
    r.S = r.d * 1.414f;
    return r;
}

bool MP_halftoneDot(const MP_HalftoneDot& dot, int32_t W, int32_t H, const uint16_t* source, uint16_t* target,
                    int32_t x, int32_t v)
{
    const int32_t u = dot.u;
    const int32_t x0 = std::max(x - u, 0), x1 = std::min(x + u, W - 1);
    const int32_t y0 = std::max(v - u, 0), y1 = std::min(v + u, H - 1);
    if (x0 > x1 || y0 > y1)
        return false;
    // The box holds up to (2u + 1)^2 samples: with u = 98 the sum can reach 38809 x 65535, about
    // 2.5e9, beyond int32. The check above leaves at least one pixel, so count is not 0.
    int64_t sum = 0, count = 0;
    for (int32_t py = y0; py <= y1; ++py)
        for (int32_t px = x0; px <= x1; ++px) {
            const uint16_t* s = source + (size_t(py) * size_t(W) + size_t(px)) * 3;
            sum += (int32_t(s[0]) + 2 * int32_t(s[1]) + int32_t(s[2])) >> 2;
            ++count;
        }
    const int32_t mean = int32_t(sum / count);
    // White gives radius 0, black gives S. A higher exponent shrinks the mid-tones: darkness 0.5
    // gives 0.5 S at exponent 1 but 0.0625 S at 4.
    const float r = dot.S * powf(float(65535 - mean) * (1.f / 65535.f), dot.exponent);
    if (!(r > dot.previewscale))
        return false;
    const int32_t ri = int32_t(r);
    const int64_t rr = int64_t(r * r);
    const float J = (1.f / (r * r)) * dot.intensity * 16384.f;
    const float rim = 16384.f * (1.f - dot.intensity);
    const int32_t qx0 = std::max(x - ri, 0), qx1 = std::min(x + ri, W - 1);
    const int32_t qy0 = std::max(v - ri, 0), qy1 = std::min(v + ri, H - 1);
    for (int32_t py = qy0; py <= qy1; ++py)
        for (int32_t px = qx0; px <= qx1; ++px) {
            const int64_t dx = px - x, dy = py - v, d2 = dx * dx + dy * dy;
            if (d2 >= rr)
                continue;
            // A weight of 16384 leaves the pixel unchanged. Intensity 0.5 gives 8192 at the
            // centre, rising towards 16384 at the rim; d2 < rr stops it there, so the product
            // below fits int32.
            const int32_t N = int32_t(float(d2) * J + rim);
            const size_t i = (size_t(py) * size_t(W) + size_t(px)) * 3;
            for (int c = 0; c < 3; ++c)
                target[i + c] = uint16_t((N * int32_t(source[i + c])) >> 14);
        }
    return true;
}

int32_t MP_calcPixelHalftone(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                             MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(sizex) * size_t(sizey) * 6;
    // Without the scratch the run cannot be done, even one that draws into dest.
    void* scratch = MP_rgb48Scratch(sizex, sizey, outbytes);
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    const float ps = params->previewscalingfactor;
    const MP_HalftoneRaster raster = MP_halftoneRaster(MP_value(params, Rows::Size), ps);
    const float sharp = unit(MP_value(params, Rows::Sharpness)) + 1.f;
    const MP_HalftoneDot dot{raster.S, sharp * sharp, unit(MP_value(params, Rows::Intensity)), ps, raster.u};
    if (MP_calcPrepareGeometry(sizex, sizey, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, Rows::Layer);
    const bool blend = MP_needsFullWorker(combo.layertype, combo.layeropa, params);

    // A run cancelled before it starts leaves dest as it was.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;
    const uint16_t* src = reinterpret_cast<const uint16_t*>(source);
    uint16_t* target = blend ? static_cast<uint16_t*>(scratch) : reinterpret_cast<uint16_t*>(dest);
    if (target != src)
        std::memmove(target, src, bytes);
    const int64_t u = raster.u;
    int64_t row = 0;
    // Centres lie 2u apart and alternate rows shift by u. Those at v = -2u or x = -2u have an
    // empty sample box and are skipped, while x = -u still reaches column 0.
    for (int64_t v = -2 * u; v < sizey + 2 * u; v += 2 * u, ++row) {
        for (int64_t x = row % 2 == 0 ? -u : -2 * u; x < sizex + 2 * u; x += 2 * u)
            MP_halftoneDot(dot, sizex, sizey, src, target, int32_t(x), int32_t(v));
        if (v >= 0 && (v & 0x3FF) == 0)
            MP_reportProgress(float(v) / float(sizey));
        if (MP_UI_GetIsCalculatingCancelRequest() != 0)
            return MP_SUCCESS; // the picture is abandoned: no further dots, no blend
    }
    if (!blend)
        return MP_SUCCESS;
    TaskParamsV values;
    MP_setHostValues(values, sizex, sizey, source, dest, combo, Rows::Geometry);
    values.effect_buffer = scratch;
    MP_runRowBands(MP_TaskLayer_calcPixelHalftone, MP_taskTemplate(params, &values), sizey, 8);
    return MP_SUCCESS;
}
