// The photo mosaics' tile helpers and matcher ("Foto Themen-Mosaik", "Foto
// Mosaik"). The hosts (the operators' other half) fill a bank of tiles with the
// helpers below, run the matcher once per tile row and blend the mosaic with the
// overlay family's MP_TaskLayer_calcPixelThemeMosaik / ...FotoMosaik.
//
// Tile bank: K tiles one after another, each a tw x th RGB48 block of
// 3 x tw x th samples (the stride), rows of 3 x tw samples.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// Tile copies with a gamma power: output channel = trunc(powf(v / 65535, gamma)
// x 65535), input pixel (c, j) landing at
//   mosaic_gamma       (c, j)
//   mosaic_mirror      (c, th - 1 - j)           upside down
//   mosaic_flip        (tw - 1 - c, j)           mirrored left to right
//   mosaic_mirrorflip  (tw - 1 - c, th - 1 - j)  turned by 180 degrees
void mosaic_gamma(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma);
void mosaic_mirror(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma);
void mosaic_flip(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma);
void mosaic_mirrorflip(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma);

// The matcher's record. From TaskValues: sizex, sizey, source and dest (the
// mosaic work image).
struct MosaicValues : MP_HostValues {
    int32_t tilesizex = 0;           // tw
    int32_t tilesizey = 0;           // th
    int32_t tilestride = 0;          // samples per tile, 3 x tw x th
    int32_t tilecount = 0;           // K
    float strength = 0.f;            // "Tonung": 0 the tiles' own colours, 1 fully toned
    const uint16_t* texture = nullptr; // the tile bank
};

// Matches and paints the tile row whose top image row is yfrom (yto is not read).
void MP_Task_calcPixelFotoMosaik(TaskFuncParams t);
