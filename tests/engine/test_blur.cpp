// Box blurs: every member against a plain reference (window means with clamped
// or wrapped indices, rounded to the nearest integer for 16-bit data) over a
// table of sizes, radii, passes and thread counts; flat images stay flat; the
// pass schedules; argument checks; the memory estimate for side-by-side jobs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine_fixture.h"

namespace {

// Tests change the global ideal thread count and do not put it back themselves; the member is
// given the getter and setter of that setting, so keep the fixture on new tests that touch it.
class Blur : public ::testing::Test {
protected:
    enginetest::KeepSetting<int> threads_{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
};

// Repeatable pseudo-random values from lo to hi, both included. The span hi - lo + 1 must be
// positive and fit in an int: -32768 to 32767 gives 65536. The same seed gives the same sequence,
// so failures can be reproduced.
template <class T> std::vector<T> noise(size_t n, uint32_t seed, int lo, int hi)
{
    std::vector<T> v(n);
    for (auto& x : v) {
        // A linear congruential step that relies on unsigned arithmetic wrapping modulo 2^32.
        seed = seed * 1664525u + 1013904223u;
        // The low 8 bits are dropped because the low bits of such a generator repeat with very
        // short periods.
        x = T(lo + int((seed >> 8) % uint32_t(hi - lo + 1)));
    }
    return v;
}

int clampIdx(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
// The remainder of a negative index is negative in C++, hence the added n and the second
// remainder: i = -7, n = 5 gives -2, then 3. This holds for indices several image sizes away.
int wrapIdx(int i, int n) { return ((i % n) + n) % n; }

// Reference: per pass, a horizontal and a vertical window mean over the given
// channels; integer data rounded to the nearest value, float data clamped at
// 0 after the vertical half when floorZero is set.
template <class T>
std::vector<T> reference(std::vector<T> cur, int w, int h, int stride, std::vector<int> channels,
                         const std::vector<int32_t>& radii, bool wrap, bool floorZero = false)
{
    // Each radius is one full pass that reads the result of the pass before; an empty list returns
    // the input unchanged.
    for (int32_t r0 : radii) {
        // The cap uses the width for both directions. A 5 x 11 image with radius 20 is blurred
        // with r = 4, and a one-pixel-wide image gets r = 0, so even its columns stay as they are.
        const int r = std::min<int>({r0, w - 1, 16383});
        // The divisor is the same at the edges, because indices outside the image are clamped or
        // wrapped and still count as samples.
        const double d = 2.0 * r + 1.0;
        auto idx = [&](int i, int n) { return wrap ? wrapIdx(i, n) : clampIdx(i, n); };
        // For integer data an exact half cannot occur, since an integer sum is divided by the odd
        // number 2r + 1; the way lround treats ties therefore has no effect on the expected
        // values.
        auto store = [&](double mean) -> T {
            if constexpr (std::is_floating_point_v<T>)
                return T(mean);
            else
                return T(std::lround(mean));
        };
        // The copy carries over the channels that are not listed. It also lets the vertical half
        // read finished horizontal means while it overwrites cur.
        std::vector<T> tmp = cur;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c : channels) {
                    double s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += double(cur[(size_t(y) * w + idx(x + k, w)) * stride + c]);
                    // Integer data is rounded here and again after the vertical half, so twice per
                    // pass. Rounding only once would give different expected values.
                    tmp[(size_t(y) * w + x) * stride + c] = store(s / d);
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c : channels) {
                    double s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += double(tmp[(size_t(idx(y + k, h)) * w + x) * stride + c]);
                    double m = s / d;
                    if (floorZero && m < 0)
                        m = 0;
                    cur[(size_t(y) * w + x) * stride + c] = store(m);
                }
    }
    return cur;
}

struct SizeCase {
    int w, h, radius, passes, threads;
};
// Some rows use more threads than the image has rows or columns, such as 17 x 3 with 8 threads and
// 8 x 8 with 16, to exercise uneven or empty shares of the work.
const SizeCase kSizes[] = {
    {13, 9, 3, 1, 1},  {13, 9, 7, 2, 3},  {5, 11, 20, 1, 4}, // radius beyond width and height
    {1, 6, 4, 2, 2},   {17, 3, 10, 3, 8}, {40, 30, 9, 3, 5}, {8, 8, 1, 1, 16}, {23, 2, 5, 3, 1},
};

// The members that take MP_Params read the radius from p[0][0] and the number of passes from
// p[1][0]. The struct is zeroed first so that no other field holds an indeterminate value.
MP_Params paramsFor(float radius, float passes)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = radius;
    p.p[1][0] = passes;
    return p;
}

// The calls work in place, so each expected image has to be computed before its call. The last
// argument equals the bytes of one pixel: 6 for three 16-bit values, 2 for one.
TEST_F(Blur, SixteenBitMembersMatchTheReference)
{
    for (const SizeCase& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " r=" << s.radius << " n=" << s.passes
                                        << " T=" << s.threads);
        MP_UI_SetIdealThreadCount(s.threads);
        const size_t n = size_t(s.w) * s.h;
        // The members differ in how they split the radius over the passes: the colour and signed
        // kernel-size members use Even, the grey one SpreadCeil and the wrapped unsigned one
        // SpreadNoClip.
        const auto even = MP_blurPassRadii(MP_BlurSchedule::Even, s.radius, s.passes);
        const auto ceil = MP_blurPassRadii(MP_BlurSchedule::SpreadCeil, s.radius, s.passes);
        const auto noclip = MP_blurPassRadii(MP_BlurSchedule::SpreadNoClip, s.radius, s.passes);

        auto rgb = noise<uint16_t>(n * 3, 1, 0, 65535);
        const auto rgbExpected = reference(rgb, s.w, s.h, 3, {0, 1, 2}, even, false);
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(s.radius, s.passes, s.w, s.h, rgb.data(), rgb.data(), 0, 6), 0);
        EXPECT_EQ(rgb, rgbExpected);

