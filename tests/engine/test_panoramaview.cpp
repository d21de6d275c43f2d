// The panorama's perspective view (centre sample, every row and column drawn at
// any size, thread-count independence), the texture thumbnails by type, the
// super-resolution compare modes and the radar's window, frame and border.
#include "engine/views/MP_panoramaview.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_textures.h"

using enginetest::Image;

namespace {

// Its top byte is 0x01 while the expected colours have 0xFF there, so an untouched pixel cannot be
// mistaken for a drawn one.
constexpr uint32_t kSentinel = 0x01020304u;

class PanoramaViewTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings keep;
    enginetest::KeepSetting<int> background{MP_UI_GetBackgroundColor, MP_UI_SetBackgroundColor};
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        // The cleared radar view is expected to show this grey, so its test relies on the value
        // set here.
        MP_UI_SetBackgroundColor(0x202020);
    }
};

// The channels are not masked, so each must be at most 255 or it spills into the one above.
uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// A grey panorama with a red block around source pixel (cx, cy).
Image markedPanorama(int w, int h, int cx, int cy)
{
    // The mark is 5 x 5 pixels, wide enough for the view's centre sample to stay inside it despite
    // interpolation; the grey around it varies slightly by column.
    return enginetest::noisyImage(w, h, 1, 0.f, [=](int x, int y, int c) {
        const bool mark = std::abs(x - cx) <= 2 && std::abs(y - cy) <= 2;
        return mark ? (c == 0 ? 65535.f : 0.f) : 20000.f + float(x % 7) * 100.f;
    });
}

TEST_F(PanoramaViewTest, CentreLooksAlongZAtAQuarterOfTheWidth)
{
    const Image pano = markedPanorama(800, 400, 200, 200); // u = srcW / 4, v = srcH / 2
    // One narrow and one very wide view; the centre must hit the mark in both, at column 32 and
    // column 832 of row 16.
    for (int outW : {64, 1664}) {
        const int outH = 32;
        std::vector<uint32_t> out(size_t(outW) * outH, kSentinel);
        ASSERT_EQ(MP_MT_CalcPanoramaView(outW, outH, outW, 800, 400, pano.data(), 0.f, 0.f, 1.f, out.data()), 0);
        EXPECT_EQ(out[size_t(outH / 2) * outW + size_t(outW / 2)], argb(255, 0, 0)) << outW;
        // The corner must not be red, otherwise a view filled with one sample would pass.
        EXPECT_NE(out[0], argb(255, 0, 0));
    }
}

TEST_F(PanoramaViewTest, EveryRowAndColumnIsDrawnAndPaddingKept)
{
    const Image pano = enginetest::noisyImage(1000, 500, 2, 0.02f, [](int x, int y, int) { return float(x * 40 + y); });
    struct Case {
        int outW, outH, stride;
    };
    // Two strides exceed the width, leaving 10 and 3 padding columns, and 5 x 3 is smaller than
    // any tile scheme would like.
    const Case cases[] = {{1024, 500, 1024}, {1000, 77, 1010}, {1700, 45, 1700}, {5, 3, 8}};
    for (const Case& c : cases) {
        std::vector<uint32_t> out(size_t(c.stride) * c.outH, kSentinel);
        ASSERT_EQ(MP_MT_CalcPanoramaView(c.outW, c.outH, c.stride, 1000, 500, pano.data(), 0.4f, 0.2f, 1.3f,
                                         out.data()),
                  0);
        // One equality tests both directions: a column below outW must have lost the sentinel, and
        // a padding column must still hold it.
        for (int y = 0; y < c.outH; ++y)
            for (int x = 0; x < c.stride; ++x)
                ASSERT_EQ(out[size_t(y) * c.stride + x] == kSentinel, x >= c.outW) << c.outW << ": " << x << "," << y;
    }
}

TEST_F(PanoramaViewTest, SeamAndPolesGiveTheSameResultOnAnyThreadCount)
{
    const Image pano = enginetest::noisyImage(640, 320, 3, 0.05f, [](int x, int y, int c) {
        return float((x * 97 + y * 31 + c * 5000) % 60000);
    });
    // A pitch of 1.3 is about 0.27 short of pi / 2, which turns the view close to a pole, where
    // neighbouring pixels differ widely in longitude.
    for (float pitch : {0.f, 1.3f}) {
        std::vector<uint32_t> one(320 * 96), all(320 * 96);
        MP_UI_SetIdealThreadCount(1);
        MP_MT_CalcPanoramaView(320, 96, 320, 640, 320, pano.data(), 3.1f, pitch, 0.8f, one.data());
        // Seven threads do not divide the 96 rows evenly, so the work cannot fall into equal
        // shares.
        MP_UI_SetIdealThreadCount(7);
        MP_MT_CalcPanoramaView(320, 96, 320, 640, 320, pano.data(), 3.1f, pitch, 0.8f, all.data());
        EXPECT_EQ(one, all);
    }
}

