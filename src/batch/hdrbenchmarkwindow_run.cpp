// One benchmark frame: the stage schedule, the values written before each
// kernel, the engine settings the frame overrides and restores, the timing and
// the sliding panel offset.
#include "batch/hdrbenchmarkwindow.h"

#include "batch/benchmarklabel.h"
#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "pipeline/openclmanager.h"

#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Each calcView call copies a 512 x 512 cut of the picture into the 16-bit work buffer, takes the
// phase from the elapsed time, and lets RunPhase fill one zeroed MP_Params block and run that
// phase's kernels in place. ShowPanel then turns the result into a pixmap, and MoveOffset shifts
// the cut the next frame copies. StartRun has to come first, since it sets the start time and
// loads the picture. The engine settings outlast a frame, so calcView saves them, overrides them
// and restores them on both ways out.
constexpr double kStageLength = 7500.0;
constexpr double kTimedEnd = 5 * kStageLength;

// The engine settings a frame overrides, saved before and restored after it.
struct SSavedSettings {
    // The initialisers read the engine at construction, so the object must be created before the
    // first override. Restore is not run by a destructor; each return path has to call it.
    float quality = MP_UI_GetCalculationQuality();
    float sampleRate = MP_UI_GetKernelSampleRate();
    float exponent = MP_UI_GetKernelExponent();
    int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    int kernelOutput = MP_UI_GetShowExecuteKernelOutput();

    void Restore() const
    {
        MP_UI_SetShowExecuteKernelOutput(kernelOutput);
        MP_UI_SetKernelSampleRate(sampleRate);
        MP_UI_SetKernelExponent(exponent);
        MP_UI_SetCalculationQuality(quality);
        MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
    }
};

// The sines and cosines of the schedule: the argument is formed in double and taken as float.
float Sin(double k, double t) { return std::sin(float(k * t)); }
float Cos(double k, double t) { return std::cos(float(k * t)); }

void SetFlatCurve(MP_Params& p, int row)
{
    // Six pairs of position and value from 0 to 1, all with value 1: k = 3 writes 0.6 to index 6
    // and 1 to index 7. The rest of the row keeps what it held.
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = 1.0f;
    }
}

void SetLayerDefault(MP_Params& p, int row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

void ClearRow(MP_Params& p, int row) { std::fill(std::begin(p.p[row]), std::end(p.p[row]), 0.0f); }

} // namespace

int HDRBenchmarkWindow::PhaseAt(double t)
{
    if (t > kTimedEnd)
        return kClosing;
    // Exact multiples of 7500 belong to no stage, and 37500 itself lands here too because the test
    // above is strict. A time of 8000 gives int(1.07) + 1 = 2.
    if (t <= 0.0 || std::fmod(t, kStageLength) == 0.0)
        return 0;
    return int(t / kStageLength) + 1;
}

void HDRBenchmarkWindow::StartRun()
{
    m_dStartTime = m_Clock();
    m_dElapsedTime = 0.0;
    for (SBenchmarkStage& stage : m_Stages)
        stage = SBenchmarkStage();
    m_fOffset = m_fTargetOffset = 0.0f;
    // The picture is loaded once and kept for later runs. Format_RGB32 is what lets CopyPanel read
    // its lines as QRgb. If loading fails the image stays null, and the next StartRun tries again.
    if (m_BenchmarkImage.isNull())
        m_BenchmarkImage = QImage(":/images/Benchmark1.png").convertToFormat(QImage::Format_RGB32);
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4,
                                             float p5, float p6, float p7, float p8)
{
    OpenCLManager::SetGeometryToParams(params, par, 0, p1, p2, p3, p4, p5, p6, p7, p8);
}

void HDRBenchmarkWindow::CopyPanel()
{
    const int offset = int(m_fOffset);
    uint16_t* out = m_pusWorkBuffer.get();
    // A cut that would leave the picture, or a null picture, gives a black panel instead of a read
    // out of bounds. Stage 5 ends at offset 2048, so its full cut needs a width of 2560.
    const bool fits = m_BenchmarkImage.height() >= kPanel && offset >= 0 &&
                      offset + kPanel <= m_BenchmarkImage.width();
    for (int y = 0; y < kPanel; ++y) {
        const auto* line = fits ? reinterpret_cast<const QRgb*>(m_BenchmarkImage.constScanLine(y)) + offset : nullptr;
        for (int x = 0; x < kPanel; ++x, out += 3) {
            const QRgb c = line ? line[x] : 0;
            // 255 becomes 65280: the high byte carries the picture's value.
            out[0] = uint16_t(qRed(c) << 8);
            out[1] = uint16_t(qGreen(c) << 8);
            out[2] = uint16_t(qBlue(c) << 8);
        }
    }
}

