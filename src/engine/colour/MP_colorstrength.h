// The colour-strength curve shared by the colour operators: every channel goes
// through the power curve (ln(1 + x))^e, normalised to 1 at x = 1, and the curved
// colour is rescaled to the input's channel sum, so that the exponent moves colour
// between the channels (e > 1 strengthens the dominant one, e = 0 makes the colour
// grey) without changing the sum. The curve lives in a 65536-entry table that a
// host fills in its table pass.
#pragma once
#include <cstdint>

#include "engine/MP_math.h"

// Exponent of a strength slider at position m: 2.5 m below 0.5, (m - 0.375) x 10
// from 0.5 on (both give 1.25 at 0.5).
float MP_colourStrengthExponent(float m);
// 1 / (ln 2)^e with the power taken in double precision and narrowed to float
// before the division.
float MP_colourStrengthNorm(float e);
// 1 / (ln 2)^e with the logarithm and the power taken in single precision.
float MP_colourStrengthNormSingle(float e);
// table[i] = (ln(1 + i x (1/65535)))^e x norm for i in [first, end) (a table pass's body).
void MP_fillColourStrengthTable(int32_t first, int32_t end, float* table, float e, float norm);

// Table index trunc(65535 x c) of a channel 0..1, kept inside the table.
inline int32_t MP_colourStrengthIndex(float c)
{
    const float v = 65535.f * c;
    return v >= 65535.f ? 65535 : (v > 0.f ? int32_t(v) : 0);
}

// The curved colour of c (channels 0..1): T_k = table[trunc(65535 c_k)], scaled by
// (c_r + c_g + c_b) / (T_r + T_g + T_b) (by 1 when that sum is not above 0), each
// channel at most 1.
inline float3 MP_colourStrengthCurve(const float* table, float3 c)
{
    const float tr = table[MP_colourStrengthIndex(c.x)];
    const float tg = table[MP_colourStrengthIndex(c.y)];
    const float tb = table[MP_colourStrengthIndex(c.z)];
    const float s = tr + tg + tb;
    const float n = s > 0.f ? (c.x + c.y + c.z) / s : 1.f;
    const float er = n * tr, eg = n * tg, eb = n * tb;
    return float3{er < 1.f ? er : 1.f, eg < 1.f ? eg : 1.f, eb < 1.f ? eb : 1.f};
}
