// Strips of a sensible size in the TIFF files the program writes.
//
// FreeImage asks libtiff for its default strip size, which is 8 KiB: for a photo
// wider than 1365 pixels at 16 bits that is one row per strip, thousands of strips
// each with its own codec start and table entry. Installed once, a libtiff tag
// extender raises the rows per strip of every TIFF opened for writing so that a
// strip holds about STRIP_BYTES of pixels. The pixels are the same; only the strip
// layout changes. Files opened for reading are not touched.
#pragma once

#include <cstdint>

namespace TiffStrips {

// The uncompressed size a written strip aims at.
constexpr std::uint64_t STRIP_BYTES = 256 * 1024;

// Rows per strip for rows of `rowBytes` bytes, an image of `height` rows, and the
// rows a writer asked for (never fewer than those).
std::uint32_t RowsPerStrip(std::uint64_t rowBytes, std::uint32_t height, std::uint32_t asked);

// Installs the extender (once; later calls do nothing). Thread-safe.
void Install();

} // namespace TiffStrips
