// Lens flare and lens glow: intensity or size 0 giving the source, a black tint
// still giving white light, the row and band culling equal to evaluating every
// element at every pixel, no flare light at an element's exact centre (the glow
// lights it), the ray seam of a fractional ray count, saturation, hostile
// controls, the same picture on every thread count and in place, and a failed
// request.
#include "engine/artistic/MP_lensflare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/artistic/repeatable_runs.h"

namespace {

using enginetest::Image;

Image scene(int w, int h)
{
    return enginetest::noisyImage(w, h, 23, 0.01f, [=](int x, int y, int c) {
        return 6000.f + 20000.f * float(y) / float(h) + 3000.f * float(c) + 70.f * float(x % 9);
    });
}

// Light of one ray-modulated disc at (x, y) with the given ray count, summed over the channels.
float rayLight(float rays, float x, float y)
{
    const MP_LensElement e{50.f, 50.f, 40.f, 1600.f, 1.f / 1600.f, 0.f, 1.f, 1.f, 1.f, 1.f, 2};
    float rgb[3] = {0.f, 0.f, 0.f};
    MP_lensAddElement(e, 2.f, rays, 1.f, false, x, y, rgb);
    return rgb[0] + rgb[1] + rgb[2];
}

TEST(LensRays, OnlyAFractionalCountHasASeamRightOfTheSource)
{
    // The angle wraps from pi to -pi along the half-line to the right of the centre.
    const float glowRays = 0.2f * 47.f + 3.f; // the glow's default, not whole
    EXPECT_GT(std::fabs(rayLight(glowRays, 70.f, 49.999f) - rayLight(glowRays, 70.f, 50.001f)), 0.1f);
    EXPECT_NEAR(rayLight(10.f, 70.f, 49.999f), rayLight(10.f, 70.f, 50.001f), 1e-3f);
    // To the left the angle passes 0 smoothly, whatever the count.
    EXPECT_NEAR(rayLight(glowRays, 30.f, 49.999f), rayLight(glowRays, 30.f, 50.001f), 1e-3f);
}

// The flare (true) or the glow, set to its catalogue defaults.
class LensHost : public enginetest::ArtisticHostTest, public testing::WithParamInterface<bool> {
protected:
    bool flare = true;
    void SetUp() override
    {
        flare = GetParam();
        using namespace LensFlareRows;
        start(Layer);
        MP_value(m_p, Intensity) = 0.6f;
        MP_value(m_p, Size) = 0.5f;
        MP_value(m_p, Form) = 0.5f;
        MP_value(m_p, Rays) = flare ? 0.15f : 0.2f;
        MP_value(m_p, Strength) = flare ? 0.2f : 0.3f;
        setLight(flare ? 0.75f : 0.5f, flare ? 0.35f : 0.5f);
        setTint(flare ? 1.f : 0.9f, flare ? 1.f : 0.9f, flare ? 1.f : 0.7f);
    }
    void setLight(float x, float y)
    {
        MP_row(m_p, LensFlareRows::Light)[0] = x;
        MP_row(m_p, LensFlareRows::Light)[1] = y;
    }
    void setTint(float r, float g, float b)
    {
        float* tint = MP_row(m_p, LensFlareRows::Tint);
        tint[2] = r;
        tint[3] = g;
        tint[4] = b;
    }
    int run(int w, int h, Image& src, Image& dst)
    {
        auto* host = flare ? MP_calcPixelLensFlare : MP_calcPixelLensGlow;
        return host(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 6, 6, &m_p);
    }
    Image runOn(int w, int h, const Image& src)
    {
        Image s = src, d(src.size(), 7);
        EXPECT_EQ(run(w, h, s, d), 0);
        EXPECT_EQ(s, src);
        return d;
    }
    // Every element evaluated at every pixel, in table order, from the record's values as the host reads them.
    Image bruteForce(int w, int h, const Image& src)
    {
        using namespace LensFlareRows;
        MP_LensValues v;
        v.sizex = w;
        v.sizey = h;
        v.intensity = (flare ? 2.f : 1.f) * MP_value(m_p, Intensity);
        v.size = MP_value(m_p, Size);
        v.form = MP_value(m_p, Form);
        v.strength = MP_value(m_p, Strength);
        // The flare's count is whole, 3 to 50: the control held to its slider's range.
        const float r = MP_value(m_p, Rays), slider = r > 0.f ? (r < 1.f ? r : 1.f) : 0.f;
        v.rays = flare ? float(int((slider + 0.01f) * 47.f)) + 3.f : r * 47.f + 3.f;
        v.lightx = MP_row(m_p, Light)[0];
        v.lighty = MP_row(m_p, Light)[1];
        v.red = MP_row(m_p, Tint)[2];
        v.green = MP_row(m_p, Tint)[3];
        v.blue = MP_row(m_p, Tint)[4];
        std::vector<MP_LensElement> el(MP_LENS_FLARE_ELEMENTS);
        const float n = MP_lensElements(v, flare, el.data());
        const int count = flare ? MP_LENS_FLARE_ELEMENTS : MP_LENS_GLOW_ELEMENTS;
        Image out(src.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t o = (size_t(y) * w + x) * 3;
                float rgb[3];
                for (int c = 0; c < 3; ++c)
                    rgb[c] = src[o + c] * MP_SAMPLE_SCALE;
                for (int i = 0; i < count; ++i)
                    MP_lensAddElement(el[i], n, v.rays, v.strength, flare, float(x), float(y), rgb);
                for (int c = 0; c < 3; ++c)
                    out[o + c] = rgb[c] < 0.f ? 0 : (rgb[c] > 1.f ? 65535 : uint16_t(int(rgb[c] * 65535.f)));
            }
        return out;
    }
};

TEST_P(LensHost, NoIntensityOrNoSizeGivesTheSource)
{
    const int w = 37, h = 29;
    const Image src = scene(w, h);
    MP_value(m_p, LensFlareRows::Intensity) = 0.f;
    EXPECT_EQ(runOn(w, h, src), enginetest::floatView(src));
    MP_value(m_p, LensFlareRows::Intensity) = 1.f;
    MP_value(m_p, LensFlareRows::Size) = 0.f;
    EXPECT_EQ(runOn(w, h, src), enginetest::floatView(src));
    // The light is there at all only with both.
    MP_value(m_p, LensFlareRows::Size) = 0.5f;
    EXPECT_NE(runOn(w, h, src), enginetest::floatView(src));
}

TEST_P(LensHost, BlackTintStillGivesWhiteLight)
{
    const int w = 41, h = 31;
    const Image src = enginetest::flatImage(w, h, 20000, 20000, 20000);
    setTint(0.f, 0.f, 0.f);
    const Image black = runOn(w, h, src);
    setTint(1.f, 1.f, 1.f);
    const Image white = runOn(w, h, src);
    int lit = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        // The glow's elements are white: a grey source stays grey wherever its light
        // falls (the flare's ghosts have colour weights of their own).
        if (!flare) {
            EXPECT_EQ(black[i], black[i + 1]) << i / 3;
            EXPECT_EQ(black[i], black[i + 2]) << i / 3;
        }
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(int(black[i + c]), int(white[i + c]), 1) << i / 3;
        lit += black[i] > 20000 + 100;
    }
    EXPECT_GT(lit, 20);
}

