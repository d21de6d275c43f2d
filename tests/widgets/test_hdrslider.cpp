// HDRSlider: step table, value and fraction rules, quantisation, reporting,
// double press, inner-slider input rules, disabled look and radius rescaling.
#include "widgets/hdrslider.h"

#include "widgets/GUI_Controls.h"
#include "kit_fakes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Builds a slider without a parent, so the caller owns it. The default step of 5 lets the slider
// choose its own step from the range; another value, such as 7, is kept.
HDRSlider* Make(int min, int max, unsigned quant = 1, bool live = false, int step = 5)
{
    return new HDRSlider(nullptr, "Stärke", "schwach", "stark", "%", min, max, step, quant, live, " ", false);
}

// Watches the three reporting signals of the slider and the valueChanged() inherited from
// QAbstractSlider. Create it after the setup calls, since it counts from construction on.
struct Spies {
    QSignalSpy value, control, finished, raw;
    explicit Spies(HDRSlider* s)
        : value(s, &HDRSlider::valueUpdated),
          control(s, &HDRSlider::controlUpdated),
          finished(s, &HDRSlider::controlFinished),
          raw(s, &QAbstractSlider::valueChanged)
    {
    }
    int Total() const { return int(value.count() + control.count() + finished.count() + raw.count()); }
};
} // namespace

TEST(HDRSliderSteps, AutomaticSingleStep)
{
    struct Case { int max, step; };
    // The results fit a twentieth of the range put through AutoSingleStep(): 300 / 20 = 15 gives
    // 10, 400 / 20 = 20 gives 25, and 10 / 20 gives the smallest step, 1.
    for (const Case& c : {Case{100, 5}, Case{40, 2}, Case{1000, 50}, Case{20000, 1000}, Case{10, 1}, Case{300, 10}, Case{400, 25}}) {
        std::unique_ptr<HDRSlider> s(Make(0, c.max));
        EXPECT_EQ(s->singleStep(), c.step) << c.max;
        EXPECT_EQ(s->InnerSlider()->singleStep(), c.step);
        EXPECT_EQ(s->pageStep(), 0);
    }
    // The automatic step for this range would be 50; an explicit 7 wins.
    std::unique_ptr<HDRSlider> fixed(Make(0, 1000, 1, false, 7));
    EXPECT_EQ(fixed->singleStep(), 7);
    struct Row { int s, step; };
    // The rows stand on both sides of each threshold, for example 15 still gives 10 and 16 already
    // gives 25. Zero and negative input give 1, so a step can never stand still.
    for (const Row& r : {Row{-3, 1}, Row{0, 1}, Row{1, 1}, Row{2, 2}, Row{3, 5}, Row{7, 5}, Row{8, 10}, Row{15, 10},
                         Row{16, 25}, Row{36, 25}, Row{37, 50}, Row{74, 50}, Row{75, 100}, Row{174, 100},
                         Row{175, 250}, Row{374, 250}, Row{375, 500}, Row{749, 500}, Row{750, 1000}})
        EXPECT_EQ(HDRSlider::AutoSingleStep(r.s), r.step) << r.s;
}

