// HDRMainWindow, merge part: creating the series and handing it the HDR
// operator's settings, merging again after an operator, de-ghosting or geometry
// change, and showing the merged image (or the selected exposure) with the
// document actions. The exposure dock's edits are in hdrmainwindow_exposures.cpp.
//
// Everything runs on the GUI thread. Each merge runs inside a progress scope
// that ends with the merge, so no path leaves a progress window open. While the
// exposure dock is hidden the user looks at the post-processing view: a new
// merge there is followed by a run of the current preset and new thumbnails.
#include "mainwindow/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/pending/pending.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrslider.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>

bool HDRMainWindow::MergeViewActive() const { return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible(); }

bool HDRMainWindow::RealTimeOn()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}

bool HDRMainWindow::MergeUnderProgress(bool force)
{
    if (!m_pExposureSeries)
        return false;
    HDRProgressThread progress(1, getProgressThreadDelay());
    return m_pExposureSeries->HDR(force, true);
}

void HDRMainWindow::ShowPixmapInPreview(const QPixmap& pixmap)
{
    if (m_pImagePreview && !pixmap.isNull())
        m_pImagePreview->SetPixmap(pixmap);
}

void HDRMainWindow::RedrawHistogramFor(IExposure* image)
{
    if (!m_pHistogramDock || !image)
        return;
    const QSize area = m_pHistogramDock->m_pPicture->size();
    updateHistogramDisplay(image, false, area.width(), area.height(), true);
}

void HDRMainWindow::ContinueInPostProcessingView()
{
    RecomputeCurrentPreset();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

// ---- Series and operator ------------------------------------------------------

bool HDRMainWindow::prepareExposureSeries()
{
    bool confirmed = true;
    if (!m_pExposureSeries) {
        if (MP_UI_GetRawDevOnLoadMode() == 1 && m_pRAWDevelopmentWindow
            && m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked()) {
            rawDevelopment();
            confirmed = m_pRAWDevelopmentWindow->m_bConfirmed;
        }
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        // Made even when the window was cancelled: the caller decides what follows.
        m_pExposureSeries = new CExposureSeries();
    }
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strKernelName = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_fParameters[0][0]);
    }
    return confirmed;
}

void HDRMainWindow::UpdateHDRForced(bool updateDisplay)
{
    if (!m_pExposureSeries)
        return;
    MergeUnderProgress(true);
    if (updateDisplay) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eExposureEditing);
    }
}

void HDRMainWindow::operatorUpdated()
{
    CExposureSeries* s = m_pExposureSeries;
    if (!s)
        return;
    s->RememberState();
    prepareExposureSeries();
    if (s->HasStateChanged(false)) {
        if (RealTimeOn()) {
            // A weight map stays on screen; a colour exposure gives way to the merge.
            if (MergeUnderProgress(false))
                updateExposureDisplay(!m_bShowExposureColour, true, true);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    updateDockWidgets(eHDROperator);
}

void HDRMainWindow::operatorUpdatedForced()
{
    CExposureSeries* s = m_pExposureSeries;
    if (!s)
        return;
    s->RememberState();
    prepareExposureSeries();
    if (RealTimeOn()) {
        if (MergeUnderProgress(true))
            updateExposureDisplay(!m_bShowExposureColour, true, true);
    } else {
        // What changed may lie outside the remembered state (painted weights): without
        // the snapshot the refresh button's merge computes for certain.
        s->HasStateChanged(true);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    updateDockWidgets(eHDROperator);
}

void HDRMainWindow::DeGhostHDROnly()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool update)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearManualWeightmaps();
    if (update)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool update)
{
    if (!m_pExposureSeries)
        return;
    const float sharpness = g_pRAWDevelopment ? g_pRAWDevelopment->m_pDeGhostSlider->GetValueF() : 0.5f;
    {
        HDRProgressThread progress(1, 0);
        m_pExposureSeries->ClearManualWeightmaps();
        m_pExposureSeries->CalcDeGhostWeights(sharpness);
    }
    if (update)
        operatorUpdatedForced();
}

// ---- The preview's buttons ------------------------------------------------------

void HDRMainWindow::showHeatmapClicked()
{
    CExposureSeries* s = m_pExposureSeries;
    if (!s)
        return;
    HDRProgressThread progress(1, getProgressThreadDelay() / 2);
    s->HasStateChanged(true);
    s->HDR(false, true);
    updateExposureDisplay(true, MergeViewActive() || (showFullscreenAct && showFullscreenAct->isChecked()), true);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    const bool mergeView = MergeViewActive();
    updateExposureDisplay(true, mergeView, false);
    if (!mergeView)
        ContinueInPostProcessingView();
}

void HDRMainWindow::geometryClicked()
{
    CExposureSeries* s = m_pExposureSeries;
    if (!s)
        return;
    for (CCropWindow* crop : {m_pCropWindow, m_pCropWindowES})
        if (crop)
            crop->Reset();
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        s->HasStateChanged(true);
        s->HDR(true, false);
        s->SetDenoiseSourceValue();
    }
    const bool mergeView = MergeViewActive();
    updateExposureDisplay(true, mergeView, true);
    if (!mergeView)
        ContinueInPostProcessingView();
}

