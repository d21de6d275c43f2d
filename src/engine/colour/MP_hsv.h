// The hue, saturation and value model shared by the colour operators, and its six
// hue zones.
//
// Forward: max, min and delta = max - min of the three channels, delta floored at
// 0.001 when it is not above 0; V = max, S = delta / max, and the hue from the
// channel that is largest, red tested first (so a grey, or a red/green tie, takes
// the red formula): H = 60 k, plus 360 when negative. A black colour (max = 0) is
// H = S = V = 0. Because of the delta floor a grey colour gets S = 0.001 / V, not
// 0; the model marks such a colour as grey so that an operator can keep it grey.
//
// Back: S = 0 gives (V, V, V); otherwise the hue in sixths u, sector i = floor(u),
// f = u - i, p = (1 - S) V, q = (1 - S f) V, t = (1 - S (1 - f)) V and the sector
// table below; a sector outside 0..5 (a hue that is not a number) keeps the colour
// that was converted.
//
// Zones: six zones of 60 degrees centred on red (0), yellow (60), green (120),
// cyan (180), blue (240) and violet (300); a hue on a border belongs to the zone
// above it. A hue that is not a number lies in no zone.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/MP_math.h"

struct MP_Hsv {
    float h;   // degrees, 0 <= h < 360 (360 only through rounding of a tiny negative hue)
    float s;
    float v;
    bool grey; // all three channels equal (delta floored); black included
};

// The forward model of (r, g, b).
inline MP_Hsv MP_rgbToHsv(float r, float g, float b)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float delta = mx - mn;
    const bool grey = !(delta > 0.f);
    if (grey)
        delta = 0.001f;
    if (mx == 0.f)
        return MP_Hsv{0.f, 0.f, 0.f, grey};
    float k;
    if (r == mx)
        k = (g - b) / delta;
    else if (g == mx)
        k = (b - r) / delta + 2.f;
    else
        k = (r - g) / delta + 4.f;
    float h = 60.f * k;
    if (h < 0.f)
        h += 360.f;
    return MP_Hsv{h, delta / mx, mx, grey};
}
inline MP_Hsv MP_rgbToHsv(float3 c) { return MP_rgbToHsv(c.x, c.y, c.z); }

// The back conversion from the hue in sixths u (sector i = floor(u)); fallback for a
// sector outside 0..5. No S = 0 shortcut: callers that need it test S themselves.
inline float3 MP_hsvSixthsToRgb(float u, float s, float v, float3 fallback)
{
    const float fi = std::floor(u);
    const float f = u - fi;
    const float p = (1.f - s) * v;
    const float q = (1.f - s * f) * v;
    const float t = (1.f - s * (1.f - f)) * v;
    if (!(fi >= 0.f && fi < 6.f))
        return fallback;
    switch (int32_t(fi)) {
    case 0: return float3{v, t, p};
    case 1: return float3{q, v, p};
    case 2: return float3{p, v, t};
    case 3: return float3{p, q, v};
    case 4: return float3{t, p, v};
    default: return float3{v, p, q};
    }
}

// The back conversion of (H degrees, S, V): (V, V, V) when S = 0, else the sector
// table with u = H x 0.016666666 (the float just below 1/60).
inline float3 MP_hsvToRgb(float h, float s, float v, float3 fallback)
{
    if (s == 0.f)
        return float3{v, v, v};
    return MP_hsvSixthsToRgb(h * 0.016666666f, s, v, fallback);
}

// A hue's zone (0 red ... 5 violet, -1 for none) and its distance in degrees from
// the zone's centre.
struct MP_HueZone {
    int32_t zone;
    float distance;
};
inline MP_HueZone MP_hueZone(float h)
{
    if (h >= 330.f)
        return MP_HueZone{0, 360.f - h};
    if (h < 30.f)
        return MP_HueZone{0, h};
    for (int32_t z = 1; z < 6; ++z) {
        const float centre = 60.f * float(z);
        if (h < centre + 30.f)
            return MP_HueZone{z, std::fabs(h - centre)};
    }
    return MP_HueZone{-1, 0.f}; // not a number
}
