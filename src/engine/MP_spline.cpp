// Natural cubic splines through curve knots: one value, a 16-bit table, stored
// coefficients, or an evenly sampled table through up to 501 knots.
//
// The solver is the textbook tridiagonal sweep (second derivatives zero at both
// ends). Knots are first reduced to strictly increasing positions: a knot whose x
// is not clearly above the previous one would make an interval of (nearly) zero
// width, which the sweep divides by, so it is merged into that knot and their y
// values averaged. Curves with distinct knots are computed unchanged.
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"

#include <cmath>

namespace {

constexpr float kSampleScale = 1.52590219e-05f; // 1/65535 in single precision

// Coefficients of a spline through n strictly increasing knots, 1-based (entry 0 unused).
template <int N> struct Spline {
    int32_t n = 0;
    float x[N + 1], a[N + 1], b[N + 1], c[N + 1], d[N + 1];
    int32_t group[N + 1]; // unique knot of each original knot

    // Merges knots that do not increase clearly, then solves. reciprocal selects the
    // variant that multiplies by reciprocals (the N-knot table's arithmetic).
    void build(int32_t count, const float* xs, const float* ys, bool reciprocal)
    {
        float y[N + 1];
        int32_t members = 0;
        n = 0;
        for (int32_t i = 0; i < count; ++i) {
            const float xi = xs[i];
            if (n > 0) {
                const float kept = x[n];
                const float tol = 1e-6f * (std::fabs(kept) > 1.f ? std::fabs(kept) : 1.f);
                if (!(xi - kept > tol)) {
                    y[n] += ys[i];
                    ++members;
                    group[i + 1] = n;
                    continue;
                }
                y[n] /= float(members);
            }
            ++n;
            x[n] = xi;
            y[n] = ys[i];
            members = 1;
            group[i + 1] = n;
        }
        if (n > 0 && members > 1)
            y[n] /= float(members);
        solve(y, reciprocal);
    }

    void solve(const float* y, bool reciprocal)
    {
        float h[N + 1], alpha[N + 1], l[N + 1], mu[N + 1], z[N + 1];
        for (int32_t i = 1; i < n; ++i)
            h[i] = x[i + 1] - x[i];
        for (int32_t i = 2; i < n; ++i)
            alpha[i] = 3.f * (y[i + 1] * h[i - 1] - y[i] * (x[i + 1] - x[i - 1]) + y[i - 1] * h[i]) / (h[i] * h[i - 1]);
        l[1] = 1.f;
        mu[1] = 0.f;
        z[1] = 0.f;
        for (int32_t i = 2; i < n; ++i) {
            l[i] = 2.f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
            if (l[i] == 0.f)
                l[i] = 0.001f;
            if (reciprocal) {
                const float il = 1.f / l[i];
                mu[i] = h[i] * il;
                z[i] = (alpha[i] - h[i - 1] * z[i - 1]) * il;
            } else {
                mu[i] = h[i] / l[i];
                z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
            }
        }
        if (n < 1)
            return;
        a[n] = y[n];
        b[n] = c[n] = d[n] = 0.f;
        for (int32_t j = n - 1; j >= 1; --j) {
            c[j] = z[j] - mu[j] * c[j + 1];
            const float hj = h[j] == 0.f ? 0.001f : h[j];
            if (reciprocal) {
                const float ih = 1.f / hj;
                b[j] = (y[j + 1] - y[j]) * ih - hj * (c[j + 1] + 2.f * c[j]) * 0.333333f;
                d[j] = (c[j + 1] - c[j]) * ih * 0.333333f;
            } else {
                b[j] = (y[j + 1] - y[j]) / hj - hj * (c[j + 1] + 2.f * c[j]) / 3.f;
                d[j] = (c[j + 1] - c[j]) / (3.f * hj);
            }
            a[j] = y[j];
        }
    }

    float evalAt(int32_t idx, float v) const
    {
        const float t = v - x[idx];
        return ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
    }

    // Largest i with v >= x_i, 1 when v lies below x_1.
    float operator()(float v) const
    {
        int32_t idx = 1;
        for (int32_t i = 2; i <= n; ++i)
            if (v >= x[i])
                idx = i;
        return evalAt(idx, v);
    }
};

using Spline6 = Spline<6>;

// The six-knot curve with the first and last x replaced by -0.01 and 1.01.
Spline6 sixKnots(float x1, float x2, float x3, float x4, float y0, float y1, float y2, float y3, float y4,
                 float y5)
{
    const float xs[6] = {-0.01f, x1, x2, x3, x4, 1.01f};
    const float ys[6] = {y0, y1, y2, y3, y4, y5};
    Spline6 s;
    s.build(6, xs, ys, false);
    return s;
}

inline float clampUnit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

} // namespace

