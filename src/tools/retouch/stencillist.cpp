// The list rules of the stencil view: 200 fixed slots whose valid stencils stay
// compact in slots 0..n-1, ordered by radius (largest first, the order in which
// the engine lays them down), with at most one selected. Automatic sources are
// found by the engine's best-match search and searched again when a corrected
// area is placed over them.
#include "tools/retouch/stencillabel.h"

#include "engine/views/MP_stencil.h"

#include <utility>

void CStencilLabel::SetSearch(Search search)
{
    m_Search = search ? std::move(search) : Search(MP_MT_StencilFindBestMatch);
}

void CStencilLabel::Clear()
{
    for (CStencil* s : m_apStencils)
        s->Reset();
}

unsigned int CStencilLabel::GetNumStencils() const
{
    unsigned int n = 0;
    for (const CStencil* s : m_apStencils)
        n += s->IsValid() ? 1 : 0;
    return n;
}

bool CStencilLabel::IsStencilValid(unsigned int i) const { return i < kMAX_STENCILS && m_apStencils[i]->IsValid(); }

const SStencilData& CStencilLabel::GetStencilData(unsigned int i) const
{
    if (IsStencilValid(i))
        return m_apStencils[i]->GetData();
    m_ScratchData.Reset();
    return m_ScratchData;
}

void CStencilLabel::SetStencilData(unsigned int i, const SStencilData& d)
{
    if (i < kMAX_STENCILS)
        m_apStencils[i]->SetData(d);
}

unsigned int CStencilLabel::MouseOverIdx() const
{
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i)
        if (m_apStencils[i]->IsMouseOver())
            return i;
    return kNO_SLOT;
}

unsigned int CStencilLabel::SelectedIdx() const
{
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i)
        if (m_apStencils[i]->IsSelected())
            return i;
    return kNO_SLOT;
}

void CStencilLabel::Deselect()
{
    for (CStencil* s : m_apStencils)
        s->Select(false);
}

bool CStencilLabel::Select(unsigned int i)
{
    Deselect();
    return i < kMAX_STENCILS && m_apStencils[i]->Select(true);
}

void CStencilLabel::SelectOther(unsigned int from, bool forward)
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

unsigned int CStencilLabel::AddStencil(const QPointF& destination)
{
    const unsigned int n = GetNumStencils();
    if (n >= kMAX_STENCILS)
        return n;
    const SStencilData& tpl = m_pPainter->NewStencilData();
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

void CStencilLabel::DeleteSelected()
{
    const unsigned int s = SelectedIdx();
    if (s >= kMAX_STENCILS)
        return;
    for (unsigned int j = s + 1; j < kMAX_STENCILS; ++j)
        m_apStencils[j - 1]->CopyData(*m_apStencils[j]);
    m_apStencils[kMAX_STENCILS - 1]->Reset();
    SelectOther(s, false);
    emit SigCreatePixmap();
}

void CStencilLabel::MoveSelected(const QPoint& delta)
{
    const unsigned int s = SelectedIdx();
    if (s >= kMAX_STENCILS)
        return;
    m_apStencils[s]->Move(delta);
    UpdateStencilData(s, false);
}

bool CStencilLabel::UpdateStencilData(unsigned int i, bool sort)
{
    if (!IsStencilValid(i))
        return false;
    FindBestMatch(i);
    DetectCollisions(i);
    if (sort)
        SortStencils();
    return true;
}

void CStencilLabel::FindBestMatch(unsigned int i)
{
    const Helper::SImageMetric& image = m_pPainter->StencilImage();
    if (!IsStencilValid(i) || !image.IsValid())
        return;
    SStencilData d = m_apStencils[i]->GetData();
    if (!d.bBestMatch)
        return;
    const SStencilRawData& raw = GetStencilRawData();
    if (i >= raw.uiCount)
        return;
    float x = 0.0f;
    float y = 0.0f;
    const int rc = m_Search(int(raw.uiCount), int(i), raw.fDstX, raw.fDstY, raw.fRadius, image.width, 1.0f,
                            image.height, image.data, &x, &y);
    if (rc == 0)
        d.SrcPosRel = QPointF(x, y);
    else
        d.bBestMatch = false;
    SetStencilData(i, d);
    emit SigCreatePixmap();
}

void CStencilLabel::DetectCollisions(unsigned int i)
{
    if (!IsStencilValid(i))
        return;
    // One level deep: a source moved here starts no further checks.
    for (unsigned int j = 0; j < kMAX_STENCILS; ++j)
        if (j != i && m_apStencils[j]->DetectCollision(*m_apStencils[i]))
            FindBestMatch(j);
}

void CStencilLabel::SortStencils()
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

const SStencilRawData& CStencilLabel::GetStencilRawData() const
{
    m_RawData.Reset();
    for (const CStencil* s : m_apStencils)
        if (s->IsValid())
            m_RawData.Append(s->GetData());
    return m_RawData;
}

bool CStencilLabel::ShowSources() const { return m_pPainter->IsShowSources(); }
