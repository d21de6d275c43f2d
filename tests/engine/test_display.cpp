// Display conversions (RGB48 and grey16 to packed 8-bit pictures on the task
// pool) and the preview colour helpers: temperature white point, colour circle,
// clone-stamp colour table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine_fixture.h"

namespace {

// Restores the thread count after a test changed it.
class RuntimeDisplay : public ::testing::Test {
protected:
    // A new fixture object is built for each test, so a thread count set in one test is undone
    // before the next one starts.
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
};

// A small deterministic RGB48 picture.
std::vector<uint16_t> testPicture(int w, int h)
{
    std::vector<uint16_t> px(static_cast<size_t>(w) * h * 3);
    uint32_t s = 12345;
    for (auto& v : px) {
        // The fixed seed gives the same samples on each run, and unsigned arithmetic wraps modulo
        // 2^32 without undefined behaviour. The upper 16 bits are taken because the low bits of
        // such a generator repeat after short periods.
        s = s * 1664525u + 1013904223u;
        v = static_cast<uint16_t>(s >> 16);
    }
    return px;
}

TEST_F(RuntimeDisplay, RGB48PixelsTakeTheirHighBytes)
{
    // 255 separates the two ways of narrowing: its high byte is 0, while rounding 255 x 255 /
    // 65535 would give 1.
    const uint16_t src[6] = {65535, 32768, 255, 0x1234, 0xABCD, 0xFF00};
    uint32_t argb[2] = {};
    MP_UI_ConvertRGB48toARGB8888(2, 1, src, reinterpret_cast<uint8_t*>(argb));
    // As a 32-bit word the pixel reads alpha, red, green, blue from the top byte down, with alpha
    // set to 0xFF: (65535, 32768, 255) becomes FF, FF, 80, 00.
    EXPECT_EQ(argb[0], 0xFFFF8000u);
    EXPECT_EQ(argb[1], 0xFF12ABFFu);

    uint8_t rgb[6] = {};
    MP_UI_ConvertRGB48toRGB888(2, 1, src, rgb);
    const uint8_t expected[6] = {255, 128, 0, 0x12, 0xAB, 0xFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rgb[i], expected[i]);
}

TEST_F(RuntimeDisplay, EveryRowIsConvertedForAnyThreadCount)
{
    // Heights that do not divide evenly, and more threads than rows.
    struct { int w, h, threads; } cases[] = {{7, 385, 6}, {5, 3, 8}, {3, 1, 1}, {9, 100, 7}, {4, 97, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.threads);
        MP_UI_SetIdealThreadCount(c.threads);
        const auto src = testPicture(c.w, c.h);
        // Both outputs hold exactly w x h pixels. An ARGB word left out by a band stays 0 and
        // fails, because the reference has alpha 0xFF for any source value.
        std::vector<uint32_t> argb(static_cast<size_t>(c.w) * c.h, 0);
        std::vector<uint8_t> rgb(static_cast<size_t>(c.w) * c.h * 3, 0);
        MP_UI_ConvertRGB48toARGB8888(c.w, c.h, src.data(), reinterpret_cast<uint8_t*>(argb.data()));
        MP_UI_ConvertRGB48toRGB888(c.w, c.h, src.data(), rgb.data());
        for (size_t i = 0; i < argb.size(); ++i) {
            const uint32_t ref = 0xFF000000u | (uint32_t(src[3 * i] >> 8) << 16) | (uint32_t(src[3 * i + 1] >> 8) << 8) |
                                 uint32_t(src[3 * i + 2] >> 8);
            ASSERT_EQ(argb[i], ref) << "pixel " << i;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(rgb[3 * i + k], src[3 * i + k] >> 8) << "pixel " << i;
        }
    }
}

TEST_F(RuntimeDisplay, NullBuffersAndEmptySizesDoNothing)
{
    const uint16_t src[3] = {1, 2, 3};
    // A nonzero pattern shows a stray write: converting the source (1, 2, 3) would leave
    // 0xFF000000 in the ARGB case and zero bytes in the RGB case.
    uint32_t out = 0x12345678u;
    auto* dst = reinterpret_cast<uint8_t*>(&out);
    MP_UI_ConvertRGB48toARGB8888(1, 1, nullptr, dst);
    MP_UI_ConvertRGB48toARGB8888(0, 1, src, dst);
    MP_UI_ConvertRGB48toARGB8888(1, -1, src, dst);
    MP_UI_ConvertRGB48toARGB8888(1, 1, src, nullptr);
    MP_UI_ConvertRGB48toRGB888(1, 0, src, dst);
    // The window of one pixel is valid here; only the output width of 0 has to stop the call.
    MP_MT_ConvertGrey16toARGB8888(1, 1, 0, 0, 1, 1, 1.0f, 0, 1, src, dst, 0, 256, 256, 256);
    MP_MT_ConvertGrey16toARGB8888(1, 1, 0, 0, 1, 1, 1.0f, 1, 1, nullptr, dst, 0, 256, 256, 256);
    EXPECT_EQ(out, 0x12345678u);
}

// Palette entry of the grey conversion, written out from its rule.
uint32_t paletteEntry(int hi, float gamma, bool alphaFromValue, int mr, int mg, int mb)
{
    // The comparison with the engine is exact, so single precision powf and truncation both
    // matter. A tint factor of 256 is the neutral one: 256 x 255 / 256 = 255, whereas 255 x 255 /
    // 256 = 254.
    const uint32_t v = static_cast<uint32_t>(powf(hi / 255.0f, gamma) * 255.0f);
    const uint32_t a = alphaFromValue ? v : 255;
    return (a << 24) | ((mr * v / 256) << 16) | ((mg * v / 256) << 8) | (mb * v / 256);
}

TEST_F(RuntimeDisplay, GreyWindowThroughGammaAndTintPalette)
{
    const int w = 6, h = 5;
    // The largest sample is 29 x 2200 + 17 = 63817, so nothing wraps. Neighbours lie more than 256
    // apart and differ in their high byte, which lets a window shifted by one pixel show up.
    std::vector<uint16_t> grey(w * h);
    for (int i = 0; i < w * h; ++i)
        grey[i] = static_cast<uint16_t>(i * 2200 + 17);

    struct { int x0, y0, x1, y1; float gamma; int alpha, mr, mg, mb; int threads; } cases[] = {
        {1, 1, 4, 5, 1.0f, 0, 255, 255, 255, 3},     // interior window
        {-3, -2, 99, 99, 2.2f, 1, 255, 128, 0, 4},   // window clamped to the picture
        {0, 0, 6, 5, 0.0f, 0, 200, 100, 50, 7},      // gamma clamped to 0.001
        {2, 3, 3, 4, 0.5f, 1, 255, 255, 255, 1},     // a single pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.x0 << "," << c.y0 << " gamma " << c.gamma);
        MP_UI_SetIdealThreadCount(c.threads);
        // The expected window is cut to the picture in the same way the engine must do it: (-3,
        // -2) to (99, 99) becomes (0, 0) to (6, 5), an output of 6 x 5.
        const int x0 = std::clamp(c.x0, 0, w), x1 = std::clamp(c.x1, 0, w);
        const int y0 = std::clamp(c.y0, 0, h), y1 = std::clamp(c.y1, 0, h);
        const int outW = x1 - x0, outH = y1 - y0;
        std::vector<uint32_t> out(static_cast<size_t>(outW) * outH, 0xDEADBEEFu);
        MP_MT_ConvertGrey16toARGB8888(w, h, c.x0, c.y0, c.x1, c.y1, c.gamma, outW, outH, grey.data(),
                                      reinterpret_cast<uint8_t*>(out.data()), c.alpha, c.mr, c.mg, c.mb);
        // The lower limit matters for black. With an exponent of 0 powf(0, 0) is 1 and entry 0
        // would turn white; with 0.001 it stays 0. The first sample, 17, has the high byte 0 and
        // covers this.
        const float g = std::max(c.gamma, 0.001f);
        // The loops run in picture coordinates, while the output starts at the window's corner,
        // hence the subtraction of x0 and y0 in its index.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ASSERT_EQ(out[(y - y0) * outW + (x - x0)],
                          paletteEntry(grey[y * w + x] >> 8, g, c.alpha != 0, c.mr, c.mg, c.mb))
                    << x << "," << y;
    }
    // The palette keeps full black and full white at gamma 1 without tint.
    uint32_t one = 0;
    // This call is made for the palette it leaves in MP_itemp_table, since the cases above used
    // other gammas and tints. With factors of 255 the white entry would end in FEFEFE.
    MP_MT_ConvertGrey16toARGB8888(w, h, 0, 0, 1, 1, 1.0f, 1, 1, grey.data(), reinterpret_cast<uint8_t*>(&one), 0, 256,
                                  256, 256);
    EXPECT_EQ(static_cast<uint32_t>(MP_itemp_table[0]), 0xFF000000u);
    EXPECT_EQ(static_cast<uint32_t>(MP_itemp_table[255]), 0xFFFFFFFFu);
}

