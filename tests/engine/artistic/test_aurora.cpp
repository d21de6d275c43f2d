// Aurora: intensity 0 and a line of no length leave the picture bit-identical,
// no fluctuation gives a straight curtain whatever the variant, a vertical line
// lights one column pair, the left edge column stays dark, light saturates, a
// second destination holding anything gives what a run in place gives, the same
// picture on every thread count, the layer blend over the untouched source,
// hostile controls and a failed request.
#include "engine/artistic/MP_aurora.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/artistic/repeatable_runs.h"

namespace {

using enginetest::Image;
namespace Rows = PolarLightRows;

// The ramp runs from 4000 to at most 16240 before the noise (4000 + 9000 + 3000 + 240), far below
// 65535, so added light shows as a change instead of being lost at the upper limit.
Image scene(int w, int h)
{
    return enginetest::noisyImage(w, h, 31, 0.01f, [=](int x, int y, int c) {
        return 4000.f + 9000.f * float(y) / float(h) + 1500.f * float(c) + 40.f * float(x % 7);
    });
}

// Columns and rows whose pixels differ between two pictures of width w.
struct Changed {
    // The start values describe an empty box: with no differing pixel, minX stays at 1 << 30 and
    // maxX at -1, which would pass bounds such as minX >= 16 and maxX <= 17. Tests therefore
    // assert count > 0 before they look at the box.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
};
Changed changedPixels(const Image& a, const Image& b, int w)
{
    Changed c;
    for (size_t i = 0; i < a.size(); i += 3) {
        // One differing channel is enough to count the pixel.
        if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2])
            continue;
        // i counts samples, three to a pixel. With w 50, i = 456 is pixel 152, which is column 2
        // of row 3.
        const int x = int(i / 3 % size_t(w)), y = int(i / 3 / size_t(w));
        c.minX = std::min(c.minX, x), c.maxX = std::max(c.maxX, x);
        c.minY = std::min(c.minY, y), c.maxY = std::max(c.maxY, y);
        ++c.count;
    }
    return c;
}

class Aurora : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Rows::Layer, MP_calcPixelPolarLight);
        enginetest::setSliders(m_p, {{Rows::Intensity, 0.5f}, {Rows::Height, 0.25f}, {Rows::Fluctuation, 0.7f},
                                     {Rows::Variant, 0.3f}});
        // End points are fractions of the picture's width and height, not pixels.
        setLine(0.1f, 0.15f, 0.9f, 0.35f);
        enginetest::setColourRow(m_p, Rows::Tint, 0.55f, 0.98f, 0.69f);
    }
    void setLine(float x1, float y1, float x2, float y2)
    {
        float* l = MP_row(m_p, Rows::Position);
        l[0] = x1, l[1] = y1, l[2] = x2, l[3] = y2;
    }
};

TEST_F(Aurora, NoIntensityOrALineOfNoLengthLeavesThePictureBitIdentical)
{
    const int w = 61, h = 47;
    const Image src = scene(w, h);
    // This guards the equalities below: if the defaults drew nothing, they would hold for the
    // wrong reason.
    EXPECT_NE(hostRunOn(w, h, src), src) << "the defaults draw a curtain";
    MP_value(m_p, Rows::Intensity) = 0.f;
    EXPECT_EQ(hostRunOn(w, h, src), src);
    Image same = src;
    EXPECT_EQ(hostRun(w, h, same, same), 0);
    EXPECT_EQ(same, src);
    // Full intensity again, so that only the line's missing length can keep the picture unchanged.
    MP_value(m_p, Rows::Intensity) = 1.f;
    setLine(0.4f, 0.6f, 0.4f, 0.6f); // one sample, faded to nothing
    EXPECT_EQ(hostRunOn(w, h, src), src);
}

