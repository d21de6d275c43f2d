// Kit value controls: the captioned slider, spin boxes, line edit, combo box,
// section frame and hide capsules.
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Slider.h"

#include "kit_fakes.h"

#include <QApplication>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using GUI::CSlider;

namespace {
// Checks the input controls by setting values in code, sending synthetic keys and wheel events,
// and counting signals with QSignalSpy. The slider tests follow a value through the places that
// must agree on it: the control, its inner slider and, where present, its number box. Tests that
// depend on keyboard focus put their controls into a Shown and call Show, because a widget gets
// focus only in an active window. Captured log text confirms which branch an event took.
struct Shown {
    QWidget window;
    // Created with the window as parent, so Qt deletes it. The window has to stay declared first,
    // since the constructor passes its address. Controls added to the layout also become children
    // of the window and are freed with it.
    QVBoxLayout* layout;
    Shown() : layout(new QVBoxLayout(&window))
    {
        window.resize(320, 200);
    }
    void Show(QWidget* focus = nullptr)
    {
        window.show();
        // Focus takes effect only in an active window, so showing and activating come before
        // setFocus. The events are then processed so that hasFocus() is settled on return.
        QApplication::setActiveWindow(&window);
        if (focus)
            focus->setFocus();
        QApplication::processEvents();
    }
};

// Builds a scroll of one notch downwards over the widget's centre. The caller owns the event:
// sendEvent does not delete it, so the tests hold it in a unique_ptr.
QWheelEvent* Wheel(QWidget* w)
{
    const QPoint c = w->rect().center();
    return new QWheelEvent(c, w->mapToGlobal(c), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
}
} // namespace

TEST(KitSlider, StartsAtMeanWithAutomaticStep)
{
    CSlider s(nullptr);
    EXPECT_EQ(s.GetValue(), 50);
    EXPECT_EQ(s.GetSingleStep(), 5);
    EXPECT_EQ(s.InnerSlider()->GetValue(), 50);
    // The short constructor makes no number box, so ValueBox() is null here and must not be used
    // without a check.
    EXPECT_EQ(s.ValueBox(), nullptr);
    EXPECT_EQ(s.NameLabel()->text(), "Name");
    EXPECT_EQ(s.LeftLabel()->text(), "Weak");
    EXPECT_FLOAT_EQ(s.GetValueFloat(), 0.5f);
}

TEST(KitSlider, SingleStepTable)
{
    struct Case { int width, step; };
    // Neighbouring widths pin the limits, which belong to the larger step: 29 gives 1 and 30 gives
    // 2. The steps keep a range at a handy number of stops, for example 60 / 5 = 12 and 150 / 10 =
    // 15. A width of 0 still gives step 1, not 0.
    const Case cases[] = {{29, 1},   {30, 2},    {59, 2},     {60, 5},     {149, 5},     {150, 10},
                          {299, 10}, {300, 25},  {750, 50},   {1500, 100}, {3000, 250},  {7499, 250},
                          {7500, 500}, {14999, 500}, {15000, 1000}, {0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CSlider::SingleStepForRange(c.width), c.step) << c.width;
        // The constructor has to pick its step from the same table, including for the empty range
        // 0 to 0.
        CSlider s(nullptr, "n", "l", "r", "u", 0, c.width, 40);
        EXPECT_EQ(s.GetSingleStep(), c.step) << c.width;
    }
}

TEST(KitSlider, GratingSnapsToMinimumPlusMultiples)
{
    // The range starts at 1 on purpose: with grating 4 the allowed values are 1, 5, 9, 13, 17 and
    // 21, counted from the minimum and not from 0.
    CSlider s(nullptr, "Radius", "klein", "groß", "px", 1, 21, 40);
    s.SetGrating(4);
    EXPECT_EQ(s.GetGrating(), 4);
    struct Case { int in, out; };
    // 6 goes down to 5, while 3 and 7 lie halfway and go up to 5 and 9. Values outside the range
    // end at its limits: 40 becomes 21 and -5 becomes 1.
    for (const Case& c : {Case{6, 5}, Case{7, 9}, Case{1, 1}, Case{3, 5}, Case{21, 21}, Case{40, 21}, Case{-5, 1}}) {
        s.SetValue(c.in, true);
        EXPECT_EQ(s.GetValue(), c.out) << c.in;
        EXPECT_EQ(s.ValueBox()->value(), c.out);
        EXPECT_EQ(s.InnerSlider()->value(), c.out);
    }
    // The grating is capped at 1000.
    s.SetGrating(5000);
    EXPECT_EQ(s.GetGrating(), 1000);
    s.SetSingleStep(3); // resets the grating
    EXPECT_EQ(s.GetGrating(), 1);
    EXPECT_EQ(s.GetSingleStep(), 3);
}

TEST(KitSlider, SetValueReportsOnceAndSilentlyTakesOver)
{
    CSlider s(nullptr, "Stärke", "0", "100", "%", 0, 100, 40);
    QSignalSpy changed(&s, &CSlider::SigValueChanged);
    QSignalSpy finished(&s, &CSlider::SigControlFinished);
    s.SetValue(70, true);
    // The silent call has already stored 70, so this one changes nothing and must not signal, even
    // though it is not silent.
    s.SetValue(70, false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    s.SetValue(80, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    s.SetValueFloat(0.25f, false);
    EXPECT_EQ(s.GetValue(), 25);
    // The fraction is limited to the range, so 3.0 ends at 100. Together with 80 and 25 that makes
    // three reported changes.
    s.SetValueFloat(3.0f, false);
    EXPECT_EQ(s.GetValue(), 100);
    EXPECT_EQ(changed.count(), 3);
}

TEST(KitSlider, DragReportsAtReleaseOrWhileMovingWithSmoothUpdate)
{
    for (const bool smooth : {false, true}) {
        CSlider s(nullptr, "a", "b", "c", "d", 0, 100, 40);
        s.SetSmoothUpdate(smooth);
        QSignalSpy changed(&s, &CSlider::SigValueChanged);
        QSignalSpy finished(&s, &CSlider::SigControlFinished);
        GUI::COpacitySlider* inner = s.InnerSlider();
        // Setting the slider down puts it into the state of a mouse drag, in which value changes
        // count as movement and not as a finished entry.
        inner->setSliderDown(true);
        inner->setValue(60);
        inner->setValue(65);
        EXPECT_EQ(changed.count(), smooth ? 2 : 0) << smooth;
        EXPECT_EQ(finished.count(), 0);
        // The value follows the drag at once in both modes; only the signal waits.
        EXPECT_EQ(s.GetValue(), 65);
        inner->setSliderDown(false); // release
        // Without smooth update the change is reported once, at release. With it, both moves were
        // reported already, so release adds only the finished signal.
        EXPECT_EQ(changed.count(), smooth ? 2 : 1) << smooth;
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST(KitSlider, ValueBoxEntryCommitsAndFinishes)
{
    CSlider s(nullptr, "a", "b", "c", "d", 0, 100, 40);
    QSignalSpy changed(&s, &CSlider::SigValueChanged);
    QSignalSpy finished(&s, &CSlider::SigControlFinished);
    s.ValueBox()->setValue(33); // as when editing ends
    EXPECT_EQ(s.GetValue(), 33);
    EXPECT_EQ(s.InnerSlider()->value(), 33);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST(KitSlider, EmptyRangeAndOpacity)
{
    // Minimum and maximum are equal, so the fraction would divide by a width of 0; the result has
    // to be 0 instead.
    CSlider flat(nullptr, "a", "b", "c", "d", 7, 7, -1);
    EXPECT_FLOAT_EQ(flat.GetValueFloat(), 0.0f);
    CSlider boxed(nullptr, "a", "b", "c", "d", 0, 10, -1);
    // A slider built with the long argument list keeps its parts at full opacity. The short form
    // below passes 0.5 on to its inner slider and name label.
    boxed.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(boxed.InnerSlider()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(boxed.UnitLabel()->GetOpacity(), 1.0f);
    CSlider plain(nullptr, "n", "l", "r");
    plain.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(plain.InnerSlider()->GetOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(plain.NameLabel()->GetOpacity(), 0.5f);
    plain.SetEnabled(false);
    EXPECT_FALSE(plain.IsEnabled());
    plain.SetEnabled(true);
    EXPECT_TRUE(plain.IsEnabled());
}

TEST(KitSlider, ReturnInValueBoxMovesFocusToSlider)
{
    Shown shown;
    auto* s = new CSlider(nullptr, "a", "b", "c", "d", 0, 100, 40);
    shown.layout->addWidget(s);
    shown.Show(s->ValueBox());
    ASSERT_TRUE(s->ValueBox()->hasFocus());
    testing::internal::CaptureStdout();
    // Return is sent to the number box, but the surrounding slider control reacts by handing focus
    // to its inner slider.
    QTest::keyClick(s->ValueBox(), Qt::Key_Return);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CSlider::event() -> Focus of spinbox removed.\n");
    EXPECT_TRUE(s->InnerSlider()->hasFocus());
}

TEST(KitSlider, NeutralValueForwarded)
{
    CSlider s(nullptr, "a", "b", "c", "d", 0, 200, 40);
    s.SetNeutralValueEnabled(true);
    // The fraction refers to the range: 0.25 of 0 to 200 is 50, so 50 counts as neutral and 51
    // does not. In the same way a reset fraction of 1.0 is 200.
    s.SetNeutralValueFloat(0.25f);
    s.SetValue(50, true);
    EXPECT_TRUE(s.HasNeutralValue());
    s.SetResetValueFloat(1.0f);
    EXPECT_EQ(s.InnerSlider()->GetResetValue(), 200);
    s.SetValue(51, true);
    EXPECT_FALSE(s.HasNeutralValue());
}

TEST(KitSpinBoxExt, ClampsReportsAndMarksModified)
{
    Shown shown;
    auto* box = new GUI::CSpinBoxExt(nullptr, 0, 10);
    shown.layout->addWidget(box);
    shown.Show();
    // Like the slider, the box starts at the middle of its range: 5 for 0 to 10.
    EXPECT_EQ(box->GetValue(), 5);
    EXPECT_EQ(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_FALSE(box->keyboardTracking());
    const QString base =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    EXPECT_EQ(box->styleSheet(), base);
    QSignalSpy spy(box, &GUI::CSpinBoxExt::SigValueChanged);
    box->SetNeutralValueEnabled(true);
    box->SetNeutralValue(5);
    box->SetValue(20, false);
    EXPECT_EQ(box->GetValue(), 10);
    EXPECT_EQ(box->text(), "10");
    EXPECT_EQ(spy.count(), 1);
    // The red for a value off neutral is appended to the base sheet. Replacing the sheet would
    // bring the hidden arrow buttons back.
    EXPECT_EQ(box->styleSheet(), base + "QSpinBox { color: #ff0000; }");
    // The test sets no reset value, yet Reset returns to 5. Being a non-silent change, it adds the
    // second signal.
    box->Reset(false);
    EXPECT_EQ(box->GetValue(), 5);
    EXPECT_TRUE(box->HasResetValue());
    EXPECT_TRUE(box->HasNeutralValue());
    EXPECT_EQ(box->styleSheet(), base);
    EXPECT_EQ(spy.count(), 2);
    box->SetValue(7, true);
    box->SetValue(7, false);
    EXPECT_EQ(spy.count(), 2);
}

TEST(KitWheel, UnfocusedBoxesPassTheWheelToTheScrollArea)
{
    Shown shown;
    auto* area = new QScrollArea();
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    auto* ext = new GUI::CSpinBoxExt(nullptr, 0, 100);
    auto* spin = new GUI::CSpinBox();
    spin->setRange(0, 100);
    spin->setValue(50);
    auto* dspin = new GUI::CDoubleSpinBox();
    dspin->setValue(5.0);
    auto* combo = new GUI::CComboBox();
    combo->addItems({"eins", "zwei", "drei"});
    for (QWidget* w : std::initializer_list<QWidget*>{ext, spin, dspin, combo})
        column->addWidget(w);
    // Content taller than the window gives the scroll area something to scroll.
    content->setMinimumHeight(2000);
    area->setWidget(content);
    shown.layout->addWidget(area);
    shown.Show();
    // Focus goes to the area itself, so that none of the four boxes has it when the wheel events
    // arrive.
    area->setFocus();
    QApplication::processEvents();

    testing::internal::CaptureStdout();
    for (QWidget* w : std::initializer_list<QWidget*>{ext, spin, dspin, combo}) {
        std::unique_ptr<QWheelEvent> e(Wheel(w));
        QApplication::sendEvent(w, e.get());
        // An ignored wheel event is what Qt hands on to the parent (the scroll area).
        EXPECT_FALSE(e->isAccepted()) << w->metaObject()->className();
    }
    // Only the combo box logs its decision, so one line is expected for four events.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CComboBox::wheelEvent -> Ignored.\n");
    EXPECT_EQ(ext->GetValue(), 50);
    EXPECT_EQ(spin->value(), 50);
    EXPECT_DOUBLE_EQ(dspin->value(), 5.0);
    EXPECT_EQ(combo->currentIndex(), 0);

    spin->setFocus();
    QApplication::processEvents();
    // Gaining focus switches the policy to WheelFocus and losing it switches back to StrongFocus,
    // as checked after the combo box takes over. A box without focus thus can't gain it through
    // the wheel.
    EXPECT_EQ(spin->focusPolicy(), Qt::WheelFocus);
    std::unique_ptr<QWheelEvent> e(Wheel(spin));
    QApplication::sendEvent(spin, e.get());
    // 50 lies far from both limits, so a notch has to move the value.
    EXPECT_NE(spin->value(), 50);
    combo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(spin->focusPolicy(), Qt::StrongFocus);
    testing::internal::CaptureStdout();
    std::unique_ptr<QWheelEvent> c(Wheel(combo));
    QApplication::sendEvent(combo, c.get());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CComboBox::wheelEvent -> Proceed.\n");
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(KitComboBox, SilentIndexChange)
{
    GUI::CComboBox combo;
    combo.addItems({"a", "b", "c"});
    EXPECT_EQ(combo.focusPolicy(), Qt::StrongFocus);
    QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
    combo.SetCurrentIndex(2, true);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(spy.count(), 0);
    // The silent path must leave signals unblocked, or the next, non-silent change would go
    // unreported.
    EXPECT_FALSE(combo.signalsBlocked());
    combo.SetCurrentIndex(1, false);
    EXPECT_EQ(spy.count(), 1);
}

TEST(KitLineEdit, ReturnAndTabReportOnceClickElsewhereNot)
{
    Shown shown;
    auto* edit = new GUI::QLineEditExt("Preset");
    auto* other = new QLineEdit();
    shown.layout->addWidget(edit);
    shown.layout->addWidget(other);
    shown.Show(edit);
    ASSERT_TRUE(edit->hasFocus());
    // QLineEdit's own editingFinished comes both on Return and on losing focus. The control's
    // signal must come once per Return or Tab and not when focus merely moves elsewhere.
    QSignalSpy spy(edit, &GUI::QLineEditExt::SigEditingFinished);
    testing::internal::CaptureStdout();
    QTest::keyClicks(edit, "X");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 1);

    QTest::keyClicks(edit, "Y");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(other->hasFocus());

    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit, "Z");
    other->setFocus(); // as a click elsewhere
    QApplication::processEvents();
    EXPECT_EQ(spy.count(), 2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Signal 'SigEditingFinished' bypassed..."), std::string::npos);
    EXPECT_NE(out.find("Signal 'SigEditingFinished' suppressed..."), std::string::npos);
}

TEST(KitSectionFrame, BorderColourFromTheTheme)
{
    kittest::HostScope hosts;
    GUI::CSectionFrame frame;
    // The style sheet selects by object name, so the name and the #Frame selector have to match or
    // the border would be lost.
    EXPECT_EQ(frame.objectName(), "Frame");
    EXPECT_EQ(frame.frameStyle(), 54);
    frame.show();
    EXPECT_EQ(frame.styleSheet(), "#Frame { border: 1px solid; border-color: #5a5a5a; }");
}

TEST(KitHideCapsule, PagesAndActivation)
{
    GUI::CPushButtonHideCapsule capsule;
    auto* a = new QPushButton("A");
    auto* b = new QPushButton("B");
    a->setMinimumSize(30, 20);
    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.AddObject(a), 0);
    // Adding the same button again returns its existing index and makes no second page.
    EXPECT_EQ(capsule.AddObject(a), 0);
    EXPECT_EQ(capsule.AddObject(b), 1);
    // The blank page takes page 0, so object i sits on page i + 1. Object indices and
    // currentIndex() must not be mixed.
    EXPECT_EQ(capsule.count(), 3); // blank page + two buttons
    EXPECT_EQ(capsule.minimumSize(), QSize(30, 20));
    EXPECT_EQ(capsule.GetObject(-1), nullptr);
    EXPECT_EQ(capsule.GetObject(2), nullptr);
    EXPECT_EQ(capsule.GetObject(1), b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n"
              "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    capsule.ShowObject(1);
    EXPECT_EQ(capsule.currentWidget(), b);
    // An index out of range falls back to the blank page.
    capsule.ShowObject(9);
    EXPECT_EQ(capsule.currentIndex(), 0);
    capsule.ActivateObject(0, false);
    EXPECT_FALSE(capsule.IsObjectActive(0));
    EXPECT_TRUE(capsule.IsObjectActive(1));

    GUI::CSliderHideCapsule sliders;
    auto* s = new CSlider(nullptr);
    EXPECT_EQ(sliders.AddObject(s), 0);
    sliders.ActivateObject(0, false);
    EXPECT_FALSE(sliders.IsObjectActive(0));
}
