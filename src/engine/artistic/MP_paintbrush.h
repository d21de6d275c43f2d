// "Pinselstriche": layers of textured strokes on a jittered grid, each stroke in
// the mean source colour under its brush mask, painted onto a canvas that starts
// as the source. The host refills the jitter table and runs one pass of the
// stroke task per layer over the whole height, lays the canvas over the photo
// with the overlay family's MP_TaskLayer_calcPixelPaintbrush and embosses the
// result with "Wachsbild".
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

// Host: 0, or -1 (dest untouched) when the brush slot is empty, the pixels are
// not RGB48 or the canvas cannot be had. Source and destination may be one buffer.
int32_t MP_calcPixelPaintbrush(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
// Layers painted for "Schichten" 0..1: 5 to 100.
int32_t MP_paintbrushLayers(float schichten);
// The brush half-size of layer k (1..layers) for the first layer's size S.
int32_t MP_paintbrushDabSize(int32_t k, int32_t layers, float S);
