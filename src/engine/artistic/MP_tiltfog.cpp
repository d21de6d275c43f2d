#include "engine/artistic/MP_tiltfog.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/effects/MP_effecthost.h"

namespace {

struct TiltFogValues : MP_HostValues {
    const uint8_t* tex8 = nullptr;
    int32_t texw = 0, texh = 0;
    float scale = 0.f;
    float strength = 0.f;
    float structure = 0.f;
    float linex1 = 0.f, liney1 = 0.f, linex2 = 0.f, liney2 = 0.f;
    float tint[3] = {0.f, 0.f, 0.f};
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

struct TiltFogOp {
    using Values = TiltFogValues;
    struct Row {
        const Values& v;
        float fy;
        Row(const Values& values, const MP_Params&, int32_t y) : v(values), fy(float(y) / float(values.sizey)) {}
        // The fog amount U of the pixel in column x over the source c0.
        float amount(int32_t x, float3 c0) const
        {
            const float fx = float(x) / float(v.sizex);
            const float w = MP_tiltFogWeight(fx, fy, v.linex1, v.liney1, v.linex2, v.liney2, v.scale);
            const float S =
                MP_tex2D8intBilinearSeemlessG(v.texw, v.texh, v.tex8, float(v.texw) * fx, float(v.texh) * fy);
            const float lum = v.lumr * c0.x + v.lumg * c0.y + v.lumb * c0.z;
            return w * v.strength * (1.f - lum * v.structure) * S;
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const float U = amount(x, c0);
            return float3{c0.x * (1.f - U) + v.tint[0] * U, c0.y * (1.f - U) + v.tint[1] * U,
                          c0.z * (1.f - U) + v.tint[2] * U};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float U = amount(x, MP_pixelToFloat(src));
            for (int c = 0; c < 3; ++c) {
                const int32_t e = int32_t(float(src[c]) * (1.f - U) + v.tint[c] * 65535.f * U);
                dst[c] = uint16_t(e < 0 ? 0 : (e > 65535 ? 65535 : e));
            }
        }
    };
};

} // namespace

float MP_tiltFogWeight(float fx, float fy, float x1, float y1, float x2, float y2, float scale)
{
    const float dx = x2 - x1, dy = y2 - y1;
    float L = dx * dx + dy * dy;
    if (!(L > 0.f))
        L = 0.001f;
    // The line counts as infinitely long: t may lie outside 0..1.
    const float t = (dx * fx + dy * fy - (x1 * dx + y1 * dy)) / L;
    const float ex = fx - (x1 + t * dx), ey = fy - (y1 + t * dy);
    const float a = std::sqrt(ex * ex + ey * ey) * 2.f * scale;
    return a > 1.f ? 0.f : 1.f - a * a;
}

void MP_Task_calcPixelTiltFog(TaskFuncParams t) { MP_Task_fullRows<TiltFogOp>(t); }
void MP_Task_calcPixelTiltFogReduced(TaskFuncParams t) { MP_Task_reducedRows<TiltFogOp>(t); }

int32_t MP_calcPixelTiltFog(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                            MP_Params* params)
{
    namespace R = TiltFogRows;
    TiltFogValues v;
    if (!MP_lookUpTypRgb8(v, 520, 7, MP_value(params, R::Type))) {
        // No fog is not an error; a separate destination still receives the picture.
        if (width > 0 && height > 0 && dest != source)
            std::memmove(dest, source, size_t(width) * size_t(height) * 6);
        return MP_SUCCESS;
    }
    v.scale = 4.f - 4.f * MP_value(params, R::Width);
    v.strength = MP_value(params, R::Density);
    v.structure = MP_value(params, R::Structure);
    const float* line = MP_row(params, R::Line);
    v.linex1 = line[0];
    v.liney1 = line[1];
    v.linex2 = line[2];
    v.liney2 = line[3];
    for (int c = 0; c < 3; ++c)
        v.tint[c] = MP_row(params, R::Tint)[2 + c];
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    return MP_runEffectHost<TiltFogOp>(width, height, source, dest, 6, params, v,
                                       {R::Layer, R::Geometry, /*progressEvery*/ 8, /*copyBack*/ false,
                                        MP_Task_calcPixelTiltFog, MP_Task_calcPixelTiltFogReduced});
}
