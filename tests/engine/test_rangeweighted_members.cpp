// Each member of the range-weighted family (and the min/max and iterative denoise
// built beside it) on its own edge cases: flat images, neutral curves and
// strengths, saturated detail measures, the flatten gain bound, the detail
// recovery's two images, the sky colour match and the iterative pass counts.
#include "test_rangeweighted_fixture.h"

#include "engine/denoise/MP_rangeweighted.h"

using namespace rwtest;

namespace {

struct RangeWeightedMember : ::testing::Test {
    enginetest::KeepRunSettings keep;
    void SetUp() override { initEngine(4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

// Luminance of pixel px with the engine's weights.
float lumOf(const Image& img, size_t px)
{
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    return r * img[px * 3] + g * img[px * 3 + 1] + b * img[px * 3 + 2];
}

// Standard deviation of one channel (or of the luminance with ch = -1) over the image.
double spread(const Image& img, int ch)
{
    const size_t n = img.size() / 3;
    double s = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double v = ch < 0 ? lumOf(img, i) : img[i * 3 + ch];
        s += v;
        s2 += v * v;
    }
    const double m = s / double(n);
    return std::sqrt(std::max(0.0, s2 / double(n) - m * m));
}

Image noisyFlat(int w, int h, uint16_t r, uint16_t g, uint16_t b, float noise, uint32_t seed, bool chromaOnly = false)
{
    Image img = flatImage(w, h, r, g, b);
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.f, noise * 65535.f);
    for (size_t i = 0; i < img.size(); i += 3) {
        const float common = chromaOnly ? 0.f : n(rng);
        for (int c = 0; c < 3; ++c)
            img[i + c] = uint16_t(std::clamp(float(img[i + c]) + common + (chromaOnly ? n(rng) : 0.f), 0.f, 65535.f));
    }
    return img;
}

Image checkerboard(int w, int h, uint16_t lo, uint16_t hi)
{
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = ((x + y) % 2) ? hi : lo;
    return img;
}

int maxDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

// ---- Shared behaviour -----------------------------------------------------------

TEST_F(RangeWeightedMember, FlatImageStaysFlat)
{
    const int w = 33, h = 21;
    const Image img = flatImage(w, h, 20000, 24000, 30000);
    for (const Member& m : members()) {
        if (!m.smooths)
            continue;
        const Image out = run(m, img, w, h);
        // The flatten gain F / (L + 0.001) darkens by that 0.001 (0.3 % here);
        // members that restore the pixel's fixed-point luminance are a few levels off.
        const std::string n = m.name;
        const int tolerance = n == "MP_calcPixelDeNoiseFlatten" ? 120 : (n.find("Color") != std::string::npos ? 8 : 2);
        EXPECT_LE(maxDifference(out, img), tolerance) << m.name;
    }
}

// A masking curve at 0 leaves the image as it was (through the float view where
// the worker computes in 0..1).
TEST_F(RangeWeightedMember, MaskingCurveAtZeroLeavesTheImage)
{
    const int w = 40, h = 26;
    const Image img = makeImage(w, h, 31);
    const Image view = floatView(img);
    for (const Member& m : members()) {
        if (m.curveRow < 0)
            continue;
        auto p = makeParams(m, w, h);
        setCurve(*p, m.curveRow, 0.f);
        const Image out = run(m, img, w, h, *p);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_TRUE(out[i] == img[i] || out[i] == view[i]) << m.name << " sample " << i;
    }
}

// Outside every selective-area set the full worker gives back the base pixel.
TEST_F(RangeWeightedMember, GeometryOutsideTheSetKeepsThePixel)
{
    const int w = 60, h = 30;
    const Image img = softImage(w, h, 8);
    for (const Member& m : members()) {
        auto p = makeParams(m, w, h);
        setGeometrySet(*p, m.geometryRow, 0, 1, 0.2f, 0.5f, 0.1f, 0.2f);
        const Image out = runAny(m, img, w, h, *p);
        const Image view = floatView(currentFor(m, img, w, h));
        for (int y = 0; y < h; ++y)
            for (int x = w - 10; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    ASSERT_EQ(out[i], view[i]) << m.name << " at " << x << "," << y;
                }
        EXPECT_NE(firstDifference(out, view), -1) << m.name << " changed nothing inside the set";
    }
}

// Noise in a flat area is reduced by every smoothing member.
TEST_F(RangeWeightedMember, NoiseInFlatAreasIsReduced)
{
    const int w = 48, h = 32;
    struct Case {
        const char* name;
        bool chromaOnly;
        int channel; // -1 luminance
    };
    const Case cases[] = {
        {"MP_calcPixelColorClouds", true, 0},     {"MP_calcPixelDeNoiseBanding", false, -1},
        {"MP_calcPixelDeNoiseColor", true, 0},    {"MP_calcPixelDeNoiseFlatten", false, -1},
        {"MP_calcPixelSkySmooth", false, -1},     {"MP_calcPixelDeNoiseVariance", false, -1},
        {"MP_calcPixelDeNoiseMinMax", false, -1}, {"MP_calcPixelDeNoiseIterative", false, -1},
    };
    for (const Case& c : cases) {
        // Sky-coloured, so that the sky smoothing applies.
        const Image img = noisyFlat(w, h, 25000, 32000, 47000, 0.006f, 12, c.chromaOnly);
        const Member& m = member(c.name);
        auto p = makeParams(m, w, h);
        if (std::string(c.name) == "MP_calcPixelSkySmooth")
            p->p[1][0] = 1.f; // sharpness 1: the mean colour dominates
        if (std::string(c.name) == "MP_calcPixelDeNoiseVariance")
            p->p[1][0] = 1.f; // softest
        if (std::string(c.name) == "MP_calcPixelDeNoiseIterative")
            p->p[2][0] = 1.f;
        const Image out = run(m, img, w, h, *p);
        EXPECT_LT(spread(out, c.channel), 0.8 * spread(img, c.channel)) << c.name;
    }
}

// ---- Colour clouds and banding ------------------------------------------------------

// A weighted mean luminance difference of 2048 levels or more saturates the
// detail index: the pixel keeps its colour (colour clouds: up to the luminance
// restore, whose + 0.001 lowers a pixel of luminance L by 0.001 / L in the full
// worker and whose fixed-point luminance is a few levels low in the split worker).
TEST_F(RangeWeightedMember, CloudsKeepPixelsWhereDetailSaturates)
{
    const int w = 30, h = 20;
    const Image img = checkerboard(w, h, 8000, 50000);
    for (const char* name : {"MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding"})
        for (bool full : {false, true}) {
            const Member& m = member(name);
            auto p = makeParams(m, w, h);
            if (full)
                p->p[3][1] = 99.999f;
            const Image out = run(m, img, w, h, *p);
            for (size_t i = 0; i < out.size(); ++i) {
                const float L = float(img[i]) / 65535.f;
                const float allowed = 8.f + (full ? float(img[i]) * 0.001f / L : 0.f);
                ASSERT_LE(std::abs(int(out[i]) - int(img[i])), allowed) << name << " full " << full << " at " << i;
            }
        }
}

// Colour clouds change colour and keep brightness; banding smooths brightness too.
TEST_F(RangeWeightedMember, CloudsKeepLuminanceBandingSmoothsIt)
{
    const int w = 40, h = 30;
    Image img = flatImage(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = 20600; // a small brightness step
    img[(size_t(10) * w + 5) * 3] = 23000;               // a colour blotch
    auto pc = makeParams(member("MP_calcPixelColorClouds"), w, h);
    pc->p[1][0] = 1.f;
    const Image clouds = run(member("MP_calcPixelColorClouds"), img, w, h, *pc);
    const size_t blotch = size_t(10) * w + 5;
    EXPECT_LT(std::abs(int(clouds[blotch * 3]) - int(clouds[blotch * 3 + 1])), 1000); // colour evened out
    EXPECT_NEAR(lumOf(clouds, blotch), lumOf(img, blotch), 60.f);                      // brightness kept
    const Image banding = run(member("MP_calcPixelDeNoiseBanding"), img, w, h);
    const size_t left = size_t(15) * w + w / 2 - 1, right = left + 1;
    EXPECT_LT(std::abs(int(banding[right * 3]) - int(banding[left * 3])), 600); // the step is smoothed
}

// ---- Colour denoise ---------------------------------------------------------------

TEST_F(RangeWeightedMember, ColorStrengthZeroKeepsTheImage)
{
    const int w = 30, h = 20;
    const Image img = makeImage(w, h, 2);
    const Member& m = member("MP_calcPixelDeNoiseColor");
    for (bool full : {false, true}) {
        auto p = makeParams(m, w, h);
        p->p[1][0] = 0.f;
        if (full)
            p->p[3][1] = 99.f;
        const Image out = run(m, img, w, h, *p);
        if (full) { // the layer mix at 99 % rounds by a level at most
            EXPECT_LE(maxDifference(out, floatView(img)), 1);
        } else {
            EXPECT_EQ(firstDifference(out, img), -1);
        }
    }
}

// ---- Flatten ----------------------------------------------------------------------

// A mean absolute difference of 4096 levels or more keeps the pixel.
TEST_F(RangeWeightedMember, FlattenKeepsDetail)
{
    const int w = 20, h = 14;
    const Image img = checkerboard(w, h, 6000, 40000);
    EXPECT_LE(maxDifference(run(member("MP_calcPixelDeNoiseFlatten"), img, w, h), img), 1);
}

// Source and destination may be one buffer.
TEST_F(RangeWeightedMember, FlattenInPlaceEqualsTwoBuffers)
{
    const int w = 50, h = 30;
    const Member& m = member("MP_calcPixelDeNoiseFlatten");
    for (bool full : {false, true}) {
        const Image img = noisyFlat(w, h, 20000, 22000, 26000, 0.01f, 3);
        auto p1 = makeParams(m, w, h), p2 = makeParams(m, w, h);
        if (full)
            p1->p[3][1] = p2->p[3][1] = 90.f;
        const Image two = run(m, img, w, h, *p1);
        Image one = img;
        completeParams(m, *p2);
        MP_UI_executeKernel(m.name, w, h, reinterpret_cast<float*>(one.data()), reinterpret_cast<float*>(one.data()), 6,
                            6, p2.get(), 0, 0.f, 1.f);
        EXPECT_EQ(firstDifference(one, two), -1) << "full " << full;
    }
}

// A dark coloured pixel in a dark grey area: its luminance ratio to the area is
// large, but nothing in its window supports brightening it into a bright speck.
TEST_F(RangeWeightedMember, FlattenDoesNotTurnDarkPixelsIntoBrightSpecks)
{
    const int w = 21, h = 21;
    const Member& m = member("MP_calcPixelDeNoiseFlatten");
    const size_t centre = size_t(10) * w + 10;
    for (bool noisy : {false, true}) {
        Image img = noisy ? noisyFlat(w, h, 3277, 3277, 3277, 0.0015f, 5) : flatImage(w, h, 3277, 3277, 3277);
        img[centre * 3] = 0;
        img[centre * 3 + 1] = 0;
        img[centre * 3 + 2] = 4000;
        int brightestNeighbour = 0;
        for (size_t i = 0; i < img.size(); ++i)
            if (i / 3 != centre)
                brightestNeighbour = std::max(brightestNeighbour, int(img[i]));
        // The unbounded gain: luminance ratio F / (L + 0.001) at full strength,
        // where the detail curve keeps a = (16 x mean |d| / 65535)^1.5.
        const float L = 0.0722f * 4000.f / 65535.f, F = 3277.f / 65535.f;
        const float a = std::pow(16.f * (3277.f - 0.0722f * 4000.f) / 65535.f, 1.5f);
        const float unbounded = 4000.f * (F / (L + 0.001f) * (1.f - a) + a);
        ASSERT_GT(unbounded, 2.f * float(brightestNeighbour)); // the case the bound is for
        for (bool full : {false, true}) {
            auto p = makeParams(m, w, h);
            p->p[0][0] = 0.2f;
            p->p[1][0] = 1.f;
            if (full)
                p->p[3][1] = 99.f;
            const Image out = run(m, img, w, h, *p);
            EXPECT_LE(int(out[centre * 3 + 2]), noisy ? 4600 : 4000) << "noisy " << noisy << " full " << full;
            EXPECT_LE(int(out[centre * 3]), 0);
        }
    }
}

// ---- Detail recovery ---------------------------------------------------------------

TEST_F(RangeWeightedMember, RecoverLeavesFlatOrUnchangedImages)
{
    const int w = 30, h = 20;
    const Member& m = member("MP_calcPixelDeNoiseRecover");
    const Image original = makeImage(w, h, 6);
    auto p = makeParams(m, w, h);
    p->p[1][0] = 1.f;
    // The current image equals the original: nothing to recover (X x Lu / Lf
    // rounds by a level at most).
    EXPECT_LE(maxDifference(runOn(m, original, original, w, h, *p), floatView(original)), 1);
    // A flat current image has no local structure: it stays. The window compares
    // the pixel's float luminance with the fixed-point luminance picture, so pick
    // a grey whose two luminances agree.
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int wsum = int(16384.f * lr) + int(16384.f * lg) + int(16384.f * lb);
    int grey = -1;
    for (int v = 1000; v < 65536 && grey < 0; ++v) {
        const float n = float(v) * MP_SAMPLE_SCALE;
        if (int(65535.f * ((lr * n + lg * n) + lb * n)) == (wsum * v) >> 14)
            grey = v;
    }
    ASSERT_GE(grey, 0);
    const Image flat = flatImage(w, h, uint16_t(grey), uint16_t(grey), uint16_t(grey));
    EXPECT_EQ(firstDifference(runOn(m, original, flat, w, h, *p), floatView(flat)), -1);
    // Strength 0 keeps the current image.
    p->p[1][0] = 0.f;
    const Image current = smoothed(original, w, h);
    EXPECT_EQ(firstDifference(runOn(m, original, current, w, h, *p), floatView(current)), -1);
}

TEST_F(RangeWeightedMember, RecoverMovesTowardsTheOriginalLuminance)
{
    const int w = 40, h = 30;
    const Member& m = member("MP_calcPixelDeNoiseRecover");
    const Image original = makeImage(w, h, 14, 0.05f);
    const Image current = smoothed(original, w, h);
    auto p = makeParams(m, w, h);
    p->p[1][0] = 1.f;
    const Image out = runOn(m, original, current, w, h, *p);
    double before = 0, after = 0;
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        before += std::fabs(lumOf(current, i) - lumOf(original, i));
        after += std::fabs(lumOf(out, i) - lumOf(original, i));
    }
    EXPECT_LT(after, 0.9 * before);
}

// ---- Sky smoothing --------------------------------------------------------------------

TEST_F(RangeWeightedMember, SkyLeavesUnlikeColours)
{
    const int w = 40, h = 24;
    const Image red = noisyFlat(w, h, 40000, 8000, 6000, 0.01f, 4);
    auto p = makeParams(member("MP_calcPixelSkySmooth"), w, h);
    p->p[1][0] = 1.f;
    EXPECT_LE(maxDifference(run(member("MP_calcPixelSkySmooth"), red, w, h, *p), red), 6);
}

// ---- Iterative --------------------------------------------------------------------------

TEST_F(RangeWeightedMember, IterativePassCounts)
{
    const struct {
        float control;
        int passes;
    } cases[] = {{0.f, 1}, {1.f, 10}, {0.334f, 4}, {0.5f, 5}, {-1.f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rw::iterativePassCount(c.control), c.passes) << c.control;
}

// Softness 0: the passes leave the working image alone and the result is the
// variance stage alone (through the float view of the final blend).
TEST_F(RangeWeightedMember, IterativeAtSoftnessZeroIsTheVarianceStage)
{
    const int w = 40, h = 26;
    const Image img = makeImage(w, h, 10);
    const Member& it = member("MP_calcPixelDeNoiseIterative");
    auto pi = makeParams(it, w, h);
    pi->p[2][0] = 0.f;
    setCurve(*pi, 3, 0.7f);
    const Image iterative = run(it, img, w, h, *pi);

    const Member& var = member("MP_calcPixelDeNoiseVariance");
    auto pv = makeParams(var, w, h);
    pv->p[0][0] = pi->p[0][0];
    pv->p[1][0] = 0.f;
    setCurve(*pv, 2, 0.7f);
    const Image variance = run(var, img, w, h, *pv);
    EXPECT_EQ(firstDifference(iterative, floatView(variance)), -1);
    EXPECT_NE(firstDifference(variance, img), -1);
}

// ---- Min/max ----------------------------------------------------------------------------

TEST_F(RangeWeightedMember, MinMaxStrengthZeroKeepsTheImage)
{
    const int w = 30, h = 20;
    const Image img = makeImage(w, h, 17);
    auto p = makeParams(member("MP_calcPixelDeNoiseMinMax"), w, h);
    p->p[0][0] = 0.f;
    EXPECT_EQ(firstDifference(run(member("MP_calcPixelDeNoiseMinMax"), img, w, h, *p), img), -1);
}

} // namespace
