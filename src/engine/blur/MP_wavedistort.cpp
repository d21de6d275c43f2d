// Wave distortion: an inverse remap along two crossing sine and cosine waves,
// then a brightening along a second, luminance-driven wave pattern whose
// strength follows the user's curve, like light reflected on water. It follows
// the remap host scheme; its table pre-pass fills the curve, a sine and a cosine
// table, and the animation counter shifts the wave phases.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/blur/MP_motionblur.h"
#include "engine/blur/MP_remap.h"

namespace {

constexpr float kTwoPi = 6.2831855f;

struct WaveValues : MP_HostValues {
    float frequencyx = 0.f, frequencyy = 0.f;
    float amplitudex = 0.f, amplitudey = 0.f;
    float zoom = 1.f;
    float T = 0.f; // animation counter
    // Phase steps per pixel in table entries, and amplitudes in pixels.
    float kx = 0.f, ky = 0.f, kx3 = 0.f, ky3 = 0.f, kx17 = 0.f, ky21 = 0.f;
    float ax = 0.f, ay = 0.f;
};

inline float sinT(float a) { return MP_temp2_table[MP_index16(a)]; }
inline float cosT(float a) { return MP_temp3_table[MP_index16(a)]; }

struct WaveDistortOp {
    using Values = WaveValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        float yf, W, H, iW, iH;
        const uint16_t* src;
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params), yf(float(y)), W(float(values.sizex)), H(float(values.sizey)), iW(1.f / W),
              iH(1.f / H), src(static_cast<const uint16_t*>(values.source))
        {
        }
        // Displaced source point of (x, y); false when it leaves the image.
        bool displaced(float xf, float& xs, float& ys) const
        {
            const float c1 = cosT(v.ky * ((yf - xf) + v.T * -6.7f));
            const float s1 = sinT(v.kx * ((yf + xf) + v.T * 5.f));
            xs = (((v.ax * s1 + xf) * iW - 0.5f) * v.zoom + 0.5f) * W;
            if (!(xs >= 0.f && xs < W))
                return false;
            ys = (((c1 * v.ay + yf) * iH - 0.5f) * v.zoom + 0.5f) * H;
            return ys >= 0.f && ys < H;
        }
        // The sample at the displaced point, brightened by the reflection wave.
        float3 effect(int32_t x, float3) const
        {
            const float xf = float(x);
            float xs, ys;
            if (!displaced(xf, xs, ys))
                return float3{0.f, 0.f, 0.f};
            const float3 c = MP_tex2D16intBilinear(v.sizex, v.sizey, src, xs, ys);
            const float S = MP_lumOf(&p, c);
            const float u = W * S * 0.1f + xf;
            const float vv = H * S * -0.1f + yf;
            const float s2 = sinT(v.kx3 * (u + vv + 2.1f * v.T));
            const float x2 = (((v.ax * s2 * 1.5f + u) * iW - 0.5f) * v.zoom + 0.5f) * W;
            const float c2 = cosT(v.ky3 * ((vv - u) + v.T * -2.5f));
            const float y2 = (((v.ay * c2 * 1.5f + vv) * iH - 0.5f) * v.zoom + 0.5f) * H;
            const float s3 = sinT(v.kx17 * (x2 + y2 + v.T * -1.3f));
            const float c3 = cosT(v.ky21 * ((y2 - x2) + v.T * 1.9f));
            const float g = std::fabs(s3 + c3) * -0.5f + 1.f;
            const float gain = g * g * g * g * 0.5f + 0.001f + 1.f;
            // Weights summing above 1 put S above 1: the curve index is held to the table.
            const float w = MP_curveAt(MP_temp_table, S);
            return float3{c.x * (1.f - w) + c.x * gain * w, c.y * (1.f - w) + c.y * gain * w,
                          c.z * (1.f - w) + c.z * gain * w};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* d) const
        {
            const float3 e = effect(x, float3{0.f, 0.f, 0.f});
            d[0] = e.x > 1.f ? 65535 : MP_floatToSample(e.x);
            d[1] = e.y > 1.f ? 65535 : MP_floatToSample(e.y);
            d[2] = e.z > 1.f ? 65535 : MP_floatToSample(e.z);
        }
    };
};

// Phase step per pixel for a frequency in radians per image side of `size` pixels.
float phaseStep(float size, float frequency) { return (1.f / size) * frequency / kTwoPi * 65535.f; }

} // namespace

void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, WaveDistortRows::Reflection);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float a = float(i) * (1.f / 65535.f) * 3.1415927f * 2.f;
        MP_temp2_table[i] = std::sin(a);
        MP_temp3_table[i] = std::cos(a);
    }
}
void MP_Task_calcPixelWaveDistort(TaskFuncParams t) { MP_Task_fullRows<WaveDistortOp>(t); }
void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams t) { MP_Task_reducedRows<WaveDistortOp>(t); }

int32_t MP_calcPixelWaveDistort(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    namespace R = WaveDistortRows;
    WaveValues v;
    v.frequencyx = MP_value(params, R::FrequencyX) * 3.f * 2.f * 3.1415927f;
    v.frequencyy = 3.f * MP_value(params, R::FrequencyY) * 2.f * 3.1415927f;
    v.amplitudex = MP_value(params, R::AmplitudeX) * 0.1f;
    v.amplitudey = 0.1f * MP_value(params, R::AmplitudeY);
    v.zoom = 1.f / (MP_value(params, R::Zoom) + 1.f);
    v.T = params->anim_count;
    const float W = float(w), H = float(h);
    v.kx = phaseStep(W, v.frequencyx);
    v.ky = phaseStep(H, v.frequencyy);
    v.kx3 = phaseStep(W, v.frequencyx * 3.f);
    v.ky3 = phaseStep(H, v.frequencyy * 3.f);
    v.kx17 = phaseStep(W, v.frequencyx * 1.7f);
    v.ky21 = phaseStep(H, v.frequencyy * 2.1f);
    v.ax = W * v.amplitudex;
    v.ay = H * v.amplitudey;
    const auto tables = [params](WaveValues& values) {
        MP_runTablePass(MP_TaskPre1_calcPixelWaveDistort, params, &values);
        return true;
    };
    return MP_runRemapHost<WaveDistortOp>(w, h, source, dest, params, v, R::Layer, R::Geometry,
                                          MP_Task_calcPixelWaveDistort, MP_Task_calcPixelWaveDistortReduced, tables,
                                          4);
}
