// The whole noise a JPEG has left, which the fine-scale estimate reads only part of.
//
// A camera JPEG keeps its noise's low frequencies and quantises most of the fine
// ones away, block by block of 8 x 8 pixels. The weak-texture estimate
// (MP_noiselevel.h) sees only the finest frequencies and so reads such a photo's
// noise at a fraction of what is there (noise of 5 of 255 through a JPEG of quality
// 90 reads 0.6 to 1.6 where 3 to 3.5 are left). Following the noise estimation of
// compressed images in the DCT domain (Ponomarenko, Lukin, Zriakhov, Kaarna and
// Astola, "An automatic approach to lossy compression of AVIRIS images", IGARSS
// 2007), the photo is cut on the JPEG's own 8 x 8 grid and the flattest blocks (the
// weak-texture iteration over their whole AC energy) give the noise's whole
// variance: the mean of their AC coefficients' squares.
//
// Fine texture also lives in the low frequencies, where it cannot be told from
// correlated noise. So the whole variance counts only where the photo shows it is a
// JPEG (its flat blocks step at the grid's lines clearly more than inside them) and
// stays within what JPEG noise gives over the fine scale; everywhere else the
// noise is taken to be white, as the weak-texture estimate assumes.
#pragma once
#include <cstdint>

struct MP_JpegNoise {
    // The flat blocks' whole variance over what the fine-scale (Immerkaer) measure
    // reads on them: 1 for white noise or a photo not shown to be a JPEG.
    double gain = 1.0;
    // The flat blocks' whole noise variance (16-bit scale); 0 where gain is 1.
    double variance = 0.0;
    // What it was judged on: how much more the flat blocks step across the grid's
    // lines than inside the blocks (1 without a grid), their variance ratio, and
    // how many blocks.
    double blockiness = 1.0;
    double ratio = 0.0;
    int flatBlocks = 0;
    bool Found() const { return gain > 1.0; }
};

// The noise a JPEG has left in the photo (width x height RGB48).
MP_JpegNoise MP_EstimateJpegNoise(int width, int height, const uint16_t* rgb);
