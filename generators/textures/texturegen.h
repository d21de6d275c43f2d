// The engine's generated textures: what each file is, and its texels.
//
// A texture file has no header: width x height texels, row after row, each three
// little-endian 16-bit samples (red, green, blue). The families made here are the
// lens apertures of the bokeh kernels (the shape in the green channel's high
// byte), the glass pane's tileable slope map (red and blue around 32768), the
// brush dabs of the brush strokes (opacity in every sample), the cube sprites,
// the photo mosaics' theme sheets and the chalk drawing's grains (grey).
// Every texture is computed from a seed taken from its file name, so a build
// writes the same bytes on every machine run after run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace texgen {

struct TextureEntry {
    std::string name; // file name with ".dat"
    int slot;         // engine texture slot the catalogue loads it into
    int width;
    int height;
    bool reduced = false; // the program holds the slot as 8-bit RGB
};

// Every texture this generator knows, in catalogue order: an_Bokeh01..32
// (slots 68..99), li_bokeh01..18 (660..677), 2d_structure (slot 2), 2d_cubes
// (slot 3), 2d_pbrush01..32 (440..471), 2d_theme01..04 (540..543) and
// 2d_chalk01..04 (510..513, held as 8-bit RGB).
const std::vector<TextureEntry>& Catalogue();
// The entry of a file name, or null.
const TextureEntry* Find(const std::string& name);

// The texels of an entry: width x height x 3 samples (red, green, blue).
std::vector<uint16_t> Texels(const TextureEntry& entry);

// The file's bytes: the texels little-endian, without header.
std::vector<uint8_t> FileBytes(const TextureEntry& entry);

// Writes folder/<name>; false with a message naming the file on failure.
bool WriteTexture(const std::string& folder, const TextureEntry& entry, std::string& error);

} // namespace texgen
