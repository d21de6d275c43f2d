// The compare, crop and geometry views, the luminance bar, the geometry mask and
// the magnifier: letterbox placement, divider sides, hatching, ticks, the crop
// ring, the geometry blend, and that a missing buffer or a side of 0 draws
// nothing and reports so.
#include "engine/views/MP_compareview.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include "engine/MP_geometry.h"

using enginetest::Image;

namespace {

// The colour given to the setter in SetUp has no alpha. The views write opaque pixels, so a bare
// background pixel reads back as that colour with alpha 0xFF.
constexpr uint32_t kBg = 0xFF123456u;
// Its alpha is 0x01, while the drawn colours expected here carry alpha 0xFF, so a pixel that was
// never written cannot pass for a drawn one.
constexpr uint32_t kSentinel = 0x01020304u;

class CompareViewTest : public ::testing::Test {
protected:
    // Both keepers are members, so they are constructed before SetUp changes the settings and
    // destroyed after the test, even when an ASSERT leaves the body early.
    enginetest::KeepRunSettings keep;
    enginetest::KeepSetting<int> background{MP_UI_GetBackgroundColor, MP_UI_SetBackgroundColor};
    void SetUp() override
    {
        MP_UI_SetBackgroundColor(0x123456);
        MP_UI_SetIdealThreadCount(4);
    }
};

// The views' source index of view position i: trunc(i / area x size).
int srcIndex(int i, int area, int size) { return std::min(size - 1, int(float(i) / float(area) * float(size))); }

// Takes g from 0 to 255; a larger value would spill into the neighbouring channels. Callers
// therefore shift 16-bit levels right by 8 first.
uint32_t grey(uint32_t g) { return 0xFF000000u | (g << 16) | (g << 8) | g; }
// Reduces 16-bit samples to 8 bits by dropping the low byte, without rounding: 0x4000, 0x2000,
// 0x1000 becomes 0xFF402010.
uint32_t rgb(const uint16_t* px) { return 0xFF000000u | ((px[0] >> 8) << 16) | ((px[1] >> 8) << 8) | (px[2] >> 8); }

// A view-sized target with rows of exactly W pixels and no padding. It starts out filled with the
// sentinel, so a test can tell what a view wrote. The accessor does not check its coordinates.
struct Picture {
    int W, H;
    std::vector<uint32_t> px;
    Picture(int w, int h) : W(w), H(h), px(size_t(w) * size_t(h), kSentinel) {}
    uint32_t at(int x, int y) const { return px[size_t(y) * W + x]; }
    bool untouched() const
    {
        for (uint32_t v : px)
            if (v != kSentinel)
                return false;
        return true;
    }
};

// Fixes the trailing arguments and defaults to no swap and no hatching. The two points give the
// divider's direction and position in fractions of the image; the divider tests expect the split
// to run on past both points to the image's edges. Note that lo and hi go in before the second
// image.
int compare(Picture& pic, int imgW, int imgH, const Image& a, const Image& b, float x0, float y0, float x1, float y1,
            int swap = 0, int mode = 0, float lo = 0.f, float hi = 1.f)
{
    return MP_UI_previewCompareViewLumMode(pic.W, pic.H, pic.px.data(), imgW, imgH, a.data(), x0, y0, x1, y1, lo, hi,
                                           b.data(), 0, 0, swap, mode, 1);
}

TEST_F(CompareViewTest, CalcValuesPlaceTheImageCentred)
{
    struct Case {
        int W, H, imgW, imgH;
        float l, t, r, b;
    };
    // The fitted side is truncated to whole pixels before centring. For 3000 x 2000 in 400 x 300
    // the height is 400 x 2000 / 3000 = 266, which leaves 34 rows, so the image runs from row 17
    // up to 283, divided by 300.
    const Case cases[] = {
        {400, 300, 3000, 2000, 0.f, 17.f / 300.f, 1.f, 283.f / 300.f}, // too wide: bands above and below
        {400, 300, 2000, 3000, 100.f / 400.f, 0.f, 300.f / 400.f, 1.f}, // too tall: fitW 200, margin 100
        {300, 200, 3000, 2000, 0.f, 0.f, 1.f, 1.f},                     // exact aspect
    };
    for (const Case& c : cases) {
        // No expected edge is near -5, so an output that the call failed to write shows up as a
        // mismatch.
        float l = -5, t = -5, r = -5, b = -5;
        EXPECT_EQ(MP_UI_previewCompareViewCalcValues(c.W, c.H, c.imgW, c.imgH, &l, &t, &r, &b), 1);
        EXPECT_NEAR(l, c.l, 1e-6f);
        EXPECT_NEAR(t, c.t, 1e-6f);
        EXPECT_NEAR(r, c.r, 1e-6f);
        EXPECT_NEAR(b, c.b, 1e-6f);
    }
    float t = 0, b = 0;
    // Each output pointer may be null on its own: left and right are left out here, and top and
    // bottom must still arrive as 17/300 and 283/300.
    MP_UI_previewCompareViewCalcValues(400, 300, 3000, 2000, nullptr, &t, nullptr, &b);
    EXPECT_NEAR(t, 0.05667f, 1e-5f);
    EXPECT_NEAR(b, 0.94333f, 1e-5f);
}

TEST_F(CompareViewTest, WideImageFillsRows17To282AndSplitsAtTheMiddleColumn)
{
    // The three channels differ within each image, so exchanged colour channels would fail as
    // surely as exchanged images.
    const Image a = enginetest::flatImage(3000, 2000, 0x4000, 0x2000, 0x1000);
    const Image b = enginetest::flatImage(3000, 2000, 0xC000, 0xA000, 0x9000);
    for (int swap : {0, 1}) {
        Picture pic(400, 300);
        // The divider points lie at heights 0.1 and 0.9, yet rows 17 and 282 at the very edge of
        // the image are expected to split at the same column.
        ASSERT_EQ(compare(pic, 3000, 2000, a, b, 0.5f, 0.1f, 0.5f, 0.9f, swap), 1);
        // Swap exchanges the sides on which the two images appear, while the divider stays where
        // it is.
        const uint32_t left = rgb(swap ? b.data() : a.data()), right = rgb(swap ? a.data() : b.data());
        // Rows 16 and 283 are the last and first band rows next to the image, so an image placed
        // one row off is caught.
        for (int y : {0, 16, 283, 299})
            for (int x : {0, 200, 399})
                EXPECT_EQ(pic.at(x, y), kBg) << x << "," << y;
        for (int y : {17, 150, 282}) {
            EXPECT_EQ(pic.at(0, y), left);
            EXPECT_EQ(pic.at(198, y), left); // divider column left + trunc(399 x 0.5) = 199
            EXPECT_EQ(pic.at(199, y), right);
            EXPECT_EQ(pic.at(399, y), right);
        }
    }
}

TEST_F(CompareViewTest, HorizontalDividerKeepsTheLastColumnOnTheRightImage)
{
    const Image a = enginetest::flatImage(300, 200, 0x4000, 0x4000, 0x4000);
    const Image b = enginetest::flatImage(300, 200, 0xC000, 0xC000, 0xC000);
    Picture pic(300, 200);
    ASSERT_EQ(compare(pic, 300, 200, a, b, 0.2f, 0.5f, 0.8f, 0.5f), 1);
    // The divider position is scaled by height - 1, not by height: with 200 rows, 0.5 gives row 99
    // rather than 100.
    const int split = int(199.f * 0.5f); // 99
    // Above the divider the first image reaches column 298 only. Column 299 shows the second image
    // in these rows too, a property of the horizontal case that must survive changes to the side
    // test.
    for (int y : {0, split - 1}) {
        EXPECT_EQ(pic.at(0, y), rgb(a.data()));
        EXPECT_EQ(pic.at(298, y), rgb(a.data()));
        EXPECT_EQ(pic.at(299, y), rgb(b.data()));
    }
    for (int y : {split, 199})
        EXPECT_EQ(pic.at(0, y), rgb(b.data()));
}

// A grey ramp image of the view's size: every luminance level the hatch rule
// sees is known per pixel.
TEST_F(CompareViewTest, LuminanceModesHatchTheChosenLevelsInverted)
{
    const int n = 96;
    // All three channels hold the same value, so luminance is that value whatever the channel
    // weights. The largest is (95 + 95 x 96) x 7 = 64505, which fits 16 bits without wrapping.
    const Image img = enginetest::noisyImage(n, n, 3, 0.f, [](int x, int y, int) { return float((x + y * n) * 7); });
    struct Case {
        int mode;
        float lo, hi;
    };
    // Mode 0 hatches nothing, mode 1 the levels close to either limit, mode 2 those between the
    // limits and mode 3 those outside. With lo at 0.02 the mode 1 band starts below zero, so level
    // 0 has to count as inside it.
    const Case cases[] = {{0, 0.25f, 0.75f}, {1, 0.02f, 0.9f}, {2, 0.25f, 0.75f}, {3, 0.25f, 0.75f}};
    for (const Case& c : cases) {
        Picture pic(n, n);
        // Both sides show the same image, so the divider has no influence and the whole view can
        // be checked with one rule.
        ASSERT_EQ(compare(pic, n, n, img, img, 0.5f, 0.f, 0.5f, 1.f, 0, c.mode, c.lo, c.hi), 1);
        int hatched = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Rows go through the float mapping, which may truncate to the row before even at
                // equal sizes; columns are expected to match their position directly.
                const int level = (x + srcIndex(y, n, n) * n) * 7;
                bool on = false;
                // Each band reaches 1/22 of the full range to both sides of its limit, with the
                // ends excluded. For hi = 0.9 that is roughly levels 56003 to 61960.
                if (c.mode == 1)
                    on = (level > int((c.lo - 1.f / 22) * 65535) && level < int((c.lo + 1.f / 22) * 65535)) ||
                         (level > int((c.hi - 1.f / 22) * 65535) && level < int((c.hi + 1.f / 22) * 65535));
                // The limits are truncated to integers, 0.25 x 65535 = 16383.75 to 16383 and 0.75
                // x 65535 = 49151.25 to 49151, and both ends belong to the range.
                if (c.mode == 2)
                    on = level >= 16383 && level <= 49151;
                if (c.mode == 3)
                    on = level <= 16383 || level >= 49151;
                // Two crossing diagonals in a repeating 4 x 4 tile: x = y, and x + y = 2 modulo 4.
                // They share (1,1) and (3,3), so 6 of 16 pixels are hatched.
                on = on && ((x & 3) == (y & 3) || ((x + y + 1) & 3) == 3);
                const uint32_t g = uint32_t(level) >> 8;
                // A hatched pixel shows the inverted grey: level 28000 gives 28000 >> 8 = 109,
                // drawn as 255 - 109 = 146.
                ASSERT_EQ(pic.at(x, y), grey(on ? 255 - g : g)) << c.mode << " " << x << "," << y;
                hatched += on ? 1 : 0;
            }
        // Guards the comparison itself: if a mode selected no level of the ramp, the loop above
        // would pass without having tested any hatching.
        EXPECT_EQ(hatched > 0, c.mode != 0);
    }
}

