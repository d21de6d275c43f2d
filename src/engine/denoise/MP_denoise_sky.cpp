// Sky smoothing ("Himmel entrauschen"): smooths areas whose colour is close to a
// chosen sky colour and leaves everything else alone. Every pixel takes an
// edge-preserving mean of its window (two-sided range table 1 / (d + 0.05)),
// mixed back with the pixel by the weighted mean of |d|^e (e from the sharpness
// slider); the amount applied is (1 - m/3)^24, m being the L1 distance between
// the window's colour direction and the sky colour's direction.
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// Weight sum, weighted |d|^e sum and the weighted colour sums.
template <class F, class I> struct SkySums : rw::SumsBase<F, I, 5> {
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        const I j = 65536 - this->L0 + L1;
        const F w = le * rw::lookup(MP_temp4_table, j);
        this->s[0] += w;
        this->s[1] += w * rw::lookup(MP_temp_table, j);
        this->s[2] += R1 * w;
        this->s[3] += G1 * w;
        this->s[4] += B1 * w;
    }
};

template <bool Split> int matchIndex(float m)
{
    const int idx = Split ? int((3.f - m) * 21845.f) : int((m * -0.33333f + 1.f) * 65535.f);
    return idx & 0xFFFF;
}

struct SkySmooth : rw::LumPictureL0 {
    static constexpr int kGeometryRow = SkySmoothRows::Geometry;
    static constexpr int kLayerRow = SkySmoothRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Spatial, rw::Pass::Curves, rw::Pass::Luminance};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = SkySums<F, I>;

    static int radius(const MP_Params& p)
    {
        return rw::truncRadius(500.f * MP_value(p, SkySmoothRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.e = 2.f * (0.999f * MP_value(p, SkySmoothRows::Sharpness) + 0.001f);
        const float* sky = MP_row(p, SkySmoothRows::SkyColour); // r, g, b in elements 2 to 4
        v.dir = MP_normalize(float3{sky[2] + 0.001f, sky[3] + 0.001f, sky[4] + 0.001f});
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        for (int i = first; i < end; ++i) {
            const float x = float(i) * kNorm;
            rw::setTwoSided(MP_temp_table, i, std::pow(x, v.e));
            MP_temp2_table[i] = std::pow(x, 24.f);
            rw::setTwoSided(MP_temp4_table, i, 1.f / (x + 0.05f));
        }
    }

    // New colour (0..1) of the pixel c0 from its window sums; Split selects the
    // split worker's index rule.
    template <bool Split> static void smooth(const rw::Values& v, const Sums<float, int>& s, const float* c0, float* e)
    {
        const float Sw = s.s[0];
        if (!(Sw > 0.f)) {
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        const float inv = 1.f / Sw;
        const float k = inv * s.s[1];
        const float P = (1.f - k) * (inv * kNorm);
        const float mean[3] = {s.s[2] * P, s.s[3] * P, s.s[4] * P};
        const float q[3] = {s.s[2] + 0.001f, s.s[3] + 0.001f, s.s[4] + 0.001f};
        const float len = 1.f / std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        const float qn[3] = {q[0] * len, q[1] * len, q[2] * len};
        const float m = std::fabs(v.dir.z - qn[2]) + std::fabs(v.dir.x - qn[0]) + std::fabs(v.dir.y - qn[1]);
        const float g = MP_temp2_table[matchIndex<Split>(m)];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * (1.f - g) + (c0[ch] * k + mean[ch]) * g;
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        smooth<false>(v, s, c0, e);
    }

    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float c[3] = {float(px[0]) * kNorm, float(px[1]) * kNorm, float(px[2]) * kNorm};
        float e[3];
        smooth<true>(v, s, c, e);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = rw::storeUnit(e[ch]);
    }
};

} // namespace

int32_t MP_calcPixelSkySmooth(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    return rw::host<SkySmooth>(width, height, source, dest, params);
}
