// Alignment searches on a textured synthetic scene: a known shift, zoom and
// rotation are recovered (crop sides moved, edges repeated); the result codes
// for identical, flat, null and range-0 inputs as a table over the three
// searches; quality 7 behaves as quality 1; the scratch changes nothing; three
// searches at once give the results of one at a time while the quality is set
// again beside them; and the box-average shrink of signed weight maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "align_scene.h"
#include "engine/MP_calc.h"
#include "engine/MP_transform.h"
#include "engine/analysis/MP_align.h"
#include "engine/analysis/MP_mtb.h"
#include "engine_fixture.h"

namespace {

using aligntest::Image;
using Bitmap = std::vector<uint8_t>;

// The alignment tests share a fixture that renders one scene as the master and derives a reference
// bitmap from it; warped renders of the same scene serve as exposures. The helper run hands a copy
// of an exposure to one of three searches and gathers all outputs in an Outcome, whose start
// values show which outputs stayed unwritten. The alignment quality lives outside the fixture, so
// it is set before and put back after each test. The weight-map tests use no fixture and compare
// the shrink with sums taken directly over the source.
constexpr int kW = 240, kH = 180;
constexpr float kPi = 3.14159265f;

enum class Kind { Scroll, Zoom, Rotate };
const char* name(Kind k) { return k == Kind::Scroll ? "scroll" : (k == Kind::Zoom ? "zoom" : "rotate"); }

// Everything one search writes.
struct Outcome {
    // The start values are ones the tests expect from no search that writes them: a score still at
    // -7 or a side still at -100 was left alone.
    int code = 99;
    float before = -7.f, after = -7.f;
    int crop[4] = {-100, -100, -100, -100};
    Image image;
    // Scores are compared exactly, without tolerance, because this operator serves tests that ask
    // for identical repeats. A NaN score would make an outcome unequal even to itself.
    bool operator==(const Outcome& o) const
    {
        return code == o.code && before == o.before && after == o.after &&
               std::equal(crop, crop + 4, o.crop) && image == o.image;
    }
};

Bitmap referenceOf(const Image& master, int w = kW, int h = kH)
{
    // One byte per pixel in both bitmaps, 43200 bytes at 240 x 180. Widening w first keeps the
    // product from being computed in int.
    Bitmap b(size_t(w) * h), s(size_t(w) * h);
    MP_convertToMTB(master.data(), b.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, b.data(), s.data());
    return b;
}

// Runs one search on a copy of `exposure`.
Outcome run(Kind kind, const Image& master, const Image& exposure, const Bitmap& reference, float range = 1.f,
            uint8_t* scratch = nullptr, int interpolation = 1)
{
    Outcome o;
    // The searches write the aligned picture over their input. Working on this copy leaves the
    // caller's exposure intact for later comparison and lets several threads start from the same
    // inputs.
    o.image = exposure;
    int* c = o.crop;
    switch (kind) {
    case Kind::Scroll:
        // The range argument of run reaches this search alone, and interpolation reaches just the
        // other two; a test that passes the wrong one changes nothing. The sides go out in the
        // order left, top, right, bottom.
        o.code = MP_UI_buildAlignmentScroll(scratch, master.data(), o.image.data(), kW, kH, 0.5f, range, &o.before,
                                            &o.after, &c[0], &c[1], &c[2], &c[3], reference.data());
        break;
    case Kind::Zoom:
        o.code = MP_UI_buildAlignmentZoom(1, scratch, master.data(), o.image.data(), kW, kH, 0.5f, 0.1f, 0.9f,
                                          interpolation, &o.before, &o.after, &c[0], &c[1], &c[2], &c[3],
                                          reference.data());
        break;
    case Kind::Rotate:
        o.code = MP_UI_buildAlignmentRotate(1, scratch, master.data(), o.image.data(), kW, kH, 0.5f, 0.1f, 0.9f,
                                            interpolation, &o.before, &o.after, &c[0], &c[1], &c[2], &c[3],
                                            reference.data());
        break;
    }
    return o;
}

// Mean absolute difference of the first channel inside a margin.
double meanDifference(const Image& a, const Image& b, int margin)
{
    // The margin keeps out the border, where an aligned picture can lack source pixels. A margin
    // of 12 averages 216 x 156 = 33696 pixels. It must stay below kH / 2 = 90, or n remains 0 and
    // the division gives no usable number.
    double sum = 0;
    int n = 0;
    for (int y = margin; y < kH - margin; ++y)
        for (int x = margin; x < kW - margin; ++x, ++n)
            sum += std::abs(int(a[(size_t(y) * kW + x) * 3]) - int(b[(size_t(y) * kW + x) * 3]));
    return sum / n;
}

// GoogleTest constructs a new object for each test, so scene, master and reference start afresh.
// Settings made through the MP_UI functions are not part of the object and need the explicit calls
// in SetUp and TearDown.
class AlignSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
        // Drawn without a warp, the master is the picture that a correct alignment must lead back
        // to. The reference is computed from it, so it has to come second.
        master = scene.render(kW, kH, nullptr);
        reference = referenceOf(master);
    }
    // The quality test ends with quality 0 in force; without this reset the value would carry over
    // past the end of the test.
    void TearDown() override { MP_UI_SetAlignQualityValues(1); }

    Image shifted() const
    {
        // Found as (+3, -2): the aligned pixel (x, y) is exposure(x + 3, y - 2).
        return scene.render(kW, kH, [](float x, float y, float& sx, float& sy) {
            // The function maps an output pixel to the scene position it shows. Output (10, 10)
            // shows scene (7, 12), so the content moves 3 pixels right and 2 up. Whole-pixel steps
            // let the aligned result match the master exactly.
            sx = x - 3.f;
            sy = y + 2.f;
        });
    }
    Image zoomed(float scale) const
    {
        return scene.render(kW, kH, [scale](float x, float y, float& sx, float& sy) {
            // Because the mapping runs from output to scene, enlarging divides by the scale. At
            // 1.03, output x = 223 lies 103 from the centre and shows the scene 100 from it, at x
            // = 220.
            sx = kW * 0.5f + (x - kW * 0.5f) / scale;
            sy = kH * 0.5f + (y - kH * 0.5f) / scale;
        });
    }
    Image rotated(float degrees) const
    {
        // The angle is negated since the function goes from output back to scene. For 1.25 degrees
        // it is about 0.0218 radians, which moves a point 90 pixels from the centre by roughly 2
        // pixels.
        const float a = -degrees * kPi / 180.f, c = std::cos(a), s = std::sin(a);
        return scene.render(kW, kH, [c, s](float x, float y, float& sx, float& sy) {
            const float dx = x - kW * 0.5f, dy = y - kH * 0.5f;
            sx = kW * 0.5f + dx * c - dy * s;
            sy = kH * 0.5f + dx * s + dy * c;
        });
    }

    // Declared first, it is constructed before the scene and the images and destroyed after them,
    // when TearDown has already run.
    enginetest::KeepRunSettings run_;
    aligntest::Scene scene;
    Image master;
    Bitmap reference;
};