// Looking along -X (yaw pi / 2) the seam runs down the middle of the view: the
// left half sees the panorama's right edge, the right half its left edge, and
// no tile across the seam may interpolate through the panorama's middle.
TEST_F(PanoramaViewTest, SeamTilesSampleBothEdgesOfThePanorama)
{
    // The grey middle is the tell-tale: a tile interpolated the long way round would pick it up,
    // while correct samples stay pure red or green.
    const Image pano = enginetest::noisyImage(400, 200, 5, 0.f, [](int x, int, int c) {
        if (x < 100)
            return c == 0 ? 60000.f : 0.f; // red left quarter
        if (x >= 300)
            return c == 1 ? 60000.f : 0.f; // green right quarter
        return 30000.f;
    });
    std::vector<uint32_t> out(64 * 32, kSentinel);
    ASSERT_EQ(MP_MT_CalcPanoramaView(64, 32, 64, 400, 200, pano.data(), 1.5707964f, 0.f, 1.f, out.data()), 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            if (x == 31 || x == 32)
                continue; // the seam itself
            // 60000 >> 8 is 234. Green lies at the panorama's right edge and so shows on the left
            // of the view.
            ASSERT_EQ(out[size_t(y) * 64 + x], x < 32 ? argb(0, 234, 0) : argb(234, 0, 0)) << x << "," << y;
        }
}

