// The clone stamp's engine side: soft circular stamps copied from a source place
// onto a destination place of an RGB48 image (one "dab" each), the replay of a
// whole dab list, the grey variation view that makes dust stand out, the search
// for the best source place of one dab, and an overlay of the dabs as circles
// and arrows.
//
// Positions and radii are relative: x in 0..1 of the width, y in 0..1 of the
// height, a radius as a fraction of the shorter side. Buffers are interleaved
// 16-bit RGB without gaps between rows.
//
// The variation view and the search run on the task pool and share the engine's
// tables (MP_temp_table) and the last mean error without a lock: one such call
// at a time, and no kernel run beside it.
#pragma once

#include <cstdint>

#include "engine/MP_tasks.h"

// One soft stamp: weight 1 - (d^2 / R^2)^2 in 12-bit steps, R = radius x min(width,
// height); a radius of 0 copies exactly the centre pixel. 0, or -2 for a null buffer.
int MP_UI_StencilCopy(int width, int height, unsigned short* dst, const unsigned short* src, float dx, float dy,
                      float radius, float sx, float sy);
// Every dab of the list in order, source read from src. Dabs with a position
// outside 0..1 are skipped; a radius above 1 counts as 1 and one that is not
// positive skips the dab.
void MP_UI_StencilCopyAll(int count, const float* dx, const float* dy, const float* radius, const float* sx,
                          const float* sy, int width, int height, unsigned short* dst, const unsigned short* src);
// Sets to 1 the bytes of the disc around (cx, cy). 0, or -2 for a null mask.
int MP_StencilSetForbidden(int width, int height, unsigned char* mask, float cx, float cy, float radius);

// The grey map of local variation blended into dst (strength 0..1), before the
// automatic levels. 0, -1 when memory runs out (dst unchanged), -2 for a null buffer.
int MP_StencilCalcVariationMap(int width, int height, const unsigned short* src, unsigned short* dst, float strength);
// The map followed by the automatic levels (MP_calcPixelautomaticbwpoint) on dst.
void MP_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* src, unsigned short* dst,
                                        float strength);

// Best source place for dab `index`: 0 found, -1 out of memory, -2 null pointer,
// -3 no valid target or nothing found (out values then negative). Candidate
// columns fall into min(tasks, 32) classes (x mod that count); ties go to the
// earlier candidate of a class and to the lower class, so where equally good
// places lie in different classes the thread count decides between them. A target
// on the far edge (x or y exactly 1) is compared from the last pixel.
int MP_MT_StencilFindBestMatch(int count, int index, const float* dx, const float* dy, const float* radius,
                               int width, float scale, int height, const unsigned short* image, float* outx,
                               float* outy);
// Mean error of the last search's chosen slot (+infinity when no task found a candidate).
float MP_StencilLastMeanError();

// Draws every dab: arrow and dashed source circle, solid destination circle.
void MP_UI_StencilPaint2BufferAll(int count, const float* dx, const float* dy, const float* radius, const float* sx,
                                  const float* sy, int width, int height, unsigned short* buf);

// Band tasks: luminance map, tone curve, variation blend; the search's task
// claims bands of candidate rows until none is left.
void MP_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams t);
void MP_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams t);
void MP_MT_StencilCalcVariationToBuffer(TaskFuncParams t);
void MP_task_StencilFindBestMatch(TaskFuncParams t);
