// Brush painting: "Pinselzeichnung" (MP_calcPixelPainting) and "Barock Gemälde"
// (MP_calcPixelOelbild) split the image into regions grown from seed pixels by
// a depth-limited fill and give every pixel the mean source colour of its
// region; Oelbild grows its regions on a luminance map, darkest neighbour
// first, and lays a wax relief over the painted result.
//
// The fills keep the visiting order of a recursive fill but walk an explicit
// stack: nesting reaches the step limit (1001 at full size), too deep for a
// worker thread's stack.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelPainting(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params);
int32_t MP_calcPixelOelbild(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                            uint32_t outbytes, MP_Params* params);

// Band workers (the mean colour of each pixel's region) and Oelbild's
// luminance pass ((R + 2G + B) >> 2 into the luminance map).
void MP_Task_calcPixelPainting(TaskFuncParams t);
void MP_Task_calcPixelPaintingReduced(TaskFuncParams t);
void MP_Task_calcPixelOelbild(TaskFuncParams t);
void MP_Task_calcPixelOelbildReduced(TaskFuncParams t);
void MP_TaskPre2_calcPixelOelbild(TaskFuncParams t);

// The image a region building works on: samples are the RGB48 source
// (Painting) or the one-channel luminance map (Oelbild); labels (sizex x sizey,
// all -1 on entry) receive the region numbers 0 .. L - 1 in seed order.
struct MP_RegionImage {
    int32_t sizex;
    int32_t sizey;
    const uint16_t* samples;
    int32_t* labels;
    bool panorama; // columns wrap around the left and right edges
};

// Seeds ring by ring around the centre, row-major within a ring, and fills
// from every unlabelled seed at once. Progress after rings r % 511 == 0 at
// r / (R + 1) x progressShare of the current range (none when the share is 0).
// Return the number of regions L, or -1 when the fill stack cannot be had.
//
// Painting: a pixel joins while each channel differs from the seed's by at
// most trunc(tolerance), the tolerance shrinking by 0.998 per step, along
// paths of at most maxdepth pixels.
int32_t MP_paintingRegions(const MP_RegionImage& image, int32_t maxdepth, float tolerance, float progressShare);
// Oelbild: a pixel joins while its luminance differs from the one it is
// reached from by at most sharpness - depth, darkest neighbour first, along
// paths of at most maxiter pixels.
int32_t MP_oelbildRegions(const MP_RegionImage& image, int32_t maxiter, int32_t sharpness, float progressShare);

// The step limit trunc(powf(brush, 1.2) x 1000 x s^2 + 1) of previewscalingfactor
// s, at least 1 (a hostile value cannot overflow it).
int32_t MP_paintingStepLimit(float brush, const MP_Params* params);
