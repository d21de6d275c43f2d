// Wide colour denoise: removes the colour blotches
// of 5 to 15 pixels that strong noise leaves and a small window cannot reach.
// The photo is cut into the opponent planes Y = (R + G + B) / 3, U = (R - G) / sqrt 2
// and V = (R + G - 2B) / sqrt 6 and averaged over 4 x 4 blocks. On that quarter
// grid a joint bilateral filter of radius 4 samples (16 pixels) smooths U and V;
// its range weight reads luminance AND chroma together, because neighbouring
// areas often differ in colour but not in brightness (grass against sky), and a
// guide of luminance alone would carry colour across them. The range is the
// strength times 4 times the chroma noise measured on the quarter grid, so a clean
// photo is barely touched and the filter grows with the colour noise. The filtered
// grid is scaled back bilinearly; the pixel's own fine chroma (what differs from the
// grid scaled back) is kept only where it stands clearly above the noise (a
// non-negative garrote), so fine colour detail survives and fine colour noise goes.
// The luminance stays as it was.
#include <algorithm>
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_noiselevel.h"
#include "engine/MP_paramrows.h"

namespace {

constexpr int kRadius = 4;             // samples of the quarter grid
constexpr float kSpatialSigma = 2.f;   // of the Gaussian spatial weight, in samples
constexpr int kRangeEntries = 1024;    // range weight table over d^2 / h^2 in [0, kRangeEnd)
constexpr float kRangeEnd = 16.f;      // exp(-8) and beyond count as 0
constexpr float kInvSqrt2 = 0.70710678f;
constexpr float kInvSqrt6 = 0.40824829f;

struct ChromaWideValues : TaskParamsV {
    int32_t factor = 4;          // full-size pixels per quarter-grid sample and axis
    int32_t qw = 0, qh = 0;      // quarter grid
    float* planes = nullptr;     // Y, U, V of the quarter grid, qw x qh each
    float* delta = nullptr;      // filtered minus original U and V, qw x qh each
    uint16_t* grid = nullptr;    // the quarter grid as RGB48, for the noise measure
    float invRange2 = 0.f;       // 1 / h^2
    float garrote2 = 0.f;        // squared chroma length below which fine chroma is noise
    float mix = 1.f;             // share of the change that is applied
    float spatial[2 * kRadius + 1] = {};
    float range[kRangeEntries + 1] = {};
};

inline uint16_t clamp16(float v)
{
    return uint16_t(v <= 0.f ? 0.f : (v >= 65535.f ? 65535.f : v + 0.5f));
}

// Block means of rows [yfrom, yto) of the quarter grid; the last block of a row or
// column averages the pixels it has.
void MP_TaskPre1_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const uint16_t* S = static_cast<const uint16_t*>(v.source);
    const size_t plane = size_t(v.qw) * size_t(v.qh);
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy) {
        const int32_t y0 = qy * v.factor, y1 = std::min(v.sizey, y0 + v.factor);
        for (int32_t qx = 0; qx < v.qw; ++qx) {
            const int32_t x0 = qx * v.factor, x1 = std::min(v.sizex, x0 + v.factor);
            double sum[3] = {0.0, 0.0, 0.0};
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* p = S + (size_t(y) * size_t(v.sizex) + size_t(x0)) * 3;
                for (int32_t x = x0; x < x1; ++x, p += 3)
                    sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
            }
            const double n = double((y1 - y0) * (x1 - x0));
            const float r = float(sum[0] / n), g = float(sum[1] / n), b = float(sum[2] / n);
            const size_t i = size_t(qy) * size_t(v.qw) + size_t(qx);
            v.planes[i] = (r + g + b) * (1.f / 3.f);
            v.planes[plane + i] = (r - g) * kInvSqrt2;
            v.planes[2 * plane + i] = (r + g - 2.f * b) * kInvSqrt6;
            v.grid[3 * i] = clamp16(r), v.grid[3 * i + 1] = clamp16(g), v.grid[3 * i + 2] = clamp16(b);
        }
    }
}

