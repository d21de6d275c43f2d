// The preset run: every active operator of the chain, in order, over one of the
// shared working buffers, with its optional pre-smoothing pass before and its
// black/white-point pass after, and the film-type pass before or after the chain.
//
// A full run (the main view's result) reports progress in category 5, measures
// the remaining noise for the denoise area and converts the result for the
// denoise display modes; a preview run (a preset tile's thumbnail) does none of
// that. Kernel failures are not fatal: the run goes on with the next pass.
// Every kernel run gets a freshly filled parameter record: the rows are cleared
// and refilled for each pass, and the dispatcher restores the geometry row that
// an engine host rewrites in place.
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_registry.h"
#include "engine/MP_stats.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "pipeline/postprocessing_pass.h"
#include "pipeline/previewrender.h"
#include "pipeline/services.h"

namespace {

const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBWPoint = "MP_calcPixelbwpoint";
const char* const kLumHD = "MP_calcPixelDeNoiseLumHD";
const char* const kLumUHD = "MP_calcPixelDeNoiseLumUHD";
const char* const kLumIterHD = "MP_calcPixelDeNoiseLumIterHD";

bool ForcesCPU(const char* kernel) { return MP_UI_checkKernelForcesCPU(kernel) == 1; }

// The depth-map fields when the document has no depth map: one black pixel.
uint16_t g_blackPixel[3] = {0, 0, 0};

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void ReportProgress(float progress)
{
    if (Services::IProgress* p = Services::Progress())
        p->AddProgress(5, progress);
}

} // namespace

