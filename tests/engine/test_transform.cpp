// Flip, mirror, rotation and the zoom table: flips and mirrors against a plain
// reference over a table of sizes and thread counts, the cancel rule, the
// rotation's identity, quarter-turn and surroundings cases, and zoom-table
// entries and shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_transform.h"
#include "engine_fixture.h"

namespace {

// Compares the in-place reflections, MP_UI_RotateBuffer and MP_UI_CalcZoomTable with results
// worked out here on small generated pictures. Reflections go through checkReflection, which takes
// the functions under test and a lambda naming the source pixel. Most rotation tests read
// gradient(), whose colours encode the coordinates, so an output colour tells where it was
// sampled. Thread count, cancel request and zoom table are engine-wide state that a test could
// leave behind for the next one. TearDown therefore rebuilds table type 1 and clears the cancel
// request, while the KeepSetting members hold the two settings for the test's lifetime.
class Transform : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetShowExecuteKernelOutput(0); }
    void TearDown() override
    {
        MP_UI_CalcZoomTable(1);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    // gtest constructs the fixture with its members before it calls SetUp, so output_ is in place
    // before SetUp switches the kernel output off.
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    enginetest::KeepSetting<int> output_{MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput};
};

// Repeatable values that do not run in a plain sequence, so a misplaced pixel is likely to show.
// The shifted product is cut to T: entry 0 is 0, and entry 1 is 243 as uint8_t and 28403 as
// uint16_t.
template <class T> std::vector<T> numbered(size_t n)
{
    std::vector<T> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = T(i * 2654435761u >> 7);
    return v;
}

struct SizeCase {
    int width, height, threads;
};
// Covers no rows, one row, one column, odd and even sizes, and more threads than rows (5 x 3 on
// 8).
const SizeCase kSizes[] = {
    {4, 0, 4}, {4, 1, 4}, {3, 2, 1}, {5, 3, 2}, {5, 3, 8}, {1, 7, 3}, {6, 9, 4}, {33, 130, 8}, {2, 5, 1},
};

// Runs the grey and the RGB48 member of one reflection on numbered pictures of
// every size and thread count: pixel `to` of the result must be pixel
// from(x, y, width, height) of the source, and a second run restores the source.
template <class From>
void checkReflection(void (*grey8)(uint8_t*, int, int), void (*rgb48)(uint16_t*, int, int), From from)
{
    for (const SizeCase& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " T=" << s.threads);
        MP_UI_SetIdealThreadCount(s.threads);
        // For height 0 this is 0: the vectors are empty and the pixel loop compares nothing, so
        // that case only requires the calls to cope with an empty picture.
        const size_t n = size_t(s.width) * s.height;
        auto grey = numbered<uint8_t>(n);
        const auto greyIn = grey;
        grey8(grey.data(), s.width, s.height);
        auto rgb = numbered<uint16_t>(n * 3);
        const auto rgbIn = rgb;
        rgb48(rgb.data(), s.width, s.height);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const size_t to = size_t(y) * s.width + x, src = from(x, y, s.width, s.height);
                ASSERT_EQ(grey[to], greyIn[src]);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(rgb[to * 3 + c], rgbIn[src * 3 + c]);
            }
        grey8(grey.data(), s.width, s.height);
        rgb48(rgb.data(), s.width, s.height);
        EXPECT_EQ(grey, greyIn);
        EXPECT_EQ(rgb, rgbIn);
    }
}

TEST_F(Transform, FlipExchangesRowsForEverySizeAndThreadCount)
{
    // In a 5 x 3 picture pixel (1, 0) has index 1 and must come from 2 * 5 + 1 = 11. Row 1 is the
    // middle row and maps to itself.
    checkReflection(MP_MT_FlipImageBuffer_uchar, MP_MT_FlipImageBuffer_ushort3,
                    [](int x, int y, int w, int h) { return size_t(h - 1 - y) * w + x; });
}

