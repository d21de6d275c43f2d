// Averaging denoise: two small 3 x 3 averaging filters.
//
// MP_calcPixelDeNoiseAverage mixes each pixel with the mean of its 3 x 3
// neighbourhood by a weight that measures how far the neighbours' luminances lie
// from the pixel's (the mean over the eight neighbours of |difference|^x, x set by
// the "Schärfe" slider): where the neighbours agree the mean takes over, where
// they differ the pixel stays. The "Maskierung" curve, the layer blend and the
// selective-area mask follow.
//
// MP_calcPixelSubDeNoiseAverage is the pipeline's pass after a tone mapper: a
// fixed-point mix of each pixel with its neighbourhood mean, held back where the
// pixel's luminance deviates from the (mean-weighted) neighbourhood luminance.
//
// The centre pixel's luminance and its neighbours' are taken with the same
// integer weights, so a flat area compares equal and is smoothed evenly.
// Both hosts compute into the scratch buffer and copy it into the destination
// at the end; a cancelled run copies nothing.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_neighbourhood3x3.h"

namespace {

constexpr float kInv = 1.52590219e-05f; // 1/65535

// Rows of the averaging denoise.
constexpr int kAvgSplineRow = DeNoiseAverageRows::Mask;
constexpr int kAvgLayerRow = DeNoiseAverageRows::Layer;
constexpr int kAvgGeometryRow = DeNoiseAverageRows::Geometry;
// Rows of the pipeline pass.
constexpr int kSubGeometryRow = SubDeNoiseAverageRows::Geometry;

struct AverageValues : MP_HostValues {
    const uint16_t* src = nullptr;
    uint16_t* out = nullptr;
    MP_nbh::FixedLum lum; // 16383-based weights
    float exponent = 0.f; // x0 (table pass)
    float f = 0.f;        // pipeline pass: mean weight
    float gs = 0.f;       // pipeline pass: overall strength
    MP_Params* params = nullptr;
};

template <bool Full> void averageRows(const AverageValues& v, int y0, int y1)
{
    MP_Params* p = v.params;
    const int w = v.sizex, h = v.sizey;
    const size_t stride = size_t(3) * size_t(w);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    for (int y = y0; y < y1; ++y) {
        const uint16_t* rows[3] = {v.src + stride * size_t(MP_nbh::clampRow(y - 1, h)), v.src + stride * size_t(y),
                                   v.src + stride * size_t(MP_nbh::clampRow(y + 1, h))};
        uint16_t* o = v.out + stride * size_t(y);
        for (int x = 0; x < w; ++x) {
            const uint16_t* C = rows[1] + 3 * x;
            const float vc[3] = {float(C[0]) * kInv, float(C[1]) * kInv, float(C[2]) * kInv};
            float g = 1.f;
            if (Full && p->geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, w, h, kAvgGeometryRow, p);
            if (Full && !(g > 0.f)) {
                for (int c = 0; c < 3; ++c)
                    o[3 * x + c] = uint16_t(int(65535.f * vc[c]));
                continue;
            }
            const int l0 = v.lum(C);
            const int cols[3] = {3 * MP_nbh::leftColumn(x, w, panorama), 3 * x, 3 * MP_nbh::rightColumn(x, w, panorama)};
            float tsum = 0.f;
            int S[3] = {0, 0, 0};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t* Q = rows[r] + cols[c];
                    S[0] += Q[0];
                    S[1] += Q[1];
                    S[2] += Q[2];
                    if (r != 1 || c != 1)
                        tsum += MP_temp_table[std::abs(l0 - v.lum(Q))];
                }
            const float a = tsum * (1.f / 9.f);
            const float k = (1.f - a) * 1.6954469e-6f;
            const float m = MP_temp2_table[l0];
            float e[3];
            for (int c = 0; c < 3; ++c)
                e[c] = vc[c] * (1.f - m) + (vc[c] * a + float(S[c]) * k) * m;
            if (Full) {
                float r[3];
                MP_calcLayerMethodOpacity(v.layertype, vc, e, v.layeropa, r);
                MP_calcGeometryMethodBlend(vc, r, g, r);
                for (int c = 0; c < 3; ++c)
                    o[3 * x + c] = uint16_t(int(65535.f * r[c]));
            } else {
                for (int c = 0; c < 3; ++c)
                    o[3 * x + c] = e[c] < 0.f ? 0 : (e[c] > 1.f ? 65535 : uint16_t(int(e[c] * 65535.f)));
            }
        }
    }
}

