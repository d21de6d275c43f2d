/*
 * Mixes each row from the horizon down with a mirrored, rippled source row. MP_reflectionRow works
 * out the sampled row and its weight once per Row object, since both depend on y alone, and
 * ReflectionOp then blends pixel by pixel. The entry point only turns the controls into run values
 * and leaves buffers, geometry and scheduling to the shared effect host.
 */
#include "engine/artistic/MP_reflection.h"

#include <cmath>

#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/effects/MP_effecthost.h"

namespace {

struct ReflectionValues : MP_HostValues {
    float horizonX = 0.5f; // kept with the run, read by no task
    float horizonY = 0.5f;
    float b = 0.f; // refraction
    float a = 0.f; // stretch
    float I = 0.f; // intensity
};

// Truncates, so 0.5 gives 32767; NaN fails the first comparison and gives 0.
inline uint16_t unitToSample(float v) { return v > 0.f ? (v < 1.f ? uint16_t(int32_t(v * 65535.f)) : 65535) : 0; }

struct ReflectionOp {
    using Values = ReflectionValues;
    struct Row {
        const Values& v;
        MP_ReflectionRow m;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), m(MP_reflectionRow(y, values.sizey, values.horizonY, values.I, values.a, values.b))
        {
        }
        float3 effect(int32_t x, float3 s) const
        {
            if (!m.below)
                return s;
            const int32_t xs = x < v.sizex - 1 ? (x > 0 ? x : 0) : v.sizex - 1;
            const float3 F = MP_tex2D16intBilinear(v.sizex, v.sizey, static_cast<const uint16_t*>(v.source),
                                                   float(xs), m.ys);
            const float keep = 1.f - v.I;
            return float3{s.x * keep + m.weight * F.x, s.y * keep + m.weight * F.y, s.z * keep + m.weight * F.z};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            const float3 r = effect(x, MP_pixelToFloat(src));
            dst[0] = unitToSample(r.x);
            dst[1] = unitToSample(r.y);
            dst[2] = unitToSample(r.z);
        }
    };
};

} // namespace

MP_ReflectionRow MP_reflectionRow(int32_t y, int32_t H, float horizon, float intensity, float stretch,
                                  float refraction)
{
    constexpr float kPi = 3.14159265f;
    const float Hf = float(H), yf = float(y);
    const float h = Hf * horizon;
    MP_ReflectionRow r{yf >= h, 0.f, 0.f};
    if (!r.below)
        return r;
    // Depth below the horizon as a share of the picture height; the early return keeps it from
    // being negative, as the square root needs.
    const float d = (yf - h) / Hf;
    r.weight = (1.f - powf(d, 0.5f)) * intensity;
    const float phi = yf / Hf * kPi;
    const float s = sinf(67.73521f * phi * refraction);
    const float c = cosf(refraction * (phi * 91.56325f));
    // With refraction 0 this is 0 and leaves a plain mirror.
    const float K = (s + c) * 0.05f * Hf * (std::fabs(h - yf) / Hf) * refraction;
    // For H = 1000, horizon 0.5 and no refraction, row 600 has d = 0.1 and samples row 400 at
    // stretch 0, or row 300 at stretch 1.
    float ys = h - (3.f * d * K / Hf + d) * (stretch + 1.f) * Hf;
    // NaN (a hostile control) falls to row 0 like any row above the picture.
    ys = ys > 0.f ? ys : 0.f;
    r.ys = ys < Hf - 1.f ? ys : Hf - 1.f;
    return r;
}

void MP_Task_calcPixelReflection(TaskFuncParams t) { MP_Task_fullColumns<ReflectionOp>(t); }
void MP_Task_calcPixelReflectionReduced(TaskFuncParams t) { MP_Task_reducedColumns<ReflectionOp>(t); }

int32_t MP_calcPixelReflection(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    using namespace ReflectionRows;
    ReflectionValues v;
    v.I = MP_value(params, Intensity);
    // A control value of 0.25 gives stretch 0, the undistorted mirror.
    v.a = 2.f * MP_value(params, Angle) - 0.5f;
    v.b = MP_value(params, Refraction);
    v.horizonX = MP_row(params, Horizon)[0];
    v.horizonY = MP_row(params, Horizon)[1];
    MP_EffectHostSetup setup{Layer, Geometry, 8, true, MP_Task_calcPixelReflection,
                             MP_Task_calcPixelReflectionReduced, srcPixelSize};
    // Both workers are column tasks, so the host has to divide the picture by columns.
    setup.columnStrips = true;
    return MP_runEffectHost<ReflectionOp>(width, height, source, dest, dstPixelSize, params, v, setup);
}
