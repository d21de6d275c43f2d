// Colour conversions that condition a freshly loaded photo (RGB48), run by name
// through the dispatcher:
//
//   * MP_calcPixelColorSpaceConversion: one RGB working space to another through
//     an RGB->XYZ matrix (row ToXYZ, nine values) and an XYZ->RGB matrix (row
//     FromXYZ), in 10-bit fixed point;
//   * MP_calcPixelCombinedPrePass: in one float pass per pixel, a light
//     smoothing of flat areas (row Smoothing, off when negative), a damping of
//     colour in dark areas (row Damping), a white correction (row White, three
//     values) and the same matrix pair.
// The rows are named in MP_paramrows.def.
//
// The matrix tables hold RGB->XYZ matrices of published working spaces and
// their inverses: rows 0-15 adapted to D50, rows 16-23 at their own whites.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

constexpr int MP_COLORSPACE_COUNT = 24;
// Row-major 3 x 3 matrices; the source lists each row's primaries and white.
extern const float ColorSpacesRGBXYZ[MP_COLORSPACE_COUNT][9];
// Row k is the inverse of ColorSpacesRGBXYZ row k.
extern const float ColorSpacesXYZRGB[MP_COLORSPACE_COUNT][9];

// Kernel hosts (signature of MP_KernelHostFunc): 0, or -1 when the combined
// pre-pass cannot get its scratch buffer (destination untouched).
int32_t MP_calcPixelColorSpaceConversion(int32_t sizex, int32_t sizey, float* source, float* dest,
                                         uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelCombinedPrePass(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                    uint32_t dstPixelSize, MP_Params* params);

// Row tasks of the two hosts.
void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams t);
void MP_Task_calcPixelCombinedPrePass(TaskFuncParams t);
