// Embossed structures: puzzle pieces, waves, metal, paper, cracks, linen, cloth and
// stone pressed into the picture. Each operator tiles a small 8-bit texture whose
// channels encode the surface (a height in green, or a normal in red and blue),
// shifts the picture's pixels along it (refraction) and brightens or darkens them
// by the embossing and, for some, by a light the user places. Stone turns its
// texture first; Puzzle shades through a table of its embossing.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// The light term of Wave and Metal for the normal (A, B) and the light (lx, ly):
// the squared cosine between (A, B, 1) and (lx, ly, 1), 0 where it faces away.
float MP_embossLight(float A, float B, float lx, float ly);

// Hosts: 0, or -1 (dest untouched) when the picked slot is empty, holds no 8-bit
// texture, or a buffer (scratch, Stone's texture copies) cannot be had, or Stone's
// rotation fails. Safe in place (source = dest).
int32_t MP_calcPixelStructurePuzzle(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureWave(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureMetal(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructurePaper(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureCrack(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureLinen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureCloth(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureStone(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params);

// Band workers (Crack, Linen and Cloth share theirs).
void MP_Task_calcPixelStructurePuzzle(TaskFuncParams t);
void MP_Task_calcPixelStructurePuzzleReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureWave(TaskFuncParams t);
void MP_Task_calcPixelStructureWaveReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureMetal(TaskFuncParams t);
void MP_Task_calcPixelStructureMetalReduced(TaskFuncParams t);
void MP_Task_calcPixelStructurePaper(TaskFuncParams t);
void MP_Task_calcPixelStructurePaperReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureCrack(TaskFuncParams t);
void MP_Task_calcPixelStructureCrackReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureLinen(TaskFuncParams t);
void MP_Task_calcPixelStructureLinenReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureCloth(TaskFuncParams t);
void MP_Task_calcPixelStructureClothReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureStone(TaskFuncParams t);
void MP_Task_calcPixelStructureStoneReduced(TaskFuncParams t);