float MP_cubicSpline(int32_t clamp, float x, float x0, float x1, float x2, float x3, float x4, float x5, float y0,
                     float y1, float y2, float y3, float y4, float y5)
{
    if (y0 == y1 && y0 == y2 && y0 == y3 && y0 == y4 && y0 == y5)
        return y0;
    const float v = sixKnots(x1, x2, x3, x4, y0, y1, y2, y3, y4, y5)(x);
    return clamp != 0 ? clampUnit(v) : v;
}

void MP_cubicSplineTable(int32_t first, int32_t end, float* table, float x0, float x1, float x2, float x3, float x4,
                         float x5, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const Spline6 s = sixKnots(x1, x2, x3, x4, y0, y1, y2, y3, y4, y5);
    for (int32_t i = first; i < end; ++i)
        table[i] = clampUnit(s(float(i) * kSampleScale));
}

void MP_splineTableFromRow(int32_t first, int32_t end, float* table, const MP_Params* params, int32_t s)
{
    const float* r = MP_row(params, s);
    MP_cubicSplineTable(first, end, table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                        r[11]);
}

void MP_cubicSplineCoefficients(MP_Params* params, float x0, float x1, float x2, float x3, float x4, float x5,
                                float y0, float y1, float y2, float y3, float y4, float y5)
{
    const Spline6 s = sixKnots(x1, x2, x3, x4, y0, y1, y2, y3, y4, y5);
    params->xp[0] = -0.02f;
    params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.f;
    // Merged knots share their group's coefficients and position, so the interval
    // search never picks a zero-width interval.
    for (int32_t i = 1; i <= 6; ++i) {
        const int32_t u = s.group[i];
        params->xp[i] = s.x[u];
        params->a[i] = s.a[u];
        params->b[i] = s.b[u];
        params->c[i] = s.c[u];
        params->d[i] = s.d[u];
    }
}

void MP_cubicSplineCoefficientsFromRow(MP_Params* params, int32_t s)
{
    const float* r = MP_row(params, s);
    MP_cubicSplineCoefficients(params, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}

float MP_cubicSplineEval(const MP_Params* params, float x)
{
    int32_t idx = 1;
    for (int32_t i = 2; i <= 6; ++i)
        if (x >= params->xp[i])
            idx = i;
    const float t = x - params->xp[idx];
    return clampUnit(((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx]);
}

int32_t MP_CubicNPtSplineTable(int32_t count, float* table, int32_t n, const float* xs, const float* ys, float xstart,
                               float xend)
{
    if (n < 1 || n > MP_SPLINE_MAX_KNOTS || table == nullptr || xs == nullptr || ys == nullptr)
        return -1;
    if (count < 0)
        return 0;
    static_assert(sizeof(Spline<MP_SPLINE_MAX_KNOTS>) < 64 * 1024, "the knot solver lives on the stack");
    Spline<MP_SPLINE_MAX_KNOTS> s;
    s.build(n, xs, ys, true);
    const float step = count > 0 ? (1.f / float(count)) * (xend - xstart) : 0.f;
    float x = xstart;
    int32_t idx = 1;
    for (int32_t j = 0; j <= count; ++j) {
        // x only grows, so the interval search walks forward (from the start again if it shrinks).
        if (idx > 1 && x < s.x[idx])
            idx = 1;
        while (idx < s.n && x >= s.x[idx + 1])
            ++idx;
        const float v = s.evalAt(idx, x);
        table[j] = v > 0.f ? v : 0.f;
        x += step;
    }
    return 0;
}
