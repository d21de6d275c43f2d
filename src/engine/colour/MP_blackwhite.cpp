// Black-and-white and greyscale.
//
//   * BlackWhite counts the 8-bit luminance map over a window sampled on a
//     lattice of step t into a 256-bin histogram; a pixel turns white when its
//     luminance reaches the upper edge of the bin holding the "Weißpunkt"
//     quantile. A masking curve over luminance mixes the result with the colour.
//     In panorama mode the window wraps through one column table per run.
//   * Greyscale interpolates six hue weights at the pixel's hue and mixes the
//     weighted and the plain channel mean by saturation.
#include "engine/colour/MP_blackwhite.h"

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/tone/MP_tonehost.h"

namespace {

struct BlackWhiteValues : TaskParamsV {
    int32_t radius = 1;
    int32_t sample_step = 1;
    float white_quantile = 0.5f;
    // One luminance value of 0..255 per pixel, held in 16 bits. It is filled before the row tasks
    // start and only read by them.
    const uint16_t* luminance_map = nullptr;
    // Non-null selects the wrapping path in windowThreshold. It points to a local of the host
    // function, which outlives the run.
    const MP_WrapTable* wrap = nullptr; // panorama mode only
};

// The threshold A of the window around (x, y): B / 256 with B the fewest leading
// bins whose counts exceed trunc(n x quantile).
float windowThreshold(const BlackWhiteValues& v, const MP_Params& p, int32_t x, int32_t y)
{
    // One bin for each possible map value, so a map entry can index it without a range check.
    int32_t hist[256];
    std::memset(hist, 0, sizeof hist);
    const int32_t r = v.radius, t = v.sample_step;
    const int32_t yEnd = r < v.sizey - 1 - y ? r : v.sizey - 1 - y;
    int32_t ky = -r;
    if (v.wrap != nullptr) {
        // Only columns wrap in panorama mode; rows are cut at the top edge, and the lattice then
        // starts on row 0 itself.
        if (ky < -y)
            ky = -y;
    } else if (y + ky < 0) {
        // Moves by whole steps so the lattice keeps its phase. With y = 3, r = 10 and t = 4, ky
        // goes from -10 to -2, which is image row 1.
        ky += ((-y - ky) + t - 1) / t * t; // first lattice row inside the image
    }
    int32_t n = 0;
    for (; ky <= yEnd; ky += t) {
        const uint16_t* row = v.luminance_map + size_t(y + ky) * size_t(v.sizex);
        const int32_t hw = MP_windowRowHalfWidth(&p, ky);
        if (v.wrap != nullptr) {
            // x + kx may lie left or right of the image; the table turns it into a valid column,
            // so no sample is dropped at the sides.
            for (int32_t kx = -hw; kx <= hw; kx += t, ++n)
                ++hist[row[(*v.wrap)(x + kx)]];
            continue;
        }
        int32_t kx = -hw;
        if (x + kx < 0)
            kx += ((-x - kx) + t - 1) / t * t;
        const int32_t xEnd = hw < v.sizex - 1 - x ? hw : v.sizex - 1 - x;
        for (; kx <= xEnd; kx += t, ++n)
            ++hist[row[x + kx]];
    }
    // Uses the samples actually counted, so windows cut by the border keep the same quantile. A
    // negative quantile gives threshold 0.
    const int32_t k = int32_t(float(n) * v.white_quantile);
    if (k < 0)
        return 0.f;
    int32_t sum = 0, b = 0;
    // b ends one past the bin that carries the sum over k. With 100 samples all in bin 128 and
    // quantile 0.5, k is 50, b stops at 129 and the threshold is 129 / 256. At quantile 1 the sum
    // cannot exceed k, so b runs to 256 and the threshold is 1.
    while (b < 256 && sum <= k)
        sum += hist[b++];
    return float(b) / 256.f;
}

struct BlackWhiteOp {
    using Values = BlackWhiteValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        int32_t y;
        Row(const Values& values, const MP_Params& params, int32_t row) : v(values), p(params), y(row) {}
        float3 effect(int32_t x, float3 c) const
        {
            const float L = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
            // The window is read from the luminance map, not from the image, so pixels already
            // written in place do not alter their neighbours' thresholds.
            const float w = L >= windowThreshold(v, p, x, y) ? 1.f : 0.f;
            const float m = MP_temp2_table[int32_t(L * 65535.f) & 0xFFFF];
            auto channel = [&](float ck) {
                const float e = ck * (1.f - m) + w * m;
                return e < 0.f ? 0.f : (e > 1.f ? 1.f : e); // a curve knot outside 0..1 stays in range
            };
            return float3{channel(c.x), channel(c.y), channel(c.z)};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const { MP_floatToPixel(effect(x, MP_pixelToFloat(s)), d); }
    };
};

struct GreyscaleValues : TaskParamsV {
    float hue_weights[6] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
};

struct GreyscaleOp {
    using Values = GreyscaleValues;
    struct Row {
        const float* w;
        Row(const Values& v, const MP_Params&, int32_t) : w(v.hue_weights) {}
        float3 effect(int32_t, float3 c) const
        {
            // Scaled up to sample units because the small chroma floor in MP_greyscaleValue is
            // meant for that range, then scaled back.
            float g = MP_greyscaleValue(c.x * 65535.f, c.y * 65535.f, c.z * 65535.f, w) * MP_SAMPLE_SCALE;
            g = g < 0.f ? 0.f : (g > 1.f ? 1.f : g);
            return float3{g, g, g};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float g = MP_greyscaleValue(float(s[0]), float(s[1]), float(s[2]), w);
            // Weights above 1 can push the value past full scale, so it is limited before the
            // narrowing cast, which would otherwise wrap.
            d[0] = d[1] = d[2] = g < 0.f ? uint16_t(0) : (g > 65535.f ? uint16_t(65535) : uint16_t(int32_t(g)));
        }
    };
};

} // namespace

