// HSL blend, grey conversion and intensity blend.
//
// Every function is one per-pixel rule over disjoint row bands, so a pixel is
// written by one task only and the result does not depend on the thread count.
// Samples enter as v x (1/65535) in single precision and leave as trunc(65535 x y);
// values a factor outside 0..1 would push out of range are clamped first, so a
// stray factor cannot wrap a sample around.
#include "engine/analysis/MP_hslblend.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_host.h"

namespace {

struct BlendValues : TaskValues {
    const uint16_t* first = nullptr;
    uint16_t* second = nullptr; // or the destination of the grey conversion
    float factor = 0.f;
    float weights[3] = {};
};

// Applies pixel(a, b) to the task's rows: a from the first image, b from the
// second (written).
template <class Pixel> void BlendRows(const TaskFuncParams& t, Pixel pixel)
{
    const auto& v = *static_cast<const BlendValues*>(t.values);
    const size_t begin = size_t(t.yfrom) * size_t(v.sizex) * 3, end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = begin; i < end; i += 3)
        pixel(v, v.first + i, v.second + i);
}

void RunBands(MP_TaskFunc task, BlendValues& v, int width, int height)
{
    v.sizex = width;
    v.sizey = height;
    MP_runRowPass(task, MP_taskTemplate(nullptr, &v), height);
}

bool Usable(const void* a, const void* b, int width, int height)
{
    return a != nullptr && b != nullptr && width > 0 && height > 0;
}

// 65535 above 1, 0 below 0 (or NaN), else trunc(65535 y).
inline uint16_t StoreClamped(float y)
{
    if (y > 1.f)
        return 65535;
    if (!(y > 0.f))
        return 0;
    return uint16_t(int32_t(65535.f * y));
}

// (H, S) in degrees and 0.001..1 of the first image's pixel.
void HueSaturation(float r, float g, float b, float& h, float& s)
{
    const float m = std::max(r, std::max(g, b));
    float c = m - std::min(r, std::min(g, b));
    if (!(c > 0.f))
        c = 0.001f;
    h = 0.f;
    s = 0.f;
    if (m != 0.f) {
        s = c / m;
        if (m == r)
            h = 60.f * (g - b) / c;
        else if (m == g)
            h = 60.f * ((b - r) / c + 2.f);
        else
            h = 60.f * ((r - g) / c + 4.f);
        if (h < 0.f)
            h += 360.f;
    }
    s = std::clamp(s, 0.001f, 1.f);
    if (h < 0.f)
        h += 360.f;
    if (h >= 360.f)
        h -= 360.f;
}

// Variants 1 to 4: the first image's colour scaled by k(first, second).
template <class Ratio> void ScaledBlend(const TaskFuncParams& t, Ratio ratio)
{
    BlendRows(t, [&](const BlendValues& v, const uint16_t* a, uint16_t* b) {
        const float3 c = MP_pixelToFloat(a), c2 = MP_pixelToFloat(b);
        const float k = ratio(c, c2);
        const float x[3] = {c.x, c.y, c.z}, x2[3] = {c2.x, c2.y, c2.z};
        for (int ch = 0; ch < 3; ++ch)
            b[ch] = StoreClamped(x[ch] * k * v.factor + x2[ch] * (1.f - v.factor));
    });
}

inline float SquaredLength(float3 c) { return c.x * c.x + c.y * c.y + c.z * c.z; }

constexpr float kFilters[6][3] = {
    {1.0f, 0.1f, 0.1f}, // red
    {1.0f, 1.0f, 0.1f}, // yellow
    {0.1f, 1.0f, 0.1f}, // green
    {0.1f, 1.0f, 1.0f}, // cyan
    {0.1f, 0.1f, 1.0f}, // blue
    {1.0f, 0.1f, 1.0f}, // magenta
};

} // namespace

void MP_task_HslBlend(TaskFuncParams t)
{
    BlendRows(t, [](const BlendValues& v, const uint16_t* a, uint16_t* b) {
        const float3 c = MP_pixelToFloat(a), c2 = MP_pixelToFloat(b);
        float hue = 0.f, s = 0.f;
        HueSaturation(c.x, c.y, c.z, hue, s);
        const float value = std::clamp(c2.y, 0.f, 1.f);
        const float h = hue * 0.016666666f;
        const float fi = std::floor(h);
        const float f = h - fi;
        const float p = (1.f - s) * value, q = (1.f - s * f) * value, tt = (1.f - (1.f - f) * s) * value;
        float3 o;
        switch (int32_t(fi)) {
        case 0: o = float3{value, tt, p}; break;
        case 1: o = float3{q, value, p}; break;
        case 2: o = float3{p, value, tt}; break;
        case 3: o = float3{p, q, value}; break;
        case 4: o = float3{tt, p, value}; break;
        default: o = float3{value, p, q}; break;
        }
        b[0] = StoreClamped(o.x * v.factor + c2.x * (1.f - v.factor));
        b[1] = StoreClamped(o.y * v.factor + c2.y * (1.f - v.factor));
        b[2] = StoreClamped(o.z * v.factor + c2.z * (1.f - v.factor));
    });
}

