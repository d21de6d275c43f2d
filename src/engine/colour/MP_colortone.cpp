// Channel operators: each output pixel is a function of the same input pixel's
// three channels.
//
//   * GammaColor and ColorBalance: one power curve per channel, tabulated before
//     the main pass (they share tables and tasks; only the exponents differ:
//     ColorBalance lets each channel's move pull the other two the opposite way);
//   * SigmoidColor: a power curve and a logistic curve normalised to meet 0 and 1,
//     evaluated per pixel;
//   * ColorExchange: three pairwise channel mixes, one after the other;
//   * Sepia: the luminance times a toning factor per channel, blended in by a
//     masking curve over luminance; its Reduced task is 14-bit fixed point;
//   * ColorMix: a chosen colour scaled by the pixel's luminance mixed into it;
//   * Negative: every channel inverted.
#include "engine/colour/MP_colortone.h"

#include <cmath>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/colour/MP_colourrows.h"
#include "engine/tone/MP_tonehost.h"

namespace {

// Finds the start of row y in a tightly packed picture of three 16-bit samples per pixel. Both
// factors are widened to size_t before multiplying, so a large picture does not overflow 32 bits.
inline const uint16_t* sourceRow(const TaskParamsV& v, int32_t y)
{
    return static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3;
}

// ---- GammaColor and ColorBalance ------------------------------------------------------------

struct ChannelCurveValues : TaskParamsV {
    // One exponent per channel, read by channelCurveTables. The default of 1 is the identity
    // curve; below 1 brightens, above 1 darkens.
    float chan_exp[3] = {1.f, 1.f, 1.f};
};

// An operator supplies a Values type and a Row, which the Reduced walk constructs once per row.
// effect() gives the full task a float colour, reduced() writes 16-bit samples directly. Here both
// are plain lookups, so the three tables must be filled for the current exponents before either
// runs.
struct ChannelCurveOp {
    using Values = ChannelCurveValues;
    struct Row {
        const uint16_t* src;
        Row(const Values& v, const MP_Params&, int32_t y) : src(sourceRow(v, y)) {}
        // The float colour passed in is ignored: the tables are indexed by 16-bit sample, so the
        // original samples are read again from the source row.
        float3 effect(int32_t x, float3) const
        {
            const uint16_t* s = src + size_t(x) * 3;
            return float3{MP_temp_table[s[0]], MP_temp2_table[s[1]], MP_temp3_table[s[2]]};
        }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            // Entries lie within 0..1 because base and exponent are not negative, so the product
            // fits 16 bits. The cast truncates: 0.5 gives 32767, not 32768.
            d[0] = uint16_t(int32_t(MP_temp_table[s[0]] * 65535.f));
            d[1] = uint16_t(int32_t(MP_temp2_table[s[1]] * 65535.f));
            d[2] = uint16_t(int32_t(MP_temp3_table[s[2]] * 65535.f));
        }
    };
};

// Here yfrom and yto are table indices, not picture rows. A call writes just its own entries, so
// separate ranges can be filled independently. With an exponent of 0 every entry is 1, including
// entry 0, since powf(0, 0) is 1.
void channelCurveTables(TaskFuncParams t)
{
    const auto& v = *static_cast<const ChannelCurveValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        MP_temp_table[i] = powf(x, v.chan_exp[0]);
        MP_temp2_table[i] = powf(x, v.chan_exp[1]);
        MP_temp3_table[i] = powf(x, v.chan_exp[2]);
    }
}

