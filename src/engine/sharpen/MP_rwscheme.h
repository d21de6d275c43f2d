// The range-weighted neighbourhood walk of the contrast operators, written once.
//
// For every pixel of a row the walk forms the weighted sums over its window:
// rows on the sampling grid (without panorama mode from the first grid row
// inside the image, with it from -y), in row dy the columns -l, -l + step, ...
// up to l = lx[dy]; a neighbour's weight is the spatial Gaussian of its offset
// (localexp) times the operator's range weight, read at 65536 + (neighbour
// luminance - centre value). A pixel takes the columns inside the image, or in
// panorama mode every column wrapped around. The loop over an offset's pixels
// vectorises while each pixel still sums rows outer and columns inner, so the
// pixels never need per-neighbour edge tests and the result is the same for any
// cut of the row.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// What the walk of one run needs.
struct MP_RWWalk {
    int32_t W = 0, H = 0;
    int32_t radius = 1;            // r, a multiple of the step
    int32_t step = 1;
    bool pano = false;
    const MP_WrapTable* wrap = nullptr;
    const uint16_t* lum = nullptr; // luminance map of the image the means are taken over
    const uint16_t* rgb = nullptr; // that image's colours (colour sums only)
};

// Sums of row y: sw = sum of weights, s[0] = sum of weight x luminance, or with
// colour s[0..2] = sum of weight x R, G, B (16-bit units). centre holds each
// pixel's centre value (0..65535), range the operator's range table.
void MP_rwRowSums(const MP_RWWalk& w, const MP_Params* p, int32_t y, const uint16_t* centre, const float* range,
                  bool colour, float* sw, float* s0, float* s1, float* s2);
