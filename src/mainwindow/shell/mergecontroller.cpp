// The merge control: the series and the HDR operator's settings, merging again
// after an operator, de-ghosting or geometry change, the preview's heat-map and
// limits buttons, and showing the merged image (or the selected exposure) with
// the document actions. While the exposure dock is hidden the user looks at the
// post-processing view: a new merge there is followed by a run of the current
// preset and new thumbnails.
#include "mainwindow/shell/mergecontroller.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"

#include <QPixmap>

namespace Merge {

bool CMergeController::MergeUnderProgress(bool force)
{
    CExposureSeries* s = m_Host.Series();
    if (!s)
        return false;
    HDRProgressThread progress(1, m_Host.ProgressDelay());
    return s->HDR(force, true);
}

bool CMergeController::MergeInRealTime(bool force)
{
    if (m_Host.RealTime())
        return MergeUnderProgress(force);
    m_Host.SetRefreshEnabled(true);
    return false;
}

// ---- Series and operator ------------------------------------------------------

bool CMergeController::PrepareExposureSeries()
{
    bool confirmed = true;
    CExposureSeries* s = m_Host.Series();
    if (!s) {
        if (MP_UI_GetRawDevOnLoadMode() == 1 && m_Host.RawDevelopmentAlwaysShown())
            confirmed = m_Host.RunRawDevelopment();
        m_Host.TakeDeGhostValuesFromRawDevelopment();
        // Made even when the window was cancelled: the caller decides what follows.
        s = new CExposureSeries();
        s->m_Events = Processing::CProcessingController::SeriesEvents();
        m_Host.SetSeries(s);
    }
    m_Host.CopyOperatorInto(*s);
    return confirmed;
}

void CMergeController::UpdateHDRForced(bool updateDisplay)
{
    if (!m_Host.Series())
        return;
    MergeUnderProgress(true);
    if (updateDisplay) {
        UpdateExposureDisplay(false, true, false);
        m_Host.SwitchLayout(IMergeHost::eExposureEditing);
    }
}

void CMergeController::OperatorUpdated() { ApplyOperator(false); }

void CMergeController::OperatorUpdatedForced() { ApplyOperator(true); }

void CMergeController::ApplyOperator(bool forced)
{
    CExposureSeries* s = m_Host.Series();
    if (!s)
        return;
    s->RememberState();
    PrepareExposureSeries();
    // What a forced change changed may lie outside the remembered state (painted
    // weights): without the snapshot the refresh button's merge computes for certain.
    if (forced && !m_Host.RealTime())
        s->HasStateChanged(true);
    // A weight map stays on screen; a colour exposure gives way to the merge.
    if ((forced || s->HasStateChanged(false)) && MergeInRealTime(forced))
        UpdateExposureDisplay(!m_Host.ShowExposureColour(), true, true);
    m_Host.SwitchLayout(IMergeHost::eHDROperator);
}

void CMergeController::DeGhostHDROnly()
{
    if (m_Host.Series())
        OperatorUpdatedForced();
}

void CMergeController::DeGhostErase(bool update)
{
    CExposureSeries* s = m_Host.Series();
    if (!s)
        return;
    s->ClearManualWeightmaps();
    if (update)
        OperatorUpdatedForced();
}

void CMergeController::DeGhostFull(bool update)
{
    CExposureSeries* s = m_Host.Series();
    if (!s)
        return;
    const float sharpness = m_Host.DeGhostSharpness();
    {
        HDRProgressThread progress(1, 0);
        s->ClearManualWeightmaps();
        s->CalcDeGhostWeights(sharpness);
    }
    if (update)
        OperatorUpdatedForced();
}

// ---- The preview's buttons ------------------------------------------------------

void CMergeController::RedisplayAfterButton(bool mergeView, bool refreshOnly)
{
    UpdateExposureDisplay(true, mergeView, refreshOnly);
    if (!mergeView)
        m_Host.ContinueInPostProcessingView();
}

void CMergeController::ShowHeatmap()
{
    CExposureSeries* s = m_Host.Series();
    if (!s)
        return;
    HDRProgressThread progress(1, m_Host.ProgressDelay() / 2);
    s->HasStateChanged(true);
    s->HDR(false, true);
    UpdateExposureDisplay(true, m_Host.MergeViewActive() || m_Host.FullscreenOn(), true);
}

void CMergeController::ShowLimits()
{
    if (m_Host.Series())
        RedisplayAfterButton(m_Host.MergeViewActive(), false);
}

void CMergeController::GeometryChanged()
{
    CExposureSeries* s = m_Host.Series();
    if (!s)
        return;
    m_Host.ResetCropWindows();
    {
        HDRProgressThread progress(1, m_Host.ProgressDelay());
        s->HasStateChanged(true);
        s->HDR(true, false);
        Processing::CProcessingController::MeasureSourceNoise(*s);
    }
    RedisplayAfterButton(m_Host.MergeViewActive(), true);
}

// ---- Display ------------------------------------------------------------------

void CMergeController::ShowResultImage()
{
    if (CExposureSeries* s = m_Host.Series()) {
        m_Host.ShowPixmap(s->CreatePixmap(-1, -1));
        m_Host.ShowExif(s->m_pMaster);
        m_Host.RedrawHistogramFor(s);
        m_Host.SetSelectedExposure(nullptr);
    }
    m_Host.ResetExposureHighlights();
    m_Host.ResetPresetHighlights();
}

void CMergeController::UpdateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly)
{
    CExposureSeries* s = m_Host.Series();
    const bool loaded = s && !s->m_vecExposures.isEmpty();
    if (!loaded) {
        m_Host.SetSelectedExposure(nullptr);
        m_Host.ClearPreview();
        m_Host.ShowSeriesInDock(nullptr, refreshOnly);
        m_Host.ResetExposureHighlights();
        m_Host.ResetHistogramIcon();
        m_Host.SetDocumentActionsEnabled(false);
        return;
    }
    CExposure* selected = m_Host.SelectedExposure();
    // A selection that left the series is never drawn from.
    if (selected && !s->Exists(selected)) {
        selected = nullptr;
        m_Host.SetSelectedExposure(nullptr);
    }
    if (!keepSelection || !selected) {
        if (updatePreview) {
            m_Host.ShowPixmap(s->CreatePixmap(-1, -1));
            m_Host.RedrawHistogramFor(s);
        }
        m_Host.SetSelectedExposure(nullptr);
        m_Host.ResetExposureHighlights();
    } else if (m_Host.ShowExposureColour()) {
        if (updatePreview)
            m_Host.ShowPixmap(selected->CreatePixmap(-1, -1));
    } else if (updatePreview) {
        m_Host.ShowPixmap(selected->CreatePixmapFromWeightmap(-1, -1));
        m_Host.RedrawHistogramFor(selected);
    }
    m_Host.ShowSeriesInDock(s, refreshOnly);
    m_Host.SetDocumentActionsEnabled(true);
}

void CMergeController::EditExposureLatitude()
{
    MP_UI_SetDisplayGammaHDRMode(1);
    UpdateExposureDisplay(false, true, false);
    if (!m_Host.MergeViewActive())
        ShowResultImage();
    m_Host.ForgetCurrentPreset();
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
    m_Host.UpdateCompareWindow();
}

void CMergeController::EditWeightMaps()
{
    MP_UI_SetDisplayGammaHDRMode(1);
    UpdateExposureDisplay(false, true, false);
    m_Host.UpdateCompareWindow();
}

} // namespace Merge
