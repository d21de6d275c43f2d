// The edge enhancers, three members of the range-weighted family (the window
// walk, worker forms, passes and host of MP_rangeweighted.h):
//   * "Kantenverstärker" scales a pixel's colour by macro and micro detail terms
//     of d, the range-weighted mean of sign(L - Ln) sqrt(|L - Ln|), gated by the
//     "Maskierung" curve of its luminance;
//   * "Farbton Kantenverstärker" does the same with a signed power only where the
//     pixel's hue is close to the chosen colour;
//   * "künstlerischer Kantenverstärker" first finds the range-weighted mean
//     luminance A, then scales the colour by 1 + the range-weighted mean of signed
//     powers of the differences to A; its spatial weights are practically flat.
//
// Tables: a range weight 1 / (u + 0.001) at 65536 + k and 65536 - k; a signed
// curve -f(u) at 65536 + k and +f(u) at 65536 - k, so that the entry read at
// 65536 + Ln - L is sign(L - Ln) f(|L - Ln|).
//
// Where the window holds no neighbour (an image smaller than the sampling grid)
// there is no statistic, and the pixel keeps its colour. The artistic enhancer
// takes its mean as the centre plus the rounded mean offset, so a flat area reads
// its second walk at the centre itself and stays unchanged.
#include "engine/sharpen/MP_enhance.h"

#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

inline void setSymmetric(float* table, int k, float value)
{
    table[65536 + k] = value;
    table[65536 - k] = value;
}
inline void setSigned(float* table, int k, float value)
{
    table[65536 + k] = -value;
    table[65536 - k] = value;
}
inline float rangeWeight(float u) { return 1.f / (u + 0.001f); }

// Sum of weights and weighted signed curve; RangeInTemp: the range weights are in
// MP_temp_table and the curve in MP_temp4_table, else the other way round.
template <class F, class I, bool RangeInTemp> struct SignedSums : rw::SumsBase<F, I, 2> {
    void operator()(F le, I L1, F, F, F, int, int)
    {
        const I j = 65536 - this->L0 + L1;
        const F w = le * rw::lookup(RangeInTemp ? MP_temp_table : MP_temp4_table, j);
        this->s[0] += w;
        this->s[1] += w * rw::lookup(RangeInTemp ? MP_temp4_table : MP_temp_table, j);
    }
};

inline float lengthOf(const float* c) { return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]); }
inline void keep(const uint16_t* px, uint16_t* out)
{
    out[0] = px[0];
    out[1] = px[1];
    out[2] = px[2];
}
inline void keep(const float* c0, float* e)
{
    e[0] = c0[0];
    e[1] = c0[1];
    e[2] = c0[2];
}
// Each channel of px times F, clamped to 0..65535. The 16-bit sample is scaled
// as it is (65535 c F with c = sample / 65535), so a factor of 1 gives it back
// exactly: the float view c = sample x kNorm would lose a code on some samples.
inline void writeScaled(const uint16_t* px, float F, uint16_t* out)
{
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = rw::store16(float(px[ch]) * F);
}
inline void unitColour(const uint16_t* px, float* c)
{
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = float(px[ch]) * kNorm;
}
inline int radiusOf(const MP_Params& p, int row)
{
    return rw::truncRadius(500.f * MP_value(p, row) * p.previewscalingfactor * p.unit_kernel_multiplier);
}

// What the three members share: walk and passes, luminance map in the scratch
// buffer, workers writing the destination.
struct EnhanceMember : rw::LumPictureL0 {
    static constexpr rw::Step kStep = rw::Step::Loop;
    static constexpr rw::Layout kLayout{false};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Spatial, rw::Pass::Curves};
    static constexpr bool kLanes = true;
};

// "Kantenverstärker": s is the macro detail, e the micro detail.
struct Enhance : EnhanceMember {
    static constexpr int kGeometryRow = EnhanceRows::Geometry;
    static constexpr int kLayerRow = EnhanceRows::Layer;
    template <class F, class I> using Sums = SignedSums<F, I, true>;

