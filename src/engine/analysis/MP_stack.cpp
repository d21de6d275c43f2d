// Image stacking and frame calibration. See MP_stack.h.
#include "engine/analysis/MP_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_stats.h"
#include "engine/hdr/MP_fusion.h"

namespace {

// Sums RGB48 frames, divides images by a flat frame, averages N frames while rejecting outliers,
// and recolours pixels from frame differences or mask edges. Most entry points check their
// arguments, fill a values record on their own stack and give it to MP_runRowPass, whose row task
// casts t.values back and handles rows [yfrom, yto). Flat-frame averages have to be in that record
// before the pass starts. Both sigma clipping forms share ClipRows and ClipChannel; the pool form
// gives each task its own count slots and adds them up after the pass.
constexpr float kScale = 1.5259022e-05f;

// One record serves the stacking pass and both flat-field passes; a driver sets the pointers its
// task reads and leaves the rest null. `frame` is the frame to add or the flat frame. The
// luminance form uses average[0] alone, the coloured form one average per channel.
struct StackValues : TaskValues {
    int32_t width = 0;
    uint32_t* sum = nullptr;
    uint16_t* image = nullptr;
    const uint16_t* frame = nullptr;
    float average[3] = {};
    float strength = 0.f;
};

const StackValues& Values(const TaskFuncParams& t) { return *static_cast<const StackValues*>(t.values); }

// Expects r of at least 0. The comparison comes before the cast, so an over-range value saturates
// instead of wrapping. Fractions are cut: 0.5 gives 32767.5 and stores 32767.
uint16_t Stored(float r) { return r > 1.f ? uint16_t(65535) : uint16_t(int32_t(r * 65535.f)); }

} // namespace

void MP_Task_calcPixelAddToStack(TaskFuncParams t)
{
    const StackValues& v = Values(t);
    const size_t from = size_t(t.yfrom) * size_t(v.width) * 3, to = size_t(t.yto) * size_t(v.width) * 3;
    for (size_t i = from; i < to; ++i)
        v.sum[i] += v.frame[i];
}

// The caller has to zero `sum` before the first frame, since this adds only. A 32-bit cell holds
// 65537 full-scale frames (65535 x 65537 = 2^32 - 1) before it wraps.
int32_t MP_UI_calcAddToStack(int32_t width, int32_t height, uint32_t* sum, const uint16_t* frame)
{
    if (!sum || !frame || width <= 0 || height <= 0)
        return 0;
    StackValues v;
    v.width = width;
    v.sum = sum;
    v.frame = frame;
    MP_runRowPass(MP_Task_calcPixelAddToStack, nullptr, &v, height);
    return 0;
}

void MP_task_CalibrateFlatFrame(TaskFuncParams t)
{
    const StackValues& v = Values(t);
    const float k = v.strength;
    for (size_t i = size_t(t.yfrom) * size_t(v.width); i < size_t(t.yto) * size_t(v.width); ++i) {
        const uint16_t* f = v.frame + i * 3;
        // The floor keeps the divisor above zero where the flat frame is black and k is 1.
        const float flat = std::max(0.001f, (float(f[0]) + float(f[1]) + float(f[2])) / 3.f / 65535.f);
        // With A = 0.5 and a flat pixel of 0.25, k = 1 gives 0.5 / 0.25 = 2, while k = 0 gives 1.5
        // / 1.25 = 1.2, so a lower strength pulls the factor towards 1.
        const float factor = (v.average[0] + 1.f - k) / (flat + 1.f - k);
        // One factor for all three channels keeps their ratios until a channel saturates.
        for (int c = 0; c < 3; ++c)
            v.image[i * 3 + c] = Stored(float(v.image[i * 3 + c]) * kScale * factor);
    }
}

