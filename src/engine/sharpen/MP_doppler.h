// Doppler: each pixel is replaced, by the masking curve at its luminance, with
// the mean colour of its neighbourhood weighted by how much each neighbour's
// luminance differs from its own, so edges are repeated and smeared into their
// surroundings (a doubled, ghosted look). Host and band workers.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

// Window weights for radius r (0..20), spread sigma and shape h (0: all equal,
// 1: a Gaussian): (exp(-(dx^2 + dy^2) / sigma^2) h + (1 - h)) / 65535 for
// |dx|, |dy| <= r in the 41 x 41 table of the morphology family, zero elsewhere.
void MP_dopplerWeights(int32_t r, float sigma, float h, float* table);

int32_t MP_calcPixelDoppler(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams t); // masking curve
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams t); // luminance map
void MP_Task_calcPixelDoppler(TaskFuncParams t);
void MP_Task_calcPixelDopplerReduced(TaskFuncParams t);
