// Soft Kirlian: every pixel gathers the average source colour along its stream
// line through the smoothed gradient field of the Kirlian family.
#include <cmath>
#include <cstring>

#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"

namespace {

struct StreamValues : MP_KirlianValues {
    float* accum = nullptr; // average colour per pixel, 0..65535 units
    int32_t length = 1;
    float pull = 0.f;
    bool fixedPoint = true;
};

// The average of the source along one stream line from (x, y), at most n samples.
float3 streamAverage(const StreamValues& v, int32_t x, int32_t y, int32_t n)
{
    const int32_t W = v.sizex, H = v.sizey;
    float r = 0.f, g = 0.f, b = 0.f;
    int32_t count = 0;
    auto add = [&](int32_t ix, int32_t iy) {
        const uint16_t* px = v.image + (size_t(iy) * size_t(W) + size_t(ix)) * 3;
        r += float(px[0]);
        g += float(px[1]);
        b += float(px[2]);
        return ++count < n;
    };
    auto grad = [&](int32_t ix, int32_t iy) { return v.gradient + (size_t(iy) * size_t(W) + size_t(ix)) * 3; };
    if (v.fixedPoint) {
        int32_t px = int32_t((float(x) + 0.5f) * 32768.f), py = int32_t((float(y) + 0.5f) * 32768.f);
        int32_t vx = 0, vy = 0;
        for (;;) {
            const int32_t ix = px >> 15, iy = py >> 15;
            if (!add(ix, iy))
                break;
            const uint16_t* gp = grad(ix, iy);
            vx += MP_kirlianIncrement(gp[0]);
            px += vx;
            if (px < 0 || (px >> 15) >= W)
                break;
            vy += MP_kirlianIncrement(gp[2]);
            py += vy;
            if (py < 0 || (py >> 15) >= H)
                break;
        }
    } else {
        float px = float(x) + 0.5f, py = float(y) + 0.5f, vx = 0.f, vy = 0.f;
        for (;;) {
            const int32_t ix = int32_t(px), iy = int32_t(py);
            if (!add(ix, iy))
                break;
            const uint16_t* gp = grad(ix, iy);
            vx += float(int32_t(gp[0]) - 32767) * v.pull / 65535.f;
            px += vx;
            if (!(px > -1.f) || !(px < float(W)))
                break;
            vy += float(int32_t(gp[2]) - 32767) * v.pull / 65535.f;
            py += vy;
            if (!(py > -1.f) || !(py < float(H)))
                break;
        }
    }
    return float3{r / float(count), g / float(count), b / float(count)};
}

} // namespace

void MP_Task_calcPixelSoftKirlian(TaskFuncParams t)
{
    const StreamValues& v = *static_cast<const StreamValues*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = t.extra0; x < v.sizex; x += t.extra1) {
            float m = 1.f;
            if (t.params->geometry_needed != 0)
                m = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, t.params);
            const int32_t n = MP_max(1, int32_t(m * float(v.length)));
            const float3 c = streamAverage(v, x, y, n);
            float* a = v.accum + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            a[0] = c.x;
            a[1] = c.y;
            a[2] = c.z;
        }
}

void MP_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams t)
{
    const StreamValues& v = *static_cast<const StreamValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            const float* a = v.accum + i;
            // The sample scale makes a plain average of equal samples give them back exactly.
            const float3 effect{a[0] * MP_SAMPLE_SCALE, a[1] * MP_SAMPLE_SCALE, a[2] * MP_SAMPLE_SCALE};
            MP_floatToPixel(MP_calcLayerMethodOpacity(v.layertype, MP_pixelToFloat(src + i), effect, v.layeropa),
                            dst + i);
        }
}

int32_t MP_calcPixelSoftKirlian(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    using namespace SoftKirlianRows;
    MP_KirlianClock clock;
    const float s = params->previewscalingfactor;
    const size_t pixels = size_t(W) * size_t(H);
    StreamValues v;
    MP_kirlianSetValues(v, W, H, source, dest, params, Layer, Geometry, reinterpret_cast<const uint16_t*>(source));
    v.length = MP_max(1, int32_t(std::sqrt(s) * MP_value(params, Length) * 100.f));
    v.pull = (MP_value(params, Cohesion) - 0.5f) * 2.f;
    v.fixedPoint = W <= MP_KIRLIAN_FIXED_LIMIT && H <= MP_KIRLIAN_FIXED_LIMIT;
    v.plane = static_cast<float*>(MP_UpdateBuffer(pixels * 4));
    MP_HostBuffer gradient(pixels * 6);
    if (v.plane == nullptr || !gradient.ok())
        return MP_OUTOFMEMORY;
    v.gradient = gradient.as<uint16_t>();
    if (MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_kirlianGradientPasses(v, params, int32_t(MP_value(params, Smoothing) * std::sqrt(s) * 25.f), clock);
    MP_HostBuffer accum(pixels * 12);
    if (!accum.ok())
        return MP_OUTOFMEMORY;
    if (v.fixedPoint)
        MP_kirlianPrescaleGradient(v.gradient, pixels, v.pull, v.pull, 0.f);
    v.accum = accum.as<float>();
    std::memset(v.accum, 0, pixels * 12);
    MP_kirlianRunStreakBands(MP_Task_calcPixelSoftKirlian, MP_taskTemplate(params, &v), H, 8);
    clock.line("calc streaks");
    MP_runRowPass(MP_Task_calcPixelSoftKirlianMergeReduced, MP_taskTemplate(params, &v), H);
    clock.line("merge");
    return MP_SUCCESS;
}
