// The collapsible group: fold and unfold by header click, hide list, layout
// margins, the arrow variants and switching collapsing off and on.
#include "widgets/hdrcollapsible.h"

#include "kit_fakes.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Folds and unfolds a collapsible box by header clicks and direct calls, then checks widgets,
// margins, arrow name and signal count. Group supplies a shown box with one widget and one layout
// that react to folding and one of each that don't, so a single click shows both outcomes. The
// host scope is declared before the box and so outlives it. A QSignalSpy counts from its creation
// on, so its place relative to the setup calls matters.
struct Group {
    kittest::HostScope hosts; // the main window fills in the theme codes
    HDRCollapsible box;
    QLabel* hidden = new QLabel("verschwindet");
    QLabel* stays = new QLabel("bleibt");
    QVBoxLayout* zeroed = new QVBoxLayout();
    QVBoxLayout* kept = new QVBoxLayout();
    Group()
    {
        box.SetHeader("Rauschen");
        // The last argument decides whether the widget disappears when the box folds. The flag of
        // InsertLayout does the same for margins, which drop to zero.
        box.AddWidget(hidden, true, true);
        box.AddWidget(stays, true, false);
        zeroed->setContentsMargins(5, 6, 7, 8);
        kept->setContentsMargins(1, 2, 3, 4);
        box.InsertLayout(zeroed, true);
        box.InsertLayout(kept, false);
        // isVisible() is true only when every ancestor is shown too, so the visibility checks need
        // a shown box.
        box.show();
    }
    void ClickHeader() { QTest::mouseClick(box.Header(), Qt::LeftButton); }
};
} // namespace

TEST(Collapsible, NewGroupIsOpened)
{
    kittest::HostScope hosts;
    HDRCollapsible box;
    EXPECT_TRUE(box.IsOpened());
    EXPECT_TRUE(box.IsCollapseEnabled());
    EXPECT_EQ(box.CurrentIconName(), "CollapsableArrowUp");
    EXPECT_EQ(box.MainLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(box.MainLayout()->spacing(), 3);
    EXPECT_EQ(box.ArrowLabel()->size(), QSize(22, 22));
    EXPECT_EQ(box.CaptionLabel()->width(), 200);
    EXPECT_EQ(box.MainLayout()->itemAt(0)->widget(), box.Header());
}

TEST(Collapsible, HeaderClickFoldsAndUnfolds)
{
    Group g;
    QSignalSpy spy(&g.box, &HDRCollapsible::collapse);
    g.ClickHeader();
    EXPECT_FALSE(g.box.IsOpened());
    EXPECT_EQ(g.box.CurrentIconName(), "CollapsableArrowDown");
    // Folding shrinks the box's own bottom margin from 11 to 2.
    EXPECT_EQ(g.box.MainLayout()->contentsMargins().bottom(), 2);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(g.hidden->isVisible());
    EXPECT_TRUE(g.stays->isVisible());
    EXPECT_EQ(g.zeroed->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(g.kept->contentsMargins(), QMargins(1, 2, 3, 4));

    QTest::mouseClick(g.box.Header(), Qt::RightButton); // any button counts
    EXPECT_TRUE(g.box.IsOpened());
    EXPECT_TRUE(g.hidden->isVisible());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(g.box.MainLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
}

TEST(Collapsible, OpeningRestoresRecordedMargins)
{
    Group g;
    QSignalSpy spy(&g.box, &HDRCollapsible::collapse);
    g.box.Collapse(false);
    // The second call meets margins that are already zero. It must not record those zeros, or
    // opening could not bring back 5, 6, 7, 8.
    g.box.Collapse(false); // signal even without a change
    g.box.Collapse(true);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(g.zeroed->contentsMargins(), QMargins(5, 6, 7, 8));
}

TEST(Collapsible, ModifiedArrowVariants)
{
    Group g;
    g.box.Collapse(false);
    g.box.SetModified(true);
    EXPECT_EQ(g.box.CurrentIconName(), "CollapsableArrowDown_Changed");
    // Marking twice must not add the suffix twice; the name after opening carries it once.
    g.box.SetModified(true);
    EXPECT_TRUE(g.box.IsModified());
    g.box.Collapse(true);
    EXPECT_EQ(g.box.CurrentIconName(), "CollapsableArrowUp_Changed");
    g.box.SetModified(false);
    EXPECT_EQ(g.box.CurrentIconName(), "CollapsableArrowUp");
}

TEST(Collapsible, SwitchingCollapseOffOpensAndLocks)
{
    Group g;
    EXPECT_EQ(g.box.CaptionLabel()->styleSheet(),
              "QLabel { font-size: 11px; font-weight: bold; } QLabel:hover { color: #c8c8c8; }");
    // Folding first gives EnableCollapse(false) something to open. The spy is created afterwards,
    // so its single signal belongs to that opening.
    g.box.Collapse(false);
    QSignalSpy spy(&g.box, &HDRCollapsible::collapse);
    g.box.EnableCollapse(false);
    EXPECT_TRUE(g.box.IsOpened());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(g.box.ArrowLabel()->isVisible());
    EXPECT_EQ(g.box.CaptionLabel()->styleSheet(), "QLabel { font-size: 11px; font-weight: bold; }");
    // While locked, the click and the direct call are both ignored and send no signal, although an
    // unlocked box signals even without a change.
    g.ClickHeader();
    g.box.Collapse(false);
    EXPECT_TRUE(g.box.IsOpened());
    EXPECT_EQ(spy.count(), 1);

    g.box.EnableCollapse(true);
    // The fold state from before the lock is remembered, so switching collapsing on again folds
    // the box and sends the second signal.
    EXPECT_FALSE(g.box.IsOpened()); // back to the state before
    EXPECT_TRUE(g.box.ArrowLabel()->isVisible());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(g.box.CaptionLabel()->styleSheet().contains("QLabel:hover"));
    g.box.EnableCollapse(true); // already on: nothing
    EXPECT_EQ(spy.count(), 2);
}
