// Colour palette operators: eight colour families, each defined by a reference
// colour, raise or lower the saturation of the pixels that resemble them (the
// spectrum variant also darkens what it saturates).
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelColorPalette(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                 uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelColorSpectrum(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);

// Row-band tasks: full (layer and geometry epilogue) and Reduced.
void MP_Task_calcPixelColorPalette(TaskFuncParams t);
void MP_Task_calcPixelColorPaletteReduced(TaskFuncParams t);
void MP_Task_calcPixelColorSpectrum(TaskFuncParams t);
void MP_Task_calcPixelColorSpectrumReduced(TaskFuncParams t);
