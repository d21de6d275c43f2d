// The clone correction's record, its engine export and its two handles.
#include "tools/retouch/stencil.h"

#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

using Helper::MathClamp;

// Source and destination both start at the image centre, with the automatic search on. The
// constructor uses this too.
void SStencilData::Reset()
{
    bBestMatch = true;
    fRadiusRel = fRADIUS_REL_DEFAULT;
    DstPosRel = QPointF(0.5, 0.5);
    SrcPosRel = QPointF(0.5, 0.5);
}

// Maps the allowed radius range linearly onto 0..1. The default 0.025 gives (0.025 - 0.009) /
// 0.041, about 0.39; a radius outside the range lands on 0 or 1.
float SStencilData::RadiusRelToPercent(float r)
{
    r = MathClamp(r, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    return MathClamp((r - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN, 0.0f, 1.0f);
}

float SStencilData::PercentToRadiusRel(float p)
{
    p = MathClamp(p, 0.0f, 1.0f);
    // The inverse mapping: 0.5 gives 0.5 * 0.041 + 0.009 = 0.0295. The outer clamp keeps float
    // rounding from pushing the result past a limit.
    return MathClamp(p * fRADIUS_REL_SPAN + fRADIUS_REL_MIN, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
}

void SStencilRawData::Reset()
{
    uiCount = 0;
    for (unsigned int i = 0; i < kMAX; ++i)
        fDstX[i] = fDstY[i] = fSrcX[i] = fSrcY[i] = fRadius[i] = 0.0f;
}

void SStencilRawData::Append(const SStencilData& d)
{
    // A full record drops further corrections without a report, which keeps the index inside the
    // fixed arrays.
    if (uiCount >= kMAX)
        return;
    fDstX[uiCount] = float(d.DstPosRel.x());
    fDstY[uiCount] = float(d.DstPosRel.y());
    fSrcX[uiCount] = float(d.SrcPosRel.x());
    fSrcY[uiCount] = float(d.SrcPosRel.y());
    fRadius[uiCount] = d.fRadiusRel;
    ++uiCount;
}

// ---- handle

void CStencilElement::Reset()
{
    m_bMouseOver = false;
    m_bSelected = false;
    m_GrabOffsetRel = QPointF(0, 0);
}

QPointF CStencilElement::PosRel() const
{
    if (m_eType == eDEST)
        return m_pStencil->GetData().DstPosRel;
    if (m_eType == eSOURCE)
        return m_pStencil->GetData().SrcPosRel;
    return QPointF(0, 0);
}

// The position in view pixels, for drawing and hit-testing. PosRel() is its image-relative
// counterpart, used for dragging.
QPointF CStencilElement::Pos() const
{
    if (m_eType == eDEST)
        return m_pStencil->DstPos();
    if (m_eType == eSOURCE)
        return m_pStencil->SrcPos();
    return QPointF(0, 0);
}

float CStencilElement::Radius() const { return m_pStencil->Radius(); }

// Goes through the stencil's setters instead of writing its record, because moving the source must
// also clear its best-match flag.
void CStencilElement::SetPosRel(const QPointF& p)
{
    if (m_eType == eDEST)
        m_pStencil->SetDstPosRel(p);
    else if (m_eType == eSOURCE)
        m_pStencil->SetSrcPosRel(p);
}

void CStencilElement::OnMousePress(const CImagePosRel& pos, bool action)
{
    // The press position is not tested here; what counts is the hit state left by the last mouse
    // move. A press elsewhere deselects the handle whatever the action flag says.
    if (!m_bMouseOver) {
        m_bSelected = false;
        m_GrabOffsetRel = QPointF(0, 0);
    } else if (action) {
        m_bSelected = true;
        // Remembers where inside the circle it was grabbed. Pressed at 0.52 with the centre at
        // 0.50, the offset is 0.02, and a move to 0.60 puts the centre at 0.58. Without it the
        // centre would jump to the pointer.
        m_GrabOffsetRel = pos - PosRel();
    }
}

void CStencilElement::OnMouseMove(const QPoint& pos, const CImagePosRel& rel, bool action)
{
    if (!IsKnownType())
        return;
    const IStencilView* view = m_pStencil->View();
    // A destination can be hit whenever the pointer is over the image. A source becomes testable
    // only while sources are shown or its stencil is selected, since it is otherwise not offered
    // as a target.
    const bool testable = (rel.IsHittingImage() && m_eType == eDEST) || view->ShowSources() || m_pStencil->IsSelected();
    if (testable) {
        const QPointF c = Pos();
        // Measured in view pixels, where the circle is round; relative x and y have different
        // scales unless the image is square. The rim counts as a hit.
        const float dx = float(pos.x()) - float(c.x());
        const float dy = float(pos.y()) - float(c.y());
        m_bMouseOver = std::sqrt(dx * dx + dy * dy) <= Radius();
    }
    // Dragging does not depend on the hit test, so a fast move that leaves the circle still takes
    // the handle along.
    if (m_bSelected && action)
        SetPosRel(rel - m_GrabOffsetRel);
}

void CStencilElement::OnLeaveEvent(const QEvent*)
{
    m_bMouseOver = false;
    m_GrabOffsetRel = QPointF(0, 0);
}

QPen CStencilElement::Pen() const { return m_pStencil->Pen(); }

void CStencilElement::OnPaint(QPainter& p) const
{
    if (!IsKnownType())
        return;
    p.save();
    p.setPen(Pen());
    const QPoint c = Pos().toPoint();
    const int r = int(Radius());
    // Without editing, either handle is just a small cross of fixed size, regardless of the
    // correction's radius.
    if (!m_pStencil->View()->IsStencilEditEnabled()) {
        GUI::DrawShadowedCross(p, QPointF(c), fCROSS_SIZE, 2);
    } else if (m_eType == eDEST) {
        GUI::DrawShadowedEllipse(p, c, r, 2);
    } else {
        // A dashed circle: eight 22-degree arcs centred on multiples of 45 degrees.
        for (int i = 0; i < 8; ++i)
            GUI::DrawShadowedArc(p, c, r, -11 + 45 * i, 22, 2);
        if (!m_pStencil->GetData().bBestMatch) {
            // Tick marks from the diagonal corners halfway in: the source was placed by hand.
            static const int kSigns[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            for (const auto& s : kSigns) {
                // With centre (100, 100) and radius 20, the signs (1, 1) give a line from (120,
                // 120) to (110, 110).
                const QPoint corner(c.x() + s[0] * r, c.y() + s[1] * r);
                const QPoint half(c.x() + s[0] * r / 2, c.y() + s[1] * r / 2);
                GUI::DrawShadowedLine(p, QLine(corner, half), 2);
            }
        }
    }
    p.restore();
}

// ---- stencil

CStencil::CStencil(IStencilView* view) : m_pLabel(view)
{
    // Index 0 is the destination and 1 the source, and the other methods rely on that order. The
    // stencil owns both handles, and Reset() needs them to exist already.
    m_apElements[0] = new CStencilElement(this, CStencilElement::eDEST);
    m_apElements[1] = new CStencilElement(this, CStencilElement::eSOURCE);
    Reset();
}

CStencil::~CStencil()
{
    delete m_apElements[0];
    delete m_apElements[1];
}

void CStencil::Reset()
{
    m_bValid = false;
    m_Data.Reset();
    m_apElements[0]->Reset();
    m_apElements[1]->Reset();
}

// Storing a record is what makes the slot valid. The values are taken unclamped, and Update()
// brings them into range.
void CStencil::SetData(const SStencilData& d)
{
    m_Data = d;
    m_bValid = true;
}

void CStencil::CopyData(const CStencil& other)
{
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

void CStencil::ClrMouseOver()
{
    if (!m_bValid)
        return;
    m_apElements[0]->SetMouseOver(false);
    m_apElements[1]->SetMouseOver(false);
}

int CStencil::MouseOverElement() const
{
    if (!m_bValid)
        return 0;
    if (m_apElements[1]->IsMouseOver())
        return 2;
    return m_apElements[0]->IsMouseOver() ? 1 : 0;
}

// Passing false clears both handles. Passing true selects the destination and drops the source, so
// the two are not left selected together.
bool CStencil::Select(bool b)
{
    if (!m_bValid)
        return false;
    m_apElements[0]->SetSelected(b);
    m_apElements[1]->SetSelected(false);
    return true;
}

bool CStencil::IsSelected() const
{
    return m_bValid && (m_apElements[0]->IsSelected() || m_apElements[1]->IsSelected());
}

// Leaves the best-match flag alone, unlike the setter for the source below. Neither setter clamps.
void CStencil::SetDstPosRel(const QPointF& p) { m_Data.DstPosRel = p; }

void CStencil::SetSrcPosRel(const QPointF& p)
{
    m_Data.SrcPosRel = p;
    m_Data.bBestMatch = false;
}

void CStencil::Move(const QPoint& delta)
{
    const double w = m_pLabel->ImageWidth();
    const double h = m_pLabel->ImageHeight();
    // The negated comparisons also reject NaN, so the division below always has a positive
    // divisor.
    if (!m_bValid || !(w > 0) || !(h > 0))
        return;
    // Turns pixels into a fraction of the image: one pixel across a width of 2000 adds 0.0005.
    // Only the destination moves, and clamping is left to Update().
    m_Data.DstPosRel += QPointF(delta.x() / w, delta.y() / h);
}

QPointF CStencil::DstPos() const { return m_pLabel->GetImagePos(m_Data.DstPosRel); }
QPointF CStencil::SrcPos() const { return m_pLabel->GetImagePos(m_Data.SrcPosRel); }
float CStencil::Radius() const { return m_pLabel->RadiusRelToRadius(m_Data.fRadiusRel); }

void CStencil::Update()
{
    if (!m_bValid)
        return;
    // At least 1, so an image size of 0 cannot cause a division by zero below.
    const float w = Helper::MathMax(float(m_pLabel->ImageWidth()), 1.0f);
    const float h = Helper::MathMax(float(m_pLabel->ImageHeight()), 1.0f);
    const float r = MathClamp(m_Data.fRadiusRel, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX);
    m_Data.fRadiusRel = r;
    // The last pixel column is the limit: for a width of 2000 that is 0.9995. The value stays
    // below 1, as IsHittingImage() requires. Only the centre is limited, so the destination circle
    // may reach over the edge.
    m_Data.DstPosRel.setX(MathClamp(float(m_Data.DstPosRel.x()), 0.0f, (w - 1.0f) / w));
    m_Data.DstPosRel.setY(MathClamp(float(m_Data.DstPosRel.y()), 0.0f, (h - 1.0f) / h));
    // The whole source circle (radius r x the shorter side) stays inside the image.
    const float mx = h > w ? r : r * h / w;
    // At 3000 x 2000 a radius of 0.03 is 60 pixels, which makes mx 0.02 of the width and my 0.03
    // of the height. The source centre then stays within 0.02..0.98 and 0.03..0.97.
    const float my = h > w ? r * w / h : r;
    m_Data.SrcPosRel.setX(MathClamp(float(m_Data.SrcPosRel.x()), mx, 1.0f - mx));
    m_Data.SrcPosRel.setY(MathClamp(float(m_Data.SrcPosRel.y()), my, 1.0f - my));
}

// Works in one direction only: swapping the two stencils tests a different pair of circles.
// Circles that just touch count as overlapping, and an invalid stencil never collides.
bool CStencil::DetectCollision(const CStencil& other) const
{
    if (!m_bValid || !other.m_bValid)
        return false;
    const QPointF s = SrcPos();
    const QPointF d = other.DstPos();
    const float dx = float(s.x()) - float(d.x());
    const float dy = float(s.y()) - float(d.y());
    return std::sqrt(dx * dx + dy * dy) <= Radius() + other.Radius();
}

void CStencil::OnMousePress(const CImagePosRel& pos, bool action)
{
    if (!m_bValid)
        return;
    // Only the first handle pressed is taken: once one is selected the view has a selection.
    if (!m_pLabel->IsSelected())
        m_apElements[0]->OnMousePress(pos, action);
    // Asks again because the destination may have taken the press just before. With a selection
    // anywhere in the view, neither handle receives the press.
    if (!m_pLabel->IsSelected())
        m_apElements[1]->OnMousePress(pos, action);
}

void CStencil::OnMouseMove(const QPoint& pos, const CImagePosRel& rel, bool action)
{
    if (!m_bValid)
        return;
    // Both handles get the move so that both hit states stay current; only a selected one is
    // dragged.
    m_apElements[0]->OnMouseMove(pos, rel, action);
    m_apElements[1]->OnMouseMove(pos, rel, action);
}

void CStencil::OnLeaveEvent(const QEvent* e)
{
    if (!m_bValid)
        return;
    m_apElements[0]->OnLeaveEvent(e);
    m_apElements[1]->OnLeaveEvent(e);
}

QPen CStencil::Pen() const
{
    unsigned int rgb = RGB_IDLE;
    if (m_pLabel->IsStencilEditEnabled()) {
        // A selection outranks the pointer being over the stencil. Without editing the idle colour
        // is used for everything.
        if (IsSelected())
            rgb = RGB_SELECTED;
        else if (IsMouseOver())
            rgb = RGB_MOUSE_OVER;
    }
    return QPen(QColor(QRgb(rgb)), 1, Qt::SolidLine);
}

void CStencil::OnPaint(QPainter& p) const
{
    if (!m_bValid)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF src = SrcPos();
    const QPointF dst = DstPos();
    QPointF a = src;
    QPointF b = dst;
    if (m_pLabel->IsStencilEditEnabled()) {
        // From the edge of the source circle to the edge of the destination circle.
        const float r = Radius();
        // With centres 100 apart and radius 20, a lies 20 from the source. The remaining 80 are
        // shortened to 60, so b ends 20 short of the destination centre.
        const QLineF full(src, dst);
        if (full.length() > 0)
            a = full.pointAt(r / full.length());
        const QLineF rest(a, dst);
        // When the circles overlap, the remainder would be negative. The limit of 0 makes b equal
        // to a, so the line shrinks to a point instead of running backwards.
        const double len = Helper::MathMax(0.0, rest.length() - r);
        b = rest.length() > 0 ? rest.pointAt(len / rest.length()) : a;
    }
    if (m_pLabel->ShowSources() || IsMouseOver() || IsSelected()) {
        p.setPen(LinePen());
        GUI::DrawShadowedLine(p, QLine(a.toPoint(), b.toPoint()), 2);
        m_apElements[1]->OnPaint(p);
    }
    // The destination is drawn last, so it lies over the line and the source, and it is shown even
    // when those two are hidden.
    m_apElements[0]->OnPaint(p);
    p.restore();
}
