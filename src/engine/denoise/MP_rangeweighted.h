// The range-weighted denoise family: neighbourhood filters of one shape.
//
// For every pixel a worker visits a window of neighbours: the rows -K..K around
// the pixel in steps of c, each row with its own half-width from the superquadric
// width table lx. Every visited neighbour carries a spatial weight (a Gaussian of
// its offset, read from localexp) and, in most members, a range weight read from
// a lookup table at the luminance difference to the centre. A member (colour
// clouds, banding, colour, flatten, detail recovery, sky, variance) supplies only
// its run values, its curve tables and its per-pixel arithmetic; the window walk,
// the three worker forms (full, reduced, split), the pre-passes and the host
// sequence are written once here as templates over the member.
//
// A member Op provides:
//   static constexpr int kGeometryRow, kLayerRow;
//   static constexpr Step kStep;            how c is chosen
//   static constexpr Layout kLayout;        where luminance, output and main pass live
//   static constexpr Pass kOrder[3];        pre-pass order (kNone ends it early)
//   static constexpr bool kLanes;           its sums may run on 4 pixels at once
//   template <class F, class I> struct Sums; its window sums over scalar (float,
//                                           int) or lane (FL, IL) values
//   static int radius(const MP_Params&);    K before the step rounding
//   static void setup(Values&, const MP_Params&);          its own run values
//   static void tables(const Values&, int first, int end); its curve tables
//   template <Cols M> static void full(const Values&, int x, int y, const float* c0, float* e);
//   static int reducedL0(const Values&, int x, int y, const uint16_t* px);
//                                           (LumPictureL0 gives the usual one)
//   static void reduced(const Values&, const Sums<float, int>&, const uint16_t* px, uint16_t* out);
// and optionally:
//   static float weightNorm(int K);         its own distance-weight normalisation
//   template <Cols M> static void reducedAt(const Values&, int x, int y,
//       const Sums<float, int>&, const uint16_t* px, uint16_t* out);
//                                           reduced() with the pixel's place (a
//                                           second walk around another centre)
// full() returns the new colour in 0..1 for a pixel c0 (already normalised);
// reduced() turns the window sums of the pixel px (centre luminance from
// reducedL0) into the member's 16-bit result.
//
// The task bodies, by their roles in a member Op: tableTask<Op> is the curve-table
// pass (MP_TaskPre1_calcPixel<Op>), lumTask the luminance pass (MP_TaskPre2_...),
// MP_fillLocalexp the spatial-weight pass (MP_TaskPre3_...), fullTask<Op> the
// full worker (MP_Task_calcPixel<Op>), splitTask<Op> the split worker
// (MP_Task_calcPixel<Op>Reduced_split) and reducedTask<Op> the plain reduced
// worker (MP_Task_calcPixel<Op>Reduced).
//
// Speed without changing results: in the interior of a row the reduced form runs
// the sums of 4 adjacent pixels side by side (one lane each). Every lane adds the
// same terms in the same order as the scalar walk, so the results are identical.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

namespace rw {

// 65537 x 2^-32: a 16-bit value v becomes v x kNorm in 0..1.
constexpr float kNorm = MP_SAMPLE_SCALE;
static_assert(kNorm == 65537.0f / 4294967296.0f, "normalisation factor");

// How a window row's columns are reached: clipped to the image, wrapped around
// (panorama), or taken as they are (interior of the split worker).
enum class Cols { Clip, Wrap, Free };
// The sampling step: the engine's loop step, a fixed 4 (falling back to 1 with a
// 3 x 3 window), or always 1.
enum class Step { Loop, Four, One };
enum class Pass { None, Luminance, Spatial, Curves };

// Lane types: 4 adjacent pixels side by side, one SSE register per value.
constexpr int kLaneCount = 4;
typedef float FL __attribute__((vector_size(16)));
typedef int32_t IL __attribute__((vector_size(16)));

// The operations a member's sums use, for scalars and for lanes.
inline float lookup(const float* table, int i) { return table[i]; }
inline FL lookup(const float* table, IL i)
{
    FL r;
    for (int k = 0; k < kLaneCount; ++k)
        r[k] = table[i[k]];
    return r;
}
inline int absDiff(int a, int b) { return a > b ? a - b : b - a; }
inline IL absDiff(IL a, IL b) { return a > b ? a - b : b - a; }
inline float toFloat(int v) { return float(v); }
inline FL toFloat(IL v) { return __builtin_convertvector(v, FL); }

// Window sums: the centre luminance and N float sums, all starting at 0.
template <class F, class I, int N> struct SumsBase {
    I L0{};
    F s[N]{};
};
// One lane of lane sums as scalar sums.
template <class Scalar, class Lanes> Scalar laneOf(const Lanes& l, int k)
{
    Scalar r;
    r.L0 = l.L0[k];
    for (size_t j = 0; j < sizeof(r.s) / sizeof(r.s[0]); ++j)
        r.s[j] = l.s[j][k];
    return r;
}

// Weight sum and the weighted colour sums of a window whose range weight is
// MP_temp4_table at the luminance difference (colour denoise, focus, channel smoothing).
template <class F, class I> struct RangeColourSums : SumsBase<F, I, 4> {
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        const F w = le * lookup(MP_temp4_table, 65536 - this->L0 + L1);
        this->s[0] += w;
        this->s[1] += R1 * w;
        this->s[2] += G1 * w;
        this->s[3] += B1 * w;
    }
};

