// Hue, saturation and value operators (see MP_hsl.h), point operators on the
// frame of the tone hosts.
//
// The model gives a grey pixel the saturation 0.001 / V (its delta is floored),
// and the sector table then turns it slightly red, or, for the squared model of
// HueShift and HueExpose, where V is small, strongly red or far too bright. A grey
// pixel has no hue, so these operators keep it grey: HSL and AdjustHSL convert it
// back with S = 0 unless they raise its saturation above that floor, HueShift
// leaves it as it is, and HueExpose takes its saturation as 0.
#include "engine/colour/MP_hsl.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/colour/MP_colourop.h"
#include "engine/colour/MP_hsv.h"
#include "engine/tone/MP_tonehost.h"

namespace {

inline float wrapHue(float h)
{
    if (h < 0.f)
        h += 360.f;
    if (h >= 360.f)
        h -= 360.f;
    return h;
}

// The saturation to convert back with: 0 for a grey input whose saturation was not
// raised above the floor it came with (at least the clamp's 0.001).
inline float keptGreySaturation(const MP_Hsv& in, float s)
{
    const float floor = in.s > 0.001f ? in.s : 0.001f;
    return in.grey && !(s > floor) ? 0.f : s;
}

inline float3 mix(float3 a, float3 b, float m)
{
    return float3{a.x * (1.f - m) + b.x * m, a.y * (1.f - m) + b.y * m, a.z * (1.f - m) + b.z * m};
}

struct HslValues : TaskParamsV {
    float hue_shift = 0.f;
    float sat_shift = 0.f;
    float val_shift = 0.f;
    float tolerance = 0.75f;
    MP_Hsv pick = {0.f, 0.f, 0.f, true}; // the picked colour in the model
};

struct HslColour {
    static float3 of(const HslValues& v, const MP_Params& p, float3 c)
    {
        const MP_Hsv in = MP_rgbToHsv(c);
        const float s = keptGreySaturation(in, MP_clamp(in.s + v.sat_shift, 0.001f, 1.f));
        const float h = wrapHue(in.h + 360.f * v.hue_shift);
        const float val = MP_clamp(in.v + v.val_shift, 0.f, 1.f);
        const float3 back = MP_hsvToRgb(h, s, val, c);
        const float m = MP_temp2_table[MP_tableIndex((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.f)];
        return mix(c, back, m);
    }
};

struct AdjustHslColour {
    static float3 of(const HslValues& v, const MP_Params&, float3 c)
    {
        const MP_Hsv in = MP_rgbToHsv(c);
        float d = std::fabs(v.pick.h - in.h);
        d = d < 360.f - d ? d : 360.f - d;
        const float span = 1.f - v.tolerance;
        const float reach = 1.f - d / 360.f - v.tolerance;
        // A tolerance of 1 or more (a direct caller) reaches no colour.
        const float w = span > 0.f ? (reach > 0.f ? reach : 0.f) / span * (1.f - std::fabs(v.pick.s - in.s)) *
                                         (1.f - std::fabs(v.pick.v - in.v))
                                   : 0.f;
        const float s = keptGreySaturation(in, MP_clamp(in.s + 2.f * v.sat_shift * w * in.s, 0.001f, 1.f));
        const float h = wrapHue(in.h + 360.f * v.hue_shift * w);
        const float val = MP_clamp(in.v + 0.25f * v.val_shift * w, 0.f, 1.f);
        return MP_hsvToRgb(h, s, val, c);
    }
};

void setShifts(HslValues& v, const MP_Params* params, int32_t hue, int32_t sat, int32_t val)
{
    v.hue_shift = MP_value(params, hue) - 0.5f;
    v.sat_shift = 2.f * MP_value(params, sat) - 1.f;
    v.val_shift = 2.f * MP_value(params, val) - 1.f;
}

} // namespace

void MP_TaskPre1_calcPixelHSL(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, HSLRows::Mask);
}
void MP_Task_calcPixelHSL(TaskFuncParams t) { MP_Task_fullRows<MP_FloatColourOp<HslValues, HslColour>>(t); }
void MP_Task_calcPixelHSLReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_FloatColourOp<HslValues, HslColour>>(t); }