// Common host for both operators: the caller sets the exponents in v first, because the callback
// hands that same object to the table pass. pre must be a task that casts its values to
// ChannelCurveValues.
int32_t runChannelCurves(int32_t width, int32_t height, float* source, float* dest, MP_Params* params,
                         ChannelCurveValues& v, MP_TaskFunc pre, MP_TaskFunc full, MP_TaskFunc reduced)
{
    // The host call below passes GammaColorRows slots for ColorBalance as well, so a layout change
    // in one enum alone would make it read the wrong parameter rows. This stops such a change at
    // compile time.
    static_assert(int32_t(GammaColorRows::Layer) == int32_t(ColorBalanceRows::Layer) &&
                      int32_t(GammaColorRows::Geometry) == int32_t(ColorBalanceRows::Geometry),
                  "GammaColor and ColorBalance share their slot layout");
    return MP_runPointHost(width, height, source, dest, params, v,
                           {GammaColorRows::Layer, GammaColorRows::Geometry, full, reduced},
                           [params, pre](ChannelCurveValues& values, bool) { MP_runTablePass(pre, params, &values); });
}

// (1 - p) x 1.99 + 0.005: 0.005 .. 1.995, 1 at the middle position.
inline float channelExponent(float p) { return (1.f - p) * 1.99f + 0.005f; }

} // namespace

void MP_TaskPre1_calcPixelGammaColor(TaskFuncParams t) { channelCurveTables(t); }
void MP_TaskPre1_calcPixelColorBalance(TaskFuncParams t) { channelCurveTables(t); }
void MP_Task_calcPixelGammaColor(TaskFuncParams t) { MP_Task_fullRows<ChannelCurveOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelGammaColorReduced, ChannelCurveOp)
void MP_Task_calcPixelColorBalance(TaskFuncParams t) { MP_Task_fullRows<ChannelCurveOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelColorBalanceReduced, ChannelCurveOp)

int32_t MP_calcPixelGammaColor(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    ChannelCurveValues v;
    // The array order fixes which table a slider feeds: index 0 is red, 1 green, 2 blue. A slider
    // at 0.5 gives exponent 1, at 0 gives 1.995 (0.5 becomes about 0.25), and at 1 gives 0.005,
    // which lifts nearly every non-zero sample to white.
    const int32_t rows[3] = {GammaColorRows::GammaRed, GammaColorRows::GammaGreen, GammaColorRows::GammaBlue};
    for (int k = 0; k < 3; ++k)
        v.chan_exp[k] = channelExponent(MP_value(params, rows[k]));
    return runChannelCurves(width, height, source, dest, params, v, MP_TaskPre1_calcPixelGammaColor,
                            MP_Task_calcPixelGammaColor, MP_Task_calcPixelGammaColorReduced);
}

int32_t MP_calcPixelColorBalance(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    const float g[3] = {channelExponent(MP_value(params, ColorBalanceRows::CyanRed)),
                        channelExponent(MP_value(params, ColorBalanceRows::MagentaGreen)),
                        channelExponent(MP_value(params, ColorBalanceRows::YellowBlue))};
    // Distance of each exponent from neutral, without its sign, so the coupling below depends on
    // how far a slider has moved and not on which way.
    const float a[3] = {fabsf(1.f - g[0]), fabsf(1.f - g[1]), fabsf(1.f - g[2])};
    ChannelCurveValues v;
    // Each channel's own exponent is shifted by half the difference of the other two distances, so
    // equal distances cancel. With CyanRed at 0 and the others at 0.5, g is 1.995, 1, 1 and a is
    // 0.995, 0, 0, giving 1.995, 0.5025, 0.5025. The lower clamp matters: 0.005 - 0.4975 would be
    // negative, and a negative power of a zero sample is infinite.
    v.chan_exp[0] = MP_clamp(g[0] - 0.5f * (a[1] - a[2]), 0.f, 4.f);
    v.chan_exp[1] = MP_clamp(g[1] - 0.5f * (a[0] - a[2]), 0.f, 4.f);
    v.chan_exp[2] = MP_clamp(g[2] - 0.5f * (a[0] - a[1]), 0.f, 4.f);
    return runChannelCurves(width, height, source, dest, params, v, MP_TaskPre1_calcPixelColorBalance,
                            MP_Task_calcPixelColorBalance, MP_Task_calcPixelColorBalanceReduced);
}

