// The Mandelbrot artwork operator: replaces the image with a coloured picture of the
// Mandelbrot set (iteration limit, zoom, colour offset, centre and tint from the
// operator's controls), laid over the source through the layer combo (row 5) and
// the geometry sets (row 6). MP_UI_Init renders the engine's 250 x 250 picture
// MP_pic_mandelbrot with it.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Kernel host (common host signature; RGB48 buffers typed as float*). Returns 0, or
// -1 when the geometry buffers cannot be allocated (nothing queued, dest untouched).
int32_t MP_calcPixelMandelbrot(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);

// Full and reduced band workers.
void MP_Task_calcPixelMandelbrot(TaskFuncParams t);
void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams t);

// Fills a record with the catalogue defaults MP_UI_Init renders its picture with:
// iterations 0.0241, zoom 0, colour offset 0.25, position (0.5, 0.5), tint
// (0.5, 0.7, 0.7), layer mode 0 at 100 %, every other field 0.
void MP_mandelbrotDefaultParams(MP_Params* params);
