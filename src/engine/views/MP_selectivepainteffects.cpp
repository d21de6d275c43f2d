// The selective painter's standard effects. Every effect walks the working area
// row band by row band, looks up the mask value of each image pixel through the
// column and row maps and leaves pixels under a mask value of 0 alone. The weight
// of a pixel is (K x m) >> 16 in 14-bit steps for the integer effects and
// ((K x m) >> 14) / 65535 for the float ones, K = trunc(16384 x intensity). The
// loop is written once (effectRows) over a per-effect pixel body.
#include "engine/views/MP_selectivepainteffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_hsv.h"

namespace {

// What a pixel body may read. The layout of aux depends on the slot: one luminance sample per
// pixel for details and sharpen, three channels per pixel for blur. K must not exceed 16384, or
// the products with a 16-bit mask value leave 32 bits.
struct EffectValues : TaskValues {
    const SSePa_Data* d = nullptr;
    const uint16_t* mask = nullptr;
    int32_t K = 0;
    int32_t x0 = 0, x1 = 0, y0 = 0;
    const int32_t* cols = nullptr;
    const int32_t* rows = nullptr;
    const uint16_t* aux = nullptr; // luminance map (first plane) or blurred copy
};

inline float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
inline uint16_t toSample(float v) { return uint16_t(int32_t(clamp01(v) * 65535.f)); }
inline uint16_t clampSample(int32_t v) { return uint16_t(std::clamp(v, 0, 65535)); }
// Full mask and full intensity give exactly 1. Intensity 0.5 (K = 8192) under a mask of 32768
// gives 16384 / 65535, about 0.25.
inline float floatWeight(int32_t K, int32_t m) { return float((K * m) >> 14) / 65535.f; }

// The loop of every standard effect: rows y0 + [yfrom, yto), columns [x0, x1).
template <class Op> void effectRows(TaskFuncParams t)
{
    // The pass hands over a v of exactly this type; it is shared by the bands and not written. A
    // body changes its own pixel alone, so bands can work in place on pusDestImage.
    const auto& v = *static_cast<const EffectValues*>(t.values);
    const SSePa_Data& d = *v.d;
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y) {
        const uint16_t* mrow = v.mask + size_t(v.rows[y]) * size_t(d.iMaskWidth);
        for (int32_t x = v.x0; x < v.x1; ++x) {
            const int32_t m = mrow[v.cols[x]];
            if (m == 0)
                continue;
            const size_t i = size_t(y) * size_t(d.iImageWidth) + size_t(x);
            // The body gets absolute coordinates and the flat pixel index i, which addresses aux
            // and the other full-size pictures directly.
            Op::apply(v, x, y, m, i, d.pusDestImage + i * 3);
        }
    }
}

struct OriginalBlendOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t i, uint16_t* px)
    {
        // Up to 65535 the shifted weight would be 0 and the pixel would not change. At full
        // intensity that covers mask values 1 to 3.
        if (v.K * m <= 65535)
            return;
        const int32_t w = (v.K * m) >> 16;
        const uint16_t* o = v.d->pusHDRImage + i * 3;
        // The weights add up to 16384, so the mix stays between the two samples and needs no
        // clamp. K = 16384 with a mask of 32768 gives w = 8192, an even mix.
        for (int c = 0; c < 3; ++c)
            px[c] = uint16_t(((16384 - w) * px[c] + w * o[c]) >> 14);
    }
};

// Darkens by mixing towards roughly the fourth power of the sample: 0.5 at full weight becomes
// about 0.062, while black stays black and white loses very little.
struct ExposeNegOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t, uint16_t* px)
    {
        const float c = floatWeight(v.K, m);
        for (int ch = 0; ch < 3; ++ch) {
            const float u = px[ch] * MP_SAMPLE_SCALE, s = 0.999f * u, s2 = s * s;
            px[ch] = toSample(s2 * s2 * c + u * (1.f - c));
        }
    }
};

struct ExposeOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t, uint16_t* px)
    {
        const float c = floatWeight(v.K, m);
        for (int ch = 0; ch < 3; ++ch) {
            const float u = px[ch] * MP_SAMPLE_SCALE;
            // The offset lifts the index of a black sample to 65, and the minimum keeps rounding
            // at the top inside the table.
            const int32_t k = std::min(65535, int32_t((0.999f * u + 0.001f) * 65535.f));
            px[ch] = toSample(MP_qurt_table[k] * c + u * (1.f - c));
        }
    }
};

