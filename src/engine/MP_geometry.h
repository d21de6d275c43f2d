// Selective-area geometry masks: up to 32 soft-edged shapes that limit an operator's
// effect to, or keep it out of, parts of the image.
//
// A geometry set k is the eight values p[g][8k .. 8k+7] of the kernel's geometry
// row g: type (0 off, 1 additive, 2 subtractive, other values active but in no
// list), half extents, hardness, shape, strength and centre, all relative.
// Before its passes a host calls MP_calcPrepareGeometry, which turns them into
// pixel units in place and builds fixed-point column/row terms, per-row lists of
// the sets that touch a row and a falloff table per set, so that
// MP_calcGeometryMethodOpacity costs a few table reads per pixel. The tables are
// engine-wide (one kernel run at a time) and only grow.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_math.h"
#include "engine/MP_tasks.h"

constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;
constexpr float MP_GEOMETRY_LOW_CLIPPING = 0.0025f;
constexpr int32_t MP_GEOMETRY_FALLOFF_SIZE = 16384;
constexpr int32_t MP_GEOMETRY_INSIDE_LIMIT = (1 << 28) - 1; // largest term inside a set
constexpr int32_t MP_GEOMETRY_OUTSIDE = 1 << 29;            // term of a distance above 1

// Engine-wide buffers (grown by MP_geometryAllocBuffers, freed by MP_geometryFreeBuffers).
extern int32_t* MP_geo_table[MP_MAX_GEOMETRYSETS];  // per set: entry 2i column term of column i, 2i+1 row term of row i
extern int32_t MP_geo_size[MP_MAX_GEOMETRYSETS];    // pairs allocated per set
extern float MP_geo_exponent2[MP_MAX_GEOMETRYSETS * MP_GEOMETRY_FALLOFF_SIZE]; // falloff tables
extern float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS * 3]; // power, exponent, strength each table was built for
extern uint8_t* MP_geo_lineaddidx;  // per row, 32 indices of the additive sets covering the row
extern int32_t* MP_geo_lineaddam;   // their number per row
extern uint8_t* MP_geo_linesubidx;  // the same for the subtractive sets
extern int32_t* MP_geo_linesubam;
extern int32_t MP_geo_lineaddsize;  // rows the four row lists hold

// Grows the buffers for an image of sizex x sizey. Returns 0, or -1 (MP_OUTOFMEMORY)
// when an allocation fails; the buffers then count as not allocated.
int32_t MP_geometryAllocBuffers(int32_t sizex, int32_t sizey);
// Frees every geometry buffer and zeroes the sizes (engine init and release).
void MP_geometryFreeBuffers();

// Prepares geometry row g of params for a sizex x sizey run: rewrites the row in
// place, fills geometry_addidx/addam/subidx/subam and sets geometry_needed to the
// number of active sets. Runs its own waves of tasks with a values record of its
// own. Returns 0, or -1 when the buffers cannot be allocated: the host then
// returns -1 before it queues any task of its own.
int32_t MP_calcPrepareGeometry(int32_t sizex, int32_t sizey, int32_t g, MP_Params* params);

// Mask value 0..1 of pixel (x, y) from the prepared tables (values below
// MP_GEOMETRY_LOW_CLIPPING give 0). Only valid after MP_calcPrepareGeometry.
float MP_calcGeometryMethodOpacity(int32_t x, int32_t y, int32_t sizex, int32_t sizey, int32_t g,
                                   const MP_Params* params);

// base x (1 - m) + layered x m per channel, no clamping.
inline float3 MP_calcGeometryMethodBlend(float3 base, float3 layered, float m)
{
    const float rest = 1.f - m;
    return float3{base.x * rest + layered.x * m, base.y * rest + layered.y * m, base.z * rest + layered.z * m};
}
// The same on three-float arrays (R, G, B); out may alias either input.
inline void MP_calcGeometryMethodBlend(const float* base, const float* layered, float m, float* out)
{
    const float rest = 1.f - m;
    const float r = base[0] * rest + layered[0] * m;
    const float gg = base[1] * rest + layered[1] * m;
    const float b = base[2] * rest + layered[2] * m;
    out[0] = r;
    out[1] = gg;
    out[2] = b;
}

// Pre-pass tasks of MP_calcPrepareGeometry (range in yfrom/yto; values is the
// preparation's own record).
void MP_TaskPre_calcPrepareGeometry(TaskFuncParams t);          // falloff entries of one set
void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams t);    // column terms of one set
void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams t);    // row terms of one set
void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams t); // per-row set lists
