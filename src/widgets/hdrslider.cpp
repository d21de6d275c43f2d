// HDRSlider: construction and layout, value and fraction rules, reporting, the
// double press, the inner slider's input rules and the radius rescaling.
#include "widgets/hdrslider.h"

#include "widgets/GUI_Controls.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/kitengine.h"
#include "widgets/kithost.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cmath>
#include <iostream>

namespace {
// Keeps three copies of one integer in step: the widget's own QAbstractSlider value, the inner
// slider and the number box. User input arrives from the inner slider or the box, goes through
// SetValueInt, which rounds it and writes all three with signals blocked, and is then announced by
// the reporting slots. Setters called by the program take the same path but stay silent. Construct
// must set the range first, because the box and the centre value are derived from it. A radius
// slider additionally rescales all three ranges while painting.
const char* kValueBoxStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
// Left open on purpose: callers append the gradient stops and then the closing "); }".
const char* kGrooveStyle = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ";

// Nearest multiple of q, ties upward (floor division, so negatives behave too).
int quantise(int v, unsigned int q)
{
    // Multiples count from zero, not from the minimum. With q = 5, 7 gives 5, 8 gives 10 and -8
    // gives -10. The result may lie outside the slider's range, which the later setValue calls
    // clamp: 97 with step 10 becomes 100, then 99 in a range of 0 to 99.
    if (q <= 1)
        return v;
    const long long step = q;
    // Widened to long long so that adding half a step cannot overflow near INT_MAX.
    const long long shifted = (long long)v + step / 2;
    const long long floored = (shifted >= 0 ? shifted / step : -((-shifted + step - 1) / step)) * step;
    return int(std::clamp<long long>(floored, INT_MIN, INT_MAX));
}
} // namespace

void _QSlider::mousePressEvent(QMouseEvent* e) { QSlider::mousePressEvent(e); }

// The test for a drag has to come before the base handler, which clears the slider-down state and
// thereby emits sliderReleased.
void _QSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // A click on the groove (not a drag) jumps to the clicked place; the range
    // clamps, so both ends are reachable.
    if (!isSliderDown() && width() > 0) {
        const float x = float(e->position().x());
        // The range is widened by one position at each end before scaling. For 0 to 100 and a
        // width of 200, x = 100 gives -1 + 102 * 0.5 = 50, x = 0 gives -1, clamped to 0, and x =
        // 199 gives 100.49, cut to 100.
        const float v = float(minimum() - 1) + float(maximum() - minimum() + 2) * x / float(width());
        setValue(int(std::trunc(v)));
    }
    QSlider::mouseReleaseEvent(e);
}