TEST_F(Aurora, NoFluctuationGivesAStraightCurtainWhateverTheVariant)
{
    const int w = 80, h = 60;
    const Image src = enginetest::flatImage(w, h, 3000, 3000, 3000);
    MP_value(m_p, Rows::Fluctuation) = 0.f;
    MP_value(m_p, Rows::Intensity) = 1.f;
    MP_value(m_p, Rows::Height) = 0.5f;
    setLine(0.1f, 0.5f, 0.9f, 0.5f); // level: every column stands on row 30
    const Image straight = hostRunOn(w, h, src);
    // Phase 0 everywhere: height factor 0.7, shrunk by the base row's depth, centred on it.
    const int yb = 30, hgt = int(0.7f * 0.5f * float(h) * (1.f - 0.8f * float(yb) / float(h)));
    // Here hgt is int(0.7 * 0.5 * 60 * 0.6) = int(12.6) = 12, so changes may lie only on rows 24
    // to 35. The brightness loop below leaves out the outermost rows and checks 26 to 34.
    const Changed c = changedPixels(straight, src, w);
    ASSERT_GT(c.count, 0);
    EXPECT_GE(c.minY, yb - hgt / 2);
    EXPECT_LT(c.maxY, yb - hgt / 2 + hgt);
    // The curtain's middle column is lit down its whole body.
    for (int y = yb - hgt / 2 + 2; y < yb - hgt / 2 + hgt - 1; ++y)
        EXPECT_GT(straight[(size_t(y) * w + w / 2) * 3 + 1], 3000) << y;
    // The reference was drawn with the fixture's variant 0.3. Exact equality shows that the
    // variant has no influence at all once the fluctuation is 0.
    for (float variant : {0.f, 0.01f, 0.77f}) {
        MP_value(m_p, Rows::Variant) = variant;
        EXPECT_EQ(hostRunOn(w, h, src), straight) << variant;
    }
    // With fluctuation the variant gives another curtain.
    MP_value(m_p, Rows::Fluctuation) = 0.7f;
    MP_value(m_p, Rows::Variant) = 0.f;
    const Image a = hostRunOn(w, h, src);
    MP_value(m_p, Rows::Variant) = 0.01f;
    EXPECT_NE(hostRunOn(w, h, src), a);
}

TEST(AuroraFrequencies, EachLiesBetweenItsBaseAndAboutTwiceItAndTheVariantReseeds)
{
    enginetest::KeepRunSettings keep;
    const float base[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    float a[9], b[9], c[9];
    MP_auroraFrequencies(0.f, a);
    // A second call with the same variant must repeat the values exactly, so the frequencies may
    // not depend on earlier calls.
    MP_auroraFrequencies(0.f, b);
    MP_auroraFrequencies(0.01f, c);
    bool differs = false;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(a[i], b[i]);
        EXPECT_GE(a[i], base[i]);
        // The factor is at most 1 + 32767 / 26384, about 2.24, so the first frequency lies between
        // 2.97 and about 6.66.
        EXPECT_LE(a[i], base[i] * (1.f + 32767.f / 26384.f));
        differs = differs || a[i] != c[i];
    }
    EXPECT_TRUE(differs);
}

TEST_F(Aurora, AVerticalLineLightsOneColumnPair)
{
    const int w = 50, h = 40;
    const Image src = scene(w, h);
    setLine(0.33f, 0.3f, 0.33f, 0.8f);
    const Changed c = changedPixels(hostRunOn(w, h, src), src, w);
    // 0.33 * 50 = 16.5 is cut to 16, so light may fall on columns 16 and 17 only.
    const int ix = int(0.33f * float(w));
    ASSERT_GT(c.count, 0);
    EXPECT_GE(c.minX, ix);
    EXPECT_LE(c.maxX, ix + 1);
}

