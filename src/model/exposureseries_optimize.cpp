// Exposure optimisation: the latitude optimisation spreads the average
// luminances of the series' photos over its luminance range along a power
// curve (widening a range narrower than 0.1 first), re-exposing each photo in
// a job of the pool; the black/white-point optimisation equalises every
// exposure's histogram and rebuilds its preview.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "pipeline/loadingservices.h"
#include "pipeline/openclmanager.h"

namespace {

QString Text(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// Both loops of the latitude run filter with this test, so the count n from the first and the
// running index k of the second cover the same photos.
bool Usable(const CExposure* e) { return !e->m_bSynthetic && e->m_pusPreviewBuffer; }

} // namespace

// Runs in two passes: the first measures the luminance range and counts the usable photos, the
// second gives each of them a target in that range and queues a job for it. The pixels are handed
// over for rewriting in place, so a second run starts from the results of the first.
void CExposureSeries::OptimizeLatitudeExpose()
{
    // The diagnostic output is off for the run and given back as it was.
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    const double t0 = MP_UI_GetActualTime();
    ImageLoading::OpenCategory(7);
    ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float e = MP_UI_GetLatitudeOptimizeExponent();
    std::printf("%s\nOptimizeLatitude -> Exponent: %f\n", std::string(61, '_').c_str(), e);
    ImageLoading::AddMessage(7, Text("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    ImageLoading::AddMessage(7, Text("Belichtungen werden ermittelt"), 0);
    const int count = int(m_vecExposures.size());
    const float pw = float(m_uiPreviewWidth), ph = float(m_uiPreviewHeight);
    // Starting with the bounds crossed lets the first measured photo set both. With no usable
    // photo they stay at 1 and 0, which the powers below leave as they are, and n = 0 then skips
    // the re-exposure.
    float lo = 1.0f, hi = 0.0f;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CExposure* x = m_vecExposures[i];
        if (Usable(x)) {
            const float a = MP_UI_GetAverageLuminanceFull(x->m_pusPreviewBuffer, pw, ph);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
            ++n;
        }
        ImageLoading::AddProgress(7, float(i + 1) * 0.1f / float(count));
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", n, lo, hi);
    // For values between 0 and 1 a power above 1 lowers and a power below 1 raises, so the bounds
    // move apart: 0.40 and 0.45 become about 0.22 and 0.62.
    if (hi - lo < 0.1f) {
        lo = float(std::pow(double(lo), 1.6666666));
        hi = float(std::pow(double(hi), 0.6));
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", lo, hi);
    }
    // More than two photos are needed, which also keeps the divisor n - 1 below above zero.
    // Otherwise the run changes no pixels but still reports completion.
    if (n > 2 && MP_UpdateBuffer(size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 6)) {
        auto pool = std::make_unique<CAlignmentScheduler>(
            MP_UI_getPossibleThreadsFromMemorySize(m_uiPreviewWidth, m_uiPreviewHeight, 7));
        // Position among the usable photos in list order, not rank by brightness: the first is
        // sent to lo and the last to hi, so the order of m_vecExposures decides the outcome.
        int k = 0;
        for (int i = 0; i < count; ++i) {
            CExposure* x = m_vecExposures[i];
            if (Usable(x)) {
                const float a = MP_UI_GetAverageLuminanceFull(x->m_pusPreviewBuffer, pw, ph);
                if (lo <= a && a <= hi) {
                    // With lo 0.2, hi 0.8 and n = 4, exponent 1 gives the targets 0.2, 0.4, 0.6
                    // and 0.8; exponent 2 gives 0.2, 0.27, 0.47 and 0.8, crowding the middle
                    // photos towards the dark end.
                    const float target =
                        lo + (hi - lo) * float(std::pow(double(k) / double(n - 1), double(e)));
                    std::printf("%s: %6.4f dlum: %6.4f\n", x->m_strFileName.toUtf8().constData(), a, target);
                    CAlignmentThread* job = pool->Enqueue(eOPTIMIZE_EXPOSE);
                    job->m_pExposure = x;
                    job->m_iWidth = int(m_uiWidth);
                    job->m_iHeight = int(m_uiHeight);
                    job->m_iArg1 = int(m_uiPreviewWidth);
                    job->m_iArg2 = int(m_uiPreviewHeight);
                    // Source and target are the same buffer, for the full image here and for the
                    // preview below, so both sizes get the same change from a to target.
                    job->m_pSource = job->m_pTarget = x->m_pusBuffer;
                    job->m_pAux1 = job->m_pAux2 = x->m_pusPreviewBuffer;
                    job->m_fArg5 = a;
                    job->m_fArg6 = target;
                }
                // Counted outside the range test: a photo that is passed over still uses up its
                // slot, and the targets of the later ones don't shift.
                ++k;
            }
            ImageLoading::AddProgress(7, float(i + 1) * 0.7f / float(count) + 0.1f);
        }
        pool->Process();
    }
    ImageLoading::AddMessage(7, Text("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_UI_CalcTimeDifference(t0));
    MP_UI_SetShowExecuteKernelOutput(output);
}

// Unlike the latitude run this takes synthetic exposures too; a full-size buffer is the only
// condition. The image is equalised in place, one exposure after the other.
void CExposureSeries::OptimizeBWPoint()
{
    const double t0 = MP_UI_GetActualTime();
    for (CExposure* x : m_vecExposures) {
        if (!x->m_pusBuffer)
            continue;
        // A fresh, zeroed block for each exposure, so no kernel value is carried over from the one
        // before.
        auto P = std::make_unique<MP_Params>();
        std::memset(P.get(), 0, sizeof(MP_Params));
        MP_UI_GetLuminanzConvRGB(&P->lumr, &P->lumg, &P->lumb);
        P->previewscalingfactor = 1.0f;
        P->kernel_exponent = MP_UI_GetKernelExponent();
        P->loopstep = MP_UI_GetLoopstep();
        // Measured on the full-size image before the kernel overwrites it, since the kernel gets
        // these limits as parameters.
        MP_UI_GetMinMaxLuminance(x->m_pusBuffer, float(m_uiWidth), float(m_uiHeight), &P->lummin, &P->lummax);
        MP_value(P.get(), HistogramEqualizeRows::Strength) = 0.5f;
        MP_row(P.get(), HistogramEqualizeRows::Layer)[0] = 0.0f;
        MP_row(P.get(), HistogramEqualizeRows::Layer)[1] = 100.0f;
        float* b = reinterpret_cast<float*>(x->m_pusBuffer);
        // Called by name through the dispatcher so that the recorder sees it.
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelHistogramEqualize", m_uiWidth, m_uiHeight, b, b, 6, 6,
                                                    P.get(), -1, 0.0f, 0.0f, true, true);
        // The preview is scaled down from the equalised full image instead of being equalised
        // itself, so the two sizes can't drift apart.
        if (x->m_pusPreviewBuffer)
            MP_MT_zoomPreviewPicture(x->m_pusBuffer, x->m_pusPreviewBuffer, float(m_uiPreviewWidth),
                                     float(m_uiPreviewHeight), float(m_uiPreviewWidth), float(m_uiWidth),
                                     float(m_uiHeight), 0.0f, 0.0f, float(m_uiWidth), float(m_uiHeight));
    }
    std::printf("%11.4f ms OptimizeBWPoint\n", MP_UI_CalcTimeDifference(t0));
}
