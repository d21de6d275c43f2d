// The frame border ("Rahmen"): a solid frame of one colour, w x max(W, H) pixels
// thick on every side, whose inner edge blends into the picture with an eighth
// power, widest at the rounded corners. Pixels inside the frame and away from its
// edge are the source; the host allocates nothing and runs in place.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelBorder(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                           uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre1_calcPixelBorder(TaskFuncParams t);
void MP_Task_calcPixelBorder(TaskFuncParams t);
void MP_Task_calcPixelBorderReduced(TaskFuncParams t);
