// Luminance flattening and fog reduction: composite exposure hosts that run other
// hosts on a temporary image and mix it into the destination.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelFlattenLuminance(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelReduceFog(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);

// Fills MP_itemp_table[0..65535] with the tone-proximity weights (0 ... 16383 x strength).
void MP_table_calcPixelFlattenLuminance(float baseLuminance, float strength, float smoothing);
// Flatness of the 7 x 7 neighbourhood of (x, y) in 0 ... 65535 and the pixel's mean intensity.
void MP_flattenMapValue(const uint16_t* rgb, int32_t width, int32_t height, int32_t x, int32_t y,
                        uint16_t* flatness, uint16_t* intensity);

void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t);
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams t);
void MP_Task_calcPixelFlattenLuminance(TaskFuncParams t);
void MP_Task_calcPixelReduceFog(TaskFuncParams t);
