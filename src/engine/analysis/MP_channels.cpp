// Channel views and luminance weights from an image.
//
// Every view is one per-pixel rule run over MP_idealThreadCount row bands; the
// bands are disjoint, so no two tasks touch a pixel. The difference view first
// fills its power curve into the engine's shared integer table in a table pass.
//
// The weights from an image favour mid-tones (a sample's weight falls to 0 at
// black and white), take the weighted mean colour, and then stress the dominant
// channel a little while all three stay above 0.2; a balance that ends outside
// 0.95..1 falls back to equal weights.
#include "engine/analysis/MP_channels.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_tables.h"

namespace {

constexpr float kEqualWeight = 0.33333334f;
constexpr int kMaxWeightTasks = 64;

struct ChannelValues : TaskValues {
    uint16_t* image = nullptr;
    const uint16_t* second = nullptr; // difference: the image subtracted from
    float exponent = 1.f;             // difference curve
    int32_t step = 2;                 // weights: sample spacing
    float* sums = nullptr;            // weights: four sums per task
};

// Applies pixel(p) to every pixel of the task's rows.
template <class Pixel> void ConvertRows(const TaskFuncParams& t, Pixel pixel)
{
    const auto& v = *static_cast<const ChannelValues*>(t.values);
    uint16_t* p = v.image + size_t(t.yfrom) * size_t(v.sizex) * 3;
    const uint16_t* end = v.image + size_t(t.yto) * size_t(v.sizex) * 3;
    for (; p < end; p += 3)
        pixel(p, size_t(p - v.image));
}

// Runs a conversion task over the rows in MP_idealThreadCount bands.
void RunConversion(MP_TaskFunc task, uint16_t* rgb, int width, int height, const uint16_t* second = nullptr,
                   float exponent = 1.f)
{
    if (!rgb || width <= 0 || height <= 0)
        return;
    ChannelValues v;
    v.sizex = width;
    v.sizey = height;
    v.image = rgb;
    v.second = second;
    v.exponent = exponent;
    MP_runRowPass(task, MP_taskTemplate(nullptr, &v), height);
}

template <int C> void CopyChannel(const TaskFuncParams& t)
{
    ConvertRows(t, [](uint16_t* p, size_t) { p[0] = p[1] = p[2] = p[C]; });
}

inline uint16_t ClampSample(float v) { return uint16_t(std::clamp(int32_t(v), 0, 65535)); }

// Mid-tone weighted sums (f, r f, g f, b f) over rows first, first + step, ...
// below rowEnd, columns 0, step, ...
void AccumulateWeights(const uint16_t* rgb, int width, int first, int rowEnd, int step, float out[4])
{
    float sf = 0.f, sr = 0.f, sg = 0.f, sb = 0.f;
    for (int y = first; y < rowEnd; y += step) {
        const uint16_t* row = rgb + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += step) {
            const uint16_t* p = row + size_t(x) * 3;
            const float r = float(p[0]) * MP_SAMPLE_SCALE, g = float(p[1]) * MP_SAMPLE_SCALE,
                        b = float(p[2]) * MP_SAMPLE_SCALE;
            const float f = 1.5f - std::fabs(r + g + b - 1.5f);
            sf += f;
            sr += r * f;
            sg += g * f;
            sb += b * f;
        }
    }
    out[0] = sf;
    out[1] = sr;
    out[2] = sg;
    out[3] = sb;
}

// The weights from the four sums (f, r f, g f, b f); equal weights when the
// balance cannot be had.
void WeightsFromSums(const float sums[4], float& r, float& g, float& b)
{
    r = g = b = 0.f;
    if (sums[0] > 0.f) {
        const float mr = sums[1] / sums[0], mg = sums[2] / sums[0], mb = sums[3] / sums[0];
        const float s = std::max(0.001f, mr + mg + mb);
        r = mr / s;
        g = mg / s;
        b = mb / s;
    }
    for (int i = 0; i < 100 && r > 0.2f && g > 0.2f && b > 0.2f; ++i) {
        r = std::pow(r, 1.01f);
        g = std::pow(g, 1.01f);
        b = std::pow(b, 1.01f);
        const float s = std::max(0.001f, r + g + b);
        r /= s;
        g /= s;
        b /= s;
    }
    float s = r + g + b;
    if (s > 1.f) {
        r /= s;
        g /= s;
        b /= s;
        s = r + g + b;
    }
    if (!(s > 0.95f && s <= 1.f))
        r = g = b = kEqualWeight;
}

} // namespace

