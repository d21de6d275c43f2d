/*
 * Lights a photo with a texture layer of the same size. A pre-pass fills the shared tables and has
 * to finish before the pixel workers start, because each channel looks up its power there. The
 * Masked flag decides whether luminance weights the light, and one row type supplies the formula
 * to both the full and the reduced worker.
 */
#include "engine/artistic/MP_lightoverlay.h"

#include <cmath>

#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_texel.h"

namespace {

template <bool Masked> void fillTables(TaskFuncParams t)
{
    const LightOverlayValues& v = *static_cast<const LightOverlayValues*>(t.values);
    if (Masked)
        MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, MP_LIGHTOVERLAY_CURVE_ROW);
    // With gamma 1 the table is the identity; with gamma 2.2 an input of one half gives about
    // 0.218.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * (1.f / 65535.f), v.gamma);
}

inline float lightChannel(float S, float E, float L)
{
    // Clamping keeps the index inside the table for samples outside 0 to 1.
    const int32_t k = S > 0.f ? (S < 1.f ? int32_t(S * 65535.f) : 65535) : 0;
    return S * (1.f - L) + ((1.f - E) * S + E * MP_temp_table[k] + E) * L;
}

template <bool Masked> struct LightOverlayOp {
    using Values = LightOverlayValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        const uint16_t* texels;
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params), texels(values.texture + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float3 light(int32_t x, float3 S) const
        {
            const float3 A = MP_adjustTexel(MP_pixelToFloat(texels + size_t(x) * 3), v.hueshift, v.satshift);
            float L = 1.f;
            if (Masked) {
                // The weight comes from the photo's own luminance, not from the light's.
                const float w = p.lumr * S.x + p.lumg * S.y + p.lumb * S.z;
                L = MP_maskCurveAt(w);
            }
            return float3{lightChannel(S.x, v.strength * A.x, L), lightChannel(S.y, v.strength * A.y, L),
                          lightChannel(S.z, v.strength * A.z, L)};
        }
        float3 effect(int32_t x, float3 S) const
        {
            const float3 o = light(x, S);
            // Added light can exceed 1, as white plus any positive E does, so the sum is capped
            // here.
            return float3{fminf(o.x, 1.f), fminf(o.y, 1.f), fminf(o.z, 1.f)};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            MP_storeUnitPixel(light(x, MP_pixelToFloat(src)), dst);
        }
    };
};

template <bool Masked> void fullTask(TaskFuncParams t)
{
    MP_Task_fullRows<LightOverlayOp<Masked>, MP_GeometryBlend::Always>(t);
}
template <bool Masked> void reducedTask(TaskFuncParams t) { MP_Task_reducedRows<LightOverlayOp<Masked>>(t); }

} // namespace

void MP_TaskPre1_calcPixelFaultExposure(TaskFuncParams t) { fillTables<true>(t); }
void MP_TaskPre1_calcPixelLightBorder(TaskFuncParams t) { fillTables<true>(t); }
void MP_TaskPre1_calcPixelStructureGlow(TaskFuncParams t) { fillTables<true>(t); }
// The pre-pass and both fireworks workers must agree on the flag: a masked worker would read a
// curve that this pass does not fill.
void MP_TaskPre1_calcPixelStructureFirework(TaskFuncParams t) { fillTables<false>(t); }

void MP_Task_calcPixelFaultExposure(TaskFuncParams t) { fullTask<true>(t); }
void MP_Task_calcPixelFaultExposureReduced(TaskFuncParams t) { reducedTask<true>(t); }
void MP_Task_calcPixelLightBorder(TaskFuncParams t) { fullTask<true>(t); }
void MP_Task_calcPixelLightBorderReduced(TaskFuncParams t) { reducedTask<true>(t); }
void MP_Task_calcPixelStructureGlow(TaskFuncParams t) { fullTask<true>(t); }
void MP_Task_calcPixelStructureGlowReduced(TaskFuncParams t) { reducedTask<true>(t); }
void MP_Task_calcPixelStructureFirework(TaskFuncParams t) { fullTask<false>(t); }
void MP_Task_calcPixelStructureFireworkReduced(TaskFuncParams t) { reducedTask<false>(t); }