void HDRBenchmarkWindow::RunKernel(const char* name, MP_Params& params)
{
    // Input and output are the same buffer, so in a phase with several kernels each one works on
    // the result of the one before.
    auto* buffer = reinterpret_cast<float*>(m_pusWorkBuffer.get());
    OpenCLManager::getInstance()->executeKernel(name, kPanel, kPanel, buffer, buffer, 6, 6, &params, -1, 0.0f, 0.0f,
                                                true, true);
}

void HDRBenchmarkWindow::RunPhase(int phase, MP_Params& p)
{
    const double t = m_dElapsedTime;
    // Runs between 0.05 and 0.95 with a period of about 4.2 s, so the band's centre value stays
    // inside 0..1.
    const float swing = 0.5f + 0.45f * Sin(0.0015, t);
    // The two moving bands: a wide band moving up and down, and the same band upright moving sideways.
    auto bandH = [&](int row) {
        // Only geometry set 0 is written next, so clearing the row first keeps values of an
        // earlier kernel in the same block out of the other sets.
        ClearRow(p, row);
        SetGeometryToParams(&p, row, 1, 0.75f, 0.25f, 1, 1, 1, 0.5f, swing);
    };
    auto bandV = [&](int row) {
        ClearRow(p, row);
        SetGeometryToParams(&p, row, 1, 0.25f, 0.75f, 1, 1, 1, swing, 0.5f);
    };
    // A denoise stage's closing rows: a flat mask curve, the default layer and one of
    // the bands, then the run.
    auto runStage = [&](const char* name, int mask, int layer, bool upright, int geometry) {
        SetFlatCurve(p, mask);
        SetLayerDefault(p, layer);
        if (upright)
            bandV(geometry);
        else
            bandH(geometry);
        RunKernel(name, p);
    };
    if (phase >= 1 && phase <= kStages)
        m_fTargetOffset = float(kPanel * (phase - 1));
    switch (phase) {
    case 1:
        p.p[DeNoiseLumHDRows::Sharpness][0] = 0.9f;
        p.p[DeNoiseLumHDRows::Quality][0] = 0.334f;
        runStage("MP_calcPixelDeNoiseLumHD",
                 DeNoiseLumHDRows::Mask, DeNoiseLumHDRows::Layer, false, DeNoiseLumHDRows::Geometry);
        break;
    case 2:
        // Both kernels take their controls from the same row numbers, and the second filters the
        // output of the first.
        for (const char* name : {"MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseBanding"}) {
            p.p[DeNoiseFlattenRows::Radius][0] = 1.0f;
            p.p[DeNoiseFlattenRows::Intensity][0] = 1.0f;
            runStage(name, DeNoiseFlattenRows::Mask, DeNoiseFlattenRows::Layer, true, DeNoiseFlattenRows::Geometry);
        }
        break;
    case 3:
        p.p[ColorCloudsRows::Radius][0] = 0.5f;
        p.p[ColorCloudsRows::Strength][0] = 1.0f;
        runStage("MP_calcPixelColorClouds",
                 ColorCloudsRows::Mask, ColorCloudsRows::Layer, false, ColorCloudsRows::Geometry);
        break;
    case 4:
        p.p[DeNoiseMedianRows::Sharpness][0] = 1.0f;
        runStage("MP_calcPixelDeNoiseMedian",
                 DeNoiseMedianRows::Mask, DeNoiseMedianRows::Layer, true, DeNoiseMedianRows::Geometry);
        break;
    case 5:
        // Four kernel runs make up one frame here, and calcView counts them as a single frame with
        // their joint time. The rows are rewritten before each run because all four share the
        // block.
        p.p[DeNoiseColorRows::Radius][0] = 1.0f;
        p.p[DeNoiseColorRows::Intensity][0] = 0.5f;
        runStage("MP_calcPixelDeNoiseColor",
                 DeNoiseColorRows::Mask, DeNoiseColorRows::Layer, false, DeNoiseColorRows::Geometry);
        p.p[DeNoiseLumHDRows::Sharpness][0] = 0.232f;
        p.p[DeNoiseLumHDRows::Quality][0] = 0.334f;
        runStage("MP_calcPixelDeNoiseLumHD",
                 DeNoiseLumHDRows::Mask, DeNoiseLumHDRows::Layer, false, DeNoiseLumHDRows::Geometry);
        p.p[DeNoiseFlattenRows::Radius][0] = 1.0f;
        p.p[DeNoiseFlattenRows::Intensity][0] = 0.25f;
        runStage("MP_calcPixelDeNoiseFlatten",
                 DeNoiseFlattenRows::Mask, DeNoiseFlattenRows::Layer, false, DeNoiseFlattenRows::Geometry);
        p.p[manualbwpointRows::Black][0] = 0.2f;
        p.p[manualbwpointRows::White][0] = 0.8f;
        SetLayerDefault(p, manualbwpointRows::Layer);
        bandH(manualbwpointRows::Geometry);
        RunKernel("MP_calcPixelmanualbwpoint", p);
        break;
    case kClosing: {
        const double s = t - kTimedEnd;
        // Starts at 2047, next to the 2048 that stage 5 aims for, and swings down to 0 after about
        // 55 s. Setting offset and target alike leaves MoveOffset nothing to do. The panel is
        // already copied, so the value counts from the next frame on.
        m_fOffset = m_fTargetOffset = (0.5f * Cos(0.000057, s) + 0.5f) * 2047.0f;
        p.p[RotateRows::Angle][0] = 0.5f;
        p.p[RotateRows::Twist][0] = 0.5f + 0.05f * Sin(0.00031, t);
        // Swings between 0.2 and 0.4.
        p.p[RotateRows::Zoom][0] = Sin(0.00043, t) * 0.1f + 0.2f + 0.1f;
        p.p[RotateRows::Centre][0] = 0.5f;
        p.p[RotateRows::Centre][1] = 0.5f;
        SetLayerDefault(p, RotateRows::Layer);
        ClearRow(p, RotateRows::Geometry);
        RunKernel("MP_calcPixelRotate", p);
        p.p[WarpRows::Length][0] = 0.4f;
        p.p[WarpRows::Glow][0] = 0.9f;
        // Both coordinates stay within 0.15 and 0.85; their different rates keep the centre from
        // tracing one fixed ellipse.
        p.p[WarpRows::Centre][0] = 0.5f + 0.35f * Sin(0.00051, t);
        p.p[WarpRows::Centre][1] = 0.5f + 0.35f * Cos(0.00063, t);
        SetFlatCurve(p, WarpRows::Mask);
        SetLayerDefault(p, WarpRows::Layer);
        ClearRow(p, WarpRows::Geometry);
        RunKernel("MP_calcPixelWarp", p);
        break;
    }
    // Phase 0 runs no kernel, so ShowPanel shows the plain cut.
    default:
        break;
    }
}

