// Conversion of every FreeImage pixel type to the 16-bit RGB document layout,
// single- and multi-threaded, and a photo's Load/Prepare road.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "model/cexposure.h"
#include "model/loading_fixtures.h"
#include "pipeline/rawdevelopmentoptions.h"

using fixtures::At;

namespace {

// Each test in this fixture runs twice. The bool parameter goes to the converter as its last
// argument, false for the single-threaded road and true for the multi-threaded one. Tests build a
// FreeImage bitmap, pass it through Convert and compare the returned samples with the bitmap
// itself or with a formula.
class Conversion : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { fixtures::InitEngine(); }
    // The bitmap stays with the caller, who reads it for the expected values and unloads it
    // afterwards. Without an ok pointer the converter's result is dropped and the samples alone
    // decide the test.
    std::vector<unsigned short> Convert(FIBITMAP* b, bool* ok = nullptr)
    {
        // The prefill marks samples the converter did not write. Its low byte is not zero, so it
        // can never equal an 8-bit value times 256. The cast to size_t comes first so that the
        // whole product is formed in that type.
        std::vector<unsigned short> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3, 0xABCD);
        const bool done = CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), GetParam());
        if (ok)
            *ok = done;
        return out;
    }
};

// Top-down pixel (x, y) of a bitmap as bytes.
const BYTE* Pixel8(FIBITMAP* b, unsigned x, unsigned y)
{
    // FreeImage stores the bottom row first, so the row counted from the top has to be turned
    // round: in a bitmap of 5 rows, y = 0 reads scanline 4. The pixel step is in whole bytes, 1
    // for 8 bits, 3 for 24 and 4 for 32. Below 8 bits it would be 0, so this helper cannot address
    // such bitmaps.
    return FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b) - 1 - y)) + x * (FreeImage_GetBPP(b) / 8);
}

TEST_P(Conversion, EightBitIsValueTimes256TopDown)
{
    // Odd width: the rows have padding that must not be read as pixels.
    for (bool alpha : {false, true}) {
        // At 24 bits a row of 7 pixels takes 21 bytes and is padded to 24, because FreeImage
        // aligns rows to four bytes. At 32 bits it takes 28 and needs no padding, so the pass
        // without alpha is the one that tests the skipping.
        FIBITMAP* b = fixtures::MakeBitmap8(7, 5, fixtures::Gradient(7, 5), alpha);
        const auto out = Convert(b);
        for (unsigned y = 0; y < 5; ++y)
            for (unsigned x = 0; x < 7; ++x) {
                const BYTE* p = Pixel8(b, x, y);
                // The FI_RGBA constants give the byte position of a channel, which depends on the
                // platform's byte order, while the output is red, green, blue. A byte of 200
                // becomes 51200.
                EXPECT_EQ(At(out.data(), 7, x, y, 0), p[FI_RGBA_RED] << 8);
                EXPECT_EQ(At(out.data(), 7, x, y, 1), p[FI_RGBA_GREEN] << 8);
                EXPECT_EQ(At(out.data(), 7, x, y, 2), p[FI_RGBA_BLUE] << 8);
            }
        FreeImage_Unload(b);
    }
    // White is 65280, not 65535.
    FIBITMAP* white = fixtures::MakeBitmap8(3, 2, [](unsigned, unsigned, float c[3]) { c[0] = c[1] = c[2] = 1; });
    const auto out = Convert(white);
    EXPECT_EQ(out[0], 65280);
    // The last sample is checked as well as the first, so a conversion that stops early shows up
    // as the prefill value.
    EXPECT_EQ(out.back(), 65280);
    FreeImage_Unload(white);
}

TEST_P(Conversion, SixteenBitTypesCopyUnchanged)
{
    const unsigned w = 5, h = 4;
    const auto pattern = fixtures::Gradient(w, h);
    for (bool alpha : {false, true}) {
        FIBITMAP* b = fixtures::MakeRGB16(w, h, pattern, alpha);
        const auto out = Convert(b);
        for (unsigned y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(b, int(h - 1 - y)));
            // FreeImage keeps 16-bit colour samples in red, green, blue order, so c indexes them
            // directly, unlike the 8-bit case. With alpha a pixel spans four samples: pixel 2
            // starts at sample 8 instead of 6, and the fourth sample must not reach the output.
            for (unsigned x = 0; x < w; ++x)
                for (unsigned c = 0; c < 3; ++c)
                    EXPECT_EQ(At(out.data(), w, x, y, c), row[x * (alpha ? 4 : 3) + c]) << x << "," << y;
        }
        FreeImage_Unload(b);
    }
    // A grey bitmap has one sample per pixel, which must appear unchanged in all three output
    // channels.
    FIBITMAP* grey = fixtures::MakeGrey16(w, h, pattern);
    const auto out = Convert(grey);
    for (unsigned y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(grey, int(h - 1 - y)));
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                EXPECT_EQ(At(out.data(), w, x, y, c), row[x]);
    }
    FreeImage_Unload(grey);
}

