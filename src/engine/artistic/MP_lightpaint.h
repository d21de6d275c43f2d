// "Lichtzeichnung" (MP_calcPixelLightPaint): the image's edges drawn as glowing
// light. The host keeps the source colours where the image has edges, adds
// that edge image into an accumulator again and again with falling weights while
// blurring it between the additions (a spreading glow), and mixes the glow with
// the source; this file holds the run values, the three band tasks and the host.
//
// What each task reads and writes through the record:
//   edge pass          source (the operator's) -> dest (edge image)
//   glow accumulation  source (edge image)     -> dest (glow image, in place)
//   final mix          source (the operator's), effect_buffer (glow image) -> dest
//                      (the glow image, in place); its tasks share a band's rows,
//                      task extra0 of extra1 taking every extra1-th column.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

struct LightPaintValues : TaskParamsV {
    float contrast = 0.f;     // edge threshold c = 0.95 x "Kontrast"
    float weight = 0.f;       // the glow step's weight
    float desaturation = 0.f; // q: 0 keeps the glow's colour, 1 grey, -1 doubled
    float intensity = 0.f;    // e
    float blend = 0.f;        // g, the source's share
};

// The values a run gets from the parameters (all but weight), the layer combo
// and the geometry row; the host adds sizes, buffers and each step's weight.
void MP_lightPaintRunValues(LightPaintValues& v, const MP_Params& p);
// Glow steps n = trunc(1 + 9 x "Glätten"), 1 .. 10.
int32_t MP_lightPaintSteps(const MP_Params& p);
// Weight of glow step i: (0.3 - 0.01 x i) x previewscalingfactor^0.85.
float MP_lightPaintWeight(int32_t step, const MP_Params& p);

void MP_TaskSobel_calcPixelLightPaint(TaskFuncParams t);
void MP_TaskAdd_calcPixelLightPaint(TaskFuncParams t);
void MP_TaskBlend_calcPixelLightPaint(TaskFuncParams t);

// Host: 0, or -1 (dest untouched) when the pixels are not RGB48 or the edge
// image or the accumulator cannot be had. Source and destination may be one buffer.
int32_t MP_calcPixelLightPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
