// "Schraffur": thin slanted pencil strokes, each in the colour found at its
// middle, drawn into a copy of the picture (the destination, or the scratch
// buffer when a layer blend lays them over the photo). The host fills the stroke
// tables chunk by chunk from a fixed seed, runs four band tasks and one
// final task over -H .. 2H - 1 for the strokes that cross band borders; the final
// blend is the overlay family's MP_TaskLayer_calcPixelHatching.
//
// Stroke j of the chunk (j = 0 .. strokeend - strokefirst - 1):
//   MP_temp_table[j]  x of the stroke's top (pixels)
//   MP_temp2_table[j] y of the stroke's top
//   MP_temp3_table[j] strength s
//   MP_temp4_table[j] half-length h (at least 1); the stroke spans 2h rows
//   MP_itemp_table[j] state: pending (to be drawn) or 0 (taken)
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The record of one chunk. From TaskValues: sizex, sizey and source (the image
// drawn into).
struct HatchingValues : MP_HostValues {
    float slope = 0.f;          // columns per row, (direction - 0.5) x 4
    int32_t strokefirst = 0;    // the chunk's first stroke index
    int32_t strokeend = 0;      // its end index (exclusive)
    int32_t pending = 65535;    // the state of a stroke still to be drawn
};

// Strokes of one chunk at most.
constexpr int32_t MP_HATCHING_CHUNK = 65536;

// Draws the pending strokes of the chunk that lie wholly within rows
// yfrom..yto - 1 (a range that may reach beyond the image) and marks them taken.
void MP_Task_calcPixelHatching(TaskFuncParams t);

// Strokes of a run: trunc((W + H) x 250 x (0.01 + 0.99 x "Dichte")).
int32_t MP_hatchingStrokeCount(int32_t sizex, int32_t sizey, float density);
// Chunks the strokes are drawn in: one per 65536 strokes begun.
int32_t MP_hatchingChunkCount(int32_t strokes);

// Host: 0, or -1 (dest untouched) when the pixels are not RGB48 or the scratch
// buffer cannot be had. Source and destination may be one buffer; a separate
// source is only read.
int32_t MP_calcPixelHatching(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