// The sums of the edge-preserving members (sky, image, colour smoothing): weight,
// weighted range-table value of MP_temp_table (the edge measure) and the weighted
// colour sums, every tap weighted by its spatial weight times MP_temp4_table.
template <class F, class I> struct EdgeSums : SumsBase<F, I, 5> {
    void operator()(F le, I L1, F R1, F G1, F B1, int, int)
    {
        const I j = 65536 - this->L0 + L1;
        const F w = le * lookup(MP_temp4_table, j);
        this->s[0] += w;
        this->s[1] += w * lookup(MP_temp_table, j);
        this->s[2] += R1 * w;
        this->s[3] += G1 * w;
        this->s[4] += B1 * w;
    }
};

// Where a member keeps its buffers and how it cuts its main pass.
struct Layout {
    bool outputBuffer = true;   // workers write the scratch buffer, copied at the end; else the destination
    bool lumOfDest = false;     // luminance picture of the destination (detail recovery)
    bool columnStrips = false;  // main pass: bands cut into column strips (colour denoise)
    int progressEvery = 1;      // progress message after every n-th band
};

// Radius, step and distance-weight normalisation of a run.
struct RunSize {
    int K = 1;
    int c = 1;
    float t = 32767.5f;
};
// K is the member's radius before rounding; the loop step needs the parameters.
RunSize runSize(int K, Step step, const MP_Params& params);
// trunc(v) for a radius product; NaN and negative give 0, huge values stay finite.
int truncRadius(float v);
// K of a radius slider: 500 x its value x the preview scale x the calculation quality.
inline int sliderRadius(const MP_Params& p, int row)
{
    return truncRadius(500.f * MP_value(p, row) * p.previewscalingfactor * p.unit_kernel_multiplier);
}

// The values record all tasks of a run share.
struct Values : MP_HostValues {
    int W = 0, H = 0, K = 1, c = 1;
    bool pano = false;                // panorama: columns wrap around
    const uint16_t* src = nullptr;    // neighbours' colours
    const uint16_t* base = nullptr;   // the pixel's own colour (source; recovery: the current image)
    const uint16_t* aux = nullptr;    // recovery: the unprocessed image
    uint16_t* out = nullptr;          // where the workers write
    const uint16_t* lumSrc = nullptr; // image the luminance pass reads
    uint16_t* lum = nullptr;          // luminance picture
    const uint16_t* colmap = nullptr; // per-pixel luminance weights (bloom, adaptive mode)
    const MP_WrapTable* wrap = nullptr;
    int hwMax = 0;                    // at least every walked row's half-width
    int64_t maxSamples = 0;           // at least the samples of any window
    int16_t hw[MP_KERNEL_TABLE_SIZE] = {}; // half-width of window row ky at ky + 500, at most 501
    MP_Params* params = nullptr;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
    float s = 0.f, e = 0.f;           // the member's strength and exponent
    float3 dir{0.f, 0.f, 0.f};        // sky direction; light direction (light tuner)
    float3 tint{0.f, 0.f, 0.f};       // colour gains (photo reflector)

    int wrapCol(int col) const { return (*wrap)(col); }
};

