// The merge record's integer routines: weight normalisation, the integer
// fusion, the metrics, the sigmoid coefficients, the luminance map and the depth
// map. See MP_fusion.h.
#include "engine/hdr/MP_fusion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_tables.h"

MP_FusionInputs MP_fusionInputs(const MP_HDR_DATA& data)
{
    MP_FusionInputs in;
    for (int k = 0; k < 3; ++k) {
        // An exposure lacking a buffer is skipped and the slots close up: with exposure 1
        // incomplete, exposure 2 lands in slot 1.
        if (!data.image[k] || !data.weightmap[k] || !data.manualweightmap[k])
            continue;
        in.image[in.n] = data.image[k];
        in.weight[in.n] = data.weightmap[k];
        in.manual[in.n] = data.manualweightmap[k];
        ++in.n;
    }
    return in;
}

int32_t MP_fusionCombinedWeight(uint16_t weight, int16_t manual)
{
    // Adding 32768 shifts the signed manual weight to a table index 0..65535; no manual change
    // reads entry 32768.
    return int32_t(weight) + 2 * int32_t(MP_mwtemp_table[int32_t(manual) + 32768]);
}

bool MP_fusionRows(const MP_HDR_DATA* data, int32_t& first, int32_t& end)
{
    if (!data || data->width <= 0 || data->height <= 0)
        return false;
    // Both bounds are references clipped in place, so the callers' row loops run on the clipped
    // values.
    first = std::max(first, 0);
    end = std::min(end, data->height);
    return first < end;
}

void MP_fusionRamp(const float (&knots)[6][3], uint16_t (&ramp)[256][3])
{
    for (int i = 0; i < 256; ++i) {
        // Entry 128 gives t = 2.5, half way between knots 2 and 3. Entry 255 reaches only t =
        // 4.98, so j stays at 4 or less and knots[j + 1] stays inside the array.
        const float t = float(i) / 256.f * 5.f;
        const int j = int(std::floor(t));
        const float f = t - float(j);
        for (int c = 0; c < 3; ++c)
            ramp[i][c] = uint16_t(((1.f - f) * knots[j][c] + f * knots[j + 1][c]) * 65535.f);
    }
}

namespace {

// A row of int32 scratch, or null when memory is short.
std::unique_ptr<int32_t[]> Scratch(size_t count) { return std::unique_ptr<int32_t[]>(new (std::nothrow) int32_t[count]); }

// The maps are overwritten in place, so a row's sums must be complete before its first map is
// rescaled.
void NormalizeProportional(uint16_t* const* maps, int n, int32_t width, size_t offset, int32_t* sums)
{
    for (int32_t x = 0; x < width; ++x) {
        int32_t s = 0;
        for (int k = 0; k < n; ++k)
            s += maps[k][offset + x];
        // A reciprocal scaled by 2^24; the shift by 8 below leaves a 65536 scale. Weights 300 and
        // 100 give 16777216 / 400 = 41943, then 49151 and 16383. No weight exceeds its sum, so the
        // product fits in int32. A pixel with sum 0 keeps zero weights.
        sums[x] = s > 0 ? 16777216 / s : 0;
    }
    for (int k = 0; k < n; ++k)
        for (int32_t x = 0; x < width; ++x) {
            // One map holding a whole power-of-two sum reaches 65536: it stays at full scale.
            const int32_t v = (int32_t(maps[k][offset + x]) * sums[x]) >> 8;
            maps[k][offset + x] = uint16_t(std::min(v, 65535));
        }
}

void NormalizeWinner(uint16_t* const* maps, int n, int32_t width, size_t offset, int32_t* best, int fallbackMap)
{
    for (int32_t x = 0; x < width; ++x) {
        int32_t m = 0;
        for (int k = 0; k < n; ++k)
            m = std::max<int32_t>(m, maps[k][offset + x]);
        best[x] = m;
    }
    for (int k = 0; k < n; ++k)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t w = maps[k][offset + x];
            // Ties are kept: every map equal to a maximum above 254 wins. At 254 or below only the
            // fallback map can win, and only if it holds the maximum: weights 200 and 200 with
            // fallback map 0 become 65535 and 0.
            const bool wins = w == best[x] && (k == fallbackMap || w > 254);
            maps[k][offset + x] = wins ? 65535 : 0;
        }
}

} // namespace

