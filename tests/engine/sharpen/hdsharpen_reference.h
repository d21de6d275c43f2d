// A plain double-precision rewrite of the HD sharpen patch rule, for the tests
// of the HD sharpen hosts and workers: every pixel by the border form (patch
// clipped to the image, search window shrunk so that every candidate's clipped
// patch fits), or the radius-3 luminance patch with its 21-offset interior; the
// range-weight index quantised as the workers quantise it.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_spline.h"
#include "engine/sharpen/MP_hdsharpen.h"

namespace hdref {

using Image = std::vector<uint16_t>;

struct Rule {
    bool luma;      // luminance patches (gain 1.2) or one patch per channel (gain 1.0)
    int K, S;       // patch and search radius
    bool k3 = false; // the radius-3 luminance patch
    int splineRow = 2;
    float factor = MP_HDSHARPEN_LUMA_FACTOR;
    float opacity = 1.f; // below 1: mixed with the input, then clamped
};

inline bool inPatch(const Rule& r, int dx, int dy, int left, int right, bool interior)
{
    if (std::abs(dx) + std::abs(dy) > r.K)
        return false;
    if (!r.k3)
        return true;
    if (interior)
        return !((dx == 0 && std::abs(dy) == 3) || (dy == 0 && std::abs(dx) == 3));
    return !(left == -r.K && right == r.K && std::abs(dx) > 2);
}

inline Image sharpen(const Rule& r, const Image& src, int w, int h, const MP_Params& p)
{
    const double hh = MP_hdSharpenWidth(p.p[0][0], p.previewscalingfactor, r.factor);
    std::vector<float> curve(65536);
    MP_splineTableFromRow(0, 65536, curve.data(), &p, r.splineRow);
    const size_t n = size_t(w) * size_t(h);
    std::vector<double> ch[3], L(n);
    for (int c = 0; c < 3; ++c) {
        ch[c].resize(n);
        for (size_t i = 0; i < n; ++i)
            ch[c][i] = src[i * 3 + c] / 65535.0;
    }
    for (size_t i = 0; i < n; ++i)
        L[i] = p.lumr * ch[0][i] + p.lumg * ch[1][i] + p.lumb * ch[2][i];
    const int K = r.K, S = r.S;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int top = std::max(0, y - K) - y, bottom = std::min(h - 1, y + K) - y;
            const int left = std::max(-K, -x), right = std::min(K, w - 1 - x);
            const bool interior = r.k3 && x - S - K >= 0 && x + S + K <= w - 1 && y - S - K >= 0 && y + S + K <= h - 1;
            double sw[3] = {0, 0, 0}, sx[3] = {0, 0, 0};
            const int syA = std::max(0, y - S + top) - top - y, syB = std::min(h - 1, y + S + bottom) - y - bottom;
            for (int sy = syA; sy <= syB; ++sy) {
                const int d = S - std::abs(sy);
                const int sxA = std::max(-d, -(x + left)), sxB = std::min(d, w - 1 - x - right);
                for (int s = sxA; s <= sxB; ++s) {
                    double num[3] = {0, 0, 0}, den = 0;
                    for (int dy = top; dy <= bottom; ++dy)
                        for (int dx = left; dx <= right; ++dx) {
                            if (!inPatch(r, dx, dy, left, right, interior))
                                continue;
                            const double g = std::exp(-double(dx * dx + dy * dy));
                            const size_t a = size_t(y + dy) * w + x + dx, b = size_t(y + sy + dy) * w + x + s + dx;
                            den += g;
                            for (int q = 0; q < (r.luma ? 1 : 3); ++q) {
                                const double diff = r.luma ? L[b] - L[a] : ch[q][b] - ch[q][a];
                                num[q] += g * diff * diff;
                            }
                        }
                    const size_t c = size_t(y + sy) * w + x + s;
                    for (int q = 0; q < 3; ++q) {
                        const double D = 65535.0 * num[r.luma ? 0 : q] / den;
                        const double idx = std::floor(std::min(65535.0, D)) / 65535.0;
                        const double wt = std::exp(-idx * idx / (hh * hh));
                        sw[q] += wt;
                        sx[q] += wt * ch[q][c];
                    }
                }
            }
            const size_t i = size_t(y) * w + x;
            const double lum = 65535.0 * (p.lumr * ch[0][i] + p.lumg * ch[1][i] + p.lumb * ch[2][i]);
            const double m = curve[size_t(std::clamp(int(lum), 0, 65535))];
            for (int q = 0; q < 3; ++q) {
                const double X = ch[q][i], A = sx[q] / sw[q];
                double v = X + (r.luma ? 1.2 : 1.0) * m * (X - A);
                if (r.opacity < 1.f)
                    v = v * r.opacity + X * (1.0 - r.opacity);
                out[i * 3 + q] = uint16_t(std::clamp(std::trunc(65535.0 * v), 0.0, 65535.0));
            }
        }
    return out;
}

} // namespace hdref
