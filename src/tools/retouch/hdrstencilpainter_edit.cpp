// The retouch window's working state: its display images, what the controls
// show, the slots behind the buttons and sliders, deleting (behind the safety
// question) and recalculating every source.
#include "tools/retouch/hdrstencilpainter.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_math.h"
#include "tools/common/toollog.h"
#include "tools/retouch/stencilcontrols.h"

#include <QCoreApplication>

#include <memory>

// ---- display images

QPixmap* CStencilPainter::GetPixmap(unsigned int index)
{
    // Each request passes the image, the flat list of corrections and the current look, so images
    // rebuilt after Invalidate() reflect the state of that moment.
    return m_Images.Get(index, m_ImageMetric, Stencils().GetStencilRawData(), m_State.Look());
}

QRectF CStencilPainter::GetZoomRect() const { return m_pStencilLabel->Viewport().GetZoomRect(); }

// Invalidates first, so that a pixmap requested during or after the update is not an outdated one.
// Use this when the picture's content changes, and plain Update() when only layout or controls do.
void CStencilPainter::Redraw()
{
    m_Images.Invalidate();
    Update();
}

// ---- state

void CStencilPainter::Reset()
{
    // Corrections and display switches survive this; Clear() is what drops them. It runs at each
    // opening, which is how corrections last from one opening to the next.
    m_pStencilLabel->Reset();
    m_Images.Invalidate();
    OnSetNewStencil(false);
}

void CStencilPainter::Clear()
{
    m_pStencilLabel->Stencils().Clear();
    // The record is written as well as the switches below, so it holds the defaults whether or not
    // a switch has a change to signal.
    m_State.fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_State.NewStencilData.Reset();
    // Each switch's own signal carries the change to its slot.
    m_State.bVariation = false;
    m_pControls->SetVariationChecked(false);
    m_State.bStencilsActive = true;
    m_pControls->SetStencilsActiveChecked(true);
    m_State.bShowSources = false;
    m_pControls->SetShowSourcesChecked(false);
    Reset();
}

// The controls come last because they read the zoom and the edit state from the view, which has
// then finished its own update.
void CStencilPainter::Update()
{
    m_pStencilLabel->Update();
    m_pRadarLabel->Update();
    UpdateControls();
}

// Collects everything the control column shows into one record and hands it over in a single call,
// so the column need not read the window's state itself.
void CStencilPainter::UpdateControls()
{
    const CStencilList& list = Stencils();
    CStencilControls::SView v;
    v.uiStencils = list.GetNumStencils();
    v.uiMaxStencils = CStencilList::kMAX_STENCILS;
    v.bEditing = m_pStencilLabel->IsStencilEditEnabled();
    v.bNewStencil = m_State.bNewStencil;
    v.bSelected = list.IsSelected();
    // The selected index is used only when there is a selection. Otherwise both fields keep the
    // defaults of SView.
    if (v.bSelected) {
        const SStencilData& d = list.GetStencilData(list.SelectedIdx());
        v.fSelectedRadiusRel = d.fRadiusRel;
        v.bSelectedBestMatch = d.bBestMatch;
    }
    v.fNewRadiusRel = m_State.NewStencilData.fRadiusRel;
    v.fZoomStrengthRel = m_pStencilLabel->Viewport().GetZoomStrengthRel();
    v.bVariation = m_State.bVariation;
    v.fVariationIntensity = m_State.fVariationIntensity;
    m_pControls->Show(v);
    m_Shortcuts.Update(m_State.bMouseInside, v.bEditing);
}

bool CStencilPainter::SafetyPrompts() const
{
    const COptions* options = COptions::getInstancePtr();
    // Two things may be absent, the options object and its settings. Either way the answer is
    // true, so only settings with safetyPrompts off suppress the question.
    const std::optional<SProgramSettings> settings = options ? options->ProgramSettings() : std::nullopt;
    return settings ? settings->safetyPrompts : true;
}

// ---- slots

void CStencilPainter::OnSetNewStencil(bool bState)
{
    // The state is stored before the button is set. If the button then signals, OnNewStencil()
    // receives a value that is already in place.
    m_State.bNewStencil = bState;
    m_pControls->SetNewStencilChecked(bState);
}

void CStencilPainter::OnCreatePixmap() { m_Images.Invalidate(); }

void CStencilPainter::OnNewStencil(bool bState)
{
    // Placing a new correction and having one selected exclude each other. Leaving the mode does
    // not bring the earlier selection back.
    if (bState)
        m_pStencilLabel->Stencils().Deselect();
    m_State.bNewStencil = bState;
    Update();
}

