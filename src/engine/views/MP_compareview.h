// The pictures of the interactive views: the before/after compare view with its
// luminance bar, the crop window's view, the geometry-mask painter's view, a mask
// renderer of the geometry sets and the preview magnifier's pixel grid.
//
// Pictures are opaque ARGB8888 (row stride = width); images are RGB48. Four views
// place the image centred in the view with its aspect kept (the letterbox below)
// and fill the margins with the theme background colour. The views draw on the
// interface thread and split their rows over the task pool; like every task-pool
// operation of the engine they run only while no kernel runs.
//
// A view or image side of 0 or less, or an image that shrinks to nothing in the
// view, has no placement: such a call draws nothing and returns 0, as does a call
// with a missing buffer.
#pragma once

#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// The image area of an imgW x imgH image centred in a W x H view (columns
// [left, right), rows [top, bottom)), in integers as the views draw it.
struct MP_ViewLetterbox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int areaW() const { return right - left; }
    int areaH() const { return bottom - top; }
};
// False (box untouched) when a side is not positive or the image area is empty.
bool MP_viewLetterbox(int W, int H, int imgW, int imgH, MP_ViewLetterbox& box);
// Fills every pixel of dst (W x H) outside the box with the background colour.
void MP_viewFillMargins(uint32_t* dst, int W, int H, const MP_ViewLetterbox& box);
// Writes the box as fractions of the view (left / W, top / H, right / W,
// bottom / H) to the outputs given.
void MP_viewWriteFractions(const MP_ViewLetterbox& box, int W, int H, float* left, float* top, float* right,
                           float* bottom);
// The background colour of the views, alpha forced to 0xFF.
uint32_t MP_viewBackground();

// The letterbox image area as fractions of the view (each output may be null).
// 1; 0 with the outputs untouched when a side is not positive.
int MP_UI_previewCompareViewCalcValues(int W, int H, int imgW, int imgH, float* left, float* top, float* right,
                                       float* bottom);

// Compare view: imageA left of the divider through (x0, y0) and (x1, y1)
// (relative to the image area), imageB right of it (exchanged by swap, each with
// its own display gamma flag); luminance levels chosen by mode (0 none, 1 two
// bands around lo and hi, 2 inside [lo, hi], 3 outside) are hatched inverted;
// colour 0 draws grey. 1, or 0 when nothing was drawn.
int MP_UI_previewCompareViewLumMode(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* imageA,
                                    float x0, float y0, float x1, float y1, float lo, float hi,
                                    const unsigned short* imageB, int gammaA, int gammaB, int swap, int mode,
                                    int colour);
// The same with the levels cut into `groups` equal groups, group k hatched when
// bit (k mod 32) of groupMask is set.
int MP_UI_previewCompareView(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* imageA, float x0,
                             float y0, float x1, float y1, const unsigned short* imageB, int gammaA, int gammaB,
                             int swap, int groups, int groupMask, int colour);
// The compare dock's luminance slider: a grey ramp with ticks at tenths and the
// highlighted range hatched. 1, or 0 for a null picture or a side below 1.
int MP_UI_previewCompareViewBarLumMode(int W, int H, uint32_t* dst, int mode, int phase, float lo, float hi);

// Crop view: the image with everything outside the crop rectangle (relative
// coordinates) greyed. Draws only when one of left, top, right is null; the
// outputs receive the image area as fractions of the view. 1; 0 with every given
// output at -1 when a buffer is null or a side is not positive.
int MP_UI_previewCropView(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* image, float cropX0,
                          float cropY0, float cropX1, float cropY1, float* left, float* top, float* right,
                          float* bottom);

// The letterbox area in float, without truncation (outputs may be null). 1; 0
// with the outputs untouched when a side is not positive.
int MP_UI_previewGeometryViewCalcValues(int W, int H, int imgW, int imgH, float* left, float* top, float* right,
                                        float* bottom);
// The geometry painter's view: with a geometry array the image at half brightness
// and the mask of its sets blended in as grey by the opacity; without one the
// image. 1; 0 while the engine calculates, for a null buffer or a side below 1.
int MP_UI_previewGeometryViewGeometries(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* image,
                                        float opacity, const float* geometry, int geometryCount);
// One signed 16-bit mask value per pixel of the geometry sets in parameter row 0
// of params: trunc(opacity x 65535), or -1 everywhere without an active set.
// unused, srcPixelSize and dstPixelSize are not read. 0; MP_ZEROPOINTER for a
// null mask or record; MP_OUTOFMEMORY when the geometry tables cannot be had;
// 0 without writing for a side below 1.
int MP_UI_calcPixelGeomtries(int width, int height, float* unused, float* dst, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);

// The magnifier: each of cellsX x cellsY input pixels becomes a cell of
// (outW / cellsX) x (outH / cellsY) output pixels with a border (white on the
// output's outer edge, else light for the centre cell and dark for the others).
void MP_UI_previewPixelGrid(int outW, int outH, int cellsX, int cellsY, const uint32_t* pixels, uint32_t* out);

// Band tasks (rows [yfrom, yto) of the image area or the mask).
void MP_task_previewCompareView(TaskFuncParams t);
void MP_task_previewCropView(TaskFuncParams t);
void MP_task_previewGeometryView(TaskFuncParams t);
void MP_Task_calcPixelGeomtries(TaskFuncParams t);
