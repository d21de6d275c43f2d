// The HDR weighting drivers: each rates every pixel of one exposure for a merge
// and writes that exposure's weight map (one unsigned 16-bit weight per pixel).
//
// Every task-pool driver runs the same steps: read its controls, obtain the
// scratch buffer (and a buffer of its own where it needs one), run its pre-passes
// (table passes over 65536 entries, a luminance pass over rows, the spatial
// weights), then the main pass in row bands without progress, with the member's
// radius-1 body for the whole run when the rounded radius is 1. This header holds
// those steps once, as a driver template over a member Op:
//
//   struct Op {
//       static constexpr Pass kOrder[];       // pre-passes in the member's order
//       static constexpr Walk kWalk;          // Loop: steps of s; One: step 1; None: per pixel
//                                             // (no window, no radius-1 body)
//       static void setup(Values&, const MP_Params&);      // luminance weights, bp scale
//       static void controls(Values&, const MP_Params&);   // optional: after the sizes and
//                                                          // controls are read
//       static size_t scratchBytes(const Values&);         // per run
//       static size_t ownBytes(const Values&);             // 0: none
//       static void table(const Values&, int32_t k);       // entry k of the table pass
//       static void lumRow(const Values&, int32_t y);      // row y of the luminance pass
//       template <int32_t K>
//       static void rate(const Values&, const MP_Params&, int32_t x, int32_t y, uint16_t* out);
//       template <int32_t K>
//       static void size1(const Values&, int32_t x, int32_t y, uint16_t* out);
//   };
//
// where table, lumRow and size1 are needed only by the passes the member has, and
// table2 with kTable2Entries gives a second table pass. rate (the main body) and
// size1 (the radius-1 body) write the weights of the K pixels from (x, y) to
// out[0..K); the main pass runs them with K = kLanes where it can and K = 1
// elsewhere (see rateRow). The tables and the scratch buffer are engine-wide: one
// weighting run at a time.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"

