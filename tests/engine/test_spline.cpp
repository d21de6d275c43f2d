// Spline tables: the six-knot curve (value, 16-bit table, stored coefficients) and
// the N-knot table, checked against a double-precision natural spline, plus the
// edge cases: equal y values, equal x positions, the knot limit.
#include "engine/MP_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Plain natural cubic spline in double precision (second derivative 0 at both ends),
// solved with the standard tridiagonal system for the second derivatives M.
double referenceSpline(const std::vector<double>& x, const std::vector<double>& y, double v)
{
    // Tridiagonal solver (Thomas algorithm). The knots must rise strictly, because each interval
    // width is a divisor, and there must be at least two, because n - 2 below is unsigned.
    const size_t n = x.size();
    std::vector<double> M(n, 0.0), cp(n, 0.0), dp(n, 0.0);
    // Forward sweep over the inner knots. cp[0] and dp[0] stay 0, which builds in the natural end
    // condition M[0] = 0 without a row of its own.
    for (size_t i = 1; i + 1 < n; ++i) {
        const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
        const double a = h0, b = 2.0 * (h0 + h1), c = h1;
        const double r = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
        const double denom = b - a * cp[i - 1];
        cp[i] = c / denom;
        dp[i] = (r - a * dp[i - 1]) / denom;
    }
    // Back substitution from the right; the first step uses M[n - 1], still 0, as the other
    // natural end.
    for (size_t i = n - 2; i >= 1; --i) {
        M[i] = dp[i] - cp[i] * M[i + 1];
        if (i == 1)
            break;
    }
    if (v >= x[n - 1])
        return y[n - 1]; // constant beyond the last knot
    // Finds the interval that holds v. A v equal to an inner knot belongs to the interval on its
    // right, and a v left of the first knot extends the first cubic. The k + 2 bound keeps x[k +
    // 1] inside the array.
    size_t k = 0;
    while (k + 2 < n && v >= x[k + 1])
        ++k;
    const double h = x[k + 1] - x[k];
    const double t = v - x[k];
    // Slope at the left knot, chosen so that the cubic also meets y[k + 1] at t = h.
    const double b = (y[k + 1] - y[k]) / h - h * (2.0 * M[k] + M[k + 1]) / 6.0;
    return y[k] + b * t + M[k] / 2.0 * t * t + (M[k + 1] - M[k]) / (6.0 * h) * t * t * t;
}

struct SixKnots {
    float x[6], y[6];
};

const SixKnots kIdentity = {{0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}, {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}};
// Uneven spacing and values that rise and fall, so a mistake in interval widths or knot order
// shows up here, unlike with the evenly spaced kIdentity.
const SixKnots kMask = {{0.f, 0.1f, 0.3f, 0.55f, 0.9f, 1.f}, {0.f, 0.35f, 0.2f, 0.9f, 0.6f, 1.f}};

// Clamping is on by default; comparisons against the unclamped reference have to pass 0.
float six(const SixKnots& k, float v, int clamp = 1)
{
    return MP_cubicSpline(clamp, v, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                          k.y[3], k.y[4], k.y[5]);
}

std::vector<float> sixTable(const SixKnots& k)
{
    // The -7 fill lies outside the clamped range 0..1, so an entry that was never written stands
    // out.
    std::vector<float> t(65536, -7.f);
    MP_cubicSplineTable(0, 65536, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                        k.y[2], k.y[3], k.y[4], k.y[5]);
    return t;
}

double referenceSix(const SixKnots& k, double v)
{
    // The curve ignores the outer x values of the knots: the first and last y sit at -0.01 and
    // 1.01 instead of at k.x[0] and k.x[5]. The four inner knots keep their positions.
    std::vector<double> x = {-0.01, k.x[1], k.x[2], k.x[3], k.x[4], 1.01};
    std::vector<double> y(k.y, k.y + 6);
    return referenceSpline(x, y, v);
}

