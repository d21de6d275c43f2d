// Picture overlays: the Halloween and football motifs, the national flags and the
// film frames. One picture texture (8-bit RGB) is laid over the whole image: the
// motifs cover the image centred with their aspect kept and multiply it, the
// flags are stretched over it and mixed in, the film frame is stretched with its
// edges clamped and multiplies it. "Typ" picks the picture, "Intensität" the strength.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// The cover fit of a motif: the share of the texture's width (fx) and height (fy)
// that an image of the given aspect shows, the other factor being 1.
struct MP_MotifFit {
    float fx;
    float fy;
};
MP_MotifFit MP_motifFit(int32_t sizex, int32_t sizey, int32_t texw, int32_t texh);

// Hosts: 0, or -1 (dest untouched) when the picked slot is empty, holds no 8-bit
// texture or the scratch buffer cannot be had. Safe in place (source = dest).
int32_t MP_calcPixelHWMotiv(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelMotiv(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelFlags(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureFilmframe(int32_t width, int32_t height, float* source, float* dest,
                                       uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// Band workers (the two motif operators share theirs).
void MP_Task_calcPixelHWMotiv(TaskFuncParams t);
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams t);
void MP_Task_calcPixelMotiv(TaskFuncParams t);
void MP_Task_calcPixelMotivReduced(TaskFuncParams t);
void MP_Task_calcPixelFlags(TaskFuncParams t);
void MP_Task_calcPixelFlagsReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureFilmframe(TaskFuncParams t);
void MP_Task_calcPixelStructureFilmframeReduced(TaskFuncParams t);
