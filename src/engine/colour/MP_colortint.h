// Colour tint and red eyes: bleaching towards white under a masking curve over
// luminance, and pulling red towards the green-blue mean where red stands out.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelColorTint(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelRedEyes(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelColorTint(TaskFuncParams t); // mask curve (MP_temp_table), entries [yfrom, yto)
void MP_Task_calcPixelColorTint(TaskFuncParams t);
void MP_Task_calcPixelColorTintReduced(TaskFuncParams t);
void MP_Task_calcPixelRedEyes(TaskFuncParams t);
void MP_Task_calcPixelRedEyesReduced(TaskFuncParams t);
