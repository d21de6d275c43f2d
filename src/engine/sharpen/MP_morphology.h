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
#include <vector>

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

// The sums of one window offset for the pixels [0, n) of a row, added to S and
// the channel sums s0..s2: centre holds each pixel's own luminance, Ln the
// neighbours' map values, r/g/b their samples, w the offset's weight.
using MP_MorphAddFunc = void (*)(float* S, float* s0, float* s1, float* s2, const int32_t* centre,
                                 const uint16_t* Ln, const float* r, const float* g, const float* b, float w, int n);

// The window sums of one row of pixels for the columns whose window needs no
// clipping or wrap, gathered one window offset after another (SIMD across the
// pixels); every pixel keeps the walk's order of additions, and a neighbour that
// does not count adds 0, so the sums are those of MP_morphWindow.
class MP_MorphRowSums {
public:
    explicit MP_MorphRowSums(int32_t width);
    // Fills centre() first, then gathers row y of values.source; returns false
    // when no column has an unclipped window.
    bool gather(const MP_MorphValues& v, int32_t y, MP_MorphAddFunc add);
    int32_t* centre() { return m_centre.data(); }
    bool covers(int32_t x) const { return x >= m_xa && x < m_xb; }
    // S, s0, s1, s2 of a covered column.
    void at(int32_t x, float& S, float& s0, float& s1, float& s2) const
    {
        const size_t w = size_t(m_width), i = size_t(x);
        S = m_sums[i], s0 = m_sums[w + i], s1 = m_sums[2 * w + i], s2 = m_sums[3 * w + i];
    }

private:
    int32_t m_width, m_xa = 0, m_xb = 0;
    std::vector<float> m_sums, m_planes;
    std::vector<int32_t> m_centre;
};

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
