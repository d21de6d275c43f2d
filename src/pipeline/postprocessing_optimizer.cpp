// The optimizer passes: the image's need for denoising, tonal correction,
// clarity, colour and sharpening is estimated, each estimate is returned for
// its slider, shifted by the user's offset, and applied through ordinary
// kernels in place. Pass 1 denoises; pass 2 does the rest, its progress split
// among the active optimizations by fixed weights.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "pipeline/postprocessing.h"
#include "pipeline/postprocessing_steps.h"
#include "pipeline/services.h"

using namespace PassSteps;
using Settings = CPostProcessing::SOptimizerSettings;
using Values = CPostProcessing::SOptimizerValues;

namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Each of these helpers scales six control values by m, so opacity 0 gives an all-zero curve. Sm
// is flat; with m = 0.8, Sbell gives 0, 0.552, 0.76, 0.76, 0.552, 0.
SSet Sm(float m) { return SplineY(m, m, m, m, m, m); }
SSet Sbell(float m) { return SplineY(0, 0.69f * m, 0.95f * m, 0.95f * m, 0.69f * m, 0); }
SSet Sfall(float m) { return SplineY(m, 0.9f * m, 0.65f * m, 0.35f * m, 0.1f * m, 0); }
SSet Stonal(float m) { return SplineY(0, 0.8f * m, m, m, 0.8f * m, 0); }

bool Talk() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

// The estimates of the series-analysis service; 0 without it.
struct SEstimates {
    // A null service makes the estimates 0, which is not neutral for the callers: denoising then
    // computes 0, but the tonal, clarity and sharpening values come out as 1 and colour as about
    // 0.92.
    Services::IImageAnalysis* a = Services::ImageAnalysis();
    int w, h;
    // Borrowed, not copied. Each call analyses the buffer as it is at that moment, so an estimate
    // taken after a step sees that step's result.
    const unsigned short* b;
    float DeNoise() const { return a ? a->CalcOptimizeDeNoiseValue(w, h, b, 2) : 0.0f; }
    float Gamma() const { return a ? a->CalcOptimizeGammaValue(w, h, b) : 0.0f; }
    float Contrast() const { return a ? a->CalcOptimizeContrastValue(w, h, b) : 0.0f; }
    float Colour() const { return a ? a->CalcOptimizeColorValue(w, h, b) : 0.0f; }
    float Sharpen() const { return a ? a->CalcOptimizeSharpenValue(w, h, 3, b) : 0.0f; }
};

// Progress of pass 2: category 13, the running start P and the weight total W.
struct SShare {
    // W is divided by only inside branches whose own optimization is on, so it is above 0 there.
    float W = 0.0f;
    float P = 0.0f;
};

// Stretches the black and white point, then applies a gamma and, for types 2, 4, 6 and 7, a light
// and shadow step. The gamma estimate is taken after the stretch, so moving that step changes the
// result.
void TonalValue(CStepPass& pass, const Settings& area, Values* shown, const SEstimates& est, float m, bool preview,
                const SShare& share)
{
    if (Talk() && !preview)
        std::printf("Optimizer Gamma ---------------------------------------------------\n");
    // Opacity must reach a step once: either as this percentage with an empty curve, or through a
    // curve scaled by m with a fixed 100.
    const float o = 100.0f * m;
    MP_Params& P = pass.Params();
    // The extremes have to be in the parameter block before the black and white point step runs.
    MP_UI_GetMinMaxLuminance(pass.Buffer(), float(est.w), float(est.h), &P.lummin, &P.lummax);
    pass.Step("MP_calcPixelautomaticbwpoint", {}, {}, o);
    const float t = Clamp01(1.0f - est.Gamma());
    // The slider gets the bare estimate; the user's offset enters only afterwards, in the value
    // that is applied.
    if (shown)
        shown->Show(CPostProcessing::eOPTIMIZE_GAMMA, t);
    const float u = Clamp01(t + area.offset[CPostProcessing::eOPTIMIZE_GAMMA]);
    // Runs from about 0.276 at u = 0 to 0.683 at u = 1; u = 0.5 gives 0.476.
    float gamma = std::pow(0.4f * u + 0.3f, 1.07f);
    // The base is below 1, so exponents above 1 lower gamma and those below 1 raise it: 0.476
    // becomes 0.743 for type 6 and 0.227 for type 7. A type outside 0 .. 7 keeps gamma unchanged.
    static constexpr float kTypeExponent[8] = {1.0f, 1.2f, 0.75f, 1.0f, 1.0f, 0.9f, 0.4f, 2.0f};
    const int type = area.type;
    if (type >= 0 && type < 8 && kTypeExponent[type] != 1.0f)
        gamma = std::pow(gamma, kTypeExponent[type]);
    const float delta = 0.1f / share.W;
    // The other branch passes 2 * gamma - 0.5, which also gives 0.5 at the switch point and falls
    // twice as fast below it: 0.4 becomes 0.3.
    if (gamma >= 0.5f)
        pass.Step("MP_calcPixelBasicTools", {0.5f, 0.5f, gamma}, {Stonal(m)}, 100.0f, 0.0f, 13, 0.0f, delta);
    else
        pass.Step("MP_calcPixelDynamicLuminance", {2.0f * gamma - 0.5f, 0.0f}, {}, o, 0.0f, 13, 0.0f, delta);
    float lights = 0.5f, shadows = 0.5f;
    // Example for type 2 with u = 0.5: lights 0.3, shadows 0.45. Types not listed end here without
    // the step.
    switch (type) {
    case 2: lights = 0.5f - 0.4f * u; shadows = 0.5f - 0.1f * u; break;
    case 4: lights = 0.5f + 0.1f * u; shadows = 0.5f - 0.1f * u; break;
    case 6: lights = 0.5f + 0.25f * u; break;
    case 7: shadows = 0.5f - 0.4f * u; break;
    default: return;
    }
    pass.Step("MP_calcPixelLightShadow", {1.0f, 0.0f, lights, shadows}, {}, o, 0.0f, 13, 0.0f, delta);
}