        auto rb = noise<uint16_t>(n * 3, 2, 0, 65535);
        // Green is left out of the channel list, so the expected image holds the original green
        // noise and the comparison also covers that channel.
        const auto rbExpected = reference(rb, s.w, s.h, 3, {0, 2}, even, false);
        ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(s.radius, s.passes, s.w, s.h, rb.data(), rb.data(), 0, 6), 0);
        EXPECT_EQ(rb, rbExpected);

        auto grey = noise<uint16_t>(n, 3, 0, 65535);
        const auto greyExpected = reference(grey, s.w, s.h, 1, {0}, ceil, false);
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(s.radius, s.passes, s.w, s.h, grey.data(), grey.data(), 0, 2), 0);
        EXPECT_EQ(grey, greyExpected);

        auto sgn = noise<int16_t>(n, 4, -32768, 32767);
        const auto sgnExpected = reference(sgn, s.w, s.h, 1, {0}, even, false);
        ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(s.radius, s.passes, s.w, s.h, sgn.data(), sgn.data(), 0, 2), 0);
        EXPECT_EQ(sgn, sgnExpected);

        const MP_Params p = paramsFor(float(s.radius), float(s.passes));
        // The signed members that take MP_Params divide as floats and truncate, and every pass
        // gets the same radius: 10 over 3 passes gives 3, 3, 3.
        const std::vector<int32_t> byParams(size_t(s.passes), int32_t(float(s.radius) / float(s.passes)));
        // A radius per pass below 1 means no pass at all, which the reference expresses with an
        // empty list.
        const auto fromParams = byParams[0] > 0 ? byParams : std::vector<int32_t>{};

        auto wrapGrey = noise<uint16_t>(n, 5, 0, 65535);
        const auto wrapGreyExpected = reference(wrapGrey, s.w, s.h, 1, {0}, noclip, true);
        ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(s.w, s.h, wrapGrey.data(), wrapGrey.data(), 0, 2, &p), 0);
        EXPECT_EQ(wrapGrey, wrapGreyExpected);

        auto wrapSigned = noise<int16_t>(n, 6, -32768, 32767);
        const auto wrapSignedExpected = reference(wrapSigned, s.w, s.h, 1, {0}, fromParams, true);
        ASSERT_EQ(MP_BlurSignedShortBufferNoClip(s.w, s.h, wrapSigned.data(), wrapSigned.data(), 0, 2, &p), 0);
        EXPECT_EQ(wrapSigned, wrapSignedExpected);

        auto clampSigned = noise<int16_t>(n, 7, -32768, 32767);
        const auto clampSignedExpected = reference(clampSigned, s.w, s.h, 1, {0}, fromParams, false);
        ASSERT_EQ(MP_BlurSignedShortBuffer(s.w, s.h, clampSigned.data(), clampSigned.data(), 0, 2, &p), 0);
        EXPECT_EQ(clampSigned, clampSignedExpected);
    }
}

