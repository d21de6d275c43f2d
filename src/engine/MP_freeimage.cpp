// Row tasks between FreeImage bitmaps and RGB48 buffers. FreeImage keeps the
// bottom row first, so bitmap row i lands in engine row height - 1 - i.
#include <FreeImage.h>

#include <cstring>

#include "engine/MP_calc.h"

void MP_taskown_FreeImage_fromrgb16(TaskFuncParams t)
{
    const auto* v = static_cast<const MP_FreeImageRowValues*>(t.values);
    if (v == nullptr || v->bitmap == nullptr || v->rgb == nullptr || v->sizex <= 0 || v->sizey <= 0)
        return;
    const BYTE* bits = FreeImage_GetBits(v->bitmap);
    if (bits == nullptr)
        return;
    const size_t rowBytes = static_cast<size_t>(v->sizex) * 6;
    for (int i = t.yfrom; i < t.yto; ++i) {
        const BYTE* row = bits + static_cast<size_t>(i) * static_cast<size_t>(v->pitch);
        uint16_t* out = v->rgb + static_cast<size_t>(v->sizey - 1 - i) * static_cast<size_t>(v->sizex) * 3;
        std::memcpy(out, row, rowBytes);
    }
}
