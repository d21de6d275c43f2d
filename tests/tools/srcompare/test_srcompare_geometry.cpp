// The compare view's geometry as tables: sizes, reference point and translation
// limits per display type, the visible fractions, the split column, the radar's
// place, its marker and when it is needed. Pictures without pixels give nothing.
#include "tools/srcompare/srcomparegeometry.h"

#include <gtest/gtest.h>

using namespace SRCompare;

TEST(SRCompareGeometry, SizesReferenceAndLimitsPerDisplayType)
{
    struct Case {
        QSize frame;
        int w2, h2, type;
        int pw, single, vw, vh;
        QPoint ref, tmin, tmax, draw;
    };
    const Case cases[] = {
        // A small picture: the view is twice its width split at a line and centred by D.
        {{600, 400}, 100, 80, 0, 100, 100, 200, 80, {100, 40}, {0, 0}, {100, 0}, {206, 166}},
        // The same side by side: nothing to move.
        {{600, 400}, 100, 80, 1, 200, 100, 200, 80, {50, 40}, {0, 0}, {0, 0}, {206, 166}},
        // A large picture fills the frame; the centre line may cross all of it.
        {{600, 400}, 2000, 1500, 0, 2000, 2000, 600, 400, {300, 200}, {-1700, -1100}, {300, 0}, {6, 6}},
        {{600, 400}, 2000, 1500, 1, 4000, 2000, 600, 400, {150, 200}, {-1700, -1100}, {0, 0}, {6, 6}},
        // Wider than the frame only: side by side it moves horizontally, not vertically.
        {{600, 400}, 500, 300, 1, 1000, 500, 600, 300, {150, 150}, {-200, 0}, {0, 0}, {6, 56}},
    };
    for (const Case& c : cases) {
        const SGeometry g = Geometry(c.frame, c.w2, c.h2, c.type);
        SCOPED_TRACE(testing::Message() << c.w2 << "x" << c.h2 << " type " << c.type);
        ASSERT_TRUE(g.IsValid());
        EXPECT_EQ(g.iPicWidth, c.pw);
        EXPECT_EQ(g.iPicHeight, c.h2);
        EXPECT_EQ(g.iSingleWidth, c.single);
        EXPECT_EQ(g.iViewWidth, c.vw);
        EXPECT_EQ(g.iViewHeight, c.vh);
        EXPECT_EQ(g.Reference, c.ref);
        EXPECT_EQ(g.TransMin, c.tmin);
        EXPECT_EQ(g.TransMax, c.tmax);
        EXPECT_EQ(g.DrawOffset, c.draw);
    }
}

TEST(SRCompareGeometry, PicturesWithoutPixelsOrAnEmptyFrameGiveNothing)
{
    for (const auto& [frame, w2, h2] : {std::tuple{QSize(600, 400), 0, 80}, std::tuple{QSize(600, 400), 100, 0},
                                        std::tuple{QSize(600, 400), -5, 80}, std::tuple{QSize(0, 400), 100, 80}}) {
        EXPECT_FALSE(Geometry(frame, w2, h2, 0).IsValid()) << w2 << "x" << h2;
        EXPECT_FALSE(Geometry(frame, w2, h2, 1).IsValid());
        EXPECT_TRUE(RadarImageRect(QSize(612, 412), frame, w2, h2, 0).isEmpty());
    }
}

TEST(SRCompareGeometry, DisplayModeTypes)
{
    const int types[] = {0, 0, 0, 1, 1, 0}; // modes -1 .. 4
    for (int m = -1; m <= 4; ++m)
        EXPECT_EQ(DisplayModeType(m), types[m + 1]) << m;
}

