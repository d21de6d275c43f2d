// Threshold bitmaps, brushes and automatic de-ghosting: the cut rules of the
// level converters (uniform images, the index-to-cut rounding, the histogram's
// sampling grid), the box and median filters against a plain reference, the
// congruence measures and image helpers, both de-ghosting bitmaps, the brush shapes and saturation, and
// MP_CalcDeGhost on identical, moved, too dark and wrapped scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_curvetables.h"
#include "engine/analysis/MP_brush.h"
#include "engine/analysis/MP_deghost.h"
#include "engine/analysis/MP_mtb.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;
using Bitmap = std::vector<uint8_t>;
using Map = std::vector<int16_t>;

// Settings these tests change, put back afterwards. The weights 1/4, 1/2, 1/4
// make the 14-bit luminance index of a grey value v exactly v >> 2.
class MtbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_GetLuminanzConvRGB(&saved_[0], &saved_[1], &saved_[2]);
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
        MP_UI_SetIdealThreadCount(4);
    }
    void TearDown() override { MP_UI_SetLuminanzConvRGB(saved_[0], saved_[1], saved_[2]); }

    // A grey pixel of luminance index `index`.
    static void setIndex(Image& img, int w, int x, int y, int index)
    {
        for (int c = 0; c < 3; ++c)
            img[(size_t(y) * w + x) * 3 + c] = uint16_t(index * 4);
    }

    enginetest::KeepRunSettings run_;
    enginetest::KeepSetting<int> brush_{MP_UI_GetBrushTypeMode, MP_UI_SetBrushTypeMode};
    enginetest::KeepSetting<int> painterPanorama_{MP_UI_GetPainterPanoramaMode, MP_UI_SetPainterPanoramaMode};
    enginetest::KeepSetting<int> localMode_{MP_UI_GetDeGhostLocalMode, MP_UI_SetDeGhostLocalMode};
    enginetest::KeepSetting<float> scale_{MP_UI_GetPreviewScalingFactor, MP_UI_SetPreviewScalingFactor};
    float saved_[3] = {};
};

int localMethod() { return MP_UI_GetDeGhostLocalMethod(); }
void setLocalMethod(int m)
{
    if (MP_UI_GetDeGhostLocalMethod() != m)
        MP_UI_SetDeGhostLocalMethod(m);
}

// ---- Level bitmaps ---------------------------------------------------------------------------

using Converter = void (*)(const uint16_t*, uint8_t*, int, int, float*, float*, float*);
struct ConverterCase {
    const char* name;
    Converter convert;
    int topLevel;
};
const ConverterCase kConverters[] = {
    {"MTB", MP_convertToMTB, 3},
    {"MTB2", MP_convertToMTB2, 1},
    {"MTB6", MP_convertToMTB6, 5},
    {"MTB12", MP_convertToMTB12, 11},
};

TEST_F(MtbTest, UniformImagesGetTheTopLevelAndEqualFractions)
{
    for (const ConverterCase& c : kConverters) {
        for (uint16_t v : {uint16_t(0), uint16_t(30000), uint16_t(65535)}) {
            SCOPED_TRACE(testing::Message() << c.name << " value " << v);
            const Image img = enginetest::flatImage(9, 7, v, v, v);
            Bitmap bm(9 * 7, 99);
            float lo = -1, mid = -1, hi = -1;
            c.convert(img.data(), bm.data(), 9, 7, &lo, &mid, &hi);
            EXPECT_EQ(bm, Bitmap(bm.size(), uint8_t(c.topLevel)));
            EXPECT_EQ(lo, mid);
            EXPECT_EQ(mid, hi);
            if (v == 0) {
                EXPECT_EQ(lo, 0.0f);
            }
            if (v == 65535) {
                EXPECT_EQ(lo, 1.0f);
            }
        }
    }
    // Null out-pointers are skipped.
    const Image img = enginetest::flatImage(4, 4, 100, 100, 100);
    Bitmap bm(16);
    MP_convertToMTB(img.data(), bm.data(), 4, 4, nullptr, nullptr, nullptr);
    EXPECT_EQ(bm, Bitmap(16, 3));
}

