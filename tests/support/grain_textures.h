// Synthetic grain textures for tests: the program ships none in slots 900..917,
// so kernel tests that want the analogue grain to draw load these first.
#pragma once
#include <cstdint>

#include "engine/MP_textures.h"

namespace testsupport {

// Fills slots 900..917 with 40 x 24 RGB48 textures: a soft blob per slot (its
// green channel is what the grain reads), the same on every call.
inline void LoadGrainTextures()
{
    constexpr int w = 40, h = 24;
    for (int slot = 900; slot <= 917; ++slot) {
        MP_UI_AllocTextureData(slot, w, h, 6, 0);
        auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(slot));
        if (t == nullptr)
            continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int dx = 2 * x - w, dy = 2 * y - h, d2 = dx * dx + dy * dy;
                const int v = d2 >= w * w ? 0 : 65535 - d2 * 65535 / (w * w);
                uint16_t* p = t + 3 * (y * w + x);
                p[0] = uint16_t(v / 2);
                p[1] = uint16_t((v + slot * 97) % 65536);
                p[2] = uint16_t(65535 - v);
            }
    }
}

} // namespace testsupport
