/*
 * Lets the user select, drag and resize a shape that lies over an image and is stored as fractions
 * of the image frame. Mouse events enter at CGeometry, whose state decides whether a move tests
 * for hovering, shifts the centre or goes on to CSizeControl, which passes it to its handles. A
 * handle writes the new radius back into the geometry, and Update has to run before the handles'
 * positions and visibility match it. Painting reads the same state and data. SigUpdateGeometry is
 * emitted when a drag or resize ends, not on the moves in between.
 */
#include "tools/geometry/geometry.h"

#include "postprocessing/hdrpositionpicker.h"
#include "widgets/GUI_Painting.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QPoint EventPos(const QMouseEvent* e) { return e->position().toPoint(); }

int Distance(const QPoint& a, const QPoint& b)
{
    const int dx = a.x() - b.x();
    const int dy = a.y() - b.y();
    // Truncation widens a hit radius by almost a pixel: offsets of 7 and 8 give sqrt(113) = 10.63,
    // which counts as 10.
    return int(std::sqrt(float(dx * dx + dy * dy)));
}

// Zero width or height still counts as ordered; only reversed edges fail.
bool IsOrdered(const Helper::SRangedRect<int>& r) { return r.Left() <= r.Right() && r.Top() <= r.Bottom(); }

} // namespace

// ---- CSizeHandle ---------------------------------------------------------------

CSizeHandle::CSizeHandle(CSizeControl* control, unsigned int alignment) : m_pSizeControl(control), m_uiAlignment(alignment)
{
    // This runs while the owning CGeometry is still being constructed, so it may only clear the
    // handle's own fields and must not read the geometry through the control.
    Reset();
}

void CSizeHandle::Reset()
{
    m_bVisible = m_bMouseOver = m_bActive = false;
    m_Pos = m_PressOffset = QPoint(0, 0);
}

// Places the handle on the current shape and decides whether it is shown; both axes must have
// room. With reversed rectangles it ends up hidden and keeps its old position.
void CSizeHandle::Update()
{
    m_bVisible = false;
    const CGeometry& g = *m_pSizeControl->Geometry();
    const Helper::SRangedRect<int> d = g.GetDimension();
    const Helper::SRangedRect<int>& f = g.GetImageFrame();
    if (!IsOrdered(d) || !IsOrdered(f))
        return;
    const QPoint c = g.GetCenter();
    // One axis: the edge position and whether the shape is wide enough there;
    // an edge clipped at the image needs more room so the handle stays reachable.
    auto axis = [](unsigned int align, unsigned int lowBit, unsigned int highBit, int lo, int hi, int frameLo, int frameHi,
                   int centre, int& pos) {
        if (align & lowBit) {
            pos = lo;
            // With the centre at 115 and the edge at 100, the 15 pixels are enough inside the
            // image, but not if 100 is also the image's left edge.
            return centre - lo >= (lo == frameLo ? 22 : 10);
        }
        if (align & highBit) {
            pos = hi;
            return hi - centre >= (hi == frameHi ? 22 : 10);
        }
        // A side handle sits at the centre of the axis it does not resize and needs more than 42
        // pixels to one side there. A shape reaching 40 pixels above and below its centre
        // therefore shows no left or right handle.
        pos = centre;
        return Helper::MathMax(hi - centre, centre - lo) > 42;
    };
    int x = 0;
    int y = 0;
    const bool okX = axis(m_uiAlignment, eLEFT, eRIGHT, d.Left(), d.Right(), f.Left(), f.Right(), c.x(), x);
    const bool okY = axis(m_uiAlignment, eTOP, eBOTTOM, d.Top(), d.Bottom(), f.Top(), f.Bottom(), c.y(), y);
    // Stored for a hidden handle too, because GetMinHandleDistance measures against hidden
    // neighbours as well.
    m_Pos = QPoint(x, y);
    m_bVisible = okX && okY;
}

// Half the distance to the nearest neighbour, less one, keeps the hit circles of two handles
// apart: 50 pixels give 24. The limits take precedence, so below 22 pixels the radius stays at 10
// and circles may meet.
int CSizeHandle::GetHitDistance() const
{
    const int d = m_pSizeControl->GetMinHandleDistance(m_uiAlignment);
    return Helper::MathClamp(d / 2 - 1, 10, 30);
}

