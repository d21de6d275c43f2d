// Bubble-tea discs ("Bubble-Tea"): the picture cut into square cells, each drawn
// as one shaded disc at its centre whose size follows the cell's brightness and
// whose colour mixes the cell's average with the pixels beneath it. Where discs
// overlap, the one nearer its own centre wins; a tie keeps the earlier disc, so
// the cells are drawn one after another on the calling thread, in a fixed order.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

int32_t MP_calcPixelBubble(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                           uint32_t outbytes, MP_Params* params);

// The values a run derives from its controls.
struct MP_BubbleGrid {
    int32_t W = 0, H = 0;
    float C = 3.f;        // cell size p0 x min(W, H) x 0.05 + 3
    int32_t cw = 3, ch = 3; // trunc(C + 0.05)
    float s = 0.5f;       // structure: the pixels' share of a disc's colour
    float lx = 0.f, ly = 0.f, lz = 1.f; // light vector
};
MP_BubbleGrid MP_bubbleGrid(int32_t W, int32_t H, const MP_Params* params);

// What the full worker needs beyond the grid.
struct MP_BubbleLayer {
    int32_t layertype = 0;
    float layeropa = 1.f;
    const MP_Params* params = nullptr;
};

// The two workers over the whole image: output (RGB48) and coverage (one float
// per pixel) cleared by the caller. They return false when a cancel request
// stopped them between cell rows.
bool MP_Task_calcPixelBubbleReduced(const MP_BubbleGrid& g, const uint16_t* source, uint16_t* output,
                                    float* coverage);
bool MP_Task_calcPixelBubble(const MP_BubbleGrid& g, const MP_BubbleLayer& layer, const uint16_t* source,
                             uint16_t* output, float* coverage);
