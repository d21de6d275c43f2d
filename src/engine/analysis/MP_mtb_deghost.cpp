// The de-ghosting bitmaps: each pixel classed as darker than the 45 %
// percentile (0), brighter than the 55 % percentile (1) or in between (2),
// either against the whole image's luminance histogram or against a diamond
// neighbourhood of its own.
#include "engine/analysis/MP_mtb.h"

#include <algorithm>
#include <cstdlib>

#include "engine/MP_calc.h"

namespace {

constexpr int32_t kBins = 16384;
constexpr int32_t kLastBin = kBins - 1;

bool validImage(const void* image, const void* bitmap, int width, int height)
{
    return image != nullptr && bitmap != nullptr && width > 0 && height > 0;
}

// ---- Local de-ghosting bitmap --------------------------------------------------------

// The 8-bit local value of a pixel for a local method (0..3), and its radius.
inline int32_t localValue(const uint16_t* px, int method, const int32_t* w)
{
    switch (method) {
    case 1: return (int32_t(px[0]) + 2 * int32_t(px[1]) + int32_t(px[2])) >> 10;
    case 2: return std::max({px[0], px[1], px[2]}) >> 8;
    case 3: return (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]})) >> 8;
    default: return std::min((int32_t(px[0]) * w[0] + int32_t(px[1]) * w[1] + int32_t(px[2]) * w[2]) >> 22, 255);
    }
}
int localRadius(int method)
{
    switch (method) {
    case 1: return 6;
    case 2: return 5;
    default: return 4;
    }
}

// Calls f(x, y) for every pixel of the diamond of radius r around (cx, cy) inside the image.
template <class F> void forDiamond(int cx, int cy, int r, int width, int height, F f)
{
    for (int dy = -r; dy <= r; ++dy) {
        const int yy = cy + dy;
        if (yy < 0 || yy >= height)
            continue;
        const int reach = r - (dy < 0 ? -dy : dy);
        const int x0 = std::max(0, cx - reach), x1 = std::min(width - 1, cx + reach);
        for (int xx = x0; xx <= x1; ++xx)
            f(xx, yy);
    }
}

// Classifies every pixel against the 45 % / 55 % percentiles of its diamond
// neighbourhood; `value(x, y)` gives the local value 0..255.
template <class Value> void classifyLocal(uint8_t* bitmap, int width, int height, int method, Value value)
{
    const int r = localRadius(method);
    uint8_t counts[256] = {};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int32_t c = 0, lowest = 255;
            forDiamond(x, y, r, width, height, [&](int xx, int yy) {
                const int32_t v = value(xx, yy);
                ++counts[v];
                lowest = std::min(lowest, v);
                ++c;
            });
            const int32_t low = c * 45 / 100, high = c * 55 / 100;
            int32_t bin = lowest, running = counts[bin];
            while (running <= low)
                running += counts[++bin];
            const int32_t tl = bin;
            while (running <= high)
                running += counts[++bin];
            const int32_t th = bin;
            // Clear only the counters this neighbourhood touched.
            forDiamond(x, y, r, width, height, [&](int xx, int yy) { counts[value(xx, yy)] = 0; });

            const int32_t v = value(x, y);
            uint8_t cls = MP_DEGHOST_UNDECIDED;
            if (method == 0) {
                // Nearly black pixels are never "darker", nearly white ones never "brighter".
                if (v < tl && v >= 9)
                    cls = MP_DEGHOST_DARK;
                if (v > th && v <= 247)
                    cls = MP_DEGHOST_BRIGHT;
            } else {
                if (v < tl)
                    cls = MP_DEGHOST_DARK;
                if (v > th)
                    cls = MP_DEGHOST_BRIGHT;
            }
            bitmap[size_t(y) * width + x] = cls;
        }
    }
}

} // namespace

void MP_convertToDeGhostMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                            float* upper)
{
    if (!validImage(image, bitmap, width, height))
        return;
    int32_t w[3];
    MP_mtbIntegerWeights(w);
    int32_t hist[kBins];
    const int64_t n = MP_mtbHistogram(image, width, height, w, false, hist);
    const int64_t lowCount = n * 45 / 100, highCount = n * 55 / 100;

    // A fraction names the last bin before the running sum reaches its count.
    float lo = 0.0f, hi = 1.0f;
    int64_t running = hist[0];
    for (int32_t i = 0; i < kLastBin; ++i) {
        const int64_t next = running + hist[i + 1];
        if (running < lowCount && lowCount <= next)
            lo = float(i) / 16383.0f;
        if (running < highCount && highCount <= next)
            hi = float(i) / 16383.0f;
        running = next;
    }
    const int32_t loCut = int32_t(lo * 16383.0f), hiCut = int32_t(hi * 16383.0f);
    uint8_t table[kBins];
    for (int32_t i = 0; i < kBins; ++i)
        table[i] = i > hiCut ? MP_DEGHOST_BRIGHT : (i >= loCut ? MP_DEGHOST_UNDECIDED : MP_DEGHOST_DARK);
    MP_mtbClassify(image, bitmap, width, height, w, table);
    if (lower)
        *lower = lo;
    if (upper)
        *upper = hi;
}

void MP_convertToDeGhostMTBlocal(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                 float* upper)
{
    if (validImage(image, bitmap, width, height)) {
        int method = MP_UI_GetDeGhostLocalMethod();
        if (method < 0 || method > 3)
            method = 0;
        int32_t w[3];
        MP_mtbIntegerWeights(w);
        auto* values = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height)));
        if (values != nullptr) {
            const size_t pixels = size_t(width) * size_t(height);
            for (size_t i = 0; i < pixels; ++i)
                values[i] = uint8_t(localValue(image + i * 3, method, w));
            classifyLocal(bitmap, width, height, method,
                          [&](int x, int y) { return int32_t(values[size_t(y) * width + x]); });
            std::free(values);
        } else {
            classifyLocal(bitmap, width, height, method, [&](int x, int y) {
                return localValue(image + (size_t(y) * width + x) * 3, method, w);
            });
        }
    }
    if (lower)
        *lower = 0.45f;
    if (upper)
        *upper = 0.55f;
}
