// The 32 layer blend modes, per channel in single precision.
//
// c0 is a channel of the base (the source, the layer below), ce the same channel
// of the effect (the layer above). The formulas are evaluated in the order they
// are written so that results do not drift between builds.
#include "engine/MP_blend.h"

#include <cmath>

namespace {

// Added to divisors so that a base or effect of exactly 0 or 1 does not divide by zero. It also
// shifts ordinary quotients a little: mode 25 with both operands 0.5 gives 0.5 / 0.501, about
// 0.998.
constexpr float kEps = 0.001f;

// The base picks the branch, and results may lie far outside 0..1: c0 = 0 with ce = 0 gives 1 - 1
// / 0.001 = -999. Mode 21 thresholds this raw value at 0.5.
inline float vividLight(float c0, float ce)
{
    return c0 <= 0.5f ? 1.f - (1.f - ce) / (2.f * c0 + kEps) : ce / (2.f * (1.f - c0) + kEps);
}

// One channel of the modes that treat the channels independently.
inline float channel(int32_t mode, float c0, float ce)
{
    switch (mode) {
    case 1: return c0 > ce ? c0 : ce;
    case 2: return c0 < ce ? c0 : ce;
    case 3: return c0 * ce;
    case 4: return (c0 + ce) * 0.5f;
    case 5: return std::sqrt(c0 * ce * (c0 + ce) * 0.5f);
    case 6: return c0 + 2.f * (ce - c0);
    case 7: return std::fabs(ce - c0);
    case 8: return 1.f - std::fabs(1.f - ce - c0);
    case 9: return 1.f - (1.f - c0) * (1.f - ce);
    case 10: return c0 + ce - 2.f * c0 * ce;
    // The smaller operand is squared and divided by the larger, so equal operands nearly reproduce
    // themselves.
    case 11: return c0 < ce ? c0 * c0 / (ce + kEps) : ce * ce / (c0 + kEps);
    case 12: {
        // Negative effects become 0 first, since the square root below would turn them into NaN.
        const float e = ce > 0.f ? ce : 0.f;
        // The base slides the result from e squared (c0 = 0) through e (c0 = 0.5) to the root of e
        // (c0 = 1).
        return c0 <= 0.5f ? e + (2.f * c0 - 1.f) * (e - e * e) : e + (2.f * c0 - 1.f) * (std::sqrt(e) - e);
    }
    // Both branches give ce at c0 = 0.5, so there is no step at the switch.
    case 13: return c0 <= 0.5f ? 2.f * c0 * ce : 1.f - 2.f * (1.f - c0) * (1.f - ce);
    case 14: return ce / (1.f - c0 + kEps);
    case 15: return 1.f - (1.f - ce) / (c0 + kEps);
    case 16: return c0 + ce;
    case 17: return c0 + ce - 1.f;
    case 18: return ce + 2.f * c0 - 1.f;
    case 19: return vividLight(c0, ce);
    // Limits ce to the window from 2 * c0 - 1 to 2 * c0: for c0 = 0.75 that is 0.5..1.5, so ce =
    // 0.2 becomes 0.5.
    case 20: {
        const float lo = 2.f * c0 - 1.f;
        if (ce < lo)
            return lo;
        const float hi = 2.f * c0;
        return ce < hi ? ce : hi;
    }
    case 21: return vividLight(c0, ce) < 0.5f ? 0.f : 1.f;
    case 22: return ce * ce / (1.f - c0 + kEps);
    case 23: {
        // An effect above 1 would make the divisor negative; the floor at 0 keeps it at least
        // kEps.
        const float d = 1.f - ce;
        return c0 * c0 / ((d > 0.f ? d : 0.f) + kEps);
    }
    case 24: {
        const float mn = c0 < ce ? c0 : ce;
        const float mx = c0 > ce ? c0 : ce;
        // Equals 1 - |c0 - ce|: 0.2 and 0.5 give 0.7.
        return mn - mx + 1.f;
    }
    case 25: return ce / (c0 + kEps);
    case 26: return std::sqrt(c0 * c0 * c0 + ce * ce * ce);
    case 27: return std::sqrt((c0 * c0 + ce * ce) * 0.5f);
    default: return ce;
    }
}

} // namespace