// 800 columns: the histogram takes every second column only. 17 % of the counted
// pixels sit at index 10 and the rest at 1025, so the 17 % index is 1025, reported
// as 1025 x (1/16383) and cut at 1024: an uncounted pixel of index 1024 already
// gets the upper level, one of index 1023 does not.
TEST_F(MtbTest, CutIndexRoundsDownAndTheHistogramIsSampled)
{
    const int w = 800, h = 1;
    Image img(size_t(w) * h * 3);
    for (int x = 0; x < w; ++x)
        setIndex(img, w, x, 0, x < 2 * 68 ? 10 : 1025);
    setIndex(img, w, 401, 0, 1024);
    setIndex(img, w, 403, 0, 1023);
    Bitmap bm(size_t(w) * h);
    float lo = 0, mid = 0, hi = 0;
    MP_convertToMTB(img.data(), bm.data(), w, h, &lo, &mid, &hi);
    EXPECT_FLOAT_EQ(lo, 1025 * 6.103888e-05f);
    EXPECT_EQ(lo, mid);
    EXPECT_EQ(mid, hi);
    EXPECT_EQ(bm[401], 3);
    EXPECT_EQ(bm[403], 0);
    EXPECT_EQ(bm[0], 0);
    EXPECT_EQ(bm[799], 3);
}

TEST_F(MtbTest, RampIsCutNearItsPercentiles)
{
    const int w = 100, h = 100;
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setIndex(img, w, x, y, 100 + y * w + x); // every index once
    Bitmap bm(size_t(w) * h);
    MP_convertToMTB(img.data(), bm.data(), w, h, nullptr, nullptr, nullptr);
    int count[4] = {};
    for (size_t i = 0; i < bm.size(); ++i) {
        ASSERT_LE(bm[i], 3);
        ++count[bm[i]];
        if (i > 0) {
            ASSERT_GE(bm[i], bm[i - 1]); // brighter never gets a lower level
        }
    }
    EXPECT_NEAR(count[0], 1700, 2);
    EXPECT_NEAR(count[1], 3300, 2);
    EXPECT_NEAR(count[2], 3300, 2);
    EXPECT_NEAR(count[3], 1700, 2);

    MP_convertToMTB2(img.data(), bm.data(), w, h, nullptr, nullptr, nullptr);
    EXPECT_NEAR(std::count(bm.begin(), bm.end(), 1), 500, 2);
}

// ---- Box filters -------------------------------------------------------------------------------

// Plain separable box filter over the window lo..hi, edges clamped, integer division by 2^shift.
Bitmap referenceBox(const Bitmap& in, int w, int h, int lo, int hi, int64_t factor, int shift)
{
    Bitmap mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t s = 0;
            for (int d = lo; d <= hi; ++d)
                s += in[size_t(y) * w + std::clamp(x + d, 0, w - 1)];
            mid[size_t(y) * w + x] = uint8_t((factor * s) >> shift);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t s = 0;
            for (int d = lo; d <= hi; ++d)
                s += mid[size_t(std::clamp(y + d, 0, h - 1)) * w + x];
            out[size_t(y) * w + x] = uint8_t((factor * s) >> shift);
        }
    return out;
}

Bitmap levels(int w, int h, uint32_t seed)
{
    Bitmap bm(size_t(w) * h);
    for (size_t i = 0; i < bm.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        bm[i] = uint8_t((seed >> 24) & 3);
    }
    return bm;
}

