// Colour temperature, time of day and season.
//
//   * ColorTemperature: three exponents from the slider (neutral at 5777 K, the
//     cold side lifts red and lowers blue, the warm side the other way round),
//     three power tables, blended in per pixel by a masking curve over luminance.
//   * Daytime: an hour table gives a brightness and a black-body temperature.
//     The image is first normalised by a gamma from its own mean luminance, then
//     tinted against the black-body colour (each channel by 1 + mean - its own
//     factor) and darkened by a power curve, masked by a curve over luminance; the
//     pixel arithmetic is fixed point.
//   * Yeartime: a season table gives the settings of the eight-hue palette, the
//     colour temperature and the highlights, run one after another on a scratch
//     image, each restricted to the operator's selection; a final pass blends the
//     result into the destination (the selection's falloff applies once more there).
#include "engine/colour/MP_colortemperature.h"

#include <cmath>
#include <cstring>

#include "engine/MP_display.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_stats.h"
#include "engine/colour/MP_colorpalette.h"
#include "engine/colour/MP_colourrows.h"
#include "engine/tone/MP_basictools.h"
#include "engine/tone/MP_tonehost.h"

// ---- ColorTemperature ---------------------------------------------------------------------------

namespace {

struct ColorTemperatureValues : TaskParamsV {
    float temp_exponent[3] = {1.f, 1.f, 1.f};
};

struct ColorTemperatureOp {
    using Values = ColorTemperatureValues;
    struct Row {
        const MP_Params& p;
        const uint16_t* src;
        Row(const Values& v, const MP_Params& params, int32_t y)
            : p(params), src(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        float3 curves(const uint16_t* s, float3 c) const
        {
            const float v = MP_temp4_table[MP_tableIndex((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.f)];
            const float keep = 1.f - v;
            return float3{c.x * keep + v * MP_temp_table[s[0]], c.y * keep + v * MP_temp2_table[s[1]],
                          c.z * keep + v * MP_temp3_table[s[2]]};
        }
        float3 effect(int32_t x, float3 c) const { return curves(src + size_t(x) * 3, c); }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float3 e = curves(s, MP_pixelToFloat(s));
            d[0] = uint16_t(int32_t(e.x * 65535.f));
            d[1] = uint16_t(int32_t(e.y * 65535.f));
            d[2] = uint16_t(int32_t(e.z * 65535.f));
        }
    };
};

} // namespace

void MP_colorTemperatureExponents(float m, float e[3])
{
    const float n = 0.35385185f;
    float X, Y, Z;
    if (double(m) < 0.353851852) {
        const float d = n - m;
        X = 1.f + 0.4f * d / n;
        Y = 1.f + 0.05f * d / n;
        Z = 1.f - 0.3f * d / n;
    } else {
        const float d = m - n;
        X = 1.f - 0.7f * d / 0.64614815f;
        Y = 1.f - 0.12f * d / 0.64614815f;
        Z = 1.f + 0.6f * d / 0.64614815f;
    }
    e[0] = MP_clamp(X - 0.5f * (fabsf(1.f - Y) - fabsf(1.f - Z)), 0.f, 4.f);
    e[1] = MP_clamp(Y - 0.5f * (fabsf(1.f - X) - fabsf(1.f - Z)), 0.f, 4.f);
    e[2] = MP_clamp(Z - 0.5f * (fabsf(1.f - X) - fabsf(1.f - Y)), 0.f, 4.f);
}

void MP_TaskPre1_calcPixelColorTemperature(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp4_table, t.params, ColorTemperatureRows::Mask);
}
void MP_TaskPre2_calcPixelColorTemperature(TaskFuncParams t)
{
    const auto& v = *static_cast<const ColorTemperatureValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        MP_temp_table[i] = powf(x, v.temp_exponent[0]);
        MP_temp2_table[i] = powf(x, v.temp_exponent[1]);
        MP_temp3_table[i] = powf(x, v.temp_exponent[2]);
    }
}
void MP_Task_calcPixelColorTemperature(TaskFuncParams t) { MP_Task_fullRows<ColorTemperatureOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelColorTemperatureReduced, ColorTemperatureOp)

