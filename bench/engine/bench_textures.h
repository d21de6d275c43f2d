// The generated textures in the engine's slots for the benchmarks, as the program
// loads them: RGB48, or reduced to 8-bit RGB where the program holds the slot so.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_display.h"
#include "engine/MP_textures.h"
#include "texturegen.h"

namespace benchimg {

inline void loadGeneratedTexture(const texgen::TextureEntry& e)
{
    const std::vector<uint16_t> t = texgen::Texels(e);
    if (e.reduced) {
        auto* rgb8 = static_cast<uint8_t*>(std::malloc(size_t(e.width) * size_t(e.height) * 3));
        MP_UI_ConvertRGB48toRGB888(e.width, e.height, t.data(), rgb8);
        MP_UI_FreeTextureData(e.slot);
        MP_UI_SetTextureData(e.slot, e.width, e.height, rgb8, 3);
        return;
    }
    MP_UI_AllocTextureData(e.slot, e.width, e.height, 6, 0);
    if (void* slot = MP_UI_GetTexturePointer(e.slot))
        std::memcpy(slot, t.data(), t.size() * sizeof(uint16_t));
}

// The generated textures the benchmarked kernels read, once per benchmark program
// (the whole catalogue is 1.2 GB).
inline void loadGeneratedTextures()
{
    static const bool loaded = [] {
        for (const texgen::TextureEntry& e : texgen::Catalogue())
            for (const char* g : {"an_Bokeh", "li_bokeh", "2d_structure", "2d_cubes", "2d_pbrush", "2d_theme", "2d_chalk"})
                if (e.group == g)
                    loadGeneratedTexture(e);
        return true;
    }();
    (void)loaded;
}

} // namespace benchimg
