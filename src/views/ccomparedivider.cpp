/*
 * Computes where the divider line runs, tests the mouse against it and paints it. Its place is
 * kept as a fraction, m_Position, of a rail that crosses the line at right angles through the
 * frame's centre, so it survives a new frame size. GetDividerPoints turns that fraction into
 * pixels, and hit tests, dragging and painting build on its result. Both SetImageFrame and
 * SetOrientation must have run before there is a line to hit or draw.
 */
#include "views/ccomparedivider.h"

#include "engine/MP_calc.h"

#include <QMouseEvent>
#include <QPainter>
#include <cfloat>
#include <cmath>

namespace {

QColor LineColor(int variant) { return QColor(QRgb(unsigned(MP_UI_GetLineColor(variant)))); }

int RoundAway(double v) { return v >= 0.0 ? int(v + 0.5) : int(v - 0.5); }

// Moves one end onto every side it lies beyond, along the line, in the order
// left, top, right, bottom.
QPoint ClipPoint(QPoint p, float kx, float ky, const Helper::SRangedRect<int>& r)
{
    // Each step reads the old p to correct the other coordinate, so that one is written before p
    // moves onto the side. With Left 0, ky 0.5 and p (-10, 50), y becomes 55 and then x becomes 0;
    // in the other order the correction would be zero.
    if (p.x() < r.Left()) {
        p.setY(p.y() - int((p.x() - r.Left()) * ky));
        p.setX(r.Left());
    }
    if (p.y() < r.Top()) {
        p.setX(p.x() - int((p.y() - r.Top()) * kx));
        p.setY(r.Top());
    }
    if (p.x() > r.Right()) {
        p.setY(p.y() - int((p.x() - r.Right()) * ky));
        p.setX(r.Right());
    }
    if (p.y() > r.Bottom()) {
        p.setX(p.x() - int((p.y() - r.Bottom()) * kx));
        p.setY(r.Bottom());
    }
    return p;
}

} // namespace

CCompareDivider::CCompareDivider() { Reset(); }

void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    m_Position = 0.5f;
}

// Leaves no orientation, so even with a new frame there is no line until SetOrientation runs
// again.
void CCompareDivider::Reset()
{
    m_bMouseOver = false;
    m_bDragging = false;
    m_eOrientation = eNone;
    m_DragOffset = QPoint();
    m_Position = 0.0f;
    m_ImageFrame = Helper::SRangedRect<int>();
}

void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int>& frame)
{
    m_ImageFrame = Helper::SRangedRect<int>();
    if (frame.Right() - frame.Left() <= 9 || frame.Bottom() - frame.Top() <= 9)
        return;
    m_ImageFrame = frame;
    // The right and bottom sides become the last pixel inside the frame: 0 to 100 is stored as 0
    // to 99. IsHittingFrame relies on this when it counts both sides as inside.
    m_ImageFrame.SetRight(frame.Right() - 1);
    m_ImageFrame.SetBottom(frame.Bottom() - 1);
    m_ImageFrame.InheritRange();
}

// The line through the frame's centre, before any shift. The order of its end points matters:
// GetDividerPoints takes the direction of growing positions from it, and GetDistance its sign.
QLineF CCompareDivider::GetDividerBase() const
{
    const float L = float(m_ImageFrame.Left()), T = float(m_ImageFrame.Top());
    const float R = float(m_ImageFrame.Right()), B = float(m_ImageFrame.Bottom());
    const float W = float(m_ImageFrame.Width()), H = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVertical: return QLineF(L + 0.5f * W, T, L + 0.5f * W, B);
    case eHorizontal: return QLineF(L, T + 0.5f * H, R, T + 0.5f * H);
    case eDiagonal1: return QLineF(R, T, L, B);
    case eDiagonal2: return QLineF(L, T, R, B);
    default: return QLineF();
    }
}

float CCompareDivider::GetDividerRailLen() const
{
    const float W = float(m_ImageFrame.Width()), H = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVertical: return W;
    case eHorizontal: return H;
    case eDiagonal1:
    // A diagonal's rail is twice the distance from a free corner to the diagonal: for 300 by 400
    // that is 2 * 300 * 400 / 500 = 480.
    case eDiagonal2: return (W > 0.0f && H > 0.0f) ? 2.0f * W * H / std::sqrt(W * W + H * H) : 0.0f;
    default: return 0.0f;
    }
}

QLine CCompareDivider::GetDividerPoints() const
{
    if (!IsAvailable())
        return QLine();
    const QLineF base = GetDividerBase();
    const QPointF d = base.p2() - base.p1();
    const double norm = std::hypot(d.x(), d.y());
    if (norm <= 0.0)
        return QLine();
    // Unit normal pointing towards growing positions: right for the vertical line, up for the
    // horizontal one, whose position 0 is therefore at the bottom.
    const QPointF u(d.y() / norm, -d.x() / norm);
    const QPointF M = (base.p1() + base.p2()) / 2.0;
    const double R = GetDividerRailLen();
    const double m = (m_eOrientation == eDiagonal1 || m_eOrientation == eDiagonal2) ? 20.0 : 10.0;
    double dist = R / 2.0;
    // The line keeps m pixels from both ends of the rail: with R 300 and m 10, position 0 gives 10
    // and position 1 gives 290. A rail too short for both margins holds the line in the middle.
    if (R > 2.0 * m)
        dist = std::clamp(double(m_Position.Get()) * R, m, std::max(R - m, m));
    // S is the rail's start, so shift comes down to u * (dist - R / 2): a vertical line with R 300
    // and position 0.25 moves 75 pixels to the left.
    const QPointF S = M - u * (R / 2.0);
    const QPointF shift = S + u * dist - M;
    const QLine line(RoundAway(base.x1() + shift.x()), RoundAway(base.y1() + shift.y()),
                     RoundAway(base.x2() + shift.x()), RoundAway(base.y2() + shift.y()));
    return ClipToRect(line, m_ImageFrame);
}

