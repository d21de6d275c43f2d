// Double exposure: "Struktur (Doppelbelichtung)" blends a second picture into the
// photo, half of it spread over the image with the position choosing which half.
// The picture's saturation and contrast change first, and a masking curve over
// the photo's luminance decides where it shows. The first choice is the photo
// itself, stretched to the picture's size and reduced to 8 bits.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"
#include "engine/MP_math.h"

// A texel (0..1 per channel) with its HSV saturation moved by satoffset (the result
// limited to 0.001..1) and its contrast scaled by contrast about mid grey.
float3 MP_doubleExposureTexel(float3 T, float satoffset, float contrast);

// Host: 0, or -1 (dest untouched) when the picked slot is empty or holds no 8-bit
// texture, or a buffer cannot be had. At the first "Typ" the photo's picture
// replaces the texels of slot 280. Safe in place.
int32_t MP_calcPixelStructureDouble(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

void MP_Task_calcPixelStructureDouble(TaskFuncParams t);
void MP_Task_calcPixelStructureDoubleReduced(TaskFuncParams t);