// The joint bilateral filter on rows [yfrom, yto) of the quarter grid; writes the
// change of U and V. Luminance enters the distance three times, so that noise
// weighs the same in all three terms.
void MP_TaskPre2_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const size_t plane = size_t(v.qw) * size_t(v.qh);
    const float* Y = v.planes;
    const float* U = v.planes + plane;
    const float* V = v.planes + 2 * plane;
    const float scale = v.invRange2 * (float(kRangeEntries) / kRangeEnd) * (1.f / 3.f);
    for (int32_t qy = t.yfrom; qy < t.yto; ++qy)
        for (int32_t qx = 0; qx < v.qw; ++qx) {
            const size_t c = size_t(qy) * size_t(v.qw) + size_t(qx);
            const float y0 = Y[c], u0 = U[c], v0 = V[c];
            float sw = 0.f, su = 0.f, sv = 0.f;
            for (int32_t dy = -kRadius; dy <= kRadius; ++dy) {
                const int32_t sy = std::clamp(qy + dy, 0, v.qh - 1);
                const size_t row = size_t(sy) * size_t(v.qw);
                const float wy = v.spatial[dy + kRadius];
                for (int32_t dx = -kRadius; dx <= kRadius; ++dx) {
                    const size_t s = row + size_t(std::clamp(qx + dx, 0, v.qw - 1));
                    const float a = Y[s] - y0, b = U[s] - u0, d = V[s] - v0;
                    const float e = (3.f * a * a + b * b + d * d) * scale;
                    if (!(e < float(kRangeEntries)))
                        continue;
                    const float w = wy * v.spatial[dx + kRadius] * v.range[int32_t(e)];
                    sw += w, su += w * U[s], sv += w * V[s];
                }
            }
            // The centre always weighs in, so sw > 0.
            v.delta[c] = su / sw - u0;
            v.delta[plane + c] = sv / sw - v0;
        }
}

// Rows [yfrom, yto) of the full image: the filtered chroma, bilinear from the
// quarter grid, plus the pixel's fine chroma after the garrote, mixed with the
// pixel's chroma by the strength's share; Y is kept.
void MP_Task_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    const ChromaWideValues& v = *static_cast<const ChromaWideValues*>(t.values);
    const uint16_t* S = static_cast<const uint16_t*>(v.source);
    uint16_t* E = static_cast<uint16_t*>(v.effect_buffer);
    const size_t plane = size_t(v.qw) * size_t(v.qh);
    const float* grid[4] = {v.planes + plane, v.planes + 2 * plane, v.delta, v.delta + plane};
    const float inv = 1.f / float(v.factor);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Sample centres of the quarter grid sit at (q + 0.5) x factor.
        const float gy = std::clamp((float(y) + 0.5f) * inv - 0.5f, 0.f, float(v.qh - 1));
        const int32_t iy0 = int32_t(gy), iy1 = std::min(iy0 + 1, v.qh - 1);
        const float fy = gy - float(iy0);
        const size_t a = size_t(iy0) * size_t(v.qw), b = size_t(iy1) * size_t(v.qw);
        for (int32_t x = 0; x < v.sizex; ++x) {
            const float gx = std::clamp((float(x) + 0.5f) * inv - 0.5f, 0.f, float(v.qw - 1));
            const int32_t ix0 = int32_t(gx), ix1 = std::min(ix0 + 1, v.qw - 1);
            const float fx = gx - float(ix0);
            float g[4]; // U, V of the grid and their changes, at this pixel
            for (int k = 0; k < 4; ++k) {
                const float* D = grid[k];
                const float top = D[a + size_t(ix0)] + (D[a + size_t(ix1)] - D[a + size_t(ix0)]) * fx;
                const float bottom = D[b + size_t(ix0)] + (D[b + size_t(ix1)] - D[b + size_t(ix0)]) * fx;
                g[k] = top + (bottom - top) * fy;
            }
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            const float r = float(S[i]), gr = float(S[i + 1]), bl = float(S[i + 2]);
            const float u = (r - gr) * kInvSqrt2, w = (r + gr - 2.f * bl) * kInvSqrt6;
            const float fu = u - g[0], fw = w - g[1];
            const float e = fu * fu + fw * fw;
            const float keep = e > v.garrote2 ? 1.f - v.garrote2 / e : 0.f;
            const float du = (g[0] + g[2] + fu * keep - u) * v.mix, dw = (g[1] + g[3] + fw * keep - w) * v.mix;
            // R, G, B move by the inverse of the opponent transform with Y held.
            E[i] = clamp16(r + du * kInvSqrt2 + dw * kInvSqrt6);
            E[i + 1] = clamp16(gr - du * kInvSqrt2 + dw * kInvSqrt6);
            E[i + 2] = clamp16(bl - 2.f * dw * kInvSqrt6);
        }
    }
}

