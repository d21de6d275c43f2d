// Hue-led edge-preserving smoothing, shared by the sky smoothing and the colour
// smoothing: an edge-preserving mean of the window (two-sided range table
// 1 / (d + 0.05)), mixed back with the pixel by the weighted mean of |d|^e (e from
// the sharpness slider), applied by (1 - m/3)^24, m being the L1 distance between
// the window's colour direction and a chosen colour's direction.
#pragma once
#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace rw {

// Index of the hue power table for the distance m; the sky's split worker keeps
// its own rounding of the same value.
template <bool SkySplit> int hueIndex(float m)
{
    const int idx = SkySplit ? int((3.f - m) * 21845.f) : int((m * -0.33333f + 1.f) * 65535.f);
    return idx & 0xFFFF;
}

// The member's rows, as its <Word>Rows names give them.
struct HueRows {
    int radius, sharpness, colour, layer, geometry;
};

// R: the member's rows; SkySplitIndex: the split worker uses the sky's index rounding.
template <HueRows R, bool SkySplitIndex> struct HueSmooth : LumPictureL0 {
    static constexpr int kGeometryRow = R.geometry;
    static constexpr int kLayerRow = R.layer;
    static constexpr Step kStep = Step::Loop;
    static constexpr Layout kLayout{};
    static constexpr Pass kOrder[3] = {Pass::Spatial, Pass::Curves, Pass::Luminance};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = EdgeSums<F, I>;

    static int radius(const MP_Params& p)
    {
        return sliderRadius(p, R.radius);
    }
    static void setup(Values& v, const MP_Params& p)
    {
        v.e = 2.f * (0.999f * MP_value(p, R.sharpness) + 0.001f);
        const float* col = MP_row(p, R.colour); // r, g, b in elements 2 to 4
        v.dir = MP_normalize(float3{col[2] + 0.001f, col[3] + 0.001f, col[4] + 0.001f});
    }
    static void tables(const Values& v, int first, int end)
    {
        for (int i = first; i < end; ++i)
            setTwoSided(MP_temp_table, i, std::pow(float(i) * kNorm, v.e));
        for (int i = first; i < end; ++i)
            MP_temp2_table[i] = std::pow(float(i) * kNorm, 24.f);
        for (int i = first; i < end; ++i)
            setTwoSided(MP_temp4_table, i, 1.f / (float(i) * kNorm + 0.05f));
    }

    // New colour (0..1) of the pixel c0 from its window sums (W > 0).
    template <bool Split> static void smooth(const Values& v, const Sums<float, int>& s, const float* c0, float* e)
    {
        const float inv = 1.f / s.s[0];
        const float k = inv * s.s[1];
        const float P = (1.f - k) * (inv * kNorm);
        const float mean[3] = {s.s[2] * P, s.s[3] * P, s.s[4] * P};
        const float q[3] = {s.s[2] + 0.001f, s.s[3] + 0.001f, s.s[4] + 0.001f};
        const float len = 1.f / std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        const float qn[3] = {q[0] * len, q[1] * len, q[2] * len};
        const float m = std::fabs(v.dir.z - qn[2]) + std::fabs(v.dir.x - qn[0]) + std::fabs(v.dir.y - qn[1]);
        const float g = MP_temp2_table[hueIndex<Split && SkySplitIndex>(m)];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * (1.f - g) + (c0[ch] * k + mean[ch]) * g;
    }

    template <Cols M> static void full(const Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        walk<M>(v, x, y, s);
        if (!(s.s[0] > 0.f)) { // no tap: the pixel stays
            e[0] = c0[0], e[1] = c0[1], e[2] = c0[2];
            return;
        }
        smooth<false>(v, s, c0, e);
    }

    static void reduced(const Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f)) {
            out[0] = px[0], out[1] = px[1], out[2] = px[2];
            return;
        }
        const float c[3] = {float(px[0]) * kNorm, float(px[1]) * kNorm, float(px[2]) * kNorm};
        float e[3];
        smooth<true>(v, s, c, e);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = storeUnit(e[ch]);
    }
};

} // namespace rw
