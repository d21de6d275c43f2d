// Detail mask and mask denoise.
//
// The mask denoise ("Mask Entrauschen Luminance (HD)") applies the patch-based
// luminance denoise only where the picture is flat: it denoises into an image of
// its own, builds a detail mask from the source's luminance (a weighted 3 x 3
// variance, shaped by a power, stretched to the full range, smoothed and by
// default inverted) and blends source and denoised image through the mask. The
// mask can be laid over the result so the user sees where the filter acts.
//
// The mask passes here are also the mask passes of the local-contrast kernels,
// which fill the same values record with values of their own.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/denoise/MP_patch_lum.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;

const MP_DetailMaskValues& values(const TaskFuncParams& t) { return *static_cast<const MP_DetailMaskValues*>(t.values); }

} // namespace

// Luminance picture: (wr R + wg G + wb B) >> 14 with 14-bit weights.
void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams t)
{
    const auto& v = values(t);
    const MP_nbh::FixedLum lum(t.params->lumr, t.params->lumg, t.params->lumb, 16384.f);
    for (int y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* s = v.image + size_t(y) * size_t(v.sizex) * 3;
        uint16_t* o = v.lumpic + size_t(y) * size_t(v.sizex);
        for (int x = 0; x < v.sizex; ++x)
            o[x] = uint16_t(lum(s + 3 * x));
    }
}

// Weighted 3 x 3 detail measure: weights 1 at the corners, 2 at the edges, 4 at
// the centre; compressed by a power that turns small variances into mid values.
void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams t)
{
    const auto& v = values(t);
    const int w = v.sizex, h = v.sizey;
    const float d = v.details;
    const float pw = 0.8f - 0.799f * sqrtf(d);
    const float f0 = ((1.f - d) * 0.99f + 0.01f) * 1e-4f;
    const float m = 1.f - f0;
    const int sigma = v.lumadd > 0.f ? 1 : (v.lumadd < 0.f ? -1 : 0);
    const bool inverted = v.sign < 0.f;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float kInv2 = kInv * kInv;
    static const float wt[3][3] = {{1.f, 2.f, 1.f}, {2.f, 4.f, 2.f}, {1.f, 2.f, 1.f}};

    auto finish = [&](int Yc, float V) {
        int A = 0;
        if (sigma > 0)
            A = 2 * std::max(0, Yc - 32768);
        else if (sigma < 0)
            A = -(65534 - 2 * std::min(32767, Yc));
        const int value = std::min(65535, int(65535.f * powf(f0 + m * V, pw)) + int(float(A) * v.lumadd));
        return uint16_t(inverted ? 65535 - value : value);
    };

    for (int y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* rc = v.lumpic + size_t(y) * size_t(w);
        const uint16_t* ru = y > 0 ? rc - w : rc;
        const uint16_t* rd = y < h - 1 ? rc + w : rc;
        uint16_t* o = v.mask + size_t(y) * size_t(w);
        for (int x = 1; x < w - 1; ++x) {
            const float vals[9] = {float(ru[x - 1]), float(ru[x]), float(ru[x + 1]), float(rc[x - 1]), float(rc[x]),
                                   float(rc[x + 1]), float(rd[x - 1]), float(rd[x]), float(rd[x + 1])};
            float sum = 0.f;
            for (float q : vals)
                sum += q;
            const float J = sum * (1.f / 9.f);
            float S = 0.f;
            for (int i = 0; i < 9; ++i) {
                const float dd = J - vals[i];
                S += wt[i / 3][i % 3] * (dd * dd);
            }
            o[x] = finish(rc[x], S * kInv2 * (1.f / 16.f));
        }
        // Border columns: only neighbours inside the image take part (columns
        // wrap in panorama mode); an image one pixel wide has no neighbour columns.
        const int edges[2] = {0, w - 1};
        for (int e = 0; e < (w > 1 ? 2 : 1); ++e) {
            const int x = edges[e];
            int cols[3], ncols = 0;
            const int xl = x - 1, xr = x + 1;
            if (w > 1) {
                if (xl >= 0) cols[ncols++] = xl; else if (panorama) cols[ncols++] = w - 1;
            }
            const int centreCol = ncols;
            cols[ncols++] = x;
            if (w > 1) {
                if (xr < w) cols[ncols++] = xr; else if (panorama) cols[ncols++] = 0;
            }
            float vals[9], wts[9];
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const uint16_t* row = v.lumpic + size_t(yy) * size_t(w);
                for (int c = 0; c < ncols; ++c) {
                    const int ax = (c == centreCol) ? 1 : (c < centreCol ? 0 : 2);
                    vals[n] = float(row[cols[c]]);
                    wts[n] = wt[dy + 1][ax];
                    ++n;
                }
            }
            float sum = 0.f, wsum = 0.f;
            for (int i = 0; i < n; ++i)
                sum += vals[i];
            const float J = sum / float(n);
            float S = 0.f;
            for (int i = 0; i < n; ++i) {
                const float dd = J - vals[i];
                S += wts[i] * (dd * dd);
                wsum += wts[i];
            }
            o[x] = finish(rc[x], S * kInv2 / wsum);
        }
    }
}