bool CSizeHandle::IsHitting(const QPoint& p) const { return Distance(p, m_Pos) <= GetHitDistance(); }

void CSizeHandle::OnMousePressEvent(const QMouseEvent* e)
{
    // The press does not test the position itself; it relies on the hover flag set by an earlier
    // move.
    if (!m_bVisible || !m_bMouseOver || !GUI::IsActionButton(e->button()))
        return;
    // Keeping the grab offset stops the edge from jumping to the pointer when the handle is caught
    // off its middle.
    m_PressOffset = EventPos(e) - m_Pos;
    m_bActive = true;
}

void CSizeHandle::OnMouseMoveEvent(const QMouseEvent* e)
{
    CGeometry& g = *m_pSizeControl->Geometry();
    if (!m_bVisible || !IsOrdered(g.GetImageFrame()))
        return;
    const QPoint p = EventPos(e) - m_PressOffset;
    if (m_bActive) {
        const QPoint c = g.GetCenter();
        const QPoint r = g.GetRadius();
        // The centre stays; a dragged direction never shrinks below 11 pixels.
        int rx = r.x();
        int ry = r.y();
        if (m_uiAlignment & eLEFT)
            rx = Helper::MathMax(c.x() - p.x(), 11);
        else if (m_uiAlignment & eRIGHT)
            rx = Helper::MathMax(p.x() - c.x(), 11);
        if (m_uiAlignment & eTOP)
            ry = Helper::MathMax(c.y() - p.y(), 11);
        else if (m_uiAlignment & eBOTTOM)
            ry = Helper::MathMax(p.y() - c.y(), 11);
        // Both opposite edges move, as the radius is measured from the fixed centre: centre x 200
        // and a left handle dragged to 140 give a radius of 60, so the edges lie at 140 and 260. A
        // side handle writes the other radius back as GetRadius returned it, rounded to pixels.
        g.SetRadius(QPoint(rx, ry));
    } else if (e->buttons() == Qt::NoButton) {
        // Hovering is judged only with no button held, so a pointer dragged across a handle cannot
        // arm it.
        m_bMouseOver = g.Canvas()->IsHittingFrame(p) && IsHitting(p);
    }
}

void CSizeHandle::OnMouseReleaseEvent(const QMouseEvent* e)
{
    if (!m_bVisible || !GUI::IsActionButton(e->button()))
        return;
    m_bMouseOver = m_bActive = false;
    m_PressOffset = QPoint(0, 0);
}

// m_bActive stays set, so a resize in progress survives the pointer leaving.
void CSizeHandle::OnLeaveEvent(const QEvent*) { m_bMouseOver = false; }

