// The brush stroke layer of "Pinselstriche": one layer of textured strokes on a
// jittered grid, each stroke in the mean source colour under its brush mask. The
// host (the operator's other half) refills the jitter table and runs one pass of
// this task per layer over the whole height; the final blend is the overlay
// family's MP_TaskLayer_calcPixelPaintbrush.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The record of one layer. From TaskValues: sizex, sizey, source (the operator's
// source, read only) and dest (the painting buffer, painted in place).
struct PaintbrushValues : MP_HostValues {
    const uint16_t* texture = nullptr; // brush texture, RGB48 texels, row-major
    int32_t texsizex = 0;              // TW
    int32_t texsizey = 0;              // TH
    int32_t dabsize = 1;               // stroke half-size d, at least 1
    float strength = 0.f;              // stroke opacity 0..1
    const int32_t* offsets = nullptr;  // 65536 jitter values in -d .. d - 1
};

// Entries of the jitter table.
constexpr int32_t MP_PAINTBRUSH_OFFSETS = 65536;

// Paints one layer of strokes into the rows yfrom..yto - 1 of dest.
void MP_Task_calcPixelPaintbrush(TaskFuncParams t);
