// Rain ("Regen"): many slanted, anti-aliased light-grey streaks. The drops are
// generated from the engine's generator, reseeded on every run, chunk by chunk
// into the engine's shared tables, and each chunk is drawn by one task in drop
// order (drops overlap freely, so the order decides the result). The rain is
// drawn into a copy of the photo (the destination, or the scratch when the
// overlay layer blend then lays it over the untouched source); the caller's
// source is never written.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

// Drops per table chunk.
constexpr int32_t MP_RAIN_CHUNK = 65536;

struct MP_RainValues : TaskParamsV {
    uint16_t* target = nullptr; // the image the streaks are drawn into
    float slant = 0.f;          // column step per row, -1 .. 1
    int32_t first = 0, end = 0; // the chunk's drop indices; table entry j is drop first + j
};

// One drop: start column and row (pixels), strength and length in rows (at least 1).
struct MP_RainDrop {
    float x, y, strength, length;
};

// trunc((W + H) x 50 x (0.01 + 0.99 x density)), in single precision.
int32_t MP_rainDropCount(float W, float H, float density);

// Draws one streak into an RGB48 image of W x H, wrapping at every edge.
void MP_rainDrawDrop(uint16_t* image, int32_t W, int32_t H, float slant, const MP_RainDrop& drop);

// Returns 0, or -1 when the copy buffer or the geometry buffers cannot be had (nothing written).
int32_t MP_calcPixelRain(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                         uint32_t dstPixelSize, MP_Params* params);
// Draws the marked drops of the current chunk; its row range is ignored.
void MP_Task_calcPixelRain(TaskFuncParams t);
