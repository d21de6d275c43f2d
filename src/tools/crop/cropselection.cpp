/*
 * Turns mouse events and keyboard steps into a rectangle inside the image frame, in label pixels.
 * SetFrame() takes a frame once after a Reset() and derives the default selection from the host's
 * aspect value; Update() then puts the nine handles on the selection. A mouse move sets hover, a
 * press turns hover into a grab, and further moves go through Drag(), which changes the selection
 * but not the handles. The caller has to run Update() after a change, since the next drag step
 * measures from the handle positions. GetRel() hands the result out as fractions of the frame.
 */
#include "tools/crop/cropselection.h"

#include "tools/common/toollog.h"
#include "widgets/GUI_HelperMath.h"

#include <cmath>

using Helper::MathClamp;
using Helper::MathRound;

namespace {
// Sums of EAlignment bits: 3 is left and top, then the corners go clockwise, followed by the top,
// bottom, left and right edges and the centre. The order must match the positions in
// CCropSelection::Update(), and the centre must stay last so that GetActiveHandle() finds an edge
// or corner before it.
const unsigned int kAlignments[CCropSelection::uiHANDLE_COUNT] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
constexpr unsigned int kHorizontalEdges = CCropHandle::eLEFT | CCropHandle::eRIGHT;
constexpr unsigned int kVerticalEdges = CCropHandle::eTOP | CCropHandle::eBOTTOM;
} // namespace

// ---- handle ---------------------------------------------------------------

CCropHandle::CCropHandle(CCropSelection* pSelection) : m_pSelection(pSelection) { Reset(); }

// The alignment survives, because it is set only once, when the selection creates its handles.
void CCropHandle::Reset()
{
    m_bEnable = m_bHover = m_bActive = false;
    m_Pos = m_Offset = QPoint();
}

bool CCropHandle::IsCorner() const
{
    // A corner has a bit from both pairs: for the top left, 3 & 5 is 1 and 3 & 10 is 2. An edge or
    // the centre fails one of the tests.
    return (m_uiAlignment & kHorizontalEdges) && (m_uiAlignment & kVerticalEdges);
}

int CCropHandle::HitDistance() const { return m_pSelection->HandleSizeLarge(); }

bool CCropHandle::IsHitting(const QPoint& pos) const
{
    if (!m_bEnable)
        return false;
    // The centre handle is hit anywhere in the selection, the others within a circle around their
    // position. A handle size of 3 gives a radius of 9 pixels.
    if (m_uiAlignment & eCENTER)
        return m_pSelection->IsHitting(pos);
    const QPoint d = pos - m_Pos;
    return std::sqrt(double(d.x() * d.x() + d.y() * d.y())) <= double(HitDistance());
}

void CCropHandle::UpdateHover(const SCropMouse& e)
{
    // Hover is frozen while a button is held, so a drag across another handle does not light that
    // one up.
    if (m_bEnable && !m_bActive && e.buttons == Qt::NoButton)
        m_bHover = IsHitting(e.pos);
}

void CCropHandle::Release()
{
    m_bHover = m_bActive = false;
    m_Offset = QPoint();
}

void CCropHandle::OnMousePressEvent(const SCropMouse& e)
{
    // Only a handle that an earlier move has marked as hovered can be grabbed. Near an edge, the
    // edge handle and the centre may both be grabbed; GetActiveHandle() settles which one drags.
    if (m_bEnable && m_bHover && e.button == Qt::LeftButton) {
        // Drag() subtracts this distance again, so the edge does not jump to the mouse when it is
        // grabbed off its middle.
        m_Offset = e.pos - m_Pos;
        m_bActive = true;
    }
}

void CCropHandle::OnMouseMoveEvent(const SCropMouse& e) { UpdateHover(e); }

void CCropHandle::OnMouseReleaseEvent(const SCropMouse& e)
{
    if (!m_bEnable || e.button != Qt::LeftButton)
        return;
    Release();
    // Hover is tested again at the release point; otherwise the handle under the mouse would stay
    // unlit until the next move.
    UpdateHover(e);
}

void CCropHandle::OnLeaveEvent()
{
    // Leaving the view also ends a running drag.
    if (m_bEnable)
        Release();
}

// ---- selection --------------------------------------------------------------

CCropSelection::CCropSelection(const ICropSelectionHost* pHost) : m_pHost(pHost)
{
    for (unsigned int i = 0; i < uiHANDLE_COUNT; ++i) {
        m_apHandles[i] = new CCropHandle(this);
        m_apHandles[i]->SetAlignment(kAlignments[i]);
    }
    // Reset() walks over the handles, so they must exist by now. It asks the host for nothing,
    // which allows a host that is still being built.
    Reset();
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle*& handle : m_apHandles) {
        delete handle;
        handle = nullptr;
    }
}

