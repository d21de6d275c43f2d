// "Weiches Relief": run values, memory, the toning, the passes, the workers and
// the host.
#include "engine/artistic/MP_softrelief.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_artisticvalues.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// The direction of a black sum: a single-precision constant just below 1/sqrt(3).
constexpr float kGrey = 0.57734996f;

inline float lum(const MP_Params& p, float3 c) { return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z; }

// One toning step of q, mixed with the lit colour L.
inline float3 toneOnce(float3 q, float3 L, const SoftReliefValues& v, const MP_Params& p)
{
    // Adding the tint to q pulls its direction towards the tint; k then gives that direction about
    // q's luminance, times the toning. With lum(q) = 0.5, lum(u) = 0.499 and d = 0.5, k is 0.5 and
    // the other half comes from L. The 0.001 keeps the divisor above 0 when u has no luminance.
    const float3 u = MP_softReliefDirection(float3{v.colr + q.x, v.colg + q.y, v.colb + q.z});
    const float d = v.toning;
    const float k = lum(p, q) / (lum(p, u) + 0.001f) * d;
    return float3{u.x * k + (1.f - d) * L.x, u.y * k + (1.f - d) * L.y, u.z * k + (1.f - d) * L.z};
}

inline float unitClamp(float c) { return c > 0.f ? (c < 1.f ? c : 1.f) : 0.f; } // NaN gives 0

// A pixel of either worker: lit by the window around the unblurred luminance and
// toned; the full worker clamps to 0..1 before the layer steps, the Reduced one
// stores 16 bits.
struct SoftReliefOp {
    using Values = SoftReliefValues;
    struct Row {
        const SoftReliefValues& v;
        const MP_Params& p;
        relief::ReliefRow r;
        Row(const Values& values, const MP_Params& params, int32_t y) : v(values), p(params), r(values, y) {}
        float3 effect(int32_t x, float3 c) const
        {
            // One light factor multiplies all three channels, so the lighting itself keeps their
            // ratios and only the toning shifts the hue. The callback computes a source pixel's
            // luminance when r.light asks for it.
            const float f = r.light(x, lum(p, c), [this](int32_t i) { return lum(p, r.sourceAt(i)); });
            const float3 q = MP_softReliefTone(float3{c.x * f, c.y * f, c.z * f}, v, p);
            return float3{unitClamp(q.x), unitClamp(q.y), unitClamp(q.z)};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const float3 c = MP_pixelToFloat(s);
            const float f = r.light(x, lum(p, c), [this](int32_t i) { return lum(p, r.sourceAt(i)); });
            // The same light and toning as effect(), but the unclamped result goes straight to
            // reliefUnitToSample; keep the two paths in step.
            const float3 q = MP_softReliefTone(float3{c.x * f, c.y * f, c.z * f}, v, p);
            d[0] = relief::reliefUnitToSample(q.x);
            d[1] = relief::reliefUnitToSample(q.y);
            d[2] = relief::reliefUnitToSample(q.z);
        }
    };
};

} // namespace

void MP_softReliefRunValues(SoftReliefValues& v, const MP_Params& p)
{
    using namespace SoftReliefRows;
    v.R = MP_reliefRadius(MP_value(p, Radius), &p);
    v.kernelsize = v.R;
    v.gain = 40.f;
    v.exponent = 0.001f + 1.5f * MP_value(p, Sharpness);
    // A light position of 0..1 becomes an offset from the centre: 0.5 gives 0 and 1 gives 0.475.
    v.lightx = (MP_row(p, Light)[0] - 0.5f) * 0.95f;
    v.lighty = 0.95f * (MP_row(p, Light)[1] - 0.5f);
    v.lightz = 0.1f;
    v.toning = MP_value(p, Toning);
    MP_readColourRow(p, Tint, v.colr, v.colg, v.colb);
    MP_setLayerAndGeometry(v, p, Layer, Geometry);
}

bool SoftReliefBuffers::acquire(SoftReliefValues& v, int32_t sizex, int32_t sizey)
{
    // Widened before multiplying, because 50000 x 50000 pixels would overflow an int32_t.
    const size_t pixels = size_t(sizex) * size_t(sizey);
    float* heights = static_cast<float*>(MP_UpdateBuffer(pixels * 4));
    if (heights == nullptr)
        return false;
    m_half = std::make_unique<MP_HostBuffer>(pixels * 2);
    if (!m_half->ok())
        return false;
    if (MP_UI_GetPanoramaMode() != 0) {
        m_wrap.emplace(sizex, true);
        if (!m_wrap->ok())
            return false;
        // v.wrap points into this object, as v.halfmap does below, so the buffers must outlive
        // every task that reads v.
        v.wrap = &*m_wrap;
    }
    v.heights = heights;
    v.halfmap = m_half->as<int16_t>();
    return true;
}

