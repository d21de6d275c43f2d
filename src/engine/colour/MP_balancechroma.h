// Chroma balancing: strong colours are evened out over a few iterations (each
// channel pulled down by the square of its value, the luminance restored), then
// taken through the colour-strength curve and blended with the input under a
// masking curve over luminance.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelBalanceChroma(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);

// Table pass over [yfrom, yto): the colour-strength curve (MP_temp_table), then the
// mask curve (MP_temp2_table).
void MP_TaskPre1_calcPixelBalanceChroma(TaskFuncParams t);
// Row-band tasks: full (layer and geometry epilogue) and Reduced.
void MP_Task_calcPixelBalanceChroma(TaskFuncParams t);
void MP_Task_calcPixelBalanceChromaReduced(TaskFuncParams t);
