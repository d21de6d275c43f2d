// Conversion of FreeImage bitmaps into the document's 16-bit RGB layout (three
// unsigned 16-bit samples per pixel, rows top-down without gaps).
#pragma once

struct FIBITMAP;

namespace ImageLoading {

// Writes a bitmap of any handled type into an RGB48 buffer of its size.
// Returns false (nothing written) for a type it cannot convert. Sets the
// engine's loaded-is-HDR flag and resets its luminance weights.
bool ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool multithreaded);

} // namespace ImageLoading
