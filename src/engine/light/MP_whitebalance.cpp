// White balance and local white balance.
//
// Balance factors of a colour (a, b, c) with mean m: the white point w = m + 1
// and the factors (w - a)^2, (w - b)^2, (w - c)^2 (1 for grey; below 1 for a
// channel above the mean). The manual operator takes them from one picked
// colour; the local one from the range-weighted (bilateral) mean colour of each
// pixel's neighbourhood, normalised to its brightest channel and mixed in with a
// strength.
#include "engine/light/MP_whitebalance.h"

#include <algorithm>

#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/light/MP_softlight.h"
#include "engine/tone/MP_tonehost.h"

// ---- Manual white balance ---------------------------------------------------------------------

namespace {

// The two sets come from the same colour but from slightly different means, so the full and the
// reduced path each keep their own.
struct WhitebalanceValues : TaskParamsV {
    float3 full_factor{1.f, 1.f, 1.f};
    float3 reduced_factor{1.f, 1.f, 1.f};
};

// For (0.6, 0.5, 0.4) the mean is 0.5 and w is 1.5, giving 0.81, 1 and 1.21: the strong channel is
// lowered and the weak one raised.
float3 balanceFactors(float a, float b, float c, float mean)
{
    const float w = mean + 1.f;
    return float3{(w - a) * (w - a), (w - b) * (w - b), (w - c) * (w - c)};
}

struct WhitebalanceOp {
    using Values = WhitebalanceValues;
    struct Row {
        const Values& v;
        // The row holds a reference, so the values must outlive it.
        Row(const Values& values, const MP_Params&, int32_t) : v(values) {}
        // The gain is not clamped here, so a result may exceed 1; the reduced form clamps when it
        // stores.
        float3 effect(int32_t, float3 c) const
        {
            return float3{c.x * v.full_factor.x, c.y * v.full_factor.y, c.z * v.full_factor.z};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            const float3 c = MP_pixelToFloat(s);
            d[0] = MP_storeUnit(c.x * v.reduced_factor.x);
            d[1] = MP_storeUnit(c.y * v.reduced_factor.y);
            d[2] = MP_storeUnit(c.z * v.reduced_factor.z);
        }
    };
};

} // namespace

void MP_Task_calcPixelWhitebalance(TaskFuncParams t) { MP_Task_fullRows<WhitebalanceOp>(t); }
void MP_Task_calcPixelWhitebalanceReduced(TaskFuncParams t) { MP_Task_reducedRows<WhitebalanceOp>(t); }

int32_t MP_calcPixelWhitebalance(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    WhitebalanceValues v;
    const float* c = MP_row(params, WhitebalanceRows::Colour);
    v.full_factor = balanceFactors(c[2], c[3], c[4], (c[2] + c[3] + c[4]) / 3.f);
    // The rounded third makes the mean a little low, so a grey of 0.5 gets a factor of about
    // 0.99999 here instead of 1.
    v.reduced_factor = balanceFactors(c[2], c[3], c[4], (c[2] + c[3] + c[4]) * 0.33333f);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {WhitebalanceRows::Layer, WhitebalanceRows::Geometry, MP_Task_calcPixelWhitebalance,
                            MP_Task_calcPixelWhitebalanceReduced},
                           [](WhitebalanceValues&, bool) {});
}

// ---- Local white balance ------------------------------------------------------------------------

namespace {

using rw::Cols;
using rw::kNorm;

// Weight sum and weighted colour sums.
template <class F, class I> struct LocalWbSums : rw::SumsBase<F, I, 4> {
    // The range weight is read around entry 65536, so a neighbour darker than the centre (L1 below
    // L0) indexes the lower half and a brighter one the upper half. L0 must be set before the
    // first call.
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        const F g = le * rw::lookup(MP_temp4_table, 65536 + L1 - this->L0);
        this->s[0] += g;
        this->s[1] += g * R1;
        this->s[2] += g * G1;
        this->s[3] += g * B1;
    }
};

struct LocalWhitebalance : rw::LumPictureL0 {
    static constexpr int kGeometryRow = LocalWhitebalanceRows::Geometry;
    static constexpr int kLayerRow = LocalWhitebalanceRows::Layer;
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{true, false, false, 1};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = LocalWbSums<F, I>;