void _QSlider::wheelEvent(QWheelEvent* e)
{
    // An ignored wheel event travels on to the parent widget, so a scroll area around the slider
    // keeps scrolling when the pointer passes over it.
    if (hasFocus())
        QSlider::wheelEvent(e);
    else
        e->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent* e)
{
    // Only keys that get through move the time stamp, so a held key steps about once per
    // m_dInputDelay (100 ms by default) instead of being locked out by its own repeats. A dropped
    // key stays accepted and does not reach the parent.
    const double now = KitEngine::GetActualTime();
    if (now - m_dLastKeyTime < m_dInputDelay)
        return;
    m_dLastKeyTime = now;
    QAbstractSlider::keyPressEvent(e);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     const QString& unit, int min, int max, int singleStep, unsigned int quantStep, bool liveUpdate,
                     QString gradient, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, unit, min, max, singleStep, quantStep, gradient, true, centred);
    m_bLiveUpdate = liveUpdate;
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     const QString& unit, int min, int max, bool centred)
    : QAbstractSlider(parent)
{
    // The 5 requests the automatic single step, and the one-character gradient is too short to
    // count as one, so the groove keeps its normal style.
    Construct(name, left, right, unit, min, max, 5, 1, " ", true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, tr("%"), 0, 100, 5, 1, " ", true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right, int min, int max)
    : QAbstractSlider(parent)
{
    // The middle area is built but hidden, so the placeholder texts do not show, while the number
    // box still exists and is kept in step.
    Construct("UNDEFINED", left, right, "UNDEFINED", min, max, 5, 1, " ", false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right) : QAbstractSlider(parent)
{
    Construct("UNDEFINED", left, right, "UNDEFINED", 0, 100, 5, 1, " ", false, false);
}

// Rounds a raw step up or down to a convenient number. A range of 0 to 1000 gives s = 50 and a
// step of 50; a range of 400 gives s = 20 and a step of 25.
int HDRSlider::AutoSingleStep(int s)
{
    if (s <= 1) return 1;
    if (s == 2) return 2;
    if (s <= 7) return 5;
    if (s <= 15) return 10;
    if (s <= 36) return 25;
    if (s <= 74) return 50;
    if (s <= 174) return 100;
    if (s <= 374) return 250;
    if (s <= 749) return 500;
    return 1000;
}

void HDRSlider::Construct(const QString& name, const QString& left, const QString& right, const QString& unit,
                          int min, int max, int singleStep, unsigned int quantStep, const QString& gradient,
                          bool showMidArea, bool centred)
{
    // Must precede SetCenterValueF and CreateValueBox, which both read minimum() and maximum().
    setRange(min, max);
    m_bConstStylesApplied = false;
    m_dLastPressTime = 0.0;
    // INT_MAX stands for "nothing reported yet", so the first report is announced whatever the
    // value is.
    m_iLastReportedValue = INT_MAX;
    m_iBaseMin = min;
    m_iBaseMax = max;
    m_bRadiusSlider = false;

    // 5 means automatic: the step follows from the width of the range.
    if (singleStep == 5) {
        // Aims at about twenty steps across the range: 0 to 255 gives 12.85, cut to 12, which
        // becomes a step of 10. A caller that passes 5 explicitly also ends up here.
        const int s = int(std::trunc(float(max - min) / 20.0f + 0.1f));
        singleStep = AutoSingleStep(s);
    }
    setSingleStep(singleStep);
    // With a page step of 0 a press on the groove does not move the value by a page; the jump is
    // made by _QSlider on release.
    setPageStep(0);
    SetCenterValueF(0.5f);
    m_uQuantStep = quantStep == 0 ? 1 : quantStep;

    auto* main = new QVBoxLayout(this);
    main->setAlignment(Qt::AlignTop);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout();
    auto* row2 = new QHBoxLayout();
    for (QHBoxLayout* row : {row1, row2}) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        main->addLayout(row);
    }

    m_pLeftLabel = new QLabel(left, this);
    m_pLeftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    row1->addWidget(m_pLeftLabel);
    if (centred)
        CreateMidAreaCentered(row1, name, unit);
    else
        CreateMidArea(row1, name, unit);
    m_pRightLabel = new QLabel(right, this);
    m_pRightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    row1->addWidget(m_pRightLabel);
    if (!showMidArea)
        SetMidAreaVisible(false);

    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(min, max);
    m_pSlider->setSingleStep(singleStep);
    m_pSlider->setPageStep(0);
    // Tracking makes valueChanged fire during a drag, which the number box and live reporting
    // depend on.
    m_pSlider->setTracking(true);
    row2->addWidget(m_pSlider);
    if (gradient.length() > 1)
        m_pSlider->setStyleSheet(kGrooveStyle + gradient + "); }");

    // Connected last, so setting up the inner slider triggers no slot. Slots run in connection
    // order: the box shows the new number before sliderUpdated tells any listener.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::CreateValueBox()
{
    m_pValueBox = new GUI::CSpinBox(this);
    m_pValueBox->setFixedWidth(40);
    m_pValueBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pValueBox->setRange(minimum(), maximum());
    m_pValueBox->setContextMenuPolicy(Qt::NoContextMenu);
    // The box reports a typed number only when it is committed, so entering 150 does not pass
    // through 1 and 15 as separate edits.
    m_pValueBox->setKeyboardTracking(false);
    connect(m_pValueBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
}

// Leaves both spacer pointers null, which is how SetValueVisible recognises this layout and skips
// resizing them.
void HDRSlider::CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setMinimumWidth(90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    CreateValueBox();
    row->addWidget(m_pValueBox);
    row->addSpacing(2);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
    m_sUnit = unit;
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_sUnit = unit;
    auto* mid = new QHBoxLayout();
    row->addLayout(mid);
    mid->addStretch(8);
    m_pNameLabel = new QLabel(name, this);
    mid->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
    // Kept as a member so SetValueVisible can shrink the gap to nothing along with the box; the
    // layout owns the item.
    m_pSpacerBefore = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pSpacerBefore);
    CreateValueBox();
    m_pValueBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pValueBox);
    m_pSpacerAfter = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pSpacerAfter);
    m_pUnitLabel = new QLabel(unit, this);
    mid->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
    mid->addStretch(8);
}

// Reads the widget's own value, not the inner slider's. During a drag without live update it
// therefore still gives the value from before the drag.
float HDRSlider::GetValueF() const
{
    const int span = maximum() - minimum();
    return span == 0 ? 0.0f : float(value() - minimum()) / float(span);
}

float HDRSlider::GetValueFloat() const
{
    if (maximum() - minimum() <= 0)
        return 0.0f;
    return Helper::MathClamp(GetValueF(), 0.0f, 1.0f);
}

