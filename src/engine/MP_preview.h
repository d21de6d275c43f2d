// Preview size, zoom and the preview picture.
//
// Every photo is kept as RGB48 at full size and at a reduced preview size. These
// functions choose the preview size from a megapixel limit, resample a rectangle
// of a source image onto a whole destination (copy/nearest, 14-bit bilinear, box
// average, supersampled float) on the calling thread or on the task pool, and
// sample the opaque 0xAARRGGBB preview picture with optional display gamma or the
// false-colour exposure view.
//
// Picture window: every resampling function takes, after its two buffers, nine
// floats: destination width, height and row stride (pixels), source row stride
// (the source width) and height, and the source rectangle x1, y1, x2, y2 (right
// and bottom exclusive) that is mapped onto the whole destination.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Preview size within `megapixels`; outScale (may be null) and the engine's preview
// scaling factor get W / width.
void MP_UI_calcPreviewResolution(float* outW, float* outH, float* outScale, float width, float height,
                                 float megapixels);

// Strategy by scale: exact size -> copy, either step below 2 -> bilinear, else box average.
void MP_UI_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sstride,
                              float sh, float x1, float y1, float x2, float y2);
void MP_MT_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sstride,
                              float sh, float x1, float y1, float x2, float y2);

// Row copy (exact size) or nearest neighbour.
void MP_UI_zoomPreviewPictureSimple(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                    float sstride, float sh, float x1, float y1, float x2, float y2);
// Bilinear in 14-bit fixed point, neighbours clamped to the source.
void MP_UI_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sstride, float sh, float x1, float y1, float x2, float y2);
void MP_MT_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sstride, float sh, float x1, float y1, float x2, float y2);
// Box average over a window around each sample position.
void MP_UI_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sstride, float sh, float x1, float y1,
                                                    float x2, float y2);
void MP_MT_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sstride, float sh, float x1, float y1,
                                                    float x2, float y2);
// Float RGB: mean of (2ny+1)(2nx+1) bilinear samples per destination pixel.
void MP_UI_zoomPreviewPictureInterpolateQuantize(const float* src, float* dst, float dw, float dh, float dstride,
                                                 float sstride, float sh, float x1, float y1, float x2, float y2);
float MP_floor(float v);

// Bilinear resampling of a single-channel 16-bit weight buffer on the task pool.
void MP_MT_zoomWeightBufferInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                       float sstride, float sh, float x1, float y1, float x2, float y2);

// The display-gamma table of the preview picture: 65536 entries, entry i =
// trunc((i / 65535)^gamma x 65535) with the engine's HDR gamma value.
void MP_UI_buildDisplayGammaTable(int32_t* table);
// The preview picture (dst: 32-bit words, dstride in words; sh is not needed).
void MP_UI_previewColor(const uint16_t* src, uint32_t* dst, int gammaOn, float dw, float dh, float dstride,
                        float sstride, float sh, float x1, float y1, float x2, float y2);
// The same picture drawn in bands on the task pool (one picture, every thread count).
void MP_MT_previewColor(const uint16_t* src, uint32_t* dst, int gammaOn, float dw, float dh, float dstride,
                        float sstride, float sh, float x1, float y1, float x2, float y2);
// Nearest-neighbour preview picture without gamma or limit view.
void MP_UI_previewColorSimple(const uint16_t* src, uint32_t* dst, float dw, float dh, float dstride, float sstride,
                              float sh, float x1, float y1, float x2, float y2);

// Band tasks of the task-pool drivers (rows yfrom..yto of the destination).
void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams t);
void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams t);
void MP_task_zoomWeightBufferInterpolate(TaskFuncParams t);
