// Colour filter, colour intensity, vibrance and original blend (see
// MP_colorintensity.h). All four are point operators on the frame of the tone
// hosts: optional table passes (the colour-strength curve, the mask curve), then
// row bands with a full and a Reduced task.
//
// Intensity and vibrance lift every input value first (0.999 c + 0.001), so they
// never write 0. The lift belongs to the effect: where the selective geometry
// excludes a pixel it comes back as it went in (through the float view), and a
// partly selected pixel is blended with its unlifted input.
#include "engine/colour/MP_colorintensity.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/colour/MP_colorstrength.h"
#include "engine/colour/MP_hsv.h"
#include "engine/tone/MP_tonehost.h"

namespace {

// ---- Intensity and vibrance: the lifted colour-strength operators -------------------------

struct StrengthValues : TaskParamsV {
    float intensity_exponent = 1.25f;
    float intensity_norm = 1.f;
    float vibrance_amount = 0.5f;
};

inline float lifted(uint16_t v) { return float(v) * MP_SAMPLE_SCALE * 0.999f + 0.001f; }
inline float3 liftedPixel(const uint16_t* s) { return float3{lifted(s[0]), lifted(s[1]), lifted(s[2])}; }

// The curved colour of lifted c, mixed with c by the mask curve over c's luminance.
inline float3 maskedStrength(const MP_Params& p, float3 c)
{
    const float3 e = MP_colourStrengthCurve(MP_temp_table, c);
    const float v = MP_temp2_table[MP_tableIndex(65535.f * (p.lumr * c.x + p.lumg * c.y + p.lumb * c.z))];
    return float3{c.x * (1.f - v) + e.x * v, c.y * (1.f - v) + e.y * v, c.z * (1.f - v) + e.z * v};
}

struct IntensityColour {
    static float3 of(const StrengthValues&, const MP_Params& p, float3 c) { return maskedStrength(p, c); }
};

struct VibranceColour {
    static float3 of(const StrengthValues& v, const MP_Params& p, float3 c)
    {
        // The lift keeps max above 0, so the model never takes its black case here.
        const MP_Hsv hsv = MP_rgbToHsv(c);
        const float w = hsv.h >= 30.f ? std::fabs(210.f - hsv.h) / 180.f : (150.f + hsv.h) / 180.f;
        const float a = v.vibrance_amount;
        const float J = a >= 0.5f ? 1.f - 0.5f * (sqrtf(w) + hsv.s) : 1.f - (0.6f * hsv.s * hsv.s + 0.4f * a);
        const float3 u = maskedStrength(p, c);
        return float3{c.x * (1.f - J) + u.x * J, c.y * (1.f - J) + u.y * J, c.z * (1.f - J) + u.z * J};
    }
};

template <class Colour> void liftedFullRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const StrengthValues*>(t.values);
    const MP_Params& p = *t.params;
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            const float3 c0 = MP_pixelToFloat(src + i);
            float m = 1.f;
            if (p.geometry_needed != 0) {
                m = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, &p);
                if (!(m > 0.f)) {
                    MP_floatToPixel(c0, dst + i);
                    continue;
                }
            }
            const float3 in = liftedPixel(src + i);
            float3 c = MP_calcLayerMethodOpacity(v.layertype, in, Colour::of(v, p, in), v.layeropa);
            if (m < 1.f)
                c = MP_calcGeometryMethodBlend(c0, c, m);
            MP_floatToPixel(c, dst + i);
        }
    }
}

template <class Colour> void liftedReducedRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const StrengthValues*>(t.values);
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; i += 3)
        MP_floatToPixel(Colour::of(v, *t.params, liftedPixel(src + i)), dst + i);
}

void strengthTable(TaskFuncParams t)
{
    const auto& v = *static_cast<const StrengthValues*>(t.values);
    MP_fillColourStrengthTable(t.yfrom, t.yto, MP_temp_table, v.intensity_exponent, v.intensity_norm);
}

// The host of intensity and vibrance: exponent and norm from the strength slider,
// both tables, then the main pass.
int32_t runStrengthHost(int32_t width, int32_t height, float* source, float* dest, MP_Params* params,
                        MP_TaskFunc curveTable, MP_TaskFunc maskTable, MP_TaskFunc full, MP_TaskFunc reduced)
{
    static_assert(int(ColorIntensityRows::Strength) == int(ColorVibranceRows::Vibrance) &&
                  int(ColorIntensityRows::Mask) == int(ColorVibranceRows::Mask) &&
                  int(ColorIntensityRows::Layer) == int(ColorVibranceRows::Layer) &&
                  int(ColorIntensityRows::Geometry) == int(ColorVibranceRows::Geometry));
    StrengthValues v;
    const float m = MP_value(params, ColorIntensityRows::Strength);
    v.intensity_exponent = MP_colourStrengthExponent(m);
    v.intensity_norm = MP_colourStrengthNorm(v.intensity_exponent);
    v.vibrance_amount = m;
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorIntensityRows::Layer, ColorIntensityRows::Geometry, full, reduced},
                           [=](StrengthValues& values, bool) {
                               MP_runTablePass(curveTable, params, &values);
                               MP_runTablePass(maskTable, params, &values);
                           });
}

} // namespace

void MP_TaskPre1_calcPixelColorIntensity(TaskFuncParams t) { strengthTable(t); }
void MP_TaskPre2_calcPixelColorIntensity(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, ColorIntensityRows::Mask);
}
void MP_Task_calcPixelColorIntensity(TaskFuncParams t) { liftedFullRows<IntensityColour>(t); }
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams t) { liftedReducedRows<IntensityColour>(t); }

int32_t MP_calcPixelColorIntensity(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                   MP_Params* params)
{
    return runStrengthHost(width, height, source, dest, params, MP_TaskPre1_calcPixelColorIntensity,
                           MP_TaskPre2_calcPixelColorIntensity, MP_Task_calcPixelColorIntensity,
                           MP_Task_calcPixelColorIntensityReduced);
}

void MP_TaskPre1_calcPixelColorVibrance(TaskFuncParams t) { strengthTable(t); }
void MP_TaskPre2_calcPixelColorVibrance(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, ColorVibranceRows::Mask);
}
void MP_Task_calcPixelColorVibrance(TaskFuncParams t) { liftedFullRows<VibranceColour>(t); }
void MP_Task_calcPixelColorVibranceReduced(TaskFuncParams t) { liftedReducedRows<VibranceColour>(t); }

int32_t MP_calcPixelColorVibrance(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    return runStrengthHost(width, height, source, dest, params, MP_TaskPre1_calcPixelColorVibrance,
                           MP_TaskPre2_calcPixelColorVibrance, MP_Task_calcPixelColorVibrance,
                           MP_Task_calcPixelColorVibranceReduced);
}