// Sends no signal and leaves m_iLastReportedValue alone; a caller that wants a report calls
// EmitValueUpdated afterwards. Blocking the inner slider also keeps sliderUpdated, which calls
// this method, from being entered again.
void HDRSlider::SetValueInt(int v)
{
    v = quantise(v, m_uQuantStep);
    {
        const QSignalBlocker own(this);
        setValue(v);
    }
    if (m_pValueBox) {
        const QSignalBlocker box(m_pValueBox);
        m_pValueBox->setValue(v);
    }
    if (m_pSlider) {
        const QSignalBlocker inner(m_pSlider);
        m_pSlider->setValue(v);
    }
}

void HDRSlider::SetValueF(float x)
{
    // A NaN would survive the clamp and become an undefined integer position.
    x = std::isfinite(x) ? Helper::MathClamp(x, 0.0f, 1.0f) : 0.0f;
    // Scaling by span + 1 gives every position an equal share of 0 to 1, and undoes GetValueF: in
    // 0 to 100, 0.37 * 101 = 37.37 gives 37 again. A fraction of 1 yields 101, which setValue
    // clamps to 100.
    SetValueInt(minimum() + int(std::trunc(float(maximum() - minimum() + 1) * x)));
}

void HDRSlider::SetValueFloat(float x)
{
    SetValueInt(Helper::MathClamp(minimum() + Helper::MathRound(float(maximum() - minimum()) * x), minimum(),
                                  maximum()));
}

// Records the new position as already reported, so a following click that leaves it unchanged
// emits controlFinished but not valueUpdated.
void HDRSlider::SetResetToValueF(float x)
{
    SetValueF(x);
    if (m_pSlider)
        m_iLastReportedValue = m_pSlider->value();
}

void HDRSlider::SetCenterValueInt(int c) { m_iCenterValue = Helper::MathClamp(c, minimum(), maximum()); }

float HDRSlider::GetCenterValueF() const
{
    const int span = maximum() - minimum();
    return span == 0 ? 0.0f : float(m_iCenterValue - minimum()) / float(span);
}

float HDRSlider::GetCenterValueFloat() const
{
    if (maximum() - minimum() <= 0)
        return 0.0f;
    return Helper::MathClamp(GetCenterValueF(), 0.0f, 1.0f);
}

void HDRSlider::SetCenterValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    // Cuts rather than rounds: 0.5 in a range of 0 to 255 gives 127.
    SetCenterValueInt(minimum() + int(std::trunc(float(maximum() - minimum()) * x)));
}

void HDRSlider::SetCenterValueFloat(float x)
{
    SetCenterValueInt(Helper::MathClamp(minimum() + Helper::MathRound(float(maximum() - minimum()) * x), minimum(),
                                        maximum()));
}

void HDRSlider::SetToCenterValue()
{
    // The stored centre is not quantised, but the value set from it is: a centre of 50 with step
    // 20 lands on 60.
    SetValueInt(m_iCenterValue);
    // The next report always announces, even when the value did not move.
    m_iLastReportedValue = INT_MAX;
}

void HDRSlider::SetName(QString name)
{
    m_sName = name;
    if (m_pNameLabel)
        m_pNameLabel->setText(name);
}

void HDRSlider::SetValueWidth(int w)
{
    if (m_pValueBox)
        m_pValueBox->setFixedWidth(w);
}

