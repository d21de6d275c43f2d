// Local-stretch sharpen ("Schärfen") and SubSharpen: 3 x 3 luminance sharpen
// kernels, with their pre-passes and their full and reduced workers.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

int32_t MP_calcPixelSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSubSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams t); // masking curve
void MP_TaskPre2_calcPixelSharpen(TaskFuncParams t); // luminance map
void MP_Task_calcPixelSharpen(TaskFuncParams t);
void MP_Task_calcPixelSharpenReduced(TaskFuncParams t);
void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams t); // luminance map
void MP_Task_calcPixelSubSharpen(TaskFuncParams t);
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams t);
