// The tone-mapping operator scheme: local operators that rescale each pixel
// against a range-weighted mean of the luminance around it.
//
// Every operator of the family (mean-based, sigmoid and intensity, gradient,
// Fattal) runs the same driver: radius and loop step, luminance picture,
// spatial weights, 65536-entry tables, then row bands of one of three task
// variants (full with layer and geometry, reduced, and a 3 x 3 size-1 task). Per
// pixel the chain is: tone compression, the operator's formula, damping and dark
// compression, edge protection, the mask spline blend with the source colour,
// and (full task) layer and geometry. An operator writes only its values, its
// tables and its formula; this header holds the rest once, as templates over it.
//
// The window walk is the range-weighted family's (engine/denoise/MP_rangeweighted.h),
// run on four adjacent pixels at once in the interior of a row; every lane adds
// its terms in the scalar walk's order, so the results do not change.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/denoise/MP_rangeweighted.h"

namespace tmo {

using rw::Cols;
using rw::FL;
using rw::IL;

// ---- Curve functions (single precision, per channel) --------------------------
constexpr float kDampBrightness = 0.7f; // MP_TM_DAMPBRIGHTNESS
constexpr float kMakroMul = 1.3f;       // MP_TM_MAKRO_MUL
constexpr float kMikroMul = 5.0f;       // MP_TM_MIKRO_MUL
constexpr float kEpsilon = 0.001f;      // MP_EPSILON

inline float3 mix(float3 a, float3 b, float t)
{
    const float r = 1.f - t;
    return float3{a.x * r + b.x * t, a.y * r + b.y * t, a.z * r + b.z * t};
}
inline float3 scale(float3 c, float f) { return float3{c.x * f, c.y * f, c.z * f}; }
inline float lumOf(float3 c, float lr, float lg, float lb) { return lr * c.x + lg * c.y + lb * c.z; }
inline float clamp01(float v) { return std::min(std::max(v, 0.f), 1.f); }
inline float norm2eps(float3 c) { return c.x * c.x + c.y * c.y + c.z * c.z + kEpsilon; }
// Low 16 bits of trunc(x x 65535): a table index of a value in 0..1.
inline int index16(float x) { return int(x * 65535.f) & 0xffff; }

} // namespace tmo

float3 MP_calcTMtonecompression(float3 c, float L0, float t);
float3 MP_calcTMtonecompressionfromtable(float3 c, float L0, float t);
void MP_calcTMtonecompressionfromtable_Pointer(const float3* c, float3* out, float L0, float t);
float3 MP_calcTMdampbrightness(float3 c0, float3 ce, float lr, float lg, float lb, float l);
float3 MP_calcTMdarkcompression(float3 c0, float3 ce, float L0);
float3 MP_calcTMdampdark(float3 c0, float3 ce, float lr, float lg, float lb, float l, float L0);
void MP_calcTMdampdark_Pointer(const float3* c0, float3* ce, const float* weights, float l, float L0);
float3 MP_calcTMdetail(float3 c, float delta, float d, float m);
float3 MP_calcTMdampdetdark(float3 c0, float3 ce, float lr, float lg, float lb, float l, float delta, float d,
                            float m, float L0);
float3 MP_calcTMedgeprotect(float3 c0, float3 ce, float D, float t, float e, float mu);
// The table form; the index D x t x 65535 is kept within 0..65535 (a deviation
// above 1/t would otherwise wrap round to almost full protection).
float3 MP_calcTMedgeprotect_table(float3 c0, float3 ce, float D, float t);

