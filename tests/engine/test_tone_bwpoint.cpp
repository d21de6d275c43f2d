// Black and white point operators: the point tables, the points written back into
// the record, the opacity mix of WeighedBW, the percentile points (also above 2^24
// pixels and with weights above 1), the per-channel black points, darktogrey, and
// every failure of memory or of an inner host.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/MP_expcurves.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/tone/MP_bwpoint.h"
#include "tone_fixture.h"

namespace {

using namespace tonetest;

// What the point table of black b and white w does to one sample: without a
// range (w <= b) nothing.
uint16_t pointTable(uint16_t i, float b, float w)
{
    if (!(w - b > 0.f))
        return i;
    const float d = (float(i) * MP_SAMPLE_SCALE - b) * (1.f / (w - b));
    return d < 0.f ? 0 : (d > 1.f ? 65535 : uint16_t(int32_t(d * 65535.f)));
}

Image mapped(const Image& src, float b, float w)
{
    Image out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = pointTable(src[i], b, w);
    return out;
}

TEST_F(ToneTest, PointTablesOfTheAutomaticAndManualOperators)
{
    const int w = 13, h = 7;
    const Image src = testImage(w, h);
    struct Case {
        float lummin, lummax;
    };
    for (const Case& c : {Case{0.f, 0.f}, Case{0.3f, 0.3f}, Case{0.1f, 0.8f}}) {
        MP_Params p = record();
        p.lummin = c.lummin;
        p.lummax = c.lummax;
        setCombo(p, automaticbwpointRows::Layer, 0.f, 100.f);
        EXPECT_EQ(run(MP_calcPixelautomaticbwpoint, p, src, w, h), mapped(src, c.lummin, c.lummax)) << c.lummin;
    }
    // Manual at its defaults: the identity but for the 512 codes of the float view.
    MP_Params p = record();
    p.p[manualbwpointRows::Black][0] = 0.f;
    p.p[manualbwpointRows::White][0] = 1.f;
    setCombo(p, manualbwpointRows::Layer, 0.f, 100.f);
    EXPECT_EQ(run(MP_calcPixelmanualbwpoint, p, src, w, h), enginetest::floatView(src));
    Image out = src;
    p.p[manualbwpointRows::Black][0] = 0.4f;
    p.p[manualbwpointRows::White][0] = 0.2f;
    ASSERT_EQ(MP_calcPixelmanualbwpoint(w, h, asFloat(out), asFloat(out), 6, 6, &p), 0);
    EXPECT_EQ(p.lummin, 0.499f * 0.4f); // written back on purpose
    EXPECT_EQ(p.lummax, 0.501f + 0.499f * 0.2f);
    EXPECT_EQ(out, mapped(src, p.lummin, p.lummax));
}

// A flat picture has an empty luminance range (lummin = lummax, as measured), and
// the manual hosts get one when their points cross: the shared table pre-pass and
// the own pre-pass of the automatic, manual and per-channel hosts all leave the
// picture as it is instead of shifting it towards black.
TEST_F(ToneTest, AFlatImageStaysAsItIsInEveryPointHost)
{
    struct Host {
        const char* name;
        HostFn fn;
        void (*points)(MP_Params&, float luminance); // an empty range for a flat picture
    };
    const Host hosts[] = {
        {"bwpoint", MP_calcPixelbwpoint,
         [](MP_Params& p, float lum) { p.lummin = p.lummax = lum; }},
        {"automaticbwpoint", MP_calcPixelautomaticbwpoint,
         [](MP_Params& p, float lum) {
             p.lummin = p.lummax = lum;
             setCombo(p, automaticbwpointRows::Layer, 0.f, 100.f);
         }},
        {"manualbwpoint", MP_calcPixelmanualbwpoint,
         [](MP_Params& p, float) {
             p.p[manualbwpointRows::Black][0] = 1.5f; // black 0.7485 above white 0.501
             p.p[manualbwpointRows::White][0] = 0.f;
             setCombo(p, manualbwpointRows::Layer, 0.f, 100.f);
         }},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint,
         [](MP_Params& p, float) {
             for (int c = 0; c < 3; ++c) {
                 p.p[ManualRGBpointRows::DarkRed + 2 * c][0] = 1.5f;
                 p.p[ManualRGBpointRows::LightRed + 2 * c][0] = 0.f;
             }
             setCombo(p, ManualRGBpointRows::Layer, 0.f, 100.f);
         }},
    };
    struct Colour {
        uint16_t r, g, b;
    };
    const Colour colours[] = {{40000, 30000, 20000}, {0, 0, 0}, {65535, 65535, 65535}, {1, 2, 3}, {30000, 30000, 30000}};
    const int w = 11, h = 7;
    for (const Host& host : hosts)
        for (const Colour& c : colours) {
            SCOPED_TRACE(testing::Message() << host.name << " (" << c.r << ", " << c.g << ", " << c.b << ")");
            const Image flat = enginetest::flatImage(w, h, c.r, c.g, c.b);
            float lo = -1.f, hi = -1.f;
            MP_UI_GetMinMaxLuminance(flat.data(), float(w), float(h), &lo, &hi);
            ASSERT_EQ(lo, hi) << "a flat picture has no luminance range";
            MP_Params p = record();
            host.points(p, lo);
            EXPECT_EQ(run(host.fn, p, flat, w, h), flat);
        }
}

