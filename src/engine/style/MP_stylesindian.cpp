// Indian Summer: an HSV map that turns yellow and green hues towards orange and
// red, then a bloom and grain that run only when their sliders are above 0.001.
#include "engine/style/MP_stylesindian.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/style/MP_stylesteps.h"

namespace {

using namespace mp_styles;

constexpr float kGrainMask[6] = {0.3f, 0.8f, 1.f, 1.f, 0.8f, 0.3f};

// The bloom shapes its mask with kBloomMask, which falls to 0 at both ends, and the grain uses the
// raised ends of kGrainMask. Both steps are gated by the same letter that sets their strength.
constexpr S kIndianSummer[] = {
    bloom(25, MP_lin(0.f, 0.75f, L::G), kBloom5700, kBloomMask).onlyIf(L::G),
    // Unlike the other styles' hump, this mask keeps 30 % of the grain in black and white.
    curve(S(B::AddGrain).set(AddGrainRows::Grain, L::K).set(AddGrainRows::Smoothing, 0.1f), AddGrainRows::Mask,
          kGrainMask)
        .combo(AddGrainRows::Layer, 0.f, 100.f)
        .onlyIf(L::K),
};

// The map's offsets ride on letters S (saturation) and V (brightness).
void indianLetters(const MP_Params& p, MP_StyleLetters& out)
{
    setLetter(out, L::I, MP_value(p, StyleIndianSummerRows::Intensity));
    // Centring the slider makes 0.5 neutral. A slider at 1 gives 0.2 x (0.5 + 0.5) = 0.2, and one
    // at 0 gives -0.2, so the map receives offsets of at most a fifth of full scale.
    const float h = MP_value(p, StyleIndianSummerRows::Brightness) - 0.5f;
    const float s = MP_value(p, StyleIndianSummerRows::Saturation) - 0.5f;
    setLetter(out, L::V, 0.2f * (h + h));
    setLetter(out, L::S, 0.2f * (s + s));
    setLetter(out, L::K, MP_value(p, StyleIndianSummerRows::Grain));
    setLetter(out, L::G, MP_value(p, StyleIndianSummerRows::Glow));
}

// Hands the map only the letters I, S and V; K and G are read by the chain's own steps.
void indianMap(int32_t width, int32_t height, const float* source, float* tmp, const MP_StyleLetters& letters)
{
    MP_TaskMap_calcPixelStyleIndianSummer(width, height, source, tmp, letters[size_t(L::I)], letters[size_t(L::S)],
                                          letters[size_t(L::V)]);
}

// Truncates instead of rounding: 0.5 gives 32767. Values must lie in 0..1, because the narrowing
// cast wraps instead of clamping.
uint16_t sample(float v) { return uint16_t(int32_t(v * 65535.f)); }

} // namespace

void MP_TaskMap_calcPixelStyleIndianSummer(int32_t width, int32_t height, const float* source, float* destination,
                                           float intensity, float saturationOffset, float valueOffset)
{
    // The float pointers only carry the image: the data are three 16-bit samples per pixel,
    // without row padding.
    const uint16_t* in = reinterpret_cast<const uint16_t*>(source);
    uint16_t* out = reinterpret_cast<uint16_t*>(destination);
    const size_t pixels = size_t(width) * size_t(height);
    const float c = 1.5259021893143654e-05f;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* s = in + 3 * i;
        uint16_t* d = out + 3 * i;
        const float r = float(s[0]) * c, g = float(s[1]) * c, b = float(s[2]) * c;
        float V = std::max(std::max(g, r), b);
        const bool coloured = std::fabs(r - g) >= 0.05f || std::fabs(r - b) >= 0.05f || std::fabs(g - b) >= 0.05f;
        // Blue-dominant, near-black and near-grey pixels keep their samples.
        if (!(b < V && V >= 0.001f && coloured)) {
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
            continue;
        }
        const float C = V - std::min(std::min(r, g), b);
        const float dd = C > 0.f ? C : 0.001f;
        // The test above guarantees V >= 0.001, so this division is always defined.
        float S = dd / V;
        float h;
        // Exact comparison works because V is a copy of one channel. On a red-green tie both
        // formulas agree: (0.8, 0.8, 0.2) gives h = 1, which is 60 degrees.
        if (r == V)
            h = (g - b) / dd;
        else if (g == V)
            h = (b - r) / dd + 2.f;
        else
            h = (r - g) / dd + 4.f;
        // Red pixels with more blue than green come out negative: (1, 0, 0.5) gives -30, wrapped
        // to 330 degrees.
        float H = 60.f * h;
        if (H < 0.f)
            H = H + 360.f;
        float q;
        if (S > 0.1f && H >= 50.f && H < 130.f) {
            const float turn = intensity * H;
            // Faded in from nothing at 50 degrees to the full turn at 75.
            const float shift = H >= 75.f ? turn : turn * ((75.f - H) / -25.f + 1.f);
            // Dark pixels turn furthest and V = 1 does not turn at all. With H = 100, intensity
            // 0.5 and V = 0.75 the shift is 50 x 0.5, so H becomes 75. This must run before V
            // takes its offset.
            H = H - shift * std::sqrt(1.f - V);
            if (H < 0.f)
                H = H + 360.f;
            if (H >= 360.f)
                H = H - 360.f;
            V = std::min(std::max(V + valueOffset, 0.f), 1.f);
            // S and its complement q are limited together so that the rebuild below sees a
            // matching pair. Hues outside the turned range get neither offset.
            S = S + saturationOffset;
            if (S > 1.f) {
                S = 1.f;
                q = 0.f;
            } else if (S < 0.001f) {
                S = 0.001f;
                q = 0.999f;
            } else {
                q = 1.f - S;
            }
        } else {
            q = 1.f - S;
        }
        // Splits the hue into a sector j and a fraction f. H = 75 with S = 0.8 and V = 0.75 gives
        // j = 1 and f = 0.25, hence (0.6, 0.75, 0.15).
        const float sixth = H * 0.016666666f;
        const float j = std::floor(sixth);
        const float f = sixth - j;
        const float p = q * V;
        const float t = (1.f - (1.f - f) * S) * V;
        const float u = (1.f - S * f) * V;
        // Starts from the source colour, so a sector outside 0..5 leaves the pixel's colour as it
        // was.
        float rgb[3] = {r, g, b};
        switch (int32_t(j)) {
        case 0: rgb[0] = V, rgb[1] = t, rgb[2] = p; break;
        case 1: rgb[0] = u, rgb[1] = V, rgb[2] = p; break;
        case 2: rgb[0] = p, rgb[1] = V, rgb[2] = t; break;
        case 3: rgb[0] = p, rgb[1] = u, rgb[2] = V; break;
        case 4: rgb[0] = t, rgb[1] = p, rgb[2] = V; break;
        case 5: rgb[0] = V, rgb[1] = p, rgb[2] = u; break;
        default: break;
        }
        d[0] = sample(rgb[0]), d[1] = sample(rgb[1]), d[2] = sample(rgb[2]);
    }
}

// The share count is one above the two table steps; this style also supplies a map.
MP_STYLE_DEFINE(IndianSummer, kIndianSummer, 3, indianLetters, indianMap)
