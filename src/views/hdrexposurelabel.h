// The program's checkable thumbnail label. The exposure dock, the preset
// library, the undo-point timeline and the batch window show their thumbnails
// in it and set its public flags directly, so its members and signals are a
// shared interface. A press reports the click first and only then toggles, so
// receivers of clicked() still see the state from before the press.
#pragma once

#include <QLabel>

class HDRExposureLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetFixedSize(int width, int height);
    // Restyles and stores the state; does nothing while the label is not checkable.
    void SetChecked(bool checked);
    // Sets the checked or unchecked style sheet without touching the state.
    void UpdateStyle(bool checked);

    // The two style sheets before the theme codes are replaced (border width of the checked one).
    static QString CheckedStyleSheet(int borderWidth);
    static QString UncheckedStyleSheet();

    bool m_bChecked = false;
    bool m_bCheckable = true;
    bool m_bStayChecked = false;
    bool m_bClickLocked = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

// A narrow label whose press only reports the click: it ignores the click lock
// and never toggles.
class HDRExposureLabelWeightColor : public HDRExposureLabel {
    Q_OBJECT
public:
    explicit HDRExposureLabelWeightColor(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