void CPostProcessing::ProcessOperator(int index, const SOperator& op, PassContext& ctx)
{
    const QByteArray kernelName = op.sKernel.toUtf8();
    const char* kernel = kernelName.constData();
    MP_Params& P = *ctx.P;
    const int g = MP_UI_getKernelGeometryIndex(kernel);
    const int sets = std::min<int>(op.aParameters.size(), MP_MAX_PARAMETER);

    std::memset(ctx.V.get(), 0, sizeof(MP_Params));
    for (int i = 0; i < sets; ++i)
        std::memcpy(ctx.V->p[i], op.aParameters[i].pfValues, sizeof(ctx.V->p[i]));

    std::memset(&P, 0, sizeof(MP_Params));
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(int(ctx.fullWidth), int(ctx.fullHeight),
                                                                         int(ctx.w), int(ctx.h));
    P.kernel_exponent = MP_UI_GetKernelExponent();
    if (op.bReadBWPoint)
        MP_UI_GetMinMaxLuminance(ctx.buffer, float(ctx.w), float(ctx.h), &P.lummin, &P.lummax);

    const bool mainNeeded = IsMainKernelNeeded(op);
    const bool preSmooth = op.iprecalcSmooth > 0;
    ctx.s = 0.0f;
    if (preSmooth) {
        const bool upload = IsLastKernelCPU(unsigned(index));
        const bool download = mainNeeded ? ForcesCPU(kernel)
                                         : (op.bCalcBW ? ForcesCPU(kBWPoint) : IsNextKernelCPU(unsigned(index)));
        ctx.ClearRows();
        P.p[0][0] = 0.05f;
        P.p[1][0] = 0.0f;
        const float knots[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
        std::memcpy(P.p[2], knots, sizeof(knots));
        P.p[3][0] = 0.0f;
        P.p[3][1] = 100.0f;
        if (g > 0 && g - 1 < sets)
            P.p[3][1] = ctx.V->p[g - 1][1];
        if (g >= 0 && g < sets)
            ctx.RowFromValues(4, g);
        ctx.Run(kLocalContrast, float(ctx.k) / float(ctx.n), 0.5f / float(ctx.n), upload, download);
        ctx.s = 0.5f;
    }

    // Rows beyond the operator's own sets must not keep the smoothing pass's values.
    ctx.ClearRows();
    for (int i = 0; i < sets; ++i)
        ctx.RowFromValues(i, i);

    if (ctx.full) {
        if (Services::IProgress* p = Services::Progress())
            p->AddMessage(5, op.sName, 0, (float(ctx.k) + ctx.s) / float(ctx.n));
    }
    ctx.U = preSmooth ? ForcesCPU(kLocalContrast) : IsLastKernelCPU(unsigned(index));
    ctx.D = op.bCalcBW ? ForcesCPU(kBWPoint) : IsNextKernelCPU(unsigned(index));
    ctx.s0 = (float(ctx.k) + ctx.s) / float(ctx.n);
    ctx.share = (1.0f - ctx.s) / float(ctx.n);

    // The document's depth map, or one black pixel when there is none (a series
    // without a map must not hand the kernels a null buffer with its size).
    const CExposureSeries* series = m_pAccordingExposureSeries;
    if (series && series->m_pusDepthMap && series->m_iDepthMapWidth > 0 && series->m_iDepthMapHeight > 0) {
        P.depthmapwidth = series->m_iDepthMapWidth;
        P.depthmapheight = series->m_iDepthMapHeight;
        P.depthmap = reinterpret_cast<uint8_t*>(series->m_pusDepthMap);
    } else {
        P.depthmapwidth = 1;
        P.depthmapheight = 1;
        P.depthmap = reinterpret_cast<uint8_t*>(g_blackPixel);
    }
    ctx.iterations = MP_UI_GetTM3dIterations();

    if (MP_UI_checkKernelIsTonemapping(kernel) == 1) {
        ProcessToneMapping(kernel, ctx);
    } else if (MP_UI_checkKernelIsOriginalBlend(kernel) == 1) {
        ctx.RunFrom(ctx.unprocessed, kernel, ctx.s0, ctx.share, ctx.U, ctx.D);
    } else if (ctx.full && op.sKernel == QLatin1String(kLumHD)) {
        ProcessDeNoiseLumHD(kernel, ctx);
    } else if (ctx.full && op.sKernel == QLatin1String(kLumUHD)) {
        ProcessDeNoiseLumUHD(ctx);
    } else if (ctx.full && op.sKernel == QLatin1String(kLumIterHD)) {
        ProcessDeNoiseLumIterHD(kernel, ctx);
    } else {
        ctx.Run(kernel, ctx.s0, ctx.share, ctx.U, ctx.D);
    }

    if (op.bCalcBW) {
        const bool upload = mainNeeded ? ForcesCPU(kernel) : (preSmooth ? ForcesCPU(kLocalContrast)
                                                                        : IsLastKernelCPU(unsigned(index)));
        const bool download = IsNextKernelCPU(unsigned(index));
        ctx.ClearRows();
        MP_UI_GetMinMaxLuminance(ctx.buffer, float(ctx.w), float(ctx.h), &P.lummin, &P.lummax);
        const bool full = ctx.full;
        ctx.full = false; // the black/white-point pass reports no progress
        ctx.Run(kBWPoint, 0.0f, 0.0f, upload, download);
        ctx.full = full;
    }
}

void CPostProcessing::Process(unsigned fullWidth, unsigned fullHeight, bool preview)
{
    // Progress messages let the event loop run; a run started from there on this
    // thread would work on the buffers of the run in progress, so it is skipped.
    static thread_local bool running = false;
    if (running)
        return;
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    running = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running};
    unsigned short* buffer = preview ? s_pusPreviewBuffer : s_pusBuffer;
    const QSize size = preview ? s_PreviewSize : s_Size;
    if (!buffer || IsBufferStale(preview) || size.width() <= 0 || size.height() <= 0)
        return;
    const bool full = !preview;
    MP_UI_SetPOIAllowMode(full ? 1 : 0);
    const int output = MP_UI_GetShowExecuteKernelOutput();
    const bool talk = full && output != 0 && MP_UI_GetAnimMode() != 1;

    if (full) {
        if (talk)
            Say("BEGIN");
        MP_ClearBuffer();
        MP_UI_SetIsCalculatingMode(1);
        MP_UI_SetIsCalculatingCancelRequest(0);
        if (Services::IMainWindow* mw = Services::MainWindow()) {
            mw->FitToScreenOnFirstCalculation();
            mw->EnableSaveProjectAction();
            if (mw->IncrementChangeCounter() > 2) {
                if (Services::ITimeline* timeline = Services::Timeline())
                    timeline->SetAllUnselected();
            }
            mw->UpdateWindowTitle();
        }
    }
    SetProcessData();

    const int savedPanorama = MP_UI_GetPanoramaMode();
    if (size.width() <= 249 || size.height() <= 249)
        MP_UI_SetPanoramaMode(0);
    const double t0 = MP_UI_GetActualTime();

    PassContext ctx;
    ctx.buffer = buffer;
    ctx.w = unsigned(size.width());
    ctx.h = unsigned(size.height());
    ctx.fullWidth = fullWidth;
    ctx.fullHeight = fullHeight;
    ctx.full = full;
    const size_t bytes = size_t(ctx.w) * ctx.h * 6;

    bool blendBack = false;
    int active = 0;
    for (const SOperator& op : m_vecOperators) {
        if (!op.bActive)
            continue;
        ++active;
        if (MP_UI_checkKernelIsOriginalBlend(op.sKernel.toUtf8().constData()) == 1)
            blendBack = true;
    }
    if (blendBack) {
        ctx.unprocessed = static_cast<unsigned short*>(std::malloc(bytes));
        if (ctx.unprocessed)
            std::memcpy(ctx.unprocessed, buffer, bytes);
    }

    if (Services::IOptionsWindow* options = Services::OptionsWindow())
        options->SetLuminanceRGBBySliderValues();
    Services::IPostProcessingDock* dock = Services::PostProcessingDock();
    Services::IImageAnalysis* analysis = Services::ImageAnalysis();
    if (dock && dock->IsDenoiseRGBBFromImage() && analysis)
        analysis->SetLuminanceRGBFromBuffer(buffer, int(ctx.w), int(ctx.h));

    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (talk)
            Say("Prcoess Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }
    if (talk)
        Say("Post-Processing ---------------------------------------------------");

    ctx.n = active > 0 ? active : 1;
    if (MP_UI_GetShowNoiseAreaMode() == 0 && !m_vecOperators.isEmpty()) {
        ctx.k = 0;
        // A copy of the chain: the run never writes back into the preset.
        const QVector<SOperator> chain = m_vecOperators;
        for (int index = 0; index < chain.size(); ++index) {
            if (!chain[index].bActive)
                continue;
            ProcessOperator(index, chain[index], ctx);
            ++ctx.k;
            if (full)
                ReportProgress(float(ctx.k) / float(ctx.n));
        }
    }
    if (full)
        ReportProgress(1.0f);

    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (talk)
            Say("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }

    if (full && analysis) {
        const float v = analysis->GetOptimizeDeNoiseValue(int(ctx.w), int(ctx.h), buffer, 1);
        if (dock) {
            if (Services::Options()->IsPreviewBuffer()) {
                dock->SetResultNoiseLabel(QStringLiteral("---"));
                dock->ClearDeNoiseIcon(false);
            } else {
                const float r = std::min(v, dock->SourceNoiseValue());
                dock->SetResultNoiseValue(r);
                const float shown = std::clamp(r * 100.0f * 0.666f, 0.0f, 99.9f);
                dock->SetResultNoiseLabel(QString::asprintf("%4.1f", double(shown)) + QLatin1Char('%'));
                dock->SetDeNoiseIconByValue(false, r);
            }
        }
    }
    std::free(ctx.unprocessed);
    ctx.unprocessed = nullptr;

    if (full) {
        if (MP_UI_GetShowNoiseAreaMode() != 0 && analysis)
            analysis->ShowDeNoiseRectangles(int(ctx.w), int(ctx.h), buffer);
        const double tc = MP_UI_GetActualTime();
        const int mode = dock ? dock->GetDeNoiseChannelShowMode() : 0;
        if (analysis && mode >= 1 && mode <= 5) {
            analysis->ChannelConvert(mode, buffer, int(ctx.w), int(ctx.h));
        } else if (analysis && mode == 6) {
            int mw = 0, mh = 0;
            Services::IMainWindow* main = Services::MainWindow();
            const unsigned short* master = main ? main->GetActualMasterBuffer(&mw, &mh) : nullptr;
            auto* temporary = static_cast<unsigned short*>(std::malloc(bytes));
            if (master && mw > 0 && mh > 0 && temporary) {
                // Bands are dropped while a cancel request is pending: then scale on this thread.
                PreviewRender::ZoomPreviewPicture(master, temporary, float(ctx.w), float(ctx.h), float(ctx.w),
                                                  float(mw), float(mh), 0.0f, 0.0f, float(mw), float(mh),
                                                  MP_UI_GetIsCalculatingCancelRequest() == 0);
                analysis->ChannelConvertDifference(buffer, temporary, int(ctx.w), int(ctx.h),
                                                   dock->DifferenceSliderValue());
            }
            std::free(temporary);
        }
        if (output == 1) {
            std::printf("%11.4f ms Channels anzeigen\n", MP_UI_CalcTimeDifference(tc));
            std::fflush(stdout);
        }
        m_bUpdateNeeded = false;
    }

    MP_UI_SetPanoramaMode(savedPanorama);
    if (talk)
        Say("END");
    const double t = MP_UI_CalcTimeDifference(t0);
    if (output == 1) {
        std::printf("%11.4f ms Process()\n", t);
        std::fflush(stdout);
    }
    if (Services::IMainWindow* mw = Services::MainWindow()) {
        if (mw->HasStatistic())
            mw->HandleStatisticValue(QStringLiteral("m_iHighestPPCalcTime"), int(t));
    }
    if (full) {
        MP_UI_SetIsCalculatingMode(0);
        if (MP_UI_GetIsCalculatingCancelRequest() == 1) {
            MP_ClearBuffer();
            if (Services::IImagePreview* preview = Services::ImagePreview()) {
                preview->SetRefreshButtonEnabled(true);
                preview->SetNextRefreshButtonEnabledIgnore(true);
            }
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    MP_UI_SetPOIAllowMode(0);
}
