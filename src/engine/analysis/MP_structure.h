// Scene structure detection: four soft region maps from a photo.
//
// The structure assistant sorts every pixel into regions by the kind of scene the
// user names (types 1 landscape, 2 old town, 3 beach, 4 flowers, 5 forest,
// 6 desert, 7 snowy mountains) or by sharpness, brightness or colourfulness
// classes (8, 9, 10). Per-pixel features (luminance, edge strength, colour
// direction) are computed once into a structure buffer; one classifier per type
// marks each pixel in one map (32767); the four maps are then box-blurred into
// soft masks 0..32767. The maps can be shown as a coloured overlay, or used to
// blend a processed photo back into the unprocessed one with a weight per region.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Values per pixel of the structure buffer: Y, D, then the colour direction.
constexpr int MP_STRUCTURE_VALUES = 5;

// Fills the four caller-allocated maps (width x height each) for a type 1..10
// (another type leaves them zero) and blurs them with radius
// max(width, height) x 0.48 x strength^1.5 x 0.5 in two passes. `second` is not
// read. Returns 0, MP_OUTOFMEMORY (-1) when the working memory cannot be had
// (the maps are untouched then), MP_ZEROPOINTER (-2) for a null buffer.
int MP_calcStructureDetection(int type, const uint16_t* source, const uint16_t* second, int width, int height,
                              uint16_t* map0, float strength, uint16_t* map1, uint16_t* map2, uint16_t* map3);
// Fills the structure buffer (width x height x 5 values) from an RGB48 image.
void MP_calcStructureBuffer(const uint16_t* source, int width, int height, uint16_t* structure);
// Paints the maps as an overlay: each channel = sum over k of colour k's byte x
// trunc(wk / (255 x 32767) x 65536 x map k), capped to 0..65535. `image` is not read.
void MP_showStructureDetection(const uint16_t* image, uint16_t* destination, int width, int height,
                               const uint16_t* map0, const uint16_t* map1, float w0, float w1, float w2, float w3,
                               const uint16_t* map2, const uint16_t* map3, int k0, int k1, int k2, int k3);
// Blends the unprocessed image into the processed one by the weighted maps (14-bit
// fixed point; all weights 0 restore the unprocessed image).
void MP_blendStructureDetection(const uint16_t* unprocessed, uint16_t* processed, int width, int height,
                                const uint16_t* map0, const uint16_t* map1, float w0, float w1, float w2, float w3,
                                const uint16_t* map2, const uint16_t* map3);
// The structure buffer's luminance / edge strength in all three channels, or its
// colour direction, single-threaded. The first argument is not read.
void MP_showStructureLuminance(const void* unused, uint16_t* destination, int width, int height,
                               const uint16_t* structure);
void MP_showStructureDetail(const void* unused, uint16_t* destination, int width, int height,
                            const uint16_t* structure);
void MP_showStructureChrominance(const void* unused, uint16_t* destination, int width, int height,
                                 const uint16_t* structure);

// The classifier of one type for one pixel's features (L, E in 0..1, colour
// direction c in 0..1 per component): bit k set when the pixel goes to map k.
unsigned MP_classifyStructurePixel(int type, float L, float E, float cr, float cg, float cb);

// Tasks: rows [yfrom, yto) (values record in MP_structure.cpp). The classifier
// tasks are those of types 1 to 10 in order.
void MP_task_calcStructureBuffer(TaskFuncParams t);
void MP_task_calcStructureDetection_Landscape(TaskFuncParams t);
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams t);
void MP_task_calcStructureDetection_Beach(TaskFuncParams t);
void MP_task_calcStructureDetection_Blumen(TaskFuncParams t);
void MP_task_calcStructureDetection_Wald(TaskFuncParams t);
void MP_task_calcStructureDetection_Wuste(TaskFuncParams t);
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams t);
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams t);
void MP_task_calcStructureDetection_Luminance(TaskFuncParams t);
void MP_task_calcStructureDetection_Saturation(TaskFuncParams t);
void MP_task_showStructureDetection(TaskFuncParams t);
void MP_task_blendStructureDetection(TaskFuncParams t);
// Box-blurs the region maps yfrom..yto - 1 in place: trunc(p[1][0]) passes of
// radius trunc(p[0][0] / p[1][0]) (capped at width - 1), columns clamped, or
// wrapped in panorama mode, rows clamped. Radius 0 leaves a map unchanged.
void MP_task_blurStructureDetection(TaskFuncParams t);