// 16-bit luminance index of a 0..1 luminance, kept inside the tables.
inline int lumIndex(float Lf)
{
    const float v = 65535.f * Lf;
    return v >= 65535.f ? 65535 : (v > 0.f ? int(v) : 0);
}
// 16-bit store of a 16-bit-unit value: above 65535 stored as 65535, else truncated.
inline uint16_t store16(float v) { return v >= 65535.f ? 65535 : (v > 0.f ? uint16_t(v) : 0); }
// 16-bit store of a 0..1 value.
inline uint16_t storeUnit(float v) { return store16(65535.f * v); }

// The centre luminance of most members: the luminance picture at (x, y). A member
// derives from this to take it as its reducedL0.
struct LumPictureL0 {
    static int reducedL0(const Values& v, int x, int y, const uint16_t*)
    {
        return v.lum[size_t(y) * size_t(v.W) + size_t(x)];
    }
};

// A two-sided range table holds f(i/65535) at 65536 + i and at 65535 - i, read at
// 65536 + L1 - L0: a neighbour darker by d >= 1 levels reads f((d - 1)/65535).
inline void setTwoSided(float* table, int i, float value)
{
    table[65536 + i] = value;
    table[65535 - i] = value;
}

// First and last row offset of the window of a pixel on row y: rows above the
// image are skipped on the step grid (in panorama mode from row 0 on), rows below
// it are cut.
inline int firstWindowRow(const Values& v, int y)
{
    const int K = v.K, c = v.c;
    return v.pano ? std::max(-K, -y) : (y >= K ? -K : -K + (K - y + c - 1) / c * c);
}
inline int lastWindowRow(const Values& v, int y) { return std::min(v.K, v.H - 1 - y); }

// An accumulator that declares kLumOnly reads the luminance picture alone: its
// colour arguments are 0 and the colours are never read (its members may write
// their output in place, over the very colours another task would read).
template <class Acc> constexpr bool lumOnly = requires { Acc::kLumOnly; };
template <class Acc>
inline void visitNeighbour(Acc& acc, float le, const uint16_t* lrow, const uint16_t* crow, int col, int kx, int ky)
{
    if constexpr (lumOnly<Acc>) {
        acc(le, int(lrow[col]), 0.f, 0.f, 0.f, kx, ky);
    } else {
        const uint16_t* c3 = crow + 3 * col;
        acc(le, int(lrow[col]), float(c3[0]), float(c3[1]), float(c3[2]), kx, ky);
    }
}

// Spatial weight of the tap (kx, ky). localexp holds column offsets up to 500; the
// widest row of a radius-500 kernel reaches 501 (even half-widths are raised to odd
// ones), which takes the formula the table is filled with. Only such rows are Wide.
template <bool Wide> inline float spatialWeight(const Values& v, const float* erow, int kx, int ky)
{
    if constexpr (Wide) {
        if (kx > MP_MAX_KERNEL_HEIGHT || kx < -MP_MAX_KERNEL_HEIGHT) {
            const float f = float(kx * kx + ky * ky) * v.weightnorm;
            return MP_exp_table[f < 65535.f ? int(f) : 65535];
        }
    }
    return erow[kx];
}

// One window row ky of pixel (x, y), its columns left to right.
template <Cols M, bool Wide, class Acc> inline void walkRow(const Values& v, int x, int y, int ky, int hw, Acc& acc)
{
    const int c = v.c, W = v.W;
    const size_t row = size_t(y + ky) * size_t(W);
    const uint16_t* lrow = v.lum + row;
    const uint16_t* crow = v.src + row * 3;
    const float* erow = localexp + (ky + 500) * MP_LOCALEXP_SIZE + 500;
    if constexpr (M == Cols::Wrap) {
        for (int kx = -hw; kx <= hw; kx += c) {
            const int col = v.wrapCol(x + kx);
            visitNeighbour(acc, spatialWeight<Wide>(v, erow, kx, ky), lrow, crow, col, kx, ky);
        }
    } else {
        int kx = -hw, kxEnd = hw;
        if constexpr (M == Cols::Clip) {
            if (x < hw)
                kx = -hw + (hw - x + c - 1) / c * c;
            kxEnd = std::min(hw, W - 1 - x);
        }
        for (; kx <= kxEnd; kx += c)
            visitNeighbour(acc, spatialWeight<Wide>(v, erow, kx, ky), lrow, crow, x + kx, kx, ky);
    }
}