namespace tmo {

// ---- Values of one run -----------------------------------------------------------
enum class Variant { Full, Reduced, Size1 };
enum class Scale { Gaussian, Flat };

// The rows of an operator's record that the driver and the tables read.
struct Rows {
    int32_t radius, strength, compression, detail, micro, mask, layer, geometry;
};
// The rows of the tone-mapping kernel MP_calcPixel<word>, by its own names.
#define MP_TM_ROWS(word)                                                                                       \
    tmo::Rows{word##Rows::Radius,      word##Rows::Strength, word##Rows::LightCompression,                    \
              word##Rows::MacroDetail, word##Rows::MicroDetail, word##Rows::Mask,                             \
              word##Rows::Layer,       word##Rows::Geometry}

struct Values : rw::Values {
    Rows rows{};             // the operator's rows
    float strength = 0.f;    // strength' of the operator
    float micro = 0.f;       // the micro-detail row, kept but read by no task
    float detail = 0.f;      // the macro-detail row, kept but read by no task
    float compression = 0.f; // the light-compression row
    bool edge = false;       // edge protection on (tmedgeprotectmul >= 0.001)
    bool adaptive = false;   // the colour map holds per-pixel luminance weights
    const uint16_t* colmap = nullptr;
};

// ---- Window sums ----------------------------------------------------------------------
enum : unsigned { kSumL = 1, kSumD = 2, kSumR = 4, kSumV = 8, kSumC = 16 };

inline float signOf(int d) { return d > 0 ? 1.f : (d < 0 ? -1.f : 0.f); }
inline FL signOf(IL d)
{
    const IL one = IL{} + 1;
    return __builtin_convertvector((d > 0) & one, FL) - __builtin_convertvector((d < 0) & one, FL);
}

struct LumOnlyTag {
    static constexpr bool kLumOnly = true;
};
struct ColourTag {};

// The sums of one window: W = sum of w, and by Mask S_L (w x L), S_D (w x |L0 - L|),
// S_R (w x sign(L0 - L) x sqrt table), S_V (w x (L0 - L)) and the colour sums,
// with w = spatial weight x MP_temp_table[|L0 - L|].
template <class F, class I, unsigned Mask>
struct Sums : std::conditional_t<(Mask & kSumC) != 0, ColourTag, LumOnlyTag> {
    I L0{};
    F w{}, l{}, d{}, r{}, v{}, c0{}, c1{}, c2{};
    void operator()(F le, I L1, F R, F G, F B, int, int)
    {
        const I dd = rw::absDiff(L0, L1);
        const F ww = le * rw::lookup(MP_temp_table, dd);
        w += ww;
        if constexpr ((Mask & kSumL) != 0)
            l += ww * rw::toFloat(L1);
        if constexpr ((Mask & kSumD) != 0)
            d += ww * rw::toFloat(dd);
        if constexpr ((Mask & kSumR) != 0)
            r += ww * signOf(L0 - L1) * rw::lookup(MP_temp2_table, dd);
        if constexpr ((Mask & kSumV) != 0)
            v += ww * rw::toFloat(L0 - L1);
        if constexpr ((Mask & kSumC) != 0) {
            c0 += ww * R;
            c1 += ww * G;
            c2 += ww * B;
        }
    }
};

// The scalar sums of one pixel and what the formulas derive from them.
struct Window {
    float W = 0.f, SL = 0.f, SD = 0.f, SR = 0.f, SV = 0.f;
    float SC[3] = {0.f, 0.f, 0.f};
    float e = 0.f; // (1 / W) x (1/65535)
    float lumsum() const { return SL * e; }
    float lumdist() const { return SD * e; }
    float lumdet() const { return SR / W; }
    int mean16() const { return int(SL / W) & 0xffff; }
};
template <class S> Window windowOf(const S& s)
{
    Window w;
    w.W = s.w;
    w.SL = s.l;
    w.SD = s.d;
    w.SR = s.r;
    w.SV = s.v;
    w.SC[0] = s.c0;
    w.SC[1] = s.c1;
    w.SC[2] = s.c2;
    w.e = (1.f / w.W) * MP_SAMPLE_SCALE;
    return w;
}

// The centre of a pixel: its 16-bit luminance L0 (the window's reference) and the
// luminance lum0 in 0..1 that the chain uses.
struct Centre {
    int L0 = 0;
    float lum0 = 0.f;
};

// ---- Operator interface ------------------------------------------------------------------
// struct Op {
//     static constexpr Scale kScale;            spatial weight scale
//     static constexpr Rows kRows;              its record's rows (MP_TM_ROWS(word))
//     static constexpr unsigned kSums;          sums besides W (S_D is added with edge protection)
//     static constexpr unsigned kSize1Sums;     sums of the size-1 task (defaults to kSums)
//     static float strength(const MP_Params&);  strength'
//     static void tables(const Values&, int first, int end);  its table pre-pass
//     static float3 formula(const Values&, float3 c0b, const Centre&, const Window&, Variant);
//     static int maskIndex(const Centre&, Variant);            the mask spline index
// optional:
//     static Centre centre(const Values&, const uint16_t* px, int L, Variant);  (default: L, L/65535)
//     static constexpr float kColourStart;      colour sums' start in the full and reduced tasks
//     static Window size1(const Values&, int L0, const int (&L)[9], const uint16_t* const (&px)[9]);
// };

template <class Op> constexpr unsigned size1Sums()
{
    if constexpr (requires { Op::kSize1Sums; })
        return Op::kSize1Sums;
    else
        return Op::kSums;
}

template <class Op> inline Centre centreOf(const Values& v, const uint16_t* px, int L, Variant var)
{
    if constexpr (requires { Op::centre(v, px, L, var); })
        return Op::centre(v, px, L, var);
    else
        return Centre{L, float(L) * MP_SAMPLE_SCALE};
}

// Chain steps 4 to 7: the colour before the mask spline blend.
template <class Op> inline float3 chain(const Values& v, float3 c0, const Centre& ctr, const Window& w, Variant var)
{
    const float3 c0b = MP_calcTMtonecompressionfromtable(c0, ctr.lum0, v.compression);
    float3 ce = Op::formula(v, c0b, ctr, w, var);
    ce = MP_calcTMdampdark(c0b, ce, v.lumr, v.lumg, v.lumb, kDampBrightness, ctr.lum0);
    if (v.edge)
        ce = MP_calcTMedgeprotect_table(c0b, ce, w.lumdist(), v.strength);
    return ce;
}

// Store of the reduced task: clamped to 0..1, then trunc(65535 x c).
inline uint16_t storeClamped(float c) { return MP_floatToSample(MP_clampUnit(c)); }

inline void copyPixel(const uint16_t* src, uint16_t* dst)
{
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

// Steps 8 to 10 of a full or reduced pixel from its window sums. A window that
// holds no sample (an image narrower than the loop step) keeps the pixel's colour.
template <class Op, Variant V, class S>
inline void finishPixel(const Values& v, const MP_FullPixelContext& ctx, int x, int y, const Centre& ctr, const S& s,
                        const uint16_t* src, uint16_t* dst)
{
    if (!(s.w > 0.f)) {
        copyPixel(src, dst);
        return;
    }
    const Window w = windowOf(s);
    if constexpr (V == Variant::Full) {
        MP_fullWorkerPixel(ctx, x, y, src, dst, [&](float3 c0) {
            const float3 ce = chain<Op>(v, c0, ctr, w, V);
            return mix(c0, ce, MP_temp3_table[Op::maskIndex(ctr, V)]);
        });
    } else {
        const float3 c0 = MP_pixelToFloat(src);
        const float3 ce = chain<Op>(v, c0, ctr, w, V);
        const float3 c = mix(c0, ce, MP_temp3_table[Op::maskIndex(ctr, V)]);
        dst[0] = storeClamped(c.x);
        dst[1] = storeClamped(c.y);
        dst[2] = storeClamped(c.z);
    }
}

template <class Op, class S> inline void startColourSums(S& s)
{
    if constexpr (requires { Op::kColourStart; }) {
        s.c0 += Op::kColourStart;
        s.c1 += Op::kColourStart;
        s.c2 += Op::kColourStart;
    }
}

// One row's full or reduced pixels in [x0, x1) with columns mode M; in the free
// interior four pixels share one walk.
template <class Op, Variant V, unsigned Mask, Cols M>
void rowRange(const Values& v, const MP_FullPixelContext& ctx, int x0, int x1, int y)
{
    using Scalar = Sums<float, int, Mask>;
    const size_t rowBase = size_t(y) * size_t(v.W);
    int x = x0;
    if constexpr (M == Cols::Free) {
        using Lanes = Sums<FL, IL, Mask>;
        for (; x + rw::kLaneCount <= x1; x += rw::kLaneCount) {
            Lanes lanes;
            Centre ctr[rw::kLaneCount];
            for (int k = 0; k < rw::kLaneCount; ++k) {
                const size_t at = rowBase + size_t(x + k);
                ctr[k] = centreOf<Op>(v, v.base + at * 3, v.lum[at], V);
                lanes.L0[k] = ctr[k].L0;
            }
            startColourSums<Op>(lanes);
            rw::walkLanes(v, x, y, lanes);
            for (int k = 0; k < rw::kLaneCount; ++k) {
                Scalar s;
                s.L0 = lanes.L0[k];
                s.w = lanes.w[k];
                s.l = lanes.l[k];
                s.d = lanes.d[k];
                s.r = lanes.r[k];
                s.v = lanes.v[k];
                s.c0 = lanes.c0[k];
                s.c1 = lanes.c1[k];
                s.c2 = lanes.c2[k];
                const size_t at = (rowBase + size_t(x + k)) * 3;
                finishPixel<Op, V>(v, ctx, x + k, y, ctr[k], s, v.base + at, v.out + at);
            }
        }
    }
    for (; x < x1; ++x) {
        const size_t at = rowBase + size_t(x);
        const Centre ctr = centreOf<Op>(v, v.base + at * 3, v.lum[at], V);
        Scalar s;
        s.L0 = ctr.L0;
        startColourSums<Op>(s);
        rw::walk<M>(v, x, y, s);
        finishPixel<Op, V>(v, ctx, x, y, ctr, s, v.base + at * 3, v.out + at * 3);
    }
}

template <class Op, Variant V, unsigned Mask> void bandRows(const TaskFuncParams& t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    const MP_RowStretches st = MP_splitRowStretches(v.W, v.hwMax);
    for (int y = t.yfrom; y < t.yto; ++y) {
        if (v.pano) {
            rowRange<Op, V, Mask, Cols::Wrap>(v, ctx, 0, v.W, y);
        } else {
            rowRange<Op, V, Mask, Cols::Clip>(v, ctx, 0, st.leftEnd, y);
            rowRange<Op, V, Mask, Cols::Free>(v, ctx, st.midBegin, st.midEnd, y);
            rowRange<Op, V, Mask, Cols::Clip>(v, ctx, st.rightBegin, v.W, y);
        }
    }
}

// The 3 x 3 neighbourhood of the size-1 task: rows clamped; border columns
// clamped, or wrapped in panorama mode.
struct Ring {
    int L[9];
    const uint16_t* px[9];
};
Ring ringAt(const Values& v, int x, int y);

// Generic size-1 sums: the centre weighted localexp(0, 0) x MP_temp_table[0], edge
// neighbours localexp(0, -1), corners localexp(-1, -1), each times MP_temp_table[d],
// added row by row as the window walk does.
template <unsigned Mask> Sums<float, int, Mask> ring3Sums(int L0, const Ring& r, const float (&spatial)[3])
{
    Sums<float, int, Mask> s;
    s.L0 = L0;
    for (int k = 0; k < 9; ++k) {
        const int kind = (k == 4) ? 0 : ((k % 2) ? 1 : 2); // centre, edge, corner
        const uint16_t* p = r.px[k];
        s(spatial[kind], r.L[k], float(p[0]), float(p[1]), float(p[2]), 0, 0);
    }
    return s;
}

template <class Op, unsigned Mask> void size1Rows(const TaskFuncParams& t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    const float spatial[3] = {MP_localexpAt(0, 0), MP_localexpAt(-1, 0), MP_localexpAt(-1, -1)};
    for (int y = t.yfrom; y < t.yto; ++y) {
        for (int x = 0; x < v.W; ++x) {
            const size_t at = size_t(y) * size_t(v.W) + size_t(x);
            const uint16_t* src = v.base + at * 3;
            uint16_t* dst = v.out + at * 3;
            const Centre ctr = centreOf<Op>(v, src, v.lum[at], Variant::Size1);
            const Ring ring = ringAt(v, x, y);
            Window w;
            if constexpr (requires { Op::size1(v, ctr.L0, ring); }) {
                w = Op::size1(v, ctr.L0, ring);
            } else {
                w = windowOf(ring3Sums<Mask>(ctr.L0, ring, spatial));
            }
            if (!(w.W > 0.f)) {
                copyPixel(src, dst);
                continue;
            }
            const float3 c0 = MP_pixelToFloat(src);
            const float3 ce = chain<Op>(v, c0, ctr, w, Variant::Size1);
            const float vp = 65535.f * MP_temp3_table[Op::maskIndex(ctr, Variant::Size1)];
            const float rest = 65535.f - vp;
            dst[0] = rw::store16(rest * c0.x + vp * ce.x);
            dst[1] = rw::store16(rest * c0.y + vp * ce.y);
            dst[2] = rw::store16(rest * c0.z + vp * ce.z);
        }
    }
}

// ---- The task variants of an operator ------------------------------------------------------
template <class Op, Variant V, bool Edge> void bandTask(TaskFuncParams t)
{
    constexpr unsigned mask = (V == Variant::Size1 ? size1Sums<Op>() : Op::kSums) | (Edge ? kSumD : 0u);
    if constexpr (V == Variant::Size1)
        size1Rows<Op, mask>(t);
    else
        bandRows<Op, V, mask>(t);
}

template <class Op> MP_TaskFunc bandTaskFor(Variant var, bool edge)
{
    switch (var) {
    case Variant::Full:
        return edge ? &bandTask<Op, Variant::Full, true> : &bandTask<Op, Variant::Full, false>;
    case Variant::Reduced:
        return edge ? &bandTask<Op, Variant::Reduced, true> : &bandTask<Op, Variant::Reduced, false>;
    default:
        return edge ? &bandTask<Op, Variant::Size1, true> : &bandTask<Op, Variant::Size1, false>;
    }
}

// ---- Table pre-pass ----------------------------------------------------------------------------
// The scheme's tables over [first, end): range weights, roots, mask spline.
void schemeTables(const Values& v, int first, int end, bool roots = true);
template <class Op> void tableTask(TaskFuncParams t)
{
    Op::tables(*static_cast<const Values*>(t.values), t.yfrom, t.yto);
}

// ---- Driver ---------------------------------------------------------------------------------------
// Where a driver keeps its luminance picture and its output.
enum class Buffers {
    ScratchLum,    // luminance picture in the engine's scratch buffer, tasks write the destination
    OwnLum,        // luminance picture of its own, tasks write the destination
    ScratchOutput, // tasks write the scratch buffer (copied at the end), own luminance picture
};

// The run facts of one operator.
struct Plan {
    Scale scale;
    Rows rows;
    Buffers buffers;
    float strength;
    MP_TaskFunc tables;
    MP_TaskFunc full[2], reduced[2], size1[2]; // without / with edge protection
    bool progress = true; // a progress message after every band
};

template <class Op> Plan planOf(Buffers buffers, const MP_Params& p)
{
    Plan plan;
    plan.scale = Op::kScale;
    plan.rows = Op::kRows;
    plan.buffers = buffers;
    plan.strength = Op::strength(p);
    plan.tables = &tableTask<Op>;
    for (int e = 0; e < 2; ++e) {
        plan.full[e] = bandTaskFor<Op>(Variant::Full, e != 0);
        plan.reduced[e] = bandTaskFor<Op>(Variant::Reduced, e != 0);
        plan.size1[e] = bandTaskFor<Op>(Variant::Size1, e != 0);
    }
    return plan;
}

// Caller-owned buffers of an iteration step (both non-null), or none.
struct StepBuffers {
    uint16_t* lum = nullptr;
    uint16_t* colmap = nullptr;
};

// The driver of the scheme. Returns MP_SUCCESS, MP_OUTOFMEMORY with the
// destination untouched, or MP_ZEROPOINTER for a null argument.
int32_t runDriver(const Plan& plan, int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize,
                  uint32_t dstPixelSize, MP_Params* params, const StepBuffers* step = nullptr);

template <class Op>
int32_t runOperator(int32_t W, int32_t H, float* source, float* dest, uint32_t sbpp, uint32_t dbpp, MP_Params* params,
                    Buffers buffers = Buffers::ScratchLum)
{
    if (params == nullptr)
        return MP_ZEROPOINTER;
    return runDriver(planOf<Op>(buffers, *params), W, H, source, dest, sbpp, dbpp, params);
}

// The task variant of a run (after the geometry is prepared): full when a layer
// mode, an opacity below 100 % or geometry is set; else size-1 at radius 1; else reduced.
Variant variantFor(const MP_Params& p, const Rows& rows, int K);

// Radius r and loop step of a run (r0 from the radius row, the preview scale and
// the calculation quality), and the spatial weight scale k.
rw::RunSize runSizeOf(const MP_Params& p, int32_t radiusRow, Scale scale);

} // namespace tmo

// Shared pre-passes of the family (on the task pool; they return when done).
void MP_calcPixelTMlumpic(int32_t width, int32_t height, const uint16_t* source, uint16_t* lum,
                          const uint16_t* colmap, MP_Params* params);
void MP_Task_calcPixelTMlumtab(TaskFuncParams t);
void MP_calcPixelTMkernelexptable(int32_t r, float k, const MP_Params* params);
