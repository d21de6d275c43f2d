// Gradient soften ("Entrauschen (soften)"): softens the image where it is smooth
// and leaves contours alone.
//
// An inverted-gradient mask is 1 on flat areas and falls towards 0 where the
// luminance gradient is strong (its fall-off shaped by the "Konturen" slider); a
// contrast-reduced copy of the image comes from the local-contrast operator run
// at its lowest strength; the copy is blended into the source by the mask times
// the "Stärke" slider, then the layer mode and the selective-area mask apply.
//
// The gradient is taken on a float luminance picture with derivative taps
// sign(j) K / (|j| + 1) written into the first two rows of localexp. The window
// walks the row widths of lx, which may reach beyond K, so the taps are written
// for every column the window can reach (capped at the 50 entries on either side
// of the tap rows' centre): no tap is ever read that this run did not write.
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
#include "engine/sharpen/MP_localcontrast.h"

namespace {

constexpr int kCurveRow = GradientSoftenRows::Mask;
constexpr int kLayerRow = GradientSoftenRows::Layer;
constexpr int kGeometryRow = GradientSoftenRows::Geometry;
constexpr int kTapCentre = 50; // the taps sit at localexp[50 + j] and [1001 + 50 + j]
constexpr float kInv = MP_SAMPLE_SCALE;

struct GradientValues : MP_HostValues {
    float exponent = 1.f;         // mask exponent x
    float strength = 0.f;         // S
    int32_t K = 1;                // gradient radius (rows)
    int32_t maxCols = 1;          // widest column offset the window reaches (taps written)
    float* lumpic = nullptr;      // float luminance picture
    uint16_t* mask = nullptr;     // inverted-gradient mask
    const uint16_t* soft = nullptr; // softened image
    const MP_nbh::TaskSlots* slots = nullptr; // per-task row sums of the mask pass
};

const GradientValues& gv(const TaskFuncParams& t) { return *static_cast<const GradientValues*>(t.values); }

inline float tap(int j) { return localexp[kTapCentre + j]; }
inline float absTap(int j) { return localexp[MP_LOCALEXP_SIZE + kTapCentre + j]; }

} // namespace

void MP_TaskPre1_calcPixelGradient(TaskFuncParams t)
{
    const float x = gv(t).exponent;
    for (int i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * kInv, x);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams t)
{
    const auto& v = gv(t);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    const MP_Params* p = t.params;
    const int wg = int(p->lumg * 16384.f), wr = int(p->lumr * 16384.f), wb = int(p->lumb * 16384.f);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i)
        v.lumpic[i] = float((wg * src[3 * i + 1] + wr * src[3 * i] + wb * src[3 * i + 2]) >> 14) * kInv;
}

namespace {

// The inverted-gradient mask of row y, all pixels at once: for each window
// offset the row's pixels add their term in turn, so every pixel sums in the
// order of the rule (rows outer, columns inner) while the loop vectorises. A
// pixel takes the columns of the window that lie inside the image.
__attribute__((target_clones("avx2", "default")))
void gradientRow(const GradientValues& v, const MP_Params* p, int y, float* __restrict buf)
{
    const int w = v.sizex, h = v.sizey, K = v.K;
    float* __restrict C = buf;
    float* __restrict gx = C + w;
    float* __restrict gy = gx + w;
    float* __restrict ax = gy + w;
    float* __restrict ay = ax + w;
    const uint16_t* src = static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(w) * 3;
    for (int x = 0; x < w; ++x) {
        const uint16_t* s = src + 3 * x;
        C[x] = p->lumr * (s[0] * kInv) + p->lumg * (s[1] * kInv) + p->lumb * (s[2] * kInv);
        gx[x] = gy[x] = ax[x] = ay[x] = 0.f;
    }
    const int m0 = std::max(-K, -y), m1 = std::min(K, h - 1 - y);
    for (int m = m0; m <= m1; ++m) {
        const int M = std::min(int(MP_windowRowHalfWidth(p, m)), v.maxCols);
        const float* __restrict row = v.lumpic + size_t(y + m) * size_t(w);
        const float tm = tap(m), atm = absTap(m);
        for (int o = -M; o <= M; ++o) {
            const float to = tap(o), ato = absTap(o);
            const int xa = o < 0 ? std::min(w, -o) : 0;
            const int xb = o > 0 ? std::max(xa, w - o) : w;
            const float* __restrict n = row + o;
            for (int x = xa; x < xb; ++x) {
                const float d = C[x] - n[x];
                gx[x] += d * to;
                gy[x] += d * tm;
                ax[x] += ato;
            }
        }
        for (int x = 0; x < w; ++x) {
            const int o0 = std::max(-M, -x), o1 = std::min(M, w - 1 - x);
            ay[x] += float(o1 - o0 + 1) * atm;
        }
    }
    uint16_t* mask = v.mask + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
        float X = gx[x], Y = gy[x];
        if (ax[x] > 0.f)
            X = X * 5.f / ax[x];
        if (ay[x] > 0.f)
            Y = Y * 5.f / ay[x];
        const float D = std::fabs(X) + std::fabs(Y);
        const int idx = D > 1.f ? 0 : int((1.f - D) * 65535.f);
        mask[x] = uint16_t(int(MP_temp_table[idx] * 65535.f));
    }
}

} // namespace

