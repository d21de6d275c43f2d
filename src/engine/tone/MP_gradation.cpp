// Gradation curves: a curve S over luminance, drawn as a six-knot spline or set by
// eight zone sliders, becomes a gain table G[i] = S(i/65535) / (i/65535), and every
// pixel is multiplied by the gain of its luminance, so the ratios between its
// channels stay. The colour-channel variants hold one curve per channel, all looked
// up by the pixel's luminance. The logarithmic variants square the knots first (in
// a private copy of the record) so the dark tones take up more of the curve.
#include "engine/tone/MP_gradation.h"

#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

constexpr int32_t kEntries = 65536;
constexpr float kMapScale = 3.0518509e-05f; // 1/32767: colour-map weights

struct GradationValues : TaskParamsV {
    const float* gain_table = nullptr; // one table, or red, green and blue one after the other
    const uint16_t* colour_map = nullptr;
    int32_t curveRow[3] = {0, 0, 0};   // the spline rows of the table pass
    int32_t curves = 1;
};

// A gained channel limited to 1.
template <class F> MP_TONE_INLINE F capOne(F v) { return MP_select(v < 1.f, v, MP_splat<F>(1.f)); }

// Turns table entries [first, end) from curve values into gains (entry 0: 0).
void curveToGain(float* table, int32_t first, int32_t end)
{
    for (int32_t i = first; i < end; ++i)
        table[i] = i == 0 ? 0.f : table[i] / (float(i) * MP_SAMPLE_SCALE);
}

// The luminance of channel values c (raw or normalised) with the record's weights
// or the pixel's colour-map weights.
struct LuminanceOf {
    const MP_Params& p;
    const uint16_t* map; // the row's colour map, or null
    template <class F> MP_TONE_INLINE F operator()(int32_t x, const MP_LaneRGB<F>& c) const
    {
        if (map == nullptr)
            return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
        const uint16_t* m = map + size_t(x) * 3;
        return MP_laneSamples(m, F{}) * kMapScale * c.x + MP_laneSamples(m + 1, F{}) * kMapScale * c.y +
               MP_laneSamples(m + 2, F{}) * kMapScale * c.z;
    }
};

// A gained raw sample as a 16-bit value: 65535 above it, else truncated.
template <class F> MP_TONE_INLINE MP_LaneIntOf<F> rawSample(F v)
{
    using I = MP_LaneIntOf<F>;
    return MP_select(v > 65535.f, MP_splatInt<I>(65535), MP_toInt(v));
}

// A gained normalised channel as a 16-bit value: 65535 above 1, else truncated.
template <class F> MP_TONE_INLINE MP_LaneIntOf<F> unitSample(F v)
{
    return MP_select(v > 1.f, MP_splatInt<MP_LaneIntOf<F>>(65535), MP_toInt(v * 65535.f));
}

// Luminance hosts: one gain for all channels. FloatReduced: the Reduced task works
// on normalised values (AdjustLuminance) instead of raw samples.
template <bool FloatReduced> struct LuminanceGainOp {
    using Values = GradationValues;
    struct Row : MP_LanePixelForms<Row> {
        const float* gain;
        LuminanceOf lum;
        Row(const Values& v, const MP_Params& p, int32_t y)
            : gain(v.gain_table),
              lum{p, v.colour_map != nullptr ? v.colour_map + size_t(y) * size_t(v.sizex) * 3 : nullptr}
        {
        }
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t x, const MP_LaneRGB<F>& c) const
        {
            const F g = MP_gather(gain, MP_laneIndex(lum(x, c) * 65535.f));
            return MP_LaneRGB<F>{capOne(c.x * g), capOne(c.y * g), capOne(c.z * g)};
        }
        // s: the raw samples.
        template <class F>
        MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t x, const MP_LaneRGB<F>& s) const
        {
            using I = MP_LaneIntOf<F>;
            if constexpr (FloatReduced) {
                const MP_LaneRGB<F> c = MP_laneUnit(s);
                const F g = MP_gather(gain, MP_laneIndex(lum(x, c) * 65535.f));
                return MP_LaneRGB<I>{unitSample(c.x * g), unitSample(c.y * g), unitSample(c.z * g)};
            } else {
                const F g = MP_gather(gain, MP_laneIndex(lum(x, s)));
                return MP_LaneRGB<I>{rawSample(s.x * g), rawSample(s.y * g), rawSample(s.z * g)};
            }
        }
    };
};

