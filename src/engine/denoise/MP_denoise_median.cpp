// Median denoise: a 3 x 3 median per colour channel, mixed with the pixel by the
// strength slider and then by the "Maskierung" curve over the pixel's luminance;
// the full worker adds the layer blend and the selective-area mask.
//
// The workers write into a result buffer of the run and the host copies it into
// the destination at the end, so source and destination may be one buffer. A
// row is done in two steps: the exact channel medians of the whole row go into
// the result row (a uniform loop over the interleaved samples that the compiler
// vectorises), then each pixel mixes its median with its own value. Panorama
// mode changes only the left and right neighbour of the two edge columns, so no
// wrap table is needed.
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

constexpr int kSplineRow = DeNoiseMedianRows::Mask;
constexpr int kLayerRow = DeNoiseMedianRows::Layer;
constexpr int kGeometryRow = DeNoiseMedianRows::Geometry;

struct MedianValues : MP_HostValues {
    const uint16_t* src = nullptr;
    uint16_t* result = nullptr;
    float strength = 0.f; // b: share of the median
    MP_Params* params = nullptr;
};

} // namespace

// Exact channel medians of row y into out (3 x width samples). The edge columns
// take their outer neighbour from the same column, or wrapped in panorama mode.
__attribute__((target_clones("avx2", "default")))
void MP_nbh::medianRow(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, uint16_t* out, int width, bool panorama)
{
    const int n = 3 * width;
    for (int i = 3; i < n - 3; ++i)
        out[i] = MP_nbh::median9(r0[i - 3], r0[i], r0[i + 3], r1[i - 3], r1[i], r1[i + 3], r2[i - 3], r2[i], r2[i + 3]);
    const int edges[2] = {0, width - 1};
    for (int e = 0; e < (width > 1 ? 2 : 1); ++e) {
        const int x = edges[e];
        const int l = 3 * MP_nbh::leftColumn(x, width, panorama), m = 3 * x, r = 3 * MP_nbh::rightColumn(x, width, panorama);
        for (int c = 0; c < 3; ++c)
            out[m + c] = MP_nbh::median9(r0[l + c], r0[m + c], r0[r + c], r1[l + c], r1[m + c], r1[r + c], r2[l + c],
                                         r2[m + c], r2[r + c]);
    }
}

namespace {

void rowMedians(const MedianValues& v, int y, bool panorama)
{
    const int w = v.sizex, h = v.sizey;
    const size_t stride = size_t(3) * size_t(w);
    MP_nbh::medianRow(v.src + stride * size_t(MP_nbh::clampRow(y - 1, h)), v.src + stride * size_t(y),
                      v.src + stride * size_t(MP_nbh::clampRow(y + 1, h)), v.result + stride * size_t(y), w,
                      panorama);
}

// Reduced worker: 16-bit values up to the final mix, no blend, no mask.
void reducedRows(const MedianValues& v, int y0, int y1, bool panorama)
{
    const MP_Params* p = v.params;
    const float b = v.strength, nb = 1.f - b;
    for (int y = y0; y < y1; ++y) {
        rowMedians(v, y, panorama);
        const uint16_t* s = v.src + size_t(3) * size_t(v.sizex) * size_t(y);
        uint16_t* o = v.result + size_t(3) * size_t(v.sizex) * size_t(y);
        for (int x = 0; x < v.sizex; ++x, s += 3, o += 3) {
            const float P[3] = {float(s[0]), float(s[1]), float(s[2])};
            const float m = MP_temp2_table[uint16_t(int(p->lumr * P[0] + p->lumg * P[1] + p->lumb * P[2]))];
            for (int c = 0; c < 3; ++c) {
                float val = float(o[c]) * b + P[c] * nb;
                if (m < 1.f)
                    val = val * m + P[c] * (1.f - m);
                o[c] = uint16_t(int(val));
            }
        }
    }
}

// Full worker: float view, layer blend and selective-area mask.
void fullRows(const MedianValues& v, int y0, int y1, bool panorama)
{
    MP_Params* p = v.params;
    const float b = v.strength, nb = 1.f - b;
    const float k = 1.52590219e-05f;
    for (int y = y0; y < y1; ++y) {
        rowMedians(v, y, panorama);
        const uint16_t* s = v.src + size_t(3) * size_t(v.sizex) * size_t(y);
        uint16_t* o = v.result + size_t(3) * size_t(v.sizex) * size_t(y);
        for (int x = 0; x < v.sizex; ++x, s += 3, o += 3) {
            const float P[3] = {float(s[0]) * k, float(s[1]) * k, float(s[2]) * k};
            float g = 1.f;
            if (p->geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, kGeometryRow, p);
            float e[3] = {P[0], P[1], P[2]};
            if (g > 0.f) {
                float val[3];
                for (int c = 0; c < 3; ++c)
                    val[c] = float(o[c]) * b * k + P[c] * nb;
                const float m =
                    MP_temp2_table[uint16_t(int(65535.f * (p->lumr * P[0] + p->lumg * P[1] + p->lumb * P[2])))];
                if (m < 1.f)
                    for (int c = 0; c < 3; ++c)
                        val[c] = P[c] * (1.f - m) + val[c] * m;
                MP_calcLayerMethodOpacity(v.layertype, P, val, v.layeropa, e);
                MP_calcGeometryMethodBlend(P, e, g, e);
            }
            for (int c = 0; c < 3; ++c)
                o[c] = uint16_t(int(65535.f * e[c]));
        }
    }
}

} // namespace

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, kSplineRow);
}

void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams t)
{
    reducedRows(*static_cast<const MedianValues*>(t.values), t.yfrom, t.yto, false);
}
void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    fullRows(*static_cast<const MedianValues*>(t.values), t.yfrom, t.yto, false);
}
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams t)
{
    reducedRows(*static_cast<const MedianValues*>(t.values), t.yfrom, t.yto, true);
}
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams t)
{
    fullRows(*static_cast<const MedianValues*>(t.values), t.yfrom, t.yto, true);
}

int32_t MP_calcPixelDeNoiseMedian(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t destPixelSize, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(sizex) * size_t(sizey) * size_t(destPixelSize);
    auto* result = static_cast<uint16_t*>(std::malloc(bytes));
    if (!result)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(sizex, sizey, kGeometryRow, params) != 0) {
        std::free(result);
        return MP_OUTOFMEMORY;
    }
    MedianValues v;
    MP_runTablePass(MP_TaskPre2_calcPixelDeNoiseMedian, params, &v);

    v.sizex = sizex;
    v.sizey = sizey;
    v.kernelsize = 1;
    v.strength = MP_value(params, DeNoiseMedianRows::Sharpness);
    v.src = reinterpret_cast<const uint16_t*>(source);
    v.result = result;
    v.params = params;
    const MP_LayerCombo combo = MP_readLayerCombo(params, kLayerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = kGeometryRow;
    const bool full = MP_needsFullWorker(params, kLayerRow);

    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const MP_TaskFunc worker =
        full ? (pano ? MP_Task_calcPixelDeNoiseMedianPanorama : MP_Task_calcPixelDeNoiseMedian)
             : (pano ? MP_Task_calcPixelDeNoiseMedianReducedPanorama : MP_Task_calcPixelDeNoiseMedianReduced);
    const bool cancelled = MP_runRowBands(worker, params, &v, sizey, /*progressEvery=*/8);
    // A cancelled run leaves rows of the result buffer that no task computed:
    // the image keeps what it held rather than receive them.
    if (!cancelled)
        std::memcpy(dest, result, bytes);
    std::free(result);
    return MP_SUCCESS;
}