// Takes the colour from pusHDRImage but keeps the present brightness, by scaling the original
// pixel to the channel sum of the current one.
struct OriginalColorOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t i, uint16_t* px)
    {
        if (v.K * m <= 65535)
            return;
        // The factor 4 brings the 14-bit weight back to the scale of 65535, so e reaches almost 1.
        const float e = 4.f * float((v.K * m) >> 16) / 65535.f;
        const uint16_t* o = v.d->pusHDRImage + i * 3;
        // A current sum of 30000 over an original of (40000, 10000, 10000) gives a ratio of 0.5,
        // and at full weight the pixel becomes about (20000, 5000, 5000). The small offsets keep a
        // black original from dividing by 0.
        const float f = (float(px[0]) + px[1] + px[2] + 0.001f) / (float(o[0]) + o[1] + o[2] + 0.001f) * e;
        for (int c = 0; c < 3; ++c)
            px[c] = uint16_t(std::min(65535.f, float(o[c]) * f + float(px[c]) * (1.f - e)));
    }
};

// Needs the three-channel blurred copy that prepareAux puts into aux for the blur slot.
struct BlurOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t i, uint16_t* px)
    {
        const int32_t w = (v.K * m) >> 16;
        const uint16_t* b = v.aux + i * 3;
        for (int c = 0; c < 3; ++c)
            px[c] = uint16_t(((16384 - w) * px[c] + w * b[c]) >> 14);
    }
};

struct ColorIntensityOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t, uint16_t* px)
    {
        const int32_t w = (v.K * m) >> 16, a = (px[0] + px[1] + px[2]) / 3;
        // Pushes a channel away from the pixel's mean, up to about three times its distance. With
        // mean 20000 and half weight, 30000 becomes 40000. The result can leave the sample range,
        // hence the clamp.
        for (int c = 0; c < 3; ++c)
            px[c] = clampSample(px[c] + 2 * ((w * (px[c] - a)) >> 14));
    }
};

struct ColorIntensityNegOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t, uint16_t* px)
    {
        const int32_t w = (v.K * m) >> 16, a = (px[0] + px[1] + px[2]) / 3;
        // Pulls the channels towards their mean, to nearly grey at full weight. A mix of two
        // samples cannot leave the range.
        for (int c = 0; c < 3; ++c)
            px[c] = uint16_t((a * w + px[c] * (16384 - w)) >> 14);
    }
};

template <int Sign> struct ContrastOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t, uint16_t* px)
    {
        // The slope runs from 1 up to nearly 2 for Sign 1 and down to nearly 0 for Sign -1. Half
        // weight with Sign 1 gives 1.5 around the pivot 32767: 40000 becomes 43616.
        const int32_t f = 16384 + Sign * ((v.K * m) >> 16);
        for (int c = 0; c < 3; ++c)
            px[c] = clampSample(((f * (px[c] - 32767)) >> 14) + 32767);
    }
};

// The write-back of both detail effects: each channel x s, s keeping the mean.
void detailWrite(float r, float g, float b, float L, float F, uint16_t* px)
{
    // The gain F is applied to clamped channels first, so a channel that would overshoot adds no
    // more than 1 to the mean. One common factor then scales all three, which keeps their ratios.
    // A grey of 0.5 with F = 1.2 ends near 0.599.
    const float s = (clamp01(r * F) + clamp01(g * F) + clamp01(b * F)) * 0.33333f / (L + 0.001f);
    px[0] = toSample(r * s);
    px[1] = toSample(g * s);
    px[2] = toSample(b * s);
}