// Colour-channel hosts: the gain of each channel's own curve at the pixel's luminance.
struct ChannelGainOp {
    using Values = GradationValues;
    struct Row : MP_LanePixelForms<Row> {
        const float* gain;
        LuminanceOf lum;
        Row(const Values& v, const MP_Params& p, int32_t) : gain(v.gain_table), lum{p, nullptr} {}
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t x, const MP_LaneRGB<F>& c) const
        {
            const auto i = MP_laneIndex(lum(x, c) * 65535.f);
            return MP_LaneRGB<F>{capOne(c.x * MP_gather(gain, i)), capOne(c.y * MP_gather(gain + kEntries, i)),
                                 capOne(c.z * MP_gather(gain + 2 * kEntries, i))};
        }
        template <class F>
        MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t x, const MP_LaneRGB<F>& s) const
        {
            const auto i = MP_laneIndex(lum(x, s));
            return MP_LaneRGB<MP_LaneIntOf<F>>{rawSample(s.x * MP_gather(gain, i)),
                                               rawSample(s.y * MP_gather(gain + kEntries, i)),
                                               rawSample(s.z * MP_gather(gain + 2 * kEntries, i))};
        }
    };
};

void gradationTables(TaskFuncParams t)
{
    const auto& v = *static_cast<const GradationValues*>(t.values);
    for (int32_t c = 0; c < v.curves; ++c) {
        float* table = const_cast<float*>(v.gain_table) + c * kEntries;
        MP_splineTableFromRow(t.yfrom, t.yto, table, t.params, v.curveRow[c]);
        curveToGain(table, t.yfrom, t.yto);
    }
}

// Squares the twelve knot values of `rows` spline rows from row 0 on.
void squareKnots(MP_Params& p, int32_t rows)
{
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t k = 0; k < 12; ++k)
            MP_row(p, r)[k] *= MP_row(p, r)[k];
}

} // namespace

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t) { gradationTables(t); }
void MP_TaskPre1_calcPixelLogGradationLagrange(TaskFuncParams t) { gradationTables(t); }
void MP_TaskPre1_calcPixelColorGradation(TaskFuncParams t) { gradationTables(t); }
void MP_TaskPre1_calcPixelLogColorGradation(TaskFuncParams t) { gradationTables(t); }

// The full tasks in stripes; the Reduced tasks (a lookup and three products a pixel)
// measured no faster in stripes and keep the scalar rows.
MP_TONE_LANE_TASK void MP_Task_calcPixelGradationLagrange(TaskFuncParams t)
{
    MP_Task_fullLanes<LuminanceGainOp<false>, MP_GeometryBlend::Always>(t);
}
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t) { MP_Task_reducedRows<LuminanceGainOp<false>>(t); }
void MP_Task_calcPixelLogGradationLagrange(TaskFuncParams t) { MP_Task_calcPixelGradationLagrange(t); }
void MP_Task_calcPixelLogGradationLagrangeReduced(TaskFuncParams t) { MP_Task_calcPixelGradationLagrangeReduced(t); }
MP_TONE_LANE_TASK void MP_Task_calcPixelColorGradation(TaskFuncParams t)
{
    MP_Task_fullLanes<ChannelGainOp, MP_GeometryBlend::Always>(t);
}
void MP_Task_calcPixelColorGradationReduced(TaskFuncParams t) { MP_Task_reducedRows<ChannelGainOp>(t); }
void MP_Task_calcPixelLogColorGradation(TaskFuncParams t) { MP_Task_calcPixelColorGradation(t); }
void MP_Task_calcPixelLogColorGradationReduced(TaskFuncParams t) { MP_Task_calcPixelColorGradationReduced(t); }
void MP_Task_calcPixelAdjustLuminance(TaskFuncParams t) { MP_Task_calcPixelGradationLagrange(t); }
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams t) { MP_Task_reducedRows<LuminanceGainOp<true>>(t); }

