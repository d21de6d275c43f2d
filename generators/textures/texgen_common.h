// Shared pieces of the texture families: a platform-independent random source
// seeded from the file name, sample conversion, a texel canvas, tileable noise
// and the step from a height field to a slope map.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "texturegen.h"

namespace texgen {

constexpr double kPi = 3.14159265358979323846;

// splitmix64: a small generator whose sequence is the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % uint64_t(n)); }

private:
    uint64_t m_state;
};

uint64_t nameSeed(const std::string& name);

inline uint16_t toSample(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return uint16_t(std::lround(v * 65535.0));
}

inline double smooth(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};
inline Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(const Rgb& a, double f) { return Rgb{a.r * f, a.g * f, a.b * f}; }
// A fully saturated colour of hue 0..1 brought towards white by 1 - saturation.
Rgb hueColour(double hue, double saturation = 1.0);

// The texels of one entry, written texel by texel.
class Canvas {
public:
    explicit Canvas(const TextureEntry& e) : w(e.width), h(e.height), texels(size_t(w) * size_t(h) * 3, 0) {}
    void set(int x, int y, const Rgb& c)
    {
        uint16_t* p = &texels[(size_t(y) * size_t(w) + size_t(x)) * 3];
        p[0] = toSample(c.r);
        p[1] = toSample(c.g);
        p[2] = toSample(c.b);
    }
    // Calls f(u, v) for every texel centre, u and v in 0..1, and stores its colour.
    template <class F>
    void fill(F f)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                set(x, y, f((x + 0.5) / w, (y + 0.5) / h));
    }
    int w, h;
    std::vector<uint16_t> texels;
};

// Value noise on a lattice of period x period cells that wraps at 1, so the
// pattern tiles; octaves double the period.
class TileNoise {
public:
    TileNoise(Random& rng, int period, int octaves);
    double at(double u, double v) const; // about 0..1
private:
    struct Grid {
        int period;
        std::vector<double> values;
    };
    double gridAt(const Grid& g, double u, double v) const;
    std::vector<Grid> m_grids;
};

// A height field (w x h, row after row) as a slope map: red and blue the slopes
// across and down around 32768 (wrapping when tileable), green the height
// normalised to 0..1; the steepest slope reaches 0.45 on either side of flat.
std::vector<uint16_t> slopeMap(const std::vector<double>& height, int w, int h, bool tileable);

} // namespace texgen
