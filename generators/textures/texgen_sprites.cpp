// Sprites: the brush dabs, the cube sheet, soap bubbles, the snow atlas, the moon
// disc and the dust tiles.
#include "texgen_families.h"

namespace texgen {

// ---- Brushes -------------------------------------------------------------------

// A brush dab: a tilted ellipse with a soft rim, streaked by bristles along its
// long axis and frayed at the ends. The opacity (0 .. 1) is in all three samples;
// the brush strokes read the green sample's high byte.
std::vector<uint16_t> brushTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double angle = rng.unit() * kPi;
    const double along = 0.75 + 0.2 * rng.unit(), across = 0.35 + 0.5 * rng.unit();
    const double softness = 0.1 + 0.3 * rng.unit();
    std::vector<double> bristles(24);
    for (double& b : bristles)
        b = 0.45 + 0.55 * rng.unit();
    const double ca = std::cos(angle), sa = std::sin(angle);
    std::vector<uint16_t> t(size_t(e.width) * size_t(e.height) * 3);
    for (int py = 0; py < e.height; ++py)
        for (int px = 0; px < e.width; ++px) {
            const double x = (px + 0.5) / e.width * 2.0 - 1.0, y = (py + 0.5) / e.height * 2.0 - 1.0;
            const double u = (x * ca + y * sa) / along, v = (y * ca - x * sa) / across;
            const double d = std::sqrt(u * u + v * v);
            const double rim = std::clamp((1.0 - d) / softness, 0.0, 1.0);
            const int lane = std::clamp(int((v + 1.0) * 0.5 * double(bristles.size())), 0, int(bristles.size()) - 1);
            const uint16_t s = toSample(rim * bristles[size_t(lane)]);
            uint16_t* q = &t[(size_t(py) * size_t(e.width) + size_t(px)) * 3];
            q[0] = q[1] = q[2] = s;
        }
    return t;
}

// ---- Cube sprites -------------------------------------------------------------------

// Eight cube sprites stacked in bands of 64 rows, size s = 1..8 in band s - 1: a
// hexagon 2 (2s + 1) pixels wide seen from above, its top face lit, its left face
// plain and its right face shaded. Samples are shading factors times 65535 / 1.5;
// red 0 marks texels outside the cube.
std::vector<uint16_t> cubeTexels(const TextureEntry& e)
{
    const uint16_t top = toSample(1.25 / 1.5), left = toSample(0.95 / 1.5), right = toSample(0.65 / 1.5);
    std::vector<uint16_t> t(size_t(e.width) * size_t(e.height) * 3, 0);
    for (int s = 1; s <= 8 && 64 * s <= e.height; ++s) {
        const double a = 2.0 * s + 1.0;
        for (int py = 0; py < 64; ++py)
            for (int px = 0; px < e.width && px < 64; ++px) {
                const double dx = px + 0.5 - a, dy = py + 0.5 - a;
                if (std::fabs(dx) > a || std::fabs(dy) > a - 0.5 * std::fabs(dx))
                    continue;
                const uint16_t f = dy < -0.5 * std::fabs(dx) ? top : dx < 0.0 ? left : right;
                uint16_t* q = &t[(size_t(64 * (s - 1) + py) * size_t(e.width) + size_t(px)) * 3];
                q[0] = f;
                q[1] = uint16_t(f - f / 16);
                q[2] = uint16_t(f - f / 8);
            }
    }
    return t;
}


// ---- Bubbles -------------------------------------------------------------------

// A soap bubble on black: a faint body, a bright coloured rim and a highlight.
std::vector<uint16_t> bubbleTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double hue = rng.unit(), radius = rng.range(0.8, 0.95);
    const double hx = rng.range(-0.45, -0.25), hy = rng.range(-0.45, -0.25);
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double x = u * 2.0 - 1.0, y = v * 2.0 - 1.0, q = std::hypot(x, y) / radius;
        if (q >= 1.0)
            return Rgb{};
        const double rim = std::pow(q, 6.0) * smooth(1.0, 0.96, q);
        const double spot = std::exp(-(std::pow(x - hx, 2) + std::pow(y - hy, 2)) / 0.01);
        const Rgb tint = hueColour(hue + 0.3 * q, 0.5);
        const double body = 0.08 + 0.8 * rim;
        return Rgb{tint.r * body + spot, tint.g * body + spot, tint.b * body + spot};
    });
    return c.texels;
}

// ---- Snow -------------------------------------------------------------------

namespace {

// A six-armed flake of radius 1 with side branches, brightness 0..1 at (x, y).
double flakeAt(double x, double y, double turn, int branches, double thick)
{
    const double r = std::hypot(x, y);
    if (r >= 1.0)
        return 0.0;
    double a = std::atan2(y, x) + turn;
    a -= (kPi / 3.0) * std::floor(a / (kPi / 3.0));
    a = std::min(a, kPi / 3.0 - a); // distance to the nearest arm, angle
    const double ax = r * std::cos(a), ay = r * std::sin(a);
    double d = ay; // distance to the arm
    for (int b = 1; b <= branches; ++b) {
        const double at = double(b) / (branches + 1);
        const double len = 0.35 * (1.0 - at);
        // A branch leaves the arm at 60 degrees.
        const double bx = ax - at, by = ay;
        const double t = std::clamp(bx * 0.5 + by * 0.866, 0.0, len);
        d = std::min(d, std::hypot(bx - t * 0.5, by - t * 0.866));
    }
    return smooth(thick, thick * 0.4, d) * smooth(1.0, 0.9, r);
}

} // namespace

