#include "texturegen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace texgen {
namespace {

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

private:
    uint64_t m_state;
};

uint64_t nameSeed(const std::string& name)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string numbered(const char* prefix, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%02d.dat", prefix, n);
    return buf;
}

uint16_t toSample(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return uint16_t(std::lround(v * 65535.0));
}

// ---- Apertures -------------------------------------------------------------------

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

std::vector<uint16_t> apertureTexels(const Aperture& a, const TextureEntry& e)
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

// ---- Chalk grains -----------------------------------------------------------------------

// One octave of tileable value noise: a lattice of cellsx x cellsy random values
// that wraps at the texture's edges, eased between lattice points.
struct GrainOctave {
    int cellsx, cellsy;
    double weight;
};

double easedLattice(const std::vector<double>& lattice, const GrainOctave& o, double u, double v)
{
    const double fu = std::floor(u), fv = std::floor(v);
    const int x0 = int(fu) % o.cellsx, y0 = int(fv) % o.cellsy;
    const int x1 = (x0 + 1) % o.cellsx, y1 = (y0 + 1) % o.cellsy;
    auto ease = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double a = ease(u - fu), b = ease(v - fv);
    auto at = [&](int x, int y) { return lattice[size_t(y) * size_t(o.cellsx) + size_t(x)]; };
    return (at(x0, y0) * (1.0 - a) + at(x1, y0) * a) * (1.0 - b) + (at(x0, y1) * (1.0 - a) + at(x1, y1) * a) * b;
}

// The grain of chalk type 1..4 (fine, coarse, streaked across, mottled), grey:
// bright where the chalk lies, dark in the pits of the board. The chalk drawing
// samples the green channel with wrap-around, so the grain tiles seamlessly.
std::vector<uint16_t> chalkTexels(const TextureEntry& e)
{
    static const std::vector<GrainOctave> kinds[4] = {
        {{64, 64, 0.5}, {128, 128, 0.3}, {256, 256, 0.2}},
        {{16, 16, 0.45}, {32, 32, 0.3}, {64, 64, 0.25}},
        {{8, 128, 0.4}, {16, 256, 0.35}, {64, 256, 0.25}},
        {{4, 4, 0.35}, {32, 32, 0.35}, {128, 128, 0.3}},
    };
    const std::vector<GrainOctave>& octaves = kinds[std::clamp(e.slot - 510, 0, 3)];
    Random rng(nameSeed(e.name));
    std::vector<std::vector<double>> lattices;
    for (const GrainOctave& o : octaves) {
        std::vector<double> l(size_t(o.cellsx) * size_t(o.cellsy));
        for (double& value : l)
            value = rng.unit();
        lattices.push_back(std::move(l));
    }
    std::vector<uint16_t> t(size_t(e.width) * size_t(e.height) * 3);
    for (int py = 0; py < e.height; ++py)
        for (int px = 0; px < e.width; ++px) {
            double g = 0.0;
            for (size_t k = 0; k < octaves.size(); ++k) {
                const GrainOctave& o = octaves[k];
                g += o.weight * easedLattice(lattices[k], o, double(px) * o.cellsx / e.width,
                                             double(py) * o.cellsy / e.height);
            }
            // Contrast around the middle, then mostly chalk with darker pits.
            const double c = std::clamp(0.5 + (g - 0.5) * 2.2, 0.0, 1.0);
            uint16_t* q = &t[(size_t(py) * size_t(e.width) + size_t(px)) * 3];
            q[0] = q[1] = q[2] = toSample(0.2 + 0.8 * std::pow(c, 0.6));
        }
    return t;
}

} // namespace

const std::vector<TextureEntry>& Catalogue()
{
    static const std::vector<TextureEntry> entries = [] {
        std::vector<TextureEntry> e;
        for (int n = 1; n <= 32; ++n)
            e.push_back(TextureEntry{numbered("an_Bokeh", n), 67 + n, 64, 64});
        for (int n = 1; n <= 18; ++n)
            e.push_back(TextureEntry{numbered("li_bokeh", n), 659 + n, 64, 64});
        e.push_back(TextureEntry{"2d_structure.dat", 2, 993, 993});
        e.push_back(TextureEntry{"2d_cubes.dat", 3, 512, 512});
        for (int n = 1; n <= 32; ++n)
            e.push_back(TextureEntry{numbered("2d_pbrush", n), 439 + n, 64, 64});
        for (int n = 1; n <= 4; ++n)
            e.push_back(TextureEntry{numbered("2d_theme", n), 539 + n, 384, 384});
        for (int n = 1; n <= 4; ++n)
            e.push_back(TextureEntry{numbered("2d_chalk", n), 509 + n, 512, 512, true});
        return e;
    }();
    return entries;
}

const TextureEntry* Find(const std::string& name)
{
    for (const TextureEntry& e : Catalogue())
        if (e.name == name)
            return &e;
    return nullptr;
}

std::vector<uint16_t> Texels(const TextureEntry& entry)
{
    if (entry.slot >= 68 && entry.slot <= 99)
        return apertureTexels(cameraApertures()[size_t(entry.slot - 68)], entry);
    if (entry.slot >= 660 && entry.slot <= 677)
        return apertureTexels(lightApertures()[size_t(entry.slot - 660)], entry);
    if (entry.slot >= 440 && entry.slot <= 471)
        return brushTexels(entry);
    if (entry.slot == 3)
        return cubeTexels(entry);
    if (entry.slot >= 540 && entry.slot <= 543)
        return themeTexels(entry);
    if (entry.slot >= 510 && entry.slot <= 513)
        return chalkTexels(entry);
    return reliefTexels(entry);
}

std::vector<uint8_t> FileBytes(const TextureEntry& entry)
{
    const std::vector<uint16_t> t = Texels(entry);
    std::vector<uint8_t> bytes(t.size() * 2);
    for (size_t i = 0; i < t.size(); ++i) {
        bytes[2 * i] = uint8_t(t[i] & 0xff);
        bytes[2 * i + 1] = uint8_t(t[i] >> 8);
    }
    return bytes;
}

bool WriteTexture(const std::string& folder, const TextureEntry& entry, std::string& error)
{
    const std::string path = folder + "/" + entry.name;
    const std::vector<uint8_t> bytes = FileBytes(entry);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && std::fclose(f) != 0)
        ok = false;
    if (!ok)
        error = path + ": cannot be written";
    return ok;
}

} // namespace texgen
