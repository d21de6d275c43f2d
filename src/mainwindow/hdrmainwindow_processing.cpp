// HDRMainWindow, processing part: re-running the current preset after an edit,
// the refresh, real-time and preview-resolution switches, and the getters that
// hand the current image buffers and pictures to other parts of the program.
//
// The working resolution is the series' preview size while the preview flag is
// on, else its full size. A result buffer is handed out only when it has the
// working size: after a new document or a resolution switch the shared buffer
// may still hold the previous picture, which must never be read at the new size.
#include "mainwindow/hdrmainwindow.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "mainwindow/standins.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include <QAction>

namespace {

bool PreviewFlag()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bPreviewBuffer : true;
}

bool RealTimeFlag()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}

} // namespace

CExposureSeries* HDRMainWindow::CurrentSeries() const { return m_pExposureSeries ? m_pExposureSeries : g_pExposureSeries; }

CPostProcessing* HDRMainWindow::CurrentPreset() const
{
    if (m_pCurrentPostProcessing)
        return m_pCurrentPostProcessing;
    return m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->CurrentPostProcessing() : nullptr;
}

unsigned short* HDRMainWindow::WorkingBuffer(int* width, int* height) const
{
    int w = 0, h = 0;
    unsigned short* buffer = nullptr;
    if (const CExposureSeries* s = CurrentSeries()) {
        const bool preview = PreviewFlag();
        w = int(preview ? s->m_uiPreviewWidth : s->m_uiWidth);
        h = int(preview ? s->m_uiPreviewHeight : s->m_uiHeight);
        buffer = preview ? s->m_pusPreviewBuffer : s->m_pusBuffer;
        // A single photo before its first merge: the master is the merged image.
        if (!buffer && s->m_pMaster) {
            buffer = preview ? s->m_pMaster->m_pusPreviewBuffer : s->m_pMaster->m_pusBuffer;
        }
        if (w <= 0 || h <= 0 || w == int(0xFFFFFFFFu) || h == int(0xFFFFFFFFu))
            buffer = nullptr;
    }
    if (!buffer)
        w = h = 0;
    if (width)
        *width = w;
    if (height)
        *height = h;
    return buffer;
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height) { return WorkingBuffer(width, height); }

unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height)
{
    int w = 0, h = 0;
    WorkingBuffer(&w, &h);
    const bool fits = w > 0 && CPostProcessing::GetBuffer() && CPostProcessing::GetBufferSize() == QSize(w, h);
    if (width)
        *width = fits ? w : 0;
    if (height)
        *height = fits ? h : 0;
    return fits ? CPostProcessing::GetBuffer() : nullptr;
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height)
{
    // The merge view shows the merged image; the post-processing view its result,
    // but only once a run at the working size has filled it.
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible())
        return WorkingBuffer(width, height);
    if (unsigned short* pp = GetActualPPBuffer(width, height))
        return pp;
    return WorkingBuffer(width, height);
}

QPixmap HDRMainWindow::GetSourceImage()
{
    const CExposureSeries* s = CurrentSeries();
    if (!s || !s->m_pMaster)
        return QPixmap();
    const CExposure* m = s->m_pMaster;
    const bool preview = PreviewFlag();
    const unsigned short* buffer = preview ? m->m_pusPreviewBuffer : m->m_pusBuffer;
    const unsigned w = preview ? m->m_uiPreviewWidth : m->m_uiWidth, h = preview ? m->m_uiPreviewHeight : m->m_uiHeight;
    return buffer ? IExposure::CreatePixmap(buffer, w, h, w, h) : QPixmap();
}

QPixmap HDRMainWindow::GetResultImage()
{
    int w = 0, h = 0;
    const unsigned short* buffer = GetActualResultBuffer(&w, &h);
    return buffer ? IExposure::CreatePixmap(buffer, unsigned(w), unsigned(h), unsigned(w), unsigned(h)) : QPixmap();
}

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    pixmap = IExposure::CreatePixmap(buffer, unsigned(width), unsigned(height), unsigned(width), unsigned(height));
}

bool HDRMainWindow::RunCurrentPreset()
{
    CPostProcessing* preset = CurrentPreset();
    CExposureSeries* series = CurrentSeries();
    int w = 0, h = 0;
    unsigned short* buffer = WorkingBuffer(&w, &h);
    if (!preset || !series || !buffer || !m_pImagePreview)
        return false;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(5, false);
        preset->SetAccordingExposureSeries(series);
        if (!CPostProcessing::InitBuffer(buffer, QSize(w, h), QSize(w, h), false)) {
            progress.Quit();
            return false;
        }
        preset->m_bUpdateNeeded = true;
        preset->Process(series->m_uiWidth, series->m_uiHeight, false);
        progress.Quit();
    }
    const QPixmap pixmap = CPostProcessing::CreatePixmap(true, false);
    if (!pixmap.isNull()) {
        m_pImagePreview->SetPixmap(pixmap);
        FitToScreenOnFirstCalculation();
    }
    return true;
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    if (!CurrentPreset() || !CurrentSeries() || !m_pImagePreview)
        return;
    if (!RealTimeFlag()) {
        // Nothing is computed: the lit refresh button says the picture is out of date.
        m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    RunCurrentPreset();
    if (m_pPostProcessingDockWidget)
        UpdateCompareWindow();
}

void HDRMainWindow::refreshClicked()
{
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
        CExposureSeries* s = CurrentSeries();
        if (s && !s->m_vecExposures.isEmpty() && m_pImagePreview && m_pImagePreview->GetRefreshButtonEnabled()) {
            HDRProgressThread progress(1, 0);
            s->HDR(false, true);
            progress.Quit();
        }
    } else {
        RunCurrentPreset();
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool enabled)
{
    if (COptions* o = COptions::getInstancePtr())
        o->m_bRealTime = enabled;
    if (enabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::previewModeToggled(bool enabled)
{
    if (COptions* o = COptions::getInstancePtr())
        o->m_bPreviewBuffer = enabled;
    CExposureSeries* s = CurrentSeries();
    if (!s || s->m_vecExposures.isEmpty())
        return;
    {
        HDRProgressThread progress(1, 0);
        s->HasStateChanged(true);
        s->HDR(false, true);
        progress.Quit();
    }
    const bool postView = CurrentPreset() && !(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible());
    if (postView)
        RunCurrentPreset();
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
}
