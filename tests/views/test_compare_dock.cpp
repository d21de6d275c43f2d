// The compare dock as the user reaches it: opened through the compare-window
// action of a real main window over a document of two exposures, with its
// buttons, picture and threshold bar driven by mouse clicks, drags and double
// clicks. The divider's geometry is also checked as plain functions of its frame.
#include "views/series_window_fixture.h"

#include "views/ccomparedockwidget.h"
#include "views/cluminancelabel.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <cfloat>
#include <gtest/gtest.h>

namespace {

// Checks the compare divider's arithmetic without any window, then drives the compare dock and its
// threshold bar inside a real main window. The geometry tests build a divider from a frame, an
// orientation and a position, and read back points, distances and hits. The window tests open the
// dock through its action, over a loaded document where a picture is needed, send mouse events and
// read the resulting state straight from the members. The bar tests also switch luminance on,
// since the bar is disabled without it.
Helper::SRangedRect<int> Rect(int l, int t, int r, int b)
{
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
    rect.Set(l, t, r, b);
    return rect;
}

// A divider on a frame of the given extent (W x H as the frame measures it).
CCompareDivider Divider(int W, int H, CCompareDivider::EOrientation orientation, float position)
{
    CCompareDivider d;
    // The measured extent is one less than the far edge: W = 100 needs a right edge of 101, and
    // the expected lines then end at coordinate 100.
    d.SetImageFrame(Rect(0, 0, W + 1, H + 1));
    d.SetOrientation(orientation);
    d.m_Position = position;
    return d;
}

// The position is a share of the full extent, then kept 10 pixels from either end. On a width of
// 100, 0.25 gives x = 25; spreading it between the margins would give 30. The horizontal divider
// counts from the bottom: on a height of 60, position 0 gives y = 50 and position 1 gives y = 10.
TEST(CompareDividerGeometry, StaysWithinItsMarginsOnTheRail)
{
    struct Case {
        CCompareDivider::EOrientation orientation;
        float position;
        QLine expected;
    };
    const Case cases[] = {
        {CCompareDivider::eVertical, 0.0f, QLine(10, 0, 10, 60)},
        {CCompareDivider::eVertical, 1.0f, QLine(90, 0, 90, 60)},
        {CCompareDivider::eVertical, 0.5f, QLine(50, 0, 50, 60)},
        {CCompareDivider::eVertical, 0.25f, QLine(25, 0, 25, 60)},
        {CCompareDivider::eHorizontal, 0.0f, QLine(0, 50, 100, 50)},
        {CCompareDivider::eHorizontal, 1.0f, QLine(0, 10, 100, 10)},
    };
    for (const Case& c : cases) {
        const CCompareDivider d = Divider(100, 60, c.orientation, c.position);
        EXPECT_EQ(d.GetDividerPoints(), c.expected) << c.orientation << " at " << c.position;
    }
}

// Only the middle position is compared exactly. Elsewhere both ends of the line must stay within 0
// to 100, and the centre at position 0 tells the two diagonals apart.
TEST(CompareDividerGeometry, DiagonalsRunCornerToCornerAtTheMiddleAndStayInTheFrame)
{
    for (auto o : {CCompareDivider::eDiagonal1, CCompareDivider::eDiagonal2}) {
        const CCompareDivider d = Divider(100, 100, o, 0.5f);
        EXPECT_EQ(d.GetDividerCenterPos(), QPoint(50, 50)) << o;
        for (float position : {0.0f, 0.3f, 1.0f}) {
            const QLine line = Divider(100, 100, o, position).GetDividerPoints();
            for (const QPoint p : {line.p1(), line.p2()}) {
                EXPECT_GE(p.x(), 0);
                EXPECT_LE(p.x(), 100);
                EXPECT_GE(p.y(), 0);
                EXPECT_LE(p.y(), 100);
            }
        }
    }
    // Position 0 of the first diagonal lies near the top-left corner, of the second near the bottom-left.
    EXPECT_LT(Divider(100, 100, CCompareDivider::eDiagonal1, 0.0f).GetDividerCenterPos().x(), 30);
    EXPECT_LT(Divider(100, 100, CCompareDivider::eDiagonal1, 0.0f).GetDividerCenterPos().y(), 30);
    EXPECT_GT(Divider(100, 100, CCompareDivider::eDiagonal2, 0.0f).GetDividerCenterPos().y(), 70);
}

// A rail this short leaves the divider no room to travel, so every position gives the same centre.
// A 40 x 40 frame, with a rail of about 56.6 pixels, must let it move.
TEST(CompareDividerGeometry, ShortDiagonalRailKeepsTheDividerCentred)
{
    // 28 x 28: the rail is 28 * sqrt(2), about 39.6 pixels.
    const QPoint centre = Divider(28, 28, CCompareDivider::eDiagonal2, 0.5f).GetDividerCenterPos();
    for (float position : {0.0f, 0.2f, 1.0f})
        EXPECT_EQ(Divider(28, 28, CCompareDivider::eDiagonal2, position).GetDividerCenterPos(), centre);
    EXPECT_LE(Divider(28, 28, CCompareDivider::eDiagonal2, 0.0f).GetDividerRailLen(), 40.0f);
    // A longer rail moves it.
    EXPECT_NE(Divider(40, 40, CCompareDivider::eDiagonal2, 0.0f).GetDividerCenterPos(),
              Divider(40, 40, CCompareDivider::eDiagonal2, 1.0f).GetDividerCenterPos());
}

// Both sides must reach ten pixels, so 9 x 50 and 50 x 9 each fail on one side alone. The sizes go
// into the rectangle directly, without the extra pixel that Divider adds.
TEST(CompareDividerGeometry, FrameOfNinePixelsOrLessIsUnavailable)
{
    struct Case {
        int w, h;
        bool available;
    };
    for (const Case c : {Case{9, 50, false}, Case{50, 9, false}, Case{10, 10, true}, Case{0, 0, false}}) {
        CCompareDivider d;
        d.SetImageFrame(Rect(0, 0, c.w, c.h));
        d.SetOrientation(CCompareDivider::eVertical);
        EXPECT_EQ(d.IsAvailable(), c.available) << c.w << "x" << c.h;
        if (c.available)
            continue;
        // Starting from (5, 5) proves that the zeros below were written by the call and not merely
        // left in place.
        QPointF p1(5, 5), p2(5, 5);
        d.GetDividerPointsRel(p1, p2);
        EXPECT_EQ(p1, QPointF(0, 0));
        EXPECT_EQ(p2, QPointF(0, 0));
        EXPECT_EQ(d.GetDividerPoints(), QLine());
        EXPECT_EQ(d.GetDistance(QPoint(3, 3)), FLT_MAX);
        EXPECT_FALSE(d.IsHittingDivider(QPoint(0, 0))) << "a line without length is never hit";
        EXPECT_FALSE(d.IsHittingFrame(QPoint(2, 2)));
    }
}

// The distance is signed. With the divider at x = 50, x = 40 gives 50 - 40 = 10 on the left and x
// = 60 gives -10 on the right.
TEST(CompareDividerGeometry, DistanceAndHitTest)
{
    const CCompareDivider d = Divider(100, 60, CCompareDivider::eVertical, 0.5f);
    EXPECT_FLOAT_EQ(d.GetDistance(QPoint(40, 30)), 10.0f);
    EXPECT_FLOAT_EQ(d.GetDistance(QPoint(60, 30)), -10.0f);
    // The hit zone ends between 12 and 13 pixels from the line: 62 is still a hit, 63 is not.
    EXPECT_TRUE(d.IsHittingDivider(QPoint(62, 30)));
    EXPECT_FALSE(d.IsHittingDivider(QPoint(63, 30)));
    QPointF p1, p2;
    d.GetDividerPointsRel(p1, p2);
    EXPECT_EQ(p1, QPointF(0.5, 0.0));
    EXPECT_EQ(p2, QPointF(0.5, 1.0));
}

// The sample line has slope 1, so moving each end 10 pixels inwards in x also moves it 10 in y,
// onto the corners. A line already inside comes back unchanged.
TEST(CompareDividerGeometry, ClipMovesEndsAlongTheLineOntoTheSides)
{
    const QLine clipped = CCompareDivider::ClipToRect(QLine(-10, -10, 110, 110), Rect(0, 0, 100, 100));
    EXPECT_EQ(clipped, QLine(0, 0, 100, 100));
    const QLine inside(10, 20, 30, 40);
    EXPECT_EQ(CCompareDivider::ClipToRect(inside, Rect(0, 0, 100, 100)), inside);
}

// ---- The dock in the main window ---------------------------------------------------

class CompareDockTest : public SeriesWindowTest {
protected:
    // The HDR operator's layout, where the main window refreshes the compare dock.
    void LoadDocument() { LoadPhotos(2, Shell::CDockController::eHDROperator); }
    // Triggering toggles the action, so it is triggered only while unchecked. A second call
    // therefore leaves an open dock open.
    CCompareDockWidget& Open()
    {
        if (!window_->compareWindowAct->isChecked())
            window_->compareWindowAct->trigger();
        return *window_->m_pCompareDock;
    }
    CCompareDockWidget& dock() { return *window_->m_pCompareDock; }
    CCompareDivider& divider() { return *dock().m_pCompareLabel->m_pDivider; }
    QRect Frame() { return QRect(divider().m_ImageFrame); }
};

TEST_F(CompareDockTest, StateAfterConstruction)
{
    CCompareDockWidget& d = dock();
    EXPECT_EQ(d.objectName(), "compare_window");
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(d.size(), QSize(312, 312));
    EXPECT_EQ(d.windowTitle(), d.m_sTitle);
    EXPECT_TRUE(d.m_pOrientationButtons[0]->isChecked());
    EXPECT_EQ(d.m_pOrientationGroup->checkedId(), 0);
    EXPECT_EQ(divider().m_eOrientation, CCompareDivider::eVertical);
    EXPECT_FLOAT_EQ(divider().m_Position.Get(), 0.5f);
    EXPECT_FALSE(d.m_bFlip);
    EXPECT_FALSE(d.m_bLuminanceOn);
    EXPECT_FALSE(d.m_bGrey);
    EXPECT_EQ(d.m_iLuminanceMode, 0);
    EXPECT_FALSE(d.m_pFlipButton->isChecked());
    EXPECT_FALSE(d.m_pLuminanceToggle->isChecked());
    EXPECT_TRUE(d.m_pFlipButton->toolTip().startsWith("<H3><p>"));
    EXPECT_TRUE(d.m_pLuminanceBar->toolTip().endsWith("</p></H3><p></p>"));
    EXPECT_EQ(d.m_pLuminanceBar->height(), 29);
    EXPECT_STREQ(pcCOMPARE_WINDOW_CHECKED_ID, "comparewindowact/checked");
}

// A visible dock answers true even without a document. The missing picture disables the buttons
// that act on the divider, while the luminance toggle stays usable.
TEST_F(CompareDockTest, WithoutADocumentTheDividerControlsStayDisabled)
{
    EXPECT_FALSE(dock().Refresh()) << "hidden";
    CCompareDockWidget& d = Open();
    ASSERT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Refresh());
    EXPECT_FALSE(d.m_pCompareLabel->IsCompareAvailable());
    for (QPushButton* b : d.m_pOrientationButtons)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(d.m_pFlipButton->isEnabled());
    EXPECT_TRUE(d.m_pLuminanceToggle->isEnabled());
}