TEST(Spline, SixKnotCurveFollowsTheReferenceAndPassesThroughItsKnots)
{
    for (int i = 0; i <= 200; ++i) {
        const float v = float(i) / 200.f;
        EXPECT_NEAR(six(kMask, v, 0), referenceSix(kMask, v), 2e-5) << v;
    }
    // Only the inner knots are met at their own x. The outer two are moved outward, so at 0 and 1
    // the curve is close to y[0] and y[5] but not equal to them.
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(six(kMask, kMask.x[k], 0), kMask.y[k], 1e-5f);
    EXPECT_NEAR(six(kMask, -0.01f, 0), kMask.y[0], 1e-6f); // the replaced first knot
}

TEST(Spline, ClampFlagLimitsToUnitRange)
{
    const SixKnots over = {{0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}, {0.f, 1.f, 1.f, 0.f, 0.f, 1.f}};
    // Each minimum starts at 1 and each maximum at 0, so lo and hi can reach exactly 0 and 1 only
    // if clamped samples really hit those limits.
    float lo = 1.f, hi = 0.f, rawLo = 1.f, rawHi = 0.f;
    for (int i = 0; i <= 1000; ++i) {
        const float v = float(i) / 1000.f;
        lo = std::min(lo, six(over, v));
        hi = std::max(hi, six(over, v));
        rawLo = std::min(rawLo, six(over, v, 0));
        rawHi = std::max(rawHi, six(over, v, 0));
    }
    EXPECT_LT(rawLo, 0.f); // the natural spline overshoots between the plateaus
    EXPECT_GT(rawHi, 1.f);
    EXPECT_EQ(lo, 0.f);
    EXPECT_EQ(hi, 1.f);
}

TEST(Spline, SixEqualValuesGiveTheValueUnclampedOnlyFromTheSingleValue)
{
    // 1.2 is above the unit range, which makes the difference visible: the single value returns
    // 1.2 even with the clamp flag set, while the table and the stored coefficients return 1.
    const SixKnots flat = {{0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}, {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}};
    EXPECT_EQ(six(flat, 0.3f, 1), 1.2f);
    EXPECT_EQ(six(flat, 0.3f, 0), 1.2f);
    const std::vector<float> t = sixTable(flat);
    EXPECT_EQ(t[0], 1.f);
    EXPECT_EQ(t[40000], 1.f);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_cubicSplineCoefficients(&p, 0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f);
    EXPECT_EQ(MP_cubicSplineEval(&p, 0.5f), 1.f);
}

TEST(Spline, IdentityKnotsGiveANearIdentityTableAndTheLastEntryIsAtOne)
{
    const std::vector<float> t = sixTable(kIdentity);
    // The tolerance covers the moved end knots: at x = 0 the curve has already climbed from its
    // knot at -0.01 and gives about 0.01 instead of 0. Steps of 97 end at entry 65475, so the last
    // entry is checked separately below.
    for (int i = 0; i < 65536; i += 97)
        EXPECT_NEAR(t[i], float(i) / 65535.f, 0.02f) << i;
    // Entry 65535 is the spline at exactly 1.0 (inside the interval from x4 to 1.01).
    EXPECT_EQ(65535.f * 1.52590219e-05f, 1.f);
    EXPECT_EQ(t[65535], six(kIdentity, 1.f));
    EXPECT_NEAR(t[65535], referenceSix(kIdentity, 1.0), 1e-5);
}

TEST(Spline, TableWritesOnlyItsRangeAndMatchesTheSingleValue)
{
    std::vector<float> t(65536, -7.f);
    // The parameter block is static because its address leaves the lambda. Row 2 holds the knots
    // as pairs, x at even and y at odd positions.
    MP_splineTableFromRow(100, 200, t.data(), [] {
        static MP_Params p;
        std::memset(&p, 0, sizeof p);
        for (int k = 0; k < 6; ++k) {
            p.p[2][2 * k] = kMask.x[k];
            p.p[2][2 * k + 1] = kMask.y[k];
        }
        return &p;
    }(), 2);
    // The range is half open: entry 100 is the first one written and 199 the last.
    EXPECT_EQ(t[99], -7.f);
    EXPECT_EQ(t[200], -7.f);
    // Exact equality holds only if the table forms x by the same float product, index times
    // 1.52590219e-05, and clamps as the single value does.
    for (int i = 100; i < 200; ++i)
        EXPECT_EQ(t[i], six(kMask, float(i) * 1.52590219e-05f)) << i;
}

