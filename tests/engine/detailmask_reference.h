// Plain references of the detail mask shared by the mask denoise and the local
// contrast tests: fixed-point luminance, the weighted 3 x 3 detail measure with
// its border rule, stretch, box-blur smoothing and inversion, written out from
// their rules.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_blur.h"
#include "neighbourhood_fixture.h"

namespace nbhtest {

// The detail mask's controls in the rows both kernels read them from (2 to 6).
inline void setDetailMaskRows(MP_Params& p, float details, float smooth, float lumadd, float invert, float show)
{
    p.p[2][0] = details;
    p.p[3][0] = smooth;
    p.p[4][0] = lumadd;
    p.p[5][0] = invert;
    p.p[6][0] = show;
}

// The weights are truncated to 14-bit fixed point, so they can add up to slightly less than 1:
// 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, in all 16382 of 16384, and white comes out as
// 65527.
inline std::vector<int> refLuminance(const Image& img, const MP_Params& p)
{
    const int wr = int(16384.f * p.lumr), wg = int(16384.f * p.lumg), wb = int(16384.f * p.lumb);
    std::vector<int> Y(img.size() / 3);
    for (size_t i = 0; i < Y.size(); ++i)
        Y[i] = (wr * img[3 * i] + wg * img[3 * i + 1] + wb * img[3 * i + 2]) >> 14;
    return Y;
}

// Zero samples do not count towards the minimum and stay 0. Results are multiples of 4 up to
// 65532: with lo 100 and hi 300, a sample of 200 gives 8191 * 4 = 32764.
inline void refStretch(std::vector<uint16_t>& M)
{
    int lo = 65535, hi = 0;
    for (uint16_t v : M)
        if (v) {
            lo = std::min(lo, int(v));
            hi = std::max(hi, int(v));
        }
    // Keeps the divisor above zero when the non-zero samples are all equal or there are none;
    // either way the whole map becomes 0.
    if (hi <= lo)
        hi = lo + 1;
    for (uint16_t& v : M)
        v = int(v) < lo ? 0 : uint16_t(std::min(65535, ((int(v) - lo) * 16383 / (hi - lo)) * 4));
}

// Detail measure, stretch, blur of size B, stretch, optional inversion.
inline std::vector<uint16_t> refDetailMask(const std::vector<int>& Y, int W, int H, float d, float e, float sign,
                                           float B, bool invert, bool pano)
{
    constexpr float kInv = 1.52590219e-05f;
    // With d from 0 to 1 the exponent falls from 0.8 to 0.001 and the floor f0 from 1e-4 to 1e-6.
    // The floor keeps the base of the power above zero on flat areas.
    const float pw = 0.8f - 0.799f * std::sqrt(d), f0 = ((1.f - d) * 0.99f + 0.01f) * 1e-4f, m = 1.f - f0;
    std::vector<uint16_t> M(Y.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool border = x == 0 || x == W - 1;
            float vals[9], wts[9];
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int yy = y + dy, xx = x + dx;
                    if (border) {
                        // Edge columns drop rows outside the image, while inner columns repeat the
                        // nearest row. A one-pixel-wide image uses its own column only, even when
                        // wrapping.
                        if (yy < 0 || yy >= H || (W == 1 && dx != 0))
                            continue;
                        if (xx < 0 || xx >= W) {
                            if (!pano)
                                continue;
                            xx = (xx + W) % W;
                        }
                    } else {
                        yy = std::clamp(yy, 0, H - 1);
                    }
                    vals[n] = float(Y[size_t(yy) * W + xx]);
                    wts[n] = float((dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1));
                    ++n;
                }
            float sum = 0.f, wsum = 0.f, S = 0.f;
            for (int i = 0; i < n; ++i)
                sum += vals[i];
            // The mean is unweighted, although the squared deviations below are weighted. Inner
            // pixels always have nine samples with weights adding up to 16, hence the constants;
            // edge columns divide by what they gathered.
            const float J = border ? sum / float(n) : sum * (1.f / 9.f);
            for (int i = 0; i < n; ++i) {
                S += wts[i] * ((J - vals[i]) * (J - vals[i]));
                wsum += wts[i];
            }
            const float V = border ? S * (kInv * kInv) / wsum : S * (kInv * kInv) * (1.f / 16.f);
            const int Yc = Y[size_t(y) * W + x];
            // A positive e lifts only luminance above 32768, a negative e only the dark half. A is
            // then negative too, so the product still adds: Yc 0 with e -0.5 gives +32767.
            const int A = e > 0.f ? 2 * std::max(0, Yc - 32768) : e < 0.f ? -(65534 - 2 * std::min(32767, Yc)) : 0;
            const int value = std::min(65535, int(65535.f * std::pow(f0 + m * V, pw)) + int(float(A) * e));
            M[size_t(y) * W + x] = uint16_t(sign < 0.f ? 65535 - value : value);
        }
    refStretch(M);
    if (B >= 1.f) {
        if (pano) {
            MP_Params bp;
            std::memset(&bp, 0, sizeof bp);
            bp.p[0][0] = B;
            bp.p[1][0] = B > 1.f ? 2.f : 1.f;
            MP_BlurUnsignedShortBufferNoClip(W, H, M.data(), M.data(), 2, 2, &bp);
        } else {
            MP_MT_BlurUnsignedShortBufferKernelSize(int(B), B > 1.f ? 2 : 1, W, H, M.data(), M.data(), 2, 2);
        }
    }
    refStretch(M);
    // Inverting after the last stretch maps its range of 0 to 65532 onto 65535 to 3.
    if (invert)
        for (uint16_t& v : M)
            v = uint16_t(65535 - v);
    return M;
}

} // namespace nbhtest
