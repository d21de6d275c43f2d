// Colour contrast, local contour and veiling glare: three operators of the
// range-weighted neighbourhood scheme.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

int32_t MP_calcPixelColorContrast(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLocalContour(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelVeilingGlare(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);

// Table passes (curves and range weights), luminance map, spatial weights and
// the full and reduced split band workers of each operator.
void MP_TaskPre1_calcPixelColorContrast(TaskFuncParams t);
void MP_TaskPre2_calcPixelColorContrast(TaskFuncParams t);
void MP_TaskPre3_calcPixelColorContrast(TaskFuncParams t);
void MP_Task_calcPixelColorContrast(TaskFuncParams t);
void MP_Task_calcPixelColorContrastReduced_split(TaskFuncParams t);
void MP_TaskPre1_calcPixelLocalContour(TaskFuncParams t);
void MP_TaskPre2_calcPixelLocalContour(TaskFuncParams t);
void MP_TaskPre3_calcPixelLocalContour(TaskFuncParams t);
void MP_Task_calcPixelLocalContour(TaskFuncParams t);
void MP_Task_calcPixelLocalContourReduced_split(TaskFuncParams t);
void MP_TaskPre1_calcPixelVeilingGlare(TaskFuncParams t);
void MP_TaskPre2_calcPixelVeilingGlare(TaskFuncParams t);
void MP_TaskPre3_calcPixelVeilingGlare(TaskFuncParams t);
void MP_Task_calcPixelVeilingGlare(TaskFuncParams t);
void MP_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams t);
