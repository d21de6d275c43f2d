// The water reflection ("Spiegelung"): every row below a horizon becomes a mix of
// itself and a row mirrored about the horizon, pushed up and down by two sine
// ripples that grow with the depth, the reflection fading with its square root.
// The tasks read the untouched source and write column strips of the engine
// scratch buffer, which is copied to the destination at the end.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelReflection(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelReflection(TaskFuncParams t);
void MP_Task_calcPixelReflectionReduced(TaskFuncParams t);

// The source row a row y below the horizon samples (clamped to 0 .. H - 1), and
// its reflection weight; a row above the horizon has below = false.
struct MP_ReflectionRow {
    bool below;
    float weight; // k = (1 - sqrt(d)) x I
    float ys;
};
MP_ReflectionRow MP_reflectionRow(int32_t y, int32_t H, float horizon, float intensity, float stretch,
                                  float refraction);