// The window walk of pixel (x, y): calls acc(spatial weight, L1, R1, G1, B1, kx, ky)
// for every visited neighbour, rows top to bottom, columns left to right.
template <Cols M, class Acc> inline void walk(const Values& v, int x, int y, Acc& acc)
{
    const int kyEnd = lastWindowRow(v, y);
    for (int ky = firstWindowRow(v, y); ky <= kyEnd; ky += v.c) {
        const int hw = v.hw[ky + 500];
        if (hw > MP_MAX_KERNEL_HEIGHT)
            walkRow<M, true>(v, x, y, ky, hw, acc);
        else
            walkRow<M, false>(v, x, y, ky, hw, acc);
    }
}

// Luminances and colours of 4 adjacent pixels: 4 + 12 contiguous samples,
// the colours split into their channels.
inline void loadLanes(const uint16_t* l, const uint16_t* c, IL& L1, FL& R, FL& G, FL& B)
{
    typedef uint16_t U4 __attribute__((vector_size(8)));
    U4 lu, c0, c1, c2;
    std::memcpy(&lu, l, sizeof lu);
    std::memcpy(&c0, c, sizeof c0);
    std::memcpy(&c1, c + 4, sizeof c1);
    std::memcpy(&c2, c + 8, sizeof c2);
    L1 = __builtin_convertvector(lu, IL);
    const FL a = __builtin_convertvector(c0, FL), b = __builtin_convertvector(c1, FL),
             d = __builtin_convertvector(c2, FL);
    // a = r0 g0 b0 r1, b = g1 b1 r2 g2, d = b2 r3 g3 b3
    // Lane i of a two-operand shuffle picks lane i of (first, second) concatenated;
    // GCC and Clang both know __builtin_shufflevector with constant lanes.
    R = __builtin_shufflevector(__builtin_shufflevector(a, b, 0, 3, 6, 7), d, 0, 1, 2, 5);
    G = __builtin_shufflevector(__builtin_shufflevector(a, b, 1, 4, 7, 0), d, 0, 1, 2, 6);
    B = __builtin_shufflevector(__builtin_shufflevector(a, b, 2, 5, 0, 0), d, 0, 1, 4, 7);
}

// One window row ky of the 4 pixels x..x+3 (the row's interior: no clipping).
template <bool Wide, class Acc> inline void walkLanesRow(const Values& v, int x, int y, int ky, int hw, Acc& acc)
{
    const int c = v.c;
    const size_t row = size_t(y + ky) * size_t(v.W);
    const uint16_t* lrow = v.lum + row + x;
    const uint16_t* crow = v.src + (row + size_t(x)) * 3;
    const float* erow = localexp + (ky + 500) * MP_LOCALEXP_SIZE + 500;
    for (int kx = -hw; kx <= hw; kx += c) {
        IL L1;
        FL R{}, G{}, B{};
        if constexpr (lumOnly<Acc>) {
            typedef uint16_t U4 __attribute__((vector_size(8)));
            U4 lu;
            std::memcpy(&lu, lrow + kx, sizeof lu);
            L1 = __builtin_convertvector(lu, IL);
        } else {
            loadLanes(lrow + kx, crow + 3 * kx, L1, R, G, B);
        }
        const FL le = FL{} + spatialWeight<Wide>(v, erow, kx, ky);
        acc(le, L1, R, G, B, kx, ky);
    }
}

// The same walk for the 4 pixels x..x+3 of a row's interior (no clipping): every
// lane visits the offsets of its own window in the scalar walk's order.
template <class Acc> inline void walkLanes(const Values& v, int x, int y, Acc& acc)
{
    const int kyEnd = lastWindowRow(v, y);
    for (int ky = firstWindowRow(v, y); ky <= kyEnd; ky += v.c) {
        const int hw = v.hw[ky + 500];
        if (hw > MP_MAX_KERNEL_HEIGHT)
            walkLanesRow<true>(v, x, y, ky, hw, acc);
        else
            walkLanesRow<false>(v, x, y, ky, hw, acc);
    }
}

// ---- Worker forms --------------------------------------------------------------

inline const Values& valuesOf(const TaskFuncParams& t) { return *static_cast<const Values*>(t.values); }

