// Weighting drivers computed on the calling thread in floating point, without
// lookup tables for the per-sample weights, with progress reports. No kernel
// name reaches them; they take a kernel host's arguments and write the same
// weight map as the task-pool drivers.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

// Local luminance entropy. MP_OUTOFMEMORY when the scratch buffer cannot be had.
int32_t MP_calcPixelHDRentropy(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbpp,
                               uint32_t outbpp, MP_Params* params);
// Powered colour spread of the window.
int32_t MP_calcPixelHDRrgrbgb(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbpp,
                              uint32_t outbpp, MP_Params* params);
// Mean absolute channel differences to the pixel.
int32_t MP_calcPixelHDRgradient(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbpp,
                                uint32_t outbpp, MP_Params* params);
// Distance of the window's luminances from black and white. MP_OUTOFMEMORY when
// the scratch buffer cannot be had.
int32_t MP_calcPixelHDRdistance(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbpp,
                                uint32_t outbpp, MP_Params* params);
