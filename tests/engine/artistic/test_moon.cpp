// The moon's glow and blend tasks, run by a small test-only host that fills the
// run record: no glow without "Leuchten" or at either end of the phase, the lit
// side turned away from the light, cut at the border or wrapped in panorama
// mode, rows outside the picture skipped, saturation at full scale, the same
// glow whatever the row split, and the blend's fixed-point and float paths.
// Then the whole operator through its host: radius and colour, the phases, the
// disc's rim, a preview factor of 0, the cut or wrapped disc, the same picture
// on every thread count, and a missing texture or scratch buffer.
#include "engine/artistic/MP_moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_textures.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;

class MoonTasks : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    MP_Params m_p;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        enginetest::clearParams(m_p);
        m_p.p[6][1] = 100.f;
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    // The host's glow values for the sliders: size, phase, glow, position.
    static MoonValues glowValues(int W, int H, float size, float phase, float glow, float mx, float my, Image& moon)
    {
        MoonValues v;
        v.sizex = W;
        v.sizey = H;
        v.moonx = mx;
        v.moony = my;
        const float radius = 1.f + 0.5f * float(std::min(W, H)) * size;
        v.Rg = (6.f * glow + 1.f) * radius;
        const float phi = 2.f * 3.14159265f * phase;
        v.lx = 2.f * std::sin(phi);
        v.ly = -0.4f * std::sin(phi);
        v.lz = 2.f * std::cos(phi);
        v.strength = 3.f * glow;
        v.phase = phase;
        v.colour[0] = 1.f;
        v.colour[1] = 0.9f;
        v.colour[2] = 0.7f;
        v.moon = moon.data();
        return v;
    }
    // The glow over its relative rows, cut into `pieces` tasks run one after another.
    void glow(MoonValues& v, int pieces)
    {
        const int P = MP_moonGlowRows(v.Rg);
        TaskFuncParams t = MP_taskTemplate(&m_p, &v);
        for (int k = 0; k < pieces; ++k) {
            t.yfrom = -P + MP_splitEnd(k, pieces, 2 * P);
            t.yto = -P + MP_splitEnd(k + 1, pieces, 2 * P);
            if (k == 0)
                t.yfrom = -P;
            MP_Task_calcPixelMoonGlow(t);
        }
    }
};

