// One selective-area shape: its record, its pixel mapping on the canvas, its
// handles and the mouse rules that select, drag and resize it.
#include "tools/geometry/geometry_testsupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

} // namespace

// Half away from zero is told apart from half to even by 0.5, which gives 1 rather than 0, and by
// 2.5, which gives 3 rather than 2. Only 1 and 2 survive as types; any other rounded value, such
// as that 3 or the -2 from -1.5, becomes 0, the free slot.
TEST(GeometryRecord, TypeFloatsRoundHalfAwayAndNonFiniteMeansFree)
{
    struct SCase {
        float in;
        int type;
    };
    // The two 3e9 rows lie beyond the range of a 32-bit int, where a plain float-to-int cast is
    // undefined, so the range has to be checked before the conversion.
    const SCase cases[] = {{1.0f, 1}, {1.49f, 1}, {1.5f, 2}, {2.0f, 2}, {2.49f, 2}, {2.5f, 0}, {0.4f, 0},
                           {0.5f, 1}, {-1.0f, 0}, {-1.5f, 0}, {0.0f, 0}, {kNaN, 0},  {kInf, 0}, {-kInf, 0},
                           {3e9f, 0}, {-3e9f, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(SGeometryData::TypeFromFloat(c.in), c.type) << c.in;
}

// Clamping alone would turn +infinity into 1, and NaN compares false with both limits. Both must
// read as 0, so finiteness is decided separately from the range.
TEST(GeometryRecord, ValuesAreClampedAndNonFiniteValuesReadAsZero)
{
    struct SCase {
        float in;
        float out;
    };
    const SCase cases[] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {kNaN, 0.0f}, {kInf, 0.0f}, {-kInf, 0.0f}};
    for (const SCase& c : cases) {
        // The same input fills all seven value floats behind a valid type, so one loop can check
        // each field against a single expected result.
        float record[8] = {1.0f, c.in, c.in, c.in, c.in, c.in, c.in, c.in};
        SGeometryData d;
        d.FromRecord(record);
        EXPECT_EQ(d.m_iType, 1);
        for (float v : {float(d.m_RadiusX), float(d.m_RadiusY), float(d.m_Sharpness), float(d.m_Exponent),
                        float(d.m_Intensity), float(d.m_CenterX), float(d.m_CenterY)})
            EXPECT_FLOAT_EQ(v, c.out) << c.in;
    }
}

// The type 2.5 rounds to 3 and so reads as free. The other seven floats still have to survive the
// round trip, while the type is written back as a plain 0 and not as the 2.5 that came in.
TEST(GeometryRecord, FreeSlotKeepsItsValuesAndWritesTypeZero)
{
    const float in[8] = {2.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    SGeometryData d;
    d.FromRecord(in);
    EXPECT_FALSE(d.IsInUse());
    float out[8] = {};
    d.ToRecord(out);
    const float expected[8] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

// Positions scale with the frame and add its origin: 0.5 * 400 + 5 = 205 and 0.5 * 300 + 5 = 155.
// Radii scale per axis without the origin: 0.25 * 400 = 100 and 0.25 * 300 = 75. The rectangle is
// centre minus and plus radius.
TEST(GeometryShape, NewPositiveShapeOnA400x300FrameMapsToPixels)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& g = canvas.Add(true);
    EXPECT_EQ(g.GetCenter(), QPoint(205, 155));
    EXPECT_EQ(g.GetRadius(), QPoint(100, 75));
    const Helper::SRangedRect<int> d = g.GetDimension();
    EXPECT_EQ(QRect(d), QRect(QPoint(105, 80), QPoint(305, 230)));
    // Selection matters here: a selected shape writes its record in all three modes, whereas an
    // idle one stays silent in modes 0 and 1.
    g.Select();
    const float expected[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int mode : {0, 1, 2}) {
        canvas.m_iMode = mode;
        // Zero-filled for each mode, so a record left over from the previous pass cannot hide a
        // missing write.
        float records[256] = {};
        g.GetData(records);
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(records[i], expected[i]) << "mode " << mode << " float " << i;
    }
}

TEST(GeometryShape, IdleShapeWritesItsRecordOnlyInModeAllAndAtItsSlot)
{
    CTestCanvas canvas(5, 5, 405, 305);
    canvas.Add(true);
    CGeometry& second = canvas.Add(false);
    for (int mode : {0, 1, 2}) {
        canvas.m_iMode = mode;
        float records[256] = {};
        second.GetData(records);
        // A record takes eight floats, so the second shape's type lands at index 8. Shapes added
        // with false carry type 2, and the 0 in the other modes is the untouched buffer.
        EXPECT_FLOAT_EQ(records[8], mode == 2 ? 2.0f : 0.0f) << mode;
        EXPECT_FLOAT_EQ(records[0], 0.0f) << "slot 0 untouched";
    }
}

TEST(GeometryShape, EmptyImageFrameGivesZerosAndIgnoresPositioning)
{
    // Left equals right, so the width is 0 while the height is still 300. One empty axis is enough
    // to make both coordinates read as 0.
    CTestCanvas canvas(5, 5, 5, 305);
    CGeometry& g = canvas.Add(true);
    EXPECT_EQ(g.GetCenter(), QPoint(0, 0));
    EXPECT_EQ(g.GetRadius(), QPoint(0, 0));
    // A pixel has no matching fraction in a frame without width, so both setters must leave the
    // stored 0.5 and 0.25 as they were.
    g.SetPos(QPoint(100, 100));
    g.SetRadius(QPoint(50, 50));
    EXPECT_FLOAT_EQ(g.GetData().m_CenterX, 0.5f);
    EXPECT_FLOAT_EQ(g.GetData().m_RadiusX, 0.25f);
    g.Update();
    for (unsigned int i = 0; i < CSizeControl::kHANDLES; ++i)
        EXPECT_FALSE(g.SizeControl().Handle(i)->IsVisible()) << i;
}

TEST(GeometryShape, BoundingRectangleIsClippedToTheImageFrame)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& g = canvas.Add(true);
    // The unclipped left edge would be 15 - 100 = -85 and is cut to the frame's 5. The right edge
    // stays at 15 + 100 = 115, so the rectangle is no longer symmetric about the centre.
    g.SetPos(QPoint(15, 155));
    const Helper::SRangedRect<int> d = g.GetDimension();
    EXPECT_EQ(d.Left(), 5);
    EXPECT_EQ(d.Right(), 115);
}

namespace {

// Visibility of the eight handles in construction order: TL, TR, BR, BL, L, T, R, B.
std::vector<bool> Visible(const CGeometry& g)
{
    std::vector<bool> v;
    for (unsigned int i = 0; i < CSizeControl::kHANDLES; ++i)
        v.push_back(g.SizeControl().Handle(i)->IsVisible());
    return v;
}

} // namespace

// Corners need at least 10 pixels from the centre on an unclipped side. Bars also need room along
// their own edge: side bars appear when the vertical radius is above 42, top and bottom bars when
// the horizontal one is. A radius of 9 x 50 shows nothing, although 50 would be long enough for
// side bars.
TEST(GeometryHandles, VisibilityFollowsTheShapeSizeAndClippedEdges)
{
    struct SCase {
        QPoint centre;
        QPoint radius;
        std::vector<bool> visible;
        const char* what;
    };
    const SCase cases[] = {
        {{205, 155}, {30, 100}, {true, true, true, true, true, false, true, false}, "60 x 200: no top/bottom bars"},
        {{205, 155}, {100, 30}, {true, true, true, true, false, true, false, true}, "200 x 60: no side bars"},
        {{205, 155}, {10, 10}, {true, true, true, true, false, false, false, false}, "corners at 10"},
        {{205, 155}, {9, 50}, {false, false, false, false, false, false, false, false}, "9 is too narrow"},
        {{205, 155}, {43, 43}, {true, true, true, true, true, true, true, true}, "all eight above 42"},
        {{205, 155}, {42, 42}, {true, true, true, true, false, false, false, false}, "42 is not above 42"},
        // Left edge clipped at the image: the left corners need 22 from the centre.
        {{27, 155}, {40, 40}, {true, true, true, true, false, false, false, false}, "clipped, 22 away"},
        {{26, 155}, {40, 40}, {false, true, true, false, false, false, false, false}, "clipped, 21 away"},
    };
    for (const SCase& c : cases) {
        CTestCanvas canvas(5, 5, 405, 305);
        CGeometry& g = canvas.Add(true);
        g.SetPos(c.centre);
        g.SetRadius(c.radius);
        // The centre is stored as a fraction and mapped back to pixels. The rows sit exactly on
        // thresholds, so a one-pixel rounding shift would change the outcome, and this stops the
        // case first.
        ASSERT_EQ(g.GetCenter(), c.centre) << c.what;
        g.Update();
        EXPECT_EQ(Visible(g), c.visible) << c.what;
    }
}

// Worked through: 24 / 2 - 1 = 11 and 30 / 2 - 1 = 14 stay as they are, 10 / 2 - 1 = 4 is raised
// to 10, and a neighbour 100 away gives 49, cut to 30. Handle 0 is the top-left corner and handle
// 4 the left bar.
TEST(GeometryHandles, HitDistanceIsHalfTheNearestGapMinusOneWithinTenToThirty)
{
    struct SCase {
        QPoint radius;
        unsigned int handle;
        int distance;
        const char* what;
    };
    const SCase cases[] = {
        {{12, 50}, 0, 11, "top-left and top-right 24 apart"},
        {{10, 50}, 4, 10, "left bar 10 from the centre gives the minimum"},
        {{100, 100}, 0, 30, "far neighbours give the maximum"},
        {{30, 100}, 4, 14, "left bar 30 from the centre"},
    };
    for (const SCase& c : cases) {
        CTestCanvas canvas(5, 5, 405, 305);
        CGeometry& g = canvas.Add(true);
        g.SetRadius(c.radius);
        g.Update();
        ASSERT_TRUE(g.SizeControl().Handle(c.handle)->IsVisible()) << c.what;
        EXPECT_EQ(g.SizeControl().Handle(c.handle)->GetHitDistance(), c.distance) << c.what;
    }
}

// The ids combine edge bits, 1 for left and 2 for top, with 0 for the centre. Corners sharing a
// bit lie on a common edge: 3 and 6 share 2, 3 and 9 share 1, 3 and 12 share none. The first
// argument is the minimum so far, returned unchanged when a pair isn't comparable.
TEST(GeometryHandles, MinimumDistanceStepComparesRowsAndColumnsOnly)
{
    struct SCase {
        unsigned int a, b;
        QPoint pa, pb;
        int result;
    };
    const SCase cases[] = {
        {3, 6, {0, 0}, {24, 0}, 24},   // same row
        {3, 9, {0, 0}, {0, 40}, 40},   // same column
        {3, 12, {0, 0}, {24, 40}, 100}, // diagonal: nothing taken
        {1, 0, {0, 0}, {10, 5}, 10},   // left bar against the centre
        {2, 0, {0, 0}, {10, 5}, 5},    // top bar against the centre
        {3, 0, {0, 0}, {10, 5}, 100},  // corner against the centre: nothing
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CSizeControl::DetermineMinDistane(100, c.a, c.b, c.pa, c.pb), c.result) << c.a << "/" << c.b;
}

TEST(GeometryMouse, PressOnAHoveredCentreSelectsAndDragsAndReleaseReportsOnce)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& g = canvas.Add(true);
    QSignalSpy selected(&g, &CGeometry::SigSelectionChanged);
    QSignalSpy finished(&g, &CGeometry::SigUpdateGeometry);
    canvas.Move(QPoint(210, 150));
    EXPECT_EQ(g.State(), CGeometry::eMOUSE_OVER);
    canvas.Press(QPoint(210, 150));
    EXPECT_EQ(g.State(), CGeometry::eDRAGGING);
    EXPECT_EQ(selected.count(), 1);
    canvas.Move(QPoint(250, 170), Qt::LeftButton);
    // The grab point was 5 right of and 5 above the centre, and that offset is kept: 250 - 5 = 245
    // and 170 + 5 = 175. Without it the shape would jump to the pointer on the first move.
    EXPECT_EQ(g.GetCenter(), QPoint(245, 175));
    EXPECT_EQ(finished.count(), 0) << "nothing is written during the drag";
    canvas.Release(QPoint(250, 170));
    EXPECT_EQ(g.State(), CGeometry::eSELECTED);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST(GeometryMouse, HoverNeedsTheCentreWithinThirtyPixelsAndNoButton)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& g = canvas.Add(true);
    canvas.Move(QPoint(205 + 30, 155));
    EXPECT_EQ(g.State(), CGeometry::eMOUSE_OVER);
    canvas.Move(QPoint(205 + 22, 155 + 22)); // 31.1 truncates to 31
    EXPECT_EQ(g.State(), CGeometry::eIDLE);
    // The move before has already returned the shape to idle, so even a pointer exactly on the
    // centre must leave it there while the button is down.
    canvas.Move(QPoint(205, 155), Qt::LeftButton);
    EXPECT_EQ(g.State(), CGeometry::eIDLE) << "a held button changes no hover";
}

