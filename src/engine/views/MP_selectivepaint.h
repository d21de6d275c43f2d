// The selective painter's engine side: an edge-aware brush on a fixed canvas of
// 1024 x 1024 image pixels centred on the cursor (region growing or ray casting,
// stopped or weakened by colour edges), the brush applied to 16-bit masks, the
// flood fill of a mask region, masks picked from the image by luminance or
// colour similarity, and a soft erosion and dilation of grey buffers.
//
// Images are interleaved RGB48; masks hold one unsigned 16-bit value per image
// pixel (0 no effect, 65535 full effect). The brush canvas, its work areas, the
// mask-creation cache and the engine tables these functions fill are engine
// statics without a lock: one of these operations at a time, and no other
// engine run beside it.
#pragma once

#include <cstdint>

#include "engine/MP_tasks.h"

constexpr int MP_SP_BRUSH_SIDE = 1024;
constexpr int MP_SP_BRUSH_CENTRE = 512;

// ---- Brush -----------------------------------------------------------------------------------
// Mode 1 ray cast, 2 fill, other values keep the previous shape (only the softness
// applies). Size, strength, edge sensitivity and softness count as 0..1 (values
// outside are clamped, NaN counts as 0); the brush radius is max(1, trunc(510 x size)).
void MP_UI_CalcSPBrush(int mode, int x, int y, int width, int height, const unsigned short* image, float size,
                       float strength, float edge, float softness);
void MP_UI_ClearSPBrush();
unsigned short* MP_UI_GetSPBrushPointer();
unsigned short* MP_UI_GetSPLumBaseBrushPointer();
// Front size left when the fill brush stopped (0 after a normal end).
int MP_UI_GetSPBrushFrontLeft();
// size x clamp(sqrt(width x height / 24000000), 0, 1).
float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size);

// ---- Brush into a mask -------------------------------------------------------------------
// Each call runs two passes that move a mask value towards the level by brush / 8 / 16384.
void MP_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void MP_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void MP_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level);
void MP_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level);
// Direction 1 raises values below the level, -1 lowers values above it; others do nothing.
void MP_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short level,
                            int direction);
// Smooths the mask under the brush with the mean of a square of MP_CalcBlurBrushSizeFromImageSize.
void MP_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
int MP_CalcBlurBrushSizeFromImageSize(int width, int height);

// ---- Masks ---------------------------------------------------------------------------------
// Fills with level max(0, opacity - 192) the 4-connected region below it around the seed.
void MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, unsigned short* mask, unsigned short opacity);
// Pick mode 0 luminance, 1 colour; combine 1 adds, other values replace. 0, -1 no
// memory, -2 null mask or image, -99 another pick mode.
int MP_UI_CreateMaskAtPos(int pickMode, int combine, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* image);
int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* image, float tolerance);
int MP_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* image, float tolerance);
int MP_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* image);
int MP_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, unsigned short* mask,
                                float tolerance, const unsigned short* image);
// The smoothed image (mode 0) or colour directions (mode 1), cached by size and mode.
unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* image, int mode);
// Mean colour of the (2 radius + 1)^2 square around (x, y), coordinates clamped. 0, or -2.
int MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* buf, int radius, int* r,
                               int* g, int* b);
// Soft erosion / dilation: 0, -7 bad size, -2 null buffer, -1 no scratch memory.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* grey);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* grey);

// ---- Band tasks --------------------------------------------------------------------------------
void MP_TaskPre_CalcSPBrush(TaskFuncParams t);
void MP_TaskCopy_CalcSPBrush(TaskFuncParams t);
void MP_TaskGradient_CalcSPBrush(TaskFuncParams t);
void MP_TaskRayCast_CalcSPBrush(TaskFuncParams t);
void MP_Task_ClrSPBrushToMask(TaskFuncParams t);
void MP_Task_BlurSPBrushToMask(TaskFuncParams t);
void MP_Task_PrepareFillBuffer(TaskFuncParams t);
void MP_Task_FinalizeFillBuffer(TaskFuncParams t);
void MP_task_CreateMaskBuffer(TaskFuncParams t);
void MP_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams t);
void MP_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams t);
void MP_task_CreateSolidMaskAtPosFromColor(TaskFuncParams t);
void MP_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams t);
void MP_task_CalcSPGrey16Erode(TaskFuncParams t);
void MP_task_CalcSPGrey16Dilate(TaskFuncParams t);
