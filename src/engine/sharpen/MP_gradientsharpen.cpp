// Gradient sharpen. The host takes the direction and strength of the luminance
// gradient of a heavily smoothed copy S of the image. For every pixel the worker
// averages the source along a cross of two lines through the pixel, one along
// that gradient and one across it, both as long as the gradient is strong (the
// fourth root of its size bounds the samples), and pushes the pixel away from
// the average. A noise weight damps the result where the luminance is flat, an
// artefact weight where it changes the luminance much, and the colour
// correction puts the sharpened luminance back onto the pixel's own hue.
//
// The gradient of S is a signed sum over a square window; it is formed from
// per-row sums of the window's rows above, on and below the pixel with prefix
// sums along the row, in 64-bit integers, so the cost per pixel does not grow
// with the window and the sums are exactly those of the direct loop.
#include "engine/sharpen/MP_gradientsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/sharpen/MP_sharpen_common.h"

namespace {

constexpr float kInv = MP_SAMPLE_SCALE;
constexpr float kUnitDirection = 0.57734996f;

struct GSValues : MP_SharpenValues {
    int32_t r = 1;             // radius
    float s = 0.f;             // strength
    float a = 0.f;             // artefact damping
    float eta = 0.f;           // noise damping
    float k = 0.f;             // colour correction
    const uint16_t* S = nullptr; // smoothed luminance (lum is A)
};

struct GradientSharpenOp {
    using Values = GSValues;
    struct Row {
        const GSValues& v;
        const MP_Params& p;
        const int y;
        int hw, ky0, ky1;
        // Prefix sums along the row of the window rows above, on and below y.
        std::vector<int64_t> above, centre, below;

        Row(const GSValues& values, const MP_Params& params, int32_t row)
            : v(values), p(params), y(row), hw(std::max(1, values.r / 2)), ky0(std::max(-hw, -row)),
              ky1(std::min(hw, values.sizey - 1 - row)), above(size_t(values.sizex) + 1),
              centre(size_t(values.sizex) + 1), below(size_t(values.sizex) + 1)
        {
            const int W = v.sizex;
            for (int x = 0; x < W; ++x) {
                int64_t a = 0, b = 0;
                for (int ky = ky0; ky < 0; ++ky)
                    a += v.S[size_t(y + ky) * size_t(W) + size_t(x)];
                for (int ky = 1; ky <= ky1; ++ky)
                    b += v.S[size_t(y + ky) * size_t(W) + size_t(x)];
                above[size_t(x) + 1] = above[size_t(x)] + a;
                centre[size_t(x) + 1] = centre[size_t(x)] + v.S[size_t(y) * size_t(W) + size_t(x)];
                below[size_t(x) + 1] = below[size_t(x)] + b;
            }
        }
        static int64_t span(const std::vector<int64_t>& P, int from, int to) { return P[size_t(to) + 1] - P[size_t(from)]; }

        // Signed window sums: gx over sigma_x (c0 - S), gy over sigma_y (c0 - S).
        void gradient(int x, float& gx, float& gy) const
        {
            const int W = v.sizex;
            const int kx0 = std::max(-hw, -x), kx1 = std::min(hw, W - 1 - x);
            const int nx = kx1 - kx0 + 1, ny = ky1 - ky0 + 1;
            const int64_t c0 = v.S[size_t(y) * size_t(W) + size_t(x)];
            auto cols = [&](int from, int to) {
                return from > to ? 0 : span(above, from, to) + span(centre, from, to) + span(below, from, to);
            };
            const int64_t left = int64_t(-kx0) * ny * c0 - cols(x + kx0, x - 1);
            const int64_t right = int64_t(kx1) * ny * c0 - cols(x + 1, x + kx1);
            const int64_t up = int64_t(-ky0) * nx * c0 - span(above, x + kx0, x + kx1);
            const int64_t down = int64_t(ky1) * nx * c0 - span(below, x + kx0, x + kx1);
            const float f = (200.f / 65535.f) / float(nx * ny) * float(v.r) * v.s;
            gx = float(left - right) * f;
            gy = float(up - down) * f;
        }

        // Noise weight e from the 5 x 5 window of A, clipped to the image.
        float noiseWeight(int x) const
        {
            const int W = v.sizex, H = v.sizey;
            const int a0 = v.lum[size_t(y) * size_t(W) + size_t(x)];
            int64_t V = 0;
            int count = 0;
            for (int j = std::max(-2, -y); j <= std::min(2, H - 1 - y); ++j)
                for (int i = std::max(-2, -x); i <= std::min(2, W - 1 - x); ++i) {
                    V += std::abs(a0 - int(v.lum[size_t(y + j) * size_t(W) + size_t(x + i)]));
                    ++count;
                }
            return (std::sqrt(float(V) / (float(count) * 65535.f)) - 1.f) * v.eta + 1.f;
        }