TEST_F(PanoramaViewTest, PanoramaRejectsNullBuffersAndEmptySides)
{
    const Image pano = enginetest::flatImage(16, 8, 1, 2, 3);
    std::vector<uint32_t> out(64, kSentinel);
    EXPECT_EQ(MP_MT_CalcPanoramaView(8, 8, 8, 16, 8, nullptr, 0, 0, 1, out.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcPanoramaView(8, 8, 8, 16, 8, pano.data(), 0, 0, 1, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcPanoramaView(0, 8, 8, 16, 8, pano.data(), 0, 0, 1, out.data()), MP_NORESOLUTION);
    // A stride of 7 is shorter than the 8-pixel row and counts as a missing resolution, like a
    // zero side.
    EXPECT_EQ(MP_MT_CalcPanoramaView(8, 8, 7, 16, 8, pano.data(), 0, 0, 1, out.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcPanoramaView(8, 8, 8, 0, 8, pano.data(), 0, 0, 1, out.data()), MP_NORESOLUTION);
    // A rejected call must return before it writes anything.
    EXPECT_EQ(out, std::vector<uint32_t>(64, kSentinel));
}

// A 16-bit 4 x 4 texture in a slot of its own, freed afterwards.
class TextureSlot {
public:
    static constexpr int kSlot = 1017;
    TextureSlot(int type, int itemsize)
    {
        MP_UI_AllocTextureData(kSlot, 4, 4, itemsize, type);
    }
    ~TextureSlot() { MP_UI_FreeTextureData(kSlot); }
    // Writes three 16-bit samples per texel, so the slot must have been allocated with an item
    // size of 6; an 8-bit slot has only half the room.
    void Set16(int x, int y, uint16_t r, uint16_t g, uint16_t b)
    {
        uint16_t* p = static_cast<uint16_t*>(MP_UI_GetTexturePointer(kSlot)) + (size_t(y) * 4 + x) * 3;
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

TEST_F(PanoramaViewTest, TextureTypesShowGreyColourCheckerAndCompressedRange)
{
    struct Case {
        int type;
        uint16_t r, g, b;
        // Column 0 has bit 3 clear and column 9 has it set, so the two pixels fall on different
        // checker squares where a checker is shown.
        uint32_t expectA, expectB; // pixels (0, 0) and (9, 0) of a 16 x 16 view
    };
    // Grey of type 0 follows green alone: 40000 >> 8 = 156. Type 2 squeezes the range to its
    // middle half, 0, 32768 and 65535 giving 63, 127 and 191. Type 3 matches the mean of red and
    // green, (40000 + 20000) / 2 >> 8 = 117, with the 9 in blue leaving no trace.
    const Case cases[] = {
        {0, 1000, 40000, 3000, argb(156, 156, 156), argb(156, 156, 156)},
        {1, 65535, 0, 65535, argb(47, 47, 47), argb(79, 79, 79)}, // magenta: checker by bit 3
        {1, 50000, 30000, 10000, argb(195, 117, 39), argb(195, 117, 39)},
        {2, 0, 65535, 32768, argb(63, 191, 127), argb(63, 191, 127)},
        {3, 40000, 20000, 9, argb(117, 117, 117), argb(117, 117, 117)},
    };
    for (const Case& c : cases) {
        // Lives for one pass only, so the slot is freed before the next case allocates it with
        // another type.
        TextureSlot slot(c.type, 6);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                slot.Set16(x, y, c.r, c.g, c.b);
        std::vector<uint32_t> out(16 * 16, kSentinel);
        // This call reports success as 1 and an empty slot as 0, unlike the panorama and radar
        // calls, where 0 means success.
        ASSERT_EQ(MP_UI_previewTextureView(16, 16, out.data(), TextureSlot::kSlot), 1);
        EXPECT_EQ(out[0], c.expectA) << c.type;
        EXPECT_EQ(out[9], c.expectB) << c.type;
    }
    // 8-bit textures are read with their values x 256.
    for (int type : {0, 1}) {
        TextureSlot slot(type, 3);
        uint8_t* p = static_cast<uint8_t*>(MP_UI_GetTexturePointer(TextureSlot::kSlot));
        for (int i = 0; i < 16; ++i) {
            p[i * 3] = 200;
            p[i * 3 + 1] = 100;
            p[i * 3 + 2] = 50;
        }
        std::vector<uint32_t> view(16 * 16, kSentinel);
        ASSERT_EQ(MP_UI_previewTextureView(16, 16, view.data(), TextureSlot::kSlot), 1);
        // Type 0 again shows green only, here 100, while type 1 shows all three channels
        // unchanged.
        EXPECT_EQ(view[5 * 16 + 5], type == 0 ? argb(100, 100, 100) : argb(200, 100, 50)) << type;
    }
    std::vector<uint32_t> out(16, kSentinel);
    // The last TextureSlot went out of scope with the loop, so the slot is empty and the view must
    // stay untouched.
    EXPECT_EQ(MP_UI_previewTextureView(4, 4, out.data(), TextureSlot::kSlot), 0); // empty slot
    EXPECT_EQ(out, std::vector<uint32_t>(16, kSentinel));
}

TEST_F(PanoramaViewTest, SRCompareModesPlaceTheImagesBySplit)
{
    const Image a = enginetest::flatImage(20, 10, 0xA000, 0x1000, 0x1000);
    const Image b = enginetest::flatImage(40, 20, 0x1000, 0x1000, 0xB000);
    const uint32_t ca = argb(0xA0, 0x10, 0x10), cb = argb(0x10, 0x10, 0xB0);
    struct Case {
        unsigned mode;
        uint32_t left, right;
    };
    // Even modes put image B on the left and A on the right, odd modes the reverse; both quality
    // settings must agree because the images are flat.
    const Case cases[] = {{0, cb, ca}, {1, ca, cb}, {2, cb, ca}, {3, ca, cb}};
    for (const Case& c : cases)
        for (unsigned quality : {0u, 1u}) {
            std::vector<uint32_t> out(30 * 12, kSentinel);
            // With the split at 11, column 10 is the last of the left part and column 11 the first
            // of the right, which the two checks below read.
            MP_SRCOMPARE_DATA d{a.data(), 20, 10, b.data(), 40, 20, out.data(), 30, 12, 11,
                                0.f,      0.f, 1.f, 1.f,     c.mode, quality, 0.5f, 0.5f};
            ASSERT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
            EXPECT_EQ(out[5 * 30 + 10], c.left) << c.mode;
            EXPECT_EQ(out[5 * 30 + 11], c.right) << c.mode;
        }
    std::vector<uint32_t> out(30 * 12, kSentinel);
    // Mode 4 lies outside the four tested modes: the call returns 0 yet draws nothing, as the
    // final sentinel comparison shows.
    MP_SRCOMPARE_DATA d{a.data(), 20, 10, b.data(), 40, 20, out.data(), 30, 12, 11, 0.f, 0.f, 1.f, 1.f, 4u, 1u, 0.5f, 0.5f};
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), 0);
    d.imageB = nullptr;
    // Back to a drawing mode, so that the error can only come from the null image.
    d.mode = 0;
    EXPECT_EQ(MP_UI_CalcSRCompareViewBitmap(&d), MP_ZEROPOINTER);
    EXPECT_EQ(out, std::vector<uint32_t>(30 * 12, kSentinel));
}

TEST_F(PanoramaViewTest, RadarShowsTheCornerSplitFramedAndBlackBeyondTheImage)
{
    const int W = 262, H = 196;
    // Samples are multiples of 256 of at most 251 x 256, so the high byte holds the whole value
    // and its inversion in the second image is exact as well.
    const auto value = [](int x, int y, int c) { return float(((x * 37 + y * 11) % 250 + c) * 256); };
    const Image before = enginetest::noisyImage(600, 400, 4, 0.f, value);
    const Image after = enginetest::noisyImage(600, 400, 4, 0.f, [&](int x, int y, int c) {
        return 65535.f - value(x, y, c);
    });
    const auto px = [](const Image& img, int w, int x, int y) {
        const uint16_t* p = &img[(size_t(y) * w + x) * 3];
        return argb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
    };
    std::vector<uint32_t> out(size_t(W) * H, kSentinel);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(out.data(), W, H, W, 600, 400, 0.f, 0.f, before.data(), after.data(), 0, 0),
              0);
    EXPECT_EQ(out[5 * W + 5], px(before, 600, 5, 5));
    // Column 140 lies past the middle at 131 and shows source column 140, not 9: in mode 0 the
    // right half continues the same region in the other image.
    EXPECT_EQ(out[5 * W + 140], px(after, 600, 140, 5));
    // Row 0 and column 0 of the frame both darken the corner, giving a quarter. The mask removes
    // the bits that the shift carries over from the neighbouring channel.
    EXPECT_EQ(out[0], 0xFF000000u | ((px(before, 600, 0, 0) >> 2) & 0x3F3F3Fu)); // corner halved twice
    // Only the frame's column passes here, so the pixel is halved once.
    EXPECT_EQ(out[size_t(W) * 7], 0xFF000000u | ((px(before, 600, 0, 7) >> 1) & 0x7F7F7Fu));

    // Mode 1 on a small image: the window starts above and left of it (top
    // 40 - 196, first 50 - 131), so the image lies at the bottom right of both
    // halves, the same region on each, and everything else is black.
    const Image small = enginetest::noisyImage(50, 40, 4, 0.f, value);
    ASSERT_EQ(MP_UI_argb_paintRadarCompare(out.data(), W, H, W, 50, 40, 0.f, 0.f, small.data(), small.data(), 1, 1),
              0);
    // The window starts at row -156 and column -81, so view pixel (91, 166) shows source pixel
    // (10, 10).
    EXPECT_EQ(out[166 * W + 91], px(small, 50, 10, 10));
    // In mode 1 the right half starts over at column 131 with the same region, so the same source
    // pixel appears again.
    EXPECT_EQ(out[166 * W + 131 + 91], px(small, 50, 10, 10));
    // View pixel (10, 10) maps to source (-71, -146), which is outside the image.
    EXPECT_EQ(out[10 * W + 10], 0xFF000000u);
    const uint32_t line = 0xFF000000u | (uint32_t(MP_UI_GetLineColor(3)) & 0xFFFFFFu);
    // Row 1 plus column 2 is 3, with bit 2 clear, so a dash is drawn; one column further the sum
    // is 4 and the black picture shows.
    EXPECT_EQ(out[1 * W + 2], line);        // dashed border where (row + column) & 4 is 0
    EXPECT_EQ(out[1 * W + 3], 0xFF000000u); // and the picture between the dashes

    EXPECT_EQ(MP_UI_argb_paintRadarCompare(nullptr, W, H, W, 50, 40, 0, 0, small.data(), small.data(), 0, 0),
              MP_ZEROPOINTER);
    std::vector<uint32_t> cleared(size_t(W) * H, kSentinel);
    ASSERT_EQ(MP_UI_argb_clearRadarCompare(cleared.data(), W, H, W), 0);
    EXPECT_EQ(cleared[0], argb(0x20, 0x20, 0x20));
    const uint32_t l2 = uint32_t(MP_UI_GetLineColor(2)) & 0xFFFFFFu;
    // The dividing column is the average of the line colour and the background: half of each
    // channel of the line plus 0x10, which is half of 0x20.
    EXPECT_EQ(cleared[W / 2], 0xFF000000u | (((l2 >> 1) & 0x7F7F7Fu) + 0x101010u));
}

} // namespace
