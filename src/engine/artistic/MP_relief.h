// Relief lighting: "Wachsbild" (MP_calcPixelWaxPaint) and "Folie"
// (MP_calcPixelPlastics) treat the luminance as a height field, light it from a
// user-placed source and put the light on the colours (wax multiplies, foil
// raises each channel to at least the light).
//
// Direct use of MP_calcPixelWaxPaint: a kernel that lays a wax relief over its
// own result calls it on a private copy of its MP_Params (the rows of
// WaxPaintRows: radius, sharpness, light position, layer combo, geometry; plus
// lumr/lumg/lumb, previewscalingfactor, unit_kernel_multiplier and lx/lx_max for
// the radius) with source and dest the same buffer. The workers read the source
// only at the pixel they write and take every neighbour from the height map,
// which is complete before the first worker starts, so the run in place equals
// a run on two buffers. The call writes dest, the height map (engine scratch
// buffer), the slope weights in localexp and the light table in MP_temp_table,
// and reports progress after each band in the caller's current range. Returns
// 0, or -1 with dest untouched when the height map or the panorama wrap table
// cannot be had.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelWaxPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params);
int32_t MP_calcPixelPlastics(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params);

// Height pass (rows) and light-table pass (entries) of both operators.
void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams t);
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams t);
void MP_TaskPre1_calcPixelPlastics(TaskFuncParams t);
void MP_TaskPre2_calcPixelPlastics(TaskFuncParams t);

// Band workers.
void MP_Task_calcPixelWaxPaint(TaskFuncParams t);
void MP_Task_calcPixelWaxPaintReduced_split(TaskFuncParams t);
void MP_Task_calcPixelPlastics(TaskFuncParams t);
void MP_Task_calcPixelPlasticsReduced(TaskFuncParams t);

// The largest relief radius: the slope weights fill entries 50 - R .. 50 + R of
// the first localexp row.
constexpr int32_t MP_RELIEF_MAX_RADIUS = 50;

// trunc(50 x slider x previewscalingfactor x unit_kernel_multiplier), kept
// within 1 .. MP_RELIEF_MAX_RADIUS (NaN gives 1).
int32_t MP_reliefRadius(float slider, const MP_Params* params);
// Slope weight w(j) = sign(j) x R / (|j| + 1) at localexp[50 + j] and |w(j)| at
// localexp[1001 + 50 + j], j = -R .. R (R within 1 .. MP_RELIEF_MAX_RADIUS).
void MP_setReliefWeights(int32_t R);
// Index into the light table of the cosine between the normal (X, Y, 1) and the
// light (lx, ly, lz) whose length is lightLength: trunc(65535 x |cosine|), at
// most 65535.
int32_t MP_reliefLightIndex(float X, float Y, float lx, float ly, float lz, float lightLength);
