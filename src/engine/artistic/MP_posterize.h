// "Posterize" (a few luminance levels, each pixel scaled by the ratio of its
// quantised to its true luminance) and "Pop-Art" (the picture repeated in a
// grid of tiles, each recoloured and posterised). Both hosts fill the posterize
// table (MP_temp_table) with a pre-pass, then run their band workers.
//
// The hosts MP_posterizeHost and MP_popartHost take their table pass and
// workers passed in (tests hand them stand-ins); MP_calcPixelPosterize and
// MP_calcPixelPopart run them with the real ones.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h" // the rows, declared by name

// The record the Posterize tasks read (dest is the host's destination).
struct PosterizeValues : MP_HostValues {
    float posterstep = 0.f; // the level step q
};
// The record the Pop-Art tasks read (dest is the host's scratch).
struct PopartValues : PosterizeValues {
    int32_t tilesperside = 1;  // n, 1 .. 10
    float hueoffset = 0.f;     // fraction of a turn
    float satoffset = 0.f;     // added to the saturation
    float colorspacing = 1.f;  // 1 .. 11
};

// q = (-0.3 x steps + 0.3) x 0.99 + 0.005 (Posterize) and
// (0.5 - 0.5 x steps) x 0.99 + 0.005 (Pop-Art), steps within 0 .. 1.
float MP_posterizeStep(float steps);
float MP_popartStep(float steps);
// The posterize table entry of a pixel: (wg G + wr R + wb B) >> 14, at most 65535,
// for weights trunc(lum x 16384) of 0 .. 16384 (they need not sum to 1).
int32_t MP_posterizeIndex(int32_t wr, int32_t wg, int32_t wb, const uint16_t* px);
// n = trunc(tiles x 9.01 + 1), 1 .. 10.
int32_t MP_popartTiles(float tiles);

struct PosterizeTasks {
    MP_TaskFunc table; // fills MP_temp_table[yfrom .. yto) from posterstep
};
struct PopartTasks {
    MP_TaskFunc table;
    MP_TaskFunc full;
    MP_TaskFunc reduced;
};

// Returns 0, or -1 when the geometry buffers cannot be had (dest untouched).
int32_t MP_posterizeHost(const PosterizeTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                         uint32_t inbytes, uint32_t outbytes, MP_Params* params);
// Returns 0, or -1 when the scratch or the geometry buffers cannot be had (dest untouched).
int32_t MP_popartHost(const PopartTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                      uint32_t inbytes, uint32_t outbytes, MP_Params* params);

// Posterize's workers: per pixel the table factor of its integer luminance.
void MP_Task_calcPixelPosterize(TaskFuncParams t);
void MP_Task_calcPixelPosterizeReduced(TaskFuncParams t);

// The table pass both operators share: MP_temp_table[0] = 0 and, for i >= 1 with
// e = i / 65535, (e - fmod(e, posterstep)) / e x 0.99 + 0.005, over [yfrom, yto).
void MP_TaskPre1_calcPixelPosterize(TaskFuncParams t);
void MP_TaskPre1_calcPixelPopart(TaskFuncParams t);
// Pop-Art's workers: per pixel the tile's sample, its hue turned by the tile, its
// saturation moved and posterised; full over the source pixel, reduced stored.
void MP_Task_calcPixelPopart(TaskFuncParams t);
void MP_Task_calcPixelPopartReduced(TaskFuncParams t);

// The dispatched hosts: the hosts above with the real table pass and workers.
int32_t MP_calcPixelPosterize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                              uint32_t outbytes, MP_Params* params);
int32_t MP_calcPixelPopart(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                           uint32_t outbytes, MP_Params* params);
