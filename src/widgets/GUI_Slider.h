// The kit's captioned slider: texts at both ends, an optional value box with a
// unit, a grating, and a two-step report: SigValueChanged() while the value
// moves, SigControlFinished() once the change is complete.
#pragma once

#include <QAbstractSlider>
#include <QWidget>

namespace GUI {

class COpacitySlider;
class COpacityLabel;
class CSpinBoxExt;

class CSlider : public QWidget {
    Q_OBJECT
public:
    CSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, const QString& unit,
            int min, int max, int valueBoxWidth);
    CSlider(QWidget* parent, const QString& name, const QString& left, const QString& right);
    explicit CSlider(QWidget* parent);

    int GetValue() const { return m_value; }
    float GetValueFloat() const;
    void SetValue(int v, bool silent);
    void SetValueFloat(float t, bool silent);
    void SetSmoothUpdate(bool smooth) { m_smoothUpdate = smooth; }
    void SetGrating(int g);
    int GetGrating() const { return m_grating; }
    void SetSingleStep(int s);
    int GetSingleStep() const;
    // The automatic single step from the width of the range.
    int CalcSingleStep() const;
    static int SingleStepForRange(int width);

    void SetNeutralValue(int v);
    void SetNeutralValueFloat(float t);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetQuantisationEnabled(bool enabled);
    void SetResetValue(int v);
    void SetResetValueFloat(float t);
    // A gradient stop list such as "stop:0 #3f3f3f, stop:1 #bfbfbf" for the groove.
    void SetStyleSheet(const QString& stops);
    void SetModifiedColor(const QColor& c);
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);

    COpacitySlider* InnerSlider() const { return m_slider; }
    CSpinBoxExt* ValueBox() const { return m_valueBox; }
    COpacityLabel* NameLabel() const { return m_nameLabel; }
    COpacityLabel* LeftLabel() const { return m_leftLabel; }
    COpacityLabel* RightLabel() const { return m_rightLabel; }
    COpacityLabel* UnitLabel() const { return m_unitLabel; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* e) override;

private:
    void Construct(const QString& name, const QString& left, const QString& right, const QString& unit, int min,
                   int max, bool hasValueBox, int valueBoxWidth);
    void CommitValue(int v);
    void EmitSigValueChanged(bool silent);
    void EmitSigControlFinished(bool silent);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_grating = 1;
    int m_value = 50;
    int m_lastReportedValue = 50;
    bool m_hasValueBox = false;
    bool m_smoothUpdate = false;
    bool m_finishPending = false;
    COpacitySlider* m_slider = nullptr;
    CSpinBoxExt* m_valueBox = nullptr;
    COpacityLabel* m_leftLabel = nullptr;
    COpacityLabel* m_nameLabel = nullptr;
    COpacityLabel* m_rightLabel = nullptr;
    COpacityLabel* m_unitLabel = nullptr;
};

} // namespace GUI
