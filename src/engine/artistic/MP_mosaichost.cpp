// The photo mosaics' hosts: the tile bank, the matcher's waves over the rows of
// blocks and the final blend. Both operators share everything but the source of
// their small pictures (a theme sheet, or crops of the photo).
#include <algorithm>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_mosaic.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

constexpr int32_t kGammaCopies = 5;
// Five gammas times four orientations; it must agree with what mosaic_createblock writes when
// turned is set, since the photo's store is sized from it.
constexpr int32_t kTurnedCopies = 20;
// The powers below 1 brighten a picture and those above 1 darken it, so one small picture can
// match blocks of different brightness.
constexpr float kGammas[kGammaCopies] = {0.25f, 0.5f, 1.f, 2.f, 4.f};
constexpr int32_t kSheetSide = 6; // a theme sheet holds 6 x 6 pictures

// The matcher's record and the first row of blocks of the current wave.
struct MosaicHostValues : MosaicValues {
    int32_t firstBlockRow = 0;
};

// Rows of blocks firstBlockRow + yfrom .. firstBlockRow + yto - 1, each one call of the matcher.
void matchBlockRows(TaskFuncParams t)
{
    const MosaicHostValues& v = *static_cast<const MosaicHostValues*>(t.values);
    TaskFuncParams row = t;
    for (int32_t k = t.yfrom; k < t.yto; ++k) {
        // k counts within the wave, so the wave's first row is added before scaling to image rows:
        // firstBlockRow 8, k 2 and tiles 20 high give yfrom 200. The parameters are copied because
        // the matcher expects image rows in yfrom, not block rows.
        row.yfrom = (v.firstBlockRow + k) * v.tilesizey;
        row.yto = row.yfrom + v.tilesizey;
        MP_Task_calcPixelFotoMosaik(row);
    }
}

// The tile bank both mosaics match against: `count` tiles of one size, `stride` values apart.
struct TileBank {
    MP_MosaicTile tile;
    size_t stride;
    int32_t count;
    const uint16_t* tiles;
};

