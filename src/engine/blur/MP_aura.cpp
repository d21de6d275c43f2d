#include "engine/blur/MP_aura.h"

#include <cmath>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_tables.h"
#include "engine/blur/MP_gausssmooth.h"
#include "engine/effects/MP_effecthost.h"
#include "engine/effects/MP_powertable.h"
#include "engine/tone/MP_bwpoint.h"

namespace {

inline float clampUnit(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

// ---- Aura ----------------------------------------------------------------------

struct AuraValues : MP_HostValues {
    const uint16_t* blurred = nullptr;
    float intensity = 0.f;
};

// The darkened value d screened with the blurred sample b, mixed by the intensity.
inline float auraMix(float d, uint16_t b, float intensity)
{
    const float a = 1.f - (1.f - d) * (1.f - float(b) * MP_SAMPLE_SCALE);
    return d + (a - d) * intensity;
}

struct AuraOp {
    using Values = AuraValues;
    struct Row {
        const Values& v;
        const uint16_t* blurred;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), blurred(values.blurred + size_t(y) * size_t(values.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const uint16_t* b = blurred + size_t(x) * 3;
            auto ch = [&](float c, int k) {
                const float d = MP_temp_table[int32_t(c * 65535.f)];
                return clampUnit(auraMix(d, b[k], v.intensity));
            };
            return float3{ch(c0.x, 0), ch(c0.y, 1), ch(c0.z, 2)};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const uint16_t* b = blurred + size_t(x) * 3;
            for (int k = 0; k < 3; ++k) {
                const float e = auraMix(MP_temp_table[src[k]], b[k], v.intensity);
                dst[k] = e < 0.f ? 0 : (e > 1.f ? 65535 : uint16_t(int32_t(e * 65535.f)));
            }
        }
    };
};

// ---- Neon ----------------------------------------------------------------------

struct NeonValues : MP_HostValues {
    float strength = 0.f;
    float3 colour{0.f, 0.f, 0.f};
    float3 direction{0.f, 0.f, 0.f};
    int16_t* mask = nullptr;
};

struct NeonOp {
    using Values = NeonValues;
    struct Row {
        const Values& v;
        const int16_t* mask;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), mask(values.mask + size_t(y) * size_t(values.sizex))
        {
        }
        // 1/32767 as the single-precision value 32769 / 2^30.
        float glow(int32_t x) const { return float(mask[x]) * ((32769.f / 1073741824.f) * v.strength); }
        float3 effect(int32_t x, float3 c0) const
        {
            const float o = glow(x);
            auto ch = [&](float c, float n) { return MP_min(1.f, n * o + MP_temp_table[int32_t(c * 65535.f)]); };
            return float3{ch(c0.x, v.colour.x), ch(c0.y, v.colour.y), ch(c0.z, v.colour.z)};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float o = glow(x);
            const float n[3] = {v.colour.x, v.colour.y, v.colour.z};
            for (int k = 0; k < 3; ++k) {
                const float e = n[k] * o + MP_temp_table[src[k]];
                dst[k] = e > 1.f ? 65535 : uint16_t(int32_t(e * 65535.f));
            }
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelGaussAura(TaskFuncParams t) { MP_TaskPre_powerTable(t); }
void MP_Task_calcPixelGaussAura(TaskFuncParams t) { MP_Task_fullRows<AuraOp>(t); }
void MP_Task_calcPixelGaussAuraReduced(TaskFuncParams t) { MP_Task_reducedRows<AuraOp>(t); }

int32_t MP_calcPixelGaussAura(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    using namespace GaussAuraRows;
    // The geometry sets as passed in: the stretch keeps to the same selection.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, MP_row(params, Geometry), MP_ROW_BYTES);
    MP_HostBuffer blurred(size_t(width) * size_t(height) * 6);
    if (!blurred.ok())
        return MP_OUTOFMEMORY;
    AuraValues v;
    v.blurred = blurred.as<uint16_t>();
    v.intensity = MP_value(params, Intensity);
    const float power = 1.f + 3.f * MP_value(params, Darkening);
    const int32_t r = MP_gaussSmoothRadius(MP_value(params, Radius), width, height);
    auto prePasses = [&](AuraValues&) {
        MP_runPowerTablePass(MP_TaskPre1_calcPixelGaussAura, power, params);
        MP_gaussBlurredCopy(r, width, height, reinterpret_cast<const uint16_t*>(source), blurred.as<uint16_t>());
        return true;
    };
    const int32_t result = MP_runEffectHost<AuraOp>(width, height, source, dest, dstPixelSize, params, v,
                                                    MP_EffectHostSetup{Layer, Geometry, 4, false,
                                                                       MP_Task_calcPixelGaussAura,
                                                                       MP_Task_calcPixelGaussAuraReduced},
                                                    prePasses);
    if (result != MP_SUCCESS)
        return result;
    // The stretch to the full range, on a private record.
    auto stretch = [&](MP_Params& copy) {
        std::memset(copy.p, 0, sizeof copy.p);
        std::memcpy(MP_row(copy, automaticbwpointRows::Geometry), geometry, MP_ROW_BYTES);
        MP_UI_GetMinMaxLuminance(reinterpret_cast<const uint16_t*>(dest), float(width), float(height), &copy.lummin,
                                 &copy.lummax);
    };
    MP_runInnerHost(MP_InnerRun{MP_calcPixelautomaticbwpoint, automaticbwpointRows::Layer, -1}, *params, stretch,
                    width, height, dest, dest, srcPixelSize, dstPixelSize);
    return MP_SUCCESS;
}

int16_t MP_neonMaskValue(const uint16_t* px, float3 n)
{
    const float r = px[0] * MP_SAMPLE_SCALE + 0.001f, g = px[1] * MP_SAMPLE_SCALE + 0.001f,
                b = px[2] * MP_SAMPLE_SCALE + 0.001f;
    const float inv = 1.f / std::sqrt(r * r + g * g + b * b);
    const float dist = MP_max(MP_max(std::fabs(n.x - r * inv), std::fabs(n.y - g * inv)), std::fabs(n.z - b * inv));
    float t = (1.f - dist) - 0.4f;
    if (t < 0.f)
        return 0;
    t = t / 0.6f;
    const float w = t * t * t * t;
    return w > 1.f ? int16_t(32767) : int16_t(int32_t(w * 32767.f));
}

void MP_pre2Task_calcPixelNeonLight(TaskFuncParams t) { MP_TaskPre_powerTable(t); }

void MP_pre1Task_calcPixelNeonLight(TaskFuncParams t)
{
    const NeonValues& v = *static_cast<const NeonValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            v.mask[i] = MP_neonMaskValue(src + i * 3, v.direction);
        }
}

void MP_Task_calcPixelNeonLight(TaskFuncParams t) { MP_Task_fullRows<NeonOp>(t); }
void MP_Task_calcPixelNeonLightReduced(TaskFuncParams t) { MP_Task_reducedRows<NeonOp>(t); }

int32_t MP_calcPixelNeonLight(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                              uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    using namespace NeonLightRows;
    NeonValues v;
    v.mask = static_cast<int16_t*>(MP_UpdateBuffer(size_t(width) * size_t(height) * 6));
    if (v.mask == nullptr)
        return MP_OUTOFMEMORY;
    const float dark = MP_value(params, Darkening);
    const float power = 1.f + 10.f * dark * dark;
    const float* hue = MP_row(params, Hue);
    v.colour = float3{hue[2], hue[3], hue[4]};
    v.direction = MP_normalize(float3{hue[2] + 0.001f, hue[3] + 0.001f, hue[4] + 0.001f});
    v.strength = 5.f * MP_value(params, Strength);
    const float reach = MP_max(float(width), float(height)) * (0.1f * MP_value(params, Softness) + 0.025f) * 0.48f;
    const float radius = MP_max(reach - 1.f, 2.f);
    auto prePasses = [&](NeonValues& values) {
        MP_runPowerTablePass(MP_pre2Task_calcPixelNeonLight, power, params);
        MP_runRowBands(MP_pre1Task_calcPixelNeonLight, MP_taskTemplate(params, &values), height, 0);
        if (MP_UI_GetPanoramaMode() != 0) {
            MP_Params blur;
            std::memset(&blur, 0, sizeof blur);
            MP_value(blur, BlurRecordRows::Radius) = radius;
            MP_value(blur, BlurRecordRows::Passes) = 2.f;
            MP_BlurSignedShortBufferNoClip(width, height, values.mask, values.mask, 2, 2, &blur);
        } else {
            MP_MT_BlurSignedShortBufferKernelSize(int32_t(radius), 2, width, height, values.mask, values.mask, 2, 2);
        }
        return true;
    };
    return MP_runEffectHost<NeonOp>(width, height, source, dest, dstPixelSize, params, v,
                                    MP_EffectHostSetup{Layer, Geometry, 8, false, MP_Task_calcPixelNeonLight,
                                                       MP_Task_calcPixelNeonLightReduced},
                                    prePasses);
}
