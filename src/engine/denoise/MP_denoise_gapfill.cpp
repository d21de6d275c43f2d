// Gap-fill denoise: iterative smoothing of low-contrast areas.
//
// Each pass replaces a pixel whose 3 x 3 neighbourhood deviates from it in
// luminance by less than the pass's threshold, but not by less than a small
// floor, with a mix of the neighbourhood's channel median and mean, scaled by the
// "Maskierung" curve. Edges (deviation at the threshold or above) and already
// uniform areas (below the floor) keep their value. Threshold and softening
// shrink linearly from pass to pass. Passes alternate between the scratch buffer
// and a buffer of the run; a last step blends the result over the source with
// the layer mode and the selective-area mask, or copies it when both are neutral.
#include <algorithm>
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

constexpr int kSplineRow = DeNoiseGapfillRows::Mask;
constexpr int kLayerRow = DeNoiseGapfillRows::Layer;
constexpr int kGeometryRow = DeNoiseGapfillRows::Geometry;
constexpr float kInv = 1.52590219e-05f; // 1/65535

struct GapfillValues : MP_HostValues {
    const uint16_t* in = nullptr;   // the pass's input
    uint16_t* out = nullptr;        // the pass's output
    const uint16_t* last = nullptr; // the last pass's output (final blend)
    float threshold = 0.f;          // T_j
    float soften = 0.f;             // S_j
    MP_nbh::FixedLum lum;
    uint16_t* lumpic = nullptr;     // fixed-point luminance of the pass's input
    const MP_nbh::TaskSlots* slots = nullptr; // per-task row medians and sums
    MP_Params* params = nullptr;
};

// Channel sums of the 3 x 3 windows of one row (edge columns repeated or wrapped).
__attribute__((target_clones("avx2", "default")))
void sumRow(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, int32_t* out, int width, bool panorama)
{
    const int n = 3 * width;
    for (int i = 3; i < n - 3; ++i)
        out[i] = (int(r0[i - 3]) + int(r0[i]) + int(r0[i + 3])) + (int(r1[i - 3]) + int(r1[i]) + int(r1[i + 3])) +
                 (int(r2[i - 3]) + int(r2[i]) + int(r2[i + 3]));
    const int edges[2] = {0, width - 1};
    for (int e = 0; e < (width > 1 ? 2 : 1); ++e) {
        const int x = edges[e];
        const int l = 3 * MP_nbh::leftColumn(x, width, panorama), m = 3 * x, r = 3 * MP_nbh::rightColumn(x, width, panorama);
        for (int c = 0; c < 3; ++c)
            out[m + c] = int(r0[l + c]) + int(r0[m + c]) + int(r0[r + c]) + int(r1[l + c]) + int(r1[m + c]) +
                         int(r1[r + c]) + int(r2[l + c]) + int(r2[m + c]) + int(r2[r + c]);
    }
}

// One pass over rows [y0, y1). withGeometry selects the workers that ask the
// selective-area mask (pixels of opacity 0 are left as they are). The row's
// medians and sums are taken for all pixels at once (vectorised); each pixel
// then decides whether it uses them.
void passRows(const GapfillValues& v, int y0, int y1, bool panorama, bool withGeometry)
{
    const int slot = v.slots->claim();
    auto* med = reinterpret_cast<uint16_t*>(v.slots->memory(slot));
    auto* sums = reinterpret_cast<int32_t*>(v.slots->memory(slot) + 2 * size_t(v.sizex));
    MP_Params* p = v.params;
    const int w = v.sizex, h = v.sizey;
    const size_t stride = size_t(3) * size_t(w);
    const float T = v.threshold, S = v.soften;
    const float floorZ = std::min(0.02f, 0.25f * T);
    const float sumScale = (S * kInv) * (1.f / 9.f);
    const float medScale = 1.f - S;
    for (int y = y0; y < y1; ++y) {
        const uint16_t* rows[3] = {v.in + stride * size_t(MP_nbh::clampRow(y - 1, h)), v.in + stride * size_t(y),
                                   v.in + stride * size_t(MP_nbh::clampRow(y + 1, h))};
        const uint16_t* lumRows[3] = {v.lumpic + size_t(MP_nbh::clampRow(y - 1, h)) * size_t(w),
                                      v.lumpic + size_t(y) * size_t(w),
                                      v.lumpic + size_t(MP_nbh::clampRow(y + 1, h)) * size_t(w)};
        uint16_t* o = v.out + stride * size_t(y);
        MP_nbh::medianRow(rows[0], rows[1], rows[2], med, w, panorama);
        sumRow(rows[0], rows[1], rows[2], sums, w, panorama);
        for (int x = 0; x < w; ++x) {
            const uint16_t* P = rows[1] + 3 * x;
            float q[3] = {float(P[0]) * kInv, float(P[1]) * kInv, float(P[2]) * kInv};
            bool active = true;
            if (withGeometry && p->geometry_needed != 0)
                active = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, p) > 0.f;
            if (active) {
                const int Lc = int(65535.f * (p->lumr * q[0] + p->lumg * q[1] + p->lumb * q[2]));
                const int cols[3] = {MP_nbh::leftColumn(x, w, panorama), x, MP_nbh::rightColumn(x, w, panorama)};
                int dev = 0;
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c)
                        dev = std::max(dev, std::abs(int(lumRows[r][cols[c]]) - Lc));
                const float Z = float(dev) / 65535.f;
                if (T > Z && Z >= floorZ) {
                    const float m = MP_temp2_table[uint16_t(Lc)];
                    for (int ch = 0; ch < 3; ++ch)
                        q[ch] = q[ch] * (1.f - m) +
                                (float(sums[3 * x + ch]) * sumScale + float(med[3 * x + ch]) * medScale * kInv) * m;
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                o[3 * x + ch] = uint16_t(int(65535.f * q[ch]));
        }
    }
    v.slots->release(slot);
}

} // namespace

