// Black-and-white and greyscale: the threshold at white points 1, 0.5 and 0, the
// window of radius 0, the panorama wrap and its one column table, and the grey
// value across the hues under chosen weights.
#include <gtest/gtest.h>

#include "engine/MP_paramrows.h"
#include "engine/colour/MP_blackwhite.h"
#include "colour_b_fixture.h"

namespace {

using namespace tonetest;
using colourtest::fullTask;

// Red alone carries the luminance, so the map value of a pixel is its red >> 8
// and its float luminance is its red / 65535: thresholds can be worked by hand.
MP_Params blackWhite(float radius, float whitePoint, int panorama = 0)
{
    MP_Params p = record();
    p.lumr = 1.f;
    p.lumg = p.lumb = 0.f;
    p.previewscalingfactor = 1.f;
    p.unit_kernel_multiplier = 1.f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.f; // step 1 for every radius used here
    p.panoramamode = panorama;
    p.kernel_exponent = 2.f;
    p.p[BlackWhiteRows::Radius][0] = radius;
    p.p[BlackWhiteRows::WhitePoint][0] = whitePoint;
    enginetest::setFlatCurve(p, BlackWhiteRows::Mask, 1.f);
    setCombo(p, BlackWhiteRows::Layer, 0.f, 100.f);
    MP_setKernelSuperquadricTable(int32_t(500.f * radius) > 1 ? int32_t(500.f * radius) : 1, &p);
    return p;
}

Image greys(std::initializer_list<uint16_t> values)
{
    Image img;
    for (uint16_t v : values)
        img.insert(img.end(), {v, v, v});
    return img;
}

// Whether each pixel came out white (all channels 65535) or black (all 0).
std::vector<int> whites(const Image& out)
{
    std::vector<int> w;
    for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_TRUE((out[i] == 0 || out[i] == 65535) && out[i + 1] == out[i] && out[i + 2] == out[i]) << i / 3;
        w.push_back(out[i] == 65535 ? 1 : 0);
    }
    return w;
}

