// Abstract painting ("Abstrakte Malerei"): a priority map rates every pixel by
// half its luminance plus half its channel spread; then, pass after pass, every
// inner pixel takes most of the colour of the best-rated pixel of its 3 x 3
// neighbourhood, so bright, colourful spots spread into dabs.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

// One run's values: the pass reads source and writes dest (the two paint images
// alternate), every task reads the fixed priority map.
struct PointilizeValues : TaskParamsV {
    uint16_t* map = nullptr;
    int32_t weight = 0; // the pixel's own share in 256ths, 0..250
    int32_t lum[3] = {0, 0, 0}; // trunc(lumr/g/b x 16384)
};

int32_t MP_calcPixelPointilize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);
// The priority map of rows [yfrom, yto): MP_pointilizePriority of every pixel.
void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams t);
// One pass over rows [yfrom, yto), from source into dest (two different images).
void MP_Task_calcPixelPointilize(TaskFuncParams t);

// trunc(1 + brush x 49 x previewscale^2): 1 .. 50 passes on the full image.
int32_t MP_pointilizePasses(float brush, float previewscale);
// trunc(256 x 0.98 x smoothing^0.9): 0 .. 250.
int32_t MP_pointilizeWeight(float smoothing);
// ((Wr R + Wg G + Wb B) >> 15) + ((max - min) >> 1), at most 65535.
uint16_t MP_pointilizePriority(const int32_t lum[3], const uint16_t* px);
