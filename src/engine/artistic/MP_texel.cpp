#include "engine/artistic/MP_texel.h"

#include <algorithm>
#include <cmath>

MP_Hsv MP_rgbToHsv(float3 c)
{
    const float mx = std::max({c.x, c.y, c.z}), mn = std::min({c.x, c.y, c.z});
    float delta = mx - mn;
    if (!(delta > 0.f))
        delta = 0.001f;
    if (mx == 0.f)
        return MP_Hsv{0.f, 0.f, 0.f};
    float h;
    if (mx == c.x)
        h = (c.y - c.z) / delta;
    else if (mx == c.y)
        h = (c.z - c.x) / delta + 2.f;
    else
        h = (c.x - c.y) / delta + 4.f;
    h *= 60.f;
    if (h < 0.f)
        h += 360.f;
    return MP_Hsv{h, delta / mx, mx};
}

float3 MP_hsvToRgb(float h, float s, float v)
{
    const float H6 = h * 0.016666666f;
    float n = floorf(H6);
    const float f = H6 - n;
    // A hue outside 0 .. 360 (only from a hostile control) takes the nearest sector.
    const int sector = n > 0.f ? (n < 5.f ? int(n) : 5) : 0;
    const float p = (1.f - s) * v, q = (1.f - s * f) * v, t = (1.f - (1.f - f) * s) * v;
    switch (sector) {
    case 0: return float3{v, t, p};
    case 1: return float3{q, v, p};
    case 2: return float3{p, v, t};
    case 3: return float3{p, q, v};
    case 4: return float3{t, p, v};
    default: return float3{v, p, q};
    }
}

float3 MP_adjustTexel(float3 t, float hueShift, float satShift)
{
    if (!(t.x > 0.f || t.y > 0.f || t.z > 0.f))
        return t;
    const MP_Hsv hsv = MP_rgbToHsv(t);
    const float s = std::clamp(hsv.s + satShift, 0.001f, 1.f);
    float h = hsv.h + 360.f * hueShift;
    if (h < 0.f)
        h += 360.f;
    if (h >= 360.f)
        h -= 360.f;
    const float3 c = MP_hsvToRgb(h, s, hsv.v);
    if (!(satShift > 0.f))
        return c;
    const float M = (t.x + t.y + t.z) * 0.33333f;
    return float3{c.x * (1.f - M) + t.x * M, c.y * (1.f - M) + t.y * M, c.z * (1.f - M) + t.z * M};
}
