// Colour pickers and colour scales: circle positions and colours both ways, the
// circle pictures, the temperature scale with its marker and the style field.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_colorpicker.h"

namespace {

uint32_t pack(float r, float g, float b)
{
    return 0xFF000000u | uint32_t(int(255.f * r)) << 16 | uint32_t(int(255.f * g)) << 8 | uint32_t(int(255.f * b));
}

TEST(ColorPicker, CircleColourFindsItsPositionBack)
{
    float r, g, b;
    MP_UI_PostoRGB(&r, &g, &b, 0.5f, 0.25f);
    EXPECT_NEAR(r, 0.5f, 1e-5f);
    EXPECT_NEAR(g, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);
    float x = -1, y = -1;
    MP_UI_RGBtoPos(&x, &y, r, g, b);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.25f);

    // Black lies outside the circle: the first position searched.
    MP_UI_RGBtoPos(&x, &y, 0, 0, 0);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(y, 0.f);
    MP_UI_RGBtoPos(&x, &y, 1, 1, 1);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // Null outputs are skipped.
    MP_UI_RGBtoPos(nullptr, nullptr, 0.2f, 0.3f, 0.4f);
}

TEST(ColorPicker, PositionRoundTripsLandOnTheSameColour)
{
    const float points[][2] = {{0.3f, 0.4f}, {0.62f, 0.71f}, {0.5f, 0.1f}, {0.2f, 0.55f}, {0.75f, 0.5f}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, p[0], p[1]);
        float x, y;
        MP_UI_RGBtoPos(&x, &y, r, g, b);
        float r2, g2, b2;
        MP_UI_PostoRGB(&r2, &g2, &b2, x, y);
        // The 1/256 grid is as close as the search can get.
        EXPECT_NEAR(r2, r, 0.02f);
        EXPECT_NEAR(g2, g, 0.02f);
        EXPECT_NEAR(b2, b, 0.02f);
        EXPECT_NEAR(x, p[0], 0.02f);
        EXPECT_NEAR(y, p[1], 0.02f);
    }
}

TEST(ColorPicker, CirclePicturesFollowThePositionColours)
{
    const int W = 40, H = 30, stride = 45;
    std::vector<uint32_t> pic(size_t(stride) * H, 0x12345678u), grey(size_t(stride) * H, 0x12345678u);
    EXPECT_EQ(MP_UI_argb_paintColorCircle(pic.data(), W, H, stride), 0);
    EXPECT_EQ(MP_UI_argb_paintColorCircleGreyscale(grey.data(), W, H, stride, 0.25f, 0.5f, 0.25f), 0);
    for (int i = 0; i < H; i += 3)
        for (int j = 0; j < W; j += 3) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, float(j) / W, float(i) / H);
            EXPECT_EQ(pic[size_t(i) * stride + j], pack(r, g, b));
            const uint32_t v = uint32_t(int((0.25f * r + 0.5f * g + 0.25f * b) * 255.f));
            EXPECT_EQ(grey[size_t(i) * stride + j], 0xFF000000u | v * 0x010101u);
        }
    EXPECT_EQ(pic[0], 0xFF000000u); // the corner lies outside the circle
    EXPECT_EQ(pic[W], 0x12345678u); // beyond the width the stride's margin stays
    EXPECT_EQ(MP_UI_argb_paintColorCircle(nullptr, W, H, stride), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_argb_paintColorCircleGreyscale(nullptr, W, H, stride, 1, 0, 0), MP_ZEROPOINTER);
}

TEST(ColorPicker, BlackBodyColours)
{
    float r, g, b;
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 6500.f);
    EXPECT_NEAR(r, 1.f, 1e-6f);
    EXPECT_NEAR(g, 0.998f, 2e-3f);
    EXPECT_NEAR(b, 1.f, 1e-6f);
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, 1000.f);
    EXPECT_NEAR(r, 1.f, 1e-6f);
    EXPECT_NEAR(g, 0.07f, 0.01f);
    EXPECT_EQ(b, 0.f);
}

