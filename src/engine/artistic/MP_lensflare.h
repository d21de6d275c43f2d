// Lens flare ("Linsenreflexion") and lens glow ("Lichtschein"): the light of a
// bright source at a picked position, built from a table of superellipse
// elements along the line from the source through the image centre. Each pixel
// adds the light of every element covering it to the source colour; the overlay
// layer blend then lays the result over a saved copy of the source.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

// The per-run controls both element tasks read.
struct MP_LensValues : TaskParamsV {
    float intensity = 0.f; // 2 x slider for the flare, the slider for the glow
    float size = 0.f, form = 0.f, rays = 3.f, strength = 0.f;
    float lightx = 0.f, lighty = 0.f; // fractions of the width and height
    float red = 1.f, green = 1.f, blue = 1.f;
};

// One element of a run, placed on the picture.
struct MP_LensElement {
    float px, py;     // centre
    float radius;     // Ri
    float outer;      // Ri^n
    float invOuter;   // 1 / outer, 1 when outer <= 0
    float inner;      // (0.85 Ri)^n for the flare's thin rings, else 0
    float red, green, blue;
    float depth;      // ray depth
    int32_t profile;  // 1..5
};

constexpr int32_t MP_LENS_FLARE_ELEMENTS = 20;
constexpr int32_t MP_LENS_GLOW_ELEMENTS = 2;

// The elements of a run and the shared shape: out holds MP_LENS_FLARE_ELEMENTS
// (flare) or MP_LENS_GLOW_ELEMENTS (glow) entries; returns the shape exponent n.
float MP_lensElements(const MP_LensValues& v, bool flare, MP_LensElement* out);
// Adds the light of element e at pixel (x, y) to rgb when it covers the pixel:
// the flare counts inner < d < outer, the glow d < outer.
void MP_lensAddElement(const MP_LensElement& e, float n, float rays, float strength, bool flare, float x, float y,
                       float* rgb);

int32_t MP_calcPixelLensFlare(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLensGlow(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                             uint32_t dstPixelSize, MP_Params* params);
void MP_Task_calcPixelLensFlare(TaskFuncParams t);
void MP_Task_calcPixelLensGlow(TaskFuncParams t);
