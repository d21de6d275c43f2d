// Kit dialog base, image-label bases, push button and button group.
#include "widgets/GUI_Dialog.h"

#include "widgets/GUI_HelperTypes.h"
#include "widgets/GUI_Painting.h"
#include "widgets/kithost.h"

#include <QPainter>
#include <iostream>

namespace GUI {

// Runs modal dialogs and reports how they ended, gives image labels their geometry and
// theme-coloured border, and turns push buttons into a releasable radio group. Show() clears a
// flag, runs the event loop and weighs the flag against the exit code; CloseControlled() sets that
// flag while the loop runs. Both label families share the file-local edge, colour and clamping
// helpers. A click in the group goes to OnButtonClicked(), which updates the states silently and
// then emits one signal.
CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

const char* CDialog::ResultName(int result)
{
    switch (result) {
    case eACCEPTED: return "eACCEPTED";
    case eREJECTED: return "eREJECTED";
    default: return "eCONTROLLED_CLOSED";
    }
}

int CDialog::Show()
{
    // A dialog object can be shown again, and a flag left from an earlier controlled close would
    // hide the user's answer.
    m_controlledClose = false;
    const int code = exec();
    int answer = eCONTROLLED_CLOSED;
    // QDialog numbers Accepted 1 and Rejected 0, the reverse of eACCEPTED 0 and eREJECTED 1, so
    // the code is translated, not returned. The flag is tested as well because a controlled close
    // also ends with Rejected.
    if (!m_controlledClose && code == QDialog::Rejected)
        answer = eREJECTED;
    else if (!m_controlledClose && code == QDialog::Accepted)
        answer = eACCEPTED;
    std::cout << QString("GUI::CDialog::Show() -> Return value: %1").arg(ResultName(answer)).toStdString()
              << std::endl;
    return answer;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    m_controlledClose = true;
    reject();
    std::cout << "GUI::CDialog::CloseControlled() -> Window closed." << std::endl;
}

QColor ThemeColor(const QString& code)
{
    bool ok = false;
    // The resolved text must be bare hexadecimal digits: "336699" becomes 0x336699 and, with the
    // alpha byte set below, opaque (51, 102, 153). A leading "#" makes the parse fail.
    const uint rgb = Kit::ReplaceStyleSheetCodes(code).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(0xFF000000u | rgb)) : QColor();
}

namespace {
// The four inclusive edges: bottom, right, top, left.
void drawEdges(QPainter& p, const QRect& r, const QColor& c)
{
    p.setPen(QPen(c, 1, Qt::SolidLine));
    p.drawLine(r.bottomRight(), r.bottomLeft());
    p.drawLine(r.bottomRight(), r.topRight());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
}

// A window position relative to a w x h contents rectangle, each coordinate clamped to 0..1.
QPointF clampedRelative(const QPoint& pos, float w, float h)
{
    // Callers rule out a zero w or h before this division. With w = 200, x = 150 gives 0.75 and x
    // = 250 is held at 1.
    const float x = Helper::MathClamp(float(pos.x()) / w, 0.0f, 1.0f);
    const float y = Helper::MathClamp(float(pos.y()) / h, 0.0f, 1.0f);
    return QPointF(x, y);
}

// The theme's background colour, black when the code does not resolve.
QColor themeBackground()
{
    const QColor c = ThemeColor("STYLE_BACKGROUND");
    return c.isValid() ? c : QColor(Qt::black);
}

} // namespace

void CBaseLabel::SetBorderSize(float border) { m_border = Helper::MathMax(border, 0.0f); }

QRectF CBaseLabel::fContentsRect() const
{
    const QRect r = contentsRect();
    return QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap pm = pixmap();
    return IsPixmapValid(&pm) ? QRectF(pm.rect()) : QRectF();
}

QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF r = fContentsRect();
    // Strictly greater, so a border that uses up the whole area gives an empty rectangle: width
    // 100 with border 10 leaves 80, with border 50 nothing. The negated form also catches a NaN
    // border.
    if (!(r.width() > 2.0 * m_border) || !(r.height() > 2.0 * m_border))
        return QRectF();
    return r.adjusted(m_border, m_border, -m_border, -m_border);
}

