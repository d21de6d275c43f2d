// A photo's noise read at its whole strength on its flat areas, whatever made it.
//
// A camera's development shares noise between neighbours (demosaicing, sharpening,
// a JPEG's 8 x 8 blocks and its halved chroma), so a fine-scale measure sees only
// part of it. Here the photo is cut into 16 x 16 blocks; on each, the luminance
// plane (R + G + B) / sqrt 3 and the chroma planes (R - G) / sqrt 2 and
// (R + G - 2B) / sqrt 6 are summed so that windows of 2 x 2 blocks give their
// variance about their best plane: on a flat window that is the noise at every
// scale up to the window's, read whole. What the planes take of noise shared over
// a few pixels is put back by reading the same windows at two scales (their
// blocks' own planes and the window's): the loss falls with the area, and the two
// readings give it. Windows are grouped by brightness (noise grows with the
// signal). In each band the half with the least coarse structure (the spread of
// the 4 x 4 block means around a window about their plane, which noise moves
// little and independently of the window's own variance) is read: the lowest
// cluster of their variances, the cut's loss put back. A band counts by its flat
// windows, those whose coarse structure is what noise alone gives, and not at all
// where it reads far more than the quietest band of weight, or more with far more
// structure: fine texture passes the coarse test, but noise does not jump between
// brightness bands, and a development shares it alike in all of them.
#pragma once
#include <cstdint>

constexpr int MP_FLATNOISE_BANDS = 8;

// The noise of one brightness band (an eighth of the range of the luminance mean,
// R + G + B over 3): per-channel variances on the 16-bit scale, and how many flat
// windows it rests on (0: the band carries no reading).
struct MP_FlatNoiseBand {
    double luminance = 0.0; // variance of (R + G + B) / sqrt 3
    double chroma = 0.0;    // mean variance of the two opponent chroma planes
    int windows = 0;
    int flat = 0;   // of those, the windows whose coarse structure is what noise gives
    int weight = 0; // what the band counts for in the photo's reading
    // The median over its windows of their coarse structure over what pure noise
    // would give it: about the area neighbours share noise over, more with texture.
    double structure = 0.0;
};

// What the reading gives back: as MP_EstimateSourceNoiseSigmas (MP_noiselevel.h)
// does, the per-channel sigma, the noisiest band's, the chroma sigma and whether
// every window was blown or crushed, and besides the luminance sigma and the bands.
struct MP_FlatNoise {
    float sigma = 0.0f;     // per channel: sqrt((luminance + 2 chroma) / 3) over the flat windows
    float peak = 0.0f;      // the noisiest band holding at least MP_FLATNOISE_PEAK_SHARE of them
    float chroma = 0.0f;    // sigma of the chroma planes
    float luminance = 0.0f; // sigma of the luminance plane
    bool allClipped = false;
    int windows = 0; // the flat windows read
    MP_FlatNoiseBand bands[MP_FLATNOISE_BANDS];
};
constexpr double MP_FLATNOISE_PEAK_SHARE = 0.05;

// The flat-area noise of a width x height RGB48 photo; zeros for a photo too small
// to hold a window of 4 x 4 blocks, or without pixels.
MP_FlatNoise MP_EstimateFlatNoise(int width, int height, const uint16_t* rgb);
