// HSL blend variants, grey conversion and intensity blend on real buffers, against
// double-precision references of their rules, on one and on several tasks.
#include "engine/analysis/MP_hslblend.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using enginetest::Image;
using Pixel = std::array<uint16_t, 3>;

// The tests reach process-wide state as well as buffers: the last one sets the thread count to 8
// and does not put it back itself.
class HslBlend : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    enginetest::KeepRunSettings keep;
};

// Runs the blend on one pixel pair and returns the changed second pixel.
Pixel BlendPixel(const Pixel& first, const Pixel& second, int variant, float factor)
{
    // The blend works in place on its second buffer, so it gets a copy and the caller's pixel
    // stays usable as the reference input.
    Pixel out = second;
    MP_UI_HslBlend(1, 1, first.data(), out.data(), variant, factor);
    return out;
}

// Variant 0 in double: hue and saturation of the first, brightness of the second's green.
std::array<double, 3> HsvReference(const Pixel& a, const Pixel& b)
{
    const double r = a[0] / 65535.0, g = a[1] / 65535.0, bl = a[2] / 65535.0;
    const double m = std::max({r, g, bl});
    double c = m - std::min({r, g, bl});
    // Without this a grey pixel would divide by zero in the hue formula. With c = 0.001 and r = g
    // = b the red branch is taken, and its zero numerator gives hue 0.
    if (c <= 0.0)
        c = 0.001; // a grey pixel: hue 0, a small saturation
    double h = 0.0, s = m > 0.0 ? c / m : 0.0;
    if (m > 0.0) {
        if (m == r)
            h = 60.0 * (g - bl) / c;
        else if (m == g)
            h = 60.0 * ((bl - r) / c + 2.0);
        else
            h = 60.0 * ((r - g) / c + 4.0);
        // Only the red branch can go negative, when blue exceeds green. {30000, 10000, 20000}
        // gives 60 * -0.5 = -30, which becomes 330; left negative, int(hh) would be 0 and select
        // the wrong sector.
        if (h < 0.0)
            h += 360.0;
    }
    // The lower bound matters for black, whose s is 0 because m is 0.
    s = std::clamp(s, 0.001, 1.0);
    // Only the green of b enters the reference colour. Its red and blue count solely through the
    // caller's (1 - factor) share.
    const double v = b[1] / 65535.0, hh = h / 60.0, f = hh - std::floor(hh);
    const double p = (1 - s) * v, q = (1 - s * f) * v, t = (1 - (1 - f) * s) * v;
    // Example: {30000, 10000, 20000} with green 45000 has hh = 5.5, f = 0.5 and s = 2/3, so the
    // default sector returns 45000, 15000, 30000 on the 16-bit scale. The first pixel's 3:1:2
    // proportion survives at the new brightness.
    switch (int(hh)) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

TEST_F(HslBlend, VariantZeroTakesHueAndSaturationOfTheFirstAndBrightnessOfTheSecond)
{
    const Pixel cases[][2] = {
        {{65535, 0, 0}, {1000, 32768, 50000}},       // red at half brightness
        {{0, 65535, 0}, {0, 65535, 0}},              // green
        {{0, 0, 40000}, {9, 20000, 9}},              // blue
        {{65535, 65535, 0}, {0, 30000, 0}},          // yellow
        {{30000, 10000, 20000}, {7, 45000, 7}},      // magenta-ish
        {{12345, 12345, 12345}, {100, 40000, 100}},  // grey: hue 0, saturation 0.001
        {{0, 0, 0}, {500, 40000, 600}},              // black
    };
    for (const auto& c : cases) {
        const auto ref = HsvReference(c[0], c[1]);
        for (float factor : {1.f, 0.5f}) {
            const Pixel out = BlendPixel(c[0], c[1], 0, factor);
            for (int ch = 0; ch < 3; ++ch) {
                // The mix is taken per channel on the 0 to 1 scale, then scaled back. The
                // tolerance of 1.01 allows for one level lost by truncation to an integer plus a
                // little float error.
                const double expected = 65535.0 * (ref[ch] * factor + c[1][ch] / 65535.0 * (1.0 - factor));
                EXPECT_NEAR(out[ch], expected, 1.01) << c[0][0] << " " << c[0][1] << " " << c[0][2] << " ch " << ch
                                                     << " factor " << factor;
            }
        }
    }
    // The documented case exactly: V = 32768 / 65535, p = t = 0.
    EXPECT_EQ(BlendPixel({65535, 0, 0}, {0, 32768, 0}, 0, 1.f), (Pixel{32768, 0, 0}));
}

// k of variants 1 to 4 in double.
double RatioReference(int variant, const Pixel& a, const Pixel& b)
{
    const double r = a[0] / 65535.0, g = a[1] / 65535.0, bl = a[2] / 65535.0;
    const double r2 = b[0] / 65535.0, g2 = b[1] / 65535.0, b2 = b[2] / 65535.0;
    // The 0.001 floor under each divisor keeps k finite for a black first pixel. Variants 1 and 2
    // floor the numerator too, so a black second pixel against grey 60000 gives k of about 0.0011
    // there, but exactly 0 in variants 3 and 4.
    switch (variant) {
    case 1: return std::max(0.001, g2) / std::max(0.001, (r + g + bl) / 3);
    case 2: return std::max(0.001, g2) / std::max(0.001, 0.2126 * r + 0.7152 * g + 0.0722 * bl);
    // Away from the floors this is the square of variant 4: for {20000, 30000, 10000} against its
    // half, variant 4 gives 0.5 and variant 3 gives 0.25.
    case 3: return (r2 * r2 + g2 * g2 + b2 * b2) / std::max(0.001, r * r + g * g + bl * bl);
    default: return std::sqrt(r2 * r2 + g2 * g2 + b2 * b2) / std::max(0.001, std::sqrt(r * r + g * g + bl * bl));
    }
}

TEST_F(HslBlend, ScaledVariantsFollowTheirRatios)
{
    const Pixel cases[][2] = {
        {{65535, 32768, 0}, {0, 65535, 0}},      // k about 2: red and green saturate
        {{20000, 30000, 10000}, {10000, 15000, 5000}},
        {{40000, 10000, 5000}, {30000, 30000, 30000}},
        {{0, 0, 0}, {100, 200, 300}},            // black first: k from the 0.001 floor
        {{60000, 60000, 60000}, {0, 0, 0}},      // k = 0: only the second's share remains
    };
    for (int variant = 1; variant <= 4; ++variant)
        for (const auto& c : cases)
            for (float factor : {1.f, 0.6f}) {
                const double k = RatioReference(variant, c[0], c[1]);
                const Pixel out = BlendPixel(c[0], c[1], variant, factor);
                for (int ch = 0; ch < 3; ++ch) {
                    const double y = c[0][ch] / 65535.0 * k * factor + c[1][ch] / 65535.0 * (1.0 - factor);
                    // Overshoot must saturate, not wrap. In the first case with variant 1 and
                    // factor 1, green comes to 32768 * 65535 / 32767.67 = 65535.67, just past the
                    // limit.
                    const double expected = y > 1.0 ? 65535.0 : 65535.0 * y;
                    EXPECT_NEAR(out[ch], expected, 1.01) << "variant " << variant << " ch " << ch;
                }
            }
    EXPECT_EQ(BlendPixel({65535, 32768, 0}, {0, 65535, 0}, 1, 1.f), (Pixel{65535, 65535, 0}));
}

TEST_F(HslBlend, FactorZeroAndUnknownVariantsLeaveTheSecondImage)
{
    const int w = 64, h = 37;
    const Image first = enginetest::noisyImage(w, h, 11, 0.3f, [](int x, int, int c) { return 9000.f * (c + 1) + x; });
    // Every 16-bit value once per channel, so the round trip through 1/65535 is checked for all.
    Image second(size_t(w) * h * 3);
    // The multiplier is odd, so the products repeat modulo 65536 only after 65536 steps, and the
    // 64 * 37 * 3 = 7104 entries all differ.
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = uint16_t((i * 7919) % 65536);
    // Factor 0 keeps the second image up to the single-precision round trip
    // trunc(65535 x (v x 1/65535)), which lands one level low for some values.
    for (int variant = 1; variant <= 4; ++variant) {
        Image out = second;
        MP_UI_HslBlend(w, h, first.data(), out.data(), variant, 0.f);
        int lower = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            // The sum is computed as int, so a result of 65535 cannot wrap and pass for 0. ASSERT
            // stops at the first bad value instead of reporting thousands.
            ASSERT_TRUE(out[i] == second[i] || out[i] + 1 == second[i]) << variant << " " << second[i];
            lower += out[i] != second[i];
        }
        // The limit is 7104 / 50 = 142 lowered values per variant.
        EXPECT_LT(lower, int(out.size()) / 50) << variant;
    }
    // Factor 1 is the strict choice: a known variant would drop the second image's own share
    // entirely, so any blending would show. -1 and 5 lie just outside the range 0 to 4.
    for (int variant : {-1, 5, 100}) {
        Image out = second;
        MP_UI_HslBlend(w, h, first.data(), out.data(), variant, 1.f);
        EXPECT_EQ(out, second) << variant;
    }
}