void CStencilPainter::OnZoom(float strengthRel)
{
    // The zoom only changes which part of the images is shown, so they are not invalidated here.
    m_pStencilLabel->Viewport().SetZoomStrengthRel(strengthRel);
    Update();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_State.bVariation = bState;
    Redraw();
}

void CStencilPainter::OnVariationIntensity(float intensity)
{
    m_State.fVariationIntensity = intensity;
    Redraw();
}

void CStencilPainter::OnEnableStencils(bool bState)
{
    m_State.bStencilsActive = bState;
    Redraw();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_State.bShowSources = bState;
    Redraw();
}

void CStencilPainter::OnNewSize(float radiusRel)
{
    // Affects only the template for the next correction; those already placed keep their size.
    m_State.NewStencilData.fRadiusRel = radiusRel;
    Update();
}

void CStencilPainter::OnSize(float radiusRel, bool final)
{
    CStencilList& list = m_pStencilLabel->Stencils();
    const unsigned int sel = list.SelectedIdx();
    // Without a selection the index lies outside the list, and the slot then does nothing but
    // refresh.
    if (sel < CStencilList::kMAX_STENCILS) {
        SStencilData d = list.GetStencilData(sel);
        // Resizing hands the source back to the automatic search.
        d.fRadiusRel = radiusRel;
        d.bBestMatch = true;
        list.SetStencilData(sel, d);
        // While the slider is moving only the radius is stored, and the search waits for the final
        // value. Since the list is then sorted, sel may refer to another correction afterwards and
        // must not be used again.
        if (final)
            list.UpdateStencilData(sel, true);
    }
    Update();
}

void CStencilPainter::OnBestMatch(bool toggle)
{
    CStencilList& list = m_pStencilLabel->Stencils();
    const unsigned int sel = list.SelectedIdx();
    if (sel < CStencilList::kMAX_STENCILS) {
        SStencilData d = list.GetStencilData(sel);
        // Toggling a hand-placed source switches the search on and runs it below. Toggling again
        // only clears the flag, and the source stays where the search put it.
        d.bBestMatch = toggle ? !d.bBestMatch : true;
        list.SetStencilData(sel, d);
        if (d.bBestMatch)
            list.UpdateStencilData(sel, false);
    }
    Update();
}

void CStencilPainter::OnSelectOther(int iMode)
{
    CStencilList& list = m_pStencilLabel->Stencils();
    list.SelectOther(list.SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // MoveStep() turns the shortcut's id into a pixel step. Redraw() follows because the moved
    // correction changes the picture itself.
    m_pStencilLabel->Stencils().MoveSelected(MoveStep(iIdx));
    Redraw();
}

void CStencilPainter::OnDeleteSelected()
{
    if (SafetyPrompts()) {
        // A refusal returns before the list is touched, so the selection stays as it was.
        if (!m_Ask(tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?")))
            return;
    } else {
        ToolLog::Write("CStencilPainter::OnDeleteSelected() -> Security query suppressed.");
    }
    m_pStencilLabel->Stencils().DeleteSelected();
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (SafetyPrompts()) {
        if (!m_Ask(tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?")))
            return;
    } else {
        ToolLog::Write("CStencilPainter::OnDeleteAll() -> Security query suppressed.");
    }
    // Empties only the list. Unlike the window's own Clear(), it keeps the display switches, the
    // variation intensity and the size for new corrections.
    m_pStencilLabel->Stencils().Clear();
    Redraw();
}

void CStencilPainter::OnRecalcAll()
{
    const unsigned int n = GetNumStencils();
    // With no corrections there is no progress window, and the division by n below is never
    // reached.
    if (n > 0) {
        const double start = MP_UI_GetActualTime();
        auto progress = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(19, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        // Only valid slots count, so the reported fraction ends at exactly 1.
        unsigned int done = 0;
        // Walks all slots rather than the first n, so that gaps between valid ones do not matter.
        // With three corrections the messages are 1/3, 2/3 and 1.
        for (unsigned int slot = 0; slot < CStencilList::kMAX_STENCILS; ++slot) {
            // Passing false leaves the list unsorted. Sorting inside the loop could move a
            // correction into a slot still to come and process it twice.
            if (m_pStencilLabel->Stencils().UpdateStencilData(slot, false))
                HDRProgressThread::AddMessage(19, float(++done) / float(n));
        }
        ToolLog::Write(QString("OnRecalcAll: %1 ms").arg(MP_UI_CalcTimeDifference(start)));
        // Blocks this thread for a quarter of a second before the progress window is told to quit.
        // It comes after the log line, so the logged time does not include it.
        Helper::CSleep::msleep(250);
        progress->Quit();
    }
    Update();
}
