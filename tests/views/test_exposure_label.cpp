// The checkable thumbnail label as the views that own labels drive it: real
// presses through QTest, the click reported before the toggle, the stay-checked,
// not-checkable and click-locked flags, the two style sheets with the theme
// codes replaced, and the narrow variant that only reports its press.
#include "views/hdrexposurelabel.h"

#include "exposure_theme_host.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ExposureLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        // Owned by the window, whose reset in TearDown deletes the label too.
        label_ = new HDRExposureLabel(window_.get());
        label_->move(10, 10);
        window_->show();
        QApplication::processEvents();
    }
    void TearDown() override { window_.reset(); }
    // Presses the label once; returns the checked state its clicked() receivers saw
    // (-1 when no click was reported).
    int Press(HDRExposureLabel* label)
    {
        // Keeps -1 unless a receiver runs. The call is direct, so the value is set before
        // mouseClick returns.
        int seen = -1;
        auto c = QObject::connect(label, &HDRExposureLabel::clicked, [&] { seen = label->m_bChecked ? 1 : 0; });
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // The handler refers to the local `seen`, so it must be gone before the function returns,
        // or the next click would write to a dead variable.
        QObject::disconnect(c);
        return seen;
    }

    ExposureThemeHost theme_;
    std::unique_ptr<QWidget> window_;
    HDRExposureLabel* label_ = nullptr;
};