// The document is loaded while the dock is still hidden, so the empty pixmap shows that rendering
// was skipped, not that there was nothing to draw.
TEST_F(CompareDockTest, RefreshAnswersFalseWhileHiddenAndRendersNothing)
{
    LoadDocument();
    EXPECT_FALSE(dock().Refresh());
    EXPECT_TRUE(dock().m_pCompareLabel->pixmap().isNull());
    EXPECT_FALSE(dock().m_pCompareLabel->IsCompareAvailable());
    Open();
    EXPECT_TRUE(dock().Refresh());
    EXPECT_FALSE(dock().m_pCompareLabel->pixmap().isNull());
    EXPECT_TRUE(dock().m_pCompareLabel->IsCompareAvailable());
    for (QPushButton* b : dock().m_pOrientationButtons)
        EXPECT_TRUE(b->isEnabled());
}

// Follows one drag from press to release. The divider starts at the middle, so a press at a
// quarter of the width shows a jump and not a grab of the line where it stands.
TEST_F(CompareDockTest, PressAwayFromTheDividerJumpsThereAndDrags)
{
    LoadDocument();
    CCompareDockWidget& d = Open();
    ASSERT_TRUE(d.m_pCompareLabel->IsCompareAvailable());
    const QRect f = Frame();
    const int y = f.center().y();
    const QPoint quarter(f.left() + f.width() / 4, y);
    QTest::mousePress(d.m_pCompareLabel, Qt::LeftButton, {}, quarter);
    EXPECT_TRUE(divider().m_bDragging);
    EXPECT_NEAR(divider().GetDividerCenterPos().x(), quarter.x(), 1);
    // The drag follows the pointer with a button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(f.left() + f.width() * 3 / 4, y), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.m_pCompareLabel, &move);
    EXPECT_NEAR(divider().GetDividerCenterPos().x(), f.left() + f.width() * 3 / 4, 1);
    // Only the left button ends it.
    QTest::mouseRelease(d.m_pCompareLabel, Qt::RightButton, {}, quarter);
    EXPECT_TRUE(divider().m_bDragging);
    QTest::mouseRelease(d.m_pCompareLabel, Qt::LeftButton, {}, QPoint(f.left() + f.width() * 3 / 4, y));
    EXPECT_FALSE(divider().m_bDragging);
    // Ending the drag does not end the hover, because the pointer is still over the divider; the
    // leave event clears the flag.
    EXPECT_TRUE(divider().m_bMouseOver);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(d.m_pCompareLabel, &leave);
    EXPECT_FALSE(divider().m_bMouseOver) << "drawn in the not-hovered colours";
}

