// Image stacking and frame calibration: the 32-bit stack sum, flat-field
// corrections, sigma-clipped combination of frames, the motion map of a merge
// record and the highlighted border of a geometry mask. Frames are RGB48.
// The band drivers run on the task pool through the host runners; the values
// of a run live in a record of the call.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

struct MP_HDR_DATA;

// sum[i] += frame[i] for every sample of a width x height frame. 0.
int32_t MP_UI_calcAddToStack(int32_t width, int32_t height, uint32_t* sum, const uint16_t* frame);

// Dark-frame defect correction: where the dark frame (or a direct neighbour of
// it) exceeds the threshold, each channel is replaced by the mean of the usable
// samples of the (2s + 1)-square window (3 x 3 with the edge row counted twice
// for s = 1), blended with the own sample by its luminance; `iterations` passes
// (at least 1). 0; -1 (MP_OUTOFMEMORY) with the image unchanged when memory is
// short; -2 for a null buffer or an empty size.
int32_t MP_UI_CalibrateDarkFrame(int32_t iterations, uint16_t* image, const uint16_t* dark, int32_t width,
                                 int32_t height, int32_t window, int32_t threshold);

// Flat-field correction by luminance: each sample times (A + 1 - k) / (f + 1 - k)
// with A the flat frame's average luminance, f its pixel's mean (at least
// 0.001) and k the strength 0..1; above full scale stores 65535. 0.
int32_t MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int32_t width, int32_t height,
                                 float strength);
// Per channel: sample times the flat frame's channel average / max(flat, 0.001).
void MP_UI_CalibrateFlatFrameColored(uint16_t* image, const uint16_t* flat, int32_t width, int32_t height);

// Sigma-clipped mean of N frames over rows [first, end) (frame row 0 is row
// `first`) into `result` (three int32 per pixel, rows indexed absolutely).
// Methods: 1 centre at the mean, 2 at the median, 3 at the mean of the nine
// sorted neighbours of each sample; any other method keeps every sample. A
// sample is kept within centre - low x sigma .. centre + high x sigma; where no
// sample is kept the plain mean is written. Rejections are added to the
// counters. The single-threaded form leaves missing frames out of the mean
// (their slots count as 0 elsewhere) and returns its blue count; the pool form
// needs every frame and returns 0 (nothing computed when one is missing or
// memory is short).
int32_t MP_UI_CalcSigmaClipping(int32_t method, int32_t n, int32_t first, int32_t end, int32_t width,
                                const uint16_t* const* frames, float low, float high, int32_t* result,
                                int32_t* rejectedRed, int32_t* rejectedGreen, int32_t* rejectedBlue);
int32_t MP_MT_CalcSigmaClipping(int32_t method, int32_t n, int32_t first, int32_t end, int32_t width,
                                const uint16_t* const* frames, float low, float high, int32_t* result,
                                int32_t* rejectedRed, int32_t* rejectedGreen, int32_t* rejectedBlue);

// False-colour spread of the channel mean between the record's images into its
// result, rows [first, end).
void MP_UI_calcMotionMap(MP_HDR_DATA* data, int32_t first, int32_t end);

// Samples within two steps (|dx| + |dy| <= 2) of both a zero and a non-zero
// mask value move halfway to white. 0.
int32_t MP_UI_calcPixelGeomtriesBorder(int32_t width, int32_t height, uint16_t* image, const int16_t* mask);

// The mean of each channel over the whole image, 0..1.
void MP_UI_GetAverageRGBFull(const uint16_t* rgb, float* red, float* green, float* blue, float width, float height);
// Sorts values[first..last] (inclusive) ascending: quicksort down to 16 elements, then insertion.
void MP_UI_quickSortInsertion_ushort_single(uint16_t* values, int32_t first, int32_t last);

void MP_Task_calcPixelAddToStack(TaskFuncParams t);
void MP_taskpre_CalibrateDarkFrame(TaskFuncParams t);
void MP_task1_CalibrateDarkFrame(TaskFuncParams t);
void MP_task2_CalibrateDarkFrame(TaskFuncParams t);
void MP_task_CalibrateFlatFrame(TaskFuncParams t);
void MP_task_CalibrateFlatFrameColored(TaskFuncParams t);
void MP_task_CalcSigmaClipping(TaskFuncParams t);
void MP_Task_calcPixelGeomtriesBorder(TaskFuncParams t);
