// Bases of the image-editing windows: the modal dialog that tells its caller how
// it ended, the image-label bases (floating and integer geometry), a push button
// with a modified mark, and a group that makes such buttons act as radio buttons
// that can all be released.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRectF>
#include <QVector>

class QPainter;

namespace GUI {

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum EResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget* parent = nullptr);
    // Runs the dialog modally: eACCEPTED, eREJECTED, or eCONTROLLED_CLOSED when the
    // program closed it or it ended with any other code.
    int Show();
    // Closes a visible dialog from code; its Show() then answers eCONTROLLED_CLOSED.
    void CloseControlled();

    static const char* ResultName(int result);

private:
    bool m_controlledClose = false;
};

// Colours of the current theme for a colour code; invalid when the code does not resolve.
QColor ThemeColor(const QString& code);

class CBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    void SetBorderSize(float border);
    float BorderSize() const { return m_border; }
    QRectF fContentsRect() const;
    QRectF fPixmapRect() const;
    QRectF fSafeContentsRect() const;
    QPointF MousePosToRel(const QPoint& pos) const;
    QColor BackgroundColor() const;
    void DrawBorder(QPainter& p) const;

private:
    float m_border = 0.0f;
};

class iCBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    void iSetBorderSize(int border);
    int iBorderSize() const { return m_border; }
    QRect iContentsRect() const;
    QRect iPixmapRect() const;
    QRect iSafeContentsRect() const;
    QPointF iMousePosToRel(const QPoint& pos) const;
    QColor iBackgroundColor() const;
    void iDrawBorder(QPainter& p) const;

private:
    int m_border = 0;
};

class CPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    void SetModifiedColor(const QColor& c) { m_modifiedColor = c; }
    void SetChecked(bool checked, bool silent);
    void SetModified(bool modified);

private:
    QColor m_modifiedColor = Qt::red;
};

class CButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit CButtonGroup(QObject* parent = nullptr) : QObject(parent) {}
    void AddButton(CPushButton* button, int id);
    void ReleaseButtons(bool silent);
    void SetEnabled(bool enabled);
    // All buttons unchecked silently, then the one at index checked silently.
    void UpdateButtonStates(int index);

signals:
    void SigButtonPressed(int iButtonId);

public slots:
    void OnButtonClicked();

private:
    QVector<CPushButton*> m_buttons;
    QVector<int> m_ids;
};

} // namespace GUI
