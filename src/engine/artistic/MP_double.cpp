/*
 * Mixes a colour-adjusted 8-bit texture into the image, weighted by a table looked up at each
 * source pixel's luminance. The host resolves the texture and parameters into one record, then
 * hands that record to the effect host with a preparation step and two row workers. The
 * preparation step rewrites slot 280 when that slot is the chosen picture and runs the table pass;
 * both must be finished before a worker samples them. Both workers share the texel and mask code
 * and differ in input, clamping and output.
 */
#include "engine/artistic/MP_double.h"

#include <cmath>

#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_structure.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// Filled by the host before the workers start. They only read it, so rows need no locking against
// each other.
struct DoubleValues : MP_HostValues {
    const uint8_t* tex8 = nullptr;
    int32_t texw = 0, texh = 0;
    float strength = 0.f;
    float contrast = 1.f;
    float satoffset = 0.f;
    float lightx = 0.5f, lighty = 0.5f;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

struct DoubleOp {
    using Values = DoubleValues;
    struct Row {
        const Values& v;
        float tv;
        // The vertical texture coordinate is the same for a whole row, so it is worked out once
        // here. The image spans half the texture's height, and lighty slides that half: with 100
        // rows, texh 400 and lighty 0.5, row 0 samples at 100 and row 99 at 298.
        Row(const Values& values, const MP_Params&, int32_t y) : v(values)
        {
            tv = (float(y) / float(values.sizey) * 0.5f + (1.f - values.lighty) * 0.5f) * float(values.texh);
        }
        // The changed texel e and the mask K of the source pixel c0.
        float3 texel(int32_t x) const
        {
            const float tu = (float(x) / float(v.sizex) * 0.5f + (1.f - v.lightx) * 0.5f) * float(v.texw);
            return MP_doubleExposureTexel(MP_tex2D8intBilinear(v.texw, v.texh, v.tex8, tu, tv), v.satoffset,
                                          v.contrast);
        }
        float mask(float3 c0) const
        {
            // The clamp keeps the index inside the table when the luminance weights do not sum to
            // 1.
            int32_t i = int32_t((v.lumr * c0.x + v.lumg * c0.y + v.lumb * c0.z) * 65535.f);
            i = i < 0 ? 0 : (i > 65535 ? 65535 : i);
            return MP_temp2_table[i];
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const float3 e = texel(x);
            const float K = mask(c0), s = v.strength;
            // Strength and mask multiply: s = 0.75 and K = 0.5 leave the texel a weight of 0.375
            // and the source 0.625.
            const float J[3] = {c0.x * (1.f - s) + e.x * s, c0.y * (1.f - s) + e.y * s, c0.z * (1.f - s) + e.z * s};
            const float c[3] = {c0.x * (1.f - K) + J[0] * K, c0.y * (1.f - K) + J[1] * K, c0.z * (1.f - K) + J[2] * K};
            return float3{c[0] < 1.f ? c[0] : 1.f, c[1] < 1.f ? c[1] : 1.f, c[2] < 1.f ? c[2] : 1.f};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float3 c0 = MP_pixelToFloat(src);
            const float3 e = texel(x);
            const float K = mask(c0), s = v.strength;
            const float c[3] = {c0.x, c0.y, c0.z}, ec[3] = {e.x, e.y, e.z};
            for (int k = 0; k < 3; ++k) {
                // Contrast can push the texel outside 0..1, so J is clamped before the mask mix;
                // for K in 0..1 the sum then fits 16 bits without another clamp.
                const float J = MP_clampUnit(c[k] * (1.f - s) + ec[k] * s);
                dst[k] = uint16_t(int32_t(65535.f * (c[k] * (1.f - K) + J * K)));
            }
        }
    };
};

} // namespace

