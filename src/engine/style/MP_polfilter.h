// The polarising filter: six building blocks on a working copy, then the merge.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelPolfilter(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelPolfilter(TaskFuncParams t);
