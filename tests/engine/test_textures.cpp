// Texture slots and the scratch buffer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"

// Allocation failures are part of what these tests exercise: let the sanitizer's
// allocator return null for impossible requests as the C library does.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

class RuntimeTextures : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
    }
    void TearDown() override { MP_UI_FreeTexturesData(); }
};

TEST_F(RuntimeTextures, OutOfRangeIndicesTouchNothing)
{
    for (int idx : {1024, -1, 2000, INT_MIN}) {
        SCOPED_TRACE(idx);
        MP_UI_SetTextureNeeded(idx, 1);
        MP_UI_AllocTextureData(idx, 4, 4, 6, 0);
        MP_UI_SetTextureData(idx, 4, 4, nullptr, 6);
        EXPECT_EQ(MP_UI_GetTexturePointer(idx), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(idx), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(idx), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(idx), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(idx), -1);
        EXPECT_EQ(MP_UI_GetTextureNeeded(idx), 0);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(RuntimeTextures, SlotLifecycle)
{
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), -1);
    MP_UI_SetTextureNeeded(5, 1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 1);

    MP_UI_AllocTextureData(5, 8, 4, 6, 1);
    auto* first = static_cast<uint16_t*>(MP_UI_GetTexturePointer(5));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0xAB, 8 * 4 * 6); // the whole block is usable
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), 8);
    EXPECT_EQ(MP_UI_GetTextureSizeY(5), 4);
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 6);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), 1);

    // A second allocation on the same slot releases the first block (ASan would report the leak).
    MP_UI_AllocTextureData(5, 2, 2, 6, 0);
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), 2);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), 0);

    // Conversion to RGB888: the loader frees the old block and hands over a new one.
    void* rgb888 = std::malloc(2 * 2 * 3);
    MP_UI_FreeTextureData(5);
    MP_UI_SetTextureData(5, 2, 2, rgb888, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), rgb888);
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 3);

    MP_UI_FreeTextureData(5);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), -1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 0);
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), -1);
    MP_UI_FreeTextureData(5); // an empty slot stays as it is
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 1);

    MP_UI_InitTexturesData();
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 0);
}

TEST_F(RuntimeTextures, MemoryCountsOnlySlotsWithABlock)
{
    MP_UI_AllocTextureData(0, 512, 512, 6, 0);
    MP_UI_AllocTextureData(1023, 512, 512, 6, 0);
    MP_UI_SetTextureNeeded(7, 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 3145728.0);

    // Only the item size and pointers are kept for the bulk release; sizes go back to -1.
    MP_UI_FreeTexturesData();
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_UI_GetTexturePointer(0), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeY(1023), -1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(0), 6);
}

TEST_F(RuntimeTextures, MemoryOfLargeTexturesDoesNotWrap)
{
    // 65536 x 65536 x 6 bytes overflows a 32-bit product; the block itself is a stand-in.
    void* block = std::malloc(16);
    MP_UI_SetTextureData(3, 65536, 65536, block, 6);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 65536.0 * 65536.0 * 6.0);
}

TEST_F(RuntimeTextures, LargeTextureGetsItsWholeBlock)
{
    // 32769 x 65536 bytes is just above 2^31: a 32-bit product would be negative.
    MP_UI_AllocTextureData(9, 32769, 65536, 1, 0);
    auto* block = static_cast<uint8_t*>(MP_UI_GetTexturePointer(9));
    if (block == nullptr)
        GTEST_SKIP() << "no 2 GiB of address space for the test";
    const size_t bytes = size_t{32769} * 65536;
    block[bytes - 1] = 7; // the loader writes the last row
    EXPECT_EQ(MP_UI_GetTextureMemory(), static_cast<double>(bytes));
}

TEST_F(RuntimeTextures, ImpossibleAllocationLeavesTheSlotEmpty)
{
    MP_UI_AllocTextureData(4, 16, 16, 6, 0);
    ASSERT_NE(MP_UI_GetTexturePointer(4), nullptr);
    struct { int x, y, item; } cases[] = {{INT_MAX, INT_MAX, INT_MAX}, {0, 10, 6}, {10, -1, 6}, {10, 10, 0}};
    for (const auto& c : cases) {
        MP_UI_AllocTextureData(4, c.x, c.y, c.item, 0);
        EXPECT_EQ(MP_UI_GetTexturePointer(4), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(4), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(4), -1);
    }
}

class RuntimeScratch : public ::testing::Test {
protected:
    void SetUp() override { MP_ClearBuffer(); }
    void TearDown() override { MP_ClearBuffer(); }
};

TEST_F(RuntimeScratch, GrowsButNeverShrinks)
{
    EXPECT_EQ(MP_UpdateBuffer(0), nullptr);
    auto* a = static_cast<uint8_t*>(MP_UpdateBuffer(100));
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 100; ++i)
        a[i] = static_cast<uint8_t>(i);
    auto* b = static_cast<uint8_t*>(MP_UpdateBuffer(50));
    EXPECT_EQ(b, a);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(b[i], i);
    EXPECT_EQ(MP_UpdateBuffer(0), a);
    EXPECT_EQ(MP_buffer_size, 100u);

    auto* c = static_cast<uint8_t*>(MP_UpdateBuffer(200));
    ASSERT_NE(c, nullptr);
    std::memset(c, 1, 200);
    EXPECT_EQ(MP_buffer_size, 200u);

    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
}

TEST_F(RuntimeScratch, FailedRequestLeavesNoBuffer)
{
    ASSERT_NE(MP_UpdateBuffer(64), nullptr);
    EXPECT_EQ(MP_UpdateBuffer(SIZE_MAX / 2), nullptr);
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    auto* d = static_cast<uint8_t*>(MP_UpdateBuffer(10));
    ASSERT_NE(d, nullptr);
    std::memset(d, 2, 10);
    EXPECT_EQ(MP_buffer_size, 10u);
}
} // namespace
