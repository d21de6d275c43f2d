// Soft contrast, soft detail and luminance contrast: a pixel's luminance against
// the widely blurred luminance of its surroundings, turned into a gain under a
// masking curve. Input and output are the destination; the source is not read.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelSoftContrast(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSoftDetail(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLuminanceContrast(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// One SoftContrast or SoftDetail pass on buffers the caller owns and may reuse:
// lumMap (width x height 16-bit values) and colourMap (width x height x 3). -1 when
// either is null, before anything is changed; else 0. The SoftDetail entry reports
// no block progress but one message at the end of its range, also on the -1 path.
int32_t MP_ITER_calcPixelSoftContrast(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params,
                                      uint16_t* lumMap, uint16_t* colourMap);
int32_t MP_ITER_calcPixelSoftDetail(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                    uint32_t dstPixelSize, MP_Params* params, uint16_t* lumMap,
                                    uint16_t* colourMap);

void MP_TaskPre1_calcPixelSoftContrast(TaskFuncParams t);       // mask curve
void MP_TaskPre1_calcPixelSoftDetail(TaskFuncParams t);
void MP_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams t);
void MP_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams t);  // power table
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams t);       // luminance map rows
void MP_TaskPre2_calcPixelSoftDetail(TaskFuncParams t);
void MP_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContrast(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftDetail(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams t);
void MP_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams t);
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t);
