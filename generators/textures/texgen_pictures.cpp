// Pictures: the mosaics' theme sheets, flags, motifs, tone fields, vignettes,
// frames and camera-obscura rooms.
#include "texgen_families.h"

namespace texgen {

// ---- Theme sheets ---------------------------------------------------------------------

// A theme sheet of the photo mosaics: 6 x 6 small pictures, each a colour of its
// own round the hue circle (shifted per sheet) with a lit disc and a shaded
// corner, so that the pictures differ in colour and in light.
std::vector<uint16_t> themeTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double shift = rng.unit();
    const int pw = e.width / 6, ph = e.height / 6;
    std::vector<uint16_t> t(size_t(e.width) * size_t(e.height) * 3);
    for (int py = 0; py < e.height; ++py)
        for (int px = 0; px < e.width; ++px) {
            const int c = std::min(5, px / pw), r = std::min(5, py / ph);
            const double hue = std::fmod((6 * r + c) / 36.0 + shift, 1.0) * 6.0;
            const double u = (px - c * pw + 0.5) / pw - 0.5, v = (py - r * ph + 0.5) / ph - 0.5;
            const double light = std::hypot(u + 0.1, v + 0.1) < 0.3 ? 1.0 : 0.55 + 0.4 * (u + v < 0.4 ? 1.0 : 0.2);
            const double sector = hue - std::floor(hue / 2.0) * 2.0;
            const double x = 1.0 - std::fabs(sector - 1.0);
            double rgb[3] = {0, 0, 0};
            const int h = int(hue);
            const double order[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
            for (int k = 0; k < 3; ++k)
                rgb[k] = (0.15 + 0.85 * order[h % 6][k]) * light;
            uint16_t* q = &t[(size_t(py) * size_t(e.width) + size_t(px)) * 3];
            for (int k = 0; k < 3; ++k)
                q[k] = toSample(rgb[k]);
        }
    return t;
}


// ---- Flags -------------------------------------------------------------------

// A flag filling the picture: bands across or down, a cross, a diagonal or a
// disc on a field, in colours of the usual flag palette.
std::vector<uint16_t> flagTexels(const TextureEntry& e)
{
    static const Rgb kPalette[] = {{0.8, 0.1, 0.15}, {1, 1, 1},       {0.0, 0.2, 0.55}, {0.0, 0.5, 0.25},
                                   {1, 0.8, 0.0},   {0.05, 0.05, 0.05}, {0.3, 0.6, 0.9}, {0.95, 0.45, 0.0}};
    Random rng(nameSeed(e.name));
    const int layout = rng.below(6);
    Rgb col[3];
    int used[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        int n;
        do
            n = rng.below(8);
        while (n == used[0] || n == used[1]);
        used[k] = n;
        col[k] = kPalette[n];
    }
    const double aspect = double(e.width) / e.height;
    Canvas c(e);
    c.fill([&](double u, double v) {
        switch (layout) {
        case 0:
            return col[std::min(2, int(v * 3))];
        case 1:
            return col[std::min(2, int(u * 3))];
        case 2: // a cross set towards the hoist
            return std::fabs(u * aspect - 0.4 * aspect) < 0.08 || std::fabs(v - 0.5) < 0.1 ? col[1] : col[0];
        case 3:
            return v < 1.0 - u ? col[0] : col[2];
        case 4:
            return std::hypot((u - 0.5) * aspect, v - 0.5) < 0.25 ? col[1] : col[0];
        default: // two bands and a triangle at the hoist
            return u < 0.4 * (1.0 - std::fabs(v * 2.0 - 1.0)) ? col[2] : col[v < 0.5 ? 0 : 1];
        }
    });
    return c.texels;
}

// ---- Motifs -------------------------------------------------------------------

// A landscape motif: a sky graded to the horizon, a sun, ranges of hills from
// near to far and a foreground, colours and light of their own per file.
std::vector<uint16_t> motifTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double hue = rng.unit(), horizon = rng.range(0.4, 0.65);
    const double sx = rng.range(0.15, 0.85), sy = rng.range(0.1, horizon - 0.1), sr = rng.range(0.03, 0.08);
    const Rgb skyTop = scale(hueColour(hue, 0.6), 0.5), skyLow = hueColour(hue + 0.08, 0.25);
    const Rgb land = scale(hueColour(hue + 0.35, 0.6), 0.6);
    const TileNoise ridge(rng, 4, 5), ground(rng, 16, 3);
    constexpr int kRanges = 3;
    Canvas c(e);
    c.fill([&](double u, double v) {
        Rgb col = mix(skyTop, skyLow, smooth(0.0, horizon, v));
        const double sun = std::hypot((u - sx) * c.w / c.h, v - sy);
        col = mix(col, Rgb{1, 0.95, 0.8}, smooth(sr, sr * 0.8, sun) + 0.3 * std::exp(-sun * 8.0));
        for (int k = 0; k < kRanges; ++k) {
            const double top = horizon - 0.15 + 0.12 * k + 0.15 * ridge.at(u, 0.2 + 0.3 * k);
            if (v > top)
                col = mix(scale(land, 0.5 + 0.25 * k), skyLow, 0.45 - 0.15 * k);
        }
        if (v > horizon + 0.25)
            col = scale(land, 0.7 + 0.3 * ground.at(u, v));
        return col;
    });
    return c.texels;
}