TEST(SRCompareGeometry, ViewRangeCountsTheLastPixelOnlyWhenInclusive)
{
    const QRect picture(0, 0, 200, 100);
    struct Case {
        QRect placed;
        QSize visible;
        bool inclusive;
        double x, y, w, h;
    };
    const Case cases[] = {
        {picture.translated(-50, -20), {100, 50}, false, 0.25, 0.2, 0.745 - 0.25, 0.69 - 0.2},
        {picture.translated(-50, -20), {100, 50}, true, 0.25, 0.2, 0.5, 0.5},
        // Placed to the right of the view's origin: the range starts at the picture's edge.
        {picture.translated(30, 10), {170, 90}, true, 0.0, 0.0, 0.85, 0.9},
        // A visible part larger than what is left is cut at the picture's end.
        {picture.translated(-150, 0), {100, 100}, true, 0.75, 0.0, 0.25, 1.0},
        {QRect(), {100, 50}, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const SViewRange r = ViewRange(c.placed, picture, c.visible, c.inclusive);
        EXPECT_NEAR(r.x, c.x, 1e-6) << c.placed.x();
        EXPECT_NEAR(r.y, c.y, 1e-6);
        EXPECT_NEAR(r.width, c.w, 1e-6);
        EXPECT_NEAR(r.height, c.h, 1e-6);
    }
    EXPECT_EQ(ViewRange(picture, QRect(), {10, 10}, true).width, 0.0);
}

TEST(SRCompareGeometry, SplitColumnIsTheViewCentreInTheVisibleColumns)
{
    const QRect view(0, 0, 200, 80);
    EXPECT_EQ(SplitColumn(view, QRect(0, 0, 200, 80), 400), 99);
    EXPECT_EQ(SplitColumn(view, QRect(40, 0, 160, 80), 400), 59);
    EXPECT_EQ(SplitColumn(view, QRect(150, 0, 50, 80), 400), 0) << "the line left of the picture";
    EXPECT_EQ(SplitColumn(view, QRect(0, 0, 50, 80), 50), 49) << "the line right of the picture";
}

TEST(SRCompareGeometry, RadarIsNeededBelowNinetyFivePercent)
{
    const SViewRange all{0, 0, 0.95, 1.0};
    EXPECT_FALSE(RadarNeeded(all, all));
    EXPECT_TRUE(RadarNeeded(all, SViewRange{0, 0, 1.0, 0.949}));
    EXPECT_TRUE(RadarNeeded(SViewRange{0, 0, 0.3, 1.0}, all));
}

TEST(SRCompareGeometry, RadarSitsAtTheSideOppositeTheZoomedPictureAndKeepsItsMarkerInside)
{
    const QSize widget(612, 412), frame(600, 400);
    // A quarter of the frame (150 x 100) shrunk to 2:1.
    EXPECT_EQ(RadarImageRect(widget, frame, 2000, 1000, 0), QRect(420, 42, 150, 75));
    EXPECT_EQ(RadarImageRect(widget, frame, 2000, 1000, 2), QRect(420, 42, 150, 75));
    EXPECT_EQ(RadarImageRect(widget, frame, 2000, 1000, 1), QRect(42, 42, 150, 75));
    EXPECT_EQ(RadarImageRect(widget, frame, 2000, 1000, 3), QRect(42, 42, 150, 75));
    EXPECT_EQ(RadarImageRect(widget, frame, 2000, 1000, 7), QRect(0, 0, 150, 75));

    const QRect radar(420, 42, 150, 75);
    EXPECT_EQ(RadarMarker(radar, SViewRange{0.25, 0.2, 0.5, 0.5}, 1), QRect(458, 57, 75, 38));
    // Side by side the start doubles; a marker that would leave the radar is held at its edge.
    EXPECT_EQ(RadarMarker(radar, SViewRange{0.25, 0.0, 0.5, 1.0}, 2), QRect(495, 42, 75, 75));
    EXPECT_EQ(RadarMarker(radar, SViewRange{0.9, 0.9, 0.5, 0.5}, 1), QRect(495, 79, 75, 38));
    EXPECT_TRUE(RadarMarker(QRect(), SViewRange{0, 0, 1, 1}, 1).isEmpty());
}
