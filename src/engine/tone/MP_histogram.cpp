// Histogram equalisation and dynamic luminance: two hosts that derive a gradation
// curve themselves and hand it to the gradation host. HistogramEqualize moves five
// knots towards the cumulative distribution of a sampled luminance histogram;
// DynamicLuminance brightens or darkens through a fixed-shape curve, optionally
// flattened, then stretches the result between histogram black and white points.
#include "engine/tone/MP_histogram.h"

#include <cmath>
#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/tone/MP_bwpoint.h"
#include "engine/tone/MP_gradation.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

constexpr int32_t kBins = MP_SAMPLED_LUMINANCE_BINS;

// Writes six knots at x = 0, 0.2, ..., 1 with heights y into row `row`.
void setKnots(MP_Params& p, int32_t row, const float (&y)[6])
{
    const float x[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
    for (int32_t k = 0; k < 6; ++k) {
        MP_row(p, row)[2 * k] = x[k];
        MP_row(p, row)[2 * k + 1] = y[k];
    }
}

} // namespace

int32_t MP_calcPixelHistogramEqualize(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, MP_row(params, HistogramEqualizeRows::Geometry), sizeof geometry);
    int64_t H[kBins];
    if (!MP_sampledLuminanceHistogram(source, width, height, params, H))
        return MP_OUTOFMEMORY;
    // Dropped histogram tasks read as an empty histogram, which would copy the
    // source over the destination: a pending cancel leaves the destination alone.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;
    // Only bins 10 .. 16374 count: the extremes would pull every knot.
    static_assert(kBins > 16374, "bins");
    int64_t C[kBins] = {};
    C[10] = H[10];
    for (int32_t j = 11; j <= 16374; ++j)
        C[j] = C[j - 1] + H[j];
    if (C[16374] == 0) {
        // No sample between the extremes (all near black or near white): nothing to
        // equalise, the image stays as it is.
        if (dest != source)
            std::memmove(dest, source, MP_imageBytes(width, height));
        return MP_SUCCESS;
    }
    auto N = [&C](int32_t j) { return float(C[j]) / float(C[16374]); };
    const float s = MP_value(params, HistogramEqualizeRows::Strength);
    const float y[6] = {0.f,
                        0.2f + (0.2f - N(3276)) * (-0.35f * s),
                        0.4f + (0.4f - N(6553)) * (-0.7f * s),
                        0.6f + (0.6f - N(9830)) * (-0.7f * s),
                        0.8f + (0.8f - N(13107)) * (-0.35f * s),
                        1.f};
    // The knots and the combo stay in the caller's record on purpose: callers read them.
    setKnots(*params, GradationLagrangeRows::Curve, y);
    float* combo = MP_row(params, HistogramEqualizeRows::Layer);
    combo[0] = float(int32_t(combo[0]));
    combo[1] = combo[1] * 0.01f * 100.f;
    std::memcpy(MP_row(params, HistogramEqualizeRows::Geometry), geometry, sizeof geometry);
    return MP_calcPixelGradationLagrange(width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

void MP_dynamicLuminanceKnots(float intensity, float compression, float (&y)[6])
{
    const float f = (intensity - 0.5f) * 2.f;
    const float c = std::fabs(intensity - 0.5f) * 2.f * compression;
    const bool darker = f < 0.f;
    y[0] = 0.f;
    y[1] = 0.2f + 0.16f * c + (darker ? 0.15f : 0.16f) * f;
    y[2] = 0.4f + 0.08f * c + (darker ? 0.24f : 0.21f) * f;
    y[3] = 0.6f - 0.08f * c + (darker ? 0.26f : 0.19f) * f;
    y[4] = 0.8f - 0.16f * c + (darker ? 0.19f : 0.14f) * f;
    y[5] = 1.f;
}

MP_TONE_LANE_TASK void MP_Task_calcPixelDynamicLuminance(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}

int32_t MP_calcPixelDynamicLuminance(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HostBuffer temporary(MP_imageBytes(width, height));
    if (!temporary.ok())
        return MP_OUTOFMEMORY;
    float* tmp = temporary.as<float>();
    float y[6];
    MP_dynamicLuminanceKnots(MP_value(params, DynamicLuminanceRows::Intensity),
                             MP_value(params, DynamicLuminanceRows::Compression), y);
    const MP_InnerRun curve{MP_calcPixelGradationLagrange, GradationLagrangeRows::Layer,
                            GradationLagrangeRows::Geometry};
    if (MP_runInnerHost(curve, *params, [&y](MP_Params& q) { setKnots(q, GradationLagrangeRows::Curve, y); }, width,
                        height, source, tmp, srcPixelSize, dstPixelSize) != 0)
        return MP_OUTOFMEMORY;
    const MP_InnerRun stretch{MP_calcPixelWeighedBW, WeighedBWRows::Layer, WeighedBWRows::Geometry};
    if (MP_runInnerHost(stretch, *params, [](MP_Params& q) { MP_value(q, WeighedBWRows::Spread) = 0.f; }, width, height,
                        tmp, tmp, srcPixelSize, dstPixelSize) != 0)
        return MP_OUTOFMEMORY;
    return MP_finishEffectHost(MP_Task_calcPixelDynamicLuminance, params, DynamicLuminanceRows::Layer,
                               DynamicLuminanceRows::Geometry, width, height, source, dest, tmp);
}
