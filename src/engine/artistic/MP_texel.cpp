/*
 * Shifts a texel's hue and saturation through HSV and back.
 */
#include "engine/artistic/MP_texel.h"

#include <algorithm>

float3 MP_adjustTexel(float3 t, float hueShift, float satShift, bool pullBack)
{
    if (!(t.x > 0.f || t.y > 0.f || t.z > 0.f))
        return t;
    const MP_Hsv hsv = MP_rgbToHsv(t);
    const float s = std::clamp(hsv.s + satShift, 0.001f, 1.f);
    float h = hsv.h + 360.f * hueShift;
    if (h < 0.f)
        h += 360.f;
    // Not an else: a tiny negative hue plus 360 can round to exactly 360. One correction suffices
    // for shifts within one turn.
    if (h >= 360.f)
        h -= 360.f;
    const float3 c = MP_hsvToRgb(h, s, std::clamp(hsv.v, 0.f, 1.f), t);
    if (!pullBack || !(satShift > 0.f))
        return c;
    const float M = (t.x + t.y + t.z) * 0.33333f;
    return float3{c.x * (1.f - M) + t.x * M, c.y * (1.f - M) + t.y * M, c.z * (1.f - M) + t.z * M};
}
