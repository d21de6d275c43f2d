// The hue and saturation turn the texture overlays, the psychedelic colours and
// pop art share: RGB to HSV and back in single precision, with the grey case
// (no channel spread) counted as a spread of 0.001.
#pragma once
#include "engine/MP_math.h"

struct MP_Hsv {
    float h; // degrees, 0 .. 360
    float s;
    float v; // the largest channel
};

// mx = 0 gives (0, 0, 0).
MP_Hsv MP_rgbToHsv(float3 c);
// h in 0 .. 360 (sector floorf(h x 0.016666666), clamped to 0 .. 5).
float3 MP_hsvToRgb(float h, float s, float v);
// A texel turned by 360 x hueShift degrees, its saturation moved by satShift
// (kept within 0.001 .. 1); a positive shift is pulled back towards the texel by
// its mean brightness. A black texel is returned as it is.
float3 MP_adjustTexel(float3 t, float hueShift, float satShift);
