// The edge enhancers: "Kantenverstärker", "Farbton Kantenverstärker" and
// "künstlerischer Kantenverstärker". Each compares a pixel's luminance with the
// range-weighted luminance of its neighbourhood and scales the pixel's colour by
// a factor built from signed powers of the differences.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

int32_t MP_calcPixelEnhance(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorEnhance(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelArtworkEnhance(int32_t width, int32_t height, float* source, float* dest,
                                   uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// Per operator: table pass (range weights, signed curve, mask table), luminance
// pass, spatial pass, and the full, split Reduced and plain Reduced band workers
// (the plain one walks every column with limits; no host queues it, it is the
// split worker's reference).
void MP_TaskPre1_calcPixelEnhance(TaskFuncParams t);
void MP_TaskPre2_calcPixelEnhance(TaskFuncParams t);
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams t);
void MP_Task_calcPixelEnhance(TaskFuncParams t);
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams t);
void MP_Task_calcPixelEnhanceReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams t);
void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams t);
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams t);
void MP_Task_calcPixelColorEnhance(TaskFuncParams t);
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams t);
void MP_Task_calcPixelColorEnhanceReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams t);
void MP_Task_calcPixelArtworkEnhanceReduced(TaskFuncParams t);
