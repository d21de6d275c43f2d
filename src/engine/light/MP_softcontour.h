// Soft contour and border light: a 15-bit guide map (contour sides, or the four
// image borders), blurred widely and applied through an overlay gain under a
// masking curve. Input and output are the destination; the source is not read.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelSoftContour(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSoftBorderlight(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelSoftContour(TaskFuncParams t);     // mask curve
void MP_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams t);
void MP_TaskPre2_calcPixelSoftContour(TaskFuncParams t);     // guide map rows
void MP_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContour(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t);
