// Opacity widgets, the kit check box and the context-menu push button.
#include "widgets/GUI_Opacity.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using GUI::COpacitySlider;

namespace {
QPoint HandleCentre(COpacitySlider& s)
{
    // QSlider keeps its own option setup protected, so the fields that place the handle are copied
    // by hand.
    QStyleOptionSlider opt;
    opt.initFrom(&s);
    opt.orientation = s.orientation();
    opt.minimum = s.minimum();
    opt.maximum = s.maximum();
    opt.sliderPosition = s.sliderPosition();
    opt.sliderValue = s.value();
    // The point is in slider coordinates and holds for the present position only; ask again after
    // the value has changed.
    return s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &s).center();
}

// A shown top-level holding the widget, with keyboard focus on it.
struct Shown {
    // The layout makes the widget a child of this window, which deletes it at the end of the test.
    // Widgets passed in must therefore come from new, not from the stack.
    QWidget window;
    explicit Shown(QWidget* w)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(w);
        window.resize(300, 80);
        window.show();
        // Keyboard focus needs an active window, so activation comes before setFocus, and the
        // events are processed before a test relies on either.
        QApplication::setActiveWindow(&window);
        w->setFocus();
        QApplication::processEvents();
    }
};
} // namespace

TEST(OpacitySlider, StartsAtMeanWithKitDefaults)
{
    // No start value is given: the value, reset value and neutral value all begin at the mean, (0
    // + 100) / 2 = 50.
    COpacitySlider s(0, 100);
    EXPECT_EQ(s.GetValue(), 50);
    EXPECT_EQ(s.GetResetValue(), 50);
    EXPECT_EQ(s.GetNeutralValue(), 50);
    EXPECT_EQ(s.singleStep(), 1);
    EXPECT_EQ(s.pageStep(), 0);
    EXPECT_EQ(s.GetInputDelay(), 100);
    EXPECT_FLOAT_EQ(s.GetOpacity(), 1.0f);
    // The delay is held within 0..1000, so 5000 becomes 1000 and -1 becomes 0. The reset value
    // below is held within the slider's own range.
    s.SetInputDelay(5000);
    EXPECT_EQ(s.GetInputDelay(), 1000);
    s.SetInputDelay(-1);
    EXPECT_EQ(s.GetInputDelay(), 0);
    s.SetResetValue(-40);
    EXPECT_EQ(s.GetResetValue(), 0);
}

