// Layer blend modes: how an operator's result is laid over the image it started from.
//
// Every operator with a layer combo stores a mode number (0..31) and an opacity in
// percent in its combo row of MP_Params: p[c][0] is the mode (truncated to an int),
// p[c][1] x 0.01 the opacity. The full worker of a kernel calls
// MP_calcLayerMethodOpacity once per pixel with the source colour (the layer below)
// and its effect colour (the layer above). The mode numbers are stored in presets,
// so they never change; the combo lists them in the order of MP_layerComboOrder.
#pragma once
#include <cstdint>

#include "engine/MP_math.h"

constexpr int32_t MP_LAYER_MODE_COUNT = 32;

// The table's result of mode 1..31 per channel (x = red, y = green, z = blue);
// the effect colour unchanged for any other mode. No clamping.
float3 MP_calcLayerMethod(int32_t mode, float3 base, float3 effect);

// Clamps one channel to 0..1; a NaN (a negative root of an out-of-range effect)
// becomes 0, so the 16-bit write-back never converts a NaN.
inline float MP_clampUnit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// The full worker's blend: mode (when > 0), then the opacity mix with the base
// (when opacity < 1), then each channel clamped to 0..1.
inline float3 MP_calcLayerMethodOpacity(int32_t mode, float3 base, float3 effect, float opacity)
{
    float3 v = mode > 0 ? MP_calcLayerMethod(mode, base, effect) : effect;
    if (opacity < 1.f) {
        const float rest = 1.f - opacity;
        v.x = v.x * opacity + base.x * rest;
        v.y = v.y * opacity + base.y * rest;
        v.z = v.z * opacity + base.z * rest;
    }
    return float3{MP_clampUnit(v.x), MP_clampUnit(v.y), MP_clampUnit(v.z)};
}

// The same on three-float arrays (R, G, B); out may alias base or effect.
inline void MP_calcLayerMethodOpacity(int32_t mode, const float* base, const float* effect, float opacity,
                                      float* out)
{
    const float3 r = MP_calcLayerMethodOpacity(mode, float3{base[0], base[1], base[2]},
                                               float3{effect[0], effect[1], effect[2]}, opacity);
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.z;
}

// Mode numbers in the order the layer combo lists them.
extern const int32_t MP_layerComboOrder[MP_LAYER_MODE_COUNT];
// Translation key of a mode's combo entry ("Blendmode Normal" ...); null outside 0..31.
const char* MP_layerComboKey(int32_t mode);
