// The tools' label base: each Qt handler runs the label's hook, reports a
// change, then hands the event to QLabel as every tool label did on its own.
#include "tools/common/toollabel.h"

#include "widgets/GUI_LabelPicture.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CToolLabel::CToolLabel(QWidget* parent, unsigned pictureRule) : GUI::CBaseLabel(parent), m_uiPictureRule(pictureRule) {}

bool CToolLabel::ShowsPicture() const { return GUI::HasPicture(*this); }

// Only the input bit counts here: a label with just ePICTURE_FOR_PAINT takes input even without a
// picture.
bool CToolLabel::TakesInput() const { return !(m_uiPictureRule & ePICTURE_FOR_INPUT) || ShowsPicture(); }

bool CToolLabel::Wheel(int, const QPoint&) { return false; }

template <typename E>
void CToolLabel::Deliver(EInput input, bool (CToolLabel::*hook)(E*), E* e)
{
    // The call through the member pointer is virtual, so passing &CToolLabel::Press still runs the
    // derived label's override. Changed() follows only when the hook ran and returned true.
    if (TakesInput() && (this->*hook)(e))
        Changed(input);
}

void CToolLabel::mousePressEvent(QMouseEvent* e)
{
    Deliver(EInput::ePress, &CToolLabel::Press, e);
    QLabel::mousePressEvent(e);
}

void CToolLabel::mouseReleaseEvent(QMouseEvent* e)
{
    Deliver(EInput::eRelease, &CToolLabel::Release, e);
    QLabel::mouseReleaseEvent(e);
}

void CToolLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    Deliver(EInput::eDoubleClick, &CToolLabel::DoubleClick, e);
    QLabel::mouseDoubleClickEvent(e);
}

void CToolLabel::mouseMoveEvent(QMouseEvent* e)
{
    Deliver(EInput::eMove, &CToolLabel::Move, e);
    QLabel::mouseMoveEvent(e);
}

void CToolLabel::enterEvent(QEnterEvent* e)
{
    Deliver(EInput::eEnter, &CToolLabel::Enter, e);
    QLabel::enterEvent(e);
}

void CToolLabel::leaveEvent(QEvent* e)
{
    Deliver(EInput::eLeave, &CToolLabel::Leave, e);
    QLabel::leaveEvent(e);
}

void CToolLabel::wheelEvent(QWheelEvent* e)
{
    // Only the vertical angle is passed on, in eighths of a degree. Unlike the other handlers this
    // one never calls Changed(), so a Wheel override must report its own changes.
    if (TakesInput() && Wheel(e->angleDelta().y(), e->position().toPoint())) {
        e->accept();
        return;
    }
    QLabel::wheelEvent(e);
}

void CToolLabel::paintEvent(QPaintEvent*)
{
    // QLabel's own painting is never called, so the pixmap appears only if Paint() draws it.
    if (((m_uiPictureRule & ePICTURE_FOR_PAINT) && !ShowsPicture()) || !CanPaint())
        return;
    QPainter p(this);
    // Source mode overwrites the pixels below, alpha included, instead of blending; a Paint()
    // override that needs blending must switch the mode itself.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    Paint(p);
}