TEST(HDRSliderValues, SetValueFCases)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    struct Case { float x; int v; };
    // The repeated 0.5 moves the slider to 50 before each non-finite input, so the 0 that follows
    // is a real result and not a leftover. Infinity also gives 0, not the maximum, while a finite
    // 1.7 is clamped to 100.
    for (const Case& c : {Case{0.5f, 50}, Case{1.0f, 100}, Case{0.999f, 100}, Case{1.7f, 100}, Case{-0.3f, 0},
                          Case{0.0f, 0}, Case{0.01f, 1}, Case{0.5f, 50}, Case{NAN, 0}, Case{0.5f, 50},
                          Case{INFINITY, 0}, Case{0.5f, 50}, Case{-INFINITY, 0}}) {
        s->SetValueF(c.x);
        EXPECT_EQ(s->GetValueInt(), c.v) << c.x;
        EXPECT_EQ(s->InnerSlider()->value(), c.v);
        EXPECT_EQ(s->ValueBox()->value(), c.v);
    }
    std::unique_ptr<HDRSlider> ten(Make(0, 10));
    // 0.95 * 10 = 9.5 separates the setters: SetValueF() rounds it to 10, SetCenterValueF() cuts
    // it to 9. The two Float setters round as well.
    ten->SetValueF(0.95f);
    EXPECT_EQ(ten->GetValueInt(), 10);
    ten->SetCenterValueF(0.95f);
    EXPECT_EQ(ten->GetCenterValueInt(), 9);
    ten->SetValueFloat(0.95f);
    EXPECT_EQ(ten->GetValueInt(), 10);
    ten->SetValueFloat(0.94f);
    EXPECT_EQ(ten->GetValueInt(), 9);
    ten->SetCenterValueFloat(0.25f); // 2.5 rounds away from zero
    EXPECT_EQ(ten->GetCenterValueInt(), 3);
    // Integers outside the range are clamped too: 50 becomes 10, whose fraction is 1.0.
    ten->SetCenterValueInt(50);
    EXPECT_EQ(ten->GetCenterValueInt(), 10);
    EXPECT_FLOAT_EQ(ten->GetCenterValueF(), 1.0f);
}

TEST(HDRSliderValues, FractionRoundTripsExactly)
{
    // The range spans 37 steps, so most fractions, such as 1 / 37, have no exact float. Each value
    // must still survive the way to a fraction and back; plain truncation could lose a step.
    std::unique_ptr<HDRSlider> s(Make(-17, 20));
    for (int v = -17; v <= 20; ++v) {
        s->SetValueInt(v);
        const float f = s->GetValueF();
        s->SetValueF(f);
        EXPECT_EQ(s->GetValueInt(), v);
    }
}

TEST(HDRSliderValues, EmptyRangeGivesZeroFractions)
{
    // With minimum equal to maximum a fraction would be 0 / 0. The getters have to answer 0
    // instead of NaN.
    std::unique_ptr<HDRSlider> s(Make(7, 7));
    EXPECT_EQ(s->GetValueInt(), 7);
    EXPECT_FLOAT_EQ(s->GetValueF(), 0.0f);
    EXPECT_FLOAT_EQ(s->GetValueFloat(), 0.0f);
    EXPECT_FLOAT_EQ(s->GetCenterValueF(), 0.0f);
    EXPECT_FLOAT_EQ(s->GetCenterValueFloat(), 0.0f);
    EXPECT_FALSE(std::isnan(s->GetValueF()));
}

TEST(HDRSliderValues, QuantisationToNearestMultipleTiesUp)
{
    std::unique_ptr<HDRSlider> s(Make(0, 360, 90));
    struct Case { int in, out; };
    // 45 lies exactly between 0 and 90 and goes up, as does 135, which becomes 180, while 134
    // still falls back to 90.
    for (const Case& c : {Case{44, 0}, Case{45, 90}, Case{350, 360}, Case{134, 90}, Case{135, 180}}) {
        s->SetValueInt(c.in);
        EXPECT_EQ(s->GetValueInt(), c.out) << c.in;
    }
    // A quantisation of 0 has no multiples to round to, so it is stored as 1.
    std::unique_ptr<HDRSlider> zero(Make(0, 10, 0));
    EXPECT_EQ(zero->GetQuantisationStep(), 1u);
}

TEST(HDRSliderReporting, SilentSettersEmitNothing)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    Spies spies(s.get());
    s->SetValueInt(30);
    s->SetValueF(0.7f);
    s->SetValueFloat(0.2f);
    s->SetResetToValueF(0.9f);
    s->SetCenterValueInt(10);
    // Moves the value to the centre set just before, 10, without a signal.
    s->SetToCenterValue();
    // Changes only the number shown in the box; the slider's value is still 10 at the end.
    s->updateSpinBoxValue(44);
    EXPECT_EQ(spies.Total(), 0);
    EXPECT_EQ(s->GetValueInt(), 10);
}