// Fixed-point luminance of the pass's input, once per pixel.
void MP_TaskPre1_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    const auto& v = *static_cast<const GapfillValues*>(t.values);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i)
        v.lumpic[i] = uint16_t(v.lum(v.in + 3 * i));
}

void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, kSplineRow);
}

void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams t)
{
    passRows(*static_cast<const GapfillValues*>(t.values), t.yfrom, t.yto, false, false);
}
void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    passRows(*static_cast<const GapfillValues*>(t.values), t.yfrom, t.yto, false, true);
}
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams t)
{
    passRows(*static_cast<const GapfillValues*>(t.values), t.yfrom, t.yto, true, false);
}
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams t)
{
    passRows(*static_cast<const GapfillValues*>(t.values), t.yfrom, t.yto, true, true);
}

// Final step: the last pass's result over the source, with layer mode and mask.
void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    const auto& v = *static_cast<const GapfillValues*>(t.values);
    MP_Params* p = v.params;
    const size_t stride = size_t(3) * size_t(v.sizex);
    for (int y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* s = static_cast<const uint16_t*>(v.source) + stride * size_t(y);
        const uint16_t* r = v.last + stride * size_t(y);
        uint16_t* d = static_cast<uint16_t*>(v.dest) + stride * size_t(y);
        for (int x = 0; x < v.sizex; ++x, s += 3, r += 3, d += 3) {
            const float P[3] = {float(s[0]) * kInv, float(s[1]) * kInv, float(s[2]) * kInv};
            const float R[3] = {float(r[0]) * kInv, float(r[1]) * kInv, float(r[2]) * kInv};
            float g = 1.f;
            if (p->geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, kGeometryRow, p);
            float e[3] = {P[0], P[1], P[2]};
            if (g > 0.f) {
                MP_calcLayerMethodOpacity(v.layertype, P, R, v.layeropa, e);
                if (g < 1.f)
                    MP_calcGeometryMethodBlend(P, e, g, e);
            }
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(int(65535.f * e[c]));
        }
    }
}

int32_t MP_calcPixelDeNoiseGapfill(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t destPixelSize, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(sizex) * size_t(sizey) * size_t(destPixelSize);
    auto* bufA = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    auto* bufB = static_cast<uint16_t*>(std::malloc(bytes));
    auto* lumpic = static_cast<uint16_t*>(std::malloc(size_t(sizex) * size_t(sizey) * 2));
    MP_nbh::TaskSlots slots;
    if (!bufA || !bufB || !lumpic || !slots.allocate(MP_taskCount(), size_t(5) * size_t(sizex)) ||
        MP_calcPrepareGeometry(sizex, sizey, kGeometryRow, params) != 0) {
        std::free(bufB);
        std::free(lumpic);
        return MP_OUTOFMEMORY;
    }
    GapfillValues v;
    MP_runTablePass(MP_TaskPre2_calcPixelDeNoiseGapfill, params, &v);

    const float T0 = MP_value(params, DeNoiseGapfillRows::Threshold);
    const float S0 = MP_value(params, DeNoiseGapfillRows::Smoothing);
    const int n = int(9.f * MP_value(params, DeNoiseGapfillRows::Iterations) + 0.1f) + 1;
    v.sizex = sizex;
    v.sizey = sizey;
    v.kernelsize = 1;
    v.params = params;
    v.lum = MP_nbh::FixedLum(params->lumr, params->lumg, params->lumb, 16384.f);
    const bool geometry = params->geometry_needed != 0;

    bool cancelled = false;
    const uint16_t* in = reinterpret_cast<const uint16_t*>(source);
    uint16_t* out = bufA;
    for (int j = 0; j < n; ++j) {
        v.threshold = T0 * float(n - j) / float(n);
        v.soften = float(n - j) * S0 / float(n);
        v.in = in;
        v.out = out;
        v.lumpic = lumpic;
        v.slots = &slots;
        cancelled |= MP_runRowPass(MP_TaskPre1_calcPixelDeNoiseGapfill, params, &v, sizey);
        const bool pano = MP_UI_GetPanoramaMode() != 0;
        const MP_TaskFunc worker =
            pano ? (geometry ? MP_Task_calcPixelDeNoiseGapfillPanorama : MP_Task_calcPixelDeNoiseGapfillReducedPanorama)
                 : (geometry ? MP_Task_calcPixelDeNoiseGapfill : MP_Task_calcPixelDeNoiseGapfillReduced);
        cancelled |= MP_runRowBands(worker, params, &v, sizey, /*progressEvery=*/0);
        MP_reportProgress(float(j + 1) / float(n));
        in = out;
        out = (out == bufA) ? bufB : bufA;
    }
    // A cancelled pass leaves rows that no task wrote: keep the image as it was.
    if (!cancelled) {
        v.last = in;
        v.source = source;
        v.dest = dest;
        const MP_LayerCombo combo = MP_readLayerCombo(params, kLayerRow);
        v.layertype = combo.layertype;
        v.layeropa = combo.layeropa;
        if (MP_needsFullWorker(combo.layertype, combo.layeropa, params)) {
            MP_runRowBands(MP_TaskLayer_calcPixelDeNoiseGapfill, params, &v, sizey, /*progressEvery=*/0);
        } else {
            std::memcpy(dest, in, bytes);
        }
    }
    std::free(bufB);
    std::free(lumpic);
    return MP_SUCCESS;
}
