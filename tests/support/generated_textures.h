// The generated textures in the engine's slots, as the program loads them from
// <build>/textures: tests fill the slots from the generator's own code. Each
// texture is computed once per test program.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/MP_display.h"
#include "engine/MP_textures.h"
#include "texturegen.h"

namespace testsupport {

inline const std::vector<uint16_t>& GeneratedTexels(const texgen::TextureEntry& e)
{
    static std::map<std::string, std::vector<uint16_t>> cache;
    auto it = cache.find(e.name);
    if (it == cache.end())
        it = cache.emplace(e.name, texgen::Texels(e)).first;
    return it->second;
}

// Fills the entry's slot with its texels: RGB48 (type 0), or reduced to 8-bit RGB
// through the engine's own conversion where the program holds the slot so.
inline void LoadGeneratedTexture(const texgen::TextureEntry& e)
{
    const std::vector<uint16_t>& t = GeneratedTexels(e);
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

// The textures the engine's kernel tests read (apertures, glass relief, cube
// sheet, brush dabs, theme sheets, chalk grains): the kernels' golden results were
// taken with exactly these slots filled, and generating all 1.2 GB per test is far
// too slow.
inline const std::vector<texgen::TextureEntry>& KernelTextures()
{
    static const std::vector<texgen::TextureEntry> entries = [] {
        std::vector<texgen::TextureEntry> e;
        for (const texgen::TextureEntry& t : texgen::Catalogue())
            for (const char* g : {"an_Bokeh", "li_bokeh", "2d_structure", "2d_cubes", "2d_pbrush", "2d_theme", "2d_chalk"})
                if (t.group == g)
                    e.push_back(t);
        return e;
    }();
    return entries;
}

// Every kernel texture into its slot.
inline void LoadGeneratedTextures()
{
    for (const texgen::TextureEntry& e : KernelTextures())
        LoadGeneratedTexture(e);
}

} // namespace testsupport