TEST_F(Blur, FloatMembersMatchTheReference)
{
    for (const SizeCase& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " r=" << s.radius << " n=" << s.passes);
        MP_UI_SetIdealThreadCount(s.threads);
        const size_t n = size_t(s.w) * s.h;
        const auto even = MP_blurPassRadii(MP_BlurSchedule::Even, s.radius, s.passes);
        std::vector<float> rgb(n * 3), single(n);
        // One draw serves both images: the first n * 3 values become the colour image and the last
        // n the single channel. Divided by 1000 they span -1 to 3, so negative means can occur and
        // the floor at 0 matters.
        const auto ints = noise<int>(n * 4, 8, -1000, 3000);
        for (size_t i = 0; i < n * 3; ++i)
            rgb[i] = float(ints[i]) / 1000.f;
        for (size_t i = 0; i < n; ++i)
            single[i] = float(ints[n * 3 + i]) / 1000.f;
        const auto rgbExpected = reference(rgb, s.w, s.h, 3, {0, 1, 2}, even, false);
        // Only the single-channel float member is expected to raise negative results to 0, hence
        // the last argument.
        const auto singleExpected = reference(single, s.w, s.h, 1, {0}, even, false, true);
        ASSERT_EQ(MP_MT_BlurFloat3BufferKernelSize(s.radius, s.passes, s.w, s.h, rgb.data(), rgb.data(), 0, 12), 0);
        ASSERT_EQ(MP_BlurFloatBufferKernelSize(s.radius, s.passes, s.w, s.h, single.data(), single.data(), 0, 4), 0);
        // A tolerance is used because the reference sums in double and the results are stored as
        // float.
        for (size_t i = 0; i < rgb.size(); ++i)
            ASSERT_NEAR(rgb[i], rgbExpected[i], 1e-4f) << i;
        for (size_t i = 0; i < single.size(); ++i)
            ASSERT_NEAR(single[i], singleExpected[i], 1e-4f) << i;
    }
}

TEST_F(Blur, FloatRGBKeepsNegativeValuesAndSingleFloatStoresThemAsZero)
{
    MP_UI_SetIdealThreadCount(2);
    std::vector<float> rgb(size_t(6) * 4 * 3, -0.5f), single(size_t(6) * 4, -0.5f);
    MP_MT_BlurFloat3BufferKernelSize(2, 1, 6, 4, rgb.data(), rgb.data(), 0, 12);
    MP_BlurFloatBufferKernelSize(2, 1, 6, 4, single.data(), single.data(), 0, 4);
    for (float v : rgb)
        ASSERT_NEAR(v, -0.5f, 1e-6f);
    for (float v : single)
        ASSERT_EQ(v, 0.f);
}

TEST_F(Blur, FlatImagesStayFlat)
{
    MP_UI_SetIdealThreadCount(3);
    struct Schedule {
        int radius, passes;
    };
    // The last schedule asks for radius 20 per pass on a 20 x 15 image, which is beyond the last
    // index in both directions.
    for (const Schedule& k : {Schedule{1, 1}, Schedule{2, 1}, Schedule{3, 1}, Schedule{9, 3}, Schedule{40, 2}}) {
        SCOPED_TRACE(testing::Message() << "r=" << k.radius << " n=" << k.passes);
        // The end values 0 and 65535 would show an overflow or a rounding drift at once. The grey
        // buffer goes through the clamped member and then the wrapped one.
        for (uint16_t level : {uint16_t(0), uint16_t(1), uint16_t(32768), uint16_t(65535)}) {
            std::vector<uint16_t> rgb(size_t(20) * 15 * 3, level), grey(size_t(20) * 15, level);
            MP_MT_BlurUnsignedShort3BufferKernelSize(k.radius, k.passes, 20, 15, rgb.data(), rgb.data(), 0, 6);
            MP_MT_BlurUnsignedShortBufferKernelSize(k.radius, k.passes, 20, 15, grey.data(), grey.data(), 0, 2);
            const MP_Params p = paramsFor(float(k.radius), float(k.passes));
            MP_BlurUnsignedShortBufferNoClip(20, 15, grey.data(), grey.data(), 0, 2, &p);
            for (uint16_t v : rgb)
                ASSERT_EQ(v, level);
            for (uint16_t v : grey)
                ASSERT_EQ(v, level);
        }
        // Negative levels catch rounding that suits positive sums only: at level -1 and r = 3,
        // adding half the divisor and truncating gives (-7 + 3) / 7 = 0 instead of -1.
        for (int16_t level : {int16_t(-1), int16_t(100), int16_t(-100), int16_t(32767), int16_t(-32768)}) {
            std::vector<int16_t> a(size_t(20) * 15, level), b(a), c(a);
            MP_MT_BlurSignedShortBufferKernelSize(k.radius, k.passes, 20, 15, a.data(), a.data(), 0, 2);
            const MP_Params p = paramsFor(float(k.radius), float(k.passes));
            MP_BlurSignedShortBuffer(20, 15, b.data(), b.data(), 0, 2, &p);
            MP_BlurSignedShortBufferNoClip(20, 15, c.data(), c.data(), 0, 2, &p);
            for (size_t i = 0; i < a.size(); ++i) {
                ASSERT_EQ(a[i], level);
                ASSERT_EQ(b[i], level);
                ASSERT_EQ(c[i], level);
            }
        }
    }
}

