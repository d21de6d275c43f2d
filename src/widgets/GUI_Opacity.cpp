// Opacity widgets, the kit check box and the context-menu push button.
#include "widgets/GUI_Opacity.h"

#include "widgets/GUI_HelperMath.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTextOption>
#include <QTimer>
#include <iostream>

namespace GUI {

namespace {
// Draws standard Qt controls through a painter with adjustable opacity and marks values away from
// neutral with a style sheet. On the slider, a value change or release first refreshes the style
// sheet and then emits the matching signal, while hover events choose the highlighted part that
// paintEvent() reads. The check box reports a change once, whether it comes from a click or from
// SetValue(). Style sheets are compared before being set, since setting one makes Qt restyle the
// widget.
const char* kSliderModified =
    "QSlider::handle:horizontal { background: COLOR_TAG0; }"
    "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }";
const char* kCheckBoxModified =
    "QCheckBox::indicator:checked { background: COLOR_TAG; }"
    "QCheckBox::indicator:unchecked { background: COLOR_TAG; }";
} // namespace

COpacitySlider::COpacitySlider(int min, int max, QWidget* parent)
    : COpacitySliderBase(Qt::Horizontal, parent)
{
    // Comes before the connections below, so a value set here does not reach ValueChanged().
    StartOnMean(min, max);
    setSingleStep(1);
    setPageStep(0);
    // Makes Qt send the hover events that event() handles.
    setAttribute(Qt::WA_Hover);
    m_inputDelay = new QTimer(this);
    m_inputDelay->setSingleShot(true);
    m_inputDelay->setInterval(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::SetInputDelay(int ms) { m_inputDelay->setInterval(Helper::MathClamp(ms, 0, 1000)); }
int COpacitySlider::GetInputDelay() const { return m_inputDelay->interval(); }

void COpacitySlider::SetStyleSheet(const QString& stops)
{
    m_baseStyleSheet = stops.isEmpty()
        ? QString()
        : "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + stops + "); }";
    // A hidden slider only stores the text here; showEvent() applies it later.
    if (isVisible())
        UpdateStyleSheet();
}

QString COpacitySlider::WantedStyleSheet() const
{
    QString wanted = m_baseStyleSheet;
    if (IsOffNeutral()) {
        QString modified = kSliderModified;
        modified.replace("COLOR_TAG0", m_modifiedColor.name());
        modified.replace("COLOR_TAG1", m_modifiedColor.lighter(130).name());
        wanted += modified;
    }
    return wanted;
}

void COpacitySlider::UpdateStyleSheet()
{
    const QString wanted = WantedStyleSheet();
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

void COpacitySlider::EmitSigSliderReleased(bool silent)
{
    if (!silent)
        emit SigSliderReleased();
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled())
        return;
    std::cout << "GUI::COpacitySlider::SingleStepMinus()" << std::endl;
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    std::cout << "GUI::COpacitySlider::SingleStepPlus() -> Quantisation: "
              << (m_quantisationEnabled ? "Enabled" : "Disabled") << std::endl;
    const int step = singleStep();
    int next = value() + step;
    // Only the first step up from the minimum snaps, so an odd minimum continues on multiples.
    if (m_quantisationEnabled && step != 0 && value() == minimum() && next % step != 0) {
        // Integer division drops the remainder: from minimum 1 with step 5, next is 6 and becomes
        // 5, then 10 and 15 follow unsnapped. Less than one step is dropped, so the value still
        // rises above the minimum.
        next = step * (next / step);
        std::cout << "GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised." << std::endl;
    }
    SetValue(next, false);
}

bool COpacitySlider::IsOnHandle(const QPoint& pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).contains(pos);
}

void COpacitySlider::UpdateActiveSubconstrols(const QPoint& pos)
{
    const QStyle::SubControl next = IsOnHandle(pos) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    // Hover moves arrive in quick succession, so a repaint happens only when the pointer enters or
    // leaves the handle.
    if (next != m_activeSubControl) {
        m_activeSubControl = next;
        repaint();
    }
}

bool COpacitySlider::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        // Left and Right are consumed in this method and do not go on to keyPressEvent(), so they
        // step without its input delay.
        if (key->key() == Qt::Key_Left) {
            SingleStepMinus();
            e->accept();
            return true;
        }
        if (key->key() == Qt::Key_Right) {
            SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // All three types are delivered as QHoverEvent. On leaving, Qt reports (-1, -1), which is
        // off the handle and clears the highlight.
        UpdateActiveSubconstrols(static_cast<QHoverEvent*>(e)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::mousePressEvent(QMouseEvent* e)
{
    // QWidget's double-click handler calls this method again. While the latch is set that press is
    // ignored, so the slider does not start a drag right after its reset.
    if (m_doubleClickLatch) {
        e->ignore();
        return;
    }
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e)
{
    // The release that ends the double click clears the latch, and the next press works as usual.
    m_doubleClickLatch = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (IsOnHandle(pos)) {
        setValue(m_resetValue);
        // The reset may have moved the handle away from the pointer, so the highlight is worked
        // out again.
        UpdateActiveSubconstrols(pos);
        // Must be set before the base call below, which passes the event on to mousePressEvent().
        m_doubleClickLatch = true;
    }
    QWidget::mouseDoubleClickEvent(e);
}

void COpacitySlider::keyPressEvent(QKeyEvent* e)
{
    // At most one key acts per input delay; faster repeats are dropped.
    if (m_inputDelay->isActive())
        return;
    QSlider::keyPressEvent(e);
    m_inputDelay->start();
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(m_opacity);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    opt.activeSubControls = m_activeSubControl;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
}

void COpacitySlider::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSlider::showEvent(e);
}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(m_opacity);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
}

void COpacityLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(m_opacity);
    // The default QTextOption aligns left and wraps at words; the label's own alignment and pixmap
    // are not used.
    p.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* e)
{
    if (!m_styleSheet.isEmpty() && m_styleSheet != styleSheet())
        setStyleSheet(m_styleSheet);
    QLabel::showEvent(e);
}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(m_opacity);
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this);
}

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
}

void CCheckBox::SetValue(bool checked, bool silent)
{
    // Keeps toggled from reaching Toggled(), which would report even a silent change. The earlier
    // state must be restored before EmitSigValueChanged(), or SigValueChanged would be swallowed
    // as well.
    const bool wasBlocked = blockSignals(true);
    setChecked(checked);
    blockSignals(wasBlocked);
    EmitSigValueChanged(silent);
    Update();
}

void CCheckBox::EmitSigValueChanged(bool silent)
{
    if (isChecked() == m_lastReportedValue)
        return;
    if (!silent)
        emit SigValueChanged();
    // Silent changes are recorded too. After a silent check, SetValue(true, false) emits nothing,
    // and the next uncheck by the user is reported.
    m_lastReportedValue = isChecked();
}

void CCheckBox::Update()
{
    // For the neutral value this stays empty, which removes an earlier mark.
    QString wanted;
    if (m_neutralValueEnabled && isChecked() != m_neutralValue) {
        wanted = kCheckBoxModified;
        wanted.replace("COLOR_TAG", m_modifiedColor.name());
    }
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e)
{
    // No signal goes out for id -1, on a disabled button, or when m_checkedOnly is set and the
    // button is unchecked.
    if (isEnabled() && m_contextMenuId != -1 && (!m_checkedOnly || isChecked()))
        emit SigContextMenu(m_contextMenuId, e->globalPos());
    // The parent still sees the event.
    QPushButton::contextMenuEvent(e);
}

} // namespace GUI
