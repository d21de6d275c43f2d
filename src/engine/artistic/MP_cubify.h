// "Würfel": the host draws a picture of shaded cubes, one per cell of a
// staggered lattice in the mean colour under its sprite, and fills the masking
// curve; the workers mix the cube picture into the image, weighted by the curve
// at the pixel's brightness.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

// The record the workers read. From TaskValues: sizex, sizey, source, dest,
// layertype, layeropa; geometryrow is CubifyRows::Geometry.
struct CubifyValues : MP_HostValues {
    const uint16_t* texture = nullptr; // the cube picture, RGB48, 0 where no cube lies
};

// MP_temp_table[start..end) = the "Maskierung" curve at i / 65535.
void MP_TaskPre1_calcPixelCubify(TaskFuncParams t);
// The full worker (layer blend, geometry) and the reduced one, rows yfrom..yto - 1.
void MP_Task_calcPixelCubify(TaskFuncParams t);
void MP_Task_calcPixelCubifyReduced(TaskFuncParams t);

// The lattice of "Größe" and "Rand": cube size s (1..8) and half pitch t, cells
// of 2t x 2t pixels.
struct MP_CubeLattice {
    int32_t s, t;
};
MP_CubeLattice MP_cubifyLattice(float size, float edge);

// Host: 0, or -1 (dest untouched) when the sprite sheet is missing, not RGB48,
// under 512 rows or narrower than a cell, when the pixels are not RGB48 or the
// scratch buffer cannot be had. Source and destination may be one buffer.
int32_t MP_calcPixelCubify(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                           uint32_t dstPixelSize, MP_Params* params);
