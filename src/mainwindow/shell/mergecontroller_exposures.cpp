// The exposure dock's edits: switching an exposure on or off, its global weight
// and exposure value, turning it into a synthetic exposure or back into its
// photo, deleting it, and showing one exposure's colour image or weight map in
// the preview (a second click on the same thumbnail returns to the merged
// image). Every edit ends in the exposure-editing dock layout.
//
// An edit remembers the series' state first, so the merge that follows computes
// only when the edit changed what the result depends on. With real-time mode off
// nothing is merged: the lit refresh button says the picture is out of date.
#include "mainwindow/shell/mergecontroller.h"

#include "app/hdrprogresswindow.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

#include <QPixmap>
#include <cmath>

namespace Merge {

void CMergeController::ActivateExposure(CExposure* exposure, bool active)
{
    if (CExposureSeries* s = m_Host.Series(); exposure && s) {
        s->RememberState();
        exposure->m_bActive = active;
        if (MergeInRealTime(false))
            UpdateExposureDisplay(false, true, false);
    }
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
}

void CMergeController::GlobalWeightChanged(CExposure* exposure, float weight)
{
    if (CExposureSeries* s = m_Host.Series(); exposure && s) {
        // A hand-set weight no longer matches a named weight preset.
        if (exposure->m_fGlobalWeight != -1.0f)
            m_Host.ResetWeightPreset();
        s->RememberState();
        exposure->m_fGlobalWeight = weight;
        if (s->HasStateChanged(false) && MergeInRealTime(false))
            UpdateExposureDisplay(true, true, true);
    }
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
}

void CMergeController::SynExposureValueChanged(CExposure* exposure, float value)
{
    CExposureSeries* s = m_Host.Series();
    // A stored NaN never blocks a new value; a non-finite new value is never applied
    // (the re-exposure curve would turn it into undefined pixel values).
    if (exposure && s && !(value == exposure->m_fExposureValue) && std::isfinite(value)) {
        const bool realTime = m_Host.RealTime();
        bool computed = false;
        s->RememberState();
        {
            HDRProgressThread progress(2, m_Host.ProgressDelay());
            if (exposure->m_bSynthetic) {
                // Without a master there is nothing to expose it from.
                if (s->m_pMaster)
                    exposure->Synthetic(s->m_pMaster, value);
            } else {
                // A photo without a valid value is taken as unchanged (0.5) rather than
                // re-exposed from a NaN.
                if (!std::isfinite(exposure->m_fExposureValue))
                    exposure->m_fExposureValue = 0.5f;
                exposure->ReExpose(value);
                if (exposure == s->m_pMaster)
                    s->UpdateSynthetics();
            }
            if (realTime)
                computed = s->HDR(false, true);
        }
        if (!realTime || computed)
            UpdateExposureDisplay(true, true, true);
        if (m_Host.SelectedExposure())
            m_Host.UpdateHistograms();
        if (!realTime)
            m_Host.SetRefreshEnabled(true);
    }
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
}

void CMergeController::SyntheticExposure(CExposure* exposure)
{
    if (CExposureSeries* s = m_Host.Series(); exposure && s) {
        const int before = s->m_vecExposures.size();
        const bool backToPhoto = exposure->m_bSynthetic && !exposure->m_strFileName.isEmpty();
        {
            HDRProgressThread progress(backToPhoto ? m_Host.ReturnToPhotoCategories() : 1,
                                       backToPhoto ? 0 : m_Host.ProgressDelay());
            s->AddSynthetic(exposure, -1.0f, true, true);
            // A photo that could not be read again was removed (and deleted) by the series.
            if (backToPhoto && s->Exists(exposure)) {
                s->AlignAndOptimizeFromDialog(exposure, true);
                s->HDR(false, true);
            }
        }
        const bool sameCount = s->m_vecExposures.size() == before;
        UpdateExposureDisplay(sameCount, true, false);
        if (!m_Host.RealTime() && !sameCount)
            m_Host.SetRefreshEnabled(true);
    }
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
}

void CMergeController::DeleteExposure(CExposure* exposure)
{
    if (CExposureSeries* s = m_Host.Series(); exposure && s) {
        {
            HDRProgressThread progress(1, m_Host.ProgressDelay());
            s->Remove(exposure, true, false);
        }
        UpdateExposureDisplay(false, true, false);
        m_Host.SetRefreshEnabled(false);
    }
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
}

void CMergeController::DisplayExposure(CExposure* exposure, bool colour)
{
    if (exposure) {
        if (exposure == m_Host.SelectedExposure() && m_Host.ShowExposureColour() == colour) {
            ShowResultImage();
        } else {
            m_Host.ShowPixmap(colour ? exposure->CreatePixmap(-1, -1) : exposure->CreatePixmapFromWeightmap(-1, -1));
            m_Host.RedrawHistogramFor(exposure);
            m_Host.SetSelectedExposure(exposure);
            m_Host.SetShowExposureColour(colour);
            m_Host.ShowExif(exposure);
        }
    }
    m_Host.SwitchLayout(IMergeHost::eExposureEditing);
}

void CMergeController::DisplayExposureColour(CExposure* exposure) { DisplayExposure(exposure, true); }

void CMergeController::DisplayExposureWeightmap(CExposure* exposure) { DisplayExposure(exposure, false); }

} // namespace Merge
