// Spline tables: natural cubic splines through an operator's curve knots.
//
// A spline control stores six knots in one parameter row: x at p[s][2k], y at
// p[s][2k+1]. The six-knot functions replace the first and last x by -0.01 and
// 1.01 and evaluate the natural cubic spline one value at a time, as a float table
// over the 16-bit range (a kernel's table pass), or as coefficients stored in
// MP_Params. MP_CubicNPtSplineTable samples a spline through up to 501 knots.
//
// Knots whose x is not above the previous knot's x (equal positions, which would
// divide by a zero interval) are merged into one knot with the mean y, so no
// table ever holds a NaN.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

constexpr int32_t MP_SPLINE_MAX_KNOTS = 501;

// The spline at x; with clamp != 0 clamped to 0..1. Six equal y values give y0
// unchanged, whatever the flag.
float MP_cubicSpline(int32_t clamp, float x, float x0, float x1, float x2, float x3, float x4, float x5,
                     float y0, float y1, float y2, float y3, float y4, float y5);

// table[i] = spline at i x (1/65535), clamped to 0..1, for i in [first, end).
void MP_cubicSplineTable(int32_t first, int32_t end, float* table, float x0, float x1, float x2, float x3,
                         float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5);
// The same with the six knots of spline row s of params (a table pass's body).
void MP_splineTableFromRow(int32_t first, int32_t end, float* table, const MP_Params* params, int32_t s);

// Stores the coefficients of the six-knot spline into params (xp, a, b, c, d, 0..6).
void MP_cubicSplineCoefficients(MP_Params* params, float x0, float x1, float x2, float x3, float x4, float x5,
                                float y0, float y1, float y2, float y3, float y4, float y5);
// The same from spline row s of params (what the dispatch calls).
void MP_cubicSplineCoefficientsFromRow(MP_Params* params, int32_t s);
// Evaluates the stored coefficients at x, clamped to 0..1 (per-pixel kernels).
float MP_cubicSplineEval(const MP_Params* params, float x);

// Writes count + 1 values: entry j at x_j, x_0 = xstart, x_(j+1) = x_j + (1/count) x
// (xend - xstart); the natural spline through the n knots (no end replacement),
// clamped below at 0 only. Returns 0; -1 and writes nothing when n is outside
// 1..501 or a pointer is null. A negative count writes nothing and returns 0.
int32_t MP_CubicNPtSplineTable(int32_t count, float* table, int32_t n, const float* xs, const float* ys,
                               float xstart, float xend);
