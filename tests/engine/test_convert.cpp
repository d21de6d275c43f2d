// FreeImage <-> RGB48 conversions on real FreeImage bitmaps made at run time:
// 24- and 32-bit BGR bitmaps, RGB16 and float RGB, bottom-up rows, the float
// import's range normalisation and gamma, and the refusal of bitmaps that do
// not fit the call.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_convert.h"
#include "engine_fixture.h"

namespace {

// Checks the four conversion calls by filling small bitmaps or RGB48 buffers with values that
// depend on row, column and channel, converting them, and comparing against formulas worked out in
// the test. Bitmap row i and engine row y are tied by y = h - 1 - i, which the checks rely on
// throughout. Each test gets its thread count from the suite parameter through SetUp, and the
// engine's global settings are saved by fixture members. The float import tests share floatBitmap
// to build input and fromFloat to run the call.
struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

class Convert : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(GetParam());
        // The expected values below have 2.2 written into them, so the gamma must be set here and
        // not taken from whatever an earlier test left in the engine.
        MP_UI_SetHDRGammaValue(2.2f);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    // Fixture members are constructed before SetUp runs, so these three are created while the
    // previous settings are still in force. A new setting changed in SetUp needs a member here
    // too.
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    enginetest::KeepSetting<float> gamma_{MP_UI_GetHDRGammaValue, MP_UI_SetHDRGammaValue};
    enginetest::KeepSetting<int> output_{MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput};
};

// The index is a bitmap row, counted from the bottom of the picture. Indexing the result by x * 3
// + c stays within one row, so row padding never enters the calculation.
float* floatRow(FIBITMAP* b, int i) { return reinterpret_cast<float*>(FreeImage_GetScanLine(b, i)); }

// A FIT_RGBF bitmap whose bitmap row i, pixel x, channel c holds value(i, x, c).
template <class F> Bitmap floatBitmap(int w, int h, F value)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
    for (int i = 0; i < h; ++i)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                floatRow(b.get(), i)[x * 3 + c] = value(i, x, c);
    return b;
}

int fromFloat(FIBITMAP* b, int w, int h, std::vector<uint16_t>& rgb)
{
    // Resizes the buffer for each call, so one vector can serve images of different sizes. The
    // filler 7 is not black, so an expected 0 has to be written by the conversion.
    rgb.assign(size_t(w) * h * 3, 7);
    return MP_own_FreeImage_fromrgbf(w, h, b, int(FreeImage_GetPitch(b)), rgb.data());
}

TEST_P(Convert, EightBitBitmapsOfBothDepthsBecomeRGB48BottomUp)
{
    for (int bpp : {24, 32}) {
        SCOPED_TRACE(bpp);
        const int w = 3, h = 5;
        Bitmap b(FreeImage_Allocate(w, h, bpp));
        ASSERT_TRUE(b);
        for (int i = 0; i < h; ++i) {
            BYTE* line = FreeImage_GetScanLine(b.get(), i);
            for (int x = 0; x < w; ++x) {
                BYTE* p = line + x * (bpp / 8);
                // Blue carries the row, green the column and red a constant, so a flipped row or
                // swapped channels give a wrong number. Bitmap row 4 has blue 14 and must arrive
                // in engine row 0 as 14 << 8 = 3584.
                p[0] = BYTE(10 + i); // blue
                p[1] = BYTE(20 + x); // green
                p[2] = BYTE(30);     // red
                if (bpp == 32)
                    p[3] = 255;
            }
        }
        std::vector<uint16_t> rgb(size_t(w) * h * 3, 1);
        ASSERT_EQ(MP_own_FreeImage_frombitmap(w, h, b.get(), int(FreeImage_GetPitch(b.get())), rgb.data()), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* p = &rgb[(size_t(y) * w + x) * 3];
                EXPECT_EQ(p[0], 30 << 8);
                EXPECT_EQ(p[1], (20 + x) << 8);
                EXPECT_EQ(p[2], (10 + (h - 1 - y)) << 8); // bitmap row h - 1 - y
            }
    }
    // The documented pixel: bytes (blue 10, green 20, red 30) and white.
    Bitmap one(FreeImage_Allocate(1, 2, 24));
    BYTE* p = FreeImage_GetScanLine(one.get(), 0);
    p[0] = 10, p[1] = 20, p[2] = 30;
    p = FreeImage_GetScanLine(one.get(), 1);
    p[0] = p[1] = p[2] = 255;
    uint16_t rgb[6] = {};
    // The pitch argument is 0 here, yet both rows are expected in their right places. Bitmap row 0
    // lands in rgb[3..5], and white becomes 255 << 8 = 65280, not 65535.
    MP_own_FreeImage_frombitmap(1, 2, one.get(), 0, rgb);
    EXPECT_EQ(rgb[3], 7680);
    EXPECT_EQ(rgb[4], 5120);
    EXPECT_EQ(rgb[5], 2560);
    EXPECT_EQ(rgb[0], 65280);
}

