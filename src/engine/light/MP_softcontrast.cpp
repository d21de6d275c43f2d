// Soft contrast, soft detail and luminance contrast.
//
// Each run builds a half-scale luminance map of the image in the destination
// (inverted for a negative contrast strength), blurs it widely into the local
// mean and compares every pixel with it:
//   * SoftContrast: the overlay of the pixel's luminance with the mean, over the
//     luminance, as a gain;
//   * SoftDetail: the square root of luminance over mean as a gain;
//   * LuminanceContrast: the SoftContrast gain against the inverted mean, then a
//     brightness power curve and a screen of the pixel with it.
// The masking curve over luminance sets how much of the gain applies. The two
// task forms clamp differently: the full task clamps the gained channel before the
// mask mix, the Reduced task the whole product.
#include "engine/light/MP_softcontrast.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_weightmap.h"
#include "engine/light/MP_softlight.h"

namespace {

// Chosen at compile time in SoftOp, where it selects the formulas, and again at run time in
// SoftSetup::kind, where it decides whether the power table is needed.
enum class Soft { Contrast, Detail, LuminanceContrast };

// Settings of one run, shared by its tasks through TaskFuncParams::values. The host sets the
// strength fields, runSoft adds the maps, weights and mask row before the first table pass.
// SoftDetail works with the signed strength and leaves gain_strength at 0; the two contrast kinds
// apply gain_strength and carry the sign in invert.
struct SoftValues : TaskParamsV {
    float strength = 0.f;
    float gain_strength = 0.f; // |strength|
    float screen_amount = 0.f; // LuminanceContrast: k
    float gamma_exponent = 1.f;
    bool invert = false;
    int32_t mask_row = 0;
    int16_t* luminance_map = nullptr;
    const uint16_t* colour_map = nullptr; // null unless the adaptive luminance mode is on
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

const SoftValues& valuesOf(const TaskFuncParams& t) { return *static_cast<const SoftValues*>(t.values); }

template <Soft K> struct SoftOp {
    using Values = SoftValues;
    // View of one row: the constructor moves both map pointers to row y, so the methods index by x
    // alone. lum must already be blurred when a Row is used, because mean() reads it as the local
    // mean.
    struct Row {
        const Values& v;
        const int16_t* lum;
        const uint16_t* map;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), lum(values.luminance_map + size_t(y) * size_t(values.sizex)),
              map(values.colour_map != nullptr ? values.colour_map + size_t(y) * size_t(values.sizex) * 3 : nullptr)
        {
        }
        // Luminance of channel values (normalised or raw), without a final scale.
        float luminance(int32_t x, float3 c) const
        {
            // Without a colour map the run's three weights hold for the whole picture; with one,
            // the pixel brings its own three weights. Either form is linear, so raw samples give
            // the same luminance on the raw scale.
            if (map == nullptr)
                return v.lumr * c.x + v.lumg * c.y + v.lumb * c.z;
            const uint16_t* m = map + size_t(x) * 3;
            return m[0] * MP_MAP_SCALE * c.x + m[1] * MP_MAP_SCALE * c.y + m[2] * MP_MAP_SCALE * c.z;
        }
        float mean(int32_t x) const { return float(lum[x]) * MP_MAP_SCALE; }
        float detailGain(float A, float bn) const
        {
            // Strength 0 gives a gain of 1, and strength 1 the plain root. With A = 0.4, bn = 0.1
            // and strength 0.5 the gain is 0.5 + 1.99 x 0.5, about 1.5. The 0.001 keeps a black
            // neighbourhood from dividing by zero. At a negative strength the gain can fall below
            // zero: A = 0.6, bn = 0.1 and strength -1 give 2 - 2.44 = -0.44.
            return 1.f - v.strength + std::sqrt(A / (bn + 0.001f)) * v.strength;
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float A = luminance(x, c);
            const float bn = mean(x);
            // The mask is looked up by the pixel's own luminance, not by the mean, and is shared
            // by the three channels.
            const float m = MP_temp2_table[MP_unitIndex(A)];
            if constexpr (K == Soft::Detail) {
                const float D = detailGain(A, bn);
                auto ch = [&](float cc) {
                    const float g = cc * D;
                    // Limited on both sides, because detailGain can be negative as well as large;
                    // the overlay branch below limits the upper side alone.
                    return cc * (1.f - m) + (g < 0.f ? 0.f : (g > 1.f ? 1.f : g)) * m;
                };
                return float3{ch(c.x), ch(c.y), ch(c.z)};
            } else {
                // A negative strength is expressed by the inverted mean in bn, so the gain itself
                // takes the magnitude.
                const float G = MP_softOverlayGain(A, bn, v.gain_strength);
                if constexpr (K == Soft::Contrast) {
                    auto ch = [&](float cc) { return cc * (1.f - m) + std::fmin(1.f, G * cc) * m; };
                    return float3{ch(c.x), ch(c.y), ch(c.z)};
                } else {
                    const float k = v.screen_amount;
                    auto ch = [&](float cc) {
                        const float gc = G * cc;
                        // The gained channel becomes an index into the power table, so it must
                        // stay within 0..65535; 0.5 gives 32767.
                        const int32_t j = gc < 0.f ? 0 : (gc > 1.f ? 65535 : int32_t(gc * 65535.f));
                        const float y = cc * (1.f - m) + m * MP_temp_table[j];
                        // The screen does not darken while both inputs lie in 0..1: cc = 0.5 and y
                        // = 0.4 give 1 - 0.5 x 0.6 = 0.7. With k = 0.5 the result is then 0.25 +
                        // 0.35 = 0.6, and with k = 0 the channel passes unchanged.
                        const float z = 1.f - (1.f - cc) * (1.f - y);
                        return (1.f - k) * cc + k * z;
                    };
                    return float3{ch(c.x), ch(c.y), ch(c.z)};
                }
            }
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            // The power curve and the screen are not linear in the channel, so this kind cannot be
            // reduced to one factor per pixel and goes through effect() instead.
            if constexpr (K == Soft::LuminanceContrast) {
                const float3 e = effect(x, MP_pixelToFloat(s));
                d[0] = MP_storeUnit(e.x);
                d[1] = MP_storeUnit(e.y);
                d[2] = MP_storeUnit(e.z);
                return;
            }
            const float3 C{float(s[0]), float(s[1]), float(s[2])};
            // Luminance on the raw sample scale; it has to be scaled before it meets the mean,
            // which mean() returns normalised.
            const float Lr = luminance(x, C);
            float f;
            if constexpr (K == Soft::Contrast) {
                const float A = Lr * MP_SAMPLE_SCALE;
                const float m = MP_temp2_table[MP_unitIndex(A)];
                // One factor for the three channels: their ratios hold until a product reaches the
                // limit when stored.
                f = 1.f - m + m * MP_softOverlayGain(A, mean(x), v.gain_strength);
            } else {
                // Lr is already on the table's index scale, so it is truncated and used directly,
                // with the ends held at 0 and 65535.
                const float m = MP_temp2_table[Lr >= 65535.f ? 65535 : (Lr > 0.f ? int32_t(Lr) : 0)];
                f = 1.f - m + detailGain(Lr * MP_SAMPLE_SCALE, mean(x)) * m;
            }
            d[0] = MP_storeSample(C.x * f);
            d[1] = MP_storeSample(C.y * f);
            d[2] = MP_storeSample(C.z * f);
        }
    };
};

void maskTask(TaskFuncParams t)
{
    // The mask row differs between the effects, so the table is filled again on each run. The band
    // limits count table entries.
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, valuesOf(t).mask_row);
}