void Clarity(CStepPass& pass, const Settings& area, Values* shown, const SEstimates& est, bool preview,
             const SShare& share)
{
    if (Talk() && !preview)
        std::printf("Optimizer Contrast ------------------------------------------------\n");
    // An estimate of 0.1 or more gives v = 0, and lower ones give more: 0.025 gives c = 0.25 and v
    // of about 0.555.
    const float c = Clamp01(10.0f * est.Contrast());
    const float v = std::pow(1.0f - std::pow(c, 0.5f), 0.85f);
    if (shown)
        shown->Show(CPostProcessing::eOPTIMIZE_CONTRAST, v);
    const float k = Clamp01(v + area.offset[CPostProcessing::eOPTIMIZE_CONTRAST]);
    const float s = pass.Params().previewscalingfactor;
    // Dividing by s squared undoes a scaling of both sides, so the radius follows the unscaled
    // pixel count. 1500 x 1000 at s = 0.5 counts as 6 million pixels, giving 0.333; 18 million and
    // above give 1.
    const float mp = std::min(float(est.w) * float(est.h) / (s * s) / 1000000.0f / 18.0f, 1.0f);
    const float m = area.opacity;
    const auto local = [&](float radius, float strength) {
        pass.Step("MP_calcPixelLocalContrast", {radius, strength}, {Sbell(m)}, 100.0f, 0.0f, 13, share.P,
                  0.2f / share.W);
    };
    const auto detail = [&](float strength) {
        pass.Step("MP_calcPixelSoftDetail", {0.5f, strength}, {Sfall(m)}, 100.0f, 0.0f, 13, share.P, 0.2f / share.W);
    };
    // Types 2 and 4 run both steps, local contrast first, over the same progress window. An
    // unknown type applies nothing, although its value has been shown.
    switch (area.type) {
    case 0: local(0.8f * mp + 0.2f, std::pow(k, 1.4f)); break;
    case 1: detail(std::pow(k, 0.333f)); break;
    case 2: local(0.6f * mp + 0.15f, k); detail(0.25f * std::pow(k, 0.333f) + 0.5f); break;
    case 3: local(0.1f * mp + 0.1f, 0.25f * k); break;
    case 4: local(0.8f * mp + 0.2f, std::pow(k, 1.4f)); detail(std::pow(k, 0.333f)); break;
    case 5: local(0.6f * mp + 0.2f, 0.4f * std::pow(k, 1.5f)); break;
    case 6: local(0.2f * mp + 0.1f, 0.4f * std::pow(k, 1.5f)); break;
    case 7: local(0.8f * mp + 0.2f, 0.4f * std::pow(k, 1.5f)); break;
    default: break;
    }
}

void Colour(CStepPass& pass, const Settings& area, Values* shown, const SEstimates& est, bool preview,
            const SShare& share)
{
    if (Talk() && !preview)
        std::printf("Optimizer Color ---------------------------------------------------\n");
    // The clamp keeps o between about 0.006 and 0.92; q = 0.25 gives 0.533.
    const float q = std::clamp(est.Colour(), 0.01f, 0.99f);
    const float o = 1.0f - std::pow(q, 0.55f);
    if (shown)
        shown->Show(CPostProcessing::eOPTIMIZE_COLOR, o);
    // Maps to 0.2 .. 0.8, so in the switch an exponent below 1 strengthens the effect and one
    // above 1 weakens it: 0.52 becomes 0.612 for type 4 and 0.27 for type 5.
    float b = 0.2f + 0.6f * Clamp01(o + area.offset[CPostProcessing::eOPTIMIZE_COLOR]);
    switch (area.type) {
    case 1: b = std::pow(b, 0.9f); break;
    case 2: b = std::pow(b, 1.1f); break;
    case 3: b = std::pow(b, 1.2f); break;
    case 4: b = std::pow(b, 0.75f); break;
    case 5: b = b * b; break;
    case 6: b = 0.5f * std::pow(b, 2.5f); break;
    case 7: b = std::pow(b, 1.5f); break;
    default: break;
    }
    pass.Step("MP_calcPixelColorVibrance", {b}, {Sm(area.opacity)}, 100.0f, 0.0f, 13, share.P,
              0.1f / share.W);
}

} // namespace