TEST_F(RuntimeDisplay, GreyWindowNeverWritesPastTheOutput)
{
    std::vector<uint16_t> grey(8 * 8, 0xFFFF);
    // The caller's output holds 2 x 2 words; the window asks for 8 x 8.
    std::vector<uint32_t> out(2 * 2 + 1, 0);
    // Alpha follows the value, so a white sample gives 0xFF in all four bytes. Words 0 to 3 belong
    // to the output and the fifth is a guard that must keep its 0.
    MP_MT_ConvertGrey16toARGB8888(8, 8, 0, 0, 8, 8, 1.0f, 2, 2, grey.data(), reinterpret_cast<uint8_t*>(out.data()), 1,
                                  256, 256, 256);
    EXPECT_EQ(out[0], 0xFFFFFFFFu);
    EXPECT_EQ(out[3], 0xFFFFFFFFu);
    EXPECT_EQ(out[4], 0u);
}

TEST(RuntimePreviewColours, TemperatureWhitePoint)
{
    struct { float kelvin, r, g, b; } cases[] = {
        {6500.0f, 1.0f, 0.9977027f, 1.0f},     // red and blue clamp at 255
        {2000.0f, 1.0f, 0.2877766f, 0.0114979f},
        {10000.0f, 0.6406276f, 0.7389256f, 1.0f},
        {500.0f, 0.0f, 0.0f, 0.0f},             // below 800 K red follows the logarithm and clamps at 0
    };
    for (const auto& c : cases) {
        // The start value of -1 lies outside the results' range of 0 to 1, so a channel that is
        // not written fails.
        float r = -1, g = -1, b = -1;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, c.kelvin);
        EXPECT_NEAR(r, c.r, 2e-5) << c.kelvin;
        EXPECT_NEAR(g, c.g, 2e-5) << c.kelvin;
        EXPECT_NEAR(b, c.b, 2e-5) << c.kelvin;
    }
    float g = -1;
    // A caller may ask for a single channel by passing null for the others, and green must match
    // the 2000 K row above.
    MP_UI_GetRGBFromTemperatur(nullptr, &g, nullptr, 2000.0f);
    EXPECT_NEAR(g, 0.2877766f, 2e-5);
}

