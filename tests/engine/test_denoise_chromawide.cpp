// The wide colour denoise: takes colour blotches off flat areas, keeps every
// pixel's luminance, does not carry colour across an edge that differs only in
// colour, leaves a clean photo and strength 0 alone, does not depend on the
// thread count, and gives exactly the bytes of the filter written plainly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/MP_noiselevel.h"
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

// The filter written plainly: one sample or pixel at a time, clamped indices, the
// kernel's formulas in the kernel's order (full image, grid factor 4).
Image plainFilter(const Image& src, int w, int h, float strength)
{
    const int qw = (w + 3) / 4, qh = (h + 3) / 4;
    const float s2 = 0.70710678f, s6 = 0.40824829f;
    const auto clamp16 = [](float v) { return uint16_t(v <= 0.f ? 0.f : (v >= 65535.f ? 65535.f : v + 0.5f)); };
    const auto at = [&](int qx, int qy) { return size_t(std::clamp(qy, 0, qh - 1)) * qw + std::clamp(qx, 0, qw - 1); };
    std::vector<float> Y(size_t(qw) * qh), U(Y.size()), V(Y.size()), dU(Y.size()), dV(Y.size());
    Image grid(Y.size() * 3);
    for (int qy = 0; qy < qh; ++qy)
        for (int qx = 0; qx < qw; ++qx) {
            double sum[3] = {0.0, 0.0, 0.0};
            int n = 0;
            for (int y = qy * 4; y < std::min(h, qy * 4 + 4); ++y)
                for (int x = qx * 4; x < std::min(w, qx * 4 + 4); ++x, ++n)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += src[(size_t(y) * w + x) * 3 + c];
            const float r = float(sum[0] / n), g = float(sum[1] / n), b = float(sum[2] / n);
            const size_t i = at(qx, qy);
            Y[i] = (r + g + b) * (1.f / 3.f), U[i] = (r - g) * s2, V[i] = (r + g - 2.f * b) * s6;
            grid[3 * i] = clamp16(r), grid[3 * i + 1] = clamp16(g), grid[3 * i + 2] = clamp16(b);
        }
    const float sigma = std::max(MP_EstimateChromaNoiseSigma(qw, qh, grid.data()), 1.f);
    const float range = std::max(4.f * strength * sigma, 1e-3f), fine = 4.f * sigma;
    const float scale = 1.f / (range * range) * (1024.f / 16.f) * (1.f / 3.f);
    const float garrote2 = 8.f * strength * fine * fine, mix = std::min(1.f, 2.f * strength);
    for (int qy = 0; qy < qh; ++qy)
        for (int qx = 0; qx < qw; ++qx) {
            const size_t c = at(qx, qy);
            float sw = 0.f, su = 0.f, sv = 0.f;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const size_t s = at(qx + dx, qy + dy);
                    const float a = Y[s] - Y[c], b = U[s] - U[c], d = V[s] - V[c];
                    const float e = (3.f * a * a + b * b + d * d) * scale;
                    if (e >= 1024.f)
                        continue;
                    const float wy = std::exp(-float(dy * dy) / 8.f), wx = std::exp(-float(dx * dx) / 8.f);
                    const float w = wy * wx * std::exp(-0.5f * float(int(e)) * 16.f / 1024.f);
                    sw += w, su += w * U[s], sv += w * V[s];
                }
            dU[c] = su / sw - U[c], dV[c] = sv / sw - V[c];
        }
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float gx = std::clamp((float(x) + 0.5f) * 0.25f - 0.5f, 0.f, float(qw - 1));
            const float gy = std::clamp((float(y) + 0.5f) * 0.25f - 0.5f, 0.f, float(qh - 1));
            const int x0 = int(gx), y0 = int(gy);
            const float fx = gx - float(x0), fy = gy - float(y0);
            float g[4];
            for (int k = 0; k < 4; ++k) {
                const std::vector<float>& D = k == 0 ? U : k == 1 ? V : k == 2 ? dU : dV;
                const float t = D[at(x0, y0)] + (D[at(x0 + 1, y0)] - D[at(x0, y0)]) * fx;
                const float b = D[at(x0, y0 + 1)] + (D[at(x0 + 1, y0 + 1)] - D[at(x0, y0 + 1)]) * fx;
                g[k] = t + (b - t) * fy;
            }
            const size_t i = (size_t(y) * w + x) * 3;
            const float r = src[i], gr = src[i + 1], bl = src[i + 2];
            const float u = (r - gr) * s2, v = (r + gr - 2.f * bl) * s6, fu = u - g[0], fv = v - g[1];
            const float e = fu * fu + fv * fv, keep = e > garrote2 ? 1.f - garrote2 / e : 0.f;
            const float du = (g[0] + g[2] + fu * keep - u) * mix, dv = (g[1] + g[3] + fv * keep - v) * mix;
            out[i] = clamp16(r + du * s2 + dv * s6);
            out[i + 1] = clamp16(gr - du * s2 + dv * s6);
            out[i + 2] = clamp16(bl - 2.f * dv * s6);
        }
    return out;
}

// Sizes that leave partial blocks and partial lane groups, a colour ramp with noise.
TEST_F(ChromaWide, GivesExactlyTheBytesOfThePlainFilter)
{
    for (const auto& [w, h] : {std::pair{61, 37}, std::pair{13, 6}, std::pair{1, 1}})
        for (float strength : {0.3f, 1.f}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << strength);
            const Image noisy = enginetest::noisyImage(w, h, 17, 0.06f, [](int x, int y, int c) {
                return float(15000 + 400 * x + 300 * y + 9000 * c);
            });
            EXPECT_EQ(run(noisy, w, h, strength, 3), plainFilter(noisy, w, h, strength));
        }
}

} // namespace
