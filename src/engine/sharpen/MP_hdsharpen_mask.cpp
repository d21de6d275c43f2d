// "Mask Schärfen Luminance (HD)": the luminance patch sharpen applied only where
// the picture has detail.
//
// The host sharpens the whole source at full strength into an image of its own,
// builds the detail mask of the mask denoise from the source's luminance (a
// weighted 3 x 3 variance, stretched, smoothed, stretched again, optionally
// inverted) and mixes the sharpened image into the destination by the mask times
// a gain 1 + 0.75 x "Stärke", in integers. On request the mask is laid over the
// result. The float image of the sharpening takes the scratch buffer, every other
// buffer is the host's own; when one cannot be had the host returns -1 before
// anything is written to the destination.
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/sharpen/MP_hdsharpen.h"

namespace {

// Detail-mask values with the colour map of the adaptive luminance mode.
struct MaskValues : MP_DetailMaskValues {
    const uint16_t* colourMap = nullptr; // three weights per pixel in units of 1/32767, or null
};

// Luminance picture: the mask denoise's fixed weights, or with a colour map each
// pixel's own weights (sum of weight x channel / 32767).
void luminancePicture(TaskFuncParams t)
{
    const auto& v = *static_cast<const MaskValues*>(t.values);
    if (!v.colourMap) {
        MP_TaskPreLumPic_calcPixelMask(t);
        return;
    }
    const size_t end = size_t(t.yto) * size_t(v.sizex);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < end; ++i) {
        const uint16_t* px = v.image + 3 * i;
        const uint16_t* wt = v.colourMap + 3 * i;
        int64_t sum = 0;
        for (int c = 0; c < 3; ++c)
            sum += int64_t(px[c]) * int64_t(wt[c]);
        sum /= 32767;
        v.lumpic[i] = uint16_t(sum < 65535 ? sum : 65535);
    }
}

// The blend gain trunc(256 x gain), limited to +-511 so that the products of the
// blend stay inside 32 bits whatever a direct caller hands over.
int32_t blendGain(float gain)
{
    const float f = 256.f * gain;
    if (f >= 511.f)
        return 511;
    if (f <= -511.f)
        return -511;
    return f == f ? int32_t(f) : 0;
}

inline uint16_t blendSample(int32_t src, int32_t sharp, int32_t w)
{
    const int32_t out = src + (((sharp - src) * w) >> 14);
    return uint16_t(out < 0 ? 0 : (out > 65535 ? 65535 : out));
}

} // namespace

void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_HDSharpenBlendValues*>(t.values);
    const int32_t k = blendGain(v.gain);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < end; ++i) {
        const int32_t w = (k * int32_t(v.mask[i])) >> 10;
        const uint16_t* s = src + 3 * i;
        const uint16_t* e = v.sharpened + 3 * i;
        uint16_t out[3];
        for (int c = 0; c < 3; ++c)
            out[c] = blendSample(s[c], e[c], w);
        std::memcpy(dst + 3 * i, out, sizeof out);
    }
}

int32_t MP_calcPixelMaskHDLumSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize,
                                     uint32_t dstPixelSize, MP_Params* params)
{
    namespace Rows = MaskHDLumSharpenRows;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t npix = size_t(W) * size_t(H);
    const auto* src = reinterpret_cast<const uint16_t*>(source);
    // The float image lives only through the sharpening, before any other pass
    // could ask for the scratch buffer: it takes the scratch buffer, whose pages
    // stay mapped from run to run.
    auto* work = static_cast<float*>(MP_UpdateBuffer(npix * 16));
    MP_HostBuffer sharpened(npix * 6);
    if (!work || !sharpened.ok() || MP_calcPrepareGeometry(W, H, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    bool cancelled = MP_runHDLumSharpenStage(
        W, H, src, sharpened.as<uint16_t>(), work, params,
        MP_HDLumSharpenSetup{Rows::Strength, Rows::Quality, Rows::Mask, Rows::Layer, Rows::Geometry,
                             MP_LumQuality::HD, MP_TaskPre2_calcPixelMaskHDLumSharpen});

    MP_HostBuffer lumpic(npix * 2), mask(npix * 2);
    if (!lumpic.ok() || !mask.ok())
        return MP_OUTOFMEMORY;
    // The colour map is optional: without memory for it the fixed weights serve.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    MP_HostBuffer colourMap(adaptive ? npix * 6 : 1);
    MaskValues mv;
    if (adaptive && colourMap.ok()) {
        std::memset(colourMap.as(), 0, npix * 6);
        MP_calcTMcalcColmap(src, colourMap.as<uint16_t>(), W, H, int(srcPixelSize), int(dstPixelSize),
                            MP_value(params, Rows::Strength));
        mv.colourMap = colourMap.as<uint16_t>();
    }
    mv.sizex = W;
    mv.sizey = H;
    mv.image = src;
    mv.lumpic = lumpic.as<uint16_t>();
    mv.mask = mask.as<uint16_t>();
    const float la = MP_value(params, Rows::LuminanceAdd) - 0.5f;
    mv.lumadd = (la > 0.f ? 1.f : (la < 0.f ? -1.f : 0.f)) * ((la * 2.f) * (la * 2.f));
    mv.details = MP_value(params, Rows::Details);
    mv.sign = 1.f;
    mv.params = params;
    cancelled |= MP_runRowPass(luminancePicture, params, &mv, H);
    cancelled |= MP_runRowPass(MP_TaskPreDetf323x3_calcPixelMask, params, &mv, H);
    cancelled |= MP_nbh::stretchMask(mv, params);
    MP_nbh::blurMask(mv.mask, W, H, MP_value(params, Rows::MaskSmoothing) * 50.f * params->previewscalingfactor);
    cancelled |= MP_nbh::stretchMask(mv, params);
    if (int(MP_value(params, Rows::MaskInvert) + 0.4f) != 0)
        cancelled |= MP_runRowPass(MP_TaskPreDetInvert_calcPixelMask, params, &mv, H);
    // A cancelled pass leaves the sharpened image or the mask partly unwritten:
    // the destination keeps what it held.
    if (cancelled)
        return MP_SUCCESS;

    MP_HDSharpenBlendValues bv;
    bv.sizex = W;
    bv.sizey = H;
    bv.source = source;
    bv.dest = dest;
    bv.sharpened = sharpened.as<uint16_t>();
    bv.mask = mv.mask;
    bv.gain = 1.f + 0.75f * MP_value(params, Rows::Strength);
    cancelled = MP_runRowBands(MP_TaskBlend_calcPixelMaskHDLumSharpen, params, &bv, H, 0);
    mv.show = int(16384.f * MP_value(params, Rows::MaskShow));
    if (mv.show > 2 && !cancelled) {
        mv.dest = dest;
        mv.curve = MP_temp2_table;
        mv.geometryrow = Rows::Geometry;
        MP_runRowPass(MP_TaskPreDetShow_calcPixelMask, params, &mv, H);
    }
    return MP_SUCCESS;
}
