// Local contrast and masked local contrast.
//
// Each pixel's luminance is pushed away from the range-weighted mean luminance
// of its neighbourhood by a steepening power of the difference (u^(1 + 4u)), so
// small differences change little; the colour is scaled by the ratio of new to
// old luminance, keeping hue and saturation. A detail mask (high where the image
// has local structure) and the "Maskierung" curve gate the change per pixel.
//
// The neighbourhood is read from a 16-bit luminance map of a pre-smoothed copy
// (the min-max denoise). A neighbour's weight is the spatial Gaussian of its
// offset (localexp) times a range weight 1 / (|difference| + 0.01) (table), so
// the mean stays on the centre's side of an edge. The window walks rows of the
// sampling grid and, per row, the half-width of the footprint table lx; localexp
// is filled by the framework's window rule for exactly that window, so the
// result never depends on what an earlier kernel left there.
#include "engine/sharpen/MP_localcontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_weightmap.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/sharpen/MP_rwscheme.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;

// The values of one run; the detail-mask passes read the base part.
struct LCValues : MP_DetailMaskValues {
    float gain = 0.f;      // contrast gain s (five times the mapped strength)
    int32_t radius = 1;    // r
    int32_t step = 1;      // sampling step
    int32_t splineRow = LocalContrastRows::Mask; // masking curve (the variant's own row)
    bool panorama = false;
    const MP_WrapTable* wrap = nullptr;
    const MP_nbh::TaskSlots* slots = nullptr; // per-task row sums
    const uint16_t* colmap = nullptr;          // per-pixel luminance weights (adaptive mode)
};

const LCValues& lcValues(const TaskFuncParams& t) { return *static_cast<const LCValues*>(t.values); }

void tablePass(TaskFuncParams t)
{
    const auto& v = lcValues(t);
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, v.splineRow);
    for (int k = t.yfrom; k < t.yto; ++k) {
        const float u = float(k) / 65535.f;
        MP_temp3_table[k] = powf(u, 1.f + 4.f * u);
        const float w = 1.f / (u + 0.01f);
        MP_temp4_table[65536 + k] = w;
        MP_temp4_table[65536 - k] = w;
    }
}

// Range-weighted mean luminance (16-bit units) of the windows of every pixel of
// row y, by the family's walk (MP_rwscheme.h) with the range weights of
// MP_temp4_table. A window that holds no grid point (an image narrower than the
// step) leaves the pixel's own luminance.
void rowMeans(const LCValues& v, const MP_Params* p, int y, float* sw, float* swl, float* mu)
{
    MP_RWWalk walk;
    walk.W = v.sizex;
    walk.H = v.sizey;
    walk.radius = v.radius;
    walk.step = v.step;
    walk.pano = v.panorama;
    walk.wrap = v.wrap;
    walk.lum = v.lumpic;
    const uint16_t* lc = v.lumpic + size_t(y) * size_t(v.sizex);
    // Only the luminance sum is formed; the two colour sums share mu's memory.
    MP_rwRowSums(walk, p, y, lc, MP_temp4_table, false, sw, swl, mu, mu);
    for (int x = 0; x < v.sizex; ++x)
        mu[x] = sw[x] > 0.f ? swl[x] / sw[x] : float(lc[x]);
}

