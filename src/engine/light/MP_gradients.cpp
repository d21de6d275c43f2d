// Vignette, centre light and tilt gradients.
//
// No neighbourhood: each pixel's result depends on its samples and its position
// u = x / W, v = y / H. Vignette and CenterLight measure the distance from a
// centre with an aspect blend (circles of the shorter side, or ellipses shaped
// like the picture); TiltGamma and TiltColor the distance from the infinite line
// through two points (from the point itself when both coincide).
#include "engine/light/MP_gradients.h"

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/light/MP_softlight.h"
#include "engine/tone/MP_tonehost.h"

namespace {

// ---- Distances -------------------------------------------------------------------------------------

struct CentreValues : TaskParamsV {
    float strength = 0.f;  // Vignette k; CenterLight cs
    float exponent = 1.f;  // Vignette: read by the table pass
    float edge_strength = 0.f;
    float aspect = 0.f;
    float centre_x = 0.5f, centre_y = 0.5f;
    float3 tint_colour{1.f, 1.f, 1.f};
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

// The aspect-blended offsets of a pixel from the centre, built once per row.
struct CentreRow {
    const CentreValues& v;
    float sx, yy, invW;
    CentreRow(const CentreValues& values, int32_t y) : v(values)
    {
        const float W = float(values.sizex), H = float(values.sizey);
        const float m = W < H ? W : H;
        const float a = values.aspect;
        invW = 1.f / W;
        // At a = 0 both offsets are in units of the shorter side: 6000 x 4000 gives sx = 1.5 and a
        // height factor of 1. At a = 1 both factors are 1 and the offsets stay fractions of their
        // own side; a = 0.5 gives sx = 0.75 + 0.5 = 1.25.
        sx = (W / m) * (1.f - a) + a;
        yy = (float(y) * (1.f / H) - values.centre_y) * (a + (H / m) * (1.f - a));
    }
    float xx(int32_t x) const { return (float(x) * invW - v.centre_x) * sx; }
};

struct VignetteOp {
    using Values = CentreValues;
    struct Row : CentreRow {
        float D, S2;
        bool tinted;
        Row(const Values& values, const MP_Params&, int32_t y) : CentreRow(values, y)
        {
            // D plays the part of a viewing distance: the greater the strength, the shorter it is
            // and the faster D / E falls outwards. The host's strengths reach 1.95 either way, so
            // D runs from 2 down to 0.05.
            D = 2.f - std::fabs(values.strength);
            // S2 is the share of the gained colour in the result: 0 at strength 0, which leaves
            // the pixel as it was, and 1 at 0.5. Beyond that it exceeds 1 and the mix overshoots
            // the gained colour.
            S2 = std::sqrt(std::fabs(2.f * values.strength));
            tinted = !(values.tint_colour.x == values.tint_colour.y && values.tint_colour.y == values.tint_colour.z);
        }
        // Each term is proportional to X, so the one formula serves both 0..1 colours and raw
        // samples.
        float3 apply(int32_t x, float3 X) const
        {
            const float dx = xx(x);
            const float E = std::sqrt(dx * dx + yy * yy + D * D);
            // D / E is the cosine of the angle under which the pixel is seen from distance D: 1 at
            // the centre and falling outwards, so the centre keeps its colour.
            const float q = E > 0.f ? 65535.f * D / E : 0.f;
            const float F = MP_temp_table[q >= 65535.f ? 65535 : (q > 0.f ? int32_t(q) : 0)];
            // J is how much of the pixel's own colour survives a tint: 1 from F = 0.75 upwards, 0
            // from 0.25 downwards, 0.5 at F = 0.5.
            float J = (F - 0.25f) * 2.f;
            J = J < 0.f ? 0.f : (J > 1.f ? 1.f : J);
            // A positive strength divides by the falloff and brightens the rim; a negative one
            // multiplies and darkens it.
            const float g = v.strength > 0.f ? 1.f / F : F;
            if (!tinted)
                return float3{X.x * (1.f - S2) + X.x * S2 * g, X.y * (1.f - S2) + X.y * S2 * g,
                              X.z * (1.f - S2) + X.z * S2 * g};
            const float L = v.lumr * X.x + v.lumg * X.y + v.lumb * X.z;
            auto ch = [&](float c, float t) { return c * (1.f - S2) + S2 * g * (J * c + (1.f - J) * t * L); };
            return float3{ch(X.x, v.tint_colour.x), ch(X.y, v.tint_colour.y), ch(X.z, v.tint_colour.z)};
        }
        float3 effect(int32_t x, float3 c) const { return apply(x, c); }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            // A zero sample would stay 0 under whatever gain, so it enters as 1.
            auto raise = [](uint16_t v) { return v < 1 ? 1.f : float(v); };
            const float3 o = apply(x, float3{raise(s[0]), raise(s[1]), raise(s[2])});
            d[0] = MP_storeSample(o.x);
            d[1] = MP_storeSample(o.y);
            d[2] = MP_storeSample(o.z);
        }
    };
};

struct CenterLightOp {
    using Values = CentreValues;
    struct Row : CentreRow {
        Row(const Values& values, const MP_Params&, int32_t y) : CentreRow(values, y) {}
        float gamma(int32_t x) const
        {
            const float dx = xx(x);
            const float r = std::sqrt(dx * dx + yy * yy);
            // A falls from 1.5 at the centre and reaches 0.5 at r = 0.5, the border between the
            // two zones. Both branches give an exponent of 1 there, so no ring appears.
            const float A = 1.f - (2.f * r - 0.5f);
            if (A > 0.5f) {
                // Here c is 1 - 2r: with a strength of 0.6 the exponent is 0.4 at the centre and
                // 0.7 at r = 0.25. An exponent below 1 brightens.
                const float c = A - 0.5f;
                return 1.f - (c < 0.f ? 0.f : (c > 1.f ? 1.f : c)) * v.strength;
            }
            // Here c is 2r - 1, clipped from r = 1 on. With an edge_strength of -0.4, r = 0.75
            // gives b = 0.8 and an exponent of 0.512.
            float c = 1.f - (A + 0.5f);
            c = c < 0.f ? 0.f : (c > 1.f ? 1.f : c);
            const float b = 1.f + c * v.edge_strength;
            return b * b * b;
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float g = gamma(x);
            return float3{powf(c.x, g), powf(c.y, g), powf(c.z, g)};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const float3 o = effect(x, MP_pixelToFloat(s));
            d[0] = MP_storeUnit(o.x);
            d[1] = MP_storeUnit(o.y);
            d[2] = MP_storeUnit(o.z);
        }
    };
};

void readCentre(CentreValues& v, const MP_Params* p, int32_t aspectRow, int32_t positionRow)
{
    v.aspect = MP_value(p, aspectRow);
    v.centre_x = MP_row(p, positionRow)[0];
    v.centre_y = MP_row(p, positionRow)[1];
    v.lumr = p->lumr;
    v.lumg = p->lumg;
    v.lumb = p->lumb;
}

// ---- Line gradients ------------------------------------------------------------------------------------

struct LineValues : TaskParamsV {
    float tilt_gamma = 1.f;
    float softness = 0.f;
    float band_width = 0.f;
    float tint_strength = 0.f;
    float3 tint_colour{1.f, 1.f, 1.f};
    float x1 = 0.f, y1 = 0.f, dx = 0.f, dy = 0.f, invq = 999.99994f;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

void readLine(LineValues& v, const MP_Params* p, int32_t lineRow)
{
    const float* l = MP_row(p, lineRow);
    v.x1 = l[0];
    v.y1 = l[1];
    v.dx = l[2] - l[0];
    v.dy = l[3] - l[1];
    const float q = v.dx * v.dx + v.dy * v.dy;
    // With both points equal dx and dy are 0, so t is 0 whatever invq holds; the constant only
    // avoids the division by zero.
    v.invq = q > 0.f ? 1.f / q : 999.99994f;
    v.lumr = p->lumr;
    v.lumg = p->lumg;
    v.lumb = p->lumb;
}

// The squared distance of (u, v) from the line; v is the row's (float)y / H.
inline float lineDistance2(const LineValues& L, float u, float v)
{
    const float t = ((u - L.x1) * L.dx + (v - L.y1) * L.dy) * L.invq;
    const float a = u - L.x1 - t * L.dx, b = v - L.y1 - t * L.dy;
    return a * a + b * b;
}

// Row of a line gradient: the full task recomputes u = (1/W) x, the Reduced task
// accumulates u by 1/W from 0 (its tasks walk the row from column 0).
struct LineRow {
    const LineValues& v;
    float invW, vrow;
    mutable float u = 0.f;
    LineRow(const LineValues& values, int32_t y)
        : v(values), invW(1.f / float(values.sizex)), vrow(float(y) / float(values.sizey))
    {
    }
    float fullDistance2(int32_t x) const { return lineDistance2(v, invW * float(x), vrow); }
    // Call it exactly once per pixel, from column 0 on: it moves u one column along, and a skipped
    // or repeated call shifts the rest of the row. u is mutable because reduced() is const.
    float nextDistance2() const
    {
        const float d = lineDistance2(v, u, vrow);
        u += invW;
        return d;
    }
};

struct TiltGammaOp {
    using Values = LineValues;
    struct Row : LineRow {
        Row(const Values& values, const MP_Params&, int32_t y) : LineRow(values, y) {}
        // The square root is folded into the exponent: d2 to the power (softness + 1) / 2 is the
        // distance to the power softness + 1. A distance of 0.3 weighs 0.3 at softness 0 and 0.09
        // at softness 1.
        float weight(float d2) const { return powf(d2, (v.softness + 1.f) * 0.5f); }
        float3 effect(int32_t x, float3 c) const
        {
            float w = weight(fullDistance2(x));
            if (w > 1.f)
                w = 1.f;
            auto ch = [&](float cc) { return w * MP_temp_table[MP_unitIndex(cc)] + (1.f - w) * cc; };
            return float3{ch(c.x), ch(c.y), ch(c.z)};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float w = weight(nextDistance2());
            // The weight becomes Q14, with 16384 for 1. The two weights of the mix add up to
            // 16384, so its sum is at most 65535 * 16384 = 1073725440 and fits 32 bits, and the
            // shifted result fits 16.
            const int32_t b = w > 1.f ? 16384 : (w > 0.f ? int32_t(w * 16384.f) : 0);
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(((16384 - b) * int32_t(s[c]) + b * MP_itemp_table[s[c]]) >> 14);
        }
    };
};

struct TiltColorOp {
    using Values = LineValues;
    struct Row : LineRow {
        Row(const Values& values, const MP_Params&, int32_t y) : LineRow(values, y) {}
        // The tinted colour of channels X (0..1 with unit 1, or raw with unit 65535).
        float3 tint(float d2, float3 X, float L, float unit, float pscale) const
        {
            // The share of the tint grows linearly with the distance and is full at 1 / (2 *
            // band_width): with a band_width of 1 a distance of 0.25 gives G = 0.5.
            float G = 2.f * v.band_width * std::sqrt(d2);
            if (G > 1.f)
                G = 1.f;
            const float K = 1.f - G;
            const float3 M{X.x * K + v.tint_colour.x * unit * G * L, X.y * K + v.tint_colour.y * unit * G * L,
                           X.z * K + v.tint_colour.z * unit * G * L};
            // pscale brings P to the 0..1 scale of L, and the 0.001 keeps the division below
            // finite for a black result.
            const float P = (v.lumr * M.x + v.lumg * M.y + v.lumb * M.z) / pscale + 0.001f;
            // A tint_strength of 1 scales M to about the old luminance, 0 keeps the mix as it is.
            // L = 0.5 and P = 0.251 at strength 0.5 give 1.992 * 0.5 + 0.5 = 1.496.
            const float f = (L / P) * v.tint_strength + (1.f - v.tint_strength);
            return float3{M.x * f, M.y * f, M.z * f};
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float L = v.lumr * c.x + v.lumg * c.y + v.lumb * c.z;
            const float3 o = tint(fullDistance2(x), c, L, 1.f, 1.f);
            return float3{std::fmin(1.f, o.x), std::fmin(1.f, o.y), std::fmin(1.f, o.z)};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float L = (v.lumr * MP_SAMPLE_SCALE) * float(s[0]) + (v.lumg * MP_SAMPLE_SCALE) * float(s[1]) +
                            (v.lumb * MP_SAMPLE_SCALE) * float(s[2]);
            const float3 o = tint(nextDistance2(), float3{float(s[0]), float(s[1]), float(s[2])}, L, 65535.f, 65535.f);
            d[0] = MP_storeSample(o.x);
            d[1] = MP_storeSample(o.y);
            d[2] = MP_storeSample(o.z);
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelVignette(TaskFuncParams t)
{
    const float e = 3.f * static_cast<const CentreValues*>(t.values)->exponent;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, e);
}
void MP_Task_calcPixelVignette(TaskFuncParams t) { MP_Task_fullRows<VignetteOp>(t); }
void MP_Task_calcPixelVignetteReduced(TaskFuncParams t) { MP_Task_reducedRows<VignetteOp>(t); }
void MP_Task_calcPixelCenterLight(TaskFuncParams t) { MP_Task_fullRows<CenterLightOp>(t); }
void MP_Task_calcPixelCenterLightReduced(TaskFuncParams t) { MP_Task_reducedRows<CenterLightOp>(t); }
void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams t)
{
    const float g = static_cast<const LineValues*>(t.values)->tilt_gamma;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, g);
}
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams t)
{
    const float g = static_cast<const LineValues*>(t.values)->tilt_gamma;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        // Entry 0 takes the value of entry 1, so black is lifted with the darkest tones: at g =
        // 0.1 it becomes about 21600. The float table of the full task keeps 0 at 0.
        const float v = powf(float(i < 1 ? 1 : i) * MP_SAMPLE_SCALE, g) * 65535.f;
        MP_itemp_table[i] = v >= 65535.f ? 65535 : int32_t(v);
    }
}
void MP_Task_calcPixelTiltGamma(TaskFuncParams t) { MP_Task_fullRows<TiltGammaOp>(t); }
void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams t) { MP_Task_reducedRows<TiltGammaOp>(t); }
void MP_Task_calcPixelTiltColor(TaskFuncParams t) { MP_Task_fullRows<TiltColorOp>(t); }
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams t) { MP_Task_reducedRows<TiltColorOp>(t); }

