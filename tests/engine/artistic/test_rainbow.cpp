// The rainbow: radius or intensity 0 giving the source, the arc ends (horizon to
// horizon with fades, only the top), nothing below the centre, the power table,
// saturation, the full task's blend acting off the arc, the same picture on every
// thread count and in place.
#include "engine/artistic/MP_rainbow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/engine_fixture.h"
#include "engine/artistic/repeatable_runs.h"

namespace {

using enginetest::Image;

constexpr float kPi = 3.14159274f;

Image sky(int w, int h)
{
    return enginetest::noisyImage(w, h, 5, 0.01f, [=](int x, int y, int c) {
        return 9000.f + 15000.f * float(y) / float(h) + 2500.f * float(c) + 50.f * float(x % 6);
    });
}

void fillPowerTable()
{
    TaskFuncParams t;
    t.yfrom = 0;
    t.yto = 65536;
    MP_TaskPre1_calcPixelRegenbogen(t);
}

// Values of a 200 x 100 picture with the centre at (100, 100) and the band's
// middle at radius 100.
MP_RainbowValues arc(float left, float right)
{
    MP_RainbowValues v;
    v.sizex = 200;
    v.sizey = 100;
    v.intensity = 1.f;
    v.radius = 0.5f;
    v.inner = 1.f - (0.01f + 0.24f * 0.4f);
    v.leftStart = 0.4f * left;
    v.rightOffset = 0.5f - (0.4f * right + 0.1f);
    v.posx = 0.5f;
    v.posy = 0.7f;
    return v;
}

// Light summed over the channels on the band's middle at angle a (0 left horizon,
// 0.5 straight up, 1 right horizon); -1 off the arc.
float lightAt(const MP_RainbowValues& v, float a)
{
    float light[3];
    const float x = 100.f - 100.f * std::cos(a * kPi), y = 100.f - 100.f * std::sin(a * kPi);
    return MP_rainbowLight(v, x, y, light) ? light[0] + light[1] + light[2] : -1.f;
}

TEST(RainbowArc, ArcEndsAndFades)
{
    fillPowerTable();
    // Horizon to horizon, fading over the first and last tenth.
    const MP_RainbowValues wide = arc(0.f, 1.f);
    for (float a : {0.01f, 0.3f, 0.5f, 0.7f, 0.99f})
        EXPECT_GT(lightAt(wide, a), 0.f) << a;
    for (float a : {-0.05f, -0.5f, 1.05f})
        EXPECT_EQ(lightAt(wide, a), -1.f) << a;
    MP_RainbowValues unfaded = wide;
    unfaded.leftStart = -1.f;
    unfaded.rightOffset = -1.f;
    for (float a : {0.03f, 0.08f, 0.92f, 0.97f})
        EXPECT_LT(lightAt(wide, a), lightAt(unfaded, a)) << a;
    for (float a : {0.15f, 0.5f, 0.85f})
        EXPECT_EQ(lightAt(wide, a), lightAt(unfaded, a)) << a;

    // Only the top: a from 0.4 to 0.6, fading in over the left half and out over the right.
    const MP_RainbowValues top = arc(1.f, 0.f);
    for (float a : {0.38f, 0.62f, 0.2f})
        EXPECT_EQ(lightAt(top, a), -1.f) << a;
    for (float a : {0.42f, 0.47f, 0.53f, 0.58f}) {
        EXPECT_GT(lightAt(top, a), 0.f) << a;
        EXPECT_LT(lightAt(top, a), lightAt(unfaded, a)) << a;
    }
}

TEST(RainbowArc, BandRunsVioletInsideToRedOutside)
{
    fillPowerTable();
    const MP_RainbowValues v = arc(0.f, 1.f);
    // The band spans radii 100 x (1 -+ 0.106): near its inner edge blue leads, near its outer edge red.
    float inner[3], outer[3];
    ASSERT_TRUE(MP_rainbowLight(v, 100.f, 100.f - 91.f, inner));
    ASSERT_TRUE(MP_rainbowLight(v, 100.f, 100.f - 109.f, outer));
    EXPECT_GT(inner[2], inner[0]);
    EXPECT_GT(outer[0], outer[2]);
    EXPECT_FALSE(MP_rainbowLight(v, 100.f, 100.f - 120.f, inner));
    EXPECT_FALSE(MP_rainbowLight(v, 100.f, 100.f - 80.f, inner));
}

class RainbowHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        using namespace RegenbogenRows;
        start(Layer);
        MP_value(m_p, Intensity) = 0.5f;
        MP_value(m_p, Radius) = 0.5f;
        MP_value(m_p, Width) = 0.4f;
        MP_value(m_p, ArcLeft) = 0.1f;
        MP_value(m_p, ArcRight) = 0.9f;
        MP_row(m_p, Position)[0] = 0.5f;
        MP_row(m_p, Position)[1] = 0.5f;
    }
    int run(int w, int h, Image& src, Image& dst)
    {
        return MP_calcPixelRegenbogen(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()),
                                      6, 6, &m_p);
    }
    Image runOn(int w, int h, const Image& src)
    {
        Image s = src, d(src.size(), 7);
        EXPECT_EQ(run(w, h, s, d), 0);
        EXPECT_EQ(s, src);
        return d;
    }
};

