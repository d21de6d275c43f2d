// The row body of a colour operator whose effect is one float colour per pixel:
// Colour::of(values, params, c) of the pixel's float view c, handed to the full
// task's layer and geometry epilogue, or written as trunc(65535 x) per channel by
// the Reduced task (the colour lies within 0..1).
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

template <class V, class Colour> struct MP_FloatColourOp {
    using Values = V;
    struct Row {
        const Values& v;
        const MP_Params& p;
        Row(const Values& values, const MP_Params& params, int32_t) : v(values), p(params) {}
        float3 effect(int32_t, float3 c) const { return Colour::of(v, p, c); }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            MP_floatToPixel(Colour::of(v, p, MP_pixelToFloat(s)), d);
        }
    };
};
