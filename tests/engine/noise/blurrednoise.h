// A grey of 30000 on a side x side RGB48 grid with noise of sigma, blurred by
// [t 1 t] along rows and columns and scaled back to its sigma (t = 0: white),
// green and blue taking rho of the red's draw (rho = 0: channels apart): noise
// shared between neighbours and channels as a camera's development shares it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace noisetest {

inline std::vector<uint16_t> BlurredNoise(int side, double sigma, double t, double rho, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> unit(0.0, 1.0);
    const size_t n = size_t(side) * size_t(side) * 3;
    std::vector<double> z(n), rows(n);
    const auto at = [side](int x, int y, int c) {
        return (size_t(std::clamp(y, 0, side - 1)) * size_t(side) + size_t(std::clamp(x, 0, side - 1))) * 3 +
               size_t(c);
    };
    for (size_t p = 0; p < n; p += 3) {
        const double red = unit(rng);
        z[p] = red;
        for (size_t c = 1; c < 3; ++c)
            z[p + c] = rho * red + std::sqrt(1.0 - rho * rho) * unit(rng);
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c)
                rows[at(x, y, c)] = t * z[at(x - 1, y, c)] + z[at(x, y, c)] + t * z[at(x + 1, y, c)];
    std::vector<uint16_t> out(n);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c) {
                const double noise =
                    (t * rows[at(x, y - 1, c)] + rows[at(x, y, c)] + t * rows[at(x, y + 1, c)]) / (1.0 + 2.0 * t * t);
                out[at(x, y, c)] = uint16_t(std::lround(30000.0 + sigma * noise));
            }
    return out;
}

} // namespace noisetest