TEST(GeometryMouse, HoveredLowerSlotWinsAndSelectedShapeLosesItsDrag)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& a = canvas.Add(true);
    CGeometry& b = canvas.Add(true);
    // Both centres end up 10 pixels from the pointer at 205, so distance cannot decide and the
    // slot order does.
    a.SetPos(QPoint(195, 155));
    b.SetPos(QPoint(215, 155));
    canvas.Move(QPoint(205, 155));
    ASSERT_EQ(a.State(), CGeometry::eMOUSE_OVER);
    ASSERT_EQ(b.State(), CGeometry::eMOUSE_OVER);
    canvas.Press(QPoint(205, 155));
    EXPECT_EQ(a.State(), CGeometry::eDRAGGING);
    EXPECT_EQ(b.State(), CGeometry::eIDLE);

    // With b selected and a hovered, a takes the press from b.
    canvas.Release(QPoint(205, 155));
    a.Deselect();
    b.Select();
    a.SetPos(QPoint(100, 100));
    // The press acts on the hover state, and a move event sets that state. Placing the shape under
    // the pointer is not enough.
    canvas.Move(QPoint(100, 100));
    ASSERT_EQ(a.State(), CGeometry::eMOUSE_OVER);
    canvas.Press(QPoint(100, 100));
    EXPECT_EQ(a.State(), CGeometry::eDRAGGING);
    EXPECT_EQ(b.State(), CGeometry::eIDLE);
}

