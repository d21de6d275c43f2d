// Directional sharpen ("Bewegungsunschärfe reduzieren"): counters motion blur
// along the direction of a line the user draws.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct MP_Params;

// The sampling segment of a run: sample j of pixel (x, y) lies at
// (x + startx + j stepx, y + starty + j stepy), j = 0..count-1; the mean is the
// sum times scale / 65535.
struct MP_DirSegment {
    float startx, starty;
    float stepx, stepy;
    int32_t count;
    float scale;
};
// Segment of the line (X1, Y1)-(X2, Y2) in pixels at preview scale psi.
MP_DirSegment MP_dirSharpenSegment(float X1, float Y1, float X2, float Y2, float psi);

int32_t MP_calcPixelDirSharpen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams t); // compression and masking curves
void MP_Task_calcPixelDirSharpen(TaskFuncParams t);
