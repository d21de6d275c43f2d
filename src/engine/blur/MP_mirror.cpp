// Mirror operators: one half of the picture mirrored onto the other about a
// vertical (HorMirror) or horizontal (VerMirror) line through a position, and
// cross-faded with the pixels it replaces by the signed direction slider. They
// read whole source pixels at the mirrored column or row, so nothing is black.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_remap.h"

namespace {

struct MirrorValues : MP_HostValues {
    float mirrordirection = 0.f; // -1..1
    int32_t line = 0;            // the mirror column or row
};

// The mirror line trunc(size x fraction); a position beyond the image (or NaN)
// is clamped to one step outside, which leaves every pixel unchanged as the
// unclamped line would, without converting an out-of-range float.
int32_t mirrorLine(float position, int32_t size)
{
    const float p = float(size) * position;
    if (!(p > -1.f))
        return -1;
    if (p > float(size))
        return size;
    return int32_t(p);
}

// Vertical selects the row mirror; the walk along the mirrored axis is the same.
template <bool Vertical> struct MirrorOp {
    using Values = MirrorValues;
    struct Row {
        const Values& v;
        const uint16_t* src;
        int32_t y;
        Row(const Values& values, const MP_Params&, int32_t row)
            : v(values), src(static_cast<const uint16_t*>(values.source)), y(row)
        {
        }
        float3 effect(int32_t x, float3) const
        {
            const int32_t pos = Vertical ? y : x;
            const int32_t size = Vertical ? v.sizey : v.sizex;
            const int32_t m = 2 * v.line - pos;
            const float d = v.mirrordirection;
            const float3 s = MP_pixelToFloat(src + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3);
            float wm = 0.f;
            if (d < 0.f && pos < v.line && m < size)
                wm = -d;
            else if (d > 0.f && pos > v.line && m >= 0)
                wm = d;
            if (wm == 0.f)
                return s;
            const size_t mi = Vertical ? size_t(m) * size_t(v.sizex) + size_t(x) : size_t(y) * size_t(v.sizex) + size_t(m);
            const float3 M = MP_pixelToFloat(src + mi * 3);
            const float ws = 1.f - wm; // d + 1 on the left, 1 - d on the right
            return float3{s.x * ws + M.x * wm, s.y * ws + M.y * wm, s.z * ws + M.z * wm};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* d) const
        {
            MP_floatToPixel(effect(x, float3{0.f, 0.f, 0.f}), d);
        }
    };
};

int32_t runMirror(bool vertical, int32_t w, int32_t h, float* source, float* dest, MP_Params* params,
                  int32_t directionRow, int32_t positionRow, int32_t layerRow, int32_t geometryRow, MP_TaskFunc full,
                  MP_TaskFunc reduced)
{
    MirrorValues v;
    v.mirrordirection = MP_value(params, directionRow) * 2.f - 1.f;
    const float* pos = MP_row(params, positionRow);
    v.line = vertical ? mirrorLine(pos[1], h) : mirrorLine(pos[0], w);
    return vertical ? MP_runRemapHost<MirrorOp<true>>(w, h, source, dest, params, v, layerRow, geometryRow, full,
                                                       reduced)
                    : MP_runRemapHost<MirrorOp<false>>(w, h, source, dest, params, v, layerRow, geometryRow, full,
                                                        reduced);
}

} // namespace

void MP_Task_calcPixelHorMirror(TaskFuncParams t) { MP_Task_fullRows<MirrorOp<false>>(t); }
void MP_Task_calcPixelHorMirrorReduced(TaskFuncParams t) { MP_Task_reducedRows<MirrorOp<false>>(t); }
void MP_Task_calcPixelVerMirror(TaskFuncParams t) { MP_Task_fullRows<MirrorOp<true>>(t); }
void MP_Task_calcPixelVerMirrorReduced(TaskFuncParams t) { MP_Task_reducedRows<MirrorOp<true>>(t); }

int32_t MP_calcPixelHorMirror(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    namespace R = HorMirrorRows;
    return runMirror(false, w, h, source, dest, params, R::Direction, R::Position, R::Layer, R::Geometry,
                     MP_Task_calcPixelHorMirror, MP_Task_calcPixelHorMirrorReduced);
}

int32_t MP_calcPixelVerMirror(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    namespace R = VerMirrorRows;
    return runMirror(true, w, h, source, dest, params, R::Direction, R::Position, R::Layer, R::Geometry,
                     MP_Task_calcPixelVerMirror, MP_Task_calcPixelVerMirrorReduced);
}
