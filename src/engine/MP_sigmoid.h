// The dynamic-range sigmoid of the HDR merge: its coefficients for a compression
// parameter s in 0..1, and the painter that draws the curve as a small ARGB
// picture for the operator panel. Both run on the calling thread.
#pragma once
#include <cstdint>

// The curve f(t) = 1 / (m e^(-k t) + 1) over t in -5..5, with low = f(-5) and
// high = f(5): k = |s - 0.5| * 1.4 + 0.1, m = 1.732 - 1.722 s.
void MP_calcHDRSigmoidCoefficients(float* k, float* m, float* low, float* high, float s);

// Fills width x height pixels (stride in pixels) with the background colour, a
// dotted 4 x 4 grid in grey 128 and the area under the normalised curve as a
// grey ramp. Returns 0, or MP_ZEROPOINTER for a null destination.
int MP_UI_argb_paintHDRsigmoidCurve(uint32_t* argb, int width, int height, int stride, float s);
