// Basic tools and light/shadow: three per-pixel tone operators whose powers and
// logarithms live in 65536-entry tables filled before the main pass.
//
//   * BasicTools: brightness, contrast and gamma, each pixel blended with its
//     corrected value by a masking curve over its luminance (the mask enters twice:
//     inside the corrected value and in the final blend);
//   * LightShadow: clips highlights and shadows at two luminance levels, then
//     reshapes highlights (weighted by L^2) and shadows (by (1 - L) / 2) with two
//     power curves; its Reduced tables are already scaled to 0..65535;
//   * ColorLightShadow: moves colour between the channels through a logarithmic
//     power curve, keeping the channel sum (greys stay grey).
#include "engine/tone/MP_basictools.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

// Turns a 16-bit map weight into a factor: 32767 becomes 1.
constexpr float kMapScale = 3.05185094e-05f; // 1/32767: colour-map weights

// ---- BasicTools ---------------------------------------------------------------------------------

struct BasicToolsValues : TaskParamsV {
    // The defaults are neutral: with no offset, factor 1 and exponent 1, a channel keeps its value
    // apart from table rounding.
    float brightness_offset = 0.f;
    float contrast_factor = 1.f;
    float gamma_exponent = 1.f;
};

// The full task works through body on channels in 0..1, the reduced task through reducedBody on
// raw samples. Here both end in the same formula, so they can share one set of tables.
struct BasicToolsOp {
    using Values = BasicToolsValues;
    struct Row : MP_LanePixelForms<Row> {
        const Values& v;
        const MP_Params& p;
        Row(const Values& values, const MP_Params& params, int32_t) : v(values), p(params) {}
        // One pixel (F = float) or a stripe (F = MP_LaneF).
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t, const MP_LaneRGB<F>& c) const
        {
            // All three channels share one mask value, looked up by the luminance of the unchanged
            // pixel.
            const F m = MP_gather(MP_temp2_table, MP_laneIndex((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.f));
            return MP_LaneRGB<F>{channel(c.x, m), channel(c.y, m), channel(c.z, m)};
        }
        template <class F> MP_TONE_INLINE F channel(F c, F m) const
        {
            // A mask of 0 returns c unchanged. With c = 0.5, offset 0.2, factor 1, exponent 1 and
            // m = 0.5, d is 0.6 x 0.5 + 0.25 = 0.55 and the result 0.25 + 0.5 x 0.55 = 0.525.
            const F d = ((c + v.brightness_offset * m - 0.5f) * v.contrast_factor + 0.5f) * m + c * (1.f - m);
            // Offset and contrast can push d outside 0..1, and the next line uses it as a table
            // index, so the limit has to come first.
            const F clamped = MP_select(d < 0.f, MP_splat<F>(0.f), MP_select(d > 1.f, MP_splat<F>(1.f), d));
            return c * (1.f - m) + m * MP_gather(MP_temp_table, MP_toInt(clamped * 65535.f));
        }
        template <class F>
        MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t x, const MP_LaneRGB<F>& s) const
        {
            return MP_laneToSamples<false>(body(x, MP_laneUnit(s)));
        }
    };
};

} // namespace

// In the table passes yfrom and yto count table entries, not image rows. Entry i holds the gamma
// curve at i / 65535.
void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams t)
{
    const float e = static_cast<const BasicToolsValues*>(t.values)->gamma_exponent;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, e);
}
// Fills the second table with the masking spline, which the main pass indexes by luminance.
void MP_TaskPre2_calcPixelBasicTools(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, BasicToolsRows::Mask);
}
MP_TONE_LANE_TASK void MP_Task_calcPixelBasicTools(TaskFuncParams t) { MP_Task_fullLanes<BasicToolsOp>(t); }
MP_TONE_LANE_TASK void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams t) { MP_Task_reducedLanes<BasicToolsOp>(t); }

int32_t MP_calcPixelBasicTools(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    BasicToolsValues v;
    // Both sliders are neutral at 0.5: brightness maps to -1..1 and contrast to a factor of 0..2.
    v.brightness_offset = (MP_value(params, BasicToolsRows::Brightness) - 0.5f) * 2.f;
    v.contrast_factor = MP_value(params, BasicToolsRows::Contrast) * 2.f;
    // The slider at 0.5 gives exponent 1. Larger exponents are squared to widen the darkening
    // side, up to 1.995 squared, about 3.98; since 1 squared is 1, the two ranges join without a
    // jump. At slider 1 the exponent is 0.005, never 0.
    const float e = (1.f - MP_value(params, BasicToolsRows::Gamma)) * 1.99f + 0.005f;
    v.gamma_exponent = e >= 1.f ? e * e : e;
    return MP_runPointHost(width, height, source, dest, params, v,
                           {BasicToolsRows::Layer, BasicToolsRows::Geometry, MP_Task_calcPixelBasicTools,
                            MP_Task_calcPixelBasicToolsReduced},
                           [params](BasicToolsValues& values, bool) {
                               // Both tables must be complete before the main pass reads them.
                               // They are shared globals, so another operator's table pass
                               // overwrites them. The flag is ignored because full and reduced use
                               // the same tables.
                               MP_runTablePass(MP_TaskPre1_calcPixelBasicTools, params, &values);
                               MP_runTablePass(MP_TaskPre2_calcPixelBasicTools, params, &values);
                           });
}

