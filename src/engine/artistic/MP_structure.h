// The texture structure tasks: "Struktur (Licht)" adds light from a window of
// the texture through the masking curve; "Struktur (Tonung)" tones the photo
// with the colours of a texture, keeping its luminance and bleaching shadows and
// highlights towards mid grey; "Struktur (Spot)" adds a coloured spot layer.
// Also the table pre-passes of "Doppelbelichtung", "Puzzle" and "Vignette".
//
// These are the operators' pre-passes and band workers; their hosts, which pick
// and prepare the texture, are the other half and fill StructureValues.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

struct StructureValues : MP_HostValues {
    const uint16_t* texture = nullptr; // Licht, Tonung: the texture; Spot: the spot layer (image size)
    int32_t texw = 0, texh = 0;
    float strength = 0.f;               // c, "Intensität"
    float hueshift = 0.f;               // fraction of a turn
    float satshift = 0.f;
    float px = 0.5f, py = 0.5f;         // window centre
    float zoom = 0.5f;                  // window scale z
    float shadows = 0.f, highlights = 0.f; // bleach sh, hi
    float colour[3] = {0.f, 0.f, 0.f};  // spot colour C
    float exponent = 1.f;               // Spot and Vignette table exponent
    float emboss = 0.f;                 // Puzzle embossing k
};

// The spline rows of the masking curves.
constexpr int32_t MP_STRUCTURE_LIGHT_CURVE_ROW = 5;
constexpr int32_t MP_STRUCTURE_DOUBLE_CURVE_ROW = 5;
constexpr int32_t MP_STRUCTURE_TONE_CURVE_ROW = 7;

// Texture coordinates of pixel (x, y) of a W x H image in the window.
void MP_structureWindow(const StructureValues& v, int32_t x, int32_t y, float& tx, float& ty);

// Pre-passes over table entries [yfrom, yto).
void MP_TaskPre1_calcPixelStructureLight(TaskFuncParams t);   // curve of row 5 into MP_temp2_table
void MP_TaskPre1_calcPixelStructureDouble(TaskFuncParams t);  // curve of row 5 into MP_temp2_table
void MP_TaskPre1_calcPixelStructureTone(TaskFuncParams t);    // curve of row 7 into MP_temp2_table
void MP_TaskPre1_calcPixelStructureSpot(TaskFuncParams t);    // MP_itemp_table: trunc(powf(e, exponent) x 65535)
void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams t);  // MP_temp_table: powf(e, 4 emboss) x 1.2
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams t); // MP_temp_table: powf(e, exponent)

void MP_Task_calcPixelStructureLight(TaskFuncParams t);
void MP_Task_calcPixelStructureLightReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureTone(TaskFuncParams t);
void MP_Task_calcPixelStructureToneReduced(TaskFuncParams t);
void MP_Task_calcPixelStructureSpot(TaskFuncParams t);
void MP_Task_calcPixelStructureSpotReduced(TaskFuncParams t);