TEST_P(Conversion, FloatGreyAndRGBAFAreNormalisedToTheirRange)
{
    // Values 2..4 (range 2 > 1): exponent 1 / (gamma + ln(ln 2 + 1)).
    const auto ramp = [](unsigned x, unsigned, float c[3]) { c[0] = c[1] = c[2] = float(x) / 4.0f; };
    // ln 2 is 0.693, ln 1.693 is 0.527, so the exponent is 1 / 2.727 or about 0.367. The middle
    // column, halfway through the range, then becomes 0.5 to the power 0.367, about 0.776, or
    // roughly 50824 of 65535.
    const float exponent = 1.0f / (2.2f + std::log(std::log(2.0f) + 1.0f));
    // Three-channel floats are left out here because their result depends on the threading
    // parameter; RGBFFollowsTheThreadingRoad covers them.
    for (int channels : {1, 4}) {
        // The ramp gives 0, 0.25, 0.5, 0.75 and 1, which the fixture spreads over 2 to 4. Column 0
        // is therefore the minimum, column 2 the value 3 and column 4 the maximum.
        FIBITMAP* b = fixtures::MakeFloat(5, 2, ramp, channels, 2.0f, 4.0f);
        const auto out = Convert(b);
        EXPECT_EQ(At(out.data(), 5, 0, 0, 0), 0);
        EXPECT_EQ(At(out.data(), 5, 4, 1, 2), 65535);
        // One unit of tolerance absorbs the difference between the float expectation and the
        // integer sample.
        EXPECT_NEAR(At(out.data(), 5, 2, 0, 1), std::pow(0.5f, exponent) * 65535.0f, 1.0);
        EXPECT_EQ(At(out.data(), 5, 2, 0, 0), At(out.data(), 5, 2, 0, 2));
        FreeImage_Unload(b);
    }
}

// At a range of exactly 1 the logarithmic exponent also comes to 1 / 2.2, so the two rules meet
// there without a jump. Below that the logarithmic form cannot serve, because ln(range) + 1
// reaches zero at a range of 1/e and its own logarithm is then undefined.
TEST_P(Conversion, FloatRangeOfAtMostOneUsesOneOverGamma)
{
    const auto ramp = [](unsigned x, unsigned, float c[3]) { c[0] = c[1] = c[2] = float(x) / 4.0f; };
    FIBITMAP* b = fixtures::MakeFloat(5, 1, ramp, 1, 0.0f, 1.0f);
    const auto out = Convert(b);
    // 0.25 to the power 1 / 2.2 is about 0.5325, which gives roughly 34899.
    EXPECT_NEAR(At(out.data(), 5, 1, 0, 0), std::pow(0.25f, 1.0f / 2.2f) * 65535.0f, 1.0);
    FreeImage_Unload(b);
}

// For RGBF the two roads use different formulas, and this test pins both. The same pixel of value
// 2.0 becomes 0 when the range is normalised and full scale when only gamma is applied. Merging
// the roads would change the output of one of them.
TEST_P(Conversion, RGBFFollowsTheThreadingRoad)
{
    const auto ramp = [](unsigned x, unsigned, float c[3]) { c[0] = c[1] = c[2] = float(x) / 4.0f; };
    FIBITMAP* b = fixtures::MakeFloat(5, 1, ramp, 3, 2.0f, 4.0f);
    const auto out = Convert(b);
    if (GetParam()) {
        EXPECT_EQ(out[0], 0); // normalised: the minimum maps to 0
        EXPECT_EQ(At(out.data(), 5, 4, 0, 0), 65535);
    } else {
        EXPECT_EQ(out[0], 65535); // gamma only: 2.0 is beyond full scale
    }
    FreeImage_Unload(b);
}

