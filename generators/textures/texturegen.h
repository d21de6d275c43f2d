// The engine's generated textures: what each file is, and its texels.
//
// A texture file has no header: width x height texels, row after row, each three
// little-endian 16-bit samples (red, green, blue). Every file of the program's
// texture catalogue is made here, by the family its name belongs to: apertures,
// tileable height maps, sprites, pictures and light pictures (texgen_*.cpp).
// Every texture is computed from a seed taken from its file name, so a build
// writes the same bytes on every machine run after run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace texgen {

struct TextureEntry {
    std::string name;  // file name with ".dat"
    std::string group; // file name before its number, e.g. "an_Bokeh"
    int index;         // place in its group, from 0
    int slot;          // engine texture slot the catalogue loads it into
    int width;
    int height;
    bool reduced = false; // the program holds the slot as 8-bit RGB
};

// Every file of the texture catalogue, in its order (the loader's list).
const std::vector<TextureEntry>& Catalogue();
// True when a family generator makes the entry's group.
bool Generates(const TextureEntry& entry);
// Bytes of the entry's file: width x height x 6.
uint64_t FileSize(const TextureEntry& entry);
// The entry of a file name, or null.
const TextureEntry* Find(const std::string& name);

// The texels of an entry: width x height x 3 samples (red, green, blue).
std::vector<uint16_t> Texels(const TextureEntry& entry);

// The file's bytes: the texels little-endian, without header.
std::vector<uint8_t> FileBytes(const TextureEntry& entry);

// Writes folder/<name>; false with a message naming the file on failure.
bool WriteTexture(const std::string& folder, const TextureEntry& entry, std::string& error);

} // namespace texgen