        float3 effect(int32_t x, float3 c) const
        {
            float gx, gy;
            gradient(x, gx, gy);
            const float fx = float(x), fy = float(y);
            const float P = (fx + gx) - (fx - gx), O = (fy + gy) - (fy - gy);
            int n = int(std::sqrt(std::sqrt(P * P + O * O)));
            if (n <= 0)
                n = 1;
            int32_t sr = 0, sg = 0, sb = 0;
            const uint16_t* src = static_cast<const uint16_t*>(v.source);
            for (int j = 0; j <= n; ++j) {
                MP_tex2D16intBilinearAddToInt(v.sizex, v.sizey, src, &sr, &sg, &sb, fx - gx + float(j) * P / float(n),
                                              fy - gy + float(j) * O / float(n));
                MP_tex2D16intBilinearAddToInt(v.sizex, v.sizey, src, &sr, &sg, &sb,
                                              fx - gy + float(j) * (2.f * gy) / float(n),
                                              fy + gx + float(j) * (-2.f * gx) / float(n));
            }
            const float div = float(2 * n + 2);
            const float m[3] = {float(sr) * kInv / div, float(sg) * kInv / div, float(sb) * kInv / div};
            const float cc[3] = {c.x, c.y, c.z};
            const float e = noiseWeight(x);
            float u[3], z[3];
            for (int ch = 0; ch < 3; ++ch)
                u[ch] = cc[ch] * (1.f - e) + (cc[ch] - (m[ch] - cc[ch]) * v.s) * e;
            const float A = float(v.lum[size_t(y) * size_t(v.sizex) + size_t(x)]) / 65535.f;
            const float d = 1.f - std::fabs(p.lumr * u[0] + p.lumg * u[1] + p.lumb * u[2] - A);
            const float t = 1.f - v.a + d * d * d * v.a;
            for (int ch = 0; ch < 3; ++ch)
                z[ch] = cc[ch] * (1.f - t) + u[ch] * t;
            float dir[3] = {kUnitDirection, kUnitDirection, kUnitDirection};
            const float len2 = cc[0] * cc[0] + cc[1] * cc[1] + cc[2] * cc[2];
            if (len2 > 0.f) {
                const float len = std::sqrt(len2);
                for (int ch = 0; ch < 3; ++ch)
                    dir[ch] = cc[ch] / len;
            }
            float lambda = p.lumr * dir[0] + p.lumg * dir[1] + p.lumb * dir[2];
            if (lambda <= 0.f)
                lambda = 0.001f;
            const float I = (p.lumr * z[0] + p.lumg * z[1] + p.lumb * z[2]) / lambda * v.k;
            return float3{MP_clampUnit(dir[0] * I + z[0] * (1.f - v.k)), MP_clampUnit(dir[1] * I + z[1] * (1.f - v.k)),
                          MP_clampUnit(dir[2] * I + z[2] * (1.f - v.k))};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            MP_floatToPixel(effect(x, MP_pixelToFloat(src)), dst);
        }
    };
};

} // namespace

void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams t) { MP_TaskSharpenLuminance(t); }
void MP_Task_calcPixelGradientSharpen(TaskFuncParams t) { MP_Task_fullRows<GradientSharpenOp>(t); }
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams t) { MP_Task_reducedRows<GradientSharpenOp>(t); }

int32_t MP_calcPixelGradientSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t, uint32_t,
                                    MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t npix = size_t(W) * size_t(H);
    auto* A = static_cast<uint16_t*>(std::malloc(npix * 2));
    auto* S = static_cast<uint16_t*>(std::malloc(npix * 2));
    auto* result = (A && S) ? static_cast<uint16_t*>(MP_UpdateBuffer(npix * 6)) : nullptr;
    auto release = [&] {
        std::free(A);
        std::free(S);
    };
    if (!result || MP_calcPrepareGeometry(W, H, GradientSharpenRows::Geometry, params) != 0) {
        release();
        return MP_OUTOFMEMORY;
    }
    GSValues v;
    MP_initSharpenValues(v, W, H, params, A, GradientSharpenRows::Layer, GradientSharpenRows::Geometry);
    v.source = source;
    v.dest = result;
    v.S = S;
    bool cancelled = MP_runRowPass(MP_TaskPre2_calcPixelGradientSharpen, params, &v, H);
    std::memcpy(S, A, npix * 2);
    // The running-sum blur costs the same at any radius; a failure leaves S unsmoothed.
    const float g = MP_value(params, GradientSharpenRows::Smoothing);
    const int blur = std::max(3, int(float(W) * 0.75f * float(int(100.f * g)) / 100.f));
    MP_MT_BlurUnsignedShortBufferKernelSize(blur, 3, W, H, S, S, 2, 2);
    cancelled |= MP_UI_GetIsCalculatingCancelRequest() != 0;
    v.r = int(MP_value(params, GradientSharpenRows::Radius) * 24.f * params->previewscalingfactor) + 1;
    v.s = 4.f * std::sqrt(MP_value(params, GradientSharpenRows::Strength));
    v.a = MP_value(params, GradientSharpenRows::Artefacts);
    v.eta = MP_value(params, GradientSharpenRows::NoiseReduction);
    v.k = MP_value(params, GradientSharpenRows::ColourCorrection);
    if (!cancelled) {
        const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
        cancelled = MP_runRowBands(full ? MP_Task_calcPixelGradientSharpen : MP_Task_calcPixelGradientSharpenReduced,
                                   params, &v, H);
    }
    // A cancelled run leaves rows of the result unwritten: the image stays as it was.
    if (!cancelled)
        std::memcpy(dest, result, npix * 6);
    release();
    return MP_SUCCESS;
}
