// Focus ("Fokus") and tilt-shift. Focus keeps a circle around a chosen centre
// sharp and fades every other pixel into the range-weighted mean of its
// neighbourhood (a member of the range-weighted walker, always clamped, never
// wrapped). Both write the engine scratch buffer and copy it back, so they run in
// place; the photo styles call Focus on their working buffer.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelFocus(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre1_calcPixelFocus(TaskFuncParams t);
void MP_TaskPre2_calcPixelFocus(TaskFuncParams t);
void MP_TaskPre3_calcPixelFocus(TaskFuncParams t);
void MP_Task_calcPixelFocus(TaskFuncParams t);
void MP_Task_calcPixelFocusReduced_split(TaskFuncParams t);

// Sharpness Q of pixel (x, y): g^4 / (dx^2 + dy^2 + g^2)^2 with g = 2 - |vignette|
// and the offsets from the centre (cx, cy) scaled by the shorter side: 1 at the
// centre, a circle in pixels on any image.
float MP_focusSharpness(int32_t x, int32_t y, int32_t sizex, int32_t sizey, float vignette, float cx, float cy);

int32_t MP_calcPixelTiltShift(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams t);
void MP_Task_calcPixelTiltShift(TaskFuncParams t);
void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams t);
