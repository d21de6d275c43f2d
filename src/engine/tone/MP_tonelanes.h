// Point tasks across pixels: the row workers of MP_host.h (MP_Task_fullRows,
// MP_Task_reducedRows) cut each row into stripes of MP_TONE_LANES pixels, and the
// scalar workers' own pixel step takes the rest of the row.
//
// A kernel writes its per-pixel body once, as a template over the lane type F:
// float for one pixel (the scalar step, which the tail and the golden results
// use) and MP_LaneF for a stripe (GCC vector extensions, eight floats, one AVX2
// register). The helpers below give both the same operations in the same order: a
// branch becomes MP_select over both arms, a table read a gather of scalar loads.
// The stripe runner keeps MP_fullWorkerPixel's order: the geometry mask (a scalar
// call per lane), the effect, the layer blend (a scalar call per lane for a blend
// mode; the opacity mix and the clamp in lanes otherwise), the geometry blend and
// the write-back; the effect of a lane outside the geometry is computed and
// dropped, and a stripe wholly outside writes its source back without it. The
// build never contracts into fused multiply-adds and never uses fast-math, so
// every lane gives the bytes of the scalar step. The tables stay what the table
// passes made, their powers from scalar libm. A body without a lane form runs lane
// by lane through its scalar effect; a Reduced body without one keeps the scalar rows.
//
// A task built on these is compiled for AVX2 and for baseline x86-64 and chosen at
// load time (MP_TONE_LANE_TASK on its definition; the runners are always inlined
// into it). The baseline instance would split every lane operation into single
// floats, so without AVX2 the stripes are off and the scalar step does every pixel.
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/MP_host.h"

// Index into a 65536-entry table of a value scaled to 0..65535: truncated and kept
// within the table. Luminance weights that sum a little above 1 give a white pixel
// a value above 65535, which must read the white entry, not wrap to the black one.
// Clamped as a float and converted once, so that stripes of pixels vectorise.
inline int32_t MP_tableIndex(float v) { return int32_t(v >= 65535.f ? 65535.f : (v > 0.f ? v : 0.f)); }

// Pixels of one stripe: eight floats fill an AVX2 register. Sixteen measured slower:
// the compiler splits a vector wider than a register into single floats.
constexpr int32_t MP_TONE_LANES = 8;

#if defined(__x86_64__) && !defined(__clang__)
#define MP_TONE_LANE_TASK __attribute__((target_clones("avx2", "default")))
#else
#define MP_TONE_LANE_TASK
#endif
#define MP_TONE_INLINE __attribute__((always_inline)) inline

// Whether the point tasks use stripes (default) or the scalar pixel step for
// every pixel: the reference the stripes are compared with in tests and benchmarks.
// Set it only while no kernel runs.
void MP_toneSetLanes(bool on);
bool MP_toneLanes();

// The lane types never cross a call (every body that takes or returns them is
// inlined into its task), so the ABI note about wide vectors does not apply; it is
// silenced for every file that writes such bodies.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// ---- Lane types and the operations a body is written with ------------------------------
// A kernel body written once as a template over F (float for one pixel, MP_LaneF
// for a stripe) with these helpers gives the same operations for both: arithmetic
// with float constants, comparisons, MP_select for ?: (both arms are evaluated for
// a stripe, so they must be safe to compute), MP_toInt for a truncating conversion
// and MP_gather for a table read.
using MP_LaneF = float __attribute__((vector_size(sizeof(float) * MP_TONE_LANES)));
using MP_LaneI = int32_t __attribute__((vector_size(sizeof(int32_t) * MP_TONE_LANES)));

template <class F> struct MP_LaneRGB {
    F x, y, z;
};
template <class F> struct MP_LaneInt;
template <> struct MP_LaneInt<float> {
    using type = int32_t;
};
template <> struct MP_LaneInt<MP_LaneF> {
    using type = MP_LaneI;
};
template <class F> using MP_LaneIntOf = typename MP_LaneInt<F>::type;

