// The catalogue of generated textures and the family that makes each group.
#include "texturegen.h"

#include <cctype>
#include <cstdio>
#include <map>

#include "addons/texturecatalogue.h"
#include "texgen_families.h"

namespace texgen {
namespace {

using Family = std::vector<uint16_t> (*)(const TextureEntry&);

// Keys must equal what groupOf() returns, character for character and case included. That is why
// "cd0_motiv_" keeps its last underscore: only digits are stripped. Several groups share one
// family function, which gets the whole entry and so can still tell them apart.
const std::map<std::string, Family>& families()
{
    static const std::map<std::string, Family> table = {
        {"2d_structure", reliefTexels},   {"2d_cubes", cubeTexels},         {"2d_Fabric", surfaceTexels},
        {"2d_crack", surfaceTexels},      {"2d_paper", surfaceTexels},      {"2d_metal", surfaceTexels},
        {"2d_puzzle", puzzleTexels},      {"2d_bubble", bubbleTexels},      {"2d_linen", surfaceTexels},
        {"2d_wave", surfaceTexels},       {"2d_pbrush", brushTexels},       {"2d_chalk", surfaceTexels},
        {"2d_theme", themeTexels},        {"cd0_flag", flagTexels},         {"cd0_motiv_", motifTexels},
        {"cd2_hwmotiv", motifTexels},     {"an_paper", surfaceTexels},      {"an_lierr", leakTexels},
        {"an_stone", surfaceTexels},      {"an_Staub", dustTexels},         {"an_Bokeh", cameraApertureTexels},
        {"an_light", rayTexels},          {"an_tone", toneTexels},          {"an_vignette", vignetteTexels},
        {"an_double", motifTexels},       {"an_frame", frameTexels},        {"an_obscura", obscuraTexels},
        {"nat_snow", snowTexels},         {"nat_moon", moonTexels},         {"nat_fog", fogTexels},
        {"li_glow", glowTexels},          {"li_border", borderLightTexels}, {"li_bokeh", lightApertureTexels},
        {"li_lierr", leakTexels},         {"li_firework", fireworkTexels},  {"li_spot", spotTexels},
    };
    return table;
}

// The file name without ".dat" and its number.
std::string groupOf(const std::string& name)
{
    // Cuts four characters without looking at them, so names are expected to end in ".dat".
    std::string stem = name.substr(0, name.size() - 4);
    // Stops at the first non-digit from the end, so digits further forward survive:
    // "cd0_flag12.dat" becomes "cd0_flag". The cast is needed because isdigit is undefined for
    // negative char values.
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
        stem.pop_back();
    return stem;
}

} // namespace

const std::vector<TextureEntry>& Catalogue()
{
    // Built once, on the first call, and never changed afterwards, so pointers into it stay valid
    // until the program ends.
    static const std::vector<TextureEntry> entries = [] {
        std::vector<TextureEntry> e;
        std::map<std::string, int> counts;
        for (const TextureCatalogue::SRow& row : TextureCatalogue::Rows()) {
            const std::string group = groupOf(row.name);
            // A new group's counter starts at 0, so the third row of a group gets index 2, even
            // when rows of other groups lie between. Reordering the rows within a group therefore
            // renumbers its entries.
            e.push_back(TextureEntry{row.name, group, counts[group]++, row.slot, row.width, row.height,
                                     row.convert == 1});
        }
        return e;
    }();
    return entries;
}

const TextureEntry* Find(const std::string& name)
{
    for (const TextureEntry& e : Catalogue())
        if (e.name == name)
            return &e;
    return nullptr;
}

bool Generates(const TextureEntry& entry) { return families().count(entry.group) > 0; }

// Three samples of two bytes make 6 per texel. Widening before multiplying matters: 30000 x 30000
// x 6 is 5.4 billion, too much for a 32-bit int.
uint64_t FileSize(const TextureEntry& entry) { return uint64_t(entry.width) * uint64_t(entry.height) * 6u; }

std::vector<uint16_t> Texels(const TextureEntry& entry)
{
    // A group without a family gives an empty vector, which WriteTexture() detects by its size.
    const auto it = families().find(entry.group);
    return it == families().end() ? std::vector<uint16_t>{} : it->second(entry);
}

std::vector<uint8_t> FileBytes(const TextureEntry& entry)
{
    const std::vector<uint16_t> t = Texels(entry);
    std::vector<uint8_t> bytes(t.size() * 2);
    for (size_t i = 0; i < t.size(); ++i) {
        // Shifts and masks fix the byte order whatever the host's: 0x1234 is stored as 0x34, 0x12.
        bytes[2 * i] = uint8_t(t[i] & 0xff);
        bytes[2 * i + 1] = uint8_t(t[i] >> 8);
    }
    return bytes;
}

bool WriteTexture(const std::string& folder, const TextureEntry& entry, std::string& error)
{
    const std::string path = folder + "/" + entry.name;
    const std::vector<uint8_t> bytes = FileBytes(entry);
    // Checked before fopen, because "wb" would already have emptied an existing file.
    if (bytes.size() != FileSize(entry)) {
        error = entry.name + ": no generator makes this texture";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may reach the disk only at fclose, so a full disk can show up here after a
    // successful fwrite.
    if (f != nullptr && std::fclose(f) != 0)
        ok = false;
    if (!ok)
        error = path + ": cannot be written";
    return ok;
}

} // namespace texgen
