// The HDR sigmoid's coefficients and its curve picture. The painter only writes
// inside the requested rectangle, so a caller may hand it a larger buffer.
#include "engine/MP_sigmoid.h"

#include "engine/MP_calc.h"

#include <cmath>
#include <cstddef>

// Maps one compression parameter to the sigmoid's steepness, offset and end values, then paints
// the curve from them. The painter takes its coefficients from the function here and uses the two
// end values to stretch the curve over the full picture height. It paints in layers, background,
// grid, then filled area, so the grey ramp covers the grid beneath the curve.
void MP_calcHDRSigmoidCoefficients(float* k, float* m, float* low, float* high, float s)
{
    // The added 0.1 keeps k above zero: s = 0.5 gives 0.1, and s = 0 or 1 gives 0.8. With k at
    // zero, low and high would coincide and the painter would divide by zero.
    const float kk = std::fabs(s - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float mm = s * -1.722f + 1.732f;
    if (k)
        *k = kk;
    if (m)
        *m = mm;
    if (low)
        *low = 1.0f / (mm * std::exp(5.0f * kk) + 1.0f);
    if (high)
        *high = 1.0f / (mm * std::exp(-5.0f * kk) + 1.0f);
}

int MP_UI_argb_paintHDRsigmoidCurve(uint32_t* argb, int width, int height, int stride, float s)
{
    if (argb == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return 0;
    float k = 0, m = 0, low = 0, high = 0;
    MP_calcHDRSigmoidCoefficients(&k, &m, &low, &high, s);
    const uint32_t background = 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0x00FFFFFFu);
    auto at = [argb, stride](int x, int y) -> uint32_t& { return argb[std::ptrdiff_t(y) * stride + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            at(x, y) = background;
    const uint32_t grid = 0xFF808080u;
    for (int i = 0; i < 5; ++i) {
        const int gy = int(float(height - 1) - float(i) * float(height - 1) * 0.25f);
        for (int x = 0; x < width; x += 2)
            at(x, gy) = grid;
        const int gx = int(float(i) * float(width - 1) * 0.25f);
        for (int y = 0; y < height; y += 2)
            at(gx, y) = grid;
    }
    // A one-pixel-wide picture has no span: its only column sits at t = -5.
    const float span = width > 1 ? float(width - 1) : 1.0f;
    for (int x = 0; x < width; ++x) {
        const float t = float(x) / span * 10.0f - 5.0f;
        const float f = 1.0f / (m * std::exp(-k * t) + 1.0f);
        // Normalising puts t = -5 at 0 and t = 5 at the full height, whatever s is.
        const float v = (f - low) / (high - low) * float(height);
        const uint32_t g = uint32_t(float(x) / float(width) * 255.0f) & 0xFFu;
        const uint32_t grey = 0xFF000000u | (g << 16) | (g << 8) | g;
        // Rounding can lift v past height, so a negative top is cut to row 0.
        int top = height - int(v);
        if (top < 0)
            top = 0;
        for (int y = top; y < height; ++y)
            at(x, y) = grey;
    }
    return 0;
}