TEST_F(CompareViewTest, GroupsVariantHatchesTheMaskedGroupsAndIgnoresNegativeCounts)
{
    const int n = 64;
    const Image img = enginetest::noisyImage(n, n, 3, 0.f, [](int x, int y, int) { return float((x + y * n) * 16); });
    // Four groups split the 16-bit range into quarters of 16384 levels. A negative count must
    // leave the image plain even though the mask still has bits set.
    for (int groups : {4, -3}) {
        Picture pic(n, n);
        ASSERT_EQ(MP_UI_previewCompareView(n, n, pic.px.data(), n, n, img.data(), 0.5f, 0.f, 0.5f, 1.f, img.data(), 0,
                                           0, 0, groups, 0x5, 0),
                  1);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int level = (x + srcIndex(y, n, n) * n) * 16;
                // Mask 0x5 selects groups 0 and 2. At x = 0, y = 40 the level is 40960, which is
                // group 2, and the pixel lies on the diagonal, so grey 160 turns into 95.
                const bool on = groups > 0 && ((0x5 >> (level / 16384)) & 1) &&
                                ((x & 3) == (y & 3) || ((x + y + 1) & 3) == 3);
                const uint32_t g = uint32_t(level) >> 8;
                ASSERT_EQ(pic.at(x, y), grey(on ? 255 - g : g));
            }
    }
}