// Choosing an orientation also returns the divider to the middle. The first click moves it away,
// since a reset from the starting 0.5 would not show.
TEST_F(CompareDockTest, OrientationButtonTwoSetsTheFirstDiagonalAtTheMiddle)
{
    LoadDocument();
    CCompareDockWidget& d = Open();
    const QRect f = Frame();
    QTest::mouseClick(d.m_pCompareLabel, Qt::LeftButton, {}, QPoint(f.left() + 20, f.center().y()));
    ASSERT_LT(divider().m_Position.Get(), 0.4f);
    QTest::mouseClick(d.m_pOrientationButtons[2], Qt::LeftButton);
    EXPECT_EQ(divider().m_eOrientation, CCompareDivider::eDiagonal1);
    EXPECT_FLOAT_EQ(divider().m_Position.Get(), 0.5f);
    EXPECT_EQ(d.m_pOrientationGroup->checkedId(), 2);
}

TEST_F(CompareDockTest, FlipSwapsTheIconSet)
{
    LoadDocument();
    CCompareDockWidget& d = Open();
    QTest::mouseClick(d.m_pFlipButton, Qt::LeftButton);
    EXPECT_TRUE(d.m_bFlip);
    EXPECT_EQ(d.m_pOrientationButtons[0]->icon().name(), QIcon::fromTheme("CompareVertikalFlipped").name());
    QTest::mouseClick(d.m_pFlipButton, Qt::LeftButton);
    EXPECT_FALSE(d.m_bFlip);
    EXPECT_EQ(d.m_pOrientationButtons[0]->icon().name(), QIcon::fromTheme("CompareVertikal").name());
}