int32_t MP_calcPixelColorTemperature(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                     MP_Params* params)
{
    ColorTemperatureValues v;
    MP_colorTemperatureExponents(MP_value(params, ColorTemperatureRows::Temperature), v.temp_exponent);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorTemperatureRows::Layer, ColorTemperatureRows::Geometry,
                            MP_Task_calcPixelColorTemperature, MP_Task_calcPixelColorTemperatureReduced},
                           [params](ColorTemperatureValues& values, bool) {
                               MP_runTablePass(MP_TaskPre1_calcPixelColorTemperature, params, &values);
                               MP_runTablePass(MP_TaskPre2_calcPixelColorTemperature, params, &values);
                           });
}

// ---- Daytime ------------------------------------------------------------------------------------

namespace {

// Hour h = 0 .. 24: brightness, and the black-body temperature as a position on 1000 .. 16500 K.
constexpr float kHourBrightness[25] = {0.f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                       0.95f, 0.98f, 1.01f, 1.f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                       0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.f,  0.f};
constexpr float kHourTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f,   0.38f,   0.43f, 0.42f, 0.41f,
                                        0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                        0.35f, 0.31f, 0.28f, 0.26f, 0.25f,   0.25f,   0.25f};

struct DaytimeValues : TaskParamsV {
    float day_exponent = 1.f;
    float day_gamma = 1.f;
    float day_light[3] = {1.f, 1.f, 1.f};
};

