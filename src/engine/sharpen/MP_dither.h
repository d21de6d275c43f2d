// Floyd-Steinberg dither ("Dither (Floyd Steinberg)"): serial, in place.
#pragma once
#include <cstdint>

struct MP_Params;

int32_t MP_calcPixelDitherFS(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