CPostProcessing::SOptimizerValues CPostProcessing::ProcessOptimizerPass1(unsigned fullWidth, unsigned fullHeight,
                                                                         bool preview, unsigned short* buffer,
                                                                         QSize size)
{
    Values shown;
    const std::optional<Settings>& area = m_RunContext.optimizer;
    // The test for missing settings must stay ahead of the access to their flags.
    if (preview || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() || !area ||
        !area->on[eOPTIMIZE_DENOISE])
        return shown;
    CStepPass pass(fullWidth, fullHeight, buffer, size);
    if (!pass.Valid())
        return shown;
    const float m = area->opacity;
    if (Talk())
        std::printf("Optimizer DeNoise -------------------------------------------------\n");
    const SEstimates est{Services::ImageAnalysis(), size.width(), size.height(), buffer};
    // Both estimates are read before the first step rewrites the buffer.
    const float n = est.DeNoise(), g = est.Gamma();
    const float a = Clamp01(std::sqrt(pass.Params().previewscalingfactor) * std::sqrt(n));
    const float b = Clamp01(std::pow(g, 0.25f) * a);
    // The two powers amount to an exponent of 1.05. With scaling 1, n = 0.25 and g = 0.0625, a is
    // 0.5, b is 0.25 and v about 0.233.
    const float v = std::pow(std::pow(b, 2.1f), 0.5f);
    if (!MP_UI_GetIsBatchMode())
        shown.Show(eOPTIMIZE_DENOISE, v);
    const float d = Clamp01(v + area->offset[eOPTIMIZE_DENOISE]);
    // The offset value is squared here, while the next step's fourth root of the square is the
    // root of d: d = 0.25 gives 0.0625 and 0.5.
    pass.Step("MP_calcPixelDeNoiseLumHD", {d * d, 0.112f}, {Sm(m)}, 100.0f, 0.0f, 12, 0.0f, 1.0f);
    pass.Step("MP_calcPixelColorClouds", {0.05f, std::pow(d * d, 0.25f)}, {Sm(m)}, 100.0f, 0.0f, 12, 0.0f, 1.0f);
    return shown;
}

CPostProcessing::SOptimizerValues CPostProcessing::ProcessOptimizerPass2(unsigned fullWidth, unsigned fullHeight,
                                                                         bool preview, unsigned short* buffer,
                                                                         QSize size)
{
    Values shown;
    const std::optional<Settings>& area = m_RunContext.optimizer;
    CStepPass pass(fullWidth, fullHeight, buffer, size);
    if (!area || !pass.Valid())
        return shown;
    const float m = area->opacity;
    const bool* on = area->on;
    SShare share;
    // These weights must match the ranges used by the steps. With only contrast and sharpening on,
    // W is 0.8, so contrast covers 0 .. 0.25 and sharpening 0.25 .. 1.
    share.W = (on[1] ? 0.1f : 0.0f) + (on[2] ? 0.2f : 0.0f) + (on[3] ? 0.1f : 0.0f) + (on[4] ? 0.6f : 0.0f);
    const SEstimates est{Services::ImageAnalysis(), size.width(), size.height(), buffer};
    // Null in preview and batch runs: the helpers still apply their steps but report no slider
    // value.
    Values* publish = !preview && !MP_UI_GetIsBatchMode() ? &shown : nullptr;
    if (on[eOPTIMIZE_GAMMA]) {
        TonalValue(pass, *area, publish, est, m, preview, share);
        share.P = 0.1f / share.W;
    }
    if (on[eOPTIMIZE_CONTRAST]) {
        Clarity(pass, *area, publish, est, preview, share);
        share.P += 0.2f / share.W;
    }
    if (on[eOPTIMIZE_COLOR]) {
        Colour(pass, *area, publish, est, preview, share);
        share.P += 0.1f / share.W;
    }
    // Previews and animation mode 1 stop before sharpening, so its estimate is not computed for
    // them.
    if (preview || MP_UI_GetAnimMode() == 1 || !on[eOPTIMIZE_SHARPEN])
        return shown;
    if (Talk())
        std::printf("Optimizer Sharpen -------------------------------------------------\n");
    // Falls as the estimate rises: 0 or less gives 1, 0.02 gives about 0.637, and 0.04 or more
    // gives 0.
    const float s = std::pow(Clamp01(est.Sharpen() / -0.04f + 1.0f), 0.65f);
    if (!MP_UI_GetIsBatchMode())
        shown.Show(eOPTIMIZE_SHARPEN, s);
    pass.Step("MP_calcPixelMaskHDLumSharpen",
              {Clamp01(s + area->offset[eOPTIMIZE_SHARPEN]), 0.112f, 0.75f, 0.1f, 0.5f, 0.0f, 0.0f}, {Sm(m)}, 100.0f,
              0.0f, 13, share.P, 0.6f / share.W);
    return shown;
}