// The stored mode runs 0, 1, 2 and wraps; the effective mode is one higher, because 0 means
// luminance off. The first click gives mode 1, effective mode 2 and the Select2 icon, the third
// gives 0, 1 and Select1.
TEST_F(CompareDockTest, ThreeModeClicksComeBackToModeZero)
{
    CCompareDockWidget& d = Open();
    QTest::mouseClick(d.m_pLuminanceToggle, Qt::LeftButton);
    const char* const icons[] = {"CompareLuminanceSelect2", "CompareLuminanceSelect3", "CompareLuminanceSelect1"};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(d.m_pLuminanceModeButton, Qt::LeftButton);
        EXPECT_EQ(d.m_iLuminanceMode, (i + 1) % 3);
        EXPECT_EQ(d.EffectiveLuminanceMode(), unsigned((i + 1) % 3 + 1));
        EXPECT_EQ(d.m_pLuminanceModeButton->icon().name(), QIcon::fromTheme(icons[i]).name()) << i;
    }
    // Compared with the plain name this time, so that two empty names cannot satisfy the check.
    EXPECT_EQ(d.m_pLuminanceModeButton->icon().name(), "CompareLuminanceSelect1");
}

// Switching luminance off makes the effective mode 0 but leaves the stored one alone. One mode
// click stores 1, so switching on again gives 1 + 1 = 2.
TEST_F(CompareDockTest, LuminanceOffDisablesModeAndBarAndKeepsTheMode)
{
    CCompareDockWidget& d = Open();
    EXPECT_FALSE(d.m_pLuminanceModeButton->isEnabled());
    EXPECT_FALSE(d.m_pLuminanceBar->isEnabled());
    QTest::mouseClick(d.m_pLuminanceToggle, Qt::LeftButton);
    EXPECT_TRUE(d.m_pLuminanceModeButton->isEnabled());
    EXPECT_TRUE(d.m_pLuminanceBar->isEnabled());
    QTest::mouseClick(d.m_pLuminanceModeButton, Qt::LeftButton);
    QTest::mouseClick(d.m_pLuminanceToggle, Qt::LeftButton);
    EXPECT_FALSE(d.m_pLuminanceModeButton->isEnabled());
    EXPECT_FALSE(d.m_pLuminanceBar->isEnabled());
    EXPECT_EQ(d.EffectiveLuminanceMode(), 0u);
    QTest::mouseClick(d.m_pLuminanceModeButton, Qt::LeftButton);
    EXPECT_EQ(d.m_iLuminanceMode, 1) << "a disabled button does not advance the mode";
    QTest::mouseClick(d.m_pLuminanceToggle, Qt::LeftButton);
    EXPECT_EQ(d.EffectiveLuminanceMode(), 2u);
}