float3 MP_calcLayerMethod(int32_t mode, float3 base, float3 effect)
{
    switch (mode) {
    case 28: { // expand colour: each channel moves away from the effect's mean
        // With 0.333 a white effect has the mean 0.999, while mode 30 uses 0.33333; sharing one
        // constant would change stored looks.
        const float q = (effect.x + effect.y + effect.z) * 0.333f;
        // The base channel is what is compared with the mean: q = 0.5, base 0.7 and effect 0.6
        // give 0.7, where mode 29 gives 0.5.
        return float3{effect.x - 0.5f * (q - base.x), effect.y - 0.5f * (q - base.y),
                      effect.z - 0.5f * (q - base.z)};
    }
    case 29: { // compress colour: each channel moves toward it
        const float q = (effect.x + effect.y + effect.z) * 0.333f;
        return float3{effect.x + 0.5f * (q - base.x), effect.y + 0.5f * (q - base.y),
                      effect.z + 0.5f * (q - base.z)};
    }
    case 30: { // overlay chosen once per pixel by the effect's mean
        const float q = (effect.x + effect.y + effect.z) * 0.33333f;
        // One decision covers all three channels, so a bright channel of a dark effect is still
        // multiplied.
        if (q < 0.5f)
            return float3{2.f * base.x * effect.x, 2.f * base.y * effect.y, 2.f * base.z * effect.z};
        return float3{1.f - 2.f * (1.f - base.x) * (1.f - effect.x), 1.f - 2.f * (1.f - base.y) * (1.f - effect.y),
                      1.f - 2.f * (1.f - base.z) * (1.f - effect.z)};
    }
    case 31: // inverse add
        // The added term peaks at 0.25 for an effect of 0.5 and vanishes at 0 and 1.
        return float3{base.x + effect.x * (1.f - effect.x), base.y + effect.y * (1.f - effect.y),
                      base.z + effect.z * (1.f - effect.z)};
    default:
        if (mode < 1 || mode > 27)
            return effect;
        return float3{channel(mode, base.x, effect.x), channel(mode, base.y, effect.y),
                      channel(mode, base.z, effect.z)};
    }
}

// Maps combo position to mode number, each mode exactly once: position 3 holds mode 4.
const int32_t MP_layerComboOrder[MP_LAYER_MODE_COUNT] = {0,  1,  2,  4,  3,  5,  6,  26, 27, 30, 7,
                                                         8,  10, 31, 9,  12, 13, 18, 19, 20, 14, 15,
                                                         16, 17, 22, 23, 28, 29, 21, 11, 24, 25};

const char* MP_layerComboKey(int32_t mode)
{
    // Indexed by mode number, not by combo position.
    static const char* const keys[MP_LAYER_MODE_COUNT] = {
        "Blendmode Normal",
        "Blendmode Aufhellen",
        "Blendmode Abdunkeln",
        "Blendmode Multiplizieren",
        "Blendmode Durchschnitt",
        "Blendmode Länge",
        "Blendmode Doppelte Stärke",
        "Blendmode Differenz",
        "Blendmode Negation",
        "Blendmode Negativ Multiplizieren",
        "Blendmode Ausschluss",
        "Blendmode Quadratische Division",
        "Blendmode Weiches Licht",
        "Blendmode Hartes Licht",
        "Blendmode Farbig abwedeln",
        "Blendmode Farbig nachbelichten",
        "Blendmode Linear abwedeln",
        "Blendmode Linear nachbelichten",
        "Blendmode Lineares Licht",
        "Blendmode Strahlendes Licht",
        "Blendmode Lichtpunkt",
        "Blendmode Harte Mischung",
        "Blendmode Reflektieren",
        "Blendmode Leuchten",
        "Blendmode Phoenix",
        "Blendmode Division",
        "Blendmode Kubisch",
        "Blendmode Euklidisch",
        "Blendmode Farbe expandieren",
        "Blendmode Farbe komprimieren",
        "Blendmode Überblenden",
        "Blendmode Invers Addieren",
    };
    return mode >= 0 && mode < MP_LAYER_MODE_COUNT ? keys[mode] : nullptr;
}