// Changes pen and brush without restoring them; CGeometry::DrawSizeControls does the save and
// restore around it.
void CSizeHandle::Draw(QPainter& p)
{
    p.setBrush(QBrush(m_bMouseOver ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    p.setPen(QPen(QBrush(QColor(32, 32, 32)), 1, Qt::SolidLine));
    switch (m_uiAlignment) {
    case eLEFT | eTOP: DrawCorner(p, 1, 1); break;
    case eRIGHT | eTOP: DrawCorner(p, -1, 1); break;
    case eRIGHT | eBOTTOM: DrawCorner(p, -1, -1); break;
    case eLEFT | eBOTTOM: DrawCorner(p, 1, -1); break;
    case eLEFT:
    case eRIGHT: DrawSide(p, false); break;
    default: DrawSide(p, true); break;
    }
}

// The offsets outline an L for the left top corner, its arms reaching right and down into the
// shape. A sign of -1 mirrors an axis: the point (9, 1) becomes (-9, 1) at the right top.
void CSizeHandle::DrawCorner(QPainter& p, int sx, int sy)
{
    static const int piOffsetX[] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int piOffsetY[] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    QPoint pts[11];
    for (int j = 0; j < 11; ++j)
        pts[j] = QPoint(m_Pos.x() + sx * piOffsetX[j], m_Pos.y() + sy * piOffsetY[j]);
    GUI::DrawPolygon(p, pts, 11);
}

void CSizeHandle::DrawSide(QPainter& p, bool horizontal)
{
    static const int piOffsetX[] = {-9, -7, 7, 9, 9, 7, -7, -9, -3, -1, 1, 3, 3, 1, -1, -3};
    static const int piOffsetY[] = {-1, -3, -3, -1, 1, 3, 3, 1, -7, -9, -9, -7, 7, 9, 9, 7};
    // The first eight points form a lying bar for the top and bottom edges, the last eight an
    // upright one for left and right.
    const int k = horizontal ? 0 : 8;
    QPoint pts[8];
    for (int j = 0; j < 8; ++j)
        pts[j] = m_Pos + QPoint(piOffsetX[k + j], piOffsetY[k + j]);
    GUI::DrawPolygon(p, pts, 8);
}

// ---- CSizeControl --------------------------------------------------------------

CSizeControl::CSizeControl(CGeometry* geometry) : m_pGeometry(geometry)
{
    using H = CSizeHandle;
    const unsigned int alignments[kHANDLES] = {H::eLEFT | H::eTOP,     H::eRIGHT | H::eTOP, H::eRIGHT | H::eBOTTOM,
                                               H::eLEFT | H::eBOTTOM,  H::eLEFT,            H::eTOP,
                                               H::eRIGHT,              H::eBOTTOM};
    // The control owns the handles and deletes them in its destructor; they hold a plain pointer
    // back to it.
    for (unsigned int i = 0; i < kHANDLES; ++i)
        m_apHandles[i] = new CSizeHandle(this, alignments[i]);
}

CSizeControl::~CSizeControl()
{
    for (CSizeHandle* h : m_apHandles)
        delete h;
}

template <typename F>
void CSizeControl::ForEach(F f) const
{
    for (CSizeHandle* h : m_apHandles)
        f(*h);
}

void CSizeControl::Reset() { ForEach([](CSizeHandle& h) { h.Reset(); }); }
void CSizeControl::Update() { ForEach([](CSizeHandle& h) { h.Update(); }); }
void CSizeControl::Draw(QPainter& p) const
{
    ForEach([&p](CSizeHandle& h) {
        if (h.IsVisible())
            h.Draw(p);
    });
}
void CSizeControl::OnMousePressEvent(const QMouseEvent* e) { ForEach([e](CSizeHandle& h) { h.OnMousePressEvent(e); }); }
void CSizeControl::OnMouseMoveEvent(const QMouseEvent* e) { ForEach([e](CSizeHandle& h) { h.OnMouseMoveEvent(e); }); }
void CSizeControl::OnMouseReleaseEvent(const QMouseEvent* e)
{
    ForEach([e](CSizeHandle& h) { h.OnMouseReleaseEvent(e); });
}
void CSizeControl::OnLeaveEvent(const QEvent* e) { ForEach([e](CSizeHandle& h) { h.OnLeaveEvent(e); }); }

bool CSizeControl::IsActive() const
{
    return std::any_of(std::begin(m_apHandles), std::end(m_apHandles), [](const CSizeHandle* h) { return h->IsActive(); });
}

bool CSizeControl::IsMouseOver() const
{
    return std::any_of(std::begin(m_apHandles), std::end(m_apHandles),
                       [](const CSizeHandle* h) { return h->IsMouseOver(); });
}

// Lowers current to the gap between two handles that share a row or column. Equal top/bottom bits
// compare x, equal left/right bits compare y. The left and right handles both have no row bits and
// so form a row; left top and right bottom share nothing and leave current as it is.
int CSizeControl::DetermineMinDistane(int current, unsigned int a, unsigned int b, const QPoint& pa, const QPoint& pb)
{
    const unsigned int rowBits = CSizeHandle::eTOP | CSizeHandle::eBOTTOM;
    const unsigned int columnBits = CSizeHandle::eLEFT | CSizeHandle::eRIGHT;
    if ((a & rowBits) == (b & rowBits))
        current = Helper::MathMin(current, Helper::MathAbs(pa.x() - pb.x()));
    if ((a & columnBits) == (b & columnBits))
        current = Helper::MathMin(current, Helper::MathAbs(pa.y() - pb.y()));
    return Helper::MathMax(current, 0);
}

// Uses the positions from the last Update. If a shape reaches 100 pixels sideways and 50 up and
// down, its left top handle gets 50: the left handle is 50 below it, the top handle 100 beside it.
// Alignment 0 or an unknown one yields INT_MAX.
int CSizeControl::GetMinHandleDistance(unsigned int alignment) const
{
    int result = INT_MAX;
    const CSizeHandle* own = nullptr;
    for (const CSizeHandle* h : m_apHandles)
        if (h->GetAlignment() == alignment && alignment != 0)
            own = h;
    if (!own)
        return result;
    const QPoint p = own->GetPos();
    // The centre takes part as alignment 0, which only side handles share a row or column with.
    result = DetermineMinDistane(result, alignment, 0, p, m_pGeometry->GetCenter());
    for (const CSizeHandle* h : m_apHandles)
        if (h != own && h->GetAlignment() != 0)
            result = DetermineMinDistane(result, alignment, h->GetAlignment(), p, h->GetPos());
    return result;
}

// ---- CGeometry -----------------------------------------------------------------

CGeometry::CGeometry(IGeometryCanvas* canvas, unsigned int index)
    : QObject(nullptr), m_uiIndex(index), m_pLabel(canvas), m_pSizeControl(new CSizeControl(this))
{
    // Reset also clears the handles, so the size control has to exist by now.
    Reset();
}

CGeometry::~CGeometry() { delete m_pSizeControl; }

void CGeometry::Reset()
{
    m_eState = eIDLE;
    m_DragOffset = QPoint(0, 0);
    m_Data.Reset();
    m_pSizeControl->Reset();
}

// Reset has to come first, since it would wipe the values set below; it also leaves the shape
// idle. On a 400 x 200 frame the radii of a quarter give a shape of 200 x 100 around the middle.
void CGeometry::SetDefaults(bool positive)
{
    Reset();
    m_Data.m_iType = positive ? SGeometryData::ePOSITIVE : SGeometryData::eNEGATIVE;
    m_Data.m_RadiusX = 0.25f;
    m_Data.m_RadiusY = 0.25f;
    m_Data.m_Sharpness = 0.5f;
    m_Data.m_Exponent = 0.5f;
    m_Data.m_Intensity = 1.0f;
    SetDefaultPosition();
}

void CGeometry::SetDefaultPosition()
{
    m_Data.m_CenterX = 0.5f;
    m_Data.m_CenterY = 0.5f;
}

// Writes only this shape's record, so the array must reach at least to the end of that slot. A
// shape that is not displayed leaves its slot untouched, with whatever the caller put there.
void CGeometry::GetData(float* records) const
{
    if (!records || m_uiIndex >= kGEOMETRY_SLOTS)
        return;
    if (m_pLabel->DisplayGeometriesMode() == eDISPLAY_ALL || IsHighlighted())
        m_Data.ToRecord(records + kGEOMETRY_RECORD * m_uiIndex);
}

void CGeometry::GetData(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    float r[kGEOMETRY_RECORD];
    m_Data.ToRecord(r);
    picker->SetGeometry(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], m_uiIndex);
}

void CGeometry::SetData(const HDRPositionPicker* picker)
{
    // Runs before the null check, so a call without a picker still clears the shape.
    Reset();
    if (!picker)
        return;
    float r[kGEOMETRY_RECORD];
    picker->GetGeometry(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], m_uiIndex);
    m_Data.FromRecord(r);
}