// Compares the pixel's luminance L with the smoothed luminance in aux. More strengthens the
// difference from the surroundings, the other form weakens it. Both hand a gain to detailWrite.
template <bool More> struct DetailsOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t i, uint16_t* px)
    {
        const float floor = 1.f / 65535.f;
        const float r = std::max(floor, px[0] / 65535.f), g = std::max(floor, px[1] / 65535.f),
                    b = std::max(floor, px[2] / 65535.f);
        // L x vv is above 1 where the pixel is brighter than its surroundings. The offset covers a
        // smoothed value of 0.
        const float vv = 1.f / (v.aux[i] / 65535.f + 0.001f);
        if (More) {
            const float c = floatWeight(v.K, m);
            const float L = (r + g + b) * 0.33333f;
            const float D = L * vv * c + (1.f - c);
            // The ratio to the surroundings enters more than once, which steepens the gain. At c =
            // 1 with L = 0.5 over a smoothed 0.4, D is about 1.247 and C about 1.94.
            const float C = (L * D * vv * c + (1.f - c)) * D;
            // E shrinks as the gain would move the pixel further from L, and G falls back towards
            // 1 with it. In the same example E is about 0.53 and G about 1.50.
            const float E = 1.f - std::fabs(L - std::min(1.f, C * L));
            const float G = (1.f - E) + E * C;
            // P is 1 at middle grey and 0 at black and white, so the gain fades out at both ends
            // of the range.
            const float P = 1.f - 4.f * (0.5f - L) * (0.5f - L);
            detailWrite(r, g, b, L, (1.f - P) + P * G, px);
        } else {
            // This form does not use v.K: it derives its own weight from the slot's intensity,
            // limited to three quarters, so K2 is at most 12288.
            const int32_t K2 = int32_t(0.75f * 16384.f * std::min(1.f, v.d->afSTD_Intensity[MP_SP_SLOT_DETAILS_NEG]));
            const float c = floatWeight(K2, m);
            const float L = (r + g + b) * 0.333333f;
            // The sign is turned round against the other form: D is above 1 where the pixel is
            // darker than its surroundings and below 1 where it is brighter.
            const float D = (1.f + c) - L * vv * c;
            const float C = ((1.f + c) - D * L * vv * c) * D;
            const float P = 1.f - 2.f * std::fabs(0.5f - L);
            detailWrite(r, g, b, L, (1.f - P) + P * C, px);
        }
    }
};

// Raises or lowers a pixel by its place between the darkest and brightest luminance of its 3 x 3
// block. The block is read from the map in aux, made before the pass, so neighbours already
// sharpened do not feed back.
struct SharpenOp {
    static void apply(const EffectValues& v, int32_t x, int32_t y, int32_t m, size_t i, uint16_t* px)
    {
        const int32_t W = v.d->iImageWidth, Hh = v.d->iImageHeight;
        int32_t Mx = 0, Mn = 65535;
        for (int32_t oy = -1; oy <= 1; ++oy)
            for (int32_t ox = -1; ox <= 1; ++ox) {
                const int32_t n = v.aux[size_t(std::clamp(y + oy, 0, Hh - 1)) * size_t(W) +
                                        size_t(std::clamp(x + ox, 0, W - 1))];
                Mx = std::max(Mx, n);
                Mn = std::min(Mn, n);
            }
        // A flat block has no edge to sharpen.
        if (Mx - Mn <= 0)
            return;
        const float c = floatWeight(v.K, m);
        // A map value of 0 would divide by 0: it counts as 1 (the least it can be).
        const int32_t l = std::max<int32_t>(1, v.aux[i]);
        // H grows with the local range and reaches its cap of 1.5 at a range of about 3277. J + H
        // stays 1, so the gain F moves from 1 towards q, and past it once H exceeds 1.
        float H = float(Mx - Mn) * 0.00045777066f, J;
        if (H > 1.5f) {
            H = 1.5f;
            J = -0.5f;
        } else {
            J = 1.f - H;
        }
        // With a block of 20000 to 30000 at full weight, a pixel of 30000 gets q = 1.157 and F =
        // 1.235, a pixel of 20000 gets q = 0.868 and F = 0.801: the edge is spread from both
        // sides.
        const float q = float(l - (Mn >> 1)) / (float((Mx >> 1) + 32768 - (Mn >> 1)) * (float(l) / 65535.f));
        const float F = 1.f - c + (J + q * H) * c;
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = toSample(px[ch] * MP_SAMPLE_SCALE * F);
    }
};

