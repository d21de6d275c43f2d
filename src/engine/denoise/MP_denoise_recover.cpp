// Detail recovery ("Details restaurieren"): brings back brightness detail that
// earlier denoise operators smoothed away. It sees two images: the current one
// (the destination, the result of the chain so far) and the unprocessed one (the
// source). Where the current image still shows local luminance structure (the
// Gaussian-weighted mean |luminance difference| of its window), each channel of
// the current pixel moves towards the colour with the unprocessed pixel's
// luminance; flat areas stay as the denoisers left them. Step 4 over a window of
// radius up to 50.
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// Spatial weight sum and the weighted |L0 - L1| sum.
template <class F, class I> struct RecoverSums : rw::SumsBase<F, I, 2> {
    void operator()(F le, I L1, F, F, F, int, int)
    {
        this->s[0] += le;
        this->s[1] += rw::toFloat(rw::absDiff(this->L0, L1)) * le;
    }
};

struct Recover {
    static constexpr int kGeometryRow = DeNoiseRecoverRows::Geometry;
    static constexpr int kLayerRow = DeNoiseRecoverRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Four;
    static constexpr rw::Layout kLayout{true, true, false, 1};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Spatial, rw::Pass::Luminance, rw::Pass::Curves};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = RecoverSums<F, I>;

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(50.f * MP_value(p, DeNoiseRecoverRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p) { v.s = MP_value(p, DeNoiseRecoverRows::Intensity); }
    static void tables(const rw::Values& v, int first, int end)
    {
        rw::maskCurve(*v.params, DeNoiseRecoverRows::Mask, first, end);
    }

    static float luminance(const rw::Values& v, const float* c) { return (v.lumr * c[0] + v.lumg * c[1]) + v.lumb * c[2]; }

    // The recovered colour of the current pixel c (0..1) at (x, y) from its window sums.
    static void recover(const rw::Values& v, const Sums<float, int>& s, const float* c, const uint16_t* u, float* e)
    {
        if (!(s.s[0] > 0.f)) {
            e[0] = c[0], e[1] = c[1], e[2] = c[2];
            return;
        }
        const float Lf = luminance(v, c);
        const float d = MP_clamp((((1.f / s.s[0]) * kNorm) * s.s[1]) * 4.f, 0.f, 1.f);
        const float Lu = v.lumr * (float(u[0]) * kNorm) + v.lumg * (float(u[1]) * kNorm) + v.lumb * (float(u[2]) * kNorm);
        const float j = Lf > 0.f ? 1.f / Lf : 1.f;
        const float h = v.s * d;
        const float m = MP_temp2_table[s.L0];
        for (int ch = 0; ch < 3; ++ch) {
            const float X = c[ch];
            const float w = X * h;
            const float Y = (1.f - w) * X + ((X * Lu) * j) * w;
            e[ch] = X * (1.f - m) + std::min(1.f, Y) * m;
        }
    }
    static const uint16_t* original(const rw::Values& v, int x, int y)
    {
        return v.aux + (size_t(y) * size_t(v.W) + size_t(x)) * 3;
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = rw::lumIndex(luminance(v, c0));
        rw::walk<M>(v, x, y, s);
        recover(v, s, c0, original(v, x, y), e);
    }

    static int reducedL0(const rw::Values& v, int, int, const uint16_t* px)
    {
        const float c[3] = {float(px[0]) * kNorm, float(px[1]) * kNorm, float(px[2]) * kNorm};
        return rw::lumIndex(luminance(v, c));
    }
    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float c[3] = {float(px[0]) * kNorm, float(px[1]) * kNorm, float(px[2]) * kNorm};
        // The unprocessed pixel sits at the same place as px in the other image.
        const uint16_t* u = v.aux + (px - v.base);
        float e[3];
        recover(v, s, c, u, e);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::storeUnit(e[ch]);
    }
};

} // namespace

int32_t MP_calcPixelDeNoiseRecover(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                   uint32_t, MP_Params* params)
{
    return rw::host<Recover>(width, height, source, dest, params);
}
