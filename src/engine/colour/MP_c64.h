// C64 colour quantiser: blocks twice as wide as high, each painted in the nearest
// of sixteen fixed colours to its average.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelC64(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                        uint32_t dstPixelSize, MP_Params* params);

// Index of the palette colour nearest an 8-bit colour (squared distance; a tie
// goes to the lower index).
int32_t MP_c64NearestColour(int32_t r8, int32_t g8, int32_t b8);