TEST_F(CompareViewTest, ResultDoesNotDependOnTheThreadCount)
{
    const Image a = enginetest::noisyImage(640, 480, 5, 0.05f, [](int x, int, int c) { return float(x * 90 + c); });
    const Image b = enginetest::noisyImage(640, 480, 6, 0.05f, [](int, int y, int) { return float(y * 120); });
    // The slanted divider, the side margins and the mode 2 hatching are all in play, so a worker
    // that started from a wrong row or kept state of its own would change some pixel.
    Picture one(333, 217), all(333, 217);
    MP_UI_SetIdealThreadCount(1);
    compare(one, 640, 480, a, b, 0.1f, 0.2f, 0.7f, 0.8f, 0, 2, 0.3f, 0.6f);
    MP_UI_SetIdealThreadCount(7);
    compare(all, 640, 480, a, b, 0.1f, 0.2f, 0.7f, 0.8f, 0, 2, 0.3f, 0.6f);
    EXPECT_EQ(one.px, all.px);
}

TEST_F(CompareViewTest, ZeroSidesAndMissingBuffersDrawNothing)
{
    const Image img = enginetest::flatImage(8, 8, 1, 2, 3);
    struct Case {
        int W, H, imgW, imgH;
        bool nullDst, nullImage;
    };
    // In the last case the view is 1 pixel wide, so the image's height would be 1 x 8 / 1000,
    // truncated to 0.
    const Case cases[] = {{0, 20, 8, 8, false, false}, {20, 0, 8, 8, false, false}, {20, 20, 0, 8, false, false},
                          {20, 20, 8, 0, false, false}, {20, 20, 8, 8, true, false}, {20, 20, 8, 8, false, true},
                          {1, 20, 1000, 8, false, false}}; // the image shrinks to no row
    for (const Case& c : cases) {
        Picture pic(20, 20);
        uint32_t* dst = c.nullDst ? nullptr : pic.px.data();
        const uint16_t* im = c.nullImage ? nullptr : img.data();
        // Here the possibly null pointer is the first image; in the next call it takes the place
        // of the second, so both positions are covered.
        EXPECT_EQ(MP_UI_previewCompareViewLumMode(c.W, c.H, dst, c.imgW, c.imgH, im, 0.5f, 0, 0.5f, 1, 0, 1, img.data(),
                                                  0, 0, 0, 2, 1),
                  0);
        EXPECT_EQ(MP_UI_previewCompareView(c.W, c.H, dst, c.imgW, c.imgH, img.data(), 0.5f, 0, 0.5f, 1, im, 0, 0, 0, 2,
                                           1, 1),
                  0);
        // The 7s tell the two ways of failing apart: the crop view overwrites its outputs with -1,
        // while the placement functions leave them alone. The variable r is not passed to the crop
        // view, so it still holds 7 for the checks below.
        float l = 7, t = 7, r = 7, b = 7;
        EXPECT_EQ(MP_UI_previewCropView(c.W, c.H, dst, c.imgW, c.imgH, im, 0, 0, 1, 1, &l, &t, nullptr, &b), 0);
        EXPECT_EQ(l, -1.f);
        EXPECT_EQ(b, -1.f);
        EXPECT_EQ(MP_UI_previewGeometryViewGeometries(c.W, c.H, dst, c.imgW, c.imgH, im, 1.f, nullptr, 0), 0);
        // The placement call takes no buffers, so with valid sides it would succeed in the
        // null-buffer cases; they are skipped.
        if (!c.nullDst && !c.nullImage) {
            EXPECT_EQ(MP_UI_previewCompareViewCalcValues(c.W, c.H, c.imgW, c.imgH, &l, &t, &r, &b), 0);
            EXPECT_EQ(r, 7.f);
        }
        if (c.W == 0 || c.H == 0 || c.imgW == 0 || c.imgH == 0) { // the float placement needs only positive sides
            EXPECT_EQ(MP_UI_previewGeometryViewCalcValues(c.W, c.H, c.imgW, c.imgH, &l, &t, &r, &b), 0);
            EXPECT_EQ(r, 7.f);
        }
        EXPECT_TRUE(pic.untouched());
    }
    Picture bar(20, 20);
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(0, 20, bar.px.data(), 0, 2, 0, 1), 0);
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(20, 20, nullptr, 0, 2, 0, 1), 0);
    EXPECT_TRUE(bar.untouched());
}

