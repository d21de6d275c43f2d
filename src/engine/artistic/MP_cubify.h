// The cube workers of "Würfel": the host (the operator's other half) draws a
// picture of shaded cubes and fills the masking curve; these tasks mix the cube
// picture into the image, weighted by the curve at the pixel's brightness.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// The operator's rows (its catalogue entry) until its host declares them.
namespace CubifyRows {
enum : int32_t { Size, Transparency, Edge, Mask, Layer, Geometry, Count };
}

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