void MP_task_HslBlend2(TaskFuncParams t)
{
    ScaledBlend(t, [](float3 c, float3 c2) {
        return std::max(0.001f, c2.y) / std::max(0.001f, (c.x + c.y + c.z) / 3.f);
    });
}

void MP_task_HslBlend3(TaskFuncParams t)
{
    ScaledBlend(t, [](float3 c, float3 c2) {
        return std::max(0.001f, c2.y) / std::max(0.001f, 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z);
    });
}

void MP_task_HslBlend4(TaskFuncParams t)
{
    ScaledBlend(t, [](float3 c, float3 c2) { return SquaredLength(c2) / std::max(0.001f, SquaredLength(c)); });
}

void MP_task_HslBlend5(TaskFuncParams t)
{
    ScaledBlend(t, [](float3 c, float3 c2) {
        return std::sqrt(SquaredLength(c2)) / std::max(0.001f, std::sqrt(SquaredLength(c)));
    });
}

void MP_task_calcGreyConversion(TaskFuncParams t)
{
    BlendRows(t, [](const BlendValues& v, const uint16_t* a, uint16_t* b) {
        const float* w = v.weights;
        const float s = w[0] + w[1] + w[2];
        const float inv = s > 0.f ? 1.f / s : 1.f;
        const float l = (float(a[0]) * w[0] + float(a[1]) * w[1] + float(a[2]) * w[2]) * inv;
        const uint16_t grey = l < 0.f ? 0 : (l > 65535.f ? 65535 : uint16_t(int32_t(l)));
        b[0] = b[1] = b[2] = grey;
    });
}

void MP_task_blendBufferIntensity(TaskFuncParams t)
{
    BlendRows(t, [](const BlendValues& v, const uint16_t* a, uint16_t* b) {
        // k x (b - a) is formed in 64 bits, so no factor can overflow it.
        const int64_t k = int64_t(v.weights[0]);
        for (int ch = 0; ch < 3; ++ch) {
            const int64_t x = int64_t(a[ch]) + ((k * (int64_t(b[ch]) - int64_t(a[ch]))) >> 13);
            b[ch] = uint16_t(std::clamp<int64_t>(x, 0, 65535));
        }
    });
}

void MP_greyConversionWeights(float hue, float intensity, float weights[3])
{
    // A hue outside 0..6 (or NaN) would index outside the filter table: wrap it.
    if (!std::isfinite(hue))
        hue = 0.f;
    hue = std::fmod(hue, 6.f);
    if (hue < 0.f)
        hue += 6.f;
    const int32_t whole = int32_t(hue);
    const int32_t i0 = whole % 6, i1 = (whole + 1) % 6;
    const float d = hue - std::floor(hue);
    for (int c = 0; c < 3; ++c)
        weights[c] = ((1.f - d) * kFilters[i0][c] + d * kFilters[i1][c]) * intensity + (1.f - intensity) * 0.5f;
}

void MP_UI_HslBlend(int width, int height, const uint16_t* first, uint16_t* second, int variant, float factor)
{
    static const MP_TaskFunc kVariants[5] = {MP_task_HslBlend, MP_task_HslBlend2, MP_task_HslBlend3,
                                             MP_task_HslBlend4, MP_task_HslBlend5};
    if (variant < 0 || variant > 4 || !Usable(first, second, width, height))
        return;
    BlendValues v;
    v.first = first;
    v.second = second;
    v.factor = factor;
    RunBands(kVariants[variant], v, width, height);
}

void MP_UI_calcGreyConversion(const uint16_t* source, uint16_t* destination, int width, int height, float hue,
                              float intensity)
{
    if (!Usable(source, destination, width, height))
        return;
    BlendValues v;
    v.first = source;
    v.second = destination;
    MP_greyConversionWeights(hue, intensity, v.weights);
    RunBands(MP_task_calcGreyConversion, v, width, height);
}

void MP_blendBufferIntensity(const uint16_t* first, uint16_t* second, int width, int height, float factor)
{
    if (!Usable(first, second, width, height))
        return;
    BlendValues v;
    v.first = first;
    v.second = second;
    // trunc(8192 x factor), kept within int range.
    const float k = 8192.f * factor;
    v.weights[0] = std::isfinite(k) ? std::trunc(std::clamp(k, -1.0e9f, 1.0e9f)) : 0.f;
    RunBands(MP_task_blendBufferIntensity, v, width, height);
}