TEST_F(MtbTest, SmoothingMatchesThePlainBoxFilterAndPicksItsShape)
{
    // 5 x 5 with radius 2: the 4 x 4 filter (window -1..2).
    Bitmap bm = levels(5, 5, 7), scratch(25);
    const Bitmap expect4 = referenceBox(bm, 5, 5, -1, 2, 1, 2);
    MP_smoothMTB(2, 5, 5, bm.data(), scratch.data());
    EXPECT_EQ(bm, expect4);
    // 4 x 4 with radius 2: the (2n) x (2n) filter, n = 2, factor 2^20 / 4.
    bm = levels(4, 4, 11);
    const Bitmap expectN = referenceBox(bm, 4, 4, -1, 2, 262144, 20);
    MP_smoothMTB(2, 4, 4, bm.data(), nullptr); // without a scratch it uses one of its own
    EXPECT_EQ(bm, expectN);
    // Radius 3 on a larger bitmap: window -2..3, factor trunc(2^20 / 6).
    bm = levels(23, 17, 5);
    const Bitmap expect3 = referenceBox(bm, 23, 17, -2, 3, 1048576 / 6, 20);
    scratch.assign(23 * 17, 0);
    MP_smoothMTBNxN(3, 23, 17, bm.data(), scratch.data());
    EXPECT_EQ(bm, expect3);
    // Radius 0 and a one-pixel-wide bitmap stay as they are.
    bm = levels(6, 6, 3);
    Bitmap same = bm;
    MP_smoothMTBNxN(0, 6, 6, bm.data(), scratch.data());
    EXPECT_EQ(bm, same);
    bm = levels(1, 9, 3);
    same = bm;
    MP_smoothMTB(2, 1, 9, bm.data(), scratch.data());
    EXPECT_EQ(bm, same);
}

// ---- Congruence ------------------------------------------------------------------------------

TEST_F(MtbTest, CongruenceCountsEqualBytes)
{
    const int w = 64, h = 48;
    const Bitmap a = levels(w, h, 21);
    Bitmap b = a;
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(a.data(), b.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), 1.0f);
    // The lower half differs everywhere.
    for (size_t i = size_t(w) * (h / 2); i < b.size(); ++i)
        b[i] = uint8_t((b[i] + 1) & 3);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruenceFull(a.data(), b.data(), w, h), 0.5f);
    EXPECT_FLOAT_EQ(MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), 0.5f);
    EXPECT_FLOAT_EQ(MP_calcMTBcongruence(a.data(), b.data(), w, h), 0.5f);
    // A size that is no multiple of 4 samples a little more than w x h / 16 positions.
    const Bitmap c = levels(101, 101, 2);
    EXPECT_GT(MP_calcMTBcongruence(c.data(), c.data(), 101, 101), 1.0f);
    EXPECT_FLOAT_EQ(MP_MT_calcMTBcongruenceFull(c.data(), c.data(), 101, 101), 1.0f);
    // Null bitmaps score 0.
    EXPECT_EQ(MP_calcMTBcongruence(nullptr, a.data(), w, h), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(a.data(), nullptr, w, h), 0.0f);
    EXPECT_EQ(MP_MT_calcMTBcongruenceFull(nullptr, nullptr, w, h), 0.0f);
}

// ---- Image-level helpers ------------------------------------------------------------------------

TEST_F(MtbTest, HistogramPercentilesReportTheirBin)
{
    const int w = 10, h = 10;
    Image img(size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
        setIndex(img, w, i % w, i / w, i < 50 ? 0 : 8192);
    float a = -1, b = -1, c = -1;
    MP_UI_CalcHistogramPercentil(img.data(), w, h, &a, &b, &c, 0.0f, 0.7f, 1.5f);
    EXPECT_EQ(a, 1.0f / 16384.0f); // reached in bin 0: reported one bin later
    EXPECT_EQ(b, 8192.0f / 16384.0f);
    EXPECT_EQ(c, 0.0f);            // never reached
    MP_UI_CalcHistogramPercentil(img.data(), w, h, nullptr, &b, nullptr, 0.3f, 0.5f, 0.9f);
    EXPECT_EQ(b, 1.0f / 16384.0f); // 50 % lie in bin 0
}

TEST_F(MtbTest, MedianFilterTakesTheMiddleOfNine)
{
    const int w = 7, h = 6;
    Bitmap bm = levels(w, h, 9), expect(bm.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<uint8_t> v;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v.push_back(bm[size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)]);
            std::sort(v.begin(), v.end());
            expect[size_t(y) * w + x] = v[4];
        }
    Bitmap scratch(bm.size());
    MP_smoothmedianMTB3x3(w, h, bm.data(), scratch.data());
    EXPECT_EQ(bm, expect);
}

