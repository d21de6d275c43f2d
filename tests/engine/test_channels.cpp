// Channel views and luminance weights: per-pixel cases of every view as a table,
// the difference curve, thread-count independence, null and empty inputs, and
// the weights derived from images whose balance is known.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/analysis/MP_channels.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;
using enginetest::flatImage;
using enginetest::noisyImage;
using Pixel = std::array<uint16_t, 3>;
using Convert = void (*)(uint16_t*, int, int);

// The luminance weights are state held by the engine and shared between tests, so the fixture
// reads them before a test and writes them back after it. Tests may then set weights freely
// without changing what later tests see.
class Channels : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_GetLuminanzConvRGB(&r_, &g_, &b_); }
    // GoogleTest runs TearDown even after a fatal assertion, so the weights return on a failed
    // test too.
    void TearDown() override { MP_UI_SetLuminanzConvRGB(r_, g_, b_); }
    enginetest::KeepRunSettings keep;
    float r_ = 0, g_ = 0, b_ = 0;
};

// Runs a view in place on a flat 5 x 3 image and returns the first pixel. The other 14 pixels must
// equal it, so a view that skips or miscounts pixels fails here and not just on a wrong colour.
Pixel ConvertOne(Convert convert, Pixel in)
{
    Image img = flatImage(5, 3, in[0], in[1], in[2]);
    convert(img.data(), 5, 3);
    // The check is EXPECT and not ASSERT because a fatal assertion needs a function that returns
    // void.
    for (size_t i = 3; i < img.size(); i += 3)
        EXPECT_TRUE(img[i] == img[0] && img[i + 1] == img[1] && img[i + 2] == img[2]);
    return {img[0], img[1], img[2]};
}