void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t)
{
    const auto& v = values(t);
    int lo = 65535, hi = 0;
    const uint16_t* m = v.mask + size_t(t.yfrom) * size_t(v.sizex);
    const size_t n = size_t(t.yto - t.yfrom) * size_t(v.sizex);
    for (size_t i = 0; i < n; ++i)
        if (m[i] != 0) {
            lo = std::min(lo, int(m[i]));
            hi = std::max(hi, int(m[i]));
        }
    v.mins[t.extra0] = lo;
    v.maxs[t.extra0] = hi;
}

// Stretch [lo, hi] onto 0..65532; values below lo (and 0) give 0.
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams t)
{
    const auto& v = values(t);
    const int lo = v.lo, hi = v.lo < v.hi ? v.hi : v.lo + 1;
    uint16_t* m = v.mask + size_t(t.yfrom) * size_t(v.sizex);
    const size_t n = size_t(t.yto - t.yfrom) * size_t(v.sizex);
    for (size_t i = 0; i < n; ++i) {
        const int val = int(m[i]);
        m[i] = val < lo ? 0 : uint16_t(std::min(65535, ((val - lo) * 16383 / (hi - lo)) * 4));
    }
}

void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams t)
{
    const auto& v = values(t);
    uint16_t* m = v.mask + size_t(t.yfrom) * size_t(v.sizex);
    const size_t n = size_t(t.yto - t.yfrom) * size_t(v.sizex);
    for (size_t i = 0; i < n; ++i)
        m[i] = uint16_t(65535 - m[i]);
}

// Lays the grey mask, weighted by the curve, over the destination.
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams t)
{
    const auto& v = values(t);
    MP_Params* p = t.params;
    const int s = v.show;
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            uint16_t* X = dst + 3 * i;
            const float base[3] = {X[0] * kInv, X[1] * kInv, X[2] * kInv};
            float op = 1.f;
            if (p->geometry_needed != 0) {
                op = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, p);
                if (!(op > 0.f)) {
                    for (int c = 0; c < 3; ++c)
                        X[c] = MP_floatToSample(base[c]);
                    continue;
                }
            }
            const int a = int(16383.f * v.curve[v.lumpic[i]]);
            const int g = (a * int(v.mask[i])) >> 14;
            float layered[3], out[3];
            for (int c = 0; c < 3; ++c)
                layered[c] = float((int(X[c]) * (16384 - s) + g * s) >> 14) * kInv;
            MP_calcGeometryMethodBlend(base, layered, op, out);
            for (int c = 0; c < 3; ++c)
                X[c] = MP_floatToSample(out[c]);
        }
}

namespace MP_nbh {

bool stretchMask(MP_DetailMaskValues& v, MP_Params* params, MP_TaskFunc minmaxTask, MP_TaskFunc normTask)
{
    int32_t mins[32], maxs[32];
    for (int i = 0; i < 32; ++i) {
        mins[i] = 65535;
        maxs[i] = 0;
    }
    v.mins = mins;
    v.maxs = maxs;
    const int nmm = std::min(MP_taskCount(), 32);
    bool cancelled = MP_runRowPass(minmaxTask, MP_taskTemplate(params, &v), v.sizey, MP_RowPassPolicy{nmm});
    int lo = 65535, hi = 0;
    for (int i = 0; i < nmm; ++i) {
        lo = std::min(lo, int(mins[i]));
        hi = std::max(hi, int(maxs[i]));
    }
    v.lo = lo;
    v.hi = hi;
    v.mins = v.maxs = nullptr;
    cancelled |= MP_runRowPass(normTask, params, &v, v.sizey);
    return cancelled;
}

void blurMask(uint16_t* mask, int32_t width, int32_t height, float b)
{
    if (!(b >= 1.f))
        return;
    const int passes = b > 1.f ? 2 : 1;
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params blur;
        std::memset(&blur, 0, sizeof blur);
        MP_value(blur, BlurRecordRows::Radius) = b;
        MP_value(blur, BlurRecordRows::Passes) = float(passes);
        MP_BlurUnsignedShortBufferNoClip(width, height, mask, mask, 2, 2, &blur);
    } else {
        MP_MT_BlurUnsignedShortBufferKernelSize(int(b), passes, width, height, mask, mask, 2, 2);
    }
}

} // namespace MP_nbh

// ---- Mask denoise ---------------------------------------------------------------

