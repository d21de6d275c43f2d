// The aura and the neon glow. The aura screens a blurred copy of the picture over a
// darkened copy, mixes by its intensity and stretches the result to the full tonal
// range with the automatic black/white point (run on a private record: the
// caller's record stays as it was). The neon glow finds the pixels whose colour
// direction is near a chosen colour, blurs that selection into a soft mask in the
// engine scratch buffer and adds the colour by the mask onto a darkened copy.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_math.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelGaussAura(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre1_calcPixelGaussAura(TaskFuncParams t);
void MP_Task_calcPixelGaussAura(TaskFuncParams t);
void MP_Task_calcPixelGaussAuraReduced(TaskFuncParams t);

int32_t MP_calcPixelNeonLight(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
void MP_pre2Task_calcPixelNeonLight(TaskFuncParams t);
void MP_pre1Task_calcPixelNeonLight(TaskFuncParams t);
void MP_Task_calcPixelNeonLight(TaskFuncParams t);
void MP_Task_calcPixelNeonLightReduced(TaskFuncParams t);

// The neon colour mask of one pixel before the blur (0..32767) for the colour
// direction n = MP_normalize(neoncolor + 0.001).
int16_t MP_neonMaskValue(const uint16_t* px, float3 n);
