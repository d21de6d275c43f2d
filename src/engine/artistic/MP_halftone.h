// Halftone: a staggered raster of round dots whose size follows the darkness
// under them; a dot darkens the pixels it covers, most at its centre and not at
// all at its rim. The dots are drawn on the caller's thread in raster order.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

// Returns 0, or -1 when the engine scratch cannot be had (even a run that draws
// straight into dest needs it); dest is then untouched.
int32_t MP_calcPixelHalftone(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params);

struct MP_HalftoneRaster {
    float d;  // raster scale p0 x 48 x previewscale + 2
    int32_t u; // half spacing of the dot centres, trunc(d + 0.05), at least 1
    float S;  // dot scale d x 1.414, the radius of a dot on black
};
MP_HalftoneRaster MP_halftoneRaster(float size, float previewscale);

// Draws one dot centred at (x, v) into target, reading source (which may be
// target): returns false when the dot was skipped (no pixel, or its radius does
// not exceed previewscale).
struct MP_HalftoneDot {
    float S;            // dot scale
    float exponent;     // (sharpness + 1)^2
    float intensity;    // f, 0..1
    float previewscale;
    int32_t u;
};
bool MP_halftoneDot(const MP_HalftoneDot& dot, int32_t sizex, int32_t sizey, const uint16_t* source,
                    uint16_t* target, int32_t x, int32_t v);