int32_t MP_calcPixelHSL(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                        MP_Params* params)
{
    HslValues v;
    setShifts(v, params, HSLRows::Hue, HSLRows::Saturation, HSLRows::Exposure);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {HSLRows::Layer, HSLRows::Geometry, MP_Task_calcPixelHSL, MP_Task_calcPixelHSLReduced},
                           [params](HslValues& values, bool) {
                               MP_runTablePass(MP_TaskPre1_calcPixelHSL, params, &values);
                           });
}

void MP_Task_calcPixelAdjustHSL(TaskFuncParams t) { MP_Task_fullRows<MP_FloatColourOp<HslValues, AdjustHslColour>>(t); }
void MP_Task_calcPixelAdjustHSLReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_FloatColourOp<HslValues, AdjustHslColour>>(t); }

int32_t MP_calcPixelAdjustHSL(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    HslValues v;
    setShifts(v, params, AdjustHSLRows::Hue, AdjustHSLRows::Saturation, AdjustHSLRows::Exposure);
    v.tolerance = powf(MP_value(params, AdjustHSLRows::Tolerance), 0.1f) * 0.4f + 0.55f;
    const float* pick = MP_row(params, AdjustHSLRows::Pick);
    v.pick = MP_rgbToHsv(pick[2], pick[3], pick[4]);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {AdjustHSLRows::Layer, AdjustHSLRows::Geometry, MP_Task_calcPixelAdjustHSL,
                            MP_Task_calcPixelAdjustHSLReduced},
                           [](HslValues&, bool) {});
}

// ---- Hue zones: HueShift and HueExpose --------------------------------------------------------

namespace {

struct ZoneValues : TaskParamsV {
    float zone_amount[6] = {};
};

inline MP_Hsv squaredHsv(float3 c) { return MP_rgbToHsv(c.x * c.x, c.y * c.y, c.z * c.z); }

// HueShift's turned colour and its weight W for one pixel; Full picks the zone
// factors the full task computes (the blue zone's root taken directly, the table
// index from the weight) over the Reduced task's lookups.
struct ShiftedColour {
    float3 colour;
    float weight;
};
template <bool Full> inline ShiftedColour hueShifted(const ZoneValues& v, float3 c)
{
    MP_Hsv hsv = squaredHsv(c);
    float h = hsv.h, zf = 0.f;
    if (hsv.v != 0.f) {
        const MP_HueZone zone = MP_hueZone(hsv.h);
        if (zone.zone >= 0) {
            h = hsv.h + v.zone_amount[zone.zone];
            const float z = 1.f - 0.033333335f * zone.distance;
            const int32_t j = Full ? MP_tableIndex(z * 65535.f) : MP_tableIndex(65535.f - 2184.5f * zone.distance);
            switch (zone.zone) {
            case 0:
            case 1: zf = z; break;
            case 2: zf = MP_temp3_table[j]; break;
            case 4: zf = Full ? sqrtf(z) : MP_temp4_table[j]; break;
            default: zf = MP_temp2_table[j]; break; // cyan and violet
            }
        }
    } else {
        h = v.zone_amount[0];
        zf = 1.f;
        hsv.s = 0.f;
    }
    h = wrapHue(h);
    int32_t index;
    if (hsv.s > 1.f) {
        index = 65535;
        hsv.s = 1.f;
    } else if (hsv.s < 0.001f) {
        index = 65;
        hsv.s = 0.001f;
    } else {
        index = int32_t(hsv.s * 65535.f);
    }
    // A grey has no hue to turn: it keeps its value (the root table is coarse near black).
    const float sf = hsv.grey ? 0.f : MP_temp_table[index];
    const float3 sq{c.x * c.x, c.y * c.y, c.z * c.z};
    const float3 back = MP_hsvToRgb(h, hsv.s, hsv.v, sq);
    const float3 root{MP_temp4_table[MP_tableIndex(back.x * 65535.f)], MP_temp4_table[MP_tableIndex(back.y * 65535.f)],
                      MP_temp4_table[MP_tableIndex(back.z * 65535.f)]};
    return ShiftedColour{root, sf * zf};
}

struct HueShiftOp {
    using Values = ZoneValues;
    struct Row {
        const Values& v;
        Row(const Values& values, const MP_Params&, int32_t) : v(values) {}
        float3 effect(int32_t, float3 c) const
        {
            const ShiftedColour s = hueShifted<true>(v, c);
            return mix(c, s.colour, s.weight);
        }
        void reduced(int32_t, const uint16_t* src, uint16_t* d) const
        {
            const float3 c = MP_pixelToFloat(src);
            const ShiftedColour s = hueShifted<false>(v, c);
            const float keep = 65535.f - 65535.f * s.weight, take = 65535.f * s.weight;
            d[0] = uint16_t(int32_t(c.x * keep + s.colour.x * take));
            d[1] = uint16_t(int32_t(c.y * keep + s.colour.y * take));
            d[2] = uint16_t(int32_t(c.z * keep + s.colour.z * take));
        }
    };
};

struct HueExposeColour {
    static float3 of(const ZoneValues& v, const MP_Params& p, float3 c);
};
inline float3 HueExposeColour::of(const ZoneValues& v, const MP_Params& p, float3 c)
{
    const float L = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
    const MP_Hsv hsv = squaredHsv(c);
    float z = 1.f, a = v.zone_amount[0], s = 0.f;
    if (hsv.v != 0.f) {
        const MP_HueZone zone = MP_hueZone(hsv.h);
        z = zone.zone >= 0 ? 1.f - 0.0333333f * zone.distance : 0.f;
        a = zone.zone >= 0 ? v.zone_amount[zone.zone] : 0.f;
        s = hsv.grey ? 0.f : hsv.s;
    }
    const float F = (1.f + sqrtf(z > 0.f ? z : 0.f) * s * a) * L / (L + 0.001f);
    return float3{MP_clamp(c.x * F, 0.f, 1.f), MP_clamp(c.y * F, 0.f, 1.f), MP_clamp(c.z * F, 0.f, 1.f)};
}

using HueExposeOp = MP_FloatColourOp<ZoneValues, HueExposeColour>;

// The six zone sliders as amounts: scale x p - offset.
void setZoneAmounts(ZoneValues& v, const MP_Params* params, float scale, float offset)
{
    static_assert(int(HueShiftRows::Red) == 0 && int(HueShiftRows::Violet) == 5 && int(HueExposeRows::Red) == 0 &&
                  int(HueExposeRows::Violet) == 5);
    for (int32_t k = 0; k < 6; ++k)
        v.zone_amount[k] = scale * MP_value(params, k) - offset;
}

} // namespace