    static int radius(const MP_Params& p)
    {
        // The preview scale is part of the product, so the window shrinks or grows with the
        // preview.
        return rw::truncRadius(500.f * MP_value(p, LocalWhitebalanceRows::Radius) * p.previewscalingfactor *
                               p.unit_kernel_multiplier);
    }
    // Full strength of 1 gives a share of 0.45, so more than half of the unchanged pixel remains
    // in the mix.
    static void setup(rw::Values& v, const MP_Params& p) { v.s = 0.45f * MP_value(p, LocalWhitebalanceRows::Strength); }
    static void tables(const rw::Values&, int first, int end)
    {
        // Fills just the entries from first up to end, so the range can be split. The range weight
        // is 1 / (d + 0.001) for a luminance difference d: 1000 for equal luminance, about 9.9 at
        // d = 0.1. The small term keeps d = 0 from dividing by zero.
        for (int i = first; i < end; ++i) {
            const float x = float(i) * kNorm;
            MP_temp_table[i] = x * x;
            rw::setTwoSided(MP_temp4_table, i, 1.f / (float(i) * kNorm + 0.001f));
        }
    }

    // The factors of a pixel from its window sums; an empty window takes the pixel's own colour.
    static float3 factors(const rw::Values& v, const Sums<float, int>& s, const uint16_t* own)
    {
        // The means serve as indices into the square table, so they are truncated and held within
        // 0..65535.
        int m[3];
        for (int c = 0; c < 3; ++c) {
            const float mean = s.s[0] > 0.f ? s.s[c + 1] / s.s[0] : float(own[c]);
            m[c] = mean >= 65535.f ? 65535 : (mean > 0.f ? int(mean) : 0);
        }
        // Worked through for means of 0.8, 0.4, 0.4: the squares 0.64, 0.16, 0.16 normalise to 1,
        // 0.25, 0.25, and w is about 1.5. The plain factors are 0.25 and 1.5625; mixed at v.s =
        // 0.45 they become about 0.66 for the first channel and 1.25 for the others.
        const float q[3] = {MP_temp_table[m[0]], MP_temp_table[m[1]], MP_temp_table[m[2]]};
        const float M = std::max(q[0], std::max(q[1], q[2]));
        // A black neighbourhood has no brightest channel to divide by. With N = 0, w is 1 and each
        // factor comes to 1, so the pixel stays as it was.
        const float N = M > 0.f ? 1.f / M : 0.f;
        const float w = (q[0] * N + q[1] * N + q[2] * N) * 0.33333f + 1.f;
        auto F = [&](float qk) { return (w - qk * N) * (w - qk * N) * v.s + (1.f - v.s); };
        return float3{F(q[0]), F(q[1]), F(q[2])};
    }
    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        // The centre luminance goes in before the walk, because each sample's weight is taken
        // relative to it.
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        // The fallback colour for an empty window is the pixel's 16-bit value in v.base, three
        // samples a pixel, while the gain below applies to the float colour c0.
        const float3 f = factors(v, s, v.base + (size_t(y) * size_t(v.W) + size_t(x)) * 3);
        e[0] = c0[0] * f.x;
        e[1] = c0[1] * f.y;
        e[2] = c0[2] * f.z;
    }
    // The window sums arrive ready made, so this form only derives the factors and stores the
    // clamped result.
    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float3 f = factors(v, s, px);
        out[0] = MP_storeUnit(float(px[0]) * kNorm * f.x);
        out[1] = MP_storeUnit(float(px[1]) * kNorm * f.y);
        out[2] = MP_storeUnit(float(px[2]) * kNorm * f.z);
    }
};

} // namespace

void MP_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams t) { rw::tableTask<LocalWhitebalance>(t); }
void MP_TaskPre2_calcPixelLocalWhitebalance(TaskFuncParams t) { rw::lumTask(t); }
void MP_Task_calcPixelLocalWhitebalance(TaskFuncParams t) { rw::fullTask<LocalWhitebalance>(t); }
void MP_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams t) { rw::splitTask<LocalWhitebalance>(t); }
void MP_Task_calcPixelLocalWhitebalanceReduced(TaskFuncParams t) { rw::reducedTask<LocalWhitebalance>(t); }

int32_t MP_calcPixelLocalWhitebalance(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                      uint32_t, MP_Params* params)
{
    return rw::host<LocalWhitebalance>(width, height, source, dest, params);
}
