// Gradient HD sharpen ("Schärfen HD Gradient").
//
// A contour map, the luminance gradient of a small window shaped by a power
// curve ("Konturen"), says where the image has edges; local contrast at 300 %
// with this operator's masking curve gives a sharpened copy; the copy is mixed
// into the source by the map times "Stärke", then the layer mode and the
// selective area apply. The map and the blend are the gradient-map tasks of the
// sharpen family.
//
// Local contrast runs on a private copy of this operator's record, so the
// caller's record is never lent out. When it fails there is no copy to mix in:
// the run reports the failure and the destination keeps what it held.
#include "engine/sharpen/MP_gradienthdsharpen.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/sharpen/MP_gradientmaps.h"
#include "engine/sharpen/MP_localcontrast.h"

namespace {

namespace Rows = GradientHDSharpenRows;

// The contour map of the source into map: curve table, float luminance, taps,
// then the gradient in bands over the first half of the progress range.
bool contourMap(MP_GradientValues& v, MP_Params* params, float* lumpic, uint16_t* map, bool& failed)
{
    v.lumpic = lumpic;
    v.mask = map;
    bool cancelled = MP_runTablePass(MP_TaskPre1_calcPixelGradient, params, &v);
    cancelled |= MP_runRowPass(MP_TaskPre2_calcPixelGradient, params, &v, v.sizey);
    MP_setGradientTaps(v, params);
    MP_nbh::TaskSlots slots;
    if (!slots.allocate(MP_taskCount(), size_t(5) * size_t(v.sizex))) {
        failed = true;
        return cancelled;
    }
    v.slots = &slots;
    _progressdelta = 0.5f * _progressdelta;
    cancelled |= MP_runRowBands(MP_Task_calcPixelCalcGradient, params, &v, v.sizey);
    _progressstart = _progressstart + _progressdelta;
    v.slots = nullptr;
    return cancelled;
}

} // namespace

int32_t MP_calcPixelGradientHDSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize,
                                      uint32_t dstPixelSize, MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const float ps = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // The gradient taps occupy 50 entries on either side of their centre.
    const int r = std::min(MP_GRADIENT_TAP_CENTRE,
                           std::max(1, int(50.f * MP_value(params, Rows::Radius) * ps * ukm)));
    const float contours = (1.f - MP_value(params, Rows::Contours)) * 0.75f;

    const size_t npix = size_t(W) * size_t(H);
    MP_HostBuffer map(npix * 2), sharpened(npix * 6);
    bool failed = !map.ok() || !sharpened.ok();
    bool cancelled = false;
    MP_GradientValues v;
    v.sizex = W;
    v.sizey = H;
    v.K = r;
    v.exponent = contours * contours * 4.f + 0.001f;
    v.source = source;
    if (!failed) {
        MP_HostBuffer lumpic(npix * sizeof(float));
        failed = !lumpic.ok();
        if (!failed)
            cancelled = contourMap(v, params, lumpic.as<float>(), map.as<uint16_t>(), failed);
    }
    if (failed)
        return MP_OUTOFMEMORY;

    // Local contrast at 300 % on radius fraction 0.1 with this operator's curve.
    const MP_InnerRun run{&MP_calcPixelLocalContrast, LocalContrastRows::Layer, LocalContrastRows::Geometry,
                          int(50.f * ps * ukm)};
    const int32_t lc = MP_runInnerHost(
        run, *params,
        [&](MP_Params& p) {
            MP_value(p, LocalContrastRows::Radius) = 0.1f;
            MP_value(p, LocalContrastRows::Strength) = 1.f;
            std::memcpy(MP_row(p, LocalContrastRows::Mask), MP_row(params, Rows::Mask), MP_ROW_BYTES);
        },
        W, H, source, sharpened.as<float>(), srcPixelSize, dstPixelSize);
    if (lc != MP_SUCCESS)
        return lc;
    // A cancelled map or copy is incomplete: the image stays as it was.
    if (cancelled || MP_nbh::cancelPending())
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(W, H, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;

    const MP_LayerCombo combo = MP_readLayerCombo(params, Rows::Layer);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = Rows::Geometry;
    v.strength = MP_value(params, Rows::Strength);
    v.dest = dest;
    v.soft = sharpened.as<uint16_t>();
    const MP_TaskFunc blend = MP_needsFullWorker(combo.layertype, combo.layeropa, params)
                                  ? MP_Taskblend_calcPixelGradient
                                  : MP_Taskblend_calcPixelGradientReduced;
    MP_runRowBands(blend, params, &v, H, 0);
    return MP_SUCCESS;
}
