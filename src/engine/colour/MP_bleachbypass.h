// Bleach bypass: an S-shaped contrast curve applied as a luminance gain, partial
// desaturation of the curved colour, and a masking curve over luminance.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelBleachBypass(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);

// Gain curve/x (MP_temp_table) and mask curve (MP_temp2_table), entries [yfrom, yto).
void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams t);
void MP_Task_calcPixelBleachBypass(TaskFuncParams t);
void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams t);

// The six ordinates of the contrast curve at strength s (knots at x = 0, 0.2 ... 1).
void MP_bleachBypassKnots(float s, float knots[6]);
// The Reduced task's table index of a raw RGB48 pixel, clamped to the table.
int32_t MP_bleachBypassReducedIndex(const MP_Params& params, const uint16_t* rgb);