// Replaces the data alone: state, drag offset and handles stay, so a selected shape remains
// selected.
void CGeometry::SetData(const SGeometryData& data) { m_Data = data; }

// Takes over the data but not the selection. The other shape must be a different object, because
// the reset clears this one before the copy.
void CGeometry::CopyData(const CGeometry& other)
{
    Reset();
    m_Data = other.m_Data;
}

// The stored fractions may lie outside 0..1; clamping happens here on reading, so the centre is
// inside the frame for drawing and hit tests.
QPoint CGeometry::GetCenter() const
{
    const Helper::SRangedRect<int>& f = GetImageFrame();
    if (f.IsEmpty())
        return QPoint(0, 0);
    const int x = f.Left() + Helper::MathRound(m_Data.m_CenterX * float(f.Width()));
    const int y = f.Top() + Helper::MathRound(m_Data.m_CenterY * float(f.Height()));
    return QPoint(Helper::MathClamp(x, f.Left(), f.Right()), Helper::MathClamp(y, f.Top(), f.Bottom()));
}

QPoint CGeometry::GetRadius() const
{
    const Helper::SRangedRect<int>& f = GetImageFrame();
    if (f.IsEmpty())
        return QPoint(0, 0);
    return QPoint(Helper::MathClamp(Helper::MathRound(m_Data.m_RadiusX * float(f.Width())), 0, f.Width()),
                  Helper::MathClamp(Helper::MathRound(m_Data.m_RadiusY * float(f.Height())), 0, f.Height()));
}