// Empties the frame, which is what lets the next SetFrame() take effect. m_bCropAllowed is kept,
// as it depends on the image and not on the selection.
void CCropSelection::Reset()
{
    m_fRatioMin = m_fRatioMax = 1.f;
    m_iSpiralOrientation = -1;
    for (Rect* r : {&m_Frame, &m_DefaultSelection, &m_Selection}) {
        r->SetRange(Helper::SRange<int>(0, 0), Helper::SRange<int>(0, 0));
        r->Clr();
    }
    m_vecDrawnColumns.clear();
    m_vecDrawnRows.clear();
    for (CCropHandle* handle : m_apHandles)
        handle->Reset();
}

// Does nothing while a frame is set, so a refresh can call it each time without losing the user's
// selection. The aspect value must be up to date before the first call after a Reset().
void CCropSelection::SetFrame(const Rect& frame)
{
    // An empty frame (a preview without rows) would divide by 0 below.
    if (!m_Frame.IsEmpty() || frame.IsEmpty())
        return;
    m_Frame = frame;
    m_Frame.SetBottom(m_Frame.Bottom() - 1);
    m_Frame.SetRight(m_Frame.Right() - 1);
    m_Frame.InheritRange();
    m_DefaultSelection = GetDefaultSelection(m_Frame);
    m_Selection = m_DefaultSelection;
    // The narrowest and the widest ratio a selection can have here. With a handle size of 3,
    // SizeMin() is 40, so a frame of 800 x 600 gives 40 / 600 = 0.067 and 800 / 40 = 20.
    m_fRatioMin = float(SizeMin()) / float(frame.Height());
    m_fRatioMax = float(frame.Width()) / float(SizeMin());
    ToolLog::Write(QString("CCropSelection::SetFrame(): %1 / %2").arg(frame.Width()).arg(frame.Height()));
}

// The largest centred rectangle of the wanted ratio, or the whole frame when the ratio is free.
CCropSelection::Rect CCropSelection::GetDefaultSelection(const Rect& frame) const
{
    const float a = AspectValue();
    if (a <= 0.f)
        return frame;
    const float fw = float(frame.Width()), fh = float(frame.Height());
    float w = fw, h = fh;
    // A frame wider than the ratio keeps its full height, any other its full width. For 800 x 600
    // and a ratio of 1, 1.33 >= 1 gives w = 600 and dx = 100, so the selection runs from 100 to
    // 700.
    if (fh > 0.f && fw / fh >= a)
        w = fh * a;
    else
        h = fw / a;
    const float dx = std::max((fw - w) * 0.5f, 0.f);
    const float dy = std::max((fh - h) * 0.5f, 0.f);
    Rect out;
    out.CopyRange(frame);
    out.SetLeft(MathRound(float(frame.Left()) + dx));
    out.SetRight(MathRound(float(frame.Left()) + w + dx));
    out.SetTop(MathRound(float(frame.Top()) + dy));
    out.SetBottom(MathRound(float(frame.Top()) + h + dy));
    return out;
}

void CCropSelection::Update()
{
    if (m_Frame.IsEmpty())
        return;
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const QPoint positions[uiHANDLE_COUNT] = {{l, t}, {r, t}, {r, b}, {l, b}, {cx, t}, {cx, b}, {l, cy}, {r, cy}, {cx, cy}};
    const bool wideEnough = m_Selection.Width() >= SizeMin();
    const bool highEnough = m_Selection.Height() >= SizeMin();
    for (unsigned int i = 0; i < uiHANDLE_COUNT; ++i) {
        CCropHandle& handle = *m_apHandles[i];
        handle.SetPos(positions[i]);
        const unsigned int a = handle.GetAlignment();
        // With a fixed ratio only edges can be dragged, since AdjustAspectOnEdge() knows no
        // corners. A selection below the minimum size locks the handles that would need room in
        // that direction.
        if (handle.IsCorner())
            handle.SetEnable(wideEnough && highEnough && !KeepAspect());
        else if (a & kHorizontalEdges)
            handle.SetEnable(wideEnough);
        else if (a & kVerticalEdges)
            handle.SetEnable(highEnough);
        else
            handle.SetEnable(true);
    }
}

bool CCropSelection::HasDefaultSelection() const { return !m_Frame.IsEmpty() && m_Selection == m_DefaultSelection; }

// A preset ratio that does not fill the frame counts as a selection even if the user has dragged
// nothing.
bool CCropSelection::HasSelection() const
{
    if (m_Frame.IsEmpty())
        return false;
    // The image's own ratio may round a pixel short of the frame: still no selection.
    if (m_pHost->AspectRatio().Kind() == CAspectRatio::eFREE_AB_FIXED)
        return !HasDefaultSelection();
    return m_Selection != m_Frame;
}

