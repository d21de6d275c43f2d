// Vignette, centre light and the two tilt gradients: brightness or colour as a
// function of where a pixel lies, positions as fractions of the buffer's size.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelVignette(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelCenterLight(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelTiltGamma(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelTiltColor(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelVignette(TaskFuncParams t);        // power table
void MP_Task_calcPixelVignette(TaskFuncParams t);
void MP_Task_calcPixelVignetteReduced(TaskFuncParams t);
void MP_Task_calcPixelCenterLight(TaskFuncParams t);
void MP_Task_calcPixelCenterLightReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams t);       // float table (full task)
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams t);  // integer table (Reduced task)
void MP_Task_calcPixelTiltGamma(TaskFuncParams t);
void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams t);
void MP_Task_calcPixelTiltColor(TaskFuncParams t);
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams t);