TEST_F(HslBlend, GreyConversionFiltersByHue)
{
    struct Case {
        float hue, intensity;
        std::array<float, 3> weights;
    };
    // Weights run linearly between 0.1 and 1 on a wheel of period 6: at hue 4.25 red is 0.1 + 0.9
    // * 0.25 = 0.325. Intensity then pulls them towards 0.5, so 0.1 at intensity 0.5 becomes 0.3,
    // and at 0 all three are equal.
    const Case cases[] = {
        {0.f, 1.f, {1.f, 0.1f, 0.1f}},      {0.5f, 1.f, {1.f, 0.55f, 0.1f}}, {2.f, 1.f, {0.1f, 1.f, 0.1f}},
        {4.25f, 1.f, {0.325f, 0.1f, 1.f}},  {5.5f, 1.f, {1.f, 0.1f, 0.55f}}, {6.f, 1.f, {1.f, 0.1f, 0.1f}},
        {3.f, 0.5f, {0.3f, 0.75f, 0.75f}},  {1.7f, 0.f, {0.5f, 0.5f, 0.5f}},
        // A negative hue wraps around the wheel instead of indexing before the table.
        {-1.f, 1.f, {1.f, 0.1f, 1.f}},      {-0.5f, 1.f, {1.f, 0.1f, 0.55f}}, {-7.f, 1.f, {1.f, 0.1f, 1.f}},
        {13.f, 1.f, {1.f, 1.f, 0.1f}},
    };
    const Pixel pixels[] = {{60000, 20000, 5000}, {0, 65535, 0}, {1000, 2000, 65535}, {40000, 40000, 40000}};
    for (const Case& c : cases) {
        float w[3];
        MP_greyConversionWeights(c.hue, c.intensity, w);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(w[ch], c.weights[size_t(ch)], 1e-5f) << c.hue << " " << c.intensity;
        for (const Pixel& p : pixels) {
            Pixel out{};
            MP_UI_calcGreyConversion(p.data(), out.data(), 1, 1, c.hue, c.intensity);
            // Dividing by the weight sum keeps greys unchanged at any hue. Pure green at hue 0
            // gives 65535 * 0.1 / 1.2, about 5461.
            const double s = double(c.weights[0]) + c.weights[1] + c.weights[2];
            const double l =
                (p[0] * double(c.weights[0]) + p[1] * double(c.weights[1]) + p[2] * double(c.weights[2])) / s;
            EXPECT_NEAR(out[0], l, 1.01) << c.hue;
            EXPECT_EQ(out[0], out[1]);
            EXPECT_EQ(out[0], out[2]);
        }
    }
}

