// Entry points of the tone-mapping family that are not kernel hosts: the Fattal
// iteration step of the iterative operators and the Retinex building blocks.
// The hosts themselves are declared by engine/MP_dispatch.h.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

// One Fattal step on caller-owned buffers (luminance picture width x height,
// colour map width x height x 3): source and destination may be the same. Returns
// -1 when either buffer is null (after preparing the geometry), else 0.
int32_t MP_ITER_calcPixelTMfattal(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params, uint16_t* lum, uint16_t* colmap);

// Blends the source back into the iterated work buffer (in place) through the mask
// spline in row maskRow of params, taken at the source's luminance; nothing when
// every knot is above 0.999.
void MP_TMiterSplineBlend(int32_t width, int32_t height, const uint16_t* source, uint16_t* work, MP_Params* params,
                          int32_t maskRow);

// ---- Multiscale Retinex ----------------------------------------------------------------
constexpr int32_t MP_RX_MAX_SCALES = 16;
// The result of a Retinex run whose tasks a cancel request dropped: the output is
// incomplete and must not be used.
constexpr int32_t MP_RX_CANCELLED = 1;

// Coefficients of the recursive Gaussian, in the order B, b0, b1, b2, b3.
struct MP_RXCoefs {
    float B, b0, b1, b2, b3;
};

// The scales of the last run (sigma of scale i - 1 = (i / n)^2 x base / 2 + 2).
extern float RetinexScales[MP_RX_MAX_SCALES];

void MP_RX_retinex_scales_distribution(float* scales, int32_t count, int32_t base);
void MP_RX_compute_coefs3(MP_RXCoefs* coefs, float sigma);
// Filters one line of N samples `stride` floats apart; fwd and bwd hold N + 3 floats.
void MP_RX_gausssmooth(const float* in, float* out, float* fwd, float* bwd, int32_t N, int32_t stride,
                       const MP_RXCoefs* coefs);
void MP_RX_gausssmooth_hor(const float* in, float* out, float* fwd, float* bwd, int32_t N, const MP_RXCoefs* coefs);
// Mean and standard deviation of the first three values of every group of `stride`.
void MP_RX_compute_mean_var(const float* values, float* mean, float* dev, int32_t count, int32_t stride);

// The 16-bit Retinex image of the three channels (or of the luminance plane) into
// output. MP_SUCCESS; MP_OUTOFMEMORY before the output is written; MP_RX_CANCELLED
// when a cancel request dropped tasks.
int32_t MP_MultiscaleRetinex(const uint16_t* source, uint16_t* output, int32_t width, int32_t height,
                             int32_t channels, int32_t scaleCount, float dynamic, float progressStart,
                             float progressRange, int32_t category, MP_Params* params);
int32_t MP_MultiscaleLumRetinex(const uint16_t* source, uint16_t* output, int32_t width, int32_t height,
                                int32_t channels, int32_t scaleCount, float scaleFactor, float dynamic,
                                float progressStart, float progressRange, int32_t category, MP_Params* params,
                                const uint16_t* colmap);
