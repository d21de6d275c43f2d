// The sequence player's pictures: the cross-fade weights, the weight shown as
// brightness or over the checkerboard, the film strip's thumbnail positions,
// frames and perforation, and that bad input leaves the picture untouched.
#include "engine/views/MP_sequenceview.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include "engine/MP_curvetables.h"
#include "engine/MP_tables.h"

using enginetest::Image;

namespace {

// Its alpha byte is 0x01 while argb() builds expected pixels with 0xFF, so a pixel still holding
// this value was not drawn, even where the drawn colour is black.
constexpr uint32_t kSentinel = 0x01020304u;

// Fixes the global inputs of the drawing code for each test: thread count, background and the
// curve behind the manual weights. The two keep members are built before SetUp changes anything
// and destroyed after TearDown, so the settings come back last; the curve is a plain array and
// needs its own copy.
class SequenceViewTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings keep;
    enginetest::KeepSetting<int> background{MP_UI_GetBackgroundColor, MP_UI_SetBackgroundColor};
    std::vector<int16_t> savedCurve;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetBackgroundColor(0x405060);
        savedCurve.assign(MP_mwtemp_table, MP_mwtemp_table + MP_TABLE_SIZE);
        std::fill(MP_mwtemp_table, MP_mwtemp_table + MP_TABLE_SIZE, int16_t(0)); // manual weights count 0
    }
    void TearDown() override { std::copy(savedCurve.begin(), savedCurve.end(), MP_mwtemp_table); }
};

// Packs without masking, so each channel must already lie in 0..255; a larger value would spill
// into the channel above it.
uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// Two flat frames with one weight for all pixels. Because the frames are flat, the expected colour
// depends on the blend and not on which source pixel the scaling picks.
struct Frames {
    int w, h;
    Image a, b;
    std::vector<uint16_t> wa, wb;
    std::vector<int16_t> ma, mb;
    Frames(int w_, int h_, uint16_t va, uint16_t vb, uint16_t weight)
        : w(w_), h(h_), a(enginetest::flatImage(w_, h_, va, va, va)), b(enginetest::flatImage(w_, h_, vb, vb, vb)),
          wa(size_t(w_) * h_, weight), wb(size_t(w_) * h_, weight), ma(size_t(w_) * h_, 0), mb(size_t(w_) * h_, 0)
    {
    }
    // The caller sizes out to at least dw x dh; Draw passes on only its raw pointer, so a shorter
    // vector would be overrun.
    int Draw(std::vector<uint32_t>& out, int dw, int dh, float blend, float strength, int mode, int smooth)
    {
        return MP_UI_previewSequenceBlend(w, h, a.data(), wa.data(), ma.data(), b.data(), blend, strength, wb.data(),
                                          mb.data(), dw, dh, out.data(), mode, smooth);
    }
};

TEST_F(SequenceViewTest, BlendWeightsAndWeightDisplay)
{
    Frames fr(40, 30, 10000, 50000, 65535);
    struct Case {
        float blend, strength;
        int mode, smooth;
        uint32_t expect; // grey level of pixel (1, 1)
    };
    // 0.3 x 256 = 76.8 truncates to 76, so frame A keeps 180 of 256: (50000 x 76 + 10000 x 180) >>
    // 8 = 21875, shown as grey 85.
    const int f = int(0.3f * 256); // 76
    const uint32_t mixed = uint32_t((50000 * f + 10000 * (256 - f)) >> 8);
    // Unsmoothed rows show one whole frame (grey 39 for A, 195 for B), smoothed rows the mix. In
    // the last row 10000 becomes 14921 at I = 382, and the final blend with 1/256 of the plain
    // frame gives grey 58.
    const Case cases[] = {
        {0.3f, 0.f, 1, 0, 10000 >> 8},  // f = 0: frame A alone
        {0.3f, 0.f, 1, 1, mixed >> 8},  // 70 % A, 30 % B
        {0.7f, 0.f, 0, 0, 50000 >> 8},  // past the middle without smoothing: frame B
        {0.3f, 0.f, 2, 1, mixed >> 8},  // strength 0 shows the plain cross-fade in every mode
        {0.f, 1.f, 1, 0, uint32_t((255LL * ((382LL * 10000) >> 8) + 10000) >> 16)}, // I = 382: x 1.49
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> out(20 * 10, kSentinel);
        ASSERT_EQ(fr.Draw(out, 20, 10, c.blend, c.strength, c.mode, c.smooth), 0);
        // Index 21 is pixel (1, 1) of a picture 20 pixels wide.
        EXPECT_EQ(out[21], argb(c.expect, c.expect, c.expect)) << c.blend << " " << c.mode;
    }
    // A bright frame brightened by 1.49 clamps at 255.
    Frames bright(8, 8, 60000, 60000, 65535);
    // Here 60000 x 382 >> 8 = 89531; unclamped, the blend would give 349, which does not fit in 8
    // bits and would run into the neighbouring channel.
    std::vector<uint32_t> out(64, kSentinel);
    ASSERT_EQ(bright.Draw(out, 8, 8, 0.f, 1.f, 1, 0), 0);
    EXPECT_EQ(out[9], argb(255, 255, 255));
}