namespace {

constexpr int kMaskSplineRow = MaskDeNoiseLumHDRows::Mask;
constexpr int kMaskLayerRow = MaskDeNoiseLumHDRows::Layer;
constexpr int kMaskGeometryRow = MaskDeNoiseLumHDRows::Geometry;

struct MaskBlendValues : MP_HostValues {
    const uint16_t* denoised = nullptr;
    const uint16_t* mask = nullptr;
    int32_t gain = 256; // trunc(256 x k)
};

} // namespace

// Source and denoised image through the mask: out = O + ((D - O) x mw) >> 14.
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams t)
{
    const auto& v = *static_cast<const MaskBlendValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int y = t.yfrom; y < t.yto; ++y)
        for (int x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const int mw = (v.gain * int(v.mask[i])) >> 10;
            for (int c = 0; c < 3; ++c) {
                const int O = src[3 * i + c], D = v.denoised[3 * i + c];
                const int out = O + (((D - O) * mw) >> 14);
                dst[3 * i + c] = uint16_t(out < 0 ? 0 : (out > 65535 ? 65535 : out));
            }
        }
}

int32_t MP_calcPixelMaskDeNoiseLumHD(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                                     MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t npix = size_t(W) * size_t(H);
    auto* denoised = static_cast<uint16_t*>(std::malloc(npix * 6));
    if (!denoised || MP_calcPrepareGeometry(W, H, kMaskGeometryRow, params) != 0) {
        std::free(denoised);
        return MP_OUTOFMEMORY;
    }
    const auto* src = reinterpret_cast<const uint16_t*>(source);
    const MP_DeNoiseLumSetup setup{MaskDeNoiseLumHDRows::Sharpness, MaskDeNoiseLumHDRows::Quality, kMaskSplineRow,
                                   kMaskLayerRow, kMaskGeometryRow, MP_LumQuality::HD, 1};
    bool cancelled = false;
    if (MP_runDeNoiseLumStage(W, H, src, denoised, params, setup, &cancelled) != MP_SUCCESS) {
        std::free(denoised);
        return MP_OUTOFMEMORY;
    }
    auto* lumpic = static_cast<uint16_t*>(std::malloc(npix * 2));
    auto* mask = static_cast<uint16_t*>(std::malloc(npix * 2));
    if (!lumpic || !mask) {
        std::free(lumpic);
        std::free(mask);
        std::free(denoised);
        return MP_OUTOFMEMORY;
    }

    MP_DetailMaskValues mv;
    mv.sizex = W;
    mv.sizey = H;
    mv.image = src;
    mv.lumpic = lumpic;
    mv.mask = mask;
    const float la = MP_value(params, MaskDeNoiseLumHDRows::LuminanceAdd) - 0.5f;
    mv.lumadd = (la > 0.f ? 1.f : (la < 0.f ? -1.f : 0.f)) * ((2.f * la) * (2.f * la));
    mv.details = MP_value(params, MaskDeNoiseLumHDRows::Details);
    mv.sign = 1.f;
    mv.params = params;
    cancelled |= MP_runRowPass(MP_TaskPreLumPic_calcPixelMask, params, &mv, H);
    cancelled |= MP_runRowPass(MP_TaskPreDetf323x3_calcPixelMask, params, &mv, H);
    cancelled |= MP_nbh::stretchMask(mv, params);
    MP_nbh::blurMask(mask, W, H,
                     50.f * MP_value(params, MaskDeNoiseLumHDRows::MaskSmoothing) * params->previewscalingfactor);
    cancelled |= MP_nbh::stretchMask(mv, params);
    if (int(MP_value(params, MaskDeNoiseLumHDRows::MaskInvert) + 0.4f) != 0)
        cancelled |= MP_runRowPass(MP_TaskPreDetInvert_calcPixelMask, params, &mv, H);

    // A cancelled pass leaves the denoised image or the mask partly unwritten:
    // the image keeps what it held rather than blend with them.
    if (!cancelled) {
        MaskBlendValues bv;
        bv.sizex = W;
        bv.sizey = H;
        bv.source = source;
        bv.dest = dest;
        bv.denoised = denoised;
        bv.mask = mask;
        bv.gain = int(256.f * (0.75f * MP_value(params, MaskDeNoiseLumHDRows::Sharpness) + 1.f));
        cancelled |= MP_runRowBands(MP_TaskBlend_calcPixelMaskDeNoiseLumHD, params, &bv, H, 0);
        mv.show = int(16384.f * MP_value(params, MaskDeNoiseLumHDRows::MaskShow));
        if (mv.show > 2 && !cancelled) {
            mv.dest = dest;
            mv.curve = MP_temp2_table;
            mv.geometryrow = kMaskGeometryRow;
            MP_runRowPass(MP_TaskPreDetShow_calcPixelMask, params, &mv, H);
        }
    }
    std::free(lumpic);
    std::free(mask);
    std::free(denoised);
    return MP_SUCCESS;
}