namespace hdrw {

constexpr float kNorm = MP_SAMPLE_SCALE;       // 1/65535 in single precision
constexpr float kInv16383 = 6.1038882e-05f;    // 1/16383
constexpr int32_t kMaxHdrKernelSize = 50;      // radius of a full "Radius" slider
constexpr int32_t kDiff = 65536;               // index of difference 0 in a signed-difference table

// The stored weight of a value x: 65535 above 1, else trunc(x x 65534 + 1);
// below 0 (only out-of-range controls give it) and NaN store 1.
inline uint16_t encode(float x)
{
    if (x > 1.f)
        return 65535;
    if (!(x >= 0.f))
        return 1;
    return uint16_t(int32_t(x * 65534.f + 1.f));
}
// x limited to 0..1 (NaN to 0), for the members that store a root of it.
inline float unitClamp(float x) { return x > 1.f ? 1.f : (x >= 0.f ? x : 0.f); }
// trunc(root x 65534 + 1) of a root already in 0..1.
inline uint16_t encodeRoot(float root) { return uint16_t(int32_t(root * 65534.f + 1.f)); }

// A signed-difference table holds f(k) at 65536 + k and at 65535 - k, so that a
// difference d reads entry 65536 + d (d = -k reads f(k - 1)).
template <class T> inline void storeDiff(T* table, int32_t k, T f)
{
    table[kDiff + k] = f;
    table[kDiff - 1 - k] = f;
}

// The per-run record the tasks read.
struct Values : TaskValues {
    float D = 0.f;       // day/night target
    float W = 0.f;       // exposure factor (2w)^3
    float bp = 0.f;      // bilateral power
    float p5 = 0.f;      // luminance exponent
    int32_t wr = 0, wg = 0, wb = 0; // integer luminance weights of the member
    void* own = nullptr; // the member's own buffer
    uint16_t constant = 1;
    float threshold = 0.f; // subtracted from the rating before it is encoded
    float bpScale = 1.99f; // set by a member before the controls are read
    int32_t lumScale = 16383;
};

// The radius and loop step of a run: r0 = trunc(p0 x 50 x previewscalingfactor x
// unit_kernel_multiplier), s = MP_calcLoopstep(loopstep, r0), r = r0 - r0 mod s,
// at least 1.
struct Radius {
    int32_t r0;
    int32_t r;
    int32_t s;
};
Radius radiusOf(const MP_Params& params);
// Fills sizes, radius, step and controls of the record (after the member's setup).
void readControls(Values& v, int32_t sizex, int32_t sizey, const MP_Params& params);

// Integer luminance (wr R + wg G + wb B) >> 14 with the record's weights.
inline int32_t lum(const Values& v, const uint16_t* px)
{
    return (v.wr * int32_t(px[0]) + v.wg * int32_t(px[1]) + v.wb * int32_t(px[2])) >> 14;
}
inline const uint16_t* pixelAt(const Values& v, size_t index)
{
    return static_cast<const uint16_t*>(v.source) + index * 3;
}

// The four direct neighbours of (x, y), clamped at the border, as pixel indices.
struct Neighbours {
    size_t up, left, right, down;
};
inline Neighbours neighbours(const Values& v, int32_t x, int32_t y)
{
    const size_t w = size_t(v.sizex);
    const size_t row = size_t(y) * w;
    return Neighbours{size_t(y > 0 ? y - 1 : 0) * w + size_t(x), row + size_t(x > 0 ? x - 1 : 0),
                      row + size_t(x + 1 < v.sizex ? x + 1 : x),
                      size_t(y + 1 < v.sizey ? y + 1 : y) * w + size_t(x)};
}
// The window of (x, y) row by row with step 1 in both directions: f(index of the
// row's first window pixel, number of pixels in the row).
template <class F> inline void forWindowRows(const Values& v, const MP_Params& p, int32_t x, int32_t y, F&& f)
{
    const int32_t r = v.kernelsize;
    const int32_t y1 = std::max(-r, -y), y2 = std::min(r, v.sizey - 1 - y);
    for (int32_t ky = y1; ky <= y2; ++ky) {
        const int32_t l = MP_windowRowHalfWidth(&p, ky);
        const int32_t x1 = x + std::max(-l, -x);
        const int32_t x2 = x + std::min(l, v.sizex - 1 - x);
        f(size_t(y + ky) * size_t(v.sizex) + size_t(x1), x2 - x1 + 1);
    }
}

// The sum of a per-pixel plane A over the window of (x, y), four pixels at a
// time from Q4 (Q4[i] = A[i] + ... + A[i + 3]) while four remain in a row, the
// rest singly; *count gets the number of window pixels.
inline float planeWindowSum(const Values& v, const MP_Params& p, const float* a, const float* q4, int32_t x,
                            int32_t y, int32_t* count = nullptr)
{
    float S = 0.f;
    int32_t n = 0;
    forWindowRows(v, p, x, y, [&](size_t i, int32_t k) {
        n += k;
        for (; k >= 4; k -= 4, i += 4)
            S += q4[i];
        for (; k > 0; --k, ++i)
            S += a[i];
    });
    if (count)
        *count = n;
    return S;
}

template <class F> inline void forNeighbours(const Neighbours& n, F&& f)
{
    f(n.up);
    f(n.down);
    f(n.left);
    f(n.right);
}

// The window of (x, y): rows max(-r, -y)..min(r, sizey - 1 - y) in steps of
// `step`, in row ky the columns within lx[500 + ky] in the same steps;
// f(pixel index, ky, kx) for every sample.
template <class F> inline void walkWindow(const Values& v, const MP_Params& p, int32_t x, int32_t y, int32_t step, F&& f)
{
    const int32_t r = v.kernelsize;
    const int32_t y1 = std::max(-r, -y), y2 = std::min(r, v.sizey - 1 - y);
    for (int32_t ky = y1; ky <= y2; ky += step) {
        const int32_t l = MP_windowRowHalfWidth(&p, ky);
        const int32_t x1 = std::max(-l, -x), x2 = std::min(l, v.sizex - 1 - x);
        const size_t row = size_t(y + ky) * size_t(v.sizex) + size_t(x);
        for (int32_t kx = x1; kx <= x2; kx += step)
            f(row + size_t(ptrdiff_t(kx)), ky, kx);
    }
}

enum class Pass { Table, Table2, Luminance, Spatial };
enum class Walk { Loop, One, None };

template <class Op> void tableTask(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    for (int32_t k = t.yfrom; k < t.yto; ++k)
        Op::table(v, k);
}
template <class Op> void table2Task(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    for (int32_t k = t.yfrom; k < t.yto; ++k)
        Op::table2(v, k);
}
template <class Op> void lumTask(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        Op::lumRow(v, y);
}

// ---- Adjacent pixels side by side -----------------------------------------------------
// A member's body rates K adjacent pixels in one walk of their window. Where no
// window of the group is cut by the left or right border, every pixel's window has
// the same offsets, so one walk serves all K; each pixel keeps its own sums in the
// order of the single-pixel body (and the build never contracts into fused
// multiply-adds), so the bytes do not depend on K. A group's values are vectors
// of eight lanes; the main tasks are built for AVX2 and for baseline x86-64 and
// chosen at load time, with every body, walker and lambda inlined into them
// (flatten), so that the AVX2 instance runs them all with AVX2.
constexpr int32_t kLanes = 8;
template <int32_t K> using LaneCount = std::integral_constant<int32_t, K>;

#if defined(__x86_64__) && !defined(__clang__)
#define MP_HDRW_LANE_TASK __attribute__((target_clones("avx2", "default"), flatten))
#else
#define MP_HDRW_LANE_TASK
#endif

// The lane vectors never cross a call (the bodies are inlined into their tasks), so
// the ABI note about wide vectors does not apply.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// The values of K adjacent pixels: a float or an int32_t for one pixel, GCC vectors
// (one AVX2 register) for a group. Arithmetic on them is lane by lane; a table read
// is one scalar load per lane (laneTable).
template <int32_t K> struct Lanes;
template <> struct Lanes<1> {
    using F = float;
    using I = int32_t;
};
template <> struct Lanes<kLanes> {
    typedef float F __attribute__((vector_size(kLanes * sizeof(float))));
    typedef int32_t I __attribute__((vector_size(kLanes * sizeof(int32_t))));
};
template <int32_t K> using LaneF = typename Lanes<K>::F;
template <int32_t K> using LaneI = typename Lanes<K>::I;

// The lanes f(0), f(1), ... of a float or int32_t lane value V.
template <class V, class Fn> inline V lanesOf(Fn&& f)
{
    if constexpr (std::is_arithmetic_v<V>) {
        return V(f(0));
    } else {
        V v;
        for (int32_t k = 0; k < int32_t(sizeof(V) / sizeof(v[0])); ++k)
            v[k] = f(k);
        return v;
    }
}
// Lane k of a lane value.
template <class V> inline auto laneAt(const V& v, int32_t k)
{
    if constexpr (std::is_arithmetic_v<V>)
        return v;
    else
        return v[k];
}
// The values from p as lanes (one vector load for a group).
template <class V> inline V laneLoad(const float* p)
{
    if constexpr (std::is_arithmetic_v<V>) {
        return *p;
    } else {
        V v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
}
template <class V> inline V laneLoad(const uint16_t* p)
{
    if constexpr (std::is_arithmetic_v<V>) {
        return V(*p);
    } else {
        typedef uint16_t Raw __attribute__((vector_size(kLanes * sizeof(uint16_t))));
        Raw raw;
        std::memcpy(&raw, p, sizeof raw);
        return __builtin_convertvector(raw, V);
    }
}
// table[offset + index] of every lane.
template <int32_t K, class T> inline auto laneTable(const T* table, const LaneI<K>& index, int32_t offset)
{
    using V = std::conditional_t<std::is_floating_point_v<T>, LaneF<K>, LaneI<K>>;
    return lanesOf<V>([&](int32_t k) { return table[offset + laneAt(index, k)]; });
}
// |x| of every lane (the sign bit cleared, as fabsf does).
inline float laneAbs(float x) { return fabsf(x); }
inline LaneF<kLanes> laneAbs(LaneF<kLanes> x)
{
    return LaneF<kLanes>(LaneI<kLanes>(x) & 0x7fffffff);
}

// The columns [first, end) that groups of kLanes pixels may cover: those whose
// window (reaching `reach` columns to either side) lies inside the row.
struct LaneSpan {
    int32_t first;
    int32_t end;
};
inline LaneSpan laneSpan(int32_t sizex, int32_t reach) { return LaneSpan{reach, sizex - reach}; }

// Rates one row through rate(LaneCount<K>, x), K pixels from column x: groups of
// kLanes within the span, single pixels elsewhere.
template <class Rate> inline void rateRow(int32_t sizex, LaneSpan span, Rate&& rate)
{
    int32_t x = 0;
    for (; x < span.first && x < sizex; ++x)
        rate(LaneCount<1>{}, x);
    for (; x + kLanes <= span.end; x += kLanes)
        rate(LaneCount<kLanes>{}, x);
    for (; x < sizex; ++x)
        rate(LaneCount<1>{}, x);
}

template <class Op> MP_HDRW_LANE_TASK void mainTask(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    const MP_Params& p = *t.params;
    const int32_t reach = Op::kWalk == Walk::None ? 0 : MP_windowExtent(v.kernelsize, &p).cols;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        uint16_t* out = static_cast<uint16_t*>(v.dest) + size_t(y) * size_t(v.sizex);
        rateRow(v.sizex, laneSpan(v.sizex, reach), [&](auto lanes, int32_t x) {
            Op::template rate<decltype(lanes)::value>(v, p, x, y, out + x);
        });
    }
}
template <class Op> MP_HDRW_LANE_TASK void size1Task(TaskFuncParams t)
{
    const Values& v = *static_cast<const Values*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        uint16_t* out = static_cast<uint16_t*>(v.dest) + size_t(y) * size_t(v.sizex);
        rateRow(v.sizex, laneSpan(v.sizex, 1), [&](auto lanes, int32_t x) {
            Op::template size1<decltype(lanes)::value>(v, x, y, out + x);
        });
    }
}

