// Lens blur through an aperture shape: "Bokeh" and "Licht-Bokeh".
//
// The picture is scaled down to a working copy; every working pixel becomes the
// mean of its neighbourhood under the aperture (a texture of slots 68..99 or
// 660..677, turned by "Winkel"), each neighbour weighted by the aperture and a
// power of its luminance, so bright spots spread into copies of the aperture.
// The blurred copy is scaled back up, its saturation pushed or pulled, and blended
// with the source; the light bokeh lets its highlights brighten the picture too.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

int32_t MP_calcPixelBokehBlur(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelBokehLight(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);

void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams t);
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams t);
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams t);
void MP_TaskPre2_calcPixelBokehLight(TaskFuncParams t);
void MP_Task_calcPixelBokehBlur(TaskFuncParams t);
void MP_Task_calcPixelBokehLight(TaskFuncParams t);
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams t);
void MP_TaskBlend_calcPixelBokehLight(TaskFuncParams t);

// The values a run derives from its parameters and the picture's size.
struct MP_BokehSettings {
    int32_t slot;        // aperture texture slot
    float k;             // working scale
    int32_t wsx, wsy;    // working size, at least 1 x 1
    float angle;         // rotation argument of the aperture
    float blur;          // footprint per aperture texel
    float lumExponent;   // luminance weight exponent
    float lightExponent; // light table exponent (light bokeh)
    float lightMix;      // light mix g (light bokeh)
    float sat;           // 1 - 2 x "Sättigung"
};
MP_BokehSettings MP_bokehSettings(const MP_Params* params, bool light, int32_t sizex, int32_t sizey);

// Footprint diameter for an aperture tw texels wide at geometry opacity E: even,
// 0 when below 1, capped so the 16.16 column step stays at least 1.
int32_t MP_bokehFootprint(int32_t tw, float E, float blur);

// Whether an aperture of tw x th texels fits the mask's byte tables: narrower than
// 256 and no higher than wide.
inline bool MP_bokehApertureFits(int32_t tw, int32_t th) { return tw > 0 && th > 0 && tw < 256 && th <= tw; }

// The aperture mask of a tw x th RGB48 aperture into mask (tw x (th + 2) bytes):
// the green high bytes turned by 180 degrees, then the row start and row end tables
// (first and last column of 9 or more; tw and 0 for an empty row).
void MP_prepare_calcPixelBokehBlur(const uint16_t* aperture, int32_t tw, int32_t th, uint8_t* mask);
void MP_prepare_calcPixelBokehLight(const uint16_t* aperture, int32_t tw, int32_t th, uint8_t* mask);