TEST_P(Conversion, NaNAndInfinityGiveDefinedSamples)
{
    // With a single row, scanline 0 is the top and the bottom row at once. Samples 0, 3 and 6 are
    // the red ones of the first three pixels, so the same indexes fit the source row and the
    // output.
    FIBITMAP* b = fixtures::MakeFloat(4, 1, [](unsigned x, unsigned, float c[3]) { c[0] = c[1] = c[2] = float(x); },
                                      3, 0.0f, 1.0f);
    auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(b, 0));
    row[0] = std::nanf("");
    row[3] = INFINITY;
    row[6] = -INFINITY;
    const auto out = Convert(b);
    // Casting NaN or an infinity to an integer type is undefined in C++, so these results need
    // explicit handling before the cast. NaN becomes 0 and the infinities become the two ends of
    // the scale, on both threading roads.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[6], 0);
    FreeImage_Unload(b);
}

TEST_P(Conversion, TypesWithoutABranchAreConvertedNotLeftBlack)
{
    struct Case {
        FREE_IMAGE_TYPE type;
        const char* name;
    };
    for (Case c : {Case{FIT_INT16, "int16"}, Case{FIT_UINT32, "uint32"}, Case{FIT_INT32, "int32"},
                   Case{FIT_DOUBLE, "double"}}) {
        FIBITMAP* b = FreeImage_AllocateT(c.type, 4, 2);
        for (unsigned y = 0; y < 2; ++y) {
            // Both rows get the same values, so the bottom-up storage order does not matter here.
            BYTE* row = FreeImage_GetScanLine(b, int(y));
            for (unsigned x = 0; x < 4; ++x) {
                // The values are 100, 110, 120 and 130, which int16, the narrowest type in the
                // list, holds exactly.
                const double v = 10.0 * x + 100.0;
                switch (c.type) {
                case FIT_INT16: reinterpret_cast<int16_t*>(row)[x] = int16_t(v); break;
                case FIT_UINT32: reinterpret_cast<uint32_t*>(row)[x] = uint32_t(v); break;
                case FIT_INT32: reinterpret_cast<int32_t*>(row)[x] = int32_t(v); break;
                default: reinterpret_cast<double*>(row)[x] = v; break;
                }
            }
        }
        bool ok = false;
        // An untouched buffer would hold the prefill in all columns, so the strict comparison
        // between the left and right column fails for that too, not only for a black result.
        const auto out = Convert(b, &ok);
        EXPECT_TRUE(ok) << c.name;
        // Brighter to the right, grey, and not black.
        EXPECT_LT(At(out.data(), 4, 0, 0, 0), At(out.data(), 4, 3, 0, 0)) << c.name;
        EXPECT_GT(At(out.data(), 4, 3, 0, 0), 0) << c.name;
        EXPECT_EQ(At(out.data(), 4, 3, 0, 0), At(out.data(), 4, 3, 0, 1)) << c.name;
        FreeImage_Unload(b);
    }
}

TEST_P(Conversion, PaletteAndLowDepthBitmapsGoThroughTwentyFourBits)
{
    FIBITMAP* pal = fixtures::MakePalette(6, 3, fixtures::Gradient(6, 3));
    const auto out = Convert(pal);
    for (unsigned x = 0; x < 6; ++x) {
        // A palette bitmap has 8 bits per pixel, so Pixel8 steps one byte and yields an index, not
        // a colour. The palette belongs to the bitmap and has to be read before the unload below.
        const BYTE index = *Pixel8(pal, x, 1);
        const RGBQUAD colour = FreeImage_GetPalette(pal)[index];
        EXPECT_EQ(At(out.data(), 6, x, 1, 0), colour.rgbRed << 8);
        EXPECT_EQ(At(out.data(), 6, x, 1, 1), colour.rgbGreen << 8);
        EXPECT_EQ(At(out.data(), 6, x, 1, 2), colour.rgbBlue << 8);
    }
    FreeImage_Unload(pal);
    // 16 bits per pixel (5-6-5) and 1 bit per pixel: odd depths are read through a copy.
    FIBITMAP* rgb = fixtures::MakeBitmap8(9, 3, fixtures::Gradient(9, 3));
    // Both reduced bitmaps are made before the loop starts, and each is unloaded at the end of its
    // own pass. Their pixels are packed within or below a byte, so the expected values come from
    // FreeImage's own 24-bit expansion.
    for (FIBITMAP* low : {FreeImage_ConvertTo16Bits565(rgb), FreeImage_Threshold(rgb, 128)}) {
        ASSERT_NE(low, nullptr);
        FIBITMAP* reference = FreeImage_ConvertTo24Bits(low);
        bool ok = false;
        const auto got = Convert(low, &ok);
        EXPECT_TRUE(ok);
        for (unsigned x = 0; x < 9; ++x)
            EXPECT_EQ(At(got.data(), 9, x, 0, 0), Pixel8(reference, x, 0)[FI_RGBA_RED] << 8);
        FreeImage_Unload(reference);
        FreeImage_Unload(low);
    }
    FreeImage_Unload(rgb);
}