// ---- SigmoidColor -----------------------------------------------------------------------------

namespace {

struct SigmoidValues : TaskParamsV {
    float chan_exp[3] = {1.f, 1.f, 1.f};
    float sig_steep[3] = {1.f, 1.f, 1.f};
};

struct SigmoidOp {
    using Values = SigmoidValues;
    struct Row {
        const Values& v;
        // Logistic value at input 0 and its rise up to input 1, worked out ahead of the pixels
        // because they depend on the steepness alone.
        float lo[3], range[3];
        Row(const Values& values, const MP_Params&, int32_t) : v(values)
        {
            for (int k = 0; k < 3; ++k) {
                // The steepness must not be 0: both ends of the logistic would then be 0.5 and
                // range 0, which curve() divides by. For s = 4, lo is about 0.018 and range about
                // 0.964.
                const float s = v.sig_steep[k];
                lo[k] = 1.f / (1.f + expf(s));
                range[k] = 1.f / (1.f + expf(-s)) - lo[k];
            }
        }
        // The power curve moves the midpoint, then the logistic adds contrast around x = 0.5.
        // Subtracting lo and dividing by range pins 0 to 0 and 1 to 1. With steepness 4, x = 0.5
        // stays 0.5 and x = 0.25 falls to about 0.105.
        float curve(int k, float c) const
        {
            const float x = powf(c, v.chan_exp[k]);
            return (1.f / (1.f + expf(-v.sig_steep[k] * (2.f * x - 1.f))) - lo[k]) / range[k];
        }
        float3 effect(int32_t, float3 c) const { return float3{curve(0, c.x), curve(1, c.y), curve(2, c.z)}; }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            for (int k = 0; k < 3; ++k)
                d[k] = uint16_t(int32_t(curve(k, s[k] * MP_SAMPLE_SCALE) * 65535.f));
        }
    };
};

} // namespace

void MP_Task_calcPixelSigmoidColor(TaskFuncParams t) { MP_Task_fullRows<SigmoidOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelSigmoidColorReduced, SigmoidOp)

int32_t MP_calcPixelSigmoidColor(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    SigmoidValues v;
    const int32_t value[3] = {SigmoidColorRows::Red, SigmoidColorRows::Green, SigmoidColorRows::Blue};
    const int32_t spread[3] = {SigmoidColorRows::RedSpread, SigmoidColorRows::GreenSpread,
                               SigmoidColorRows::BlueSpread};
    for (int k = 0; k < 3; ++k) {
        // Slider 0..1 becomes exponent 1.5..0.5, with 1 at the middle, so a higher value brightens
        // the channel.
        v.chan_exp[k] = 1.f - MP_value(params, value[k]) + 0.5f;
        // Spread 0..1 becomes steepness 1..4. The added 1 keeps it away from 0, where the
        // normalisation in SigmoidOp would divide by zero. Even spread 0 therefore leaves a slight
        // S-curve.
        v.sig_steep[k] = 3.f * MP_value(params, spread[k]) + 1.f;
    }
    // The callback is empty because the curves are evaluated per pixel and need no table.
    return MP_runPointHost(width, height, source, dest, params, v,
                           {SigmoidColorRows::Layer, SigmoidColorRows::Geometry, MP_Task_calcPixelSigmoidColor,
                            MP_Task_calcPixelSigmoidColorReduced},
                           [](SigmoidValues&, bool) {});
}

// ---- ColorExchange ----------------------------------------------------------------------------

