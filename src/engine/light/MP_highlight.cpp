// Highlight recovery and protection.
//
// HighlightRecover runs four iterations on a working copy of the destination:
// a powered luminance map, blurred widely, says how strongly each pixel moves
// towards the square of its own normalised channels, weighted by the square root
// of its brightness (Q14 fixed point throughout). A merge pass applies layer
// mode, opacity and geometry at the end.
//
// HighlightProtect pulls highlights towards a logarithmic tone curve that keeps
// the channel sum, weighted by the cube of the luminance, one to ten times; each
// pass after the first works on the previous result.
#include "engine/light/MP_highlight.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/light/MP_softlight.h"

namespace {

struct RecoverValues : TaskParamsV {
    float strength = 0.f;
    float luminance_exponent = 1.f;
    uint16_t* luminance_map = nullptr;
    const uint16_t* colour_map = nullptr; // null unless the adaptive luminance mode is on
    uint16_t* working = nullptr;
    int32_t wr = 0, wg = 0, wb = 0;
};

const RecoverValues& recoverOf(const TaskFuncParams& t) { return *static_cast<const RecoverValues*>(t.values); }

inline int32_t clampIndex(int64_t i) { return i > 65535 ? 65535 : (i < 0 ? 0 : int32_t(i)); }

} // namespace

void MP_TaskPre1_calcPixelHighlightRecover(TaskFuncParams t)
{
    const float e = recoverOf(t).luminance_exponent;
    // The range yfrom..yto counts table entries here, not rows. Entry 32768 stands for 0.5, so its
    // square is stored as 16384; between black and white the square lies below the value, which is
    // what pulls the tones down.
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        MP_itemp_table[i] = int32_t(powf(x, e) * 65535.f);
        MP_itemp2_table[i] = int32_t(x * x * 65535.f);
    }
}

void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t)
{
    const RecoverValues& v = recoverOf(t);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        const uint16_t* px = v.working + row * 3;
        for (int32_t x = 0; x < v.sizex; ++x, px += 3) {
            int64_t i;
            if (v.colour_map == nullptr) {
                i = (int64_t(v.wr) * px[0] + int64_t(v.wg) * px[1] + int64_t(v.wb) * px[2]) >> 14;
            } else {
                const uint16_t* m = v.colour_map + (row + size_t(x)) * 3;
                // The map's weights are taken as Q15, hence the shift by 15 rather than 14. Three
                // products of 16-bit values can exceed 32 bits, so the sum is 64 bits wide.
                i = (int64_t(m[0]) * px[0] + int64_t(m[1]) * px[1] + int64_t(m[2]) * px[2]) >> 15;
            }
            v.luminance_map[row + size_t(x)] = uint16_t(MP_itemp_table[clampIndex(i)]);
        }
    }
}

void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t)
{
    const RecoverValues& v = recoverOf(t);
    const int64_t S = int64_t(v.strength * 16384.f);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        uint16_t* px = v.working + row * 3;
        for (int32_t x = 0; x < v.sizex; ++x, px += 3) {
            // A 16-bit map value times the Q14 strength, shifted by 16, is again Q14: strength 0.5
            // gives S = 8192, and a map value of 65535 then gives e = 8191.
            const int64_t e = (int64_t(v.luminance_map[row + size_t(x)]) * S) >> 16;
            const int64_t w = 16384 - e;
            // Taken before the channel loop, which overwrites px. Green counts twice, and the sum
            // shifted by 2 stays within 0..65535.
            const int64_t vv = int64_t(MP_sqrt_table[(int32_t(px[0]) + 2 * int32_t(px[1]) + int32_t(px[2])) >> 2] * 16384.f);
            const int64_t a = 16384 - vv;
            for (int c = 0; c < 3; ++c) {
                const int64_t C = px[c];
                // Two nested mixes: towards the square by e, then back towards C by a. A grey of
                // 32768 with e = 16383 has vv = 11585: the inner mix gives 16385, and (4799 *
                // 32768 + 11585 * 16385) >> 14 is 21183.
                const int64_t r = (a * C + vv * ((w * C + e * MP_itemp2_table[C]) >> 14)) >> 14;
                px[c] = uint16_t(r < 0 ? 0 : (r > 65535 ? 65535 : r));
            }
        }
    }
}

