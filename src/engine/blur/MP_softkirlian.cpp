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

using StreamValues = MP_KirlianStreamValues;

// The single pull value drives both axes, so the gradient is followed with equal strength
// horizontally and vertically.
MP_KirlianStream stream(const StreamValues& v)
{
    MP_KirlianStream s;
    s.image = v.image;
    s.gradient = v.gradient;
    s.W = v.sizex;
    s.H = v.sizey;
    s.pullX = s.pullY = v.pull;
    s.fixedPoint = v.fixedPoint;
    return s;
}

} // namespace

// Covers rows yfrom to yto, but only the columns extra0, extra0 + extra1 and so on, so a band's
// columns can be shared out between calls. Results go to accum, three floats per pixel, and the
// destination is not touched here.
void MP_Task_calcPixelSoftKirlian(TaskFuncParams t)
{
    const StreamValues& v = *static_cast<const StreamValues*>(t.values);
    MP_KirlianStreamGroup group(stream(v));
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = t.extra0; x < v.sizex; x += t.extra1) {
            float m = 1.f;
            if (t.params->geometry_needed != 0)
                m = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, t.params);
            // Geometry opacity shortens the stream line instead of fading the result: length 40 at
            // opacity 0.25 gives 10 steps. The lower bound of 1 keeps a sample even where the
            // opacity is 0.
            const int32_t n = MP_max(1, int32_t(m * float(v.length)));
            group.add(x, y, n, v.accum + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3);
        }
    // Pixels still waiting in the group are finished here; without this call the last ones of the
    // band could miss their result.
    group.flush();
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
    MP_KirlianClock clock;
    const size_t pixels = size_t(W) * size_t(H);
    StreamValues v;
    std::optional<MP_HostBuffer> gradient;
    if (MP_kirlianStreamStart(v, W, H, source, dest, params, gradient, clock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Twelve bytes are three floats per pixel, the layout both tasks index.
    MP_HostBuffer accum(pixels * 12);
    if (!accum.ok())
        return MP_OUTOFMEMORY;
    // Has to come before the streak pass, which reads the gradient.
    if (v.fixedPoint)
        MP_kirlianPrescaleGradient(v.gradient, pixels, v.pull, v.pull, 0.f);
    v.accum = accum.as<float>();
    std::memset(v.accum, 0, pixels * 12);
    // The merge reads accum for every pixel, so it can start only once the streaks are complete.
    MP_kirlianRunStreakBands(MP_Task_calcPixelSoftKirlian, MP_taskTemplate(params, &v), H, 8);
    clock.line("calc streaks");
    MP_runRowPass(MP_Task_calcPixelSoftKirlianMergeReduced, MP_taskTemplate(params, &v), H);
    clock.line("merge");
    return MP_SUCCESS;
}