void MP_task_ChannelConvertLuminance(TaskFuncParams t)
{
    float wr = 0.f, wg = 0.f, wb = 0.f;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    ConvertRows(t, [&](uint16_t* p, size_t) {
        // Weights set from outside may not sum to 1: the result is kept in range.
        p[0] = p[1] = p[2] = ClampSample(float(p[0]) * wr + float(p[1]) * wg + float(p[2]) * wb);
    });
}

void MP_task_ChannelConvertColorMap(TaskFuncParams t)
{
    ConvertRows(t, [](uint16_t* p, size_t) { MP_colourDirection(p, p); });
}

void MP_task_ChannelConvertRedLuminance(TaskFuncParams t) { CopyChannel<0>(t); }
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams t) { CopyChannel<1>(t); }
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams t) { CopyChannel<2>(t); }

void MP_TaskPre_ChannelConvertDifference(TaskFuncParams t)
{
    const auto& v = *static_cast<const ChannelValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_itemp_table[i] = int32_t(std::pow(float(i) * MP_SAMPLE_SCALE, v.exponent) * 65535.f);
}

void MP_task_ChannelConvertDifference(TaskFuncParams t)
{
    const auto& v = *static_cast<const ChannelValues*>(t.values);
    ConvertRows(t, [&](uint16_t* p, size_t i) {
        for (int c = 0; c < 3; ++c) {
            const int32_t d = int32_t(v.second[i + size_t(c)]) - int32_t(p[c]);
            const int32_t curve = d >= 0 ? MP_itemp_table[d] : -MP_itemp_table[-d];
            // A full negative difference would land at -1: kept at black.
            p[c] = uint16_t(std::clamp((curve >> 1) + 32767, 0, 65535));
        }
    });
}

void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const ChannelValues*>(t.values);
    AccumulateWeights(v.image, v.sizex, t.yfrom, t.yto, v.step, v.sums + 4 * t.extra0);
}

void MP_UI_ChannelConvertLuminance(uint16_t* rgb, int width, int height)
{
    RunConversion(MP_task_ChannelConvertLuminance, rgb, width, height);
}
void MP_UI_ChannelConvertColorMap(uint16_t* rgb, int width, int height)
{
    RunConversion(MP_task_ChannelConvertColorMap, rgb, width, height);
}
void MP_UI_ChannelConvertRedLuminance(uint16_t* rgb, int width, int height)
{
    RunConversion(MP_task_ChannelConvertRedLuminance, rgb, width, height);
}
void MP_UI_ChannelConvertGreenLuminance(uint16_t* rgb, int width, int height)
{
    RunConversion(MP_task_ChannelConvertGreenLuminance, rgb, width, height);
}
void MP_UI_ChannelConvertBlueLuminance(uint16_t* rgb, int width, int height)
{
    RunConversion(MP_task_ChannelConvertBlueLuminance, rgb, width, height);
}

void MP_UI_ChannelConvertDifference(uint16_t* rgb, const uint16_t* second, int width, int height, float strength)
{
    if (!rgb || !second || width <= 0 || height <= 0)
        return;
    ChannelValues curve;
    curve.exponent = 1.f - 0.75f * strength;
    MP_runTablePass(MP_TaskPre_ChannelConvertDifference, MP_taskTemplate(nullptr, &curve));
    RunConversion(MP_task_ChannelConvertDifference, rgb, width, height, second);
}

void MP_UI_SetLuminanceRGBFromBuffer(const uint16_t* rgb, int width, int height, int flag)
{
    float r = kEqualWeight, g = kEqualWeight, b = kEqualWeight;
    if (rgb && width > 0 && height > 0) {
        float sums[4] = {};
        if (flag != 0) {
            const int tasks = std::min(MP_taskCount(), kMaxWeightTasks);
            float slots[4 * kMaxWeightTasks] = {};
            ChannelValues v;
            v.sizex = width;
            v.sizey = height;
            v.image = const_cast<uint16_t*>(rgb); // only read
            v.step = 2;
            v.sums = slots;
            MP_runRowPass(MP_task_SetLuminanceRGBFromBuffer, MP_taskTemplate(nullptr, &v), height,
                          MP_RowPassPolicy{tasks});
            for (int k = 0; k < tasks; ++k)
                for (int i = 0; i < 4; ++i)
                    sums[i] += slots[4 * k + i];
        } else {
            AccumulateWeights(rgb, width, 0, height, 4, sums);
        }
        WeightsFromSums(sums, r, g, b);
    }
    MP_UI_SetLuminanzConvRGB(r, g, b);
}
