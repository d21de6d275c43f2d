// What the sharpen hosts share besides the host framework: the 16-bit luminance
// map of the source and the masking curve of the operator's "Maskierung"
// spline, each written once as a pass body over a values record of this shape.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// Values the shared pre-passes read; a sharpen host derives its record from it.
struct MP_SharpenValues : MP_HostValues {
    uint16_t* lum = nullptr;        // luminance map, sizex x sizey values
    int32_t splineRow = -1;         // spline row of the masking curve
    float* curve = MP_temp2_table;  // table the masking curve is written to
    bool pano = false;              // panorama mode: columns wrap around
};

// Luminance pre-pass over rows [yfrom, yto): (R a + G b + B c) >> 14 with
// a, b, c = trunc(16384 x lumr, lumg, lumb), from values.source into values.lum.
void MP_TaskSharpenLuminance(TaskFuncParams t);
// Masking-curve pre-pass over table entries [yfrom, yto): the cubic spline of
// row values.splineRow into values.curve.
void MP_TaskSharpenMaskCurve(TaskFuncParams t);

// Fills the common part of a record: size, luminance map, panorama mode, the
// layer combo of row layerRow (layerRow < 0: neutral) and the geometry row.
void MP_initSharpenValues(MP_SharpenValues& v, int32_t W, int32_t H, const MP_Params* params, uint16_t* lum,
                          int32_t layerRow, int32_t geometryRow);
