// Black-and-white and greyscale: an adaptive two-level threshold against a
// quantile of the neighbourhood's luminance, and a grey conversion that weights
// brightness by six hue weights in proportion to saturation.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelBlackWhite(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelGreyscale(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams t); // 8-bit luminance map, rows [yfrom, yto)
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams t); // masking curve (MP_temp2_table), entries [yfrom, yto)
void MP_Task_calcPixelBlackWhite(TaskFuncParams t);
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams t);
void MP_Task_calcPixelGreyscale(TaskFuncParams t);
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams t);

// The grey value of raw samples (0..65535 scale) under the six hue weights for
// 0, 60, ..., 300 degrees; unclamped.
float MP_greyscaleValue(float r, float g, float b, const float* hueWeights);
