// Psychedelic colours (every pixel's hue turned by an amount growing with its
// luminance, mixed in through the masking curve) and solarisation (the
// luminance folded back and forth, the brightest channel taking the fold).
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_math.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelPsycho(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                           uint32_t outbytes, MP_Params* params);
void MP_TaskPre1_calcPixelPsycho(TaskFuncParams t);
void MP_Task_calcPixelPsycho(TaskFuncParams t);
void MP_Task_calcPixelPsychoReduced(TaskFuncParams t);

int32_t MP_calcPixelColorSolarize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                                  uint32_t outbytes, MP_Params* params);
void MP_Task_calcPixelColorSolarize(TaskFuncParams t);
void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams t);

// The pixel arithmetic, on samples scaled to 0..1.
struct MP_PsychoShift {
    float hue;        // fraction of a turn
    float saturation; // added to the saturation
    float distance;   // turns per unit of luminance, 0 .. 10
};
// The turned colour P of s at luminance w (before the masking curve).
float3 MP_psychoColour(float3 s, float w, const MP_PsychoShift& shift);
// s solarised with strength k, the luminance w taken within 0 .. 1.
float3 MP_solarize(float3 s, float w, float k);