Helper::SRangedRect<int> CGeometry::GetDimension() const
{
    Helper::SRangedRect<int> d;
    const Helper::SRangedRect<int>& f = GetImageFrame();
    if (f.IsEmpty())
        return d;
    const QPoint c = GetCenter();
    const QPoint r = GetRadius();
    // The range comes first so that Set can hold the edges to the image; CSizeHandle::Update
    // recognises a clipped edge by its being equal to the frame's.
    d.CopyRange(f);
    d.Set(c.x() - r.x(), c.y() - r.y(), c.x() + r.x(), c.y() + r.y());
    return d;
}

// Stores the fraction unclamped: 20 pixels left of a frame 400 wide gives -0.05, which GetCenter
// pulls back to the edge. The empty check also guards the divisions.
void CGeometry::SetPos(const QPoint& p)
{
    const Helper::SRangedRect<int>& f = GetImageFrame();
    if (f.IsEmpty())
        return;
    m_Data.m_CenterX = float(p.x() - f.Left()) / float(f.Width());
    m_Data.m_CenterY = float(p.y() - f.Top()) / float(f.Height());
}

void CGeometry::SetRadius(const QPoint& r)
{
    const Helper::SRangedRect<int>& f = GetImageFrame();
    if (f.IsEmpty())
        return;
    // Only negative values are cut off here; GetRadius applies the upper limit, the frame's size.
    m_Data.m_RadiusX = Helper::MathMax(float(r.x()) / float(f.Width()), 0.0f);
    m_Data.m_RadiusY = Helper::MathMax(float(r.y()) / float(f.Height()), 0.0f);
}

void CGeometry::Move(const QPoint& offset)
{
    // Any other state ignores the offset, so a shape is not shifted in the middle of a drag or
    // resize.
    if (m_eState == eSELECTED)
        SetPos(GetCenter() + offset);
}

// The offset keeps the centre from jumping to the pointer. A press at (110, 95) on a centre of
// (100, 100) stores (10, -5), and a move to (130, 95) then puts the centre at (120, 100).
void CGeometry::Drag(bool start, const QPoint& p)
{
    m_eState = start ? eDRAGGING : eSELECTED;
    m_DragOffset = start ? p - GetCenter() : QPoint(0, 0);
}

void CGeometry::Resizing(bool start) { m_eState = start ? eRESIZING : eSELECTED; }

// Selecting emits the signal even if the shape is selected already; deselecting is silent. The
// overload without an argument acts only on an idle shape.
void CGeometry::Select(bool select)
{
    if (select) {
        m_eState = eSELECTED;
        emit SigSelectionChanged();
    } else {
        m_eState = eIDLE;
    }
}

void CGeometry::Select()
{
    if (m_eState == eIDLE)
        Select(true);
}

// Ends a hover, drag or resize as well, since each of them is a state other than eIDLE.
void CGeometry::Deselect()
{
    if (m_eState != eIDLE)
        Select(false);
}

