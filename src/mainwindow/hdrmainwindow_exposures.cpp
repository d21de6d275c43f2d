// HDRMainWindow, the exposure dock's edits: switching an exposure on or off,
// its global weight and exposure value, turning it into a synthetic exposure or
// back into its photo, deleting it, and showing one exposure's colour image or
// weight map in the preview (a second click on the same thumbnail returns to the
// merged image). Every slot ends in the exposure-editing dock layout.
//
// An edit remembers the series' state first, so the merge that follows computes
// only when the edit changed what the result depends on. With real-time mode off
// nothing is merged: the lit refresh button says the picture is out of date.
#include "mainwindow/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "mainwindow/pending/pending.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "views/hdrimagepreview.h"

#include <QCheckBox>

#include <cmath>

namespace {

// Progress categories of turning a synthetic exposure back into its photo: the
// reload and merge, the alignment when it moves pixels, the optimisation and the
// de-ghosting, as the RAW development window has them switched on.
quint32 ReturnToPhotoCategories()
{
    const HDRRAWDevelopmentWindow* raw = g_pRAWDevelopment;
    if (!raw)
        return 2;
    const bool aligns = raw->m_pAlignmentGroupBox->isChecked()
                        && (raw->m_pAlignmentDisplacementCheckBox->isChecked()
                            || raw->m_pAlignmentDetailCheckBox->isChecked()
                            || raw->m_pAlignmentMicroDetailsCheckBox->isChecked());
    quint32 count = aligns ? 3 : 2;
    if (raw->m_pOptimizeGroupBox->isChecked())
        ++count;
    if (raw->m_pDeGhostGroupBox->isChecked())
        ++count;
    return count;
}

} // namespace

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure && m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        pExposure->m_bActive = bActive;
        if (RealTimeOn()) {
            if (MergeUnderProgress(false))
                updateExposureDisplay(false, true, false);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    updateDockWidgets(eExposureEditing);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (pExposure && m_pExposureSeries) {
        // A hand-set weight no longer matches a named weight preset.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        if (m_pExposureSeries->HasStateChanged(false)) {
            if (RealTimeOn()) {
                if (MergeUnderProgress(false))
                    updateExposureDisplay(true, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->SetRefreshButtonEnabled(true);
            }
        }
    }
    updateDockWidgets(eExposureEditing);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    CExposureSeries* s = m_pExposureSeries;
    // A stored NaN never blocks a new value; a non-finite new value is never applied
    // (the re-exposure curve would turn it into undefined pixel values).
    if (pExposure && s && !(fExposureValue == pExposure->m_fExposureValue) && std::isfinite(fExposureValue)) {
        const bool realTime = RealTimeOn();
        bool computed = false;
        s->RememberState();
        {
            HDRProgressThread progress(2, getProgressThreadDelay());
            if (pExposure->m_bSynthetic) {
                // Without a master there is nothing to expose it from.
                if (s->m_pMaster)
                    pExposure->Synthetic(s->m_pMaster, fExposureValue);
            } else {
                // A photo without a valid value is taken as unchanged (0.5) rather than
                // re-exposed from a NaN.
                if (!std::isfinite(pExposure->m_fExposureValue))
                    pExposure->m_fExposureValue = 0.5f;
                pExposure->ReExpose(fExposureValue);
                if (pExposure == s->m_pMaster)
                    s->UpdateSynthetics();
            }
            if (realTime)
                computed = s->HDR(false, true);
        }
        if (!realTime || computed)
            updateExposureDisplay(true, true, true);
        if (m_pSelectedExposure)
            updateHistogram();
        if (!realTime && m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eExposureEditing);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    CExposureSeries* s = m_pExposureSeries;
    if (pExposure && s) {
        const int before = s->m_vecExposures.size();
        const bool backToPhoto = pExposure->m_bSynthetic && !pExposure->m_strFileName.isEmpty();
        {
            HDRProgressThread progress(backToPhoto ? ReturnToPhotoCategories() : 1,
                                       backToPhoto ? 0 : getProgressThreadDelay());
            s->AddSynthetic(pExposure, -1.0f, true, true);
            // A photo that could not be read again was removed (and deleted) by the series.
            if (backToPhoto && s->Exists(pExposure)) {
                s->AlignAndOptimizeFromDialog(pExposure, true);
                s->HDR(false, true);
            }
        }
        const bool sameCount = s->m_vecExposures.size() == before;
        updateExposureDisplay(sameCount, true, false);
        if (!RealTimeOn() && !sameCount && m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eExposureEditing);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries) {
        {
            HDRProgressThread progress(1, getProgressThreadDelay());
            m_pExposureSeries->Remove(pExposure, true, false);
        }
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eExposureEditing);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (pExposure) {
        if (pExposure == m_pSelectedExposure && m_bShowExposureColour) {
            showResultImage();
        } else {
            ShowPixmapInPreview(pExposure->CreatePixmap(-1, -1));
            RedrawHistogramFor(pExposure);
            m_pSelectedExposure = pExposure;
            m_bShowExposureColour = true;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(eExposureEditing);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (pExposure) {
        if (pExposure == m_pSelectedExposure && !m_bShowExposureColour) {
            showResultImage();
        } else {
            ShowPixmapInPreview(pExposure->CreatePixmapFromWeightmap(-1, -1));
            RedrawHistogramFor(pExposure);
            m_pSelectedExposure = pExposure;
            m_bShowExposureColour = false;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(pExposure);
        }
    }
    updateDockWidgets(eExposureEditing);
}
