// Min/max denoise ("Entrauschen (Min-Max)"): a fast 3 x 3 smoothing on the 16-bit
// luminance picture. The spread (maximum - minimum) of a pixel's nine luminances
// decides how far its brightness moves towards the neighbourhood mean: all three
// channels are multiplied by one factor, so the colour ratios stay and only the
// brightness moves; a large spread (an edge, fine detail) leaves the pixel alone.
// The masking curve, the layer blend and the selective-area geometry follow.
//
// Other kernels call this host directly with their own parameter record; the
// iterative denoise repeats the same spread rule (rw::Spread) in its passes.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

constexpr int kGeometryRow = DeNoiseMinMaxRows::Geometry;
constexpr int kLayerRow = DeNoiseMinMaxRows::Layer;
constexpr int kSplineRow = DeNoiseMinMaxRows::Mask;

struct MinMaxValues : rw::SpreadValues {
    const MP_Params* params = nullptr;
};

struct MinMax {
    using Values = MinMaxValues;
    struct Row : rw::SpreadRow<Values> {
        using rw::SpreadRow<Values>::SpreadRow;

        // Common factor U of the pixel at x and its luminance l0.
        float factor(int x, int& l0) const
        {
            return SpreadRow::factor(x, l0, [](int s, int l) { return float(s) * MP_temp_table[l]; });
        }
        float3 effect(int32_t x, float3 c) const
        {
            int l0;
            const float U = factor(x, l0);
            const float m = MP_temp2_table[l0];
            return float3{c.x * (1.f - m) + (c.x * U) * m, c.y * (1.f - m) + (c.y * U) * m,
                          c.z * (1.f - m) + (c.z * U) * m};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            int l0;
            const float U = factor(x, l0);
            const float m = MP_temp2_table[l0];
            const float F = 1.f - m + m * U;
            for (int ch = 0; ch < 3; ++ch)
                dst[ch] = rw::store16(float(src[ch]) * F);
        }
    };
};

void tableTask(TaskFuncParams t)
{
    rw::maskCurve(*t.params, kSplineRow, t.yfrom, t.yto);
    for (int i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = 0.111111f / (float(i) + 0.001f);
}

} // namespace

int32_t MP_calcPixelDeNoiseMinMax(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                  uint32_t, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(size_t(width) * size_t(height) * 2));
    if (lum == nullptr)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(width, height, kGeometryRow, params) != 0)
        return MP_OUTOFMEMORY;

    MinMaxValues v;
    rw::initSpreadValues(v, width, height, kGeometryRow, kLayerRow, *params, lum);
    v.source = source;
    v.dest = dest;
    v.scratch = lum;
    v.q = std::pow(MP_value(params, DeNoiseMinMaxRows::Sharpness), 0.25f) * 0.99f;
    v.params = params;

    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    bool cancelled = MP_runRowPass(&rw::spreadLumTask, params, &v, height);
    cancelled |= MP_runTablePass(&tableTask, params, &v);
    if (cancelled) {
        MP_reportProgress(1.f);
        return MP_SUCCESS;
    }
    MP_runRowBands(full ? &MP_Task_fullRows<MinMax> : &MP_Task_reducedRows<MinMax>, params, &v, height, 8);
    return MP_SUCCESS;
}
