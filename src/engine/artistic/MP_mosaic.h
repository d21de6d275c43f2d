// The photo mosaics ("Foto Themen-Mosaik", "Foto Mosaik"): the hosts fill a
// bank of tiles (the small pictures of a theme sheet or crops of the photo,
// scaled to one mosaic block, in five gammas and, for the photo's crops, four
// orientations), run the one matcher once per row of blocks and blend the mosaic
// with the overlay family's MP_TaskLayer_calcPixelThemeMosaik / ...FotoMosaik.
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

// The mosaic block: trunc(size x fraction) per side, raised to 5 when it comes out
// at 4 or less.
struct MP_MosaicTile {
    int32_t w, h;
};
MP_MosaicTile MP_mosaicTileSize(int32_t sizex, int32_t sizey, float fraction);
// The side fractions of "Feinheit": 0.004 .. 0.03 (theme), 0.008 .. 0.03 (photo).
float MP_themeMosaikFraction(float feinheit);
float MP_fotoMosaikFraction(float feinheit);
// Crops per side of "Ausschnitte": 1 .. 10.
int32_t MP_fotoMosaikCrops(float ausschnitte);

// Scales the rectangle (pw x x0, ph x y0) .. (pw x x1, ph x y1) of the pw x ph
// picture into the scratch tile, then writes the five gamma copies (0.25, 0.5, 1,
// 2, 4), each followed by its three turned copies when turned is set, into the
// slots from `first` on (slot s at sample s x stride of the store). Returns the
// next free slot: first + 5, or first + 20 with the turned copies.
int32_t mosaic_createblock(int32_t first, int32_t tw, int32_t th, int32_t pw, int32_t ph, size_t stride, float x0,
                           float y0, float x1, float y1, const uint16_t* picture, uint16_t* scratch, uint16_t* store,
                           int32_t turned);

// Hosts: 0, or -1 (dest untouched) when the theme sheet is missing or smaller than
// 6 x 6, the pixels are not RGB48, or a buffer cannot be had. Source and
// destination may be one buffer.
int32_t MP_calcPixelThemeMosaik(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params);
int32_t MP_calcPixelFotoMosaik(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params);
