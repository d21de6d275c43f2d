// Conversions between the engine's RGB48 buffers and FreeImage bitmaps: 8-bit
// (24 or 32 bits per pixel), 16-bit RGB (FIT_RGB16) and float RGB (FIT_RGBF),
// the float ones with the engine's HDR gamma. FreeImage stores the bottom row
// first, so bitmap row i is engine row height - 1 - i throughout. Each driver
// runs MP_idealThreadCount row tasks and waits for them. The display
// conversions to ARGB32/RGB888 live in MP_display.h.
//
// Every driver checks its bitmap first (type, bit depth, size and pitch against
// the arguments) and refuses a mismatch instead of reading or writing the wrong
// bytes. Results: 0, MP_ZEROPOINTER (-2) for a null argument, MP_WRONGBITMAP.
#pragma once
#include <cstdint>

#include "engine/MP_tasks.h"

struct FIBITMAP;

// The bitmap's type, depth, size or pitch does not fit the call.
constexpr int MP_WRONGBITMAP = -3;

// RGB48 -> FIT_RGBF bitmap of the same size: each channel (v / 65535)^gamma.
int MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, const uint16_t* rgb);
// 8-bit bitmap of 24 or 32 bits per pixel (B, G, R[, A] bytes) -> RGB48 with
// R, G, B = byte << 8 (255 becomes 65280); alpha is ignored. Other depths are
// refused: the caller converts them first. pitch is not needed.
int MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* rgb);
// FIT_RGB16 -> RGB48, rows copied unchanged; pitch is the bitmap's row length in bytes.
int MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* rgb);
// FIT_RGBF -> RGB48, normalised to the image's range [min, max] (negative values
// read as 0, the bitmap is not changed) and compressed with the exponent
// 1 / (gamma + ln(ln(range) + 1)) (the logarithm term only for a range above 1).
// A constant image keeps its level: it is mapped as if its range were [0, max(v, 1)].
int MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* rgb);

// Row tasks of the drivers (rows of the bitmap in yfrom/yto). The FIT_RGB16 copy
// task MP_taskown_FreeImage_fromrgb16 is in MP_freeimage.h.
void MP_taskown_FreeImage_torgbf(TaskFuncParams t);
void MP_taskown_FreeImage_frombitmap(TaskFuncParams t);
void MP_taskown_FreeImage_fromrgbf(TaskFuncParams t);