void HDRBenchmarkWindow::ShowPanel()
{
    MP_UI_previewColorSimple(m_pusWorkBuffer.get(), m_puiViewBuffer.get(), kPanel, kPanel, kPanel, kPanel, kPanel, 0,
                             0, kPanel, kPanel);
    // The image wraps the view buffer without owning it, with 2048 bytes per line, so the buffer
    // must outlive it.
    const QImage view(reinterpret_cast<const uchar*>(m_puiViewBuffer.get()), kPanel, kPanel, kPanel * 4,
                      QImage::Format_RGB32);
    m_pViewLabel->setPixmap(QPixmap::fromImage(view));
}

void HDRBenchmarkWindow::MoveOffset(float frameTime)
{
    // At least one pixel per frame, faster after long frames, never past the target.
    const float d = (m_fTargetOffset - m_fOffset) * 0.005f * frameTime;
    // With a gap of 512 and a 20 ms frame, d is 51.2. From 200 ms on, the step covers the whole
    // gap and the clamp stops it at the target. A d of zero moves nothing.
    if (d > 0.0f)
        m_fOffset = std::min(m_fTargetOffset, m_fOffset + std::max(d, 1.0f));
    else if (d < 0.0f)
        m_fOffset = std::max(m_fTargetOffset, m_fOffset + std::min(d, -1.0f));
}

void HDRBenchmarkWindow::calcView()
{
    const SSavedSettings saved;
    MP_UI_SetCalculationQuality(0.25f);
    MP_UI_SetKernelSampleRate(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);

    if (m_pusWorkBuffer)
        CopyPanel();
    // Taken once before the kernels, so a frame that begins at 7499 ms counts wholly for stage 1
    // even if it ends later.
    m_dElapsedTime = m_Clock() - m_dStartTime;
    // Without its buffers a frame measures nothing: no kernel, no picture, no count.
    if (!m_pusWorkBuffer || !m_puiViewBuffer) {
        saved.Restore();
        return;
    }

    // The copy above and the display below stay outside the measured time.
    const double frameStart = m_Clock();
    MP_Params params;
    // Controls that RunPhase does not write reach the kernels as zero, and the depth-map pointer
    // as null.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    // Read after the overrides, so the block carries the frame's exponent and not the user's.
    params.kernel_exponent = MP_UI_GetKernelExponent();
    const int phase = PhaseAt(m_dElapsedTime);
    RunPhase(phase, params);
    const float frameTime = float(m_Clock() - frameStart);

    ShowPanel();
    MoveOffset(frameTime);
    if (phase >= 1 && phase <= kStages) {
        SBenchmarkStage& stage = m_Stages[phase - 1];
        stage.fFrames += 1.0f;
        stage.fTime = float(double(stage.fTime) + double(frameTime));
    }
    // Follows the counting, so the report already includes this frame.
    SetText();
    m_pViewLabel->m_fFrameTime = frameTime;
    m_pViewLabel->update();
    saved.Restore();
}
