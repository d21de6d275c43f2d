// The kit's captioned slider: layout, grating, and the two-signal report.
#include "widgets/GUI_Slider.h"

#include "widgets/GUI_Controls.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Opacity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <iostream>

namespace GUI {

CSlider::CSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                 const QString& unit, int min, int max, int valueBoxWidth)
    : QWidget(parent)
{
    Construct(name, left, right, unit, min, max, true, valueBoxWidth);
}

CSlider::CSlider(QWidget* parent, const QString& name, const QString& left, const QString& right) : QWidget(parent)
{
    Construct(name, left, right, QString(), 0, 100, false, -1);
}

CSlider::CSlider(QWidget* parent) : QWidget(parent)
{
    Construct("Name", "Weak", "Strong", "Unit", 0, 100, false, -1);
}

void CSlider::Construct(const QString& name, const QString& left, const QString& right, const QString& unit,
                        int min, int max, bool hasValueBox, int valueBoxWidth)
{
    m_minimum = min;
    m_maximum = max;
    m_grating = 1;
    m_value = m_lastReportedValue = Helper::MathMean(min, max);
    m_hasValueBox = hasValueBox;
    m_smoothUpdate = false;
    m_finishPending = false;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addSpacing(4);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    main->addLayout(grid);
    auto* leftCell = new QHBoxLayout();
    auto* centreCell = new QHBoxLayout();
    auto* rightCell = new QHBoxLayout();
    for (QHBoxLayout* cell : {leftCell, centreCell, rightCell}) {
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setSpacing(0);
    }
    grid->addLayout(leftCell, 0, 0);
    grid->addLayout(centreCell, 0, 1);
    grid->addLayout(rightCell, 0, 2);

    m_leftLabel = new COpacityLabel(left, this);
    m_leftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_leftLabel->SetStyleSheet("font: 9px;");
    leftCell->addWidget(m_leftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    leftCell->addStretch();

    m_nameLabel = new COpacityLabel(name, this);
    m_nameLabel->SetStyleSheet("font: 10px;");
    if (hasValueBox) {
        centreCell->addSpacing(2);
        leftCell->addWidget(m_nameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        centreCell->addWidget(m_nameLabel, 0, Qt::AlignCenter);
    }

    if (hasValueBox) {
        m_valueBox = new CSpinBoxExt(this, min, max);
        if (valueBoxWidth > 0)
            m_valueBox->setFixedWidth(valueBoxWidth);
        m_valueBox->SetValue(m_value, true);
        rightCell->addWidget(m_valueBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rightCell->addSpacing(2);
        m_unitLabel = new COpacityLabel(unit, this);
        m_unitLabel->SetStyleSheet("font: 10px;");
        rightCell->addWidget(m_unitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_valueBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    }
    rightCell->addStretch();
    m_rightLabel = new COpacityLabel(right, this);
    m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_rightLabel->SetStyleSheet("font: 9px;");
    rightCell->addWidget(m_rightLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_slider = new COpacitySlider(min, max, this);
    m_slider->SetValue(m_value, true);
    auto* sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(0);
    sliderRow->addWidget(m_slider);
    main->addLayout(sliderRow);
    connect(m_slider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_slider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    SetSingleStep(-1);
    SetOpacity(1.0f);
}

float CSlider::GetValueFloat() const { return Helper::MathPos(m_minimum, m_maximum, m_value); }

void CSlider::CommitValue(int v)
{
    if (m_grating >= 2) {
        // Snap to minimum + n × grating.
        const int offset = Helper::MathQuantise(m_minimum, m_grating) - m_minimum;
        v = Helper::MathQuantise(v + offset, m_grating) - offset;
    }
    v = Helper::MathClamp(v, m_minimum, m_maximum);
    if (m_slider)
        m_slider->SetValue(v, true);
    if (m_valueBox)
        m_valueBox->SetValue(v, true);
    m_value = v;
}

void CSlider::EmitSigValueChanged(bool silent)
{
    if (m_value == m_lastReportedValue)
        return;
    if (!silent)
        emit SigValueChanged();
    m_lastReportedValue = m_value;
    m_finishPending = true;
}

void CSlider::EmitSigControlFinished(bool silent)
{
    if (!m_finishPending)
        return;
    if (!silent)
        emit SigControlFinished();
    m_finishPending = false;
}

void CSlider::SetValue(int v, bool silent)
{
    CommitValue(v);
    EmitSigValueChanged(silent);
    EmitSigControlFinished(silent);
}

void CSlider::SetValueFloat(float t, bool silent) { SetValue(Helper::MathLerp<int>(m_minimum, m_maximum, t), silent); }

void CSlider::SetGrating(int g)
{
    m_grating = Helper::MathClamp(g, 1, 1000);
    if (m_slider) {
        const int step = Helper::MathMax(Helper::MathQuantise(CalcSingleStep(), m_grating), m_grating);
        m_slider->setSingleStep(Helper::MathClamp(step, 1, 1000));
    }
}

void CSlider::SetSingleStep(int s)
{
    if (m_slider) {
        if (s <= 0)
            s = CalcSingleStep();
        m_slider->setSingleStep(Helper::MathClamp(s, 1, 1000));
    }
    m_grating = 1;
}

int CSlider::GetSingleStep() const { return m_slider ? m_slider->singleStep() : 0; }

int CSlider::SingleStepForRange(int d)
{
    if (d > 14999) return 1000;
    if (d >= 7500) return 500;
    if (d >= 3000) return 250;
    if (d >= 1500) return 100;
    if (d >= 750) return 50;
    if (d >= 300) return 25;
    if (d >= 150) return 10;
    if (d >= 60) return 5;
    if (d >= 30) return 2;
    return 1;
}

int CSlider::CalcSingleStep() const { return SingleStepForRange(m_maximum - m_minimum); }

void CSlider::SetNeutralValue(int v) { if (m_slider) m_slider->SetNeutralValue(v); }
void CSlider::SetNeutralValueFloat(float t) { SetNeutralValue(Helper::MathLerp<int>(m_minimum, m_maximum, t)); }
void CSlider::SetNeutralValueEnabled(bool enabled) { if (m_slider) m_slider->SetNeutralValueEnabled(enabled); }
bool CSlider::HasNeutralValue() const { return m_slider && m_slider->HasNeutralValue(); }
void CSlider::SetQuantisationEnabled(bool enabled) { if (m_slider) m_slider->SetQuantisationEnabled(enabled); }
void CSlider::SetResetValue(int v) { if (m_slider) m_slider->SetResetValue(v); }
void CSlider::SetResetValueFloat(float t) { SetResetValue(Helper::MathLerp<int>(m_minimum, m_maximum, t)); }
void CSlider::SetStyleSheet(const QString& stops) { if (m_slider) m_slider->SetStyleSheet(stops); }
void CSlider::SetModifiedColor(const QColor& c) { if (m_slider) m_slider->SetModifiedColor(c); }
void CSlider::TriggerAction(QAbstractSlider::SliderAction action) { if (m_slider) m_slider->triggerAction(action); }
void CSlider::SingleStepMinus() { if (m_slider) m_slider->SingleStepMinus(); }
void CSlider::SingleStepPlus() { if (m_slider) m_slider->SingleStepPlus(); }

void CSlider::SetEnabled(bool enabled)
{
    if (m_slider)
        m_slider->setEnabled(enabled);
    if (m_valueBox)
        m_valueBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    return (m_slider && m_slider->isEnabled()) || (m_valueBox && m_valueBox->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // A slider with a value box stays opaque: a faded number would read as disabled.
    if (m_valueBox)
        opacity = 1.0f;
    for (COpacityLabel* label : {m_leftLabel, m_rightLabel, m_nameLabel, m_unitLabel}) {
        if (label && label->GetOpacity() != opacity)
            label->SetOpacity(opacity);
    }
    if (m_slider && m_slider->GetOpacity() != opacity)
        m_slider->SetOpacity(opacity);
}

void CSlider::SliderUpdated()
{
    if (!m_slider)
        return;
    CommitValue(m_slider->value());
    if (m_slider->isSliderDown()) {
        if (m_smoothUpdate)
            EmitSigValueChanged(false);
        return;
    }
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    if (!m_valueBox)
        return;
    CommitValue(m_valueBox->value());
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

bool CSlider::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (m_valueBox && m_valueBox->hasFocus() && m_slider) {
            m_slider->setFocus(Qt::OtherFocusReason);
            std::cout << "GUI::CSlider::event() -> Focus of spinbox removed." << std::endl;
        }
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

} // namespace GUI