TEST_F(CompareViewTest, BarShowsTheDimmedRampTicksAndHatch)
{
    Picture bar(256, 12);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(256, 12, bar.px.data(), 0, 2, 0.25f, 0.75f), 1);
    std::vector<int> ticks;
    for (int i = 0; i < 256; ++i) {
        // The grey level of a column, 0 to 254. Column 100 has A = 99, so its dimmed base is 63 +
        // 24 = 87 and a tick there would be (303 - 99) >> 1 = 102.
        const uint32_t A = uint32_t(i * 255 / 256);
        bool tick = false;
        for (int j = 0; j < 12; ++j) {
            const uint32_t v = bar.at(i, j);
            const bool hatch = (2 + j) % 6 == i % 6 || (2 + j) % 6 == 5 - (i + 1) % 6;
            // Ticks are found by their difference from the base colour. The two come close near
            // the middle: at column 116 the base is 91 and the tick 94, so a change to either
            // formula could hide a tick from this check.
            if (v != grey(63 + (A >> 2))) {
                ASSERT_FALSE(hatch) << i; // the hatch interrupts a tick with the base colour
                ASSERT_EQ(v, grey((303 - A) >> 1));
                tick = true;
            }
        }
        if (tick)
            ticks.push_back(i);
    }
    // Ten ticks cut the bar into eleven parts, at trunc(k x 256 / 11): k = 1 gives 23.27 and k = 4
    // gives 93.09.
    EXPECT_EQ(ticks, (std::vector<int>{23, 46, 69, 93, 116, 139, 162, 186, 209, 232}));

    // Six rows are one full period of the hatch, so each sampled column meets all its phases.
    Picture lum(256, 6);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(256, 6, lum.px.data(), 2, 2, 0.25f, 0.75f), 1);
    for (int i : {10, 100, 150, 250}) {
        const uint32_t A = uint32_t(i * 255 / 256);
        // The lower limit is excluded and the upper one included, 64 to 191 here, so columns 100
        // and 150 are in range while 10 and 250 are not.
        const bool on = int(A) > int(0.25f * 255) && int(A) <= int(0.75f * 255);
        for (int j = 0; j < 6; ++j) {
            const bool hatch = (2 + j) % 6 == i % 6 || (2 + j) % 6 == 5 - (i + 1) % 6;
            // Blends the level with its inverse, weighted 176 to 80 out of 256. For A = 99 this
            // gives (17424 + 12480) >> 8 = 116. Outside the hatch the ramp stays undimmed, unlike
            // in mode 0.
            const uint32_t E = on ? (A * 176 + (255 - A) * 80) >> 8 : A;
            EXPECT_EQ(lum.at(i, j), grey(hatch ? E : A)) << i << "," << j;
        }
    }
}

