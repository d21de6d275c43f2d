/*
 * Blurs a private copy of the source and hands that copy to the effect host as the effect colour.
 * The entry point allocates the copy and passes a callback that fills it; the row workers then
 * only look up the finished pixel at their own position. The callback has to run before any row
 * worker.
 */
#include "engine/blur/MP_gausssmooth.h"

#include <cmath>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/effects/MP_effecthost.h"

namespace {

struct GaussValues : MP_HostValues {
    // Not owned: it points into the buffer held by MP_calcPixelGaussSmooth, which outlives the
    // host run.
    const uint16_t* blurred = nullptr;
};

struct GaussOp {
    using Values = GaussValues;
    struct Row {
        const uint16_t* pixels;
        // Widened to size_t before multiplying, since the sample offset of a very large picture
        // exceeds 32 bits.
        Row(const Values& v, const MP_Params&, int32_t y) : pixels(v.blurred + size_t(y) * size_t(v.sizex) * 3) {}
        float3 effect(int32_t x, float3) const { return MP_pixelToFloat(pixels + size_t(x) * 3); }
        // Through both conversions, as every pass-through of the frame.
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            MP_floatToPixel(MP_pixelToFloat(pixels + size_t(x) * 3), dst);
        }
    };
};

} // namespace

int32_t MP_gaussSmoothRadius(float slider, int32_t width, int32_t height)
{
    const float r = powf(slider, 1.3f) * MP_min(float(width), float(height)) * 0.48f;
    // The range is tested before the cast, as converting NaN or too large a float to int32_t is
    // undefined; such values give 0. Slider 0.5 on 1000 x 600 gives 116.96, so r = 116 and a box
    // half-width of 29.
    return r > 0.f && r < 2.1e9f ? int32_t(r) : 0;
}

void MP_gaussBlurredCopy(int32_t r, int32_t width, int32_t height, const uint16_t* source, uint16_t* blurred)
{
    // Six bytes per pixel; memcpy requires that blurred does not overlap source.
    std::memcpy(blurred, source, size_t(width) * size_t(height) * 6);
    if (r / 4 > 0)
        MP_MT_BlurUnsignedShort3BufferKernelSize(r, 4, width, height, blurred, blurred, 6, 6);
}

void MP_Task_calcPixelGaussSmooth(TaskFuncParams t) { MP_Task_fullRows<GaussOp>(t); }
void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams t) { MP_Task_reducedRows<GaussOp>(t); }

int32_t MP_calcPixelGaussSmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    using namespace GaussSmoothRows;
    const int32_t r = MP_gaussSmoothRadius(MP_value(params, Radius), width, height);
    MP_HostBuffer blurred(size_t(width) * size_t(height) * 6);
    if (!blurred.ok())
        return MP_OUTOFMEMORY;
    GaussValues v;
    v.blurred = blurred.as<uint16_t>();
    // Reports success even if the blur itself failed, because the plain copy is still a valid
    // effect image.
    auto blur = [&](GaussValues&) {
        MP_gaussBlurredCopy(r, width, height, reinterpret_cast<const uint16_t*>(source), blurred.as<uint16_t>());
        return true;
    };
    return MP_runEffectHost<GaussOp>(width, height, source, dest, dstPixelSize, params, v,
                                     MP_EffectHostSetup{Layer, Geometry, 1, false, MP_Task_calcPixelGaussSmooth,
                                                        MP_Task_calcPixelGaussSmoothReduced},
                                     blur);
}