template <bool Full> void bandRows(TaskFuncParams t)
{
    const auto& v = lcValues(t);
    const MP_Params* p = t.params;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const float s = v.gain;
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, p);
    const int slot = v.slots->claim();
    float* sw = v.slots->memory(slot);
    float* swl = sw + v.sizex;
    float* mus = swl + v.sizex;
    for (int y = t.yfrom; y < t.yto; ++y) {
        rowMeans(v, p, y, sw, swl, mus);
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const int D = v.mask[i];
            const int L = v.lumpic[i];
            if constexpr (Full) {
                MP_fullWorkerPixel(ctx, x, y, src + 3 * i, dst + 3 * i, [&](float3 c) {
                    if (D <= 255)
                        return c;
                    const float lam = float(L) * kInv;
                    const float M = mus[x] * kInv;
                    const float delta = lam - M;
                    const float ad = delta < 0.f ? -delta : delta;
                    const float curve = MP_temp3_table[std::min(65535, int(ad * 65535.f))];
                    const float lam2 = delta >= 0.f ? lam + s * curve : lam - s * curve;
                    const float J = lam2 / (lam + 0.001f);
                    const float K = float(D) * MP_temp2_table[L] / 65535.f;
                    const float rest = 1.f - K;
                    return float3{c.x * rest + K * MP_clampUnit(c.x * J), c.y * rest + K * MP_clampUnit(c.y * J),
                                  c.z * rest + K * MP_clampUnit(c.z * J)};
                });
            } else {
                const uint16_t* C = src + 3 * i;
                uint16_t* o = dst + 3 * i;
                if (D <= 255) {
                    o[0] = C[0];
                    o[1] = C[1];
                    o[2] = C[2];
                    continue;
                }
                const float W = float(L);
                const float mu = mus[x];
                const int delta = int(W - mu);
                const float vv = (65535.f * s) * MP_temp3_table[std::min(65535, delta < 0 ? -delta : delta)];
                const float lam2 = mu > W ? W - vv : W + vv;
                const float K = float(D) * MP_temp2_table[L] / 65535.f;
                const float X = std::max(0.f, 1.f - K + K * lam2 / (W + 65.536f));
                for (int c = 0; c < 3; ++c) {
                    const float q = float(C[c]) * X;
                    o[c] = q >= 65535.f ? 65535 : uint16_t(int(q));
                }
            }
        }
    }
    v.slots->release(slot);
}

