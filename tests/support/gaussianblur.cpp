/*
 * Blurs the plane in two one-dimensional passes, along rows and then down columns, at far less
 * cost than a square kernel.
 */
#include "support/gaussianblur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace gaussianblur {

std::vector<float> Blur(const std::vector<float>& p, int w, int h, double sigma)
{
    // Sigma 1.5 gives r = 5, so 11 weights.
    const int r = std::max(1, int(std::ceil(3.0 * sigma)));
    std::vector<double> k(size_t(2 * r + 1));
    double sum = 0.0;
    for (int i = -r; i <= r; ++i)
        sum += k[size_t(i + r)] = std::exp(-0.5 * double(i * i) / (sigma * sigma));
    // Weights summing to 1 keep a flat plane's brightness.
    for (double& v : k)
        v /= sum;
    std::vector<float> rows(p.size()), out(p.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0.0;
            // Clamping repeats the edge sample, so border sums keep their full weight.
            for (int i = -r; i <= r; ++i)
                s += k[size_t(i + r)] * p[size_t(y) * size_t(w) + size_t(std::clamp(x + i, 0, w - 1))];
            rows[size_t(y) * size_t(w) + size_t(x)] = float(s);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0.0;
            // Reads the finished row pass, not p.
            for (int i = -r; i <= r; ++i)
                s += k[size_t(i + r)] * rows[size_t(std::clamp(y + i, 0, h - 1)) * size_t(w) + size_t(x)];
            out[size_t(y) * size_t(w) + size_t(x)] = float(s);
        }
    return out;
}

} // namespace gaussianblur
