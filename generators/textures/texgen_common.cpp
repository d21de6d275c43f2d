// Shared pieces of the texture families.
#include "texgen_common.h"

namespace texgen {

// Order matters: each byte is mixed in by xor, then spread by a multiplication that wraps at 64
// bits. Changing a constant changes every picture seeded from a name.
uint64_t nameSeed(const std::string& name)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// Hue wraps, so 1.25 equals 0.25. For 0.25, h6 is 1.5 and x is 0.5, which picks {0.5, 1, 0}. The
// min covers a tiny negative hue that rounds up to h6 = 6.
Rgb hueColour(double hue, double saturation)
{
    const double h6 = (hue - std::floor(hue)) * 6.0;
    const double x = 1.0 - std::fabs(std::fmod(h6, 2.0) - 1.0);
    const Rgb order[6] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return mix(Rgb{1, 1, 1}, order[std::min(5, int(h6))], saturation);
}

// Period 4 with three octaves makes grids of 4, 8 and 16 cells a side.
TileNoise::TileNoise(Random& rng, int period, int octaves)
{
    for (int o = 0; o < octaves; ++o, period *= 2) {
        Grid g{period, std::vector<double>(size_t(period) * size_t(period))};
        for (double& v : g.values)
            v = rng.unit();
        m_grids.push_back(std::move(g));
    }
}

double TileNoise::gridAt(const Grid& g, double u, double v) const
{
    const double x = (u - std::floor(u)) * g.period, y = (v - std::floor(v)) * g.period;
    // Rounding can lift x to the period itself; the min keeps the index inside. The neighbour
    // wraps to cell 0, which makes the noise tile.
    const int x0 = std::min(int(x), g.period - 1), y0 = std::min(int(y), g.period - 1);
    const int x1 = (x0 + 1) % g.period, y1 = (y0 + 1) % g.period;
    double fx = x - x0, fy = y - y0;
    fx = fx * fx * (3.0 - 2.0 * fx);
    fy = fy * fy * (3.0 - 2.0 * fy);
    const double* r0 = &g.values[size_t(y0) * size_t(g.period)];
    const double* r1 = &g.values[size_t(y1) * size_t(g.period)];
    const double a = r0[x0] + (r0[x1] - r0[x0]) * fx, b = r1[x0] + (r1[x1] - r1[x0]) * fx;
    return a + (b - a) * fy;
}

double TileNoise::at(double u, double v) const
{
    double sum = 0.0, weight = 0.0, amplitude = 1.0;
    for (const Grid& g : m_grids) {
        sum += amplitude * gridAt(g, u, v);
        weight += amplitude;
        amplitude *= 0.5;
    }
    // Dividing by the weights (1.75 for three octaves) keeps the sum in the range of the grid
    // values.
    return weight > 0.0 ? sum / weight : 0.0;
}

// Needs w * h heights, at least one.
std::vector<uint16_t> slopeMap(const std::vector<double>& height, int w, int h, bool tileable)
{
    auto at = [&](int x, int y) {
        if (tileable) {
            x = (x + w) % w;
            y = (y + h) % h;
        } else {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
        }
        return height[size_t(y) * size_t(w) + size_t(x)];
    };
    const auto [lo, hi] = std::minmax_element(height.begin(), height.end());
    const double low = *lo, span = *hi - *lo;
    std::vector<double> dx(height.size()), dy(height.size());
    double peak = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            dx[i] = (at(x + 1, y) - at(x - 1, y)) * 0.5;
            dy[i] = (at(x, y + 1) - at(x, y - 1)) * 0.5;
            peak = std::max({peak, std::fabs(dx[i]), std::fabs(dy[i])});
        }
    // Both directions share one gain, so the steepest slope lands 0.45 from the middle and the
    // ratios hold. A level surface gets gain 0.
    const double gain = peak > 0.0 ? 0.45 / peak : 0.0;
    const double flat = 32768.0 / 65535.0;
    std::vector<uint16_t> t(height.size() * 3);
    for (size_t i = 0; i < height.size(); ++i) {
        t[3 * i] = toSample(flat + dx[i] * gain);
        t[3 * i + 1] = toSample(span > 0.0 ? (height[i] - low) / span : 0.5);
        t[3 * i + 2] = toSample(flat + dy[i] * gain);
    }
    return t;
}

} // namespace texgen
