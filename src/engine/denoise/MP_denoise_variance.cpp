// Variance denoise ("Entrauschen (Varianz)"): an edge-preserving average over a
// superquadric window, every neighbour weighted by a Gaussian of its distance and
// by 1 / (|luminance difference| + 0.05). The weighted mean Hv of |difference|^e
// measures how much the neighbourhood differs from the pixel and mixes the
// average back with the pixel: flat areas take the average, structure keeps the
// pixel. The masking curve of the pixel's luminance then mixes filtered and
// unfiltered colour. Step 1: every pixel of the window is visited.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// Weight sum W, variation sum V and the weighted colour sums.
template <class F, class I> struct VarianceSums : rw::SumsBase<F, I, 5> {
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        const I j = 65536 + L1 - this->L0;
        const F w = le * rw::lookup(MP_temp4_table, j);
        this->s[0] += w;
        this->s[1] += w * rw::lookup(MP_temp_table, j);
        this->s[2] += w * R1;
        this->s[3] += w * G1;
        this->s[4] += w * B1;
    }
};

struct Variance : rw::LumPictureL0 {
    static constexpr int kGeometryRow = DeNoiseVarianceRows::Geometry;
    static constexpr int kLayerRow = DeNoiseVarianceRows::Layer;
    static constexpr rw::Step kStep = rw::Step::One;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(50.f * MP_value(p, DeNoiseVarianceRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.e = MP_value(p, DeNoiseVarianceRows::Sharpness) * 0.999f + 0.001f;
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        rw::maskCurve(*v.params, DeNoiseVarianceRows::Mask, first, end);
        for (int i = first; i < end; ++i) {
            const float x = float(i) * kNorm;
            rw::setTwoSided(MP_temp_table, i, std::pow(x, v.e));
            rw::setTwoSided(MP_temp4_table, i, 1.f / (x + 0.05f));
        }
    }

    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = VarianceSums<F, I>;

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = v.lum[size_t(y) * size_t(v.W) + size_t(x)];
        rw::walk<M>(v, x, y, s);
        const float W = s.s[0];
        if (!(W > 0.f)) {
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        const float inv = 1.f / W;
        const float Hv = inv * s.s[1];
        const float m = MP_temp2_table[s.L0];
        const float k = (1.f - Hv) * kNorm * inv;
        for (int ch = 0; ch < 3; ++ch) {
            const float a = s.s[2 + ch] * k;
            e[ch] = c0[ch] * (1.f - m) + (c0[ch] * Hv + a) * m;
        }
    }

    static void reduced(const rw::Values&, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float W = s.s[0];
        if (!(W > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float inv = 1.f / W;
        const float Hv = inv * s.s[1];
        const float m = MP_temp2_table[s.L0];
        const float k = inv * (1.f - Hv);
        for (int ch = 0; ch < 3; ++ch) {
            const float c = float(px[ch]);
            const float a = s.s[2 + ch] * k;
            out[ch] = rw::store16(c * (1.f - m) + (c * Hv + a) * m);
        }
    }
};

} // namespace

int32_t MP_calcPixelDeNoiseVariance(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                    uint32_t, MP_Params* params)
{
    return rw::host<Variance>(width, height, source, dest, params);
}