TEST_F(MtbTest, ImageCongruenceAndContrast)
{
    const int w = 40, h = 30;
    Image ramp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setIndex(ramp, w, x, y, 200 * x + y);
    Image mirrored = ramp;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                mirrored[(size_t(y) * w + x) * 3 + c] = ramp[(size_t(y) * w + (w - 1 - x)) * 3 + c];
    EXPECT_FLOAT_EQ(MP_UI_CalcImageCongruence(ramp.data(), ramp.data(), w, h), 1.0f);
    EXPECT_LT(MP_UI_CalcImageCongruence(ramp.data(), mirrored.data(), w, h), 0.5f);
    EXPECT_EQ(MP_UI_CalcImageCongruence(ramp.data(), nullptr, w, h), 0.0f);

    Bitmap ref(size_t(w) * h), scratch(ref.size()), out(ref.size());
    MP_convertToMTB(ramp.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, ref.data(), scratch.data());
    EXPECT_FLOAT_EQ(MP_UI_CalcImageCongruenceConstantSrc(ref.data(), scratch.data(), out.data(), ramp.data(), w, h),
                    1.0f);
    EXPECT_EQ(out, ref);

    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(ramp.data(), w, h), 1);
    const Image black = enginetest::flatImage(w, h, 0, 0, 0), white = enginetest::flatImage(w, h, 65535, 65535, 65535);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(black.data(), w, h), 0); // 83 % cut below 0.03
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(white.data(), w, h), 0); // 17 % cut above 0.97
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(nullptr, w, h), 0);
}

TEST_F(MtbTest, ColourCongruenceAndLuminanceDistance)
{
    const Image red = enginetest::flatImage(8, 8, 60000, 0, 0), green = enginetest::flatImage(8, 8, 0, 60000, 0);
    const Image black = enginetest::flatImage(8, 8, 0, 0, 0), grey = enginetest::flatImage(8, 8, 500, 500, 500);
    EXPECT_NEAR(MP_calcRGBcongruenceFull(red.data(), red.data(), 8, 8), 1.0f, 1e-6f);
    EXPECT_NEAR(MP_calcRGBcongruenceFull(red.data(), green.data(), 8, 8), 1.0f - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(MP_calcRGBcongruenceFull(black.data(), grey.data(), 8, 8), 1.0f, 1e-5f); // black counts as grey
    EXPECT_EQ(MP_calcRGBcongruenceFull(nullptr, grey.data(), 8, 8), 0.0f);

    // Grey 32768 has luminance 32768 / 65535 with any weights summing to 1.
    const Image mid = enginetest::flatImage(12, 8, 32768, 32768, 32768);
    const float l = 32768.f * 1.5259022e-05f;
    EXPECT_NEAR(MP_UI_GetAverageLuminanceDistance(mid.data(), 12.f, 8.f, l), 0.0f, 1e-5f);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceDistance(mid.data(), 12.f, 8.f, l - 0.25f), 0.25f, 1e-5f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceDistance(mid.data(), 3.f, 8.f, 0.f), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceDistance(nullptr, 12.f, 8.f, 0.f), 0.0f);
}

// ---- De-ghosting bitmaps -----------------------------------------------------------------------