namespace {

// Mix amounts in the order the steps run: red-green, red-blue, green-blue. 0 leaves a pair alone,
// 0.5 averages it and 1 swaps it.
struct ExchangeValues : TaskParamsV {
    float exch_amount[3] = {};
};

struct ExchangeOp {
    using Values = ExchangeValues;
    struct Row {
        float a, b, c;
        Row(const Values& v, const MP_Params&, int32_t) : a(v.exch_amount[0]), b(v.exch_amount[1]), c(v.exch_amount[2])
        {
        }
        // The order of the steps is part of the result, as each works on what the previous one
        // left: red-blue uses R1, green-blue uses G1 and B2. With all three amounts at 1, (r, g,
        // b) becomes (g, r, b), then (b, r, g), then (b, g, r). Each step keeps the sum of its
        // pair, so r + g + b is unchanged apart from rounding.
        float3 effect(int32_t, float3 p) const
        {
            const float R1 = p.x * (1.f - a) + p.y * a;
            const float G1 = p.y * (1.f - a) + p.x * a;
            const float R2 = R1 * (1.f - b) + p.z * b;
            const float B2 = p.z * (1.f - b) + R1 * b;
            const float G3 = G1 * (1.f - c) + B2 * c;
            const float B3 = B2 * (1.f - c) + G1 * c;
            return float3{R2, G3, B3};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            // The mixes are linear with no constant term, so they work on raw 0..65535 samples
            // without scaling. Amounts within 0..1 make every result a weighted average, which is
            // what keeps the unclamped casts in range.
            const float3 e = effect(x, float3{float(s[0]), float(s[1]), float(s[2])});
            d[0] = uint16_t(int32_t(e.x));
            d[1] = uint16_t(int32_t(e.y));
            d[2] = uint16_t(int32_t(e.z));
        }
    };
};

} // namespace

void MP_Task_calcPixelColorExchange(TaskFuncParams t) { MP_Task_fullRows<ExchangeOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelColorExchangeReduced, ExchangeOp)

int32_t MP_calcPixelColorExchange(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    ExchangeValues v;
    v.exch_amount[0] = MP_value(params, ColorExchangeRows::RedGreen);
    v.exch_amount[1] = MP_value(params, ColorExchangeRows::RedBlue);
    v.exch_amount[2] = MP_value(params, ColorExchangeRows::GreenBlue);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorExchangeRows::Layer, ColorExchangeRows::Geometry, MP_Task_calcPixelColorExchange,
                            MP_Task_calcPixelColorExchangeReduced},
                           [](ExchangeValues&, bool) {});
}

// ---- Sepia ------------------------------------------------------------------------------------