TEST_P(Convert, BitmapsThatDoNotFitTheCallAreRefused)
{
    // The buffer holds exactly 4 x 4 pixels with a marker value, so the comparison after the
    // refusals shows whether a rejected import wrote anything first.
    std::vector<uint16_t> rgb(size_t(4) * 4 * 3, 123);
    const auto untouched = rgb;
    Bitmap grey(FreeImage_Allocate(4, 4, 8));
    Bitmap b16(FreeImage_Allocate(4, 4, 16));
    Bitmap rgb24(FreeImage_Allocate(4, 4, 24));
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 4, 4));
    Bitmap rgbf(FreeImage_AllocateT(FIT_RGBF, 4, 4));
    Bitmap rgbaf(FreeImage_AllocateT(FIT_RGBAF, 4, 4));
    const int pitch16 = int(FreeImage_GetPitch(rgb16.get())), pitchF = int(FreeImage_GetPitch(rgbf.get()));

    EXPECT_EQ(MP_own_FreeImage_frombitmap(4, 4, grey.get(), 4, rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_frombitmap(4, 4, b16.get(), 8, rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_frombitmap(4, 4, rgb16.get(), pitch16, rgb.data()), MP_WRONGBITMAP);
    // The bitmap is only 4 wide. Accepting the call would also overrun the output, since 5 x 4 x 3
    // = 60 values do not fit in 48.
    EXPECT_EQ(MP_own_FreeImage_frombitmap(5, 4, rgb24.get(), 12, rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(4, 4, rgbf.get(), pitchF, rgb.data()), MP_WRONGBITMAP);
    // Four pixels of three 16-bit channels need 24 bytes, so 23 is the largest pitch that must
    // fail.
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(4, 4, rgb16.get(), 23, rgb.data()), MP_WRONGBITMAP);       // short pitch
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(4, 4, rgb16.get(), pitch16 + 64, rgb.data()), MP_WRONGBITMAP); // past the rows
    // Asking for fewer rows than the bitmap has is refused as well, though every row read would
    // exist.
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(4, 3, rgb16.get(), pitch16, rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_fromrgbf(4, 4, rgbaf.get(), pitchF, rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_fromrgbf(4, 4, rgb16.get(), pitch16, rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_torgbf(4, 4, rgb24.get(), rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(MP_own_FreeImage_torgbf(0, 4, rgbf.get(), rgb.data()), MP_WRONGBITMAP);
    EXPECT_EQ(rgb, untouched);

    EXPECT_EQ(MP_own_FreeImage_frombitmap(4, 4, nullptr, 12, rgb.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_own_FreeImage_fromrgbf(4, 4, rgbf.get(), pitchF, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_own_FreeImage_torgbf(4, 4, nullptr, rgb.data()), MP_ZEROPOINTER);
}

TEST_P(Convert, RGB16RowsAreCopiedUnchangedBottomUp)
{
    const int w = 5, h = 7;
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, w, h));
    for (int i = 0; i < h; ++i) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), i));
        // Each channel follows its own rule. Engine row 0 is bitmap row 6, so its pixel 2 must
        // read 6002, 65529, 14.
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{WORD(i * 1000 + x), WORD(65535 - i), WORD(x * 7)};
    }
    std::vector<uint16_t> rgb(size_t(w) * h * 3, 0);
    ASSERT_EQ(MP_own_FreeImage_fromrgb16(w, h, b.get(), int(FreeImage_GetPitch(b.get())), rgb.data()), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = h - 1 - y;
            const uint16_t* p = &rgb[(size_t(y) * w + x) * 3];
            EXPECT_EQ(p[0], i * 1000 + x);
            EXPECT_EQ(p[1], 65535 - i);
            EXPECT_EQ(p[2], x * 7);
        }
}

