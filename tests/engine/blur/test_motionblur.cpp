// The radial, directional and zoom blur: their neutral settings, their paths,
// the glow mix, the panorama wrap and the benchmark's zoom-blur record.
#include <cmath>

#include "remap_fixture.h"

namespace {

using namespace remaptest;

MP_Params radialDefaults()
{
    MP_Params p = record(RadialBlurRows::Layer);
    p.p[RadialBlurRows::Length][0] = 0.3f;
    p.p[RadialBlurRows::Angle][0] = 0.55f;
    return p;
}

MP_Params dirDefaults()
{
    MP_Params p = record(DirBlurRows::Layer);
    p.p[DirBlurRows::Glow][0] = 0.8f;
    float* line = p.p[DirBlurRows::Direction];
    line[0] = 0.4f, line[1] = 0.55f, line[2] = 0.6f, line[3] = 0.45f;
    flatCurve(p, DirBlurRows::Mask, 1.f);
    return p;
}

MP_Params warpDefaults()
{
    MP_Params p = record(WarpRows::Layer);
    p.p[WarpRows::Length][0] = 0.5f;
    p.p[WarpRows::Glow][0] = 0.8f;
    setPosition(p, WarpRows::Centre, 0.5f, 0.5f);
    flatCurve(p, WarpRows::Mask, 1.f);
    return p;
}

// The glow mix of a channel with itself, as 16 bits: c (1 - g) + min(1, 2 c^2 0.707) g.
int selfGlow(uint16_t s, float g)
{
    const float c = float(s) * MP_SAMPLE_SCALE;
    const float w = std::min(1.f, (c * c + c * c) * 0.707f);
    return int(65535.f * (c * (1.f - g) + w * g));
}

using MotionBlur = RemapTest;

TEST_F(MotionBlur, RadialLengthZeroGivesTheSourceAndTheRunInPlaceMatches)
{
    const int w = 37, h = 23;
    const Image src = ramp(w, h);
    MP_Params p = radialDefaults();
    p.p[RadialBlurRows::Length][0] = 0.f;
    // Only the float view and back: at most one step of 16 bits.
    EXPECT_LE(largestDifference(run(MP_calcPixelRadialBlur, p, src, w, h), src), 1);
    const Image spun = run(MP_calcPixelRadialBlur, radialDefaults(), src, w, h);
    EXPECT_NE(spun, src);
    EXPECT_EQ(runInPlace(MP_calcPixelRadialBlur, radialDefaults(), src, w, h), spun);
}

TEST_F(MotionBlur, RadialAngleOneHalfPutsEveryTapOnOnePlace)
{
    const int w = 40, h = 30;
    const Image src = ramp(w, h);
    MP_Params many = radialDefaults(), one = radialDefaults();
    many.p[RadialBlurRows::Angle][0] = one.p[RadialBlurRows::Angle][0] = 0.5f;
    one.p[RadialBlurRows::Length][0] = 0.005f; // one tap
    const Image a = run(MP_calcPixelRadialBlur, many, src, w, h);
    EXPECT_LE(largestDifference(a, run(MP_calcPixelRadialBlur, one, src, w, h)), 1);
    // That one place is the pixel or its neighbour (the table angle is quantised).
    EXPECT_LE(largestDifference(a, src), 1000 + 500 + 1);
}

TEST_F(MotionBlur, RadialTapsLeavingTheImageAreDroppedNotBlack)
{
    const int w = 30, h = 20;
    const Image flat = picture(w, h, [](int, int, int c) { return 30000.f + 1000.f * float(c); });
    for (float angle : {0.f, 1.f}) {
        MP_Params p = radialDefaults();
        p.p[RadialBlurRows::Length][0] = 1.f;
        p.p[RadialBlurRows::Angle][0] = angle;
        EXPECT_LE(largestDifference(run(MP_calcPixelRadialBlur, p, flat, w, h), flat), 1) << angle;
    }
}

TEST_F(MotionBlur, DirectionalWithCoincidentEndsIsTheGlowMixOfThePixelWithItself)
{
    const int w = 21, h = 13;
    const Image src = ramp(w, h);
    MP_Params p = dirDefaults();
    float* line = p.p[DirBlurRows::Direction];
    line[0] = line[2] = 0.3f;
    line[1] = line[3] = 0.7f;
    const Image out = run(MP_calcPixelDirBlur, p, src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(out[i]), selfGlow(src[i], 0.8f), 1) << i;
}

TEST_F(MotionBlur, DirectionalWrapsLeftAndRightInPanoramaModeButNotTopAndBottom)
{
    const int w = 64, h = 48;
    // Bright right quarter and bright bottom quarter on a dark ground.
    const Image src = picture(w, h, [w, h](int x, int y, int) {
        return (x >= 3 * w / 4 || y >= 3 * h / 4) ? 60000.f : 2000.f;
    });
    const int keep = MP_UI_GetPanoramaMode();
    const auto blurred = [&](float x1, float y1, float x2, float y2, int panorama) {
        MP_Params p = dirDefaults();
        p.p[DirBlurRows::Glow][0] = 0.f;
        float* line = p.p[DirBlurRows::Direction];
        line[0] = x1, line[1] = y1, line[2] = x2, line[3] = y2;
        MP_UI_SetPanoramaMode(panorama);
        const Image out = run(MP_calcPixelDirBlur, p, src, w, h);
        MP_UI_SetPanoramaMode(keep);
        return out;
    };
    // Horizontal: the left column takes from the bright right edge only when wrapping.
    const Image plain = blurred(0.2f, 0.3f, 0.8f, 0.3f, 0), wrapped = blurred(0.2f, 0.3f, 0.8f, 0.3f, 1);
    EXPECT_EQ(at(plain, w, 0, 10)[0], 2000);
    EXPECT_GT(at(wrapped, w, 0, 10)[0], 10000);
    // Vertical: the top row never takes from the bright bottom.
    const Image down = blurred(0.3f, 0.2f, 0.3f, 0.8f, 0), downWrapped = blurred(0.3f, 0.2f, 0.3f, 0.8f, 1);
    EXPECT_EQ(at(down, w, 10, 0)[0], 2000);
    EXPECT_EQ(downWrapped, down);
}

TEST_F(MotionBlur, AMaskingCurveAtZeroLeavesThePicture)
{
    const int w = 33, h = 21;
    const Image src = ramp(w, h);
    const struct {
        Host host;
        MP_Params p;
        int32_t mask;
    } cases[] = {{MP_calcPixelDirBlur, dirDefaults(), DirBlurRows::Mask},
                 {MP_calcPixelWarp, warpDefaults(), WarpRows::Mask}};
    for (auto c : cases) {
        flatCurve(c.p, c.mask, 0.f);
        EXPECT_LE(largestDifference(run(c.host, c.p, src, w, h), src), 1);
    }
}

TEST_F(MotionBlur, WarpKeepsTheCentrePixelAndAveragesTowardTheCentre)
{
    const int w = 40, h = 40;
    const Image src = ramp(w, h);
    MP_Params p = warpDefaults();
    p.p[WarpRows::Glow][0] = 0.f;
    p.p[WarpRows::Length][0] = 1.f;
    for (int32_t opacity : {100, 99}) { // reduced and full task
        p.p[WarpRows::Layer][1] = float(opacity);
        const Image out = run(MP_calcPixelWarp, p, src, w, h);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, 20, 20)[c], at(src, w, 20, 20)[c], 1) << opacity;
        // The left edge of a ramp rising to the right averages brighter pixels.
        const int edge = at(src, w, 0, 20)[0], centre = at(src, w, 20, 20)[0];
        if (opacity == 100) {
            EXPECT_GT(at(out, w, 0, 20)[0], edge + 100);
            EXPECT_LT(at(out, w, 0, 20)[0], centre);
        }
    }
    // The glow at the centre is the glow mix of the pixel with itself.
    const Image glowing = run(MP_calcPixelWarp, warpDefaults(), src, w, h);
    EXPECT_NEAR(at(glowing, w, 20, 20)[1], selfGlow(at(src, w, 20, 20)[1], 0.8f), 1);
}

