// Black and white point operators: stretch the tonal range between a black and a
// white point found from the image's luminance range (automatic), set by hand
// (manual, per channel), found from the histogram with a chosen spread (WeighedBW,
// WeighedRGB), or map shadows, midtones and highlights to luminance percentiles
// (percentbwpoint). The table operators map every sample through a 65536-entry
// uint16 point table; the histogram operators count on the tasks into partial
// histograms that the host adds in task order (integer counts: the same totals for
// any thread count).
#include "engine/tone/MP_bwpoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_expcurves.h"
#include "engine/MP_paramrows.h"
#include "engine/tone/MP_tonehost.h"
#include "engine/tone/MP_tonelanes.h"

namespace {

// One entry for each value a uint16 sample can take, so a sample indexes a table or histogram
// directly, with no range check.
constexpr int32_t kEntries = 65536;

// The one record that both passes see: the table pre-pass reads black and white and writes through
// out, while the main pass reads the inherited table pointers. A table task casts t.values back to
// this type, so it must be started with exactly this record.
struct PointTableValues : MP_PointTableValues {
    uint16_t* out = nullptr; // the table the pre-pass fills
    float black = 0.f;
    float white = 1.f;
};

// A point-table host: tables(values, tableMemory) fills the tables, then the
// single-block main pass with the point-table tasks.
template <class Tables>
int32_t runPointTableHost(int32_t width, int32_t height, float* source, float* dest, MP_Params* params,
                          int32_t tableCount, int32_t comboRow, int32_t geometryRow, Tables&& tables)
{
    // One table takes 65536 * 2 = 131072 bytes, three take 393216. The memory is not released
    // here.
    auto* memory = static_cast<uint16_t*>(MP_UpdateBuffer(size_t(tableCount) * kEntries * sizeof(uint16_t)));
    if (memory == nullptr)
        return MP_OUTOFMEMORY;
    PointTableValues v;
    // With a single table all three channel pointers are the same address, so the main pass needs
    // no special case. With three, channel c starts at entry c * 65536, the same offset the
    // per-channel operator fills.
    for (int32_t c = 0; c < 3; ++c)
        v.table[c] = memory + (tableCount == 3 ? c * kEntries : 0);
    v.effect_buffer = memory;
    // The fill runs as a callback inside the host. It captures locals by reference, so it must not
    // be kept beyond this call.
    return MP_runPointHost(width, height, source, dest, params, v,
                           {comboRow, geometryRow, MP_Task_calcPixelautomaticbwpoint,
                            MP_Task_calcPixelautomaticbwpointReduced, true},
                           [&](PointTableValues& values, bool) { tables(values, memory); });
}

// One point table from the black and white point of the record.
void fillPointTable(PointTableValues& v, MP_Params* params, uint16_t* table)
{
    // The points are copied from params into the record because the table task reads them there.
    // The per-channel operator calls this three times with the same record, so each table pass has
    // to be finished before the next call overwrites these fields.
    v.out = table;
    v.black = params->lummin;
    v.white = params->lummax;
    MP_runTablePass(MP_TaskPre1_calcPixelManualRGBpoint, params, &v);
}

} // namespace

void MP_TaskPre1_calcPixelManualRGBpoint(TaskFuncParams t)
{
    // yfrom and yto are table indices here, not image rows. Each task writes only its own range of
    // entries, so the ranges can run at the same time without a lock.
    const auto& v = *static_cast<const PointTableValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        v.out[i] = MP_pointTableEntry(i, v.black, v.white);
}

MP_TONE_LANE_TASK void MP_Task_calcPixelautomaticbwpoint(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_PointTableOp, MP_GeometryBlend::Always>(t);
}
MP_TONE_LANE_TASK void MP_Task_calcPixelautomaticbwpointReduced(TaskFuncParams t)
{
    MP_Task_reducedLanes<MP_PointTableOp>(t);
}

int32_t MP_calcPixelautomaticbwpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                     MP_Params* params)
{
    // Takes lummin and lummax as they stand in the record when the table is filled; the two manual
    // operators below overwrite them first.
    return runPointTableHost(width, height, source, dest, params, 1, automaticbwpointRows::Layer,
                             automaticbwpointRows::Geometry, [params](PointTableValues& v, uint16_t* memory) {
                                 fillPointTable(v, params, memory);
                             });
}

