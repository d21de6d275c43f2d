// The classifiers of scene structure detection, as constant tables.
//
// A scene type (1..7) has three classes. A class enters only when the pixel's
// colour direction meets its condition; it then scores each of its colour
// prototypes as proximity(distance to the prototype) x luminance factor x edge
// factor and keeps the best. The pixel goes to the first class scoring at least
// 0.05 and not below the other two, else to the rest map 3. The feature types
// (8..10) score three targets of one feature and may set several maps on a tie.
#include "engine/analysis/MP_structure.h"

#include <algorithm>
#include <cmath>

namespace {

struct Colour {
    float r, g, b;
};

// Colour prototypes: unit-length directions of typical scene colours.
constexpr Colour kGreen1{0.5647059f, 0.74509805f, 0.21568628f};
constexpr Colour kGreen2{0.5803922f, 0.68235296f, 0.44705883f};
constexpr Colour kGreen3{0.6039216f, 0.6431373f, 0.47843137f};
constexpr Colour kBlue1{0.42745098f, 0.5647059f, 0.7058824f};
constexpr Colour kBlue2{0.039215688f, 0.4745098f, 0.87058824f};
constexpr Colour kBlue3{0.007843138f, 0.22745098f, 0.94509804f};
constexpr Colour kGrey{0.5764706f, 0.5764706f, 0.5764706f};
constexpr Colour kBlueGrey{0.54509807f, 0.5764706f, 0.6117647f};
constexpr Colour kWarm1{0.7372549f, 0.5254902f, 0.41960785f};
constexpr Colour kWarm2{0.9607843f, 0.2627451f, 0.13333334f};
constexpr Colour kSand1{0.627451f, 0.58431375f, 0.5176471f};
constexpr Colour kSand2{0.74509805f, 0.5294118f, 0.4117647f};
constexpr Colour kSand3{0.64705884f, 0.627451f, 0.44313726f};
constexpr Colour kRed{0.99607843f, 0.09019608f, 0.05490196f};
constexpr Colour kYellow{0.8117647f, 0.5882353f, 0.007843138f};
constexpr Colour kViolet{0.5921569f, 0.3254902f, 0.7372549f};
constexpr Colour kOlive{0.7058824f, 0.627451f, 0.3372549f};
constexpr Colour kOrange{0.84313726f, 0.45490196f, 0.29411766f};

enum class Entry { None, Green, Blue, Warm, Sand, SkyBlue, Neutral10, Neutral15, NeutralBlue15, Coloured10 };
// Proximity curves; the *Positive forms take a negative value as 0.
enum class Curve { A, B, C, D, DPositive };
enum class Lum { Target, Mid, MidOrHigh, OldTownGrey, Snow };
enum class Edge { Near005, Near010, Near015, Flat, BeachGrey };

struct Prototype {
    Colour c;
    float t = 0.5f; // luminance target; tolerance 1 - t
};

struct ClassSpec {
    Entry entry;
    Curve curve;
    Lum lum;
    Edge edge;
    int count;
    Prototype protos[5];
};

using Scene = ClassSpec[3];

constexpr Scene kScenes[7] = {
    {// landscape: green, blue, grey
     {Entry::Green, Curve::B, Lum::Target, Edge::Near015, 3, {{kGreen1}, {kGreen2}, {kGreen3}}},
     {Entry::Blue, Curve::A, Lum::Target, Edge::Near005, 3, {{kBlue1}, {kBlue2}, {kBlue3}}},
     {Entry::Neutral10, Curve::D, Lum::MidOrHigh, Edge::Near010, 2, {{kGrey}, {kBlueGrey}}}},
    {// old town: blue, warm, grey
     {Entry::Blue, Curve::A, Lum::Target, Edge::Near005, 3, {{kBlue1}, {kBlue2}, {kBlue3}}},
     {Entry::Warm, Curve::A, Lum::Target, Edge::Near015, 3, {{kWarm1, 0.7f}, {kWarm1, 0.6f}, {kWarm2, 0.5f}}},
     {Entry::Neutral10, Curve::DPositive, Lum::OldTownGrey, Edge::Flat, 1, {{kGrey}}}},
    {// beach: sand, blue, grey
     {Entry::Sand, Curve::C, Lum::Target, Edge::Near015, 3, {{kSand1, 0.7f}, {kSand2, 0.5f}, {kSand3, 0.8f}}},
     {Entry::Blue, Curve::A, Lum::Target, Edge::Near005, 3, {{kBlue1}, {kBlue2}, {kBlue3}}},
     {Entry::NeutralBlue15, Curve::D, Lum::MidOrHigh, Edge::BeachGrey, 2, {{kGrey}, {kBlueGrey}}}},
    {// flowers: blue, coloured, green
     {Entry::Blue, Curve::A, Lum::Target, Edge::Near005, 3, {{kBlue1}, {kBlue2}, {kBlue3}}},
     {Entry::Coloured10,
      Curve::A,
      Lum::Target,
      Edge::Near010,
      4,
      {{kRed, 0.5f}, {kYellow, 0.6f}, {kViolet, 0.5f}, {kOlive, 0.5f}}},
     {Entry::Green, Curve::A, Lum::Mid, Edge::Flat, 3, {{kGreen1}, {kGreen2}, {kGreen3}}}},
    {// forest: green, coloured, sky
     {Entry::Green,
      Curve::A,
      Lum::Target,
      Edge::Flat,
      5,
      {{kGreen1, 0.5f}, {kGreen1, 0.2f}, {kGreen2, 0.5f}, {kGreen3, 0.5f}, {kOlive, 0.6f}}},
     {Entry::Coloured10, Curve::A, Lum::Target, Edge::Near010, 3, {{kRed, 0.5f}, {kYellow, 0.6f}, {kOrange, 0.4f}}},
     {Entry::None, Curve::A, Lum::Target, Edge::Near005, 4, {{kBlue1}, {kBlue2}, {kBlue3}, {kGrey, 0.9f}}}},
    {// desert: warm, green, sky
     {Entry::Warm, Curve::A, Lum::Target, Edge::Near015, 3, {{kWarm1, 0.7f}, {kWarm1, 0.6f}, {kWarm2, 0.5f}}},
     {Entry::Green, Curve::B, Lum::Target, Edge::Near015, 3, {{kGreen1}, {kGreen2}, {kGreen3}}},
     {Entry::None, Curve::A, Lum::Target, Edge::Near005, 4, {{kBlue1}, {kBlue2}, {kBlue3}, {kGrey, 0.9f}}}},
    {// snowy mountains: snow, blue, green
     {Entry::Neutral15, Curve::DPositive, Lum::Snow, Edge::Near010, 2, {{kGrey}, {kBlueGrey}}},
     {Entry::SkyBlue, Curve::A, Lum::Mid, Edge::Flat, 3, {{kBlue1}, {kBlue2}, {kBlue3}}},
     {Entry::Green, Curve::C, Lum::Mid, Edge::Flat, 3, {{kGreen1}, {kGreen2}, {kGreen3}}}},
};

bool Neutral(const Colour& c, float bound)
{
    return std::fabs(c.r - c.g) < bound && std::fabs(c.r - c.b) < bound && std::fabs(c.g - c.b) < bound;
}

bool Enters(Entry e, const Colour& c)
{
    switch (e) {
    case Entry::None: return true;
    case Entry::Green: return c.g > 0.8f * c.r && c.g > c.b;
    case Entry::Blue: return c.b > c.r && c.b > c.g;
    case Entry::Warm: return c.r > c.g && c.r > c.b;
    case Entry::Sand: return c.r > 0.95f * c.g && c.r > c.b;
    case Entry::SkyBlue: return c.b > 1.2f * c.r && c.b > 1.2f * c.g;
    case Entry::Neutral10: return Neutral(c, 0.1f);
    case Entry::Neutral15: return Neutral(c, 0.15f);
    case Entry::NeutralBlue15: return Neutral(c, 0.15f) && c.r < c.b;
    case Entry::Coloured10: return !Neutral(c, 0.1f);
    }
    return false;
}

float Distance(const Colour& a, const Colour& b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

float Proximity(Curve curve, float dist)
{
    const float a = 1.f - dist * 0.70710677f;
    switch (curve) {
    case Curve::A: return a;
    case Curve::B: return (a - 0.5f) * 2.f;
    case Curve::C: return (a - 0.75f) * 4.f;
    case Curve::D: return (a - 0.25f) / 0.75f;
    case Curve::DPositive: return std::max(0.f, (a - 0.25f) / 0.75f);
    }
    return 0.f;
}

// 1 - |target - x| / tolerance.
inline float Near(float target, float x, float tolerance) { return 1.f - std::fabs(target - x) / tolerance; }

float LumFactor(Lum lum, float t, float L)
{
    switch (lum) {
    case Lum::Target: return Near(t, L, 1.f - t);
    case Lum::Mid: return 1.f - 2.f * std::fabs(0.5f - L);
    case Lum::MidOrHigh: return std::max(1.f - 2.f * std::fabs(0.5f - L), Near(0.8f, L, 0.8f));
    case Lum::OldTownGrey:
        return std::max(std::max(Near(0.9f, L, 0.9f), 1.f - 2.f * std::fabs(0.5f - L)), Near(0.7f, L, 0.7f));
    case Lum::Snow:
        return std::max(std::max(Near(0.3f, L, 0.7f), 1.f - 2.f * std::fabs(0.5f - L)), Near(0.8f, L, 0.8f));
    }
    return 0.f;
}

// e(x) = 1 - |x - E| / (1 - x).
inline float EdgeNear(float x, float E) { return Near(x, E, 1.f - x); }

float EdgeFactor(Edge edge, float E)
{
    switch (edge) {
    case Edge::Near005: return EdgeNear(0.05f, E);
    case Edge::Near010: return EdgeNear(0.1f, E);
    case Edge::Near015: return EdgeNear(0.15f, E);
    case Edge::Flat: return 1.f - E;
    case Edge::BeachGrey: return std::max(Near(0.3f, E, 0.7f), EdgeNear(0.1f, E));
    }
    return 0.f;
}

float ClassScore(const ClassSpec& cls, float L, float E, const Colour& c)
{
    if (!Enters(cls.entry, c))
        return 0.f;
    const float ef = EdgeFactor(cls.edge, E);
    float best = 0.f;
    for (int i = 0; i < cls.count; ++i) {
        const Prototype& p = cls.protos[i];
        const float s = Proximity(cls.curve, Distance(c, p.c)) * LumFactor(cls.lum, p.t, L) * ef;
        best = i == 0 ? s : std::max(best, s);
    }
    return best;
}

constexpr float kQualifies = 0.05f;

// Scene types: the first qualifying class, else the rest map.
unsigned SceneClass(const Scene& scene, float L, float E, const Colour& c)
{
    float s[3];
    for (int k = 0; k < 3; ++k)
        s[k] = ClassScore(scene[k], L, E, c);
    for (int k = 0; k < 3; ++k)
        if (s[k] >= kQualifies && s[k] >= s[(k + 1) % 3] && s[k] >= s[(k + 2) % 3])
            return 1u << k;
    return 1u << 3;
}

// Feature types: every map whose score qualifies and is not below the others.
struct FeatureTargets {
    float target[3];
    float tolerance[3];
};
unsigned FeatureClasses(const FeatureTargets& f, float x, float scale)
{
    float s[3];
    for (int k = 0; k < 3; ++k)
        s[k] = Near(f.target[k], x, f.tolerance[k]) * scale;
    unsigned bits = 0;
    for (int k = 0; k < 3; ++k)
        if (s[k] >= kQualifies && s[k] >= s[(k + 1) % 3] && s[k] >= s[(k + 2) % 3])
            bits |= 1u << k;
    return bits;
}

} // namespace

unsigned MP_classifyStructurePixel(int type, float L, float E, float cr, float cg, float cb)
{
    const Colour c{cr, cg, cb};
    if (type >= 1 && type <= 7)
        return SceneClass(kScenes[type - 1], L, E, c);
    switch (type) {
    case 8: {
        static constexpr FeatureTargets kEdges{{0.2f, 0.1f, 0.05f}, {0.8f, 0.9f, 0.95f}};
        return FeatureClasses(kEdges, E, 1.f / (L + 0.001f));
    }
    case 9: {
        static constexpr FeatureTargets kLevels{{0.75f, 0.4f, 0.15f}, {0.75f, 0.6f, 0.85f}};
        return FeatureClasses(kLevels, L + 0.001f, 1.f);
    }
    case 10: {
        static constexpr FeatureTargets kColourfulness{{0.24f, 0.12f, 0.06f}, {0.76f, 0.88f, 0.94f}};
        return FeatureClasses(kColourfulness, Distance(c, kGrey) / 1.4142135f, 1.f);
    }
    default: return 0u;
    }
}