// Half-scale luminance 0..32767 of the rows, inverted when the run says so.
void lumMapTask(TaskFuncParams t)
{
    const SoftValues& v = valuesOf(t);
    // Weights in units of 1/16384. Together with the shift by 15 below this halves the scale:
    // weights adding up to 16384 turn white into 65535 x 16384 >> 15 = 32767.
    const int32_t wr = int32_t(v.lumr * 16384.f), wg = int32_t(v.lumg * 16384.f), wb = int32_t(v.lumb * 16384.f);
    const uint16_t* image = static_cast<const uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        const uint16_t* px = image + row * 3;
        const uint16_t* m = v.colour_map != nullptr ? v.colour_map + row * 3 : nullptr;
        int16_t* out = v.luminance_map + row;
        for (int32_t x = 0; x < v.sizex; ++x, px += 3) {
            int64_t l;
            if (m == nullptr) {
                // One product can reach about 1.07e9 at a weight of 1, so the sum of three could
                // pass the int32_t range; hence the 64-bit terms.
                l = (int64_t(wr) * px[0] + int64_t(wg) * px[1] + int64_t(wb) * px[2]) >> 15;
            } else {
                const uint16_t* w = m + size_t(x) * 3;
                // The map's weights are twice as fine, and the extra halving makes up for it:
                // weight 32768 on sample 65535 gives 32767, as in the branch above.
                l = ((int64_t(w[0]) * px[0] >> 1) + (int64_t(w[1]) * px[1] >> 1) + (int64_t(w[2]) * px[2] >> 1)) >> 15;
            }
            // The cap has to come before the inversion and the cast: a larger l would turn
            // negative in the first case and not fit int16_t in the second.
            if (l > 32767)
                l = 32767;
            out[x] = int16_t(v.invert ? 32767 - l : l);
        }
    }
}