TEST_F(AlignSearch, ShiftIsFoundCropSidesMoveAndEdgesRepeat)
{
    const Image exposure = shifted();
    const Outcome o = run(Kind::Scroll, master, exposure, reference);
    // A failure stops the test here, since the pixel loop would otherwise judge a picture that was
    // never aligned.
    ASSERT_EQ(o.code, 0);
    EXPECT_LT(o.before, 0.95f);
    EXPECT_GT(o.after, o.before + 0.001f);
    // The sides are those of the whole picture, 0, 0, 240, 180, moved by (-3, +2). They come out
    // as -3, 2, 237, 182 and are not limited to the picture.
    EXPECT_EQ(std::vector<int>(o.crop, o.crop + 4), (std::vector<int>{-3, 2, kW - 3, kH + 2}));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                // Clamping the source position expresses the repeated edge: x = 238 asks for
                // column 241 and gets 239, y = 1 asks for row -1 and gets 0.
                const int sx = std::min(x + 3, kW - 1), sy = std::max(y - 2, 0);
                const size_t i = (size_t(y) * kW + x) * 3 + ch;
                ASSERT_EQ(o.image[i], exposure[(size_t(sy) * kW + sx) * 3 + ch]) << x << "," << y;
                // These pixels have a real source in the exposure. The shift there cancels the one
                // applied by shifted, so they must equal the master bit for bit; the strips left
                // out hold repeated edges.
                if (x < kW - 3 && y >= 2) {
                    ASSERT_EQ(o.image[i], master[i]) << x << "," << y;
                }
            }
}

