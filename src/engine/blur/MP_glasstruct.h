// "Glasscheibe": the picture seen through a pane of structured glass. A tileable
// relief (texture slot 2, its red and blue the slopes across and down, 0.5 flat)
// is stretched over the picture; each pixel is taken from a place shifted by the
// slope and shaded by how the relief faces the light.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// 0, or -1 (dest untouched) when texture slot 2 is empty or the scratch buffer
// cannot be had. Works in place (source = dest).
int32_t MP_calcPixelGlasStruct(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelGlasStruct(TaskFuncParams t);
void MP_Task_calcPixelGlasStructReduced(TaskFuncParams t);
