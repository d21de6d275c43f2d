// Dust: "Struktur (Staub)" scatters up to 128 square particles, each one of the
// sixteen 128 x 128 tiles of a 512 x 512 dust texture, at seeded random places
// and drawn dark (soot) or light (fluff). The particles are stamped into a copy
// of the picture; a layer mode, an opacity below 100 % or a selective area lays
// that copy over the photo in a second pass.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// One stamped texel: the 16-bit channel v under dust value F (green, 0..64999)
// at strength s (-1 light .. +1 dark), in the kernel's 32-bit integer arithmetic.
uint16_t MP_dustTexel(int32_t v, int32_t F, float s);

// Host: 0, or -1 (dest untouched) when the picked slot is empty, holds no RGB48
// texture of at least 512 x 512, or the scratch buffer cannot be had. Source and
// destination may be one buffer or two.
int32_t MP_calcPixelStructureDust(int32_t width, int32_t height, float* source, float* dest,
                                  uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// The stamping worker: every particle, clipped to the task's rows [yfrom, yto).
void MP_Task_calcPixelDust(TaskFuncParams t);