TEST_P(Convert, RGB48ToFloatAppliesTheGammaBottomUp)
{
    const int w = 3, h = 4;
    std::vector<uint16_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &rgb[(size_t(y) * w + x) * 3];
            p[0] = 65535;
            p[1] = 0;
            // With h = 4 the largest value is 49152. A fifth row would give 65536 and wrap to 0 in
            // uint16_t.
            p[2] = uint16_t(16384 * y);
        }
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
    ASSERT_EQ(MP_own_FreeImage_torgbf(w, h, b.get(), rgb.data()), 0);
    for (int i = 0; i < h; ++i)
        for (int x = 0; x < w; ++x) {
            const float* p = floatRow(b.get(), i) + x * 3;
            EXPECT_EQ(p[0], 1.f);
            EXPECT_EQ(p[1], 0.f);
            const int y = h - 1 - i;
            // This direction raises to the gamma, where the import uses its reciprocal. For y = 2
            // the value is about 0.5, and 0.5^2.2 is about 0.218.
            EXPECT_NEAR(p[2], std::pow(16384.0 * y / 65535.0, 2.2), 1e-6);
        }
}

TEST_P(Convert, AConstantFloatImageKeepsItsGrey)
{
    struct Case {
        float level;
        float expected; // 0..1 before the scale to 65535
    };
    const float e = 1.f / 2.2f;
    // A constant image has no range to stretch, so its level is expected to be limited to 1 and
    // gamma encoded: 0.5 gives about 0.73 of full scale, and 3 gives white.
    for (const Case& k : {Case{0.5f, std::pow(0.5f, e)}, Case{0.f, 0.f}, Case{1.f, 1.f}, Case{3.f, 1.f}}) {
        SCOPED_TRACE(k.level);
        Bitmap b = floatBitmap(4, 3, [&](int, int, int) { return k.level; });
        std::vector<uint16_t> rgb;
        ASSERT_EQ(fromFloat(b.get(), 4, 3, rgb), 0);
        for (uint16_t v : rgb)
            ASSERT_NEAR(v, k.expected * 65535.f, 1.f);
    }
}

TEST_P(Convert, FloatImportNormalisesToTheRangeAndCompressesWideRanges)
{
    // Values 0 .. 4: range 4, add = ln(ln 4 + 1), exponent 1 / (2.2 + add).
    const int w = 5, h = 2;
    // The two rows run in opposite directions, so reading them in the wrong order swaps the ramps
    // and fails the check.
    Bitmap b = floatBitmap(w, h, [](int i, int x, int) { return i == 0 ? float(x) : 4.f - float(x); });
    std::vector<uint16_t> rgb;
    ASSERT_EQ(fromFloat(b.get(), w, h, rgb), 0);
    const double add = std::log(std::log(4.0) + 1.0);
    EXPECT_NEAR(add, 0.8697, 1e-4);
    // The wider range lowers the exponent from about 0.455 to 0.326. The value 1 then maps to
    // 0.25^0.326, about 0.637 of full scale, against 0.53 with the plain gamma.
    const double e = 1.0 / (2.2 + add);
    for (int x = 0; x < w; ++x) {
        // Engine row 1 is bitmap row 0 (values x), engine row 0 holds 4 - x.
        EXPECT_NEAR(rgb[(size_t(1) * w + x) * 3], 65535.0 * std::pow(x / 4.0, e), 2.0) << x;
        EXPECT_NEAR(rgb[size_t(x) * 3 + 2], 65535.0 * std::pow((4 - x) / 4.0, e), 2.0) << x;
    }
    EXPECT_EQ(rgb[(size_t(1) * w + 4) * 3], 65535);
    EXPECT_EQ(rgb[(size_t(1) * w + 0) * 3], 0);

    // A narrow range [0.2, 0.6] is stretched to the full scale with the plain gamma.
    Bitmap n = floatBitmap(2, 1, [](int, int x, int) { return x == 0 ? 0.2f : 0.6f; });
    ASSERT_EQ(fromFloat(n.get(), 2, 1, rgb), 0);
    // The ends of the range normalise to 0 and 1, which no positive exponent changes, so they can
    // be compared exactly.
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[3], 65535);
}