TEST_P(LensHost, CullingEqualsEvaluatingEveryElementEverywhere)
{
    const int w = 67, h = 45;
    const Image src = scene(w, h);
    struct Case {
        float form, size, x, y;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.75f, 0.35f}, // circles, defaults
        {0.f, 0.7f, 0.2f, 0.8f},    // four-pointed stars
        {1.f, 0.3f, 0.9f, 0.1f},    // rounded squares
        {0.3f, 0.6f, 0.5f, 0.5f},   // every element at the centre
        {0.8f, 0.9f, -0.4f, 1.3f},  // the source outside the picture
        {0.5f, 0.05f, 0.3f, 0.7f},  // small elements
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " size " << c.size << " at " << c.x << "," << c.y);
        MP_value(m_p, LensFlareRows::Form) = c.form;
        MP_value(m_p, LensFlareRows::Size) = c.size;
        setLight(c.x, c.y);
        EXPECT_EQ(runOn(w, h, src), bruteForce(w, h, src));
    }
}

TEST_P(LensHost, OnlyTheFlareLeavesAnElementsExactCentreDark)
{
    // The source at the middle of an even picture: every element's centre is pixel (w/2, h/2).
    const int w = 40, h = 30;
    const Image src = scene(w, h);
    setLight(0.5f, 0.5f);
    MP_value(m_p, LensFlareRows::Intensity) = 1.f;
    const Image d = runOn(w, h, src);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3, beside = centre + 3;
    for (int c = 0; c < 3; ++c) {
        if (flare)
            EXPECT_EQ(d[centre + c], enginetest::floatView(src[centre + c])) << c;
        else
            EXPECT_GT(d[centre + c], src[centre + c] + 1000) << c;
        EXPECT_GT(d[beside + c], src[beside + c] + 1000) << c;
    }
}