// ---- LightShadow ----------------------------------------------------------------------------------

namespace {

struct LightShadowValues : TaskParamsV {
    // Limits of 1 and 0 clip nothing within the normal luminance range.
    float highlight_clip = 1.f;
    float shadow_clip = 0.f;
    float highlight_exponent = 1.f;
    float shadow_exponent = 1.f;
    const uint16_t* colour_map = nullptr; // null unless the adaptive luminance mode is on
};

// One channel through the highlight curve (weight K) and the shadow curve (weight N).
template <class F> MP_TONE_INLINE F lightShadowCurve(F ch, F K, F N, float toIndex)
{
    // The shadow curve takes the highlight result h as its input, not ch, so swapping the two
    // lines changes the picture. A weight of 0 switches its curve off.
    const F h = ch * (1.f - K) + K * MP_gather(MP_temp_table, MP_laneIndex(ch * toIndex));
    return h * (1.f - N) + N * MP_gather(MP_temp2_table, MP_laneIndex(h * toIndex));
}

// The two curves of one pixel (F = float) or a stripe (F = MP_LaneF): toIndex is
// 65535 for normalised channels and tables in 0..1, 1 for raw samples and tables
// scaled to 0..65535; lum is the pixel's luminance 0..1, taken before the clips.
template <class F>
MP_TONE_INLINE MP_LaneRGB<F> lightShadowCurves(const LightShadowValues& v, MP_LaneRGB<F> c, F lum, float toIndex)
{
    // Scaling all three channels by one factor brings the luminance down to the limit and keeps
    // their ratios: limit 0.75 and luminance 1 give 0.75. At luminance 0 the quotient is not
    // finite, but the comparison is false there and the unscaled channels are selected.
    const auto above = lum > v.highlight_clip;
    const F s = v.highlight_clip / lum;
    c = MP_LaneRGB<F>{MP_select(above, c.x * s, c.x), MP_select(above, c.y * s, c.y), MP_select(above, c.z * s, c.z)};
    // Pixels below the shadow limit are set to zero but still pass through the curves, so they
    // read entry 0 of the tables. That entry is above zero in the shadow table.
    const auto below = v.shadow_clip > lum;
    const F zero = MP_splat<F>(0.f);
    c = MP_LaneRGB<F>{MP_select(below, zero, c.x), MP_select(below, zero, c.y), MP_select(below, zero, c.z)};
    // The weights use the luminance from before clipping. White gets K = 1 and N = 0, black K = 0
    // and N = 0.5, and a luminance of 0.5 gets 0.25 for both.
    const F K = lum * lum;
    const F N = (1.f - lum) * 0.5f;
    return MP_LaneRGB<F>{lightShadowCurve(c.x, K, N, toIndex), lightShadowCurve(c.y, K, N, toIndex),
                         lightShadowCurve(c.z, K, N, toIndex)};
}

struct LightShadowOp {
    using Values = LightShadowValues;
    struct Row : MP_LanePixelForms<Row> {
        const Values& v;
        const MP_Params& p;
        const uint16_t* map;
        // Moves the map pointer to row y, at three 16-bit weights per pixel; without a map it
        // stays null, which luminance() tests.
        Row(const Values& values, const MP_Params& params, int32_t y)
            : v(values), p(params),
              map(values.colour_map != nullptr ? values.colour_map + size_t(y) * size_t(values.sizex) * 3 : nullptr)
        {
        }
        // Luminance of channel values c (normalised or raw), without the final scale.
        template <class F> MP_TONE_INLINE F luminance(int32_t x, const MP_LaneRGB<F>& c) const
        {
            // Without a map the weights are the same for the whole image. With one, each pixel
            // brings its own three weights.
            if (map == nullptr)
                return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
            const uint16_t* m = map + size_t(x) * 3;
            return MP_laneSamples(m, F{}) * c.x * kMapScale + MP_laneSamples(m + 1, F{}) * c.y * kMapScale +
                   MP_laneSamples(m + 2, F{}) * c.z * kMapScale;
        }
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t x, const MP_LaneRGB<F>& c) const
        {
            return lightShadowCurves(v, c, luminance(x, c), 65535.f);
        }
        template <class F>
        MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t x, const MP_LaneRGB<F>& s) const
        {
            // Only the luminance is brought to 0..1, since the clips and weights need that range.
            // The channels stay raw and index the tables directly, which is why this path needs
            // the tables scaled to 65535.
            const MP_LaneRGB<F> r = lightShadowCurves(v, s, luminance(x, s) * MP_SAMPLE_SCALE, 1.f);
            return MP_LaneRGB<MP_LaneIntOf<F>>{MP_laneIndex(r.x), MP_laneIndex(r.y), MP_laneIndex(r.z)};
        }
    };
};

