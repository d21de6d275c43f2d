// Threshold bitmaps: exposures of one scene differ in brightness, so they are
// compared through the luminance-percentile band of every pixel instead of its
// value. A threshold bitmap holds one byte per pixel (width x height, row-major)
// with the band number 0..L-1, a higher band meaning brighter; its cut points
// come from a histogram of the 14-bit integer luminance
// (R w0 + G w1 + B w2) >> 16, wi = trunc(weight_i x 16384).
//
// Besides the level bitmaps (4 levels for alignment, 2 for stacking, 6 and 12
// for finer comparisons) this family holds the box filters applied to them, the
// congruence measures (the share of equal bitmap bytes) and the two de-ghosting
// bitmaps, whose values are classes: 0 darker than the 45 % percentile, 1
// brighter than the 55 % percentile, 2 in between or undecided.
//
// The caller allocates every bitmap. Apart from MP_MT_calcMTBcongruenceFull
// (row bands on the task pool) everything runs on the calling thread and keeps
// its state in locals, so alignment and de-ghosting jobs may run the converters
// on several threads at once.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Classes of the de-ghosting bitmaps.
constexpr uint8_t MP_DEGHOST_DARK = 0;
constexpr uint8_t MP_DEGHOST_BRIGHT = 1;
constexpr uint8_t MP_DEGHOST_UNDECIDED = 2;

// The single-precision value of 1/16383: a cut index i is reported as i x this.
constexpr float MP_MTB_FRACTION = 6.103888e-05f;

// The 14-bit luminance index of one RGB48 pixel for integer weights w[3].
inline int32_t MP_mtbLuminanceIndex(const uint16_t* px, const int32_t* w)
{
    return (int32_t(px[0]) * w[0] + int32_t(px[1]) * w[1] + int32_t(px[2]) * w[2]) >> 16;
}
// The engine's luminance weights as trunc(weight x 16384).
void MP_mtbIntegerWeights(int32_t w[3]);
// Histogram (16384 counters, cleared first) of the luminance index on the
// converters' sampling grid: every (width / 400)-th column of every
// (height / 400)-th row (steps at least 1), or every pixel when `everyPixel`.
// Returns the number of pixels counted.
int64_t MP_mtbHistogram(const uint16_t* image, int width, int height, const int32_t* w, bool everyPixel,
                        int32_t* hist);
// bitmap[i] = table[luminance index of pixel i] for every pixel (table of 16384 entries).
void MP_mtbClassify(const uint16_t* image, uint8_t* bitmap, int width, int height, const int32_t* w,
                    const uint8_t* table);

// ---- Level bitmaps -----------------------------------------------------------------
// Arguments: RGB48 image, bitmap out, width, height, and three optional out
// pointers for the cut fractions (0..1, 1.0 when the cut lies in the last bin).
// The standard 4-level bitmap (cuts at 17, 50, 83 %); forwards to MP_convertToMTB4.
void MP_convertToMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                     float* high);
void MP_convertToMTB4(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                      float* high);
// 2 levels cut at 95 % from a histogram of every pixel; reports the 17, 50 and 95 % fractions.
void MP_convertToMTB2(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                      float* high);
// 6 levels (17, 33, 50, 66, 83 %); reports the 17, 50 and 83 % fractions.
void MP_convertToMTB6(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                      float* high);
// 12 levels (8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92 %); reports the 17, 50 and 83 % fractions.
void MP_convertToMTB12(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                       float* high);

// Luminance (0..1) at three percentiles pA, pB, pC (shares 0..1) of the full
// histogram: the first bin i whose running sum reaches trunc(p x N) reports
// i / 16384; a share above 1 reports 0. Null out-pointers are skipped.
void MP_UI_CalcHistogramPercentil(const uint16_t* image, int width, int height, float* a, float* b, float* c,
                                  float pA, float pB, float pC);

// ---- Box filters on bitmaps (in place; scratch of width x height bytes) -----------------
// Radius 2 on a bitmap wider and higher than 4: the 4 x 4 filter; else the (2r) x (2r) one.
// A null scratch is replaced by a buffer of the call's own (nothing happens without it).
void MP_smoothMTB(int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch);
// out = (v(-1) + v(0) + v(1) + v(2)) >> 2 along rows, then along columns, edges clamped.
void MP_smoothMTB4x4(int width, int height, uint8_t* bitmap, uint8_t* scratch);
// Window of 2n positions (-n+1..n), n = min(radius, width - 1), scaled by
// trunc(2^20 / 2n) and shifted right by 20; radius <= 0 or n = 0 leaves the bitmap.
void MP_smoothMTBNxN(int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch);

// 3 x 3 median, edges clamped.
void MP_smoothmedianMTB3x3(int width, int height, uint8_t* bitmap, uint8_t* scratch);

// ---- Congruence (share of equal bytes, 0..1; 0 for a null bitmap or an empty size) ------
// On the grid of every 4th column of every 4th row, divided by width x height / 16.
float MP_calcMTBcongruence(const uint8_t* a, const uint8_t* b, int width, int height);
// Over every pixel.
float MP_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height);
// The same value, counted in row bands on the task pool.
float MP_MT_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height);
// Band task of MP_MT_calcMTBcongruenceFull.
void MP_task_calcMTBcongruenceFull(TaskFuncParams t);

// Converts and smooths (radius 2) the image into `out` and returns its full
// congruence with the reference bitmap.
float MP_UI_CalcImageCongruenceConstantSrc(const uint8_t* reference, uint8_t* scratch, uint8_t* out,
                                           const uint16_t* image, int width, int height);
// Congruence of two images through their smoothed bitmaps; 0 for a null image or
// when the bitmaps cannot be allocated.
float MP_UI_CalcImageCongruence(const uint16_t* a, const uint16_t* b, int width, int height);
// 1 when the image has enough contrast to be compared (17 % cut not above 0.97,
// 83 % cut not below 0.03); 0 otherwise, for a null image or without memory.
int MP_UI_CalcImageCongruencePossible(const uint16_t* image, int width, int height);
// 1 - the mean distance of the two images' colour directions (unit RGB vectors;
// black counts as grey); 0 for a null image.
float MP_calcRGBcongruenceFull(const uint16_t* a, const uint16_t* b, int width, int height);
// Root-mean-square distance of the luminances of every 4th pixel of every 4th row
// from `target`, divided by (height >> 2) x (width >> 2); 0 for a null image or
// an image narrower or lower than 4 pixels.
float MP_UI_GetAverageLuminanceDistance(const uint16_t* image, float width, float height, float target);

// ---- De-ghosting bitmaps ---------------------------------------------------------------
// Global 45 % / 55 % percentiles of the (sampled) luminance histogram; writes the
// lower and upper fraction through the pointers that are set.
void MP_convertToDeGhostMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                            float* upper);
// Per-pixel percentiles over a diamond neighbourhood, local value and radius by
// MP_UI_GetDeGhostLocalMethod(); writes 0.45 and 0.55 through the pointers that are set.
void MP_convertToDeGhostMTBlocal(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                 float* upper);
