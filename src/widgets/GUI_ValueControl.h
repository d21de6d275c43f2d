// The value logic the kit's integer controls share (the extended spin box and
// the opacity slider): the value stays inside the range, a reset value to
// return to, a neutral value whose difference the control marks in its modified
// colour, and a change report that fires once per change and never for a silent
// setter. T is the Qt control (anything with value(), setValue(), minimum() and
// maximum()); Derived is the concrete class, which declares the signal
// SigValueChanged() and applies its look in UpdateStyleSheet().
#pragma once

#include <QColor>

#include "widgets/GUI_HelperMath.h"

namespace GUI {

template <typename Derived, typename T>
class CValueControl : public T {
public:
    using T::T;

    int GetValue() const { return this->value(); }

    // Clamps v into the range and sets it with the control's own signals blocked,
    // then reports it and, while visible, refreshes the look.
    void SetValue(int v, bool silent)
    {
        v = Helper::MathClamp(v, this->minimum(), this->maximum());
        const bool wasBlocked = this->blockSignals(true);
        this->setValue(v);
        this->blockSignals(wasBlocked);
        EmitSigValueChanged(silent);
        if (this->isVisible())
            Self().UpdateStyleSheet();
    }

    void Reset(bool silent)
    {
        if (this->value() != m_resetValue)
            SetValue(m_resetValue, silent);
    }

    // The stored values are clamped into the range; nothing is refreshed.
    void SetResetValue(int v) { m_resetValue = Helper::MathClamp(v, this->minimum(), this->maximum()); }
    int GetResetValue() const { return m_resetValue; }
    void SetNeutralValue(int v) { m_neutralValue = Helper::MathClamp(v, this->minimum(), this->maximum()); }
    int GetNeutralValue() const { return m_neutralValue; }
    void SetNeutralValueEnabled(bool enabled) { m_neutralValueEnabled = enabled; }
    void SetModifiedColor(const QColor& c) { m_modifiedColor = c; }
    bool HasResetValue() const { return this->value() == m_resetValue; }
    bool HasNeutralValue() const { return m_neutralValueEnabled && this->value() == m_neutralValue; }

    // Reports the value once: nothing when it equals the last reported one, and
    // a silent call takes it as reported without the signal.
    void EmitSigValueChanged(bool silent)
    {
        if (this->value() == m_lastReportedValue)
            return;
        if (!silent)
            emit Self().SigValueChanged();
        m_lastReportedValue = this->value();
    }

protected:
    // Spans min..max and puts the value, reset, neutral and last reported value
    // on the mean of the range.
    void StartOnMean(int min, int max)
    {
        this->setRange(min, max);
        const int mean = Helper::MathMean(min, max);
        this->setValue(mean);
        m_resetValue = m_neutralValue = m_lastReportedValue = mean;
    }

    // True while the control should wear its modified look.
    bool IsOffNeutral() const { return m_neutralValueEnabled && this->value() != m_neutralValue; }

    bool m_neutralValueEnabled = false;
    int m_resetValue = 0;
    int m_neutralValue = 0;
    int m_lastReportedValue = 0;
    QColor m_modifiedColor = Qt::red;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

} // namespace GUI