int32_t MP_calcPixelmanualbwpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                  MP_Params* params)
{
    return runPointTableHost(width, height, source, dest, params, 1, manualbwpointRows::Layer,
                             manualbwpointRows::Geometry, [params](PointTableValues& v, uint16_t* memory) {
                                 // The points stay in the caller's record on purpose: callers read them back.
                                 params->lummin = 0.499f * MP_value(params, manualbwpointRows::Black);
                                 // For settings in 0..1 black stays within 0..0.499 and white
                                 // within 0.501..1. The points therefore cannot cross, and the
                                 // range between them is at least about 0.002 wide.
                                 params->lummax = 0.501f + 0.499f * MP_value(params, manualbwpointRows::White);
                                 fillPointTable(v, params, memory);
                             });
}

int32_t MP_calcPixelManualRGBpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                   MP_Params* params)
{
    return runPointTableHost(width, height, source, dest, params, 3, ManualRGBpointRows::Layer,
                             ManualRGBpointRows::Geometry, [params](PointTableValues& v, uint16_t* memory) {
                                 // Dark and light rows alternate by channel, hence the step of 2:
                                 // green (c = 1) reads DarkRed + 2 and LightRed + 2. Each turn
                                 // overwrites lummin and lummax, so after the loop the record
                                 // holds the points of the last channel only.
                                 for (int32_t c = 0; c < 3; ++c) {
                                     params->lummin = 0.499f * MP_value(params, ManualRGBpointRows::DarkRed + 2 * c);
                                     params->lummax =
                                         0.501f + 0.499f * MP_value(params, ManualRGBpointRows::LightRed + 2 * c);
                                     fillPointTable(v, params, memory + c * kEntries);
                                 }
                             });
}

// ---- Histograms ---------------------------------------------------------------------------------

namespace {

// Counts every sample of every pixel into one histogram.
void countAllSamples(TaskFuncParams t)
{
    // extra0 selects the task's own block of v.bins counters, so tasks never increment the same
    // counter. The three channels share one set of bins, which makes the total width * height * 3.
    const auto& v = *static_cast<const MP_HistogramValues*>(t.values);
    int32_t* h = v.partial + size_t(t.extra0) * size_t(v.bins);
    const auto* src = static_cast<const uint16_t*>(v.source);
    // The factors are widened to size_t before multiplying, as the sample index of a large image
    // can exceed the int32 range.
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; ++i)
        ++h[src[i]];
}

void cumulate(int64_t* h, int32_t n)
{
    // Works in place: counts 2, 0, 3 become 2, 2, 5. The last entry is then the total, and the
    // array never decreases, which the searches below depend on.
    for (int32_t i = 1; i < n; ++i)
        h[i] += h[i - 1];
}

// First index whose cumulative count reaches the threshold, -1 when none does.
int32_t firstReaching(const int64_t* cumulative, int64_t threshold)
{
    // The binary search needs the cumulated array, not the raw counts. A threshold of 0 yields
    // index 0 even if that bin is empty.
    const int64_t* it = std::lower_bound(cumulative, cumulative + kEntries, threshold);
    return it == cumulative + kEntries ? -1 : int32_t(it - cumulative);
}

// The last value at or below which a share `spread` of the samples lies (0 when
// even the first value holds more).
float blackAtSpread(const int64_t* cumulative, float spread, float invCount)
{
    // There is no early exit: the last index that passes wins, and since the counts never
    // decrease, these indices form one run from the start. In an image where every sample is 100,
    // the share is 0 up to index 99 and 1 from 100 on, so any spread below 1 gives 99 / 65535.
    float black = 0.f;
    for (int32_t j = 0; j < kEntries; ++j)
        if (spread >= float(cumulative[j]) * invCount)
            black = float(j) / 65535.f;
    return black;
}

} // namespace

// ---- percentbwpoint -------------------------------------------------------------------------------

