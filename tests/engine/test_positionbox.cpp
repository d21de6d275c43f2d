// The pickers' pictures: the sun has no cross, the plain position has its 9 x 9
// marker, an identity curve shows the thumbnail at about half its luminance,
// the colour mode paints quarter diamonds in the corners, and a direction of
// two equal points draws its markers only. The brush cursor is cached by its
// keys and takes its alpha from type and strength.
#include "engine/MP_calc.h"
#include "engine/views/MP_positionbox.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kSide = 100;
constexpr int kBg = 0x2E00;

struct Picture {
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kSide) * kSide, 0);
    uint32_t at(int x, int y) const { return px[size_t(y) * kSide + size_t(x)]; }
    int Count(uint32_t colour, int x0, int x1, int y) const
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += at(x, y) == colour ? 1 : 0;
        return n;
    }
};

enum Mode { kPosition, kDirection, kTriangle, kCurve, kColour };

int Draw(Picture& p, const float* values, Mode mode, int style = 0, const unsigned short* image = nullptr,
         int imgSide = 0)
{
    return MP_UI_positionBox(imgSide, imgSide, image, kSide, kSide, p.px.data(), values, kBg, kBg, kBg, image ? 0 : 1,
                             image ? 1 : 0, mode == kPosition, mode == kDirection, mode == kTriangle, mode == kCurve,
                             mode == kColour, style, 0, 1);
}

TEST(PositionBox, SunHasNoCrossAndThePlainPositionItsMarker)
{
    const float centre[2] = {0.5f, 0.5f};
    Picture plain, sun;
    ASSERT_EQ(Draw(plain, centre, kPosition, 0), 0);
    ASSERT_EQ(Draw(sun, centre, kPosition, 1), 0);
    EXPECT_EQ(plain.at(50, 50), 0xFFFFFFFFu);
    EXPECT_EQ(plain.at(54, 54), 0xFF3F3F3Fu);  // the marker's outline, radius 4
    EXPECT_EQ(plain.at(50, 42), 0xFFFFFFFFu);  // the cross's top
    EXPECT_NE(sun.at(54, 54), 0xFF3F3F3Fu);
    EXPECT_NE(sun.at(50, 42), 0xFFFFFFFFu);
    EXPECT_EQ(sun.at(50, 50 + 12), 0xFFFFFF00u);  // a yellow ray below the point
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, kSide, kSide, nullptr, centre, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1),
              -2);
}

TEST(PositionBox, IdentityCurveShowsTheThumbnailAtAboutHalfItsLuminance)
{
    float saved[3];
    MP_UI_GetLuminanzConvRGB(&saved[0], &saved[1], &saved[2]);
    MP_UI_SetLuminanzConvRGB(0.0f, 1.0f, 0.0f);
    const float identity[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    const int imgSide = 50;
    std::vector<unsigned short> image(size_t(imgSide) * imgSide * 3, 40000);
    Picture p;
    ASSERT_EQ(Draw(p, identity, kCurve, 0, image.data(), imgSide), 0);
    MP_UI_SetLuminanzConvRGB(saved[0], saved[1], saved[2]);
    const uint32_t half = (40000u / 2) >> 8;
    const uint32_t grey = p.at(30, 10) & 0xFF;
    EXPECT_NEAR(double(grey), double(half), 1.0);
    EXPECT_EQ(p.at(30, 10), 0xFF000000u | grey * 0x010101u);
    // The gradient bar: its separator row, and a white (kind 0) column near the right end.
    const uint32_t last = uint32_t((255 * int(float(kSide - 1) / float(kSide) * 65535.0f)) >> 8) >> 8;
    EXPECT_EQ(p.at(kSide - 1, kSide - 1) & 0xFF, last);
    EXPECT_NE(p.at(kSide - 1, kSide - 12), p.at(kSide - 1, kSide - 1));
}

TEST(PositionBox, ColourModePaintsQuarterDiamondsInTheCorners)
{
    const float values[5] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f};
    Picture p;
    ASSERT_EQ(Draw(p, values, kColour), 0);
    const uint32_t red = 0xFFFF0000u;
    for (int k = 0; k <= 30; ++k) {
        ASSERT_EQ(p.Count(red, 0, 40, k), 31 - k) << "top left, row " << k;
        ASSERT_EQ(p.Count(red, kSide - 40, kSide, k), 30 - k) << "top right, row " << k;
    }
    EXPECT_EQ(p.Count(red, 0, 40, 31), 0);
    EXPECT_EQ(p.Count(red, 0, 40, kSide - 30), 1);  // the bottom corners have 30 rows
    EXPECT_EQ(p.Count(red, 0, 40, kSide - 31), 0);
}

TEST(PositionBox, DirectionOfTwoEqualPointsDrawsItsMarkersOnly)
{
    const float same[4] = {0.3f, 0.3f, 0.3f, 0.3f}, apart[4] = {0.3f, 0.3f, 0.6f, 0.3f};
    Picture lone, line;
    ASSERT_EQ(Draw(lone, same, kDirection), 0);
    ASSERT_EQ(Draw(line, apart, kDirection), 0);
    const uint32_t grey = 0xFFCBCBCBu;  // 52000
    EXPECT_EQ(lone.Count(grey, 0, kSide, 30), 0);
    EXPECT_EQ(lone.at(30, 30), 0xFFFFFFFFu);
    EXPECT_GT(line.Count(grey, 0, kSide, 30), 50);  // extended across the whole box
}

struct Brush {
    int type;
    float strength;
    int x, y;
    uint32_t alpha;
} const kBrushes[] = {
    {2, 1.0f, 3, 100, 16},     // flat: uniform
    {0, 4.0f, 64, 64, 124},    // circle: 31 x 4 in the centre
    {0, 4.0f, 64, 1, 4},       // its rim
    {1, 1.0f, 64, 64, 32},     // square pyramid, centre
    {4, 1.0f, 64, 20, 0},      // horizontal bar: outside its rows
};

TEST(Brush, AlphaByTypeAndStrengthAndTheCache)
{
    const int saved = MP_UI_GetBrushTypeMode();
    for (const Brush& b : kBrushes) {
        MP_UI_SetBrushTypeMode(b.type);
        MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, b.strength);
        ASSERT_NE(MP_Brush_buffer, nullptr);
        const auto* picture = reinterpret_cast<const uint32_t*>(MP_Brush_buffer);
        const uint32_t pixel = picture[size_t(b.y) * 129 + size_t(b.x)];
        EXPECT_EQ(pixel >> 24, b.alpha) << b.type << " at " << b.x << "," << b.y;
        EXPECT_EQ(pixel & 0xFFFFFFu, 0x0A141Eu) << b.type;
    }
    // Outside the circle nothing at all; the same keys keep the same picture.
    MP_UI_SetBrushTypeMode(0);
    MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 4.0f);
    const uint8_t* cached = MP_Brush_buffer;
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(cached)[0], 0u);
    MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 4.0f);
    EXPECT_EQ(MP_Brush_buffer, cached);
    MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 31, 4.0f);
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(MP_Brush_buffer)[64 * 129 + 64] & 0xFFu, 31u);
    MP_UI_SetBrushTypeMode(saved);
}

} // namespace
