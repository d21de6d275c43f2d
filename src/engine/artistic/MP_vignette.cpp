#include "engine/artistic/MP_vignette.h"

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_structure.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// StructureValues carries the exponent of the shared bend-table pre-pass.
struct LightTextureValues : StructureValues {
    const uint8_t* tex8 = nullptr;
    float lightx = 0.5f, lighty = 0.5f; // Vignette: the window position
    float perspective = 0.f;            // Projection
    float mirror = 0.f;
};

struct VignetteOp {
    using Values = LightTextureValues;
    struct Row {
        const Values& v;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values)
        {
            const float b = (float(y) / float(values.sizey) - 0.5f) * 2.f;
            const float ty = b >= 0.f ? powf(b, values.exponent) : -powf(-b, values.exponent);
            tv = ((0.5f * ty + 0.5f) * 0.75f + 0.25f * (1.f - values.lighty)) * float(values.texh);
        }
        float factor(int32_t x) const
        {
            const float a = (float(x) / float(v.sizex) - 0.5f) * 2.f;
            const float tx = a >= 0.f ? MP_temp_table[int32_t(a * 65535.f)] : -MP_temp_table[int32_t(-a * 65535.f)];
            const float tu = ((0.5f * tx + 0.5f) * 0.75f + 0.25f * (1.f - v.lightx)) * float(v.texw);
            const float w = float(MP_tex2D8intBilinearGreenToInt(v.texw, v.texh, v.tex8, tu, tv)) * 1.5259022e-05f;
            return MP_vignetteFactor(w, v.strength);
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const float E = factor(x);
            float3 c{c0.x * E, c0.y * E, c0.z * E};
            if (v.strength >= 0.f) {
                c.x = c.x > 0.f ? c.x : 0.f;
                c.y = c.y > 0.f ? c.y : 0.f;
                c.z = c.z > 0.f ? c.z : 0.f;
            }
            return c;
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float E = factor(x);
            for (int c = 0; c < 3; ++c) {
                const float e = float(src[c]) * E;
                dst[c] = e > 0.f ? (e < 65535.f ? uint16_t(int32_t(e)) : uint16_t(65535)) : uint16_t(0);
            }
        }
    };
};

struct ProjectionOp {
    using Values = LightTextureValues;
    struct Row {
        const Values& v;
        float fy;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values), fy(float(y) / float(values.sizey)) {}
        float3 effect(int32_t x, float3) const
        {
            const float fx = float(x) / float(v.sizex);
            const MP_float2 T =
                MP_tex2D8intBilinearRG(v.texw, v.texh, v.tex8, float(v.texw) * fx, float(v.texh) * fy);
            const float q = 1.f / (1.f + T.y + v.perspective);
            float j = (fx - 0.5f) * q + 0.5f, i = (fy - 0.5f) * q + 0.5f;
            if (v.mirror > 0.5f) {
                j = 1.f - j;
                i = 1.f - i;
            }
            const float3 S = MP_tex2D16intBilinear(v.sizex, v.sizey, static_cast<const uint16_t*>(v.source),
                                                   float(v.sizex) * j, float(v.sizey) * i);
            const float s = v.strength, room = (1.f - s) * T.x, light = (1.f - T.y) * 0.5f + 0.5f;
            return float3{(S.x * s + room) * light, (S.y * s + room) * light, (S.z * s + room) * light};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            const float3 c = effect(x, float3{});
            dst[0] = uint16_t(int32_t(65535.f * c.x));
            dst[1] = uint16_t(int32_t(65535.f * c.y));
            dst[2] = uint16_t(int32_t(65535.f * c.z));
        }
    };
};

} // namespace

float MP_vignetteFactor(float w, float c)
{
    return c >= 0.f ? w * c + 1.f - c : (2.f - w) * (-c) + 1.f + c;
}

void MP_Task_calcPixelStructureVignette(TaskFuncParams t) { MP_Task_fullRows<VignetteOp>(t); }
void MP_Task_calcPixelStructureVignetteReduced(TaskFuncParams t) { MP_Task_reducedRows<VignetteOp>(t); }
void MP_Task_calcPixelStructureProjection(TaskFuncParams t) { MP_Task_fullRows<ProjectionOp>(t); }
void MP_Task_calcPixelStructureProjectionReduced(TaskFuncParams t) { MP_Task_reducedRows<ProjectionOp>(t); }

int32_t MP_calcPixelStructureVignette(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureVignetteRows;
    LightTextureValues v;
    if (!MP_lookUpTypRgb8(v, 240, 20, MP_value(params, R::Type)))
        return MP_OUTOFMEMORY;
    v.strength = 4.f * MP_value(params, R::Vignette) - 2.f;
    v.exponent = 1.f + MP_value(params, R::Rounding);
    v.lightx = MP_row(params, R::Position)[0];
    v.lighty = MP_row(params, R::Position)[1];
    return MP_runEffectHost<VignetteOp>(
        width, height, source, dest, dstPixelSize, params, v,
        {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ true, MP_Task_calcPixelStructureVignette,
         MP_Task_calcPixelStructureVignetteReduced, srcPixelSize},
        [params](LightTextureValues& values) {
            MP_runTablePass(MP_TaskPre1_calcPixelStructureVignette, params, &values);
            return true;
        });
}

int32_t MP_calcPixelStructureProjection(int32_t width, int32_t height, float* source, float* dest,
                                        uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureProjectionRows;
    LightTextureValues v;
    if (!MP_lookUpTypRgb8(v, 340, 5, MP_value(params, R::Type)))
        return MP_OUTOFMEMORY;
    v.strength = 0.8f * MP_value(params, R::Exposure) + 0.1f;
    v.perspective = 1.f - std::sqrt(0.1f + 0.9f * MP_value(params, R::Perspective));
    v.mirror = MP_value(params, R::Mirror);
    return MP_runEffectHost<ProjectionOp>(width, height, source, dest, dstPixelSize, params, v,
                                          {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ true,
                                           MP_Task_calcPixelStructureProjection,
                                           MP_Task_calcPixelStructureProjectionReduced, srcPixelSize});
}