TEST(GeometryMouse, SelectedShapeDeselectsOnAPressOutsideItsRectangle)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& g = canvas.Add(true);
    g.Select();
    QSignalSpy finished(&g, &CGeometry::SigUpdateGeometry);
    // This point is about 107 pixels from the centre, far outside the hover radius of 30. A shape
    // that is already selected can be dragged from anywhere in its rectangle.
    canvas.Press(QPoint(120, 90)); // inside (105,80)-(305,230), away from handles
    EXPECT_EQ(g.State(), CGeometry::eDRAGGING);
    canvas.Release(QPoint(120, 90));
    canvas.Press(QPoint(350, 280));
    EXPECT_EQ(g.State(), CGeometry::eIDLE);
    // The single report comes from the release that ended the drag; the press that deselects adds
    // none.
    EXPECT_EQ(finished.count(), 1);
}

TEST(GeometryMouse, DraggingTheRightHandlePastTheCentreStopsAtElevenPixels)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& g = canvas.Add(true);
    g.Select();
    // Handles get their position and visibility from this call, so it has to precede the move that
    // looks for a hovered handle.
    g.Update();
    const CSizeHandle* right = g.SizeControl().Handle(6);
    ASSERT_TRUE(right->IsVisible());
    ASSERT_EQ(right->GetPos(), QPoint(305, 155));
    canvas.Move(QPoint(306, 156));
    ASSERT_TRUE(right->IsMouseOver());
    QSignalSpy finished(&g, &CGeometry::SigUpdateGeometry);
    // At x = 306 the pointer is one pixel outside the rectangle, where a press would otherwise
    // deselect. The hovered handle has to claim it first.
    canvas.Press(QPoint(306, 156));
    EXPECT_EQ(g.State(), CGeometry::eRESIZING);
    canvas.Move(QPoint(256, 156), Qt::LeftButton); // grabbed one pixel right of the handle
    EXPECT_EQ(g.GetRadius().x(), 50);
    // The pointer is now left of the centre at 205. The radius neither turns negative nor mirrors
    // to the other side but holds at 11, still enough for the corner handles to show.
    canvas.Move(QPoint(100, 156), Qt::LeftButton);
    EXPECT_EQ(g.GetRadius().x(), 11);
    EXPECT_EQ(g.GetRadius().y(), 75) << "a side bar leaves the other radius";
    EXPECT_EQ(g.GetCenter(), QPoint(205, 155));
    canvas.Release(QPoint(100, 156));
    EXPECT_EQ(g.State(), CGeometry::eSELECTED);
    EXPECT_EQ(finished.count(), 1);
}