namespace {

// Luminance positions on a 0..1 scale. For settings in 0..1 they are ordered shadow <= midtone <=
// highlight, because their thresholds are ordered and all three are looked up in the same
// cumulative histogram.
struct PercentValues : TaskParamsV {
    float shadow_point = 0.f;
    float midtone_point = 0.f;
    float highlight_point = 0.f;
};

struct PercentOp {
    using Values = PercentValues;
    struct Row : MP_LanePixelForms<Row> {
        const Values& v;
        const MP_Params& p;
        Row(const Values& values, const MP_Params& params, int32_t) : v(values), p(params) {}
        // Every piece of the curve is computed and the luminance picks one.
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t, const MP_LaneRGB<F>& c) const
        {
            const F L = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
            const float lo = v.shadow_point, mid = v.midtone_point, hi = v.highlight_point;
            const F top = 0.5f + 0.5f * (1.f - (hi - L) * (hi - L));
            // Between midtone and highlight the output climbs from 0.5 to nearly 1, flattening
            // towards the top. With mid 0.4, hi 0.8 and L 0.6, u1 is 0.2 / 0.401 = 0.499 and upper
            // about 0.874. The 0.001 keeps the divisor above zero when both points fall on the
            // same value.
            const F u1 = (L - mid) / (hi - mid + 0.001f);
            const F upper = 0.5f + 0.5f * (1.f - (1.f - u1) * (1.f - u1));
            // Between shadow and midtone a parabola climbs from 0 to just under 0.5, where the
            // upper piece takes over. With lo 0.1, mid 0.4 and L 0.25, u0 is 0.15 / 0.301 = 0.498
            // and lower about 0.124.
            const F u0 = (L - lo) / (mid - lo + 0.001f);
            const F lower = 0.5f * u0 * u0;
            // The selects are nested from the highest point down, so a luminance above several
            // points takes the piece of the highest one.
            const F f = MP_select(L >= hi, top, MP_select(L >= mid, upper, lower));
            // One gain for all three channels moves the luminance to f and keeps the ratios
            // between the channels. The 0.001 prevents a division by zero on black pixels.
            const F g = f / (L + 0.001f);
            // While the points are ordered this amounts to L >= lo: everything darker than the
            // shadow point turns black.
            const auto curve = (L >= hi) | (L >= mid) | (L >= lo); // else black
            const F zero = MP_splat<F>(0.f);
            return MP_LaneRGB<F>{MP_select(curve, c.x * g, zero), MP_select(curve, c.y * g, zero),
                                 MP_select(curve, c.z * g, zero)};
        }
        template <class F>
        MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t x, const MP_LaneRGB<F>& s) const
        {
            return MP_laneToSamples<true>(body(x, MP_laneUnit(s)));
        }
    };
};

} // namespace

MP_TONE_LANE_TASK void MP_Task_calcPixelpercentbwpoint(TaskFuncParams t)
{
    MP_Task_fullLanes<PercentOp, MP_GeometryBlend::Always>(t);
}
MP_TONE_LANE_TASK void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams t) { MP_Task_reducedLanes<PercentOp>(t); }

MP_PercentThresholds MP_percentbwpointThresholds(const MP_Params* params, int64_t pixels)
{
    // Double precision, limited to the pixel count: in single precision the highlight
    // threshold of many images above 2^24 pixels rounds above the count and is never reached.
    const double n = double(pixels);
    // Truncates first, then limits: a setting above 1 could otherwise ask for more pixels than
    // exist, and firstReaching would return -1.
    auto limit = [pixels](double t) { return std::min<int64_t>(pixels, int64_t(t)); };
    MP_PercentThresholds r;
    // For settings in 0..1 the shares span 0..0.33, 0.335..0.665 and 0.67..1, so the thresholds
    // cannot change order. With all settings at 0.5 and a million pixels they are about 20,625,
    // 500,000 and 947,500. Raising Midtones lowers its threshold and with it the midtone point.
    r.shadow = limit(double(powf(MP_value(params, percentbwpointRows::Shadows), 4.f)) * 0.33 * n);
    r.midtone = limit(((1.0 - double(MP_value(params, percentbwpointRows::Midtones))) * 0.33 + 0.335) * n);
    r.highlight = limit((0.33 * double(powf(MP_value(params, percentbwpointRows::Highlights), 0.25f)) + 0.67) * n);
    return r;
}