MP_TONE_INLINE float MP_select(bool m, float a, float b) { return m ? a : b; }
MP_TONE_INLINE MP_LaneF MP_select(MP_LaneI m, MP_LaneF a, MP_LaneF b) { return m ? a : b; }
MP_TONE_INLINE int32_t MP_select(bool m, int32_t a, int32_t b) { return m ? a : b; }
MP_TONE_INLINE MP_LaneI MP_select(MP_LaneI m, MP_LaneI a, MP_LaneI b) { return m ? a : b; }
template <class F> MP_TONE_INLINE F MP_splat(float v) { return F{} + v; }
template <> MP_TONE_INLINE float MP_splat<float>(float v) { return v; }
template <class I> MP_TONE_INLINE I MP_splatInt(int32_t v) { return I{} + v; }
template <> MP_TONE_INLINE int32_t MP_splatInt<int32_t>(int32_t v) { return v; }
MP_TONE_INLINE int32_t MP_toInt(float v) { return int32_t(v); }
MP_TONE_INLINE MP_LaneI MP_toInt(MP_LaneF v) { return __builtin_convertvector(v, MP_LaneI); }
MP_TONE_INLINE float MP_toFloat(int32_t v) { return float(v); }
MP_TONE_INLINE MP_LaneF MP_toFloat(MP_LaneI v) { return __builtin_convertvector(v, MP_LaneF); }
// MP_tableIndex of every lane.
MP_TONE_INLINE int32_t MP_laneIndex(float v) { return MP_tableIndex(v); }
MP_TONE_INLINE MP_LaneI MP_laneIndex(MP_LaneF v)
{
    return MP_toInt(
        MP_select(v >= 65535.f, MP_splat<MP_LaneF>(65535.f), MP_select(v > 0.f, v, MP_splat<MP_LaneF>(0.f))));
}
// MP_clamp(v, 0, 1) of every lane (the lower bound tested first; a NaN stays).
template <class F> MP_TONE_INLINE F MP_laneClamp(F v)
{
    return MP_select(v < 0.f, MP_splat<F>(0.f), MP_select(1.f < v, MP_splat<F>(1.f), v));
}
// table[i] as a float (a uint16 entry converted exactly).
template <class T> MP_TONE_INLINE float MP_gather(const T* table, int32_t i) { return float(table[i]); }
template <class T> MP_TONE_INLINE MP_LaneF MP_gather(const T* table, MP_LaneI i)
{
    MP_LaneF r;
    for (int32_t k = 0; k < MP_TONE_LANES; ++k)
        r[k] = float(table[i[k]]);
    return r;
}
// Channel c of the pixels at p, p + 3, ... as floats (p points at pixel x, channel c).
MP_TONE_INLINE float MP_laneSamples(const uint16_t* p, float) { return float(p[0]); }
MP_TONE_INLINE MP_LaneF MP_laneSamples(const uint16_t* p, MP_LaneF)
{
    MP_LaneF r;
    for (int32_t k = 0; k < MP_TONE_LANES; ++k)
        r[k] = float(p[3 * k]);
    return r;
}

// Floats p[0] (one pixel) or p[0..7] (a stripe), and the same written back.
MP_TONE_INLINE float MP_laneFloats(const float* p, float) { return p[0]; }
MP_TONE_INLINE MP_LaneF MP_laneFloats(const float* p, MP_LaneF)
{
    MP_LaneF r;
    std::memcpy(&r, p, sizeof r);
    return r;
}
MP_TONE_INLINE void MP_laneStoreFloats(float v, float* p) { p[0] = v; }
MP_TONE_INLINE void MP_laneStoreFloats(const MP_LaneF& v, float* p) { std::memcpy(p, &v, sizeof v); }

// The temporary image's pixel as the effect (MP_EffectImageOp), for stripes too.
struct MP_EffectImageLaneOp {
    using Values = TaskParamsV;
    struct Row : MP_EffectImageOp::Row {
        using MP_EffectImageOp::Row::Row;
        template <class F> MP_TONE_INLINE MP_LaneRGB<F> body(int32_t x, const MP_LaneRGB<F>&) const
        {
            const uint16_t* e = pixels + size_t(x) * 3;
            return MP_LaneRGB<F>{MP_laneSamples(e, F{}) * MP_SAMPLE_SCALE, MP_laneSamples(e + 1, F{}) * MP_SAMPLE_SCALE,
                                 MP_laneSamples(e + 2, F{}) * MP_SAMPLE_SCALE};
        }
    };
};

// Raw samples as channels 0..1 (x 1/65535).
template <class F> MP_TONE_INLINE MP_LaneRGB<F> MP_laneUnit(const MP_LaneRGB<F>& s)
{
    return MP_LaneRGB<F>{s.x * MP_SAMPLE_SCALE, s.y * MP_SAMPLE_SCALE, s.z * MP_SAMPLE_SCALE};
}
// trunc(65535 x channel) of every channel, each clamped to 0..1 first when Clamp.
template <bool Clamp, class F> MP_TONE_INLINE MP_LaneRGB<MP_LaneIntOf<F>> MP_laneToSamples(const MP_LaneRGB<F>& e)
{
    if constexpr (Clamp)
        return MP_LaneRGB<MP_LaneIntOf<F>>{MP_toInt(65535.f * MP_laneClamp(e.x)), MP_toInt(65535.f * MP_laneClamp(e.y)),
                                           MP_toInt(65535.f * MP_laneClamp(e.z))};
    else
        return MP_LaneRGB<MP_LaneIntOf<F>>{MP_toInt(65535.f * e.x), MP_toInt(65535.f * e.y), MP_toInt(65535.f * e.z)};
}