bool CCropSelection::IsHitting(const QPoint& p) const
{
    return HasSelection() && m_Selection.Left() <= p.x() && p.x() <= m_Selection.Right() &&
           m_Selection.Top() <= p.y() && p.y() <= m_Selection.Bottom();
}

// Without a selection the answer is the whole image, 0 to 1. For a frame with left 10 and width
// 400, a selection from 110 to 310 gives 0.25 and 0.75.
Helper::SRangedRectRel CCropSelection::GetRel() const
{
    Helper::SRangedRectRel rel;
    rel.Set(0.f, 0.f, 1.f, 1.f);
    const int w = m_Frame.Width(), h = m_Frame.Height();
    if (!HasSelection() || w <= 0 || h <= 0)
        return rel;
    rel.SetLeft(float(std::max(m_Selection.Left() - m_Frame.Left(), 0)) / float(w));
    rel.SetRight(float(std::max(m_Selection.Right() - m_Frame.Left(), 0)) / float(w));
    rel.SetTop(float(std::max(m_Selection.Top() - m_Frame.Top(), 0)) / float(h));
    rel.SetBottom(float(std::max(m_Selection.Bottom() - m_Frame.Top(), 0)) / float(h));
    return rel;
}

void CCropSelection::OnMoveSelection(const QPoint& d)
{
    if (d.isNull() || m_Selection.IsEmpty() || m_Frame.IsEmpty())
        return;
    const int w = m_Selection.Width(), h = m_Selection.Height();
    int l = m_Selection.Left() + d.x(), t = m_Selection.Top() + d.y();
    int r = m_Selection.Right() + d.x(), b = m_Selection.Bottom() + d.y();
    // A side that would leave the frame is put on its border and the opposite side follows, so the
    // size stays. With a width of 40 and the frame ending at 400, a move to 370..410 becomes
    // 360..400.
    if (l < m_Frame.Left()) { l = m_Frame.Left(); r = l + w; }
    if (t < m_Frame.Top()) { t = m_Frame.Top(); b = t + h; }
    if (r > m_Frame.Right()) { r = m_Frame.Right(); l = r - w; }
    if (b > m_Frame.Bottom()) { b = m_Frame.Bottom(); t = b - h; }
    m_Selection.Set(l, t, r, b);
}

