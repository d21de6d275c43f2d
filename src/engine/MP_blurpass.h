// The one-dimensional passes of the box blurs, written once over a layout
// policy: element type, window-sum type, pixel stride, the channels blurred and
// how a window sum becomes an output element. Horizontal passes walk one row
// with a running window sum; vertical passes walk a slice of columns down the
// image with one row of accumulators, in memory order.
//
// Float layouts keep the engine's evaluation order (the sums are updated as
// (S + added) - removed; the vertical accumulators as the layout says), since
// float results depend on it. Integer window sums are exact, and the 16-bit
// layouts store the mean rounded to the nearest integer.
#pragma once
#include <cstddef>
#include <cstdint>

namespace MP_blurpass {

// Rounded mean of a window of d = 2r + 1 16-bit samples. d is odd, so the mean
// is never halfway between two integers: it lies at least 1/(2d) >= 2^-16 from
// every such point, and the double reciprocal (error below 2^-35 for sums under
// 2^31) always rounds it the right way.
struct MeanU16 {
    double inv;
    explicit MeanU16(int32_t r) : inv(1.0 / double(2 * r + 1)) {}
    uint16_t operator()(int32_t s) const { return uint16_t(int32_t(double(s) * inv + 0.5)); }
};
// The same for signed samples, shifted into the unsigned range first.
struct MeanS16 {
    double inv;
    int32_t offset;
    explicit MeanS16(int32_t r) : inv(1.0 / double(2 * r + 1)), offset(32768 * (2 * r + 1)) {}
    int16_t operator()(int32_t s) const { return int16_t(int32_t(double(s + offset) * inv + 0.5) - 32768); }
};

// ---- Layouts ---------------------------------------------------------------------------------
// Elem/Sum: sample and window-sum types; stride: samples per pixel; ch[0..nch):
// the channels blurred; dense: all channels of a pixel are blurred; maxRadius:
// the largest radius whose sums stay exact; Norm::h/v: horizontal and vertical
// output; vstep: the vertical accumulator update.

template <class E, class Mean, int Stride> struct Int16Layout {
    using Elem = E;
    using Sum = int32_t;
    static constexpr int stride = Stride;
    static constexpr int nch = Stride;
    static constexpr int ch[3] = {0, 1, 2};
    static constexpr bool dense = true;
    static constexpr int32_t maxRadius = 16383;
    struct Norm {
        Mean mean;
        explicit Norm(int32_t r) : mean(r) {}
        Elem h(Sum s) const { return mean(s); }
        Elem v(Sum a) const { return mean(a); }
    };
    static Sum vstep(Sum a, Elem added, Elem removed) { return a + Sum(added) - Sum(removed); }
};
using RGB48 = Int16Layout<uint16_t, MeanU16, 3>;
using Grey16 = Int16Layout<uint16_t, MeanU16, 1>;
using Signed16 = Int16Layout<int16_t, MeanS16, 1>;

// Red and blue of RGB48; green is neither read nor written.
struct RGB48RB : RGB48 {
    static constexpr int nch = 2;
    static constexpr int ch[2] = {0, 2};
    static constexpr bool dense = false;
};

// RGB float: the horizontal pass stores raw sums, the vertical one multiplies
// by (1 / d) / d; nothing is clamped.
struct Float3 {
    using Elem = float;
    using Sum = float;
    static constexpr int stride = 3;
    static constexpr int nch = 3;
    static constexpr int ch[3] = {0, 1, 2};
    static constexpr bool dense = true;
    static constexpr int32_t maxRadius = 2147483647;
    struct Norm {
        float k;
        explicit Norm(int32_t r) : k((1.f / float(2 * r + 1)) / float(2 * r + 1)) {}
        Elem h(Sum s) const { return s; }
        Elem v(Sum a) const { return a * k; }
    };
    static Sum vstep(Sum a, Elem added, Elem removed) { return (added - removed) + a; }
};

// Single float: both passes multiply by 1 / d; vertical results below 0 become 0.
struct Float1 {
    using Elem = float;
    using Sum = float;
    static constexpr int stride = 1;
    static constexpr int nch = 1;
    static constexpr int ch[1] = {0};
    static constexpr bool dense = true;
    static constexpr int32_t maxRadius = 2147483647;
    struct Norm {
        float c;
        explicit Norm(int32_t r) : c(1.f / float(2 * r + 1)) {}
        Elem h(Sum s) const { return s * c; }
        Elem v(Sum a) const
        {
            const float x = a * c;
            return x < 0.f ? 0.f : x;
        }
    };
    static Sum vstep(Sum a, Elem added, Elem removed) { return (a - removed) + added; }
};

// ---- Helpers -----------------------------------------------------------------------------------

inline int32_t clampIndex(int32_t i, int32_t n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
// i within one period on either side of [0, n), else reduced by modulo.
inline int32_t wrapIndex(int32_t i, int32_t n)
{
    if (i < 0)
        i += n;
    else if (i >= n)
        i -= n;
    if (i < 0 || i >= n) {
        i %= n;
        if (i < 0)
            i += n;
    }
    return i;
}

// Calls op(e) for every blurred sample offset e of the pixels [x0, x1) of a row.
template <class L, class Op> inline void forSlice(int32_t x0, int32_t x1, Op&& op)
{
    if constexpr (L::dense) {
        for (size_t e = size_t(x0) * L::stride; e < size_t(x1) * L::stride; ++e)
            op(e);
    } else {
        for (size_t x = size_t(x0); x < size_t(x1); ++x)
            for (int c = 0; c < L::nch; ++c)
                op(x * L::stride + size_t(L::ch[c]));
    }
}

// ---- Horizontal passes (one row of w pixels, radius r <= w - 1) ------------------------------------

// Clamp to edge: the window [x - r, x + r] with indices clamped to the row. When
// 2r < w the row runs in three stretches, the middle one without clamping.
template <class L>
void hRowClamp(const typename L::Elem* p, typename L::Elem* o, int32_t w, int32_t r, const typename L::Norm& n)
{
    using S = typename L::Sum;
    constexpr int st = L::stride;
    S s[L::nch];
    for (int c = 0; c < L::nch; ++c) {
        s[c] = S(r) * S(p[L::ch[c]]);
        for (int32_t i = 0; i < r; ++i)
            s[c] += S(p[size_t(i) * st + L::ch[c]]);
    }
    auto emit = [&](int32_t x, int32_t added, int32_t removed) {
        for (int c = 0; c < L::nch; ++c) {
            const S t = s[c] + S(p[size_t(added) * st + L::ch[c]]);
            o[size_t(x) * st + L::ch[c]] = n.h(t);
            s[c] = t - S(p[size_t(removed) * st + L::ch[c]]);
        }
    };
    if (2 * r < w) {
        int32_t x = 0;
        for (; x < r; ++x)
            emit(x, x + r, 0);
        for (; x < w - r; ++x)
            emit(x, x + r, x - r);
        for (; x < w; ++x)
            emit(x, w - 1, x - r);
    } else {
        for (int32_t x = 0; x < w; ++x)
            emit(x, x + r < w - 1 ? x + r : w - 1, x - r > 0 ? x - r : 0);
    }
}

// Wrap around: the row is periodic.
template <class L>
void hRowWrap(const typename L::Elem* p, typename L::Elem* o, int32_t w, int32_t r, const typename L::Norm& n)
{
    using S = typename L::Sum;
    constexpr int st = L::stride;
    S s[L::nch];
    for (int c = 0; c < L::nch; ++c) {
        s[c] = S(0);
        for (int32_t k = -r; k < r; ++k)
            s[c] += S(p[size_t(wrapIndex(k, w)) * st + L::ch[c]]);
    }
    for (int32_t x = 0; x < w; ++x) {
        const size_t added = size_t(wrapIndex(x + r, w)) * st, removed = size_t(wrapIndex(x - r, w)) * st;
        for (int c = 0; c < L::nch; ++c) {
            const S t = s[c] + S(p[added + L::ch[c]]);
            o[size_t(x) * st + L::ch[c]] = n.h(t);
            s[c] = t - S(p[removed + L::ch[c]]);
        }
    }
}

// ---- Vertical passes (columns [x0, x1) of a w x h image, accumulators acc[0 .. w x stride)) ------

template <class L, bool Wrap>
void vSlice(const typename L::Elem* __restrict src, typename L::Elem* __restrict dst, int32_t w, int32_t h,
            int32_t x0, int32_t x1, int32_t r, typename L::Sum* __restrict acc, const typename L::Norm& n)
{
    using E = typename L::Elem;
    using S = typename L::Sum;
    const size_t rowLen = size_t(w) * L::stride;
    auto row = [&](int32_t y) -> const E* {
        return src + size_t(Wrap ? wrapIndex(y, h) : clampIndex(y, h)) * rowLen;
    };
    if constexpr (Wrap) {
        forSlice<L>(x0, x1, [&](size_t e) { acc[e] = S(0); });
        for (int32_t k = -r; k <= r; ++k) {
            const E* q = row(k);
            forSlice<L>(x0, x1, [&](size_t e) { acc[e] += S(q[e]); });
        }
    } else {
        const E* top = row(0);
        forSlice<L>(x0, x1, [&](size_t e) { acc[e] = S(r) * S(top[e]); });
        for (int32_t j = 0; j <= r; ++j) {
            const E* q = row(j);
            forSlice<L>(x0, x1, [&](size_t e) { acc[e] += S(q[e]); });
        }
    }
    for (int32_t y = 0; y < h; ++y) {
        E* out = dst + size_t(y) * rowLen;
        const E* added = row(y + r + 1);
        const E* removed = row(y - r);
        forSlice<L>(x0, x1, [&](size_t e) {
            out[e] = n.v(acc[e]);
            acc[e] = L::vstep(acc[e], added[e], removed[e]);
        });
    }
}

} // namespace MP_blurpass