TEST_F(AlignSearch, ZoomAndRotationAreRecovered)
{
    // The exposure is held by value because the rows are filled from pictures that zoomed and
    // rotated return.
    struct Case {
        Kind kind;
        Image exposure;
        int crop[4];
    };
    // A zoom of 1.03 about the centre leaves trunc(120 x 0.03) = 3 and
    // trunc(90 x 0.03) = 2 pixels without picture; a turn keeps the sides it
    // computes from the turned corners, which lie inside by a few pixels.
    const Case cases[] = {
        {Kind::Zoom, zoomed(1.03f), {3, 2, kW - 3, kH - 2}},
        {Kind::Rotate, rotated(1.25f), {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.kind));
        const Outcome o = run(c.kind, master, c.exposure, reference);
        ASSERT_EQ(o.code, 0);
        EXPECT_GT(o.after, 0.97f);
        EXPECT_GT(o.after, o.before + 0.05f);
        const double was = meanDifference(c.exposure, master, 12), now = meanDifference(o.image, master, 12);
        // Zoom and rotation read between pixels, so an exact match with the master cannot be asked
        // for. The limit is relative: at most 15 percent of the difference that existed before
        // alignment may remain.
        EXPECT_LT(now, 0.15 * was) << was << " -> " << now;
        // A first side of -1 marks the row without listed sides. Its crop merely has to lie
        // strictly inside the picture, while listed sides may be off by one pixel.
        if (c.crop[0] >= 0) {
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(o.crop[k], c.crop[k], 1) << k;
        } else {
            EXPECT_GT(o.crop[0], 0);
            EXPECT_GT(o.crop[1], 0);
            EXPECT_LT(o.crop[2], kW);
            EXPECT_LT(o.crop[3], kH);
        }
    }
}

TEST_F(AlignSearch, ResultCodesOverTheSearches)
{
    const Image black = enginetest::flatImage(kW, kH, 0, 0, 0);
    const Image white = enginetest::flatImage(kW, kH, 65535, 65535, 65535);
    const Image grey = enginetest::flatImage(kW, kH, 30000, 30000, 30000);
    struct Case {
        const char* what;
        const Image& exposure;
        int scroll, zoom, rotate;
        bool beforeWritten;
    };
    // The table pins down how the codes differ: -4 goes with an exposure that already fits, -3
    // with a flat one rejected before scoring. Flat mid-grey splits the searches, as scroll
    // answers -3 while zoom and rotate answer -5.
    const Case cases[] = {
        {"identical", master, -4, -4, -4, true},
        {"black", black, -3, -3, -3, false},
        {"white", white, -3, -3, -3, false},
        {"grey", grey, -3, -5, -5, false},
    };
    for (const Case& c : cases)
        for (Kind kind : {Kind::Scroll, Kind::Zoom, Kind::Rotate}) {
            SCOPED_TRACE(std::string(c.what) + " " + name(kind));
            const Outcome o = run(kind, master, c.exposure, reference);
            const int expected = kind == Kind::Scroll ? c.scroll : (kind == Kind::Zoom ? c.zoom : c.rotate);
            EXPECT_EQ(o.code, expected);
            // None of these codes may come with a changed picture, so a caller can go on using the
            // exposure after them.
            EXPECT_EQ(o.image, c.exposure);
            if (c.beforeWritten) {
                EXPECT_GE(o.before, 0.99f);
            } else if (expected == -3) {
                // With -3 the score keeps its start value. The grey rows that end in -5 fall
                // through both branches, so nothing is asserted about their score.
                EXPECT_EQ(o.before, -7.f);
            }
        }
}

