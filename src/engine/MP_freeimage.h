// Row tasks between FreeImage bitmaps and RGB48 buffers. FreeImage stores the
// bottom row first, so bitmap row i is engine row height - 1 - i.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"

struct FIBITMAP;

// Values of one FreeImage row conversion, handed to its tasks through
// TaskFuncParams::values.
struct MP_FreeImageRowValues : TaskValues {
    int32_t pitch = 0;          // bitmap row length in bytes
    FIBITMAP* bitmap = nullptr;
    uint16_t* rgb = nullptr;    // the RGB48 buffer
};

// Copies the bitmap rows [yfrom, yto) of a FIT_RGB16 bitmap unchanged into the
// flipped rows of the RGB48 buffer.
void MP_taskown_FreeImage_fromrgb16(TaskFuncParams t);