void MP_TaskMerge_calcPixelHighlightRecover(TaskFuncParams t) { MP_Task_fullRows<MP_EffectImageOp>(t); }

// The source argument is unused: dest holds the input and receives the result.
int32_t MP_calcPixelHighlightRecover(int32_t width, int32_t height, float*, float* dest, uint32_t srcPixelSize,
                                     uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    MP_HostBuffer lum(pixels * 2);
    MP_HostBuffer colour(adaptive ? pixels * 6 : 1);
    if (!lum.ok() || !colour.ok())
        return MP_OUTOFMEMORY;
    uint16_t* working = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 6));
    if (working == nullptr)
        return MP_OUTOFMEMORY;

    RecoverValues v;
    v.strength = MP_value(params, HighlightRecoverRows::Strength);
    // Squaring gives fine control at the low end, and 0.001 keeps k above 0: a Smoothing of 0.5
    // gives 0.0385.
    const float k = MP_value(params, HighlightRecoverRows::Smoothing) * MP_value(params, HighlightRecoverRows::Smoothing) * 0.15f + 0.001f;
    v.luminance_exponent = 1.f + MP_value(params, HighlightRecoverRows::Contrast);
    if (MP_calcPrepareGeometry(width, height, HighlightRecoverRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_setHostValues(v, width, height, dest, dest, MP_readLayerCombo(params, HighlightRecoverRows::Layer),
                     HighlightRecoverRows::Geometry);
    v.luminance_map = lum.as<uint16_t>();
    v.working = working;
    v.wr = int32_t(params->lumr * 16384.f);
    v.wg = int32_t(params->lumg * 16384.f);
    v.wb = int32_t(params->lumb * 16384.f);
    // The tasks reach v through the template's pointer, so colour_map and effect_buffer, which are
    // set later, still arrive. v must outlive the last task.
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(MP_TaskPre1_calcPixelHighlightRecover, tpl);
    std::memcpy(working, dest, pixels * 6);
    // The destination does not change during the iterations: one colour map serves all four.
    if (adaptive) {
        std::memset(colour.as(), 0, pixels * 6);
        MP_calcTMcalcColmap(reinterpret_cast<const uint16_t*>(dest), colour.as<uint16_t>(), width, height,
                            int(srcPixelSize), int(dstPixelSize), MP_value(params, HighlightRecoverRows::Strength));
        v.colour_map = colour.as<uint16_t>();
    }
    const int32_t rho = MP_softBlurRadius(width, height, k);
    // The order inside matters: the map is built from the working image as last changed, then
    // blurred, then read by the layer task, so each iteration answers to the result of the one
    // before.
    for (int32_t r = 1; r <= 4; ++r) {
        MP_runRowBands(MP_TaskPre2_calcPixelHighlightRecover, tpl, height, 0);
        MP_softBlurUnsigned(v.luminance_map, width, height, rho, 2);
        MP_runRowBands(MP_TaskLayer_calcPixelHighlightRecoverReduced, tpl, height, 0);
        MP_reportProgress(float(r) * 0.25f);
    }
    // Set only now that working holds the finished effect; dest still holds the original that the
    // merge combines it with.
    v.effect_buffer = working;
    MP_BandPolicy quiet;
    // The iterations have already reported progress up to 1.0, so the merge stays silent.
    quiet.progress.every = 0;
    MP_finishTwoPass(MP_TaskMerge_calcPixelHighlightRecover, tpl, v,
                     MP_needsFullWorker(v.layertype, v.layeropa, params), pixels * 6, quiet);
    return MP_SUCCESS;
}

// ---- HighlightProtect -------------------------------------------------------------------------

namespace {

struct ProtectValues : TaskParamsV {
    float protect_strength = 0.f;
    float protect_exponent = 1.f;
    float protect_norm = 1.f;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

struct ProtectOp {
    using Values = ProtectValues;
    struct Row {
        const Values& v;
        Row(const Values& values, const MP_Params&, int32_t) : v(values) {}
        float3 effect(int32_t, float3 c) const
        {
            const float D = v.lumr * c.x + v.lumg * c.y + v.lumb * c.z;
            // D is a divisor further down, so black has to leave before that.
            if (D <= 0.f || D >= 1.f)
                return c;
            const float I = v.protect_strength * D * D * D;
            const float J = (1.f - c.x) + (1.f - c.y) + (1.f - c.z);
            // A white pixel under weights that sum below 1: no room to move, kept as it is.
            if (!(J > 0.f))
                return c;
            const float f =
                1.f - I + I * ((1.f - c.x) / J * c.x + (1.f - c.y) / J * c.y + (1.f - c.z) / J * c.z) / D;
            const float tr = MP_temp_table[MP_unitIndex(c.x)], tg = MP_temp_table[MP_unitIndex(c.y)],
                        tb = MP_temp_table[MP_unitIndex(c.z)];
            const float ts = tr + tg + tb;
            // K gives the three curve values the channel sum of the input; where fmin cuts a
            // channel at 1, part of that sum is lost.
            const float K = ts > 0.f ? (c.x + c.y + c.z) / ts : 1.f;
            const float D3 = D * D * D;
            auto ch = [&](float cc, float tc) { return cc * f * (1.f - D3) + std::fmin(1.f, K * tc) * D3; };
            return float3{ch(c.x, tr), ch(c.y, tg), ch(c.z, tb)};
        }
        void reduced(int32_t, const uint16_t*, uint16_t*) const {}
    };
};

} // namespace

void MP_TaskPre1_calcPixelHighlightProtect(TaskFuncParams t)
{
    const ProtectValues& v = *static_cast<const ProtectValues*>(t.values);
    // The curve runs from 0 at entry 0 to 1 at entry 65535, since protect_norm is the inverse of
    // ln 2 to the same power.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(logf(1.f + float(i) * MP_SAMPLE_SCALE), v.protect_exponent) * v.protect_norm;
}

void MP_Task_calcPixelHighlightProtect(TaskFuncParams t) { MP_Task_fullRows<ProtectOp, MP_GeometryBlend::Always>(t); }

int32_t MP_calcPixelHighlightProtect(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                     MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float count = 9.f * MP_value(params, HighlightProtectRows::Iterations) + 1.f;
    // Slider 0 gives one pass, 0.5 gives 5.5 cut to 5, and 1 gives 10.
    const int32_t n = count >= 10.f ? 10 : (count > 1.f ? int32_t(count) : 1);
    // More passes lower m and so soften the curve of each one: at Curve 1 a single pass has m =
    // 0.689, ten passes have 0.568.
    float m = std::sqrt(float(20 - n) / 20.f) * 0.45f * MP_value(params, HighlightProtectRows::Curve) + 0.25f;
    if (m < 0.5f)
        m *= 0.25f;
    ProtectValues v;
    // The two pieces meet at m = 0.5, where both give an exponent of 1.25. The test still tells
    // them apart, because the step above leaves the lower piece below 0.125. Curve 0 gives m =
    // 0.0625 and an exponent of 0.625.
    v.protect_exponent = m >= 0.5f ? 10.f * (m - 0.375f) : 10.f * m;
    v.protect_norm = 1.f / powf(logf(2.f), v.protect_exponent);
    v.protect_strength = MP_value(params, HighlightProtectRows::Strength);
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    if (MP_calcPrepareGeometry(width, height, HighlightProtectRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_setHostValues(v, width, height, source, dest, MP_readLayerCombo(params, HighlightProtectRows::Layer),
                     HighlightProtectRows::Geometry);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(MP_TaskPre1_calcPixelHighlightProtect, tpl);
    // Every pass after the first works on the previous pass's result, whether the
    // caller hands one buffer or two (out of place the count would else be lost).
    for (int32_t i = 0; i < n; ++i) {
        MP_runRowBands(MP_Task_calcPixelHighlightProtect, tpl, height, 0);
        // tpl points at v, so the next pass picks up the new source without a new template.
        v.source = dest;
    }
    return MP_SUCCESS;
}