void powerTask(TaskFuncParams t)
{
    // Fills MP_temp_table, which effect() reads for LuminanceContrast. The exponent is above zero
    // for a brightness in 0..1, so entry 0 stays 0 and white stays 1; exponents below 1 lift the
    // tones between them.
    const float e = valuesOf(t).gamma_exponent;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, e);
}

// What sets one effect apart from the others, so that runSoft can hold the common order of passes.
// The strength is not here but in the SoftValues filled alongside.
struct SoftSetup {
    Soft kind;
    int32_t comboRow, geometryRow, maskRow;
    int32_t colourRow; // the first control, which the adaptive colour map reads
    int32_t passes;
    float blurFactor;
    MP_TaskFunc full, reduced;
    bool blockProgress = true;
};

// One run on the image in dest with the caller's maps (steps after the allocation).
int32_t runSoft(const SoftSetup& s, SoftValues& v, int32_t w, int32_t h, float* dest, uint32_t srcPx,
                uint32_t dstPx, MP_Params* params, uint16_t* lumMap, uint16_t* colourMap)
{
    if (MP_calcPrepareGeometry(w, h, s.geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive) {
        // Three uint16_t weights per pixel, hence 6 bytes. The map is computed from dest, so this
        // must precede the layer pass that overwrites it.
        std::memset(colourMap, 0, size_t(w) * size_t(h) * 6);
        MP_calcTMcalcColmap(reinterpret_cast<const uint16_t*>(dest), colourMap, w, h, int(srcPx), int(dstPx),
                            MP_value(params, s.colourRow));
    }
    MP_setHostValues(v, w, h, dest, dest, MP_readLayerCombo(params, s.comboRow), s.geometryRow);
    v.mask_row = s.maskRow;
    v.luminance_map = reinterpret_cast<int16_t*>(lumMap);
    // The null pointer is what switches the luminance map and the layer pass back to the fixed
    // weights, so both use the same kind of luminance.
    v.colour_map = adaptive ? colourMap : nullptr;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    // The other two kinds do not read the power table, so they skip this pass.
    if (s.kind == Soft::LuminanceContrast)
        MP_runTablePass(MP_TaskPre3_calcPixelLuminanceContrast, tpl);
    MP_runTablePass(maskTask, tpl);
    // The order from here is fixed: the luminance map is read from the unchanged dest, the blur
    // turns it into the local mean in place, and the layer pass then compares dest with that mean
    // while overwriting it.
    MP_runRowBands(lumMapTask, tpl, h, 0);
    MP_softBlurSigned(v.luminance_map, w, h, MP_softBlurRadius(w, h, s.blurFactor), s.passes, true);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    MP_runRowBands(full ? s.full : s.reduced, tpl, h, s.blockProgress ? 8 : 0);
    return MP_SUCCESS;
}

// A catalogue host: both maps of its own (the colour map only in the adaptive mode).
int32_t softHost(const SoftSetup& s, SoftValues& v, int32_t w, int32_t h, float* dest, uint32_t srcPx,
                 uint32_t dstPx, MP_Params* params)
{
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(w) * size_t(h);
    MP_HostBuffer lum(pixels * 2);
    if (!lum.ok())
        return MP_OUTOFMEMORY;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    // With the adaptive mode off, runSoft neither writes nor reads the colour map, so one byte is
    // enough to give ok() something to report on.
    MP_HostBuffer colour(adaptive ? pixels * 6 : 1);
    if (!colour.ok())
        return MP_OUTOFMEMORY;
    return runSoft(s, v, w, h, dest, srcPx, dstPx, params, lum.as<uint16_t>(), colour.as<uint16_t>());
}

// Fills the strength fields of v and returns the matching setup; both must go to runSoft together.
SoftSetup contrastSetup(const MP_Params* p, SoftValues& v)
{
    // Slider 0..1 becomes -4..4 with 0.5 as zero. At 0.25 the strength is -2, which runs as a gain
    // strength of 2 on an inverted map.
    v.strength = MP_value(p, SoftContrastRows::Strength) * 8.f - 4.f;
    v.gain_strength = std::fabs(v.strength);
    v.invert = v.strength < 0.f;
    return {Soft::Contrast, SoftContrastRows::Layer, SoftContrastRows::Geometry, SoftContrastRows::Mask,
            SoftContrastRows::Smoothing, 2,
            MP_value(p, SoftContrastRows::Smoothing) * 0.25f, MP_TaskLayer_calcPixelSoftContrast,
            MP_TaskLayer_calcPixelSoftContrastReduced};
}

SoftSetup detailSetup(const MP_Params* p, SoftValues& v)
{
    // Slider 0..1 becomes -1..1, and 0.5 gives a gain of 1, which changes nothing. The map is not
    // inverted, since detailGain handles the sign itself.
    v.strength = MP_value(p, SoftDetailRows::Details) * 2.f - 1.f;
    v.invert = false;
    return {Soft::Detail, SoftDetailRows::Layer, SoftDetailRows::Geometry, SoftDetailRows::Mask,
            SoftDetailRows::Smoothing, 2,
            0.01f + MP_value(p, SoftDetailRows::Smoothing) * 0.25f, MP_TaskLayer_calcPixelSoftDetail,
            MP_TaskLayer_calcPixelSoftDetailReduced};
}

} // namespace

