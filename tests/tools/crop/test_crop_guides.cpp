// The crop view's composition guides as geometry: help lines, the centre
// mark's visibility, the spiral's orientation, segments and arcs.
#include "tools/crop/cropguides.h"

#include <gtest/gtest.h>

namespace {
// Checks the guide geometry as plain numbers, without a widget or a painter. Most rectangles are
// built from two corner points, which QRect takes as inclusive: right() gives back the number
// written here, while width() is one more. Splits are therefore expected on coordinates, and
// neighbouring parts share the split line. Spiral results go through Spans, which reduces each
// segment to a row short enough to compare and print as a table.
constexpr float kGolden = 0.381966f;

// Holds the horizontal extent and the two type numbers only; a wrong y would pass here, so the
// spiral test compares some full rectangles as well.
struct SSpan {
    int x1, x2, type, arc;
};
std::vector<SSpan> Spans(const std::vector<CropGuides::SSpiralSegment>& segments)
{
    std::vector<SSpan> out;
    for (const auto& s : segments)
        out.push_back({s.Arc.left(), s.Arc.right(), s.iType, s.iArcType});
    return out;
}
// This and the printing operator stand in SSpan's own namespace, where argument-dependent lookup
// finds them for the vector comparison and for failure messages.
bool operator==(const SSpan& a, const SSpan& b) { return a.x1 == b.x1 && a.x2 == b.x2 && a.type == b.type && a.arc == b.arc; }
std::ostream& operator<<(std::ostream& os, const SSpan& s)
{
    return os << s.x1 << ".." << s.x2 << " t" << s.type << " a" << s.arc;
}
} // namespace