TEST_F(CompareViewTest, CropViewGreysTheRingOfTheFullCropAndMeasuresOnly)
{
    const int w = 40, h = 30;
    const Image img = enginetest::noisyImage(w, h, 9, 0.f, [](int x, int y, int c) {
        return float(20000 + x * 900 + y * 300 + c * 4000);
    });
    Picture pic(w, h);
    float l = 0, t = 0, b = 0;
    ASSERT_EQ(MP_UI_previewCropView(w, h, pic.px.data(), w, h, img.data(), 0, 0, 1, 1, &l, &t, nullptr, &b), 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The expected colour is read back from the image itself, with rows and columns both
            // going through the views' index mapping.
            const uint16_t* px = &img[(size_t(srcIndex(y, h, h)) * w + srcIndex(x, w, w)) * 3];
            const uint32_t R = px[0] >> 8, G = px[1] >> 8, B = px[2] >> 8;
            const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // Ring pixels take a luminance with green counted twice, then the mean of that and 32.
            // At (0,0) the 8-bit channels 78, 93, 109 give 373 >> 2 = 93, and (93 + 32) >> 1 = 62.
            ASSERT_EQ(pic.at(x, y), ring ? grey((((R + 2 * G + B) >> 2) + 32) >> 1) : rgb(px)) << x << "," << y;
        }
    EXPECT_EQ(l, 0.f);
    EXPECT_EQ(b, 1.f);

    // This call asks for the right edge and passes null for the bottom, the reverse of the drawing
    // call above. It reports success and returns the edges but must not write a pixel. The
    // 40-pixel image sits centred in 80 columns, from 20 to 60.
    Picture measured(80, 30);
    float r = 0;
    ASSERT_EQ(MP_UI_previewCropView(80, 30, measured.px.data(), w, h, img.data(), 0, 0, 1, 1, &l, &t, &r, nullptr),
              1);
    EXPECT_TRUE(measured.untouched());
    EXPECT_FLOAT_EQ(l, 20.f / 80.f);
    EXPECT_FLOAT_EQ(r, 60.f / 80.f);
}