TEST_F(ToneTest, ManualRGBPointMapsEachChannelThroughItsOwnTableAlsoInTheFullTask)
{
    const int w = 9, h = 6;
    const Image src = testImage(w, h);
    MP_Params p = record();
    const float sliders[6] = {0.1f, 0.9f, 0.3f, 0.6f, 0.f, 1.f};
    for (int k = 0; k < 6; ++k)
        p.p[ManualRGBpointRows::DarkRed + k][0] = sliders[k];
    setCombo(p, ManualRGBpointRows::Layer, 0.f, 100.f);
    Image expect(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const int c = int(i % 3);
        expect[i] = pointTable(src[i], 0.499f * sliders[2 * c], 0.501f + 0.499f * sliders[2 * c + 1]);
    }
    EXPECT_EQ(run(MP_calcPixelManualRGBpoint, p, src, w, h), expect);
    // Opacity 99.99 takes the full task: the table value through the float view, blended.
    setCombo(p, ManualRGBpointRows::Layer, 0.f, 99.99f);
    const Image full = run(MP_calcPixelManualRGBpoint, p, src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(full[i], expect[i], 2) << i;
}

TEST_F(ToneTest, TableOperatorsWithoutScratchMemoryFailAndWriteNothing)
{
    const int w = 5, h = 4;
    for (HostFn host : {MP_calcPixelautomaticbwpoint, MP_calcPixelmanualbwpoint, MP_calcPixelManualRGBpoint}) {
        Image src = testImage(w, h), dst(src.size(), 11);
        MP_Params p = record();
        p.lummax = 1.f;
        MP_ClearBuffer();
        MP_failMemoryAfter(0);
        EXPECT_EQ(host(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(dst, Image(src.size(), 11));
    }
}

MP_Params weighedBW(float spread, float opacity)
{
    MP_Params p = record();
    p.p[WeighedBWRows::Spread][0] = spread;
    setCombo(p, WeighedBWRows::Layer, 0.f, opacity);
    return p;
}

TEST_F(ToneTest, WeighedBWFindsItsPointsAndMixesAtHalfOpacityInIntegers)
{
    const int w = 40, h = 30;
    const Image src = testImage(w, h);
    MP_Params p = weighedBW(0.6f, 100.f);
    Image opaque = src;
    ASSERT_EQ(MP_calcPixelWeighedBW(w, h, asFloat(opaque), asFloat(opaque), 6, 6, &p), 0);
    // Spread 0.6: at most 9 % of the samples at or below black, more than all but a
    // quarter of that at or below white.
    Image sorted = src;
    std::sort(sorted.begin(), sorted.end());
    const float e = 0.6f * 0.6f * 0.25f + 0.00001f;
    EXPECT_NEAR(p.lummin * 65535.f, sorted[size_t(e * float(sorted.size()))] - 1, 1.f);
    EXPECT_NEAR(p.lummax * 65535.f, sorted[size_t((1.f - 0.25f * e) * float(sorted.size()))], 1.f);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], 0.5f);
    EXPECT_EQ(messages()[1], 1.f);
    const Image half = run(MP_calcPixelWeighedBW, weighedBW(0.6f, 50.f), src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(half[i], uint16_t((src[i] * 8192 + opaque[i] * 8192) >> 14)) << i;
}

TEST_F(ToneTest, WeighedBWFailsWithoutItsHistogramOrWhenItsInnerBwpointFails)
{
    const int w = 6, h = 5;
    struct Case {
        float opacity;
        int allowed; // memory requests that succeed before the failing one
    };
    // Requests: the cumulative histogram, the partial histograms, (the temporary
    // image,) the inner bwpoint's scratch.
    for (const Case& c : {Case{100.f, 0}, Case{100.f, 1}, Case{100.f, 2}, Case{50.f, 2}, Case{50.f, 3}}) {
        Image src = testImage(w, h), dst(src.size(), 21);
        MP_Params p = weighedBW(0.3f, c.opacity);
        MP_ClearBuffer();
        MP_failMemoryAfter(c.allowed);
        EXPECT_EQ(MP_calcPixelWeighedBW(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY)
            << c.opacity << " " << c.allowed;
        MP_failMemoryAfter(-1);
        EXPECT_EQ(dst, Image(src.size(), 21)) << c.opacity << " " << c.allowed;
    }
}

MP_Params percent(float shadows, float midtones, float highlights)
{
    MP_Params p = record();
    p.p[percentbwpointRows::Shadows][0] = shadows;
    p.p[percentbwpointRows::Midtones][0] = midtones;
    p.p[percentbwpointRows::Highlights][0] = highlights;
    setCombo(p, percentbwpointRows::Layer, 0.f, 100.f);
    return p;
}

TEST(ToneThresholds, PercentileThresholdsStayWithinThePixelCount)
{
    const MP_Params p = percent(0.f, 0.5f, 1.f);
    const int64_t n = int64_t(5001) * 3355; // above 2^24
    const MP_PercentThresholds t = MP_percentbwpointThresholds(&p, n);
    EXPECT_EQ(t.shadow, 0);
    EXPECT_EQ(t.midtone, n / 2);
    EXPECT_EQ(t.highlight, n);
    // In single precision the highlight threshold would lie above the count.
    EXPECT_GT(int64_t((0.33f * 1.f + 0.67f) * float(n)), n);
}

TEST_F(ToneTest, PercentbwpointOnAnImageAbove2To24PixelsKeepsItsShadowsDark)
{
    const int w = 5001, h = 3355;
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i / 3 % size_t(w)) * 13);
    MP_Params p = percent(0.f, 0.5f, 1.f);
    MP_UI_SetIdealThreadCount(8);
    ASSERT_EQ(MP_calcPixelpercentbwpoint(w, h, asFloat(img), asFloat(img), 6, 6, &p), 0);
    // Column 100 lies far below the median luminance: 0.5 u^2 stays below half.
    EXPECT_LT(img[100 * 3], 16384);
    EXPECT_GT(img[size_t(w - 1) * 3], 60000); // the brightest column reaches the top
}

TEST_F(ToneTest, PercentbwpointClampsTheHistogramIndexOfWeightsAboveOne)
{
    const int w = 4, h = 4;
    const Image white(size_t(w) * h * 3, 65535);
    MP_Params p = percent(0.f, 0.5f, 1.f);
    p.lumr = 0.31f; // the weights sum to 1.011
    const Image out = run(MP_calcPixelpercentbwpoint, p, white, w, h);
    for (uint16_t v : out)
        EXPECT_GT(v, 60000);
    // The full task gives the same picture through the epilogue.
    setCombo(p, percentbwpointRows::Layer, 0.f, 99.999f);
    for (uint16_t v : run(MP_calcPixelpercentbwpoint, p, white, w, h))
        EXPECT_GT(v, 60000);
}

TEST_F(ToneTest, WeighedRGBClipsEachChannelAtItsOwnBlackPoint)
{
    const int w = 10, h = 10;
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 65535;                      // red all white
        src[i + 1] = uint16_t(i / 3 * 600);  // green a ramp
        src[i + 2] = 1000;                   // blue flat
    }
    MP_Params p = record();
    setCombo(p, WeighedRGBRows::Layer, 0.f, 100.f);
    const Image out = run(MP_calcPixelWeighedRGB, p, src, w, h);
    for (size_t i = 0; i < src.size(); i += 3) {
        EXPECT_EQ(out[i], 65535);    // black 65534/65535: white stays white
        EXPECT_EQ(out[i + 2], 1);     // a flat channel sits one code above its own black point
    }
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(messages().back(), 1.f);
    // Opacity 0 through the full task keeps the source (through the float view).
    setCombo(p, WeighedRGBRows::Layer, 0.f, 0.f);
    EXPECT_EQ(run(MP_calcPixelWeighedRGB, p, src, w, h), enginetest::floatView(src));
    Image dst(src.size(), 5), in = src;
    MP_failMemoryAfter(0);
    EXPECT_EQ(MP_calcPixelWeighedRGB(w, h, asFloat(in), asFloat(dst), 6, 6, &p), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 5));
}