TEST(CropGuides, HelpLinesSitAtTheClampedShares)
{
    struct SCase {
        const char* name;
        int l, t, r, b;
        float ratio;
        bool valid;
        int x1, x2, y1, y2;
    };
    // The first line lies at the ratio and the second at its complement, rounded: 1000 x 0.381966
    // = 381.97 gives 382, and 618 is left. The pair is not sorted, so a ratio above one half puts
    // x1 to the right of x2.
    const SCase cases[] = {
        {"golden 1000 x 600", 0, 0, 1000, 600, kGolden, true, 382, 618, 229, 371},
        {"thirds, offset", 10, 20, 310, 320, 1.f / 3.f, true, 110, 210, 120, 220},
        {"0.05 drawn as 0.1 / 0.9", 0, 0, 1000, 600, 0.05f, true, 100, 900, 60, 540},
        {"0.95 drawn as 0.9 / 0.1", 0, 0, 1000, 600, 0.95f, true, 900, 100, 540, 60},
        {"no ratio", 0, 0, 1000, 600, 0.f, false, 0, 0, 0, 0},
        {"negative ratio", 0, 0, 1000, 600, -1.f, false, 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        const CropGuides::SHelpLines h = CropGuides::HelpLines(c.l, c.t, c.r, c.b, c.ratio);
        EXPECT_EQ(h.bValid, c.valid) << c.name;
        // Without a valid ratio only the flag counts; the coordinates are not compared.
        if (!c.valid)
            continue;
        EXPECT_EQ(h.x1, c.x1) << c.name;
        EXPECT_EQ(h.x2, c.x2) << c.name;
        EXPECT_EQ(h.y1, c.y1) << c.name;
        EXPECT_EQ(h.y2, c.y2) << c.name;
    }
}

TEST(CropGuides, CentreMarkHidesBehindGuidesOnSmallSelections)
{
    struct SCase {
        int mode, size;
        bool shown;
    };
    // Modes 1 and 2 hide the mark at sides of 90 and 95, and mode 1 has it back at 96; mode 0
    // shows it even at 20.
    for (const SCase& c : {SCase{1, 90, false}, SCase{1, 96, true}, SCase{2, 95, false}, SCase{0, 20, true}})
        EXPECT_EQ(CropGuides::CenterMarkShown(c.mode, 10, 10, 10 + c.size, 10 + c.size), c.shown)
            << c.mode << " " << c.size;
    EXPECT_EQ(CropGuides::Center(0, 0, 9, 5), QPoint(5, 3)); // 4.5 and 2.5 round up
}

TEST(CropGuides, SpiralOrientationHasHysteresisAroundTheSquare)
{
    struct SCase {
        int previous;
        float q;
        int next;
    };
    // From 1 the orientation holds at 1.049 and changes by 1.06; from 0 it holds at 0.951 and
    // changes by 0.94. Between those limits the previous value wins, so a nearly square selection
    // does not flicker while it is resized. With -1 there is nothing to keep, and 1.03 and 0.99
    // fall to either side.
    const SCase cases[] = {
        {-1, 1.03f, 0}, {-1, 0.99f, 1}, {1, 1.03f, 1}, {1, 1.049f, 1}, {1, 1.06f, 0},
        {0, 0.96f, 0}, {0, 0.951f, 0}, {0, 0.94f, 1}, {7, 2.f, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CropGuides::NextSpiralOrientation(c.previous, c.q), c.next) << c.previous << " " << c.q;
}

TEST(CropGuides, GoldenSpiralOn40By25AndItsMirrors)
{
    const QRect r(QPoint(0, 0), QPoint(40, 25));
    // Each part takes about 0.618 of what is left, from the left, top, right and bottom in turn:
    // 40 gives 25, the remaining height of 25 gives 15, the width of 15 gives 9 (31..40), the
    // height of 10 gives 6, and the width of 6 gives 4 (25..29). The 2 x 4 rest ends the spiral.
    const std::vector<SSpan> plain = {{0, 25, 0, 0}, {25, 40, 1, 1}, {31, 40, 2, 2}, {25, 31, 3, 3}, {25, 29, 0, 0}};
    EXPECT_EQ(Spans(CropGuides::Spiral(r, kGolden, false, false, 0)), plain);
    const auto first = CropGuides::Spiral(r, kGolden, false, false, 0);
    EXPECT_EQ(first[1].Arc, QRect(QPoint(25, 0), QPoint(40, 15)));
    EXPECT_EQ(first[0].Rest, QRect(QPoint(25, 0), QPoint(40, 25))) << "the split line belongs to both parts";

    // Flip X mirrors every arc part about the rectangle; the arc types follow the table.
    const std::vector<SSpan> flipped = {{15, 40, 0, 1}, {0, 15, 1, 0}, {0, 9, 2, 3}, {9, 15, 3, 2}, {11, 15, 0, 1}};
    // A span x1..x2 becomes 40 - x2..40 - x1, so 25..29 turns into 11..15. The types stay, while
    // arc types 0 and 1 swap, as do 2 and 3.
    EXPECT_EQ(Spans(CropGuides::Spiral(r, kGolden, true, false, 0)), flipped);
    // Flip Y keeps the x spans and changes the arc types.
    const auto flipY = Spans(CropGuides::Spiral(r, kGolden, false, true, 0));
    // Stops the test before the indexing below could run past a shorter result.
    ASSERT_EQ(flipY.size(), 5u);
    EXPECT_EQ(flipY[0].arc, 3);
    EXPECT_EQ(flipY[1].arc, 2);
}

// In the deep case the sides are halved in turn, so 32 segments halve each one 16 times: 1000000 /
// 65536 is still about 15, and only the segment limit ends the spiral.
TEST(CropGuides, SpiralEndsOnSmallInvalidOrDeepSegments)
{
    // A side of 3 is too small to start with, whatever the other side; the next rectangle has its
    // left edge right of its right edge.
    EXPECT_TRUE(CropGuides::Spiral(QRect(QPoint(0, 0), QPoint(3, 40)), kGolden, false, false, 0).empty());
    EXPECT_TRUE(CropGuides::Spiral(QRect(QPoint(10, 0), QPoint(0, 40)), kGolden, false, false, 0).empty());
    EXPECT_TRUE(CropGuides::Spiral(QRect(QPoint(0, 0), QPoint(400, 250)), 0.f, false, false, 0).empty());
    // Halving a huge square never gets small within 32 segments.
    EXPECT_EQ(CropGuides::Spiral(QRect(QPoint(0, 0), QPoint(1000000, 1000000)), 0.5f, false, false, 0).size(), 32u);
}

TEST(CropGuides, ArcsAreQuarterEllipsesCentredOnACornerOfTheArcPart)
{
    const QRect a(QPoint(10, 20), QPoint(19, 24)); // 10 x 5 inclusive
    struct SCase {
        int k;
        QPoint topLeft;
        int start;
    };
    // The box is that of the whole ellipse, 2 x 10 - 1 = 19 by 2 x 5 - 1 = 9, with the arc part as
    // one quarter. For 0 it spans x 10..28, centred on 19, the part's right edge. Angles are
    // degrees counter-clockwise from three o'clock, so the upper left quarter starts at 90.
    for (const SCase& c : {SCase{0, {10, 20}, 90}, SCase{1, {0, 20}, 0}, SCase{2, {0, 15}, 270}, SCase{3, {10, 15}, 180}}) {
        const CropGuides::SArc arc = CropGuides::SpiralArc(a, c.k);
        EXPECT_EQ(arc.Box.topLeft(), c.topLeft) << c.k;
        EXPECT_EQ(arc.Box.width(), 19) << c.k;
        EXPECT_EQ(arc.Box.height(), 9) << c.k;
        EXPECT_EQ(arc.iStartAngle, c.start) << c.k;
    }
}

TEST(CropGuides, PortionsSplitAtTheShareWithTheLineInBoth)
{
    const QRect r(QPoint(0, 0), QPoint(40, 25));
    // 40 x 0.618034 = 24.7 rounds to 25, and that column belongs to the left part and to the right
    // one.
    EXPECT_EQ(CropGuides::VerticalPortion(r, 0.618034f, true), QRect(QPoint(0, 0), QPoint(25, 25)));
    EXPECT_EQ(CropGuides::VerticalPortion(r, 0.618034f, false), QRect(QPoint(25, 0), QPoint(40, 25)));
    EXPECT_EQ(CropGuides::HorizontalPortion(r, 0.618034f, true), QRect(QPoint(0, 0), QPoint(40, 15)));
    // A share of 2 counts as 1, which puts the split on the bottom edge and leaves the lower part
    // a single row.
    EXPECT_EQ(CropGuides::HorizontalPortion(r, 2.f, false), QRect(QPoint(0, 25), QPoint(40, 25))) << "clamped split";
}
