// Black and white point operators: automatic, manual and per-channel points,
// percentile mapping, points found from the histogram with a spread, and the
// dark-to-grey lift that nothing in the program runs.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelautomaticbwpoint(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelmanualbwpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelManualRGBpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelpercentbwpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelWeighedBW(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelWeighedRGB(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
// No caller and no registry entry: darkens nothing, lifts dark pixels towards their
// own luminance. Returns -1 when the scratch buffer cannot be had.
int32_t MP_calcPixeldarktogrey(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);

// The cumulative counts percentbwpoint looks for, limited to the pixel count.
struct MP_PercentThresholds {
    int64_t shadow;
    int64_t midtone;
    int64_t highlight;
};
MP_PercentThresholds MP_percentbwpointThresholds(const MP_Params* params, int64_t pixels);

// Point table [yfrom, yto) from the black and white point of the values record,
// entry by entry through MP_pointTableEntry (the identity without a range).
void MP_TaskPre1_calcPixelManualRGBpoint(TaskFuncParams t);
// Histogram counts into per-task partial histograms.
void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams t);
// The temporary image of WeighedRGB: each channel stretched from its black point.
void MP_TaskPre_calcPixelWeighedRGB(TaskFuncParams t);
// Main-pass tasks. The table operators share their two tasks (the values record
// carries the per-channel tables).
void MP_Task_calcPixelautomaticbwpoint(TaskFuncParams t);
void MP_Task_calcPixelautomaticbwpointReduced(TaskFuncParams t);
void MP_Task_calcPixelpercentbwpoint(TaskFuncParams t);
void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams t);
void MP_Task_calcPixelWeighedBW(TaskFuncParams t);
void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams t); // integer opacity mix, no geometry or layer mode
void MP_Task_calcPixelWeighedRGB(TaskFuncParams t);
