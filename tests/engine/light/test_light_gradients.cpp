// Vignette, centre light, tilt gradients and the manual white balance: the
// position and point operators of the light and colour family.
#include "engine/light/light_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_paramrows.h"
#include "engine/light/MP_gradients.h"
#include "engine/light/MP_softlight.h"
#include "engine/light/MP_whitebalance.h"

namespace {

using namespace lighttest;

class Gradients : public LightTest {};

// Builds a centred vignette with sharpness 0 and full opacity, so that the tests vary only
// intensity and tint. The tint colour sits in columns 2 to 4 of its row.
MP_Params vignetteRecord(float intensity, float r, float g, float b)
{
    MP_Params p = record();
    p.p[VignetteRows::Intensity][0] = intensity;
    p.p[VignetteRows::Sharpness][0] = 0.f;
    p.p[VignetteRows::Aspect][0] = 1.f;
    p.p[VignetteRows::Position][0] = 0.5f;
    p.p[VignetteRows::Position][1] = 0.5f;
    p.p[VignetteRows::Tint][2] = r;
    p.p[VignetteRows::Tint][3] = g;
    p.p[VignetteRows::Tint][4] = b;
    setCombo(p, VignetteRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(Gradients, VignetteNeutralAndGreyTint)
{
    Image img = testImage(33, 21);
    // Guarantees a zero sample, so that the raise from 0 to 1 is exercised whatever the seeded
    // image holds.
    img[0] = img[1] = img[2] = 0;
    Image raised = img;
    for (uint16_t& v : raised)
        v = v < 1 ? 1 : v;
    EXPECT_EQ(run(MP_calcPixelVignette, vignetteRecord(0.5f, 1.f, 1.f, 1.f), img, 33, 21), raised)
        << "k = 0: unchanged, a 0 sample written as 1";
    const Image white = run(MP_calcPixelVignette, vignetteRecord(0.2f, 1.f, 1.f, 1.f), img, 33, 21);
    EXPECT_EQ(run(MP_calcPixelVignette, vignetteRecord(0.2f, 0.5f, 0.5f, 0.5f), img, 33, 21), white)
        << "a grey tint is no tint";
    // This is the control for the equality above: a host that ignored the tint altogether would
    // pass that one but fail here.
    EXPECT_NE(run(MP_calcPixelVignette, vignetteRecord(0.2f, 0.9f, 0.5f, 0.2f), img, 33, 21), white);
    // Full strength brightens the corners to white.
    const Image bright = run(MP_calcPixelVignette, vignetteRecord(1.f, 1.f, 1.f, 1.f), flatImage(33, 21, 30000, 30000, 30000), 33, 21);
    // Starting from a flat 30000, the corner has to more than double to reach full scale, so the
    // result cannot come from the input already being bright.
    EXPECT_EQ(at(bright, 33, 0, 0)[0], 65535);
}

// 0.5 is the neutral setting for both the centre and the edges, so a test can move one of them and
// leave the other without effect.
MP_Params centreRecord(float centre, float edges)
{
    MP_Params p = record();
    p.p[CenterLightRows::Centre][0] = centre;
    p.p[CenterLightRows::Edges][0] = edges;
    p.p[CenterLightRows::Aspect][0] = 0.5f;
    p.p[CenterLightRows::Position][0] = 0.5f;
    p.p[CenterLightRows::Position][1] = 0.5f;
    setCombo(p, CenterLightRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(Gradients, CenterLightGammaOneAndWhiteCentre)
{
    const Image img = testImage(31, 21);
    // The expected image is the float view and not the source, because even at gamma 1 the samples
    // pass through the conversion to float and the truncation back.
    EXPECT_EQ(run(MP_calcPixelCenterLight, centreRecord(0.5f, 0.5f), img, 31, 21), floatView(img));
    // "Mitte" at 1: gamma 0 at the centre point, so powf(c, 0) = 1 even where c = 0.
    const Image black = flatImage(32, 16, 0, 0, 0);
    // Even dimensions put the position 0.5, 0.5 exactly on pixel (16, 8), where the gamma is 0. On
    // an odd size no pixel need hit that point, and black would stay black under any positive
    // gamma.
    const Image out = run(MP_calcPixelCenterLight, centreRecord(1.f, 0.5f), black, 32, 16);
    EXPECT_EQ(at(out, 32, 16, 8)[0], 65535);
    // The corner shows that the white belongs to the centre and is not spread over the whole
    // image.
    EXPECT_EQ(at(out, 32, 0, 0)[0], 0);
}

// The line runs from (x1, y1) to (x2, y2) in fractions of the image size, stored in columns 0 to 3
// of its row; y = 1 is the bottom edge.
MP_Params tiltRecord(float brightness, float x1, float y1, float x2, float y2)
{
    MP_Params p = record();
    p.p[TiltGammaRows::Brightness][0] = brightness;
    p.p[TiltGammaRows::Softness][0] = 0.5f;
    float* l = p.p[TiltGammaRows::Line];
    l[0] = x1, l[1] = y1, l[2] = x2, l[3] = y2;
    setCombo(p, TiltGammaRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(Gradients, TiltGammaDefaultsAndRadialGradient)
{
    const int w = 25, h = 20;
    const Image img = testImage(w, h);
    // Default line along the bottom edge: row 0 has d = 1, the full effect of the
    // default gamma 1.45^3.
    const Image out = run(MP_calcPixelTiltGamma, tiltRecord(0.25f, 0.1f, 1.f, 0.9f, 1.f), img, w, h);
    // For brightness 0.25 this is 0.75 * 1.8 + 0.1 = 1.45, cubed to about 3.049. Brightness 0.5
    // gives exactly 1, which is why the neutral run further down uses it.
    const float g0 = (1.f - 0.25f) * 1.8f + 0.1f;
    const float g = g0 * g0 * g0;
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
            // The expected value follows the host's order: a 0 sample is raised to 1 before the
            // power, and the result is truncated, not rounded. The comparison is exact, so
            // changing either step shows up here.
            const uint16_t s = at(img, w, x, 0)[c];
            const float t = powf(float(s < 1 ? 1 : s) * MP_SAMPLE_SCALE, g) * 65535.f;
            EXPECT_EQ(at(out, w, x, 0)[c], uint16_t(int32_t(t))) << x;
        }
    // Bottom rows change little, top rows much.
    int64_t topMove = 0, bottomMove = 0;
    // Sums the absolute change of the green channel along the first and the last row. The strict
    // comparison with ten times the bottom sum also fails if the top row did not move at all.
    for (int x = 0; x < w; ++x) {
        topMove += std::abs(int(at(img, w, x, 0)[1]) - int(at(out, w, x, 0)[1]));
        bottomMove += std::abs(int(at(img, w, x, h - 1)[1]) - int(at(out, w, x, h - 1)[1]));
    }
    EXPECT_GT(topMove, 10 * bottomMove);
    // Brightness 0.5: gamma 1, nothing beyond the table's quantisation.
    const Image neutral = run(MP_calcPixelTiltGamma, tiltRecord(0.5f, 0.1f, 1.f, 0.9f, 1.f), img, w, h);
    // Stops at the first sample that is off by more than 1, which avoids up to 1500 messages for
    // one cause.
    for (size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(std::abs(int(neutral[i]) - int(img[i])), 1);
    // Both points at the centre: a radial gradient, equal at equal distances.
    const Image flat = flatImage(20, 20, 40000, 40000, 40000);
    // Brightness 0 gives the strong gamma 1.9 cubed, about 6.86, so the falloff is easy to see.
    // The two equal points make a line of zero length, which has no direction of its own.
    const Image radial = run(MP_calcPixelTiltGamma, tiltRecord(0.f, 0.5f, 0.5f, 0.5f, 0.5f), flat, 20, 20);
    // k ends at 9 because 10 + k must stay within the 20 pixels. Right is compared with down and
    // left with right, with a tolerance of 1 for rounding.
    for (int k = 1; k < 10; ++k) {
        EXPECT_LE(std::abs(int(at(radial, 20, 10 + k, 10)[0]) - int(at(radial, 20, 10, 10 + k)[0])), 1) << k;
        EXPECT_LE(std::abs(int(at(radial, 20, 10 - k, 10)[0]) - int(at(radial, 20, 10 + k, 10)[0])), 1) << k;
    }
    // Equal values at equal distances would also hold for a flat result, so this checks that a
    // pixel 9 from the centre is darker than one 2 away.
    EXPECT_LT(at(radial, 20, 19, 10)[0], at(radial, 20, 12, 10)[0]);
}

TEST_F(Gradients, TiltColorAtFullIntensityKeepsLuminance)
{
    MP_Params p = record();
    p.p[TiltColorRows::Width][0] = 1.f;
    p.p[TiltColorRows::Intensity][0] = 1.f;
    float* l = p.p[TiltColorRows::Line];
    // The line is slanted, so the gradient varies along both axes and a mix-up of x and y has an
    // effect.
    l[0] = 0.1f, l[1] = 0.4f, l[2] = 0.9f, l[3] = 0.6f;
    p.p[TiltColorRows::Tint][2] = 0.9f;
    p.p[TiltColorRows::Tint][3] = 0.8f;
    p.p[TiltColorRows::Tint][4] = 0.45f;
    setCombo(p, TiltColorRows::Layer, 0.f, 100.f);
    const int w = 30, h = 20;
    // Before noise the samples run from 15000 to 39200. That leaves room at both ends, since
    // clipping a channel would change the luminance this test expects to be kept.
    const Image img = enginetest::noisyImage(w, h, 3, 0.02f, [](int x, int y, int c) {
        return float(15000 + x * 500 + y * 300 + c * 2000);
    });
    const Image out = run(MP_calcPixelTiltColor, p, img, w, h);
    auto lum = [&](const uint16_t* s) { return 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2]; };
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = lum(at(img, w, x, y)), b = lum(at(out, w, x, y));
            // The tolerance is 0.2 percent of full scale, about 131 sample steps.
            EXPECT_NEAR(b, a, 0.002f * 65535.f) << x << "," << y;
            // Blue has the lowest tint component, 0.45 against 0.9 and 0.8. Counting its changes
            // keeps a host that does nothing from passing on the luminance check alone.
            changed += at(img, w, x, y)[2] != at(out, w, x, y)[2];
        }
    EXPECT_GT(changed, w * h / 2);
}

TEST_F(Gradients, WhitebalanceFactors)
{
    MP_Params p = record();
    float* c = p.p[WhitebalanceRows::Colour];
    c[2] = 1.f, c[3] = 1.f, c[4] = 1.f;
    setCombo(p, WhitebalanceRows::Layer, 0.f, 100.f);
    const Image img = testImage(21, 13);
    // White: factors 1 in the full task; the Reduced task's mean 0.99999 gives 0.99998.
    const Image same = run(MP_calcPixelWhitebalance, p, img, 21, 13);
    // A factor of 0.99998 takes at most about 1.3 off a full-scale sample, and truncation can take
    // a little more, hence the tolerance of 2.
    for (size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(std::abs(int(same[i]) - int(floatView(img[i]))), 2);
    // c points into p, so these writes change the record for the next run. The earlier run worked
    // on copies and left p as it was.
    c[2] = 0.9f, c[3] = 0.95f, c[4] = 1.f;
    const Image flat = flatImage(4, 4, 40000, 40000, 40000);
    const Image out = run(MP_calcPixelWhitebalance, p, flat, 4, 4);
    // These values fit (1 + mean - component) squared with the mean 0.95: red gives 1.05 squared,
    // green 1 and blue 0.95 squared. A component below the mean is therefore boosted, and 40000
    // becomes 44100, 40000 and 36100.
    const float expected[3] = {1.1025f, 1.f, 0.9025f};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], 40000.f * expected[k], 3.f) << k;
}

TEST_F(Gradients, FullTasksRunWithLayerAndGeometry)
{
    // Layer mode, opacity and a selective area: the full tasks agree across tasks and in place.
    struct Case {
        HostFn host;
        int layer, geometry;
    } cases[] = {{MP_calcPixelVignette, VignetteRows::Layer, VignetteRows::Geometry},
                 {MP_calcPixelCenterLight, CenterLightRows::Layer, CenterLightRows::Geometry},
                 {MP_calcPixelTiltGamma, TiltGammaRows::Layer, TiltGammaRows::Geometry},
                 {MP_calcPixelTiltColor, TiltColorRows::Layer, TiltColorRows::Geometry},
                 {MP_calcPixelWhitebalance, WhitebalanceRows::Layer, WhitebalanceRows::Geometry}};
    const Image img = testImage(29, 17);
    for (const Case& c : cases) {
        MP_Params p = record();
        // Fills the rows before the layer row with 0.3 to 0.8 across six columns, to move the
        // controls off neutral without naming them for each host. The layer and geometry rows are
        // set afterwards so that this fill cannot overwrite them.
        for (int r = 0; r < c.layer; ++r)
            for (int k = 0; k < 6; ++k)
                p.p[r][k] = 0.3f + 0.1f * float(k);
        setCombo(p, c.layer, 3.f, 80.f);
        enginetest::setGeometrySet(p, c.geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.3f);
        // The agreement between task counts and in place is checked inside run, which compares one
        // task with eight and with an in-place run on three.
        const Image out = run(c.host, p, img, 29, 17);
        EXPECT_EQ(at(out, 29, 0, 0)[0], floatView(at(img, 29, 0, 0)[0])) << "outside the area";
    }
}

} // namespace
