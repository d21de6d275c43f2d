// The crop view's rectangle model: default selections by aspect, handle
// enabling and priority, drags with and without a kept aspect, keyboard moves,
// leaving during a drag, and frames the model must ignore.
#include "tools/crop/cropselection.h"
#include "tools/common/toollog.h"

#include <gtest/gtest.h>

namespace {

// Plays the part of the crop view: the selection asks it for the handle size, the aspect object
// and the crop data. The ratio sits in the crop data apart from the kind, so the two can differ,
// and SetAspect() sets both to keep a case consistent.
struct SHost : ICropSelectionHost {
    int handle = 3;
    CAspectRatio aspect;
    SCropData data;
    int HandleSize() const override { return handle; }
    const CAspectRatio& AspectRatio() const override { return aspect; }
    const SCropData& GetCropData() const override { return data; }
    void SetAspect(CAspectRatio::ERatios kind, float ratio)
    {
        aspect.Set(kind);
        data.fAspectRatio = ratio;
    }
};

using Rect = CCropSelection::Rect;

// A frame as the label hands it over: ranges equal to its edges, right and bottom exclusive.
Rect Frame(int l, int t, int r, int b)
{
    Rect f;
    f.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
    f.Set(l, t, r, b);
    return f;
}

struct SEdges {
    int l, t, r, b;
};
SEdges Edges(const Rect& r) { return {r.Left(), r.Top(), r.Right(), r.Bottom()}; }
bool operator==(const SEdges& a, const SEdges& b) { return a.l == b.l && a.t == b.t && a.r == b.r && a.b == b.b; }
std::ostream& operator<<(std::ostream& os, const SEdges& e)
{
    return os << "(" << e.l << "," << e.t << ")-(" << e.r << "," << e.b << ")";
}

// button is the one that caused the event and held are those down during it, as in Qt. A hover has
// neither, and a move during a drag has no button but the left one held.
SCropMouse Mouse(int x, int y, Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = Qt::NoButton)
{
    return SCropMouse{QPoint(x, y), button, held};
}

// Hover, press, drag to each point and release, refreshing the handles as the view does.
void Drag(CCropSelection& s, QPoint from, std::initializer_list<QPoint> path)
{
    // The order matters: the handles are placed on the current selection, then hovered, then
    // pressed, and placed again after each move because the selection has changed.
    s.Update();
    s.OnMouseMoveEvent(Mouse(from.x(), from.y()));
    s.OnMousePressEvent(Mouse(from.x(), from.y(), Qt::LeftButton, Qt::LeftButton));
    QPoint last = from;
    for (QPoint p : path) {
        s.OnMouseMoveEvent(Mouse(p.x(), p.y(), Qt::NoButton, Qt::LeftButton));
        s.Update();
        last = p;
    }
    s.OnMouseReleaseEvent(Mouse(last.x(), last.y(), Qt::LeftButton));
    s.Update();
}

} // namespace

TEST(CropSelection, SizesFollowTheHandleSize)
{
    // The listed sizes grow with the handle: the large handle and the hit distance are 3 times h,
    // and the smallest side is 12 times h plus 4, so 4 gives 12 and 52.
    struct SCase {
        int h, large, sizeMin, hit;
    };
    for (const SCase& c : {SCase{3, 9, 40, 9}, SCase{4, 12, 52, 12}, SCase{5, 15, 64, 15}}) {
        SHost host;
        host.handle = c.h;
        CCropSelection s(&host);
        EXPECT_EQ(s.HandleSizeLarge(), c.large);
        EXPECT_EQ(s.SizeMin(), c.sizeMin);
        EXPECT_EQ(s.Handle(0).HitDistance(), c.hit);
    }
}

