// Local contrast and masked local contrast: range-weighted neighbourhood kernels
// that push each pixel's luminance away from (or, at negative strength, towards)
// the range-weighted mean luminance of its neighbourhood, gated by a detail mask
// and the "Maskierung" curve. Besides the two catalogue operators, the gradient
// soften and the pipeline's pre-smoothing run MP_calcPixelLocalContrast directly
// as a step (with a parameter record of their own and lx prepared for the
// radius they ask for).
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

int32_t MP_calcPixelLocalContrast(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelMaskLocalContrast(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// Table pass: masking curve (MP_temp2_table), contrast curve u^(1 + 4u)
// (MP_temp3_table) and range weights 1 / (u + 0.01) at 65536 +- k (MP_temp4_table).
void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams t);
void MP_TaskPre1_calcPixelMaskLocalContrast(TaskFuncParams t);
// Luminance map of the pre-smoothed copy.
void MP_TaskPre2_calcPixelLocalContrast(TaskFuncParams t);
// Detail mask passes (the mask denoise's passes with the local-contrast values).
void MP_TaskPreDetf323x3_calcPixelLocalContrast(TaskFuncParams t);
void MP_TaskPreDetMinMax_calcPixelLocalContrast(TaskFuncParams t);
void MP_TaskPreDetNorm_calcPixelLocalContrast(TaskFuncParams t);
// Band workers: full (layer blend, geometry) and reduced split.
void MP_Task_calcPixelLocalContrast(TaskFuncParams t);
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t);
void MP_Task_calcPixelMaskLocalContrast(TaskFuncParams t);
void MP_Task_calcPixelMaskLocalContrastReduced_split(TaskFuncParams t);