TEST_F(MoonTasks, NoGlowWithoutLeuchtenOrAtThePhaseEnds)
{
    const int W = 60, H = 40;
    for (auto [phase, glowAmount] : {std::pair{0.5f, 0.f}, std::pair{0.f, 0.5f}, std::pair{1.f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase << " glow " << glowAmount);
        Image moon(size_t(W) * H * 3, 100);
        MoonValues v = glowValues(W, H, 0.2f, phase, glowAmount, 0.5f, 0.5f, moon);
        glow(v, 1);
        EXPECT_EQ(moon, Image(moon.size(), 100));
    }
}

TEST_F(MoonTasks, GlowLightsTheSideAwayFromTheLightAndAgreesOnEverySplit)
{
    const int W = 80, H = 60;
    Image one(size_t(W) * H * 3, 0), many = one;
    MoonValues v = glowValues(W, H, 0.2f, 0.25f, 0.4f, 0.5f, 0.5f, one);
    glow(v, 1);
    v.moon = many.data();
    glow(v, 7);
    EXPECT_EQ(one, many);
    // phi = pi / 2: the light comes from +x, so the lit side is to the left of the centre.
    long left = 0, right = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            (x < 40 ? left : right) += one[(size_t(y) * W + x) * 3];
    EXPECT_GT(left, 0);
    EXPECT_GT(left, 10 * right);
    // Nothing beyond the glow radius.
    const int n = int(v.Rg + 1.f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (std::abs(x - 40) > n || std::abs(y - 30) > n) {
                ASSERT_EQ(one[(size_t(y) * W + x) * 3], 0) << x << "," << y;
            }
}

TEST_F(MoonTasks, GlowIsCutAtTheBorderOrWrapsInPanoramaMode)
{
    const int W = 50, H = 40;
    // The light from +x lights the glow's left side: with the moon at the left
    // edge that side lies beyond the border.
    Image cut(size_t(W) * H * 3, 0), wrapped = cut;
    MoonValues v = glowValues(W, H, 0.3f, 0.25f, 0.5f, 0.02f, 0.5f, cut);
    glow(v, 3);
    MP_UI_SetPanoramaMode(1);
    v.moon = wrapped.data();
    glow(v, 3);
    long cutRight = 0, wrappedRight = 0;
    for (int y = 0; y < H; ++y)
        for (int x = W - 10; x < W; ++x) {
            cutRight += cut[(size_t(y) * W + x) * 3];
            wrappedRight += wrapped[(size_t(y) * W + x) * 3];
        }
    EXPECT_EQ(cutRight, 0);
    EXPECT_GT(wrappedRight, 0);
    // Columns inside the picture get the same light either way.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(cut[(size_t(y) * W + x) * 3], wrapped[(size_t(y) * W + x) * 3]);
}

TEST_F(MoonTasks, GlowSkipsRowsOutsideAndSaturates)
{
    const int W = 30, H = 20;
    Image moon(size_t(W) * H * 3, 65000);
    // The moon at the very top: half its rows lie above the picture.
    MoonValues v = glowValues(W, H, 0.5f, 0.3f, 1.f, 0.5f, 0.f, moon);
    glow(v, 2);
    bool full = false;
    for (uint16_t s : moon) {
        ASSERT_GE(s, 65000);
        full = full || s == 65535;
    }
    EXPECT_TRUE(full);
}

TEST_F(MoonTasks, BlendAddsTheMoonByItsIntensity)
{
    const int W = 23, H = 71;
    const Image src = enginetest::noisyImage(W, H, 12, 0.1f, [](int x, int, int c) { return 30000.f + 500.f * x + 2000.f * c; });
    Image moon = enginetest::noisyImage(W, H, 13, 0.2f, [](int, int, int) { return 20000.f; });
    const auto blend = [&](float intensity, float opacity, const Image& in) {
        MoonValues v;
        Image s = in, d(in.size(), 3);
        EXPECT_EQ(MP_calcPrepareGeometry(W, H, 7, &m_p), 0);
        v.sizex = W;
        v.sizey = H;
        v.source = s.data();
        v.dest = d.data();
        v.moon = moon.data();
        v.intensity = intensity;
        v.layeropa = opacity;
        v.geometryrow = 7;
        MP_runRowBands(opacity < 1.f ? MP_Task_calcPixelMoon : MP_Task_calcPixelMoonReduced,
                       MP_taskTemplate(&m_p, &v), H, 8);
        return d;
    };
    EXPECT_EQ(blend(0.f, 1.f, src), src);
    const Image d = blend(0.8f, 1.f, src);
    const int64_t c = int64_t(16384.f * 0.8f);
    for (size_t i = 0; i < src.size(); ++i) {
        const int64_t out = ((16384 - c) * src[i] + c * (src[i] + moon[i])) >> 14;
        ASSERT_EQ(d[i], std::min<int64_t>(out, 65535)) << i;
    }
    // The full task: the same sum in float, blended at the opacity.
    const Image half = blend(0.8f, 0.5f, src);
    for (size_t i = 0; i < src.size(); ++i) {
        const float S = src[i] / 65535.f, E = std::min(1.f, S + moon[i] / 65535.f * 0.8f);
        ASSERT_NEAR(float(half[i]), (0.5f * S + 0.5f * E) * 65535.f, 1.5f) << i;
    }
    MP_UI_SetIdealThreadCount(1);
    const Image single = blend(0.8f, 0.5f, src);
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(blend(0.8f, 0.5f, src), single);
}

namespace Rows = MoonRows;

TEST(MoonHostValues, RadiusAndColourFollowTheSliders)
{
    EXPECT_FLOAT_EQ(MP_moonRadius(1000, 750, 0.2f), 76.f);
    EXPECT_FLOAT_EQ(MP_moonRadius(1000, 750, 0.f), 1.f);
    EXPECT_FLOAT_EQ(MP_moonRadius(300, 900, 1.f), 151.f);
    const struct { float f, g, b; } colours[] = {{0.f, 1.f, 1.f}, {1.f, 240.f / 255.f, 96.f / 255.f},
                                                 {2.f, 96.f / 255.f, 32.f / 255.f}, {0.5f, 247.5f / 255.f, 175.5f / 255.f}};
    for (const auto& k : colours) {
        float c[3];
        MP_moonColour(k.f, c);
        EXPECT_FLOAT_EQ(c[0], 1.f) << k.f;
        EXPECT_NEAR(c[1], k.g, 1e-6f) << k.f;
        EXPECT_NEAR(c[2], k.b, 1e-6f) << k.f;
    }
}

// The whole operator on a black picture with a white 8-bit texture in slot 1.
class MoonHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Rows::Layer, MP_calcPixelMoon);
        setTexture(255);
        enginetest::setSliders(m_p, {{Rows::Size, 0.3f}, {Rows::Phase, 0.5f}, {Rows::Intensity, 1.f},
                                     {Rows::Colour, 0.f}, {Rows::Glow, 0.f}});
        MP_row(m_p, Rows::Position)[0] = 0.5f;
        MP_row(m_p, Rows::Position)[1] = 0.5f;
        m_p.previewscalingfactor = 1.f;
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_FreeTextureData(1);
    }
    static void setTexture(uint8_t value)
    {
        auto* t = static_cast<uint8_t*>(std::malloc(8 * 8 * 3));
        for (int i = 0; i < 8 * 8 * 3; ++i)
            t[i] = value;
        MP_UI_FreeTextureData(1);
        MP_UI_SetTextureData(1, 8, 8, t, 3);
    }
    static int lit(const Image& img, int w, int x, int y) { return img[(size_t(y) * w + x) * 3]; }
};

