// Manual white balance (one picked colour pulled towards grey) and local white
// balance (each pixel against the range-weighted colour of its neighbourhood).
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelWhitebalance(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLocalWhitebalance(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

void MP_Task_calcPixelWhitebalance(TaskFuncParams t);
void MP_Task_calcPixelWhitebalanceReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams t); // square and range tables
void MP_TaskPre2_calcPixelLocalWhitebalance(TaskFuncParams t); // luminance rows
void MP_Task_calcPixelLocalWhitebalance(TaskFuncParams t);
void MP_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams t);
void MP_Task_calcPixelLocalWhitebalanceReduced(TaskFuncParams t); // plain form: the split form's oracle
