// Highlight recovery and protection: pull bright parts of the picture back from
// white. HighlightRecover takes its input from the destination, not the source.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelHighlightRecover(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
// No catalogue entry: runs when a catalogue or preset names its kernel.
int32_t MP_calcPixelHighlightProtect(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelHighlightRecover(TaskFuncParams t);  // power and square tables
void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t);  // powered luminance map rows
void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t); // one recovery iteration
void MP_TaskMerge_calcPixelHighlightRecover(TaskFuncParams t); // layer, opacity and geometry merge
void MP_TaskPre1_calcPixelHighlightProtect(TaskFuncParams t);  // tone table
void MP_Task_calcPixelHighlightProtect(TaskFuncParams t);