TEST(Spline, StoredCoefficientsEvaluateLikeTheCurve)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    for (int k = 0; k < 6; ++k) {
        p.p[3][2 * k] = kMask.x[k];
        p.p[3][2 * k + 1] = kMask.y[k];
    }
    MP_cubicSplineCoefficientsFromRow(&p, 3);
    // Seven segments are stored for six knots. Segment 0 starts at -0.02 with value 0, ahead of
    // the first knot, so knot k lands at index k + 1: x[2] is xp[3], and the last knot is xp[6] at
    // 1.01. Segment 6 has zero b, c and d, which makes the curve constant from there on.
    EXPECT_EQ(p.xp[0], -0.02f);
    EXPECT_EQ(p.a[0], 0.f);
    EXPECT_EQ(p.xp[1], -0.01f);
    EXPECT_EQ(p.xp[3], kMask.x[2]);
    EXPECT_EQ(p.xp[6], 1.01f);
    EXPECT_EQ(p.b[6], 0.f);
    EXPECT_EQ(p.c[6], 0.f);
    EXPECT_EQ(p.d[6], 0.f);
    EXPECT_EQ(p.c[1], 0.f); // natural end: no curvature at the first knot
    for (int i = 0; i <= 100; ++i) {
        const float v = float(i) / 100.f;
        EXPECT_NEAR(MP_cubicSplineEval(&p, v), six(kMask, v), 1e-6f) << v;
    }
    EXPECT_EQ(MP_cubicSplineEval(&p, 2.f), 1.f); // constant beyond 1.01
}

TEST(Spline, EqualKnotPositionsGiveFiniteCurves)
{
    // Knots 2 and 3 (and 4 and 5) share their x: the curve has no defined value there.
    const SixKnots twin = {{0.f, 0.3f, 0.3f, 0.7f, 0.7f, 1.f}, {0.f, 0.2f, 0.8f, 0.4f, 0.6f, 1.f}};
    // Coinciding knots have interval width 0, which would lead to a division by zero if they were
    // used as they are. Every table entry is tested, since NaN could appear in a single interval.
    const std::vector<float> t = sixTable(twin);
    for (int i = 0; i < 65536; ++i) {
        ASSERT_FALSE(std::isnan(t[i])) << i;
        ASSERT_GE(t[i], 0.f);
        ASSERT_LE(t[i], 1.f);
    }
    // A merged knot takes the mean of the values it stands for.
    EXPECT_NEAR(six(twin, 0.3f, 0), 0.5f, 1e-5f);
    // Merging leaves four knots: 0.2 and 0.8 at x = 0.3 become 0.5, and 0.4 and 0.6 at x = 0.7
    // also become 0.5. The reference must get the merged list, because it divides by the widths.
    EXPECT_NEAR(six(twin, 0.3f, 0), referenceSpline({-0.01, 0.3, 0.7, 1.01}, {0.0, 0.5, 0.5, 1.0}, 0.3), 1e-5);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_cubicSplineCoefficients(&p, 0.f, 0.3f, 0.3f, 0.7f, 0.7f, 1.f, 0.f, 0.2f, 0.8f, 0.4f, 0.6f, 1.f);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(std::isfinite(p.a[i]) && std::isfinite(p.b[i]) && std::isfinite(p.c[i]) &&
                    std::isfinite(p.d[i]))
            << i;
    }
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR(MP_cubicSplineEval(&p, float(i) / 100.f), six(twin, float(i) / 100.f), 1e-6f);

    // All inner knots at one place, and the N-knot table with repeated positions.
    const SixKnots stacked = {{0.f, 0.5f, 0.5f, 0.5f, 0.5f, 1.f}, {0.f, 0.1f, 0.9f, 0.3f, 0.7f, 1.f}};
    for (int i = 0; i <= 100; ++i)
        EXPECT_FALSE(std::isnan(six(stacked, float(i) / 100.f, 0)));
    // A count of 40 yields 41 values, hence the array size.
    const float xs[4] = {0.f, 2.f, 2.f, 4.f}, ys[4] = {1.f, 2.f, 4.f, 3.f};
    float out[41];
    ASSERT_EQ(MP_CubicNPtSplineTable(40, out, 4, xs, ys, 0.f, 4.f), 0);
    for (float v : out)
        EXPECT_TRUE(std::isfinite(v));
}

