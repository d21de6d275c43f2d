// Range-weighted smoothing: the edge-preserving smoothing ("kantenerhaltende
// Weichzeichnung") and the per-channel smoothing ("Farbkanal Weichzeichnung").
// Both are members of the range-weighted walker (denoise/MP_rangeweighted.h):
// every tap of a pixel's superquadric window is weighted by a Gaussian of its
// offset times 1 / (d + 0.05) of its luminance difference d to the centre. The
// edge-preserving member mixes the window mean back with the pixel by the weighted
// mean of d^e (e from "Schärfe") and scales the change by a masking curve over
// luminance; the channel member mixes each channel by its own strength.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

void rangeWeights(int first, int end)
{
    for (int i = first; i < end; ++i)
        rw::setTwoSided(MP_temp4_table, i, 1.f / (float(i) * kNorm + 0.05f));
}

// The walk's sums of pixel (x, y) with the scalar walk.
template <class Op, Cols M> typename Op::template Sums<float, int> walkSums(const rw::Values& v, int x, int y)
{
    typename Op::template Sums<float, int> s;
    s.L0 = Op::reducedL0(v, x, y, nullptr);
    rw::walk<M>(v, x, y, s);
    return s;
}

struct ImageSmooth : rw::LumPictureL0 {
    static constexpr int kGeometryRow = ImageSmoothRows::Geometry;
    static constexpr int kLayerRow = ImageSmoothRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Spatial, rw::Pass::Curves, rw::Pass::Luminance};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = rw::EdgeSums<F, I>;

    static int radius(const MP_Params& p) { return rw::sliderRadius(p, ImageSmoothRows::Radius); }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.e = 2.f * (0.999f * MP_value(p, ImageSmoothRows::Sharpness) + 0.001f);
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        rw::maskCurve(*v.params, ImageSmoothRows::Mask, first, end);
        for (int i = first; i < end; ++i)
            rw::setTwoSided(MP_temp_table, i, std::pow(float(i) * kNorm, v.e));
        rangeWeights(first, end);
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        const Sums<float, int> s = walkSums<ImageSmooth, M>(v, x, y);
        if (!(s.s[0] > 0.f)) { // no tap: the pixel stays
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        const float inv = 1.f / s.s[0];
        const float g = s.s[1] * inv;
        const float k = MP_temp2_table[s.L0];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * (1.f - k) + (s.s[2 + ch] * (inv * kNorm) * (1.f - g) + c0[ch] * g) * k;
    }

    static void reduced(const rw::Values&, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float inv = 1.f / s.s[0];
        const float g = s.s[1] * inv;
        const float k = MP_temp2_table[s.L0];
        const float f = 1.f - k + g * k;
        const float h = inv * (1.f - g) * k;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::store16(float(px[ch]) * f + s.s[2 + ch] * h);
    }
};

struct ChannelSmooth : rw::LumPictureL0 {
    static constexpr int kGeometryRow = ChannelSmoothRows::Geometry;
    static constexpr int kLayerRow = ChannelSmoothRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Spatial, rw::Pass::Curves, rw::Pass::Luminance};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = rw::RangeColourSums<F, I>;

    static int radius(const MP_Params& p) { return rw::sliderRadius(p, ChannelSmoothRows::Radius); }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.tint = float3{MP_value(p, ChannelSmoothRows::Red), MP_value(p, ChannelSmoothRows::Green),
                        MP_value(p, ChannelSmoothRows::Blue)};
    }
    static void tables(const rw::Values&, int first, int end) { rangeWeights(first, end); }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        const Sums<float, int> s = walkSums<ChannelSmooth, M>(v, x, y);
        if (!(s.s[0] > 0.f)) {
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        const float P = (1.f / s.s[0]) * kNorm;
        const float a[3] = {v.tint.x, v.tint.y, v.tint.z};
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = (1.f - a[ch]) * c0[ch] + a[ch] * (s.s[1 + ch] * P);
    }

    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float a[3] = {v.tint.x, v.tint.y, v.tint.z};
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::store16(float(px[ch]) * (1.f - a[ch]) + s.s[1 + ch] / s.s[0] * a[ch]);
    }
};

// The walker's buffers hold RGB48 pixels: other pixel sizes are refused.
bool rgb48(uint32_t inbytes, uint32_t outbytes) { return inbytes == 6 && outbytes == 6; }

} // namespace

int32_t MP_calcPixelImageSmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t inbytes,
                                uint32_t outbytes, MP_Params* params)
{
    if (!rgb48(inbytes, outbytes))
        return MP_OUTOFMEMORY;
    return rw::host<ImageSmooth>(width, height, source, dest, params);
}

int32_t MP_calcPixelChannelSmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t inbytes,
                                  uint32_t outbytes, MP_Params* params)
{
    if (!rgb48(inbytes, outbytes))
        return MP_OUTOFMEMORY;
    return rw::host<ChannelSmooth>(width, height, source, dest, params);
}