// Matches every row of blocks against the bank (T rows a wave, progress after each)
// and lays the mosaic over the photo or copies it into dest.
int32_t runMosaic(int32_t W, int32_t H, float* source, float* dest, MP_Params* params, const TileBank& bank,
                  float toning, uint16_t* mosaic, int32_t layerRow, int32_t geometryRow, MP_TaskFunc layerTask)
{
    MosaicHostValues v;
    v.tilesizex = bank.tile.w;
    v.tilesizey = bank.tile.h;
    v.tilestride = int32_t(bank.stride);
    v.tilecount = bank.count;
    // Keeps the toning a true mix of the two colours, with weights between 0 and 1.
    v.strength = MP_clampUnit(toning);
    v.texture = bank.tiles;
    v.sizex = W;
    v.sizey = H;
    v.source = source;
    v.dest = mosaic;
    // Rounds up so that a cut last row is matched too: H 100 with tiles 30 high gives 129 / 30 = 4
    // rows, the last one 10 pixels high.
    const int32_t blockRows = (H + v.tilesizey - 1) / v.tilesizey;
    const int32_t T = MP_taskCount();
    bool cancelled = false;
    for (int32_t start = 0; start < blockRows && !cancelled; start += T) {
        // The tasks read this field from the shared record, so it may change only between passes,
        // never while one is running.
        v.firstBlockRow = start;
        MP_RowPassPolicy wave;
        wave.tasks = T;
        cancelled = MP_runRowPass(matchBlockRows, MP_taskTemplate(params, &v), std::min(T, blockRows - start), wave);
        // Uses the top of the last finished row, so the value stays below 1 until the blend is
        // done: four rows of 30 in a height of 100 end at 0.9.
        MP_reportProgress(float(std::min(start + T, blockRows) - 1) * float(v.tilesizey) / float(H));
    }
    if (MP_calcPrepareGeometry(W, H, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    // Up to here only the mosaic buffer has been written. That is what lets source and dest be one
    // buffer, and a failure above leave dest as it was. A cancelled run skips the blend and still
    // reports full progress and success.
    if (!cancelled) {
        TaskParamsV b;
        MP_setHostValues(b, W, H, source, dest, MP_readLayerCombo(params, layerRow), geometryRow);
        b.effect_buffer = mosaic;
        // The byte count is widened before multiplying, since 20000 x 20000 x 6 would not fit into
        // 32 bits.
        MP_finishTwoPass(layerTask, MP_taskTemplate(params, &b), b,
                         MP_needsFullWorker(b.layertype, b.layeropa, params), size_t(W) * size_t(H) * 6,
                         MP_BandPolicy{64, {0}});
    }
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}

} // namespace

MP_MosaicTile MP_mosaicTileSize(int32_t sizex, int32_t sizey, float fraction)
{
    const int32_t w = int32_t(float(sizex) * fraction), h = int32_t(float(sizey) * fraction);
    // Each side is raised on its own, so small photos may lose the block's aspect: 600 x 400 at
    // 0.008 gives 4 x 3, raised to 5 x 5. A side of 0 would break the division in runMosaic and
    // stall the matcher's column loop.
    return MP_MosaicTile{w <= 4 ? 5 : w, h <= 4 ? 5 : h};
}

float MP_themeMosaikFraction(float feinheit) { return (1.f - MP_clampUnit(feinheit)) * 0.026f + 0.004f; }
float MP_fotoMosaikFraction(float feinheit) { return (1.f - MP_clampUnit(feinheit)) * 0.022f + 0.008f; }

int32_t MP_fotoMosaikCrops(float ausschnitte)
{
    // The small offset lifts values just short of a step over it before truncation: 0.111 gives
    // 2.008 and so 2 crops, where 1.999 would give 1. At 1 the sum is 10.009, so 10.
    return std::clamp(int32_t((0.001f + MP_clampUnit(ausschnitte)) * 9.f + 1.f), 1, 10);
}

int32_t mosaic_createblock(int32_t first, int32_t tw, int32_t th, int32_t pw, int32_t ph, size_t stride, float x0,
                           float y0, float x1, float y1, const uint16_t* picture, uint16_t* scratch, uint16_t* store,
                           int32_t turned)
{
    // The rectangle is scaled once into scratch, and each copy below starts from that same tile,
    // so no gamma is applied on top of another.
    MP_MT_zoomPreviewPicture(picture, scratch, float(tw), float(th), float(tw), float(pw), float(ph), float(pw) * x0,
                             float(ph) * y0, float(pw) * x1, float(ph) * y1);
    int32_t slot = first;
    for (float g : kGammas) {
        mosaic_gamma(tw, th, scratch, store + size_t(slot++) * stride, g);
        if (turned == 0)
            continue;
        mosaic_mirror(tw, th, scratch, store + size_t(slot++) * stride, g);
        mosaic_flip(tw, th, scratch, store + size_t(slot++) * stride, g);
        mosaic_mirrorflip(tw, th, scratch, store + size_t(slot++) * stride, g);
    }
    return slot;
}

int32_t MP_calcPixelThemeMosaik(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = ThemeMosaikRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    MP_TextureView sheet;
    if (srcPixelSize != 6 || dstPixelSize != 6 ||
        !MP_textureLookup(MP_textureSlot(540, 2, MP_value(params, R::Type)), 6, kSheetSide, kSheetSide, sheet))
        return MP_OUTOFMEMORY;
    const MP_MosaicTile tile = MP_mosaicTileSize(sizex, sizey, MP_themeMosaikFraction(MP_value(params, R::Fineness)));
    const size_t stride = size_t(3) * size_t(tile.w) * size_t(tile.h);
    // At least 1 each, because the lookup asks for a sheet of 6 pixels or more per side.
    const int32_t pw = sheet.width / kSheetSide, ph = sheet.height / kSheetSide;
    const int32_t tiles = kSheetSide * kSheetSide * kGammaCopies;
    MP_HostBuffer mosaic(size_t(sizex) * size_t(sizey) * 6), store(size_t(tiles) * stride * 2),
        picture(size_t(pw) * size_t(ph) * 6), scratch(stride * 2);
    if (!mosaic.ok() || !store.ok() || !picture.ok() || !scratch.ok())
        return MP_OUTOFMEMORY;

    // Sheet pictures row by row, each scaled whole into one tile in five gammas.
    int32_t slot = 0;
    for (int32_t r = 0; r < kSheetSide; ++r)
        for (int32_t c = 0; c < kSheetSide; ++c) {
            // Multiplying before dividing spreads the leftover pixels over the sheet: a width of
            // 100 gives starts 0, 16, 33, 50, 66 and 83 with pictures 16 wide, the last ending at
            // column 98.
            const int32_t sx = c * sheet.width / kSheetSide, sy = r * sheet.height / kSheetSide;
            // Packs the picture into rows of its own width, because mosaic_createblock takes no
            // row stride, and keeps neighbouring sheet pictures out of the scaling.
            for (int32_t j = 0; j < ph; ++j)
                std::memcpy(picture.as<uint16_t>() + size_t(j) * size_t(pw) * 3,
                            sheet.rgb48() + (size_t(sy + j) * size_t(sheet.width) + size_t(sx)) * 3,
                            size_t(pw) * 6);
            slot = mosaic_createblock(slot, tile.w, tile.h, pw, ph, stride, 0.f, 0.f, 1.f, 1.f,
                                      picture.as<uint16_t>(), scratch.as<uint16_t>(), store.as<uint16_t>(), 0);
        }

    const TileBank bank{tile, stride, slot, store.as<uint16_t>()};
    return runMosaic(sizex, sizey, source, dest, params, bank, MP_value(params, R::Toning), mosaic.as<uint16_t>(),
                     R::Layer, R::Geometry, MP_TaskLayer_calcPixelThemeMosaik);
}

int32_t MP_calcPixelFotoMosaik(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = FotoMosaikRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    const MP_MosaicTile tile = MP_mosaicTileSize(sizex, sizey, MP_fotoMosaikFraction(MP_value(params, R::Fineness)));
    const size_t stride = size_t(3) * size_t(tile.w) * size_t(tile.h);
    const int32_t n = MP_fotoMosaikCrops(MP_value(params, R::Crops));
    // Grows with the square of the crops per side: 20 tiles for 1 crop, 2000 for 10. Memory and
    // matching time follow it.
    const int32_t tiles = kTurnedCopies * n * n;
    MP_HostBuffer mosaic(size_t(sizex) * size_t(sizey) * 6), store(size_t(tiles) * stride * 2), scratch(stride * 2);
    if (!mosaic.ok() || !store.ok() || !scratch.ok())
        return MP_OUTOFMEMORY;

    // Crops row by row, each in five gammas and four orientations.
    const auto* photo = reinterpret_cast<const uint16_t*>(source);
    int32_t slot = 0;
    const float fn = float(n);
    // The crops split both sides equally, so they keep the photo's aspect and meet without gaps:
    // with n 4, column 1 covers 0.25 .. 0.5 of the width.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c)
            slot = mosaic_createblock(slot, tile.w, tile.h, sizex, sizey, stride, float(c) / fn, float(r) / fn,
                                      float(c + 1) / fn, float(r + 1) / fn, photo, scratch.as<uint16_t>(),
                                      store.as<uint16_t>(), 1);

    const TileBank bank{tile, stride, slot, store.as<uint16_t>()};
    return runMosaic(sizex, sizey, source, dest, params, bank, MP_value(params, R::Toning), mosaic.as<uint16_t>(),
                     R::Layer, R::Geometry, MP_TaskLayer_calcPixelFotoMosaik);
}