TEST(ColorPicker, TemperatureScaleMarksTheChosenColumn)
{
    const int W = 100, H = 3, stride = 100;
    std::vector<uint32_t> pic(size_t(stride) * H, 0);
    const float t = MP_UI_paintColorTemperatur(pic.data(), W, H, stride, 1000.f, 16500.f, 0.5f);
    EXPECT_FLOAT_EQ(t, 8750.f);
    auto plain = [&](int i, int which) {
        float c[3];
        MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], float(i) / W * (16500.f - 1000.f) + 1000.f);
        for (float& v : c)
            v = which == 0 ? v : which == 1 ? 1.f - v : which == 2 ? (0.7f + v) * 0.5f : (0.3f + v) * 0.5f;
        return pack(c[0], c[1], c[2]);
    };
    // Column: 0 plain, 1 inverted, 2 lighter, 3 darker.
    const std::pair<int, int> columns[] = {{10, 0}, {47, 0}, {48, 2}, {49, 2}, {50, 1}, {51, 3}, {52, 3}, {53, 0}};
    for (auto [col, which] : columns)
        for (int row = 0; row < H; ++row)
            EXPECT_EQ(pic[size_t(row) * stride + col], plain(col, which)) << col << "," << row;

    // A marker beyond the right edge is drawn in the last column; a null picture only returns the value.
    MP_UI_paintColorTemperatur(pic.data(), W, H, stride, 1000.f, 16500.f, 3.f);
    EXPECT_EQ(pic[W - 1], plain(W - 1, 1));
    EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(nullptr, W, H, stride, 1000.f, 2000.f, 0.25f), 1250.f);
}

TEST(ColorPicker, StyleFieldColoursAndMarker)
{
    const int W = 350, H = 150;
    std::vector<uint32_t> pic(size_t(W) * H, 0);
    const int picked = MP_UI_paintStyleColorSelect(pic.data(), W, H, W, 0, 0.f, 0.f);
    EXPECT_EQ(picked, 0x633535);
    // The marker at (0, 0) is cut at the edge: (0, 0) lies inside its 5 x 5 core.
    EXPECT_EQ(pic[0], 0xFFE5E5E5u);
    EXPECT_EQ(pic[3], 0xFF191919u);
    EXPECT_EQ(pic[size_t(3) * W], 0xFF191919u);

    EXPECT_EQ(MP_UI_paintStyleColorSelect(pic.data(), W, H, W, 1, 0.f, 0.f), 0xBD6666);
    // The bottom row is the grey 0.4 x 255 = 102 everywhere (before bright).
    MP_UI_paintStyleColorSelect(pic.data(), W, H, W, 0, 0.5f, 0.5f);
    const uint32_t bottom = pic[size_t(H - 1) * W + 10];
    const int expectedBottom = int((0.4f * float(H - 1) / H + 100.f / 256.f * (1.f - float(H - 1) / H)) * 255.f);
    EXPECT_NEAR(int((bottom >> 16) & 0xFF), expectedBottom, 1);
    // The marker centre is light, its outline dark; the picked colour is the field's own.
    EXPECT_EQ(pic[size_t(75) * W + 175], 0xFFE5E5E5u);
    EXPECT_EQ(pic[size_t(72) * W + 175], 0xFF191919u);

    EXPECT_EQ(MP_UI_paintStyleColorSelect(pic.data(), W, H, W, 0, 1.5f, 0.5f), 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, W, H, W, 0, 0.5f, 0.5f), 0x5F5F5F);
}

TEST(ColorPicker, StyleFieldPositionSearchFindsThePaintedColour)
{
    const int W = 400, H = 100;
    std::vector<uint32_t> pic(size_t(W) * H, 0);
    const float points[][2] = {{0.1f, 0.2f}, {0.5f, 0.5f}, {0.8f, 0.05f}};
    for (const auto& p : points)
        for (int bright : {0, 1}) {
            const int colour = MP_UI_paintStyleColorSelect(pic.data(), W, H, W, bright, p[0], p[1]);
            float x = -1, y = -1;
            MP_UI_getStyleColorSelectPos(W, H, colour, bright, &x, &y);
            // The search compares with value / 256 against colours scaled by 255: close, not exact.
            const int again = MP_UI_paintStyleColorSelect(pic.data(), W, H, W, bright, x, y);
            for (int shift : {16, 8, 0})
                EXPECT_NEAR((again >> shift) & 0xFF, (colour >> shift) & 0xFF, 3) << p[0] << "," << p[1];
        }
    float x = 7, y = 7;
    MP_UI_getStyleColorSelectPos(W, 0, 0x808080, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    MP_UI_getStyleColorSelectPos(W, H, 0x808080, 0, nullptr, &y);
}

} // namespace
