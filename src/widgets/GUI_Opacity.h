// Widgets that paint themselves with an adjustable opacity, the kit's check box
// with a modified mark, and a push button that reports right clicks with an id.
//
// The opacity slider is the moving part of the kit's captioned slider: it clamps
// and reports its own value (SigValueChanged once per change, silent setters
// report nothing), marks a value away from its neutral value in the modified
// colour, lets arrow keys step, and takes the wheel only while focused.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include "widgets/GUI_ValueControl.h"
#include "widgets/GUI_WheelFocus.h"

class QTimer;

namespace GUI {

template <typename T>
class COpacityBase : public T {
public:
    using T::T;
    float GetOpacity() const { return m_opacity; }
    // Repaints at once when the opacity changes.
    void SetOpacity(float opacity)
    {
        if (opacity == m_opacity)
            return;
        m_opacity = opacity;
        this->repaint();
    }

protected:
    float m_opacity = 1.0f;
};

class COpacitySlider;
// Named once: moc reads a base class with a comma in its template arguments wrongly.
using COpacitySliderBase = COpacityBase<CValueControl<COpacitySlider, CWheelOnFocus<QSlider>>>;

// Value, reset and neutral value, and the change report come from CValueControl.
class COpacitySlider : public COpacitySliderBase {
    Q_OBJECT
public:
    COpacitySlider(int min, int max, QWidget* parent = nullptr);

    void SetQuantisationEnabled(bool enabled) { m_quantisationEnabled = enabled; }
    void SetInputDelay(int ms);
    int GetInputDelay() const;
    // Stores the groove gradient built from the stop list; refreshes when visible.
    void SetStyleSheet(const QString& stops);
    void UpdateStyleSheet();
    void EmitSigSliderReleased(bool silent);
    bool IsOnHandle(const QPoint& pos) const;
    void UpdateActiveSubconstrols(const QPoint& pos);
    QStyle::SubControl ActiveSubControl() const { return m_activeSubControl; }
    // The sheet the slider wants for its current value.
    QString WantedStyleSheet() const;

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_quantisationEnabled = false;
    bool m_doubleClickLatch = false;
    QTimer* m_inputDelay = nullptr;
    QStyle::SubControl m_activeSubControl = QStyle::SC_None;
    QString m_baseStyleSheet;
};

class COpacityPushButton : public COpacityBase<QPushButton> {
public:
    explicit COpacityPushButton(QWidget* parent = nullptr) : COpacityBase<QPushButton>(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

class COpacityLabel : public COpacityBase<QLabel> {
public:
    COpacityLabel(const QString& text, QWidget* parent = nullptr) : COpacityBase<QLabel>(text, parent) {}
    // Only stored; applied at the next show.
    void SetStyleSheet(const QString& sheet) { m_styleSheet = sheet; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString m_styleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
public:
    explicit COpacityGroupBox(QWidget* parent = nullptr) : COpacityBase<QGroupBox>(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr);

    void SetValue(bool checked, bool silent);
    bool GetValue() const { return isChecked(); }
    void SetNeutralValue(bool v) { m_neutralValue = v; }
    void SetNeutralValueEnabled(bool enabled) { m_neutralValueEnabled = enabled; }
    void SetModifiedColor(const QColor& c) { m_modifiedColor = c; }
    bool HasNeutralValue() const { return m_neutralValueEnabled && isChecked() == m_neutralValue; }
    void EmitSigValueChanged(bool silent);
    // Applies the modified style while the state differs from the neutral value.
    void Update();

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool checked);

private:
    QColor m_modifiedColor = Qt::red;
    bool m_neutralValueEnabled = false;
    bool m_neutralValue = false;
    bool m_lastReportedValue = false;
};

class CContextMenuPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    // -1 switches the signal off.
    void SetContextMenuId(int id) { m_contextMenuId = id; }
    void SetCheckedOnly(bool checkedOnly) { m_checkedOnly = checkedOnly; }

signals:
    void SigContextMenu(int id, const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int m_contextMenuId = -1;
    bool m_checkedOnly = false;
};

} // namespace GUI
