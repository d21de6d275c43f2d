// The shape of a photo's noise where its development shared the noise between
// neighbours and between channels (a RAW's demosaicing and colour matrix), read on
// flat blocks: the autocorrelation of what lies about each block's least-squares
// plane, pooled over the channels, out to MP_NOISE_SHAPE_REACH pixels, and the
// channels' correlation. White unit draws filtered by `kernel` and then mixed by
// `mix` carry that autocorrelation and that correlation at unit variance: the
// kernel is the zero-phase square root of the autocorrelation's spectrum, the mix
// the Cholesky factor of the correlation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/noise/MP_noiselevel.h"

constexpr int MP_NOISE_SHAPE_REACH = 3;
constexpr int MP_NOISE_SHAPE_SIDE = 2 * MP_NOISE_SHAPE_REACH + 1;
// The fewest flat blocks a shape is read on.
constexpr size_t MP_NOISE_SHAPE_LEAST_BLOCKS = 8;

struct MP_NoiseShape {
    bool valid = false;
    // kernel[dy + REACH][dx + REACH], its squares summing to one.
    float kernel[MP_NOISE_SHAPE_SIDE][MP_NOISE_SHAPE_SIDE] = {};
    // Lower triangular: channel c takes mix[c][k] of the filtered draw of channel k.
    float mix[3][3] = {};
};

// Reads the shape on the MP_NOISE_BLOCK-square blocks at `blocks` of an RGB48
// picture of width pixels a row; not valid with fewer than
// MP_NOISE_SHAPE_LEAST_BLOCKS blocks, or where they hold no noise.
MP_NoiseShape MP_ReadNoiseShape(const uint16_t* rgb, int width, const std::vector<MP_BlockOrigin>& blocks);
