// Single-exposure re-exposure: the power curve and the halving search of its
// exponent (see MP_reexpose.h).
#include "engine/analysis/MP_reexpose.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"

namespace {

constexpr size_t kTableEntries = 65536;
constexpr float kSampleScale = 1.5259022e-05f; // 1 / 65535 in single precision
constexpr float kReference = 0.5f;

// Entry i = trunc((i / 65535)^g x 65535), g = (1.5 - b)^1.3 / (1.5 - a)^1.3.
// Values outside the curve's meaning are held to the sample range.
void fillCurve(uint16_t* table, float a, float b)
{
    // Only the distance of a and b from 1.5 matters, and equal values give an exponent of 1. With
    // a = 0.5 the divisor is 1, so b = 1 gives 0.5^1.3, about 0.41, which lifts the midtones, and
    // b = 0 gives 1.5^1.3, about 1.69, which lowers them.
    const float g = MP_pow(1.5f - b, 1.3f) / MP_pow(1.5f - a, 1.3f);
    for (size_t i = 0; i < kTableEntries; ++i) {
        const float v = MP_pow(float(i) * kSampleScale, g) * 65535.f;
        // The negated comparison also catches NaN, so NaN becomes 0 and never reaches the integer
        // conversion, where it would be undefined.
        table[i] = !(v > 0.f) ? 0 : v >= 65535.f ? 65535 : uint16_t(int32_t(v));
    }
}

void applyCurve(const uint16_t* table, const uint16_t* source, uint16_t* destination, size_t samples)
{
    // Each step reads and writes the same index only, so source and destination may be the same
    // buffer. The table needs an entry for every 16-bit value because samples index it unchecked.
    for (size_t i = 0; i < samples; ++i)
        destination[i] = table[source[i]];
}

size_t samplesOf(int width, int height) { return size_t(width) * size_t(height) * 3; }

// Pairs malloc with free, so each early return releases whatever was already allocated.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint16_t, FreeDeleter>;
Buffer allocate(size_t entries) { return Buffer(static_cast<uint16_t*>(std::malloc(entries * sizeof(uint16_t)))); }

} // namespace

int MP_calcOptimizeReExposePicture(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                   const MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    Buffer table = allocate(kTableEntries);
    if (!table)
        return MP_OUTOFMEMORY;
    fillCurve(table.get(), MP_value(params, ReExposePictureRows::Current),
              MP_value(params, ReExposePictureRows::Target));
    applyCurve(table.get(), source, destination, samplesOf(width, height));
    return MP_SUCCESS;
}

float MP_searchReExposeValue(const uint16_t* small, uint16_t* work, uint16_t* table, int qw, int qh, float current,
                             float target, MP_ReExposeTrial* trials, int* trialCount)
{
    const size_t samples = samplesOf(qw, qh);
    float best = current, bestValue = kReference;
    // The steps after 64 add up to at most 63, so position stays within 1..127. The largest trial
    // value is therefore 0.5 + 127/128, about 1.492, which keeps the base 1.5 - b in fillCurve
    // positive.
    int position = 64, step = 64, count = 0;
    float diff = current - target;
    while (std::fabs(diff) > 0.001f && count < MP_REEXPOSE_MAX_TRIALS) {
        // The curve is applied in place, so each trial starts from a fresh copy; otherwise the
        // curves would compound.
        std::memcpy(work, small, samples * sizeof(uint16_t));
        const float offset = float(position) / 128.f;
        const float value =
            target > current ? kReference + offset : target < current ? kReference - offset : kReference;
        fillCurve(table, kReference, value);
        applyCurve(table, work, work, samples);
        const float m = MP_UI_GetAverageLuminanceFull(work, float(qw), float(qh));
        diff = m - target;
        if (trials)
            trials[count] = {value, m};
        ++count;
        // Best starts at the untouched luminance, so a trial must beat leaving the image alone. On
        // a tie the earlier value stays.
        if (std::fabs(best - target) > std::fabs(diff)) {
            bestValue = value;
            best = m;
        }
        step = std::abs(step) == 1 ? 0 : std::abs(step) / 2;
        if (m >= target)
            step = -step;
        // Position measures distance from the reference, so its direction flips when darkening.
        // For current 0.3 and target 0.5, the first trial is 1.0; a result of 0.6 is too bright,
        // so position drops to 32 and the next trial is 0.75. For current 0.6 and target 0.4, the
        // first trial is 0.0; a result of 0.45 raises position to 96 and the next trial is -0.25.
        position = current <= target ? position + step : position - step;
        if (step == 0)
            break;
    }
    if (trialCount)
        *trialCount = count;
    return bestValue;
}

int MP_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, uint16_t* image, void*,
                               float current, float target, uint16_t* preview)
{
    if (image == nullptr || preview == nullptr || width <= 0 || height <= 0 || previewWidth <= 0 ||
        previewHeight <= 0)
        return MP_ZEROPOINTER;
    // A 400 pixel side becomes 100, and sides below 8 are held at 2 so the copy is never empty.
    const int qw = previewWidth / 4 <= 1 ? 2 : previewWidth / 4;
    const int qh = previewHeight / 4 <= 1 ? 2 : previewHeight / 4;
    // Every buffer, the curve table included, is taken before anything changes,
    // so the curve reaches both images or neither.
    Buffer small = allocate(samplesOf(qw, qh));
    Buffer work = allocate(samplesOf(qw, qh));
    Buffer table = allocate(kTableEntries);
    if (!small || !work || !table)
        return MP_OUTOFMEMORY;
    MP_UI_zoomPreviewPicture(preview, small.get(), float(qw), float(qh), float(qw), float(previewWidth),
                             float(previewHeight), 0.f, 0.f, float(previewWidth), float(previewHeight));
    const float value =
        MP_searchReExposeValue(small.get(), work.get(), table.get(), qw, qh, current, target, nullptr, nullptr);
    // The reference value means no trial improved on the current luminance, so both images stay
    // untouched.
    if (value != kReference) {
        // The table still holds the last trial's curve, which need not be the best one, so it is
        // rebuilt.
        fillCurve(table.get(), kReference, value);
        applyCurve(table.get(), image, image, samplesOf(width, height));
        applyCurve(table.get(), preview, preview, samplesOf(previewWidth, previewHeight));
    }
    return MP_SUCCESS;
}