// Here the weight is an angle, not a mix: half weight turns the hue by 180 degrees, and full
// weight comes back to the start.
struct ColorShiftOp {
    static void apply(const EffectValues& v, int32_t, int32_t, int32_t m, size_t, uint16_t* px)
    {
        const float c = floatWeight(v.K, m);
        const float r = px[0] * MP_SAMPLE_SCALE, g = px[1] * MP_SAMPLE_SCALE, b = px[2] * MP_SAMPLE_SCALE;
        const MP_Hsv hsv = MP_rgbToHsv(r, g, b);
        // Hue 300 at half weight gives 480 and wraps to 120. fmod keeps the sign of its input, so
        // a negative hue needs the extra turn.
        float h = std::fmod(hsv.h + c * 360.f, 360.f);
        if (h < 0.f)
            h += 360.f;
        const float3 out = MP_hsvToRgb(h, std::max(0.001f, hsv.s), clamp01(hsv.v), float3{r, g, b});
        px[0] = toSample(out.x);
        px[1] = toSample(out.y);
        px[2] = toSample(out.z);
    }
};

// Input of the luminance passes. sizex and sizey are those of the whole image, because the maps
// are full size and indexed by absolute pixel; x0, x1 and y0 limit what is written.
struct LumValues : TaskValues {
    const uint16_t* image = nullptr;
    uint16_t* map = nullptr;
    int16_t* signedMap = nullptr;
    const uint16_t* previous = nullptr;  // the blur's copy of the last pass
    int32_t x0 = 0, x1 = 0, y0 = 0;
};

// The area widened by e and clipped to the image; y1 through the pointer.
LumValues widened(const SSePa_Data& d, const MP_SPArea& a, int e, int32_t* y1)
{
    // The bottom edge goes out separately because LumValues has no field for it; callers turn it
    // into the row count of the pass. The clipping may leave an empty range, which they test for.
    LumValues v;
    v.sizex = d.iImageWidth;
    v.sizey = d.iImageHeight;
    v.x0 = std::max(0, a.x0 - e);
    v.x1 = std::min(d.iImageWidth, a.x1 + e);
    v.y0 = std::max(0, a.y0 - e);
    *y1 = std::min(d.iImageHeight, a.y1 + e);
    return v;
}

} // namespace

void MP_Task_CalcSPEffects_OriginalBlend(TaskFuncParams t) { effectRows<OriginalBlendOp>(t); }
void MP_Task_CalcSPEffects_Expose_Neg(TaskFuncParams t) { effectRows<ExposeNegOp>(t); }
void MP_Task_CalcSPEffects_Expose(TaskFuncParams t) { effectRows<ExposeOp>(t); }
void MP_Task_CalcSPEffects_ColorIntensity(TaskFuncParams t) { effectRows<ColorIntensityOp>(t); }
void MP_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams t) { effectRows<ColorIntensityNegOp>(t); }
void MP_Task_CalcSPEffects_OriginalColor(TaskFuncParams t) { effectRows<OriginalColorOp>(t); }
void MP_Task_CalcSPEffects_Sharpen(TaskFuncParams t) { effectRows<SharpenOp>(t); }
void MP_Task_CalcSPEffects_Blur(TaskFuncParams t) { effectRows<BlurOp>(t); }
void MP_Task_CalcSPEffects_Details(TaskFuncParams t) { effectRows<DetailsOp<true>>(t); }
void MP_Task_CalcSPEffects_Details_Neg(TaskFuncParams t) { effectRows<DetailsOp<false>>(t); }
void MP_Task_CalcSPEffects_Contrast(TaskFuncParams t) { effectRows<ContrastOp<1>>(t); }
void MP_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams t) { effectRows<ContrastOp<-1>>(t); }
void MP_Task_CalcSPEffects_ColorShift(TaskFuncParams t) { effectRows<ColorShiftOp>(t); }

// Dividing the sum by 6 halves the mean, so the largest value is 196605 / 6 = 32767 and fits the
// signed type.
void MP_Task_CalcSPSignedLuminanceMap(TaskFuncParams t)
{
    const auto& v = *static_cast<const LumValues*>(t.values);
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y)
        for (int32_t x = v.x0; x < v.x1; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* p = v.image + i * 3;
            v.signedMap[i] = int16_t((int32_t(p[0]) + p[1] + p[2]) / 6);
        }
}