namespace {

// Toning factor per channel; 1 in all three turns the toned colour into plain grey of the pixel's
// luminance.
struct SepiaValues : TaskParamsV {
    float tint[3] = {1.f, 1.f, 1.f};
};

struct SepiaOp {
    using Values = SepiaValues;
    struct Row {
        const Values& v;
        const MP_Params& p;
        // Luminance weights scaled by 16384 and toning factors scaled by 16383, for reduced(). A
        // factor of 1 is thus a hair under one in 14-bit terms: a luminance of 65535 tones to
        // 65531.
        int32_t wr, wg, wb;
        int64_t tr, tg, tb;
        Row(const Values& values, const MP_Params& params, int32_t)
            : v(values), p(params), wr(int32_t(params.lumr * 16384.f)), wg(int32_t(params.lumg * 16384.f)),
              wb(int32_t(params.lumb * 16384.f)), tr(int32_t(values.tint[0] * 16383.f)),
              tg(int32_t(values.tint[1] * 16383.f)), tb(int32_t(values.tint[2] * 16383.f))
        {
        }
        float3 effect(int32_t, float3 c) const
        {
            const float Y = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
            // The mask is looked up by luminance, so all three channels share one blend weight. At
            // Y = 0.5 and m = 1, factors 1.3, 1, 0.7 give 0.65, 0.5, 0.35 whatever the pixel's own
            // hue was.
            const float m = MP_temp_table[MP_tableIndex(Y * 65535.f)];
            const float ym = Y * m;
            return float3{c.x * (1.f - m) + v.tint[0] * ym, c.y * (1.f - m) + v.tint[1] * ym,
                          c.z * (1.f - m) + v.tint[2] * ym};
        }
        // 14-bit fixed point. The products are 64-bit: a toning factor above 5/3
        // (a direct caller's colour outside 0..1) would overflow 32 bits.
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            // With weights that sum to 1 the total is at most 16384 x 65535 = 1073725440, which
            // fits a signed 32-bit integer. The limit on the next line keeps the table index at or
            // below the last entry if the weights sum to slightly more.
            const int32_t L = (wg * int32_t(s[1]) + wr * int32_t(s[0]) + wb * int32_t(s[2])) >> 14;
            const int64_t Y = L > 65535 ? 65535 : L;
            const int64_t m = int32_t(MP_temp_table[Y] * 16384.f);
            // Taken as the complement of m, so the two blend weights add up to exactly 16384 and a
            // mask of 0 returns the sample unchanged.
            const int64_t n = 16384 - m;
            auto channel = [&](int64_t X, int64_t t) {
                // The inner shift brings the toned luminance back to sample scale before it is
                // weighted by m, the outer one removes the blend's scale. The clamp is needed
                // because a factor above 1 can push a bright pixel past 65535, which would wrap in
                // 16 bits.
                const int64_t r = (X * n + m * ((Y * t) >> 14)) >> 14;
                return uint16_t(r > 65535 ? 65535 : (r < 0 ? 0 : r));
            };
            d[0] = channel(s[0], tr);
            d[1] = channel(s[1], tg);
            d[2] = channel(s[2], tb);
        }
    };
};

} // namespace

// Fills this range of the luminance mask from the Mask row. SepiaOp reads the table in both tasks,
// so every range has to be finished before the rows start.
void MP_TaskPre1_calcPixelSepia(TaskFuncParams t)
{
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp_table, t.params, SepiaRows::Mask);
}
void MP_Task_calcPixelSepia(TaskFuncParams t) { MP_Task_fullRows<SepiaOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelSepiaReduced, SepiaOp)

int32_t MP_calcPixelSepia(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                          MP_Params* params)
{
    const float* colour = MP_row(params, SepiaRows::Tone);
    // Removing the mean leaves just the colour cast, so a lighter or darker tone with the same
    // channel differences gives the same factors. (0.8, 0.5, 0.2) has mean 0.5 and gives 1.3, 1,
    // 0.7; any grey gives 1, 1, 1. For a colour within 0..1 the factors stay between 1/3 and 5/3.
    const float mean = (colour[2] + colour[3] + colour[4]) / 3.f;
    SepiaValues v;
    for (int k = 0; k < 3; ++k)
        v.tint[k] = colour[2 + k] - mean + 1.f;
    return MP_runPointHost(width, height, source, dest, params, v,
                           {SepiaRows::Layer, SepiaRows::Geometry, MP_Task_calcPixelSepia, MP_Task_calcPixelSepiaReduced},
                           [params](SepiaValues& values, bool) {
                               // MP_temp_table is shared with the GammaColor and ColorBalance
                               // curves, so the mask is rebuilt on each run and not assumed to be
                               // left from an earlier one.
                               MP_runTablePass(MP_TaskPre1_calcPixelSepia, params, &values);
                           });
}

// ---- ColorMix ---------------------------------------------------------------------------------