void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t)
{
    const auto& v = gv(t);
    const int slot = v.slots->claim();
    for (int y = t.yfrom; y < t.yto; ++y)
        gradientRow(v, t.params, y, v.slots->memory(slot));
    v.slots->release(slot);
}

void MP_Taskblend_calcPixelGradient(TaskFuncParams t)
{
    const auto& v = gv(t);
    const MP_Params* p = t.params;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const float s[3] = {src[3 * i] * kInv, src[3 * i + 1] * kInv, src[3 * i + 2] * kInv};
            float g = 1.f;
            if (p->geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, kGeometryRow, p);
            float e[3] = {s[0], s[1], s[2]};
            if (g > 0.f) {
                const float beta = float(v.mask[i]) * kInv * v.strength;
                for (int c = 0; c < 3; ++c)
                    e[c] = (v.soft[3 * i + c] * kInv) * beta + s[c] * (1.f - beta);
                MP_calcLayerMethodOpacity(v.layertype, s, e, v.layeropa, e);
                MP_calcGeometryMethodBlend(s, e, g, e);
            }
            for (int c = 0; c < 3; ++c)
                dst[3 * i + c] = uint16_t(int(65535.f * e[c]));
        }
}

void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams t)
{
    const auto& v = gv(t);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const int E = int(16384.f * v.strength);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        const int b = (E * (int(v.mask[i]) / 4)) >> 14;
        for (int c = 0; c < 3; ++c)
            dst[3 * i + c] = uint16_t((int(src[3 * i + c]) * (16384 - b) + b * int(v.soft[3 * i + c])) >> 14);
    }
}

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
    const int K = std::min(kTapCentre, std::max(1, int(50.f * r * ps * ukm)));
    float curve[12];
    std::copy(params->p[kCurveRow], params->p[kCurveRow] + 12, curve);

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

    GradientValues v;
    v.sizex = W;
    v.sizey = H;
    v.exponent = (0.75f * c) * (0.75f * c) * 4.f + 0.001f;
    v.source = source;
    v.lumpic = lumpic;
    v.mask = mask;
    v.K = K;
    bool cancelled = MP_runTablePass(MP_TaskPre1_calcPixelGradient, params, &v);
    cancelled |= MP_runRowPass(MP_TaskPre2_calcPixelGradient, params, &v, H);

    // Taps for every column offset the window reaches: the rows' widths from lx,
    // at least K, at most 50.
    int cols = K;
    for (int m = -K; m <= K; ++m)
        cols = std::max(cols, int(MP_windowRowHalfWidth(params, m)));
    v.maxCols = std::min(cols, kTapCentre);
    for (int j = -v.maxCols; j <= v.maxCols; ++j) {
        const float tj = (j > 0 ? 1.f : (j < 0 ? -1.f : 0.f)) * float(K) / float(std::abs(j) + 1);
        localexp[kTapCentre + j] = tj;
        localexp[MP_LOCALEXP_SIZE + kTapCentre + j] = std::fabs(tj);
    }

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
