// Lightning ("Blitz"): a bolt traced along a drawn line by a recursive random
// walker that forks into thinner branches, lit in a chosen colour and wrapped in
// a blurred aura. The tracer runs on the calling thread (it draws from the global
// random stream); the discs it stamps are deposited by the task pool into an
// int64 fixed-point light plane, order-free, so the picture is the same on every
// thread count.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Nesting depth of the active tracings (the bolt and its branches).
extern int _flashes;

// One disc of the bolt: centre, radius r, width wl and the colour times the intensity.
struct MP_FlashStamp {
    int32_t ix, iy, r;
    float wl;
    float red, green, blue;
};

// Where the tracer's discs go: they are gathered into a chunk and deposited by
// a wave of tasks whenever it is full, and at the end by flush().
class MP_FlashLight {
public:
    MP_FlashLight(int64_t* plane, int32_t sizex, int32_t sizey, MP_FlashStamp* chunk, int32_t capacity,
                  MP_Params* params);
    void stamp(const MP_FlashStamp& s)
    {
        m_chunk[m_count++] = s;
        if (m_count == m_capacity)
            flush();
    }
    void flush();

private:
    int64_t* m_plane;
    int32_t m_sizex, m_sizey;
    MP_FlashStamp* m_chunk;
    int32_t m_capacity;
    int32_t m_count = 0;
    MP_Params* m_params;
};

// Adds the disc of s into the fixed-point plane (sizex x sizey x 3), clipped to the picture.
void MP_flashDepositDisc(int64_t* plane, int32_t sizex, int32_t sizey, const MP_FlashStamp& s);

// Traces one channel and all its branches (main = 1 for the bolt's main channel).
void MP_calcFlash(MP_FlashLight& light, int main, int32_t sizex, int32_t sizey, MP_Params* params, float jitter,
                  float width, float energy, float energyStep, float branchStart, float branchStep, float x, float y,
                  float stepX, float stepY, float red, float green, float blue);

int32_t MP_calcPixelFlash(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params);
void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams t);
void MP_TaskLayer_calcPixelFlash(TaskFuncParams t);
void MP_TaskDeposit_calcPixelFlash(TaskFuncParams t);
