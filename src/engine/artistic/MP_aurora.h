// Aurora ("Polarlicht"): a curtain of thin vertical light columns laid along a
// line the user draws, ten per pixel of line length. Each column has a fixed
// vertical profile, bright near its lower edge; the curtain fades towards both
// ends of the line, and slow sine waves with randomly drawn frequencies make it
// sway sideways, ripple at its lower edge and vary in height and brightness.
// Columns lower in the picture are shorter. The light is added to a copy of the
// photo in the destination; the overlay layer blend then lays it over the
// untouched source when the layer settings ask for it.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

struct MP_AuroraValues : TaskParamsV {
    int32_t firstRow = 0;     // the curtain pass's row 0 is this image row
    float samples = 1.f;      // N = max(1, 10 x line length)
    float freq[9] = {};       // f1 .. f9
    float fluctuation = 0.f;  // 0.7 x "Fluktuation"
    float height = 0.f;       // "Höhe"
    float light = 0.f;        // 25 x "Intensität"
    float X1 = 0.f, Y1 = 0.f, X2 = 0.f, Y2 = 0.f; // line ends in pixels
    float red = 0.f, green = 0.f, blue = 0.f;
};

// The nine frequencies after reseeding for the "Variante" slider (0 .. 1): the
// generator is seeded with 305419896 and reseeded once per step below 100 x variant.
void MP_auroraFrequencies(float variant, float freq[9]);

// The rows [top, bottom) that the columns inside the picture can reach (top =
// sizey and bottom = 0 when none can).
void MP_auroraRowExtent(const MP_AuroraValues& v, int32_t& top, int32_t& bottom);

int32_t MP_calcPixelPolarLight(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
// Adds the curtain into rows [firstRow + yfrom, firstRow + yto) of dest.
void MP_Task_calcPixelPolarLight(TaskFuncParams t);