int32_t MP_calcPixelVignette(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    CentreValues v;
    const float d = MP_value(params, VignetteRows::Intensity) - 0.5f;
    v.strength = MP_sign(d) * std::fabs(d) * 3.9f;
    const float e = 1.f + 5.f * MP_value(params, VignetteRows::Sharpness);
    // Squared for a wide range: slider 0 gives 1, 0.2 gives 4 and 1 gives 36. The table pass
    // multiplies the exponent by a further 3.
    v.exponent = e * e;
    readCentre(v, params, VignetteRows::Aspect, VignetteRows::Position);
    const float* tint = MP_row(params, VignetteRows::Tint);
    v.tint_colour = float3{tint[2], tint[3], tint[4]};
    MP_PointHostSetup setup{VignetteRows::Layer, VignetteRows::Geometry, MP_Task_calcPixelVignette,
                            MP_Task_calcPixelVignetteReduced};
    setup.progressEvery = 4;
    // Both workers read the float table, so the flag goes unused. The table depends on the
    // exponent and must be filled before the rows run.
    return MP_runPointHost(width, height, source, dest, params, v, setup, [params](CentreValues& values, bool) {
        MP_runTablePass(MP_TaskPre1_calcPixelVignette, params, &values);
    });
}

int32_t MP_calcPixelCenterLight(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    CentreValues v;
    v.strength = 2.f * MP_value(params, CenterLightRows::Centre) - 1.f;
    v.edge_strength = (1.f - MP_value(params, CenterLightRows::Edges)) * 2.f - 1.f;
    readCentre(v, params, CenterLightRows::Aspect, CenterLightRows::Position);
    MP_PointHostSetup setup{CenterLightRows::Layer, CenterLightRows::Geometry, MP_Task_calcPixelCenterLight,
                            MP_Task_calcPixelCenterLightReduced};
    setup.progressEvery = 4;
    return MP_runPointHost(width, height, source, dest, params, v, setup, [](CentreValues&, bool) {});
}