TEST(HDRSliderReporting, DragReportsAtReleaseOrLive)
{
    for (const bool live : {false, true}) {
        std::unique_ptr<HDRSlider> s(Make(0, 100, 1, live));
        s->SetResetToValueF(0.0f);
        Spies spies(s.get());
        _QSlider* inner = s->InnerSlider();
        // Stands for the mouse button being held. Between this and the release the slider counts
        // as dragged.
        inner->setSliderDown(true);
        inner->setValue(60);
        inner->setValue(70);
        // Live mode reports each of the two moves and adds nothing at release. Otherwise the moves
        // stay silent and the release reports once.
        EXPECT_EQ(spies.value.count(), live ? 2 : 0) << live;
        EXPECT_EQ(spies.control.count(), live ? 2 : 0);
        EXPECT_EQ(spies.finished.count(), 0);
        // The number box follows the drag in both modes, even when nothing is reported yet.
        EXPECT_EQ(s->ValueBox()->value(), 70);
        inner->setSliderDown(false);
        EXPECT_EQ(spies.value.count(), live ? 2 : 1);
        EXPECT_EQ(spies.finished.count(), 1);
        EXPECT_EQ(s->GetValueInt(), 70);
    }
}

TEST(HDRSliderReporting, CentreThenReleaseAlwaysReports)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->SetResetToValueF(0.5f);
    Spies spies(s.get());
    s->SetToCenterValue();
    // Press and release without a move: the value was changed silently before, so the release must
    // report it even though the drag itself changed nothing.
    s->InnerSlider()->setSliderDown(true);
    s->InnerSlider()->setSliderDown(false);
    EXPECT_EQ(spies.value.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);
}

TEST(HDRSliderReporting, ValueBoxEntryAndGrooveClick)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->resize(300, 40);
    Spies spies(s.get());
    // An entry in the box is a finished edit, so it raises both valueUpdated and controlFinished
    // at once.
    s->ValueBox()->setValue(33);
    EXPECT_EQ(s->GetValueInt(), 33);
    EXPECT_EQ(s->InnerSlider()->value(), 33);
    EXPECT_EQ(spies.value.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);

    _QSlider* inner = s->InnerSlider();
    inner->resize(204, 14);
    // The release alone sets the value from its x position. With a width of 204 the pixels run
    // from 0 to 203, so the last one has to reach the maximum of 100.
    for (const auto& [x, expected] : {std::pair{102, 50}, std::pair{0, 0}, std::pair{203, 100}}) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 7), inner->mapToGlobal(QPointF(x, 7)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(inner, &release);
        EXPECT_EQ(s->GetValueInt(), expected) << x;
    }
    // Only a lower bound; the entry in the value box above already counts for one.
    EXPECT_GE(spies.finished.count(), 3);
}

TEST(HDRSliderInput, DoublePressWithin200msRestoresCentre)
{
    // Replaces the clock, so the gap between two presses is exactly what Advance() adds and does
    // not depend on the machine.
    kittest::FakeClockScope clock;
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->SetCenterValueInt(40);
    // The limit itself belongs to the double press: 200 ms restores the centre, 250 ms does not.
    for (const auto& [gap, restored] : {std::pair{150.0, true}, std::pair{250.0, false}, std::pair{200.0, true}}) {
        // Far longer than the limit, so the first press of this round cannot pair with the last
        // one of the round before.
        clock.Advance(10000);
        s->SetValueInt(80);
        _QSlider* inner = s->InnerSlider();
        inner->setSliderDown(true);
        inner->setSliderDown(false);
        // Puts the value away from the centre again, so that a jump to 40 can only come from the
        // second press.
        s->SetValueInt(80);
        clock.Advance(gap);
        inner->setSliderDown(true);
        EXPECT_EQ(s->GetValueInt(), restored ? 40 : 80) << gap;
        inner->setSliderDown(false);
    }
    // With the flag off, even a gap of 50 ms leaves the value at 80.
    s->m_bDoublePressReset = false;
    clock.Advance(10000);
    s->SetValueInt(80);
    s->InnerSlider()->setSliderDown(true);
    s->InnerSlider()->setSliderDown(false);
    clock.Advance(50);
    s->InnerSlider()->setSliderDown(true);
    EXPECT_EQ(s->GetValueInt(), 80);
}