TEST_P(Convert, NegativeFloatValuesReadAsZeroAndStayInTheBitmap)
{
    Bitmap b = floatBitmap(3, 2, [](int i, int x, int c) { return i == 0 && x == 1 ? -2.f : 0.25f * float(c + 1); });
    std::vector<uint16_t> rgb;
    ASSERT_EQ(fromFloat(b.get(), 3, 2, rgb), 0);
    EXPECT_EQ(floatRow(b.get(), 0)[3], -2.f); // the caller's bitmap is not changed
    // min 0, max 0.75: the negative pixel (engine row 1, x 1) is black.
    EXPECT_EQ(rgb[(size_t(1) * 3 + 1) * 3], 0);
    EXPECT_EQ(rgb[(size_t(1) * 3 + 1) * 3 + 2], 0);
    EXPECT_EQ(rgb[2], 65535);
    // Red is 0.25 / 0.75 = 1/3 of the range. Had -2 counted as the minimum, it would be 2.25 /
    // 2.75 instead.
    EXPECT_NEAR(rgb[0], 65535.0 * std::pow(1.0 / 3.0, 1.0 / 2.2), 2.0);
}

TEST_P(Convert, NonFiniteFloatValuesDoNotSpoilTheRange)
{
    Bitmap b = floatBitmap(3, 1, [](int, int x, int) {
        return x == 0 ? std::nanf("") : (x == 1 ? std::numeric_limits<float>::infinity() : 0.5f);
    });
    std::vector<uint16_t> rgb;
    ASSERT_EQ(fromFloat(b.get(), 3, 1, rgb), 0);
    EXPECT_EQ(rgb[0], 0);     // NaN
    EXPECT_EQ(rgb[3], 65535); // infinity
    // The finite pixel must come out as 0.5 does in a constant image, so neither neighbour may
    // shift or widen the range.
    EXPECT_NEAR(rgb[6], 65535.0 * std::pow(0.5, 1.0 / 2.2), 2.0);
}

TEST_P(Convert, HugeFloatValuesKeepTheStartOfTheRangeScan)
{
    // Every value exceeds 100000000, so min stays 100000000.
    Bitmap b = floatBitmap(2, 1, [](int, int x, int) { return x == 0 ? 2.0e8f : 3.0e8f; });
    std::vector<uint16_t> rgb;
    ASSERT_EQ(fromFloat(b.get(), 2, 1, rgb), 0);
    const double add = std::log(std::log(2.0e8) + 1.0);
    // The range is 3e8 - 1e8 = 2e8, so the first pixel sits at (2e8 - 1e8) / 2e8 = 0.5. With the
    // true minimum it would be 0.
    EXPECT_NEAR(rgb[0], 65535.0 * std::pow(0.5, 1.0 / (2.2 + add)), 4.0);
    EXPECT_EQ(rgb[3], 65535);
}

// Every test runs once per count. The tallest bitmap has 7 rows, so a setting of 8 also covers
// having fewer rows than threads.
INSTANTIATE_TEST_SUITE_P(Threads, Convert, ::testing::Values(1, 3, 8));

} // namespace
