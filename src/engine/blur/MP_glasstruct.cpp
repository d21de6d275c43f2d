/*
 * Distorts and shades the picture by a tiled relief texture. The entry point loads the relief and
 * turns the parameters into refraction, light direction and texture steps; for each pixel the row
 * worker samples the relief, derives a surface normal from it, fetches the source at a shifted
 * place and scales its brightness. Full and reduced workers share this calculation and differ in
 * how the result is stored.
 */
#include "engine/blur/MP_glasstruct.h"

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/effects/MP_effecthost.h"

namespace {

namespace R = GlasStructRows;

constexpr int32_t kReliefSlot = 2;

struct GlasValues : MP_HostValues {
    float refraction = 0.f;
    float lightX = 0.f, lightY = 0.f;
    float stepX = 0.f, stepY = 0.f; // texture texels per picture pixel
    MP_TextureRGB48 relief;
};

// The bounds are checked before the conversion because shading can lift a colour to 1.5 times its
// value; in between, the fraction is cut off, so 0.5 gives 32767.
inline uint16_t clampedSample(float e)
{
    return e < 0.f ? uint16_t(0) : (e > 1.f ? uint16_t(65535) : uint16_t(int32_t(e * 65535.f)));
}

struct GlasOp {
    using Values = GlasValues;
    struct Row {
        const Values& v;
        int32_t y;
        // Zero at half the picture height, so a change of scale stretches the relief about the
        // middle.
        float tv; // texture row of the picture row, the texture centred on the picture
        Row(const Values& values, const MP_Params&, int32_t row)
            : v(values), y(row), tv(float(row) * values.stepY - 0.5f * float(values.sizey) * values.stepY)
        {
        }
        float3 effect(int32_t x, float3) const
        {
            const float tu = float(x) * v.stepX - 0.5f * float(v.sizex) * v.stepX;
            const float3 t = MP_tex2D16intBilinearSeemless(v.relief.width, v.relief.height, v.relief.texels, tu, tv);
            // A sample of 0.5 gives no tilt, 0 and 1 give +2 and -2. With z fixed at 1, nn and ll
            // are at least 1 and the root below is never zero.
            const float3 n{-(4.f * t.x - 2.f), -(4.f * t.z - 2.f), 1.f};
            const float3 l{v.lightX, v.lightY, 1.f};
            const float nl = n.x * l.x + n.y * l.y + n.z * l.z;
            const float nn = n.x * n.x + n.y * n.y + n.z * n.z;
            const float ll = l.x * l.x + l.y * l.y + l.z * l.z;
            // Cosine of the angle between normal and light, less 0.5, so shade stays within
            // -0.5..0.5; surfaces turned away take the lower end.
            const float shade = nl > 0.f ? nl / std::sqrt(nn * ll) - 0.5f : -0.5f;
            const float D = v.refraction;
            // The shift is at most 2.5 percent of a side at D = 1: on a 1000 pixel wide picture,
            // t.x = 1 moves the sample 25 pixels.
            const float3 c = MP_tex2D16intBilinear(v.sizex, v.sizey, static_cast<const uint16_t*>(v.source),
                                                   float(x) + float(v.sizex) * 0.05f * D * (t.x - 0.5f),
                                                   float(y) + float(v.sizey) * 0.05f * D * (t.z - 0.5f));
            // D = 0 gives a factor of 1 and no shift; D = 1 gives 0.5 to 1.5.
            const float f = D * D * shade + 1.f;
            return float3{c.x * f, c.y * f, c.z * f};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            const float3 c = effect(x, float3{});
            dst[0] = clampedSample(c.x);
            dst[1] = clampedSample(c.y);
            dst[2] = clampedSample(c.z);
        }
    };
};

} // namespace

void MP_Task_calcPixelGlasStruct(TaskFuncParams t) { MP_Task_fullRows<GlasOp>(t); }
void MP_Task_calcPixelGlasStructReduced(TaskFuncParams t) { MP_Task_reducedRows<GlasOp>(t); }

int32_t MP_calcPixelGlasStruct(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    GlasValues v;
    if (!MP_textureRGB48(kReliefSlot, v.relief))
        return MP_OUTOFMEMORY;
    // The 0.1 keeps the relief from collapsing to one texel at Structure 0. At 0.36 the scale is 1
    // and the relief spans the picture once.
    const float scale = MP_value(params, R::Structure) * 2.5f + 0.1f;
    v.refraction = MP_value(params, R::Refraction);
    v.lightX = MP_row(params, R::Light)[0] - 0.5f;
    v.lightY = MP_row(params, R::Light)[1] - 0.5f;
    // An empty picture gets step 0 here instead of a division by zero.
    v.stepX = width > 0 ? float(v.relief.width) * scale / float(width) : 0.f;
    v.stepY = height > 0 ? float(v.relief.height) * scale / float(height) : 0.f;
    // The effect reads the source away from its own pixel, so writing straight over it would feed
    // finished pixels into later ones; copyBack is therefore on.
    return MP_runEffectHost<GlasOp>(width, height, source, dest, dstPixelSize, params, v,
                                    {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ true,
                                     MP_Task_calcPixelGlasStruct, MP_Task_calcPixelGlasStructReduced, srcPixelSize});
}