// Goes through hue, saturation and value to shift saturation, then stretches contrast. The result
// is not clamped; that is left to the callers.
float3 MP_doubleExposureTexel(float3 T, float satoffset, float contrast)
{
    const float V = std::fmax(T.x, std::fmax(T.y, T.z));
    float delta = V - std::fmin(T.x, std::fmin(T.y, T.z));
    // A grey texel has no spread, and the hue formulas divide by delta. Its hue becomes 0, so a
    // positive saturation offset tints it red.
    if (!(delta > 0.f))
        delta = 0.001f;
    float H = 0.f, S = 0.f;
    if (V != 0.f) {
        S = delta / V;
        if (V == T.x)
            H = 60.f * ((T.y - T.z) / delta);
        else if (V == T.y)
            H = 60.f * ((T.z - T.x) / delta + 2.f);
        else
            H = 60.f * ((T.x - T.y) / delta + 4.f);
        // Red with more blue than green gives a negative hue: (1, 0, 0.5) yields -30, wrapped to
        // 330, which selects case 5 below.
        if (H < 0.f)
            H += 360.f;
    }
    S += satoffset;
    S = S < 0.001f ? 0.001f : (S > 1.f ? 1.f : S);
    const float h = H * (1.f / 60.f);
    const float fi = std::floor(h), f = h - fi;
    const float p = V * (1.f - S), q = V * (1.f - S * f), t = V * (1.f - S * (1.f - f));
    float3 c = T;
    switch (int32_t(fi)) {
    case 0: c = float3{V, t, p}; break;
    case 1: c = float3{q, V, p}; break;
    case 2: c = float3{p, V, t}; break;
    case 3: c = float3{p, q, V}; break;
    case 4: c = float3{t, p, V}; break;
    case 5: c = float3{V, p, q}; break;
    default: break; // reached only through rounding of H: the texel as it was
    }
    // Contrast pivots on mid-grey: at 2, 0.75 becomes 1 and 0.9 becomes 1.3, while 0 flattens
    // everything to 0.5.
    return float3{(c.x - 0.5f) * contrast + 0.5f, (c.y - 0.5f) * contrast + 0.5f, (c.z - 0.5f) * contrast + 0.5f};
}

void MP_Task_calcPixelStructureDouble(TaskFuncParams t) { MP_Task_fullRows<DoubleOp>(t); }
void MP_Task_calcPixelStructureDoubleReduced(TaskFuncParams t) { MP_Task_reducedRows<DoubleOp>(t); }

int32_t MP_calcPixelStructureDouble(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureDoubleRows;
    DoubleValues v;
    // The slot's item size is checked before slot 280 is ever written as 8-bit texels.
    if (!MP_lookUpTypRgb8(v, 280, 11, MP_value(params, R::Type)))
        return MP_OUTOFMEMORY;
    const bool ownPicture = MP_textureSlot(280, 11, MP_value(params, R::Type)) == 280;
    const size_t texels = size_t(v.texw) * size_t(v.texh);
    // Three 16-bit channels per texel; other pictures need no buffer, and the single byte lets the
    // same check serve both cases.
    MP_HostBuffer picture(ownPicture ? texels * 6 : 1);
    if (!picture.ok())
        return MP_OUTOFMEMORY;
    v.strength = 0.75f * MP_value(params, R::Intensity);
    v.contrast = 2.f * MP_value(params, R::Contrast);
    v.satoffset = 2.f * MP_value(params, R::Saturation) - 1.f;
    v.lightx = MP_row(params, R::Position)[0];
    v.lighty = MP_row(params, R::Position)[1];
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    return MP_runEffectHost<DoubleOp>(
        width, height, source, dest, dstPixelSize, params, v,
        {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ true, MP_Task_calcPixelStructureDouble,
         MP_Task_calcPixelStructureDoubleReduced, srcPixelSize},
        [&](DoubleValues& values) {
            if (ownPicture) {
                // The first picture is the photo itself, stretched and reduced to 8 bits.
                uint16_t* pic = picture.as<uint16_t>();
                MP_MT_zoomPreviewPicture(static_cast<const uint16_t*>(values.source), pic, float(values.texw),
                                         float(values.texh), float(values.texw), float(width), float(height), 0.f,
                                         0.f, float(width), float(height));
                auto* slot = static_cast<uint8_t*>(MP_UI_GetTexturePointer(280));
                // Keeps the high byte, so 65535 becomes 255 and values under 256 become 0.
                for (size_t i = 0; i < texels * 3; ++i)
                    slot[i] = uint8_t(pic[i] >> 8);
            }
            MP_runTablePass(MP_TaskPre1_calcPixelStructureDouble, params, &values);
            return true;
        });
}
