// Chromatic aberration (fringes removed by local desaturation, a member of the
// range-weighted family's walk) and chromatic zoom (each channel resampled from
// a radially scaled position).
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelChromaticAberration(int32_t width, int32_t height, float* source, float* dest,
                                        uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelChromaticZoom(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelChromaticAberration(TaskFuncParams t); // range table
void MP_TaskPre2_calcPixelChromaticAberration(TaskFuncParams t); // luminance rows
void MP_Task_calcPixelChromaticAberration(TaskFuncParams t);
void MP_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams t);
void MP_Task_calcPixelChromaticAberrationReduced(TaskFuncParams t); // plain form: the split form's oracle
void MP_Task_calcPixelChromaticZoom(TaskFuncParams t);
void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams t);