TEST_F(HslBlend, IntensityBlendCrossFadesInFixedPoint)
{
    // The channels cover a rising and two falling differences, so both signs of d are exercised.
    const Pixel a{1000, 40000, 65535}, b{65535, 0, 30000};
    struct Case {
        float factor;
        int k;
    };
    // k is the factor times 8192, truncated: 0.3 gives 2457.6 and so 2457. A huge factor is held
    // at 1000000000.
    for (const Case& c : {Case{0.f, 0}, Case{1.f, 8192}, Case{0.5f, 4096}, Case{0.25f, 2048}, Case{0.3f, 2457},
                          Case{-1.f, -8192}, Case{3.f, 24576}, Case{1e20f, 1000000000}}) {
        Pixel out = b;
        MP_blendBufferIntensity(a.data(), out.data(), 1, 1, c.factor);
        for (int ch = 0; ch < 3; ++ch) {
            // The product needs 64 bits: 1000000000 * 64535 is far beyond the int range.
            const long long d = (long long)c.k * (b[size_t(ch)] - a[size_t(ch)]);
            // Integer division rounds towards zero, so the negative branch is written out to round
            // down. For factor 0.3 in green, d = -98280000, the quotient -11997.07 becomes -11998,
            // and the result is 28002.
            const long long v = a[size_t(ch)] + (d >= 0 ? d / 8192 : -((-d + 8191) / 8192));
            EXPECT_EQ(out[size_t(ch)], std::clamp(v, 0LL, 65535LL)) << c.factor << " ch " << ch;
        }
    }
    // Factor 0 yields the first image here, the opposite of MP_UI_HslBlend, where it keeps the
    // second.
    Pixel out = b;
    MP_blendBufferIntensity(a.data(), out.data(), 1, 1, 0.f);
    EXPECT_EQ(out, a);
}