void MP_TaskPre1_calcPixelSoftContrast(TaskFuncParams t) { maskTask(t); }
void MP_TaskPre1_calcPixelSoftDetail(TaskFuncParams t) { maskTask(t); }
void MP_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams t) { maskTask(t); }
void MP_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams t) { powerTask(t); }
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams t) { lumMapTask(t); }
void MP_TaskPre2_calcPixelSoftDetail(TaskFuncParams t) { lumMapTask(t); }
void MP_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams t) { lumMapTask(t); }
void MP_TaskLayer_calcPixelSoftContrast(TaskFuncParams t) { MP_Task_fullRows<SoftOp<Soft::Contrast>>(t); }
void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams t) { MP_Task_reducedRows<SoftOp<Soft::Contrast>>(t); }
void MP_TaskLayer_calcPixelSoftDetail(TaskFuncParams t) { MP_Task_fullRows<SoftOp<Soft::Detail>>(t); }
void MP_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams t) { MP_Task_reducedRows<SoftOp<Soft::Detail>>(t); }
void MP_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams t)
{
    MP_Task_fullRows<SoftOp<Soft::LuminanceContrast>>(t);
}
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t)
{
    MP_Task_reducedRows<SoftOp<Soft::LuminanceContrast>>(t);
}

