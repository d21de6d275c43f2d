// A decoded FreeImage bitmap as bytes, so that it crosses from the decoder process
// (decoderprocess.h) into the program.
//
// What callers read from a loaded bitmap travels: image type, size, bits per pixel,
// colour masks, palette, transparency, background colour, resolution, ICC profile
// and every metadata tag of every model, in FreeImage's order. The pixels follow
// the description as FreeImage stores them (bottom-up rows of the bitmap's pitch),
// so the receiver reads them straight into its own bitmap: one copy on the way.
// The receiver trusts nothing in the bytes; a description that does not make a
// consistent bitmap is refused.
#pragma once

#include <FreeImage.h>

#include <QByteArray>

#include <cstdint>

namespace BitmapWire {

// The description of `bitmap` (no pixels); `*pixelBytes` is how many pixel bytes
// follow it (0 for a header-only bitmap).
QByteArray Describe(FIBITMAP* bitmap, uint64_t* pixelBytes);

// Where the pixels of `bitmap` lie: FreeImage keeps them in one block.
const uint8_t* PixelData(FIBITMAP* bitmap, uint64_t* bytes);

// A bitmap made from a description: its metadata filled in and its pixel block
// allocated (not yet filled). Null when the description is inconsistent, promises
// more than `maxPixelBytes` of pixels, or the bitmap cannot be allocated; `*pixels`
// and `*pixelBytes` say where the pixel bytes go and how many must be read into it.
FIBITMAP* Rebuild(const QByteArray& description, uint64_t maxPixelBytes, uint8_t** pixels, uint64_t* pixelBytes);

} // namespace BitmapWire
