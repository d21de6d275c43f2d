// Series geometry: rotations, flip, mirror and crop of every exposure at once
// (one job per exposure on the job pool), and the rebuilding of preview sizes
// and previews. The series' own result buffers are resized here but their
// content is stale until the next result computation.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "pipeline/openclmanager.h"

namespace SeriesOps {
namespace {

void PrintThreads(int threads)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", threads);
}

// One job of `type` per exposure, run and waited for.
void RunPerExposure(CExposureSeries& s, EAlignmentType type, const char* name, bool swapSizes)
{
    // Used by the turns, flip and mirror, which need no arguments beyond the exposure itself.
    const double t0 = MP_UI_GetActualTime();
    MP_ClearBuffer();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(s.m_uiWidth + 20, s.m_uiHeight + 20, 6);
    PrintThreads(threads);
    {
        // The inner block ends the pool's life before the series' sizes are changed.
        CAlignmentScheduler pool(threads);
        for (CExposure* e : s.m_vecExposures)
            pool.Enqueue(type)->m_pExposure = e;
        pool.Process();
    }
    // A quarter turn exchanges width and height. The series keeps its own copy of both sizes,
    // which must follow those of its exposures.
    if (swapSizes) {
        std::swap(s.m_uiWidth, s.m_uiHeight);
        std::swap(s.m_uiPreviewWidth, s.m_uiPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(t0), name);
}

// Frees *buffer and allocates `bytes` anew; false (null) when that fails.
bool Reallocate(unsigned short*& buffer, size_t bytes)
{
    // Freed before the new request, so that old and new never take up memory together; the old
    // content is lost even if the request fails.
    std::free(buffer);
    buffer = static_cast<unsigned short*>(std::malloc(bytes));
    return buffer != nullptr;
}

// Works out the preview size that suits the series' current full size, so callers must set the new
// width and height first.
void PreviewSizeOf(const CExposureSeries& s, unsigned& pw, unsigned& ph)
{
    float w = 0, h = 0;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, float(s.m_uiWidth), float(s.m_uiHeight), MP_UI_GetPreviewSize());
    pw = unsigned(w);
    ph = unsigned(h);
}

} // namespace

void RotateRight(CExposureSeries& s) { RunPerExposure(s, eROTATE_RIGHT, "RotateRight", true); }
void RotateLeft(CExposureSeries& s) { RunPerExposure(s, eROTATE_LEFT, "RotateLeft", true); }
void Flip(CExposureSeries& s) { RunPerExposure(s, eFLIP, "Flip", false); }
void Mirror(CExposureSeries& s) { RunPerExposure(s, eMIRROR, "Mirror", false); }

// Crops all exposures to the half-open rectangle x1,y1 to x2,y2. Returns 0 on success, -2 for an
// empty rectangle and MP_OUTOFMEMORY if a buffer could not be allocated.
int Resize(CExposureSeries& s, int x1, int y1, int x2, int y2, bool rescalePreview)
{
    // A rectangle reaching outside the image is clamped to it; an empty one changes nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    // Compared in 64 bits because the size is unsigned: a negative x2 would otherwise count as
    // very large. On an image 4000 wide, -10 to 5000 becomes 0 to 4000.
    x2 = int(std::min<int64_t>(x2, s.m_uiWidth));
    y2 = int(std::min<int64_t>(y2, s.m_uiHeight));
    // Tested before anything is touched, so the series is unchanged on this return.
    if (x2 <= x1 || y2 <= y1)
        return -2;
    const double t0 = MP_UI_GetActualTime();
    MP_ClearBuffer();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(s.m_uiWidth, s.m_uiHeight, 6);
    CAlignmentScheduler pool(threads);
    for (CExposure* e : s.m_vecExposures) {
        CAlignmentThread* job = pool.Enqueue(rescalePreview ? eCROP_EXPOSURE_RESCALE : eCROP_EXPOSURE);
        job->m_pExposure = e;
        job->m_iLeft = x1;
        job->m_iTop = y1;
        job->m_iRight = x2;
        job->m_iBottom = y2;
    }
    pool.Process();
    // Set only after the jobs are done; the buffer sizes and the preview size below are computed
    // from the new values.
    s.m_uiWidth = unsigned(x2 - x1);
    s.m_uiHeight = unsigned(y2 - y1);
    bool ok = true;
    // A borrowed result was cropped in place with the exposure that lent it.
    if (s.m_pusBuffer && !s.BorrowsFullBuffer())
        ok = Reallocate(s.m_pusBuffer, size_t(s.m_uiWidth) * s.m_uiHeight * 6) && ok;
    // The call stands before "&& ok" so that it is made even when an earlier allocation failed.
    ok = IExposure::EnsureDisplayBuffer(size_t(s.m_uiWidth) * s.m_uiHeight * 4) && ok;
    unsigned pw = 0, ph = 0;
    PreviewSizeOf(s, pw, ph);
    s.m_uiPreviewWidth = pw;
    s.m_uiPreviewHeight = ph;
    if (s.m_pusPreviewBuffer)
        ok = Reallocate(s.m_pusPreviewBuffer, size_t(pw) * ph * 6) && ok;
    pool.DestroyThreads();
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("CExposureSeries::Resize: %f ms\n", MP_UI_CalcTimeDifference(t0));
    // The exposures are already cropped and the sizes already new at this point; an error here
    // does not undo the crop.
    if (!ok) {
        IExposure::SendOutOfMemMessage();
        return MP_OUTOFMEMORY;
    }
    return 0;
}