TEST_F(MtbTest, GlobalDeGhostBitmapOfUniformImages)
{
    // One grey bin: the bin before it becomes both fractions and every pixel is "brighter".
    const Image grey = enginetest::flatImage(10, 10, 4000, 4000, 4000); // index 1000
    Bitmap bm(100, 9);
    float lower = -1, upper = -1;
    MP_convertToDeGhostMTB(grey.data(), bm.data(), 10, 10, &lower, &upper);
    EXPECT_FLOAT_EQ(lower, 999.0f / 16383.0f);
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(bm, Bitmap(100, MP_DEGHOST_BRIGHT));
    // Everything in bin 0: fractions 0 and 1, undecided everywhere.
    const Image black = enginetest::flatImage(10, 10, 0, 0, 0);
    MP_convertToDeGhostMTB(black.data(), bm.data(), 10, 10, &lower, &upper);
    EXPECT_EQ(lower, 0.0f);
    EXPECT_EQ(upper, 1.0f);
    EXPECT_EQ(bm, Bitmap(100, MP_DEGHOST_UNDECIDED));
}

TEST_F(MtbTest, GlobalDeGhostBitmapSplitsAtFortyFiveAndFiftyFivePercent)
{
    const int w = 100, h = 100;
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setIndex(img, w, x, y, 1 + y * w + x);
    Bitmap bm(size_t(w) * h);
    float lower = 0, upper = 0;
    MP_convertToDeGhostMTB(img.data(), bm.data(), w, h, &lower, &upper);
    EXPECT_NEAR(lower * 16383.0f, 4500.0f, 2.0f);
    EXPECT_NEAR(upper * 16383.0f, 5500.0f, 2.0f);
    EXPECT_NEAR(std::count(bm.begin(), bm.end(), MP_DEGHOST_DARK), 4500, 3);
    EXPECT_NEAR(std::count(bm.begin(), bm.end(), MP_DEGHOST_UNDECIDED), 1000, 3);
    EXPECT_NEAR(std::count(bm.begin(), bm.end(), MP_DEGHOST_BRIGHT), 4500, 3);
}

TEST_F(MtbTest, LocalDeGhostBitmapClassesAgainstTheNeighbourhood)
{
    const int saved = localMethod();
    const int w = 15, h = 15;
    // Local value (method 0) of grey v is v >> 8 with these weights.
    auto scene = [&](int centre) {
        Image img = enginetest::flatImage(w, h, 100 << 8, 100 << 8, 100 << 8);
        setIndex(img, w, 7, 7, (centre << 8) >> 2);
        return img;
    };
    struct Case {
        int method, centre;
        uint8_t expect;
    } cases[] = {
        {0, 20, MP_DEGHOST_DARK},      // darker than its neighbourhood
        {0, 5, MP_DEGHOST_UNDECIDED},  // nearly black is never "darker"
        {0, 200, MP_DEGHOST_BRIGHT},   // brighter
        {0, 250, MP_DEGHOST_UNDECIDED}, // nearly white is never "brighter"
        {2, 5, MP_DEGHOST_DARK},       // the other methods have no such guard
        {2, 250, MP_DEGHOST_BRIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " centre " << c.centre);
        setLocalMethod(c.method);
        const Image img = scene(c.centre);
        Bitmap bm(size_t(w) * h, 99);
        float lower = 0, upper = 0;
        MP_convertToDeGhostMTBlocal(img.data(), bm.data(), w, h, &lower, &upper);
        EXPECT_EQ(bm[7 * w + 7], c.expect);
        EXPECT_EQ(bm[0], MP_DEGHOST_UNDECIDED); // a flat neighbourhood decides nothing
        EXPECT_FLOAT_EQ(lower, 0.45f);
        EXPECT_FLOAT_EQ(upper, 0.55f);
    }
    setLocalMethod(saved);
}

// ---- Brushes ---------------------------------------------------------------------------------

