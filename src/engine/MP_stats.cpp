// Luminance statistics. The sums follow a fixed order so that the exact mean
// and its parallel form agree: rows of up to 29999 pixels are summed exactly in
// integers per channel (29999 x 65535 still fits 31 bits) and converted to float
// once per row; wider rows add groups of four pixels in float.
#include "engine/MP_stats.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

namespace {

// Reduces interleaved 16-bit RGB pictures to a mean luminance, a luminance range or a mean per
// channel, and 8-bit ARGB pictures to a border colour. The luminance functions fetch the channel
// weights once, before their pixel loop, so one call works with one set. The exact mean has a
// serial and a threaded form that share the same row summing; in the threaded form each task
// leaves a partial sum that the caller adds up afterwards. Rows are taken as tightly packed, width
// times three values apart.
constexpr float kScale = 1.52590219e-05f; // 1/65535
constexpr int32_t kExactRowWidth = 29999;

struct Weights {
    float r, g, b;
};
Weights currentWeights()
{
    Weights w{0.f, 0.f, 0.f};
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

// Width or height given as float, truncated; anything not at least 1 is 0.
int32_t toSize(float v)
{
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(v >= 1.f))
        return 0;
    // 2147483520 is the largest float below 2^31; converting anything larger to int32_t would be
    // undefined.
    return v >= 2147483520.f ? 2147483520 : int32_t(v);
}

// Adds one row's luminance sum to total; rowScale is 1/65535 for the serial
// exact mean and 1 for the parallel one (which scales once at the end).
void addRow(float& total, const uint16_t* row, int32_t width, const Weights& w, float rowScale)
{
    if (width <= kExactRowWidth) {
        int32_t sr = 0, sg = 0, sb = 0;
        int32_t x = 0;
        // The strict bound leaves one to four pixels for the tail loop: a width of 8 gives one
        // group and four single pixels. In the wide form the grouping also fixes the order of
        // float additions, so changing it can change the rounding.
        for (; x < width - 4; x += 4) {
            const uint16_t* p = row + size_t(x) * 3;
            sr += p[0] + p[3] + p[6] + p[9];
            sg += p[1] + p[4] + p[7] + p[10];
            sb += p[2] + p[5] + p[8] + p[11];
        }
        for (; x < width; ++x) {
            const uint16_t* p = row + size_t(x) * 3;
            sr += p[0];
            sg += p[1];
            sb += p[2];
        }
        total += (float(sr) * rowScale) * w.r + (float(sg) * rowScale) * w.g + (float(sb) * rowScale) * w.b;
        return;
    }
    int32_t x = 0;
    for (; x < width - 4; x += 4) {
        const uint16_t* p = row + size_t(x) * 3;
        const int32_t sr = p[0] + p[3] + p[6] + p[9];
        const int32_t sg = p[1] + p[4] + p[7] + p[10];
        const int32_t sb = p[2] + p[5] + p[8] + p[11];
        total += w.r * float(sr) + w.g * float(sg) + w.b * float(sb);
    }
    for (; x < width; ++x) {
        const uint16_t* p = row + size_t(x) * 3;
        total += w.r * float(p[0]) + w.g * float(p[1]) + w.b * float(p[2]);
    }
}
// The wide form scales at the end; the exact per-row form already did.
float finishTotal(float total, int32_t width) { return width <= kExactRowWidth ? total : total * kScale; }

struct MeanValues : TaskValues {
    Weights w{0.f, 0.f, 0.f};
    // Allocated and freed by the threaded mean; a task writes only the entry its extra0 selects,
    // so no lock is needed.
    float* partials = nullptr; // one per task
};

} // namespace