// The main pass: bands of 64 x T rows, a wait after each, no progress.
bool runMainBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey);

template <class Op> int32_t runDriver(int32_t sizex, int32_t sizey, float* source, float* dest, MP_Params* params)
{
    Values v;
    Op::setup(v, *params);
    readControls(v, sizex, sizey, *params);
    if constexpr (requires { Op::controls(v, *params); })
        Op::controls(v, *params);
    v.source = source;
    v.dest = dest;
    const size_t scratchBytes = Op::scratchBytes(v);
    if (scratchBytes > 0) {
        v.scratch = MP_UpdateBuffer(scratchBytes);
        if (!v.scratch)
            return MP_OUTOFMEMORY;
    }
    const size_t ownBytes = Op::ownBytes(v);
    MP_HostBuffer own(ownBytes);
    if (ownBytes > 0 && !own.ok())
        return MP_OUTOFMEMORY;
    v.own = ownBytes > 0 ? own.as() : nullptr;
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    for (Pass pass : Op::kOrder) {
        switch (pass) {
        case Pass::Table:
            if constexpr (requires { &Op::table; })
                MP_runTablePass(tableTask<Op>, tpl);
            break;
        case Pass::Table2:
            if constexpr (requires { Op::kTable2Entries; })
                MP_runTablePass(table2Task<Op>, tpl, Op::kTable2Entries);
            break;
        case Pass::Luminance:
            if constexpr (requires { &Op::lumRow; })
                MP_runRowPass(lumTask<Op>, tpl, sizey);
            break;
        case Pass::Spatial: {
            const float r = float(v.kernelsize);
            MP_fillLocalexp(v.kernelsize, 1.f / (r * r), params);
            break;
        }
        }
    }
    MP_TaskFunc task = mainTask<Op>;
    if constexpr (Op::kWalk != Walk::None)
        if (v.kernelsize <= 1)
            task = size1Task<Op>;
    runMainBands(task, tpl, sizey);
    return MP_SUCCESS;
}

} // namespace hdrw

// Defines the kernel host MP_calcPixel<word> of member Op (at file scope, after
// the member's namespace is closed).
#define MP_HDR_WEIGHT_HOST(word, Op)                                                                         \
    int32_t MP_calcPixel##word(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t, \
                               MP_Params* params)                                                            \
    {                                                                                                        \
        return hdrw::runDriver<hdrw::Op>(width, height, source, dest, params);                               \
    }