TEST_F(AlignSearch, RangeZeroTriesOnlyTheIdentity)
{
    const Image exposure = shifted();
    const Outcome o = run(Kind::Scroll, master, exposure, reference, 0.f);
    // Range 1 aligns this same exposure with code 0. With range 0 no better position than the
    // present one can be found, which gives -5.
    EXPECT_EQ(o.code, -5);
    EXPECT_EQ(o.image, exposure);
    EXPECT_LT(o.before, 0.95f);
    // The search ran although it improved nothing, so it still writes the sides, here those of the
    // whole picture: 0, 0, 240, 180.
    EXPECT_EQ(std::vector<int>(o.crop, o.crop + 4), (std::vector<int>{0, 0, kW, kH}));
}

TEST_F(AlignSearch, NullPointersGiveMinusTwoBeforeAnythingIsTouched)
{
    Image exposure = shifted();
    const Image untouched = exposure;
    float before = -7.f, after = -7.f;
    int l = -100, t = -100, r = -100, b = -100;
    const uint16_t* m = master.data();
    uint16_t* e = exposure.data();
    const uint8_t* ref = reference.data();
    struct Case {
        const char* what;
        const uint16_t* master;
        uint16_t* exposure;
        float *before, *after;
        int* left;
    };
    // Each row nulls exactly one pointer and keeps the others valid, so a -2 can be traced to that
    // argument. Of the four crop pointers, the left one stands for the group.
    const Case cases[] = {
        {"master", nullptr, e, &before, &after, &l}, {"exposure", m, nullptr, &before, &after, &l},
        {"before", m, e, nullptr, &after, &l},       {"after", m, e, &before, nullptr, &l},
        {"crop", m, e, &before, &after, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, c.master, c.exposure, kW, kH, 0.f, 1.f, c.before, c.after,
                                             c.left, &t, &r, &b, ref),
                  -2);
        EXPECT_EQ(MP_UI_buildAlignmentZoom(1, nullptr, c.master, c.exposure, kW, kH, 0.f, 0.f, 0.f, 1, c.before,
                                           c.after, c.left, &t, &r, &b, ref),
                  -2);
        EXPECT_EQ(MP_UI_buildAlignmentRotate(1, nullptr, c.master, c.exposure, kW, kH, 0.f, 0.f, 0.f, 1, c.before,
                                             c.after, c.left, &t, &r, &b, ref),
                  -2);
    }
    // All 15 calls, five rows times three searches, share the same exposure and outputs, so a
    // single check afterwards catches a write by any of them.
    EXPECT_EQ(exposure, untouched);
    EXPECT_EQ(before, -7.f);
    EXPECT_EQ(after, -7.f);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>(4, -100));
    // Without a reference bitmap the search cannot start: -1, image unchanged.
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, m, e, kW, kH, 0.f, 1.f, &before, &after, &l, &t, &r, &b, nullptr),
              -1);
    // After -1 just the picture is checked; the scores and sides are not promised to keep their
    // start values here.
    EXPECT_EQ(exposure, untouched);
}

TEST_F(AlignSearch, QualitySevenBehavesAsQualityOne)
{
    EXPECT_EQ(MP_UI_SetAlignQualityValues(1), 1);
    const MP_AlignSettings one = MP_GetAlignSettings();
    const Outcome atOne = run(Kind::Scroll, master, shifted(), reference);
    // The setter returns the quality in force, not the one requested, so asking for 7 answers 1.
    EXPECT_EQ(MP_UI_SetAlignQualityValues(7), 1);
    const MP_AlignSettings seven = MP_GetAlignSettings();
    // Comparing bytes covers every field, including ones added later, but also any padding between
    // them.
    EXPECT_EQ(std::memcmp(&one, &seven, sizeof one), 0);
    EXPECT_EQ(MP_align_zoom_steps, 20);
    EXPECT_TRUE(run(Kind::Scroll, master, shifted(), reference) == atOne);
    MP_UI_SetAlignQualityValues(0);
    // The settings snapshot and the separate variable of the same name must both follow the
    // setter: 20 steps at quality 1, 10 at quality 0.
    EXPECT_EQ(MP_GetAlignSettings().MP_align_zoom_steps, 10);
    EXPECT_EQ(MP_align_zoom_steps, 10);
}

