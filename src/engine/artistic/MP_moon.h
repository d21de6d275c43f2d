// "Mond": a textured moon disc, lit by the phase, is drawn into a moon image
// (the engine's scratch buffer), a glow is added around it (a softly lit disc,
// brightest on the side turned away from the light), and the moon image, scaled
// by the intensity, is added to the photo. The disc and glow stages walk rows
// counted from the moon's centre; every task writes rows of its own.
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
    float R = 1.f;                    // disc radius
    const uint8_t* tex8 = nullptr;    // the moon texture, 8-bit RGB
    int32_t texw = 0, texh = 0;
    MP_TaskFunc centred = nullptr;    // the relative-row task the band loop reaches
    int32_t rowShift = 0;             // band row b is relative row b - rowShift
};

// Disc radius 1 + 0.5 x min(W, H) x size (size within 0 .. 1).
float MP_moonRadius(int32_t W, int32_t H, float size);
// Moon colour for "Farbe" f = 2 x p3: white through (255, 240, 96) at 1 to (255, 96, 32) at 2.
void MP_moonColour(float f, float colour[3]);

// Relative rows [yfrom, yto) around the moon centre: the lit part of the disc,
// the texture's square mapped onto the disc's bounding square, into the moon image.
void MP_Task_calcPixelMoonBase(TaskFuncParams t);

// Host: 0, or -1 (dest untouched) when the moon texture (slot 1, 8-bit RGB) or
// the scratch buffer is missing.
int32_t MP_calcPixelMoon(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                         uint32_t outbytes, MP_Params* params);

// The relative rows of the glow: -P .. P - 1 around the moon centre, P = trunc(1 + Rg).
int32_t MP_moonGlowRows(float Rg);

// Relative rows [yfrom, yto) around the moon centre; adds into the moon image.
void MP_Task_calcPixelMoonGlow(TaskFuncParams t);
// Image rows [yfrom, yto): source plus intensity x moon image into dest.
void MP_Task_calcPixelMoonReduced(TaskFuncParams t);
void MP_Task_calcPixelMoon(TaskFuncParams t);
