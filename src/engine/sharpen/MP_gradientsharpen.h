// Gradient sharpen ("adaptive Bildschärfe"): an unsharp mask whose blur follows
// the local luminance gradient.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

int32_t MP_calcPixelGradientSharpen(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams t); // luminance map A
void MP_Task_calcPixelGradientSharpen(TaskFuncParams t);
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams t);