template <bool Scaled> void lightShadowTables(TaskFuncParams t)
{
    const auto& v = *static_cast<const LightShadowValues*>(t.values);
    // Only the highlight exponent is squared. Its range of 0.05..1.95 becomes 0.0025..3.8025, with
    // 1 still neutral.
    const float he = v.highlight_exponent * v.highlight_exponent;
    const float scale = Scaled ? 65535.f : 1.f;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        MP_temp_table[i] = MP_clamp(powf(x, he), 0.f, 1.f) * scale;
        // The shifted base runs from 0.001 to 1 and never reaches 0, so even the first entry can
        // be lifted by a small exponent: at exponent 1 it is 0.001.
        MP_temp2_table[i] = MP_clamp(powf(0.999f * x + 0.001f, v.shadow_exponent), 0.f, 1.f) * scale;
    }
}

} // namespace

// Tables in 0..1 for the full task; the next function fills the scaled ones for the reduced task.
// Mixing the pairs puts the results in the wrong range.
void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables<false>(t); }
void MP_TaskPre165535_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables<true>(t); }
MP_TONE_LANE_TASK void MP_Task_calcPixelLightShadow(TaskFuncParams t) { MP_Task_fullLanes<LightShadowOp>(t); }
MP_TONE_LANE_TASK void MP_Task_calcPixelLightShadowReduced(TaskFuncParams t) { MP_Task_reducedLanes<LightShadowOp>(t); }

int32_t MP_calcPixelLightShadow(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                uint32_t dstPixelSize, MP_Params* params)
{
    // This object must live until the host returns, because the values below borrow its map
    // pointer. If it could not be set up, the function returns before any table or pixel is
    // touched.
    const MP_ToneColourMap map(true, source, width, height, srcPixelSize, dstPixelSize);
    if (!map.ok())
        return MP_OUTOFMEMORY;
    LightShadowValues v;
    // The highlight limit stays in 0.5..1 and the shadow limit in 0..0.5, so the two can never
    // cross.
    v.highlight_clip = MP_value(params, LightShadowRows::HighlightClip) * 0.5f + 0.5f;
    v.shadow_clip = MP_value(params, LightShadowRows::ShadowClip) * 0.5f;
    // A slider at 0.5 gives exponent 1 for both curves; higher settings lower the exponent and
    // brighten.
    v.highlight_exponent = (1.f - MP_value(params, LightShadowRows::Highlights)) * 1.9f + 0.05f;
    v.shadow_exponent = (1.f - MP_value(params, LightShadowRows::Shadows)) * 1.9f + 0.05f;
    v.colour_map = map.map();
    return MP_runPointHost(width, height, source, dest, params, v,
                           {LightShadowRows::Layer, LightShadowRows::Geometry, MP_Task_calcPixelLightShadow,
                            MP_Task_calcPixelLightShadowReduced},
                           [params](LightShadowValues& values, bool full) {
                               // The table choice follows the same full or reduced decision as the
                               // main task, since the two paths expect different scales.
                               MP_runTablePass(full ? MP_TaskPre1_calcPixelLightShadow
                                                    : MP_TaskPre165535_calcPixelLightShadow,
                                               params, &values);
                           });
}

// ---- ColorLightShadow ------------------------------------------------------------------------------

