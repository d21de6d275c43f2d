// The preset run: every active operator of the chain, in order, over one of the
// shared working buffers, with its optional pre-smoothing pass before and its
// black/white-point pass after, and the film-type pass before or after the chain.
//
// A full run (the main view's result) reports progress in category 5, measures
// the remaining noise for the denoise area and converts the result for the
// denoise display modes; a preview run (a preset tile's thumbnail) does none of
// that. Kernel failures are not fatal: the run goes on with the next pass.
// The run keeps the engine's run state and the buffers; what it needs of the
// interface arrives in the run context, and what the user sees of it (noise
// label and icon, save action, title, refresh button, statistics) the caller
// applies from the result record the run returns.
// Every kernel run gets a freshly filled parameter record: the rows are cleared
// and refilled for each pass, and the dispatcher restores the geometry row that
// an engine host rewrites in place.
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_clipbias.h"
#include "engine/noise/MP_noise.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "engine/MP_stats.h"
#include "pipeline/kernelrecord.h"
#include "pipeline/postprocessing.h"
#include "pipeline/postprocessing_pass.h"
#include "pipeline/previewrender.h"
#include "pipeline/services.h"

namespace {

const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBWPoint = "MP_calcPixelbwpoint";
const char* const kLumHD = "MP_calcPixelDeNoiseLumHD";
const char* const kChromaWide = "MP_calcPixelDeNoiseChromaWide";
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

void CPostProcessing::RunPreSmoothing(int index, const SOperator& op, bool mainNeeded, PassContext& ctx)
{
    MP_Params& P = *ctx.P;
    const QByteArray kernelName = op.sKernel.toUtf8();
    const char* kernel = kernelName.constData();
    const int g = MP_UI_getKernelGeometryIndex(kernel);
    const int sets = std::min<int>(op.aParameters.size(), MP_MAX_PARAMETER);
    const bool upload = IsLastKernelCPU(unsigned(index));
    const bool download = mainNeeded ? ForcesCPU(kernel)
                                     : (op.bCalcBW ? ForcesCPU(kBWPoint) : IsNextKernelCPU(unsigned(index)));
    ctx.ClearRows();
    MP_value(P, LocalContrastRows::Radius) = 0.05f;
    MP_value(P, LocalContrastRows::Strength) = 0.0f;
    const float knots[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
    std::memcpy(MP_row(P, LocalContrastRows::Mask), knots, sizeof(knots));
    float* layer = MP_row(P, LocalContrastRows::Layer);
    layer[0] = 0.0f;
    layer[1] = 100.0f;
    // The operator's own combo (just before its geometry row) gives the opacity.
    if (g > 0 && g - 1 < sets)
        layer[1] = MP_row(*ctx.V, g - 1)[1];
    if (g >= 0 && g < sets)
        ctx.RowFromValues(LocalContrastRows::Geometry, g);
    ctx.Run(kLocalContrast, float(ctx.k) / float(ctx.n), 0.5f / float(ctx.n), upload, download);
}

void CPostProcessing::RunBlackWhitePoint(int index, const SOperator& op, bool mainNeeded, PassContext& ctx)
{
    const bool preSmooth = op.iprecalcSmooth > 0;
    const bool upload = mainNeeded ? ForcesCPU(op.sKernel.toUtf8().constData())
                                   : (preSmooth ? ForcesCPU(kLocalContrast) : IsLastKernelCPU(unsigned(index)));
    const bool download = IsNextKernelCPU(unsigned(index));
    ctx.ClearRows();
    MP_UI_GetMinMaxLuminance(ctx.buffer, float(ctx.w), float(ctx.h), &ctx.P->lummin, &ctx.P->lummax);
    const bool full = ctx.full;
    ctx.full = false; // the black/white-point pass reports no progress
    ctx.Run(kBWPoint, 0.0f, 0.0f, upload, download);
    ctx.full = full;
}

void CPostProcessing::SetDepthMapFields(MP_Params& P) const
{
    // The document's depth map, or one black pixel when there is none (a document
    // without a map must not hand the kernels a null buffer with its size).
    const SRunContext& c = m_RunContext;
    if (c.depthMap && c.depthMapWidth > 0 && c.depthMapHeight > 0) {
        P.depthmapwidth = c.depthMapWidth;
        P.depthmapheight = c.depthMapHeight;
        P.depthmap = reinterpret_cast<uint8_t*>(const_cast<unsigned short*>(c.depthMap));
    } else {
        P.depthmapwidth = 1;
        P.depthmapheight = 1;
        P.depthmap = reinterpret_cast<uint8_t*>(g_blackPixel);
    }
}

void CPostProcessing::ProcessOperator(int index, const SOperator& op, PassContext& ctx)
{
    const QByteArray kernelName = op.sKernel.toUtf8();
    const char* kernel = kernelName.constData();
    MP_Params& P = *ctx.P;
    const int sets = std::min<int>(op.aParameters.size(), MP_MAX_PARAMETER);

    std::memset(ctx.V.get(), 0, sizeof(MP_Params));
    for (int i = 0; i < sets; ++i)
        std::memcpy(MP_row(*ctx.V, i), op.aParameters[i].pfValues, MP_ROW_BYTES);

    PrepareKernelRecord(P, ctx.fullWidth, ctx.fullHeight, int(ctx.w), int(ctx.h));
    if (op.bReadBWPoint)
        MP_UI_GetMinMaxLuminance(ctx.buffer, float(ctx.w), float(ctx.h), &P.lummin, &P.lummax);

    const bool mainNeeded = IsMainKernelNeeded(op);
    const bool preSmooth = op.iprecalcSmooth > 0;
    ctx.s = 0.0f;
    if (preSmooth) {
        RunPreSmoothing(index, op, mainNeeded, ctx);
        ctx.s = 0.5f;
    }

    // Rows beyond the operator's own sets must not keep the smoothing pass's values.
    ctx.ClearRows();
    for (int i = 0; i < sets; ++i)
        ctx.RowFromValues(i, i);

    if (ctx.Reports()) {
        if (Services::IProgress* p = Services::Progress())
            p->AddMessage(5, op.sName, 0, (float(ctx.k) + ctx.s) / float(ctx.n));
    }
    ctx.U = preSmooth ? ForcesCPU(kLocalContrast) : IsLastKernelCPU(unsigned(index));
    ctx.D = op.bCalcBW ? ForcesCPU(kBWPoint) : IsNextKernelCPU(unsigned(index));
    ctx.s0 = (float(ctx.k) + ctx.s) / float(ctx.n);
    ctx.share = (1.0f - ctx.s) / float(ctx.n);

    SetDepthMapFields(P);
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

    if (op.bCalcBW)
        RunBlackWhitePoint(index, op, mainNeeded, ctx);
}

// ---- The steps of a run -------------------------------------------------------------

void CPostProcessing::BeginRun(PassContext& ctx)
{
    MP_UI_SetPOIAllowMode(ctx.full ? 1 : 0);
    ctx.output = MP_UI_GetShowExecuteKernelOutput();
    ctx.talk = ctx.full && ctx.output != 0 && MP_UI_GetAnimMode() != 1;
    if (ctx.full) {
        if (ctx.talk)
            Say("BEGIN");
        MP_ClearBuffer();
        MP_UI_SetIsCalculatingMode(1);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    SetProcessData();

    ctx.savedPanorama = MP_UI_GetPanoramaMode();
    if (ctx.w <= 249 || ctx.h <= 249)
        MP_UI_SetPanoramaMode(0);
    ctx.t0 = MP_UI_GetActualTime();
}

void CPostProcessing::CopyUnprocessed(PassContext& ctx)
{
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
        ctx.unprocessed = static_cast<unsigned short*>(std::malloc(ctx.Bytes()));
        if (ctx.unprocessed)
            std::memcpy(ctx.unprocessed, ctx.buffer, ctx.Bytes());
    }
    ctx.n = active > 0 ? active : 1;
}

void CPostProcessing::SetLuminanceWeights(PassContext& ctx)
{
    const SRunContext& c = m_RunContext;
    if (c.luminanceWeights)
        MP_UI_SetLuminanzConvRGB((*c.luminanceWeights)[0], (*c.luminanceWeights)[1], (*c.luminanceWeights)[2]);
    Services::IImageAnalysis* analysis = Services::ImageAnalysis();
    if (c.luminanceFromImage && analysis)
        analysis->SetLuminanceRGBFromBuffer(ctx.buffer, int(ctx.w), int(ctx.h));
}

void CPostProcessing::RunChain(PassContext& ctx)
{
    const QSize size(int(ctx.w), int(ctx.h));
    const bool preview = !ctx.full;
    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (ctx.talk)
            Say("Prcoess Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(ctx.fullWidth, ctx.fullHeight, preview, ctx.buffer, size);
    }
    if (ctx.talk)
        Say("Post-Processing ---------------------------------------------------");

    if (MP_UI_GetShowNoiseAreaMode() == 0 && !m_vecOperators.isEmpty()) {
        ctx.k = 0;
        // A copy of the chain: the run never writes back into the preset.
        const QVector<SOperator> chain = m_vecOperators;
        // The wide colour denoise undoes the bias of noise clipped at the range's
        // ends, which only the image before the chain still shows.
        const bool clipBias = std::any_of(chain.begin(), chain.end(), [](const SOperator& op) {
            return op.bActive && op.sKernel == QLatin1String(kChromaWide);
        });
        MP_SetChainSourceNoise(clipBias ? MP_MeasureClipNoiseModel(int(ctx.w), int(ctx.h), ctx.buffer)
                                        : MP_ClipNoiseModel{});
        const struct ClearNoise {
            ~ClearNoise() { MP_SetChainSourceNoise({}); }
        } clearNoise;
        for (int index = 0; index < chain.size(); ++index) {
            if (!chain[index].bActive)
                continue;
            ProcessOperator(index, chain[index], ctx);
            ++ctx.k;
            if (ctx.Reports())
                ReportProgress(float(ctx.k) / float(ctx.n));
        }
    }
    if (ctx.Reports())
        ReportProgress(1.0f);

    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (ctx.talk)
            Say("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(ctx.fullWidth, ctx.fullHeight, preview, ctx.buffer, size);
    }
}

void CPostProcessing::MeasureResultNoise(PassContext& ctx, SRunResult& result)
{
    Services::IImageAnalysis* analysis = Services::ImageAnalysis();
    if (!ctx.full || !analysis)
        return;
    const double t0 = MP_UI_GetActualTime();
    result.resultNoise = analysis->GetOptimizeDeNoiseValue(int(ctx.w), int(ctx.h), ctx.buffer, 1);
    // The panel shows what the user sees: the coarse noise a denoise leaves too.
    result.resultSeen = MP_MT_GetSeenDeNoiseValue(int(ctx.w), int(ctx.h), ctx.buffer);
    result.noiseMeasured = true;
    if (ctx.output == 1) {
        std::printf("%11.4f ms Result noise estimate\n", MP_UI_CalcTimeDifference(t0));
        std::fflush(stdout);
    }
}

void CPostProcessing::ConvertForDisplay(PassContext& ctx)
{
    const SRunContext& c = m_RunContext;
    Services::IImageAnalysis* analysis = Services::ImageAnalysis();
    if (MP_UI_GetShowNoiseAreaMode() != 0 && analysis)
        analysis->ShowDeNoiseRectangles(int(ctx.w), int(ctx.h), ctx.buffer);
    const double tc = MP_UI_GetActualTime();
    const int mode = c.channelShowMode;
    if (analysis && mode >= 1 && mode <= 5) {
        analysis->ChannelConvert(mode, ctx.buffer, int(ctx.w), int(ctx.h));
    } else if (analysis && mode == 6) {
        const int mw = c.masterWidth, mh = c.masterHeight;
        auto* temporary = static_cast<unsigned short*>(std::malloc(ctx.Bytes()));
        if (c.master && mw > 0 && mh > 0 && temporary) {
            // Bands are dropped while a cancel request is pending: then scale on this thread.
            PreviewRender::ZoomPreviewPicture(c.master, temporary, float(ctx.w), float(ctx.h), float(ctx.w),
                                              float(mw), float(mh), 0.0f, 0.0f, float(mw), float(mh),
                                              MP_UI_GetIsCalculatingCancelRequest() == 0);
            analysis->ChannelConvertDifference(ctx.buffer, temporary, int(ctx.w), int(ctx.h), c.difference);
        }
        std::free(temporary);
    }
    if (ctx.output == 1) {
        std::printf("%11.4f ms Channels anzeigen\n", MP_UI_CalcTimeDifference(tc));
        std::fflush(stdout);
    }
}

void CPostProcessing::EndRun(PassContext& ctx, SRunResult& result)
{
    MP_UI_SetPanoramaMode(ctx.savedPanorama);
    if (ctx.talk)
        Say("END");
    result.milliseconds = MP_UI_CalcTimeDifference(ctx.t0);
    if (ctx.output == 1) {
        std::printf("%11.4f ms Process()\n", result.milliseconds);
        std::fflush(stdout);
    }
    if (ctx.full) {
        MP_UI_SetIsCalculatingMode(0);
        if (MP_UI_GetIsCalculatingCancelRequest() == 1) {
            MP_ClearBuffer();
            result.cancelled = true;
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
        // A full run starts with a fresh scratch; keeping this one (hundreds of MB for
        // a large photo) would only hold it beside the picture made for display next.
        MP_ClearBuffer();
    }
    MP_UI_SetPOIAllowMode(0);
}

CPostProcessing::SRunResult CPostProcessing::Process(unsigned fullWidth, unsigned fullHeight, bool preview)
{
    SRunResult result;
    // Progress messages let the event loop run; a run started from there on this
    // thread would work on the buffers of the run in progress, so it is skipped.
    static thread_local bool running = false;
    if (running)
        return result;
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    running = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running};
    unsigned short* buffer = preview ? s_pusPreviewBuffer : s_pusBuffer;
    const QSize size = preview ? s_PreviewSize : s_Size;
    if (!buffer || IsBufferStale(preview) || size.width() <= 0 || size.height() <= 0)
        return result;
    result.ran = true;
    result.full = !preview;

    PassContext ctx;
    ctx.buffer = buffer;
    ctx.w = unsigned(size.width());
    ctx.h = unsigned(size.height());
    ctx.fullWidth = fullWidth;
    ctx.fullHeight = fullHeight;
    ctx.full = !preview;

    BeginRun(ctx);
    CopyUnprocessed(ctx);
    SetLuminanceWeights(ctx);
    RunChain(ctx);
    MeasureResultNoise(ctx, result);
    std::free(ctx.unprocessed);
    ctx.unprocessed = nullptr;
    if (ctx.full) {
        ConvertForDisplay(ctx);
        m_bUpdateNeeded = false;
    }
    EndRun(ctx, result);
    return result;
}
