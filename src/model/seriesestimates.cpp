// Brightness and contrast estimates of RGB48 images for the master election.
#include "model/seriesestimates.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_preview.h"

namespace Model {

namespace {
inline float Sum3(const unsigned short* p) { return float(p[0]) + float(p[1]) + float(p[2]); }
} // namespace

float EstimateGamma(int width, int height, const unsigned short* rgb)
{
    if (!rgb || width <= 0 || height <= 0)
        return 0.0f;
    float sum = 0.0f;
    double total = 0.0;
    for (int y = 0; y < height; y += 2) {
        const unsigned short* row = rgb + size_t(y) * size_t(width) * 3;
        sum = 0.0f;
        for (int x = 0; x < width; x += 2)
            sum += Sum3(row + size_t(x) * 3);
        total += sum;
    }
    const int divisor = height * (width / 2) / 2;
    if (divisor <= 0)
        return float(total * 0.33333 / 65535.0);
    return float(total * 0.33333f * (1.0f / 65535.0f) / double(divisor));
}

float EstimateContrast(int width, int height, const unsigned short* rgb)
{
    if (!rgb || width <= 0 || height <= 0)
        return 0.01f;
    float fw = float(width), fh = float(height);
    while (fw * fh > 400000.0f) {
        fw *= 0.95f;
        fh *= 0.95f;
    }
    const int w = std::max(1, int(fw)), h = std::max(1, int(fh));
    if (w < 5 || h < 5)
        return 0.01f;
    std::vector<unsigned short> small;
    try {
        small.resize(size_t(w) * h * 3);
    } catch (const std::bad_alloc&) {
        return 0.01f;
    }
    MP_MT_zoomPreviewPicture(rgb, small.data(), float(w), float(h), float(w), float(width), float(height), 0.0f,
                             0.0f, float(width), float(height));
    double sum = 0.0;
    for (int y = 1; y <= h - 2; ++y) {
        for (int x = 1; x <= w - 2; ++x) {
            auto at = [&](int dx, int dy) { return Sum3(small.data() + (size_t(y + dy) * w + (x + dx)) * 3); };
            const float corners = at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1);
            const float edges = at(0, -1) + at(-1, 0) + at(1, 0) + at(0, 1);
            sum += std::fabs(corners - 2.0f * edges + 4.0f * at(0, 0));
        }
    }
    return float(sum * 0.33333f * (1.0f / 65535.0f) * 1.2533141f / double((h - 4) * (6 * w - 24)));
}

} // namespace Model
