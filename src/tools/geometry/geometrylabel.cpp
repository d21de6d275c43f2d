/*
 * Hosts a fixed set of shape slots over a preview picture and keeps at most one of them selected
 * through its editing commands. Update() fetches the current result, derives the image frame and
 * the frame around it, lets the shapes follow, and renders the picture with or without their
 * masks; Paint() then draws that picture and the shapes on top. Mouse events go to every slot, and
 * the shapes' signals are relayed to the label's own. Slot searches return kNO_SLOT on failure,
 * which callers detect as an index of kGEOMETRY_SLOTS or more.
 */
#include "tools/geometry/geometrylabel.h"

#include "engine/views/MP_compareview.h"
#include "postprocessing/hdrpositionpicker.h"
#include "widgets/GUI_Painting.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// A function-local static is built on first use, so it can be set from other static initialisers.
// All labels share this one source.
CGeometryLabel::ResultSource& Source()
{
    static CGeometryLabel::ResultSource source;
    return source;
}

} // namespace

void CGeometryLabel::SetResultSource(ResultSource source) { Source() = std::move(source); }

const unsigned short* CGeometryLabel::ResultBuffer(int* width, int* height)
{
    *width = *height = 0;
    const unsigned short* buffer = Source() ? Source()(width, height) : nullptr;
    // Cleared again because the source may have written a size before it returned null; callers
    // can then rely on 0 x 0 whenever there is no buffer.
    if (!buffer)
        *width = *height = 0;
    return buffer;
}

CGeometryLabel::CGeometryLabel(QWidget* parent, const IGeometryDisplay* display)
    : CToolLabel(parent, ePICTURE_FOR_ALL), m_pDisplay(display)
{
    for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i) {
        // The shapes get no QObject parent, so the destructor has to delete them.
        m_apGeometries[i] = new CGeometry(this, i);
        connect(m_apGeometries[i], &CGeometry::SigUpdateGeometry, this, &CGeometryLabel::SigUpdateGeometry);
        connect(m_apGeometries[i], &CGeometry::SigSelectionChanged, this, &CGeometryLabel::SigSelectionChanged);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, Qt reports moves only while a button is held, and shapes could not react
    // to hovering.
    setMouseTracking(true);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry*& g : m_apGeometries) {
        delete g;
        g = nullptr;
    }
    m_DisplayBuffer.Destroy();
}

void CGeometryLabel::Reset()
{
    m_fFlashTime = 0.0f;
    // An empty working size makes Update() return early until a real size is set.
    m_WorkingSize = QSize(0, 0);
    m_Frame.Clr();
    m_ImageFrame.Clr();
    for (CGeometry* g : m_apGeometries)
        g->Reset();
    Helper::ArrFill(m_afDisplayGeometries, 0.0f);
    m_bRecordsPassed = false;
}

bool CGeometryLabel::ShowGeometries() const { return m_pDisplay && m_pDisplay->ShowGeometries(); }
int CGeometryLabel::DisplayGeometriesMode() const { return m_pDisplay ? m_pDisplay->DisplayGeometriesMode() : eDISPLAY_NONE; }
float CGeometryLabel::DisplayGeometriesIntensity() const
{
    return m_pDisplay ? m_pDisplay->DisplayGeometriesIntensity() : 0.5f;
}

