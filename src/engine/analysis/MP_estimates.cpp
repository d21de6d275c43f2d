// Automatic sharpen, gamma, colour and contrast estimates.
//
// Sharpen, gamma and colour share one scheme: a row pass of at most 32 tasks,
// each sampling its band on a grid that starts at the band's first row and
// leaving one float sum in its slot; the sums are added in task order and
// normalised by an integer count of what the whole image would hold. The
// contrast estimate shrinks the image to at most 400000 pixels first, so its
// cost does not grow with the photo, and then sums the 3x3 Immerkaer response
// in the calling thread.
//
// The contrast copy lives in a buffer of this call, not in the engine's shared
// scratch buffer: the master election asks for it on the GUI thread while a
// preview run may be using the scratch buffer on another.
#include "engine/analysis/MP_estimates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_preview.h"

namespace {

constexpr float kThird = 0.33333f;
constexpr float kSqrtHalfPi = 1.2533141f;
constexpr int kMaxSlots = 32;

struct EstimateValues : TaskValues {
    const uint16_t* image = nullptr;
    int32_t spacing = 1;
    float* slots = nullptr;
};

inline int32_t PixelSum(const uint16_t* rgb, int32_t width, int32_t x, int32_t y)
{
    const uint16_t* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int32_t(p[0]) + int32_t(p[1]) + int32_t(p[2]);
}

// Samples rows first, first + s, ... below rowEnd and columns x0, x0 + s, ...
// below colEnd, adding term(x, y) into one float; the sum goes to the task's slot.
template <class Term>
void SumBandSamples(const TaskFuncParams& t, int32_t first, int32_t rowEnd, int32_t x0, int32_t colEnd, Term term)
{
    const auto& v = *static_cast<const EstimateValues*>(t.values);
    const int32_t s = v.spacing;
    float sum = 0.f;
    for (int32_t y = first; y < rowEnd; y += s)
        for (int32_t x = x0; x < colEnd; x += s)
            sum += term(v.image, v.sizex, x, y);
    v.slots[t.extra0] = sum;
}

void PrintEstimate(const char* name, double t0, float value)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1)
        std::printf("%11.4f ms Estimate %s - %f\r\n", MP_UI_CalcTimeDifference(t0), name, double(value));
}

// The constants a sum is multiplied by, one after the other (single precision, in
// this order, then the division).
struct Factors {
    float a, b = 1.f, c = 1.f;
};

// The common scheme: the band task's slot sums x factors / divisor, or 0 without an
// image or with a divisor that is not positive (an image too small to be normalised).
float EstimateOverBands(const char* name, MP_TaskFunc task, int width, int height, const uint16_t* rgb,
                        int spacing, Factors f, int64_t divisor)
{
    const double t0 = MP_UI_GetActualTime();
    float value = 0.f;
    if (rgb && width > 0 && height > 0 && divisor > 0) {
        float slots[kMaxSlots];
        EstimateValues v;
        v.sizex = width;
        v.sizey = height;
        v.image = rgb;
        v.spacing = spacing;
        v.slots = slots;
        const float sum = MP_runSlotSumPass(task, MP_taskTemplate(nullptr, &v), height, slots, kMaxSlots);
        value = sum * f.a * f.b * f.c / float(divisor);
    }
    PrintEstimate(name, t0, value);
    return value;
}


} // namespace

void MP_task_CalcOptimizeSharpenValue(TaskFuncParams t)
{
    const auto& v = *static_cast<const EstimateValues*>(t.values);
    SumBandSamples(t, std::max(1, t.yfrom), std::min(t.yto, v.sizey - 1), 1, v.sizex - 1,
                   [](const uint16_t* rgb, int32_t w, int32_t x, int32_t y) {
                       const int32_t ring = PixelSum(rgb, w, x - 1, y - 1) + PixelSum(rgb, w, x, y - 1) +
                                            PixelSum(rgb, w, x + 1, y - 1) + PixelSum(rgb, w, x - 1, y) +
                                            PixelSum(rgb, w, x + 1, y) + PixelSum(rgb, w, x - 1, y + 1) +
                                            PixelSum(rgb, w, x, y + 1) + PixelSum(rgb, w, x + 1, y + 1);
                       return float(std::abs(8 * PixelSum(rgb, w, x, y) - ring));
                   });
}

