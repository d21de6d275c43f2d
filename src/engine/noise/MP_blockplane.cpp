// A block's residual about its least-squares plane (see MP_blockplane.h).
#include "engine/noise/MP_blockplane.h"

#include <cstddef>

namespace {
constexpr int kB = MP_NOISE_BLOCK;
}

void MP_BlockPlaneResidual(const uint16_t* rgb, int width, MP_BlockOrigin at, int c, MP_BlockResidual& residual)
{
    // On a full square grid the centred coordinates are orthogonal: each slope is its own fit.
    constexpr double mid = (kB - 1) / 2.0;
    // The sum of (x - mid)^2 over the block, equal to that of (y - mid)^2, so it divides both
    // slopes. For a side of 4 the centred squares add up to 5 a row, 20 in all, and 16 x 15 / 12
    // is 20.
    constexpr double uu = kB * kB * (kB * kB - 1) / 12.0;
    // Nothing is bounds checked: the origin must leave the whole block inside the picture, and c
    // must be 0 to 2.
    const auto value = [&](int x, int y) {
        return double(rgb[(size_t(at.y + y) * size_t(width) + size_t(at.x + x)) * 3 + size_t(c)]);
    };
    double sum = 0.0, su = 0.0, sv = 0.0;
    for (int y = 0; y < kB; ++y)
        for (int x = 0; x < kB; ++x) {
            const double v = value(x, y);
            sum += v;
            su += v * (x - mid);
            sv += v * (y - mid);
        }
    const double mean = sum / (kB * kB), gu = su / uu, gv = sv / uu;
    for (int y = 0; y < kB; ++y)
        for (int x = 0; x < kB; ++x)
            residual[y][x] = value(x, y) - mean - gu * (x - mid) - gv * (y - mid);
}

double MP_BlockPlaneVariance(const uint16_t* rgb, int width, MP_BlockOrigin at, int c)
{
    MP_BlockResidual r;
    MP_BlockPlaneResidual(rgb, width, at, c, r);
    double squares = 0.0;
    for (const auto& row : r)
        for (double v : row)
            squares += v * v;
    // The plane uses up three degrees of freedom, its mean and two slopes. A side of 8 would
    // divide by 61 instead of 64; dividing by the full count would read the noise too low.
    return squares / (kB * kB - 3.0);
}
