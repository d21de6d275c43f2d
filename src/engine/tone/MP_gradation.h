// Gradation curves: gain tables from a six-knot spline (luminance or per channel,
// linear or with squared knots) or from eight zone sliders.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelGradationLagrange(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLogGradationLagrange(int32_t width, int32_t height, float* source, float* dest,
                                         uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorGradation(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLogColorGradation(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelAdjustLuminance(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// Gain-table passes over [yfrom, yto) of the 65536 entries.
void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t);
void MP_TaskPre1_calcPixelLogGradationLagrange(TaskFuncParams t);
void MP_TaskPre1_calcPixelColorGradation(TaskFuncParams t);
void MP_TaskPre1_calcPixelLogColorGradation(TaskFuncParams t);
// Row-band tasks: full (epilogue with the geometry blend always called) and Reduced.
void MP_Task_calcPixelGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t);
void MP_Task_calcPixelLogGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelLogGradationLagrangeReduced(TaskFuncParams t);
void MP_Task_calcPixelColorGradation(TaskFuncParams t);
void MP_Task_calcPixelColorGradationReduced(TaskFuncParams t);
void MP_Task_calcPixelLogColorGradation(TaskFuncParams t);
void MP_Task_calcPixelLogColorGradationReduced(TaskFuncParams t);
void MP_Task_calcPixelAdjustLuminance(TaskFuncParams t);
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams t);
