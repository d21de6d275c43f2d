// The two size rules of the focus-stacking drivers (MP_calcPixelHDRfocusstack…,
// reached by kernel name only): the threshold a rating must exceed before it
// counts, and the scale at which the sharpness is first measured.
#pragma once
#include <cstdint>

// The threshold of a focus run: base divided by m^power for an image of m > 1
// megapixels (m from the integer pixel count), then times 1 + (0.75 - radius) x
// 1.8 above a radius of 0.75, else times 1 + (0.75 - radius) x 3.5.
float CalcThresholdByResolution(int32_t sizex, int32_t sizey, float base, float power, float radius);

// The starting scale of the measurement: always 1 (the full image).
float CalcFocusScaling(int32_t sizex, int32_t sizey, float halo, float radius);