int32_t MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int32_t width, int32_t height, float strength)
{
    if (!image || !flat || width <= 0 || height <= 0)
        return 0;
    const double start = MP_UI_GetActualTime();
    StackValues v;
    v.width = width;
    v.image = image;
    v.frame = flat;
    v.strength = strength;
    // Taken over the whole flat frame before the pass, so every band divides by the same
    // reference.
    v.average[0] = MP_UI_GetAverageLuminanceFull(flat, float(width), float(height));
    MP_runRowPass(MP_task_CalibrateFlatFrame, nullptr, &v, height);
    std::printf("MP_UI_CalibrateFlatFrame: %f - %f ms \r\n", double(strength), MP_UI_CalcTimeDifference(start));
    return 0;
}

void MP_task_CalibrateFlatFrameColored(TaskFuncParams t)
{
    const StackValues& v = Values(t);
    for (size_t i = size_t(t.yfrom) * size_t(v.width) * 3; i < size_t(t.yto) * size_t(v.width) * 3; ++i) {
        const float flat = std::max(float(v.frame[i]) * kScale, 0.001f);
        // i starts at a multiple of 3, so i % 3 is the channel. A sample of 20000 with a channel
        // average of 0.6 and a flat value of 0.5 becomes about 24000.
        v.image[i] = Stored(float(v.image[i]) * kScale * v.average[i % 3] / flat);
    }
}

void MP_UI_CalibrateFlatFrameColored(uint16_t* image, const uint16_t* flat, int32_t width, int32_t height)
{
    if (!image || !flat || width <= 0 || height <= 0)
        return;
    StackValues v;
    v.width = width;
    v.image = image;
    v.frame = flat;
    MP_UI_GetAverageRGBFull(flat, &v.average[0], &v.average[1], &v.average[2], float(width), float(height));
    MP_runRowPass(MP_task_CalibrateFlatFrameColored, nullptr, &v, height);
}

// ---- Sigma clipping ---------------------------------------------------------------------------------