struct DaytimeOp {
    using Values = DaytimeValues;
    struct Row {
        const uint16_t* src;
        int32_t lr, lg, lb, kr, kg, kb;
        Row(const Values& v, const MP_Params& p, int32_t y)
            : src(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3),
              lr(int32_t(16384.f * p.lumr)), lg(int32_t(16384.f * p.lumg)), lb(int32_t(16384.f * p.lumb))
        {
            const int32_t tr = int32_t(16384.f * v.day_light[0]), tg = int32_t(16384.f * v.day_light[1]),
                          tb = int32_t(16384.f * v.day_light[2]);
            const int32_t a = int32_t((v.day_light[0] + v.day_light[1] + v.day_light[2]) / 3.f * 16384.f);
            kr = a + 16384 - tr;
            kg = a + 16384 - tg;
            kb = a + 16384 - tb;
        }
        static int32_t tinted(int32_t k, int32_t c)
        {
            const int32_t t = (k * c) >> 14;
            return t < 0 ? 0 : (t > 65535 ? 65535 : t);
        }
        void light(const uint16_t* s, int32_t out[3]) const
        {
            const int32_t r = int32_t(MP_temp_table[s[0]]), g = int32_t(MP_temp_table[s[1]]),
                          b = int32_t(MP_temp_table[s[2]]);
            // The mask index stays inside the table also for weights that sum above 1.
            const int32_t L = (lg * g + lr * r + lb * b) >> 14;
            const int32_t w = MP_itemp_table[L < 0 ? 0 : (L > 65535 ? 65535 : L)];
            out[0] = (w * MP_itemp2_table[tinted(kr, r)] + (32767 - w) * r) >> 15;
            out[1] = (w * MP_itemp2_table[tinted(kg, g)] + (32767 - w) * g) >> 15;
            out[2] = (w * MP_itemp2_table[tinted(kb, b)] + (32767 - w) * b) >> 15;
        }
        float3 effect(int32_t x, float3) const
        {
            int32_t o[3];
            light(src + size_t(x) * 3, o);
            return float3{float(o[0]) * MP_SAMPLE_SCALE, float(o[1]) * MP_SAMPLE_SCALE, float(o[2]) * MP_SAMPLE_SCALE};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            int32_t o[3];
            light(s, o);
            d[0] = uint16_t(o[0]);
            d[1] = uint16_t(o[1]);
            d[2] = uint16_t(o[2]);
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelDaytime(TaskFuncParams t)
{
    const auto& v = *static_cast<const DaytimeValues*>(t.values);
    const float* k = MP_row(t.params, DaytimeRows::Mask);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        MP_itemp_table[i] = int32_t(32767.f * MP_cubicSpline(1, x, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                                                              k[5], k[7], k[9], k[11]));
    }
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_itemp2_table[i] = int32_t(65535.f * powf(float(i) * MP_SAMPLE_SCALE, v.day_exponent));
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = 65535.f * powf(float(i) * MP_SAMPLE_SCALE, v.day_gamma);
}
void MP_Task_calcPixelDaytime(TaskFuncParams t) { MP_Task_fullRows<DaytimeOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelDaytimeReduced, DaytimeOp)

MP_DaytimeLight MP_daytimeLight(float position)
{
    // A position outside 0 .. 1 (a direct caller's, or NaN) reads the table's ends.
    const float t = 24.f * MP_clampUnit(position) * 0.9999f;
    const int32_t h = int32_t(t);
    const float f = t - float(h);
    MP_DaytimeLight l;
    l.brightness = (1.f - f) * kHourBrightness[h] + f * kHourBrightness[h + 1];
    const float e = (1.f - 0.5f * l.brightness) * 1.99f + 0.005f;
    l.exponent = e >= 1.f ? e * e : e;
    l.kelvin = ((1.f - f) * kHourTemperature[h] + f * kHourTemperature[h + 1]) * 15500.f + 1000.f;
    return l;
}

int32_t MP_calcPixelDaytime(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                            MP_Params* params)
{
    const MP_DaytimeLight light = MP_daytimeLight(MP_value(params, DaytimeRows::Hour));
    DaytimeValues v;
    v.day_exponent = light.exponent;
    MP_UI_GetRGBFromTemperatur(&v.day_light[0], &v.day_light[1], &v.day_light[2], light.kelvin);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {DaytimeRows::Layer, DaytimeRows::Geometry, MP_Task_calcPixelDaytime,
                            MP_Task_calcPixelDaytimeReduced},
                           [=](DaytimeValues& values, bool) {
                               const float L = MP_UI_GetAverageLuminance(reinterpret_cast<const uint16_t*>(source),
                                                                         float(width), float(height));
                               values.day_gamma = (L - 0.5f) * 1.7f + 1.f;
                               MP_runTablePass(MP_TaskPre1_calcPixelDaytime, params, &values);
                           });
}

// ---- Yeartime -----------------------------------------------------------------------------------

namespace {

// Season table: columns at year positions 0, 0.25, 0.5, 0.75 and 1. Rows 0 .. 7 are
// the palette's eight hues, row 8 the temperature, row 9 "Lichter anpassen".
constexpr float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},  {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},  {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f},  {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

// The three runs on the scratch image, one local record for all of them (each run
// keeps what the one before left in it); the kept geometry slot goes to each.
int32_t yeartimeBlocks(MP_Params& q, const float (&season)[10], const float* kept, int32_t width, int32_t height,
                       float* source, float* scratch, uint32_t srcPixelSize, uint32_t dstPixelSize)
{
    auto layer = [&q](int32_t row) {
        MP_row(q, row)[0] = 0.f;
        MP_row(q, row)[1] = 100.f;
    };
    // Combo and geometry rows are set here, so the runner leaves them alone.
    auto run = [&](MP_InnerHostFunc host, float* from) {
        return MP_runInnerHostOn(MP_InnerRun{host, -1, -1}, q, width, height, from, scratch, srcPixelSize,
                                 dstPixelSize);
    };

    const int32_t hues[8] = {ColorPaletteRows::Red,  ColorPaletteRows::Orange,  ColorPaletteRows::Yellow,
                             ColorPaletteRows::Green, ColorPaletteRows::Cyan,   ColorPaletteRows::Blue,
                             ColorPaletteRows::Magenta, ColorPaletteRows::Rose};
    for (int k = 0; k < 8; ++k)
        MP_value(q, hues[k]) = season[k];
    layer(ColorPaletteRows::Layer);
    std::memcpy(MP_row(q, ColorPaletteRows::Geometry), kept, MP_ROW_BYTES);
    if (run(MP_calcPixelColorPalette, source) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_value(q, ColorTemperatureRows::Temperature) = season[8];
    for (int k = 0; k < 6; ++k) {
        MP_row(q, ColorTemperatureRows::Mask)[2 * k] = 0.2f * float(k);
        MP_row(q, ColorTemperatureRows::Mask)[2 * k + 1] = 1.f;
    }
    layer(ColorTemperatureRows::Layer);
    std::memcpy(MP_row(q, ColorTemperatureRows::Geometry), kept, MP_ROW_BYTES);
    if (run(MP_calcPixelColorTemperature, scratch) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_value(q, LightShadowRows::HighlightClip) = 1.f;
    MP_value(q, LightShadowRows::ShadowClip) = 0.f;
    MP_value(q, LightShadowRows::Highlights) = season[9];
    MP_value(q, LightShadowRows::Shadows) = 0.5f;
    layer(LightShadowRows::Layer);
    std::memcpy(MP_row(q, LightShadowRows::Geometry), kept, MP_ROW_BYTES);
    return run(MP_calcPixelLightShadow, scratch) == MP_SUCCESS ? MP_SUCCESS : MP_OUTOFMEMORY;
}

} // namespace

void MP_Task_calcPixelYeartime(TaskFuncParams t) { MP_Task_fullRows<MP_EffectImageOp, MP_GeometryBlend::Always>(t); }

int32_t MP_calcPixelYeartime(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HostBuffer scratch(MP_imageBytes(width, height));
    if (!scratch.ok())
        return MP_OUTOFMEMORY;
    // A position outside 0 .. 1 (a direct caller's, or NaN) takes the table's ends.
    const float s = 4.f * MP_clampUnit(MP_value(params, YeartimeRows::Day)) * 0.9999f;
    const int32_t k = int32_t(s);
    const float f = s - float(k);
    float season[10];
    for (int r = 0; r < 10; ++r)
        season[r] = (1.f - f) * kSeason[r][k] + f * kSeason[r][k + 1];
    // The local record is taken before the caller's geometry slot is prepared.
    MP_HostBuffer record(sizeof(MP_Params));
    if (!record.ok())
        return MP_OUTOFMEMORY;
    std::memcpy(record.as(), params, sizeof(MP_Params));
    float kept[MP_MAX_PARAMETERSETS];
    std::memcpy(kept, MP_row(params, YeartimeRows::Geometry), MP_ROW_BYTES);
    if (MP_calcPrepareGeometry(width, height, YeartimeRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    // An inner run that fails leaves a half-made scratch image: the destination keeps its contents.
    if (yeartimeBlocks(*record.as<MP_Params>(), season, kept, width, height, source, scratch.as<float>(),
                       srcPixelSize, dstPixelSize) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const MP_LayerCombo combo = MP_readLayerCombo(params, YeartimeRows::Layer);
    TaskParamsV v;
    MP_setHostValues(v, width, height, source, dest, combo, YeartimeRows::Geometry);
    v.effect_buffer = scratch.as();
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    MP_finishTwoPass(MP_Task_calcPixelYeartime, MP_taskTemplate(params, &v), v,
                     MP_needsFullWorker(combo.layertype, combo.layeropa, params), MP_imageBytes(width, height), quiet);
    return MP_SUCCESS;
}