TEST(HDRSliderInput, KeysFasterThanInputDelayAreDropped)
{
    kittest::FakeClockScope clock;
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->SetValueInt(0);
    _QSlider* inner = s->InnerSlider();
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(inner, &key);
        values.push_back(inner->value());
        clock.Advance(50);
    }
    // The keys come at 0, 50, 100 and 150 ms. The first moves by 5, the second is too early, the
    // third counts again and the fourth is dropped. A dropped key is lost, not queued.
    EXPECT_EQ(values, (std::vector<int>{5, 5, 10, 10}));
}

TEST(HDRSliderInput, WheelOnlyWithFocus)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->SetValueInt(50);
    const QPoint c(10, 7);
    // One wheel notch upwards. Neither slider has the focus, so both must leave the event
    // unaccepted and the value at 50; scrolling a page over a slider then does not alter it.
    QWheelEvent wheel(c, c, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s->InnerSlider(), &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    QWheelEvent outer(c, c, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s.get(), &outer);
    EXPECT_FALSE(outer.isAccepted());
    EXPECT_EQ(s->GetValueInt(), 50);
}

TEST(HDRSliderLook, DisabledHidesTheNumberAndFirstShowStyles)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    const QString base =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    // The label fonts are checked only after this, as the first show applies them.
    s->show();
    EXPECT_EQ(s->CaptionLabel()->styleSheet(), "font: 10px;");
    EXPECT_EQ(s->UnitLabel()->styleSheet(), "font: 11px;");
    EXPECT_EQ(s->LeftLabel()->styleSheet(), "font: 9px;");
    EXPECT_EQ(s->ValueBox()->styleSheet(), base);
    QSignalSpy spy(s.get(), &QAbstractSlider::valueChanged);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isEnabled());
    // When disabled, the number is drawn in the box's own background colour, so it disappears
    // without the box being hidden or its value lost.
    const QColor bg = s->ValueBox()->palette().color(s->ValueBox()->backgroundRole());
    EXPECT_EQ(s->ValueBox()->styleSheet(),
              base + " " + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", bg.red(), bg.green(),
                                             bg.blue(), bg.alpha()));
    // Setting a value by code still works while disabled; only the user-like action below is
    // refused, so 10 stays.
    s->SetValueInt(10);
    s->TriggerAction(QAbstractSlider::SliderSingleStepAdd); // disabled: nothing
    EXPECT_EQ(s->InnerSlider()->value(), 10);
    s->SetEnabled(true);
    EXPECT_EQ(s->ValueBox()->styleSheet(), base);
    s->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s->InnerSlider()->value(), 15);
    // Disabling, setting and stepping moved the inner slider from 10 to 15, yet the outer
    // valueChanged() stays silent throughout.
    EXPECT_EQ(spy.count(), 0);
}