TEST_F(CompareViewTest, GeometryViewBlendsTheMaskAtHalfBrightness)
{
    const int n = 32;
    const Image img = enginetest::flatImage(n, n, 40000, 20000, 10000);
    MP_Params full{};
    // The extents of 50 are far larger than the view, so the shape covers each pixel fully and the
    // expected colour is the same everywhere.
    testsupport::setGeometrySet(full, 0, 0, 1, 0.5f, 0.5f, 50.f, 50.f);
    const std::vector<float> covered(&full.p[0][0], &full.p[0][0] + 8);
    const std::vector<float> inactive(8, 0.f);
    struct Case {
        const std::vector<float>* geometry;
        float opacity;
        uint32_t expect;
    };
    // The 8-bit image colour is 156, 78, 39. Image and mask share half of full brightness in
    // proportion to the opacity: the mask alone gives 255 / 2 = 127, and an inactive set at
    // opacity 0.5 leaves a quarter of the image, 39, 19, 9, truncated.
    const Case cases[] = {
        {nullptr, 1.f, 0xFF000000u | (156u << 16) | (78u << 8) | 39u}, // the image
        {&covered, 1.f, grey(127)},                                      // the mask alone
        {&covered, 0.f, 0xFF000000u | (78u << 16) | (39u << 8) | 19u},  // image at half brightness
        {&inactive, 0.5f, 0xFF000000u | (39u << 16) | (19u << 8) | 9u}, // no active set: dimmed by the opacity
    };
    for (const Case& c : cases) {
        Picture pic(n, n);
        ASSERT_EQ(MP_UI_previewGeometryViewGeometries(n, n, pic.px.data(), n, n, img.data(), c.opacity,
                                                      c.geometry ? c.geometry->data() : nullptr,
                                                      c.geometry ? int(c.geometry->size()) : 0),
                  1);
        for (int y = 0; y < n; y += 5)
            for (int x = 0; x < n; x += 5)
                ASSERT_EQ(pic.at(x, y), c.expect) << x << "," << y;
    }
    // While a calculation is flagged the view must refuse to draw and return 0. The check that
    // follows is an EXPECT, so a failure still reaches the line that clears the flag for later
    // tests.
    MP_UI_SetIsCalculatingMode(1);
    Picture busy(n, n);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(n, n, busy.px.data(), n, n, img.data(), 1.f, nullptr, 0), 0);
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_TRUE(busy.untouched());
}