TEST_F(AlignSearch, ScratchAndNearestNeighbourModes)
{
    // Eight bytes per pixel, 345600 in all. The non-zero fill helps to show a search that reads
    // the scratch before writing it, since its outcome would then tend to differ from the run
    // without one.
    std::vector<uint8_t> scratch(size_t(kW) * kH * 8, 0xAB);
    const Image exposure = zoomed(0.97f);
    const Outcome own = run(Kind::Zoom, master, exposure, reference);
    EXPECT_TRUE(run(Kind::Zoom, master, exposure, reference, 1.f, scratch.data()) == own);
    // A shrinking zoom leaves the crop sides as the caller set them.
    EXPECT_EQ(own.code, 0);
    EXPECT_EQ(own.crop[0], -100);
    const Outcome nearest = run(Kind::Zoom, master, exposure, reference, 1.f, nullptr, 0);
    EXPECT_EQ(nearest.code, 0);
    // The limit is looser than the 0.15 used with interpolation, because rounding to whole source
    // pixels can miss the true position by up to half a pixel on each axis.
    EXPECT_LT(meanDifference(nearest.image, master, 12), 0.3 * meanDifference(exposure, master, 12));
}

TEST_F(AlignSearch, ThreeSearchesAtOnceGiveTheResultsOfOneAtATime)
{
    const Image inputs[3] = {shifted(), zoomed(1.03f), rotated(-0.8f)};
    const Kind kinds[3] = {Kind::Scroll, Kind::Zoom, Kind::Rotate};
    // Every thread writes its own element of together, and the inputs are read through copies, so
    // the searches need no lock.
    Outcome alone[3], together[3];
    for (int i = 0; i < 3; ++i)
        alone[i] = run(kinds[i], master, inputs[i], reference);
    std::atomic<int> left{3};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&, i] {
            together[i] = run(kinds[i], master, inputs[i], reference);
            --left;
        });
    // Setting the quality in force again while the searches run races with none of them.
    threads.emplace_back([&] {
        // The setter keeps writing until the last search has counted itself out. The value stays 1
        // throughout, so the outcomes must not change.
        while (left.load() > 0)
            MP_UI_SetAlignQualityValues(1);
    });
    // Joining also makes the threads' writes visible here; reading together earlier would be a
    // data race.
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(name(kinds[i]));
        // Without this check, two searches that failed in the same way would count as agreement.
        EXPECT_EQ(alone[i].code, 0);
        EXPECT_TRUE(together[i] == alone[i]);
    }
}

TEST_F(AlignSearch, SingleScorersOnIdenticalBitmaps)
{
    std::vector<int> columns(MP_ALIGN_TABLE_SIZE);
    EXPECT_FLOAT_EQ(MP_buildAlignmentZoomSingle(columns.data(), reference.data(), reference.data(), kW, kH, 1.f,
                                                kW * 0.5f, kH * 0.5f, 0.f),
                    1.f);
    // A 5 percent zoom displaces a point 100 pixels from the centre by 5 pixels, enough for a
    // textured bitmap to disagree with itself.
    EXPECT_LT(MP_buildAlignmentZoomSingle(columns.data(), reference.data(), reference.data(), kW, kH, 1.05f,
                                          kW * 0.5f, kH * 0.5f, 0.f),
              0.95f);
    // Without the column table the zoom scorer returns 0 even for identical bitmaps. The rotate
    // scorer below is given null as well and still scores.
    EXPECT_EQ(MP_buildAlignmentZoomSingle(nullptr, reference.data(), reference.data(), kW, kH, 1.f, 0.f, 0.f, 0.f),
              0.f);
    // The row starts are interpolated in floats, so a few truncate to the row above.
    EXPECT_GT(MP_buildAlignmentRotateSingle(nullptr, reference.data(), reference.data(), kW, kH, 0.f, kW * 0.5f,
                                            kH * 0.5f, 0.f),
              0.99f);
    EXPECT_LT(MP_buildAlignmentRotateSingle(nullptr, reference.data(), reference.data(), kW, kH, 0.05f, kW * 0.5f,
                                            kH * 0.5f, 0.f),
              0.9f);
}

