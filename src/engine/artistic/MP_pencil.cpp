// Pencil drawings: "Bleistiftzeichnung" (grey lines on white paper) and
// "Buntstiftzeichnung" (each line in the pixel's own colour). Both are members of
// the range-weighted walker (denoise/MP_rangeweighted.h) with a fixed radius and
// step 1: every tap of a pixel's window counts alike, and the quantity averaged is
// a power of the luminance difference to the centre (MP_temp_table). That mean
// becomes a line strength through the hardness curve (MP_temp3_table), and the
// masking curve over the centre luminance (MP_temp2_table) decides how much of the
// drawing replaces the photo. The workers read only the pixel they write and the
// luminance picture, so the drawing runs straight into the destination.
#include <algorithm>
#include <cmath>

#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace {

using rw::Cols;
using rw::kNorm;

// The window sums: S of the difference powers and the tap count n.
template <class F, class I> struct PencilSums : rw::SumsBase<F, I, 2> {
    static constexpr bool kLumOnly = true; // tap colours are never read
    void operator()(F, I L1, F, F, F, int, int)
    {
        this->s[0] += rw::lookup(MP_temp_table, 65536 - this->L0 + L1);
        this->s[1] += 1.f;
    }
};

// Line strength t of a window: its mean difference power, lifted above 0.4 and
// stretched, through the hardness curve; none where the mean is below 0.4. The
// mean of powers of 0..1 stays below 1; the cap only keeps a hostile exponent's
// infinity (or NaN) out of the index.
inline float lineStrength(const PencilSums<float, int>& s)
{
    const float w = (s.s[0] / s.s[1] - 0.4f) * 1.66666f;
    if (!(w >= 0.f))
        return 0.f;
    return MP_temp3_table[int(std::min(w, 1.f) * 65535.f) & 0xFFFF];
}

// Both operators have the same rows.
namespace Rows = PencilPaintRows;
static_assert(int32_t(ColorPencilPaintRows::LineWidth) == Rows::LineWidth &&
              int32_t(ColorPencilPaintRows::Hardness) == Rows::Hardness &&
              int32_t(ColorPencilPaintRows::Mask) == Rows::Mask && int32_t(ColorPencilPaintRows::Layer) == Rows::Layer &&
              int32_t(ColorPencilPaintRows::Geometry) == Rows::Geometry);

// Colour false: the pencil's grey line 1 - t; true: the pixel's own colour at full
// line strength, white where there is no line.
template <bool Colour> struct Pencil : rw::LumPictureL0 {
    static constexpr int kGeometryRow = Rows::Geometry;
    static constexpr int kLayerRow = Rows::Layer;
    static constexpr rw::Step kStep = rw::Step::One;
    static constexpr rw::Layout kLayout{false, false, false, 1};
    static constexpr rw::Pass kOrder[3] = {rw::Pass::Luminance, rw::Pass::Curves, rw::Pass::None};
    static constexpr bool kLanes = true;
    template <class F, class I> using Sums = PencilSums<F, I>;

    // The radius follows the preview scale only, never below 2.
    static int radius(const MP_Params& p)
    {
        const int R = rw::truncRadius(25.f * p.previewscalingfactor * p.unit_kernel_multiplier);
        return R < 2 ? 2 : R;
    }
    // e: the line exponent a + 0.001; s: the hardness exponent h.
    static void setup(rw::Values& v, const MP_Params& p)
    {
        v.e = 1.f - (0.16f * MP_value(p, Rows::LineWidth) + 0.74f) + 0.001f;
        v.s = (1.f - MP_value(p, Rows::Hardness)) * 0.5f + 0.4f;
    }
    static void tables(const rw::Values& v, int first, int end)
    {
        for (int i = first; i < end; ++i)
            rw::setTwoSided(MP_temp_table, i, std::pow(float(i) * kNorm, v.e));
        rw::maskCurve(*v.params, Rows::Mask, first, end);
        for (int i = first; i < end; ++i)
            MP_temp3_table[i] = std::pow(float(i) * kNorm, v.s);
    }

    template <Cols M> static void full(const rw::Values& v, int x, int y, const float* c0, float* e)
    {
        Sums<float, int> s;
        s.L0 = reducedL0(v, x, y, nullptr);
        rw::walk<M>(v, x, y, s);
        const float t = lineStrength(s);
        const float k = MP_temp2_table[s.L0];
        for (int ch = 0; ch < 3; ++ch) {
            const float line = Colour ? c0[ch] * t + (1.f - t) : 1.f - t;
            e[ch] = c0[ch] * (1.f - k) + k * line;
        }
    }

    static void reduced(const rw::Values&, const Sums<float, int>& s, const uint16_t* px, uint16_t* out)
    {
        const float t = lineStrength(s);
        const float k = MP_temp2_table[s.L0];
        for (int ch = 0; ch < 3; ++ch) {
            if constexpr (Colour) {
                const float c = float(px[ch]) * kNorm;
                out[ch] = rw::store16(65535.f * (c * (1.f - k) + k * (c * t + 1.f - t)));
            } else {
                out[ch] = rw::store16(float(px[ch]) * (1.f - k) + k * 65535.f * (1.f - t));
            }
        }
    }
};

} // namespace

int32_t MP_calcPixelPencilPaint(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                uint32_t, MP_Params* params)
{
    return rw::host<Pencil<false>>(width, height, source, dest, params);
}

int32_t MP_calcPixelColorPencilPaint(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                     uint32_t, MP_Params* params)
{
    return rw::host<Pencil<true>>(width, height, source, dest, params);
}