TEST(GeometryShape, MoveActsOnlyOnASelectedShapeAtRest)
{
    struct SCase {
        CGeometry::EState state;
        QPoint centre;
    };
    const SCase cases[] = {{CGeometry::eSELECTED, {210, 155}},
                           {CGeometry::eDRAGGING, {205, 155}},
                           {CGeometry::eIDLE, {205, 155}}};
    for (const SCase& c : cases) {
        CTestCanvas canvas(5, 5, 405, 305);
        CGeometry& g = canvas.Add(true);
        if (c.state != CGeometry::eIDLE)
            g.Select();
        // Dragging is entered from the selected state, which is why the line above selects the
        // shape for this case too.
        if (c.state == CGeometry::eDRAGGING)
            g.Drag(true, g.GetCenter());
        g.Move(QPoint(5, 0));
        EXPECT_EQ(g.GetCenter(), c.centre) << c.state;
    }
}

TEST(GeometryShape, ResetCopyAndStatesFollowTheTransitionTable)
{
    CTestCanvas canvas(5, 5, 405, 305);
    CGeometry& a = canvas.Add(false);
    CGeometry& b = canvas.Add(true);
    a.SetPos(QPoint(100, 100));
    a.Select();
    // Selecting b directly leaves a selected as well; giving up the selection to another shape
    // belongs to the mouse handling.
    b.Select();
    b.CopyData(a);
    EXPECT_EQ(b.State(), CGeometry::eIDLE);
    EXPECT_EQ(b.GetData().m_iType, 2);
    EXPECT_EQ(b.GetCenter(), QPoint(100, 100));
    // The local record is a copy, so the new intensity reaches the shape only through SetData.
    SGeometryData d = a.GetData();
    d.m_Intensity = 0.25f;
    a.SetData(d);
    EXPECT_EQ(a.State(), CGeometry::eSELECTED) << "a plain data copy keeps the state";
    EXPECT_EQ(a.GetColor(), QColor(255, 128, 128));
    EXPECT_EQ(b.GetLineColor(), QColor(Qt::black));
    EXPECT_EQ(a.GetLineColor(), QColor(Qt::white));
    a.Reset();
    EXPECT_FALSE(a.IsInUse());
    EXPECT_EQ(a.GetColor(), QColor(Qt::black));
}
