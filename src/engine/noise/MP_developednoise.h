// The sensor's noise (MP_sensornoise.h) as a RAW's development leaves it in the
// photo, for a photo the program developed itself: the decode's colours are
// fitted to the mosaic's block means (white balance, colour matrix, scale and
// black level at once), and each pixel's noise is its sites' variance at the
// levels that fit gives back, shared between the channels as the demosaicing
// shares it, through the matrix and then through the tone curve, with the
// decode's clipping at black and white: near black the curve is steepest and the
// decode clips half the noise away, so neither a slope nor a block's mean level
// tells that noise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/noise/MP_sensornoise.h"

// How a demosaicing shares a site's noise: share[k][a][b] is the covariance of the
// demosaiced channels a and b per unit of variance at the sites of colour k, on
// flat areas (a bilinear red keeps 0.5625 of its sites' variance; a demosaicing
// that interpolates colour differences lends the green's noise to red and blue).
struct MP_DemosaicNoise {
    double share[3][3][3];
};

// One block of the developed photo: its brightness ((R + G + B) / 3 through the
// curve) and its noise's sigma, the root mean square over its pixels and channels
// on the 16-bit scale of the developed photo, and each channel's own over its pixels.
struct MP_DevelopedNoiseBlock {
    float brightness, sigma;
    int x = 0, y = 0;
    float channel[3] = {0.0f, 0.0f, 0.0f};
};

constexpr int MP_DEVELOPED_BLOCK = 2 * MP_SENSOR_BLOCK;

// `linear` is the width x height RGB48 linear decode of the same mosaic, site for
// site, rows `linearStride` values apart, and `curve` (65536 entries) the tone
// curve that develops it; mosaic sites at `white` or above count as clipped. Per block of MP_DEVELOPED_BLOCK pixels; empty where
// the decode does not follow the mosaic.
std::vector<MP_DevelopedNoiseBlock> MP_DevelopedSensorNoise(const MP_SensorNoise& noise,
                                                            const MP_DemosaicNoise& demosaic, const uint16_t* mosaic,
                                                            long mosaicStride, const int cfa[4], int width, int height,
                                                            unsigned white, const uint16_t* linear, long linearStride,
                                                            const uint16_t* curve);

// The developed noise over the blocks: their root mean square, the sigma that
// only MP_NOISE_PEAK_SHARE of them pass (the noisiest brightnesses), and each
// block's channels' own, laid out as the blocks lie on the photo. Zero and empty
// with fewer than MP_SENSOR_LEAST_BLOCKS blocks.
constexpr size_t MP_SENSOR_LEAST_BLOCKS = 16;
struct MP_SensorSigma {
    float sigma = 0.0f, peak = 0.0f;
    // Each MP_DEVELOPED_BLOCK block's sigma of red, green and blue, block after
    // block row by row from the photo's top left, `columns` blocks a row; 0 where
    // the block was not read. Empty where not carried.
    int columns = 0;
    std::vector<float> blocks;
    // The sigma of channel c at pixel (x, y): its block's (past the last ones, the
    // nearest's), or `sigma` where that block was not read or none is carried.
    float At(int x, int y, int c) const;
    // The rows of blocks carried, and block (bx, by)'s three sigmas; none past them.
    int Rows() const;
    const float* Block(int bx, int by) const;
};
MP_SensorSigma MP_SensorSigmaOfBlocks(const std::vector<MP_DevelopedNoiseBlock>& blocks);

// The carried noise where the photo is flat: the root mean square of each channel's
// carried sigma over the MP_NOISE_BLOCK blocks of the width x height RGB48 photo
// whose variance about their planes holds no more than MP_SENSOR_FLAT_CONTENT
// (a sigma on the 16-bit scale) beyond that noise, each block weighed by its pixels
// not clipped in every channel. Noise grows with the signal, so the mean over every
// block leans on the brightnesses texture fills; a photo's noise is what its flat
// areas show. 0 where no block is carried or none is flat.
constexpr double MP_SENSOR_FLAT_CONTENT = 3.0 * 257.0;
float MP_SensorSigmaOnFlat(const MP_SensorSigma& sensor, int width, int height, const uint16_t* rgb);