    static int radius(const MP_Params& p) { return radiusOf(p, EnhanceRows::Radius); }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.s = MP_value(p, EnhanceRows::MacroDetail);
        v.e = MP_value(p, EnhanceRows::MicroDetail);
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        MP_splineTableFromRow(first, end, MP_temp3_table, v.params, EnhanceRows::Mask);
        for (int k = first; k < end; ++k) {
            const float u = float(k) / 65535.f;
            setSymmetric(MP_temp_table, k, rangeWeight(u));
            setSigned(MP_temp4_table, k, std::sqrt(u));
        }
    }
    // Detail factor J of the mean signed root d for a colour of length len.
    static float detail(const rw::Values& v, float d, float len)
    {
        const float macro = 1.3f * d + 1.f;
        const float micro = 5.f * d / (len + 0.001f) + 1.f;
        return 1.f - v.s + ((1.f - v.e) * macro + v.e * micro) * v.s;
    }
    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        if (!(s.s[0] > 0.f))
            return keep(c0, e);
        const float J = detail(v, s.s[1] / s.s[0], lengthOf(c0));
        const float k = MP_temp3_table[int(float(s.L0) * kNorm * 65535.f) & 0xFFFF];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * (1.f - k) + c0[ch] * J * k;
    }
    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        if (!(s.s[0] > 0.f))
            return keep(px, out);
        float c[3];
        unitColour(px, c);
        const float J = detail(v, s.s[1] / s.s[0], lengthOf(c));
        const float k = MP_temp3_table[s.L0];
        writeScaled(px, 1.f - k + k * J, out);
    }
};

// "Farbton Kantenverstärker": the sum of weights starts at 0.0001.
template <class F, class I> struct HueSums : SignedSums<F, I, false> {
    HueSums() { this->s[0] = F{} + 0.0001f; }
};

// s is the curve's power, e the micro detail, dir the chosen colour's direction.
struct ColorEnhance : EnhanceMember {
    static constexpr int kGeometryRow = ColorEnhanceRows::Geometry;
    static constexpr int kLayerRow = ColorEnhanceRows::Layer;
    template <class F, class I> using Sums = HueSums<F, I>;

    static int radius(const MP_Params& p) { return radiusOf(p, ColorEnhanceRows::Radius); }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.s = 1.f - 0.5f * MP_value(p, ColorEnhanceRows::MacroDetail);
        v.e = MP_value(p, ColorEnhanceRows::MicroDetail);
        const float* hue = MP_row(p, ColorEnhanceRows::Hue); // r, g, b in elements 2 to 4
        v.dir = MP_normalize(float3{hue[2] + 0.001f, hue[3] + 0.001f, hue[4] + 0.001f});
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        for (int k = first; k < end; ++k) {
            const float u = float(k) / 65535.f;
            setSigned(MP_temp_table, k, std::pow(u, v.s));
            MP_temp2_table[k] = std::pow(u, 24.f);
            setSymmetric(MP_temp4_table, k, rangeWeight(u));
        }
    }
    // Hue weight: how close the colour's direction is to the chosen one (<= 0: not at all).
    static float hueWeight(const rw::Values& v, const float* c, float& u)
    {
        u = 1.f / (lengthOf(c) + 0.001f);
        const float m = std::fabs(v.dir.x - c[0] * u) + std::fabs(v.dir.y - c[1] * u) + std::fabs(v.dir.z - c[2] * u);
        return (MP_temp2_table[int((1.f - m * 0.333333f) * 65535.f) & 0xFFFF] - 0.1f) / 0.9f;
    }
    static float factor(const rw::Values& v, const Sums<float, int>& s, float u, float h)
    {
        const float d = s.s[1] / s.s[0];
        return 1.f - h + ((5.f * u * d + 1.f) * v.e + (1.f + d) * (1.f - v.e)) * h;
    }
    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        float u;
        const float h = hueWeight(v, c0, u);
        if (!(h > 0.f))
            return keep(c0, e);
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        const float H = factor(v, s, u, h);
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * H;
    }
    static void reduced(const rw::Values& v, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        float c[3], u;
        unitColour(px, c);
        const float h = hueWeight(v, c, u);
        if (!(h > 0.f))
            return keep(px, out);
        writeScaled(px, factor(v, s, u, h), out);
    }
};