// One smoothing pass that respects edges: it reads the untouched copy in previous and writes map.
void MP_Task_CalcSPBlurLuminanceMap(TaskFuncParams t)
{
    const auto& v = *static_cast<const LumValues*>(t.values);
    const int32_t W = v.sizex, H = v.sizey;
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y)
        for (int32_t x = v.x0; x < v.x1; ++x) {
            const float e = v.previous[size_t(y) * size_t(W) + size_t(x)];
            float sum = e, weights = 1.f;
            for (int32_t oy = -1; oy <= 1; ++oy)
                for (int32_t ox = -1; ox <= 1; ++ox) {
                    if (ox == 0 && oy == 0)
                        continue;
                    const float n = v.previous[size_t(std::clamp(y + oy, 0, H - 1)) * size_t(W) +
                                               size_t(std::clamp(x + ox, 0, W - 1))];
                    // A neighbour weighs less the more it differs from the centre: an equal one
                    // counts 1, one that is 32767 away counts about 0.5.
                    const float w = 1.f - std::fabs(n - e) / 65535.f;
                    sum += w * n;
                    weights += w;
                }
            v.map[size_t(y) * size_t(W) + size_t(x)] = uint16_t(std::clamp(sum / (weights > 0.f ? weights : 1.f), 0.f, 65535.f));
        }
}

void MP_Task_CalcSPLuminanceMap(TaskFuncParams t)
{
    const auto& v = *static_cast<const LumValues*>(t.values);
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y)
        for (int32_t x = v.x0; x < v.x1; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* p = v.image + i * 3;
            // Multiplying by 5461 and shifting by 14 stands in for a division by 3. The largest
            // product still fits 32 bits, and white comes out as 65531.
            v.map[i] = uint16_t(((int32_t(p[0]) + p[1] + p[2]) * 5461) >> 14);
        }
}

// Gives the image rectangle to work on, with exclusive right and bottom edges. A negative brush
// coordinate selects the whole mask.
MP_SPArea MP_CalcSPEffectsArea(const SSePa_Data& d)
{
    int mx0 = 0, my0 = 0, mx1 = d.iMaskWidth, my1 = d.iMaskHeight;
    if (d.iBrushX >= 0 && d.iBrushY >= 0) {
        // The half width is in mask pixels. For a mask 1024 and an image 4096 wide, brush x 300
        // and size 0.25 give 128, so mask columns 172 to 428 and image columns 688 to 1712. A
        // brush far outside the mask clamps to an empty area.
        const int h = int(512.f * std::max(0.f, d.fBrushSizeNorm));
        mx0 = std::clamp(d.iBrushX - h, 0, d.iMaskWidth);
        mx1 = std::clamp(d.iBrushX + h, 0, d.iMaskWidth);
        my0 = std::clamp(d.iBrushY - h, 0, d.iMaskHeight);
        my1 = std::clamp(d.iBrushY + h, 0, d.iMaskHeight);
    }
    auto toImage = [](int mv, int mn, int n) {
        return std::clamp(int(float(mv) / float(std::max(1, mn)) * float(n)), 0, n);
    };
    return {toImage(mx0, d.iMaskWidth, d.iImageWidth), toImage(my0, d.iMaskHeight, d.iImageHeight),
            toImage(mx1, d.iMaskWidth, d.iImageWidth), toImage(my1, d.iMaskHeight, d.iImageHeight)};
}

// Reads pusDestImage, so the map shows the results of the effects applied so far and has to be
// remade when those change. Samples outside the widened area keep their old content.
void MP_CalcSPLuminanceMap(const SSePa_Data& d, uint16_t* map, const MP_SPArea& a, int e)
{
    int32_t y1 = 0;
    LumValues v = widened(d, a, e, &y1);
    v.image = d.pusDestImage;
    v.map = map;
    if (v.x1 > v.x0 && y1 > v.y0)
        MP_runRowPass(MP_Task_CalcSPLuminanceMap, MP_taskTemplate(nullptr, &v), y1 - v.y0);
}

// Unlike the map above, this one is taken from pusHDRImage and does not depend on effects already
// applied.
void MP_CalcSPSignedLuminanceMap(const SSePa_Data& d, int16_t* map, const MP_SPArea& a, int e)
{
    int32_t y1 = 0;
    LumValues v = widened(d, a, e, &y1);
    v.image = d.pusHDRImage;
    v.signedMap = map;
    if (map && d.pusHDRImage && v.x1 > v.x0 && y1 > v.y0)
        MP_runRowPass(MP_Task_CalcSPSignedLuminanceMap, MP_taskTemplate(nullptr, &v), y1 - v.y0);
}