// ---- Tone fields -------------------------------------------------------------------

// A tone field: a smooth blend of two colours along a direction of its own, with a
// third colour glowing in one corner.
std::vector<uint16_t> toneTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const Rgb a = hueColour(rng.unit(), rng.range(0.2, 0.9)), b = scale(hueColour(rng.unit(), rng.range(0.2, 0.9)), 0.6);
    const Rgb g = hueColour(rng.unit(), 0.5);
    const double angle = rng.unit() * 2.0 * kPi, cx = rng.below(2), cy = rng.below(2);
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double t = 0.5 + (u - 0.5) * std::cos(angle) + (v - 0.5) * std::sin(angle);
        return mix(mix(a, b, std::clamp(t, 0.0, 1.0)), g, 0.5 * smooth(0.7, 0.0, std::hypot(u - cx, v - cy)));
    });
    return c.texels;
}

// ---- Vignettes -------------------------------------------------------------------

// A vignette: white in the middle darkening to black at the edges, round,
// oval or a rounded rectangle, softer or harder per file.
std::vector<uint16_t> vignetteTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const int shape = e.index % 3;
    const double inner = rng.range(0.3, 0.6), soft = rng.range(0.15, 0.5), exponent = 2.0 + 6.0 * rng.unit();
    const double ax = shape == 1 ? 1.0 : rng.range(0.8, 1.0), ay = shape == 1 ? rng.range(0.6, 0.85) : 1.0;
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double x = std::fabs(u * 2.0 - 1.0) / ax, y = std::fabs(v * 2.0 - 1.0) / ay;
        const double d = shape == 2 ? std::pow(std::pow(x, exponent) + std::pow(y, exponent), 1.0 / exponent)
                                    : std::hypot(x, y);
        const double s = smooth(inner + soft, inner, d);
        return Rgb{s, s, s};
    });
    return c.texels;
}

// ---- Frames -------------------------------------------------------------------

// A picture frame: a black border at the edge of the texture, the moulding (wood,
// gilt or plain, ridged across its width) and white where the photo shows.
std::vector<uint16_t> frameTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double border = rng.range(0.01, 0.03), width = rng.range(0.06, 0.14);
    const Rgb base = mix(hueColour(rng.range(0.05, 0.12), rng.range(0.3, 0.8)), Rgb{}, rng.range(0.2, 0.7));
    const int ridges = 1 + rng.below(4);
    const TileNoise grain(rng, 8, 4);
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double d = std::min({u, v, 1.0 - u, 1.0 - v}); // distance to the edge
        if (d < border)
            return Rgb{};
        if (d >= border + width)
            return Rgb{1, 1, 1};
        const double across = (d - border) / width;
        const double profile = 0.6 + 0.4 * std::sin(kPi * ridges * across);
        const bool sideways = std::min(u, 1.0 - u) < std::min(v, 1.0 - v);
        const double wood = 0.7 + 0.3 * grain.at(sideways ? u * 8.0 : u, sideways ? v : v * 8.0);
        return scale(base, profile * wood * 1.6);
    });
    return c.texels;
}

// ---- Camera obscura -------------------------------------------------------------------

// A camera-obscura room seen from its back: red the brightness on the walls, lit
// around the hole in the front wall, green the depth (0 near, 1 the far wall),
// blue the plaster's grain.
std::vector<uint16_t> obscuraTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const double back = rng.range(0.25, 0.45); // half size of the far wall
    const double hx = rng.range(-0.1, 0.1), hy = rng.range(-0.1, 0.05);
    const TileNoise plaster(rng, 16, 4);
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double x = u * 2.0 - 1.0, y = v * 2.0 - 1.0;
        const double m = std::max(std::fabs(x), std::fabs(y));
        // On the far wall inside the square, on a side wall outside it.
        const double depth = m <= back ? 1.0 : std::clamp((1.0 - m) / (1.0 - back), 0.0, 1.0);
        const double light = std::exp(-std::pow(std::hypot(x - hx, y - hy), 2) / 0.15) * (0.4 + 0.6 * depth);
        const double wallShade = m <= back ? 1.0 : (std::fabs(y) > std::fabs(x) ? (y > 0 ? 0.7 : 0.5) : 0.85);
        return Rgb{0.1 + 0.9 * light * wallShade, depth, plaster.at(u, v)};
    });
    return c.texels;
}

// ---- Fog -------------------------------------------------------------------

// Banks of fog: soft grey clouds, thicker towards the bottom.
std::vector<uint16_t> fogTexels(const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const TileNoise cloud(rng, 4, 5);
    const double density = rng.range(0.6, 1.0);
    Canvas c(e);
    c.fill([&](double u, double v) {
        const double s = density * smooth(0.3, 0.8, cloud.at(u, v)) * (0.6 + 0.4 * v);
        return Rgb{s, s, s};
    });
    return c.texels;
}

} // namespace texgen
