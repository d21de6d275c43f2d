// Gradient maps and the blend by a map.
//
// The gradient is taken on a float luminance map with derivative taps
// sign(j) K / (|j| + 1) written into the first two rows of localexp. The window
// walks the row widths of lx, which may reach beyond K, so the taps are written
// for every column the window can reach (capped at the 50 entries on either side
// of the tap rows' centre): no tap is ever read that this run did not write.
#include "engine/sharpen/MP_gradientmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/MP_calc.h"

namespace {

constexpr int kTapCentre = MP_GRADIENT_TAP_CENTRE;
constexpr float kInv = MP_SAMPLE_SCALE;

const MP_GradientValues& gv(const TaskFuncParams& t) { return *static_cast<const MP_GradientValues*>(t.values); }

inline float tap(int j) { return localexp[kTapCentre + j]; }
inline float absTap(int j) { return localexp[MP_LOCALEXP_SIZE + kTapCentre + j]; }

// The gradient map of row y, all pixels at once: for each window offset the
// row's pixels add their term in turn, so every pixel sums in the order of the
// rule (rows outer, columns inner) while the loop vectorises. A pixel takes the
// columns of the window that lie inside the image.
__attribute__((target_clones("avx2", "default")))
void gradientRow(const MP_GradientValues& v, const MP_Params* p, int y, float* __restrict buf, bool inverted)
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
        const int idx = inverted ? (D > 1.f ? 0 : int((1.f - D) * 65535.f)) : (D > 1.f ? 65535 : int(D * 65535.f));
        mask[x] = uint16_t(int(MP_temp_table[idx] * 65535.f));
    }
}

void gradientRows(TaskFuncParams t, bool inverted)
{
    const auto& v = gv(t);
    const int slot = v.slots->claim();
    for (int y = t.yfrom; y < t.yto; ++y)
        gradientRow(v, t.params, y, v.slots->memory(slot), inverted);
    v.slots->release(slot);
}

} // namespace

void MP_setGradientTaps(MP_GradientValues& v, const MP_Params* params)
{
    const int K = v.K;
    int cols = K;
    for (int m = -K; m <= K; ++m)
        cols = std::max(cols, int(MP_windowRowHalfWidth(params, m)));
    v.maxCols = std::min(cols, kTapCentre);
    for (int j = -v.maxCols; j <= v.maxCols; ++j) {
        const float tj = (j > 0 ? 1.f : (j < 0 ? -1.f : 0.f)) * float(K) / float(std::abs(j) + 1);
        localexp[kTapCentre + j] = tj;
        localexp[MP_LOCALEXP_SIZE + kTapCentre + j] = std::fabs(tj);
    }
}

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

void MP_Task_calcPixelCalcGradient(TaskFuncParams t) { gradientRows(t, false); }
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t) { gradientRows(t, true); }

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
                g = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, p);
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