TEST_F(HslBlend, ResultsAreTheSameOnOneAndOnEightTasks)
{
    // Neither 61 rows nor 97 * 61 = 5917 pixels divide evenly by 8, so equal shares are
    // impossible.
    const int w = 97, h = 61;
    const Image first = enginetest::noisyImage(w, h, 3, 0.4f,
                                               [](int x, int y, int c) { return 300.f * x + 500.f * y + 9000.f * c; });
    const Image second = enginetest::noisyImage(w, h, 4, 0.4f,
                                                [](int x, int, int c) { return 30000.f + 100.f * x - 5000.f * c; });
    const auto runAll = [&](int threads) {
        MP_UI_SetIdealThreadCount(threads);
        std::vector<Image> results;
        for (int variant = 0; variant <= 4; ++variant) {
            // Each run starts from a fresh copy, since the blend overwrites its target and a
            // reused one would carry over the previous variant.
            Image out = second;
            MP_UI_HslBlend(w, h, first.data(), out.data(), variant, 0.7f);
            results.push_back(out);
        }
        Image grey(first.size());
        MP_UI_calcGreyConversion(first.data(), grey.data(), w, h, 3.3f, 0.8f);
        results.push_back(grey);
        Image blend = second;
        MP_blendBufferIntensity(first.data(), blend.data(), w, h, 0.35f);
        results.push_back(blend);
        return results;
    };
    const auto one = runAll(1);
    // The comparison is exact, with no tolerance, so even a rounding difference caused by the
    // split fails.
    EXPECT_EQ(one, runAll(8));
    // Two runs that changed nothing would also be equal; this rules that out for variant 0, the
    // first result pushed.
    EXPECT_NE(one[0], second); // the blend did something
}

} // namespace