TEST_F(ToneTest, DarktogreyLiftsDarkPixelsAndRunsOnVeryTallImages)
{
    const int w = 2, h = 1;
    Image img = {0, 0, 0, 60000, 60000, 60000};
    MP_Params p = record();
    ASSERT_EQ(MP_calcPixeldarktogrey(w, h, asFloat(img), asFloat(img), 6, 6, &p), 0);
    EXPECT_EQ(img[0], 0); // luminance 0 lifts towards itself
    EXPECT_EQ(img[3], enginetest::floatView(60000));
    Image colour = {30000, 2000, 2000};
    ASSERT_EQ(MP_calcPixeldarktogrey(1, 1, asFloat(colour), asFloat(colour), 6, 6, &p), 0);
    const float r = 30000 * MP_SAMPLE_SCALE, g = 2000 * MP_SAMPLE_SCALE;
    const float L = 0.299f * r + 0.587f * g + 0.114f * g, hh = (0.5f - L) * 2.f;
    EXPECT_EQ(colour[0], MP_floatToSample(r * (1.f - hh * hh) + hh * hh * L));
    // 100000 rows: the progress interval would be 100000 / 100001 = 0.
    Image tall(size_t(100000) * 3, 1000);
    messages().clear();
    ASSERT_EQ(MP_calcPixeldarktogrey(1, 100000, asFloat(tall), asFloat(tall), 6, 6, &p), 0);
    EXPECT_EQ(messages().size(), 100000u);
    MP_ClearBuffer();
    MP_failMemoryAfter(0);
    EXPECT_EQ(MP_calcPixeldarktogrey(w, h, asFloat(img), asFloat(img), 6, 6, &p), MP_OUTOFMEMORY);
}

TEST_F(ToneTest, EveryPointHostRunsByName)
{
    const struct {
        const char* name;
        HostFn host;
        int geometryRow;
    } hosts[] = {
        {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint, automaticbwpointRows::Geometry},
        {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint, manualbwpointRows::Geometry},
        {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint, ManualRGBpointRows::Geometry},
        {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint, percentbwpointRows::Geometry},
        {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, WeighedBWRows::Geometry},
        {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB, WeighedRGBRows::Geometry},
    };
    for (const auto& c : hosts) {
        MP_Params params = record();
        params.lummin = 0.1f;
        params.lummax = 0.7f;
        for (int r = 0; r < 7; ++r) {
            params.p[r][0] = 0.3f;
            params.p[r][1] = 100.f;
        }
        std::memset(params.p[c.geometryRow], 0, sizeof params.p[c.geometryRow]);
        expectRunsByName(c.name, c.host, params, 7, 5);
    }
}

} // namespace