namespace {

// One channel of one pixel: the kept mean (the plain mean when nothing is kept)
// and the number kept. `sorted` is scratch of n values.
int32_t ClipChannel(int32_t method, int32_t n, const uint16_t* samples, uint16_t* sorted, float low, float high,
                    bool integerWindow, int32_t& kept)
{
    // 64 bits, because 32769 full-scale samples would already overflow an int32. n is at least 1
    // here: PrepareClip turns away empty stacks before the divisions by n.
    int64_t sum = 0;
    for (int32_t i = 0; i < n; ++i)
        sum += samples[i];
    const float inverse = 1.f / float(n);
    const float mean = float(sum) * inverse * kScale;
    float variance = 0.f;
    for (int32_t i = 0; i < n; ++i) {
        const float d = float(samples[i]) * kScale - mean;
        variance += d * d;
    }
    const float sigma = std::sqrt(inverse * variance);
    // Both bounds are cut to integers and inclusive. For samples 100, 100, 100, 1000 the mean is
    // 325 and sigma about 390; with method 1 and high = 1.5 the upper bound is about 909, so 1000
    // is rejected and the kept mean is 100.
    auto within = [&](float centre, uint16_t v) {
        return int32_t((centre - low * sigma) * 65535.f) <= int32_t(v) &&
               int32_t(v) <= int32_t((centre + high * sigma) * 65535.f);
    };
    int64_t keptSum = 0;
    kept = 0;
    if (method == 1 || method == 2 || method == 3) {
        // Method 1 needs no order and tests the samples as they came; methods 2 and 3 look up
        // neighbours by rank and need the sorted copy. The kept sum doesn't depend on the order.
        const uint16_t* tested = samples;
        if (method != 1) {
            std::copy(samples, samples + n, sorted);
            MP_UI_quickSortInsertion_ushort_single(sorted, 0, n - 1);
            tested = sorted;
        }
        for (int32_t l = 0; l < n; ++l) {
            float centre = mean;
            if (method == 2) {
                // For an even n this is the upper of the two middle values: sorted[2] when n is 4.
                centre = float(sorted[n / 2]) * kScale;
            } else if (method == 3) {
                // The window shrinks at the ends instead of shifting: with n = 6, l = 0 averages
                // ranks 0..4 and l = 5 averages ranks 1..5.
                const int32_t a = std::max(0, l - 4), b = std::min(n, l + 5);
                int64_t s = 0;
                for (int32_t i = a; i < b; ++i)
                    s += sorted[i];
                // The integer form drops the fraction of the window mean, so a sum of 14 over 5
                // values centres at 2 rather than 2.8. Samples near a bound can therefore be
                // judged differently by the two public forms.
                centre = (integerWindow ? float(s / (b - a)) : float(s) / float(b - a)) * kScale;
            }
            if (within(centre, tested[l])) {
                keptSum += tested[l];
                ++kept;
            }
        }
    } else { // no rejection rule: every sample counts
        keptSum = sum;
        kept = n;
    }
    // Nothing kept (sigma 0 with a bound rounded below the value): the plain mean, not black.
    return kept > 0 ? int32_t(keptSum / kept) : int32_t(sum / n);
}

struct ClipValues : TaskValues {
    int32_t method = 0, n = 0, first = 0, width = 0;
    const uint16_t* const* frames = nullptr;
    float low = 0.f, high = 0.f;
    int32_t* result = nullptr;
    int32_t* counts[3] = {};  // per-task slots (pool form) or the caller's counters
    bool integerWindow = false;
};

// Rows [from, to) relative to `first`; rejections go to count slot `slot`.
bool ClipRows(const ClipValues& v, int32_t from, int32_t to, int32_t slot)
{
    // One block per band holds both halves, n raw samples and then n sorted ones, so concurrent
    // bands share no scratch. On failure the band's rows of the result are not written.
    std::unique_ptr<uint16_t[]> scratch(new (std::nothrow) uint16_t[size_t(v.n) * 2]);
    if (!scratch)
        return false;
    uint16_t* samples = scratch.get();
    uint16_t* sorted = samples + v.n;
    for (int32_t y = from; y < to; ++y)
        for (int32_t x = 0; x < v.width; ++x) {
            const size_t at = (size_t(y) * size_t(v.width) + size_t(x)) * 3;
            // Frames are indexed from the start of the band range, the result from the top of the
            // image: with first = 100, y = 0 reads frame row 0 and writes result row 100.
            int32_t* out = v.result + (size_t(v.first + y) * size_t(v.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                for (int32_t k = 0; k < v.n; ++k)
                    samples[k] = v.frames[k] ? v.frames[k][at + c] : 0;
                int32_t kept = 0;
                out[c] = ClipChannel(v.method, v.n, samples, sorted, v.low, v.high, v.integerWindow, kept);
                v.counts[c][slot] += v.n - kept;
            }
        }
    return true;
}

// The run's values from a call's arguments; false when there is nothing to
// compute (records of an empty stack are set to 0 first).
bool PrepareClip(ClipValues& v, int32_t method, int32_t n, int32_t first, int32_t end, int32_t width,
                 const uint16_t* const* frames, float low, float high, int32_t* result, int32_t* const (&counters)[3])
{
    if (!frames || !result || !counters[0] || !counters[1] || !counters[2] || width <= 0 || end <= first)
        return false;
    if (n <= 0) {
        std::fill(result + size_t(first) * size_t(width) * 3, result + size_t(end) * size_t(width) * 3, 0);
        return false;
    }
    v.method = method;
    v.n = n;
    v.first = first;
    v.width = width;
    v.frames = frames;
    v.low = low;
    v.high = high;
    v.result = result;
    return true;
}

} // namespace

void MP_task_CalcSigmaClipping(TaskFuncParams t)
{
    const auto& v = *static_cast<const ClipValues*>(t.values);
    // extra0 selects the count slot, so it has to stay below the policy's task count and differ
    // between bands running at once.
    ClipRows(v, t.yfrom, t.yto, t.extra0);
}

int32_t MP_UI_CalcSigmaClipping(int32_t method, int32_t n, int32_t first, int32_t end, int32_t width,
                                const uint16_t* const* frames, float low, float high, int32_t* result,
                                int32_t* rejectedRed, int32_t* rejectedGreen, int32_t* rejectedBlue)
{
    int32_t* const counters[3] = {rejectedRed, rejectedGreen, rejectedBlue};
    ClipValues v;
    if (!PrepareClip(v, method, n, first, end, width, frames, low, high, result, counters))
        return 0;
    // Counting locally leaves the caller's counters untouched if the scratch allocation fails, and
    // lets the return value cover this call alone while the counters accumulate.
    int32_t counts[3] = {};
    v.integerWindow = true;
    for (int c = 0; c < 3; ++c)
        v.counts[c] = &counts[c];
    if (!ClipRows(v, 0, end - first, 0))
        return 0;
    for (int c = 0; c < 3; ++c)
        *counters[c] += counts[c];
    return counts[2];
}

int32_t MP_MT_CalcSigmaClipping(int32_t method, int32_t n, int32_t first, int32_t end, int32_t width,
                                const uint16_t* const* frames, float low, float high, int32_t* result,
                                int32_t* rejectedRed, int32_t* rejectedGreen, int32_t* rejectedBlue)
{
    for (int32_t k = 0; frames && k < n; ++k)
        if (!frames[k]) // the pool form needs every frame
            return 0;
    int32_t* const counters[3] = {rejectedRed, rejectedGreen, rejectedBlue};
    ClipValues v;
    if (!PrepareClip(v, method, n, first, end, width, frames, low, high, result, counters))
        return 0;
    const int32_t tasks = 2 * MP_taskCount();
    std::vector<int32_t> slots;
    try {
        slots.assign(size_t(tasks) * 3, 0);
    } catch (...) {
        return 0;
    }
    // Three consecutive blocks of `tasks` slots, one per channel: with 8 tasks, green slot 3 is
    // element 11.
    for (int c = 0; c < 3; ++c)
        v.counts[c] = slots.data() + size_t(c) * size_t(tasks);
    MP_RowPassPolicy policy;
    policy.tasks = tasks;
    MP_runRowPass(MP_task_CalcSigmaClipping, MP_taskTemplate(nullptr, &v), end - first, policy);
    // Safe to read without atomics only because the pass has finished and each slot had a single
    // writer.
    for (int c = 0; c < 3; ++c)
        for (int32_t k = 0; k < tasks; ++k)
            *counters[c] += v.counts[c][k];
    return 0;
}

// ---- Motion map and mask border ---------------------------------------------------------------------

void MP_UI_calcMotionMap(MP_HDR_DATA* data, int32_t first, int32_t end)
{
    if (!data || !data->result || !MP_fusionRows(data, first, end))
        return;
    static constexpr float stops[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                          {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    uint16_t palette[256][3];
    MP_fusionRamp(stops, palette);
    // Present images are packed to the front, so gaps in the record don't matter. With fewer than
    // two there is nothing to compare and each pixel gets palette entry 0.
    const uint16_t* images[3];
    int n = 0;
    for (const uint16_t* image : data->image)
        if (image)
            images[n++] = image;
    for (int32_t y = first; y < end; ++y)
        for (int32_t x = 0; x < data->width; ++x) {
            const size_t at = (size_t(y) * size_t(data->width) + size_t(x)) * 3;
            int32_t index = 0;
            if (n > 1) {
                int32_t lo = 1 << 30, hi = 0;
                for (int k = 0; k < n; ++k) {
                    const int32_t s = int32_t(images[k][at]) + images[k][at + 1] + images[k][at + 2];
                    lo = std::min(lo, s);
                    hi = std::max(hi, s);
                }
                // The spread of the channel sums is brought to a mean in 0..1, and the root lifts
                // small differences: a spread of 19661 gives d of about 0.1 and index 80, where a
                // linear scale would give 25.
                const float d = float(hi - lo) / 65535.f * 0.33333f;
                index = std::clamp(int32_t(std::sqrt(d) * 255.f), 0, 255);
            }
            std::copy(palette[index], palette[index] + 3, data->result + at);
        }
}

namespace {

struct BorderValues : TaskValues {
    int32_t width = 0, height = 0;
    uint16_t* image = nullptr;
    const int16_t* mask = nullptr;
};

} // namespace

void MP_Task_calcPixelGeomtriesBorder(TaskFuncParams t)
{
    const auto& v = *static_cast<const BorderValues*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.width; ++x) {
            bool zero = false, set = false;
            // The dx range narrows as |dy| grows, which visits a diamond of 1 + 3 + 5 + 3 + 1 = 13
            // positions.
            for (int32_t dy = -2; dy <= 2; ++dy)
                for (int32_t dx = -2 + std::abs(dy); dx <= 2 - std::abs(dy); ++dx) {
                    // Clamping repeats edge values, so the image edge by itself doesn't count as a
                    // border. The rows read may lie outside the band, hence the full height in the
                    // record.
                    const int32_t yy = std::clamp(y + dy, 0, v.height - 1), xx = std::clamp(x + dx, 0, v.width - 1);
                    (v.mask[size_t(yy) * size_t(v.width) + size_t(xx)] == 0 ? zero : set) = true;
                }
            if (!(zero && set))
                continue;
            uint16_t* px = v.image + (size_t(y) * size_t(v.width) + size_t(x)) * 3;
            // 10000 becomes 37767 and 65535 stays as it is. Only the mask is searched, so changing
            // the image in place can't affect other pixels' tests.
            for (int c = 0; c < 3; ++c)
                px[c] = uint16_t((int32_t(px[c]) + 65535) >> 1);
        }
}

int32_t MP_UI_calcPixelGeomtriesBorder(int32_t width, int32_t height, uint16_t* image, const int16_t* mask)
{
    if (!image || !mask || width <= 0 || height <= 0)
        return 0;
    BorderValues v;
    v.width = width;
    v.height = height;
    v.image = image;
    v.mask = mask;
    MP_runRowPass(MP_Task_calcPixelGeomtriesBorder, nullptr, &v, height);
    return 0;
}

// ---- Services -----------------------------------------------------------------------------------------

void MP_UI_GetAverageRGBFull(const uint16_t* rgb, float* red, float* green, float* blue, float width, float height)
{
    const size_t pixels = size_t(std::max(0.f, width)) * size_t(std::max(0.f, height));
    uint64_t sums[3] = {};
    for (size_t i = 0; rgb && i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            sums[c] += rgb[i * 3 + c];
    float* out[3] = {red, green, blue};
    // Null outputs are skipped. An empty size or a null image gives 0.
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = pixels ? float(double(sums[c]) / double(pixels) / 65535.0) : 0.f;
}

void MP_UI_quickSortInsertion_ushort_single(uint16_t* values, int32_t first, int32_t last)
{
    if (!values)
        return;
    while (last - first > 15) {
        // A copy, since the swaps may move the pivot element.
        const uint16_t pivot = values[(first + last) / 2];
        int32_t i = first, j = last;
        while (i <= j) {
            // Both scans stop at values equal to the pivot, which keeps them inside the range and
            // splits runs of equal samples evenly.
            while (values[i] < pivot)
                ++i;
            while (values[j] > pivot)
                --j;
            if (i <= j)
                std::swap(values[i++], values[j--]);
        }
        // The left part is sorted by recursion and the right part by the next turn of the loop.
        // Anything between j and i equals the pivot and is already in place.
        if (first < j)
            MP_UI_quickSortInsertion_ushort_single(values, first, j);
        first = i;
    }
    for (int32_t i = first + 1; i <= last; ++i) {
        const uint16_t v = values[i];
        int32_t j = i - 1;
        for (; j >= first && values[j] > v; --j)
            values[j + 1] = values[j];
        values[j + 1] = v;
    }
}