// Smooths the map in place over the widened area. If the working copy cannot be allocated, the map
// stays as it was and no error is returned.
void MP_CalcSPBlurLuminanceMap(const SSePa_Data& d, uint16_t* map, const MP_SPArea& a, int e, int passes)
{
    int32_t y1 = 0;
    LumValues v = widened(d, a, e, &y1);
    if (!map || passes < 1 || v.x1 <= v.x0 || y1 <= v.y0)
        return;
    const size_t bytes = size_t(d.iImageWidth) * size_t(d.iImageHeight) * sizeof(uint16_t);
    auto* previous = static_cast<uint16_t*>(std::malloc(bytes));
    if (!previous)
        return;
    v.map = map;
    v.previous = previous;
    for (int pass = 0; pass < passes; ++pass) {
        // The whole map is copied again before a pass, since the pass also reads one sample beyond
        // the area it writes.
        std::memcpy(previous, map, bytes);
        MP_runRowPass(MP_Task_CalcSPBlurLuminanceMap, MP_taskTemplate(nullptr, &v), y1 - v.y0);
    }
    std::free(previous);
}

namespace {

// Ties a slot number to its row task; the name serves the timing output.
struct Slot {
    int index;
    MP_TaskFunc task;
    const char* name;
};
// The standard slots in the order they are applied: blur first, sharpen last.
constexpr Slot kOrder[MP_SP_STANDARD_MASKS] = {
    {MP_SP_SLOT_BLUR, MP_Task_CalcSPEffects_Blur, "MP_CalcSPEffects_Blur"},
    {MP_SP_SLOT_ORIGINAL_BLEND, MP_Task_CalcSPEffects_OriginalBlend, "MP_CalcSPEffects_OriginalBlend"},
    {MP_SP_SLOT_EXPOSE_NEG, MP_Task_CalcSPEffects_Expose_Neg, "MP_CalcSPEffects_Expose_Neg"},
    {MP_SP_SLOT_EXPOSE, MP_Task_CalcSPEffects_Expose, "MP_CalcSPEffects_Expose"},
    {MP_SP_SLOT_DETAILS, MP_Task_CalcSPEffects_Details, "MP_CalcSPEffects_Details"},
    {MP_SP_SLOT_DETAILS_NEG, MP_Task_CalcSPEffects_Details_Neg, "MP_CalcSPEffects_Details_Neg"},
    {MP_SP_SLOT_ORIGINAL_COLOR, MP_Task_CalcSPEffects_OriginalColor, "MP_CalcSPEffects_OriginalColor"},
    {MP_SP_SLOT_COLOR_INTENSITY, MP_Task_CalcSPEffects_ColorIntensity, "MP_CalcSPEffects_ColorIntensity"},
    {MP_SP_SLOT_COLOR_INTENSITY_NEG, MP_Task_CalcSPEffects_ColorIntensity_Neg, "MP_CalcSPEffects_ColorIntensity_Neg"},
    {MP_SP_SLOT_CONTRAST, MP_Task_CalcSPEffects_Contrast, "MP_CalcSPEffects_Contrast"},
    {MP_SP_SLOT_CONTRAST_NEG, MP_Task_CalcSPEffects_Contrast_Neg, "MP_CalcSPEffects_Contrast_Neg"},
    {MP_SP_SLOT_SHARPEN, MP_Task_CalcSPEffects_Sharpen, "MP_CalcSPEffects_Sharpen"},
};

// One effect's band pass over the working area.
void runEffect(const SSePa_Data& d, int slot, MP_TaskFunc task, const MP_SPArea& a, const int32_t* cols,
               const int32_t* rows, const uint16_t* aux)
{
    EffectValues v;
    v.d = &d;
    v.mask = d.apusSTD_Mask[slot];
    // The intensity is capped at 1 to keep K within 16384. There is no lower bound here: the
    // callers let through intensities above 0 alone.
    v.K = int32_t(16384.f * std::min(1.f, d.afSTD_Intensity[slot]));
    v.x0 = a.x0;
    v.x1 = a.x1;
    v.y0 = a.y0;
    v.cols = cols;
    v.rows = rows;
    v.aux = aux;
    // A slot without a mask or an empty area is skipped without a message.
    if (v.mask && a.x1 > a.x0 && a.y1 > a.y0)
        MP_runRowPass(task, MP_taskTemplate(nullptr, &v), a.y1 - a.y0);
}

// Prepares what the slot needs in the auxiliary buffer.
void prepareAux(const SSePa_Data& d, int slot, uint16_t* aux, const MP_SPArea& a, bool& blurred)
{
    const int32_t longer = std::max(d.iImageWidth, d.iImageHeight);
    // The blur is made from pusSourceImage, not from the working result. An effect applied before
    // the blur slot would be partly covered by it, so the position of that slot in kOrder matters.
    if (slot == MP_SP_SLOT_BLUR && !blurred) {
        MP_MT_BlurUnsignedShort3BufferKernelSize(longer / 10, 2, d.iImageWidth, d.iImageHeight, d.pusSourceImage, aux, 6, 6);
        blurred = true;
    } else if (slot == MP_SP_SLOT_DETAILS || slot == MP_SP_SLOT_DETAILS_NEG) {
        // A longer side of 4020 pixels gives 80. The map is widened by the same amount it is
        // smoothed with, so that the smoothing near the area's border finds real luminance.
        const int32_t s = std::max(3, int32_t(0.02f * float(longer)));
        MP_CalcSPLuminanceMap(d, aux, a, s);
        MP_MT_BlurUnsignedShortBufferKernelSize(s, 3, d.iImageWidth, d.iImageHeight, aux, aux, 2, 2);
        // The luminance map has overwritten part of the blurred copy, so the flag must fall.
        blurred = false;
    } else if (slot == MP_SP_SLOT_SHARPEN) {
        // The margin of 1 supplies the neighbours that SharpenOp reads around the border pixels of
        // the area.
        MP_CalcSPLuminanceMap(d, aux, a, 1);
        blurred = false;
    }
}

} // namespace

