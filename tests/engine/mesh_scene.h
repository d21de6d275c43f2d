// A textured test scene for the mesh searches: a master of seeded value noise
// (two octaves, periods 5 and 13 pixels), its smoothed 4-level threshold bitmap,
// and an exposure equal to the master except that its lower-right quadrant shows
// the scene shifted by (dx, dy): exposure(x, y) = scene(x - dx, y - dy) there.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/analysis/MP_mtb.h"

namespace meshscene {

struct Scene {
    int w = 0, h = 0;
    std::vector<uint16_t> master, exposure;
    std::vector<uint8_t> reference;
};

// Seeded lattice value 0..1 at integer (i, j).
inline float lattice(int i, int j, uint32_t seed)
{
    uint32_t v = uint32_t(i) * 73856093u ^ uint32_t(j) * 19349663u ^ seed * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return float(v & 0xffffu) / 65535.f;
}

// Bilinear value noise of the given period.
inline float noise(int x, int y, int period, uint32_t seed)
{
    const int xi = x >= 0 ? x / period : (x - period + 1) / period;
    const int yi = y >= 0 ? y / period : (y - period + 1) / period;
    const float fx = float(x - xi * period) / float(period), fy = float(y - yi * period) / float(period);
    const float a = lattice(xi, yi, seed) * (1 - fx) + lattice(xi + 1, yi, seed) * fx;
    const float b = lattice(xi, yi + 1, seed) * (1 - fx) + lattice(xi + 1, yi + 1, seed) * fx;
    return a * (1 - fy) + b * fy;
}

inline uint16_t scene(int x, int y, int c, uint32_t seed)
{
    const float v = 0.65f * noise(x, y, 5, seed) + 0.35f * noise(x, y, 13, seed + 1);
    return uint16_t(std::clamp(4000.f + 56000.f * v + 600.f * float(c), 0.f, 65535.f));
}

inline Scene quadrantScene(int w, int h, int dx, int dy, uint32_t seed = 7)
{
    Scene s;
    s.w = w;
    s.h = h;
    s.master.resize(size_t(w) * h * 3);
    s.exposure.resize(s.master.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool shifted = x >= w / 2 && y >= h / 2;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                s.master[i] = scene(x, y, c, seed);
                s.exposure[i] = shifted ? scene(x - dx, y - dy, c, seed) : s.master[i];
            }
        }
    s.reference.resize(size_t(w) * h);
    std::vector<uint8_t> scratch(s.reference.size());
    MP_convertToMTB(s.master.data(), s.reference.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, s.reference.data(), scratch.data());
    return s;
}

} // namespace meshscene
