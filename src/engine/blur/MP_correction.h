// Steps shared by the correction remaps: the lens slider's strength and scale,
// and the keystone trapezoids, so the RAW geometry correction composes exactly
// the arithmetic of the lens and keystone operators.
#pragma once
#include <cmath>

#include "engine/MP_math.h"

// The lens slider's amount, in effect (2 |p - 0.5|)^(1/8) x 9.5: 0 at the
// middle, 9.5 at the ends.
inline float MP_lensAmount(float p)
{
    return std::pow(std::fabs(0.5f + std::pow(std::fabs(p - 0.5f) * 2.f, 0.5f) * MP_sign(p - 0.5f) * 0.5f - 0.5f) *
                        2.f,
                    0.25f) *
           9.5f;
}
// The lens slider's overall scale: 1/q above the middle, q below it.
inline float MP_lensScale(float slider)
{
    const float q = 1.f / (std::pow(std::fabs(slider - 0.5f) * 2.f, 4.f) * 0.4f + 1.f);
    return slider > 0.5f ? 1.f / q : q;
}

// Row trapezoid t (-1..1) on the position (xs, ys) of a W x H image: a negative t
// narrows the top, a positive one the bottom.
inline void MP_rowTrapezoid(float t, float W, float H, float& xs, float& ys)
{
    if (t < 0.f) {
        const float y = (2.f / (2.f - ys / H) - 1.f) * (-t) * H + (t + 1.f) * ys;
        const float s = (-t) * (W * 0.25f) * (1.f - y / H);
        xs = s + xs / W * (W - 2.f * s);
        ys = y;
    } else if (t > 0.f) {
        const float y = (1.f - (2.f / (ys / H + 1.f) - 1.f)) * t * H + (1.f - t) * ys;
        const float s = y / H * (W * 0.25f * t);
        xs = s + xs / W * (W - 2.f * s);
        ys = y;
    }
}
// Column trapezoid tc (-1..1): the row trapezoid with the axes exchanged.
inline void MP_columnTrapezoid(float tc, float W, float H, float& xs, float& ys)
{
    if (tc == 0.f)
        return;
    float xs2, g;
    if (tc < 0.f) {
        xs2 = (2.f / (2.f - xs / W) - 1.f) * (-tc) * W + (1.f + tc) * xs;
        g = (-tc) * (H * 0.25f) * (1.f - xs2 / W);
    } else {
        xs2 = (1.f - (2.f / (xs / W + 1.f) - 1.f)) * tc * W + (1.f - tc) * xs;
        g = xs2 / W * (H * 0.25f * tc);
    }
    ys = ys / H * (H - 2.f * g) + g;
    xs = xs2;
}