TEST_F(Transform, MirrorExchangesPixelsForEverySizeAndThreadCount)
{
    // In a 5 x 3 picture pixel (0, 1) has index 5 and must come from 5 + 4 = 9.
    checkReflection(MP_MT_MirrorImageBuffer_uchar, MP_MT_MirrorImageBuffer_ushort3,
                    [](int x, int y, int w, int) { return size_t(y) * w + (w - 1 - x); });
}

TEST_F(Transform, MirrorOfAFivePixelRowKeepsTheMiddle)
{
    uint16_t row[15];
    for (int i = 0; i < 15; ++i)
        row[i] = uint16_t(i);
    MP_MT_MirrorImageBuffer_ushort3(row, 5, 1);
    // Pixels move as whole triples: the last one, 12 13 14, comes first with its channels still in
    // order, and the middle one, 6 7 8, stays.
    const uint16_t expected[15] = {12, 13, 14, 9, 10, 11, 6, 7, 8, 3, 4, 5, 0, 1, 2};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(row[i], expected[i]);
}

TEST_F(Transform, APendingCancelRequestLeavesTheBufferUntouched)
{
    MP_UI_SetIdealThreadCount(4);
    auto grey = numbered<uint8_t>(40);
    auto rgb = numbered<uint16_t>(120);
    const auto greyIn = grey;
    const auto rgbIn = rgb;
    MP_UI_SetIsCalculatingCancelRequest(1);
    // Each function runs just once per buffer. A flip followed by a mirror is a half turn and not
    // the identity, so work done by either or by both would show in the comparison.
    MP_MT_FlipImageBuffer_uchar(grey.data(), 5, 8);
    MP_MT_MirrorImageBuffer_uchar(grey.data(), 5, 8);
    MP_MT_FlipImageBuffer_ushort3(rgb.data(), 5, 8);
    MP_MT_MirrorImageBuffer_ushort3(rgb.data(), 5, 8);
    EXPECT_EQ(grey, greyIn);
    EXPECT_EQ(rgb, rgbIn);
}

// ---- Rotation ------------------------------------------------------------------------------

constexpr int RW = 64, RH = 48;

// R rises with x, G with y, B is constant.
std::vector<uint16_t> gradient()
{
    std::vector<uint16_t> px(size_t(RW) * RH * 3);
    for (int y = 0; y < RH; ++y)
        for (int x = 0; x < RW; ++x) {
            uint16_t* p = &px[(size_t(y) * RW + x) * 3];
            // The largest values are 1000 * 63 = 63000 and 1200 * 47 = 56400, so neither ramp
            // wraps in 16 bits.
            p[0] = uint16_t(1000 * x);
            p[1] = uint16_t(1200 * y);
            p[2] = 30000;
        }
    return px;
}

TEST_F(Transform, RotationWithoutTurnScalesByTheFixedFactorAboutTheCentre)
{
    MP_UI_SetIdealThreadCount(3);
    const auto src = gradient();
    // Filled with 1, so a pixel the rotation skips fails the check for blue near 30000.
    std::vector<uint16_t> out(src.size(), 1);
    ASSERT_EQ(MP_UI_RotateBuffer(RW, RH, src.data(), out.data(), 0, 0.5f, 0.5f, 0.f, 0.5f, 0.5f), 0);
    const float cx = RW * 0.5f, cy = RH * 0.5f;
    for (int y = 0; y < RH; ++y)
        for (int x = 0; x < RW; ++x) {
            // At x = 0 this gives sx = 32 - 0.9995 * 32 = 0.016, a red of 16. The tolerance of 12
            // is smaller than that, so a result sampled without the factor, red 0, would fail.
            const float sx = cx + 0.9995f * (x - cx), sy = cy + 0.9995f * (y - cy);
            const uint16_t* p = &out[(size_t(y) * RW + x) * 3];
            ASSERT_NEAR(p[0], 1000.f * std::min(sx, float(RW - 1)), 12.f) << x << "," << y;
            ASSERT_NEAR(p[1], 1200.f * std::min(sy, float(RH - 1)), 12.f) << x << "," << y;
            ASSERT_NEAR(p[2], 30000, 1);
        }
}