int32_t MP_calcPixelTiltGamma(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    LineValues v;
    float g = (1.f - MP_value(params, TiltGammaRows::Brightness)) * 1.8f + 0.1f;
    // Slider 0.5 gives an exponent of 1 and no change. Only the darkening side is cubed, which
    // stretches it: slider 0 gives 1.9 cubed, about 6.86, while slider 1 gives 0.1.
    if (g > 1.f)
        g = g * g * g;
    v.tilt_gamma = g;
    v.softness = 2.f * MP_value(params, TiltGammaRows::Softness);
    readLine(v, params, TiltGammaRows::Line);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {TiltGammaRows::Layer, TiltGammaRows::Geometry, MP_Task_calcPixelTiltGamma,
                            MP_Task_calcPixelTiltGammaReduced},
                           [params](LineValues& values, bool full) {
                               // The two workers read different tables; filling the other one
                               // would leave the chosen worker on stale entries.
                               MP_runTablePass(full ? MP_TaskPre1_calcPixelTiltGamma
                                                    : MP_TaskPre165535_calcPixelTiltGamma,
                                               params, &values);
                           });
}

int32_t MP_calcPixelTiltColor(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    LineValues v;
    // Doubled here and once more in tint(): a Width of 0.5 gives G = 2 * distance, so the tint is
    // full from a distance of 0.5 on.
    v.band_width = 2.f * MP_value(params, TiltColorRows::Width);
    v.tint_strength = MP_value(params, TiltColorRows::Intensity);
    const float* tint = MP_row(params, TiltColorRows::Tint);
    v.tint_colour = float3{tint[2], tint[3], tint[4]};
    readLine(v, params, TiltColorRows::Line);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {TiltColorRows::Layer, TiltColorRows::Geometry, MP_Task_calcPixelTiltColor,
                            MP_Task_calcPixelTiltColorReduced},
                           [](LineValues&, bool) {});
}