TEST_F(ToneTest, BlackWhiteThresholdsAtTheWhitePointQuantileOfItsWindow)
{
    struct Case {
        const char* what;
        float radius, whitePoint;
        int w, h, panorama;
        Image src;
        std::vector<int> white;
    };
    const Case cases[] = {
        // White point 1: A = 1, only luminance 1 turns white.
        {"white point 1", 0.f, 1.f, 4, 1, 0, greys({0, 20000, 40000, 65535}), {0, 0, 0, 1}},
        // White point 0: A is the upper edge of the darkest bin of the window.
        {"white point 0", 0.f, 0.f, 4, 1, 0, greys({0, 20000, 40000, 65535}), {0, 1, 1, 1}},
        // The median's bin edge: 20000 lies just below 79/256, 40000 just below 157/256.
        {"white point 0.5", 0.f, 0.5f, 4, 1, 0, greys({0, 20000, 40000, 65535}), {0, 0, 0, 1}},
        // Radius 0 samples rows -1..1 of the middle pixel: two dark rows further out
        // would make its median black and the pixel white.
        {"radius 0", 0.f, 0.5f, 1, 5, 0, greys({0, 65535, 30000, 0, 0}), {0, 1, 0, 0, 0}},
        {"radius 2", 0.004f, 0.5f, 1, 5, 0, greys({0, 65535, 30000, 0, 0}), {0, 1, 1, 0, 0}},
        // The left pixel's window reaches the right edge only in panorama mode.
        {"no panorama", 0.f, 0.f, 4, 1, 0, greys({30000, 40000, 50000, 10000}), {0, 1, 1, 0}},
        {"panorama", 0.f, 0.f, 4, 1, 1, greys({30000, 40000, 50000, 10000}), {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        const MP_Params p = blackWhite(c.radius, c.whitePoint, c.panorama);
        for (const MP_Params& q : {p, fullTask(p, BlackWhiteRows::Geometry)}) {
            int32_t result = -2;
            const Image out = run(MP_calcPixelBlackWhite, q, c.src, c.w, c.h, &result);
            EXPECT_EQ(result, 0) << c.what;
            EXPECT_EQ(whites(out), c.white) << c.what;
        }
    }
}

TEST_F(ToneTest, BlackWhiteMaskZeroKeepsTheColour)
{
    MP_Params p = blackWhite(0.01f, 0.5f);
    enginetest::setFlatCurve(p, BlackWhiteRows::Mask, 0.f);
    const Image src = testImage(9, 7);
    const Image out = run(MP_calcPixelBlackWhite, p, src, 9, 7);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(out[i], src[i], 1) << i;
}

TEST_F(ToneTest, BlackWhiteWithoutItsBuffersReturnsMinusOneAndWritesNothing)
{
    struct Case {
        const char* what;
        int panorama;
        int32_t grantedRequests; // the luminance map is the first request, the column table the second
    };
    const Case cases[] = {{"no luminance map", 0, 0}, {"no luminance map in panorama", 1, 0},
                          {"no panorama column table", 1, 1}};
    const Image src = testImage(6, 4);
    for (const Case& c : cases) {
        MP_Params p = blackWhite(0.01f, 0.5f, c.panorama);
        Image out(src.size(), 4321);
        Image in = src;
        MP_failMemoryAfter(c.grantedRequests);
        const int32_t r = MP_calcPixelBlackWhite(6, 4, asFloat(in), asFloat(out), 6, 6, &p);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(r, -1) << c.what;
        EXPECT_EQ(out, Image(src.size(), 4321)) << c.what;
    }
}

TEST_F(ToneTest, BlackWhiteRunsByNameAsItsHost)
{
    expectRunsByName("MP_calcPixelBlackWhite", MP_calcPixelBlackWhite, blackWhite(0.01f, 0.5f), 12, 9);
}

MP_Params greyscale(std::initializer_list<float> sliders)
{
    MP_Params p = record();
    int32_t row = GreyscaleRows::Red;
    for (float s : sliders)
        p.p[row++][0] = s;
    setCombo(p, GreyscaleRows::Layer, 0.f, 100.f);
    return p;
}

TEST_F(ToneTest, GreyscaleWeighsTheMeanByTheHueOfSaturatedPixels)
{
    struct Case {
        const char* what;
        std::initializer_list<float> sliders; // red, yellow, green, cyan, blue, violet
        uint16_t r, g, b;
        float grey;
    };
    const float all = 0.5f;
    const Case cases[] = {
        {"black", {all, all, all, all, all, all}, 0, 0, 0, 0.f},
        {"grey ignores weights", {0.f, 1.f, 0.f, 1.f, 0.f, 1.f}, 30000, 30000, 30000, 29997.f},
        {"red without red", {0.f, all, all, all, all, all}, 65535, 0, 0, 0.f},
        {"yellow at 60 degrees", {0.f, all, all, all, all, all}, 65535, 65535, 0, 43685.6f},
        {"green at weight 2", {all, all, 1.f, all, all, all}, 0, 65535, 0, 43685.6f},
        {"blue at weight 0.5", {all, all, all, all, 0.25f, all}, 0, 0, 65535, 10921.4f},
        // Hue 30: halfway between red (weight 2) and yellow (weight 1).
        {"orange between sixths", {1.f, all, all, all, all, all}, 60000, 30000, 0, 44995.5f},
        // Hue 330 lies between violet (weight 0) and red (weight 1): half weight on
        // full saturation.
        {"rose wraps to red", {all, all, all, all, all, 0.f}, 60000, 0, 30000, 14998.5f},
    };
    for (const Case& c : cases) {
        const MP_Params p = greyscale(c.sliders);
        const Image src = {c.r, c.g, c.b};
        for (const MP_Params& q : {p, fullTask(p, GreyscaleRows::Geometry)}) {
            const Image out = run(MP_calcPixelGreyscale, q, src, 1, 1);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out[size_t(k)], c.grey, 1.5f) << c.what << " channel " << k;
        }
    }
}

TEST_F(ToneTest, GreyscaleRunsByNameAsItsHost)
{
    expectRunsByName("MP_calcPixelGreyscale", MP_calcPixelGreyscale, greyscale({0.3f, 0.5f, 0.7f, 0.2f, 0.9f, 0.5f}),
                     10, 6);
}

} // namespace