TEST_F(RainbowHost, NoRadiusOrNoIntensityGivesTheSource)
{
    const int w = 60, h = 40;
    const Image src = sky(w, h);
    // Below full opacity the full task mixes S with itself: a rounding of a float away.
    for (float opacity : {100.f, 70.f}) {
        SCOPED_TRACE(opacity);
        const int slack = opacity < 100.f ? 1 : 0;
        MP_row(m_p, RegenbogenRows::Layer)[1] = opacity;
        for (int row : {RegenbogenRows::Radius, RegenbogenRows::Intensity}) {
            SetUp();
            MP_row(m_p, RegenbogenRows::Layer)[1] = opacity;
            MP_value(m_p, row) = 0.f;
            const Image d = runOn(w, h, src);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(int(d[i]), int(enginetest::floatView(src[i])), slack) << "row " << row << " sample " << i;
        }
        SetUp();
        MP_row(m_p, RegenbogenRows::Layer)[1] = opacity;
        EXPECT_NE(runOn(w, h, src), enginetest::floatView(src));
    }
}

TEST_F(RainbowHost, NothingBelowTheCentreAndTheTableIsTheCurve)
{
    const int w = 90, h = 60;
    const Image src = sky(w, h);
    // Centre at row (0.2 + 0.3) x 60 = 30, horizon to horizon.
    MP_row(m_p, RegenbogenRows::Position)[1] = 0.2f;
    MP_value(m_p, RegenbogenRows::ArcLeft) = 0.f;
    MP_value(m_p, RegenbogenRows::ArcRight) = 1.f;
    MP_value(m_p, RegenbogenRows::Radius) = 0.3f;
    const Image d = runOn(w, h, src);
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                if (y > 30) {
                    ASSERT_EQ(d[i], enginetest::floatView(src[i])) << x << "," << y;
                }
                lit += d[i] > src[i] + 200;
            }
    EXPECT_GT(lit, 100);
    for (int i : {0, 1, 1000, 32768, 65535})
        EXPECT_EQ(MP_temp2_table[i], powf(float(i) * MP_SAMPLE_SCALE, 0.85f)) << i;
}

TEST_F(RainbowHost, BrightLightSaturatesInBothTasks)
{
    const int w = 80, h = 50;
    const Image src = enginetest::flatImage(w, h, 64000, 64000, 64000);
    MP_value(m_p, RegenbogenRows::Intensity) = 1.f;
    // The reduced task, then the full one (mode "lighten": max(S, E) = E here).
    for (float mode : {0.f, 1.f}) {
        MP_row(m_p, RegenbogenRows::Layer)[0] = mode;
        const Image d = runOn(w, h, src);
        int full = 0;
        for (uint16_t s : d)
            full += s == 65535;
        EXPECT_GT(full, 50) << mode;
    }
}

TEST_F(RainbowHost, TheFullTasksBlendModeActsOffTheArcToo)
{
    const int w = 40, h = 30;
    const Image src = sky(w, h);
    MP_value(m_p, RegenbogenRows::Radius) = 0.f; // no arc anywhere
    MP_row(m_p, RegenbogenRows::Layer)[0] = 3.f; // multiply: S x S
    const Image d = runOn(w, h, src);
    EXPECT_NE(d, enginetest::floatView(src));
}

TEST_F(RainbowHost, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 211, h = 157;
    const Image src = sky(w, h);
    for (float opacity : {100.f, 60.f}) {
        SCOPED_TRACE(opacity);
        MP_row(m_p, RegenbogenRows::Layer)[1] = opacity;
        enginetest::expectSameOnEveryThreadCountAndInPlace(
            src, [&](const Image& in) { return runOn(w, h, in); }, [&](Image& same) { return run(w, h, same, same); });
    }
}

TEST_F(RainbowHost, HostileControlsGiveAPicture)
{
    const int w = 23, h = 19;
    const Image src = sky(w, h);
    const float hostile[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f};
    for (int row : {RegenbogenRows::Radius, RegenbogenRows::Width, RegenbogenRows::ArcLeft, RegenbogenRows::ArcRight,
                    RegenbogenRows::Position})
        for (float v : hostile) {
            SCOPED_TRACE(testing::Message() << "row " << row << " value " << v);
            SetUp();
            MP_row(m_p, row)[0] = v;
            const Image d = runOn(w, h, src);
            for (size_t i = 0; i < d.size(); ++i)
                ASSERT_GE(d[i], enginetest::floatView(src[i])) << i; // light only adds
        }
}

} // namespace
