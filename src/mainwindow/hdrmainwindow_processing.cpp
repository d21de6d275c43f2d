// HDRMainWindow, processing part: re-running the current preset after an edit,
// the refresh, real-time and preview-resolution switches, the switch to the
// post-processing view, and the getters that hand the current image buffers and
// pictures to other parts of the program. Choosing a preset tile and the
// thumbnail runs are in hdrmainwindow_presets.cpp.
//
// The working resolution is the series' preview size while the preview flag is
// on, else its full size. With real-time mode off an edit only lights the
// refresh button; the refresh runs the preset with the recompute request set.
// A result buffer is handed out only with the size it really has: after a new
// document or a resolution switch the shared buffer may still hold an earlier
// picture, which must never be read at the new size.
#include "mainwindow/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/pending/pending.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"

#include <QAction>

namespace {

bool PreviewFlag()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bPreviewBuffer : true;
}

void SetRealTimeFlag(bool on)
{
    if (COptions* o = COptions::getInstancePtr())
        o->m_bRealTime = on;
}

bool Usable(int width, int height) { return width > 0 && height > 0; }

void Report(int* width, int* height, int w, int h)
{
    if (width)
        *width = w;
    if (height)
        *height = h;
}

} // namespace

CExposureSeries* HDRMainWindow::CurrentSeries() const
{
    return m_pExposureSeries ? m_pExposureSeries : g_pExposureSeries;
}

CPostProcessing* HDRMainWindow::CurrentPreset() const
{
    if (m_pCurrentPostProcessing)
        return m_pCurrentPostProcessing;
    return m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->CurrentPostProcessing() : nullptr;
}

// ---- Buffers and pictures -------------------------------------------------------------

unsigned short* HDRMainWindow::SeriesBuffer(bool preview, int* width, int* height) const
{
    int w = 0, h = 0;
    unsigned short* buffer = nullptr;
    if (const CExposureSeries* s = CurrentSeries()) {
        w = int(preview ? s->m_uiPreviewWidth : s->m_uiWidth);
        h = int(preview ? s->m_uiPreviewHeight : s->m_uiHeight);
        buffer = preview ? s->m_pusPreviewBuffer : s->m_pusBuffer;
        // A single photo before its first merge: the master is the merged image.
        if (!buffer && s->m_pMaster)
            buffer = preview ? s->m_pMaster->m_pusPreviewBuffer : s->m_pMaster->m_pusBuffer;
        if (!Usable(w, h))
            buffer = nullptr;
    }
    if (!buffer)
        w = h = 0;
    Report(width, height, w, h);
    return buffer;
}

unsigned short* HDRMainWindow::WorkingBuffer(int* width, int* height) const
{
    return SeriesBuffer(PreviewFlag(), width, height);
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) { return WorkingBuffer(width, height); }

unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height)
{
    const CExposureSeries* s = CurrentSeries();
    const CExposure* m = s ? s->m_pMaster : nullptr;
    unsigned short* buffer = nullptr;
    int w = 0, h = 0;
    if (m) {
        const bool preview = PreviewFlag();
        buffer = preview ? m->m_pusPreviewBuffer : m->m_pusBuffer;
        // The master's own size: it equals the series' working size whenever both are consistent.
        w = int(preview ? m->m_uiPreviewWidth : m->m_uiWidth);
        h = int(preview ? m->m_uiPreviewHeight : m->m_uiHeight);
        if (!buffer || !Usable(w, h)) {
            buffer = nullptr;
            w = h = 0;
        }
    }
    Report(width, height, w, h);
    return buffer;
}

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height)
{
    int w = 0, h = 0;
    WorkingBuffer(&w, &h);
    const bool postView = !MergeViewActive() && m_pCurrentPostProcessing;
    const bool fits = postView && Usable(w, h) && CPostProcessing::GetBuffer()
                      && CPostProcessing::GetBufferSize() == QSize(w, h);
    Report(width, height, fits ? w : 0, fits ? h : 0);
    return fits ? CPostProcessing::GetBuffer() : nullptr;
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height)
{
    // The post-processing view shows the preset's result once a run at the working
    // size has filled the shared buffer; until then the merged image is the result.
    if (unsigned short* pp = GetActualPPBuffer(width, height))
        return pp;
    return WorkingBuffer(width, height);
}

QPixmap HDRMainWindow::GetSourceImage()
{
    int w = 0, h = 0;
    const unsigned short* buffer = GetActualMasterBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage()
{
    QPixmap pixmap;
    int w = 0, h = 0;
    if (postProcessingAct && postProcessingAct->isChecked()) {
        const unsigned short* buffer = GetActualPPBuffer(&w, &h);
        CreatePixmap(pixmap, buffer, w, h);
    } else if (m_pSelectedExposure) {
        pixmap = m_bShowExposureColour ? m_pSelectedExposure->CreatePixmap(-1, -1)
                                       : m_pSelectedExposure->CreatePixmapFromWeightmap(-1, -1);
    } else if (g_pExposureSeries) {
        const unsigned short* buffer = GetActualHDRBuffer(&w, &h);
        CreatePixmap(pixmap, buffer, w, h);
    }
    return pixmap;
}

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    pixmap = IExposure::CreatePixmap(buffer, unsigned(width), unsigned(height), unsigned(width), unsigned(height));
}

// ---- Re-running the current preset ----------------------------------------------------