TEST_F(MtbTest, CircularBrushHasAParabolicFalloff)
{
    MP_UI_SetBrushTypeMode(0);
    const int w = 21, h = 21;
    Map map(size_t(w) * h, 0);
    MP_UI_BrushPaint(w, h, map.data(), 10.f, 10.f, 4.f, -0.5f);
    EXPECT_EQ(map[10 * w + 10], -16383); // 16 x (-0.5 / 16) x 32767, truncated toward 0
    EXPECT_EQ(map[10 * w + 14], 0);      // the rim
    EXPECT_EQ(map[6 * w + 10], 0);
    EXPECT_EQ(map[10 * w + 11], int16_t((16 - 1) * -0.5f / 16.f * 32767.f));
    EXPECT_EQ(map[9 * w + 10], map[11 * w + 10]);
    EXPECT_EQ(map[10 * w + 9], map[10 * w + 11]);
    int painted = 0;
    for (int16_t v : map)
        painted += v != 0;
    EXPECT_EQ(painted, 7 + 2 * 7 + 2 * 7 + 2 * 5); // the disc r^2 - dx^2 - dy^2 > 0
    // Opacity is clamped to -1..1, and sums saturate.
    MP_UI_BrushPaint(w, h, map.data(), 10.f, 10.f, 4.f, -7.f);
    EXPECT_EQ(map[10 * w + 10], -32767);
    MP_UI_BrushPaint(w, h, map.data(), 10.f, 10.f, 4.f, 1.f);
    MP_UI_BrushPaint(w, h, map.data(), 10.f, 10.f, 4.f, 1.f);
    MP_UI_BrushPaint(w, h, map.data(), 10.f, 10.f, 4.f, 1.f);
    EXPECT_EQ(map[10 * w + 10], 32767);
    // A brush wholly outside and a null map change nothing.
    const Map before = map;
    MP_UI_BrushPaint(w, h, map.data(), -20.f, 5.f, 4.f, 1.f);
    MP_UI_BrushPaint(w, h, map.data(), 5.f, 40.f, 4.f, 1.f);
    MP_UI_BrushPaint(w, h, nullptr, 5.f, 5.f, 4.f, 1.f);
    EXPECT_EQ(map, before);
}

TEST_F(MtbTest, BrushShapesCoverWhatTheirTableSays)
{
    const int w = 33, h = 33, c = 16;
    struct Shape {
        int type;
        int painted; // pixels that get a non-zero amount at radius 8, opacity 1
        int centre;
    } shapes[] = {
        {1, 15 * 15, 32767},        // square; 0 on its rim
        {2, 17 * 17, 8191},         // flat square, 0.25 everywhere
        {3, 113, 16383},            // diamond |dx| + |dy| < 8, half strength
        {4, 7 * 15, 32767},         // horizontal bar |dy| <= 4, 0 where 2|dy| or |dx| reaches 8
        {5, 15 * 7, 32767},         // vertical bar
        {6, 1 + 3 + 5 + 7 + 9 + 11 + 13 + 15, 8191}, // triangle rows -4..3, |dx| <= dy + 4
        {8, 15, 32767},             // thin line |dy| <= 1, 0 where 8|dy| reaches 8
        {10, 0, 0},                 // no such shape
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.type);
        MP_UI_SetBrushTypeMode(s.type);
        Map map(size_t(w) * h, 0);
        MP_UI_BrushPaint(w, h, map.data(), float(c), float(c), 8.f, 1.f);
        EXPECT_EQ(std::count_if(map.begin(), map.end(), [](int16_t v) { return v != 0; }), s.painted);
        EXPECT_EQ(map[size_t(c) * w + c], s.centre);
    }
}

TEST_F(MtbTest, EraseClearsTheShapeUpToTheMapsLastRowAndColumn)
{
    MP_UI_SetBrushTypeMode(3);
    const int w = 10, h = 8;
    Map map(size_t(w) * h, 1234);
    MP_UI_BrushFlat(w, h, map.data(), 9.f, 7.f, 3.f); // diamond in the corner, clipped
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = std::abs(x - 9) + std::abs(y - 7) < 3;
            EXPECT_EQ(map[size_t(y) * w + x], inside ? 0 : 1234) << x << "," << y;
        }
}