QPoint CCropSelection::MoveDelta(int iCode)
{
    static const QPoint kDirections[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static const int kSteps[3] = {1, 5, 10};
    if (iCode < 0 || iCode > 11)
        return QPoint();
    // The remainder picks the direction and the quotient the step: code 6 gives 6 % 4 = 2 (up) and
    // 6 / 4 = 1 (5 pixels), so (0, -5).
    return kDirections[iCode % 4] * kSteps[iCode / 4];
}

// The lowest index wins, so a grabbed edge or corner goes before the centre grabbed with it.
unsigned int CCropSelection::GetActiveHandle() const
{
    for (unsigned int i = 0; i < uiHANDLE_COUNT; ++i)
        if (m_apHandles[i]->IsActive())
            return i;
    return uiNO_HANDLE;
}

void CCropSelection::OnMousePressEvent(const SCropMouse& e)
{
    if (m_Frame.IsEmpty())
        return;
    for (CCropHandle* handle : m_apHandles)
        handle->OnMousePressEvent(e);
}

void CCropSelection::OnMouseReleaseEvent(const SCropMouse& e)
{
    if (m_Frame.IsEmpty())
        return;
    for (CCropHandle* handle : m_apHandles)
        handle->OnMouseReleaseEvent(e);
}

void CCropSelection::OnLeaveEvent()
{
    if (m_Frame.IsEmpty())
        return;
    for (CCropHandle* handle : m_apHandles)
        handle->OnLeaveEvent();
}

void CCropSelection::OnMouseMoveEvent(const SCropMouse& e)
{
    if (m_Frame.IsEmpty())
        return;
    const unsigned int active = GetActiveHandle();
    if (active < uiHANDLE_COUNT) {
        Drag(active, e.pos);
        return;
    }
    for (CCropHandle* handle : m_apHandles)
        handle->OnMouseMoveEvent(e);
}

void CCropSelection::Drag(unsigned int uiHandle, const QPoint& mousePos)
{
    const CCropHandle& handle = *m_apHandles[uiHandle];
    const QPoint p = MathClamp(mousePos - handle.GetOffset(), QPoint(m_Frame.Left(), m_Frame.Top()),
                               QPoint(m_Frame.Right(), m_Frame.Bottom()));
    const unsigned int a = handle.GetAlignment();
    if (a & CCropHandle::eCENTER) {
        // The step is measured from the handle's last position. Without an Update() in between,
        // the same distance would be added again.
        OnMoveSelection(p - handle.GetPos());
        return;
    }
    const int fl = m_Frame.Left(), ft = m_Frame.Top(), fr = m_Frame.Right(), fb = m_Frame.Bottom();
    const int size = SizeMin();
    // The dragged edge stops SizeMin() short of the opposite one: with the right side at 200 and a
    // minimum of 40, the left side can go no further than 160.
    const int maxLeft = MathClamp(m_Selection.Right() - size, fl, fr);
    const int maxTop = MathClamp(m_Selection.Bottom() - size, ft, fb);
    const int minRight = MathClamp(m_Selection.Left() + size, fl, fr);
    const int minBottom = MathClamp(m_Selection.Top() + size, ft, fb);
    auto left = [&](int x) { return MathClamp(x, fl, maxLeft); };
    auto top = [&](int y) { return MathClamp(y, ft, maxTop); };
    auto right = [&](int x) { return MathClamp(x, minRight, fr); };
    auto bottom = [&](int y) { return MathClamp(y, minBottom, fb); };

    // With a free ratio the edges are independent; a corner has two bits set and so moves two of
    // them.
    if (!KeepAspect()) {
        if (a & CCropHandle::eLEFT) m_Selection.SetLeft(left(p.x()));
        if (a & CCropHandle::eTOP) m_Selection.SetTop(top(p.y()));
        if (a & CCropHandle::eRIGHT) m_Selection.SetRight(right(p.x()));
        if (a & CCropHandle::eBOTTOM) m_Selection.SetBottom(bottom(p.y()));
        return;
    }
    if (handle.IsCorner())
        return;
    QRect r = m_Selection;
    switch (a) {
    case CCropHandle::eLEFT: r.setLeft(left(p.x())); break;
    case CCropHandle::eTOP: r.setTop(top(p.y())); break;
    case CCropHandle::eRIGHT: r.setRight(right(p.x())); break;
    case CCropHandle::eBOTTOM: r.setBottom(bottom(p.y())); break;
    default: return;
    }
    if (!AdjustAspectOnEdge(CCropHandle::EAlignment(a), r))
        return;
    // The limits still come from the selection before this step, so all four sides are read from r
    // and only then written back.
    m_Selection.SetLeft(left(r.left()));
    m_Selection.SetTop(top(r.top()));
    m_Selection.SetRight(right(r.right()));
    m_Selection.SetBottom(bottom(r.bottom()));
}

// Expects r with the dragged edge already moved. The other two sides are laid evenly around the
// old centre, then the dragged edge is set again to fit them. Returns false, with r unchanged, for
// a free ratio or a corner.
bool CCropSelection::AdjustAspectOnEdge(CCropHandle::EAlignment eEdge, QRect& r) const
{
    const float a = AspectValue();
    if (a <= 0.f)
        return false;
    const int cx = (m_Selection.Left() + m_Selection.Right()) / 2;
    const int cy = (m_Selection.Top() + m_Selection.Bottom()) / 2;
    const int halfMin = SizeMin() / 2;
    if (eEdge == CCropHandle::eLEFT || eEdge == CCropHandle::eRIGHT) {
        // The nearer frame border limits the growth, because both sides move by the same amount.
        const int halfMax = std::min(cy - m_Frame.Top(), m_Frame.Bottom() - cy);
        const int half = MathClamp(MathRound(float(r.right() + 1 - r.left()) / (2.f * a)), halfMin, halfMax);
        r.setTop(cy - half);
        r.setBottom(cy + half);
        // The width is derived again from the height that was really reached. With a ratio of 2
        // and a width of 200, half is 50, the height 101 and g 202; if only 30 pixels are free,
        // the height is 61 and g 122.
        const int g = MathRound(float(r.bottom() + 1 - r.top()) * a);
        if (eEdge == CCropHandle::eLEFT)
            r.setLeft(r.right() - g);
        else
            r.setRight(r.left() + g);
        return true;
    }
    if (eEdge == CCropHandle::eTOP || eEdge == CCropHandle::eBOTTOM) {
        const int halfMax = std::min(cx - m_Frame.Left(), m_Frame.Right() - cx);
        const int half = MathClamp(MathRound(0.5f * a * float(r.bottom() + 1 - r.top())), halfMin, halfMax);
        r.setLeft(cx - half);
        r.setRight(cx + half);
        const int g = MathRound(float(r.right() + 1 - r.left()) / a);
        if (eEdge == CCropHandle::eTOP)
            r.setTop(r.bottom() - g);
        else
            r.setBottom(r.top() + g);
        return true;
    }
    return false;
}
