// Processing control: the getters of the current buffers and pictures, the
// preview's refresh, real-time and preview-resolution switches, and the switch to
// the post-processing view. The re-run of the current preset after an edit is
// with the preset runs (processingcontroller_presets.cpp).
#include "mainwindow/shell/processingcontroller.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/subwindows.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

namespace Processing {

namespace {

// Without an options object this answers true, so the working size is then the preview size.
bool PreviewFlag()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bPreviewBuffer : true;
}

// Without an options object the write is dropped and RealTimeFlag() goes on answering true.
void SetRealTimeFlag(bool on)
{
    if (COptions* o = COptions::getInstancePtr())
        o->m_bRealTime = on;
}

bool Usable(int width, int height) { return width > 0 && height > 0; }

// Either pointer may be null, for callers that want only the buffer or one dimension.
void Report(int* width, int* height, int w, int h)
{
    if (width)
        *width = w;
    if (height)
        *height = h;
}

} // namespace

bool CProcessingController::RealTimeFlag()
{
    const COptions* o = COptions::getInstancePtr();
    return o ? o->m_bRealTime : true;
}

// The dock's preset counts only when the window shows none. The switches below ask the host
// directly instead, because for them a null preset means that no post-processing result is on
// screen.
CPostProcessing* CProcessingController::CurrentPreset() const
{
    if (CPostProcessing* preset = m_Host.CurrentPreset())
        return preset;
    return m_Host.DockPreset();
}

// ---- Buffers and pictures -------------------------------------------------------------

unsigned short* CProcessingController::SeriesBuffer(bool preview, int* width, int* height) const
{
    int w = 0, h = 0;
    unsigned short* buffer = nullptr;
    if (const CExposureSeries* s = CurrentSeries()) {
        // The size is taken from the series even when the master's buffer stands in below, so
        // master and series must agree in size at the chosen resolution.
        w = int(preview ? s->m_uiPreviewWidth : s->m_uiWidth);
        h = int(preview ? s->m_uiPreviewHeight : s->m_uiHeight);
        buffer = preview ? s->m_pusPreviewBuffer : s->m_pusBuffer;
        // A single photo before its first merge: the master is the merged image.
        if (!buffer && s->m_pMaster)
            buffer = preview ? s->m_pMaster->m_pusPreviewBuffer : s->m_pMaster->m_pusBuffer;
        if (!Usable(w, h))
            buffer = nullptr;
    }
    // A null buffer is reported as 0 x 0 and an empty size drops the buffer: a series of 600 x 0
    // yields null and 0 x 0. Callers may therefore test either one.
    if (!buffer)
        w = h = 0;
    Report(width, height, w, h);
    return buffer;
}

unsigned short* CProcessingController::WorkingBuffer(int* width, int* height) const
{
    return SeriesBuffer(PreviewFlag(), width, height);
}

unsigned short* CProcessingController::GetActualMasterBuffer(int* width, int* height) const
{
    return MasterBufferOf(CurrentSeries(), width, height);
}

