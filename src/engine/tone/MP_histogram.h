// Histogram equalisation and dynamic luminance: gradation curves derived by the
// host and run through the gradation host.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelHistogramEqualize(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelDynamicLuminance(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// The six knot heights (at x = 0, 0.2, ..., 1) of DynamicLuminance's curve.
void MP_dynamicLuminanceKnots(float intensity, float compression, float (&y)[6]);
// Full task of DynamicLuminance's second pass: effect = the curved, stretched image.
void MP_Task_calcPixelDynamicLuminance(TaskFuncParams t);
