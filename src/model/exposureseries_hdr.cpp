// The series result: the image post-processing starts from. In this edition it
// is the master exposure: copied into the series' preview buffer and lightly
// sharpened (preview pass), and at full size the master's own buffer, borrowed
// (full pass, only while the preview option is off; the preview pass then makes
// no full-size buffer of its own); in the heat-map mode the false-colour
// luminance map of the exposures instead. Also the depth-map preparation.
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_curvetables.h"
#include "engine/MP_paramrows.h"
#include "engine/hdr/MP_fusion.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/mergerecord.h"
#include "model/seriesops.h"
#include "pipeline/loadingservices.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

namespace SeriesOps {
namespace {

constexpr int kCategory = 3;
double hdr_lasttime = 0.0;
std::atomic<float> g_deghostIntensity{0.5f};

QString Tr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

bool Diagnostics() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

struct PassImage {
    unsigned short* buffer = nullptr;
    float luminance = 0.0f;
};

void Sharpen(unsigned short* buffer, unsigned w, unsigned h, MP_Params& p)
{
    std::memset(p.p, 0, sizeof(p.p));
    MP_value(p, SharpenRows::Strength) = 0.4f;
    static const float curve[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0};
    std::memcpy(MP_row(p, SharpenRows::Mask), curve, sizeof(curve));
    MP_row(p, SharpenRows::Layer)[0] = 0.0f;
    MP_row(p, SharpenRows::Layer)[1] = 100.0f;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelSharpen", w, h, reinterpret_cast<float*>(buffer),
                                                reinterpret_cast<float*>(buffer), 6, 6, &p, -1, 0.0f, 0.0f, true,
                                                true);
}

// The preview result alone, zeroed; false (reported) when it cannot be had.
bool CreatePreviewResult(CExposureSeries& s)
{
    std::free(s.m_pusPreviewBuffer);
    s.m_pusPreviewBuffer = static_cast<unsigned short*>(
        std::calloc(size_t(s.m_uiPreviewWidth) * s.m_uiPreviewHeight, 6));
    if (!s.m_pusPreviewBuffer)
        IExposure::SendOutOfMemMessage();
    return s.m_pusPreviewBuffer != nullptr;
}

void OutOfMemory()
{
    Services::UserMessages()->Critical(QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                                       QCoreApplication::translate(
                                           "IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
}

// The heat-map display: the result becomes the false-colour luminance map of
// the active exposures, in 32 row bands on the job pool. `line` takes the
// timing line when diagnostics are on.
void HeatMap(const CExposureSeries& s, bool preview, bool last, unsigned short* result, char* line, size_t size)
{
    MP_UI_SetTime();
    const double start = MP_UI_GetActualTime();
    if (last)
        ImageLoading::AddMessage(kCategory, Tr("Erzeuge Luminanz-Karte"), ImageLoading::MSG_INFO, 0.94f);
    MP_HDR_DATA record;
    if (!FillMergeRecord(s, preview, record))
        return;
    record.result = result;
    if (preview)
        record.previewscalingfactor = MP_UI_GetPreviewScalingFactor();
    CAlignmentScheduler scheduler(32);
    int first = 0;
    for (int k = 1; k <= 32; ++k) {
        const int end = std::min(record.height, int(float(k) * float(record.height) / 32.0f));
        CAlignmentThread* job = scheduler.Enqueue(eLUMINANCE_MAP_BAND);
        job->m_pHDRData = &record;
        job->m_iRowStart = first;
        job->m_iRowEnd = end;
        first = end;
    }
    scheduler.Process();
    scheduler.DestroyThreads();
    if (Diagnostics()) {
        std::snprintf(line, size, "%11.4f ms Luminance Map", MP_UI_CalcTimeDifference(start));
        std::printf("%s\n", line);
    }
}

// One pass at preview (preview = true) or full size. False when the result
// buffer cannot be had.
bool Pass(CExposureSeries& s, bool preview, bool last, double t0)
{
    if (last)
        ImageLoading::AddMessage(kCategory, Tr("Berechne HDR-Bild"), ImageLoading::MSG_INFO, 0.0f);
    const double now = MP_UI_GetActualTime();
    if (Diagnostics()) {
        std::printf("_____________________________________________________________\n");
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", double(float(now - hdr_lasttime)),
                    (unsigned long long)MP_buffer_size);
    }
    hdr_lasttime = now;

    for (CExposure* e : s.m_vecExposures)
        if (e && e->m_bSynthetic && e->m_bSyntheticFromPreview != preview && e != s.m_pMaster)
            Synthetic(*e, s.m_pMaster, e->m_fExposureValue, preview);

    const unsigned w = preview ? s.m_uiPreviewWidth : s.m_uiWidth;
    const unsigned h = preview ? s.m_uiPreviewHeight : s.m_uiHeight;
    const float scaling = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    const CExposure* source = ChooseMergeSource(s);
    if (!source)
        return true; // nothing active: the previous result stays
    const unsigned short* image = preview ? source->m_pusPreviewBuffer : source->m_pusBuffer;
    const unsigned sw = preview ? source->m_uiPreviewWidth : source->m_uiWidth;
    const unsigned sh = preview ? source->m_uiPreviewHeight : source->m_uiHeight;
    // A source of another size than the series (or without pixels at this size) would
    // be read out of bounds: the pass keeps the previous result.
    if (!image || sw != w || sh != h)
        return true;

    // When a full pass follows, it borrows or fills the full-size result itself: a
    // full-size buffer made here would only be freed again.
    const bool fullPassFollows = preview && !last;
    if (!s.m_pusBuffer && !s.m_pusPreviewBuffer &&
        !(fullPassFollows ? CreatePreviewResult(s) : s.IExposure::CreateBuffer()))
        return false;
    // At full size the result is an exact copy of the source, so it borrows the
    // source's buffer instead of holding a second one; the heat map writes its own.
    if (!preview && MP_UI_GetHeatmapMode() != 0)
        s.ReturnFullBuffer();
    else if (!preview)
        source->LendFullBuffer(s);
    unsigned short*& result = preview ? s.m_pusPreviewBuffer : s.m_pusBuffer;
    if (!result && !(result = static_cast<unsigned short*>(std::malloc(size_t(w) * h * 6))))
        return false;

    s.CreateLuminanceRGBFromMaster();
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = scaling;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    if (Diagnostics())
        std::printf("Resolution (%u,%u) - Megapixel: %f - Preview scaling: %f\n", w, h, double(w) * h / 1000000.0,
                    double(scaling));
    if (last)
        ImageLoading::AddMessage(kCategory, Tr("Erzeuge Gewichtungsmaps"), ImageLoading::MSG_INFO, 0.01f);

    MP_UI_SetTime();
    MP_ClearBuffer();
    const double copyStart = MP_UI_GetActualTime();
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    if (result != image)
        std::memcpy(result, image, size_t(w) * h * 6);
    if (Diagnostics())
        std::printf("%11.4f ms copy image to HDR\n", MP_UI_CalcTimeDifference(copyStart));
    if (preview)
        Sharpen(result, w, h, p);
    char line[128] = "";
    if (Diagnostics()) {
        const double ms = MP_UI_CalcTimeDifference(t0);
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu\n", ms,
                    (unsigned long long)MP_buffer_size);
        std::snprintf(line, sizeof(line), " (%5.2f Megapixel/s)", ms > 0 ? double(w) * h / ms / 1000.0 : 0.0);
        std::printf("%s\n", line);
    }
    if (MP_UI_GetHeatmapMode() != 0)
        HeatMap(s, preview, last, result, line, sizeof(line));
    if (last)
        ImageLoading::AddMessage(kCategory, Tr("HDR-Berechnung abgeschlossen") + QString::fromUtf8(line),
                                 ImageLoading::MSG_INFO, 1.0f);
    return true;
}

} // namespace

