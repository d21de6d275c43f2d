// Gaussian smoothing ("Gauss-Weichzeichnung"), the worked member of the effect
// host: four box passes over a malloc'ed copy of the source, then the copy as the
// effect colour, laid over the source by the layer combo and the geometry sets.
// Its blurred copy is also the aura's soft layer.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// r = trunc(powf(slider, 1.3) x min(width, height) x 0.48): the blur follows the
// shorter side, not the preview scale, so preview and full size look alike.
int32_t MP_gaussSmoothRadius(float slider, int32_t width, int32_t height);
// Copies source into blurred (3 x width x height samples) and blurs it in place with
// four box passes of half-width trunc(r / 4); r < 4 leaves an exact copy. The blur's
// own failure leaves the copy unblurred.
void MP_gaussBlurredCopy(int32_t r, int32_t width, int32_t height, const uint16_t* source, uint16_t* blurred);

int32_t MP_calcPixelGaussSmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelGaussSmooth(TaskFuncParams t);
void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams t);