int32_t MP_calcPixelpercentbwpoint(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                                   MP_Params* params)
{
    // An empty image counts as success; dest and the record stay untouched.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_HistogramValues hv;
    hv.sizex = width;
    hv.sizey = height;
    hv.source = source;
    // Integer weights for the counting task. The casts truncate, so the sum can fall slightly
    // short of 16383: weights 0.3, 0.59 and 0.11 give 4914 + 9665 + 1802 = 16381.
    hv.wr = int32_t(params->lumr * 16383.f);
    hv.wg = int32_t(params->lumg * 16383.f);
    hv.wb = int32_t(params->lumb * 16383.f);
    MP_HostBuffer cumulative(kEntries * sizeof(int64_t));
    if (!cumulative.ok() || !MP_countHistogram(MP_TaskPre_countLuminance, hv, params, height, cumulative.as<int64_t>()))
        return MP_OUTOFMEMORY;
    int64_t* C = cumulative.as<int64_t>();
    cumulate(C, kEntries);
    const MP_PercentThresholds th = MP_percentbwpointThresholds(params, int64_t(width) * int64_t(height));
    PercentValues v;
    // Needs the cumulated counts. Index 65535 gives a point just below 1, and a result of -1 would
    // give one just below 0.
    v.shadow_point = float(firstReaching(C, th.shadow)) / 65536.f;
    v.midtone_point = float(firstReaching(C, th.midtone)) / 65536.f;
    v.highlight_point = float(firstReaching(C, th.highlight)) / 65536.f;
    // The preparation callback is empty because the points are already in v and this operator uses
    // no table.
    return MP_runPointHost(width, height, source, dest, params, v,
                           {percentbwpointRows::Layer, percentbwpointRows::Geometry, MP_Task_calcPixelpercentbwpoint,
                            MP_Task_calcPixelpercentbwpointReduced, true},
                           [](PercentValues&, bool) {});
}

// ---- WeighedBW --------------------------------------------------------------------------------------

void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams t) { countAllSamples(t); }
MP_TONE_LANE_TASK void MP_Task_calcPixelWeighedBW(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}

void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams t)
{
    // Opacity becomes a 14-bit fraction, so 1 gives d = 16384 and reproduces fx exactly, while 0
    // reproduces src. At 0.25, src 1000 and fx 2000 give (1000 * 12288 + 2000 * 4096) >> 14 =
    // 1250. For opacities in 0..1 the sum is at most 65535 * 16384, which fits in int32.
    const auto& v = *static_cast<const TaskParamsV*>(t.values);
    const int32_t d = int32_t(16384.f * v.layeropa);
    const auto* src = static_cast<const uint16_t*>(v.source);
    const auto* fx = static_cast<const uint16_t*>(v.effect_buffer);
    auto* dst = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; ++i)
        dst[i] = uint16_t((int32_t(src[i]) * (16384 - d) + int32_t(fx[i]) * d) >> 14);
}

namespace {

// The two-pass tail of WeighedBW once lummin/lummax hold its points.
int32_t weighedBWMix(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                     uint32_t dstPixelSize, MP_Params* params)
{
    const MP_LayerCombo combo = MP_readLayerCombo(params, WeighedBWRows::Layer);
    // With nothing to mix, the stretch goes straight to dest and no temporary image is allocated.
    if (!MP_needsFullWorker(combo.layertype, combo.layeropa, params))
        return MP_calcPixelbwpoint(width, height, source, dest, srcPixelSize, dstPixelSize, params);
    MP_HostBuffer temporary(MP_imageBytes(width, height));
    if (!temporary.ok())
        return MP_OUTOFMEMORY;
    // Any failure of the first pass is passed on as MP_OUTOFMEMORY, whatever its own code was.
    if (MP_calcPixelbwpoint(width, height, source, temporary.as<float>(), srcPixelSize, dstPixelSize, params) != 0)
        return MP_OUTOFMEMORY;
    TaskParamsV v;
    MP_setHostValues(v, width, height, source, dest, combo, WeighedBWRows::Geometry);
    // The second pass reads the stretched image from here, so temporary has to live until the row
    // bands are done.
    v.effect_buffer = temporary.as();
    // The layer mode as the float the combo holds: a fraction of a mode takes the full task too.
    const bool full = params->geometry_needed != 0 || MP_value(params, WeighedBWRows::Layer) != 0.f;
    MP_runRowBands(full ? MP_Task_calcPixelWeighedBW : MP_TaskOpacity_calcPixelWeighedBW,
                   MP_taskTemplate(params, &v), height, 0);
    return MP_SUCCESS;
}

} // namespace

