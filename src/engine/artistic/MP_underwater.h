// "Unter Wasser": red is absorbed first, then green, then blue, more strongly
// towards the bottom of the picture and with the water depth. The host only
// turns the depth into the run record and runs the band workers; the workers
// are the operator's other half, so until they exist the host is reached
// through MP_underWaterHost with the workers passed in, and the operator is not
// in the dispatch table.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h" // the rows, declared by name

// The record the workers read: sizex, sizey, source, dest (the host's
// destination), layertype, layeropa, geometryrow and the depth p0.
struct UnderWaterValues : MP_HostValues {
    float depth = 0.f;
};

struct UnderWaterTasks {
    MP_TaskFunc full;
    MP_TaskFunc reduced;
};

// Returns 0, or -1 when the geometry buffers cannot be had (dest untouched).
int32_t MP_underWaterHost(const UnderWaterTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                          uint32_t inbytes, uint32_t outbytes, MP_Params* params);

// The fixed-point attenuation of one row: per channel 16384 - trunc(a x 16384),
// a = clamp(1.5 (y / sizey x 0.2 + depth - 0.25 c), 0, 1) for channel c.
struct MP_UnderWaterKeep {
    int32_t keep[3];
};
MP_UnderWaterKeep MP_underWaterKeep(int32_t y, int32_t sizey, float depth);

// The workers: each 16-bit sample becomes (c x keep) >> 14; the full worker lays
// that over the source pixel.
void MP_Task_calcPixelUnderWater(TaskFuncParams t);
void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams t);

// The dispatched host: MP_underWaterHost with the workers above.
int32_t MP_calcPixelUnderWater(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);