// The one-pixel forms of a body: its float3, a pixel's raw samples as floats, and
// a body's 16-bit results written to a pixel.
MP_TONE_INLINE float3 MP_laneToFloat3(const MP_LaneRGB<float>& e) { return float3{e.x, e.y, e.z}; }
MP_TONE_INLINE MP_LaneRGB<float> MP_laneRawSamples(const uint16_t* s)
{
    return MP_LaneRGB<float>{float(s[0]), float(s[1]), float(s[2])};
}
MP_TONE_INLINE void MP_laneStoreSamples(const MP_LaneRGB<int32_t>& r, uint16_t* d)
{
    d[0] = uint16_t(r.x);
    d[1] = uint16_t(r.y);
    d[2] = uint16_t(r.z);
}

// The same for a body written over F: one pixel, or the eight pixels of a stripe,
// whose channels are taken apart and put together again by register shuffles
// (lane by lane, the wide colour denoise ran 12 to 23 % slower on one thread).
static_assert(MP_TONE_LANES == 8, "the shuffles below are written for eight lanes");
using MP_LaneU16 = uint16_t __attribute__((vector_size(sizeof(uint16_t) * MP_TONE_LANES)));
using MP_LaneU16x2 = uint16_t __attribute__((vector_size(2 * sizeof(uint16_t) * MP_TONE_LANES)));
MP_TONE_INLINE MP_LaneRGB<float> MP_laneRawSamples(const uint16_t* s, float) { return MP_laneRawSamples(s); }
MP_TONE_INLINE MP_LaneRGB<MP_LaneF> MP_laneRawSamples(const uint16_t* s, MP_LaneF)
{
    MP_LaneU16x2 lo;
    MP_LaneU16 hi;
    std::memcpy(&lo, s, sizeof lo);
    std::memcpy(&hi, s + 2 * MP_TONE_LANES, sizeof hi);
    const MP_LaneU16x2 h = __builtin_shufflevector(hi, hi, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
    return MP_LaneRGB<MP_LaneF>{
        __builtin_convertvector(__builtin_shufflevector(lo, h, 0, 3, 6, 9, 12, 15, 18, 21), MP_LaneF),
        __builtin_convertvector(__builtin_shufflevector(lo, h, 1, 4, 7, 10, 13, 16, 19, 22), MP_LaneF),
        __builtin_convertvector(__builtin_shufflevector(lo, h, 2, 5, 8, 11, 14, 17, 20, 23), MP_LaneF)};
}
// Each lane's value truncated to 16 bits, as the one-pixel form does.
MP_TONE_INLINE void MP_laneStoreSamples(const MP_LaneRGB<MP_LaneI>& r, uint16_t* d)
{
    const MP_LaneU16x2 xy = __builtin_shufflevector(__builtin_convertvector(r.x, MP_LaneU16),
                                                    __builtin_convertvector(r.y, MP_LaneU16), 0, 1, 2, 3, 4, 5, 6, 7,
                                                    8, 9, 10, 11, 12, 13, 14, 15);
    const MP_LaneU16 z8 = __builtin_convertvector(r.z, MP_LaneU16);
    const MP_LaneU16x2 z = __builtin_shufflevector(z8, z8, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
    const MP_LaneU16x2 first =
        __builtin_shufflevector(xy, z, 0, 8, 16, 1, 9, 17, 2, 10, 18, 3, 11, 19, 4, 12, 20, 5);
    const MP_LaneU16 last = __builtin_shufflevector(xy, z, 13, 21, 6, 14, 22, 7, 15, 23);
    std::memcpy(d, &first, sizeof first);
    std::memcpy(d + 2 * MP_TONE_LANES, &last, sizeof last);
}

// The one-pixel forms of a row whose body<F>(x, c) and reducedBody<F>(x, raw samples)
// are written for both: effect (full worker) and reduced (Reduced worker).
template <class Row> struct MP_LanePixelForms {
    float3 effect(int32_t x, float3 c) const
    {
        return MP_laneToFloat3(self().body(x, MP_LaneRGB<float>{c.x, c.y, c.z}));
    }
    void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
    {
        MP_laneStoreSamples(self().reducedBody(x, MP_laneRawSamples(s)), d);
    }

private:
    const Row& self() const { return static_cast<const Row&>(*this); }
};

namespace MP_toneLanes_detail {

// Whether Op's row has a body for a stripe; without one the stripe calls the
// per-pixel body lane by lane.
template <class Row>
concept HasEffectLanes = requires(const Row& row, MP_LaneRGB<MP_LaneF> c) { row.template body<MP_LaneF>(0, c); };
template <class Row>
concept HasReducedLanes =
    requires(const Row& row, MP_LaneRGB<MP_LaneF> c) { row.template reducedBody<MP_LaneF>(0, c); };

MP_TONE_INLINE void loadStripe(const uint16_t* src, MP_LaneRGB<MP_LaneF>& s)
{
    float r[MP_TONE_LANES], g[MP_TONE_LANES], b[MP_TONE_LANES];
    for (int32_t k = 0; k < MP_TONE_LANES; ++k) {
        r[k] = float(src[3 * k]);
        g[k] = float(src[3 * k + 1]);
        b[k] = float(src[3 * k + 2]);
    }
    std::memcpy(&s.x, r, sizeof r);
    std::memcpy(&s.y, g, sizeof g);
    std::memcpy(&s.z, b, sizeof b);
}
MP_TONE_INLINE void storeStripe(const MP_LaneRGB<MP_LaneI>& c, uint16_t* dst)
{
    uint16_t out[3 * MP_TONE_LANES];
    for (int32_t k = 0; k < MP_TONE_LANES; ++k) {
        out[3 * k] = uint16_t(c.x[k]);
        out[3 * k + 1] = uint16_t(c.y[k]);
        out[3 * k + 2] = uint16_t(c.z[k]);
    }
    std::memcpy(dst, out, sizeof out);
}

// MP_clampUnit of every lane.
MP_TONE_INLINE MP_LaneF clampUnit(MP_LaneF v)
{
    return MP_select(v > 0.f, MP_select(v < 1.f, v, MP_splat<MP_LaneF>(1.f)), MP_splat<MP_LaneF>(0.f));
}
// The 16-bit sample of a channel: the source outside the geometry, the geometry
// blend where it applies, else the blended value.
MP_TONE_INLINE MP_LaneI finishLane(MP_LaneF base, MP_LaneF v, MP_LaneF m, MP_LaneF rest, MP_LaneI blend,
                                   MP_LaneI outside)
{
    const MP_LaneF mixed = base * rest + v * m;
    return MP_toInt(65535.f * MP_select(outside, base, MP_select(blend, mixed, v)));
}

// Full worker on the stripe [x, x + N) of row y: MP_fullWorkerPixel lane by lane.
template <class Op, MP_GeometryBlend Blend>
MP_TONE_INLINE void fullStripe(const typename Op::Row& row, const MP_FullPixelContext& ctx, int32_t x, int32_t y,
                               const uint16_t* src, uint16_t* dst)
{
    constexpr int32_t N = MP_TONE_LANES;
    using F = MP_LaneF;
    // The mask first: its calls would otherwise have to save every lane register.
    F m = MP_splat<F>(1.f);
    bool anyInside = true;
    if (ctx.params->geometry_needed != 0) {
        float mask[N];
        anyInside = false;
        for (int32_t k = 0; k < N; ++k) {
            mask[k] = MP_calcGeometryMethodOpacity(x + k, y, ctx.sizex, ctx.sizey, ctx.geometryrow, ctx.params);
            anyInside = anyInside || mask[k] > 0.f;
        }
        std::memcpy(&m, mask, sizeof m);
    }
    MP_LaneRGB<F> c0;
    loadStripe(src, c0);
    c0 = MP_laneUnit(c0);
    if (!anyInside) {
        // The whole stripe outside the geometry: the source through the float view.
        storeStripe(MP_laneToSamples<false>(c0), dst);
        return;
    }
    MP_LaneRGB<F> e;
    if constexpr (HasEffectLanes<typename Op::Row>) {
        e = row.template body<F>(x, c0);
    } else {
        for (int32_t k = 0; k < N; ++k) {
            const float3 v = row.effect(x + k, float3{c0.x[k], c0.y[k], c0.z[k]});
            e.x[k] = v.x;
            e.y[k] = v.y;
            e.z[k] = v.z;
        }
    }
    if (ctx.layertype > 0) {
        for (int32_t k = 0; k < N; ++k) {
            const float3 c = MP_calcLayerMethodOpacity(ctx.layertype, float3{c0.x[k], c0.y[k], c0.z[k]},
                                                       float3{e.x[k], e.y[k], e.z[k]}, ctx.layeropa);
            e.x[k] = c.x;
            e.y[k] = c.y;
            e.z[k] = c.z;
        }
    } else {
        // MP_calcLayerMethodOpacity without a mode: the opacity mix, then the clamp
        // (a NaN becomes 0).
        const float opacity = ctx.layeropa, rest = 1.f - opacity;
        if (opacity < 1.f)
            e = MP_LaneRGB<F>{e.x * opacity + c0.x * rest, e.y * opacity + c0.y * rest, e.z * opacity + c0.z * rest};
        e = MP_LaneRGB<F>{clampUnit(e.x), clampUnit(e.y), clampUnit(e.z)};
    }
    // The geometry blend where it applies; outside the geometry the source as it came.
    const F rest = 1.f - m;
    const MP_LaneI blend = Blend == MP_GeometryBlend::Always ? MP_splatInt<MP_LaneI>(-1) : (m < 1.f);
    const MP_LaneI outside = (m > 0.f) == 0; // NaN too
    storeStripe(MP_LaneRGB<MP_LaneI>{finishLane(c0.x, e.x, m, rest, blend, outside),
                                     finishLane(c0.y, e.y, m, rest, blend, outside),
                                     finishLane(c0.z, e.z, m, rest, blend, outside)},
                dst);
}

// Reduced worker on the stripe [x, x + N).
template <class Op>
MP_TONE_INLINE void reducedStripe(const typename Op::Row& row, int32_t x, const uint16_t* src, uint16_t* dst)
{
    MP_LaneRGB<MP_LaneF> s;
    loadStripe(src, s);
    storeStripe(row.reducedBody(x, s), dst);
}

// What a stripe task reads once: its values, the two images and where the stripes
// of a row end (0 when they are switched off).
template <class Op> struct LaneTask {
    const typename Op::Values& v;
    const uint16_t* src;
    uint16_t* dst;
    int32_t stripeEnd;
    explicit LaneTask(const TaskFuncParams& t)
        : v(*static_cast<const typename Op::Values*>(t.values)), src(static_cast<const uint16_t*>(v.source)),
          dst(static_cast<uint16_t*>(v.dest)), stripeEnd(MP_toneLanes() ? v.sizex / MP_TONE_LANES * MP_TONE_LANES : 0)
    {
    }
    size_t at(int32_t x, int32_t y) const { return (size_t(y) * size_t(v.sizex) + size_t(x)) * 3; }
};

} // namespace MP_toneLanes_detail

// MP_Task_fullRows in stripes: same Op, same bytes.
template <class Op, MP_GeometryBlend Blend = MP_GeometryBlend::WhenBelowOne>
MP_TONE_INLINE void MP_Task_fullLanes(TaskFuncParams t)
{
    const MP_toneLanes_detail::LaneTask<Op> task(t);
    const MP_FullPixelContext ctx = MP_fullPixelContext(task.v, t.params);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const typename Op::Row row(task.v, *t.params, y);
        int32_t x = 0;
        for (; x < task.stripeEnd; x += MP_TONE_LANES)
            MP_toneLanes_detail::fullStripe<Op, Blend>(row, ctx, x, y, task.src + task.at(x, y),
                                                       task.dst + task.at(x, y));
        for (; x < task.v.sizex; ++x)
            MP_fullWorkerPixel<Blend>(ctx, x, y, task.src + task.at(x, y), task.dst + task.at(x, y),
                                      [&](float3 c0) { return row.effect(x, c0); });
    }
}

// MP_Task_reducedRows in stripes; a row without a lane form (a lookup and nothing
// else gains nothing from stripes) keeps the scalar rows.
template <class Op> MP_TONE_INLINE void MP_Task_reducedLanes(TaskFuncParams t)
{
    if constexpr (!MP_toneLanes_detail::HasReducedLanes<typename Op::Row>) {
        MP_Task_reducedRows<Op>(t);
    } else {
        const MP_toneLanes_detail::LaneTask<Op> task(t);
        for (int32_t y = t.yfrom; y < t.yto; ++y) {
            const typename Op::Row row(task.v, *t.params, y);
            int32_t x = 0;
            for (; x < task.stripeEnd; x += MP_TONE_LANES)
                MP_toneLanes_detail::reducedStripe<Op>(row, x, task.src + task.at(x, y), task.dst + task.at(x, y));
            for (; x < task.v.sizex; ++x)
                row.reduced(x, task.src + task.at(x, y), task.dst + task.at(x, y));
        }
    }
}
