// Ornament: up to 40 rays of glowing dots that start in the image corners and
// wander outwards along sums of sine waves. Every dot is stamped with a soft round
// profile into a 16-bit dot map, mirrored eight ways (left/right, top/bottom and
// across the main diagonal); the map then mixes a colour into the picture.
//
// The dots are stamped in fixed chunks of the dot numbers (the movement test
// restarts at each chunk) into a square map of the longer side that keeps the
// maximum of all stamps; two folds then mirror it (across the diagonal, then
// across the middle lines), which gives the same maximum as mirroring every
// stamp pixel eight ways at a quarter of the writes. So the ornament is the same
// on every thread count and for every run with the same controls and image size:
// the generator is reseeded at the start of each run.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

// At most this many dots per ray: the size of the radius and attraction tables.
constexpr int32_t MP_ORNAMENT_MAX_DOTS = 100000;
// The dot numbers of each quarter are cut into this many chunks, whatever the thread count.
constexpr int32_t MP_ORNAMENT_CHUNKS = 16;

// One run's values: the dot pass reads the curve and the tables and writes the
// map; the final pass reads the map, the colour, source and dest.
struct OrnamentValues : TaskParamsV {
    float s0 = 0.f;        // spread
    float f[6] = {};       // wave frequencies f1..f6
    float Rf = 0.f;        // float ray count
    int32_t dotBase = 0;   // first dot number of the running quarter
    uint16_t* map = nullptr; // rows of `side` samples
    int32_t side = 0;        // max(sizex, sizey)
    const float* radius = nullptr;
    const float* attraction = nullptr;
    float colour[3] = {1.f, 1.f, 1.f};
};

int32_t MP_calcPixelOrnament(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                             uint32_t outbytes, MP_Params* params);
// Stamps dots [dotBase + yfrom, dotBase + yto) of every ray into the square map.
void MP_TaskDots_calcPixelOrnament(TaskFuncParams t);
// Write dest over the columns [xfrom, xto) of every row.
void MP_Task_calcPixelOrnament_reduced(TaskFuncParams t);
void MP_Task_calcPixelOrnament(TaskFuncParams t);

// The float dot count N = 1 + length x 50000 x (1.5 x spread), left to right.
float MP_ornamentDotCountF(float length, float spread);
// The dots per ray: trunc(N), at most MP_ORNAMENT_MAX_DOTS, 0 for a NaN or negative count.
int32_t MP_ornamentDotCount(float N);