TEST_P(Conversion, RefusesWhatItCannotConvert)
{
    fixtures::TempFolder dir;
    FIBITMAP* source = fixtures::MakeBitmap8(8, 8, fixtures::Gradient(8, 8));
    ASSERT_TRUE(fixtures::Save(source, dir.path("h.png"), FIF_PNG));
    FreeImage_Unload(source);
    // Loading with this flag gives a bitmap that knows its size and type but has no pixel data.
    // The converter cannot recognise it by its dimensions, which are a valid 8 x 8.
    FIBITMAP* header = FreeImage_Load(FIF_PNG, dir.path("h.png").toUtf8().constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    // The 7 is a marker: after a refusal the caller's buffer must not have been written.
    std::vector<unsigned short> out(8 * 8 * 3, 7);
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(header, out.data(), GetParam()));
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(nullptr, out.data(), GetParam()));
    EXPECT_EQ(out[0], 7);
    FreeImage_Unload(header);
}

// The name generator makes the two runs readable in the test list, ending in /single and /multi.
INSTANTIATE_TEST_SUITE_P(Threads, Conversion, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "multi" : "single"; });

// RGBF is missing from the list because its roads differ on purpose. The two float bitmaps have
// nominal ranges of 9.5 and 0.6, one on each side of the limit of 1 that selects the exponent, and
// the first also starts below zero.
TEST(ConversionAgreement, SingleAndMultiThreadedAgreeWhereTheyShareAFormula)
{
    fixtures::InitEngine();
    const unsigned w = 33, h = 17;
    for (FIBITMAP* b : {fixtures::MakeBitmap8(w, h, fixtures::Gradient(w, h)),
                        fixtures::MakeBitmap8(w, h, fixtures::Gradient(w, h), true),
                        fixtures::MakeRGB16(w, h, fixtures::Gradient(w, h)),
                        fixtures::MakeFloat(w, h, fixtures::Gradient(w, h), 1, -0.5f, 9.0f),
                        fixtures::MakeFloat(w, h, fixtures::Gradient(w, h), 4, 0.1f, 0.7f)}) {
        std::vector<unsigned short> a(w * h * 3), m(w * h * 3);
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, a.data(), false));
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, m.data(), true));
        EXPECT_EQ(a, m);
        FreeImage_Unload(b);
    }
}

// The name is what follows the last slash or the last backslash, whichever leaves less text. For
// /mixed\dir/name.png the backslash leaves dir/name.png and the slash leaves name.png, so the
// latter wins. Without any separator the whole text is the name.
TEST(ExposureFileName, ShorterCandidateWins)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {{"/a/b/photo.jpg", "photo.jpg"}, {"C:\\x\\y\\z.tif", "z.tif"}, {"plain.png", "plain.png"},
                 {"/mixed\\dir/name.png", "name.png"}, {"C:\\dir/sub\\n.jpg", "n.jpg"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CExposure::ExtractFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

// The development options are global, so they are put back to their defaults before each test. The
// recorder is a member, so each test starts with a new one and counts only its own messages.
class ExposureLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    }
    fixtures::RecordingProgress progress;
};

TEST_F(ExposureLoad, NullBitmapReportsAndChangesNothing)
{
    CExposure e;
    // The message carries the bare file name, not the path. The members must keep their initial
    // state: 0xFFFFFFFF is the width before a successful Load, and isNull, unlike isEmpty, would
    // also notice an empty path having been stored.
    EXPECT_FALSE(e.Load(QStringLiteral("/some/where/gone.jpg"), nullptr));
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("gone.jpg: Datei konnte nicht geladen werden.")), 1);
    EXPECT_TRUE(e.m_strFilePath.isNull());
    EXPECT_EQ(e.m_uiWidth, 0xFFFFFFFFu);
}

