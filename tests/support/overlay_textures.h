// Synthetic textures for the overlay and structure operators' slots: the program loads
// these pictures reduced to 8-bit RGB, so the tests fill the slots the same way,
// through the engine's own reduction, with small pictures of the real aspect.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/MP_display.h"
#include "engine/MP_textures.h"

namespace testsupport {

// A picture of w x h for a slot: colour ramps with a dark grid and one white
// quadrant, different for every slot, the same on every call.
inline std::vector<uint16_t> PictureTexels(int slot, int w, int h)
{
    std::vector<uint16_t> t(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = t.data() + 3 * (size_t(y) * size_t(w) + size_t(x));
            const bool grid = (x + slot) % 8 == 0 || (y + slot) % 8 == 0;
            const bool white = x < w / 4 && y < h / 4;
            p[0] = white ? 65535 : grid ? 0 : uint16_t(x * 65535 / w);
            p[1] = white ? 65535 : grid ? 0 : uint16_t(y * 65535 / h);
            p[2] = white ? 65535 : grid ? 0 : uint16_t((slot * 4099 + x * 300) % 65536);
        }
    return t;
}

// Fills a slot with an 8-bit RGB picture of w x h (as the texture library leaves a
// converted file); with rgb48 the slot keeps 16-bit texels instead.
inline void LoadPictureTexture(int slot, int w, int h, bool rgb48 = false)
{
    const std::vector<uint16_t> t = PictureTexels(slot, w, h);
    if (rgb48) {
        MP_UI_AllocTextureData(slot, w, h, 6, 0);
        if (void* p = MP_UI_GetTexturePointer(slot))
            std::copy(t.begin(), t.end(), static_cast<uint16_t*>(p));
        return;
    }
    auto* rgb8 = static_cast<uint8_t*>(std::malloc(size_t(w) * size_t(h) * 3));
    MP_UI_ConvertRGB48toRGB888(w, h, t.data(), rgb8);
    MP_UI_FreeTextureData(slot);
    MP_UI_SetTextureData(slot, w, h, rgb8, 3);
}

// Every slot of the picture overlays and embossed structures: motifs and flags
// 4:3 or square as the program's pictures are, the structures small tiles; dust
// at the one size its tiles are addressed by; the light overlays square.
inline void LoadOverlayTextures()
{
    for (int slot = 4; slot <= 52; ++slot)
        LoadPictureTexture(slot, 32, 32); // cloth, cracks, paper, metal, puzzle, linen
    for (int slot = 200; slot <= 227; ++slot)
        LoadPictureTexture(slot, 32, 32); // stone
    for (int slot = 400; slot <= 403; ++slot)
        LoadPictureTexture(slot, 32, 32); // waves
    for (int slot = 240; slot <= 260; ++slot)
        LoadPictureTexture(slot, 40, 40); // vignettes
    for (int slot = 340; slot <= 345; ++slot)
        LoadPictureTexture(slot, 48, 48); // projection rooms
    for (int slot = 300; slot <= 329; ++slot)
        LoadPictureTexture(slot, 48, 48); // film frames
    for (int slot = 360; slot <= 391; ++slot)
        LoadPictureTexture(slot, 64, 48); // flags
    for (int slot = 420; slot <= 429; ++slot)
        LoadPictureTexture(slot, 64, 48); // football motifs
    for (int slot = 480; slot <= 497; ++slot)
        LoadPictureTexture(slot, 48, 48); // Halloween motifs
    for (int slot = 280; slot <= 291; ++slot)
        LoadPictureTexture(slot, 48, 48); // double exposures
    for (int slot = 520; slot <= 527; ++slot)
        LoadPictureTexture(slot, 32, 32); // fog
    for (int slot = 140; slot <= 171; ++slot)
        LoadPictureTexture(slot, 16, 16, /*rgb48*/ true); // tone, kept at 16 bits
    for (int slot = 110; slot <= 139; ++slot)
        LoadPictureTexture(slot, 32, 32, /*rgb48*/ true); // light, kept at 16 bits
    for (int slot = 61; slot <= 67; ++slot)
        LoadPictureTexture(slot, 512, 512, /*rgb48*/ true); // dust: 4 x 4 tiles of 128, kept at 16 bits
    LoadPictureTexture(1, 40, 40); // the moon
    for (int slot = 40; slot <= 45; ++slot) {
        MP_UI_FreeTextureData(slot);
        LoadPictureTexture(slot, 32, 32, /*rgb48*/ true); // bubble sprites, kept at 16 bits
    }
    MP_UI_FreeTextureData(32);
    LoadPictureTexture(32, 576, 640, /*rgb48*/ true); // the snow atlas, kept at 16 bits
    for (int slot = 680; slot <= 689; ++slot)
        LoadPictureTexture(slot, 32, 32); // light leaks
    for (int slot = 630; slot <= 639; ++slot)
        LoadPictureTexture(slot, 32, 32); // light frames
    for (int slot = 720; slot <= 737; ++slot)
        LoadPictureTexture(slot, 32, 32); // fireworks
    for (int slot = 600; slot <= 611; ++slot)
        LoadPictureTexture(slot, 40, 40); // glows
    for (int slot = 760; slot <= 767; ++slot)
        LoadPictureTexture(slot, 300, 300); // spots: smaller ones would be turned off their canvas
}

} // namespace testsupport
