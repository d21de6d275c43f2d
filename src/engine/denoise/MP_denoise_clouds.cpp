// Colour-cloud and banding denoise: replace a pixel by the weighted mean colour of
// its window where the window is flat and keep it where it has detail.
//
// A neighbour's weight falls with its distance and with its luminance difference
// d from the pixel (one-sided range table 1 / (d + 0.01)). The weighted mean |d|,
// times 32, indexes a detail curve whose exponent follows the strength slider and
// gives the keep-amount a. Colour clouds ("Entrauschen Farbwolken") then rescale
// the mixed colour to the pixel's own luminance, so only colour blotches change;
// banding ("Entrauschen (Banding)") keeps the mixed colour, smoothing brightness
// steps too. Both finish with the masking curve of the pixel's luminance.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// Weight sum, colour sums and the weighted |d| sum.
template <class F, class I> struct CloudSums : rw::SumsBase<F, I, 5> {
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        const I d = rw::absDiff(this->L0, L1);
        const F w = le * rw::lookup(MP_temp3_table, d);
        this->s[0] += w;
        this->s[1] += R1 * w;
        this->s[2] += G1 * w;
        this->s[3] += B1 * w;
        this->s[4] += rw::toFloat(d) * w;
    }
};

// Detail index: the weighted mean |d| times 32, saturating at 65535.
inline int detailIndex(float v) { return v > 65535.f ? 65535 : int(v); }

// The rows of each operator of the family, by its own names.
struct CloudRows {
    int32_t radius, strength, mask, layer, geometry;
};
constexpr CloudRows kCloudsRows{ColorCloudsRows::Radius, ColorCloudsRows::Strength, ColorCloudsRows::Mask,
                                ColorCloudsRows::Layer, ColorCloudsRows::Geometry};
constexpr CloudRows kBandingRows{DeNoiseBandingRows::Radius, DeNoiseBandingRows::Intensity, DeNoiseBandingRows::Mask,
                                 DeNoiseBandingRows::Layer, DeNoiseBandingRows::Geometry};

template <bool Clouds> struct CloudFamily : rw::LumPictureL0 {
    static constexpr CloudRows kRows = Clouds ? kCloudsRows : kBandingRows;
    static constexpr int kGeometryRow = kRows.geometry;
    static constexpr int kLayerRow = kRows.layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = CloudSums<F, I>;

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(500.f * MP_value(p, kRows.radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.s = MP_value(p, kRows.strength);
        v.e = Clouds ? 1.95f * v.s + 0.05f : 1.45f * v.s + 0.05f;
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        rw::maskCurve(*v.params, kRows.mask, first, end);
        const float offset = 0.001f * 10.f;
        for (int i = first; i < end; ++i)
            MP_temp3_table[i] = 1.f / (float(i) * kNorm + offset);
        for (int i = first; i < end; ++i) {
            const float y = std::pow(float(i) * kNorm, v.e);
            MP_temp_table[i] = Clouds ? y * y : y;
        }
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        const float Lf = v.lumr * c0[0] + v.lumg * c0[1] + v.lumb * c0[2];
        Sums<float, int> s;
        s.L0 = rw::lumIndex(Lf);
        rw::walk<M>(v, x, y, s);
        const float Sw = s.s[0];
        if (!(Sw > 0.f)) {
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        const float P = (1.f / Sw) * kNorm;
        const float mean[3] = {s.s[1] * P, s.s[2] * P, s.s[3] * P};
        const float a = MP_temp_table[detailIndex(P * s.s[4] * 32.f * 65535.f)];
        float rc[3];
        for (int ch = 0; ch < 3; ++ch)
            rc[ch] = mean[ch] * (1.f - a) + c0[ch] * a;
        if constexpr (Clouds) {
            const float k = Lf / (v.lumr * rc[0] + v.lumg * rc[1] + v.lumb * rc[2] + 0.001f);
            for (float& r : rc)
                r = std::min(1.f, r * k);
        }
        const float m = MP_temp2_table[s.L0];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * (1.f - m) + rc[ch] * m;
    }

    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float f = 1.f / s.s[0];
        const float a = MP_temp_table[detailIndex(s.s[4] * f * 32.f)];
        const float m = MP_temp2_table[s.L0];
        const float sums[3] = {s.s[1], s.s[2], s.s[3]};
        if constexpr (Clouds) {
            const float A = (1.f - a) * f;
            float rc[3];
            for (int ch = 0; ch < 3; ++ch)
                rc[ch] = sums[ch] * A + a * float(px[ch]);
            const float k = float(s.L0) / (v.lumr * rc[0] + v.lumg * rc[1] + v.lumb * rc[2] + 0.001f) * m;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = rw::store16(float(px[ch]) * (1.f - m) + rc[ch] * k);
        } else {
            const float S = (1.f - a) * m * f;
            const float F = 1.f - m + m * a;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = rw::store16(float(px[ch]) * F + sums[ch] * S);
        }
    }
};

} // namespace

int32_t MP_calcPixelColorClouds(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    return rw::host<CloudFamily<true>>(width, height, source, dest, params);
}

int32_t MP_calcPixelDeNoiseBanding(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                   uint32_t, MP_Params* params)
{
    return rw::host<CloudFamily<false>>(width, height, source, dest, params);
}
