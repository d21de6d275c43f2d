// Colour filter, colour intensity, vibrance and original blend: four per-pixel
// colour operators. The filter replaces a pixel's brightness by a hue-weighted
// luminance; intensity and vibrance move colour between the channels through the
// colour-strength curve, masked by a curve over luminance (vibrance weighted per
// pixel by saturation and hue); original blend mixes the image as it was before
// the operator chain back into the current result.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelColorFilter(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorIntensity(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorVibrance(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
// source: the image before the chain; dest: the current result, changed in place.
int32_t MP_calcPixelOriginalBlend(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);

// Table passes over [yfrom, yto) of the 65536 entries.
void MP_TaskPre1_calcPixelColorIntensity(TaskFuncParams t); // colour-strength curve (MP_temp_table)
void MP_TaskPre2_calcPixelColorIntensity(TaskFuncParams t); // mask curve (MP_temp2_table)
void MP_TaskPre1_calcPixelColorVibrance(TaskFuncParams t);
void MP_TaskPre2_calcPixelColorVibrance(TaskFuncParams t);
void MP_TaskPre2_calcPixelOriginalBlend(TaskFuncParams t);
// Row-band tasks: full (layer and geometry epilogue) and Reduced.
void MP_Task_calcPixelColorFilter(TaskFuncParams t);
void MP_Task_calcPixelColorFilterReduced(TaskFuncParams t);
void MP_Task_calcPixelColorIntensity(TaskFuncParams t);
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams t);
void MP_Task_calcPixelColorVibrance(TaskFuncParams t);
void MP_Task_calcPixelColorVibranceReduced(TaskFuncParams t);
void MP_Task_calcPixelOriginalBlend(TaskFuncParams t);
void MP_Task_calcPixelOriginalBlendReduced(TaskFuncParams t);
