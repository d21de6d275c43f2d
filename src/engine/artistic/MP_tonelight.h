// Tone and light textures: "Struktur (Tonung)" tones the picture with a small
// colour texture, turned by an angle and stretched over the image, bleaching
// shadows and highlights towards grey; "Struktur (Licht)" adds the light of a
// window of a large texture placed by a position and then stretches the result
// between its darkest and brightest luminance. The band workers are the
// structure tasks' (MP_structure.h); these are their hosts.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

// The part of the turned tone texture spread over the image at angle slider a
// (0..1, 0.5 upright): 0.95 at multiples of 90 degrees, 0.525 at 45 degrees off,
// so that the turned texture's black corners stay outside.
float MP_toneTextureWindow(float a);

// Hosts: 0, or -1 (dest untouched) when the picked slot is empty or holds no RGB48
// texture, a buffer cannot be had or the tone texture cannot be turned. Light runs
// the automatic black and white point on its result with a record of its own; the
// caller's record keeps its values. Safe in place.
int32_t MP_calcPixelStructureTone(int32_t width, int32_t height, float* source, float* dest,
                                  uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureLight(int32_t width, int32_t height, float* source, float* dest,
                                   uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