TEST(RuntimePreviewColours, ColourCircle)
{
    // Saturation grows from 0 at the centre to 1 at radius 0.5 while the value falls from 1 to 0.
    // The point (0.75, 0.5) is halfway out, so both are 0.5 and the channels lie between 0.25 and
    // 0.5.
    struct { float x, y, r, g, b; } cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},      // white centre
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},      // outside the circle
        {1.0f, 0.5f, 0.0f, 0.0f, 0.0f},      // the rim is black
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},  // hue 90, saturation 0.5, value 0.5
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},   // hue 0 points up
    };
    for (const auto& c : cases) {
        float r = -1, g = -1, b = -1;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5) << c.x << "," << c.y;
    }
}

TEST(RuntimePreviewColours, StencilColourDirections)
{
    // The lookup table has to be filled before it is read below.
    MP_StencilSetupTables();
    // The colour depends on the direction of (i, j, k) and hardly on its length: 16,16,16 and
    // 31,31,31 both give 0x93 = 147, about 255 / sqrt(3). The zero vector has no direction and
    // gives black.
    struct { int i, j, k; uint32_t rgb; } cases[] = {
        {0, 0, 0, 0x000000}, {31, 0, 0, 0xFE0000}, {16, 16, 16, 0x939393}, {1, 2, 3, 0x4387CA}, {31, 31, 31, 0x939393},
    };
    // Each index takes five bits, so 1,2,3 is entry 1024 + 64 + 3 = 1091 and 31,31,31 is the entry
    // 32767.
    for (const auto& c : cases)
        EXPECT_EQ(MP_stencil_rgb[c.i * 1024 + c.j * 32 + c.k], c.rgb) << c.i << "," << c.j << "," << c.k;
}
} // namespace
