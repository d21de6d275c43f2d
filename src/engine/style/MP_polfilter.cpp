// The polarising filter: local contrast, soft contrast, light and shadow, a warm
// tint of the highlights, a gradation that lowers the midtones and the automatic
// black and white points, run as style steps on one working copy.
#include "engine/style/MP_polfilter.h"

#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/style/MP_stylesframe.h"

namespace {

using B = MP_StyleBlock;
using L = MP_StyleLetter;
using S = MP_StyleStep;

// Letters: I = details d, H = highlights h, K = colour f, V = E = 1 - 0.4 h.

// Local contrast keeps the caller's lx table (no footprint): the dispatcher built it
// for the filter's own kernel size, which follows "Details".
constexpr S kSteps[] = {
    S(B::LocalContrast, true)
        .set(LocalContrastRows::Radius, 1.f)
        .set(LocalContrastRows::Strength, MP_lin(0.25f, 0.75f, L::I))
        .humpMask(LocalContrastRows::Mask)
        .combo(LocalContrastRows::Layer, 0.f, 100.f)
        .silent(),
    S(B::SoftContrast, true)
        .set(SoftContrastRows::Smoothing, 1.f)
        .set(SoftContrastRows::Strength, MP_lin(0.5f, -0.15f, L::I))
        .humpMask(SoftContrastRows::Mask)
        .combo(SoftContrastRows::Layer, 0.f, 100.f)
        .silent(),
    S(B::LightShadow)
        .set(LightShadowRows::HighlightClip, 1.f)
        .set(LightShadowRows::ShadowClip, 0.f)
        .set(LightShadowRows::Highlights, L::H)
        .set(LightShadowRows::Shadows, 0.5f)
        .combo(LightShadowRows::Layer, 0.f, 100.f)
        .silent(),
    S(B::ColorLightShadow)
        .set(ColorLightShadowRows::HighlightTint, L::K)
        .set(ColorLightShadowRows::ShadowTint, 0.5f)
        .combo(ColorLightShadowRows::Layer, 0.f, 100.f)
        .silent(),
    S(B::GradationLagrange)
        .spline(GradationLagrangeRows::Curve, 0.f, MP_lin(0.f, 0.2f, L::V), MP_lin(0.f, 0.4f, L::V),
                MP_lin(0.f, 0.6f, L::V), MP_lin(0.f, 0.8f, L::V), 1.f)
        .combo(GradationLagrangeRows::Layer, 0.f, 100.f)
        .silent(),
    S(B::automaticbwpoint).combo(automaticbwpointRows::Layer, 0.f, 100.f).silent(),
};
constexpr int32_t kLevels = 5; // the black and white points are read after this many steps

} // namespace

void MP_Task_calcPixelPolfilter(TaskFuncParams t) { MP_Task_styleBlend(t); }

int32_t MP_calcPixelPolfilter(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_StyleLetters letters{};
    const float h = MP_value(params, PolfilterRows::Highlights);
    letters[size_t(L::I)] = MP_value(params, PolfilterRows::Details);
    letters[size_t(L::H)] = h;
    letters[size_t(L::K)] = MP_value(params, PolfilterRows::Colour);
    letters[size_t(L::V)] = 1.f - 0.4f * h;

    MP_StyleRun run(*params, width, height, source, srcPixelSize, dstPixelSize);
    if (!run.ok())
        return MP_OUTOFMEMORY;
    if (!run.steps(kSteps, 1, letters))
        return MP_OUTOFMEMORY;
    // Local contrast leaves the second half of the range to the blocks after it.
    _progressstart += 0.5f * _progressdelta;
    _progressdelta *= 0.5f;
    if (!run.steps(kSteps + 1, kLevels - 1, letters))
        return MP_OUTOFMEMORY;
    MP_Params& block = run.record();
    MP_UI_GetMinMaxLuminance(reinterpret_cast<const uint16_t*>(run.image()), float(width), float(height),
                             &block.lummin, &block.lummax);
    if (!run.steps(kSteps + kLevels, 1, letters))
        return MP_OUTOFMEMORY;
    return run.finish(MP_Task_calcPixelPolfilter, params, PolfilterRows::Layer, PolfilterRows::Geometry, dest);
}