void MP_UI_normalizeWeightmaps(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t fallback)
{
    if (!MP_fusionRows(data, first, end))
        return;
    uint16_t* maps[3];
    int n = 0;
    for (uint16_t* map : data->weightmap)
        if (map)
            maps[n++] = map;
    // A lone map keeps its raw weights.
    if (n <= 1)
        return;
    const int32_t width = data->width;
    auto row = Scratch(size_t(width));
    if (!row)
        return;
    const bool proportional = MP_UI_GetHDRNormalizeMode() == 0;
    const int fallbackMap = fallback == 0 ? n - 1 : 0;
    for (int32_t y = first; y < end; ++y) {
        const size_t offset = size_t(y) * size_t(width);
        if (proportional)
            NormalizeProportional(maps, n, width, offset, row.get());
        else
            NormalizeWinner(maps, n, width, offset, row.get(), fallbackMap);
    }
}

void MP_UI_calcHDRfusion(MP_HDR_DATA* data, int32_t first, int32_t end)
{
    if (!MP_fusionRows(data, first, end) || !data->result)
        return;
    const MP_FusionInputs in = MP_fusionInputs(*data);
    if (in.n == 0) // nothing to divide by: the result keeps its pixels
        return;
    const int32_t width = data->width;
    // Row 0 holds the weight sums, rows 1..n the weights of each exposure, kept for the second
    // pass.
    auto rows = Scratch(size_t(in.n + 1) * size_t(width));
    auto acc = Scratch(size_t(width) * 3);
    if (!rows || !acc)
        return;
    int32_t* sum = rows.get();
    for (int32_t y = first; y < end; ++y) {
        const size_t offset = size_t(y) * size_t(width);
        std::fill(sum, sum + width, 0);
        std::fill(acc.get(), acc.get() + size_t(width) * 3, 0);
        for (int k = 0; k < in.n; ++k) {
            int32_t* e = rows.get() + size_t(k + 1) * size_t(width);
            for (int32_t x = 0; x < width; ++x) {
                int32_t v = MP_fusionCombinedWeight(in.weight[k][offset + x], in.manual[k][offset + x]);
                // The floor of 32 lifts zero and negative combined weights, so the sum is at least
                // 32 per exposure and the division below has no zero divisor. Where all weights
                // sit at the floor, the exposures are averaged evenly.
                if (v <= 31)
                    v = 32;
                e[x] = v;
                sum[x] += v;
            }
        }
        for (int32_t x = 0; x < width; ++x)
            sum[x] = 1073741824 / sum[x];
        for (int k = 0; k < in.n; ++k) {
            const int32_t* e = rows.get() + size_t(k + 1) * size_t(width);
            const uint16_t* px = in.image[k] + offset * 3;
            for (int32_t x = 0; x < width; ++x) {
                // The share of this exposure in 1/8192 units: weights 300 and 100 give 6143 and
                // 2047. The shares of a pixel add up to at most 8192, so the int32 accumulator
                // stays below 2^29, and the shift by 13 returns to 16 bits.
                const int32_t w = int32_t((int64_t(sum[x] >> 1) * (e[x] >> 1)) >> 15);
                for (int c = 0; c < 3; ++c)
                    acc[size_t(x) * 3 + c] += w * int32_t(px[size_t(x) * 3 + c]);
            }
        }
        uint16_t* out = data->result + offset * 3;
        for (size_t i = 0; i < size_t(width) * 3; ++i)
            out[i] = uint16_t(std::clamp(acc[i] >> 13, 0, 65535));
    }
}

float MP_fusionMetric(int32_t metric, float r, float g, float b, float root, float damp)
{
    // With the factor 0.33333 the mean of white is 0.99999, so 1 - mean stays just above 0. A damp
    // below 1 likewise keeps the damped product and minimum terms above 0 at white.
    const float mean = (r + g + b) * 0.33333f;
    const float prod = r * g * b;
    switch (metric) {
    case 0: return 1.f - mean;
    case 1: return (1.f - prod * damp) * (1.f - prod * damp);
    case 2: return 1.f - std::min({r, g, b}) * damp;
    case 3: return (1.f - root) * (1.f - mean);
    case 4: return (1.f - mean) * 0.1f + root * 0.9f * (1.f - prod);
    case 5: return (1.f - mean) * 0.1f + mean * 0.9f * (1.f - prod);
    case 6: return (1.f - mean) * (1.f - mean) * root * (1.f - prod * damp);
    default: return 0.f;
    }
}