TEST(HDRSliderLook, ConstructorsAndVisibility)
{
    HDRSlider percent(nullptr, "Helligkeit", "dunkel", "hell", true);
    EXPECT_EQ(percent.maximum(), 100);
    EXPECT_EQ(percent.GetUnit(), "%");
    EXPECT_EQ(percent.GetCenterValueInt(), 50);
    // This constructor takes no name, so the placeholder name is reported and the middle area with
    // caption and value starts hidden.
    HDRSlider bare(nullptr, "links", "rechts", -10, 10);
    EXPECT_EQ(bare.GetName(), "UNDEFINED");
    EXPECT_EQ(bare.minimum(), -10);
    // isHidden() is used because the slider is never shown; isVisible() would be false for each
    // child anyway.
    EXPECT_TRUE(bare.CaptionLabel()->isHidden());
    EXPECT_TRUE(bare.ValueBox()->isHidden());
    bare.SetMidAreaVisible(true);
    EXPECT_FALSE(bare.CaptionLabel()->isHidden());
    bare.SetName("Radius");
    EXPECT_EQ(bare.CaptionLabel()->text(), "Radius");
    bare.SetValueWidth(55);
    EXPECT_EQ(bare.ValueBox()->width(), 55);
    percent.SetValueVisible(false);
    EXPECT_TRUE(percent.ValueBox()->isHidden());
    EXPECT_TRUE(percent.UnitLabel()->isHidden());
    // The caller passes only the gradient stops; the slider wraps them in the groove rule.
    percent.SetStyleSheet("stop:0 #000000, stop:1 #ff0000");
    EXPECT_EQ(percent.InnerSlider()->styleSheet(),
              "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
              "stop:0 #000000, stop:1 #ff0000); }");
    percent.SetStyleSheet("x"); // one character: ignored
    EXPECT_TRUE(percent.InnerSlider()->styleSheet().contains("#ff0000"));
}

TEST(HDRSliderRadius, RescalesToCalculationQuality)
{
    kittest::HostScope hosts;
    // The engine hooks are global, so they are reset at both ends: this test starts from the
    // default quality and leaves none of its own behind.
    KitEngine::ResetHooks();
    HDRSlider s(nullptr, "Radius", "klein", "groß", "px", 1, 500, false);
    // Marks the slider as one whose range depends on the calculation quality; it has to be set
    // before the first paint.
    s.m_bRadiusSlider = true;
    s.resize(300, 40);
    s.SetCenterValueInt(250);
    s.SetValueInt(375);
    const float before = s.GetValueF();

    testing::internal::CaptureStdout();
    // grab() renders the widget and so forces a paint, which is where the range is adapted.
    s.grab(); // paints at quality 0.5: base range
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(s.maximum(), 500);

    // Doubling the quality from 0.5 to 1.0 doubles the maximum from 500 to 1000, while the minimum
    // stays 1.
    KitEngine::Local::SetCalculationQuality(1.0f);
    QSignalSpy spy(&s, &HDRSlider::valueUpdated);
    testing::internal::CaptureStdout();
    s.grab();
    // The second paint at the same quality must not rescale again, which is why the output holds a
    // single line.
    s.grab();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SliderMax from 500 to 1000\n");
    EXPECT_EQ(s.minimum(), 1);
    EXPECT_EQ(s.maximum(), 1000);
    EXPECT_EQ(s.InnerSlider()->maximum(), 1000);
    EXPECT_EQ(s.ValueBox()->maximum(), 1000);
    // The fraction is kept, not the number: 375 was 374 / 499 of the old range. Rounding to whole
    // steps may cost up to one step of the new range, 1 / 999.
    EXPECT_NEAR(s.GetValueF(), before, 1.0 / 999.0);
    // The centre keeps its place too: (250 - 1) * 2 + 1 + 0.5 = 499.5, cut to 499.
    EXPECT_EQ(s.GetCenterValueInt(), int(std::trunc(249.0f * 2.0f + 1.0f + 0.5f)));
    // Rescaling is no user input, so nothing is reported as a changed value.
    EXPECT_EQ(spy.count(), 0);
    ASSERT_FALSE(hosts.views.radiusTexts.isEmpty());
    EXPECT_EQ(hosts.views.radiusTexts.last(), "Radius");
    // The radius handed to the engine is the fraction spread over the new range, from 1 to 1000.
    EXPECT_NEAR(KitEngine::Local::GetActualRadiusSize(), 1.0f + s.GetValueF() * 999.0f, 1e-3);
    KitEngine::ResetHooks();
}