TEST_F(Blur, PassSchedules)
{
    struct Case {
        MP_BlurSchedule schedule;
        int radius, passes;
        std::vector<int32_t> radii;
    };
    // Even truncates radius / passes and repeats it. The positive SpreadCeil cases use up the
    // whole radius, larger steps first, and may need fewer passes than asked: 5 over 3 is 2, 2, 1
    // and 3 over 4 is 1, 1, 1. SpreadNoClip can fall short of the radius: 9 over 4 adds up to 8,
    // and 1 over 3 gives no pass.
    const Case cases[] = {
        {MP_BlurSchedule::Even, 10, 3, {3, 3, 3}},     {MP_BlurSchedule::Even, 3, 4, {}},
        {MP_BlurSchedule::Even, 50, 3, {16, 16, 16}},  {MP_BlurSchedule::Even, 0, 1, {}},
        {MP_BlurSchedule::Even, 5, 0, {}},             {MP_BlurSchedule::SpreadCeil, 5, 3, {2, 2, 1}},
        {MP_BlurSchedule::SpreadCeil, 3, 4, {1, 1, 1}}, {MP_BlurSchedule::SpreadCeil, 7, 1, {7}},
        {MP_BlurSchedule::SpreadCeil, -2, 2, {}},      {MP_BlurSchedule::SpreadNoClip, 4, 3, {1, 1, 1}},
        {MP_BlurSchedule::SpreadNoClip, 9, 4, {2, 2, 2, 2}}, {MP_BlurSchedule::SpreadNoClip, 1, 3, {}},
        {MP_BlurSchedule::SpreadNoClip, 0, 1, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(MP_blurPassRadii(k.schedule, k.radius, k.passes), k.radii)
            << int(k.schedule) << " r=" << k.radius << " n=" << k.passes;
    // One and two passes: both spreading rules agree.
    for (int r = 1; r < 30; ++r)
        for (int n = 1; n <= 2; ++n)
            EXPECT_EQ(MP_blurPassRadii(MP_BlurSchedule::SpreadCeil, r, n),
                      MP_blurPassRadii(MP_BlurSchedule::SpreadNoClip, r, n))
                << r << "/" << n;
}

TEST_F(Blur, ARadiusBelowOnePerPassLeavesTheBufferAlone)
{
    MP_UI_SetIdealThreadCount(2);
    auto rgb = noise<uint16_t>(size_t(9) * 5 * 3, 9, 0, 65535);
    const auto before = rgb;
    // 3 / 4 truncates to 0, so there is no pass to run; that counts as success, not as an invalid
    // argument.
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 4, 9, 5, rgb.data(), rgb.data(), 0, 6), 0);
    EXPECT_EQ(rgb, before);
}

