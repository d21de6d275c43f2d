// Gradient soften ("Entrauschen (soften)"): softens the image where it is smooth
// and leaves contours alone.
//
// An inverted-gradient mask is 1 on flat areas and falls towards 0 where the
// luminance gradient is strong (its fall-off shaped by the "Konturen" slider); a
// contrast-reduced copy of the image comes from the local-contrast operator run
// at its lowest strength; the copy is blended into the source by the mask times
// the "Stärke" slider, then the layer mode and the selective-area mask apply.
//
// The mask and the blend are the gradient-map tasks of the sharpen family.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/sharpen/MP_gradientmaps.h"
#include "engine/sharpen/MP_localcontrast.h"

namespace {

constexpr int kCurveRow = GradientSoftenRows::Mask;
constexpr int kLayerRow = GradientSoftenRows::Layer;
constexpr int kGeometryRow = GradientSoftenRows::Geometry;

} // namespace

int32_t MP_calcPixelGradientSoften(int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const float r = MP_value(params, GradientSoftenRows::Radius);
    const float c = MP_value(params, GradientSoftenRows::Contours);
    const float S = MP_value(params, GradientSoftenRows::Strength);
    const float ps = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // The taps occupy 50 entries on either side of their centre.
    const int K = std::min(MP_GRADIENT_TAP_CENTRE, std::max(1, int(50.f * r * ps * ukm)));
    float curve[12];
    std::copy(MP_row(params, kCurveRow), MP_row(params, kCurveRow) + 12, curve);

    const size_t npix = size_t(W) * size_t(H);
    auto* lumpic = static_cast<float*>(std::malloc(npix * sizeof(float)));
    auto* mask = static_cast<uint16_t*>(std::malloc(npix * 2));
    auto* soft = static_cast<uint16_t*>(std::malloc(npix * 6));
    auto release = [&] {
        std::free(lumpic);
        std::free(mask);
        std::free(soft);
    };
    if (!lumpic || !mask || !soft) {
        release();
        return MP_OUTOFMEMORY;
    }
    const MP_Params saved = *params;

    MP_GradientValues v;
    v.sizex = W;
    v.sizey = H;
    v.exponent = (0.75f * c) * (0.75f * c) * 4.f + 0.001f;
    v.source = source;
    v.lumpic = lumpic;
    v.mask = mask;
    v.K = K;
    bool cancelled = MP_runTablePass(MP_TaskPre1_calcPixelGradient, params, &v);
    cancelled |= MP_runRowPass(MP_TaskPre2_calcPixelGradient, params, &v, H);

    MP_setGradientTaps(v, params);

    {
        MP_nbh::TaskSlots slots;
        if (!slots.allocate(MP_taskCount(), size_t(5) * size_t(W))) {
            *params = saved;
            release();
            return MP_OUTOFMEMORY;
        }
        v.slots = &slots;
        _progressdelta = _progressdelta * 0.5f;
        cancelled |= MP_runRowBands(MP_Task_calcPixelCalcInvertedGradient, params, &v, H);
        v.slots = nullptr;
    }
    _progressstart = _progressstart + _progressdelta;
    std::free(lumpic);
    lumpic = nullptr;

    // The softened copy: local contrast at radius 0.1, strength 0 (its lowest),
    // this operator's curve, neutral layer, no geometry.
    MP_value(params, LocalContrastRows::Radius) = 0.1f;
    MP_setKernelSuperquadricTable(int(50.f * ps * ukm), params);
    MP_value(params, LocalContrastRows::Strength) = 0.f;
    std::copy(curve, curve + 12, MP_row(params, LocalContrastRows::Mask));
    MP_row(params, LocalContrastRows::Layer)[0] = 0.f;
    MP_row(params, LocalContrastRows::Layer)[1] = 100.f;
    std::memset(MP_row(params, LocalContrastRows::Geometry), 0, MP_ROW_BYTES);
    const int32_t lc = MP_calcPixelLocalContrast(W, H, source, reinterpret_cast<float*>(soft), srcPixelSize,
                                                 dstPixelSize, params);
    *params = saved;
    cancelled |= MP_nbh::cancelPending();
    // Without a complete softened copy there is nothing to blend: a failure is
    // reported, a cancelled run leaves the image as it was.
    if (lc != MP_SUCCESS) {
        release();
        return lc;
    }
    if (cancelled) {
        release();
        return MP_SUCCESS;
    }
    if (MP_calcPrepareGeometry(W, H, kGeometryRow, params) != 0) {
        release();
        return MP_OUTOFMEMORY;
    }
    const MP_LayerCombo combo = MP_readLayerCombo(params, kLayerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.strength = S;
    v.dest = dest;
    v.soft = soft;
    v.geometryrow = kGeometryRow;
    const MP_TaskFunc blend = MP_needsFullWorker(combo.layertype, combo.layeropa, params)
                                  ? MP_Taskblend_calcPixelGradient
                                  : MP_Taskblend_calcPixelGradientReduced;
    MP_runRowBands(blend, params, &v, H, 0);
    release();
    return MP_SUCCESS;
}