// Full worker over a rectangle: geometry opacity, the member's colour, layer
// blend, geometry blend, 16-bit store (the framework's pixel order).
template <class Op, Cols M> void fullRows(const Values& v, const MP_Params* params, int x0, int x1, int y0, int y1)
{
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, params);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t at = (size_t(y) * size_t(v.W) + size_t(x)) * 3;
            MP_fullWorkerPixel(ctx, x, y, v.base + at, v.out + at, [&](float3 c) {
                const float c0[3] = {c.x, c.y, c.z};
                float e[3];
                Op::template full<M>(v, x, y, c0, e);
                return float3{e[0], e[1], e[2]};
            });
        }
    }
}

// The member's reduced arithmetic for pixel (x, y) from its window sums; a member
// that walks its window a second time (around a centre its sums give) takes the
// pixel's place and column mode through reducedAt.
template <class Op, Cols M, class S>
inline void finishReduced(const Values& v, int x, int y, const S& s, const uint16_t* px, uint16_t* out)
{
    if constexpr (requires { Op::template reducedAt<M>(v, x, y, s, px, out); })
        Op::template reducedAt<M>(v, x, y, s, px, out);
    else
        Op::reduced(v, s, px, out);
}

template <class Op, Cols M> inline void reducedPixel(const Values& v, int x, int y)
{
    const size_t at = (size_t(y) * size_t(v.W) + size_t(x)) * 3;
    typename Op::template Sums<float, int> s;
    s.L0 = Op::reducedL0(v, x, y, v.base + at);
    if constexpr (requires { s.centre(v.base + at, 0); })
        s.centre(v.base + at, 0);
    walk<M>(v, x, y, s);
    finishReduced<Op, M>(v, x, y, s, v.base + at, v.out + at);
}

template <class Op, Cols M> void reducedRange(const Values& v, int x0, int x1, int y)
{
    int x = x0;
    if constexpr (M == Cols::Free && Op::kLanes) {
        using Scalar = typename Op::template Sums<float, int>;
        using Lanes = typename Op::template Sums<FL, IL>;
        bool fits = true;
        if constexpr (requires { Op::lanesFit(v); })
            fits = Op::lanesFit(v);
        for (; fits && x + kLaneCount <= x1; x += kLaneCount) {
            const size_t at = (size_t(y) * size_t(v.W) + size_t(x)) * 3;
            Lanes lanes;
            for (int k = 0; k < kLaneCount; ++k) {
                lanes.L0[k] = Op::reducedL0(v, x + k, y, v.base + at + 3 * k);
                if constexpr (requires { lanes.centre(v.base + at, k); })
                    lanes.centre(v.base + at + 3 * k, k);
            }
            walkLanes(v, x, y, lanes);
            for (int k = 0; k < kLaneCount; ++k) {
                Scalar s;
                if constexpr (requires { Op::lane(lanes, k); })
                    s = Op::lane(lanes, k);
                else
                    s = laneOf<Scalar>(lanes, k);
                finishReduced<Op, M>(v, x + k, y, s, v.base + at + 3 * k, v.out + at + 3 * k);
            }
        }
    }
    for (; x < x1; ++x)
        reducedPixel<Op, M>(v, x, y);
}

template <class Op> void fullTask(TaskFuncParams t)
{
    const Values& v = valuesOf(t);
    if (v.pano)
        fullRows<Op, Cols::Wrap>(v, t.params, t.xfrom, t.xto, t.yfrom, t.yto);
    else
        fullRows<Op, Cols::Clip>(v, t.params, t.xfrom, t.xto, t.yfrom, t.yto);
}

// Reduced worker: the member's reduced arithmetic with clipping or wrapping
// everywhere.
template <class Op> void reducedTask(TaskFuncParams t)
{
    const Values& v = valuesOf(t);
    for (int y = t.yfrom; y < t.yto; ++y) {
        if (v.pano)
            reducedRange<Op, Cols::Wrap>(v, t.xfrom, t.xto, y);
        else
            reducedRange<Op, Cols::Clip>(v, t.xfrom, t.xto, y);
    }
}

