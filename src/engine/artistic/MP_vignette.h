// Texture light patterns: "Struktur (Vignette)" darkens or brightens the picture
// through a vignette picture whose shape bends towards the corners and moves with
// a position; "Struktur (Projektion)" throws the picture, as a camera obscura
// would, onto the walls of a room picture (red its brightness, green its depth).
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// The vignette factor of a picture value w (0..1) at strength c (-2..2):
// 1 - c x (1 - w), formed as the kernels always have for either sign of c.
float MP_vignetteFactor(float w, float c);

// Hosts: 0, or -1 (dest untouched) when the picked slot is empty, holds no 8-bit
// texture or the scratch buffer cannot be had. Safe in place (source = dest).
int32_t MP_calcPixelStructureVignette(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureProjection(int32_t width, int32_t height, float* source, float* dest,
                                        uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

void MP_Task_calcPixelStructureVignette(TaskFuncParams t);
void MP_Task_calcPixelStructureVignetteReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureProjection(TaskFuncParams t);
void MP_Task_calcPixelStructureProjectionReduced(TaskFuncParams t);