TEST_F(SequenceViewTest, TransparentWeightShowsTheCheckerboard)
{
    Frames fr(32, 32, 30000, 30000, 0); // weight 0: fully transparent
    std::vector<uint32_t> out(32 * 32, kSentinel);
    ASSERT_EQ(fr.Draw(out, 32, 32, 0.f, 1.f, 2, 0), 0);
    // Left half: background 0x40, 0x50, 0x60 (low bits clear), halved where exactly one of bits 3 of c, r is set.
    const auto back = [](uint32_t ch, bool half) {
        // The factor 256 lifts the 8-bit background to the 16-bit scale of the frame. The 1/256 of
        // the frame that remains counts: for 0x40 the background alone gives 63.75, with the frame
        // 64.2, so the result is 64 and not 63.
        const int64_t k = int64_t(half ? (ch & 0xFE) >> 1 : ch & 0xFE) * 256;
        return uint32_t((255 * k + 30000 * 1) >> 16);
    };
    EXPECT_EQ(out[size_t(1) * 32 + 1], argb(back(0x40, false), back(0x50, false), back(0x60, false)));
    // Column 9 has bit 3 set and row 1 has not, so this square is halved; at (9, 9) both bits are
    // set and the shade is full again.
    EXPECT_EQ(out[size_t(1) * 32 + 9], argb(back(0x40, true), back(0x50, true), back(0x60, true)));
    EXPECT_EQ(out[size_t(9) * 32 + 9], argb(back(0x40, false), back(0x50, false), back(0x60, false)));
    // Right half: weight as brightness, zero weight darkens to the rest of the strength.
    const uint32_t dim = uint32_t((30000LL * 1) >> 16);
    // 30000 >> 16 is 0, so the expected pixel is opaque black. Column 20 lies right of the split
    // at column 16.
    EXPECT_EQ(out[size_t(1) * 32 + 20], argb(dim, dim, dim));
}

