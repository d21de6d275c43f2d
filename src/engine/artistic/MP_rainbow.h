// Rainbow ("Regenbogen"): a band of a circle above a picked centre, violet
// inside to red outside from three spectral tables, with a soft envelope across
// the band, fades at both arc ends and slow angular ripples of its profile and
// whiteness. The light is added to the source colours.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

struct MP_RainbowValues : TaskParamsV {
    float intensity = 0.f;
    float radius = 0.f;
    float inner = 1.f;       // b = 1 - (0.01 + 0.24 x width)
    float leftStart = 0.f;   // arc end a1
    float rightOffset = 0.f; // a2 = 1 - rightOffset
    float posx = 0.5f, posy = 0.5f;
};

// The light of the arc at pixel (x, y) of a W x H picture (MP_temp2_table holding
// the 0.85 power curve); false when the pixel is off the arc.
bool MP_rainbowLight(const MP_RainbowValues& v, float x, float y, float* light);

int32_t MP_calcPixelRegenbogen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams t);
void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams t);
void MP_Task_calcPixelRegenbogen(TaskFuncParams t);
