// Reproducible random numbers: the common linear congruential generator
// (x 214013 + 2531011, output bits 16..30) on one global stream and on 1024
// numbered streams. Kernels that draw random structures seed a stream before they
// draw, so equal parameters give equal pictures on every platform. The state is
// advanced in unsigned 32-bit arithmetic, whose wrap-around is defined.
#include "engine/MP_math.h"

int32_t MP_randomseed = 2134756169;
int32_t MP_arrayrandomseed[MP_RANDOM_STREAMS] = {};

namespace {
int step(int32_t& state)
{
    const uint32_t next = static_cast<uint32_t>(state) * 214013u + 2531011u;
    state = static_cast<int32_t>(next);
    return static_cast<int>((next >> 16) & 0x7FFFu);
}
}

int MP_rand() { return step(MP_randomseed); }
void MP_UI_SetRandomSeed(int seed) { MP_randomseed = seed; }
int MP_UI_GetRandomSeed() { return MP_randomseed; }
void MP_UI_SetNewRandomSeed() { MP_randomseed = MP_rand(); }

int MP_ArrayRand(int i)
{
    if (i < 0 || i >= MP_RANDOM_STREAMS)
        return 0;
    return step(MP_arrayrandomseed[i]);
}

void MP_UI_SetArrayRandomSeed(int i, int seed)
{
    if (i >= 0 && i < MP_RANDOM_STREAMS)
        MP_arrayrandomseed[i] = seed;
}

int32_t MP_randXY(int32_t x, int32_t y)
{
    // Unsigned arithmetic gives the 32-bit wrap-around; bits 16..30 do not depend on the shift's sign fill.
    const uint32_t ux = uint32_t(x), uy = uint32_t(y);
    const uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    const uint32_t b = (uy + 11u) * (ux * 51379u + 667927u) + 5292037u;
    const uint32_t h = a * b - uint32_t(MP_randomseed) * 12727479u;
    return int32_t((h >> 16) & 0x7fffu);
}
