// The hue and saturation turn the texture overlays, the structure textures, the
// psychedelic colours and pop art share, on the colour operators' HSV model, and
// the masking-curve lookup of their luminance.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_hsv.h"

// A texel turned by 360 x hueShift degrees, its saturation moved by satShift
// (kept within 0.001 .. 1), its value within 0 .. 1; with pullBack a positive
// shift is pulled back towards the texel by its mean brightness. A black texel
// is returned as it is.
float3 MP_adjustTexel(float3 t, float hueShift, float satShift, bool pullBack = true);

// The masking curve (MP_temp2_table) at luminance w: the entry of the low 16 bits
// of trunc(w x 65535).
inline float MP_maskCurveAt(float w) { return MP_temp2_table[uint32_t(int32_t(w * 65535.f)) & 0xFFFFu]; }

// The reduced workers' store: a channel above 1 as 65535, below 0 (or NaN) as 0,
// else trunc(65535 x v).
inline void MP_storeUnitPixel(float3 c, uint16_t* px)
{
    const auto unit = [](float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; };
    MP_floatToPixel(float3{unit(c.x), unit(c.y), unit(c.z)}, px);
}
