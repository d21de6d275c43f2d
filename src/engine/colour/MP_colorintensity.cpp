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

// ---- ColorFilter ------------------------------------------------------------------------------

namespace {

// Corner colours of the hue circle: red, yellow, green, cyan, blue, magenta.
constexpr float kFilterHues[6][3] = {{1.f, 0.1f, 0.1f}, {1.f, 1.f, 0.1f}, {0.1f, 1.f, 0.1f},
                                     {0.1f, 1.f, 1.f},  {0.1f, 0.1f, 1.f}, {1.f, 0.1f, 1.f}};

struct ColorFilterValues : TaskParamsV {
    float filter_weight[3] = {0.5f, 0.5f, 0.5f};
    float colour_keep = 1.f;
    float weight_scale = 1.f / 1.5f; // 1 / (sum of the weights), 1 when that sum is not above 0
};

// One colour in units where full scale is `full` and the mean's floor is `floor`.
inline float3 filterColour(const ColorFilterValues& v, float3 c, float full, float floor)
{
    const float* w = v.filter_weight;
    float L = (w[0] * c.x + w[1] * c.y + w[2] * c.z) * v.weight_scale;
    if (L > full)
        L = full;
    float A = (c.x + c.y + c.z) * 0.33333f;
    if (A < floor)
        A = floor;
    const float f = L / A * v.colour_keep;
    const float grey = L * (1.f - v.colour_keep);
    return float3{c.x * f + grey, c.y * f + grey, c.z * f + grey};
}

inline uint16_t clampedSample(float x) { return x < 0.f ? 0 : (x > 65535.f ? 65535 : uint16_t(int32_t(x))); }

struct ColorFilterOp {
    using Values = ColorFilterValues;
    struct Row {
        const Values& v;
        Row(const Values& values, const MP_Params&, int32_t) : v(values) {}
        float3 effect(int32_t, float3 c) const
        {
            const float3 e = filterColour(v, c, 1.f, 0.001f);
            return float3{MP_clamp(e.x, 0.f, 1.f), MP_clamp(e.y, 0.f, 1.f), MP_clamp(e.z, 0.f, 1.f)};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float3 e = filterColour(v, float3{float(s[0]), float(s[1]), float(s[2])}, 65535.f, 0.001f);
            d[0] = clampedSample(e.x);
            d[1] = clampedSample(e.y);
            d[2] = clampedSample(e.z);
        }
    };
};

// The weights of the hue position: the two neighbouring corners mixed by the
// position between them, pulled towards 0.5 as the intensity falls.
void setFilterWeights(ColorFilterValues& v, float position, float intensity)
{
    float h = 6.f * position;
    if (!std::isfinite(h))
        h = 0.f;
    // A position outside 0..1 from a direct caller wraps around the circle.
    const int32_t k = int32_t(h);
    const int32_t i0 = ((k % 6) + 6) % 6;
    const int32_t i1 = (i0 + 1) % 6;
    const float t = h - std::floor(h);
    const float s = 4.f * intensity;
    float sum = 0.f;
    for (int32_t c = 0; c < 3; ++c) {
        v.filter_weight[c] = (kFilterHues[i0][c] * (1.f - t) + kFilterHues[i1][c] * t) * s + (1.f - s) * 0.5f;
        sum += v.filter_weight[c];
    }
    v.weight_scale = sum > 0.f ? 1.f / sum : 1.f;
}

} // namespace

void MP_Task_calcPixelColorFilter(TaskFuncParams t) { MP_Task_fullRows<ColorFilterOp>(t); }
void MP_Task_calcPixelColorFilterReduced(TaskFuncParams t) { MP_Task_reducedRows<ColorFilterOp>(t); }

int32_t MP_calcPixelColorFilter(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    ColorFilterValues v;
    setFilterWeights(v, MP_value(params, ColorFilterRows::Hue), MP_value(params, ColorFilterRows::Intensity));
    v.colour_keep = 1.f - MP_value(params, ColorFilterRows::Decolour);
    MP_PointHostSetup setup{ColorFilterRows::Layer, ColorFilterRows::Geometry, MP_Task_calcPixelColorFilter,
                            MP_Task_calcPixelColorFilterReduced};
    setup.progressEvery = 4;
    return MP_runPointHost(width, height, source, dest, params, v, setup, [](ColorFilterValues&, bool) {});
}

// ---- OriginalBlend ------------------------------------------------------------------------------

namespace {

// The tasks read the current image from `source` (the destination buffer) and the
// image before the chain from `original`.
struct OriginalBlendValues : TaskParamsV {
    const uint16_t* original = nullptr;
    float blend_amount = 0.f;
};

inline float3 blendBack(float a, float v, float3 x, float3 o)
{
    auto ch = [&](float xc, float oc) { return xc * (1.f - v) + (oc * a + xc * (1.f - a)) * v; };
    return float3{ch(x.x, o.x), ch(x.y, o.y), ch(x.z, o.z)};
}

struct OriginalBlendOp {
    using Values = OriginalBlendValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        const uint16_t* original;
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params), original(values.original + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float mask(float3 c, float scale) const
        {
            return MP_temp2_table[MP_tableIndex((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * scale)];
        }
        float3 effect(int32_t x, float3 c) const
        {
            return blendBack(v.blend_amount, mask(c, 65535.f), c, MP_pixelToFloat(original + size_t(x) * 3));
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const uint16_t* o = original + size_t(x) * 3;
            const float3 c{float(s[0]), float(s[1]), float(s[2])};
            const float3 e = blendBack(v.blend_amount, mask(c, 1.f), c, float3{float(o[0]), float(o[1]), float(o[2])});
            d[0] = clampedSample(e.x);
            d[1] = clampedSample(e.y);
            d[2] = clampedSample(e.z);
        }
    };
};

} // namespace

void MP_TaskPre2_calcPixelOriginalBlend(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, OriginalBlendRows::Mask);
}
void MP_Task_calcPixelOriginalBlend(TaskFuncParams t) { MP_Task_fullRows<OriginalBlendOp>(t); }
void MP_Task_calcPixelOriginalBlendReduced(TaskFuncParams t) { MP_Task_reducedRows<OriginalBlendOp>(t); }

int32_t MP_calcPixelOriginalBlend(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    OriginalBlendValues v;
    v.original = reinterpret_cast<const uint16_t*>(source);
    v.blend_amount = 2.f * MP_value(params, OriginalBlendRows::Intensity) - 1.f;
    // The current image is both what the tasks read and what they write.
    return MP_runPointHost(width, height, dest, dest, params, v,
                           {OriginalBlendRows::Layer, OriginalBlendRows::Geometry, MP_Task_calcPixelOriginalBlend,
                            MP_Task_calcPixelOriginalBlendReduced},
                           [params](OriginalBlendValues& values, bool) {
                               MP_runTablePass(MP_TaskPre2_calcPixelOriginalBlend, params, &values);
                           });
}
