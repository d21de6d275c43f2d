// The row task that copies a 16-bit RGB FreeImage bitmap into an RGB48 buffer:
// bitmap rows are stored bottom first, so each lands flipped.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstring>
#include <vector>

#include "engine/MP_calc.h"

namespace {

TEST(RuntimeFreeImageRows, RGB16RowsLandFlippedAndUnchanged)
{
    const int w = 5, h = 7;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    ASSERT_NE(bitmap, nullptr);
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    // A row holds 5 x 6 = 30 bytes, but FreeImage pads scanlines to a multiple of 4. Source rows
    // must therefore be stepped by pitch, not by width.
    ASSERT_GE(pitch, static_cast<unsigned>(w * 6));
    for (int i = 0; i < h; ++i) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, i));
        // Red encodes the bitmap row and column, for example 6004 for row 6, column 4, so a
        // misplaced pixel identifies itself.
        for (int x = 0; x < w; ++x)
            row[x] = FIRGB16{static_cast<WORD>(1000 * i + x), static_cast<WORD>(60000 - i), static_cast<WORD>(x * 7)};
    }

    // Bands as the loading driver cuts them, including an empty one.
    struct { int from, to; } bands[] = {{0, 3}, {3, 3}, {3, 7}};
    // None of the source samples is 0xFFFF, so a sample the tasks skipped stands out.
    std::vector<uint16_t> rgb(w * h * 3, 0xFFFF);
    // The tasks share this one record by pointer, so it has to outlive them.
    MP_FreeImageRowValues values;
    values.sizex = w;
    values.sizey = h;
    values.pitch = static_cast<int32_t>(pitch);
    values.bitmap = bitmap;
    values.rgb = rgb.data();
    for (const auto& b : bands) {
        TaskFuncParams t;
        t.yfrom = b.from;
        t.yto = b.to;
        t.values = &values;
        C_AddTask(MP_taskown_FreeImage_fromrgb16, t);
    }
    // Must come before the buffer is read and the bitmap unloaded, as the tasks may still be using
    // both.
    C_WaitTasks();

    for (int i = 0; i < h; ++i)
        for (int x = 0; x < w; ++x) {
            // Bitmap row 0 lands in buffer row 6, which starts at sample 6 x 5 x 3 = 90.
            const uint16_t* px = &rgb[((h - 1 - i) * w + x) * 3];
            EXPECT_EQ(px[0], 1000 * i + x) << "bitmap row " << i;
            EXPECT_EQ(px[1], 60000 - i);
            EXPECT_EQ(px[2], x * 7);
        }
    FreeImage_Unload(bitmap);
}

TEST(RuntimeFreeImageRows, MissingBitmapOrBufferWritesNothing)
{
    std::vector<uint16_t> rgb(6, 7);
    MP_FreeImageRowValues values;
    values.sizex = 1;
    values.sizey = 2;
    values.rgb = rgb.data();
    TaskFuncParams t;
    t.yfrom = 0;
    t.yto = 2;
    t.values = &values;
    // Called directly instead of queued, so there is nothing to wait for.
    MP_taskown_FreeImage_fromrgb16(t);
    for (uint16_t v : rgb)
        EXPECT_EQ(v, 7);
}
} // namespace