void HDRMainWindow::updateCurrentPostProcessing()
{
    HDRPresetTimerStopHelper guard;
    CPostProcessing* preset = m_pCurrentPostProcessing;
    CExposureSeries* series = CurrentSeries();
    int w = 0, h = 0;
    unsigned short* buffer = WorkingBuffer(&w, &h);
    if (!preset || !series || !buffer || !m_pImagePreview)
        return;
    updateDockWidgets(ePostProcessing);
    HDRPresetGroupBox* tile = m_pPresetsDockWidget ? m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;

    if (!RealTimeOn()) {
        // Nothing is computed: the lit refresh button says the picture is out of date.
        m_pImagePreview->SetRefreshButtonEnabled(true);
        if (tile && !preset->m_bKeepPresetTile)
            EnablePresetTileButtons(tile);
        return;
    }

    const bool pending = preset->m_bUpdateNeeded || preset->m_bRefreshPending;
    if (MP_UI_GetAnimMode() == 0 && tile && pending) {
        RunPresetThumbnail(preset, tile, buffer, w, h);
        if (preset->m_bUpdateNeeded && !preset->m_bKeepPresetTile)
            EnablePresetTileButtons(tile);
    }
    if (preset->m_bUpdateNeeded || preset->m_bRefreshPending) {
        HDRProgressThread progress(1, getProgressThreadDelay());
        OpenPresetProgress();
        preset->SetAccordingExposureSeries(series);
        if (CPostProcessing::InitBuffer(buffer, QSize(w, h), QSize(w, h), false))
            preset->Process(series->m_uiWidth, series->m_uiHeight, false);
        ShowPresetResult(false);
        progress.Quit();
    }

    UpdateCompareWindow();
    RedrawRadar();
    if (m_pGeometryPainter)
        m_pGeometryPainter->Refresh();
    preset->m_bKeepPresetTile = false;
}

void HDRMainWindow::RecomputeCurrentPreset()
{
    // The chain is unchanged but its picture is not: the request makes the run happen.
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (preset)
        preset->m_bRefreshPending = true;
    updateCurrentPostProcessing();
    if (preset)
        preset->m_bRefreshPending = false;
}

// ---- The preview's switches ------------------------------------------------------------

void HDRMainWindow::refreshClicked()
{
    if (MergeViewActive()) {
        CExposureSeries* s = CurrentSeries();
        if (s && !s->m_vecExposures.isEmpty() && m_pImagePreview && m_pImagePreview->GetRefreshButtonEnabled()) {
            {
                HDRProgressThread progress(1, getProgressThreadDelay());
                s->HDR(false, true);
                progress.Quit();
            }
            updateExposureDisplay(true, true, true);
        }
    } else {
        // The refresh computes as real-time mode would, once, with the request set.
        struct RestoreRealTime {
            bool saved = RealTimeOn();
            ~RestoreRealTime() { SetRealTimeFlag(saved); }
        } restore;
        SetRealTimeFlag(true);
        RecomputeCurrentPreset();
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    SetRealTimeFlag(bEnabled);
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    HDRPresetTimerStopHelper guard;
    if (COptions* o = COptions::getInstancePtr())
        o->m_bPreviewBuffer = bEnabled;
    CExposureSeries* s = CurrentSeries();
    if (!s || s->m_vecExposures.isEmpty())
        return;
    CPostProcessing* preset = m_pCurrentPostProcessing;
    const bool postView = preset && !MergeViewActive();
    {
        HDRProgressThread progress(postView ? 2 : 1, getProgressThreadDelay());
        s->HasStateChanged(true);
        s->HDR(false, true);
        if (postView) {
            OpenPresetProgress();
            int w = 0, h = 0;
            if (unsigned short* buffer = WorkingBuffer(&w, &h)) {
                preset->SetAccordingExposureSeries(s);
                if (CPostProcessing::InitBuffer(buffer, QSize(w, h), QSize(w, h), false))
                    preset->Process(s->m_uiWidth, s->m_uiHeight, false);
            }
            UpdateCompareWindow();
            RedrawRadar();
        }
        progress.Quit();
    }
    if (postView)
        ShowPresetResult(false);
    else
        updateExposureDisplay(true, true, true);
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
}

// ---- The post-processing view ---------------------------------------------------------

void HDRMainWindow::postProcessing()
{
    // The action cannot be switched off by clicking it: it only shows the presets layout.
    if (postProcessingAct && sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        updateDockWidgets(ePresets);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetDisplayGammaHDRMode(0);
    const bool heatmap = MP_UI_GetHeatmapMode() != 0;
    if (!RealTimeOn() && MergeViewActive())
        refreshClicked();
    CExposureSeries* s = CurrentSeries();
    if (heatmap && s) {
        bool computed = false;
        {
            HDRProgressThread progress(1, getProgressThreadDelay());
            s->HasStateChanged(true);
            computed = s->HDR(true, false);
            progress.Quit();
        }
        if (computed)
            updateExposureDisplay(false, true, false);
    }

    HDRProgressThread progress(1, getProgressThreadDelay());
    OpenPresetProgress();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (m_pExifDock && s)
        m_pExifDock->UpdateExif(s->m_pMaster);
    updateDockWidgets(ePresets);
    UpdateCompareWindow();
    RedrawRadar();
    progress.Quit();
}