void MP_TaskPre2_calcPixelHueShift(TaskFuncParams t)
{
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        MP_temp_table[i] = powf(x, 0.1f);
        MP_temp2_table[i] = powf(x, 0.6f);
        MP_temp3_table[i] = powf(x, 0.8f);
        MP_temp4_table[i] = sqrtf(x);
    }
}
void MP_Task_calcPixelHueShift(TaskFuncParams t) { MP_Task_fullRows<HueShiftOp>(t); }
void MP_Task_calcPixelHueShiftReduced(TaskFuncParams t) { MP_Task_reducedRows<HueShiftOp>(t); }

int32_t MP_calcPixelHueShift(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    ZoneValues v;
    setZoneAmounts(v, params, 360.f, 180.f);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {HueShiftRows::Layer, HueShiftRows::Geometry, MP_Task_calcPixelHueShift,
                            MP_Task_calcPixelHueShiftReduced},
                           [params](ZoneValues& values, bool) {
                               MP_runTablePass(MP_TaskPre2_calcPixelHueShift, params, &values);
                           });
}

void MP_Task_calcPixelHueExpose(TaskFuncParams t) { MP_Task_fullRows<HueExposeOp>(t); }
void MP_Task_calcPixelHueExposeReduced(TaskFuncParams t) { MP_Task_reducedRows<HueExposeOp>(t); }

int32_t MP_calcPixelHueExpose(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    ZoneValues v;
    setZoneAmounts(v, params, 2.f, 1.f);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {HueExposeRows::Layer, HueExposeRows::Geometry, MP_Task_calcPixelHueExpose,
                            MP_Task_calcPixelHueExposeReduced},
                           [](ZoneValues&, bool) {});
}
