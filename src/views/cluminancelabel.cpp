/*
 * Draws a luminance ramp with two threshold handles and lets the user drag them. Positions are
 * stored as fractions of the ramp's width, and GetPos and GetXPosRel convert them to and from
 * pixels. Each handle tracks its own hover and drag start, but the bar does the moving, because
 * SetHandlePos may have to push the other handle along. Mouse events are announced through
 * SigUpdate, which the dock answers with Update to render the ramp for the new thresholds.
 */
#include "views/cluminancelabel.h"

#include "engine/MP_calc.h"
#include "engine/views/MP_compareview.h"
#include "pipeline/services.h"
#include "widgets/GUI_LabelPicture.h"
#include "widgets/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

namespace {
QColor LineColor(int variant) { return QColor(QRgb(unsigned(MP_UI_GetLineColor(variant)))); }
} // namespace

// ---- Handle ---------------------------------------------------------------------

CLuminanceHandle::CLuminanceHandle(CLuminanceLabel* owner) : m_pOwner(owner) { Reset(); }

// Ends hover and drag but leaves the position alone, so release and leave can use it too.
void CLuminanceHandle::Reset()
{
    m_bMouseOver = false;
    m_bDragging = false;
    m_iDragOffset = 0;
}

int CLuminanceHandle::GetPos() const { return m_pOwner->GetPos(m_Position); }

bool CLuminanceHandle::IsHitting(int x) const { return std::abs(x - GetPos()) < kHitDistance; }

void CLuminanceHandle::OnMouseMove(int x, bool bUpdate)
{
    // Hover is frozen while dragging, so the handle stays highlighted when the mouse runs ahead of
    // it.
    if (!m_bDragging && bUpdate)
        m_bMouseOver = IsHitting(x);
}

void CLuminanceHandle::OnMousePressEvent(const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_bMouseOver)
        return;
    // The way from the mouse to the handle, added to each later x: a handle at 100 pressed at 97
    // keeps 3, and a mouse at 150 then means 153.
    m_iDragOffset = GetPos() - int(e->position().x());
    m_bDragging = true;
}

void CLuminanceHandle::OnMouseMoveEvent(const QMouseEvent* e)
{
    // With a button held this does nothing; the bar's mouseMoveEvent moves the handle.
    if (e->buttons() == Qt::NoButton)
        OnMouseMove(int(e->position().x()), true);
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Has to come first, since OnMouseMove skips the hover test while dragging.
    Reset();
    OnMouseMove(int(e->position().x()), true);
}

void CLuminanceHandle::OnLeaveEvent(const QEvent*) { Reset(); }

void CLuminanceHandle::OnPaint(QPainter& painter)
{
    const QRect r = m_pOwner->GetGradientRect();
    const int x = GetPos();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_bMouseOver ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(x, r.top(), x, r.bottom());
    DrawGrip(painter, QPoint(x, r.bottom()));
}

void CLuminanceHandle::DrawGrip(QPainter& painter, const QPoint& tip)
{
    // The grip hangs 8 pixels below its tip and spreads 4 to either side, which fits the room
    // GetGradientRect leaves around the ramp.
    const QPoint corners[3] = {tip, tip + QPoint(-4, 8), tip + QPoint(4, 8)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(LineColor(m_bMouseOver ? 2 : 1), Qt::SolidPattern));
    painter.drawPolygon(corners, 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 1 : 0), 1, Qt::SolidLine));
    for (int i = 0; i < 3; ++i)
        painter.drawLine(corners[i], corners[(i + 1) % 3]);
    painter.restore();
}

// ---- Bar ------------------------------------------------------------------------

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_pHandles[0] = new CLuminanceHandle(this);
    m_pHandles[1] = new CLuminanceHandle(this);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel()
{
    delete m_pHandles[0];
    delete m_pHandles[1];
    m_RampBuffer.Destroy();
}

// At a height of 29 the ramp covers rows 1 to 17, and the grips reach down to row 25. The 4 pixels
// left and right let a grip at either end show whole.
QRect CLuminanceLabel::GetGradientRect() const { return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12)); }

void CLuminanceLabel::Reset()
{
    for (unsigned i = 0; i < 2; ++i) {
        m_pHandles[i]->Reset();
        m_pHandles[i]->SetPosRel(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[i]));
    }
}

Helper::SRangedValueRel CLuminanceLabel::GetPosRel(unsigned int index) const
{
    return index < 2 ? m_pHandles[index]->m_Position : Helper::SRangedValueRel();
}

// The moved handle goes where it is told and the other gives way. If the minimum distance were
// 0.1, handle 0 moved to 0.6 would push handle 1 from 0.65 to 0.7; moved to 0.95 it would push it
// only to 1.0, leaving a smaller gap.
void CLuminanceLabel::SetHandlePos(unsigned int index, float value)
{
    if (!m_pHandles[0] || !m_pHandles[1] || index > 1)
        return;
    const float v = std::clamp(value, 0.0f, 1.0f);
    CLuminanceHandle* moved = m_pHandles[index];
    CLuminanceHandle* other = m_pHandles[1 - index];
    moved->SetPosRel(Helper::SRangedValueRel(v));
    const float own = other->m_Position.Get();
    // Near the ends the two bounds cross; the end of the ramp wins.
    const float pushed = index == 0 ? std::min(std::max(own, v + fHANDLE_MIN_DIST_REL), 1.0f)
                                    : std::max(std::min(own, v - fHANDLE_MIN_DIST_REL), 0.0f);
    other->SetPosRel(Helper::SRangedValueRel(pushed));
}