float3 MP_softReliefDirection(float3 u)
{
    const float n2 = u.x * u.x + u.y * u.y + u.z * u.z;
    // Written as a negated test so that a NaN length takes the grey direction too, not only a zero
    // one.
    if (!(n2 > 0.f))
        return float3{kGrey, kGrey, kGrey};
    const float n = std::sqrt(n2);
    return float3{u.x / n, u.y / n, u.z / n};
}

float3 MP_softReliefTone(float3 L, const SoftReliefValues& v, const MP_Params& p)
{
    // The second step starts from the colour the first one toned, so its hue moves further towards
    // the tint; at toning 0 both steps return L.
    return toneOnce(toneOnce(L, L, v, p), L, v, p);
}

void MP_TaskPre3_calcPixelSoftRelief(TaskFuncParams t)
{
    const SoftReliefValues& v = *static_cast<const SoftReliefValues*>(t.values);
    // (R wr + G wg + B wb) >> 15 is the 14-bit luminance halved (nested floor
    // divisions), and its cap at 65535 halves to the signed map's 32767.
    const rw::FixedLum lum(t.params->lumr, t.params->lumg, t.params->lumb);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i)
        v.halfmap[i] = int16_t(lum(src + i * 3) >> 1);
}

void MP_TaskPre2_calcPixelSoftRelief(TaskFuncParams t)
{
    const SoftReliefValues& v = *static_cast<const SoftReliefValues*>(t.values);
    float* heights = const_cast<float*>(v.heights);
    // Scales the map to 0..1 exclusive: 16384 gives 0.5 and 32767 just under 1. The map must
    // already be blurred, since the heights are not smoothed afterwards. The record holds the
    // heights as const for its readers, hence the cast above.
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex), e = size_t(t.yto) * size_t(v.sizex); i < e; ++i)
        heights[i] = float(v.halfmap[i]) * (1.f / 32768.f);
}

// Runs the wax paint pass on this operator's record, so a change to that pass changes this relief
// as well.
void MP_TaskPre1_calcPixelSoftRelief(TaskFuncParams t) { MP_TaskPre1_calcPixelWaxPaint(t); }

void MP_Task_calcPixelSoftReliefReduced(TaskFuncParams t) { MP_Task_reducedRows<SoftReliefOp>(t); }

void MP_Task_calcPixelSoftRelief(TaskFuncParams t) { MP_Task_fullRows<SoftReliefOp>(t); }

int32_t MP_calcPixelSoftRelief(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                               MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    SoftReliefValues v;
    MP_softReliefRunValues(v, *params);
    SoftReliefBuffers buffers; // every buffer of the run before anything is written
    if (!buffers.acquire(v, sizex, sizey))
        return MP_OUTOFMEMORY;
    // Two passes of a wrapped box blur of radius r in place; r = 0 leaves the map.
    const int32_t r = int32_t(float(std::max(sizex, sizey)) *
                              (0.001f + 0.05f * MP_value(params, SoftReliefRows::Smoothing)) * 0.5f);
    // Needs the source pointer and sizes in the record, which this function never sets itself, so
    // it can run only once MP_runEffectHost has filled them in.
    auto prePass = [&](SoftReliefValues& values) {
        // The template carries the address of values, so what setWindow writes further down still
        // reaches the light-table pass.
        const TaskFuncParams tpl = MP_taskTemplate(params, &values);
        MP_runRowPass(MP_TaskPre3_calcPixelSoftRelief, tpl, sizey);
        // A long side of 3000 at full smoothing gives 76.5, cut to r = 76 and passed on as 152. At
        // smoothing 0, r stays 0 up to a long side of 1999 and the blur is skipped.
        if (r > 0) {
            // Zeroed first so that the fields not set here hold 0 rather than stack contents.
            MP_Params blur;
            std::memset(&blur, 0, sizeof blur);
            MP_value(blur, BlurRecordRows::Radius) = float(2 * r);
            MP_value(blur, BlurRecordRows::Passes) = 2.f;
            MP_BlurSignedShortBufferNoClip(sizex, sizey, values.halfmap, values.halfmap, 2, 2, &blur);
        }
        MP_runRowPass(MP_TaskPre2_calcPixelSoftRelief, tpl, sizey);
        MP_setReliefWeights(values.R);
        relief::setWindow(values, params);
        MP_runTablePass(MP_TaskPre1_calcPixelSoftRelief, tpl);
        return true;
    };
    return MP_runEffectHost<SoftReliefOp>(sizex, sizey, source, dest, outbytes, params, v,
                                          {SoftReliefRows::Layer, SoftReliefRows::Geometry, 1, false,
                                           MP_Task_calcPixelSoftRelief, MP_Task_calcPixelSoftReliefReduced},
                                          prePass);
}
