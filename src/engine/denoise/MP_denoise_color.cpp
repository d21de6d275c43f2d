// Colour denoise ("Entrauschen (Farbe)"): removes colour noise and keeps
// luminance. Every pixel takes the colour of the range-weighted mean of a small
// window, rescaled to its own luminance and mixed with its own colour by the
// strength, then by the masking curve. Neighbours of similar luminance dominate
// the mean (two-sided range table 1 / (d + 0.001)), so colour does not bleed
// across edges. The window is sampled every 4th row and column; the main pass
// cuts each band of rows into column strips.
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

struct DeNoiseColor : rw::LumPictureL0 {
    static constexpr int kGeometryRow = DeNoiseColorRows::Geometry;
    static constexpr int kLayerRow = DeNoiseColorRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Four;
    static constexpr rw::Layout kLayout{true, false, true, 4};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = rw::MeanSums<F, I>;

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(((50.f * MP_value(p, DeNoiseColorRows::Radius)) / 3.f) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p) { v.s = MP_value(p, DeNoiseColorRows::Intensity); }
    static void tables(const rw::Values& v, int first, int end)
    {
        rw::maskCurve(*v.params, DeNoiseColorRows::Mask, first, end);
        for (int i = first; i < end; ++i)
            rw::setTwoSided(MP_temp4_table, i, 1.f / (float(i) * kNorm + 0.001f));
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        if (!(s.s[0] > 0.f)) {
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        const float P = kNorm / s.s[0];
        const float mean[3] = {s.s[1] * P, s.s[2] * P, s.s[3] * P};
        const float k =
            ((float(s.L0) * kNorm) / (v.lumr * mean[0] + v.lumg * mean[1] + v.lumb * mean[2] + 0.001f)) * v.s;
        float rc[3];
        for (int ch = 0; ch < 3; ++ch)
            rc[ch] = std::min(1.f, mean[ch] * k + c0[ch] * (1.f - v.s));
        const float m = MP_temp2_table[s.L0];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = m < 1.f ? rc[ch] * m + c0[ch] * (1.f - m) : rc[ch];
    }

    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float f = 1.f / s.s[0];
        const float mean[3] = {s.s[1] * f, s.s[2] * f, s.s[3] * f};
        const float m = MP_temp2_table[s.L0];
        const float keep = 1.f - m + m * (1.f - v.s);
        const float k =
            (float(s.L0) / (v.lumr * mean[0] + v.lumg * mean[1] + v.lumb * mean[2] + 0.001f)) * v.s * m;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::store16(float(px[ch]) * keep + mean[ch] * k);
    }
};

} // namespace

int32_t MP_calcPixelDeNoiseColor(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    return rw::host<DeNoiseColor>(width, height, source, dest, params);
}