void SetDeghostIntensity(float value) { g_deghostIntensity.store(value); }

bool HDR(CExposureSeries& s, bool force)
{
    const int panorama = MP_UI_GetPanoramaMode();
    if (MP_UI_GetPainterPanoramaMode() == 1)
        MP_UI_SetPanoramaMode(1);
    if (!force && !s.HasStateChanged(true)) {
        MP_UI_SetPanoramaMode(panorama);
        return false;
    }
    MP_UI_SetIsCalculatingMode(1);
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIntegralHDRFusionMetric(0);
    if (s.m_Events.edited)
        s.m_Events.edited();
    const double t0 = MP_UI_GetActualTime();
    ImageLoading::OpenCategory(kCategory);
    ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    if (s.m_Events.computing)
        s.m_Events.computing();
    MP_Pre_calcPixelMWtable(g_deghostIntensity.load());

    // The preview pass always runs; the full-size pass only while the preview option is off.
    const bool previewOnly = Services::Options()->IsPreviewBuffer();
    bool ok = Pass(s, true, previewOnly, t0);
    if (ok && !previewOnly)
        ok = Pass(s, false, true, t0);
    if (!ok)
        OutOfMemory(); // the document stays open; the result is not updated
    MP_UI_SetPanoramaMode(panorama);
    MP_UI_SetIsCalculatingMode(0);
    return ok;
}

void PrepareDepthMap(CExposureSeries& s, float smoothing)
{
    const int w = s.m_iDepthMapWidth, h = s.m_iDepthMapHeight;
    if (!s.m_pusDepthMap || w <= 0 || h <= 0)
        return;
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(1.0f);
    MP_UI_SetKernelExponent(2.0f);
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(w, h, w, h);
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    unsigned short* map = s.m_pusDepthMap;
    if (smoothing > 0.0f)
        MP_MT_BlurUnsignedShortBufferKernelSize(int(float(std::min(w, h)) * smoothing), 2, w, h, map, map, 2, 2);
    unsigned lo = 65535, hi = 0;
    for (size_t i = size_t(w) * h; i-- > 0;) {
        const unsigned short v = map[i];
        lo = std::min<unsigned>(lo, v);
        hi = std::max<unsigned>(hi, v);
        map[3 * i] = map[3 * i + 1] = map[3 * i + 2] = v;
    }
    p.lummin = float(lo) / 65535.0f;
    p.lummax = float(hi) / 65535.0f;
    auto* data = reinterpret_cast<float*>(map);
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelbwpoint", unsigned(w), unsigned(h), data, data, 6, 6, &p,
                                                -1, 0.0f, 0.0f, true, true);
    std::memset(p.p, 0, sizeof(p.p));
    MP_value(p, ThreeDUVRows::Amount) = 0.1f;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixel3duv", unsigned(w), unsigned(h), data, data, 6, 6, &p, -1,
                                                0.0f, 0.0f, true, true);
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
}

} // namespace SeriesOps
