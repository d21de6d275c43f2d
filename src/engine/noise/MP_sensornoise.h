// The noise of a RAW's photosites, read on its colour-filter mosaic before any
// development. There each site's noise is its own and follows the sensor's model:
// a variance of gain x signal (photon noise) plus read noise squared, the same for
// every filter colour in raw units. After demosaicing the noise is shared between
// neighbours and the tone curve bends it by brightness, and at a low ISO a photo's
// fine texture outweighs it at every scale of the developed photo.
//
// The mosaic is read on blocks of MP_SENSOR_BLOCK x MP_SENSOR_BLOCK sites of one
// colour. Each site is predicted from the mosaic's sites around it (every colour,
// MP_SENSOR_RING sites out) by one least-squares fit over the block, fitted on one
// checkerboard half of the block's sites and read on the other: the lens leaves a
// photo's texture shared by neighbouring sites, which the prediction takes out,
// while a site's noise is its own, which no fit on other sites can follow. The
// residual over 1 + the weights' squares (each neighbour's at its colour's level)
// is the site's noise. The blocks are binned by level; a bin's least
// MP_SENSOR_QUANTILE of residuals stands for its noise (texture only ever adds to
// it), and the model is the line through the bins, bins far above it left out.
#pragma once
#include <cstdint>

constexpr int MP_SENSOR_BLOCK = 16;
constexpr int MP_SENSOR_RING = 3;
constexpr double MP_SENSOR_QUANTILE = 0.1;

struct MP_SensorNoise {
    bool valid = false;
    // variance = gain x level + offset in raw units, level as stored (the black level folds into the offset)
    double gain = 0.0, offset = 0.0;
    double black = 0.0; // where the line leaves no photon noise: the black level, read noise aside
    double Variance(double level) const;
};

// `mosaic` holds width x height raw values, rows `stride` values apart (negative
// for a bottom-up buffer, from its top row); `cfa` gives the colour (0 red, 1
// green, 2 blue) of the sites at (x & 1) + 2 (y & 1); sites at `white` or above
// count as clipped, at 0 as crushed. Invalid where too few blocks can be read.
MP_SensorNoise MP_EstimateSensorNoise(const uint16_t* mosaic, long stride, int width, int height, const int cfa[4],
                                      unsigned white);
