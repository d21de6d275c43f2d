// Light tuner and photo reflector: the picture's luminance as a relief lit by a
// point light the user places; members of the range-weighted family's walk.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelLightTuner(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelAddReflector(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);

// The largest radius the derivative weights cover (the device source's MP_MAX_LT_KERNELSIZE).
constexpr int32_t MP_MAX_LT_KERNELSIZE = 50;

void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams t);     // luminance rows
void MP_TaskPre2_calcPixelAddReflector(TaskFuncParams t);
void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams t);     // shading table
void MP_Task_calcPixelLightTuner(TaskFuncParams t);
void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams t);
void MP_Task_calcPixelLightTunerReduced(TaskFuncParams t);  // plain form: the split form's oracle
void MP_Task_calcPixelAddReflector(TaskFuncParams t);
void MP_Task_calcPixelAddReflectorReduced_split(TaskFuncParams t);
void MP_Task_calcPixelAddReflectorReduced(TaskFuncParams t);
