/*
 * Two point effects share one template that plugs a per-pixel function into the generic full and
 * reduced row workers. Each host turns its sliders into a small values record and passes it with
 * both workers to MP_runEffectHost. The workers then read that record and the luminance weights in
 * the parameters. The psychedelic effect also needs a curve table, filled by a pass its host
 * supplies as a callback; solarisation needs none.
 */
#include "engine/artistic/MP_psycho.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_texel.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// A NaN fails the first comparison and comes out as 0.
float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

inline float luminance(const MP_Params& p, float3 s) { return p.lumr * s.x + p.lumg * s.y + p.lumb * s.z; }

struct PsychoValues : MP_HostValues {
    MP_PsychoShift shift{};
};
struct SolarizeValues : MP_HostValues {
    float k = 0.999f;
};

float3 psychoPixel(const PsychoValues& v, const MP_Params& p, float3 s)
{
    const float w = luminance(p, s);
    const float3 P = MP_psychoColour(s, w, v.shift);
    // The mask is looked up by the luminance of the unturned pixel: m = 0 keeps s, m = 1 gives P
    // in full.
    const float m = MP_maskCurveAt(w);
    return float3{s.x * (1.f - m) + P.x * m, s.y * (1.f - m) + P.y * m, s.z * (1.f - m) + P.z * m};
}
float3 solarizePixel(const SolarizeValues& v, const MP_Params& p, float3 s) { return MP_solarize(s, luminance(p, s), v.k); }

// A point operator: the effect of a pixel from its own colour only.
template <class V, float3 (*F)(const V&, const MP_Params&, float3)> struct PointOp {
    using Values = V;
    // Holds references only, so the values and parameters must outlive the row.
    struct Row {
        const Values& v;
        const MP_Params& p;
        Row(const Values& values, const MP_Params& params, int32_t) : v(values), p(params) {}
        float3 effect(int32_t, float3 s) const { return F(v, p, s); }
        void reduced(int32_t, const uint16_t* src, uint16_t* dst) const { MP_storeUnitPixel(F(v, p, MP_pixelToFloat(src)), dst); }
    };
};
using PsychoOp = PointOp<PsychoValues, psychoPixel>;
using SolarizeOp = PointOp<SolarizeValues, solarizePixel>;

} // namespace

float3 MP_psychoColour(float3 s, float w, const MP_PsychoShift& shift)
{
    MP_Hsv hsv = MP_rgbToHsv(s);
    hsv.v = unit(hsv.v);
    // Luminance 0.5 gets no turn from the distance. With w = 0.75, distance 2, hue 0 and hsv.h =
    // 200 this is 180 + 200 = 380, wrapped below to 20. NaN or a huge angle becomes 0 first, which
    // keeps the wrapping loops finite.
    float h = (w - 0.5f) * shift.distance * 360.f + 360.f * shift.hue + hsv.h;
    // Several whole turns are possible with a large colour distance.
    if (!(std::fabs(h) < 1e6f))
        h = 0.f;
    while (h < 0.f)
        h += 360.f;
    while (h >= 360.f)
        h -= 360.f;
    const float sat = std::clamp(hsv.s + shift.saturation, 0.001f, 1.f);
    return MP_hsvToRgb(h, sat, hsv.v, s);
}

float3 MP_solarize(float3 s, float w, float k)
{
    // Luminance weights summing above 1 would push the fold past its range.
    const float L = unit(w);
    float t = L * k;
    if (t >= 2.f)
        t -= 2.f;
    // Two subtractions are enough because the host keeps k at or below 5.999: t = 5.999 ends at
    // 1.999. A larger k would need more.
    if (t >= 2.f)
        t -= 2.f;
    // Black has no brightest channel to divide by, so it returns unchanged.
    if (!(t > 0.f && L > 0.f))
        return s;
    const float n = 1.f / sqrtf(s.x * s.x + s.y * s.y + s.z * s.z + 0.001f);
    const float target = t <= 1.f ? t : 2.f - t;
    // n cancels out, leaving s x target / max(s): (0.4, 0.2, 0.1) with target 0.8 gives (0.8, 0.4,
    // 0.2), so channel ratios survive.
    const float scale = target / std::max({s.x * n, s.y * n, s.z * n});
    return float3{s.x * n * scale, s.y * n * scale, s.z * n * scale};
}

void MP_TaskPre1_calcPixelPsycho(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, PsychoRows::Mask);
}
void MP_Task_calcPixelPsycho(TaskFuncParams t) { MP_Task_fullRows<PsychoOp>(t); }
void MP_Task_calcPixelPsychoReduced(TaskFuncParams t) { MP_Task_reducedRows<PsychoOp>(t); }
void MP_Task_calcPixelColorSolarize(TaskFuncParams t) { MP_Task_fullRows<SolarizeOp>(t); }
void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams t) { MP_Task_reducedRows<SolarizeOp>(t); }

int32_t MP_calcPixelPsycho(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                           uint32_t outbytes, MP_Params* params)
{
    using namespace PsychoRows;
    PsychoValues v;
    // A slider at 0.5 means no turn; 0.75 gives 0.25, or 90 degrees.
    v.shift.hue = unit(MP_value(params, Hue)) - 0.5f;
    v.shift.saturation = 2.f * unit(MP_value(params, Saturation)) - 1.f;
    v.shift.distance = 10.f * unit(MP_value(params, ColorDistance));
    const MP_EffectHostSetup setup{Layer, Geometry, 8, true, MP_Task_calcPixelPsycho, MP_Task_calcPixelPsychoReduced,
                                   inbytes};
    return MP_runEffectHost<PsychoOp>(sizex, sizey, source, dest, outbytes, params, v, setup, [params](PsychoValues& r) {
        MP_runTablePass(MP_TaskPre1_calcPixelPsycho, params, &r);
        return true;
    });
}

int32_t MP_calcPixelColorSolarize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                                  uint32_t outbytes, MP_Params* params)
{
    using namespace ColorSolarizeRows;
    SolarizeValues v;
    // Strength 0 gives k = 0.999, which never folds but still sets the brightest channel to about
    // the luminance.
    v.k = 5.f * unit(MP_value(params, Strength)) + 0.999f;
    const MP_EffectHostSetup setup{Layer, Geometry, 8, false, MP_Task_calcPixelColorSolarize,
                                   MP_Task_calcPixelColorSolarizeReduced, inbytes};
    return MP_runEffectHost<SolarizeOp>(sizex, sizey, source, dest, outbytes, params, v, setup);
}
