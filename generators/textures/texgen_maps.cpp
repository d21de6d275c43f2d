// Tileable height maps: the glass pane's wave relief and the surfaces (fabric,
// cracks, paper, metal, puzzle, linen, waves, chalk, stone), heights in green,
// slopes across and down in red and blue around 32768.
#include "texgen_families.h"

namespace texgen {

// ---- Glass relief -------------------------------------------------------------------

// A tileable relief: a sum of waves with whole periods across the texture, so its
// slopes wrap at the edges. Red and blue hold the slopes across and down around
// 32768 (flat), green the height.
std::vector<uint16_t> reliefTexels(const TextureEntry& e)
{
    struct Wave {
        int kx, ky;
        double amplitude, phase;
    };
    Random rng(nameSeed(e.name));
    std::vector<Wave> waves;
    while (waves.size() < 24) {
        const int kx = int(rng.next() % 41) - 20, ky = int(rng.next() % 41) - 20;
        const double k = std::hypot(double(kx), double(ky));
        if (k < 3.0)
            continue;
        waves.push_back(Wave{kx, ky, (0.5 + rng.unit()) / k, rng.unit() * 2.0 * kPi});
    }
    const int w = e.width, h = e.height;
    std::vector<double> sx(size_t(w) * size_t(h)), sy(sx.size()), height(sx.size());
    double peak = 0.0, low = 0.0, high = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double hv = 0.0, dx = 0.0, dy = 0.0;
            for (const Wave& wv : waves) {
                const double fx = 2.0 * kPi * wv.kx / w, fy = 2.0 * kPi * wv.ky / h;
                const double arg = fx * x + fy * y + wv.phase;
                const double c = std::cos(arg);
                hv += wv.amplitude * std::sin(arg);
                dx += wv.amplitude * fx * c;
                dy += wv.amplitude * fy * c;
            }
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            sx[i] = dx;
            sy[i] = dy;
            height[i] = hv;
            peak = std::max({peak, std::fabs(dx), std::fabs(dy)});
            low = std::min(low, hv);
            high = std::max(high, hv);
        }
    // The steepest slope reaches 0.45 of the range on either side of flat.
    const double gain = peak > 0.0 ? 0.45 / peak : 0.0;
    const double flat = 32768.0 / 65535.0;
    std::vector<uint16_t> t(sx.size() * 3);
    for (size_t i = 0; i < sx.size(); ++i) {
        t[3 * i] = toSample(flat + sx[i] * gain);
        t[3 * i + 1] = toSample(high > low ? (height[i] - low) / (high - low) : 0.5);
        t[3 * i + 2] = toSample(flat + sy[i] * gain);
    }
    return t;
}


// ---- Surfaces -------------------------------------------------------------------

