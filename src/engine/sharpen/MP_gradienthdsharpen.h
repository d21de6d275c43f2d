// Gradient HD sharpen ("Schärfen HD Gradient"): sharpens along contours by mixing
// a strongly local-contrast-enhanced copy of the image into the source in
// proportion to a map of the local luminance gradient.
#pragma once
#include <cstdint>

struct MP_Params;

int32_t MP_calcPixelGradientHDSharpen(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