float MP_UI_GetAverageLuminance(const uint16_t* rgb, float width, float height)
{
    const int32_t w = toSize(width), h = toSize(height);
    if (rgb == nullptr || w == 0 || h == 0)
        return 0.f;
    const Weights wf = currentWeights();
    // Weights become fixed point with 8 fraction bits, truncated: 0.3 turns into 76, not 76.8. The
    // shift by 8 in the loop takes the factor out again.
    const int32_t kr = int32_t(256.f * wf.r), kg = int32_t(256.f * wf.g), kb = int32_t(256.f * wf.b);
    float total = 0.f;
    for (int32_t y = 0; y < h; y += 4) {
        const uint16_t* row = rgb + size_t(y) * size_t(w) * 3;
        int64_t sum = 0;
        for (int32_t x = 0; x < w; x += 4) {
            const uint16_t* p = row + size_t(x) * 3;
            sum += (kg * int32_t(p[1]) + kr * int32_t(p[0]) + kb * int32_t(p[2])) >> 8;
        }
        // The factor is exactly 1/65536, not 1/65535, so even full white comes out slightly below
        // 1.
        total += float(sum) * 0.0000152587890625f;
    }
    // Rounds up to match the loops' steps of four: a height of 5 visits rows 0 and 4, and (5 + 3)
    // / 4 is 2.
    const int64_t n = int64_t((h + 3) / 4) * int64_t((w + 3) / 4);
    return MP_clamp(total / float(n), 0.f, 1.f);
}

float MP_UI_GetAverageLuminanceFull(const uint16_t* rgb, float width, float height)
{
    const int32_t w = toSize(width), h = toSize(height);
    if (rgb == nullptr || w == 0 || h == 0)
        return 0.f;
    const Weights wf = currentWeights();
    // Must follow the same width test as finishTotal, otherwise the total would be scaled twice or
    // not at all.
    const float rowScale = w <= kExactRowWidth ? kScale : 1.f;
    float total = 0.f;
    for (int32_t y = 0; y < h; ++y)
        addRow(total, rgb + size_t(y) * size_t(w) * 3, w, wf, rowScale);
    return MP_clamp(finishTotal(total, w) / (float(w) * float(h)), 0.f, 1.f);
}

// Sums rows yfrom up to but excluding yto, unscaled, and stores the result once at the end. A null
// source stores 0.
void MP_task_GetAverageLuminanceFull(TaskFuncParams t)
{
    const auto& v = *static_cast<const MeanValues*>(t.values);
    const auto* rgb = static_cast<const uint16_t*>(v.source);
    float total = 0.f;
    if (rgb != nullptr)
        for (int32_t y = t.yfrom; y < t.yto; ++y)
            addRow(total, rgb + size_t(y) * size_t(v.sizex) * 3, v.sizex, v.w, 1.f);
    v.partials[t.extra0] = total;
}

float MP_MT_GetAverageLuminanceFull(const uint16_t* rgb, float width, float height)
{
    const int32_t w = toSize(width), h = toSize(height);
    if (rgb == nullptr || w == 0 || h == 0)
        return 0.f;
    const int32_t T = MP_taskCount();
    // Zeroed memory lets a slot that no task fills add nothing to the sum. A failed allocation
    // returns 0, the same value as an empty picture.
    auto* partials = static_cast<float*>(std::calloc(size_t(T), sizeof(float)));
    if (partials == nullptr)
        return 0.f;
    MeanValues v;
    v.sizex = w;
    v.sizey = h;
    v.source = const_cast<uint16_t*>(rgb);
    v.w = currentWeights();
    v.partials = partials;
    // The values and partials belong to this call, so the pass has to be complete when it returns:
    // the sum below reads the partials and then frees them.
    MP_runRowPass(MP_task_GetAverageLuminanceFull, MP_taskTemplate(nullptr, &v), h, MP_RowPassPolicy{T});
    float total = 0.f;
    // Adding in slot order keeps the float result independent of which task finishes first.
    for (int32_t k = 0; k < T; ++k)
        total += partials[k];
    std::free(partials);
    return MP_clamp(total * kScale / (float(w) * float(h)), 0.f, 1.f);
}

void MP_UI_GetMinMaxLuminance(const uint16_t* rgb, float width, float height, float* min, float* max)
{
    const int32_t w = toSize(width), h = toSize(height);
    // With no pixels these starting values go through the division below, so min comes out near 2
    // and max is 0; a min above max marks an empty picture.
    int64_t smallest = 2147483647, largest = 0;
    if (rgb != nullptr && w > 0 && h > 0) {
        const Weights wf = currentWeights();
        // Fixed point with 14 fraction bits. The divisor 1073725440 is 16384 x 65535, so a white
        // pixel under weights 0.25, 0.5 and 0.25 gives exactly 1.
        const int64_t kr = int32_t(16384.f * wf.r), kg = int32_t(16384.f * wf.g), kb = int32_t(16384.f * wf.b);
        const size_t n = size_t(w) * size_t(h);
        for (size_t i = 0; i < n; ++i) {
            const uint16_t* p = rgb + i * 3;
            const int64_t l = kg * p[1] + kr * p[0] + kb * p[2];
            if (l < smallest)
                smallest = l;
            if (l > largest)
                largest = l;
        }
    }
    if (min != nullptr)
        *min = float(double(smallest) / 1073725440.0);
    if (max != nullptr)
        *max = float(double(largest) / 1073725440.0);
}

