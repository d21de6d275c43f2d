// The central preview's rule tables: zoom steps, wheel, fit, scroll position,
// remaining-time and progress texts, overview and magnifier conditions.
#include "views/hdrimagepreview.h"
#include "views/previewlabel.h"

#include <gtest/gtest.h>

// The buttons move to the next multiple of 25 in their direction, not by 25: 130 goes up to 150
// and down to 125. The ends are 5 and 1000, so 25 steps down to 5 and 990 steps up to 1000.
TEST(PreviewZoomRules, ButtonSteps)
{
    struct {
        int z, in, out;
    } cases[] = {{25, 50, 5}, {5, 25, 5}, {990, 1000, 975}, {1000, 1000, 975}, {130, 150, 125},
                 {100, 125, 75}, {6, 25, 5}, {999, 1000, 975}};
    for (auto c : cases) {
        EXPECT_EQ(PreviewZoom::ZoomIn(c.z), c.in) << c.z;
        EXPECT_EQ(PreviewZoom::ZoomOut(c.z), c.out) << c.z;
    }
}

// One notch changes the zoom by a tenth, rounded to a whole percent: 11 down gives 9.9 and so 10,
// and 5 up gives 6. A delta of 240 still counts as one step and 60 as none. Results stay within 5
// to 1000.
TEST(PreviewZoomRules, WheelSteps)
{
    struct {
        int z, delta, result;
    } cases[] = {{100, 120, 110}, {100, -120, 90}, {5, -120, 5}, {5, 120, 6},   {1000, 120, 1000},
                 {100, 240, 110}, {100, 60, 100},  {10, 120, 11}, {11, -120, 10}, {999, 120, 1000}};
    for (auto c : cases)
        EXPECT_EQ(PreviewZoom::Wheel(c.z, c.delta), c.result) << c.z << " " << c.delta;
}

// The smaller of the two ratios decides, less one percent of itself: 1200/6000 is 20 % against
// 22.5 % for the height, and 20 * 0.99 cut to an int is 19. The last two rows hit the limits, as
// 8000 % becomes 1000 and 0.1 % becomes 5.
TEST(PreviewZoomRules, FitToTheLimitingSide)
{
    struct {
        int W, H, w, h, z;
    } cases[] = {{1200, 900, 6000, 4000, 19}, {1000, 800, 1000, 1000, 79}, {800, 800, 100, 50, 792},
                 {800, 800, 10, 10, 1000},   {100, 100, 100000, 100000, 5}};
    for (auto c : cases)
        EXPECT_EQ(PreviewZoom::Fit(c.W, c.H, c.w, c.h), c.z) << c.w << "x" << c.h;
}

TEST(PreviewZoomRules, MoveAndPositionAreInverse)
{
    // With a scroll range of zero there is nothing to move, and the position reads as the middle
    // instead of dividing by nothing.
    EXPECT_EQ(PreviewZoom::MoveValue(0.3f, 500, 0), 0);
    EXPECT_FLOAT_EQ(PreviewZoom::PositionOf(0, 500, 0), 0.5f);
    EXPECT_EQ(PreviewZoom::MoveValue(0.5f, 500, 1000), 500);
    EXPECT_EQ(PreviewZoom::MoveValue(0.0f, 500, 1000), 0);
    EXPECT_EQ(PreviewZoom::MoveValue(1.0f, 500, 1000), 1000);
    for (float x : {0.2f, 0.4f, 0.5f, 0.7f}) {
        const int v = PreviewZoom::MoveValue(x, 500, 1000);
        // The scroll value is a whole number, so the way back is exact only to about one step of
        // the range.
        EXPECT_NEAR(PreviewZoom::PositionOf(v, 500, 1000), x, 0.002f) << x;
    }
}

TEST(PreviewTexts, RemainingTime)
{
    struct {
        float progress, elapsed;
        const char* text;
    } cases[] = {{0.5f, 20000.f, "23 Sekunden"},
                 {0.5f, 120000.f, "2 Minuten 13 Sekunden"},
                 {0.5f, 60000.f, "1 Minute 7 Sekunden"},
                 {0.99f, 1.f, "1 Sekunden"}};
    for (auto c : cases)
        EXPECT_EQ(_QPreviewLabel::RemainingTimeText(c.progress, c.elapsed).toStdString(), c.text);
}

