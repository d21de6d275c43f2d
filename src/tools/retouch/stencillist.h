// The record of the retouch window's corrections: 200 fixed stencil slots whose
// valid stencils stay compact in slots 0..n-1, ordered by radius (largest first,
// the order in which the engine lays them down), with at most one selected.
// Automatic sources are found by the engine's best-match search and searched
// again when a corrected area is placed over them.
#pragma once

#include "tools/retouch/stencil.h"
#include "widgets/GUI_HelperTypes.h"

#include <functional>

class QPainter;

class CStencilList {
public:
    static constexpr unsigned int kMAX_STENCILS = 200;
    static constexpr unsigned int kNO_SLOT = 0xFFFFFFFFu;

    // The best-match search as the engine offers it: 0 and the source centre, or non-zero.
    using Search = std::function<int(int count, int index, const float* dx, const float* dy, const float* radius,
                                     int width, float scale, int height, const unsigned short* image, float* outx,
                                     float* outy)>;
    // The image searched and the template of a new stencil, read when they are needed.
    using Image = std::function<const Helper::SImageMetric&()>;
    using Template = std::function<const SStencilData&()>;

    // The stencils are drawn and hit-tested through the view.
    CStencilList(IStencilView* view, Image image, Template newStencil);
    ~CStencilList();
    CStencilList(const CStencilList&) = delete;
    CStencilList& operator=(const CStencilList&) = delete;

    // Replaces the engine search (a test's scripted answer); an empty function restores it.
    void SetSearch(Search search);
    // Told whenever a change alters the retouched pixels.
    void SetPixelsChanged(std::function<void()> changed) { m_PixelsChanged = std::move(changed); }

    void Clear();
    unsigned int GetNumStencils() const;
    bool IsStencilValid(unsigned int i) const;
    // A copy of the defaults for an invalid slot.
    const SStencilData& GetStencilData(unsigned int i) const;
    void SetStencilData(unsigned int i, const SStencilData& d);
    unsigned int MouseOverIdx() const;
    bool IsMouseOver() const { return MouseOverIdx() < kMAX_STENCILS; }
    unsigned int SelectedIdx() const;
    bool IsSelected() const { return SelectedIdx() < kMAX_STENCILS; }
    void Deselect();
    bool Select(unsigned int i);
    // The next valid slot after `from` (or before it), wrapping around.
    void SelectOther(unsigned int from, bool forward);
    // The slot of the new stencil after sorting; >= 200 when the list is full.
    unsigned int AddStencil(const QPointF& destination);
    void DeleteSelected();
    void MoveSelected(const QPoint& delta);
    // Searches the slot's source, the sources it now covers, and sorts when asked; false for an invalid slot.
    bool UpdateStencilData(unsigned int i, bool sort);
    void FindBestMatch(unsigned int i);
    void DetectCollisions(unsigned int i);
    void SortStencils();
    const SStencilRawData& GetStencilRawData() const;
    CStencil* Stencil(unsigned int i) const { return i < kMAX_STENCILS ? m_apStencils[i] : nullptr; }

    // Clamps every stencil to the image after a new layout.
    void Update();
    // Mouse-over for every stencil: the selected one first, then from the top slot down.
    void MoveOver(const QPoint& pos, const CImagePosRel& rel, bool action);
    // Idle stencils first, then the one under the mouse, the selected one on top.
    void Draw(QPainter& p) const;

private:
    void PixelsChanged() const;

    CStencil* m_apStencils[kMAX_STENCILS];
    Image m_Image;
    Template m_NewStencil;
    Search m_Search;
    std::function<void()> m_PixelsChanged;
    mutable SStencilData m_ScratchData;
    mutable SStencilRawData m_RawData;
};