TEST(OpacitySlider, SetValueClampsAndReportsOnce)
{
    COpacitySlider s(0, 100);
    QSignalSpy spy(&s, &COpacitySlider::SigValueChanged);
    // False asks for a signal, and the clamped 100 is what counts as the new value. Setting 100
    // again is no change and stays quiet.
    s.SetValue(500, false);
    EXPECT_EQ(s.GetValue(), 100);
    EXPECT_EQ(spy.count(), 1);
    s.SetValue(100, false);
    EXPECT_EQ(spy.count(), 1);
    s.SetValue(30, true); // silent, but taken as reported
    s.SetValue(30, false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(s.GetValue(), 30);
}

TEST(OpacitySlider, NeutralValueStyle)
{
    auto* s = new COpacitySlider(0, 100);
    Shown shown(s);
    s->SetNeutralValueEnabled(true);
    s->SetModifiedColor(QColor(200, 0, 0));
    s->SetStyleSheet("stop:0 #000000, stop:1 #ffffff");
    // Callers pass just the gradient stops; the slider wraps them in the groove rule. The
    // comparison is on exact text, so a change in spacing breaks it.
    const QString base = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                         "stop:0 #000000, stop:1 #ffffff); }";
    EXPECT_TRUE(s->HasNeutralValue());
    EXPECT_EQ(s->styleSheet(), base);
    s->SetValue(51, false);
    EXPECT_FALSE(s->HasNeutralValue());
    // One step off neutral appends the two handle rules, with 200 written as hexadecimal c8. Going
    // back to 50 has to remove them and leave the groove alone.
    EXPECT_EQ(s->styleSheet(), base + "QSlider::handle:horizontal { background: #c80000; }"
                                      "QSlider::handle:horizontal:hover { background: " +
                                   QColor(200, 0, 0).lighter(130).name() + "; }");
    s->SetValue(50, false);
    EXPECT_EQ(s->styleSheet(), base);
    s->SetStyleSheet(QString());
    EXPECT_EQ(s->styleSheet(), QString());
}

TEST(OpacitySlider, ArrowKeysStepAndQuantiseFirstStep)
{
    // The minimum is deliberately no multiple of the step 5, otherwise snapping could not be told
    // from plain stepping.
    auto* s = new COpacitySlider(-7, 20);
    Shown shown(s);
    s->setSingleStep(5);
    s->SetValue(-7, true);
    QSignalSpy spy(s, &COpacitySlider::SigValueChanged);
    // The slider reports its steps on standard output, so capturing must start before the first
    // key and end before the text is searched.
    testing::internal::CaptureStdout();
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(s->GetValue(), -2);
    s->SetValue(-7, true);
    s->SetQuantisationEnabled(true);
    // -7 + 5 = -2 is snapped to the nearest multiple of 5, which is 0.
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(s->GetValue(), 0);
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(s->GetValue(), 5); // only the first step from the minimum snaps
    QTest::keyClick(s, Qt::Key_Left);
    EXPECT_EQ(s->GetValue(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("New value has been quantised."), std::string::npos);
    EXPECT_NE(out.find("GUI::COpacitySlider::SingleStepMinus()"), std::string::npos);
    // The four key steps to -2, 0, 5 and 0 each report once; the silent resets to -7 add nothing.
    EXPECT_EQ(spy.count(), 4);

    s->setEnabled(false);
    // Calling the step directly bypasses Qt's own blocking of input to disabled widgets, so the
    // method itself must refuse.
    s->SingleStepPlus();
    EXPECT_EQ(s->GetValue(), 0);
}

TEST(OpacitySlider, OtherKeysHonourInputDelay)
{
    auto* s = new COpacitySlider(0, 100);
    Shown shown(s);
    ASSERT_TRUE(s->hasFocus());
    s->SetInputDelay(500); // generous, so a slow machine cannot pass the delay by accident
    // This first key is acted on at once and starts the delay that swallows the next one.
    QTest::keyClick(s, Qt::Key_Home);
    EXPECT_EQ(s->GetValue(), 0);
    QTest::keyClick(s, Qt::Key_End); // within the delay: dropped
    EXPECT_EQ(s->GetValue(), 0);
    // The delay is the slider's own timer: wait until it has run out, however slow the machine.
    const auto* delay = s->findChild<QTimer*>();
    ASSERT_NE(delay, nullptr);
    // qWaitFor keeps the event loop running, without which the timer could not expire. It returns
    // as soon as the timer stops; the minute is merely an upper limit.
    ASSERT_TRUE(QTest::qWaitFor([delay] { return !delay->isActive(); }, 60000));
    QTest::keyClick(s, Qt::Key_End);
    EXPECT_EQ(s->GetValue(), 100);
}

TEST(OpacitySlider, WheelOnlyWithFocus)
{
    auto* s = new COpacitySlider(0, 100);
    auto* other = new QWidget();
    other->setFocusPolicy(Qt::StrongFocus);
    Shown shown(s);
    shown.window.layout()->addWidget(other);
    other->setFocus();
    // The added widget is shown and given focus through events, so they must run before the wheel
    // is tried.
    QApplication::processEvents();
    const QPoint c = s->rect().center();
    QWheelEvent up(c, s->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(s, &up);
    EXPECT_EQ(s->GetValue(), 50);
    // An ignored wheel event passes on to the parent, so a surrounding scroll area can still
    // scroll.
    EXPECT_FALSE(up.isAccepted());
    s->setPageStep(10); // the wheel moves at most a page, and the kit default page is 0
    s->setFocus();
    QApplication::processEvents();
    // The slider takes wheel focus just while it has the keyboard focus. Afterwards it falls back
    // to StrongFocus, so turning the wheel over it does not draw the focus in.
    EXPECT_EQ(s->focusPolicy(), Qt::WheelFocus);
    QWheelEvent again(c, s->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(s, &again);
    // The distance depends on the wheel settings of the system, so the test asks merely for a
    // move.
    EXPECT_NE(s->GetValue(), 50);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s->focusPolicy(), Qt::StrongFocus);
}

TEST(OpacitySlider, DoubleClickOnHandleRestoresResetValue)
{
    auto* s = new COpacitySlider(0, 100);
    Shown shown(s);
    s->SetResetValue(20);
    s->SetValue(50, true);
    // Created after the silent set to 50, so the one signal counted belongs to the double click.
    QSignalSpy spy(s, &COpacitySlider::SigValueChanged);
    const QPoint handle = HandleCentre(*s);
    EXPECT_TRUE(s->IsOnHandle(handle));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, handle, s->mapToGlobal(handle), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(s, &dbl);
    EXPECT_EQ(s->GetValue(), 20);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(s->ActiveSubControl(), QStyle::SC_None); // the handle moved away from the point

    // The centre is worked out anew because the handle now stands at 20, not at 50.
    s->UpdateActiveSubconstrols(HandleCentre(*s));
    EXPECT_EQ(s->ActiveSubControl(), QStyle::SC_SliderHandle);
}

TEST(OpacityWidgets, OpacityZeroPaintsNothing)
{
    GUI::COpacityLabel label("Deutlich sichtbarer Text");
    label.resize(200, 30);
    // The fully opaque picture is taken first as a reference. Without it, a label that draws no
    // text at all would pass the check for zero opacity.
    const QImage full = label.grab().toImage();
    label.SetOpacity(0.0f);
    EXPECT_FLOAT_EQ(label.GetOpacity(), 0.0f);
    const QImage none = label.grab().toImage();
    const QRgb background = none.pixel(0, 0);
    int differing = 0, textPixels = 0;
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x) {
            differing += none.pixel(x, y) != background;
            // Both pictures are compared with the same background colour, so this counts the
            // pixels that vanish at opacity 0.
            textPixels += full.pixel(x, y) != background;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(textPixels, 0);

    GUI::COpacityPushButton button;
    button.setText("OK");
    button.resize(80, 30);
    button.SetOpacity(0.5f);
    EXPECT_FALSE(button.grab().isNull());
    GUI::COpacityGroupBox group;
    group.setTitle("Gruppe");
    group.resize(100, 60);
    group.SetOpacity(0.5f);
    EXPECT_FALSE(group.grab().isNull());
}

TEST(OpacityWidgets, LabelAppliesStoredSheetWhenShown)
{
    GUI::COpacityLabel label("x");
    label.SetStyleSheet("font: 9px;");
    // Until the label is shown, the sheet is stored but not applied. The show call alone applies
    // it, with no event processing needed.
    EXPECT_EQ(label.styleSheet(), QString());
    label.show();
    EXPECT_EQ(label.styleSheet(), "font: 9px;");
}

TEST(CheckBox, ReportsChangesOnceAndMarksModified)
{
    GUI::CCheckBox box;
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);
    box.SetValue(true, false);
    box.SetValue(true, false);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(false, true);
    // The silent change already counts as reported, so repeating the value with reporting on sends
    // nothing.
    box.SetValue(false, false);
    EXPECT_EQ(spy.count(), 1);
    box.SetNeutralValueEnabled(true);
    box.SetNeutralValue(false);
    EXPECT_TRUE(box.HasNeutralValue());
    box.SetModifiedColor(QColor(0, 128, 255));
    // Unlike SetValue, a click has no silent option: it reports and, as true differs from the
    // neutral false, brings in the modified colour. Both indicator states get it.
    box.click(); // toggled as by the user
    EXPECT_TRUE(box.GetValue());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(box.styleSheet(), "QCheckBox::indicator:checked { background: #0080ff; }"
                                "QCheckBox::indicator:unchecked { background: #0080ff; }");
    box.SetValue(false, false);
    EXPECT_EQ(box.styleSheet(), QString());
}

TEST(ContextMenuButton, EmitsOnlyWhenAllowed)
{
    GUI::CContextMenuPushButton button;
    // Needed for the setChecked call further down, which has no effect on a button that is not
    // checkable.
    button.setCheckable(true);
    QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
    auto rightClick = [&] {
        // The local and global positions differ so that the test can tell which one the signal
        // carries.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
        QApplication::sendEvent(&button, &e);
    };
    rightClick(); // identifier -1
    EXPECT_EQ(spy.count(), 0);
    button.SetContextMenuId(7);
    rightClick();
    // A fatal check, because reading entry 0 of an empty spy would be out of bounds.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 7);
    EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(103, 204));
    button.SetCheckedOnly(true);
    rightClick();
    EXPECT_EQ(spy.count(), 1);
    button.setChecked(true);
    rightClick();
    EXPECT_EQ(spy.count(), 2);
    // The button is still checked and has an identifier, so being disabled is the one thing that
    // stops the signal here.
    button.setEnabled(false);
    rightClick();
    EXPECT_EQ(spy.count(), 2);
}
