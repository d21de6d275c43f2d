// Detail weighting members: the fine detail of a pixel (its differences to the
// four direct neighbours) summed over the window, not divided by the number of
// samples, so larger windows give larger weights. The luminance pass keeps a
// detail map A and, for windows wider than one pixel, a map Q4 of four adjacent
// A values, so that a window row costs about a quarter of its length.
#include "engine/hdr/MP_hdrweight.h"

namespace hdrw {
namespace {

template <class Measure> struct Detail {
    static constexpr Pass kOrder[] = {Pass::Table, Pass::Luminance};
    static constexpr Walk kWalk = Walk::One;
    static void setup(Values& v, const MP_Params& p) { Measure::setup(v, p); }
    static size_t pixels(const Values& v) { return size_t(v.sizex) * size_t(v.sizey); }
    static size_t scratchBytes(const Values& v) { return pixels(v) * 2 * sizeof(float); }
    static size_t ownBytes(const Values&) { return 0; }
    static float* A(const Values& v) { return static_cast<float*>(v.scratch); }
    static float* Q4(const Values& v) { return static_cast<float*>(v.scratch) + pixels(v); }

    static void table(const Values& v, int32_t k)
    {
        const float f = float(k) * kNorm;
        Measure::table(v, k, f);
        MP_temp5_table[k] = (1.f - fabsf(v.D - f)) * 0.2f * v.W;
    }
    static void lumRow(const Values& v, int32_t y)
    {
        const size_t row = size_t(y) * size_t(v.sizex);
        float* a = A(v) + row;
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t c = row + size_t(x);
            float s = 0.f;
            forNeighbours(neighbours(v, x, y), [&](size_t n) { s += Measure::difference(v, n, c); });
            a[x] = s;
        }
        if (v.kernelsize > 1) {
            float* q = Q4(v) + row;
            for (int32_t x = 0; x + 3 < v.sizex; ++x)
                q[x] = a[x] + a[x + 1] + a[x + 2] + a[x + 3];
        }
    }
    static uint16_t store(const Values& v, size_t c, float S)
    {
        const uint16_t* px = pixelAt(v, c);
        const int32_t m = ((int32_t(px[0]) + int32_t(px[1]) + int32_t(px[2])) * 5461) >> 14;
        return encode(sqrtf(S * kNorm * kNorm) * MP_temp5_table[m]);
    }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        const float* a = A(v);
        const float* q = Q4(v);
        const int32_t r = v.kernelsize;
        const int32_t y1 = std::max(-r, -y), y2 = std::min(r, v.sizey - 1 - y);
        LaneF<K> S{};
        for (int32_t ky = y1; ky <= y2; ++ky) {
            const int32_t l = MP_windowRowHalfWidth(&p, ky);
            const size_t row = size_t(y + ky) * size_t(v.sizex);
            int32_t i = x + std::max(-l, -x);
            const int32_t end = x + std::min(l, v.sizex - 1 - x) + 1;
            for (; end - i >= 4; i += 4)
                S += laneLoad<LaneF<K>>(q + row + size_t(i));
            for (; i < end; ++i)
                S += laneLoad<LaneF<K>>(a + row + size_t(i));
        }
        for (int32_t k = 0; k < K; ++k)
            out[k] = store(v, size_t(y) * size_t(v.sizex) + size_t(x + k), laneAt(S, k));
    }
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        const float* a = A(v);
        const size_t c = size_t(y) * size_t(v.sizex) + size_t(x);
        const Neighbours n = neighbours(v, x, y);
        using F = LaneF<K>;
        const F S = laneLoad<F>(a + n.up) + laneLoad<F>(a + n.left) + laneLoad<F>(a + c) + laneLoad<F>(a + n.right) +
                    laneLoad<F>(a + n.down);
        for (int32_t k = 0; k < K; ++k)
            out[k] = store(v, c + size_t(k), laneAt(S, k));
    }
};

// Squared differences of the powered luminance (exponent sqrt p5).
struct LumDetail {
    static void setup(Values&, const MP_Params&) {}
    static void table(const Values& v, int32_t k, float f) { MP_temp_table[k] = MP_pow(f, powf(v.p5, 0.5f)) * 65535.f; }
    static float difference(const Values& v, size_t n, size_t c)
    {
        const float d = MP_temp_table[lum(v, pixelAt(v, n))] - MP_temp_table[lum(v, pixelAt(v, c))];
        return d * d;
    }
};

// The largest channel difference of the powered channels (exponent p5^1.5).
struct RgbDetail {
    static void setup(Values& v, const MP_Params&) { v.lumScale = 0; }
    static void table(const Values& v, int32_t k, float f)
    {
        MP_itemp_table[k] = int32_t(powf(f, powf(v.p5, 1.5f)) * 65535.f);
    }
    static float difference(const Values& v, size_t n, size_t c)
    {
        const uint16_t* pn = pixelAt(v, n);
        const uint16_t* pc = pixelAt(v, c);
        int32_t m = 0;
        for (int ch = 0; ch < 3; ++ch)
            m = std::max(m, std::abs(MP_itemp_table[pn[ch]] - MP_itemp_table[pc[ch]]));
        return float(m);
    }
};

using HdrDetail = Detail<LumDetail>;
using HdrRgbDetail = Detail<RgbDetail>;

} // namespace
} // namespace hdrw

MP_HDR_WEIGHT_HOST(HDRdetail, HdrDetail)
MP_HDR_WEIGHT_HOST(HDRrgbdetail, HdrRgbDetail)