// "künstlerischer Kantenverstärker", first walk: weights and weighted offsets of
// the neighbours' luminance from the centre's.
template <class F, class I> struct MeanSums : rw::SumsBase<F, I, 2> {
    void operator()(F le, I L1, F, F, F, int, int)
    {
        const F w = le * rw::lookup(MP_temp4_table, 65536 - this->L0 + L1);
        this->s[0] += w;
        this->s[1] += w * rw::toFloat(L1 - this->L0);
    }
};

// s is the curve's power.
struct ArtworkEnhance : EnhanceMember {
    static constexpr int kGeometryRow = ArtworkEnhanceRows::Geometry;
    static constexpr int kLayerRow = ArtworkEnhanceRows::Layer;
    template <class F, class I> using Sums = MeanSums<F, I>;

    static int radius(const MP_Params& p) { return radiusOf(p, ArtworkEnhanceRows::Radius); }
    // 1 / r^2 in place of 65535 / (2 r^2): the spatial weights stay practically 1.
    static float weightNorm(int K) { return 1.f / (float(K) * float(K)); }
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.s = 0.5f - 0.5f * MP_value(p, ArtworkEnhanceRows::Detail) + 0.001f;
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        for (int k = first; k < end; ++k) {
            const float u = float(k) / 65535.f;
            setSigned(MP_temp_table, k, std::pow(u, v.s));
            setSymmetric(MP_temp4_table, k, rangeWeight(u));
        }
    }
    // The factor 1 + d of the pixel whose first walk gave s; false for an empty window.
    template <Cols M> static bool factor(const rw::Values& v, int x, int y, const Sums<float, int>& s, float& g)
    {
        if (!(s.s[0] > 0.f))
            return false;
        const long mean = long(s.L0) + std::lround(s.s[1] / s.s[0]);
        SignedSums<float, int, false> second;
        second.L0 = int(mean < 0 ? 0 : (mean > 65535 ? 65535 : mean));
        rw::walk<M>(v, x, y, second);
        g = second.s[1] / second.s[0] + 1.f;
        return true;
    }
    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        float g;
        if (!factor<M>(v, x, y, s, g))
            return keep(c0, e);
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c0[ch] * g;
    }
    template <Cols M>
    static void reducedAt(const rw::Values& v, int x, int y, const Sums<float, int>& s, const uint16_t* px,
                          uint16_t* out)
    {
        float g;
        if (!factor<M>(v, x, y, s, g))
            return keep(px, out);
        writeScaled(px, g, out);
    }
};

} // namespace

#define MP_ENHANCE_OPERATOR(Word)                                                                                 \
    void MP_TaskPre1_calcPixel##Word(TaskFuncParams t) { rw::tableTask<Word>(t); }                               \
    void MP_TaskPre2_calcPixel##Word(TaskFuncParams t) { rw::lumTask(t); }                                       \
    void MP_TaskPre3_calcPixel##Word(TaskFuncParams t) { MP_TaskPre_fillLocalexp(t); }                           \
    void MP_Task_calcPixel##Word(TaskFuncParams t) { rw::fullTask<Word>(t); }                                    \
    void MP_Task_calcPixel##Word##Reduced_split(TaskFuncParams t) { rw::splitTask<Word>(t); }                    \
    void MP_Task_calcPixel##Word##Reduced(TaskFuncParams t) { rw::reducedTask<Word>(t); }                        \
    int32_t MP_calcPixel##Word(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,     \
                               MP_Params* params)                                                                 \
    {                                                                                                             \
        return rw::host<Word>(width, height, source, dest, params);                                               \
    }

MP_ENHANCE_OPERATOR(Enhance)
MP_ENHANCE_OPERATOR(ColorEnhance)
MP_ENHANCE_OPERATOR(ArtworkEnhance)
