// Noise measurement: the noise grid and the automatic denoise estimate.
//
// Noise is measured only where a photo is flat. The noise grid is a set of small
// square cells, chosen once per document on the full-size image, each graded into
// one of seven flatness bands (1 flattest); flatter cells count more. A cell's
// measure is Immerkaer's fast noise-variance estimate: the absolute response of the
// zero-sum 3x3 mask (1 -2 1 / -2 4 -2 / 1 -2 1) on R + G + B, summed and scaled by
// sqrt(pi/2). The cell edges are stored as fractions of the image size, so one grid
// serves the full-size image and every smaller result buffer measured later.
//
// The grid is engine-wide state: it is rebuilt by MP_UI_FindBestDeNoiseRectangles
// and only read by the other functions (the measurement writes NoiseGridv). One
// grid operation at a time; nothing here is locked.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

constexpr int MP_NOISEGRID_MAX = 3000;

extern int NoiseGridam;                       // number of cells (0 before the first grid)
extern int NoiseGridk[MP_NOISEGRID_MAX];      // flatness band per cell, 1..7
extern float NoiseGridx1[MP_NOISEGRID_MAX];   // left edge, fraction of the width
extern float NoiseGridx2[MP_NOISEGRID_MAX];   // right edge
extern float NoiseGridy1[MP_NOISEGRID_MAX];   // top edge, fraction of the height
extern float NoiseGridy2[MP_NOISEGRID_MAX];   // bottom edge
extern float NoiseGridv[MP_NOISEGRID_MAX];    // the cell's latest noise measure
extern int NoiseGridkmin;                     // smallest band present
extern int NoiseGridkspread;                  // bands above kmin the overlay shows
extern bool NoiseGridAllClipped;              // no cell qualified and some were left out as blown or crushed
extern float VarianceSum;                     // accumulator of MP_MT_CalcOptimizeDeNoiseValue

// Band limit thr(k) of band k (1..7) in 16-bit units: floor(p(k) x 256 / 100) x 256.
int MP_NoiseGridBandLimit(int band);

// Rebuilds the noise grid from an RGB48 image. A cell more than MP_NOISE_CLIP_SHARE
// of whose values touch an end of the range (MP_noiselevel.h) never counts as flat.
void MP_UI_FindBestDeNoiseRectangles(int width, int height, const uint16_t* rgb);
// The noise level 0..1.999 of the automatic denoise (ladder x = value x 100): the
// weak-texture estimate of MP_noiselevel.h, the same for a crop as for the whole
// photo. NaN, no reading, where every block is blown or crushed. step is not used
// (kept for the callers).
float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const uint16_t* rgb, int step);
// The earlier grid estimate: the band-weighted Immerkaer measure of the grid's cells
// (the whole image without a grid), scaled by the image area; it reads fine texture
// as noise. Writes NoiseGridv. NaN where the grid's cells were all blown or crushed.
float MP_MT_GetGridDeNoiseValue(int width, int height, const uint16_t* rgb, int step);
// The noise a viewer sees in a result, on the scale of MP_MT_GetOptimizeDeNoiseValue:
// MP_SeenNoiseSigma (MP_seennoise.h) on the windows MP_UI_FindBestDeNoiseRectangles
// last found on the source, never above the source's own reading there. Dark and
// bright flat areas count, and coarse blotches as much as fine grain, texture
// not. NaN where no window of the source is flat (none found, blown or crushed
// throughout) or the result's size is not the source's.
float MP_MT_GetSeenDeNoiseValue(int width, int height, const uint16_t* rgb);
// Whole-image measure with the 3x3, 5x5 or 7x7 mask (other sizes mean 3).
float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* rgb, int step, int maskSize);
// Whole-image 3x3 measure with per-task partial sums (step below 1 means 1).
float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* rgb, int step);
// Mean 3x3 detail response, single-threaded.
float MP_UI_CalcDetailValue(int width, int height, const uint16_t* rgb, int step);
// Greys everything outside the shown cells and draws a light border around them.
void MP_UI_ShowDeNoiseRectangles(int width, int height, uint16_t* rgb);
// Noise measure of one pixel rectangle [x1, x2] x [y1, y2] (clamped to the image);
// 0 when the rectangle is too small to be measured.
float MP_CalcOptimizeDeNoiseValuePattern3x3(int x1, int x2, int y1, int y2, int width, int height, int step,
                                             const uint16_t* rgb);

// Tasks (values record in TaskFuncParams::values; see MP_noise.cpp).
void MP_task_FindBestDeNoiseRectangles(TaskFuncParams t);
void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams t);
void MP_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void MP_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void MP_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void MP_task1_ShowDeNoiseRectangles(TaskFuncParams t);
void MP_task2_ShowDeNoiseRectangles(TaskFuncParams t);
