// Channel operators: per-channel power curves (gamma, colour balance), a power
// curve followed by a normalised logistic curve, channel mixing, sepia toning,
// mixing in a colour and the negative. Each pixel depends only on its own three
// channels, so source and destination may be one buffer.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelGammaColor(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorBalance(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSigmoidColor(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorExchange(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSepia(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorMix(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelNegative(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);

// Table passes over [yfrom, yto) of the 65536 entries.
void MP_TaskPre1_calcPixelGammaColor(TaskFuncParams t);   // x^exponent per channel (MP_temp_table .. MP_temp3_table)
void MP_TaskPre1_calcPixelColorBalance(TaskFuncParams t); // the same
void MP_TaskPre1_calcPixelSepia(TaskFuncParams t);        // mask curve (MP_temp_table)
// Row-band tasks: full (layer and geometry epilogue) and Reduced.
void MP_Task_calcPixelGammaColor(TaskFuncParams t);
void MP_Task_calcPixelGammaColorReduced(TaskFuncParams t);
void MP_Task_calcPixelColorBalance(TaskFuncParams t);
void MP_Task_calcPixelColorBalanceReduced(TaskFuncParams t);
void MP_Task_calcPixelSigmoidColor(TaskFuncParams t);
void MP_Task_calcPixelSigmoidColorReduced(TaskFuncParams t);
void MP_Task_calcPixelColorExchange(TaskFuncParams t);
void MP_Task_calcPixelColorExchangeReduced(TaskFuncParams t);
void MP_Task_calcPixelSepia(TaskFuncParams t);
void MP_Task_calcPixelSepiaReduced(TaskFuncParams t);
void MP_Task_calcPixelColorMix(TaskFuncParams t);
void MP_Task_calcPixelColorMixReduced(TaskFuncParams t);
void MP_Task_calcPixelNegative(TaskFuncParams t);
void MP_Task_calcPixelNegativeReduced(TaskFuncParams t);
