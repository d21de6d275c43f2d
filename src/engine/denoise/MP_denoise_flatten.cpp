// Flatten denoise ("Entrauschen (Flächen glätten)"): evens out the brightness of
// flat areas. Over its window a pixel measures the plain mean luminance F and the
// plain mean absolute luminance difference to itself. Where the differences are
// small its colour is scaled so that its luminance moves to F; where they are
// large (a detail curve of the difference, exponent from the strength) it keeps
// its colour. The masking curve of its luminance decides how much applies.
//
// The workers read the source only at the pixel they write and take everything
// else from the luminance picture, so they write the destination directly and
// source and destination may be one buffer.
//
// The luminance ratio F / L of a near-black pixel is huge: unbounded, a dark
// coloured pixel beside brighter grey would become a bright speck. Brightening is
// therefore bounded by the luminance ratio the window itself shows (its brightest
// over its darkest neighbour, the pixel itself left out).
#include <type_traits>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// Integer sums: no weights, every visited neighbour counts once. Scalar sums of
// luminances are 64-bit; lane sums are 32-bit and used only where the window is
// small enough (Flatten::lanesFit).
template <class F, class I> struct FlattenSums {
    using Wide = std::conditional_t<std::is_same_v<I, int>, int64_t, I>;
    I L0{};
    Wide SL{}, SD{};
    I N{};
    I mn = I{} + 65536, mx = I{} - 1; // neighbours only
    void operator()(F, I L1, F, F, F, int kx, int ky)
    {
        SL += L1;
        SD += rw::absDiff(L0, L1);
        N += 1;
        if ((kx | ky) != 0) {
            mn = mn < L1 ? mn : L1;
            mx = mx > L1 ? mx : L1;
        }
    }
};
using Scalar = FlattenSums<float, int>;

// Detail index: 16 x the mean |L0 - L1|, saturating at 65535.
int detail(const Scalar& s)
{
    const float v = float(s.SD) * (kNorm / float(s.N)) * 1048560.f;
    return v > 65535.f ? 65535 : int(v);
}
float mean(const Scalar& s) { return (kNorm / float(s.N)) * float(s.SL); }
// Luminance ratio F / L bounded, when it brightens, by the window's own ratio.
float boundedRatio(const Scalar& s, float ratio)
{
    if (!(ratio > 1.f))
        return ratio;
    const float supported = s.mx < 0 ? 1.f : float(s.mx + 1) / float(s.mn + 1);
    return std::min(ratio, std::max(1.f, supported));
}

struct Flatten : rw::LumPictureL0 {
    static constexpr int kGeometryRow = DeNoiseFlattenRows::Geometry;
    static constexpr int kLayerRow = DeNoiseFlattenRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{false, false, false, 1};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Curves, rw::Pass::None};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = FlattenSums<F, I>;
    // 32-bit lane sums hold every window of at most 32767 samples.
    static bool lanesFit(const rw::Values& v) { return v.maxSamples <= 32767; }
    static Scalar lane(const FlattenSums<rw::FL, rw::IL>& l, int k)
    {
        Scalar s;
        s.L0 = l.L0[k];
        s.SL = l.SL[k];
        s.SD = l.SD[k];
        s.N = l.N[k];
        s.mn = l.mn[k];
        s.mx = l.mx[k];
        return s;
    }

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(50.f * MP_value(p, DeNoiseFlattenRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.e = 1.49f * MP_value(p, DeNoiseFlattenRows::Intensity) + 0.01f;
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        rw::maskCurve(*v.params, DeNoiseFlattenRows::Mask, first, end);
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = std::pow(float(i) * kNorm, v.e);
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        const float Lf = v.lumr * c0[0] + v.lumg * c0[1] + v.lumb * c0[2];
        Scalar s;
        s.L0 = rw::lumIndex(Lf);
        rw::walk<M>(v, x, y, s);
        e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
        if (s.N == 0)
            return;
        const float a = MP_temp_table[detail(s)];
        const float m = MP_temp2_table[s.L0];
        const float ratio = boundedRatio(s, mean(s) / (Lf + 0.001f));
        const float g = 1.f - m + m * (ratio * (1.f - a) + a);
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = std::min(1.f, c0[ch] * g);
    }

    static void reduced(const rw::Values&, const Scalar& s, const uint16_t* px, uint16_t* out)
    {
        const uint16_t c[3] = {px[0], px[1], px[2]};
        if (s.N == 0) {
            out[0] = c[0], out[1] = c[1], out[2] = c[2];
            return;
        }
        const float a = MP_temp_table[detail(s)];
        const float m = MP_temp2_table[s.L0];
        const float ratio = boundedRatio(s, mean(s) / (float(s.L0) * kNorm + 0.001f));
        const float g = 1.f - m + m * (ratio * (1.f - a) + a);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::store16(float(c[ch]) * g);
    }
};

} // namespace

int32_t MP_calcPixelDeNoiseFlatten(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                   uint32_t, MP_Params* params)
{
    return rw::host<Flatten>(width, height, source, dest, params);
}