// Split worker: the same arithmetic with each row in three stretches, the
// middle one (every window row inside the image row) without clipping. The
// members whose reduced form is the plain worker run it too: the stretches
// change nothing in the results, only in the speed.
template <class Op> void splitTask(TaskFuncParams t)
{
    const Values& v = valuesOf(t);
    const MP_RowStretches st = MP_splitRowStretches(v.W, v.hwMax);
    // The task's columns [xfrom, xto) cut into the three stretches.
    auto lo = [&](int a) { return std::clamp(a, t.xfrom, std::max(t.xfrom, t.xto)); };
    for (int y = t.yfrom; y < t.yto; ++y) {
        if (v.pano) {
            reducedRange<Op, Cols::Wrap>(v, lo(0), lo(st.leftEnd), y);
            reducedRange<Op, Cols::Free>(v, lo(st.midBegin), lo(st.midEnd), y);
            reducedRange<Op, Cols::Wrap>(v, lo(st.rightBegin), lo(v.W), y);
        } else {
            reducedRange<Op, Cols::Clip>(v, lo(0), lo(st.leftEnd), y);
            reducedRange<Op, Cols::Free>(v, lo(st.midBegin), lo(st.midEnd), y);
            reducedRange<Op, Cols::Clip>(v, lo(st.rightBegin), lo(v.W), y);
        }
    }
}

// ---- Pre-passes ------------------------------------------------------------------

// Luminance pass: 14-bit fixed-point luminance of the rows [yfrom, yto).
void lumTask(TaskFuncParams t);
template <class Op> void tableTask(TaskFuncParams t) { Op::tables(valuesOf(t), t.yfrom, t.yto); }

// ---- Host ----------------------------------------------------------------------

// The task bodies and the fixed facts of a member, for the shared host.
struct Member {
    int geometryRow, layerRow;
    Step step;
    Layout layout;
    Pass order[3];
    MP_TaskFunc table, full, reduced, plain;
    float (*weightNorm)(int K) = nullptr; // distance-weight normalisation; nullptr: MP_weightNorm
    MP_TaskFunc lum = nullptr;            // the member's own luminance pass; nullptr: lumTask
};

// The panorama column table of a run of width W while panorama mode is on (else
// none); false when it cannot be had.
bool makeWrapTable(int W, std::unique_ptr<MP_WrapTable>& wrap);
// The members every run of the walker fills alike: sizes, radius and step, layer
// combo, geometry row, window shape, panorama table (none: no panorama), parameters
// and luminance weights. The caller adds its buffers.
void setRunValues(Values& v, const RunSize& rs, int W, int H, int layerRow, int geometryRow,
                  const MP_WrapTable* wrap, MP_Params* params);

// The host sequence shared by the family. radiusK is the member's K before the
// step rounding; setup fills the member's own values after the common ones.
// extra, when given, is stored in Values::colmap before setup runs.
int runHost(const Member& m, int K, void (*setup)(Values&, const MP_Params&), int W, int H,
            const uint16_t* source, uint16_t* dest, MP_Params* params, const uint16_t* extra = nullptr);

template <class Op> constexpr float (*weightNormOf())(int)
{
    if constexpr (requires { Op::weightNorm(1); })
        return &Op::weightNorm;
    else
        return nullptr;
}

template <class Op> constexpr MP_TaskFunc lumTaskOf()
{
    if constexpr (requires { Op::lumTask(TaskFuncParams{}); })
        return &Op::lumTask;
    else
        return nullptr;
}

template <class Op> int host(int W, int H, float* source, float* dest, MP_Params* params,
                             const uint16_t* extra = nullptr)
{
    static constexpr Member m{Op::kGeometryRow, Op::kLayerRow, Op::kStep, Op::kLayout,
                              {Op::kOrder[0], Op::kOrder[1], Op::kOrder[2]},
                              &tableTask<Op>, &fullTask<Op>,
                              &splitTask<Op>, &reducedTask<Op>, weightNormOf<Op>(), lumTaskOf<Op>()};
    return runHost(m, params ? Op::radius(*params) : 1, &Op::setup, W, H,
                   reinterpret_cast<const uint16_t*>(source), reinterpret_cast<uint16_t*>(dest), params, extra);
}

// Test switch: run the plain reduced worker (scalar, clipping everywhere) in place
// of the split worker with its lanes (the results must be the same).
void setSplitWorkerEnabled(bool enabled);
bool splitWorkerEnabled();

// Masking curve of spline row `row` into MP_temp2_table for the entries [first, end).
void maskCurve(const MP_Params& p, int row, int first, int end);

// ---- The 3 x 3 spread rule of the min/max and iterative denoise ------------------