QPointF CBaseLabel::MousePosToRel(const QPoint& pos) const
{
    const QRectF r = fContentsRect();
    if (!(r.width() > 0) || !(r.height() > 0))
        return QPointF(0, 0);
    return clampedRelative(pos, float(r.width()), float(r.height()));
}

QColor CBaseLabel::BackgroundColor() const
{
    return themeBackground();
}

void CBaseLabel::DrawBorder(QPainter& p) const
{
    p.save();
    const QRect r = contentsRect();
    const QColor c = ThemeColor("STYLE_BORDERCOLOR");
    if (r.right() >= r.left() && r.bottom() >= r.top() && c.isValid())
        drawEdges(p, r, c);
    p.restore();
}

void iCBaseLabel::iSetBorderSize(int border) { m_border = Helper::MathMax(border, 0); }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap pm = pixmap();
    return IsPixmapValid(&pm) ? pm.rect() : QRect();
}

QRect iCBaseLabel::iSafeContentsRect() const
{
    const Helper::CRect r(contentsRect());
    if (!r.IsGreater(Helper::CSize(2 * m_border, 2 * m_border)))
        return QRect();
    return r.adjusted(m_border, m_border, -m_border, -m_border);
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& pos) const
{
    const Helper::CRect r(contentsRect());
    if (!r.IsGreater(Helper::CSize(0, 0)))
        return QPointF(0, 0);
    return clampedRelative(pos, float(r.width()), float(r.height()));
}

QColor iCBaseLabel::iBackgroundColor() const
{
    return themeBackground();
}

void iCBaseLabel::iDrawBorder(QPainter& p) const
{
    p.save();
    const Helper::CRect r(contentsRect());
    const QColor c = ThemeColor("STYLE_BORDERCOLOR");
    if (r.IsGreater(Helper::CSize(0, 0)) && c.isValid())
        drawEdges(p, r, c);
    p.restore();
}

void CPushButton::SetChecked(bool checked, bool silent)
{
    // The earlier block state is put back instead of plain unblocking, so a caller that had
    // already blocked the button keeps its block.
    const bool wasBlocked = silent ? blockSignals(true) : signalsBlocked();
    setChecked(checked);
    if (silent)
        blockSignals(wasBlocked);
}

void CPushButton::SetModified(bool modified)
{
    QString wanted;
    if (modified) {
        wanted = "QPushButton { border: 2px solid COLOR_TAG; }";
        wanted.replace("COLOR_TAG", m_modifiedColor.name());
    }
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

void CButtonGroup::AddButton(CPushButton* button, int id)
{
    // Negative ids are refused because -1 is the signal's value for no button. A refused button
    // enters neither list, so the two lists stay in step index for index. The pointers are not
    // owned.
    if (!button || id < 0 || m_buttons.contains(button) || m_ids.contains(id))
        return;
    m_buttons.append(button);
    m_ids.append(id);
    connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::ReleaseButtons(bool silent)
{
    for (CPushButton* b : m_buttons)
        b->SetChecked(false, true);
    if (!silent)
        emit SigButtonPressed(-1);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (CPushButton* b : m_buttons)
        b->setEnabled(enabled);
}

void CButtonGroup::UpdateButtonStates(int index)
{
    for (CPushButton* b : m_buttons)
        b->SetChecked(false, true);
    // The argument is a list position, not an id; -1 or anything past the end leaves the whole
    // group released.
    if (Helper::MathIsIndexValid(index, int(m_buttons.size())))
        m_buttons[index]->SetChecked(true, true);
}

void CButtonGroup::OnButtonClicked()
{
    auto* sender = qobject_cast<CPushButton*>(QObject::sender());
    if (!sender || m_buttons.size() != m_ids.size())
        return;
    const int found = int(m_buttons.indexOf(sender));
    if (found < 0)
        return;
    // A checkable button has already toggled when clicked arrives. With ids 10, 20, 30, pressing
    // the second gives index 1 and id 20; pressing it again gives -1 for both and releases the
    // group.
    const int index = sender->isChecked() ? found : -1;
    const int id = sender->isChecked() ? m_ids[found] : -1;
    UpdateButtonStates(index);
    emit SigButtonPressed(id);
}

} // namespace GUI