TEST_F(Aurora, TheLeftEdgeColumnStaysDarkAndLightSaturates)
{
    const int w = 40, h = 30;
    // Red has only 535 left below the limit and blue has nothing left, so a sum that wrapped
    // around instead of stopping at 65535 would show as a darker sample.
    const Image src = enginetest::flatImage(w, h, 65000, 20000, 65535);
    MP_value(m_p, Rows::Intensity) = 1.f;
    MP_value(m_p, Rows::Height) = 1.f;
    // The line starts at x = 0, so column 0 is dark even though the line itself covers it.
    setLine(0.f, 0.9f, 1.f, 0.9f);
    const Image d = hostRunOn(w, h, src);
    const Changed c = changedPixels(d, src, w);
    ASSERT_GT(c.count, 0);
    EXPECT_GE(c.minX, 1);
    int saturated = 0;
    for (size_t i = 0; i < d.size(); i += 3) {
        EXPECT_GE(d[i], src[i]);
        EXPECT_EQ(d[i + 2], 65535);
        saturated += d[i] == 65535;
    }
    EXPECT_GT(saturated, 10);
}

TEST_F(Aurora, ASecondDestinationHoldingAnythingGivesTheRunInPlace)
{
    const int w = 45, h = 33;
    const Image src = scene(w, h);
    Image same = src;
    ASSERT_EQ(hostRun(w, h, same, same), 0);
    // The filling of 50000 would show through wherever the run left a pixel unwritten or read the
    // destination as if it were the picture.
    Image s = src, garbage(src.size(), 50000);
    ASSERT_EQ(hostRun(w, h, s, garbage), 0);
    EXPECT_EQ(s, src);
    EXPECT_EQ(garbage, same);
}

TEST_F(Aurora, SamePictureOnEveryThreadCountAndInPlace)
{
    // 151 and 97 are both primes, so neither columns nor rows divide evenly among several tasks.
    const int w = 151, h = 97;
    expectRepeatableAtOpacities(w, h, scene(w, h), Rows::Layer, {100.f, 60.f});
}

TEST_F(Aurora, HalfOpacityLaysTheLightOverTheUntouchedSource)
{
    const int w = 50, h = 40;
    const Image src = scene(w, h);
    // Drawn before the opacity is lowered, as it is the full effect for the average below.
    const Image full = hostRunOn(w, h, src);
    MP_row(m_p, Rows::Layer)[1] = 50.f;
    // In place, the light is written over the very pixels the blend needs, so this run matches the
    // two-buffer run only if the source values are kept until the blend.
    Image same = src;
    ASSERT_EQ(hostRun(w, h, same, same), 0);
    EXPECT_EQ(same, hostRunOn(w, h, src));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(float(same[i]), 0.5f * (float(src[i]) + float(full[i])), 1.5f) << i;
}

TEST_F(Aurora, HostileControlsGiveAPicture)
{
    const int w = 23, h = 19;
    const Image src = scene(w, h);
    struct Case {
        float x1, y1, x2, y2, variant, height;
    };
    // No case has an expected picture: each must return 0 and give the same samples in place and
    // into a second buffer. The last is an ordinary full-height vertical line at the height
    // slider's end.
    const Case cases[] = {{NAN, 0.2f, 0.8f, 0.3f, 0.3f, 0.25f},     {1e30f, -1e30f, 0.5f, 0.5f, 0.3f, 0.25f},
                          {0.1f, 0.1f, 0.9f, 0.9f, 1e30f, 0.25f},   {0.1f, 0.f, 0.9f, 1.f, -5.f, 1e30f},
                          {-INFINITY, 0.5f, INFINITY, 0.5f, NAN, NAN}, {0.5f, 0.f, 0.5f, 1.f, 0.3f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        // Each round sets all six values, so nothing carries over from the case before.
        setLine(c.x1, c.y1, c.x2, c.y2);
        MP_value(m_p, Rows::Variant) = c.variant;
        MP_value(m_p, Rows::Height) = c.height;
        Image same = src;
        EXPECT_EQ(hostRun(w, h, same, same), 0);
        EXPECT_EQ(hostRunOn(w, h, src), same);
    }
}

TEST_F(Aurora, AFailedRequestLeavesTheDestinationUntouched)
{
    const int w = 24, h = 20;
    const Image src = scene(w, h);
    // The run is made with a selective area set, so the count below holds for that case too.
    enginetest::setGeometrySet(m_p, Rows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.4f);
    const int failures = enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); });
    EXPECT_EQ(failures, 1); // the copy of the source
}

} // namespace
