// Starry sky ("Sternenhimmel"): random star discs, drawn on the calling thread
// from the engine's generator (reseeded on every run) into a star layer of the
// picture's size, then blended in only above a horizon, where the photo is dark
// and its colour resembles the chosen sky colour, through a sharpness curve the
// host's table pass fills.
//
// The host is MP_starsHost with the blending workers passed in (tests hand it
// stand-ins); MP_calcPixelStars runs it with the real ones. The host never
// writes its source.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h" // the rows, declared by name

// The record the star workers read; source and dest are the host's.
struct StarsValues : MP_HostValues {
    float texpower = 1.f;                       // sky sharpness 1 + 46 x "Himmelschärfe"
    float lightx = 0.5f, lighty = 0.5f;         // horizon position, fractions of width and height
    float tintcolor[3] = {0.2f, 0.3f, 0.5f};    // sky colour
    float starsize = 0.f;                       // "Größe" x previewscalingfactor
    float stardensity = 0.f;                    // "Dichte" squared
    const uint16_t* texture = nullptr;          // the star layer, RGB48 of the picture's size
};

struct StarsTasks {
    MP_TaskFunc full;
    MP_TaskFunc reduced;
};

// One star: its pixel, sub-pixel offsets, radius and colour (0 .. 65535 per channel).
struct MP_Star {
    int32_t cx, cy;
    float ox, oy, radius;
    float colour[3];
};

// Merges a star disc into an RGB48 layer of W x H (the brighter value wins),
// wrapping at every edge.
void MP_drawStar(uint16_t* layer, int32_t W, int32_t H, const MP_Star& star);
// Clears the layer and draws the stars of a run: the generator seeded with
// 305419896, stars made while their number is below density^2 x 10000, radii
// from size (already scaled to the preview).
void MP_drawStarLayer(uint16_t* layer, int32_t W, int32_t H, float density, float size);

// Table pass: MP_temp2_table[i] = (i / 65535)^texpower over [yfrom, yto).
void MP_TaskPre1_calcPixelStars(TaskFuncParams t);

// The blending band workers: per pixel k = (1 - Y^2) x a, a the colour match with
// the sky times the height above the horizon, and source x (1 - k) + star x k.
void MP_Task_calcPixelStars(TaskFuncParams t);
void MP_Task_calcPixelStarsReduced(TaskFuncParams t);
// The dispatched host: MP_starsHost with the workers above.
int32_t MP_calcPixelStars(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                          uint32_t outbytes, MP_Params* params);

// Returns 0, or -1 when the star layer or the geometry buffers cannot be had
// (dest untouched).
int32_t MP_starsHost(const StarsTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                     uint32_t inbytes, uint32_t outbytes, MP_Params* params);
