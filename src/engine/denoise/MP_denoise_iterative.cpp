// Iterative denoise ("Entrauschen (Iterativ)"): the variance denoise over the
// whole image, then N passes of the 3 x 3 min/max spread rule with a strength that
// falls from pass to pass (S, S(1 - 1/N), ..., S/N), then the operator's layer
// blend and geometry of the result over the source. The masking curve acts in
// both stages. The working images live in one buffer of its own (the variance
// stage uses the shared scratch buffer): A, the working image, B, the target of a
// pass, and the luminance picture of A.
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

constexpr int kGeometryRow = DeNoiseIterativeRows::Geometry;
constexpr int kLayerRow = DeNoiseIterativeRows::Layer;
constexpr int kSplineRow = DeNoiseIterativeRows::Mask;

struct IterValues : rw::SpreadValues {
    const uint16_t* work = nullptr; // image A, for the final blend
};

// One min/max pass from A (source) into B (dest); the final blend of A over the source.
struct IterPass {
    using Values = IterValues;
    struct Row : rw::SpreadRow<Values> {
        using rw::SpreadRow<Values>::SpreadRow;
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            int l0;
            const float U = factor(x, l0, [](int s, int l) { return (float(s) * 0.111111f) / (float(l) + 0.001f); });
            const float m = MP_temp2_table[l0];
            for (int ch = 0; ch < 3; ++ch) {
                const float c = float(src[ch]);
                dst[ch] = rw::store16(c * (1.f - m) + (c * U) * m);
            }
        }
        // The final blend: the effect is the working image's pixel.
        float3 effect(int32_t x, float3) const
        {
            return MP_pixelToFloat(v.work + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3);
        }
    };
};

void curveTask(TaskFuncParams t) { rw::maskCurve(*t.params, kSplineRow, t.yfrom, t.yto); }

// Restores the caller's progress range however the host leaves.
struct ProgressRange {
    float start = _progressstart, delta = _progressdelta;
    ~ProgressRange()
    {
        _progressstart = start;
        _progressdelta = delta;
    }
};

} // namespace

namespace rw {
int iterativePassCount(float control) { return std::max(1, int(control * 9.f + 1.f)); }
} // namespace rw

int32_t MP_calcPixelDeNoiseIterative(int32_t width, int32_t height, float* source, float* dest,
                                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    const float softness = MP_value(params, DeNoiseIterativeRows::Sharpness);
    std::unique_ptr<uint16_t, decltype(&std::free)> work(static_cast<uint16_t*>(std::malloc(pixels * 14)),
                                                         &std::free);
    if (!work)
        return MP_OUTOFMEMORY;
    uint16_t* A = work.get();
    uint16_t* B = A + pixels * 3;
    uint16_t* lum = A + pixels * 6;
    const ProgressRange saved;

    // Stage 1: the variance denoise with the operator's softness and curve, neutral
    // layer combo and no geometry, over the first half of the progress range.
    _progressdelta *= 0.5f;
    auto copy = std::make_unique<MP_Params>(*params);
    MP_value(copy.get(), DeNoiseVarianceRows::Sharpness) = softness;
    std::memcpy(MP_row(copy.get(), DeNoiseVarianceRows::Mask), MP_row(params, DeNoiseIterativeRows::Mask),
                MP_ROW_BYTES);
    MP_row(copy.get(), DeNoiseVarianceRows::Layer)[0] = 0.f;
    MP_row(copy.get(), DeNoiseVarianceRows::Layer)[1] = 100.f;
    std::memset(MP_row(copy.get(), DeNoiseVarianceRows::Geometry), 0, MP_ROW_BYTES);
    // A failed stage would leave A undefined: fail the run, destination untouched.
    if (MP_calcPixelDeNoiseVariance(width, height, source, reinterpret_cast<float*>(A), srcPixelSize,
                                    dstPixelSize, copy.get()) != 0)
        return MP_OUTOFMEMORY;
    _progressstart += _progressdelta;

    if (MP_calcPrepareGeometry(width, height, kGeometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    IterValues v;
    rw::initSpreadValues(v, width, height, kGeometryRow, kLayerRow, *params, lum);
    bool cancelled = MP_runTablePass(&curveTask, params, &v);

    // Stage 2: N min/max passes A -> B with falling strength.
    const int N = rw::iterativePassCount(MP_value(params, DeNoiseIterativeRows::Iterations));
    const float S = 0.99f * softness;
    for (int i = 0; i < N; ++i) {
        v.source = A;
        v.dest = B;
        cancelled |= MP_runRowPass(&rw::spreadLumTask, params, &v, height);
        v.q = S - (float(i) * S / float(N));
        cancelled |= MP_runRowBands(&MP_Task_reducedRows<IterPass>, params, &v, height, 0);
        if (!cancelled)
            std::memcpy(A, B, pixels * 6);
        MP_reportProgress(float(i + 1) / float(N));
    }

    // Stage 3: layer blend and geometry of A over the source into the destination.
    if (!cancelled) {
        v.source = source;
        v.dest = dest;
        v.work = A;
        MP_runRowBands(&MP_Task_fullRows<IterPass>, params, &v, height, 0);
    }
    return MP_SUCCESS;
}