void HDRSlider::SetValueVisible(bool visible)
{
    if (m_pValueBox && m_pUnitLabel) {
        m_pValueBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    if (m_pSpacerBefore && m_pSpacerAfter) {
        m_pSpacerBefore->changeSize(visible ? 4 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerAfter->changeSize(visible ? 4 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Qt takes up a changed spacer size only after the layout has been invalidated.
        if (layout())
            layout()->invalidate();
    }
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    if (m_pNameLabel)
        m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetStyleSheet(QString gradient)
{
    if (m_pSlider && gradient.length() > 1)
        m_pSlider->setStyleSheet(kGrooveStyle + gradient + "); }");
}

void HDRSlider::SetEnabled(bool enabled)
{
    {
        const QSignalBlocker own(this);
        setEnabled(enabled);
    }
    // Must follow setEnabled, because the style is chosen from isEnabled().
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle()
{
    if (!m_pValueBox)
        return;
    // setStyleSheet replaces the whole sheet, so the rule hiding the arrow buttons has to be
    // included each time.
    QString sheet = kValueBoxStyle;
    if (!isEnabled()) {
        // The number takes the box's own background colour, so it disappears.
        const QColor c = m_pValueBox->palette().color(m_pValueBox->backgroundRole());
        sheet += " ";
        sheet += QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(),
                                   c.alpha());
    }
    m_pValueBox->setStyleSheet(sheet);
}

// Acts on the inner slider so that a resulting change runs through sliderUpdated and is reported
// like user input.
void HDRSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (isEnabled() && m_pSlider)
        m_pSlider->triggerAction(action);
}

void HDRSlider::updateSpinBoxValue(int v)
{
    if (!m_pValueBox)
        return;
    const QSignalBlocker box(m_pValueBox);
    m_pValueBox->setValue(v);
}

void HDRSlider::EmitValueUpdated()
{
    if (!m_pSlider)
        return;
    const int v = m_pSlider->value();
    if (v != m_iLastReportedValue) {
        m_iLastReportedValue = v;
        emit valueUpdated();
    }
}

void HDRSlider::sliderUpdated()
{
    if (!m_pSlider)
        return;
    // While a drag without live update is running nothing is stored or reported here; only the box
    // follows. The release calls this slot again with the handle up, and then the value is
    // rounded, stored and announced.
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bLiveUpdate) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (down) {
        if (m_bLiveUpdate)
            emit controlUpdated();
    } else {
        emit controlFinished();
    }
}

void HDRSlider::spinboxUpdated()
{
    if (!m_pValueBox)
        return;
    // A typed 43 with step 5 is stored and shown as 45. The blocker below lasts through both
    // signals, so a listener that writes to the box does not re-enter this slot.
    SetValueInt(m_pValueBox->value());
    const QSignalBlocker box(m_pValueBox);
    EmitValueUpdated();
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    if (!m_bDoublePressReset)
        return;
    // The reset itself is silent; the report follows when the handle is released. The time is
    // stored after every press, so a third quick press resets again.
    if (KitEngine::CalcTimeDifference(m_dLastPressTime) <= 200.0)
        SetToCenterValue();
    m_dLastPressTime = KitEngine::GetActualTime();
}

void HDRSlider::wheelEvent(QWheelEvent* e)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(e);
    else
        e->ignore();
}

void HDRSlider::UpdateRadiusRange()
{
    // Quality 0.5 keeps the base maximum. With a base of 100, quality 1.0 gives 200 and 0.25 gives
    // 50.
    const int b = int(std::trunc(float(m_iBaseMax) * KitEngine::GetCalculationQuality() * 2.0f + 0.5f));
    const int m = maximum();
    if (m == b)
        return;
    std::cout << "SliderMax from " << m << " to " << b << std::endl;
    const bool ownBlocked = blockSignals(true);
    const bool innerBlocked = m_pSlider ? m_pSlider->blockSignals(true) : false;
    const bool boxBlocked = m_pValueBox ? m_pValueBox->blockSignals(true) : false;
    // Fraction and centre are taken before setRange, which would clamp the value to the new range.
    // Going from 0..100 to 0..200, a value of 30 becomes 60 and a centre of 50 becomes 100.
    // Signals stay blocked because a rescale is not an edit by the user.
    const float x = GetValueF();
    const int c = m_iCenterValue;
    const int oldMin = minimum();
    setRange(m_iBaseMin, b);
    // The new range must already be set, as SetCenterValueInt clamps to it. The test also avoids a
    // division by zero.
    if (m > 0)
        SetCenterValueInt(int(std::trunc(float(c - oldMin) * (float(b) / float(m)) + float(m_iBaseMin) + 0.5f)));
    if (m_pSlider)
        m_pSlider->setRange(m_iBaseMin, b);
    if (m_pValueBox)
        m_pValueBox->setRange(m_iBaseMin, b);
    SetValueF(x);
    if (m_pValueBox)
        m_pValueBox->blockSignals(boxBlocked);
    if (m_pSlider)
        m_pSlider->blockSignals(innerBlocked);
    blockSignals(ownBlocked);
}

void HDRSlider::paintEvent(QPaintEvent* e)
{
    if (m_bRadiusSlider) {
        // A change of quality is picked up at the next repaint; once the maximum matches, the call
        // returns at once, so repainting settles. The radius is sent afterwards so that it refers
        // to the new range.
        UpdateRadiusRange();
        if (Kit::IViewHost* views = Kit::ViewHost())
            views->SetRadiusText(m_sName);
        KitEngine::SetActualRadiusSize(float(minimum()) + GetValueF() * float(maximum() - minimum()));
    }
    QWidget::paintEvent(e);
}

void HDRSlider::showEvent(QShowEvent* e)
{
    // Runs at the first show only, so hiding and showing the widget later does not replace a box
    // style set by SetValueFontStyle.
    if (!m_bConstStylesApplied && m_pSlider) {
        m_bConstStylesApplied = true;
        if (m_pNameLabel)
            m_pNameLabel->setStyleSheet("font: 10px;");
        if (m_pValueBox)
            m_pValueBox->setStyleSheet(kValueBoxStyle);
        if (m_pUnitLabel)
            m_pUnitLabel->setStyleSheet("font: 11px;");
        m_pLeftLabel->setStyleSheet("font: 9px;");
        m_pRightLabel->setStyleSheet("font: 9px;");
    }
    QWidget::showEvent(e);
}