bool CGeometry::IsHittingCenter(const QPoint& p) const
{
    return m_pLabel->IsHittingFrame(p) && IsCenterHitEnabled() && Distance(p, GetCenter()) <= kCENTER_HIT;
}

bool CGeometry::IsHittingDimension(const QPoint& p) const
{
    const Helper::SRangedRect<int> d = GetDimension();
    return IsOrdered(d) && p.x() >= d.Left() && p.x() <= d.Right() && p.y() >= d.Top() && p.y() <= d.Bottom();
}

// The handles' hit circles reach beyond the edges, so a hovered handle counts even when the point
// is outside the rectangle.
bool CGeometry::IsHitting(const QPoint& p) const { return IsHittingDimension(p) || m_pSizeControl->IsMouseOver(); }

int CGeometry::GetMinHandleDistance(unsigned int alignment) const
{
    return m_pSizeControl->GetMinHandleDistance(alignment);
}

void CGeometry::Update()
{
    if (IsInUse())
        m_pSizeControl->Update();
}

void CGeometry::OnMousePressEvent(const QMouseEvent* e, bool force)
{
    if (!IsInUse() || !GUI::IsActionButton(e->button()))
        return;
    switch (m_eState) {
    case eMOUSE_OVER:
        // The hovered shape wins the press, even from the selected one.
        m_pLabel->DeselectGeometries();
        // Comes after the general deselect, which could otherwise undo it. The nested call then
        // finds eSELECTED and goes no deeper; force skips the hit test, as the hit circle of the
        // centre can be larger than a tiny shape.
        Select(true);
        OnMousePressEvent(e, true);
        break;
    case eSELECTED:
        if (force || IsHitting(EventPos(e))) {
            // The handles get the press first: a hovered one becomes active and makes it a resize,
            // otherwise the same press starts a drag.
            m_pSizeControl->OnMousePressEvent(e);
            if (m_pSizeControl->IsActive())
                Resizing(true);
            else
                Drag(true, EventPos(e));
        } else {
            Select(false);
        }
        break;
    default:
        break;
    }
}

void CGeometry::HandleMove(const QMouseEvent* e)
{
    switch (m_eState) {
    case eIDLE:
    case eMOUSE_OVER:
        if (e->buttons() == Qt::NoButton)
            m_eState = IsHittingCenter(EventPos(e)) ? eMOUSE_OVER : eIDLE;
        break;
    case eSELECTED:
    case eRESIZING:
        // A merely selected shape passes moves on too, because the handles learn from them that
        // they are hovered, and without that no press could start a resize.
        m_pSizeControl->OnMouseMoveEvent(e);
        break;
    case eDRAGGING:
        SetPos(EventPos(e) - m_DragOffset);
        break;
    }
}

void CGeometry::OnMouseMoveEvent(const QMouseEvent* e)
{
    if (IsInUse())
        HandleMove(e);
}

void CGeometry::OnMouseReleaseEvent(const QMouseEvent* e)
{
    if (!IsInUse())
        return;
    // The handles let go before the state returns to eSELECTED. HandleMove then tests the release
    // point again, so a handle under the pointer is ready for the next press without another move.
    m_pSizeControl->OnMouseReleaseEvent(e);
    const bool left = GUI::IsActionButton(e->button());
    if (left && m_eState == eDRAGGING) {
        Drag(false, QPoint(0, 0));
        HandleMove(e);
        emit SigUpdateGeometry();
    } else if (left && m_eState == eRESIZING) {
        Resizing(false);
        HandleMove(e);
        emit SigUpdateGeometry();
    } else {
        HandleMove(e);
    }
}

void CGeometry::OnLeaveEvent(const QEvent* e) { m_pSizeControl->OnLeaveEvent(e); }

QColor CGeometry::GetColor() const
{
    if (m_Data.m_iType == SGeometryData::ePOSITIVE)
        return QColor(128, 255, 128, 255);
    if (m_Data.m_iType == SGeometryData::eNEGATIVE)
        return QColor(255, 128, 128, 255);
    return QColor(0, 0, 0, 255);
}