void CGeometryLabel::Update()
{
    int w = 0;
    int h = 0;
    const unsigned short* result = ResultBuffer(&w, &h);
    // A result whose size differs from the working size is not drawn; the previous pixmap and
    // frames stay in place.
    if (m_WorkingSize.width() <= 0 || m_WorkingSize.height() <= 0 || !result || QSize(w, h) != m_WorkingSize)
        return;
    const QRect cr = contentsRect();
    const int W = cr.right() - cr.left() + 1;
    const int H = cr.bottom() - cr.top() + 1;
    // Ten pixels are the two 5-pixel margins, so passing this test leaves a view of at least 1 x
    // 1.
    if (W <= 10 || H <= 10)
        return;
    m_Frame.SetRange(Helper::SRange<int>(0, W - 1), Helper::SRange<int>(0, H - 1));

    const int viewW = W - 10;
    const int viewH = H - 10;
    float l = 0.0f, t = 0.0f, r = 1.0f, b = 1.0f;
    MP_UI_previewGeometryViewCalcValues(viewW, viewH, w, h, &l, &t, &r, &b);
    Helper::SRangedRectRel rel;
    rel.Set(l, t, r, b);
    // The bounds are inclusive: with W = 110, viewW is 100 and the range runs from 5 to 104.
    m_ImageFrame.SetRange(Helper::SRange<int>(5, viewW + 4), Helper::SRange<int>(5, viewH + 4));
    m_ImageFrame.Maximise();
    m_ImageFrame = Helper::CombineRects(m_ImageFrame, rel);
    m_ImageFrame.InheritRange();

    // Adds the 5-pixel margin back. An image that fills the view, 5 to 104, gives a frame of 0 to
    // 109, exactly the range set above for W = 110.
    m_Frame.Set(m_ImageFrame.Left() - 5, m_ImageFrame.Top() - 5, m_ImageFrame.Right() + 5, m_ImageFrame.Bottom() + 5);
    m_Frame.InheritRange();

    // Shapes read both frames through the canvas, so this has to follow the final frame values.
    for (CGeometry* g : m_apGeometries)
        g->Update();

    const float* records = nullptr;
    int count = 0;
    if (ShowGeometries() && DisplayGeometriesMode() != eDISPLAY_NONE) {
        // Cleared so that no record from an earlier update can linger; each shape is then handed
        // the same array.
        Helper::ArrFill(m_afDisplayGeometries, 0.0f);
        for (CGeometry* g : m_apGeometries)
            g->GetData(m_afDisplayGeometries);
        records = m_afDisplayGeometries;
        count = int(kGEOMETRY_FLOATS);
    }
    m_bRecordsPassed = records != nullptr;

    const unsigned int pixels = unsigned(viewW) * unsigned(viewH);
    m_DisplayBuffer.Create(pixels);
    // On any result but 1 the pixmap shown so far is kept.
    if (MP_UI_previewGeometryViewGeometries(viewW, viewH, m_DisplayBuffer.data, w, h, result,
                                            DisplayGeometriesIntensity(), records, count) != 1)
        return;
    // The QImage only wraps the display buffer, at 4 bytes per pixel, so the buffer must stay
    // allocated until the pixmap has been made.
    const QImage image(reinterpret_cast<const uchar*>(m_DisplayBuffer.data), viewW, viewH, 4 * viewW,
                       QImage::Format_ARGB32);
    // The canvas lives on the GUI thread, where a pixmap can be made directly.
    setPixmap(QPixmap::fromImage(image));
}

void CGeometryLabel::OnTimer(float elapsed)
{
    if (!ShowsPicture())
        return;
    const float f = m_fFlashTime + elapsed;
    // Wraps by whole periods, however long the gap: with a period of 2000, 1900 + 4200 = 6100
    // becomes 100. The maximum removes a tiny negative remainder from float rounding.
    m_fFlashTime = Helper::MathMax(f - std::floor(f / fFLASH_TIME) * fFLASH_TIME, 0.0f);
}

bool CGeometryLabel::IsHittingFrame(const QPoint& p) const
{
    const QRect f = QRect(m_Frame);
    // The edge order is tested because QRect::contains also accepts points inside a rectangle
    // whose edges are swapped.
    return m_Frame.Left() <= m_Frame.Right() && m_Frame.Top() <= m_Frame.Bottom() && f.contains(p);
}

void CGeometryLabel::DeselectGeometries()
{
    for (CGeometry* g : m_apGeometries)
        g->Deselect();
}

unsigned int CGeometryLabel::GetNumGeometries() const
{
    unsigned int n = 0;
    for (const CGeometry* g : m_apGeometries)
        n += g->IsInUse() ? 1u : 0u;
    return n;
}

unsigned int CGeometryLabel::GetUnusedGeometry() const
{
    for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i)
        if (!m_apGeometries[i]->IsInUse())
            return i;
    return kNO_SLOT;
}

unsigned int CGeometryLabel::GetHighestUsedGeometry() const
{
    // The decrement sits in the condition so that slot 0 is still visited and the unsigned index
    // never wraps inside the body.
    for (unsigned int i = kGEOMETRY_SLOTS; i-- > 0;)
        if (m_apGeometries[i]->IsInUse())
            return i;
    return kNO_SLOT;
}

unsigned int CGeometryLabel::GetSelectedGeometry() const
{
    for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i)
        if (m_apGeometries[i]->IsSelected())
            return i;
    return kNO_SLOT;
}

void CGeometryLabel::SelectGeometry(unsigned int index)
{
    // Checked before deselecting, so a bad index or a free slot leaves the current selection
    // alone.
    if (index >= kGEOMETRY_SLOTS || !m_apGeometries[index]->IsInUse())
        return;
    DeselectGeometries();
    m_apGeometries[index]->Select();
}

void CGeometryLabel::SelectOther(bool forward)
{
    const unsigned int highest = GetHighestUsedGeometry();
    if (highest >= kGEOMETRY_SLOTS)
        return;
    // Unsigned on purpose: "none selected" plus one is slot 0, minus one wraps high.
    const unsigned int selected = GetSelectedGeometry();
    // With slots 0 to 4 in use, forward from 4 gives 5 and wraps to 0; backward from 0 gives a
    // huge value and wraps to 4.
    unsigned int target = forward ? selected + 1u : selected - 1u;
    if (target > highest)
        target = forward ? 0u : highest;
    SelectGeometry(target);
}

void CGeometryLabel::AddGeometry(bool positive)
{
    const unsigned int free = GetUnusedGeometry();
    if (free >= kGEOMETRY_SLOTS)
        return;
    DeselectGeometries();
    m_apGeometries[free]->SetDefaults(positive);
    m_apGeometries[free]->Select();
}