TEST_F(CompareDockTest, FloatingGrowsFromTheDefaultSizeAndDockedIsFixed)
{
    CCompareDockWidget& d = Open();
    d.setFloating(true);
    d.SetDefaultSizing(true);
    EXPECT_EQ(d.minimumSize(), QSize(312, 312));
    EXPECT_GT(d.maximumWidth(), 1000) << "the window system may bound the largest size";
    EXPECT_GT(d.maximumHeight(), 1000);
    d.resize(420, 400);
    EXPECT_EQ(d.size(), QSize(420, 400));
    d.setFloating(false);
    // The docked limits are read after a fresh show, by which time the wider floating limits must
    // have been replaced.
    d.hide();
    d.show();
    EXPECT_EQ(d.minimumSize(), QSize(312, 312));
    EXPECT_EQ(d.maximumSize(), QSize(312, 312));
}

// Each setting is first moved off its default, since resetting untouched values would prove
// nothing. The flip button is enabled only with a picture, hence the loaded document.
TEST_F(CompareDockTest, ClosingUnchecksTheActionAndNewProjectResets)
{
    LoadDocument();
    CCompareDockWidget& d = Open();
    QTest::mouseClick(d.m_pFlipButton, Qt::LeftButton);
    QTest::mouseClick(d.m_pLuminanceToggle, Qt::LeftButton);
    QTest::mouseClick(d.m_pOrientationButtons[1], Qt::LeftButton);
    ASSERT_TRUE(d.m_bFlip);
    // An unchanged document closes without the question whether to save it.
    window_->saveProjectAct->setEnabled(false);
    ASSERT_TRUE(window_->newProject());
    EXPECT_FALSE(d.m_bFlip);
    EXPECT_FALSE(d.m_bLuminanceOn);
    EXPECT_EQ(d.m_pOrientationGroup->checkedId(), 0);
    EXPECT_EQ(divider().m_eOrientation, CCompareDivider::eVertical);
    EXPECT_FALSE(d.m_pFlipButton->isEnabled()) << "no document any more";

    QSignalSpy closed(&d, &CCompareDockWidget::SigClosed);
    d.close();
    EXPECT_EQ(closed.count(), 1);
    // Open triggers only an unchecked action, so a dock closed by hand must uncheck it to be
    // opened that way again.
    EXPECT_FALSE(window_->compareWindowAct->isChecked());
    EXPECT_FALSE(d.isVisible());
}