TEST_F(MtbTest, SmoothingBrushSoftensAPeakAndKeepsFlatMapsFlat)
{
    MP_UI_SetBrushTypeMode(0);
    const int w = 40, h = 40;
    Map flat(size_t(w) * h, -900);
    MP_UI_BrushSmooth(w, h, flat.data(), 20.f, 20.f, 6.f);
    EXPECT_EQ(flat, Map(flat.size(), -900));

    Map peak(size_t(w) * h, 0);
    peak[20 * w + 20] = -30000;
    MP_UI_BrushSmooth(w, h, peak.data(), 20.f, 20.f, 6.f);
    EXPECT_GT(peak[20 * w + 20], -30000);
    EXPECT_LE(peak[20 * w + 20], 0);
    EXPECT_EQ(peak[0], 0); // outside the brush nothing moves
}

// ---- Automatic de-ghosting ----------------------------------------------------------------------

// A left-to-right gradient with a dark square at (ox, oy): the gradient's right
// part is "brighter", the square "darker".
Image ghostScene(int w, int h, int ox, int oy, int size)
{
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool square = x >= ox && x < ox + size && y >= oy && y < oy + size;
            const uint16_t v = square ? 2000 : uint16_t(6000 + 50000 * x / w);
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = v;
        }
    return img;
}

class DeGhostTest : public MtbTest {
protected:
    static constexpr int pw = 320, ph = 240, fw = 640, fh = 480;
    void SetUp() override
    {
        MtbTest::SetUp();
        MP_UI_SetDeGhostLocalMode(0);
        MP_UI_SetPainterPanoramaMode(0);
        MP_UI_SetPreviewScalingFactor(0.5f);
    }
    Bitmap referenceOf(const Image& img)
    {
        Bitmap ref(size_t(pw) * ph);
        MP_convertToDeGhostMTB(img.data(), ref.data(), pw, ph, nullptr, nullptr);
        return ref;
    }
    Map preview = Map(size_t(pw) * ph, 0);
    Map full = Map(size_t(fw) * fh, 0);
};

TEST_F(DeGhostTest, IdenticalExposurePaintsNothing)
{
    const Image img = ghostScene(pw, ph, 220, 40, 24);
    const Bitmap ref = referenceOf(img);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, img.data(), ref.data(), 1.0f, preview.data(), full.data()), 0);
    EXPECT_EQ(preview, Map(preview.size(), 0));
    EXPECT_EQ(full, Map(full.size(), 0));
}

TEST_F(DeGhostTest, MovedObjectIsPaintedInBothMaps)
{
    MP_UI_SetBrushTypeMode(4); // the de-ghosting paints with the circle and leaves the type alone
    const Bitmap ref = referenceOf(ghostScene(pw, ph, 224, 32, 32));
    const Image moved = ghostScene(pw, ph, 224, 160, 32);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, moved.data(), ref.data(), 0.8f, preview.data(), full.data()), 1);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 4);
    // Both places of the square get negative weights, at preview and at full size.
    for (auto [x, y] : {std::pair{240, 48}, std::pair{240, 176}}) {
        EXPECT_LT(preview[size_t(y) * pw + x], -5000) << x << "," << y;
        EXPECT_LT(full[size_t(2 * y) * fw + 2 * x], -5000) << x << "," << y;
    }
    // Far from both nothing is painted; nothing is ever made positive.
    EXPECT_EQ(preview[size_t(120) * pw + 20], 0);
    EXPECT_EQ(full[size_t(240) * fw + 40], 0);
    EXPECT_EQ(*std::max_element(preview.begin(), preview.end()), 0);
    EXPECT_EQ(*std::max_element(full.begin(), full.end()), 0);
}