TEST_F(ExposureLabelTest, StartsUncheckedAtThumbnailSize)
{
    EXPECT_EQ(label_->size(), QSize(104, 60));
    // Equal minimum and maximum mean a fixed size that no layout can stretch.
    EXPECT_EQ(label_->minimumSize(), label_->maximumSize());
    EXPECT_EQ(label_->frameShape(), QFrame::Box);
    EXPECT_EQ(label_->lineWidth(), 1);
    EXPECT_EQ(label_->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_FALSE(label_->m_bChecked);
    EXPECT_TRUE(label_->m_bCheckable);
    EXPECT_FALSE(label_->m_bStayChecked);
    EXPECT_FALSE(label_->m_bClickLocked);
    EXPECT_EQ(label_->m_iBorderWidth, 2);

    label_->SetFixedSize(80, 50);
    EXPECT_EQ(label_->size(), QSize(80, 50));
    EXPECT_EQ(label_->maximumSize(), QSize(80, 50));
}

// Two presses on a label with the given flags, starting from `initially`.
struct PressCase {
    const char* name;
    // The first three are copied to the label's flags, the last is the checked state before the
    // first press.
    bool checkable, stayChecked, clickLocked, initially;
    int seenFirst;  // state the receivers saw at the first press (-1: no click)
    bool afterFirst;
    int seenSecond;
    bool afterSecond;
};

TEST_F(ExposureLabelTest, PressReportsBeforeToggling)
{
    // In the first row the label starts unchecked. The receivers see 0 and it ends checked, then
    // they see 1 and it ends unchecked. Stay-checked blocks only the way back, so its second press
    // still reports 1 and leaves it checked.
    const PressCase cases[] = {
        {"plain label toggles", true, false, false, false, 0, true, 1, false},
        {"plain checked label toggles", true, false, false, true, 1, false, 0, true},
        {"stay-checked label stays checked", true, true, false, true, 1, true, 1, true},
        {"stay-checked label still checks", true, true, false, false, 0, true, 1, true},
        {"not checkable reports only", false, false, false, false, 0, false, 0, false},
        {"click-locked reports nothing", true, false, true, false, -1, false, -1, false},
        {"click-locked checked stays", true, false, true, true, -1, true, -1, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = new HDRExposureLabel(window_.get());
        label->move(150, 10);
        // A child added to a window that is already shown stays hidden until it is shown itself.
        label->show();
        // Must come before m_bCheckable is set, because a label that is not checkable ignores
        // SetChecked.
        label->SetChecked(c.initially);
        label->m_bCheckable = c.checkable;
        label->m_bStayChecked = c.stayChecked;
        label->m_bClickLocked = c.clickLocked;
        QSignalSpy clicks(label, &HDRExposureLabel::clicked);
        EXPECT_EQ(Press(label), c.seenFirst);
        EXPECT_EQ(label->m_bChecked, c.afterFirst);
        EXPECT_EQ(Press(label), c.seenSecond);
        EXPECT_EQ(label->m_bChecked, c.afterSecond);
        // Counts the signals apart from the state, so a press reported twice would be noticed
        // although `seen` looked right.
        EXPECT_EQ(clicks.count(), c.clickLocked ? 0 : 2);
        delete label;
    }
}

TEST_F(ExposureLabelTest, StyleFollowsStateWithThemeCodesReplaced)
{
    label_->SetChecked(true);
    const QString checked = label_->styleSheet();
    // The checked border is two pixels wider than m_iBorderWidth: 2 gives 4px here, and 3 gives
    // 5px below.
    EXPECT_TRUE(checked.contains("border-style: outset; border-width: 4px;")) << checked.toStdString();
    EXPECT_TRUE(checked.contains("border-color: #3d6fa8;"));
    EXPECT_TRUE(checked.contains("border-radius: 6px;"));
    EXPECT_FALSE(checked.contains("STYLE_"));

    label_->m_iBorderWidth = 3;
    // Setting the width alone changes nothing on screen. Checking a label that is already checked
    // still writes its style sheet anew, and this is relied on here.
    label_->SetChecked(true);
    EXPECT_TRUE(label_->styleSheet().contains("border-width: 5px;"));

    label_->SetChecked(false);
    const QString unchecked = label_->styleSheet();
    // The unchecked border is 1px whatever m_iBorderWidth says, which is still 3 at this point.
    EXPECT_TRUE(unchecked.contains("border-style: solid; border-width: 1px;")) << unchecked.toStdString();
    EXPECT_TRUE(unchecked.contains("stop: 0 #5a5a5a, stop: 1 #6a6a6a"));
    EXPECT_TRUE(unchecked.contains("border-radius: 4px;"));
    EXPECT_FALSE(unchecked.contains("STYLE_"));
}

TEST_F(ExposureLabelTest, UpdateStyleLeavesTheStateAlone)
{
    // Draws the checked look without checking the label, so look and state can differ until the
    // next SetChecked.
    label_->UpdateStyle(true);
    EXPECT_FALSE(label_->m_bChecked);
    EXPECT_TRUE(label_->styleSheet().contains("outset"));
}

TEST_F(ExposureLabelTest, NotCheckableLabelKeepsStyleAndState)
{
    // The flag stops state and style together: the style sheet stays empty, and a press is
    // reported without a toggle.
    label_->m_bCheckable = false;
    label_->SetChecked(true);
    EXPECT_FALSE(label_->m_bChecked);
    EXPECT_TRUE(label_->styleSheet().isEmpty());
    QSignalSpy clicks(label_, &HDRExposureLabel::clicked);
    Press(label_);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(label_->m_bChecked);
    EXPECT_TRUE(label_->styleSheet().isEmpty());
}

TEST_F(ExposureLabelTest, LockedLabelStillReportsDoubleClickEnterAndLeave)
{
    label_->m_bClickLocked = true;
    QSignalSpy clicks(label_, &HDRExposureLabel::clicked);
    QSignalSpy doubles(label_, &HDRExposureLabel::doubleClicked);
    QSignalSpy entered(label_, &HDRExposureLabel::entered);
    QSignalSpy left(label_, &HDRExposureLabel::left);

    // A double click contains ordinary presses as well. The lock has to swallow those while the
    // double click still gets through.
    QTest::mouseDClick(label_, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(label_->m_bChecked);

    // The points are local, window and screen position: (5, 5) in the label at (10, 10) is (15,
    // 15) in the window. The events are sent by hand, so the real cursor plays no part.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QApplication::sendEvent(label_, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label_, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(ExposureLabelTest, WeightColorLabelOnlyReportsItsPress)
{
    auto* narrow = new HDRExposureLabelWeightColor(window_.get());
    narrow->move(150, 10);
    narrow->show();
    EXPECT_EQ(narrow->width(), 24);
    EXPECT_EQ(narrow->height(), 60);
    // The narrow variant ignores this lock, unlike its base, where the same flag silences
    // clicked(). Both presses below are reported and neither checks the label.
    narrow->m_bClickLocked = true;
    QSignalSpy clicks(narrow, &HDRExposureLabel::clicked);
    QTest::mouseClick(narrow, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseClick(narrow, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(narrow->m_bChecked);
    EXPECT_TRUE(narrow->styleSheet().isEmpty());
}

} // namespace