namespace {

// A tileable cell pattern: distance to the nearest of n seeds (wrapping) and to
// the second nearest; their difference is small along the cell borders.
struct Cells {
    std::vector<double> x, y;
    Cells(Random& rng, int n)
    {
        for (int i = 0; i < n; ++i) {
            x.push_back(rng.unit());
            y.push_back(rng.unit());
        }
    }
    double border(double u, double v) const
    {
        double d1 = 9.0, d2 = 9.0;
        for (size_t i = 0; i < x.size(); ++i) {
            double dx = std::fabs(u - x[i]), dy = std::fabs(v - y[i]);
            dx = std::min(dx, 1.0 - dx);
            dy = std::min(dy, 1.0 - dy);
            const double d = dx * dx + dy * dy;
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
        return std::sqrt(d2) - std::sqrt(d1);
    }
};

enum class Surface { Fabric, Crack, Paper, Metal, Linen, Wave, Chalk, Stone };

Surface surfaceOf(const std::string& group)
{
    if (group == "2d_Fabric")
        return Surface::Fabric;
    if (group == "2d_crack")
        return Surface::Crack;
    if (group == "2d_metal")
        return Surface::Metal;
    if (group == "2d_linen")
        return Surface::Linen;
    if (group == "2d_wave")
        return Surface::Wave;
    if (group == "2d_chalk")
        return Surface::Chalk;
    if (group == "an_stone")
        return Surface::Stone;
    return Surface::Paper;
}

} // namespace

// Each surface is built from whole periods across the texture, so every map tiles.
std::vector<uint16_t> surfaceTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const Surface kind = surfaceOf(e.group);
    const TileNoise fine(rng, 32, 4), coarse(rng, 4, 3);
    const Cells cells(rng, kind == Surface::Crack ? 24 : 40);
    const int threads = 24 + 8 * rng.below(5); // weave threads across
    const int waves = 3 + rng.below(6);
    const double grain = rng.range(0.2, 0.6);
    const int w = e.width, h = e.height;
    std::vector<double> height(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            double z = 0.0;
            switch (kind) {
            case Surface::Fabric:
            case Surface::Linen: {
                // Threads across and down, each rising over and dipping under the
                // other; an even count keeps the weave periodic.
                const double a = std::sin(kPi * threads * u), b = std::sin(kPi * threads * v);
                const double weave = std::max(std::fabs(b) * (0.6 + 0.4 * a), std::fabs(a) * (0.6 - 0.4 * b));
                z = weave + (kind == Surface::Linen ? 0.8 : 0.3) * fine.at(u, v);
                break;
            }
            case Surface::Crack:
                z = coarse.at(u, v) * 0.3 + smooth(0.0, 0.02 + 0.01 * fine.at(u, v), cells.border(u, v));
                break;
            case Surface::Paper:
                z = 0.6 * fine.at(u, v) + 0.4 * coarse.at(u, v);
                break;
            case Surface::Metal:
                // Brushed: streaks along x from noise of the row alone.
                z = 0.7 * fine.at(0.37, v) + 0.3 * coarse.at(u, v) + 0.2 * grain * fine.at(u, v);
                break;
            case Surface::Wave:
                z = std::sin(2.0 * kPi * (waves * v + 0.6 * coarse.at(u, v))) + 0.3 * fine.at(u, v);
                break;
            case Surface::Chalk:
                z = fine.at(u, v) * fine.at(v, u) + grain * coarse.at(u, v);
                break;
            case Surface::Stone:
                z = coarse.at(u, v) + 0.5 * fine.at(u, v) + 0.6 * smooth(0.0, 0.03, cells.border(u, v));
                break;
            }
            height[size_t(y) * size_t(w) + size_t(x)] = z;
        }
    return slopeMap(height, w, h, true);
}

// Puzzle pieces: a lattice of grooves with a round knob on every inner edge,
// each knob pointing to one side or the other.
std::vector<uint16_t> puzzleTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const int w = e.width, h = e.height;
    const double cell = 128.0 + 32.0 * rng.below(3);
    const int cols = std::max(1, int(std::lround(w / cell))), rows = std::max(1, int(std::lround(h / cell)));
    const double cw = double(w) / cols, ch = double(h) / rows;
    std::vector<int> flip(size_t(cols + 1) * size_t(rows + 1) * 2);
    for (int& f : flip)
        f = rng.below(2) ? 1 : -1;
    const TileNoise grain(rng, 16, 3);
    std::vector<double> height(size_t(w) * size_t(h));
    const double groove = 2.5, knob = 0.2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double d = 1e9;
            const int c = std::min(cols - 1, int(x / cw)), r = std::min(rows - 1, int(y / ch));
            // Straight edges with a knob circle in the middle of each.
            for (int k = 0; k <= 1; ++k) {
                const double ex = (c + k) * cw, ey = (r + k) * ch;
                const double dxEdge = std::fabs(x + 0.5 - ex), dyEdge = std::fabs(y + 0.5 - ey);
                const bool innerX = c + k > 0 && c + k < cols, innerY = r + k > 0 && r + k < rows;
                if (innerX) {
                    const double kx = ex + flip[(size_t(r) * (cols + 1) + size_t(c + k)) * 2] * knob * cw * 0.6;
                    const double ky = (r + 0.5) * ch;
                    const double ring = std::fabs(std::hypot(x + 0.5 - kx, y + 0.5 - ky) - knob * cw * 0.6);
                    d = std::min(d, std::fabs(y + 0.5 - ky) < knob * ch * 0.5 ? ring : std::min(dxEdge, ring));
                }
                if (innerY) {
                    const double ky = ey + flip[(size_t(r + k) * (cols + 1) + size_t(c)) * 2 + 1] * knob * ch * 0.6;
                    const double kx = (c + 0.5) * cw;
                    const double ring = std::fabs(std::hypot(x + 0.5 - kx, y + 0.5 - ky) - knob * ch * 0.6);
                    d = std::min(d, std::fabs(x + 0.5 - kx) < knob * cw * 0.5 ? ring : std::min(dyEdge, ring));
                }
            }
            height[size_t(y) * size_t(w) + size_t(x)] =
                smooth(0.0, groove * 2.0, d) + 0.1 * grain.at(double(x) / w, double(y) / h);
        }
    return slopeMap(height, w, h, false);
}

} // namespace texgen