// Black doubles as the sign for a shape that is not highlighted: DrawBoundery and DrawDimension
// then draw nothing.
QColor CGeometry::GetLineColor() const { return IsHighlighted() ? QColor(Qt::white) : QColor(Qt::black); }

// White in difference mode inverts what lies beneath, so a channel value of 200 turns into 55 and
// 20 into 235.
QPainter::CompositionMode CGeometry::GetLineCompositionMode(const QPainter& p) const
{
    return IsSelected() ? QPainter::CompositionMode_Difference : p.compositionMode();
}

void CGeometry::OnPaint(QPainter& p) const
{
    if (!IsInUse() || !m_pLabel->ShowGeometries())
        return;
    p.save();
    // The lines go first so that the centre mark and the handles lie on top of them.
    DrawBoundery(p);
    DrawDimension(p);
    DrawCenter(p);
    DrawSizeControls(p);
    p.restore();
}

void CGeometry::DrawBoundery(QPainter& p) const
{
    const Helper::SRangedRect<int> d = GetDimension();
    if (GetLineColor() == QColor(Qt::black) || !IsOrdered(d))
        return;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(GetLineCompositionMode(p));
    const QPointF lt(d.Left(), d.Top()), rt(d.Right(), d.Top()), rb(d.Right(), d.Bottom()), lb(d.Left(), d.Bottom());
    const QLineF passes[2][2] = {{QLineF(lt, rt), QLineF(rb, lb)}, {QLineF(lt, lb), QLineF(rb, rt)}};
    for (const auto& pass : passes) {
        // Dash and gap scale with the edge, so every edge shows the same pattern.
        const qreal len = pass[0].length();
        QPen pen(GetLineColor(), 1);
        // Pattern lengths count in pen widths, here 1: an edge of 640 gets dashes of 10 and gaps
        // of 20. Both edges of a pass are equally long and can share the pen.
        pen.setDashPattern({len * 0.015625, len * 0.03125});
        pen.setStyle(Qt::CustomDashLine);
        p.setPen(pen);
        p.drawLine(pass[0]);
        p.drawLine(pass[1]);
    }
    p.restore();
}

void CGeometry::DrawDimension(QPainter& p) const
{
    if (GetImageFrame().IsEmpty() || GetLineColor() == QColor(Qt::black))
        return;
    const Helper::SRangedRect<int> d = GetDimension();
    const QPoint c = GetCenter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(GetLineCompositionMode(p));
    p.setPen(QPen(GetLineColor(), 1, Qt::DotLine));
    // The four arms end at the clipped edges, so they differ in length near the image border.
    p.drawLine(c, QPoint(d.Left(), c.y()));
    p.drawLine(c, QPoint(d.Right(), c.y()));
    p.drawLine(c, QPoint(c.x(), d.Top()));
    p.drawLine(c, QPoint(c.x(), d.Bottom()));
    p.restore();
}

void CGeometry::DrawCenter(QPainter& p) const
{
    QColor outer(Qt::black);
    QColor inner = GetColor();
    if (m_eState == eIDLE) {
        // Idle marks pulse over the flash period.
        const float f = m_pLabel->FlashTime();
        inner = Helper::MathCycle(QColor(64, 64, 64), GetColor(), Helper::MathLimitToMax(f, 2000.0f, 0.0f));
        outer = Helper::MathCycle(QColor(Qt::black), QColor(128, 128, 128), Helper::MathLimitToMax(f, 2000.0f, 0.5f));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QPoint c = GetCenter();
    // Painted from large to small, so a rim of each disc stays visible around the next.
    p.setBrush(outer);
    GUI::DrawEllipse(p, c, 5);
    p.setBrush(inner);
    GUI::DrawEllipse(p, c, 4);
    p.setBrush(inner.lighter(120));
    GUI::DrawEllipse(p, c, 2);
    p.restore();
}

void CGeometry::DrawSizeControls(QPainter& p) const
{
    // The handles vanish while the shape is dragged and return once the release sets eSELECTED
    // again.
    if (m_eState != eSELECTED && m_eState != eRESIZING)
        return;
    p.save();
    m_pSizeControl->Draw(p);
    p.restore();
}