TEST_P(LensHost, BrightLightSaturates)
{
    const int w = 30, h = 20;
    const Image src = enginetest::flatImage(w, h, 60000, 60000, 60000);
    setLight(0.5f, 0.5f);
    MP_value(m_p, LensFlareRows::Intensity) = 1.f;
    const Image d = runOn(w, h, src);
    const size_t beside = (size_t(h / 2) * w + w / 2 + 1) * 3;
    EXPECT_EQ(d[beside], 65535);
    for (uint16_t s : d)
        ASSERT_GE(s, enginetest::floatView(uint16_t(60000)));
}

TEST_P(LensHost, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 203, h = 149;
    const Image src = scene(w, h);
    for (float opacity : {100.f, 60.f}) {
        SCOPED_TRACE(opacity);
        MP_row(m_p, LensFlareRows::Layer)[1] = opacity;
        enginetest::expectSameOnEveryThreadCountAndInPlace(
            src, [&](const Image& in) { return runOn(w, h, in); }, [&](Image& same) { return run(w, h, same, same); });
    }
}

TEST_P(LensHost, HalfOpacityLaysTheLightOverTheSavedSource)
{
    const int w = 50, h = 40;
    const Image src = scene(w, h);
    const Image full = runOn(w, h, src);
    MP_row(m_p, LensFlareRows::Layer)[1] = 50.f;
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace);
        Image same = src;
        Image half = inPlace ? (run(w, h, same, same), same) : runOn(w, h, src);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(float(half[i]), 0.5f * (float(src[i]) + float(full[i])), 1.5f) << i;
    }
}

TEST_P(LensHost, HostileControlsGiveAPictureAndTouchNothingElse)
{
    const int w = 21, h = 17;
    const Image src = scene(w, h);
    struct Case {
        float size, form, rays, x, y;
    };
    const Case cases[] = {{NAN, 0.5f, 0.15f, 0.5f, 0.5f},   {0.5f, NAN, 0.15f, 0.5f, 0.5f},
                          {0.5f, 0.5f, NAN, 0.5f, 0.5f},    {0.5f, 0.5f, 1e30f, 0.5f, 0.5f},
                          {0.5f, 0.5f, 0.15f, NAN, 0.5f},   {0.5f, 0.5f, 0.15f, 1e30f, -1e30f},
                          {1e30f, 0.5f, 0.15f, 0.5f, 0.5f}, {-3.f, 2.f, -1e30f, INFINITY, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.form << " " << c.rays << " " << c.x << "," << c.y);
        MP_value(m_p, LensFlareRows::Size) = c.size;
        MP_value(m_p, LensFlareRows::Form) = c.form;
        MP_value(m_p, LensFlareRows::Rays) = c.rays;
        setLight(c.x, c.y);
        const Image d = runOn(w, h, src);
        EXPECT_EQ(d, bruteForce(w, h, src));
    }
}

TEST_P(LensHost, EveryFailedRequestLeavesTheDestinationUntouched)
{
    const int w = 24, h = 20;
    const Image src = scene(w, h);
    enginetest::setGeometrySet(m_p, LensFlareRows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.4f);
    const int failures = enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return run(w, h, s, d); });
    EXPECT_EQ(failures, 1); // the copy of the source
}

INSTANTIATE_TEST_SUITE_P(FlareAndGlow, LensHost, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Flare" : "Glow"; });

} // namespace
