// Automatic sharpen, gamma, colour and contrast estimates of an RGB48 image.
//
// Four quick whole-image statistics, each one float: edge energy (sharpen),
// mean brightness (gamma), mean colourfulness (colour) and fine structure on a
// reduced copy (contrast). The master election of an exposure series uses the
// gamma estimate to find a dark frame and the contrast estimate to pick the
// master. None of them changes the image.
//
// Sharpen, gamma and colour sample the image in min(MP_idealThreadCount, 32) row
// bands, one float partial sum per task added in task order. Each band restarts
// its sampling grid at its own first row, so the last bits of a result depend on
// the task count (not on the order in which the tasks finish).
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Edge energy: |8 S(centre) - S(8 neighbours)| on R + G + B every `spacing`
// pixels (below 1 means 1); 0 when the image is too small to be normalised.
float MP_UI_CalcOptimizeSharpenValue(int width, int height, int spacing, const uint16_t* rgb);
// Mean brightness 0..1 over every second pixel of every second row of a band;
// 0 when the image is too small.
float MP_UI_CalcOptimizeGammaValue(int width, int height, const uint16_t* rgb);
// One third of the mean relative deviation of R, G, B from their integer mean
// over every third pixel of every third row of a band; 0 when too small.
float MP_UI_CalcOptimizeColorValue(int width, int height, const uint16_t* rgb);
// Mean 3x3 structure response on a copy of at most 400000 pixels, in one
// thread; 0.01 when the copy is smaller than 5 x 5 or cannot be had.
float MP_UI_CalcOptimizeContrastValue(int width, int height, const uint16_t* rgb);

// Band tasks (rows [yfrom, yto), slot extra0; values record in MP_estimates.cpp).
void MP_task_CalcOptimizeSharpenValue(TaskFuncParams t);
void MP_task_CalcOptimizeGammaValue(TaskFuncParams t);
void MP_task_CalcOptimizeColorValue(TaskFuncParams t);