void MP_Taskblend_calcPixelDeNoiseChromaWide(TaskFuncParams t)
{
    MP_Task_fullRows<MP_EffectImageOp, MP_GeometryBlend::Always>(t);
}

// Full-size pixels per quarter-grid sample: 4 on the full image, fewer on a
// preview so that the filter covers the same part of the photo.
int32_t gridFactor(const MP_Params* params)
{
    const float s = params->previewscalingfactor;
    if (!(s > 0.f) || s >= 1.f)
        return 4;
    return std::max(1, int32_t(4.f * s + 0.5f));
}

} // namespace

int32_t MP_calcPixelDeNoiseChromaWide(int32_t w, int32_t h, float* source, float* dest, uint32_t, uint32_t,
                                      MP_Params* params)
{
    namespace R = DeNoiseChromaWideRows;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    ChromaWideValues v;
    MP_setHostValues(v, w, h, source, dest, MP_readLayerCombo(params, R::Layer), R::Geometry);
    v.factor = gridFactor(params);
    v.qw = (w + v.factor - 1) / v.factor;
    v.qh = (h + v.factor - 1) / v.factor;
    const float strength = std::clamp(MP_value(params, R::Intensity), 0.f, 1.f); // NaN reads as 0
    v.mix = std::min(1.f, 2.f * strength);
    const size_t plane = size_t(v.qw) * size_t(v.qh);
    const size_t bytes = size_t(w) * size_t(h) * 6;
    MP_HostBuffer planes(plane * 5 * sizeof(float)), grid(plane * 3 * sizeof(uint16_t)), effect(bytes);
    if (!planes.ok() || !grid.ok() || !effect.ok())
        return MP_OUTOFMEMORY;
    v.planes = planes.as<float>();
    v.delta = v.planes + 3 * plane;
    v.grid = grid.as<uint16_t>();
    v.effect_buffer = effect.as();
    MP_runRowBands(MP_TaskPre1_calcPixelDeNoiseChromaWide, params, &v, v.qh, 0);
    MP_reportProgress(0.2f);
    // Block means are independent samples, so their chroma noise reads as the
    // noise at that size; a tiny floor keeps the range finite on a clean photo.
    const float sigma = std::max(MP_EstimateChromaNoiseSigma(v.qw, v.qh, v.grid), 1.f);
    const float range = std::max(4.f * strength * sigma, 1e-3f);
    v.invRange2 = 1.f / (range * range);
    // Pure noise leaves fine chroma of squared length about 2 sigma^2 at full size
    // (sigma = factor x the grid's); the garrote takes what lies below 4 x strength times that.
    const float fine = float(v.factor) * sigma;
    v.garrote2 = 8.f * strength * fine * fine;
    for (int k = -kRadius; k <= kRadius; ++k)
        v.spatial[k + kRadius] = std::exp(-float(k * k) / (2.f * kSpatialSigma * kSpatialSigma));
    // The range weight exp(-d^2 / 2h^2) over d^2 / h^2 = i x kRangeEnd / kRangeEntries.
    for (int i = 0; i <= kRangeEntries; ++i)
        v.range[i] = std::exp(-0.5f * float(i) * kRangeEnd / float(kRangeEntries));
    MP_runRowBands(MP_TaskPre2_calcPixelDeNoiseChromaWide, params, &v, v.qh, 0);
    MP_reportProgress(0.4f);
    MP_runRowBands(MP_Task_calcPixelDeNoiseChromaWide, params, &v, h, 0);
    MP_reportProgress(0.8f);
    if (MP_calcPrepareGeometry(w, h, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    MP_finishTwoPass(MP_Taskblend_calcPixelDeNoiseChromaWide, MP_taskTemplate(params, &v), v, full, bytes,
                     MP_BandPolicy{64, MP_ProgressPolicy{0}});
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
