// Sin City looks: the picture turns grey through a gradation curve while one
// chosen colour keeps its colour ("Sin City"), or the chosen colour alone turns
// grey ("Sin City Invers"). Both share one table pre-pass (the gradation curve
// and a deepening curve of the channels) and one per-pixel scheme that differs
// only in how the distance from the chosen hue weighs colour against grey.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_math.h"
#include "engine/MP_tasks.h"

// Distance of the hue of (r, g, b) from that of tint: 0 for the same hue, at most 2.
float MP_sinCityHueDistance(float3 c, const float tint[3]);
// The colour and grey weights of a hue distance d: Sin City keeps the colour by
// (1 - d/3)^8 and greys by the rest; the inverse greys fully below d = 0.5 and
// greys by (1 - e)^4 beyond, the colour taking the rest.
struct MP_SinCityWeights {
    float colour;
    float grey;
};
MP_SinCityWeights MP_sinCityWeights(float d);
MP_SinCityWeights MP_invSinCityWeights(float d);

// Hosts: 0, or -1 (dest untouched) when the selective area's masks cannot be had.
// Safe in place.
int32_t MP_calcPixelSinCity(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelInvSinCity(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);

// Table pre-pass: the gradation curve into MP_temp_table, the deepening curve
// (log2(1 + i / 65535))^3 into MP_temp2_table, over entries [yfrom, yto).
void MP_TaskPre1_calcPixelSinCity(TaskFuncParams t);
void MP_TaskPre1_calcPixelInvSinCity(TaskFuncParams t);
void MP_Task_calcPixelSinCity(TaskFuncParams t);
void MP_Task_calcPixelSinCityReduced(TaskFuncParams t);
void MP_Task_calcPixelInvSinCity(TaskFuncParams t);
void MP_Task_calcPixelInvSinCityReduced(TaskFuncParams t);
