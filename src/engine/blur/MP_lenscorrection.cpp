// Lens correction (barrel or pincushion, one strength slider) and the chromatic
// shift (each channel at its own slight magnification): radial remaps about the
// image centre whose factor grows with the distance from a chosen position,
// measured in units of the smaller image side.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_correction.h"
#include "engine/blur/MP_remap.h"

namespace {

struct RadialValues : MP_HostValues {
    float lensamount = 0.f;
    float lensslider = 0.5f;
    float shift[3] = {0.f, 0.f, 0.f}; // red, green, blue
    float diffraction = 0.f;
    float positionx = 0.5f; // fractions of width and height
    float positiony = 0.5f;
};

// Squared offset of (x, y) from the position, in units of the smaller side.
struct RadialRow {
    float W, H, A, dyn;
    RadialRow(const RadialValues& v, int32_t y)
        : W(float(v.sizex)), H(float(v.sizey)), A(MP_min(W, H)), dyn(H / A * ((1.f / H) * float(y) - v.positiony))
    {
    }
    float rho2(const RadialValues& v, int32_t x) const
    {
        const float dxn = W / A * ((1.f / W) * float(x) - v.positionx);
        return dxn * dxn + dyn * dyn;
    }
};

// The neutral slider is the identity, so the inside test admits the last column
// and row (the sampler clamps their missing neighbour) instead of blackening them.
struct LensMap {
    using Values = RadialValues;
    static constexpr MP_RemapEdge kEdge = MP_RemapEdge::LastPixel;
    struct Row {
        const Values& v;
        RadialRow radial;
        float s, scale, F, y;
        Row(const Values& values, int32_t row) : v(values), radial(values, row), y(float(row))
        {
            const float m = v.lensslider - 0.5f;
            s = MP_sign(m);
            scale = MP_lensScale(v.lensslider);
            F = 10.f - v.lensamount;
        }
        MP_float2 at(int32_t x) const
        {
            float L = 1.f;
            if (s != 0.f) {
                const float d = std::sqrt(radial.rho2(v, x) + F * F);
                L = s > 0.f ? F / d : d / F;
            }
            const float k = L * scale;
            return MP_float2{(float(x) - 0.5f * radial.W) * k + 0.5f * radial.W,
                             (y - 0.5f * radial.H) * k + 0.5f * radial.H};
        }
    };
};

// Chromatic shift: channel c sampled alone at scale a / sqrt(a^2 + rho2) about
// the centre, zero when the truncated position lies outside (as float
// comparisons: trunc(xs) < 0 is xs <= -1).
struct ChromaticMoveOp {
    using Values = RadialValues;
    struct Row {
        const Values& v;
        RadialRow radial;
        float y;
        Row(const Values& values, const MP_Params&, int32_t row) : v(values), radial(values, row), y(float(row)) {}
        // The three 16-bit channel samples.
        void sample(int32_t x, int32_t out[3]) const
        {
            const float rho2 = radial.rho2(v, x);
            const uint16_t* src = static_cast<const uint16_t*>(v.source);
            for (int c = 0; c < 3; ++c) {
                const float a = v.shift[c] + 10.f - v.diffraction;
                const float k = a / std::sqrt(a * a + rho2);
                const float xs = (float(x) - 0.5f * radial.W) * k + 0.5f * radial.W;
                const float ys = (y - 0.5f * radial.H) * k + 0.5f * radial.H;
                const bool inside = xs > -1.f && xs < radial.W && ys > -1.f && ys < radial.H;
                out[c] = inside ? MP_sampler::bilinear16(src, v.sizex, MP_sampler::clampTap(xs, v.sizex),
                                                         MP_sampler::clampTap(ys, v.sizey), c)
                                : 0;
            }
        }
        float3 effect(int32_t x, float3) const
        {
            int32_t s[3];
            sample(x, s);
            return MP_sampler::toFloat3(s[0], s[1], s[2]);
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* d) const
        {
            int32_t s[3];
            sample(x, s);
            d[0] = uint16_t(s[0]);
            d[1] = uint16_t(s[1]);
            d[2] = uint16_t(s[2]);
        }
    };
};

} // namespace

void MP_Task_calcPixelLensCorrection(TaskFuncParams t) { MP_Task_fullRows<MP_RemapOp<LensMap>>(t); }
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams t) { MP_Task_reducedRows<MP_RemapOp<LensMap>>(t); }
void MP_Task_calcPixelChromaticMove(TaskFuncParams t) { MP_Task_fullRows<ChromaticMoveOp>(t); }
void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams t) { MP_Task_reducedRows<ChromaticMoveOp>(t); }

int32_t MP_calcPixelLensCorrection(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                                   MP_Params* params)
{
    namespace R = LensCorrectionRows;
    RadialValues v;
    const float p = MP_value(params, R::Strength);
    v.lensamount = MP_lensAmount(p);
    v.lensslider = p;
    v.positionx = MP_row(params, R::Position)[0];
    v.positiony = MP_row(params, R::Position)[1];
    return MP_runRemapHost<MP_RemapOp<LensMap>>(w, h, source, dest, params, v, R::Layer, R::Geometry,
                                                MP_Task_calcPixelLensCorrection,
                                                MP_Task_calcPixelLensCorrectionReduced);
}

int32_t MP_calcPixelChromaticMove(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    namespace R = ChromaticMoveRows;
    RadialValues v;
    v.diffraction = std::pow(MP_value(params, R::Diffraction) + 0.001f, 0.125f) * 8.f;
    const float r = v.diffraction * 0.125f;
    v.shift[0] = MP_value(params, R::Red) * 0.25f / r;
    v.shift[1] = MP_value(params, R::Green) * 0.25f / r;
    v.shift[2] = 0.25f * MP_value(params, R::Blue) / r;
    v.positionx = MP_row(params, R::Position)[0];
    v.positiony = MP_row(params, R::Position)[1];
    return MP_runRemapHost<ChromaticMoveOp>(w, h, source, dest, params, v, R::Layer, R::Geometry,
                                            MP_Task_calcPixelChromaticMove, MP_Task_calcPixelChromaticMoveReduced);
}