namespace {

struct ColorLightShadowValues : TaskParamsV {
    float highlight_tint_exponent = 1.f;
    float shadow_tint_exponent = 1.f;
};

// 10 x t(p): the two linear pieces meet at l = 0.5.
float tintExponent(float p)
{
    // The input is kept at 0.01 or more, so the exponent never reaches 0. Slider 0 gives 0.025,
    // the joint at l = 0.5 gives 1.25 from either piece, and slider 1 gives 6.25.
    const float l = p * 0.99f + 0.01f;
    return 10.f * (l < 0.5f ? l * 0.25f : l - 0.375f);
}

struct ColorLightShadowOp {
    using Values = ColorLightShadowValues;
    struct Row : MP_LanePixelForms<Row> {
        const uint16_t* src;
        // Luminance weights in fixed point, where 16384 stands for 1. With weights that sum to
        // about 1, the weighted sum of 16-bit samples fits in 32 signed bits.
        int32_t wr, wg, wb;
        Row(const Values& v, const MP_Params& p, int32_t y)
            : src(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3),
              wr(int32_t(p.lumr * 16384.f)), wg(int32_t(p.lumg * 16384.f)), wb(int32_t(p.lumb * 16384.f))
        {
        }
        // s: the raw samples, c: the channels 0..1.
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> tint(const MP_LaneRGB<F>& s, const MP_LaneRGB<F>& c) const
        {
            const auto r = MP_toInt(s.x), g = MP_toInt(s.y), b = MP_toInt(s.z);
            // The shift removes the factor 16384 again, leaving a luminance in sample units.
            const auto L = (wr * r + wg * g + wb * b) >> 14;
            const auto highlight = L > 32766;
            const F l = MP_toFloat(L) * MP_SAMPLE_SCALE;
            // The strength f grows with distance from middle grey: near 0 there, and 1 at black
            // and at white. Middle tones therefore keep their colour.
            const F f = MP_select(highlight, (l - 0.5f) * 2.f, (0.5f - l) * 2.f);
            // The raw samples are the table indexes; the highlight flag decides which of the two
            // curves is read.
            const F tr = MP_select(highlight, MP_gather(MP_temp_table, r), MP_gather(MP_temp2_table, r));
            const F tg = MP_select(highlight, MP_gather(MP_temp_table, g), MP_gather(MP_temp2_table, g));
            const F tb = MP_select(highlight, MP_gather(MP_temp_table, b), MP_gather(MP_temp2_table, b));
            const F sum = tr + tg + tb;
            // J rescales the curved channels so that their sum equals f times the original sum.
            // Channels (0.8, 0.6, 0.4) with f = 0.5 and table values (0.7, 0.5, 0.3) give J = 0.6
            // and the result (0.82, 0.6, 0.38), again 1.8 in total. For black the sum is 0, and
            // the other choice avoids using the undefined quotient.
            const F J = MP_select(sum > 0.f, f * (c.x + c.y + c.z) / sum, f);
            return MP_LaneRGB<F>{c.x * (1.f - f) + tr * J, c.y * (1.f - f) + tg * J, c.z * (1.f - f) + tb * J};
        }
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t x, const MP_LaneRGB<F>& c) const
        {
            // Reads the raw samples again from the source row, because tint() needs whole-number
            // indexes as well as the 0..1 channels.
            const uint16_t* p = src + size_t(x) * 3;
            return tint(MP_LaneRGB<F>{MP_laneSamples(p, F{}), MP_laneSamples(p + 1, F{}), MP_laneSamples(p + 2, F{})},
                        c);
        }
        template <class F> MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t, const MP_LaneRGB<F>& s) const
        {
            return MP_laneToSamples<true>(tint(s, MP_laneUnit(s)));
        }
    };
};

} // namespace

void MP_TaskPre1_calcPixelColorLightShadow(TaskFuncParams t)
{
    const auto& v = *static_cast<const ColorLightShadowValues*>(t.values);
    // Dividing by the power of ln 2 sets the last entry to 1: at i = 65535 the logarithm is ln(1 +
    // 1). Entry 0 is 0, as the exponents are positive.
    const float ln2 = MP_log(2.f);
    const float nh = 1.f / MP_pow(ln2, v.highlight_tint_exponent);
    const float ns = 1.f / MP_pow(ln2, v.shadow_tint_exponent);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float l = logf(float(i) * MP_SAMPLE_SCALE + 1.f);
        MP_temp_table[i] = powf(l, v.highlight_tint_exponent) * nh;
        MP_temp2_table[i] = powf(l, v.shadow_tint_exponent) * ns;
    }
}
MP_TONE_LANE_TASK void MP_Task_calcPixelColorLightShadow(TaskFuncParams t) { MP_Task_fullLanes<ColorLightShadowOp>(t); }
MP_TONE_LANE_TASK void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams t)
{
    MP_Task_reducedLanes<ColorLightShadowOp>(t);
}

int32_t MP_calcPixelColorLightShadow(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                     MP_Params* params)
{
    ColorLightShadowValues v;
    // Each slider gets its own exponent, so highlights and shadows are tinted independently.
    v.highlight_tint_exponent = tintExponent(MP_value(params, ColorLightShadowRows::HighlightTint));
    v.shadow_tint_exponent = tintExponent(MP_value(params, ColorLightShadowRows::ShadowTint));
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorLightShadowRows::Layer, ColorLightShadowRows::Geometry,
                            MP_Task_calcPixelColorLightShadow, MP_Task_calcPixelColorLightShadowReduced},
                           [params](ColorLightShadowValues& values, bool) {
                               // One pass fills both tables, in 0..1 and indexed by raw sample.
                               // The full and reduced tasks read them alike, so the flag is not
                               // needed.
                               MP_runTablePass(MP_TaskPre1_calcPixelColorLightShadow, params, &values);
                           });
}
