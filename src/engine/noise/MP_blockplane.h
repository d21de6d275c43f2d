// What lies about a block's least-squares plane, channel by channel: flat-area
// readings take a block's noise about its plane, so that a smooth gradient across
// it does not pass for noise.
#pragma once
#include <cstdint>

#include "engine/noise/MP_noiselevel.h"

using MP_BlockResidual = double[MP_NOISE_BLOCK][MP_NOISE_BLOCK];

// Channel c of the MP_NOISE_BLOCK-square block at `at` of an RGB48 picture of
// width pixels a row, less its plane ([y][x]).
void MP_BlockPlaneResidual(const uint16_t* rgb, int width, MP_BlockOrigin at, int c, MP_BlockResidual& residual);

// The variance of that residual over the degrees of freedom the plane leaves.
double MP_BlockPlaneVariance(const uint16_t* rgb, int width, MP_BlockOrigin at, int c);
