// The Indian Summer style: its own colour map turns yellow-green foliage towards
// autumn colours; an optional bloom and grain follow.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"
#include "engine/style/MP_stylesframe.h"

int32_t MP_calcPixelStyleIndianSummer(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelStyleIndianSummer(TaskFuncParams t);
// Runs on the calling thread over the whole image: RGB48 source into destination.
void MP_TaskMap_calcPixelStyleIndianSummer(int32_t width, int32_t height, const float* source, float* destination,
                                           float intensity, float saturationOffset, float valueOffset);
const MP_StyleChain& MP_styleIndianSummerChain();
