// Light pictures, black wherever there is no light: light leaks, rays, glows,
// lit borders, fireworks and spots.
#include "texgen_families.h"

namespace texgen {

namespace {

// Adds light of a colour, clamped when stored.
Rgb add(const Rgb& a, const Rgb& b, double f) { return Rgb{a.r + b.r * f, a.g + b.g * f, a.b + b.b * f}; }

} // namespace

// Light leaks: warm blobs of light entering from the edges.
std::vector<uint16_t> leakTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    struct Blob {
        double x, y, r;
        Rgb c;
    };
    std::vector<Blob> blobs(2 + size_t(rng.below(3)));
    for (Blob& b : blobs) {
        const int side = rng.below(4);
        const double t = rng.unit();
        b = Blob{side == 0 ? 0.0 : side == 1 ? 1.0 : t, side == 2 ? 0.0 : side == 3 ? 1.0 : t, rng.range(0.15, 0.45),
                 hueColour(rng.range(-0.05, 0.15), rng.range(0.5, 1.0))};
    }
    Canvas c(e);
    c.fill([&](double u, double v) {
        Rgb l;
        for (const Blob& b : blobs)
            l = add(l, b.c, smooth(b.r, 0.0, std::hypot(u - b.x, v - b.y)));
        return l;
    });
    return c.texels;
}

// Rays of light falling from a point outside the picture, in beams of varying width.
std::vector<uint16_t> rayTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double ox = rng.range(-0.3, 1.3), oy = rng.range(-0.5, -0.1);
    const int beams = 5 + rng.below(10);
    std::vector<double> phase(size_t(beams) * 2);
    for (double& p : phase)
        p = rng.unit() * 2.0 * kPi;
    const Rgb tint = hueColour(rng.range(0.05, 0.2), rng.range(0.0, 0.5));
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double a = std::atan2(v - oy, u - ox), dist = std::hypot(u - ox, v - oy);
        double s = 0.0;
        for (int k = 0; k < beams; ++k)
            s += std::pow(std::max(0.0, std::sin(a * (3 + k) + phase[size_t(k)])), 12.0) / beams * 3.0;
        return scale(tint, s * smooth(1.6, 0.2, dist));
    });
    return c.texels;
}

// A glow: a coloured light fading from the middle to black before the edges.
std::vector<uint16_t> glowTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const Rgb core = hueColour(rng.unit(), rng.range(0.2, 0.9));
    const double reach = rng.range(0.5, 0.95), falloff = rng.range(1.5, 4.0);
    const int rays = rng.below(2) ? 4 + 2 * rng.below(4) : 0;
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double x = u * 2.0 - 1.0, y = v * 2.0 - 1.0, r = std::hypot(x, y) / reach;
        double s = std::pow(std::max(0.0, 1.0 - r), falloff);
        if (rays > 0)
            s += 0.4 * std::pow(std::fabs(std::cos(rays * 0.5 * std::atan2(y, x))), 40.0) * std::max(0.0, 1.0 - r);
        return scale(core, s);
    });
    return c.texels;
}

// Light along the picture's borders, black in the middle.
std::vector<uint16_t> borderLightTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const Rgb tint = hueColour(rng.unit(), rng.range(0.0, 0.8));
    const double width = rng.range(0.05, 0.25);
    const TileNoise flicker(rng, 8, 3);
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double d = std::min({u, v, 1.0 - u, 1.0 - v});
        return scale(tint, smooth(width, 0.0, d) * (0.6 + 0.6 * flicker.at(u, v)));
    });
    return c.texels;
}

// Fireworks: a few bursts of glowing sparks radiating from their centres.
std::vector<uint16_t> fireworkTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    struct Burst {
        double x, y, r;
        int sparks;
        double turn;
        Rgb c;
    };
    std::vector<Burst> bursts(1 + size_t(rng.below(3)));
    for (Burst& b : bursts)
        b = Burst{rng.range(0.25, 0.75), rng.range(0.25, 0.75), rng.range(0.15, 0.3), 12 + rng.below(30),
                  rng.unit(), hueColour(rng.unit(), rng.range(0.5, 1.0))};
    Canvas c(e);
    c.fill([&](double u, double v) {
        Rgb l;
        for (const Burst& b : bursts) {
            const double dx = u - b.x, dy = v - b.y, r = std::hypot(dx, dy) / b.r;
            if (r >= 1.0)
                continue;
            const double a = std::atan2(dy, dx) / (2.0 * kPi) * b.sparks + b.turn;
            const double off = std::fabs(a - std::round(a)) * 2.0 * kPi * r * b.r / b.sparks * c.w;
            const double spark = smooth(2.0, 0.0, off) * r * (1.0 - r) * 4.0;
            l = add(l, b.c, spark + 0.15 * std::exp(-r * 6.0));
        }
        return l;
    });
    return c.texels;
}

// A spotlight: an oval pool of light with a soft edge on black.
std::vector<uint16_t> spotTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double cx = rng.range(0.35, 0.65), cy = rng.range(0.35, 0.65);
    const double rx = rng.range(0.2, 0.4), ry = rng.range(0.2, 0.4), soft = rng.range(0.1, 0.5);
    const Rgb tint = hueColour(rng.range(0.08, 0.6), rng.range(0.0, 0.4));
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double d = std::hypot((u - cx) / rx, (v - cy) / ry);
        return scale(tint, smooth(1.0, 1.0 - soft, d));
    });
    return c.texels;
}

} // namespace texgen
