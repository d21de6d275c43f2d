// The moon's last two stages: a glow added into the moon image (a softly lit
// disc around the moon, brightest on the side turned away from the light of
// the phase), and the blend that adds the moon image, scaled by the intensity,
// to the photo.
//
// These are the operator's band tasks; its host, which draws the moon disc from
// its texture into the moon image, is the other half and fills MoonValues.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

struct MoonValues : MP_HostValues {
    float moonx = 0.5f, moony = 0.2f; // moon centre, fractions of width and height
    float Rg = 1.f;                   // glow radius
    float lx = 0.f, ly = 0.f, lz = 1.f; // light vector
    float strength = 0.f;             // glow strength
    float phase = 0.5f;
    float colour[3] = {1.f, 1.f, 1.f}; // moon colour, each 0 .. 1
    float intensity = 0.f;            // of the blend
    uint16_t* moon = nullptr;         // RGB48 moon image of the photo's size
};

// The relative rows of the glow: -P .. P - 1 around the moon centre, P = trunc(1 + Rg).
int32_t MP_moonGlowRows(float Rg);

// Relative rows [yfrom, yto) around the moon centre; adds into the moon image.
void MP_Task_calcPixelMoonGlow(TaskFuncParams t);
// Image rows [yfrom, yto): source plus intensity x moon image into dest.
void MP_Task_calcPixelMoonReduced(TaskFuncParams t);
void MP_Task_calcPixelMoon(TaskFuncParams t);
