// Colour tint and red eyes.
//
//   * ColorTint bleaches each channel towards white by a fixed amount d, weighted
//     by a masking curve over the pixel's luminance: c + v x d x (1 - c). Its
//     Reduced task takes the mask index from the 14-bit fixed-point luminance.
//   * RedEyes has no detection of its own (the user's selection finds the eyes):
//     where red exceeds the green-blue mean by more than a threshold factor, red is
//     pulled towards that mean, the more the larger the excess. Green and blue
//     never change.
#include "engine/colour/MP_colortint.h"

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/colour/MP_colourrows.h"
#include "engine/tone/MP_tonehost.h"

namespace {

struct ColorTintValues : TaskParamsV {
    float tint_amount = 0.f;
};

struct ColorTintOp {
    using Values = ColorTintValues;
    struct Row {
        const MP_Params& p;
        float d, scaled;
        int32_t wr, wg, wb;
        Row(const Values& v, const MP_Params& params, int32_t)
            : p(params), d(v.tint_amount), scaled(v.tint_amount * 65535.f), wr(int32_t(params.lumr * 16384.f)),
              wg(int32_t(params.lumg * 16384.f)), wb(int32_t(params.lumb * 16384.f))
        {
        }
        float3 effect(int32_t, float3 c) const
        {
            const float v = MP_temp_table[MP_tableIndex((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.f)];
            const float keep = 1.f - v;
            auto channel = [&](float ck) { return ck * keep + (ck * (1.f - d) + d) * v; };
            return float3{channel(c.x), channel(c.y), channel(c.z)};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* o) const
        {
            // Weights whose truncations sum above 16384 give white an index past the table.
            const int32_t L = (wg * int32_t(s[1]) + wr * int32_t(s[0]) + wb * int32_t(s[2])) >> 14;
            const float v = MP_temp_table[L > 65535 ? 65535 : L];
            const float f = 1.f - v + v * (1.f - d);
            const float add = scaled * v;
            o[0] = uint16_t(int32_t(float(s[0]) * f + add));
            o[1] = uint16_t(int32_t(float(s[1]) * f + add));
            o[2] = uint16_t(int32_t(float(s[2]) * f + add));
        }
    };
};

struct RedEyesValues : TaskParamsV {
    float redeye_threshold = 2.5f;
};

// Red of a pixel (channels in any common scale; floor is 0.001 in that scale).
inline float redEyeRed(float r, float g, float b, float t)
{
    const float mean = 0.5f * (g + b);
    const float a = mean > 0.f ? mean : 0.001f;
    const float q = r / a;
    if (!(q > t))
        return r;
    float w = (q - t) * 0.75f;
    if (w > 1.f)
        w = 1.f;
    return (1.f - w) * r + w * mean;
}

struct RedEyesOp {
    using Values = RedEyesValues;
    struct Row {
        float t;
        Row(const Values& v, const MP_Params&, int32_t) : t(v.redeye_threshold) {}
        float3 effect(int32_t, float3 c) const { return float3{redEyeRed(c.x, c.y, c.z, t), c.y, c.z}; }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            d[0] = uint16_t(int32_t(redEyeRed(float(s[0]), float(s[1]), float(s[2]), t)));
            d[1] = s[1];
            d[2] = s[2];
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelColorTint(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, ColorTintRows::Mask);
}
void MP_Task_calcPixelColorTint(TaskFuncParams t) { MP_Task_fullRows<ColorTintOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelColorTintReduced, ColorTintOp)
void MP_Task_calcPixelRedEyes(TaskFuncParams t) { MP_Task_fullRows<RedEyesOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelRedEyesReduced, RedEyesOp)

int32_t MP_calcPixelColorTint(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    ColorTintValues v;
    v.tint_amount = MP_value(params, ColorTintRows::Bleach);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorTintRows::Layer, ColorTintRows::Geometry, MP_Task_calcPixelColorTint,
                            MP_Task_calcPixelColorTintReduced},
                           [params](ColorTintValues& values, bool) {
                               MP_runTablePass(MP_TaskPre1_calcPixelColorTint, params, &values);
                           });
}

int32_t MP_calcPixelRedEyes(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                            MP_Params* params)
{
    RedEyesValues v;
    v.redeye_threshold = (1.f - MP_value(params, RedEyesRows::Correction)) * 5.f;
    return MP_runPointHost(width, height, source, dest, params, v,
                           {RedEyesRows::Layer, RedEyesRows::Geometry, MP_Task_calcPixelRedEyes,
                            MP_Task_calcPixelRedEyesReduced},
                           [](RedEyesValues&, bool) {});
}
