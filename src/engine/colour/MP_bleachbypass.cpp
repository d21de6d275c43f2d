// Bleach bypass. The contrast curve becomes a per-luminance gain table (curve(x)/x)
// so that each pixel needs two lookups: gain and mask at its luminance.
#include "engine/colour/MP_bleachbypass.h"

#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/colour/MP_colourrows.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

// Starts as the identity curve with full colour; the host overwrites the knots and colour_keep
// before any task reads them.
struct BleachBypassValues : TaskParamsV {
    float curve_knots[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
    float colour_keep = 1.f;
};

struct BleachBypassOp {
    using Values = BleachBypassValues;
    struct Row {
        const MP_Params& p;
        // keep and bleach sum to 1, so the curved colour and its grey are cross-faded rather than
        // added.
        float keep, bleach;
        Row(const Values& v, const MP_Params& params, int32_t)
            : p(params), keep(v.colour_keep), bleach(1.f - v.colour_keep)
        {
        }
        float3 effect(int32_t, float3 c) const
        {
            // The index comes from the unmodified input, and both tables share it. The bit mask
            // holds it within 0..65535 by wrapping, whereas the Reduced path clamps.
            const int32_t i = int32_t((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.f) & 0xFFFF;
            const float g = MP_temp_table[i];
            const float m = MP_temp2_table[i];
            // One gain for all three channels preserves their ratios until a channel reaches 1 and
            // is cut there. The grey below is taken from these cut values.
            const float r = std::min(1.f, c.x * g), gg = std::min(1.f, c.y * g), b = std::min(1.f, c.z * g);
            const float grey = (r * p.lumr + gg * p.lumg + b * p.lumb) * bleach;
            // A mask of 0 returns the input channel, and 1 gives the full effect.
            auto mix = [&](float x, float curved) { return x * (1.f - m) + (curved * keep + grey) * m; };
            return float3{mix(c.x, r), mix(c.y, gg), mix(c.z, b)};
        }
        // Works directly on the 0..65535 scale: the gain is a ratio, so the same table serves both
        // paths and only the upper limit changes.
        void reduced(int32_t, const uint16_t* s, uint16_t* o) const
        {
            const int32_t i = MP_bleachBypassReducedIndex(p, s);
            const float g = MP_temp_table[i];
            const float m = MP_temp2_table[i];
            float curved[3];
            for (int ch = 0; ch < 3; ++ch)
                curved[ch] = std::min(65535.f, float(s[ch]) * g);
            const float grey = (curved[0] * p.lumr + curved[1] * p.lumg + curved[2] * p.lumb) * bleach;
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = uint16_t(int32_t(float(s[ch]) * (1.f - m) + (curved[ch] * keep + grey) * m));
        }
    };
};

} // namespace

void MP_bleachBypassKnots(float s, float knots[6])
{
    // Strength 0 gives 0.2, 0.4, 0.6, 0.8, a straight line. Strength 1 gives 0.04, 0.16, 0.84,
    // 0.96: shadows fall and highlights rise symmetrically about the middle.
    const float a = MP_pow(0.2f, 1.f + s), b = MP_pow(0.4f, 1.f + s);
    knots[0] = 0.f;
    knots[1] = a;
    knots[2] = b;
    knots[3] = 1.f - b;
    knots[4] = 1.f - a;
    knots[5] = 1.f;
}

int32_t MP_bleachBypassReducedIndex(const MP_Params& p, const uint16_t* s)
{
    // Weights that sum above 1 would index past the table's end.
    return MP_tableIndex(p.lumr * float(s[0]) + p.lumg * float(s[1]) + p.lumb * float(s[2]));
}

void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams t)
{
    const auto& v = *static_cast<const BleachBypassValues*>(t.values);
    const float* y = v.curve_knots;
    MP_cubicSplineTable(t.yfrom, t.yto, MP_temp_table, 0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f, y[0], y[1], y[2], y[3], y[4],
                        y[5]);
    // Turns the curve into a gain in place, so the spline must already have filled these entries.
    // With a knot of 0.04 at x = 0.2, the gain is 0.2. Entry 0 divides by one table step instead
    // of zero.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = MP_temp_table[i] / (i == 0 ? 1.f / 65535.f : float(i) * (1.f / 65535.f));
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, BleachBypassRows::Mask);
}
void MP_Task_calcPixelBleachBypass(TaskFuncParams t) { MP_Task_fullRows<BleachBypassOp>(t); }
MP_COLOUR_REDUCED_TASK(MP_Task_calcPixelBleachBypassReduced, BleachBypassOp)

int32_t MP_calcPixelBleachBypass(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                 MP_Params* params)
{
    BleachBypassValues v;
    MP_bleachBypassKnots(MP_value(params, BleachBypassRows::Strength), v.curve_knots);
    v.colour_keep = 1.f - MP_value(params, BleachBypassRows::Decolour);
    return MP_runPointHost(width, height, source, dest, params, v,
                           {BleachBypassRows::Layer, BleachBypassRows::Geometry, MP_Task_calcPixelBleachBypass,
                            MP_Task_calcPixelBleachBypassReduced},
                           [params](BleachBypassValues& values, bool) {
                               // Both tables are shared with other operators, such as colour
                               // intensity, so they are rebuilt for this run from the knots set
                               // above.
                               MP_runTablePass(MP_TaskPre1_calcPixelBleachBypass, params, &values);
                           });
}
