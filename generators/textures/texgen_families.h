// The texture families: one function per kind of file, each giving the texels
// (width x height x red, green, blue) of a catalogue entry from its name's seed.
#pragma once
#include <cstdint>
#include <vector>

#include "texgen_common.h"

namespace texgen {

// Apertures (shape in every sample).
std::vector<uint16_t> cameraApertureTexels(const TextureEntry& e);
std::vector<uint16_t> lightApertureTexels(const TextureEntry& e);

// Tileable height maps.
std::vector<uint16_t> reliefTexels(const TextureEntry& e);
std::vector<uint16_t> surfaceTexels(const TextureEntry& e);
std::vector<uint16_t> puzzleTexels(const TextureEntry& e);

// Sprites.
std::vector<uint16_t> brushTexels(const TextureEntry& e);
std::vector<uint16_t> cubeTexels(const TextureEntry& e);
std::vector<uint16_t> bubbleTexels(const TextureEntry& e);
std::vector<uint16_t> snowTexels(const TextureEntry& e);
std::vector<uint16_t> moonTexels(const TextureEntry& e);
std::vector<uint16_t> dustTexels(const TextureEntry& e);

// Pictures.
std::vector<uint16_t> themeTexels(const TextureEntry& e);
std::vector<uint16_t> flagTexels(const TextureEntry& e);
std::vector<uint16_t> motifTexels(const TextureEntry& e);
std::vector<uint16_t> toneTexels(const TextureEntry& e);
std::vector<uint16_t> vignetteTexels(const TextureEntry& e);
std::vector<uint16_t> frameTexels(const TextureEntry& e);
std::vector<uint16_t> obscuraTexels(const TextureEntry& e);
std::vector<uint16_t> fogTexels(const TextureEntry& e);

// Light pictures, black where there is no light.
std::vector<uint16_t> leakTexels(const TextureEntry& e);
std::vector<uint16_t> rayTexels(const TextureEntry& e);
std::vector<uint16_t> glowTexels(const TextureEntry& e);
std::vector<uint16_t> borderLightTexels(const TextureEntry& e);
std::vector<uint16_t> fireworkTexels(const TextureEntry& e);
std::vector<uint16_t> spotTexels(const TextureEntry& e);

} // namespace texgen