TEST(PreviewTexts, PreviewGenerationLines)
{
    // The same three strings serve all calls, so the empty results further down also show that old
    // text is cleared. An elapsed time of 0 yields no remaining-time line.
    QString first, second, third;
    _QPreviewLabel::PreviewGenerationTexts(1, 0.37f, 0.f, &first, &second, &third);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Vorschaubilder werden erzeugt")));
    EXPECT_TRUE(first.endsWith(QStringLiteral(" ...  37%"))) << first.toStdString();
    EXPECT_EQ(second, QStringLiteral(". . . Bitte einen Moment Geduld . . ."));
    EXPECT_TRUE(third.isEmpty());

    _QPreviewLabel::PreviewGenerationTexts(2, 0.5f, 20000.f, &first, &second, &third);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Galerie wird erstellt")));
    EXPECT_TRUE(second.contains(QStringLiteral("ESC zum abbrechen")));
    EXPECT_EQ(third, QStringLiteral("verbleibende Berechnungszeit: 23 Sekunden"));

    _QPreviewLabel::PreviewGenerationTexts(3, 0.5f, 0.f, &first, &second, &third);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());
}

TEST(PreviewOverview, ShowsOnlyWhileDraggingALargerPicture)
{
    const QSize big(2000, 1500), small(300, 200), area(800, 600);
    struct {
        bool shown, pressed, left;
        // Squared drag distance, which spares a square root: 25 stands for 5 pixels.
        int d2;
        QSize label;
        bool result;
    } cases[] = {
        {false, true, true, 0, big, true},      // left press shows at once
        {false, true, false, 24, big, false},   // 4.9 pixels with the middle button: not yet
        {false, true, false, 25, big, true},    // 5 pixels straight
        {false, true, false, 16, big, false},   // 4 pixels
        {true, true, false, 0, big, true},      // latched for the drag
        {false, true, true, 0, small, false},   // fits the view
        {true, false, true, 0, big, false},     // released
    };
    for (auto c : cases)
        EXPECT_EQ(_QPreviewLabel::OverviewShows(c.shown, c.pressed, c.left, c.d2, c.label, area), c.result) << c.d2;
}

// The block is 7 x 7 pixels, so its centre keeps 3 pixels from each edge: in a width of 100 it
// lies within 3 to 96. A picture with a side below 7 cannot hold a block and is refused.
TEST(PreviewMagnifier, BlockIsClampedAndSkipsTinyPictures)
{
    int cx = -1, cy = -1;
    ASSERT_TRUE(_QPreviewLabel::MagnifierBlock(0, 0, 100, 50, &cx, &cy));
    EXPECT_EQ(cx, 3);
    EXPECT_EQ(cy, 3);
    ASSERT_TRUE(_QPreviewLabel::MagnifierBlock(99, 49, 100, 50, &cx, &cy));
    EXPECT_EQ(cx, 96);
    EXPECT_EQ(cy, 46);
    ASSERT_TRUE(_QPreviewLabel::MagnifierBlock(3, 3, 7, 7, &cx, &cy));
    EXPECT_FALSE(_QPreviewLabel::MagnifierBlock(2, 2, 6, 100, &cx, &cy));
    EXPECT_FALSE(_QPreviewLabel::MagnifierBlock(2, 2, 100, 6, &cx, &cy));

    // 49 pixels in row order become 7 x 7 cells of 15 x 15, hence 105 a side. Pixel (14, 14) is
    // the last of the first cell; (15, 15) opens the cell in row 1, column 1, which is value 1 * 7
    // + 1 = 8.
    QRgb values[49], out[105 * 105];
    for (int i = 0; i < 49; ++i)
        values[i] = qRgb(i, 2 * i, 3 * i);
    _QPreviewLabel::PixelGrid(values, out);
    EXPECT_EQ(out[0], values[0]);
    EXPECT_EQ(out[14 * 105 + 14], values[0]);
    EXPECT_EQ(out[15 * 105 + 15], values[8]);
    EXPECT_EQ(out[104 * 105 + 104], values[48]);
}
