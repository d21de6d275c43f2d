// Tilt fog: "Nebel" lays a band of coloured fog along a line drawn across the
// image (a horizon, say). The fog is densest on the line and fades with the
// distance from it; a fog texture stretched once over the image gives it
// structure, and bright parts can be made to take less of it.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Band weight of the fog at image fractions (fx, fy): 1 - a^2 within the band,
// a being twice the distance from the line (x1, y1)-(x2, y2) times scale; 0 beyond.
float MP_tiltFogWeight(float fx, float fy, float x1, float y1, float x2, float y2, float scale);

// Host: always 0. A missing or unreadable fog texture fogs nothing: the
// destination then receives the source unchanged. Safe in place.
int32_t MP_calcPixelTiltFog(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);

void MP_Task_calcPixelTiltFog(TaskFuncParams t);
void MP_Task_calcPixelTiltFogReduced(TaskFuncParams t);
