// Pieces shared by the engine test fixtures: RGB48 test images, the neutral
// parameter record the dispatch would complete, spline rows, selective-area sets
// and the full worker's float view of a sample.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"

namespace enginetest {

using Image = std::vector<uint16_t>;

// An image of one colour.
inline Image flatImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// A cleared record with the engine settings every kernel run expects (loop step 1,
// full preview scale, kernel exponent 4, the default loop-step multiplier); the
// caller adds luminance weights and controls.
inline void clearParams(MP_Params& p)
{
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.previewscalingfactor = 1.f;
    p.kernel_exponent = 4.f;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.unit_kernel_multiplier = 1.f;
}

// Six knots of a spline row, all at height y.
inline void setFlatCurve(MP_Params& p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y;
    }
}

// A selective-area set k of geometry row g: type 1 additive or 2 subtractive,
// centred at (cx, cy), half extents (hx, hy), hard edge, nearly rectangular.
inline void setGeometrySet(MP_Params& p, int g, int k, int type, float cx, float cy, float hx, float hy,
                           float strength = 1.f)
{
    float* s = &p.p[g][8 * k];
    s[0] = float(type);
    s[1] = hx;
    s[2] = hy;
    s[3] = 1.f;
    s[4] = 1.f;
    s[5] = strength;
    s[6] = cx;
    s[7] = cy;
    p.geometry_needed = std::max(p.geometry_needed, k + 1);
}

// trunc(65535 x (v x 1/65535)): the full worker's float view of a sample, as a
// pixel of mask 0 comes out.
inline uint16_t floatView(uint16_t v) { return MP_floatToSample(float(v) * MP_SAMPLE_SCALE); }
inline Image floatView(const Image& img)
{
    Image out(img.size());
    for (size_t i = 0; i < img.size(); ++i)
        out[i] = floatView(img[i]);
    return out;
}

} // namespace enginetest