TEST_F(ExposureLoad, PrepareFillsFullPreviewAndLuminance)
{
    // The preview limit is engine-wide and has to be set before Load, which already works out the
    // preview size.
    MP_UI_SetPreviewSize(0.1f); // 400 x 300 = 0.12 MP -> a smaller preview
    FIBITMAP* b = fixtures::MakeBitmap8(400, 300, fixtures::Gradient(400, 300));
    CExposure e;
    ASSERT_TRUE(e.Load(QStringLiteral("/x/grad.png"), b));
    EXPECT_EQ(e.m_strFileName, QStringLiteral("grad.png"));
    EXPECT_EQ(e.m_uiWidth, 400u);
    EXPECT_LT(e.m_uiPreviewWidth, 400u);
    EXPECT_LE(e.m_uiPreviewWidth * e.m_uiPreviewHeight, 100000u);
    std::vector<unsigned short> expected(400 * 300 * 3);
    // The reference has to be made while the test still owns the bitmap, as b must not be used
    // once Prepare has been called.
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, expected.data(), false));
    ASSERT_TRUE(e.Prepare(b, -1.0f)); // takes the bitmap over
    EXPECT_EQ(0, std::memcmp(e.m_pusBuffer, expected.data(), expected.size() * 2));
    EXPECT_FLOAT_EQ(e.m_fAvgLuminance, MP_UI_GetAverageLuminance(expected.data(), 400, 300));
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f); // no RAW estimate: not re-exposed
    // The preview is the scaled image: its top-left corner is dark, its right edge red.
    EXPECT_LT(At(e.m_pusPreviewBuffer, e.m_uiPreviewWidth, 0, 0, 0), 2000);
    // Both limits leave room for the resampling; pure red would be 65280.
    EXPECT_GT(At(e.m_pusPreviewBuffer, e.m_uiPreviewWidth, e.m_uiPreviewWidth - 1, 0, 0), 60000);
}