int32_t MP_calcPixelSoftContrast(int32_t width, int32_t height, float*, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params)
{
    SoftValues v;
    const SoftSetup s = contrastSetup(params, v);
    return softHost(s, v, width, height, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelSoftDetail(int32_t width, int32_t height, float*, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    SoftValues v;
    const SoftSetup s = detailSetup(params, v);
    return softHost(s, v, width, height, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelLuminanceContrast(int32_t width, int32_t height, float*, float* dest, uint32_t srcPixelSize,
                                      uint32_t dstPixelSize, MP_Params* params)
{
    SoftValues v;
    const float p0 = MP_value(params, LuminanceContrastRows::Strength);
    // This works out as -2 x p0, so the strength runs from 0 down to -2 and the map is inverted
    // for a p0 above 0.
    v.strength = (1.f - p0) * 2.f - 2.f;
    v.gain_strength = std::fabs(v.strength);
    // The base equals p0, so the amount is its square root: 0.25 gives 0.5. It must not be
    // negative, or powf returns NaN.
    v.screen_amount = powf(-0.5f * v.strength, 0.5f);
    v.invert = v.strength < 0.f;
    const float b = (1.f - MP_value(params, LuminanceContrastRows::Brightness)) * 2.f;
    // The two branches meet at b = 1 with exponent 1, which is brightness 0.5. Brightness 0.75
    // gives b = 0.5 and exponent 0.55, which brightens; 0.25 gives b = 1.5 and 3.375, which
    // darkens. The whole range is 0.1 to 8.
    v.gamma_exponent = b <= 1.f ? b * 0.9f + 0.1f : b * b * b;
    const SoftSetup s{Soft::LuminanceContrast, LuminanceContrastRows::Layer, LuminanceContrastRows::Geometry,
                      LuminanceContrastRows::Mask, LuminanceContrastRows::Strength, 3,
                      (MP_value(params, LuminanceContrastRows::Details) + 0.001f) * 0.25f,
                      MP_TaskLayer_calcPixelLuminanceContrast, MP_TaskLayer_calcPixelLuminanceContrastReduced};
    return softHost(s, v, width, height, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_ITER_calcPixelSoftContrast(int32_t width, int32_t height, float*, float* dest, uint32_t srcPixelSize,
                                      uint32_t dstPixelSize, MP_Params* params, uint16_t* lumMap,
                                      uint16_t* colourMap)
{
    // The caller owns both maps: lumMap needs width x height entries, and colourMap three times as
    // many when the adaptive mode is on. Both pointers are required even with the mode off, and
    // they are checked before the size, so a null map fails on an empty picture too.
    if (lumMap == nullptr || colourMap == nullptr)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    SoftValues v;
    const SoftSetup s = contrastSetup(params, v);
    return runSoft(s, v, width, height, dest, srcPixelSize, dstPixelSize, params, lumMap, colourMap);
}

int32_t MP_ITER_calcPixelSoftDetail(int32_t width, int32_t height, float*, float* dest, uint32_t srcPixelSize,
                                    uint32_t dstPixelSize, MP_Params* params, uint16_t* lumMap,
                                    uint16_t* colourMap)
{
    // A single exit instead of early returns, so that the final progress report below is reached
    // on failure and on an empty picture as well.
    int32_t r = MP_OUTOFMEMORY;
    if (lumMap != nullptr && colourMap != nullptr) {
        r = MP_SUCCESS;
        if (width > 0 && height > 0) {
            SoftValues v;
            SoftSetup s = detailSetup(params, v);
            // Passes 0 instead of 8 to the layer pass's MP_runRowBands; must be set before runSoft
            // reads it.
            s.blockProgress = false;
            r = runSoft(s, v, width, height, dest, srcPixelSize, dstPixelSize, params, lumMap, colourMap);
        }
    }
    MP_reportProgress(1.f);
    return r;
}
