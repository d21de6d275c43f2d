// Hue, saturation and value operators: each pixel goes into the model of
// MP_hsv.h, is changed there and comes back. HSL turns the hue and shifts
// saturation and value under a masking curve over luminance; AdjustHSL does the
// same only near a picked colour; HueShift turns the hue of six hue zones by their
// own angles and HueExpose brightens or darkens them, both measuring hue and
// saturation on the squared channels.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelHSL(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                        uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelAdjustHSL(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelHueShift(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelHueExpose(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);

// Table passes over [yfrom, yto) of the 65536 entries.
void MP_TaskPre1_calcPixelHSL(TaskFuncParams t);      // mask curve (MP_temp2_table)
void MP_TaskPre2_calcPixelHueShift(TaskFuncParams t); // x^0.1, x^0.6, x^0.8, sqrt(x) (MP_temp..temp4_table)
// Row-band tasks: full (layer and geometry epilogue) and Reduced.
void MP_Task_calcPixelHSL(TaskFuncParams t);
void MP_Task_calcPixelHSLReduced(TaskFuncParams t);
void MP_Task_calcPixelAdjustHSL(TaskFuncParams t);
void MP_Task_calcPixelAdjustHSLReduced(TaskFuncParams t);
void MP_Task_calcPixelHueShift(TaskFuncParams t);
void MP_Task_calcPixelHueShiftReduced(TaskFuncParams t);
void MP_Task_calcPixelHueExpose(TaskFuncParams t);
void MP_Task_calcPixelHueExposeReduced(TaskFuncParams t);