TEST_F(DeGhostTest, GhostAtTheRightEdgeWrapsInPanoramaMode)
{
    const Bitmap ref = referenceOf(ghostScene(pw, ph, 296, 32, 24));
    const Image moved = ghostScene(pw, ph, 296, 160, 24);
    ASSERT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, moved.data(), ref.data(), 0.8f, preview.data(), full.data()), 1);
    EXPECT_EQ(preview[size_t(48) * pw + 4], 0); // without panorama the left edge stays
    std::fill(preview.begin(), preview.end(), 0);
    std::fill(full.begin(), full.end(), 0);
    MP_UI_SetPainterPanoramaMode(1);
    ASSERT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, moved.data(), ref.data(), 0.8f, preview.data(), full.data()), 1);
    EXPECT_LT(preview[size_t(48) * pw + 4], 0);
    EXPECT_LT(full[size_t(96) * fw + 8], 0);
}

TEST_F(DeGhostTest, TooDarkExposureIsRefused)
{
    const Bitmap ref = referenceOf(ghostScene(pw, ph, 224, 32, 32));
    Image dark = enginetest::flatImage(pw, ph, 40, 40, 40); // everything near index 0
    for (size_t i = 0; i < 300; ++i)
        dark[i] = 60000;
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, dark.data(), ref.data(), 1.0f, preview.data(), full.data()), 0);
    EXPECT_EQ(preview, Map(preview.size(), 0));
}

TEST_F(DeGhostTest, NullInputsAndMissingMemory)
{
    const Image img = ghostScene(pw, ph, 224, 32, 32);
    const Bitmap ref = referenceOf(img);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, nullptr, ref.data(), 1.0f, preview.data(), full.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, img.data(), nullptr, 1.0f, preview.data(), full.data()), MP_ZEROPOINTER);
    // Null maps are simply not painted.
    const Image moved = ghostScene(pw, ph, 224, 160, 32);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, fw, fh, moved.data(), ref.data(), 1.0f, nullptr, nullptr), 1);
    // A preview size whose bitmap cannot be allocated: -1 before anything is read.
    MP_UI_SetBrushTypeMode(2);
    EXPECT_EQ(MP_CalcDeGhost(1 << 30, 1 << 30, fw, fh, img.data(), ref.data(), 1.0f, preview.data(), full.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 2);
}

// ---- Band tasks without a driver ---------------------------------------------------------

TEST_F(MtbTest, SumOfManualWeightsAndLuminanceBalance)
{
    MP_Pre_calcPixelMWtable(0.5f);
    const int w = 3, h = 2;
    const Map m0 = {-1000, 0, 500, -32767, 100, 0};
    const Map m1 = {-3000, 0, -200, -32767, 100, 0};
    Map out(6, 77);
    MP_DeGhostSumValues v;
    v.sizex = w;
    v.sizey = h;
    v.maps[0] = m0.data();
    v.maps[1] = m1.data();
    v.count = 2;
    v.out = out.data();
    TaskFuncParams t;
    t.yfrom = 0;
    t.yto = h;
    t.values = &v;
    MP_task_CalcDeGhostSumManualWeights(t);
    auto mw = [](int16_t m) { return int32_t(MP_mwtemp_table[m + 32768]); };
    EXPECT_EQ(out[0], ((-mw(-1000)) >> 1) + ((-mw(-3000)) >> 1));
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], std::max(0, ((-mw(-200)) >> 1) - mw(500)));
    EXPECT_EQ(out[3], std::min(32767, 2 * ((-mw(-32767)) >> 1)));
    EXPECT_EQ(out[4], 0);

    // l = 0: the image is kept; l = 1: it takes the reference's brightness; black pixels stay.
    Image image = {1000, 2000, 3000, 1000, 2000, 3000, 0, 0, 0};
    const Image reference = {2000, 4000, 6000, 2000, 4000, 6000, 9, 9, 9};
    const std::vector<uint16_t> map = {0, 16383, 16383};
    MP_DeGhostBalanceValues b;
    b.sizex = 3;
    b.sizey = 1;
    b.image = image.data();
    b.reference = reference.data();
    b.map = map.data();
    t.yto = 1;
    t.values = &b;
    MP_task_CalcDeGhostLuminanceBalance(t);
    EXPECT_EQ(image, (Image{1000, 2000, 3000, 2000, 4000, 6000, 0, 0, 0}));
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(), 0);
}

} // namespace
