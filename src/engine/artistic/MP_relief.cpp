/*
 * Lights a height map made from the source luminance and applies the light to the colours, by
 * multiplying or by raising channels to it. Both operators run through runRelief, which gathers
 * the run values and hands the effect host a pre-pass and a pair of workers. The pre-pass fills
 * the height map, the slope weights in localexp, the window widths and the light table in
 * MP_temp_table. The workers only read these shared tables through ReliefRow, so all of them must
 * be complete before the first band.
 */
#include "engine/artistic/MP_relief.h"

#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_reliefwindow.h"
#include "engine/effects/MP_effecthost.h"

namespace {

using relief::ReliefRow;
using relief::ReliefValues;
using relief::reliefUnitToSample;

// Clip = true walks one window at a time and clips or wraps it. Clip = false takes the stripe
// path, where the callback must return exactly the height passed as the centre, because the light
// of eight columns is computed at once and kept in row.
template <bool Clip> inline void waxReducedPixel(const ReliefRow& row, int32_t x, const uint16_t* s, uint16_t* d)
{
    const float f = Clip ? row.light<true>(x, row.height(x))
                         : row.light(x, row.height(x), [&row](int32_t i) { return row.height(i); });
    for (int k = 0; k < 3; ++k) {
        // The factor is applied in sample units without scaling. It can exceed 1, because the
        // light table carries a gain, hence the upper limit.
        const float v = float(s[k]) * f; // below 0 or NaN only from hostile controls
        d[k] = v > 0.f ? (v < 65535.f ? uint16_t(int32_t(v)) : 65535) : 0;
    }
}

// "Wachsbild": colour x light; the full worker centres on the luminance of the
// source colour, the split worker on the height map.
struct WaxOp {
    using Values = ReliefValues;
    struct Row {
        const MP_Params& p;
        ReliefRow r;
        Row(const Values& v, const MP_Params& params, int32_t y) : p(params), r(v, y) {}
        float3 effect(int32_t x, float3 c) const
        {
            auto centre = [this](float3 q) { return p.lumr * q.x + p.lumg * q.y + p.lumb * q.z; };
            // The first column of a stripe reads the source pixels of all eight. When source and
            // dest are the same buffer, columns must therefore be visited from left to right, with
            // no pixel of a stripe written before its light is known.
            const float f = r.light(x, centre(c), [&](int32_t i) { return centre(r.sourceAt(i)); });
            return float3{c.x * f, c.y * f, c.z * f};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const { waxReducedPixel<true>(r, x, s, d); }
    };
};

// "Folie": every channel at least the light, centred on the height map.
struct PlasticsOp {
    using Values = ReliefValues;
    struct Row {
        ReliefRow r;
        Row(const Values& v, const MP_Params&, int32_t y) : r(v, y) {}
        float3 effect(int32_t x, float3 c) const
        {
            const float f = r.light(x, r.height(x), [this](int32_t i) { return r.height(i); });
            // A light of 0.6 turns (0.2, 0.7, 0.5) into (0.6, 0.7, 0.6): dark channels are lifted
            // and brighter ones stay.
            return float3{c.x > f ? c.x : f, c.y > f ? c.y : f, c.z > f ? c.z : f};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            const float f = r.light(x, r.height(x), [this](int32_t i) { return r.height(i); });
            for (int k = 0; k < 3; ++k) {
                const float v = float(s[k]) * MP_SAMPLE_SCALE;
                d[k] = reliefUnitToSample(v > f ? v : f);
            }
        }
    };
};

void heightRows(TaskFuncParams t)
{
    const ReliefValues& v = *static_cast<const ReliefValues*>(t.values);
    // Fixed-point weights in 1/16384 units, truncated, so heights can fall slightly short of the
    // float luminance. Weights of 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, and white
    // comes out as 65527 instead of 65535.
    const int64_t wr = int64_t(16384.f * t.params->lumr);
    const int64_t wg = int64_t(16384.f * t.params->lumg);
    const int64_t wb = int64_t(16384.f * t.params->lumb);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    // The workers see the map as const; this pass fills it, and each task writes only its own
    // rows.
    float* heights = const_cast<float*>(v.heights);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (size_t i = size_t(y) * size_t(v.sizex), e = i + size_t(v.sizex); i < e; ++i) {
            const uint16_t* s = src + i * 3;
            heights[i] = float((s[0] * wr + s[1] * wg + s[2] * wb) >> 14) * MP_SAMPLE_SCALE;
        }
}

void lightTable(TaskFuncParams t)
{
    const ReliefValues& v = *static_cast<const ReliefValues*>(t.values);
    // An exponent of 1 gives a gain of 1.5, so a surface facing the light is brightened in the wax
    // operator rather than just left unshaded.
    const float gain = v.exponent * 0.5f + 1.f;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, v.exponent) * gain;
}

// Filled by position in the two entry points, so the order of these fields must match their
// initialiser lists.
struct ReliefRowIds {
    int32_t radius, sharpness, position, layer, geometry;
};

// The host of both operators: height map, panorama wrap table, geometry, the
// height pass, the slope weights, the light table, then the row bands.
template <class Op>
int32_t runRelief(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t outbytes, MP_Params* params,
                  const ReliefRowIds& rows, MP_TaskFunc full, MP_TaskFunc reduced, MP_TaskFunc heightPass,
                  MP_TaskFunc tablePass)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    ReliefValues v;
    v.R = MP_reliefRadius(MP_value(params, rows.radius), params);
    // The small offset keeps the exponent above 0 when the control is 0; at exactly 0 every table
    // entry, including the first, would be 1.
    v.exponent = 2.f * MP_value(params, rows.sharpness) + 0.001f;
    // A light picked at the picture centre becomes (0, 0), straight above the surface; other picks
    // tilt it by up to 0.5 per axis for positions within 0 to 1.
    v.lightx = MP_row(params, rows.position)[0] - 0.5f;
    v.lighty = MP_row(params, rows.position)[1] - 0.5f;
    float* heights = static_cast<float*>(MP_UpdateBuffer(size_t(sizex) * size_t(sizey) * 4));
    if (heights == nullptr)
        return MP_OUTOFMEMORY;
    // Declared outside the branch because v.wrap points into it: the table has to live until the
    // host has finished the bands.
    std::optional<MP_WrapTable> wrap;
    if (MP_UI_GetPanoramaMode() != 0) {
        wrap.emplace(sizex, true);
        if (!wrap->ok())
            return MP_OUTOFMEMORY;
        v.wrap = &*wrap;
    }
    // The height pointer is set first because the height pass writes through it. The window widths
    // come from the geometry in params, so they cannot be set before the host has prepared it.
    auto prePass = [&](ReliefValues& values) {
        values.heights = heights;
        const TaskFuncParams tpl = MP_taskTemplate(params, &values);
        MP_runRowPass(heightPass, tpl, sizey);
        MP_setReliefWeights(values.R);
        relief::setWindow(values, params);
        MP_runTablePass(tablePass, tpl);
        return true;
    };
    return MP_runEffectHost<Op>(sizex, sizey, source, dest, outbytes, params, v,
                                {rows.layer, rows.geometry, 1, false, full, reduced}, prePass);
}

} // namespace