// Works in sample units. For r = 60000, g = 30000, b = 0 the saturation is 1 and the hue 30,
// halfway between w[0] and w[1]; weights 2 and 1 give a factor of 1.5 on the channel mean. With
// all weights at 1 the factor is 1 for every hue.
float MP_greyscaleValue(float r, float g, float b, const float* w)
{
    const float v = r > g ? (r > b ? r : b) : (g > b ? g : b);
    // Black leaves early, since v is the divisor of the saturation.
    if (v <= 0.f)
        return 0.f;
    const float lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float c = v - lo;
    // Greys have no chroma; the floor keeps the hue divisions finite, and the tiny saturation
    // leaves practically the plain mean.
    if (c <= 0.f)
        c = 0.001f;
    const float s = c / v;
    float h;
    if (r == v)
        h = (g - b) / c;
    else if (g == v)
        h = (b - r) / c + 2.f;
    else
        h = (r - g) / c + 4.f;
    // Reds leaning to blue come out negative: h = -0.5 becomes 330 degrees.
    float H = 60.f * h;
    if (H < 0.f)
        H += 360.f;
    // Linear between the weights of the neighbouring sixths, times 60.
    int32_t k = 0;
    // k stops at 5, so a hue rounded up to 360 still stays in the last sixth, where the modulo
    // below brings in w[0] as the upper neighbour.
    while (k < 5 && H >= 60.f * float(k + 1))
        ++k;
    const float lower = 60.f * float(k);
    const float wt = (lower + 60.f - H) * w[k] + (H - lower) * w[(k + 1) % 6];
    // The factor 1/60 cancels the sixth's width left in wt.
    return (wt * s * 0.016666668f + (1.f - s)) * ((r + g + b) * 0.3333f);
}