template <bool Geometry> void subAverageRows(const AverageValues& v, int y0, int y1)
{
    MP_Params* p = v.params;
    const int w = v.sizex, h = v.sizey;
    const size_t stride = size_t(3) * size_t(w);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int F = int(v.f * 16384.f);
    for (int y = y0; y < y1; ++y) {
        // Without panorama the rows are clamped and only existing columns count;
        // in panorama mode the columns wrap and only existing rows count.
        int rowIdx[3], nRows = 0;
        if (panorama) {
            for (int r = y - 1; r <= y + 1; ++r)
                if (r >= 0 && r < h)
                    rowIdx[nRows++] = r;
        } else {
            rowIdx[0] = MP_nbh::clampRow(y - 1, h);
            rowIdx[1] = y;
            rowIdx[2] = MP_nbh::clampRow(y + 1, h);
            nRows = 3;
        }
        const uint16_t* centre = v.src + stride * size_t(y);
        uint16_t* o = v.out + stride * size_t(y);
        for (int x = 0; x < w; ++x) {
            int colIdx[3], nCols = 0;
            if (panorama) {
                colIdx[0] = MP_nbh::leftColumn(x, w, true);
                colIdx[1] = x;
                colIdx[2] = MP_nbh::rightColumn(x, w, true);
                nCols = 3;
            } else {
                if (x > 0)
                    colIdx[nCols++] = x - 1;
                colIdx[nCols++] = x;
                if (x < w - 1)
                    colIdx[nCols++] = x + 1;
            }
            int64_t S[3] = {0, 0, 0};
            for (int r = 0; r < nRows; ++r)
                for (int c = 0; c < nCols; ++c) {
                    const uint16_t* Q = v.src + stride * size_t(rowIdx[r]) + 3 * colIdx[c];
                    S[0] += Q[0];
                    S[1] += Q[1];
                    S[2] += Q[2];
                }
            const int N = nRows * nCols;
            const uint16_t* X = centre + 3 * x;
            const int D = v.lum(X);
            // 64-bit: nine summed channels times a 14-bit weight overflow 32 bits.
            const int lm = int(((int64_t(v.lum.wr) * S[0] + int64_t(v.lum.wg) * S[1] + int64_t(v.lum.wb) * S[2]) / N) >> 14);
            const int K = (lm * F + D * (16384 - F)) >> 14;
            const float L = float(std::abs(D - K)) * (1.f / float(N)) * kInv;
            const float P = (1.f / float(N)) * v.f * (1.f - L) * v.gs;
            const float Q = ((1.f - v.f) * (1.f - L) + L) * v.gs + (1.f - v.gs);
            float res[3];
            for (int c = 0; c < 3; ++c)
                res[c] = float(S[c]) * P + float(X[c]) * Q;
            if (Geometry) {
                const float g = MP_calcGeometryMethodOpacity(x, y, w, h, kSubGeometryRow, p);
                if (!(g > 0.f)) {
                    for (int c = 0; c < 3; ++c)
                        res[c] = float(X[c]);
                } else if (g < 1.f) {
                    const float base[3] = {float(X[0]), float(X[1]), float(X[2])};
                    MP_calcGeometryMethodBlend(base, res, g, res);
                }
            }
            for (int c = 0; c < 3; ++c)
                o[3 * x + c] = uint16_t(int(res[c]));
        }
    }
}

} // namespace

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const float x = static_cast<const AverageValues*>(t.values)->exponent + 0.005f;
    for (int i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * kInv, x);
}
void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, kAvgSplineRow);
}
void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    averageRows<true>(*static_cast<const AverageValues*>(t.values), t.yfrom, t.yto);
}
void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams t)
{
    averageRows<false>(*static_cast<const AverageValues*>(t.values), t.yfrom, t.yto);
}
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t)
{
    subAverageRows<true>(*static_cast<const AverageValues*>(t.values), t.yfrom, t.yto);
}
void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams t)
{
    subAverageRows<false>(*static_cast<const AverageValues*>(t.values), t.yfrom, t.yto);
}

namespace {

// The run values both hosts share: picture, scratch output, record and the
// 16383-based luminance weights.
void setRunValues(AverageValues& v, int32_t sizex, int32_t sizey, const float* source, uint16_t* scratch,
                  MP_Params* params)
{
    v.sizex = sizex;
    v.sizey = sizey;
    v.src = reinterpret_cast<const uint16_t*>(source);
    v.out = scratch;
    v.params = params;
    v.lum = MP_nbh::FixedLum(params->lumr, params->lumg, params->lumb, 16383.f);
}

} // namespace

int32_t MP_calcPixelDeNoiseAverage(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t destPixelSize, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(destPixelSize) * size_t(sizex) * size_t(sizey);
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(sizex, sizey, kAvgGeometryRow, params) != 0)
        return MP_OUTOFMEMORY;

    AverageValues v;
    v.exponent = MP_value(params, DeNoiseAverageRows::Sharpness);
    MP_runTablePass(MP_TaskPre1_calcPixelDeNoiseAverage, params, &v);
    MP_runTablePass(MP_TaskPre2_calcPixelDeNoiseAverage, params, &v);

    setRunValues(v, sizex, sizey, source, scratch, params);
    const MP_LayerCombo combo = MP_readLayerCombo(params, kAvgLayerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    const MP_TaskFunc worker = MP_needsFullWorker(combo.layertype, combo.layeropa, params)
                                   ? MP_Task_calcPixelDeNoiseAverage
                                   : MP_Task_calcPixelDeNoiseAverageReduced;
    const bool cancelled = MP_runRowBands(worker, params, &v, sizey, /*progressEvery=*/4);
    if (!cancelled)
        std::memcpy(dest, scratch, bytes);
    return MP_SUCCESS;
}

int32_t MP_calcPixelSubDeNoiseAverage(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                      uint32_t destPixelSize, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(sizex, sizey, kSubGeometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(destPixelSize) * size_t(sizex) * size_t(sizey);
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    AverageValues v;
    setRunValues(v, sizex, sizey, source, scratch, params);
    v.gs = MP_value(params, SubDeNoiseAverageRows::Strength);
    v.f = MP_value(params, SubDeNoiseAverageRows::MeanWeight);
    const MP_TaskFunc worker =
        params->geometry_needed != 0 ? MP_Task_calcPixelSubDeNoiseAverage : MP_Task_calcPixelSubDeNoiseAverageReduced;
    const bool cancelled = MP_runRowBands(worker, params, &v, sizey, /*progressEvery=*/8);
    if (!cancelled)
        std::memcpy(dest, scratch, bytes);
    return MP_SUCCESS;
}