TEST_F(MoonHost, AFullMoonLightsTheWholeDiscUpToItsRimInTheChosenColour)
{
    const int W = 100, H = 100; // R = 1 + 100 x 0.3 x 0.5 = 16, centre (50, 50)
    MP_value(m_p, Rows::Colour) = 0.25f;
    const Image out = hostRunOn(W, H, enginetest::flatImage(W, H, 0, 0, 0));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int d2 = (x - 50) * (x - 50) + (y - 50) * (y - 50);
            if (d2 < 16 * 16)
                ASSERT_GT(lit(out, W, x, y), 0) << x << "," << y;
            else
                ASSERT_EQ(lit(out, W, x, y), 0) << x << "," << y << ": the rim and beyond stay dark";
        }
    // At the centre the shade is 1: the texture's white (255, lifted to 255 x 256)
    // in the moon colour (255, 247.5, 175.5).
    const float white = 255.f * 256.f;
    const uint16_t* c = &out[(size_t(50) * W + 50) * 3];
    EXPECT_NEAR(c[0], white, 3.f);
    EXPECT_NEAR(c[1], white * 247.5f / 255.f, 3.f);
    EXPECT_NEAR(c[2], white * 175.5f / 255.f, 3.f);
}

TEST_F(MoonHost, ThePhaseLightsItsSideAndAtEitherEndNothingIsDrawn)
{
    const int W = 100, H = 100;
    const Image black = enginetest::flatImage(W, H, 0, 0, 0);
    MP_value(m_p, Rows::Glow) = 0.4f;
    for (float phase : {0.f, 1.f}) {
        MP_value(m_p, Rows::Phase) = phase;
        EXPECT_EQ(hostRunOn(W, H, black), black) << phase;
    }
    // A quarter: the light comes from +x, so the left half of the disc is lit.
    MP_value(m_p, Rows::Glow) = 0.f;
    MP_value(m_p, Rows::Phase) = 0.25f;
    const Image quarter = hostRunOn(W, H, black);
    EXPECT_GT(lit(quarter, W, 40, 50), 0);
    EXPECT_EQ(lit(quarter, W, 60, 50), 0);
}

TEST_F(MoonHost, NoSizeGivesRadiusOneAndAPreviewFactorOfZeroChangesNothing)
{
    const int W = 40, H = 30;
    const Image black = enginetest::flatImage(W, H, 0, 0, 0);
    const Image sized = hostRunOn(W, H, black);
    m_p.previewscalingfactor = 0.f;
    EXPECT_EQ(hostRunOn(W, H, black), sized);
    MP_value(m_p, Rows::Size) = 0.f;
    const Image dot = hostRunOn(W, H, black);
    int n = 0;
    for (size_t i = 0; i < dot.size(); i += 3)
        n += dot[i] != 0;
    EXPECT_EQ(n, 1) << "radius 1: only the centre pixel lies inside the disc";
    EXPECT_GT(lit(dot, W, 20, 15), 0);
}

TEST_F(MoonHost, ADiscOverTheEdgeIsCutOrWrapsInPanoramaMode)
{
    const int W = 100, H = 60; // R = 10, centre (98, 30)
    MP_row(m_p, Rows::Position)[0] = 0.98f;
    const Image black = enginetest::flatImage(W, H, 0, 0, 0);
    const Image cut = hostRunOn(W, H, black);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = hostRunOn(W, H, black);
    EXPECT_EQ(lit(cut, W, 3, 30), 0);
    EXPECT_GT(lit(wrapped, W, 3, 30), 0);
    EXPECT_EQ(lit(cut, W, 95, 30), lit(wrapped, W, 95, 30));
}

TEST_F(MoonHost, TheSamePictureOnEveryThreadCountInPlaceAndThroughTheFullWorker)
{
    const int W = 70, H = 53;
    Image src(size_t(W) * H * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t((i * 7919) % 30000);
    MP_value(m_p, Rows::Glow) = 0.3f;
    MP_value(m_p, Rows::Phase) = 0.4f;
    expectRepeatableAtOpacities(W, H, src, Rows::Layer, {100.f, 60.f});
}

TEST_F(MoonHost, AMissingTextureOrScratchBufferGivesMinusOneAndLeavesTheDestination)
{
    const int W = 30, H = 20;
    const Image src = enginetest::flatImage(W, H, 1000, 2000, 3000);
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(W, H, s, d); }), 1);
    MP_UI_FreeTextureData(1);
    Image s = src, d(src.size(), 9);
    EXPECT_EQ(hostRun(W, H, s, d), -1);
    EXPECT_EQ(d, Image(src.size(), 9));
    EXPECT_EQ(s, src);
}

} // namespace