// ---- Display ------------------------------------------------------------------

void HDRMainWindow::showResultImage()
{
    if (CExposureSeries* s = m_pExposureSeries) {
        ShowPixmapInPreview(s->CreatePixmap(-1, -1));
        if (m_pExifDock)
            m_pExifDock->UpdateExif(s->m_pMaster);
        RedrawHistogramFor(s);
        m_pSelectedExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::updateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly)
{
    CExposureSeries* s = m_pExposureSeries;
    QAction* const actions[] = {saveResultImageAct, sendResultImageToLumetraAct, printResultImageAct,
                                sendResultImageToAct, postProcessingAct, showExifAct, showHistogramAct,
                                showHistogramMenuAct, showFullscreenAct};
    const bool loaded = s && !s->m_vecExposures.isEmpty();
    if (loaded) {
        // A selection that left the series is never drawn from.
        if (m_pSelectedExposure && !s->Exists(m_pSelectedExposure))
            m_pSelectedExposure = nullptr;
        if (!keepSelection || !m_pSelectedExposure) {
            if (updatePreview) {
                ShowPixmapInPreview(s->CreatePixmap(-1, -1));
                RedrawHistogramFor(s);
            }
            m_pSelectedExposure = nullptr;
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->resetLabelHighlights();
        } else if (m_bShowExposureColour) {
            if (updatePreview)
                ShowPixmapInPreview(m_pSelectedExposure->CreatePixmap(-1, -1));
        } else if (updatePreview) {
            ShowPixmapInPreview(m_pSelectedExposure->CreatePixmapFromWeightmap(-1, -1));
            RedrawHistogramFor(m_pSelectedExposure);
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(s, refreshOnly);
    } else {
        m_pSelectedExposure = nullptr;
        if (m_pImagePreview)
            m_pImagePreview->Clear();
        if (m_pExposureSeriesDock) {
            m_pExposureSeriesDock->UpdateDisplay(nullptr, refreshOnly);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        // While an image is loaded the icon is a live histogram.
        if (showHistogramAct)
            showHistogramAct->setIcon(QIcon::fromTheme("histogramm"));
    }
    for (QAction* a : actions)
        if (a)
            a->setEnabled(loaded);
}

void HDRMainWindow::editExposureLatitude()
{
    MP_UI_SetDisplayGammaHDRMode(1);
    updateExposureDisplay(false, true, false);
    if (!MergeViewActive())
        showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(eExposureEditing);
    UpdateCompareWindow();
}

void HDRMainWindow::editWeightMaps(bool)
{
    MP_UI_SetDisplayGammaHDRMode(1);
    updateExposureDisplay(false, true, false);
    UpdateCompareWindow();
}

void HDRMainWindow::weightSliderUpdated() { showResultImage(); }