// Fills the map rows of its band from the source. The weights are 14-bit fixed point, and 64-bit
// sums leave room for weights adding up to more than 1. With weights summing to 16384, a grey of
// 32768 is stored as 128.
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams t)
{
    const auto& v = *static_cast<const BlackWhiteValues*>(t.values);
    const MP_Params& p = *t.params;
    const int64_t wr = int32_t(p.lumr * 16384.f), wg = int32_t(p.lumg * 16384.f), wb = int32_t(p.lumb * 16384.f);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    auto* map = const_cast<uint16_t*>(v.luminance_map);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* s = src + i * 3;
            const int64_t l = (wg * s[1] + wr * s[0] + wb * s[2]) >> 14;
            map[i] = uint16_t((l & 0xFFFF) >> 8);
        }
}

// Here yfrom and yto are table entries, not image rows.
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, BlackWhiteRows::Mask);
}
void MP_Task_calcPixelBlackWhite(TaskFuncParams t) { MP_Task_fullRows<BlackWhiteOp>(t); }
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams t) { MP_Task_reducedRows<BlackWhiteOp>(t); }
void MP_Task_calcPixelGreyscale(TaskFuncParams t) { MP_Task_fullRows<GreyscaleOp>(t); }
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams t) { MP_Task_reducedRows<GreyscaleOp>(t); }

int32_t MP_calcPixelBlackWhite(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    BlackWhiteValues v;
    // Full slider is 500 pixels before the preview and kernel scaling; a setting of 0.1 at scale 1
    // gives 50.
    int32_t r = int32_t(500.f * MP_value(params, BlackWhiteRows::Radius) * params->previewscalingfactor *
                        params->unit_kernel_multiplier);
    const int32_t t = MP_calcLoopstep(params->loopstep, r, params);
    // A step of 0 would divide by zero in windowThreshold and keep its loops from advancing.
    v.sample_step = t > 0 ? t : 1;
    r = MP_radiusToStep(r, v.sample_step);
    v.radius = r > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : r; // row offsets index lx
    v.white_quantile = MP_value(params, BlackWhiteRows::WhitePoint);
    v.luminance_map = static_cast<const uint16_t*>(MP_UpdateBuffer(size_t(width) * size_t(height) * 4));
    if (v.luminance_map == nullptr)
        return MP_OUTOFMEMORY;
    // One column table for the whole run, had before anything is written.
    const bool panorama = params->panoramamode == 1;
    // Outside panorama mode the table is a one-column placeholder that is neither checked nor
    // used.
    MP_WrapTable wrap(panorama ? width : 1, true);
    if (panorama && !wrap.ok())
        return MP_OUTOFMEMORY;
    v.wrap = panorama ? &wrap : nullptr;
    MP_PointHostSetup setup{BlackWhiteRows::Layer, BlackWhiteRows::Geometry, MP_Task_calcPixelBlackWhite,
                            MP_Task_calcPixelBlackWhiteReduced};
    setup.progressEvery = 4;
    // Both passes must finish before the row tasks, which read the map and the mask table.
    // Building the map first also captures the source before an in-place run overwrites it.
    return MP_runPointHost(width, height, source, dest, params, v, setup, [params, height](BlackWhiteValues& values, bool) {
        MP_runRowPass(MP_TaskPre2_calcPixelBlackWhite, params, &values, height);
        MP_runTablePass(MP_TaskPre1_calcPixelBlackWhite, params, &values);
    });
}

int32_t MP_calcPixelGreyscale(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    GreyscaleValues v;
    // Reads six consecutive rows starting at Red. Doubling makes the slider middle, 0.5, the
    // neutral weight 1.
    for (int32_t k = 0; k < 6; ++k)
        v.hue_weights[k] = 2.f * MP_value(params, GreyscaleRows::Red + k);
    MP_PointHostSetup setup{GreyscaleRows::Layer, GreyscaleRows::Geometry, MP_Task_calcPixelGreyscale,
                            MP_Task_calcPixelGreyscaleReduced};
    setup.progressEvery = 4;
    // The row tasks need only the weights in v, so there is no table to prepare.
    return MP_runPointHost(width, height, source, dest, params, v, setup, [](GreyscaleValues&, bool) {});
}