// Factor U that moves a pixel of luminance l0 towards its 3 x 3 neighbourhood mean
// when the neighbourhood's spread (max - min) is small. meanRatio is the sum of
// the nine luminances over nine times l0, as each caller forms it.
struct Spread {
    float b = 0.f, G = 1.f;
    explicit Spread(float q)
    {
        const float q4 = std::pow(q, 4.0f);
        b = std::pow(q, 0.25f);
        G = 1.f + (1.f - q4) * 10.f;
    }
    template <class MeanRatio> float factor(int l0, int mn, int mx, int sum, MeanRatio meanRatio) const
    {
        if (l0 == 0 || mx <= mn)
            return 1.f;
        float R = float(mx - mn) * (1.f / 65535.f) * G;
        float Q;
        if (R > 1.f) {
            R = 1.f;
            Q = 0.f;
        } else {
            Q = 1.f - R;
        }
        return (1.f - b) + (meanRatio(sum, l0) * Q + R) * b;
    }
};

// Minimum, maximum and sum of the nine luminances around (x, y): rows clamped,
// columns clamped or wrapped (panorama).
inline void neighbourhood9(const uint16_t* lum, int W, int H, int x, int y, bool pano, int& mn, int& mx, int& sum)
{
    const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, H - 1)};
    const int xm = x > 0 ? x - 1 : (pano ? W - 1 : 0);
    const int xp = x < W - 1 ? x + 1 : (pano ? 0 : W - 1);
    const int xs[3] = {xm, x, xp};
    mn = 65536;
    mx = -1;
    sum = 0;
    for (int r = 0; r < 3; ++r) {
        const uint16_t* row = lum + size_t(ys[r]) * size_t(W);
        for (int k = 0; k < 3; ++k) {
            const int l = row[xs[k]];
            mn = std::min(mn, l);
            mx = std::max(mx, l);
            sum += l;
        }
    }
}

// Values of a spread-rule host (min/max, iterative): the luminance picture and
// the rule's strength q.
struct SpreadValues : MP_HostValues {
    const uint16_t* lum = nullptr;
    float q = 0.f;
    bool pano = false;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

// Size, geometry row, layer combo, luminance picture, panorama mode and luminance
// weights of a spread-rule host.
void initSpreadValues(SpreadValues& v, int W, int H, int geometryRow, int layerRow, const MP_Params& p,
                      const uint16_t* lum);

// Row-pass task: luminance picture of rows [yfrom, yto) of v.source into v.lum.
void spreadLumTask(TaskFuncParams t);

// One row of a spread-rule pass (the Row of an MP_Task_fullRows / reducedRows
// body): its values, its row y and the rule at strength v.q.
template <class V> struct SpreadRow {
    const V& v;
    const int y;
    const Spread spread;
    SpreadRow(const V& values, const MP_Params&, int32_t row) : v(values), y(row), spread(values.q) {}

    // The rule's factor U for pixel x of v.lum; l0 receives its luminance.
    template <class MeanRatio> float factor(int x, int& l0, MeanRatio meanRatio) const
    {
        l0 = v.lum[size_t(y) * size_t(v.sizex) + size_t(x)];
        int mn, mx, sum;
        neighbourhood9(v.lum, v.sizex, v.sizey, x, y, v.pano, mn, mx, sum);
        return spread.factor(l0, mn, mx, sum, meanRatio);
    }
};

// Pass count of the iterative denoise for its "Iterationen" control (0..1): 1..10.
int iterativePassCount(float control);

// Fixed-point luminance of one RGB48 pixel with 14-bit weights.
struct FixedLum {
    int wr = 0, wg = 0, wb = 0;
    FixedLum(float lumr, float lumg, float lumb)
        : wr(int(16384.f * lumr)), wg(int(16384.f * lumg)), wb(int(16384.f * lumb)) {}
    // In 64 bits and held to 0..65535: weights from a record need not sum to one.
    uint16_t operator()(const uint16_t* px) const
    {
        const int64_t l = (int64_t(wr) * px[0] + int64_t(wg) * px[1] + int64_t(wb) * px[2]) >> 14;
        return uint16_t(l <= 0 ? 0 : (l < 65535 ? l : 65535));
    }
};
// Luminance picture of rows [y0, y1) of an RGB48 image.
void lumRows(const FixedLum& f, const uint16_t* image, uint16_t* lum, int W, int y0, int y1);

} // namespace rw
