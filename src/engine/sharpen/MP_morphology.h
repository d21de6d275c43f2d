// Grey-value morphology on colour images: erode ("Erosion"), dilate
// ("Dilatation") and Doppler. Each replaces a pixel, by the masking curve's
// value at its luminance, with a weighted mean of chosen neighbours: erode
// takes the darker ones, dilate the brighter ones, Doppler every neighbour
// weighted by how far its luminance lies from the pixel's. The window walk and
// the values record are shared here; Doppler's host and workers live in
// MP_doppler.*.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/sharpen/MP_sharpen_common.h"

struct MP_Params;

constexpr int32_t MP_MORPH_MAX_RADIUS = 20;
constexpr int32_t MP_MORPH_TABLE = 2 * MP_MORPH_MAX_RADIUS + 1; // side of the weight table

// Values of the erode, dilate and Doppler workers.
struct MP_MorphValues : MP_SharpenValues {
    const float* weights = nullptr;     // MP_MORPH_TABLE^2, offset (dy, dx) at (dy + 20) x 41 + dx + 20
    int32_t radius = 1;                 // window radius K, 1..20
    const MP_WrapTable* wrap = nullptr; // panorama columns (set when pano)
};

// A slider value held to 0..1 (NaN counts as 0): the hosts' mappings stay in range.
inline float MP_sliderUnit(float v) { return v > 0.f ? std::min(v, 1.f) : 0.f; }

// Passes of "Qualität" (0..1): trunc(9 q + 1.01), 1..10; Doppler's radius too.
int32_t MP_morphIterations(float quality);
// Erode/dilate weights for "Schärfe" s (0..1): exp(-(dx^2 + dy^2)(0.98 s + 0.5)) / 65535
// on the 3 x 3 centre, zero elsewhere.
void MP_morphWeights(float sharpness, float* table);

// The window of pixel (x, y): rows clipped to the image, columns clipped or, in
// panorama mode, wrapped; f(weight, pixel index) for every window pixel, row by
// row from the top, each row left to right (the order of the float sums).
template <class F> inline void MP_morphWindow(const MP_MorphValues& v, int32_t x, int32_t y, F&& f)
{
    const int32_t K = v.radius;
    const int32_t y0 = std::max(0, y - K), y1 = std::min(v.sizey - 1, y + K);
    const bool wrapped = v.pano && (x - K < 0 || x + K >= v.sizex);
    const int32_t x0 = std::max(0, x - K), x1 = std::min(v.sizex - 1, x + K);
    for (int32_t yy = y0; yy <= y1; ++yy) {
        const size_t row = size_t(yy) * size_t(v.sizex);
        const float* w = v.weights + (yy - y + MP_MORPH_MAX_RADIUS) * MP_MORPH_TABLE + MP_MORPH_MAX_RADIUS;
        if (wrapped) {
            for (int32_t dx = -K; dx <= K; ++dx)
                f(w[dx], row + size_t((*v.wrap)(x + dx)));
        } else {
            for (int32_t xx = x0; xx <= x1; ++xx)
                f(w[xx - x], row + size_t(xx));
        }
    }
}

// The last step of a host whose result is the RGB48 image `effect`: the layer
// pass (layerTask, blocks of 64 x n rows) over the caller's source into dest when
// a blend mode, an opacity or a selective area applies, else a copy of effect.
void MP_finishEffectImage(MP_TaskFunc layerTask, MP_Params* params, int32_t width, int32_t height, float* source,
                          float* dest, void* effect, int32_t layerRow, int32_t geometryRow);

int32_t MP_calcPixelErode(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelDilate(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                           uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelErode(TaskFuncParams t);  // masking curve
void MP_TaskPre1_calcPixelDilate(TaskFuncParams t); // masking curve
void MP_TaskPre2_calcPixelErode(TaskFuncParams t);  // luminance map
void MP_TaskPre2_calcPixelDilate(TaskFuncParams t); // luminance map
// One pass over rows [yfrom, yto): values.source to values.dest (separate buffers).
void MP_Task_calcPixelErodeReduced(TaskFuncParams t);
void MP_Task_calcPixelDilateReduced(TaskFuncParams t);
// Layer pass (TaskParamsV): caller's source, effect image, destination.
void MP_TaskLayer_calcPixelErode(TaskFuncParams t);
void MP_TaskLayer_calcPixelDilate(TaskFuncParams t);