TEST(CropSelection, DefaultSelectionByAspect)
{
    // The default is the largest centred rectangle of the ratio that fits the frame. For 1:1 the
    // height of 299 limits it, and the spare width of 100 is split, so the left edge is 10 + 50 =
    // 60. For 2:1 the width limits it, and 399 / 2 leaves a height of 199.
    struct SCase {
        const char* name;
        CAspectRatio::ERatios kind;
        float ratio;
        SEdges selection;
        bool hasSelection;
    };
    // Frame (10,10)-(410,310) becomes (10,10)-(409,309) inclusive: 399 x 299.
    const SCase cases[] = {
        {"free: the frame", CAspectRatio::eFREE, -1.f, {10, 10, 409, 309}, false},
        {"1:1: the centred square", CAspectRatio::eFREE_AB, 1.f, {60, 10, 359, 309}, true},
        {"upright 1:2", CAspectRatio::ePORTRAET_1x2, 0.5f, {135, 10, 284, 309}, true},
        {"wide 2:1", CAspectRatio::ePORTRAET_2x1, 2.f, {10, 60, 409, 259}, true},
        // Rounding leaves the image's own ratio a pixel short: still no selection.
        {"own ratio", CAspectRatio::eFREE_AB_FIXED, 1.33f, {11, 10, 408, 309}, false},
        {"typed, same ratio", CAspectRatio::eFREE_AB, 1.33f, {11, 10, 408, 309}, true},
    };
    for (const SCase& c : cases) {
        SHost host;
        host.SetAspect(c.kind, c.ratio);
        CCropSelection s(&host);
        ToolLog::CCapture log;
        s.SetFrame(Frame(10, 10, 410, 310));
        // The frame comes in with exclusive right and bottom edges and is kept with inclusive
        // ones, one less each. Mixing the two would shift the far edges by a pixel.
        EXPECT_EQ(Edges(s.Frame()), (SEdges{10, 10, 409, 309})) << c.name;
        EXPECT_EQ(Edges(s.Selection()), c.selection) << c.name;
        EXPECT_TRUE(s.HasDefaultSelection()) << c.name;
        // HasDefaultSelection() means that the rectangle is untouched, HasSelection() that it
        // counts as a crop. A default 1:1 square is both, while free proportions and the image's
        // own ratio give a default without a crop.
        EXPECT_EQ(s.HasSelection(), c.hasSelection) << c.name;
        EXPECT_EQ(log.Lines(), QStringList{"CCropSelection::SetFrame(): 400 / 300"}) << c.name;
        // The narrowest ratio is the smallest side over the full height, the widest is the full
        // width over the smallest side. Both use the incoming 400 x 300, not the inclusive 399 x
        // 299.
        EXPECT_FLOAT_EQ(s.m_fRatioMin, 40.f / 300.f) << c.name;
        EXPECT_FLOAT_EQ(s.m_fRatioMax, 400.f / 40.f) << c.name;
        const Helper::SRangedRectRel rel = s.GetRel();
        // Without a selection the relative rectangle is the whole image, even where rounding left
        // the rectangle at 11 to 408, so the image's own ratio doesn't lose a pixel column at the
        // edge.
        if (!c.hasSelection) {
            EXPECT_FLOAT_EQ(rel.Left(), 0.f) << c.name;
            EXPECT_FLOAT_EQ(rel.Right(), 1.f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(rel.Left(), float(c.selection.l - 10) / 399.f) << c.name;
            EXPECT_FLOAT_EQ(rel.Bottom(), float(c.selection.b - 10) / 299.f) << c.name;
        }
    }
}

TEST(CropSelection, FrameIsSetOnceAfterEachResetAndEmptyFramesAreIgnored)
{
    SHost host;
    CCropSelection s(&host);
    ToolLog::CCapture log;
    // A panorama preview without rows once divided the ratios by 0.
    s.SetFrame(Frame(10, 10, 410, 10));
    s.SetFrame(Frame(10, 10, 10, 300));
    EXPECT_TRUE(s.Frame().IsEmpty());
    EXPECT_FLOAT_EQ(s.m_fRatioMin, 1.f);
    EXPECT_FLOAT_EQ(s.m_fRatioMax, 1.f);
    EXPECT_FALSE(s.HasSelection());
    EXPECT_FLOAT_EQ(s.GetRel().Right(), 1.f);
    EXPECT_TRUE(log.Lines().isEmpty());

    // The ignored frames have not used up the one setting that is allowed, so this first frame
    // with an area is taken.
    s.SetFrame(Frame(0, 0, 200, 100));
    s.SetFrame(Frame(0, 0, 300, 300)); // kept: the user's rectangle survives refreshes
    EXPECT_EQ(Edges(s.Frame()), (SEdges{0, 0, 199, 99}));
    // After Reset() the frame is empty again and the next SetFrame() is taken, here with the size
    // refused above.
    s.Reset();
    EXPECT_TRUE(s.Frame().IsEmpty());
    s.SetFrame(Frame(0, 0, 300, 300));
    EXPECT_EQ(Edges(s.Frame()), (SEdges{0, 0, 299, 299}));
}

TEST(CropSelection, EmptyFrameIgnoresInput)
{
    SHost host;
    CCropSelection s(&host);
    // The pointer is put at (0,0), the very place of the empty rectangle, so a test of distance
    // alone would find a handle there. The empty frame itself has to stop hover, press and move.
    s.Update();
    s.OnMouseMoveEvent(Mouse(0, 0));
    s.OnMousePressEvent(Mouse(0, 0, Qt::LeftButton, Qt::LeftButton));
    s.OnMoveSelection(QPoint(5, 5));
    EXPECT_FALSE(s.IsHandleActive());
    EXPECT_EQ(s.GetActiveHandle(), CCropSelection::uiNO_HANDLE);
    EXPECT_EQ(Edges(s.Selection()), (SEdges{0, 0, 0, 0}));
}

TEST(CropSelection, HandlesSitOnTheSelectionAndEnableBySize)
{
    // Left and right handles need a width of at least SizeMin, which is 40 here, top and bottom
    // handles need such a height, and corners need both and free proportions. A frame of 40
    // measures just 39 between its inclusive edges, so it falls short by one.
    struct SCase {
        const char* name;
        float ratio;
        int w, h; // frame size
        bool corners, sidesLR, sidesTB;
    };
    const SCase cases[] = {
        {"large, free", -1.f, 200, 150, true, true, true},
        {"large, kept aspect", 4.f / 3.f, 200, 150, false, true, true},
        {"too narrow", -1.f, 40, 150, false, false, true},  // 39 wide after the -1
        {"too low", -1.f, 200, 41, true, true, true},       // 40 high: exactly SizeMin
        {"too low by one", -1.f, 200, 40, false, true, false},
    };
    for (const SCase& c : cases) {
        SHost host;
        host.SetAspect(c.ratio > 0.f ? CAspectRatio::eFREE_AB : CAspectRatio::eFREE, c.ratio);
        CCropSelection s(&host);
        s.SetFrame(Frame(0, 0, c.w, c.h));
        s.Update();
        const Rect& sel = s.Selection();
        const int cx = (sel.Left() + sel.Right()) / 2, cy = (sel.Top() + sel.Bottom()) / 2;
        const QPoint expected[9] = {{sel.Left(), sel.Top()}, {sel.Right(), sel.Top()},  {sel.Right(), sel.Bottom()},
                                    {sel.Left(), sel.Bottom()}, {cx, sel.Top()}, {cx, sel.Bottom()},
                                    {sel.Left(), cy}, {sel.Right(), cy}, {cx, cy}};
        // Handles are numbered by position: 0 to 3 are the corners clockwise from the top left, 4
        // is top, 5 bottom, 6 left, 7 right and 8 the move handle, which stays enabled at every
        // size here.
        const bool enabled[9] = {c.corners, c.corners, c.corners, c.corners, c.sidesTB,
                                 c.sidesTB, c.sidesLR, c.sidesLR, true};
        for (unsigned i = 0; i < 9; ++i) {
            EXPECT_EQ(s.Handle(i).GetPos(), expected[i]) << c.name << " handle " << i;
            EXPECT_EQ(s.Handle(i).IsEnabled(), enabled[i]) << c.name << " handle " << i;
        }
        EXPECT_EQ(s.Handle(8).GetAlignment(), unsigned(CCropHandle::eCENTER));
    }
}

TEST(CropSelection, CornersWinOverSidesAndSidesOverTheMoveHandle)
{
    SHost host;
    CCropSelection s(&host);
    s.SetFrame(Frame(10, 10, 410, 310));
    // Make a selection (50,50)-(409,309) by dragging the top-left corner.
    Drag(s, QPoint(10, 10), {QPoint(50, 50)});
    ASSERT_EQ(Edges(s.Selection()), (SEdges{50, 50, 409, 309}));
    ASSERT_TRUE(s.HasSelection());
    struct SCase {
        QPoint at;
        unsigned active;
    };
    // The hit distance is 9. (51,51) is a pixel from the corner, (52,179) two from the left handle
    // at (50,179), and (230,52) close to the top handle at (229,50). (200,200) is far from the
    // middle at (229,179), so the move handle answers inside the selection and not just near its
    // mark.
    const SCase cases[] = {
        {{51, 51}, 0},   // corner and move handle hit
        {{52, 179}, 6},  // left side and move handle hit
        {{230, 52}, 4},  // top side and move handle
        {{200, 200}, 8}, // only the move handle
        {{30, 30}, CCropSelection::uiNO_HANDLE},
    };
    for (const SCase& c : cases) {
        s.Update();
        s.OnMouseMoveEvent(Mouse(c.at.x(), c.at.y()));
        s.OnMousePressEvent(Mouse(c.at.x(), c.at.y(), Qt::LeftButton, Qt::LeftButton));
        EXPECT_EQ(s.GetActiveHandle(), c.active) << c.at.x() << "," << c.at.y();
        s.OnMouseReleaseEvent(Mouse(c.at.x(), c.at.y(), Qt::LeftButton));
        EXPECT_FALSE(s.IsHandleActive());
    }
    // The right button grabs nothing.
    s.OnMouseMoveEvent(Mouse(51, 51));
    // The pointer hovers over a corner that the left button did grab, so the button alone makes
    // the difference.
    s.OnMousePressEvent(Mouse(51, 51, Qt::RightButton, Qt::RightButton));
    EXPECT_FALSE(s.IsHandleActive());
}

TEST(CropSelection, DragsStopAtTheMinimumSizeAndTheFrame)
{
    struct SCase {
        const char* name;
        QPoint grab;
        QPoint to;
        SEdges result;
    };
    // Free aspect on (0,0)-(299,199); first a selection (50,40)-(250,160).
    const SCase cases[] = {
        {"left towards the right: SizeMin 40", {50, 100}, {240, 100}, {210, 40, 250, 160}},
        {"left past the frame", {50, 100}, {-30, 100}, {0, 40, 250, 160}},
        {"top past the frame", {150, 40}, {150, -5}, {50, 0, 250, 160}},
        {"bottom up to SizeMin", {150, 160}, {150, 0}, {50, 40, 250, 80}},
        {"bottom-right corner out", {250, 160}, {400, 400}, {50, 40, 299, 199}},
        {"move keeps size at the edge", {150, 100}, {400, 100}, {99, 40, 299, 160}},
        {"move keeps the grab offset", {160, 100}, {170, 90}, {60, 30, 260, 150}},
    };
    for (const SCase& c : cases) {
        SHost host;
        CCropSelection s(&host);
        s.SetFrame(Frame(0, 0, 300, 200));
        Drag(s, QPoint(0, 0), {QPoint(50, 40)});
        Drag(s, QPoint(299, 199), {QPoint(250, 160)});
        ASSERT_EQ(Edges(s.Selection()), (SEdges{50, 40, 250, 160})) << c.name;
        // A dragged left side stops at 250 - 40 = 210, while a moved selection 200 wide stops with
        // its right side at 299 and its left at 99. A grab at (160,100) moved to (170,90) shifts
        // everything by (10,-10), so the selection doesn't jump to the pointer.
        Drag(s, c.grab, {c.to});
        EXPECT_EQ(Edges(s.Selection()), c.result) << c.name;
    }
}

TEST(CropSelection, KeptAspectDisablesCornersAndCentresTheFollowingSide)
{
    SHost host;
    host.SetAspect(CAspectRatio::eFREE_AB, 2.f);
    CCropSelection s(&host);
    s.SetFrame(Frame(0, 0, 401, 301)); // (0,0)-(400,300): default 2:1 is (0,50)-(400,250)
    ASSERT_EQ(Edges(s.Selection()), (SEdges{0, 50, 400, 250}));
    s.Update();
    // A corner is neither hovered nor grabbed.
    s.OnMouseMoveEvent(Mouse(400, 250));
    s.OnMousePressEvent(Mouse(400, 250, Qt::LeftButton, Qt::LeftButton));
    EXPECT_NE(s.GetActiveHandle(), 2u);
    s.OnMouseReleaseEvent(Mouse(400, 250, Qt::LeftButton));

    struct SCase {
        const char* name;
        QPoint grab, to;
        SEdges result;
    };
    // The following side is laid out around its old centre, and the dragged side is then
    // recomputed from it. Dropped at 200, the right side thus ends at 202, with the height of 100
    // around the centre 150. In the second case the stop is at 90, 41 pixels counted inclusively,
    // and the final height of 42 puts the bottom at 92.
    const SCase cases[] = {
        // Right handle to x=200: width 201 gives half round(201/4)=50, height 101, width round(202)=202.
        {"right side in: height follows centred", {400, 150}, {200, 150}, {0, 100, 202, 200}},
        // Bottom handle up to SizeMin: half width round(0.5*2*41)=41, height round(83/2)=42.
        {"bottom side up to SizeMin", {200, 250}, {200, 0}, {159, 50, 241, 92}},
    };
    for (const SCase& c : cases) {
        CCropSelection t(&host);
        t.SetFrame(Frame(0, 0, 401, 301));
        Drag(t, c.grab, {c.to});
        EXPECT_EQ(Edges(t.Selection()), c.result) << c.name;
    }
    // Growing stops once the centred height reaches the frame: 1:1 square
    // (50,0)-(350,300) dragged right to 400 grows only to 351.
    SHost square;
    square.SetAspect(CAspectRatio::eFREE_AB, 1.f);
    CCropSelection u(&square);
    u.SetFrame(Frame(0, 0, 401, 301));
    ASSERT_EQ(Edges(u.Selection()), (SEdges{50, 0, 350, 300}));
    Drag(u, QPoint(350, 150), {QPoint(400, 150)});
    EXPECT_EQ(Edges(u.Selection()), (SEdges{50, 0, 351, 300}));
}

TEST(CropSelection, AdjustAspectOnEdgeKeepsHeightAboveHalfTheMinimum)
{
    SHost host;
    host.SetAspect(CAspectRatio::eFREE_AB, 2.f);
    CCropSelection s(&host);
    s.SetFrame(Frame(0, 0, 401, 301));
    // Both corner points belong to a QRect built this way, so it is 11 wide, and 2:1 would ask for
    // a height of about 5. The half height is raised to 20 instead, half of SizeMin, around the
    // centre (50 + 250) / 2 = 150.
    QRect r(QPoint(0, 50), QPoint(10, 250));
    ASSERT_TRUE(s.AdjustAspectOnEdge(CCropHandle::eRIGHT, r));
    EXPECT_EQ(r.top(), 150 - 20);
    EXPECT_EQ(r.bottom(), 150 + 20);
    EXPECT_EQ(r.right(), 0 + 82); // round(41 * 2)
    EXPECT_FALSE(s.AdjustAspectOnEdge(CCropHandle::eCENTER, r));
    // The kind is still eFREE_AB, but a ratio of -1 in the crop data is enough to make the call
    // refuse: it goes by the ratio there.
    host.data.fAspectRatio = -1.f;
    EXPECT_FALSE(s.AdjustAspectOnEdge(CCropHandle::eRIGHT, r));
}

TEST(CropSelection, KeyboardCodesMoveByOneFiveTenAndStopAtTheFrame)
{
    // Codes run in groups of four, left, right, up and down, with steps of 1, 5 and 10 pixels;
    // code 8 is thus 10 to the left. The codes 12 and -1 give a null move.
    const QPoint expected[12] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},  {-5, 0},  {5, 0},
                                 {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    for (int code = 0; code < 12; ++code)
        EXPECT_EQ(CCropSelection::MoveDelta(code), expected[code]) << code;
    EXPECT_EQ(CCropSelection::MoveDelta(12), QPoint());
    EXPECT_EQ(CCropSelection::MoveDelta(-1), QPoint());

    SHost host;
    host.SetAspect(CAspectRatio::eFREE_AB, 1.f);
    CCropSelection s(&host);
    s.SetFrame(Frame(0, 0, 301, 101)); // square (100,0)-(200,100)
    ASSERT_EQ(Edges(s.Selection()), (SEdges{100, 0, 200, 100}));
    s.OnMoveSelection(CCropSelection::MoveDelta(8));
    EXPECT_EQ(Edges(s.Selection()), (SEdges{90, 0, 190, 100}));
    // Twenty steps of 10 are more than the 90 left. The selection stops at the frame with its
    // width still 100 and isn't squeezed.
    for (int i = 0; i < 20; ++i)
        s.OnMoveSelection(CCropSelection::MoveDelta(8));
    EXPECT_EQ(Edges(s.Selection()), (SEdges{0, 0, 100, 100}));
    s.OnMoveSelection(CCropSelection::MoveDelta(3)); // down: no room, size kept
    EXPECT_EQ(Edges(s.Selection()), (SEdges{0, 0, 100, 100}));
}

TEST(CropSelection, HitTestAndResetForTheDoubleClick)
{
    SHost host;
    host.SetAspect(CAspectRatio::eFREE_AB, 1.f);
    CCropSelection s(&host);
    s.SetFrame(Frame(0, 0, 301, 101));
    // The corner points belong to the selection, and one pixel outside is a miss: the hit distance
    // of the handles plays no part here.
    EXPECT_TRUE(s.IsHitting(QPoint(100, 0)));
    EXPECT_TRUE(s.IsHitting(QPoint(200, 100)));
    EXPECT_FALSE(s.IsHitting(QPoint(99, 50)));
    EXPECT_FALSE(s.IsHitting(QPoint(201, 50)));
    s.OnMoveSelection(QPoint(-30, 0));
    EXPECT_FALSE(s.HasDefaultSelection());
    // Reset, then the next refresh sets the frame and the default again.
    s.Reset();
    EXPECT_FALSE(s.IsHitting(QPoint(150, 50)));
    s.SetFrame(Frame(0, 0, 301, 101));
    EXPECT_TRUE(s.HasDefaultSelection());
}

TEST(CropSelection, LeavingEndsADragAndHeldButtonsFreezeHover)
{
    SHost host;
    CCropSelection s(&host);
    s.SetFrame(Frame(0, 0, 300, 200));
    Drag(s, QPoint(0, 0), {QPoint(50, 40)});
    s.Update();
    s.OnMouseMoveEvent(Mouse(50, 120));
    ASSERT_TRUE(s.Handle(6).IsHover());
    s.OnMousePressEvent(Mouse(50, 120, Qt::LeftButton, Qt::LeftButton));
    ASSERT_EQ(s.GetActiveHandle(), 6u);
    s.OnLeaveEvent();
    EXPECT_FALSE(s.IsHandleActive());
    // Back in with the button still held: no drag, no hover.
    s.OnMouseMoveEvent(Mouse(80, 120, Qt::NoButton, Qt::LeftButton));
    EXPECT_FALSE(s.IsHandleActive());
    EXPECT_FALSE(s.Handle(6).IsHover());
    // The pointer has gone on to x = 80 while the left side stays at 50: the ended drag doesn't
    // resume on re-entry.
    EXPECT_EQ(s.Selection().Left(), 50);
    // Released elsewhere, hover follows the release point.
    s.OnMouseReleaseEvent(Mouse(50, 120, Qt::LeftButton));
    EXPECT_TRUE(s.Handle(6).IsHover());
}
