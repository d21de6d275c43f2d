// The sprite overlays: soap bubbles ("Seifenblasen") and air bubbles
// ("Luftblasen") around an emitter, and falling snow ("Schnee") in ten depth
// layers. Sprites overlap and add up, so they are drawn one after another on
// the calling thread from the engine's generator, seeded with a fixed value:
// one setting always gives the same picture, whatever the thread count.
//
// The frame is shared: the sprites go onto a copy of the photo (the destination
// itself when no blend is needed, else the scratch buffer, which the overlay
// blend then lays over the untouched source). The caller's source is never
// written when the destination is another buffer.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"

// Adds add[c] to channel c of an RGB48 pixel, clamped at full scale.
inline void MP_addToPixel(uint16_t* px, const int32_t add[3])
{
    for (int c = 0; c < 3; ++c) {
        const int32_t s = int32_t(px[c]) + add[c];
        px[c] = uint16_t(s < 65535 ? (s > 0 ? s : 0) : 65535);
    }
}

// How a sprite column or row beyond the picture is placed: skipped, moved once
// by the picture's size (and skipped when still outside), or wrapped fully.
enum class MP_SpriteEdge { Cut, Once, Wrap };

// Draws a sprite of cols x rows whose top-left lies at (x0, y0) into an RGB48
// picture of W x H: texel(col, row, add) fills the three additions of one sprite
// pixel and returns false where the sprite has nothing.
template <class Texel>
void MP_stampSprite(uint16_t* img, int32_t W, int32_t H, int32_t x0, int32_t y0, int32_t cols, int32_t rows,
                    MP_SpriteEdge edgeX, MP_SpriteEdge edgeY, Texel&& texel)
{
    const auto place = [](int64_t v, int32_t n, MP_SpriteEdge e) -> int64_t {
        if (e == MP_SpriteEdge::Wrap) {
            v %= n;
            return v < 0 ? v + n : v;
        }
        if (e == MP_SpriteEdge::Once)
            v += v < 0 ? n : (v >= n ? -n : 0);
        return v >= 0 && v < n ? v : -1;
    };
    for (int32_t r = 0; r < rows; ++r) {
        const int64_t y = place(int64_t(y0) + r, H, edgeY);
        if (y < 0)
            continue;
        uint16_t* row = img + size_t(y) * size_t(W) * 3;
        for (int32_t c = 0; c < cols; ++c) {
            const int64_t x = place(int64_t(x0) + c, W, edgeX);
            int32_t add[3];
            if (x >= 0 && texel(c, r, add))
                MP_addToPixel(row + size_t(x) * 3, add);
        }
    }
}

// One bubble as the generator places it: centre, radius (0: none) and sprite slot.
struct MP_Bubble {
    int32_t cx, cy, radius, slot;
};

// The hosts: 0, or -1 (dest untouched) when a sprite slot (every one of 40..45,
// each at least as large as slot 40) or the snow atlas (slot 32, RGB48 of at
// least 576 x 640) is empty, or the scratch or geometry buffers cannot be had.
int32_t MP_calcPixelSoapBubbles(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                                uint32_t outbytes, MP_Params* params);
int32_t MP_calcPixelAirBubbles(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);
int32_t MP_calcPixelSnow(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                         uint32_t outbytes, MP_Params* params);

// The number of bubbles for "Dichte" (10 .. 1000) and of flakes per layer.
int32_t MP_bubbleCount(float density);
int32_t MP_snowFlakeCount(float density, float previewscale);
