// Tile helpers and the tile-row matcher of the photo mosaics.
#include "engine/artistic/MP_mosaic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The one copy loop of the four orientations.
template <bool UpsideDown, bool LeftRight>
void copyTile(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma)
{
    for (int32_t j = 0; j < th; ++j)
        for (int32_t c = 0; c < tw; ++c) {
            // The source is read in order and the target position is computed, so a turned copy
            // writes pixels whose own input may not have been read yet; in and out must be
            // separate buffers.
            const int32_t oc = LeftRight ? tw - 1 - c : c;
            const int32_t oj = UpsideDown ? th - 1 - j : j;
            const uint16_t* s = in + (size_t(j) * size_t(tw) + size_t(c)) * 3;
            uint16_t* d = out + (size_t(oj) * size_t(tw) + size_t(oc)) * 3;
            // Truncates after the power, and exponents below 1 brighten: a sample of 16384 with
            // gamma 0.5 gives about 0.25 to the power 0.5, stored as 32767.
            for (int k = 0; k < 3; ++k)
                d[k] = uint16_t(int32_t(powf(float(s[k]) * MP_SAMPLE_SCALE, gamma) * 65535.f));
        }
}

// One tile position: columns x0 .. x0 + w - 1, rows y0 .. y0 + h - 1 (both
// already cut to the image).
struct Position {
    int32_t x0, y0, w, h;
};

// Sum over the position's rows of (row's absolute differences >> 8), stopping
// as soon as it reaches `limit`.
int64_t matchTotal(const MosaicValues& v, const Position& pos, int32_t rowOffset, const uint16_t* tile, int64_t limit)
{
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    int64_t total = 0;
    for (int32_t j = 0; j < pos.h; ++j) {
        const uint16_t* img = src + (size_t(pos.y0 + j) * size_t(v.sizex) + size_t(pos.x0)) * 3;
        const uint16_t* t = tile + size_t(j + rowOffset) * size_t(v.tilesizex) * 3;
        int64_t D = 0;
        for (int32_t c = 0; c < 3 * pos.w; ++c)
            D += std::abs(int32_t(img[c]) - int32_t(t[c]));
        // The shift is applied per row, not per sample, so a row whose differences add up to 255
        // counts as 0 and one with 256 counts as 1.
        total += D >> 8;
        if (total >= limit)
            break;
    }
    return total;
}

// The first bank tile of the smallest total (ties keep the earlier tile).
const uint16_t* bestTile(const MosaicValues& v, const Position& pos, int32_t rowOffset)
{
    int64_t best = 2147483647;
    int32_t bestIndex = 0;
    for (int32_t i = 0; i < v.tilecount; ++i) {
        // Passing the best total so far as the limit makes a worse or equal tile stop early. After
        // an exact match best is 0, and each later tile stops after its first row.
        const int64_t total = matchTotal(v, pos, rowOffset, v.texture + size_t(i) * size_t(v.tilestride), best);
        if (total < best) {
            best = total;
            bestIndex = i;
        }
    }
    return v.texture + size_t(bestIndex) * size_t(v.tilestride);
}

void paintPosition(const MosaicValues& v, const Position& pos, int32_t rowOffset)
{
    const uint16_t* tile = bestTile(v, pos, rowOffset);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    int64_t sum[3] = {0, 0, 0};
    for (int32_t j = 0; j < pos.h; ++j) {
        const uint16_t* img = src + (size_t(pos.y0 + j) * size_t(v.sizex) + size_t(pos.x0)) * 3;
        for (int32_t c = 0; c < pos.w; ++c)
            for (int k = 0; k < 3; ++k)
                sum[k] += img[3 * c + k];
    }
    // The block average comes from the photo, not the mosaic, so the result does not depend on the
    // order in which blocks are painted.
    const float n = float(std::max(1, pos.w * pos.h));
    int32_t mean[3];
    for (int k = 0; k < 3; ++k)
        mean[k] = int32_t(float(sum[k]) / n);
    // The floor keeps the division below defined for a black block, whose toned colour is then 0.
    const float Lmean = std::max(0.001f, float(mean[0] + mean[1] + mean[2]) / 3.f * MP_SAMPLE_SCALE);
    const float f = v.strength;
    for (int32_t j = 0; j < pos.h; ++j) {
        const uint16_t* t = tile + size_t(j + rowOffset) * size_t(v.tilesizex) * 3;
        uint16_t* out = dst + (size_t(pos.y0 + j) * size_t(v.sizex) + size_t(pos.x0)) * 3;
        for (int32_t c = 0; c < pos.w; ++c) {
            const uint16_t* tp = t + 3 * c;
            const float Lt = float(int32_t(tp[0]) + tp[1] + tp[2]) / 3.f * MP_SAMPLE_SCALE;
            for (int k = 0; k < 3; ++k) {
                // Gives the tile pixel the block's average hue while keeping the tile's own light
                // and dark: mean (20000, 10000, 0) has brightness 10000, so a tile pixel of
                // brightness 15000 becomes (30000, 15000, 0).
                const float toned = std::min(65535.f, float(mean[k]) * Lt / Lmean);
                const float mixed = toned * f + float(tp[k]) * (1.f - f);
                out[3 * c + k] = uint16_t(std::clamp(int32_t(mixed), 0, 65535));
            }
        }
    }
}

} // namespace

void mosaic_gamma(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma)
{
    copyTile<false, false>(tw, th, in, out, gamma);
}
void mosaic_mirror(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma)
{
    copyTile<true, false>(tw, th, in, out, gamma);
}
void mosaic_flip(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma)
{
    copyTile<false, true>(tw, th, in, out, gamma);
}
void mosaic_mirrorflip(int32_t tw, int32_t th, const uint16_t* in, uint16_t* out, float gamma)
{
    copyTile<true, true>(tw, th, in, out, gamma);
}

void MP_Task_calcPixelFotoMosaik(TaskFuncParams t)
{
    const MosaicValues& v = *static_cast<const MosaicValues*>(t.values);
    if (v.texture == nullptr || v.tilecount <= 0 || v.tilesizex <= 0 || v.tilesizey <= 0)
        return;
    // The tile row's rows inside the image; a row cut at the top starts later in the tile.
    const int32_t top = t.yfrom;
    // With tiles 30 high, yfrom -10 gives rows 0 .. 19 and tile offset 10; in an image 100 high,
    // yfrom 90 gives rows 90 .. 99 and offset 0.
    const int32_t y0 = std::max(0, top);
    const int32_t y1 = std::min(v.sizey, top + v.tilesizey);
    if (y0 >= y1)
        return;
    for (int32_t x0 = 0; x0 < v.sizex; x0 += v.tilesizex) {
        // The last block is cut at the right edge and uses just the left part of its tile: width
        // 100 and tiles of 30 leave 10 columns at x0 = 90.
        const Position pos{x0, y0, std::min(x0 + v.tilesizex, v.sizex) - x0, y1 - y0};
        paintPosition(v, pos, y0 - top);
    }
}
