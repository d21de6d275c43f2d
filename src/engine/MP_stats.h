// Whole-image measurements on RGB48 buffers: the mean luminance (sampled, exact,
// and exact in parallel), the luminance range, the mean colour of the border of
// an ARGB32 picture, and the white point taken from a picture or a colour
// temperature. Luminance uses the engine's current weights
// (MP_UI_GetLuminanzConvRGB), read at the start of every call; results are 0..1
// with 1 for the sample value 65535. Width and height come as floats and are
// truncated. An empty image or a null buffer gives 0 from every mean.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Mean luminance of every fourth pixel of every fourth row, with 8-bit integer weights.
float MP_UI_GetAverageLuminance(const uint16_t* rgb, float width, float height);
// Exact mean luminance.
float MP_UI_GetAverageLuminanceFull(const uint16_t* rgb, float width, float height);
// The same, computed by row bands on the task pool (0 when its partial sums cannot be allocated).
float MP_MT_GetAverageLuminanceFull(const uint16_t* rgb, float width, float height);
// Smallest and largest pixel luminance (14-bit integer weights), written to the
// non-null pointers. An empty image reports min 2147483647 / 1073725440 and max 0.
void MP_UI_GetMinMaxLuminance(const uint16_t* rgb, float width, float height, float* min, float* max);
// Mean 8-bit colour of the border bands (width / 25 and height / 25 pixels, at
// most 10) of an ARGB32 picture; 0 when nothing is sampled.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* argb, uint8_t* r, uint8_t* g, uint8_t* b);
// Mean of each channel over every fourth pixel of every fourth row (0 for an empty picture).
void MP_GetWhiteValueFromPicture(const uint16_t* rgb, float* r, float* g, float* b, float width, float height);
// White point for a newly converted exposure: that of the colour temperature
// when temperature >= 0, else the squares of the picture's channel means.
void MP_UI_GetWhiteValue(const uint16_t* rgb, float* r, float* g, float* b, float temperature, float width,
                         float height);

// Band task of MP_MT_GetAverageLuminanceFull.
void MP_task_GetAverageLuminanceFull(TaskFuncParams t);
