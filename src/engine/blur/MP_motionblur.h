// Pieces shared by the motion blurs (radial, directional, zoom) and the wave
// distortion: a float-to-integer conversion that never sees an out-of-range or
// NaN value, the masking curve read at a pixel's luminance, and the glow mix of
// the directional and zoom blur.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"

// trunc(v) held to lo..hi; NaN gives lo.
inline int32_t MP_truncClamped(float v, int32_t lo, int32_t hi)
{
    if (!(v > float(lo)))
        return lo;
    if (!(v < float(hi)))
        return hi;
    return int32_t(v);
}

// Luminance of a colour in float form with the record's weights.
inline float MP_lumOf(const MP_Params* p, float3 c) { return p->lumr * c.x + p->lumg * c.y + p->lumb * c.z; }

// Entry of a 65536-entry curve for luminance l, the index trunc(l x 65535) held
// to the table: weights summing above 1 (or a NaN) never read past its end.
inline float MP_curveAt(const float* curve, float l) { return curve[MP_truncClamped(l * 65535.f, 0, 65535)]; }

// The glow mix: W = min(1, (c^2 + mean^2) x 0.707) per channel, then
// c x (1 - U) + (mean x (1 - g) + W x g) x U.
inline float MP_glowMixChannel(float c, float mean, float g, float U)
{
    const float s = (c * c + mean * mean) * 0.707f;
    const float w = s < 1.f ? s : 1.f;
    return c * (1.f - U) + (mean * (1.f - g) + w * g) * U;
}
inline float3 MP_glowMix(float3 c, float3 mean, float g, float U)
{
    return float3{MP_glowMixChannel(c.x, mean.x, g, U), MP_glowMixChannel(c.y, mean.y, g, U),
                  MP_glowMixChannel(c.z, mean.z, g, U)};
}