TEST_F(Transform, AQuarterTurnExchangesTheAxes)
{
    // Angle 0.75: the source of (x, y) is (cx - 0.9995 dy, cy + 0.9995 dx).
    MP_UI_SetIdealThreadCount(2);
    const auto src = gradient();
    std::vector<uint16_t> out(src.size(), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(RW, RH, src.data(), out.data(), 0, 0.75f, 0.5f, 0.f, 0.5f, 0.5f), 0);
    const float cx = RW * 0.5f, cy = RH * 0.5f;
    int inside = 0;
    for (int y = 0; y < RH; ++y)
        for (int x = 0; x < RW; ++x) {
            const float sx = cx - 0.9995f * (y - cy), sy = cy + 0.9995f * (x - cx);
            const uint16_t* p = &out[(size_t(y) * RW + x) * 3];
            // sx stays within these limits for all 48 rows, while sy admits x = 9 to 54, which
            // makes 46 * 48 = 2208 pixels. Columns 8, 55 and 56 map close to the picture's edge
            // and are left out of both branches.
            if (sx >= 0.5f && sx < RW - 1.5f && sy >= 0.5f && sy < RH - 1.5f) {
                ++inside;
                ASSERT_NEAR(p[0], 1000.f * sx, 12.f) << x << "," << y;
                ASSERT_NEAR(p[1], 1200.f * sy, 12.f) << x << "," << y;
            } else if (sx < -0.5f || sx > RW + 0.5f || sy < -0.5f || sy > RH + 0.5f) {
                ASSERT_EQ(p[0] + p[1] + p[2], 0) << x << "," << y;
            }
        }
    // Keeps the test from passing with nearly all pixels skipped: 2208 has to exceed 1152.
    EXPECT_GT(inside, RH * RH / 2);
}