int32_t MP_reliefRadius(float slider, const MP_Params* params)
{
    const float r = 50.f * slider * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Written as a negation so that NaN also ends here. The upper bound is compared as a float,
    // which keeps an oversized value from reaching the integer cast.
    if (!(r >= 1.f))
        return 1;
    return r < float(MP_RELIEF_MAX_RADIUS) ? int32_t(r) : MP_RELIEF_MAX_RADIUS;
}

void MP_setReliefWeights(int32_t R)
{
    R = R < 1 ? 1 : (R > MP_RELIEF_MAX_RADIUS ? MP_RELIEF_MAX_RADIUS : R);
    for (int32_t j = -R; j <= R; ++j) {
        // For R = 4 the weights are 2 at j = 1 and 0.8 at j = 4, negated on the other side and 0
        // in the middle. Entries beyond R keep their old contents, so no window may reach past R.
        const float m = float(R) / float((j < 0 ? -j : j) + 1);
        const float w = j < 0 ? -m : (j > 0 ? m : 0.f);
        localexp[relief::kReliefWeightCentre + j] = w;
        localexp[relief::kReliefAbsWeightCentre + j] = std::fabs(w);
    }
}

int32_t MP_reliefLightIndex(float X, float Y, float lx, float ly, float lz, float lightLength)
{
    // A flat surface under the light (0.5, 0, 0.1) has a cosine of about 0.196 and index 12852; a
    // slope of X = 1 raises the cosine to about 0.832. Taking the absolute value lights slopes
    // turned away from the light as if they faced it.
    const float a = (X * lx + Y * ly + lz) / (std::sqrt(X * X + Y * Y + 1.f) * lightLength);
    const float i = std::fabs(a * 65535.f);
    return i < 65535.f ? int32_t(i) : 65535; // rounding above 1 and NaN stay inside the table
}

