// Gradient maps: a map of local luminance gradients (or its inverse) shaped by
// a power curve, and the blend that mixes a second image into the source by
// such a map. Gradient soften uses the inverted map; the gradient HD sharpen
// and the polygonize effect use the same tasks with their own radius, weights
// and images. The hosts choose; the tasks only compute.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/denoise/MP_neighbourhood3x3.h"

// The values the gradient tasks read, filled by the host.
struct MP_GradientValues : MP_HostValues {
    float exponent = 1.f;           // power p of the curve
    float strength = 0.f;           // blend strength s
    int32_t K = 1;                  // gradient radius (rows)
    int32_t maxCols = 1;            // widest column offset the window reaches (taps written)
    float* lumpic = nullptr;        // float luminance map
    uint16_t* mask = nullptr;       // gradient map
    const uint16_t* soft = nullptr; // second image
    const MP_nbh::TaskSlots* slots = nullptr; // per-task row sums of the gradient tasks (5 x width floats)
};

// The derivative taps sit at localexp[50 + j] (signed) and [1001 + 50 + j] (absolute).
constexpr int MP_GRADIENT_TAP_CENTRE = 50;
// Writes the taps sign(j) K / (|j| + 1) for every column offset the window of
// radius v.K reaches (the rows' widths from lx, at least K, at most 50) and sets
// v.maxCols to that reach.
void MP_setGradientTaps(MP_GradientValues& v, const MP_Params* params);

void MP_TaskPre1_calcPixelGradient(TaskFuncParams t);            // power curve into MP_temp_table
void MP_TaskPre2_calcPixelGradient(TaskFuncParams t);            // float luminance map
void MP_Task_calcPixelCalcGradient(TaskFuncParams t);            // gradient map
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t);    // inverted gradient map
void MP_Taskblend_calcPixelGradient(TaskFuncParams t);           // full blend
void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams t);    // reduced blend (16-bit fixed point)