namespace {

// What differs between the five hosts.
struct GradationHost {
    int32_t curves;        // gain tables
    bool colourMap;        // luminance hosts: the colour map of the adaptive mode
    MP_PointHostSetup setup;
    MP_TaskFunc tablePass; // null: the host builds its table itself (AdjustLuminance)
};

int32_t runGradation(const GradationHost& host, int32_t width, int32_t height, float* source, float* dest,
                     uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    auto* tables = static_cast<float*>(MP_UpdateBuffer(size_t(host.curves) * kEntries * sizeof(float)));
    if (tables == nullptr)
        return MP_OUTOFMEMORY;
    const MP_ToneColourMap map(host.colourMap, source, width, height, srcPixelSize, dstPixelSize);
    if (!map.ok())
        return MP_OUTOFMEMORY;
    GradationValues v;
    v.gain_table = tables;
    v.colour_map = map.map();
    v.curves = host.curves;
    for (int32_t c = 0; c < 3; ++c)
        v.curveRow[c] = c;
    if (host.tablePass == nullptr) {
        // Ten knots: the ends and the eight zone sliders.
        const float x[10] = {0.f,         0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f,
                             0.5555556f,  0.6666667f,  0.7777778f,  0.8888889f,  1.f};
        const float defaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
        float y[10] = {0.f};
        y[9] = 1.f;
        for (int32_t k = 1; k <= 8; ++k) {
            const float shifted = MP_value(params, AdjustLuminanceRows::DeepShadows + k - 1) - defaults[k - 1];
            y[k] = shifted + defaults[k - 1];
        }
        MP_CubicNPtSplineTable(65535, tables, 10, x, y, 0.f, 1.f);
        curveToGain(tables, 0, kEntries);
    }
    return MP_runPointHost(width, height, source, dest, params, v, host.setup,
                           [&](GradationValues& values, bool) {
                               if (host.tablePass != nullptr)
                                   MP_runTablePass(host.tablePass, params, &values);
                           });
}

// Runs host on a copy of the record whose first `rows` spline rows are squared.
int32_t runLogGradation(const GradationHost& host, int32_t rows, int32_t width, int32_t height, float* source,
                        float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize, const MP_Params* params)
{
    MP_HostBuffer record(sizeof(MP_Params));
    if (!record.ok())
        return MP_OUTOFMEMORY;
    MP_Params& copy = *record.as<MP_Params>();
    std::memcpy(&copy, params, sizeof copy);
    squareKnots(copy, rows);
    return runGradation(host, width, height, source, dest, srcPixelSize, dstPixelSize, &copy);
}

const GradationHost kLuminance{1, true,
                               {GradationLagrangeRows::Layer, GradationLagrangeRows::Geometry,
                                MP_Task_calcPixelGradationLagrange, MP_Task_calcPixelGradationLagrangeReduced},
                               MP_TaskPre1_calcPixelGradationLagrange};
const GradationHost kLogLuminance{1, true,
                                  {LogGradationLagrangeRows::Layer, LogGradationLagrangeRows::Geometry,
                                   MP_Task_calcPixelLogGradationLagrange,
                                   MP_Task_calcPixelLogGradationLagrangeReduced},
                                  MP_TaskPre1_calcPixelLogGradationLagrange};
const GradationHost kChannels{3, false,
                              {ColorGradationRows::Layer, ColorGradationRows::Geometry,
                               MP_Task_calcPixelColorGradation, MP_Task_calcPixelColorGradationReduced},
                              MP_TaskPre1_calcPixelColorGradation};
const GradationHost kLogChannels{3, false,
                                 {LogColorGradationRows::Layer, LogColorGradationRows::Geometry,
                                  MP_Task_calcPixelLogColorGradation, MP_Task_calcPixelLogColorGradationReduced},
                                 MP_TaskPre1_calcPixelLogColorGradation};
const GradationHost kZones{1, true,
                           {AdjustLuminanceRows::Layer, AdjustLuminanceRows::Geometry,
                            MP_Task_calcPixelAdjustLuminance, MP_Task_calcPixelAdjustLuminanceReduced},
                           nullptr};

} // namespace

int32_t MP_calcPixelGradationLagrange(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runGradation(kLuminance, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelLogGradationLagrange(int32_t width, int32_t height, float* source, float* dest,
                                         uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runLogGradation(kLogLuminance, 1, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelColorGradation(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    return runGradation(kChannels, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelLogColorGradation(int32_t width, int32_t height, float* source, float* dest,
                                      uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runLogGradation(kLogChannels, 3, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}

int32_t MP_calcPixelAdjustLuminance(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runGradation(kZones, width, height, source, dest, srcPixelSize, dstPixelSize, params);
}
