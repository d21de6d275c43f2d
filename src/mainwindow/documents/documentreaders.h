// The small image readers that other windows and worker threads call: one
// image file into a FreeImage bitmap (a camera RAW developed as the loader
// develops it), the bitmap turned upright by its EXIF orientation, an image
// read at a requested size into a caller's 16-bit RGB or grey buffer, and sets
// of raw pixel buffers written to or read from files in parallel.
//
// They use no document state, so they are free functions; the document object's
// members of the same names forward to them. Paths reach FreeImage as UTF-8
// (the file-name encoding of the platform), so non-ASCII paths load.
#pragma once

#include <QString>

struct FIBITMAP;

namespace Documents {

// Result codes of the buffer readers (the engine's codes).
constexpr int READ_OK = 0;
constexpr int READ_FAILED = -1;
constexpr int READ_ZEROPOINTER = -2;
constexpr int READ_NORESOLUTION = -7;
constexpr int READ_NOPATH = -8;

// One image file; null when it cannot be read. A luminance pointer receives -1:
// a RAW arrives developed and needs no match to its preview. Thread-safe.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance);

// The bitmap turned upright when the image-preparation orientation option is on
// (the argument is unloaded when a turned copy is returned). Thread-safe.
FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);

// The image rescaled (Catmull-Rom) to width x height into a 16-bit RGB buffer of
// the caller; the file's own size through the pointers that are not null.
int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer,
                           int* fileWidth = nullptr, int* fileHeight = nullptr);
// The same into a 16-bit grey buffer: (R + G + B) / 3 per pixel.
int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer);
// The image's size; nothing written when it cannot be read.
void GetImageResolution(const QString& path, int* width, int* height);

// Writes or reads n raw buffers (null entries skipped) of width x height x bytes
// per pixel each, one job per buffer. Save: 0, or 1 when any file could not be
// written. Load: 0, or 1 when any file is missing, short, long or unreadable (the
// buffer is then left as it was). -2 for null arrays or a negative count.
int MT_SaveDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel);
int MT_LoadDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel);

} // namespace Documents