void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* argb, uint8_t* r, uint8_t* g, uint8_t* b)
{
    int64_t sr = 0, sg = 0, sb = 0, count = 0;
    auto sample = [&](int32_t x, int32_t y) {
        const uint32_t c = argb[size_t(y) * size_t(width) + size_t(x)];
        sr += (c >> 16) & 0xFF;
        sg += (c >> 8) & 0xFF;
        sb += c & 0xFF;
        ++count;
    };
    if (argb != nullptr && width > 0 && height > 0) {
        // Bands are a twenty-fifth of the side, at most 10 pixels: a width of 100 gives 4, and 250
        // or more gives 10. Each direction is decided separately, so a 20 x 100 picture has no
        // side bands but still samples top and bottom. Corner pixels can count in both.
        const int32_t bx = MP_iclamp(width / 25, 0, 10);
        const int32_t by = MP_iclamp(height / 25, 0, 10);
        for (int32_t i = 0; i < by; ++i)
            for (int32_t x = 0; x < width; x += 4) {
                sample(x, i);              // top band
                sample(x, height - 1 - i); // bottom band
            }
        for (int32_t i = 0; i < bx; ++i)
            for (int32_t y = 0; y < height; y += 4) {
                sample(i, y);             // left band
                sample(width - 1 - i, y); // right band
            }
    }
    // No sample (a picture smaller than 25 x 25): black rather than a division by zero.
    const auto mean = [&](int64_t s) { return uint8_t(count > 0 ? s / count : 0); };
    if (r != nullptr)
        *r = mean(sr);
    if (g != nullptr)
        *g = mean(sg);
    if (b != nullptr)
        *b = mean(sb);
}

// Averages each channel over every fourth pixel of every fourth row, without luminance weights.
// Rows are summed in integers and turned into float once each. Null or empty input leaves count at
// 0 and yields 0.
void MP_GetWhiteValueFromPicture(const uint16_t* rgb, float* r, float* g, float* b, float width, float height)
{
    const int32_t w = toSize(width), h = toSize(height);
    float tr = 0.f, tg = 0.f, tb = 0.f;
    int64_t count = 0;
    if (rgb != nullptr)
        for (int32_t y = 0; y < h; y += 4) {
            const uint16_t* row = rgb + size_t(y) * size_t(w) * 3;
            int64_t sr = 0, sg = 0, sb = 0;
            for (int32_t x = 0; x < w; x += 4) {
                const uint16_t* p = row + size_t(x) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
                ++count;
            }
            tr += float(sr);
            tg += float(sg);
            tb += float(sb);
        }
    const auto mean = [&](float total) { return count > 0 ? (total * kScale) / float(count) : 0.f; };
    if (r != nullptr)
        *r = mean(tr);
    if (g != nullptr)
        *g = mean(tg);
    if (b != nullptr)
        *b = mean(tb);
}

void MP_UI_GetWhiteValue(const uint16_t* rgb, float* r, float* g, float* b, float temperature, float width,
                         float height)
{
    // A negative temperature, or NaN, selects measuring the picture instead.
    if (temperature >= 0.f) {
        MP_UI_GetRGBFromTemperatur(r, g, b, temperature);
        return;
    }
    float R = 0.f, G = 0.f, B = 0.f;
    MP_GetWhiteValueFromPicture(rgb, &R, &G, &B, width, height);
    // Squares the measured mean, so 0.5 is returned as 0.25; the temperature branch returns its
    // values without this step.
    if (r != nullptr)
        *r = float(double(R) * double(R));
    if (g != nullptr)
        *g = float(double(G) * double(G));
    if (b != nullptr)
        *b = float(double(B) * double(B));
}