TEST_F(Blur, ArgumentChecks)
{
    std::vector<uint16_t> u(64, 5);
    std::vector<int16_t> s(64, 5);
    std::vector<float> f(64, 5.f);
    MP_Params zero = paramsFor(3.f, 0.f);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 0, 4, 4, u.data(), u.data(), 0, 6), MP_BLUR_INVALID);
    // This member reports an empty or negative size as invalid, while the grey and three-float
    // members return 0 for an empty one further down. Callers cannot rely on one common answer.
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 0, 4, u.data(), u.data(), 0, 6), MP_BLUR_INVALID);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 4, -1, u.data(), u.data(), 0, 6), MP_BLUR_INVALID);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(3, -1, 4, 4, u.data(), u.data(), 0, 6), MP_BLUR_INVALID);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 0, 4, 4, u.data(), u.data(), 0, 2), MP_BLUR_INVALID);
    EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSize(3, 0, 4, 4, s.data(), s.data(), 0, 2), MP_BLUR_INVALID);
    EXPECT_EQ(MP_MT_BlurFloat3BufferKernelSize(3, 0, 4, 4, f.data(), f.data(), 0, 12), MP_BLUR_INVALID);
    EXPECT_EQ(MP_BlurFloatBufferKernelSize(3, 0, 4, 4, f.data(), f.data(), 0, 4), MP_BLUR_INVALID);
    EXPECT_EQ(MP_BlurUnsignedShortBufferNoClip(4, 4, u.data(), u.data(), 0, 2, &zero), MP_BLUR_INVALID);
    EXPECT_EQ(MP_BlurSignedShortBufferNoClip(4, 4, s.data(), s.data(), 0, 2, &zero), MP_BLUR_INVALID);
    EXPECT_EQ(MP_BlurSignedShortBuffer(4, 4, s.data(), s.data(), 0, 2, &zero), MP_BLUR_INVALID);
    // Every ordered comparison with NaN is false, so a check written as passes < 1 would let this
    // value through.
    MP_Params nan = paramsFor(3.f, NAN);
    EXPECT_EQ(MP_BlurSignedShortBuffer(4, 4, s.data(), s.data(), 0, 2, &nan), MP_BLUR_INVALID);

    // Empty images are nothing to do; null buffers are reported.
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 1, 0, 4, u.data(), u.data(), 0, 2), 0);
    EXPECT_EQ(MP_MT_BlurFloat3BufferKernelSize(3, 1, 4, 0, f.data(), f.data(), 0, 12), 0);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 4, 4, nullptr, u.data(), 0, 6), MP_ZEROPOINTER);
    MP_Params ok = paramsFor(3.f, 1.f);
    EXPECT_EQ(MP_BlurSignedShortBuffer(4, 4, s.data(), nullptr, 0, 2, &ok), MP_ZEROPOINTER);
    EXPECT_EQ(MP_BlurSignedShortBuffer(4, 4, s.data(), s.data(), 0, 2, nullptr), MP_ZEROPOINTER);
}

TEST_F(Blur, APendingCancelRequestLeavesTheDestinationAlone)
{
    MP_UI_SetIdealThreadCount(3);
    const auto src = noise<uint16_t>(size_t(12) * 7 * 3, 13, 0, 65535);
    // The fill value makes any write to the destination visible.
    std::vector<uint16_t> dst(src.size(), 4242);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const int result = MP_MT_BlurUnsignedShort3BufferKernelSize(4, 2, 12, 7, src.data(), dst.data(), 0, 6);
    // The request is global and is withdrawn before the assertions, since a failing ASSERT leaves
    // the test early and would carry the request into later tests.
    MP_UI_SetIsCalculatingCancelRequest(0);
    // A cancelled run also returns 0, so the return value does not tell a caller whether the blur
    // was carried out.
    EXPECT_EQ(result, 0);
    for (uint16_t v : dst)
        ASSERT_EQ(v, 4242);
}

TEST_F(Blur, RedBlueMemberNeverWritesGreen)
{
    MP_UI_SetIdealThreadCount(3);
    const auto src = noise<uint16_t>(size_t(12) * 7 * 3, 10, 0, 65535);
    std::vector<uint16_t> dst(src.size(), 4242);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3RBBufferKernelSize(4, 2, 12, 7, src.data(), dst.data(), 0, 6), 0);
    // Green must keep the fill value, which rules out both blurring it and copying it from the
    // source.
    for (size_t i = 0; i < dst.size(); i += 3)
        ASSERT_EQ(dst[i + 1], 4242) << i;
}

