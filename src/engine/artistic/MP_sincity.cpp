/*
 * Blends two versions of a pixel: its colour with deepened channels, and a grey read from a
 * gradation curve. runSinCity fills one SinCityValues record, and its pre-pass fills the two
 * shared tables that the workers index by 16-bit value, so the tables must be complete before the
 * first pixel is computed. SinCityOp turns the pixel's hue distance from the tint into two weights
 * that sum to 1. Both looks share this path and differ only in the weight function.
 */
#include "engine/artistic/MP_sincity.h"

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/effects/MP_effecthost.h"

namespace {

struct SinCityValues : MP_HostValues {
    float curvepower = 3.f;
    float curvenorm = 1.f;
    float tint[3] = {0.f, 0.f, 0.f};
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

// A table index of a value meant to lie in 0..1: clamped, so a luminance above 1
// (weights that sum past 1) reads the table's end instead of wrapping around.
int32_t tableIndex(float v)
{
    // The cast truncates, so 0.5 gives 32767.5 and reads entry 32767; a negative value or a NaN
    // fails the first test and reads entry 0.
    const float i = v * 65535.f;
    return i > 0.f ? (i < 65535.f ? int32_t(i) : 65535) : 0;
}

template <bool Inverse> struct SinCityOp {
    using Values = SinCityValues;
    struct Row {
        const Values& v;
        Row(const Values& values, const MP_Params&, int32_t) : v(values) {}
        float3 effect(int32_t, float3 c) const
        {
            const float Y = MP_temp_table[tableIndex(v.lumr * c.x + v.lumg * c.y + v.lumb * c.z)];
            const float t[3] = {MP_temp2_table[tableIndex(c.x)], MP_temp2_table[tableIndex(c.y)],
                                MP_temp2_table[tableIndex(c.z)]};
            const float sum = t[0] + t[1] + t[2];
            // k restores the channel sum that the deepening curve lowered, so channels move apart
            // without the pixel darkening: (1, 0.5, 0) reads about (1, 0.2, 0), k is 1.25, and the
            // result is (1.25, 0.25, 0) before the cap below. Black has sum 0 and takes k = 1,
            // which avoids a division by zero.
            const float k = sum > 0.f ? (c.x + c.y + c.z) / sum : 1.f;
            const float d = MP_sinCityHueDistance(c, v.tint);
            const MP_SinCityWeights w = Inverse ? MP_invSinCityWeights(d) : MP_sinCityWeights(d);
            float o[3];
            for (int i = 0; i < 3; ++i) {
                const float kept = t[i] * k;
                o[i] = (kept < 1.f ? kept : 1.f) * w.colour + w.grey * Y;
            }
            return float3{o[0], o[1], o[2]};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float3 c = effect(x, MP_pixelToFloat(src));
            dst[0] = uint16_t(tableIndex(c.x));
            dst[1] = uint16_t(tableIndex(c.y));
            dst[2] = uint16_t(tableIndex(c.z));
        }
    };
};

void sinCityTables(TaskFuncParams t)
{
    namespace R = SinCityRows;
    const SinCityValues& v = *static_cast<const SinCityValues*>(t.values);
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, R::Gradation);
    // The logarithm runs from 0 to ln 2, and curvenorm scales its cube so that the last entry is
    // 1; the middle entry is about 0.2.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp2_table[i] = powf(logf(1.f + float(i) * 1.5259022e-05f), v.curvepower) * v.curvenorm;
}

template <bool Inverse>
int32_t runSinCity(int32_t width, int32_t height, float* source, float* dest, MP_Params* params, MP_TaskFunc pre,
                   MP_TaskFunc full, MP_TaskFunc reduced)
{
    namespace R = SinCityRows;
    // Both looks read their rows through SinCityRows, so the build must stop if the inverse look's
    // layer or geometry row differs.
    static_assert(int(R::Layer) == int(InvSinCityRows::Layer) && int(R::Geometry) == int(InvSinCityRows::Geometry));
    SinCityValues v;
    for (int c = 0; c < 3; ++c)
        v.tint[c] = MP_row(params, R::Tint)[2 + c];
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    // 1 / (ln 2)^3: the cube in double, rounded to single, inverted in single.
    v.curvenorm = 1.f / float(std::pow(std::log(2.0), 3.0));
    return MP_runEffectHost<SinCityOp<Inverse>>(width, height, source, dest, 6, params, v,
                                         {R::Layer, R::Geometry, /*progressEvery*/ 8, /*copyBack*/ false, full,
                                          reduced},
                                         [&](SinCityValues& values) {
                                             MP_runTablePass(pre, params, &values);
                                             return true;
                                         });
}

} // namespace

float MP_sinCityHueDistance(float3 c, const float tint[3])
{
    // Normalising drops brightness, so only the channel ratios count. The 0.001 offset gives black
    // a direction, that of neutral grey, instead of a zero length; pure green against a pure red
    // tint comes to about 2.
    const float3 n = MP_normalize(float3{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f});
    const float3 h = MP_normalize(float3{tint[0] + 0.001f, tint[1] + 0.001f, tint[2] + 0.001f});
    return std::fabs(h.x - n.x) + std::fabs(h.y - n.y) + std::fabs(h.z - n.z);
}

MP_SinCityWeights MP_sinCityWeights(float d)
{
    // Three squarings make the eighth power: d = 0.5 gives 0.833, then about 0.23 colour and 0.77
    // grey.
    float c = 1.f - d * 0.333333f;
    c *= c;
    c *= c;
    c *= c;
    return {c, 1.f - c};
}

MP_SinCityWeights MP_invSinCityWeights(float d)
{
    // e is 0.4 * d - 0.2 and crosses 0 at d = 0.5, where the grey weight is still 1, so the two
    // branches meet without a step. At d = 2, e is 0.6 and the grey weight 0.4^4, about 0.026.
    const float e = d * 0.333333f * 1.2f - 0.2f;
    if (e < 0.f)
        return {0.f, 1.f};
    // The grey weight is the one computed; the colour weight is what it leaves.
    float g = 1.f - e;
    g *= g;
    g *= g;
    return {1.f - g, g};
}

void MP_TaskPre1_calcPixelSinCity(TaskFuncParams t) { sinCityTables(t); }
void MP_TaskPre1_calcPixelInvSinCity(TaskFuncParams t) { sinCityTables(t); }
void MP_Task_calcPixelSinCity(TaskFuncParams t) { MP_Task_fullRows<SinCityOp<false>>(t); }
void MP_Task_calcPixelSinCityReduced(TaskFuncParams t) { MP_Task_reducedRows<SinCityOp<false>>(t); }
void MP_Task_calcPixelInvSinCity(TaskFuncParams t) { MP_Task_fullRows<SinCityOp<true>>(t); }
void MP_Task_calcPixelInvSinCityReduced(TaskFuncParams t) { MP_Task_reducedRows<SinCityOp<true>>(t); }

int32_t MP_calcPixelSinCity(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                            MP_Params* params)
{
    return runSinCity<false>(width, height, source, dest, params, MP_TaskPre1_calcPixelSinCity,
                             MP_Task_calcPixelSinCity, MP_Task_calcPixelSinCityReduced);
}

int32_t MP_calcPixelInvSinCity(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    return runSinCity<true>(width, height, source, dest, params, MP_TaskPre1_calcPixelInvSinCity,
                            MP_Task_calcPixelInvSinCity, MP_Task_calcPixelInvSinCityReduced);
}