TEST_F(CompareViewTest, GeometryMaskWritesTheOpacityOrMinusOne)
{
    const int w = 70, h = 300;
    // The function takes a float pointer but stores one int16 per pixel, hence the casts in the
    // calls. The buffer is sized in int16 elements, and the 7 marks entries that were not written.
    std::vector<int16_t> mask(size_t(w) * h, 7);
    MP_Params none{};
    EXPECT_EQ(MP_UI_calcPixelGeomtries(w, h, nullptr, reinterpret_cast<float*>(mask.data()), 6, 6, &none), 0);
    for (int16_t v : mask)
        ASSERT_EQ(v, -1);

    MP_Params one{};
    testsupport::setGeometrySet(one, 0, 0, 1, 0.5f, 0.5f, 0.3f, 0.2f);
    // Copied before the first call, so the single-threaded and the five-threaded run start from
    // the same parameters.
    MP_Params reference = one;
    MP_UI_SetIdealThreadCount(1);
    EXPECT_EQ(MP_UI_calcPixelGeomtries(w, h, nullptr, reinterpret_cast<float*>(mask.data()), 6, 6, &one), 0);
    std::vector<int16_t> threaded(mask.size(), 7);
    MP_UI_SetIdealThreadCount(5);
    EXPECT_EQ(MP_UI_calcPixelGeomtries(w, h, nullptr, reinterpret_cast<float*>(threaded.data()), 6, 6, &reference),
              0);
    EXPECT_EQ(mask, threaded);
    // 65535 narrowed to int16 is -1, the same stored value as with no active set, so full coverage
    // can only be told apart by knowing that a set is active. Outside the shape the entry is 0.
    EXPECT_EQ(mask[size_t(h / 2) * w + w / 2], int16_t(32767 * 2 + 1)); // full inside: trunc(65535) as int16
    EXPECT_EQ(mask[0], 0);

    std::vector<int16_t> untouched(16, 7);
    // A missing buffer is reported as an error, while a side of 0 counts as success with nothing
    // to do.
    EXPECT_EQ(MP_UI_calcPixelGeomtries(4, 4, nullptr, nullptr, 6, 6, &none), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_calcPixelGeomtries(0, 4, nullptr, reinterpret_cast<float*>(untouched.data()), 6, 6, &none), 0);
    EXPECT_EQ(untouched, std::vector<int16_t>(16, 7));
}

TEST_F(CompareViewTest, PixelGridDrawsSevenBySevenCellsOfFifteen)
{
    std::vector<uint32_t> in(49);
    // Multiples of 0x010203 up to 49 never carry between bytes, so the cells have distinct colours
    // with alpha 0, and the grid has to add the opaque alpha itself.
    for (int i = 0; i < 49; ++i)
        in[size_t(i)] = 0x00010203u * uint32_t(i + 1);
    Picture out(105, 105);
    MP_UI_previewPixelGrid(105, 105, 7, 7, in.data(), out.px.data());
    // With 15-pixel cells, 7 is the middle of cell 0 and 52 = 3 x 15 + 7 the middle of cell 3.
    // Column 3 of row 3 is input index 3 x 7 + 3 = 24, the centre.
    EXPECT_EQ(out.at(7, 7), in[0] | 0xFF000000u);
    EXPECT_EQ(out.at(52, 52), in[24] | 0xFF000000u);
    EXPECT_EQ(out.at(0, 50), 0xFFFFFFFFu);   // outer edge
    EXPECT_EQ(out.at(104, 3), 0xFFFFFFFFu);
    // Column 45 is the first of the centre cell and column 14 the last of cell 0; row 50 lies in
    // the middle row of cells for both.
    EXPECT_EQ(out.at(45, 50), grey(255));    // border of the centre cell
    EXPECT_EQ(out.at(14, 50), grey(46));     // border of another cell
    Picture none(105, 105);
    MP_UI_previewPixelGrid(105, 105, 0, 7, in.data(), none.px.data());
    MP_UI_previewPixelGrid(105, 105, 7, 7, nullptr, none.px.data());
    EXPECT_TRUE(none.untouched());
}

} // namespace