// ---- Weight-map shrink -------------------------------------------------------------------

// The box of half-size h around c, clipped, averaged and truncated.
short boxMean(const std::vector<short>& src, int sw, int sh, int cx, int cy, int hx, int hy)
{
    // Sum and count are 64-bit so that this yardstick cannot overflow on large boxes.
    int64_t sum = 0, n = 0;
    for (int y = std::max(0, cy - hy); y <= std::min(sh - 1, cy + hy); ++y)
        for (int x = std::max(0, cx - hx); x <= std::min(sw - 1, cx + hx); ++x, ++n)
            sum += src[size_t(y) * sw + x];
    // Integer division truncates toward zero: a sum of -7 over 2 pixels gives -3, not -4. The
    // signed weights in the tests depend on that. A box wholly outside the source counts no pixels
    // and yields 0.
    return n ? short(sum / n) : 0;
}

TEST(WeightmapShrink, FourThousandToOneThousandAveragesFiveByFiveBoxes)
{
    // The stride exceeds the width by 3, which leaves three guard columns in each row to reveal
    // writes past the row's end.
    const int sw = 4000, sh = 3000, dw = 1000, dh = 750, stride = 1003;
    std::vector<short> src(size_t(sw) * sh);
    // The pattern covers -32767 to 32767, so boxes mix both signs and averaging meets negative
    // sums.
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            src[size_t(y) * sw + x] = short(((x * 37 + y * 101) % 65535) - 32767);
    std::vector<short> dst(size_t(stride) * dh, 1234);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), dw, dh, stride, sw, sh, 0, 0, sw, sh);
    for (int j = 0; j < dh; ++j)
        for (int i = 0; i < stride; ++i) {
            const short v = dst[size_t(j) * stride + i];
            if (i >= dw) {
                ASSERT_EQ(v, 1234);
            } else {
                // With a factor of 4, destination (i, j) is centred on source (4i, 4j). The last
                // one, (999, 749), is centred on (3996, 2996) and its box ends at (3998, 2998), so
                // clipping happens only along the first row and column.
                ASSERT_EQ(v, boxMean(src, sw, sh, i * 4, j * 4, 2, 2)) << i << "," << j;
            }
        }
    // The corner box is clipped to 3 x 3.
    EXPECT_EQ(dst[0], boxMean(src, sw, sh, 1, 1, 1, 1));
}

TEST(WeightmapShrink, LargeBoxesSumInSixtyFourBits)
{
    const int s = 700;
    // The sum is 351 x 351 x 32767 = 4036927167 in size, past the signed 32-bit limit of
    // 2147483647. Both signs are tried, and the mean of a constant map must be that constant.
    for (short value : {short(32767), short(-32767)}) {
        std::vector<short> src(size_t(s) * s, value);
        short dst = 0;
        // One destination pixel: a box of half-size 350, 351 x 351 after clipping.
        MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), &dst, 1, 1, 1, s, s, 0, 0, s, s);
        EXPECT_EQ(dst, value);
    }
}

TEST(WeightmapShrink, BadArgumentsChangeNothing)
{
    // Source and destination hold different values, so a single pixel written by a rejected call
    // would show as a 5 among the 9s.
    std::vector<short> src(16, 5), dst(16, 9);
    const std::vector<short> kept = dst;
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(nullptr, dst.data(), 4, 4, 4, 4, 4, 0, 0, 4, 4);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), nullptr, 4, 4, 4, 4, 4, 0, 0, 4, 4);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 0, 4, 4, 4, 4, 0, 0, 4, 4);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 4, -1, 4, 4, 4, 0, 0, 4, 4);
    // A stride of 3 is below the width of 4, so consecutive rows would overlap.
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 4, 4, 3, 4, 4, 0, 0, 4, 4);
    EXPECT_EQ(dst, kept);
    // Enlarging takes single pixels.
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 4, 4, 4, 2, 2, 0, 0, 2, 2);
    EXPECT_EQ(dst, std::vector<short>(16, 5));
}

} // namespace