TEST_F(ExposureLoad, RawEstimateReExposesTowardsThePreview)
{
    FIBITMAP* b = fixtures::MakeBitmap8(300, 260, [](unsigned, unsigned, float c[3]) { c[0] = c[1] = c[2] = 0.1f; });
    CExposure e;
    ASSERT_TRUE(e.Load(QStringLiteral("dark.cr2"), b));
    // A positive estimate brightens the pixels of this 0.1 grey picture, so its average luminance
    // rises above 0.2. The exposure setting itself stays at its neutral 0.5.
    ASSERT_TRUE(e.Prepare(b, 0.6f));
    EXPECT_GT(e.m_fAvgLuminance, 0.2f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
}

TEST_F(ExposureLoad, PaintedManualMapSurvivesReconversion)
{
    CExposure e;
    FIBITMAP* b = fixtures::MakeBitmap8(260, 260, fixtures::Gradient(260, 260));
    ASSERT_TRUE(e.Load(QStringLiteral("a.png"), b));
    // Prepare consumes the bitmap it is given, so it gets a clone and b remains available for the
    // second conversion.
    ASSERT_TRUE(e.Prepare(FreeImage_Clone(b), -1.0f));
    e.m_psMWeightmap[123] = -456;
    e.m_psMWeightmapPreview[7] = 321;
    FIBITMAP* again = FreeImage_Clone(b);
    // ConvertToExposure takes the pointer by reference, releases the bitmap and sets the pointer
    // to null. The manual maps hold the user's strokes, so a second conversion must not clear
    // them.
    ASSERT_TRUE(e.ConvertToExposure(again, -1.0f));
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(e.m_psMWeightmap[123], -456);
    EXPECT_EQ(e.m_psMWeightmapPreview[7], 321);
    FreeImage_Unload(b);
}

// Buffers and maps come zeroed from their allocation, not cleared afterwards; a
// manual map that existed before the first creation holds whatever was there and
// is cleared once, and one painted after that keeps its strokes.
TEST_F(ExposureLoad, NewBuffersAndMapsAreZeroAndAnOldManualMapIsClearedOnce)
{
    CExposure e;
    // CreateBuffer takes its sizes from these members. They are set by hand because no Load runs
    // here.
    e.m_uiWidth = 300;
    e.m_uiHeight = 200;
    e.m_uiPreviewWidth = 150;
    e.m_uiPreviewHeight = 100;
    const size_t full = 300 * 200, preview = 150 * 100;
    // The object takes over this block, so the test does not free it. Filling it with 0x7F makes
    // each entry 32639, which shows up if the clearing is skipped.
    e.m_psMWeightmap = static_cast<short*>(std::malloc(full * 2));
    std::memset(e.m_psMWeightmap, 0x7F, full * 2);
    // A null pointer counts as not zeroed, so a buffer that was not allocated fails the
    // expectation instead of crashing the test.
    const auto zero = [](const void* p, size_t bytes) {
        const auto* b = static_cast<const unsigned char*>(p);
        return p && std::all_of(b, b + bytes, [](unsigned char c) { return c == 0; });
    };
    ASSERT_TRUE(e.CreateBuffer());
    // Sizes are in bytes: 6 per pixel for three 16-bit channels, 2 per pixel for a map.
    EXPECT_TRUE(zero(e.m_pusBuffer, full * 6));
    EXPECT_TRUE(zero(e.m_pusPreviewBuffer, preview * 6));
    EXPECT_TRUE(zero(e.m_pusAWeightmap, full * 2));
    EXPECT_TRUE(zero(e.m_psMWeightmap, full * 2));
    EXPECT_TRUE(zero(e.m_pusAWeightmapPreview, preview * 2));
    EXPECT_TRUE(zero(e.m_psMWeightmapPreview, preview * 2));

    // Marks are left in three buffers, two of them in the very last element. The second
    // CreateBuffer must keep the manual one and hand back zeros for the other two.
    e.m_psMWeightmap[full - 1] = -77;
    e.m_pusAWeightmap[5] = 9;
    e.m_pusBuffer[full * 3 - 1] = 1234;
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(e.m_psMWeightmap[full - 1], -77);
    EXPECT_TRUE(zero(e.m_pusAWeightmap, full * 2));
    EXPECT_TRUE(zero(e.m_pusBuffer, full * 6));
}

TEST_F(ExposureLoad, ABitmapOfAnotherSizeIsRefusedNotOverread)
{
    CExposure e;
    FIBITMAP* small = fixtures::MakeBitmap8(260, 260, fixtures::Gradient(260, 260));
    // Load fixes the dimensions and keeps no hold on the bitmap, which can be unloaded before
    // Prepare. The buffers are meant for 67600 pixels while the second bitmap has 90000, so
    // Prepare has to compare sizes before it converts.
    ASSERT_TRUE(e.Load(QStringLiteral("a.png"), small));
    FreeImage_Unload(small);
    FIBITMAP* larger = fixtures::MakeBitmap8(300, 300, fixtures::Gradient(300, 300));
    EXPECT_FALSE(e.Prepare(larger, -1.0f));
}

TEST_F(ExposureLoad, ABitmapWithoutPixelsIsRefusedWithAMessage)
{
    fixtures::TempFolder dir;
    FIBITMAP* source = fixtures::MakeBitmap8(260, 260, fixtures::Gradient(260, 260));
    ASSERT_TRUE(fixtures::Save(source, dir.path("h.png"), FIF_PNG));
    FreeImage_Unload(source);
    FIBITMAP* header = FreeImage_Load(FIF_PNG, dir.path("h.png").toUtf8().constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    CExposure e;
    // Load succeeds because it needs only the dimensions. The missing pixels are noticed in
    // Prepare, which reports the same text as a file that could not be opened.
    ASSERT_TRUE(e.Load(QStringLiteral("/x/header.png"), header));
    EXPECT_FALSE(e.Prepare(header, -1.0f)); // released by Prepare
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("header.png: Datei konnte nicht geladen werden.")), 1);
}

TEST_F(ExposureLoad, AlignmentLeavesThePreviewToBeRebuilt)
{
    ImageLoading::RawDevelopmentOptions().alignmentGroup = true;
    ImageLoading::RawDevelopmentOptions().alignmentDisplacement = true;
    MP_UI_SetPreviewSize(0.1f);
    // The picture is white, so a zero in the preview can only mean that it was not filled, while
    // the full buffer already holds 65280.
    FIBITMAP* b = fixtures::MakeBitmap8(400, 300, [](unsigned, unsigned, float c[3]) { c[0] = c[1] = c[2] = 1.0f; });
    CExposure e;
    ASSERT_TRUE(e.Load(QStringLiteral("a.png"), b));
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    EXPECT_EQ(e.m_pusPreviewBuffer[0], 0);
    EXPECT_EQ(e.m_pusBuffer[0], 65280);
    // The options outlive this test, and suites that do not reset them would otherwise run with
    // alignment switched on.
    ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
}

} // namespace