// ---- The threshold bar ---------------------------------------------------------------

class LuminanceBarTest : public CompareDockTest {
protected:
    // Toggles luminance only when it is off, so repeated calls keep it on. The disabled bar would
    // not take mouse input.
    CLuminanceLabel& Bar()
    {
        CCompareDockWidget& d = Open();
        if (!d.m_bLuminanceOn)
            QTest::mouseClick(d.m_pLuminanceToggle, Qt::LeftButton);
        return *d.m_pLuminanceBar;
    }
    // A move with no button held, which lets the bar find the handle under the pointer. Height 20
    // lies below the gradient, whose last row is 17, and inside the bar's 29 pixels.
    static void Hover(CLuminanceLabel& bar, int x)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    }
    // The move is sent straight to the bar, so `to` may lie outside it, as in the test that drags
    // 40 pixels past either end.
    static void Drag(CLuminanceLabel& bar, int from, int to)
    {
        Hover(bar, from);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(from, 20));
        QMouseEvent move(QEvent::MouseMove, QPointF(to, 20), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(to, 20));
    }
};

// Relative 0 and 1 map to the first and last pixel of the gradient, not of the widget, and a pixel
// left of it is clamped to 0. An index past the two handles answers 0.
TEST_F(LuminanceBarTest, HandlesStartAtTheirDefaultsAndMapToPixels)
{
    CLuminanceLabel& bar = Bar();
    EXPECT_FLOAT_EQ(bar.GetPosRel(0).Get(), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar.GetPosRel(1).Get(), 21.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar.GetPosRel(2).Get(), 0.0f);
    const QRect r = bar.GetGradientRect();
    EXPECT_EQ(r.topLeft(), QPoint(4, 1));
    EXPECT_EQ(r.bottom(), 17);
    EXPECT_EQ(bar.GetPos(Helper::SRangedValueRel(0.0f)), r.left());
    EXPECT_EQ(bar.GetPos(Helper::SRangedValueRel(1.0f)), r.right());
    EXPECT_FLOAT_EQ(bar.GetXPosRel(r.left() - 50).Get(), 0.0f);
    EXPECT_FALSE(bar.pixmap().isNull());
}

// Dragged handles keep 0.05 between them. Pulling the first past the right end pushes the second
// to 1.0 and stops the first at 1.0 - 0.05 = 0.95; the opposite drag mirrors this.
TEST_F(LuminanceBarTest, DraggingAHandlePastTheOtherPushesIt)
{
    CLuminanceLabel& bar = Bar();
    Drag(bar, bar.m_pHandles[0]->GetPos(), bar.width() + 40);
    EXPECT_FLOAT_EQ(bar.GetPosRel(0).Get(), 0.95f);
    EXPECT_FLOAT_EQ(bar.GetPosRel(1).Get(), 1.0f);
    EXPECT_FALSE(bar.m_pHandles[0]->m_bDragging);

    bar.Reset();
    Drag(bar, bar.m_pHandles[1]->GetPos(), -40);
    EXPECT_FLOAT_EQ(bar.GetPosRel(1).Get(), 0.05f);
    EXPECT_FLOAT_EQ(bar.GetPosRel(0).Get(), 0.0f);
}