void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams t) { lightTable(t); }
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams t) { heightRows(t); }
void MP_TaskPre1_calcPixelPlastics(TaskFuncParams t) { lightTable(t); }
void MP_TaskPre2_calcPixelPlastics(TaskFuncParams t) { heightRows(t); }

void MP_Task_calcPixelWaxPaint(TaskFuncParams t) { MP_Task_fullRows<WaxOp>(t); }
void MP_Task_calcPixelPlastics(TaskFuncParams t) { MP_Task_fullRows<PlasticsOp>(t); }
void MP_Task_calcPixelPlasticsReduced(TaskFuncParams t) { MP_Task_reducedRows<PlasticsOp>(t); }

void MP_Task_calcPixelWaxPaintReduced_split(TaskFuncParams t)
{
    const ReliefValues& v = *static_cast<const ReliefValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const MP_RowStretches s = MP_splitRowStretches(v.sizex, v.hmax);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Built once per image row, because it caches the current stripe and the middle weight
        // norms. Those caches change inside const calls, so a row object must stay within one
        // task.
        const ReliefRow row(v, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        // The tag argument carries the Clip choice as a type, so each stretch gets its own
        // compiled loop.
        auto run = [&](auto clip, int32_t from, int32_t to) {
            for (int32_t x = from; x < to; ++x)
                waxReducedPixel<decltype(clip)::value>(row, x, src + base + size_t(x) * 3,
                                                       dst + base + size_t(x) * 3);
        };
        if (v.wrap != nullptr) {
            run(std::true_type{}, 0, v.sizex); // every column wraps
            continue;
        }
        run(std::true_type{}, 0, s.leftEnd);
        // Stripes start at hmax: with 103 columns and hmax = 10 they cover columns 10 to 89, and
        // columns 90 to 92, too few for another stripe, are walked one by one.
        run(std::false_type{}, s.midBegin, s.midEnd);
        run(std::true_type{}, s.rightBegin, v.sizex);
    }
}

int32_t MP_calcPixelWaxPaint(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                             MP_Params* params)
{
    using namespace WaxPaintRows;
    return runRelief<WaxOp>(sizex, sizey, source, dest, outbytes, params, {Radius, Sharpness, Position, Layer, Geometry},
                            MP_Task_calcPixelWaxPaint, MP_Task_calcPixelWaxPaintReduced_split,
                            MP_TaskPre2_calcPixelWaxPaint, MP_TaskPre1_calcPixelWaxPaint);
}

int32_t MP_calcPixelPlastics(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                             MP_Params* params)
{
    using namespace PlasticsRows;
    // Details takes the place of the radius and Transparency that of the sharpness, so
    // Transparency shapes both the exponent and the gain of the light table.
    return runRelief<PlasticsOp>(sizex, sizey, source, dest, outbytes, params,
                                 {Details, Transparency, Position, Layer, Geometry}, MP_Task_calcPixelPlastics,
                                 MP_Task_calcPixelPlasticsReduced, MP_TaskPre2_calcPixelPlastics,
                                 MP_TaskPre1_calcPixelPlastics);
}