float MP_calcHDRfusionMetricValue(int32_t metric, float r, float g, float b)
{
    const float mean = (r + g + b) * 0.33333f;
    // The root's argument is squeezed to about 0.01..1, so black has a root of 0.1 rather than 0.
    return MP_fusionMetric(metric, r, g, b, std::sqrt(mean * 0.99f + 0.01f), 1.f);
}

void MP_calcHDRSigmoidCoefficients(float* k, float* m, float* low, float* high, float s)
{
    // The slope is symmetric around s = 0.5, where it is 0.1, and grows to 0.8 at s = 0 and s = 1.
    // The factor m falls from 1.732 at s = 0 to 0.01 at s = 1, so it stays positive over that
    // range.
    const float kk = std::fabs(s - 0.5f) * 2.f * 0.7f + 0.1f;
    const float mm = s * -1.722f + 1.732f;
    // Each output may be null; low and high use the locals, not the pointers.
    if (k)
        *k = kk;
    if (m)
        *m = mm;
    if (low)
        *low = 1.f / (mm * std::exp(5.f * kk) + 1.f);
    if (high)
        *high = 1.f / (mm * std::exp(-5.f * kk) + 1.f);
}

void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA* data, int32_t first, int32_t end)
{
    if (!MP_fusionRows(data, first, end) || !data->result)
        return;
    const uint16_t* images[3];
    int n = 0;
    for (const uint16_t* image : data->image)
        if (image)
            images[n++] = image;
    if (n == 0) // no exposure to average: the result keeps its pixels
        return;
    static constexpr float knots[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    uint16_t ramp[256][3];
    MP_fusionRamp(knots, ramp);
    // Dividing by the image count as a multiplication by 65536 / n. Three white images give s / 3
    // = 196605, shifted to 767, and 767 * 21845 >> 16 = 255, the red end of the ramp.
    const int32_t share = 65536 / n;
    for (int32_t y = first; y < end; ++y) {
        const size_t offset = size_t(y) * size_t(data->width) * 3;
        uint16_t* out = data->result + offset;
        for (int32_t x = 0; x < data->width; ++x) {
            int64_t s = 0;
            for (int k = 0; k < n; ++k) {
                const uint16_t* px = images[k] + offset + size_t(x) * 3;
                s += int64_t(px[0]) + px[1] + px[2];
            }
            const int64_t index = std::clamp<int64_t>((((s / 3) >> 8) * share) >> 16, 0, 255);
            std::copy(ramp[index], ramp[index] + 3, out + size_t(x) * 3);
        }
    }
}

void MP_UI_calcDepthMapFusion(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t invert)
{
    if (!MP_fusionRows(data, first, end) || !data->result || !data->depthmap)
        return;
    const MP_FusionInputs in = MP_fusionInputs(*data);
    if (in.n == 0)
        return;
    // Spreads the slots evenly over 16 bits: three exposures give 65535, 32767 and 0 for winners
    // 0, 1 and 2. A single exposure has depth 0, and its own case avoids a division by zero.
    const float scale = in.n == 1 ? 65535.f : 65535.f / float(in.n - 1);
    for (int32_t y = first; y < end; ++y) {
        const size_t offset = size_t(y) * size_t(data->width);
        for (int32_t x = 0; x < data->width; ++x) {
            const size_t i = offset + size_t(x);
            int winner = in.n - 1;
            // The manual weight enters directly here, not through the curve of
            // MP_fusionCombinedWeight.
            int32_t best = int32_t(in.weight[winner][i]) + 2 * int32_t(in.manual[winner][i]);
            for (int k = in.n - 2; k >= 0; --k) {
                const int32_t e = int32_t(in.weight[k][i]) + 2 * int32_t(in.manual[k][i]);
                // Scanning downwards with >= gives a tie to the lowest slot.
                if (e >= best) {
                    best = e;
                    winner = k;
                }
            }
            const auto depth = uint16_t(int32_t(float(in.n - 1 - winner) * scale));
            data->depthmap[i] = invert ? uint16_t(~depth) : depth;
        }
    }
}