// The snow atlas: 8 x 10 flakes of 64 x 64, each a flake of its own, and beside
// them a column of 64 holding a round soft mask per row.
std::vector<uint16_t> snowTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    constexpr int kCell = 64;
    const int cols = e.width / kCell - 1, rows = e.height / kCell;
    struct Flake {
        double turn, thick, size;
        int branches;
    };
    std::vector<Flake> flakes(size_t(cols) * size_t(rows));
    for (Flake& f : flakes)
        f = Flake{rng.unit(), rng.range(0.04, 0.09), rng.range(0.6, 0.95), 1 + rng.below(4)};
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double px = u * c.w, py = v * c.h;
        const int col = int(px / kCell), row = std::min(rows - 1, int(py / kCell));
        const double x = (px - col * kCell) / (kCell / 2.0) - 1.0, y = (py - row * kCell) / (kCell / 2.0) - 1.0;
        if (col >= cols) {
            const double m = smooth(1.0, 0.6, std::hypot(x, y));
            return Rgb{m, m, m};
        }
        const Flake& f = flakes[size_t(row) * size_t(cols) + size_t(col)];
        const double s = flakeAt(x / f.size, y / f.size, f.turn, f.branches, f.thick);
        return Rgb{s, s, s};
    });
    return c.texels;
}

// ---- Moon -------------------------------------------------------------------

// The full moon on black: a lit disc darkening at the limb, with maria and craters.
std::vector<uint16_t> moonTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const TileNoise maria(rng, 4, 4);
    struct Crater {
        double x, y, r;
    };
    std::vector<Crater> craters(60);
    for (Crater& k : craters) {
        const double a = rng.unit() * 2.0 * kPi, d = 0.9 * std::sqrt(rng.unit());
        k = Crater{d * std::cos(a), d * std::sin(a), 0.01 + 0.07 * std::pow(rng.unit(), 3.0)};
    }
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double x = (u * 2.0 - 1.0) / 0.92, y = (v * 2.0 - 1.0) / 0.92, r = std::hypot(x, y);
        if (r >= 1.0)
            return Rgb{};
        double lum = 0.75 - 0.35 * smooth(0.45, 0.7, maria.at(u, v));
        for (const Crater& k : craters) {
            const double d = std::hypot(x - k.x, y - k.y) / k.r;
            if (d < 1.2)
                lum += d < 1.0 ? -0.08 * (1.0 - d) : 0.1 * (1.2 - d) / 0.2;
        }
        lum *= 0.55 + 0.45 * std::sqrt(1.0 - r * r);
        lum *= smooth(1.0, 0.995, r);
        return Rgb{lum, lum * 0.98, lum * 0.93};
    });
    return c.texels;
}

// ---- Dust -------------------------------------------------------------------

// Dust: 4 x 4 tiles of 128 x 128 on white, one dark particle in each (a speck,
// a hair or a fibre), so the clean paper stays above 64999 in green.
std::vector<uint16_t> dustTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    constexpr int kTile = 128;
    const int cols = std::max(1, e.width / kTile), rows = std::max(1, e.height / kTile);
    struct Particle {
        int kind;
        double x, y, size, angle, bend, depth;
    };
    std::vector<Particle> parts(size_t(cols) * size_t(rows));
    for (Particle& p : parts)
        p = Particle{rng.below(3), rng.range(0.35, 0.65), rng.range(0.35, 0.65), rng.range(0.03, 0.3),
                     rng.unit() * kPi, rng.range(-2.0, 2.0), rng.range(0.3, 0.9)};
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double px = u * c.w, py = v * c.h;
        const int col = std::min(cols - 1, int(px / kTile)), row = std::min(rows - 1, int(py / kTile));
        const Particle& p = parts[size_t(row) * size_t(cols) + size_t(col)];
        const double x = (px - col * kTile) / kTile - p.x, y = (py - row * kTile) / kTile - p.y;
        const double a = x * std::cos(p.angle) + y * std::sin(p.angle);
        const double b = y * std::cos(p.angle) - x * std::sin(p.angle);
        double d; // distance to the particle, in tile widths
        if (p.kind == 0) {
            d = std::hypot(x, y) - p.size * 0.15;
        } else {
            // A hair (thin) or a fibre (thicker), bent along a parabola.
            const double along = std::clamp(a, -p.size, p.size);
            d = std::hypot(a - along, b - p.bend * along * along) - (p.kind == 1 ? 0.002 : 0.006);
        }
        const double ink = p.depth * smooth(0.004, 0.0, d);
        const double s = 1.0 - ink;
        return Rgb{s, s, s};
    });
    return c.texels;
}

} // namespace texgen