// The other handle moves only if the default would bring the two closer than 0.05. In the third
// case handle 1 returns from 0.99 to 21/22, about 0.9545; the other, at 0.93, is only 0.0245 away
// and is pushed to about 0.9045.
TEST_F(LuminanceBarTest, DoubleClickRestoresTheDefaultAndPushes)
{
    CLuminanceLabel& bar = Bar();
    struct Case {
        unsigned handle;
        float position, other, otherAfter;
    };
    const Case cases[] = {{0, 0.5f, 0.9f, 0.9f},
                          {1, 0.5f, 0.1f, 0.1f},
                          {1, 0.99f, 0.93f, 21.0f / 22.0f - 0.05f},
                          {0, 0.01f, 0.08f, 1.0f / 22.0f + 0.05f}};
    for (const Case& c : cases) {
        bar.Reset();
        bar.SetHandlePos(1 - c.handle, c.other);
        bar.SetHandlePos(c.handle, c.position);
        // Placing one handle can push the other, so the starting pair is confirmed before the
        // click.
        ASSERT_NEAR(bar.GetPosRel(1 - c.handle).Get(), c.other, 1e-6f);
        const int x = bar.m_pHandles[c.handle]->GetPos();
        Hover(bar, x);
        ASSERT_EQ(bar.GetMouseOverHandle(), c.handle) << c.position;
        QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(x, 20));
        EXPECT_FLOAT_EQ(bar.GetPosRel(c.handle).Get(), CLuminanceLabel::pfHANDLE_DEFAULT_POS[c.handle]);
        EXPECT_NEAR(bar.GetPosRel(1 - c.handle).Get(), c.otherAfter, 1e-6f) << c.handle << " " << c.position;
    }
}

// The handle set takes the given value, limited to 0 to 1, and the other gives way. At 0.98 the
// second can only go to 1.0, leaving 0.02, whereas a drag stops at 0.95. Setting the second to
// 0.08 pushes the first from 1/22 to 0.03. Index 7 names no handle and changes nothing.
TEST_F(LuminanceBarTest, SetHandlePosKeepsTheDistanceAtTheEnds)
{
    CLuminanceLabel& bar = Bar();
    struct Case {
        unsigned index;
        float value, lo, hi;
    };
    const Case cases[] = {{0, 0.98f, 0.98f, 1.0f}, {1, 0.02f, 0.0f, 0.02f}, {0, -3.0f, 0.0f, 21.0f / 22.0f},
                          {1, 0.5f, 1.0f / 22.0f, 0.5f}, {1, 0.08f, 0.03f, 0.08f}, {7, 0.5f, 1.0f / 22.0f, 21.0f / 22.0f}};
    for (const Case& c : cases) {
        bar.Reset();
        bar.SetHandlePos(c.index, c.value);
        EXPECT_NEAR(bar.GetPosRel(0).Get(), c.lo, 1e-6f) << c.index << " " << c.value;
        EXPECT_NEAR(bar.GetPosRel(1).Get(), c.hi, 1e-6f) << c.index << " " << c.value;
    }
}

// The middle is far from both default positions, 1/22 and 21/22, so no handle becomes active.
TEST_F(LuminanceBarTest, PressAwayFromTheHandlesOnlyAsksForAnUpdate)
{
    CLuminanceLabel& bar = Bar();
    const int x = bar.width() / 2;
    Hover(bar, x);
    // The spy starts after the hover, so only signals from the press are counted.
    QSignalSpy updates(&bar, &CLuminanceLabel::SigUpdate);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(x, 20));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(bar.GetActiveHandle(), CLuminanceLabel::kNoHandle);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(x, 20));
}

} // namespace