void CGeometryLabel::MoveSelectedGeometry(const QPoint& offset)
{
    const unsigned int s = GetSelectedGeometry();
    if (s < kGEOMETRY_SLOTS)
        m_apGeometries[s]->Move(offset);
}

void CGeometryLabel::InvertGeometry(unsigned int index)
{
    // Free slots must be turned away here, since the switch below makes anything that is not
    // positive positive and would bring them into use.
    if (index >= kGEOMETRY_SLOTS || !m_apGeometries[index]->IsInUse())
        return;
    SGeometryData d = m_apGeometries[index]->GetData();
    d.m_iType = d.m_iType == SGeometryData::ePOSITIVE ? SGeometryData::eNEGATIVE : SGeometryData::ePOSITIVE;
    m_apGeometries[index]->SetData(d);
}

void CGeometryLabel::InvertAll()
{
    for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i)
        InvertGeometry(i);
}

void CGeometryLabel::InvertSelectedGeometry() { InvertGeometry(GetSelectedGeometry()); }

void CGeometryLabel::DuplicateSelectedGeometry()
{
    const unsigned int s = GetSelectedGeometry();
    const unsigned int f = GetUnusedGeometry();
    // Both slots are looked up before deselecting, because afterwards the source could no longer
    // be found by its selection.
    if (s >= kGEOMETRY_SLOTS || f >= kGEOMETRY_SLOTS)
        return;
    DeselectGeometries();
    m_apGeometries[f]->CopyData(*m_apGeometries[s]);
    // Follows the copy so that the copied data cannot overwrite the new position.
    m_apGeometries[f]->SetDefaultPosition();
    m_apGeometries[f]->Select();
}

void CGeometryLabel::DeleteSelectedGeometry()
{
    const unsigned int s = GetSelectedGeometry();
    if (s >= kGEOMETRY_SLOTS)
        return;
    DeselectGeometries();
    // Closes the gap in ascending order, so each slot is read before it is overwritten. With 0 to
    // 3 in use, deleting 1 moves 2 to 1 and 3 to 2, and slot 2 ends up selected.
    for (unsigned int a = s + 1; a < kGEOMETRY_SLOTS; ++a)
        m_apGeometries[a - 1]->CopyData(*m_apGeometries[a]);
    // Nothing is copied into the last slot, so it would otherwise keep a duplicate of its shape.
    m_apGeometries[kGEOMETRY_SLOTS - 1]->Reset();
    const unsigned int highest = GetHighestUsedGeometry();
    if (highest < kGEOMETRY_SLOTS)
        m_apGeometries[highest]->Select();
}

SGeometryData CGeometryLabel::GetSelectedData() const
{
    // Starts out as a free shape, which is what the caller gets when nothing is selected.
    SGeometryData data;
    const unsigned int s = GetSelectedGeometry();
    if (s < kGEOMETRY_SLOTS)
        data = m_apGeometries[s]->GetData();
    return data;
}

void CGeometryLabel::SetSelectedData(const SGeometryData& data)
{
    const unsigned int s = GetSelectedGeometry();
    if (s < kGEOMETRY_SLOTS)
        m_apGeometries[s]->SetData(data);
}

void CGeometryLabel::GetGeometries(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    // Start from defaults so that the picker holds nothing from before when the shapes write to
    // it.
    picker->ResetToDefaultValues(true);
    for (const CGeometry* g : m_apGeometries)
        g->GetData(picker);
}

void CGeometryLabel::SetGeometries(const HDRPositionPicker* picker)
{
    if (!picker)
        return;
    for (CGeometry* g : m_apGeometries)
        g->SetData(picker);
}

bool CGeometryLabel::RouteToShapes(const std::function<void(CGeometry&)>& deliver)
{
    // No early exit: every slot sees the event, even after another shape has reacted to it.
    for (CGeometry* g : m_apGeometries)
        deliver(*g);
    return true;
}

bool CGeometryLabel::Press(QMouseEvent* e)
{
    return RouteToShapes([e](CGeometry& g) { g.OnMousePressEvent(e, false); });
}

bool CGeometryLabel::Move(QMouseEvent* e)
{
    return RouteToShapes([e](CGeometry& g) { g.OnMouseMoveEvent(e); });
}

bool CGeometryLabel::Release(QMouseEvent* e)
{
    return RouteToShapes([e](CGeometry& g) { g.OnMouseReleaseEvent(e); });
}

bool CGeometryLabel::Leave(QEvent* e)
{
    return RouteToShapes([e](CGeometry& g) { g.OnLeaveEvent(e); });
}

void CGeometryLabel::Paint(QPainter& p)
{
    const QPixmap pm = pixmap();
    // The offset of 5 must equal the start of the image frame's range in Update(), or shapes and
    // picture would drift apart.
    p.drawPixmap(QRect(5, 5, pm.width(), pm.height()), pm);
    for (const CGeometry* g : m_apGeometries)
        g->OnPaint(p);
}