TEST_F(SequenceViewTest, BlendRejectsNullPointersAndEmptySides)
{
    Frames fr(8, 8, 1000, 2000, 100);
    std::vector<uint32_t> out(64, kSentinel);
    // Called directly because Draw always passes valid pointers; here only frame A's weights are
    // null.
    EXPECT_EQ(MP_UI_previewSequenceBlend(8, 8, fr.a.data(), nullptr, fr.ma.data(), fr.b.data(), 0.5f, 1.f,
                                         fr.wb.data(), fr.mb.data(), 8, 8, out.data(), 1, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(fr.Draw(out, 0, 8, 0.5f, 1.f, 1, 1), MP_NORESOLUTION);
    EXPECT_EQ(fr.Draw(out, 8, 8, 0.5f, 1.f, 7, 1), 0); // unknown mode: nothing drawn
    // The three calls share one picture, so this single comparison covers them all.
    EXPECT_EQ(out, std::vector<uint32_t>(64, kSentinel));
}

// Frames of one grey each (frame k at 2000 + 6000 k) show which frame a thumbnail holds.
struct Strip {
    int w, h;
    std::vector<Image> frames;
    std::vector<const unsigned short*> ptrs;
    // The pointers are gathered in a second loop, once frames has stopped growing, since growth
    // may move the images. A grey fits 16 bits up to k = 10 (62000); k = 11 would wrap.
    Strip(int fw, int fh, int count) : w(fw), h(fh)
    {
        for (int k = 0; k < count; ++k) {
            const uint16_t v = uint16_t(2000 + 6000 * k);
            frames.push_back(enginetest::flatImage(fw, fh, v, v, v));
        }
        for (const Image& f : frames)
            ptrs.push_back(f.data());
    }
    // Frames 0 to 5 give 7, 31, 54, 78, 101 and 125, all different from each other and from the
    // 0x2E (46) of the gaps.
    static uint32_t greyOf(int k) { return uint32_t(2000 + 6000 * k) >> 8; }
};

TEST_F(SequenceViewTest, FilmStripPlacesSixThumbnailsOfNinetyPixels)
{
    Strip s(300, 200, 6); // 3:2 frames
    std::vector<uint32_t> out(600 * 60, kSentinel);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 6, s.ptrs.data(), out.data(), 0), 0);
    // One byte is enough to identify a pixel, as the frames are grey.
    const auto at = [&](int x, int y) { return out[size_t(y) * 600 + size_t(x)] & 0xFFu; };
    // A 3:2 frame at height 60 is 90 wide. Six of them leave 60 columns for five gaps, so the
    // pitch is 90 + 12 = 102 and the last thumbnail ends on column 599.
    const int starts[] = {0, 102, 204, 306, 408, 510};
    for (int i = 0; i < 6; ++i) {
        const int pos = starts[i];
        // The start column chooses the frame: 306 x 6 / 600 = 3.06 gives frame 3. With these
        // starts, thumbnail i holds frame i.
        const uint32_t expect = Strip::greyOf(std::min(5, pos * 6 / 600));
        EXPECT_EQ(at(pos, 30), expect) << i;
        EXPECT_EQ(at(pos + 89, 30), expect) << i;
        // The last thumbnail has no gap after it; column 600 would index the first pixel of the
        // next row.
        if (i < 5) {
            EXPECT_EQ(at(pos + 90, 30), 0x2Eu) << i; // the gap between thumbnails
        }
    }
    // Perforation: closed rows, holes at columns 2..5 of every 8 in rows 3..5.
    for (int row : {0, 1, 2, 6, 53, 57, 58, 59})
        EXPECT_EQ(at(40, row), 0x2Eu) << row;
    // The lower holes mirror the upper ones: row r pairs with 59 - r, so 3..5 match 54..56. Holes
    // show the picture behind them, and column 10 = 8 + 2 opens the second one.
    for (int row : {3, 4, 5, 54, 55, 56}) {
        EXPECT_EQ(at(1, row), 0x2Eu);
        EXPECT_EQ(at(2, row), Strip::greyOf(0)) << row;
        EXPECT_EQ(at(5, row), Strip::greyOf(0));
        EXPECT_EQ(at(6, row), 0x2Eu);
        EXPECT_EQ(at(10, row), Strip::greyOf(0));
    }
}

TEST_F(SequenceViewTest, FilmStripInterpolatesAndShowsASingleFrameEverywhere)
{
    Strip two(300, 200, 2);
    std::vector<uint32_t> out(600 * 60, kSentinel);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 2, two.ptrs.data(), out.data(), 1), 0);
    // The weight comes from the thumbnail's start column, not from the pixel's. Start 306 gives p
    // = 0.51, weight 130 and grey 19; column 320 itself would give weight 136 and grey 20.
    const float p = 306.f * 1.f / 600.f;
    const int wgt = int(p * 256.f);
    const uint32_t mixed = ((2000u * uint32_t(256 - wgt) + 8000u * uint32_t(wgt)) >> 8) >> 8;
    EXPECT_EQ(out[size_t(30) * 600 + 320] & 0xFFu, mixed);

    Strip one(300, 200, 1);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 1, one.ptrs.data(), out.data(), 0), 0);
    for (int pos : {0, 102, 510})
        EXPECT_EQ(out[size_t(30) * 600 + size_t(pos + 10)] & 0xFFu, Strip::greyOf(0));
}

TEST_F(SequenceViewTest, FilmStripErrorsLeaveThePictureUntouched)
{
    Strip tall(1, 200, 2); // thumbnail width 60 / 200 truncates to 0
    std::vector<uint32_t> out(600 * 60, kSentinel);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(1, 200, 600, 60, 2, tall.ptrs.data(), out.data(), 0), MP_NORESOLUTION);
    Strip ok(300, 200, 2);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(300, 200, 0, 60, 2, ok.ptrs.data(), out.data(), 0), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 2, nullptr, out.data(), 0), MP_ZEROPOINTER);
    // A null entry inside the list is refused like a null list.
    ok.ptrs[1] = nullptr;
    EXPECT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 2, ok.ptrs.data(), out.data(), 0), MP_ZEROPOINTER);
    // Arms an allocation failure for the next call. The frame pointer is restored as well, or the
    // null entry would be reported instead.
    MP_failMemoryAfter(1);
    ok.ptrs[1] = ok.frames[1].data();
    EXPECT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 2, ok.ptrs.data(), out.data(), 0), MP_OUTOFMEMORY);
    // Switches the failure off again for later tests. The check above is an EXPECT, so this line
    // runs even if that check fails.
    MP_failMemoryAfter(-1);
    EXPECT_EQ(out, std::vector<uint32_t>(600 * 60, kSentinel));
}

} // namespace
