// Exposure curves: three kernels that change the tonal values of an RGB48 image
// through a curve of each pixel's own values, built as a 65536-entry table in a
// table pass and applied in a row pass.
//
//   * MP_calcPixelbwpoint: stretches the luminance range [lummin, lummax] to the
//     full 16-bit range, the same linear map on every channel;
//   * MP_calcPixelReExposePicture: power curve from the exposure value the image
//     has (row Current) to the one it is to get (row Target; 0.5 neutral, larger
//     is brighter);
//   * MP_calcPixelSyntheticExposePicture: imitates a longer (row Exposure > 0.5) or
//     shorter exposure by scaling each pixel with a power of its luminance and
//     adding a constant.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

// Kernel hosts (signature of MP_KernelHostFunc). 0, or -1 when the table memory
// of the black/white point or the re-exposure is not available (nothing written).
int32_t MP_calcPixelbwpoint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelReExposePicture(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                    uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelSyntheticExposePicture(int32_t sizex, int32_t sizey, float* source, float* dest,
                                           uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// Entry i of a black/white point table: [black, white] stretched to the full
// 16-bit range, 0 below and 65535 above. Without a range (white <= black, as for
// a flat image, or no number) the entry is i: the image stays as it is instead
// of being shifted towards black. Every point-table pre-pass fills through it.
uint16_t MP_pointTableEntry(int32_t i, float black, float white);

// Table tasks (entries yfrom..yto) and row tasks (rows yfrom..yto).
void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams t);
void MP_TaskPre1_calcPixelReExposePicture(TaskFuncParams t);
void MP_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams t);
// Row passes of the two 16-bit tables: every sample s becomes table[s].
void MP_Task_calcPixelbwpoint(TaskFuncParams t);
void MP_Task_calcPixelReExposePicture(TaskFuncParams t);
void MP_Task_calcPixelSyntheticExposePictureBrighten(TaskFuncParams t);
void MP_Task_calcPixelSyntheticExposePictureDarken(TaskFuncParams t);