// Static and open to a null series, so that a preset's run context can be filled without a
// controller object.
unsigned short* CProcessingController::MasterBufferOf(const CExposureSeries* s, int* width, int* height)
{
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

unsigned short* CProcessingController::GetActualPPBuffer(int* width, int* height) const
{
    int w = 0, h = 0;
    // Only the size matters here. Without a merged image it is 0 x 0, which fails the test below.
    WorkingBuffer(&w, &h);
    const bool postView = !m_Host.MergeViewActive() && m_Host.CurrentPreset();
    // The shared buffer outlives a resolution switch. If it still holds 6000 x 4000 while the
    // working size is 1500 x 1000, the caller gets null and 0 x 0 instead of reading the wrong row
    // length.
    const bool fits = postView && Usable(w, h) && CPostProcessing::GetBuffer()
                      && CPostProcessing::GetBufferSize() == QSize(w, h);
    Report(width, height, fits ? w : 0, fits ? h : 0);
    return fits ? CPostProcessing::GetBuffer() : nullptr;
}

unsigned short* CProcessingController::GetActualResultBuffer(int* width, int* height) const
{
    // The post-processing view shows the preset's result once a run at the working
    // size has filled the shared buffer; until then the merged image is the result.
    if (unsigned short* pp = GetActualPPBuffer(width, height))
        return pp;
    // The failed attempt above has already written 0 x 0 to the caller's variables; this call
    // overwrites both.
    return WorkingBuffer(width, height);
}

QPixmap CProcessingController::GetSourceImage() const
{
    int w = 0, h = 0;
    const unsigned short* buffer = GetActualMasterBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QPixmap CProcessingController::GetResultImage() const
{
    QPixmap pixmap;
    int w = 0, h = 0;
    // The checked action wins over a selected exposure. If the preset has no result at the working
    // size the pixmap stays null; unlike GetActualResultBuffer, this branch does not fall back to
    // the merged image.
    if (m_Host.PostProcessingActionChecked()) {
        const unsigned short* buffer = GetActualPPBuffer(&w, &h);
        CreatePixmap(pixmap, buffer, w, h);
    } else if (CExposure* selected = m_Host.SelectedExposure()) {
        pixmap = m_Host.ShowExposureColour() ? selected->CreatePixmap(-1, -1)
                                             : selected->CreatePixmapFromWeightmap(-1, -1);
    } else if (g_pExposureSeries) {
        const unsigned short* buffer = GetActualHDRBuffer(&w, &h);
        CreatePixmap(pixmap, buffer, w, h);
    }
    return pixmap;
}

void CProcessingController::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    // The check above also keeps a negative size from wrapping to a huge unsigned value here.
    pixmap = IExposure::CreatePixmap(buffer, unsigned(width), unsigned(height), unsigned(width), unsigned(height));
}

// ---- The preview's switches ------------------------------------------------------------

void CProcessingController::RefreshClicked()
{
    if (m_Host.MergeViewActive()) {
        CExposureSeries* s = CurrentSeries();
        if (s && !s->m_vecExposures.isEmpty() && m_Host.HasPreview() && m_Host.RefreshEnabled()) {
            {
                HDRProgressThread progress(1, m_Host.ProgressDelay());
                s->HDR(false, true);
                progress.Quit();
            }
            m_Host.UpdateExposureDisplay(true, true, true);
        }
    } else {
        // The refresh computes as real-time mode would, once, with the request set.
        struct RestoreRealTime {
            // The flag is saved when `restore` is constructed, before it is forced on, and put
            // back on leaving the branch, even through an exception.
            bool saved = RealTimeFlag();
            ~RestoreRealTime() { SetRealTimeFlag(saved); }
        } restore;
        // With the flag off, UpdateCurrentPostProcessing() would only light the refresh button and
        // return without computing.
        SetRealTimeFlag(true);
        RecomputeCurrentPreset();
    }
    m_Host.SetNextRefreshIgnore(false);
    m_Host.SetRefreshEnabled(false);
}

void CProcessingController::RealTimeModeToggled(bool enabled)
{
    // Stored before the refresh, which saves the flag and restores it afterwards: it then finds
    // true and leaves true.
    SetRealTimeFlag(enabled);
    if (enabled)
        RefreshClicked();
    else
        m_Host.SetRefreshEnabled(false);
}

void CProcessingController::PreviewModeToggled(bool enabled)
{
    HDRPresetTimerStopHelper guard;
    // Written before the series is looked at, so the choice is kept without images and the merge
    // and WorkingBuffer() below already see the new resolution.
    if (COptions* o = COptions::getInstancePtr())
        o->m_bPreviewBuffer = enabled;
    CExposureSeries* s = CurrentSeries();
    if (!s || s->m_vecExposures.isEmpty())
        return;
    CPostProcessing* preset = m_Host.CurrentPreset();
    const bool postView = preset && !m_Host.MergeViewActive();
    {
        // The post-processing view needs two steps, the merge and then the preset run on its
        // result; the merge view needs only the first.
        HDRProgressThread progress(postView ? 2 : 1, m_Host.ProgressDelay());
        s->HasStateChanged(true);
        s->HDR(false, true);
        if (postView) {
            OpenPresetProgress();
            int w = 0, h = 0;
            // Fetched after the merge, since the flag now selects another buffer and size. Source
            // and target size are equal, so the preset runs on the unscaled image.
            if (const unsigned short* buffer = WorkingBuffer(&w, &h))
                RunPreset(*preset, *s, buffer, w, h, QSize(w, h), false);
            m_Host.UpdateCompareWindow();
            m_Host.RedrawRadar();
        }
        progress.Quit();
    }
    if (postView)
        ShowPresetResult(false);
    else
        m_Host.UpdateExposureDisplay(true, true, true);
    m_Host.SetRefreshEnabled(false);
    m_Host.PreviewActualSize();
    m_Host.UpdateHDRContrastLabel();
}

// ---- The post-processing view ---------------------------------------------------------

void CProcessingController::PostProcessing(bool fromAction)
{
    // The action cannot be switched off by clicking it: it only shows the presets layout.
    if (fromAction && !m_Host.PostProcessingActionChecked()) {
        // A click on the checked action has just unchecked it, so the check is set again and
        // nothing is computed.
        m_Host.ShowLayout(IProcessingHost::eLayoutPresets);
        m_Host.SetPostProcessingActionChecked(true);
        return;
    }
    MP_UI_SetDisplayGammaHDRMode(0);
    const bool heatmap = MP_UI_GetHeatmapMode() != 0;
    // Must come before the layout changes: RefreshClicked() chooses by the active view and would
    // re-run the preset instead of merging once the merge view is gone.
    if (!RealTimeFlag() && m_Host.MergeViewActive())
        RefreshClicked();
    CExposureSeries* s = CurrentSeries();
    // With a heatmap mode on, the series goes through another merge before the previews are made,
    // and the display is updated only if that merge computed something.
    if (heatmap && s) {
        bool computed = false;
        {
            HDRProgressThread progress(1, m_Host.ProgressDelay());
            s->HasStateChanged(true);
            computed = s->HDR(true, false);
            progress.Quit();
        }
        if (computed)
            m_Host.UpdateExposureDisplay(false, true, false);
    }

    // Opened after the merge's own progress scope has closed, and kept until the previews, layout
    // and tool windows are up to date.
    HDRProgressThread progress(1, m_Host.ProgressDelay());
    OpenPresetProgress();
    m_Host.CreateAllPreviews();
    m_Host.SetRefreshEnabled(false);
    // Without a series only the EXIF update is skipped; the view still switches.
    if (s)
        m_Host.UpdateExif(s->m_pMaster);
    m_Host.ShowLayout(IProcessingHost::eLayoutPresets);
    m_Host.UpdateCompareWindow();
    m_Host.RedrawRadar();
    progress.Quit();
}

} // namespace Processing