// The two operators differ only in these rows and mask settings.
struct Variant {
    bool masked;
    int radiusRow, strengthRow, splineRow, layerRow, geometryRow;
};
#define MP_LC_VARIANT(masked, word)                                                                            \
    Variant{masked, word##Rows::Radius, word##Rows::Strength, word##Rows::Mask, word##Rows::Layer,            \
            word##Rows::Geometry}

// Pre-smoothing by the min-max denoise at half strength, flat mask, neutral
// layer, no geometry, over a tenth of the progress range.
int32_t preSmooth(int32_t W, int32_t H, float* source, uint16_t* smooth, uint32_t spix, uint32_t dpix,
                  const MP_Params& params)
{
    MP_Params priv = params;
    for (int k = 0; k < 6; ++k) {
        MP_row(priv, DeNoiseMinMaxRows::Mask)[2 * k] = 0.2f * float(k);
        MP_row(priv, DeNoiseMinMaxRows::Mask)[2 * k + 1] = 1.f;
    }
    MP_value(priv, DeNoiseMinMaxRows::Sharpness) = 0.5f;
    MP_row(priv, DeNoiseMinMaxRows::Layer)[0] = 0.f;
    MP_row(priv, DeNoiseMinMaxRows::Layer)[1] = 100.f;
    std::memset(MP_row(priv, DeNoiseMinMaxRows::Geometry), 0, MP_ROW_BYTES);
    const float delta = _progressdelta;
    _progressdelta = delta / 10.f;
    const int32_t pre = MP_calcPixelDeNoiseMinMax(W, H, source, reinterpret_cast<float*>(smooth), spix, dpix, &priv);
    _progressdelta = delta;
    MP_ClearBuffer();
    return pre;
}

int32_t runHost(const Variant& var, int32_t W, int32_t H, float* source, float* dest, uint32_t spix, uint32_t dpix,
                MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    // Strength: 0.25 is neutral; above it the gain grows with a power.
    float sigma = MP_value(params, var.strengthRow) - 0.25f;
    if (sigma > 0.f)
        sigma = 1.5f * powf(sigma / 0.75f, 0.75f);
    // A slider value from a file or a direct caller may be anything: NaN and
    // negative give 0, and huge values stay finite (the radius is limited below).
    const float rf = 500.f * MP_value(params, var.radiusRow) * params->previewscalingfactor *
                     params->unit_kernel_multiplier;
    const int r0 = rf > 0.f ? (rf < 100000.f ? int(rf) : 100000) : 0;
    const int step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    // The spatial table covers offsets up to 500.
    const int r = std::min(MP_radiusToStep(r0, step), MP_MAX_KERNEL_HEIGHT);
    const size_t npix = size_t(W) * size_t(H);

    auto* mask = static_cast<uint16_t*>(std::malloc(npix * 2));
    auto* smooth = static_cast<uint16_t*>(std::malloc(npix * size_t(std::max(dpix, 6u))));
    if (!mask || !smooth) {
        std::free(mask);
        std::free(smooth);
        return MP_OUTOFMEMORY;
    }
    const int32_t pre = preSmooth(W, H, source, smooth, spix, dpix, *params);
    auto* lumpic = pre == MP_SUCCESS ? static_cast<uint16_t*>(std::malloc(npix * 2)) : nullptr;
    if (!lumpic) {
        // The pre-smoothed copy was not written (or no luminance map): nothing to build on.
        std::free(mask);
        std::free(smooth);
        return MP_OUTOFMEMORY;
    }
    bool cancelled = MP_nbh::cancelPending();
    // Adaptive luminance: per-pixel weights from the pre-smoothed copy. The map
    // is only written when the mode names a power; without one, or without
    // memory for it, the engine's weights serve.
    uint16_t* colmap = nullptr;
    if (!var.masked && (MP_UI_GetAdaptiveLumPerPixelMode() & 0xF00) != 0) {
        colmap = static_cast<uint16_t*>(std::malloc(npix * 6));
        if (colmap)
            MP_calcTMcalcColmap(smooth, colmap, W, H, int(spix), int(dpix),
                                MP_value(params, var.radiusRow));
    }

    LCValues v;
    v.sizex = W;
    v.sizey = H;
    v.params = params;
    v.gain = 5.f * sigma;
    v.radius = r;
    v.step = step;
    v.splineRow = var.splineRow;
    v.image = smooth;
    v.colmap = colmap;
    v.lumpic = lumpic;
    v.mask = mask;
    cancelled |= MP_runTablePass(MP_TaskPre1_calcPixelLocalContrast, params, &v);
    cancelled |= MP_runRowPass(MP_TaskPre2_calcPixelLocalContrast, params, &v, H);
    std::free(smooth);
    std::free(colmap);
    v.colmap = nullptr;
    MP_reportProgress(0.2f);

    v.details = var.masked ? MP_value(params, MaskLocalContrastRows::Details) : 0.8f;
    if (var.masked) {
        const float la = MP_value(params, MaskLocalContrastRows::LuminanceAdd) - 0.5f;
        v.lumadd = (la > 0.f ? 1.f : (la < 0.f ? -1.f : 0.f)) * ((2.f * la) * (2.f * la));
    }
    v.sign = v.gain < 0.f ? -1.f : 1.f;
    cancelled |= MP_runRowPass(MP_TaskPreDetf323x3_calcPixelLocalContrast, params, &v, H);
    cancelled |= MP_nbh::stretchMask(v, params, MP_TaskPreDetMinMax_calcPixelLocalContrast,
                                     MP_TaskPreDetNorm_calcPixelLocalContrast);
    MP_reportProgress(0.4f);
    const float ps = params->previewscalingfactor;
    MP_nbh::blurMask(mask, W, H,
                     var.masked ? MP_value(params, MaskLocalContrastRows::MaskSmoothing) * 50.f * ps : 20.f * ps);
    MP_reportProgress(0.45f);
    cancelled |= MP_nbh::stretchMask(v, params, MP_TaskPreDetMinMax_calcPixelLocalContrast,
                                     MP_TaskPreDetNorm_calcPixelLocalContrast);
    if (var.masked && int(0.4f + MP_value(params, MaskLocalContrastRows::MaskInvert)) != 0)
        cancelled |= MP_runRowPass(MP_TaskPreDetInvert_calcPixelMask, params, &v, H);

    cancelled |= MP_fillLocalexp(r, MP_weightNorm(r), params);
    MP_reportProgress(0.5f);

    if (MP_calcPrepareGeometry(W, H, var.geometryRow, params) != 0) {
        std::free(lumpic);
        std::free(mask);
        return MP_OUTOFMEMORY;
    }
    _progressstart = _progressstart + 0.5f * _progressdelta;
    _progressdelta = 0.5f * _progressdelta;

    MP_WrapTable wrap(W);
    MP_nbh::TaskSlots slots;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    if ((v.panorama && !wrap.ok()) || !slots.allocate(MP_taskCount(), size_t(3) * size_t(W))) {
        std::free(lumpic);
        std::free(mask);
        return MP_OUTOFMEMORY;
    }
    v.wrap = &wrap;
    v.slots = &slots;
    const MP_LayerCombo combo = MP_readLayerCombo(params, var.layerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = var.geometryRow;
    v.source = source;
    v.dest = dest;
    const bool full = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // A cancelled preparation leaves the maps partly unwritten: the image stays as it was.
    if (!cancelled) {
        MP_TaskFunc task = var.masked ? (full ? MP_Task_calcPixelMaskLocalContrast
                                              : MP_Task_calcPixelMaskLocalContrastReduced_split)
                                      : (full ? MP_Task_calcPixelLocalContrast : MP_Task_calcPixelLocalContrastReduced_split);
        cancelled |= MP_runRowBands(task, params, &v, H);
        v.show = var.masked ? int(16384.f * MP_value(params, MaskLocalContrastRows::MaskShow)) : 0;
        if (v.show > 2 && !cancelled) {
            v.curve = MP_temp2_table;
            MP_runRowPass(MP_TaskPreDetShow_calcPixelMask, params, &v, H);
        }
    }
    std::free(lumpic);
    std::free(mask);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams t) { tablePass(t); }
void MP_TaskPre1_calcPixelMaskLocalContrast(TaskFuncParams t) { tablePass(t); }
// Luminance map of the pre-smoothed copy; with a colour map (adaptive luminance
// mode) each pixel's own weights, in units of 1/32768, replace the engine's.
void MP_TaskPre2_calcPixelLocalContrast(TaskFuncParams t)
{
    const auto& v = lcValues(t);
    if (!v.colmap) {
        MP_TaskPreLumPic_calcPixelMask(t);
        return;
    }
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        const uint16_t* c = v.image + 3 * i;
        const uint16_t* m = v.colmap + 3 * i;
        // 64 bits: a blurred map's weights may sum to a little above 32767.
        const int64_t L = (int64_t(c[0]) * m[0] + int64_t(c[1]) * m[1] + int64_t(c[2]) * m[2]) >> 15;
        v.lumpic[i] = uint16_t(L > 65535 ? 65535 : L);
    }
}
void MP_TaskPreDetf323x3_calcPixelLocalContrast(TaskFuncParams t) { MP_TaskPreDetf323x3_calcPixelMask(t); }
void MP_TaskPreDetMinMax_calcPixelLocalContrast(TaskFuncParams t) { MP_TaskPreDetMinMax_calcPixelMask(t); }
void MP_TaskPreDetNorm_calcPixelLocalContrast(TaskFuncParams t) { MP_TaskPreDetNorm_calcPixelMask(t); }
void MP_Task_calcPixelLocalContrast(TaskFuncParams t) { bandRows<true>(t); }
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t) { bandRows<false>(t); }
void MP_Task_calcPixelMaskLocalContrast(TaskFuncParams t) { bandRows<true>(t); }
void MP_Task_calcPixelMaskLocalContrastReduced_split(TaskFuncParams t) { bandRows<false>(t); }

int32_t MP_calcPixelLocalContrast(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    return runHost(MP_LC_VARIANT(false, LocalContrast), width, height, source, dest, srcPixelSize, dstPixelSize,
                   params);
}

int32_t MP_calcPixelMaskLocalContrast(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runHost(MP_LC_VARIANT(true, MaskLocalContrast), width, height, source, dest, srcPixelSize, dstPixelSize,
                   params);
}

#undef MP_LC_VARIANT