// Renews the preview buffers of the exposures and of the series for the current preview size.
// Filling those of the exposures is left to RebuildExposurePreviews.
bool RecalcPreview(CExposureSeries& s)
{
    MP_ClearBuffer();
    bool ok = true;
    // A failure does not end the loop: every exposure gets its attempt, and the result is false if
    // one of them failed.
    for (CExposure* e : s.m_vecExposures)
        if (e)
            ok = e->RecalcPreview() && ok;
    unsigned pw = 0, ph = 0;
    PreviewSizeOf(s, pw, ph);
    s.m_uiPreviewWidth = pw;
    s.m_uiPreviewHeight = ph;
    if (s.m_pusPreviewBuffer && !Reallocate(s.m_pusPreviewBuffer, size_t(pw) * ph * 6)) {
        IExposure::SendOutOfMemMessage();
        ok = false;
    }
    return ok;
}

// Brings the previews to a changed preview size, and does nothing when the size is the same or an
// exposure has no pixels.
void RecalcPreviewSeries(CExposureSeries& s)
{
    for (CExposure* e : s.m_vecExposures)
        if (!e || !e->m_pusBuffer)
            return;
    const unsigned oldW = s.m_uiPreviewWidth, oldH = s.m_uiPreviewHeight;
    // Saved and set again around the size calculation, so that this check leaves the scaling
    // factor as it was.
    const float scaling = MP_UI_GetPreviewScalingFactor();
    unsigned pw = 0, ph = 0;
    PreviewSizeOf(s, pw, ph);
    MP_UI_SetPreviewScalingFactor(scaling);
    if (pw == oldW && ph == oldH)
        return;
    std::printf(
        "_____________________________________________________________\nPreviews neu erzeugen: %u,%u -> %u,%u\n", oldW,
        oldH, pw, ph);
    if (!RecalcPreview(s))
        return; // the previews cannot be rebuilt into buffers that do not exist
    RebuildExposurePreviews(s);
}

// Computes synthetic exposures from the master, then rebuilds the preview of each exposure in the
// pool. The master must have its normal tones when this is called.
void RebuildExposurePreviews(CExposureSeries& s)
{
    const double t0 = MP_UI_GetActualTime();
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    unsigned short* master = nullptr;
    for (CExposure* e : s.m_vecExposures)
        if (e->m_bMaster)
            master = e->m_pusBuffer;
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(s.m_uiWidth, s.m_uiHeight, 0);
    PrintThreads(threads);
    CAlignmentScheduler pool(threads);
    for (CExposure* e : s.m_vecExposures) {
        // A synthetic exposure of another size is not recomputed, because master and target must
        // have the same number of pixels; its preview is rebuilt all the same.
        if (e->m_bSynthetic && master && e->m_uiWidth == s.m_uiWidth && e->m_uiHeight == s.m_uiHeight) {
            // The master counts as 0.5, and the synthetic image gets the tones of its own exposure
            // value.
            MP_value(p, ReExposePictureRows::Current) = 0.5f;
            MP_value(p, ReExposePictureRows::Target) = e->m_fExposureValue;
            OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", s.m_uiWidth, s.m_uiHeight,
                                                        reinterpret_cast<float*>(master),
                                                        reinterpret_cast<float*>(e->m_pusBuffer), 6, 6, &p, -1, 0.0f,
                                                        0.0f, true, true);
        }
        // Queued after the kernel call for the same exposure, so that the preview is made from the
        // new pixels.
        pool.Enqueue(eREBUILD_PREVIEW)->m_pExposure = e;
    }
    pool.Process();
    std::printf("%11.4f ms build Preview exposure\n", MP_UI_CalcTimeDifference(t0));
}

} // namespace SeriesOps
