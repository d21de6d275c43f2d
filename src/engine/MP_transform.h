// Whole-image geometry of the engine: flip (top-bottom) and mirror (left-right)
// of 8-bit grey and RGB48 buffers in place, rotation of an RGB48 image about a
// centre with zoom and swirl, and the zoom table MP_izoomtable that shapes the
// weights of the engine's zoom-shaped bilinear samplers (MP_interpol.h).
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// 14-bit interpolation weight (16384 = 1.0) for the fraction t = i / 65535.
// Linear from program start until the next MP_UI_CalcZoomTable call.
extern int32_t MP_izoomtable[65536];

// In place: rows y and height - 1 - y are exchanged for y < height / 2. A pending
// cancel request leaves the buffer untouched; otherwise the whole flip is done.
void MP_MT_FlipImageBuffer_uchar(uint8_t* buffer, int width, int height);
void MP_MT_FlipImageBuffer_ushort3(uint16_t* buffer, int width, int height);
// In place: in every row, pixels x and width - 1 - x are exchanged for x < width / 2.
void MP_MT_MirrorImageBuffer_uchar(uint8_t* buffer, int width, int height);
void MP_MT_MirrorImageBuffer_ushort3(uint16_t* buffer, int width, int height);

// Rotated (angle 0.5 = none, +1 = one full turn), swirled (0.5 = none) and zoomed
// (0 = none, apart from the fixed 0.9995 scale) copy of an RGB48 image about the
// centre (centreX, centreY) relative to the image. Pixels whose source lies
// outside are black, or wrapped around when seamless is not 0. source and dest
// may be the same buffer. Overwrites MP_temp_table[0..65535] with a sine table.
// Returns 0, or -1 when the result buffer cannot be allocated (dest untouched).
int MP_UI_RotateBuffer(int width, int height, const uint16_t* source, uint16_t* dest, int seamless, float angle,
                       float swirl, float zoom, float centreX, float centreY);

// Fills MP_izoomtable with curve type 1..6 (1 linear, 2 square root, 3 cube
// root, 4 sine, 5 and 6 sine of the root curves); any other type gives zeros.
void MP_UI_CalcZoomTable(int type);

// Task bodies of the operations above.
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams t);
void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams t);
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams t);
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams t);
void MP_TaskPre1_RotateBuffer(TaskFuncParams t);
void MP_Task_RotateBuffer(TaskFuncParams t);
void MP_Task_RotateBufferSeemless(TaskFuncParams t);
