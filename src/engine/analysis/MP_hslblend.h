// Pixel-by-pixel combinations of two RGB48 images of one size.
//
// The HSL blend recolours a second image with the colours of a first one (five
// variants: hue and saturation of the first with the second's brightness, or the
// first's colour scaled by a brightness or vector-length ratio) and fades the
// result into the second image by a factor. The grey conversion reduces a colour
// image to grey through a colour filter picked on a hue wheel (0 red, 1 yellow,
// 2 green, 3 cyan, 4 blue, 5 magenta, back to red at 6). The intensity blend is a
// linear cross-fade in 13-bit fixed point. All run in MP_idealThreadCount row
// bands on the task pool.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// second = recoloured second x factor + second x (1 - factor); a variant outside
// 0..4, a null image or an empty size changes nothing.
void MP_UI_HslBlend(int width, int height, const uint16_t* first, uint16_t* second, int variant, float factor);
// destination = the source through the colour filter at hue (wrapped into 0..6)
// mixed with equal weights by 1 - intensity.
void MP_UI_calcGreyConversion(const uint16_t* source, uint16_t* destination, int width, int height, float hue,
                              float intensity);
// second = first + factor x (second - first), in steps of 1/8192.
void MP_blendBufferIntensity(const uint16_t* first, uint16_t* second, int width, int height, float factor);

// The grey conversion's channel weights for a hue and an intensity (wR, wG, wB).
void MP_greyConversionWeights(float hue, float intensity, float weights[3]);

// Tasks: rows [yfrom, yto); values record in MP_hslblend.cpp.
void MP_task_HslBlend(TaskFuncParams t);
void MP_task_HslBlend2(TaskFuncParams t);
void MP_task_HslBlend3(TaskFuncParams t);
void MP_task_HslBlend4(TaskFuncParams t);
void MP_task_HslBlend5(TaskFuncParams t);
void MP_task_calcGreyConversion(TaskFuncParams t);
void MP_task_blendBufferIntensity(TaskFuncParams t);