// The second and third pass have to read the destination. If they read the source again, the
// separate buffer would hold a single pass of radius 3, while the in-place one would hold three.
TEST_F(Blur, PassesCompoundAlsoIntoASeparateDestination)
{
    MP_UI_SetIdealThreadCount(4);
    const auto src = noise<uint16_t>(size_t(31) * 17 * 3, 11, 0, 65535);
    std::vector<uint16_t> separate(src.size(), 0), inPlace = src;
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(9, 3, 31, 17, src.data(), separate.data(), 0, 6), 0);
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(9, 3, 31, 17, inPlace.data(), inPlace.data(), 0, 6), 0);
    EXPECT_EQ(separate, inPlace);
}

TEST_F(Blur, ResultsDoNotDependOnTheThreadCount)
{
    const auto src = noise<uint16_t>(size_t(57) * 41 * 3, 12, 0, 65535);
    std::vector<float> fsrc(src.begin(), src.end());
    auto run = [&](int threads) {
        MP_UI_SetIdealThreadCount(threads);
        auto u = src;
        auto f = fsrc;
        MP_MT_BlurUnsignedShort3BufferKernelSize(12, 3, 57, 41, u.data(), u.data(), 0, 6);
        MP_MT_BlurFloat3BufferKernelSize(12, 3, 57, 41, f.data(), f.data(), 0, 12);
        return std::make_pair(u, f);
    };
    const auto one = run(1);
    // 64 threads are more than the 57 columns or 41 rows.
    for (int threads : {2, 7, 64}) {
        const auto many = run(threads);
        EXPECT_EQ(many.first, one.first) << threads;
        // The floats are compared exactly, so the way work is divided must not change the order in
        // which any window sum is accumulated.
        EXPECT_EQ(many.second, one.second) << threads;
    }
}

TEST_F(Blur, WrappedMembersSpreadAcrossTheEdges)
{
    const int w = 16, h = 10, r = 3;
    std::vector<uint16_t> column(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        column[size_t(y) * w] = 65535;
    const MP_Params p = paramsFor(float(r), 1.f);
    ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(w, h, column.data(), column.data(), 0, 2, &p), 0);
    for (int x = 0; x < w; ++x) {
        // With w = 16 and r = 3, column 0 reaches x = 0 to 3 directly and 13 to 15 around the
        // edge. Clamped indices would leave the right side black. All rows are alike, so checking
        // row 5 is enough.
        const bool reached = x <= r || x >= w - r;
        EXPECT_EQ(column[size_t(5) * w + x] > 0, reached) << x;
    }
    std::vector<int16_t> row(size_t(w) * h, 0);
    for (int x = 0; x < w; ++x)
        row[size_t(x)] = 30000;
    ASSERT_EQ(MP_BlurSignedShortBufferNoClip(w, h, row.data(), row.data(), 0, 2, &p), 0);
    // The same check for the vertical half: the bright top row reaches y = 0 to 3 and, around the
    // edge, 7 to 9.
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(row[size_t(y) * w + 4] > 0, y <= r || y >= h - r) << y;
}

TEST_F(Blur, SideBySideJobsFromTheAvailableMemory)
{
    // One image takes 30000 bytes. The cases fit (available - 65536) / image, held between 1 and
    // 32: one byte short of two images leaves 59999, which gives 1 job, and 60000 gives 2. Less
    // memory than the headroom must give 1 and not wrap below zero.
    const uint64_t image = 100ull * 50 * 6;
    struct Case {
        uint64_t available;
        unsigned bpp;
        int jobs;
    };
    const Case cases[] = {
        {0, 6, 1},
        {2 * image + 65535, 6, 1},
        {2 * image + 65536, 6, 2},
        {7 * image + 65536, 6, 7},
        {32 * image + 65536, 6, 32},
        {~0ull, 6, 32},
        {65536, 0, 32}, // no image size: only the headroom counts
        {65535, 0, 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(MP_threadsForAvailableMemory(k.available, 100, 50, k.bpp), k.jobs) << k.available;
    // Images larger than 4 GiB do not wrap around.
    EXPECT_EQ(MP_threadsForAvailableMemory(1ull << 40, 70000, 70000, 16), 14); // 78.4 GB each
    // This result depends on the memory free on the machine running the test, so only its limits
    // can be checked.
    const int now = MP_UI_getPossibleThreadsFromMemorySize(64, 64, 6);
    EXPECT_GE(now, 1);
    EXPECT_LE(now, 32);
}

} // namespace