TEST_F(Transform, SurroundingsAreBlackOrWrappedAround)
{
    MP_UI_SetIdealThreadCount(4);
    const std::vector<uint16_t> flat(size_t(RW) * RH * 3, 40000);
    // Zoom -0.5 halves the magnification: the corners map far outside the image.
    std::vector<uint16_t> black(flat.size()), wrapped(flat.size());
    ASSERT_EQ(MP_UI_RotateBuffer(RW, RH, flat.data(), black.data(), 0, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(RW, RH, flat.data(), wrapped.data(), 1, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), 0);
    // Entry 0 is the red of the top left corner. The centre pixel still maps into the picture and
    // keeps its value.
    EXPECT_EQ(black[0], 0);
    EXPECT_NEAR(black[(size_t(RH / 2) * RW + RW / 2) * 3], 40000, 1);
    for (uint16_t v : wrapped)
        ASSERT_NEAR(v, 40000, 1);
}

TEST_F(Transform, RotationInPlaceEqualsRotationIntoAnotherBuffer)
{
    MP_UI_SetIdealThreadCount(5);
    auto inPlace = gradient();
    std::vector<uint16_t> separate(inPlace.size());
    // The separate result has to be made first, because the next call overwrites its own source.
    ASSERT_EQ(MP_UI_RotateBuffer(RW, RH, inPlace.data(), separate.data(), 0, 0.6f, 0.3f, 0.2f, 0.4f, 0.55f), 0);
    ASSERT_EQ(MP_UI_RotateBuffer(RW, RH, inPlace.data(), inPlace.data(), 0, 0.6f, 0.3f, 0.2f, 0.4f, 0.55f), 0);
    EXPECT_EQ(inPlace, separate);
    // The sine table stays behind in MP_temp_table.
    EXPECT_NEAR(MP_temp_table[16384], 1.f, 1e-6f);
    // The table spans one turn in 65536 steps: 16384 is a quarter turn with sine 1, 49152 three
    // quarters with sine -1.
    EXPECT_NEAR(MP_temp_table[49152], -1.f, 1e-6f);
}

TEST_F(Transform, RotationResultDoesNotDependOnTheThreadCount)
{
    const auto src = gradient();
    std::vector<uint16_t> one(src.size()), many(src.size());
    MP_UI_SetIdealThreadCount(1);
    MP_UI_RotateBuffer(RW, RH, src.data(), one.data(), 1, 0.37f, 0.1f, 0.3f, 0.5f, 0.5f);
    // 48 rows do not divide evenly by 7, and the comparison below allows no difference at all.
    MP_UI_SetIdealThreadCount(7);
    MP_UI_RotateBuffer(RW, RH, src.data(), many.data(), 1, 0.37f, 0.1f, 0.3f, 0.5f, 0.5f);
    EXPECT_EQ(one, many);
}

TEST_F(Transform, RotationOfNothingDoesNothing)
{
    uint16_t px[3] = {1, 2, 3};
    // A zero width and a null source both return 0, so callers see no error for them.
    EXPECT_EQ(MP_UI_RotateBuffer(0, 5, px, px, 0, 0.5f, 0.5f, 0.f, 0.5f, 0.5f), 0);
    EXPECT_EQ(MP_UI_RotateBuffer(1, 1, nullptr, px, 0, 0.5f, 0.5f, 0.f, 0.5f, 0.5f), 0);
    EXPECT_EQ(px[0], 1);
}

// ---- Zoom table ------------------------------------------------------------------------------

TEST_F(Transform, ZoomTableEntries)
{
    struct Case {
        int type, index, entry;
    };
    // Type 1 is the straight line, index * 16384 / 65535 cut to an integer: 32768 gives 8192.
    // Types outside 1 to 6 give zeros, and type 7 follows type 6 here, so its 0 also shows that
    // the earlier curve was cleared.
    const Case cases[] = {
        {1, 0, 0},     {1, 65535, 16384}, {1, 32768, 8192}, {1, 16384, 4096}, {4, 32768, 8192},
        {4, 0, 0},     {4, 65535, 16384}, {2, 0, 0},        {2, 65535, 16384}, {3, 65535, 16384},
        {5, 65535, 16384}, {6, 65535, 16384}, {7, 40000, 0}, {0, 65535, 0},   {-3, 1, 0},
    };
    for (const Case& k : cases) {
        MP_UI_CalcZoomTable(k.type);
        EXPECT_EQ(MP_izoomtable[k.index], k.entry) << "type " << k.type << " entry " << k.index;
    }
    MP_UI_CalcZoomTable(7);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(MP_izoomtable[i], 0);
}

TEST_F(Transform, ZoomCurvesRiseAndArePointSymmetric)
{
    for (int type = 1; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        for (int i = 1; i < 65536; ++i)
            ASSERT_GE(MP_izoomtable[i], MP_izoomtable[i - 1]) << "type " << type << " at " << i;
        // Entries mirrored about the middle must add up to the full 16384. The tolerance of 2
        // leaves room for the rounding of both.
        for (int i = 0; i < 65536; i += 97)
            ASSERT_NEAR(MP_izoomtable[i] + MP_izoomtable[65535 - i], 16384, 2) << "type " << type << " at " << i;
    }
    // The root curves are steeper than the line near the middle.
    MP_UI_CalcZoomTable(2);
    // Copied out because the next call refills the same table. Index 36000 lies just past the
    // middle, where the line gives 9000 and a steeper curve must be higher.
    const int root = MP_izoomtable[36000];
    MP_UI_CalcZoomTable(1);
    EXPECT_GT(root, MP_izoomtable[36000]);
}

} // namespace