int32_t MP_calcPixelWeighedBW(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                              uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float p0 = MP_value(params, WeighedBWRows::Spread);
    // Squaring gives finer control at small settings: 0 gives 0.00001, 0.5 gives 0.06251 and 1
    // gives 0.25001. The small offset keeps the spread above zero.
    const float e = MP_clamp(p0 * p0 * 0.25f + 0.00001f, 0.f, 1.f);
    MP_HistogramValues hv;
    hv.sizex = width;
    hv.sizey = height;
    hv.source = source;
    MP_HostBuffer cumulative(kEntries * sizeof(int64_t));
    if (!cumulative.ok() ||
        !MP_countHistogram(MP_Taskpre_calcPixelWeighedBW, hv, params, height, cumulative.as<int64_t>()))
        return MP_OUTOFMEMORY;
    int64_t* C = cumulative.as<int64_t>();
    cumulate(C, kEntries);
    // The factor 3 matches countAllSamples, which counts three samples per pixel.
    const float inv = 1.f / (float(width) * float(height) * 3.f);
    const float black = blackAtSpread(C, e, inv);
    float white = 1.f;
    // 1.f doubles as the "not found" mark that keeps the loop going, so the first index over the
    // limit ends it. The white tail is a quarter of the black one: at full spread up to 25% of the
    // samples lie at or below black, but only about 6.25% above the white limit.
    for (int32_t j = 0; j < kEntries && white == 1.f; ++j)
        if (float(C[j]) * inv > 1.f - 0.25f * e)
            white = float(j) / 65535.f;
    MP_reportProgress(0.5f);
    // Has to come before weighedBWMix, which reads params->geometry_needed to choose its pass.
    if (MP_calcPrepareGeometry(width, height, WeighedBWRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    // The points stay in the caller's record on purpose: callers read them back.
    params->lummin = black;
    params->lummax = white;
    // The points reach the stretch only through lummin and lummax in params, so both must be
    // stored before this call.
    const int32_t result = weighedBWMix(width, height, source, dest, srcPixelSize, dstPixelSize, params);
    MP_reportProgress(1.f);
    return result;
}

// ---- WeighedRGB ------------------------------------------------------------------------------------

namespace {

// The defaults, black 0 and gain 1, leave a channel unstretched.
struct WeighedRGBValues : TaskParamsV {
    float channel_black[3] = {0.f, 0.f, 0.f};
    float channel_gain[3] = {1.f, 1.f, 1.f};
};

} // namespace

namespace {

// Each channel stretched from its black point by its gain, clamped to 0..1 (lower
// bound first), as a 16-bit sample.
struct WeighedRGBStretchOp {
    using Values = WeighedRGBValues;
    struct Row : MP_LanePixelForms<Row> {
        const Values& v;
        Row(const Values& values, const MP_Params&, int32_t) : v(values) {}
        template <class F> MP_TONE_INLINE MP_LaneIntOf<F> stretch(F s, int32_t c) const
        {
            // With black 0.2 and gain 1.25, a sample at 0.6 of full scale lands at 0.5. A sample
            // under the black point goes negative and is clamped to 0.
            return MP_toInt(MP_laneClamp((s * MP_SAMPLE_SCALE - v.channel_black[c]) * v.channel_gain[c]) * 65535.f);
        }
        template <class F>
        MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> reducedBody(int32_t, const MP_LaneRGB<F>& s) const
        {
            return MP_LaneRGB<MP_LaneIntOf<F>>{stretch(s.x, 0), stretch(s.y, 1), stretch(s.z, 2)};
        }
    };
};

} // namespace

MP_TONE_LANE_TASK void MP_TaskPre_calcPixelWeighedRGB(TaskFuncParams t)
{
    // The stretch is written into effect_buffer: the Reduced runner writes dest.
    WeighedRGBValues stretch = *static_cast<const WeighedRGBValues*>(t.values);
    // Only this task's local copy is redirected. The shared record keeps its real dest, which the
    // second pass still needs, and other tasks see no change.
    stretch.dest = stretch.effect_buffer;
    t.values = &stretch;
    MP_Task_reducedLanes<WeighedRGBStretchOp>(t);
}
MP_TONE_LANE_TASK void MP_Task_calcPixelWeighedRGB(TaskFuncParams t)
{
    MP_Task_fullLanes<MP_EffectImageLaneOp, MP_GeometryBlend::Always>(t);
}

int32_t MP_calcPixelWeighedRGB(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (MP_calcPrepareGeometry(width, height, WeighedRGBRows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, WeighedRGBRows::Layer);
    const bool twoPass = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // The temporary image only where a second pass mixes it in; otherwise the
    // stretched channels go straight to the destination (each task reads a pixel
    // before it writes it).
    MP_HostBuffer temporary(twoPass ? MP_imageBytes(width, height) : 0);
    // Three histograms one after the other, channel c starting at c * kEntries; hv.bins must
    // describe the same layout.
    MP_HostBuffer cumulative(3 * kEntries * sizeof(int64_t));
    MP_HistogramValues hv;
    hv.sizex = width;
    hv.sizey = height;
    hv.source = source;
    hv.bins = 3 * kEntries;
    // The temporary image is checked only when there is a second pass, since otherwise it was
    // requested with size 0.
    if ((twoPass && !temporary.ok()) || !cumulative.ok() ||
        !MP_countHistogram(MP_TaskPre_countChannels, hv, params, height, cumulative.as<int64_t>()))
        return MP_OUTOFMEMORY;
    WeighedRGBValues v;
    // No factor 3 here, unlike WeighedBW: each channel has its own histogram with one count per
    // pixel.
    const float inv = 1.f / (float(width) * float(height));
    for (int32_t c = 0; c < 3; ++c) {
        int64_t* C = cumulative.as<int64_t>() + c * kEntries;
        cumulate(C, kEntries);
        // The power of 1.5 favours small settings: 0 gives 0.0001, 0.25 gives 0.03135 and 1 gives
        // 0.2501.
        const float spread = powf(MP_value(params, WeighedRGBRows::SpreadRed + c), 1.5f) * 0.25f + 0.0001f;
        v.channel_black[c] = blackAtSpread(C, spread, inv);
        // The gain maps full scale back to full scale: black 0.2 gives 1 / 0.8 = 1.25. A black
        // point of 1 would divide by zero, so it gets gain 1.
        v.channel_gain[c] = 1.f - v.channel_black[c] > 0.f ? 1.f / (1.f - v.channel_black[c]) : 1.f;
    }
    MP_setHostValues(v, width, height, source, dest, combo, WeighedRGBRows::Geometry);
    // The stretch task writes to effect_buffer in both cases; pointing it at dest makes the single
    // pass complete by itself.
    v.effect_buffer = twoPass ? temporary.as() : static_cast<void*>(dest);
    MP_runSingleBlock(MP_TaskPre_calcPixelWeighedRGB, MP_taskTemplate(params, &v), height);
    MP_reportProgress(0.5f);
    // Reads what the stretch wrote, so it may start only after that pass has finished for all
    // rows.
    if (twoPass)
        MP_runRowBands(MP_Task_calcPixelWeighedRGB, MP_taskTemplate(params, &v), height, 0);
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}

// ---- darktogrey ------------------------------------------------------------------------------------

int32_t MP_calcPixeldarktogrey(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t bytes = MP_imageBytes(width, height);
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    // At least 1: for 99999 rows and more the integer quotient is 0.
    const int32_t every = std::max(1, 100000 / (height + 1));
    const auto* src = reinterpret_cast<const uint16_t*>(source);
    for (int32_t y = 0; y < height; ++y) {
        if (y % every == 0)
            MP_reportProgress(float(y) / float(height));
        const size_t end = (size_t(y) + 1) * size_t(width) * 3;
        for (size_t i = size_t(y) * size_t(width) * 3; i < end; i += 3) {
            float3 c = MP_pixelToFloat(src + i);
            const float L = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
            if (L < 0.5f) {
                // The pull towards grey fades out as luminance rises: at L = 0.25, h2 is 0.25 and
                // each channel becomes 0.75 * c + 0.25 * L. At L = 0.5 it would be zero, so there
                // is no visible step at the limit. If the three weights add up to 1, the luminance
                // itself is unchanged.
                const float h = (0.5f - L) * 2.f, h2 = h * h;
                c = float3{c.x * (1.f - h2) + h2 * L, c.y * (1.f - h2) + h2 * L, c.z * (1.f - h2) + h2 * L};
            }
            MP_floatToPixel(c, scratch + i);
        }
    }
    // dest is written only after every source pixel has been read, so both may be the same image.
    std::memmove(dest, scratch, bytes);
    return MP_SUCCESS;
}
