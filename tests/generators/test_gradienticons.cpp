// The gradient picker's preset pictures: 56 names, distinct deterministic
// pictures of two or three colours, and the built theme holding each of them.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>

#include "gradienticons.h"

namespace {

TEST(GradientIcons, NamesCoverTheFiftySixPresetsOnly)
{
    // The name's number is the index plus one, so 8 gives "Gradient09"; -1 and 56 lie just outside
    // the range on either side.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "Gradient01"}, {8, "Gradient09"}, {16, "Gradient17"}, {55, "Gradient56"}, {-1, ""}, {56, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GradientIcons::IconName(c.index), c.name) << c.index;
        // An empty expected name also means a null picture, so one table checks both functions.
        EXPECT_EQ(GradientIcons::GradientPlate(c.index).isNull(), QString(c.name).isEmpty()) << c.index;
    }
}

TEST(GradientIcons, PicturesAreDistinctRepeatableAndShadeTheirColours)
{
    QSet<QByteArray> seen;
    for (int i = 0; i < GradientIcons::kCount; ++i) {
        const QImage plate = GradientIcons::GradientPlate(i);
        // Stops the test here on a wrong size, since the loops below read fixed 16 by 16
        // coordinates.
        ASSERT_EQ(plate.size(), QSize(16, 16)) << i;
        EXPECT_EQ(plate, GradientIcons::GradientPlate(i)) << i;
        QSet<QRgb> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                colours.insert(plate.pixel(x, y));
        // Two or three flat colours would give at most 3 values, so a fourth proves blended
        // shades.
        EXPECT_GE(colours.size(), 4) << "a gradient, not a swatch: " << i;
        // The byte array copies the pixels, so the entry outlives this pass's image.
        seen.insert(QByteArray(reinterpret_cast<const char*>(plate.constBits()), int(plate.sizeInBytes())));
    }
    // Identical pictures collapse into one entry and leave the set short.
    EXPECT_EQ(seen.size(), GradientIcons::kCount);
}

TEST(GradientIcons, TheBuiltThemeHoldsEveryPreset)
{
    for (int i = 0; i < GradientIcons::kCount; ++i) {
        const QImage built(QString(NOCTARO_GENERATED_THEME_DIR "/16x16/%1.png").arg(GradientIcons::IconName(i)));
        // Image equality also compares the pixel format, which the PNG reader picks itself, hence
        // the conversion.
        EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32), GradientIcons::GradientPlate(i)) << i;
    }
}

} // namespace
