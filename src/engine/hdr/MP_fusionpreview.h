// Weight-map previews into 32-bit ARGB display buffers (alpha 255): an
// exposure's weights as grey, the image tinted red, green and blue by the
// weights of three exposures, and the dynamic-range sigmoid curve of the HDR
// operator panel. Destination pixel (j, i) reads the source at
// x1 + j (x2 - x1) / width, y1 + i (y2 - y1) / height.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

// Grey (weight + 2 x the manual-weight curve) >> 8: black below 0, white above
// 255. The float after the source stride is not read. Nothing without all three
// buffers or with an empty destination.
void MP_UI_previewWeightmap(const uint16_t* weight, const int16_t* manual, uint32_t* argb, float width, float height,
                            float stride, float sourceStride, float, float x1, float y1, float x2, float y2);

// The RGB48 image blended with weight maps 0, 1, 2 as red, green and blue at the
// overlay strength 0..1 (maps and manual maps may be null), the image mapped
// through the HDR gamma when `gamma` is set; in row bands on the task pool, or
// the limit view on the calling thread when the limit-pixel mode is on.
void MP_UI_previewWeightmapFusion(int32_t width, int32_t height, int32_t stride, int32_t sourceWidth,
                                  int32_t sourceHeight, const uint16_t* image, float x1, float y1, float x2, float y2,
                                  float strength, const uint16_t* weight0, const uint16_t* weight1,
                                  const uint16_t* weight2, const int16_t* manual0, const int16_t* manual1,
                                  const int16_t* manual2, uint32_t* argb, int32_t gamma);
void MP_task_previewWeightmapFusion(TaskFuncParams t);

// The sigmoid of compression value s over the panel's background, with a dotted
// grid and a grey ramp under the curve. 0; -2 (MP_ZEROPOINTER) for a null buffer.
int32_t MP_UI_argb_paintHDRsigmoidCurve(uint32_t* argb, int32_t width, int32_t height, int32_t stride, float s);
