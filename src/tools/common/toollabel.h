// The base of the tools' image labels (crop, geometry, retouch, sequence and
// compare views): the one place that overrides Qt's mouse, wheel, enter, leave
// and paint handlers. A label says only what is its own through small hooks; the
// base keeps input and painting away while a label that needs a picture has
// none, reports a change through Changed() and always passes the event on to
// the plain label afterwards, so it still reaches the parent when ignored.
#pragma once

#include "widgets/GUI_Dialog.h"

class QEnterEvent;
class QPainter;

class CToolLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // Which input a hook answered; handed to Changed().
    enum class EInput { ePress, eRelease, eDoubleClick, eMove, eEnter, eLeave };
    // When the label needs a picture of its own (QLabel::pixmap) to take part.
    enum EPictureRule : unsigned {
        eNO_PICTURE_NEEDED = 0,
        ePICTURE_FOR_INPUT = 1,
        ePICTURE_FOR_PAINT = 2,
        ePICTURE_FOR_ALL = ePICTURE_FOR_INPUT | ePICTURE_FOR_PAINT,
    };

    explicit CToolLabel(QWidget* parent, unsigned pictureRule = eNO_PICTURE_NEEDED);

    // Whether the label shows a picture of its own.
    bool ShowsPicture() const;
    // Whether input reaches the hooks now (the picture rule allows it).
    bool TakesInput() const;

protected:
    // The label's own reaction to input; true when what it shows changed, which
    // Changed() then reports. Not called while the picture rule holds input back.
    virtual bool Press(QMouseEvent*) { return false; }
    virtual bool Release(QMouseEvent*) { return false; }
    virtual bool DoubleClick(QMouseEvent*) { return false; }
    virtual bool Move(QMouseEvent*) { return false; }
    virtual bool Enter(QEnterEvent*) { return false; }
    virtual bool Leave(QEvent*) { return false; }
    // The wheel: true when the label took it; it is then accepted and goes no further.
    virtual bool Wheel(int delta, const QPoint& pos);
    // Reports a change the input made (the label's update signal).
    virtual void Changed(EInput) {}
    // Whether there is something to paint; the picture rule is checked before.
    virtual bool CanPaint() const { return true; }
    // Paints the label with a painter that replaces what lies below (source composition).
    virtual void Paint(QPainter& p) = 0;

    void mousePressEvent(QMouseEvent* e) final;
    void mouseReleaseEvent(QMouseEvent* e) final;
    void mouseDoubleClickEvent(QMouseEvent* e) final;
    void mouseMoveEvent(QMouseEvent* e) final;
    void wheelEvent(QWheelEvent* e) final;
    void enterEvent(QEnterEvent* e) final;
    void leaveEvent(QEvent* e) final;
    void paintEvent(QPaintEvent* e) final;

private:
    // Runs a hook when input is taken and reports what it changed.
    template <typename E>
    void Deliver(EInput input, bool (CToolLabel::*hook)(E*), E* e);

    unsigned m_uiPictureRule;
};
