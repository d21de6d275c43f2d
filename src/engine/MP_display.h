// Conversions of 16-bit buffers to packed 8-bit pictures for display, run as
// row bands on the task pool, and the colour helpers of the previews.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Colour of a temperature in kelvin (each channel 0..1); null pointers are skipped.
void MP_UI_GetRGBFromTemperatur(float* r, float* g, float* b, float kelvin);
// Colour of point (x, y) of the colour circle in the unit square; black outside.
void MP_UI_PostoRGB(float* r, float* g, float* b, float x, float y);

// RGB48 -> 0xAARRGGBB words / R, G, B bytes (high byte of each sample).
void MP_UI_ConvertRGB48toARGB8888(int width, int height, const uint16_t* source, uint8_t* dest);
void MP_UI_ConvertRGB48toRGB888(int width, int height, const uint16_t* source, uint8_t* dest);
// Window [x0, x1) x [y0, y1) of a grey16 picture -> ARGB words through a gamma and tint palette.
void MP_MT_ConvertGrey16toARGB8888(int width, int height, int x0, int y0, int x1, int y1, float gamma,
                                   int outW, int outH, const uint16_t* source, uint8_t* dest,
                                   int alphaFromValue, int mulR, int mulG, int mulB);

// Band tasks of the drivers above.
void MP_task_ConvertRGB48toARGB8888(TaskFuncParams t);
void MP_task_ConvertRGB48toRGB888(TaskFuncParams t);
void MP_task_ConvertGrey16toARGB8888(TaskFuncParams t);