int CLuminanceLabel::GetPos(const Helper::SRangedValueRel& rel) const
{
    const QRect r = GetGradientRect();
    const float x = float(r.left()) + float(r.right() - r.left() + 1) * rel.Get();
    // For a ramp from 4 to 103, fraction 0.5 gives 54, and fraction 1 gives 104, which the clamp
    // brings back to 103. The inner max keeps the bounds in order when the bar is too narrow for a
    // ramp.
    return std::clamp(Helper::MathRound(x), r.left(), std::max(r.left(), r.right()));
}

Helper::SRangedValueRel CLuminanceLabel::GetXPosRel(int x) const
{
    const QRect r = GetGradientRect();
    const int w = r.right() - r.left() + 1;
    // Guards both the division and std::clamp, whose lower bound must not exceed the upper.
    if (w <= 0)
        return Helper::SRangedValueRel();
    // With the ramp from 4 to 103, x 103 gives 99 / 100 = 0.99, which GetPos turns back into 103.
    return Helper::SRangedValueRel(float(std::clamp(x, r.left(), r.right()) - r.left()) / float(w));
}

unsigned int CLuminanceLabel::GetMouseOverHandle() const
{
    // Handles close together can both be hovered; handle 1 then wins, here and in GetActiveHandle,
    // so a single handle moves.
    return m_pHandles[1]->m_bMouseOver ? 1u : m_pHandles[0]->m_bMouseOver ? 0u : kNoHandle;
}

unsigned int CLuminanceLabel::GetActiveHandle() const
{
    return m_pHandles[1]->m_bDragging ? 1u : m_pHandles[0]->m_bDragging ? 0u : kNoHandle;
}

QColor CLuminanceLabel::AdjustColor(const QColor& colour) const
{
    return isEnabled() ? colour : colour.darker(255);
}

void CLuminanceLabel::Update(unsigned int mode)
{
    const QRect r = GetGradientRect();
    const int w = r.right() - r.left() + 1, h = r.bottom() - r.top() + 1;
    // A bar too small for a ramp keeps its previous picture, as it does when the engine call
    // returns 0.
    if (w < 1 || h < 1)
        return;
    m_RampBuffer.Create(unsigned(w) * unsigned(h));
    if (MP_UI_previewCompareViewBarLumMode(w, h, m_RampBuffer.data, int(mode), 2, GetPosRel(0).Get(),
                                           GetPosRel(1).Get())
        == 0)
        return;
    const QImage image(reinterpret_cast<const uchar*>(m_RampBuffer.data), w, h, w * 4, QImage::Format_ARGB32);
    setPixmap(Services::MakePixmap(image));
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pHandles[0]->OnMousePressEvent(e);
        m_pHandles[1]->OnMousePressEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pHandles[0]->OnMouseReleaseEvent(e);
        m_pHandles[1]->OnMouseReleaseEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        const unsigned index = GetMouseOverHandle();
        if (index != kNoHandle)
            SetHandlePos(index, pfHANDLE_DEFAULT_POS[index]);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        const unsigned index = GetActiveHandle();
        if (index != kNoHandle) {
            const float rel = GetXPosRel(int(e->position().x()) + m_pHandles[index]->m_iDragOffset).Get();
            // The range leaves room for the other handle at its minimum distance, so SetHandlePos
            // does not have to narrow the gap at the ends.
            SetHandlePos(index, index == 0 ? std::clamp(rel, 0.0f, 1.0f - fHANDLE_MIN_DIST_REL)
                                           : std::clamp(rel, fHANDLE_MIN_DIST_REL, 1.0f));
        } else {
            m_pHandles[0]->OnMouseMoveEvent(e);
            m_pHandles[1]->OnMouseMoveEvent(e);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CLuminanceLabel::leaveEvent(QEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pHandles[0]->OnLeaveEvent(e);
        m_pHandles[1]->OnLeaveEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    if (!GUI::HasPicture(*this))
        return;
    const QRect r = GetGradientRect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(r, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (isEnabled()) {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        // Marks the default positions, which a double click on a handle returns to. They are drawn
        // before the handles, so a handle at its default covers its mark.
        const int x0 = GetPos(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[0]));
        painter.drawLine(x0, r.top(), x0, r.bottom());
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        const int x1 = GetPos(Helper::SRangedValueRel(pfHANDLE_DEFAULT_POS[1]));
        painter.drawLine(x1, r.top(), x1, r.bottom());
    }
    painter.setPen(QPen(AdjustColor(LineColor(1)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    if (isEnabled()) {
        m_pHandles[0]->OnPaint(painter);
        m_pHandles[1]->OnPaint(painter);
    }
}
