// The list rules of the stencil record: compact slots sorted by radius, one
// selection, and the best-match search with its collision cascade.
#include "tools/retouch/stencillist.h"

#include "engine/views/MP_stencil.h"

#include <QPainter>

#include <utility>

// Allocates 200 stencil objects once and frees them in the destructor; in between, the slots trade
// pointers or contents. An edit runs through UpdateStencilData, which searches the source, repeats
// the search for colliding stencils and sorts last. The search receives packed arrays of the valid
// stencils, so a slot number matches its array index only while the valid slots have no gaps.
// Selection and hover are kept in the stencils themselves and found by scanning.
CStencilList::CStencilList(IStencilView* view, Image image, Template newStencil)
    : m_Image(std::move(image)), m_NewStencil(std::move(newStencil)), m_Search(MP_MT_StencilFindBestMatch)
{
    for (CStencil*& s : m_apStencils)
        s = new CStencil(view);
}

CStencilList::~CStencilList()
{
    for (CStencil* s : m_apStencils)
        delete s;
}

void CStencilList::PixelsChanged() const
{
    // Calling an empty std::function throws, so a list without a listener must skip the call.
    if (m_PixelsChanged)
        m_PixelsChanged();
}

void CStencilList::SetSearch(Search search)
{
    m_Search = search ? std::move(search) : Search(MP_MT_StencilFindBestMatch);
}

void CStencilList::Clear()
{
    for (CStencil* s : m_apStencils)
        s->Reset();
}

unsigned int CStencilList::GetNumStencils() const
{
    unsigned int n = 0;
    for (const CStencil* s : m_apStencils)
        n += s->IsValid() ? 1 : 0;
    return n;
}

bool CStencilList::IsStencilValid(unsigned int i) const { return i < kMAX_STENCILS && m_apStencils[i]->IsValid(); }

const SStencilData& CStencilList::GetStencilData(unsigned int i) const
{
    if (IsStencilValid(i))
        return m_apStencils[i]->GetData();
    // Invalid slots share this one scratch record, which is reset on each such call; copy the
    // result if it has to last.
    m_ScratchData.Reset();
    return m_ScratchData;
}

void CStencilList::SetStencilData(unsigned int i, const SStencilData& d)
{
    if (i < kMAX_STENCILS)
        m_apStencils[i]->SetData(d);
}

unsigned int CStencilList::MouseOverIdx() const
{
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i)
        if (m_apStencils[i]->IsMouseOver())
            return i;
    return kNO_SLOT;
}

unsigned int CStencilList::SelectedIdx() const
{
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i)
        if (m_apStencils[i]->IsSelected())
            return i;
    return kNO_SLOT;
}

void CStencilList::Deselect()
{
    for (CStencil* s : m_apStencils)
        s->Select(false);
}

// Clears the old selection even when the new slot is refused, so kNO_SLOT simply deselects and
// returns false.
bool CStencilList::Select(unsigned int i)
{
    Deselect();
    return i < kMAX_STENCILS && m_apStencils[i]->Select(true);
}

// Tries up to 200 slots and ends with `from` itself. Starting from kNO_SLOT also works: forward
// wraps to slot 0, backward lands on slot 199 and walks down.
void CStencilList::SelectOther(unsigned int from, bool forward)
{
    unsigned int index = from;
    for (unsigned int n = 0; n < kMAX_STENCILS; ++n) {
        // Unsigned arithmetic: below 0 wraps to a huge value, which counts as past the end.
        index = forward ? index + 1 : index - 1;
        if (index >= kMAX_STENCILS)
            index = forward ? 0 : kMAX_STENCILS - 1;
        if (Select(index))
            return;
    }
}

unsigned int CStencilList::AddStencil(const QPointF& destination)
{
    // The count doubles as the first free slot, which holds only while the valid slots are
    // compact.
    const unsigned int n = GetNumStencils();
    if (n >= kMAX_STENCILS)
        return n;
    const SStencilData& tpl = m_NewStencil();
    SStencilData d;
    d.bBestMatch = tpl.bBestMatch;
    d.fRadiusRel = tpl.fRadiusRel;
    d.SrcPosRel = tpl.SrcPosRel;
    d.DstPosRel = destination;
    m_apStencils[n]->SetData(d);
    // The new stencil is found again after sorting by its object, which travels with the swaps.
    CStencil* added = m_apStencils[n];
    UpdateStencilData(n, true);
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i)
        if (m_apStencils[i] == added)
            return i;
    return kNO_SLOT;
}

