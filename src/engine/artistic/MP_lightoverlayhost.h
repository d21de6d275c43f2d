// Hosts of the texture light overlays: "Belichtungsfehler" (a light leak),
// "Lichtrahmen" (a frame of light), "Struktur (Feuerwerk)", "Struktur (Glow)"
// and "Struktur (Spot)". Each turns its 8-bit texture, places it as a light layer
// of image size and adds the layer to the photo in stages, blurring the layer
// between them for a halo. The stage workers are MP_lightoverlay.h's and (for the
// spot) MP_structure.h's; the layer drawing is MP_lightlayer.h's.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

// 0, or -1 with the destination untouched when the slot is empty, holds no 8-bit
// texture (or, for the spot, one over 1099 pixels), a buffer cannot be had, the
// texture cannot be turned or the layer cannot be blurred. A cancel request
// leaves the destination as it was. Safe in place; the caller's geometry row
// keeps the values it held.
int32_t MP_calcPixelFaultExposure(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelLightBorder(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureFirework(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureGlow(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelStructureSpot(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params);
