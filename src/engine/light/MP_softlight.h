// What the soft-light hosts share: the hosts that take their input from the
// destination (highlight recovery, soft contrast and detail, soft contour and
// border light), the gradients and the neighbourhood light and colour members.
//
// The soft hosts compare each pixel with a widely blurred map (its local mean or
// a guide map) and turn the comparison into a gain: the map's blur with its
// panorama variant, the radius rule, the overlay gain and the luminance of a
// pixel under the adaptive colour map are written once here.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"

// 1/32767: map values and colour-map weights.
constexpr float MP_MAP_SCALE = 3.05185094e-05f;

// The blur radius of a soft host: 2 x trunc(max(width, height) x f x 0.5); a
// factor that is not a number or not above 0 gives 0.
int32_t MP_softBlurRadius(int32_t sizex, int32_t sizey, float f);

// Blurs a 16-bit map in place with radius rho and the given passes: across the
// left and right edges in panorama mode (when the host allows it), else clipped
// at the edges on the task pool. The blur's result is ignored: a map it could not
// blur stays as it was.
void MP_softBlurSigned(int16_t* map, int32_t sizex, int32_t sizey, int32_t rho, int32_t passes, bool panorama);
void MP_softBlurUnsigned(uint16_t* map, int32_t sizex, int32_t sizey, int32_t rho, int32_t passes);

// Overlay of a luminance y with a map value bn, as a gain over y at strength a:
// max(0, (1 - a) + o x a / (0.001 + y)).
inline float MP_softOverlayGain(float y, float bn, float a)
{
    const float o = y < 0.5f ? 2.f * y * bn : 1.f - 2.f * (1.f - y) * (1.f - bn);
    const float g = (1.f - a) + o * a / (0.001f + y);
    return g > 0.f ? g : 0.f;
}

// Index of a 0..1 value into a 65536-entry table: trunc(v x 65535), kept inside.
inline int32_t MP_unitIndex(float v)
{
    const float s = v * 65535.f;
    return s >= 65535.f ? 65535 : (s > 0.f ? int32_t(s) : 0);
}
// A 16-bit store of a value in sample units: 0 below 0, 65535 above, else truncated.
inline uint16_t MP_storeSample(float v) { return v >= 65535.f ? 65535 : (v > 0.f ? uint16_t(v) : 0); }
// A 16-bit store of a 0..1 value: 0 below 0, 65535 above 1, else trunc(65535 x v).
inline uint16_t MP_storeUnit(float v) { return v > 1.f ? 65535 : (v > 0.f ? uint16_t(int32_t(65535.f * v)) : 0); }