void CStencilList::DeleteSelected()
{
    const unsigned int s = SelectedIdx();
    if (s >= kMAX_STENCILS)
        return;
    // Closes the gap by copying contents down, which keeps the radius order. With five stencils
    // and slot 2 deleted, 3 goes to 2, 4 to 3 and the empty 5 to 4. The selection then moves to
    // slot 1, or wraps to the last stencil if slot 0 was deleted.
    for (unsigned int j = s + 1; j < kMAX_STENCILS; ++j)
        m_apStencils[j - 1]->CopyData(*m_apStencils[j]);
    m_apStencils[kMAX_STENCILS - 1]->Reset();
    SelectOther(s, false);
    PixelsChanged();
}

void CStencilList::MoveSelected(const QPoint& delta)
{
    const unsigned int s = SelectedIdx();
    if (s >= kMAX_STENCILS)
        return;
    m_apStencils[s]->Move(delta);
    UpdateStencilData(s, false);
}

// Sorting must come last: it can move the stencil to another slot, and both earlier steps address
// it by i.
bool CStencilList::UpdateStencilData(unsigned int i, bool sort)
{
    if (!IsStencilValid(i))
        return false;
    FindBestMatch(i);
    DetectCollisions(i);
    if (sort)
        SortStencils();
    return true;
}

void CStencilList::FindBestMatch(unsigned int i)
{
    const Helper::SImageMetric& image = m_Image();
    if (!IsStencilValid(i) || !image.IsValid())
        return;
    SStencilData d = m_apStencils[i]->GetData();
    if (!d.bBestMatch)
        return;
    const SStencilRawData& raw = GetStencilRawData();
    // Here i is used as an index into the packed arrays, so it must lie below their count.
    if (i >= raw.uiCount)
        return;
    float x = 0.0f;
    float y = 0.0f;
    const int rc = m_Search(int(raw.uiCount), int(i), raw.fDstX, raw.fDstY, raw.fRadius, image.width, 1.0f,
                            image.height, image.data, &x, &y);
    // On failure the stencil keeps its previous source and stops being automatic, so later
    // collisions no longer search for it.
    if (rc == 0)
        d.SrcPosRel = QPointF(x, y);
    else
        d.bBestMatch = false;
    SetStencilData(i, d);
    PixelsChanged();
}

void CStencilList::DetectCollisions(unsigned int i)
{
    if (!IsStencilValid(i))
        return;
    // One level deep: a source moved here starts no further checks.
    for (unsigned int j = 0; j < kMAX_STENCILS; ++j)
        if (j != i && m_apStencils[j]->DetectCollision(*m_apStencils[i]))
            FindBestMatch(j);
}

void CStencilList::SortStencils()
{
    for (unsigned int i = 0; i + 1 < kMAX_STENCILS; ++i) {
        if (!m_apStencils[i]->IsValid())
            continue;
        for (unsigned int j = i + 1; j < kMAX_STENCILS; ++j)
            if (m_apStencils[j]->IsValid() &&
                m_apStencils[j]->GetData().fRadiusRel > m_apStencils[i]->GetData().fRadiusRel)
                std::swap(m_apStencils[i], m_apStencils[j]);
    }
}

const SStencilRawData& CStencilList::GetStencilRawData() const
{
    // The buffer is shared and rebuilt on every call, so a reference obtained earlier shows the
    // new contents.
    m_RawData.Reset();
    for (const CStencil* s : m_apStencils)
        if (s->IsValid())
            m_RawData.Append(s->GetData());
    return m_RawData;
}

void CStencilList::Update()
{
    for (CStencil* s : m_apStencils)
        s->Update();
}

void CStencilList::MoveOver(const QPoint& pos, const CImagePosRel& rel, bool action)
{
    // Old hover flags must go first, since the loop below stops as soon as any stencil reports the
    // mouse.
    for (CStencil* s : m_apStencils)
        s->ClrMouseOver();
    const unsigned int sel = SelectedIdx();
    if (sel < kMAX_STENCILS)
        m_apStencils[sel]->OnMouseMove(pos, rel, action);
    // The selected stencil keeps the mouse; otherwise the highest slot wins.
    for (int i = int(kMAX_STENCILS) - 1; i >= 0 && !IsMouseOver(); --i)
        m_apStencils[i]->OnMouseMove(pos, rel, action);
}

void CStencilList::Draw(QPainter& p) const
{
    for (const CStencil* s : m_apStencils)
        if (s->IsValid() && !s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(p);
    for (const CStencil* s : m_apStencils)
        if (s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(p);
    for (const CStencil* s : m_apStencils)
        if (s->IsSelected())
            s->OnPaint(p);
}
