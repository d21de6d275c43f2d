// The water reflection: the row mapping (an exact mirror at "Winkel" 0.25 without
// ripples, half and two and a half heights at the slider ends, clamping at the
// top), intensity 0 and a horizon at the bottom giving the source, the mix of
// the mirrored row, the same picture on every thread count, in place and after a
// failed scratch request.
#include "engine/artistic/MP_reflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/artistic/repeatable_runs.h"

namespace {

using enginetest::Image;

struct RowCase {
    int H;
    float horizon, angle;
    int y;
    float ys; // expected source row (refraction 0)
};

TEST(ReflectionRow, WithoutRefractionTheAngleScalesAMirror)
{
    const RowCase cases[] = {
        {64, 0.5f, 0.25f, 40, 24.f},  // a + 1 = 1: ys = 2h - y
        {64, 0.5f, 0.25f, 32, 32.f},  // the horizon row samples itself
        {64, 0.25f, 0.25f, 31, 1.f},  // 2 x 16 - 31
        {64, 0.25f, 0.25f, 40, 0.f},  // 2h - y below 0: clamped to the top row
        {64, 0.5f, 0.f, 48, 24.f},    // a + 1 = 0.5: h - d H / 2
        {64, 0.5f, 1.f, 36, 22.f},    // a + 1 = 2.5: h - 2.5 (y - h)
        {64, 0.f, 0.25f, 10, 0.f},    // horizon at the top: every row clamped to row 0
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.H << " horizon " << c.horizon << " angle " << c.angle
                                        << " y " << c.y);
        const MP_ReflectionRow r = MP_reflectionRow(c.y, c.H, c.horizon, 0.8f, 2.f * c.angle - 0.5f, 0.f);
        ASSERT_TRUE(r.below);
        EXPECT_EQ(r.ys, c.ys);
        const float d = (float(c.y) - float(c.H) * c.horizon) / float(c.H);
        EXPECT_FLOAT_EQ(r.weight, (1.f - std::sqrt(d)) * 0.8f);
    }
    EXPECT_FALSE(MP_reflectionRow(31, 64, 0.5f, 1.f, 0.f, 0.25f).below);
    EXPECT_FALSE(MP_reflectionRow(63, 64, 1.f, 1.f, 0.f, 0.25f).below);
}

TEST(ReflectionRow, RipplesMoveTheRowAndStayInsideThePicture)
{
    bool moved = false;
    for (int y = 32; y < 64; ++y) {
        const MP_ReflectionRow flat = MP_reflectionRow(y, 64, 0.5f, 1.f, 0.f, 0.f);
        const MP_ReflectionRow wavy = MP_reflectionRow(y, 64, 0.5f, 1.f, 0.f, 1.f);
        moved = moved || std::fabs(flat.ys - wavy.ys) > 0.01f;
        EXPECT_GE(wavy.ys, 0.f);
        EXPECT_LE(wavy.ys, 63.f);
    }
    EXPECT_TRUE(moved);
    // A hostile control gives a row inside the picture, never NaN.
    const MP_ReflectionRow r = MP_reflectionRow(50, 64, 0.5f, 1.f, NAN, 0.5f);
    EXPECT_GE(r.ys, 0.f);
    EXPECT_LE(r.ys, 63.f);
}

class ReflectionHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(ReflectionRows::Layer);
        using namespace ReflectionRows;
        MP_value(m_p, Intensity) = 0.5f;
        MP_value(m_p, Angle) = 0.25f;
        MP_value(m_p, Refraction) = 0.25f;
        MP_row(m_p, Horizon)[0] = 0.5f;
        MP_row(m_p, Horizon)[1] = 0.5f;
    }
    int run(int w, int h, Image& src, Image& dst)
    {
        return MP_calcPixelReflection(w, h, reinterpret_cast<float*>(src.data()),
                                      reinterpret_cast<float*>(dst.data()), 6, 6, &m_p);
    }
    Image runOn(int w, int h, const Image& src)
    {
        Image s = src, d(src.size(), 7);
        EXPECT_EQ(run(w, h, s, d), 0);
        EXPECT_EQ(s, src);
        return d;
    }
};

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 11, 0.02f, [=](int x, int y, int c) {
        return 3000.f + 50000.f * float(y) / float(h) + 2000.f * float(c) + 100.f * float(x % 5);
    });
}

TEST_F(ReflectionHost, NoIntensityOrAHorizonAtTheBottomGivesTheSource)
{
    const int w = 19, h = 23;
    const Image src = picture(w, h);
    MP_value(m_p, ReflectionRows::Intensity) = 0.f;
    EXPECT_EQ(runOn(w, h, src), enginetest::floatView(src));
    MP_value(m_p, ReflectionRows::Intensity) = 1.f;
    MP_row(m_p, ReflectionRows::Horizon)[1] = 1.f;
    EXPECT_EQ(runOn(w, h, src), enginetest::floatView(src));
}

TEST_F(ReflectionHost, AngleQuarterWithoutRefractionIsAnExactMirror)
{
    const int w = 7, h = 64;
    const Image src = picture(w, h);
    MP_value(m_p, ReflectionRows::Refraction) = 0.f;
    for (float I : {1.f, 0.5f}) {
        SCOPED_TRACE(I);
        MP_value(m_p, ReflectionRows::Intensity) = I;
        const Image d = runOn(w, h, src);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (y < 32) {
                        ASSERT_EQ(d[i], enginetest::floatView(src[i])) << x << "," << y;
                        continue;
                    }
                    const float k = (1.f - std::sqrt(float(y - 32) / 64.f)) * I;
                    const float mirrored = float(src[(size_t(64 - y) * w + x) * 3 + c]);
                    const float want = float(src[i]) * (1.f - I) + k * mirrored;
                    ASSERT_NEAR(float(d[i]), want, 1.5f) << x << "," << y << " channel " << c;
                }
    }
}

TEST_F(ReflectionHost, SamePictureOnEveryThreadCountInPlaceAndRepeated)
{
    const int w = 301, h = 131; // several strips, and columns not divisible by the tasks
    const Image src = picture(w, h);
    for (float opacity : {100.f, 50.f}) {
        SCOPED_TRACE(opacity);
        MP_row(m_p, ReflectionRows::Layer)[1] = opacity;
        const Image one = enginetest::expectSameOnEveryThreadCountAndInPlace(
            src, [&](const Image& in) { return runOn(w, h, in); }, [&](Image& same) { return run(w, h, same, same); });
        EXPECT_NE(one, enginetest::floatView(src));
    }
}

TEST_F(ReflectionHost, HalfOpacityMixesTheSourceWithTheReflection)
{
    const int w = 13, h = 40;
    const Image src = picture(w, h);
    const Image full = runOn(w, h, src);
    MP_row(m_p, ReflectionRows::Layer)[1] = 50.f;
    const Image half = runOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(half[i]), 0.5f * (float(src[i]) + float(full[i])), 2.f) << i;
}

TEST_F(ReflectionHost, FailedScratchLeavesTheDestinationUntouched)
{
    const int w = 9, h = 12;
    const Image src = picture(w, h);
    // Only the scratch buffer is requested.
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return run(w, h, s, d); }), 1);
}

} // namespace
