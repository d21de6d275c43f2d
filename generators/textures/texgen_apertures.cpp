// The lens apertures of the bokeh kernels: discs, blade polygons, stars, moulded
// and mirror lenses, the shape in every sample, specks of dust on the glass.
#include "texgen_families.h"

namespace texgen {
namespace {

enum class Outline { Disc, Polygon, Star };

// One aperture design; radii are fractions of the texture's half width.
struct Aperture {
    Outline outline = Outline::Disc;
    int blades = 0;          // polygon sides or star points
    float roundness = 0.f;   // polygon: 0 straight blades .. 1 circle
    float inner = 0.5f;      // star: radius of the notches
    float radius = 0.9f;
    float soft = 0.f;        // width of a soft edge (0: hard)
    float rim = 0.f;         // brightness added at the edge
    float rimWidth = 0.1f;
    int onion = 0;           // concentric rings of a moulded lens
    float hole = 0.f;        // dark centre of a mirror lens
    float clip = 0.f;        // cat's eye: cut by a second disc shifted this far
};

Aperture disc(float radius, float soft = 0.f) { return Aperture{Outline::Disc, 0, 0.f, 0.5f, radius, soft}; }
Aperture polygon(int n, float roundness = 0.f, float rim = 0.f)
{
    Aperture a{Outline::Polygon, n, roundness};
    a.rim = rim;
    return a;
}
Aperture star(int n, float inner, float soft = 0.f)
{
    Aperture a{Outline::Star, n, 0.f, inner};
    a.soft = soft;
    return a;
}
Aperture ringed(Aperture a, float rim, float width)
{
    a.rim = rim;
    a.rimWidth = width;
    return a;
}
Aperture onion(int rings, float soft = 0.f)
{
    Aperture a = disc(0.9f, soft);
    a.onion = rings;
    return a;
}
Aperture mirror(float hole)
{
    Aperture a = disc(0.9f, 0.05f);
    a.hole = hole;
    return a;
}
Aperture catsEye(float shift)
{
    Aperture a = disc(0.88f);
    a.clip = shift;
    return a;
}

// The 32 camera apertures: discs, blade polygons of five to nine blades, rounded
// blades, soft and ringed discs, stars, moulded and mirror lenses.
std::vector<Aperture> cameraApertures()
{
    std::vector<Aperture> a = {disc(0.92f), disc(0.75f), disc(0.9f, 0.35f), disc(0.9f, 0.8f)};
    for (int n = 5; n <= 9; ++n)
        a.push_back(polygon(n));
    for (int n = 5; n <= 9; ++n)
        a.push_back(polygon(n, 0.5f));
    a.push_back(ringed(disc(0.9f), 0.6f, 0.08f));
    a.push_back(ringed(disc(0.9f), 1.0f, 0.08f));
    a.push_back(ringed(disc(0.9f), 0.6f, 0.15f));
    a.push_back(ringed(disc(0.85f, 0.1f), 1.0f, 0.15f));
    for (int n = 5; n <= 9; ++n)
        a.push_back(star(n, 0.45f));
    a.push_back(ringed(polygon(5), 0.8f, 0.1f));
    a.push_back(ringed(polygon(6), 0.8f, 0.1f));
    a.push_back(ringed(polygon(8), 0.8f, 0.1f));
    a.push_back(onion(3));
    a.push_back(onion(5));
    a.push_back(onion(8, 0.1f));
    a.push_back(mirror(0.5f));
    a.push_back(star(6, 0.35f, 0.3f));
    a.push_back(catsEye(0.35f));
    return a;
}

// The 18 apertures of the light bokeh: softer and brighter at the rim.
std::vector<Aperture> lightApertures()
{
    std::vector<Aperture> a = {disc(0.9f, 0.15f), ringed(disc(0.9f), 1.0f, 0.1f), disc(0.9f, 0.6f)};
    for (int n = 5; n <= 9; ++n)
        a.push_back(ringed(polygon(n, 0.3f), 0.5f, 0.1f));
    for (int n = 5; n <= 9; ++n)
        a.push_back(star(n, 0.3f, 0.2f));
    a.push_back(onion(4));
    a.push_back(onion(6));
    a.push_back(onion(9));
    a.push_back(mirror(0.4f));
    a.push_back(ringed(polygon(6), 1.0f, 0.12f));
    return a;
}

// Radius of the outline in direction theta, as a fraction of the aperture radius.
double outlineRadius(const Aperture& a, double theta)
{
    switch (a.outline) {
    case Outline::Disc:
        return 1.0;
    case Outline::Polygon: {
        const double sector = 2.0 * kPi / a.blades;
        const double t = theta - sector * std::floor(theta / sector) - sector / 2;
        const double r = std::cos(kPi / a.blades) / std::cos(t);
        return r + (1.0 - r) * a.roundness;
    }
    case Outline::Star: {
        const double w = 0.5 + 0.5 * std::cos(a.blades * theta);
        return a.inner + (1.0 - a.inner) * w * w;
    }
    }
    return 1.0;
}

struct Speck {
    double x, y, r, depth;
};

// Brightness (0..1) of the aperture at (x, y), in units of the texture's half width
// about its centre, turned by phi; specks are dust on the lens.
double apertureAt(const Aperture& a, double phi, const std::vector<Speck>& specks, double x, double y)
{
    const double rho = std::hypot(x, y);
    const double theta = std::atan2(y, x) - phi;
    const double q = rho / (a.radius * outlineRadius(a, theta));
    if (q >= 1.0)
        return 0.0;
    double v = 1.0;
    if (a.soft > 0.f) {
        const double s = std::clamp((1.0 - q) / a.soft, 0.0, 1.0);
        v = s * s * (3.0 - 2.0 * s);
    }
    if (a.rim > 0.f) {
        const double e = (1.0 - q) / a.rimWidth;
        v = (v + a.rim * std::exp(-e * e) * v) / (1.0 + a.rim);
    }
    if (a.onion > 0)
        v *= 0.85 + 0.15 * std::cos(q * a.onion * 2.0 * kPi);
    if (a.hole > 0.f)
        v *= std::clamp((q - a.hole) / 0.05, 0.0, 1.0);
    if (a.clip > 0.f) {
        const double cx = a.clip * std::cos(phi), cy = a.clip * std::sin(phi);
        if (std::hypot(x - cx, y - cy) >= a.radius)
            return 0.0;
    }
    for (const Speck& s : specks)
        if (std::hypot(x - s.x, y - s.y) < s.r)
            v *= s.depth;
    return v;
}

} // namespace

static std::vector<uint16_t> apertureTexels(const Aperture& a, const TextureEntry& e)
{
    Random rng(nameSeed(e.name));
    const int sides = a.outline == Outline::Disc ? 1 : a.blades;
    const double phi = rng.unit() * 2.0 * kPi / sides;
    std::vector<Speck> specks(3 + rng.next() % 4);
    for (Speck& s : specks) {
        const double r = 0.7 * a.radius * std::sqrt(rng.unit()), t = rng.unit() * 2.0 * kPi;
        s = Speck{r * std::cos(t), r * std::sin(t), (1.0 + rng.unit()) / (e.width / 2.0), 0.6 + 0.25 * rng.unit()};
    }
    // 4 x 4 samples per texel smooth the outline.
    constexpr int kSub = 4;
    const double half = e.width / 2.0;
    std::vector<uint16_t> t(size_t(e.width) * size_t(e.height) * 3);
    for (int py = 0; py < e.height; ++py)
        for (int px = 0; px < e.width; ++px) {
            double sum = 0.0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const double x = (px + (sx + 0.5) / kSub - half) / half;
                    const double y = (py + (sy + 0.5) / kSub - e.height / 2.0) / half;
                    sum += apertureAt(a, phi, specks, x, y);
                }
            const uint16_t s = toSample(sum / (kSub * kSub));
            uint16_t* p = &t[(size_t(py) * size_t(e.width) + size_t(px)) * 3];
            p[0] = p[1] = p[2] = s;
        }
    return t;
}

std::vector<uint16_t> cameraApertureTexels(const TextureEntry& e)
{
    static const std::vector<Aperture> designs = cameraApertures();
    return apertureTexels(designs[size_t(e.index) % designs.size()], e);
}

std::vector<uint16_t> lightApertureTexels(const TextureEntry& e)
{
    static const std::vector<Aperture> designs = lightApertures();
    return apertureTexels(designs[size_t(e.index) % designs.size()], e);
}

} // namespace texgen