TEST(SplineNPoint, WritesCountPlusOneValuesAlongTheReferenceCurve)
{
    const std::vector<double> xd = {0.0, 1.0, 2.5, 4.0, 7.0, 8.0, 10.0};
    const std::vector<double> yd = {0.5, 2.0, 0.2, 1.5, 3.0, 0.8, 1.0};
    std::vector<float> xs(xd.begin(), xd.end()), ys(yd.begin(), yd.end());
    std::vector<float> t(65537, -7.f);
    ASSERT_EQ(MP_CubicNPtSplineTable(65535, t.data(), 7, xs.data(), ys.data(), 0.f, 10.f), 0);
    EXPECT_EQ(t[65536], -7.f); // exactly count + 1 values
    EXPECT_NE(t[65535], -7.f);
    float x = 0.f;
    // The position is accumulated for each entry, also for those not compared. The relative
    // tolerance of 2e-3 leaves room for the rounding that 65535 float additions collect.
    const float step = (1.f / 65535.f) * 10.f;
    for (int j = 0; j <= 65535; ++j) {
        // The table replaces negative values by 0, so the reference is floored in the same way.
        const double ref = std::max(0.0, referenceSpline(xd, yd, x));
        if (j % 101 == 0) {
            ASSERT_NEAR(t[j], ref, 2e-3 * std::max(1.0, std::fabs(ref))) << j;
        }
        x += step;
    }
}

TEST(SplineNPoint, NegativeValuesBecomeZeroValuesAboveOneStay)
{
    // Five entries fall on x = 0, 0.5, 1, 1.5 and 2. The second derivative at the middle knot is
    // -12, so the curve at 0.5 is 1 + 0.75 = 1.75: above one and kept, while the -1 at both ends
    // becomes 0.
    const float xs[3] = {0.f, 1.f, 2.f}, ys[3] = {-1.f, 3.f, -1.f};
    float t[5];
    ASSERT_EQ(MP_CubicNPtSplineTable(4, t, 3, xs, ys, 0.f, 2.f), 0);
    EXPECT_EQ(t[0], 0.f);
    EXPECT_EQ(t[4], 0.f);
    EXPECT_NEAR(t[2], 3.f, 1e-5f);
    EXPECT_GT(t[1], 1.f);
}

TEST(SplineNPoint, RefusesMoreThan501KnotsAndNegativeCountsWriteNothing)
{
    std::vector<float> xs(502), ys(502);
    for (int i = 0; i < 502; ++i) {
        xs[i] = float(i);
        ys[i] = float(i % 3) * 0.25f;
    }
    std::vector<float> t(101, -7.f);
    EXPECT_EQ(MP_CubicNPtSplineTable(100, t.data(), 502, xs.data(), ys.data(), 0.f, 501.f), -1);
    EXPECT_EQ(t[0], -7.f);
    // With 100 steps over 0..500 each entry advances by 5 knots, so entries 10 and 100 fall
    // exactly on knots 50 and 500, both with value 0.5.
    EXPECT_EQ(MP_CubicNPtSplineTable(100, t.data(), 501, xs.data(), ys.data(), 0.f, 500.f), 0);
    EXPECT_NEAR(t[100], ys[500], 1e-4f);
    EXPECT_NEAR(t[10], ys[50], 1e-3f);

    std::vector<float> u(4, -7.f);
    // Count + 1 values are written: -1 gives none and still succeeds, 0 gives just the value at
    // the start position, here knot 1 with 0.25. Zero knots are an error.
    EXPECT_EQ(MP_CubicNPtSplineTable(-1, u.data(), 3, xs.data(), ys.data(), 0.f, 2.f), 0);
    EXPECT_EQ(u[0], -7.f);
    EXPECT_EQ(MP_CubicNPtSplineTable(3, u.data(), 0, xs.data(), ys.data(), 0.f, 2.f), -1);
    EXPECT_EQ(MP_CubicNPtSplineTable(0, u.data(), 3, xs.data(), ys.data(), 1.f, 2.f), 0);
    EXPECT_NEAR(u[0], ys[1], 1e-6f);
    EXPECT_EQ(u[1], -7.f);
}

} // namespace