namespace {

// A strength of 0 keeps the pixel as it is, 1 replaces it by the chosen colour at about the
// pixel's luminance.
struct ColorMixValues : TaskParamsV {
    float mix_colour[3] = {};
    float mix_strength = 0.f;
};

struct ColorMixOp {
    using Values = ColorMixValues;
    struct Row {
        const MP_Params& p;
        float cr, cg, cb, f, keep;
        Row(const Values& v, const MP_Params& params, int32_t)
            : p(params), cr(v.mix_colour[0]), cg(v.mix_colour[1]), cb(v.mix_colour[2]), keep(1.f - v.mix_strength)
        {
            // Black has no direction: mix in grey instead (this float, as the operator always has).
            if (!(cr * cr + cg * cg + cb * cb > 0.f))
                cr = cg = cb = 0.57734996f;
            // Luminance of the chosen colour. Dividing by it makes the mixed-in colour carry the
            // pixel's brightness instead of its own; the 0.001 keeps the division finite for
            // colours close to black.
            const float norm = cr * p.lumr + cg * p.lumg + cb * p.lumb + 0.001f;
            // Strength is folded into the factor here, so the per-pixel work is one luminance and
            // one multiply-add per channel.
            f = (1.f / norm) * v.mix_strength;
        }
        float3 effect(int32_t, float3 c) const
        {
            // A black pixel gives C = 0 and stays black. For a white mix colour, weights summing
            // to 1, full strength and luminance 0.5, C is 0.5 / 1.001, about 0.4995.
            const float C = f * (p.lumr * c.x + p.lumg * c.y + p.lumb * c.z);
            return float3{c.x * keep + cr * C, c.y * keep + cg * C, c.z * keep + cb * C};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const float3 e = effect(x, MP_pixelToFloat(s));
            // A saturated colour of low luminance needs a large factor and can leave 0..1. Pure
            // blue under a blue weight of 0.1 has norm 0.101, so a pixel of luminance 0.5 asks for
            // a blue of about 4.95, which is written as 65535.
            auto write = [](float v) { return v < 0.f ? uint16_t(0) : (v > 1.f ? uint16_t(65535) : MP_floatToSample(v)); };
            d[0] = write(e.x);
            d[1] = write(e.y);
            d[2] = write(e.z);
        }
    };
};

} // namespace

void MP_Task_calcPixelColorMix(TaskFuncParams t) { MP_Task_fullRows<ColorMixOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelColorMixReduced, ColorMixOp)

int32_t MP_calcPixelColorMix(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    ColorMixValues v;
    const float* colour = MP_row(params, ColorMixRows::Tone);
    for (int k = 0; k < 3; ++k)
        v.mix_colour[k] = colour[2 + k];
    v.mix_strength = MP_value(params, ColorMixRows::Strength);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {ColorMixRows::Layer, ColorMixRows::Geometry, MP_Task_calcPixelColorMix,
                            MP_Task_calcPixelColorMixReduced},
                           [](ColorMixValues&, bool) {});
}

// ---- Negative ---------------------------------------------------------------------------------

namespace {

// Needs no parameters of its own, so Values is the plain base type. The Row constructor still
// takes the usual three arguments because the row walk passes them to every operator.
struct NegativeOp {
    using Values = TaskParamsV;
    struct Row {
        Row(const Values&, const MP_Params&, int32_t) {}
        float3 effect(int32_t, float3 c) const { return float3{1.f - c.x, 1.f - c.y, 1.f - c.z}; }
        void reduced(int32_t, const uint16_t* s, uint16_t* d) const
        {
            // Integer subtraction is exact and cannot go below 0 for a 16-bit sample, so applying
            // the Reduced task twice restores the input bit for bit.
            d[0] = uint16_t(65535 - s[0]);
            d[1] = uint16_t(65535 - s[1]);
            d[2] = uint16_t(65535 - s[2]);
        }
    };
};

} // namespace

void MP_Task_calcPixelNegative(TaskFuncParams t) { MP_Task_fullRows<NegativeOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelNegativeReduced, NegativeOp)

int32_t MP_calcPixelNegative(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                             MP_Params* params)
{
    TaskParamsV v;
    return MP_runPointHost(width, height, source, dest, params, v,
                           {NegativeRows::Layer, NegativeRows::Geometry, MP_Task_calcPixelNegative,
                            MP_Task_calcPixelNegativeReduced},
                           [](TaskParamsV&, bool) {});
}