TEST_F(Channels, ViewsOfOnePixel)
{
    // These weights are exact in binary, so the luminance row can demand equality: 0.5 x 40000 +
    // 0.25 x 20000 + 0.25 x 8000 = 27000.
    MP_UI_SetLuminanzConvRGB(0.5f, 0.25f, 0.25f);
    struct Case {
        const char* name;
        Convert convert;
        Pixel in, out;
    };
    // The colour map divides a pixel by its vector length: (0, 600, 800) has length 1000, giving
    // 0.6 and 0.8 of 65535. Grey gives 65535 / sqrt(3), cut to 37836. Black has no length to
    // divide by and is expected to come out as that same grey.
    const Case cases[] = {
        {"luminance", MP_UI_ChannelConvertLuminance, {40000, 20000, 8000}, {27000, 27000, 27000}},
        {"luminance_white", MP_UI_ChannelConvertLuminance, {65535, 65535, 65535}, {65535, 65535, 65535}},
        {"colormap_red", MP_UI_ChannelConvertColorMap, {65535, 0, 0}, {65535, 0, 0}},
        {"colormap_grey", MP_UI_ChannelConvertColorMap, {1000, 1000, 1000}, {37836, 37836, 37836}},
        {"colormap_black", MP_UI_ChannelConvertColorMap, {0, 0, 0}, {37836, 37836, 37836}},
        {"colormap_3_4", MP_UI_ChannelConvertColorMap, {0, 600, 800}, {0, 39321, 52428}},
        {"red", MP_UI_ChannelConvertRedLuminance, {100, 200, 300}, {100, 100, 100}},
        {"green", MP_UI_ChannelConvertGreenLuminance, {100, 200, 300}, {200, 200, 200}},
        {"blue", MP_UI_ChannelConvertBlueLuminance, {100, 200, 300}, {300, 300, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertOne(c.convert, c.in), c.out) << c.name;
}

TEST_F(Channels, DifferenceThroughThePowerCurve)
{
    // e = 1 - 0.75 strength; the channel becomes (curve(second - image) >> 1) + 32767.
    const auto curve = [](int d, float strength) {
        // The sign is taken off first and put back at the end, because pow of a negative base with
        // a fractional exponent is NaN.
        const int a = std::abs(d);
        const int t = int(std::pow(float(a) * 1.5259022e-05f, 1.f - 0.75f * strength) * 65535.f);
        return d >= 0 ? t : -t;
    };
    struct Case {
        uint16_t image, second;
        float strength;
        int expect; // -1: from the curve
    };
    // At strength 0 the curve is linear: a difference of 100 is halved to 50 and gives 32817. For
    // 65535 to 0 the shift rounds down to -32768 and the sum is -1, so that row states the clamped
    // 0 itself. At strength 1 the exponent is 0.25, which lifts a difference of one level to about
    // 2047 above the middle.
    const Case cases[] = {
        {1000, 1100, 0.f, 32817}, {1100, 1000, 0.f, 32717},  {5000, 5000, 1.f, 32767},
        {0, 65535, 0.f, 65534},   {65535, 0, 0.f, 0},        {65535, 0, 1.f, 0},
        {1000, 1001, 1.f, -1},    {3000, 2000, 0.5f, -1},    {20000, 60000, 0.3f, -1},
    };
    MP_UI_SetIdealThreadCount(3);
    for (const Case& c : cases) {
        Image img = flatImage(7, 5, c.image, c.image, c.image);
        const Image second = flatImage(7, 5, c.second, c.second, c.second);
        MP_UI_ChannelConvertDifference(img.data(), second.data(), 7, 5, c.strength);
        const int expect = c.expect >= 0 ? c.expect : (curve(int(c.second) - int(c.image), c.strength) >> 1) + 32767;
        for (uint16_t v : img)
            ASSERT_EQ(v, expect) << c.image << " " << c.second << " " << c.strength;
    }
}

TEST_F(Channels, DifferenceWithANullImageChangesNothing)
{
    Image img = flatImage(4, 4, 10, 20, 30);
    const Image before = img;
    // Each call from here on lacks a buffer or has zero width. The calls with a null first image
    // have no output to compare, so returning without a crash is their test.
    MP_UI_ChannelConvertDifference(img.data(), nullptr, 4, 4, 0.5f);
    EXPECT_EQ(img, before);
    MP_UI_ChannelConvertDifference(nullptr, img.data(), 4, 4, 0.5f);
    MP_UI_ChannelConvertLuminance(nullptr, 4, 4);
    MP_UI_ChannelConvertColorMap(img.data(), 0, 4);
    EXPECT_EQ(img, before);
}

TEST_F(Channels, EveryViewIsTheSameOnOneAndOnManyThreads)
{
    // The channel means differ by 3000, so no view can leave this image as it was, which the last
    // check of the loop relies on.
    const Image src = noisyImage(157, 131, 5u, 0.2f, [](int x, int y, int c) { return 20000.f + 3000.f * c; });
    const Image other = noisyImage(157, 131, 6u, 0.2f, [](int x, int y, int c) { return 30000.f; });
    MP_UI_SetLuminanzConvRGB(0.3f, 0.59f, 0.11f);
    // std::function is needed because the last lambda captures the second image, and a capturing
    // lambda does not convert to a plain function pointer.
    const std::function<void(Image&)> views[] = {
        [](Image& i) { MP_UI_ChannelConvertLuminance(i.data(), 157, 131); },
        [](Image& i) { MP_UI_ChannelConvertColorMap(i.data(), 157, 131); },
        [](Image& i) { MP_UI_ChannelConvertRedLuminance(i.data(), 157, 131); },
        [](Image& i) { MP_UI_ChannelConvertGreenLuminance(i.data(), 157, 131); },
        [](Image& i) { MP_UI_ChannelConvertBlueLuminance(i.data(), 157, 131); },
        [&](Image& i) { MP_UI_ChannelConvertDifference(i.data(), other.data(), 157, 131, 0.7f); },
    };
    for (size_t v = 0; v < std::size(views); ++v) {
        // Views write in place, so both runs need their own fresh copy of the source.
        Image one = src, many = src;
        MP_UI_SetIdealThreadCount(1);
        views[v](one);
        MP_UI_SetIdealThreadCount(8);
        views[v](many);
        EXPECT_EQ(one, many) << "view " << v + 1;
        // Without this a view that did nothing would pass the comparison above.
        EXPECT_NE(one, src) << "view " << v + 1;
    }
}

TEST_F(Channels, LuminanceWeightsFromTheImage)
{
    const float third = 0.33333334f;
    struct Case {
        const char* name;
        bool null;
        Pixel px;
        float r, g, b;
    };
    // Mid-tone 4:1:1: the weighted red mean is four times green and blue (r + g + b = 1.5 is the
    // heaviest weight); green and blue do not exceed 0.2, so no power step runs.
    const Case cases[] = {
        {"null", true, {0, 0, 0}, third, third, third},
        {"black", false, {0, 0, 0}, third, third, third},
        {"white", false, {65535, 65535, 65535}, third, third, third},
        {"grey", false, {32768, 32768, 32768}, third, third, third},
        {"red_four_to_one", false, {65535, 16384, 16384}, 2.f / 3.f, 1.f / 6.f, 1.f / 6.f},
    };
    // Both flag values and both thread counts must lead to the same weights for these images.
    for (int flag : {0, 1})
        for (int threads : {1, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            for (const Case& c : cases) {
                // Uneven weights are set before each case, so a call that leaves them alone fails,
                // and the thirds expected for a null or black image must really be written.
                MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
                const Image img = flatImage(41, 23, c.px[0], c.px[1], c.px[2]);
                MP_UI_SetLuminanceRGBFromBuffer(c.null ? nullptr : img.data(), 41, 23, flag);
                float r = 0, g = 0, b = 0;
                MP_UI_GetLuminanzConvRGB(&r, &g, &b);
                EXPECT_NEAR(r, c.r, 1e-4f) << c.name << " flag " << flag;
                EXPECT_NEAR(g, c.g, 1e-4f) << c.name << " flag " << flag;
                EXPECT_NEAR(b, c.b, 1e-4f) << c.name << " flag " << flag;
            }
        }
}

TEST_F(Channels, DominantColourIsStressedWhileAllStayAboveAFifth)
{
    // Balance 0.4 : 0.35 : 0.25: the power steps move weight towards red.
    const Image img = flatImage(64, 64, 26214, 22938, 16384);
    // Over 65535 the samples are 0.4, 0.35 and 0.25, each above the 0.2 under which the power
    // steps stop. The exact result is left open: the weights must still sum to 1, with red above
    // and blue below its plain share.
    MP_UI_SetLuminanceRGBFromBuffer(img.data(), 64, 64, 1);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r + g + b, 1.f, 1e-5f);
    EXPECT_GT(r, 0.4f);
    EXPECT_LT(b, 0.25f);
    EXPECT_GT(r / b, 0.4f / 0.25f);
}

} // namespace
