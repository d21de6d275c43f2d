// The wide colour denoise: takes colour blotches off flat areas, keeps every
// pixel's luminance, does not carry colour across an edge that differs only in
// colour, leaves a clean photo and strength 0 alone, and does not depend on the
// thread count.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/MP_paramrows.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
namespace R = DeNoiseChromaWideRows;

const char* kName = "MP_calcPixelDeNoiseChromaWide";

class ChromaWide : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); }

    static MP_Params record(float strength)
    {
        MP_Params p;
        enginetest::clearParams(p);
        p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
        p.p[R::Intensity][0] = strength;
        p.p[R::Layer][0] = 0.f;   // normal mode
        p.p[R::Layer][1] = 100.f; // full opacity
        return p;
    }
    static Image run(const Image& src, int w, int h, float strength, int threads = 4)
    {
        MP_UI_SetIdealThreadCount(threads);
        Image in = src, out(src.size(), 0);
        MP_Params p = record(strength);
        EXPECT_EQ(MP_UI_executeKernel(kName, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f),
                  0);
        EXPECT_EQ(in, src) << "the source is left alone";
        return out;
    }
    enginetest::KeepRunSettings keep;
};

// Opponent chroma of a pixel, as the filter and the blotch figure see it.
void chroma(const uint16_t* p, double& u, double& v)
{
    u = (double(p[0]) - p[1]) / std::sqrt(2.0);
    v = (double(p[0]) + p[1] - 2.0 * p[2]) / std::sqrt(6.0);
}

// RMS of the chroma error against `truth` after a 9 x 9 box filter: what is left
// of blotches; single noisy pixels mostly average out.
double blotch(const Image& img, const Image& truth, int w, int h)
{
    double sum = 0.0;
    int n = 0;
    for (int y = 4; y < h - 4; y += 3)
        for (int x = 4; x < w - 4; x += 3) {
            double su = 0.0, sv = 0.0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const size_t i = (size_t(y + dy) * size_t(w) + size_t(x + dx)) * 3;
                    double u, v, tu, tv;
                    chroma(&img[i], u, v);
                    chroma(&truth[i], tu, tv);
                    su += u - tu, sv += v - tv;
                }
            su /= 81.0, sv /= 81.0;
            sum += su * su + sv * sv;
            ++n;
        }
    return std::sqrt(sum / n);
}

// A flat grey-green field with strong per-channel noise (20 of 255): its colour
// error left after the 9 x 9 box is the blotches strong noise leaves.
Image noisyField(int w, int h, Image& truth, uint32_t seed)
{
    truth = enginetest::flatImage(w, h, 30000, 34000, 28000);
    return enginetest::noisyImage(w, h, seed, 20.f / 255.f, [&](int x, int y, int c) {
        return float(truth[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]);
    });
}

TEST_F(ChromaWide, TakesBlotchesOffAFlatFieldAndKeepsLuminance)
{
    const int w = 160, h = 120;
    Image truth;
    const Image noisy = noisyField(w, h, truth, 7);
    const double before = blotch(noisy, truth, w, h);
    const struct {
        float strength;
        double most; // share of the blotches that may remain
    } cases[] = {{0.25f, 0.8}, {0.5f, 0.4}, {1.f, 0.4}};
    double last = before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        const Image out = run(noisy, w, h, c.strength);
        const double after = blotch(out, truth, w, h);
        EXPECT_LT(after, before * c.most);
        EXPECT_LE(after, last) << "a stronger setting leaves no more blotches";
        last = after;
        int worst = 0;
        for (size_t i = 0; i < out.size(); i += 3) {
            const int a = int(out[i]) + out[i + 1] + out[i + 2], b = int(noisy[i]) + noisy[i + 1] + noisy[i + 2];
            worst = std::max(worst, std::abs(a - b));
        }
        EXPECT_LE(worst, 3) << "R + G + B moves by rounding only";
    }
}

// Two halves of the same luminance, one greenish and one purplish, both noisy:
// the filter's range reads chroma, so the halves keep their colours up to the edge.
TEST_F(ChromaWide, KeepsAnEdgeOfColourAloneWithoutALuminanceStep)
{
    const int w = 128, h = 64;
    const float left[3] = {26000.f, 38000.f, 26000.f}, right[3] = {36000.f, 26000.f, 28000.f};
    ASSERT_EQ(int(left[0] + left[1] + left[2]), int(right[0] + right[1] + right[2]));
    const Image noisy = enginetest::noisyImage(w, h, 3, 0.03f, [&](int x, int, int c) {
        return x < w / 2 ? left[c] : right[c];
    });
    const Image out = run(noisy, w, h, 1.f);
    // Mean R - G of the columns next to the edge on either side.
    for (int x : {w / 2 - 2, w / 2 - 1, w / 2, w / 2 + 1}) {
        double sum = 0.0;
        for (int y = 0; y < h; ++y) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            sum += double(out[i]) - out[i + 1];
        }
        const double expected = x < w / 2 ? left[0] - left[1] : right[0] - right[1];
        EXPECT_NEAR(sum / h, expected, 0.1 * std::abs(right[0] - right[1] - (left[0] - left[1]))) << "column " << x;
    }
}

// A clean photo: a flat left half, and on the right 8-pixel squares of two colours
// of equal R + G + B (colour texture without noise). The flat half reads no noise,
// so the texture is kept.
TEST_F(ChromaWide, LeavesCleanColourTextureAndStrengthZeroAlone)
{
    const int w = 384, h = 192;
    Image clean(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool odd = x >= w / 2 && ((x / 8) + (y / 8)) % 2;
            const uint16_t c[3] = {uint16_t(odd ? 40000 : 30000), uint16_t(odd ? 30000 : 40000), 20000};
            for (int k = 0; k < 3; ++k)
                clean[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(k)] = c[k];
        }
    int worst = 0;
    const Image out = run(clean, w, h, 1.f);
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(clean[i])));
    EXPECT_LE(worst, 1);
    Image truth;
    const Image noisy = noisyField(96, 72, truth, 5);
    EXPECT_EQ(run(noisy, 96, 72, 0.f), noisy);
}

TEST_F(ChromaWide, TheSameOnOneAndOnEightThreads)
{
    // 130 rows of the quarter grid: several bands in every pass.
    const int w = 300, h = 520;
    Image truth;
    const Image noisy = noisyField(w, h, truth, 11);
    EXPECT_EQ(run(noisy, w, h, 0.5f, 1), run(noisy, w, h, 0.5f, 8));
}

} // namespace
