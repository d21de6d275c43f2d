// Film grain: smoothed per-pixel noise (AddGrain), noise built up from coarse to
// fine levels (FractalGrain) and a grain texture stamped at jittered positions
// (AnalogGrain), each mixed into the image under a masking curve over luminance.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelAddGrain(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelFractalGrain(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelAnalogGrain(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);

// The half-width A of AddGrain's uniform noise for strength c on an image whose
// larger side is D: trunc(c x 32766 x D / 4000 + 1), at most 32767.
int32_t MP_addGrainAmplitude(float strength, float largerSide);
// AnalogGrain's tint: (1, 1, 1) for black, otherwise divided by its largest component.
void MP_analogGrainTint(const float in[3], float out[3]);

void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams t);
void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams t);
void MP_Task_calcPixelAddGrain(TaskFuncParams t);
void MP_Task_calcPixelAddGrainReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams t);
void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams t);
void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams t);
void MP_Task_calcPixelFractalGrain(TaskFuncParams t);
void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams t);
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams t);
void MP_Task_calcPixelAnalogGrain(TaskFuncParams t);
void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams t);