void MP_task_CalcOptimizeGammaValue(TaskFuncParams t)
{
    const auto& v = *static_cast<const EstimateValues*>(t.values);
    SumBandSamples(t, t.yfrom, t.yto, 0, v.sizex,
                   [](const uint16_t* rgb, int32_t w, int32_t x, int32_t y) { return float(PixelSum(rgb, w, x, y)); });
}

void MP_task_CalcOptimizeColorValue(TaskFuncParams t)
{
    const auto& v = *static_cast<const EstimateValues*>(t.values);
    SumBandSamples(t, t.yfrom, t.yto, 0, v.sizex, [](const uint16_t* rgb, int32_t w, int32_t x, int32_t y) {
        const uint16_t* p = rgb + (size_t(y) * size_t(w) + size_t(x)) * 3;
        const float a = float(int32_t(p[0]) + int32_t(p[1]) + int32_t(p[2])) * kThird;
        const int32_t m = int32_t(a);
        const int32_t dev = std::abs(m - int32_t(p[1])) + std::abs(m - int32_t(p[0])) + std::abs(m - int32_t(p[2]));
        return float(dev) / (a + 0.001f);
    });
}

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int spacing, const uint16_t* rgb)
{
    // The normaliser counts samples at spacing 3 whatever the spacing, as the optimizer expects.
    const int64_t rows = (height - 2) / 3 - 2, cols = 6 * ((width - 2) / 3) - 12;
    return EstimateOverBands("Sharpen", MP_task_CalcOptimizeSharpenValue, width, height, rgb, std::max(1, spacing),
                             {kThird, MP_SAMPLE_SCALE, kSqrtHalfPi}, rows > 0 ? rows * cols : 0);
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, const uint16_t* rgb)
{
    return EstimateOverBands("Gamma", MP_task_CalcOptimizeGammaValue, width, height, rgb, 2, {kThird, MP_SAMPLE_SCALE},
                             int64_t(height) * int64_t(width / 2) / 2);
}

float MP_UI_CalcOptimizeColorValue(int width, int height, const uint16_t* rgb)
{
    return EstimateOverBands("Color", MP_task_CalcOptimizeColorValue, width, height, rgb, 3, {kThird},
                             int64_t(width) * int64_t(height) / 9);
}

float MP_UI_CalcOptimizeContrastValue(int width, int height, const uint16_t* rgb)
{
    const double t0 = MP_UI_GetActualTime();
    float value = 0.01f;
    float fw = float(width), fh = float(height);
    while (fw * fh > 400000.f) {
        fw *= 0.95f;
        fh *= 0.95f;
    }
    int w = int(fw), h = int(fh);
    if (w < 0)
        w = 1;
    if (h < 0)
        h = 1;
    // A copy under 5 x 5 leaves no positive divisor: the estimate is not meaningful.
    uint16_t* small = rgb && width > 0 && height > 0 && w >= 5 && h >= 5
                          ? static_cast<uint16_t*>(std::malloc(size_t(w) * size_t(h) * 6))
                          : nullptr;
    if (small) {
        MP_MT_zoomPreviewPicture(rgb, small, float(w), float(h), float(w), float(width), float(height), 0.f, 0.f,
                                 float(width), float(height));
        float sum = 0.f;
        for (int y = 1; y <= h - 2; ++y)
            for (int x = 1; x <= w - 2; ++x) {
                const int32_t corners = PixelSum(small, w, x - 1, y - 1) + PixelSum(small, w, x + 1, y - 1) +
                                        PixelSum(small, w, x - 1, y + 1) + PixelSum(small, w, x + 1, y + 1);
                const int32_t edges = PixelSum(small, w, x, y - 1) + PixelSum(small, w, x - 1, y) +
                                      PixelSum(small, w, x + 1, y) + PixelSum(small, w, x, y + 1);
                sum += float(std::abs(corners - 2 * edges + 4 * PixelSum(small, w, x, y)));
            }
        std::free(small);
        value = sum * kThird * MP_SAMPLE_SCALE * kSqrtHalfPi / float(int64_t(h - 4) * int64_t(6 * w - 24));
    }
    PrintEstimate("Contrast", t0, value);
    return value;
}