TEST_F(MotionBlur, WarpCompletesInPlaceOnTheBenchmarksRecord)
{
    const int n = 512;
    const Image src = ramp(n, n);
    // The closing stage's record at t = 37500 ms.
    const double t = 37500.0;
    MP_Params p = record(WarpRows::Layer);
    p.p[WarpRows::Length][0] = 0.4f;
    p.p[WarpRows::Glow][0] = 0.9f;
    setPosition(p, WarpRows::Centre, 0.5f + 0.35f * float(std::sin(0.00051 * t)),
                0.5f + 0.35f * float(std::cos(0.00063 * t)));
    flatCurve(p, WarpRows::Mask, 1.f);
    Image buf = src;
    EXPECT_EQ(MP_calcPixelWarp(n, n, reinterpret_cast<float*>(buf.data()), reinterpret_cast<float*>(buf.data()), 6, 6,
                               &p),
              MP_SUCCESS);
    EXPECT_NE(buf, src);
    EXPECT_EQ(buf, run(MP_calcPixelWarp, p, src, n, n));
}

TEST_F(MotionBlur, WithoutTheScratchBufferEachHostReturnsMinusOneAndLeavesTheDestination)
{
    const int w = 16, h = 12;
    const Image src = ramp(w, h);
    for (Host host : {MP_calcPixelRadialBlur, MP_calcPixelDirBlur, MP_calcPixelWarp}) {
        MP_ClearBuffer();
        MP_failMemoryAfter(0);
        int32_t result = 0;
        const Image out = run(host, host == MP_calcPixelRadialBlur ? radialDefaults()
                                    : host == MP_calcPixelDirBlur ? dirDefaults() : warpDefaults(),
                              src, w, h, &result);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 12345));
    }
}

} // namespace