// This effect is not in kOrder, so MP_UI_CalcSPEffects does not run it; a caller supplies the area
// and both maps itself.
void MP_CalcSPEffects_ColorShift(const SSePa_Data& d, int slot, const MP_SPArea& a, const int32_t* cols,
                                 const int32_t* rows)
{
    if (slot < 0 || slot >= MP_SP_STANDARD_MASKS || !d.pusDestImage || !cols || !rows || !(d.afSTD_Intensity[slot] > 0.f))
        return;
    runEffect(d, slot, MP_Task_CalcSPEffects_ColorShift, a, cols, rows, nullptr);
}

// Runs the whole chain: copy the source area, then composite layers, textures and the standard
// slots, all on pusDestImage. A later stage therefore works on what the earlier ones left. An
// empty image or mask counts as success.
int MP_UI_CalcSPEffects(const SSePa_Data* data)
{
    const double start = MP_UI_GetActualTime();
    if (data == nullptr || data->pusHDRImage == nullptr || data->pusSourceImage == nullptr || data->pusDestImage == nullptr)
        return MP_ZEROPOINTER;
    const SSePa_Data& d = *data;
    if (d.iImageWidth < 1 || d.iImageHeight < 1 || d.iMaskWidth < 1 || d.iMaskHeight < 1)
        return MP_SUCCESS;
    const size_t pixels = size_t(d.iImageWidth) * size_t(d.iImageHeight);
    auto* cols = static_cast<int32_t*>(std::malloc(size_t(d.iImageWidth) * sizeof(int32_t)));
    auto* rows = static_cast<int32_t*>(std::malloc(size_t(d.iImageHeight) * sizeof(int32_t)));
    // Zeroed, so that a map smoothed beyond its margin reads defined values.
    auto* aux = static_cast<uint16_t*>(std::calloc(pixels * 3, sizeof(uint16_t)));
    // Freeing a null pointer is allowed, so one branch covers any mix of failed allocations.
    if (cols == nullptr || rows == nullptr || aux == nullptr) {
        std::free(cols);
        std::free(rows);
        std::free(aux);
        return MP_OUTOFMEMORY;
    }
    // Maps an image column to its mask column: with 4000 image and 1000 mask columns, 3999 gives
    // 999. The clamp guards against rounding up past the last one. All stages share the two maps.
    for (int32_t x = 0; x < d.iImageWidth; ++x)
        cols[x] = std::clamp(int32_t(float(x) * float(d.iMaskWidth) / float(d.iImageWidth)), 0, d.iMaskWidth - 1);
    for (int32_t y = 0; y < d.iImageHeight; ++y)
        rows[y] = std::clamp(int32_t(float(y) * float(d.iMaskHeight) / float(d.iImageHeight)), 0, d.iMaskHeight - 1);
    const MP_SPArea a = MP_CalcSPEffectsArea(d);
    // Starting from the source makes repeated calls give fresh results instead of piling up. With
    // one buffer for both, the effects build on what is there. Pixels outside the area are not
    // copied.
    if (d.pusDestImage != d.pusSourceImage)
        for (int32_t y = a.y0; y < a.y1; ++y)
            std::memcpy(d.pusDestImage + (size_t(y) * size_t(d.iImageWidth) + size_t(a.x0)) * 3,
                        d.pusSourceImage + (size_t(y) * size_t(d.iImageWidth) + size_t(a.x0)) * 3, size_t(a.x1 - a.x0) * 6);
    const bool show = MP_UI_GetShowExecuteKernelOutput() != 0;
    for (int c = 0; c < MP_SP_COMPOSITE_MASKS; ++c) {
        // The negated comparison also rejects an intensity that is not a number.
        if (d.apusCOM_Mask[c] == nullptr || d.apusCOM_Image[c] == nullptr || d.aiCOM_Active[c] != 1 ||
            !(d.afCOM_Intensity[c] > 0.f))
            continue;
        const double t0 = MP_UI_GetActualTime();
        // The curve table is shared by all slots, so it is refilled before the blend of each one.
        MP_Pre_CalcSPEffects_Composite(&d, c);
        if (show)
            std::printf("%6.2f ms - Composite create table\n", MP_UI_GetActualTime() - t0);
        MP_CalcSPEffects_Composite(&d, c, a.x0, a.y0, a.x1, a.y1, cols, rows);
    }
    bool gradient = false;
    for (int t = 0; t < MP_SP_TEXTURE_MASKS && a.x1 > a.x0 && a.y1 > a.y0; ++t) {
        const int slot = d.aiTXT_TextureIdx[t];
        if (d.apusTXT_Mask[t] == nullptr || d.aiTXT_Active[t] != 1 || !(d.afTXT_Intensity[t] > 0.f) || slot < 0 ||
            slot >= 1024)
            continue;
        // The gradient is made when the first usable texture turns up and then kept in aux for the
        // following ones.
        if (!gradient) {
            const double t0 = MP_UI_GetActualTime();
            MP_CalcGradientFromLuminanceMap(&d, aux, a, int(0.02f * float(std::max(d.iImageWidth, d.iImageHeight))));
            gradient = true;
            if (show)
                std::printf("%6.2f ms - Luminance Gradient Table\n", MP_UI_GetActualTime() - t0);
        }
        MP_Pre_CalcSPEffects_Texture(&d, t);
        const uint8_t* relief = MPPreUV_CalcSPEffects_Texture(&d, t);
        // Without relief data the texture is left out and the loop goes on.
        if (relief != nullptr)
            MP_CalcSPEffects_Texture(&d, t, a, cols, rows, aux, relief);
    }
    // By now aux may hold the gradient, so the blurred copy does not count as present.
    bool blurred = false;
    if (a.x1 > a.x0 && a.y1 > a.y0)
        for (const Slot& s : kOrder) {
            if (d.apusSTD_Mask[s.index] == nullptr || d.aiSTD_Active[s.index] != 1 || !(d.afSTD_Intensity[s.index] > 0.f))
                continue;
            const double t0 = MP_UI_GetActualTime();
            // Preparation belongs directly before its effect: the luminance maps must show the
            // result of the previous slot, and aux is reused between slots.
            prepareAux(d, s.index, aux, a, blurred);
            runEffect(d, s.index, s.task, a, cols, rows, aux);
            if (show)
                std::printf("%6.2f ms - %s\n", MP_UI_GetActualTime() - t0, s.name);
        }
    std::free(cols);
    std::free(rows);
    std::free(aux);
    if (show)
        std::printf("%6.2f ms - MP_UI_CalcSPEffects Full\n", MP_UI_GetActualTime() - start);
    return MP_SUCCESS;
}