QLine CCompareDivider::ClipToRect(const QLine& line, const Helper::SRangedRect<int>& rect)
{
    const int dx = line.dx(), dy = line.dy();
    const float kx = dy != 0 ? float(dx) / float(dy) : 0.0f;
    const float ky = dx != 0 ? float(dy) / float(dx) : 0.0f;
    return QLine(ClipPoint(line.p1(), kx, ky, rect), ClipPoint(line.p2(), kx, ky, rect));
}

void CCompareDivider::GetDividerPointsRel(QPointF& p1, QPointF& p2) const
{
    p1 = p2 = QPointF(0.0, 0.0);
    if (!IsAvailable())
        return;
    const QLine line = GetDividerPoints();
    const float W = float(m_ImageFrame.Width()), H = float(m_ImageFrame.Height());
    auto rel = [&](const QPoint& p) {
        return QPointF(std::clamp(float(p.x() - m_ImageFrame.Left()) / W, 0.0f, 1.0f),
                       std::clamp(float(p.y() - m_ImageFrame.Top()) / H, 0.0f, 1.0f));
    };
    p1 = rel(line.p1());
    p2 = rel(line.p2());
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine line = GetDividerPoints();
    return QPoint(RoundAway((line.x1() + line.x2()) / 2.0), RoundAway((line.y1() + line.y2()) / 2.0));
}

// Measured to the endless line through both points, which is why OnMouseMove also asks
// IsHittingFrame. For a vertical line at x 100, a q at x 110 yields -10.
float CCompareDivider::GetDistance(const QPoint& q) const
{
    const QLine line = GetDividerPoints();
    const QPoint p1 = line.p1(), p2 = line.p2();
    if (p1 == p2)
        return FLT_MAX;
    const double len = std::hypot(double(p1.x() - p2.x()), double(p1.y() - p2.y()));
    return float((double(p1.y() - q.y()) * (p1.x() - p2.x()) - double(p1.y() - p2.y()) * (p1.x() - q.x())) / len);
}

bool CCompareDivider::IsHittingDivider(const QPoint& q) const
{
    // The distance of a line without length is the largest float, which no int holds.
    // Truncated to whole pixels: below kHitDistance + 1 in absolute value.
    return std::fabs(GetDistance(q)) < float(kHitDistance + 1);
}

bool CCompareDivider::IsHittingFrame(const QPoint& q) const
{
    return IsAvailable() && q.x() >= m_ImageFrame.Left() && q.x() <= m_ImageFrame.Right()
           && q.y() >= m_ImageFrame.Top() && q.y() <= m_ImageFrame.Bottom();
}

// Starts a drag only if the last hover test found the line. The offset from the line's centre is
// kept so that the line follows the mouse without jumping to it.
bool CCompareDivider::Activate(const QPoint& q)
{
    if (m_bDragging)
        return true;
    if (!m_bMouseOver)
        return false;
    m_DragOffset = q - GetDividerCenterPos();
    m_bDragging = true;
    return true;
}

void CCompareDivider::ShiftTowards(const QPoint& q)
{
    const float R = GetDividerRailLen();
    if (R > 0.0f)
        m_Position = m_Position.Get() - GetDistance(q) / R;
}

void CCompareDivider::OnMouseMove(const QPoint& q, bool bUpdate)
{
    if (!IsAvailable())
        return;
    if (m_bDragging)
        ShiftTowards(q - m_DragOffset);
    else if (bUpdate)
        m_bMouseOver = IsHittingFrame(q) && IsHittingDivider(q);
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    if (e->button() != Qt::LeftButton || !IsHittingFrame(q))
        return;
    if (Activate(q))
        return;
    // A press away from the line brings the line to the mouse first. The hover test must then run
    // before the second Activate, which refuses without m_bMouseOver.
    ShiftTowards(q);
    OnMouseMove(q, true);
    Activate(q);
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent* e)
{
    OnMouseMove(e->position().toPoint(), e->buttons() == Qt::NoButton);
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !IsAvailable())
        return;
    // The drag flag is cleared first, or OnMouseMove would shift the line instead of testing for
    // hover.
    m_bMouseOver = false;
    m_bDragging = false;
    m_DragOffset = QPoint();
    OnMouseMove(e->position().toPoint(), true);
}

void CCompareDivider::OnLeaveEvent(const QEvent*)
{
    m_bMouseOver = false;
    m_bDragging = false;
    m_DragOffset = QPoint();
}

void CCompareDivider::OnPaint(QPainter& painter)
{
    if (!IsAvailable())
        return;
    painter.save();
    painter.setClipRect(QRect(m_ImageFrame));
    DrawDivider(painter);
    painter.setBrush(Qt::NoBrush);
    const int L = m_ImageFrame.Left(), T = m_ImageFrame.Top(), R = m_ImageFrame.Right(), B = m_ImageFrame.Bottom();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(LineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(L + 1, T + 1), QPoint(R - 2, B - 2)));
    painter.setPen(QPen(LineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
    // A 1-pixel pen makes drawRect paint one pixel past the QRect's right and bottom, so the
    // corner at R - 1, B - 1 puts this outline on the frame's last pixels.
    painter.drawRect(QRect(QPoint(L, T), QPoint(R - 1, B - 1)));
    painter.restore();
}

void CCompareDivider::DrawDivider(QPainter& painter)
{
    const QLine line = GetDividerPoints();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(LineColor(m_bMouseOver ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}
