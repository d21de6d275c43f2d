// HDRSlider: the program's labelled parameter slider. One widget holds a row of
// texts (left text, caption with value box and unit, right text) above a thin
// slider. It keeps an integer value, offers it as a fraction of the range,
// rounds to a quantisation step, restores its centre value on a quick double
// press, and reports through valueUpdated(), controlUpdated() and
// controlFinished(). A radius slider also rescales its range to the
// calculation quality and tells the preview and the engine the radius it shows.
#pragma once

#include <QAbstractSlider>
#include <QSlider>
#include <QString>
#include <climits>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace GUI {
class CSpinBox;
}

// The visible inner slider: drops keys faster than its input delay, jumps to a
// groove click, and takes the wheel only while focused.
class _QSlider : public QSlider {
public:
    explicit _QSlider(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent) {}

    double m_dInputDelay = 100.0;
    double m_dLastKeyTime = 0.0;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class HDRSlider : public QAbstractSlider {
    Q_OBJECT
public:
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, const QString& unit,
              int min, int max, int singleStep, unsigned int quantStep, bool liveUpdate, QString gradient,
              bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, const QString& unit,
              int min, int max, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, bool centred);
    HDRSlider(QWidget* parent, const QString& left, const QString& right, int min, int max);
    HDRSlider(QWidget* parent, const QString& left, const QString& right);

    int GetValueInt() const { return value(); }
    // Fraction of the range, not clamped; 0 for an empty range.
    float GetValueF() const;
    float GetValueFloat() const;
    void SetValueInt(int v);
    void SetValueF(float x);
    void SetValueFloat(float x);
    void SetResetToValueF(float x);
    int GetCenterValueInt() const { return m_iCenterValue; }
    void SetCenterValueInt(int c);
    float GetCenterValueF() const;
    float GetCenterValueFloat() const;
    void SetCenterValueF(float x);
    void SetCenterValueFloat(float x);
    void SetToCenterValue();

    void SetName(QString name);
    QString GetName() const { return m_sName; }
    QString GetUnit() const { return m_sUnit; }
    void SetValueWidth(int w);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    void SetStyleSheet(QString gradient);
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    void TriggerAction(QAbstractSlider::SliderAction action);
    unsigned int GetQuantisationStep() const { return m_uQuantStep; }

    // The automatic single step for s = trunc(range / 20 + 0.1).
    static int AutoSingleStep(int s);

    GUI::CSpinBox* ValueBox() const { return m_pValueBox; }
    _QSlider* InnerSlider() const { return m_pSlider; }
    QLabel* CaptionLabel() const { return m_pNameLabel; }
    QLabel* UnitLabel() const { return m_pUnitLabel; }
    QLabel* LeftLabel() const { return m_pLeftLabel; }
    QLabel* RightLabel() const { return m_pRightLabel; }
    int BaseMinimum() const { return m_iBaseMin; }
    int BaseMaximum() const { return m_iBaseMax; }

    // Report while the handle is dragged.
    bool m_bLiveUpdate = false;
    // A second press within 200 ms restores the centre value.
    bool m_bDoublePressReset = true;
    // Set by the operator-parameter code for catalogue sliders marked as radius.
    bool m_bRadiusSlider = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int v);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Construct(const QString& name, const QString& left, const QString& right, const QString& unit, int min,
                   int max, int singleStep, unsigned int quantStep, const QString& gradient, bool showMidArea,
                   bool centred);
    void CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateValueBox();
    void EmitValueUpdated();
    void UpdateRadiusRange();

    GUI::CSpinBox* m_pValueBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bConstStylesApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iCenterValue = 0;
    unsigned int m_uQuantStep = 1;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_sName;
    QString m_sUnit;
    QSpacerItem* m_pSpacerBefore = nullptr;
    QSpacerItem* m_pSpacerAfter = nullptr;
    int m_iBaseMin = 0;
    int m_iBaseMax = 100;
    int m_iLastReportedValue = INT_MAX;
};
