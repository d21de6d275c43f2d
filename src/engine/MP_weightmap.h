// Per-pixel luminance weights for the adaptive luminance mode: for every pixel
// of an RGB48 image, three 16-bit weights proportional to a power of its
// channels (normalised to sum to at most 32767), smoothed with the RGB48 box
// blur. Operators that compute a luminance use map / 32767 in place of the
// engine's luminance weights while MP_UI_GetAdaptiveLumPerPixelMode() > 0.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

// Mode bits (MP_UI_GetAdaptiveLumPerPixelMode) read here.
constexpr int MP_COLMAP_POWER1 = 0x100; // power k = 1 .. 4; the highest set bit wins,
constexpr int MP_COLMAP_POWER2 = 0x200; // none set: the map is not computed
constexpr int MP_COLMAP_POWER3 = 0x400;
constexpr int MP_COLMAP_POWER4 = 0x800;
constexpr int MP_COLMAP_PASSES2 = 0x20; // blur passes 2 / 3 / 4 (else 1)
constexpr int MP_COLMAP_PASSES3 = 0x40;
constexpr int MP_COLMAP_PASSES4 = 0x80;
constexpr int MP_COLMAP_RADIUS005 = 0x1000; // blur radius factor 0.05 / 0.1 (else 0.2)
constexpr int MP_COLMAP_RADIUS01 = 0x2000;

// Builds the map (width x height x 3 samples, owned by the caller) from source
// and blurs it in place with radius max(passes, trunc(min(width, height) x
// (factor x scale))). The byte counts go to the blur. Returns the blur's result:
// 0, or -1 when its memory was not available (the map is then unblurred).
int MP_calcTMcalcColmap(const uint16_t* source, uint16_t* map, int width, int height, int inputBytesPerPixel,
                        int bytesPerPixel, float scale);

// Row task of the map.
void MP_task_calcTMcalcColmap(TaskFuncParams t);
