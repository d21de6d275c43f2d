// The wide colour denoise: takes colour blotches off flat areas, keeps every
// pixel's luminance, does not carry colour across an edge that differs only in
// colour, leaves a clean photo and strength 0 alone, keeps strong colour texture,
// undoes the bias of the chain source's clipped noise, does not depend on the
// thread count, and gives exactly the bytes of the filter
// written plainly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/MP_clipbias.h"
#include "engine/noise/MP_noiselevel.h"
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

// Blotches wider than the quarter grid's reach: on a flat field, per-channel noise
// whose colour part is 32 x 32 pixel blocks (opposite moves of R and G, smoothed
// over a block) on top of fine noise. The coarser grid levels take them off.
TEST_F(ChromaWide, TakesWideBlotchesOffOnTheCoarserLevels)
{
    const int w = 384, h = 256, block = 32;
    const Image truth = enginetest::flatImage(w, h, 30000, 34000, 28000);
    std::mt19937 rng(23u);
    std::normal_distribution<float> spot(0.f, 500.f);
    const int bw = w / block + 2, bh = h / block + 2;
    std::vector<float> offsets(size_t(bw) * bh);
    for (float& o : offsets)
        o = spot(rng);
    const Image noisy = enginetest::noisyImage(w, h, 29, 10.f / 255.f, [&](int x, int y, int c) {
        // Bilinear between block centres, so the blotches have no edges of their own.
        const float gx = (float(x) + 0.5f) / block + 0.5f, gy = (float(y) + 0.5f) / block + 0.5f;
        const int x0 = int(gx), y0 = int(gy);
        const float fx = gx - float(x0), fy = gy - float(y0);
        const auto at = [&](int bx, int by) { return offsets[size_t(by) * bw + size_t(bx)]; };
        const float o = (at(x0, y0) * (1.f - fx) + at(x0 + 1, y0) * fx) * (1.f - fy) +
                        (at(x0, y0 + 1) * (1.f - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
        return float(truth[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]) + (c == 0 ? o : c == 1 ? -o : 0.f);
    });
    const double before = blotch(noisy, truth, w, h);
    const double after = blotch(run(noisy, w, h, 1.f), truth, w, h);
    EXPECT_LT(after, 0.5 * before) << "the quarter grid alone leaves about three quarters";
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

// Noisy colour stripes beside a noisy flat field, at full strength: the stripes
// (8 pixels wide, red against green at one luminance, their chroma six times the
// grid's noise from the mean) vary far more than the noise, so the filter applies
// less than half its change there and they keep 0.70 of their contrast (0.24 with
// the whole change applied everywhere), while the flat field's blotches go as
// they do with the whole change.
TEST_F(ChromaWide, KeepsColourTextureWhileItTakesBlotchesBeside)
{
    const int w = 192, h = 120, half = w / 2, d = 5500;
    const auto stripe = [](int x) { return (x / 8) % 2 ? 1 : -1; };
    const Image truth = enginetest::noisyImage(w, h, 1, 0.f, [&](int x, int, int c) {
        const int s = x < half ? 0 : stripe(x);
        return float(c == 0 ? 30000 + s * d : c == 1 ? 34000 - s * d : 28000);
    });
    const Image noisy = enginetest::noisyImage(w, h, 5, 20.f / 255.f, [&](int x, int y, int c) {
        return float(truth[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]);
    });
    const Image out = run(noisy, w, h, 1.f);
    // The stripes' chroma contrast: mean U of the one kind minus the other's.
    const auto contrast = [&](const Image& img) {
        double sum[2] = {0.0, 0.0};
        for (int y = 0; y < h; ++y)
            for (int x = half + 8; x < w - 8; ++x) {
                double u, v;
                chroma(&img[(size_t(y) * size_t(w) + size_t(x)) * 3], u, v);
                sum[stripe(x) > 0] += u;
            }
        return (sum[1] - sum[0]) / (double(h) * double(w - half - 16) / 2.0);
    };
    EXPECT_GT(contrast(out), 0.6 * contrast(truth));
    const auto leftHalf = [&](const Image& img) {
        Image left(size_t(half) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            std::copy_n(&img[size_t(y) * size_t(w) * 3], size_t(half) * 3, &left[size_t(y) * size_t(half) * 3]);
        return left;
    };
    EXPECT_LT(blotch(leftHalf(out), leftHalf(truth), half, h), 0.5 * blotch(leftHalf(noisy), leftHalf(truth), half, h));
}

// A dark blue sky under noise of 15 of 255: the red channel (10 of 255) loses its
// noise below 0, so the noisy mean reads it lighter. With the noise of the chain's
// source the filter brings the mean back; run on its own it reads no source noise
// and leaves the bias.
TEST_F(ChromaWide, UndoesTheBiasOfTheChainSourcesClippedNoise)
{
    const int w = 256, h = 256;
    const Image truth = enginetest::flatImage(w, h, 10 * 257, 90 * 257, 180 * 257);
    const Image noisy = enginetest::noisyImage(w, h, 5, 15.f / 255.f, [&](int x, int y, int c) {
        return float(truth[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]);
    });
    const auto mean = [&](const Image& img, int c) {
        double sum = 0.0;
        for (size_t i = size_t(c); i < img.size(); i += 3)
            sum += img[i];
        return sum / double(size_t(w) * size_t(h)) / 257.0;
    };
    const MP_ClipNoiseModel model = MP_MeasureClipNoiseModel(w, h, noisy.data());
    EXPECT_NEAR(model.Sigma(90 * 257), 15 * 257, 257 * 1.5) << "read on the channels that do not clip";

    const Image alone = run(noisy, w, h, 1.f);
    EXPECT_GT(mean(alone, 0), 11.5) << "the clipped noise's bias stays without the source's noise";
    MP_SetChainSourceNoise(model);
    const Image chained = run(noisy, w, h, 1.f);
    MP_SetChainSourceNoise({});
    EXPECT_LT(std::fabs(mean(chained, 0) - 10.0), 0.3 * (mean(alone, 0) - 10.0));
    EXPECT_NEAR(mean(chained, 1), mean(alone, 1), 0.2) << "what does not clip stays";
    EXPECT_NEAR(mean(chained, 2), mean(alone, 2), 0.2);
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
// kernel's formulas in the kernel's order (full image, grid factor 4): the quarter
// grid's block means, their 2 x 2 means while a level is 8 samples wide and high
// (three levels at most), each level filtered coarsest first on its chroma plus the
// coarser level's change scaled up, the share applied from the quarter grid's
// chroma variance, then the pixels.
struct PlainLevel {
    int w = 0, h = 0;
    std::vector<float> Y, U, V, gU, gV, dU, dV; // planes, guide, change
    size_t at(int x, int y) const { return size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1); }
};

// `base` plus the bilinear value of a coarser level's plane at sample (x, y) of the level twice as fine.
float upFrom(float base, const PlainLevel& c, const std::vector<float>& D, int x, int y)
{
    const float gx = std::clamp((float(x) + 0.5f) * 0.5f - 0.5f, 0.f, float(c.w - 1));
    const float gy = std::clamp((float(y) + 0.5f) * 0.5f - 0.5f, 0.f, float(c.h - 1));
    const int x0 = int(gx), y0 = int(gy);
    const float fx = gx - float(x0), fy = gy - float(y0);
    const float a = D[c.at(x0, y0)] + (D[c.at(x0 + 1, y0)] - D[c.at(x0, y0)]) * fx;
    const float b = D[c.at(x0, y0 + 1)] + (D[c.at(x0 + 1, y0 + 1)] - D[c.at(x0, y0 + 1)]) * fx;
    return base + a + (b - a) * fy;
}

void plainBilateral(PlainLevel& L, float scale)
{
    for (int qy = 0; qy < L.h; ++qy)
        for (int qx = 0; qx < L.w; ++qx) {
            const size_t c = L.at(qx, qy);
            float sw = 0.f, su = 0.f, sv = 0.f;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const size_t s = L.at(qx + dx, qy + dy);
                    const float a = L.Y[s] - L.Y[c], b = L.gU[s] - L.gU[c], d = L.gV[s] - L.gV[c];
                    const float e = (3.f * a * a + b * b + d * d) * scale;
                    if (e >= 1024.f)
                        continue;
                    const float wy = std::exp(-float(dy * dy) / 8.f), wx = std::exp(-float(dx * dx) / 8.f);
                    const float w = wy * wx * std::exp(-0.5f * float(int(e)) * 16.f / 1024.f);
                    sw += w, su += w * L.gU[s], sv += w * L.gV[s];
                }
            L.dU[c] = su / sw - L.U[c], L.dV[c] = sv / sw - L.V[c];
        }
}

Image plainFilter(const Image& src, int w, int h, float strength)
{
    const float s2 = 0.70710678f, s6 = 0.40824829f;
    const auto clamp16 = [](float v) { return uint16_t(v <= 0.f ? 0.f : (v >= 65535.f ? 65535.f : v + 0.5f)); };
    std::vector<PlainLevel> levels(1);
    levels.reserve(3); // q stays valid
    PlainLevel& q = levels[0];
    q.w = (w + 3) / 4, q.h = (h + 3) / 4;
    const size_t n = size_t(q.w) * q.h;
    q.Y.resize(n), q.U.resize(n), q.V.resize(n);
    Image grid(n * 3);
    for (int qy = 0; qy < q.h; ++qy)
        for (int qx = 0; qx < q.w; ++qx) {
            double sum[3] = {0.0, 0.0, 0.0};
            int count = 0;
            for (int y = qy * 4; y < std::min(h, qy * 4 + 4); ++y)
                for (int x = qx * 4; x < std::min(w, qx * 4 + 4); ++x, ++count)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += src[(size_t(y) * w + x) * 3 + c];
            const float r = float(sum[0] / count), g = float(sum[1] / count), b = float(sum[2] / count);
            const size_t i = q.at(qx, qy);
            q.Y[i] = (r + g + b) * (1.f / 3.f), q.U[i] = (r - g) * s2, q.V[i] = (r + g - 2.f * b) * s6;
            grid[3 * i] = clamp16(r), grid[3 * i + 1] = clamp16(g), grid[3 * i + 2] = clamp16(b);
        }
    while (levels.size() < 3 && levels.back().w >= 8 && levels.back().h >= 8) {
        const PlainLevel& f = levels.back();
        PlainLevel c;
        c.w = (f.w + 1) / 2, c.h = (f.h + 1) / 2;
        for (const auto& [from, to] : {std::pair{&f.Y, &c.Y}, std::pair{&f.U, &c.U}, std::pair{&f.V, &c.V}})
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    float sum = 0.f;
                    int count = 0;
                    for (int fy = 2 * y; fy < std::min(f.h, 2 * y + 2); ++fy)
                        for (int fx = 2 * x; fx < std::min(f.w, 2 * x + 2); ++fx, ++count)
                            sum += (*from)[f.at(fx, fy)];
                    to->push_back(sum / float(count));
                }
        levels.push_back(std::move(c));
    }
    const float sigma = std::max(MP_EstimateChromaNoiseSigma(q.w, q.h, grid.data()), 1.f);
    for (int k = int(levels.size()) - 1; k >= 0; --k) {
        PlainLevel& L = levels[size_t(k)];
        L.gU = L.U, L.gV = L.V, L.dU.resize(L.U.size()), L.dV.resize(L.U.size());
        if (k + 1 < int(levels.size()))
            for (int y = 0; y < L.h; ++y)
                for (int x = 0; x < L.w; ++x) {
                    const PlainLevel& c = levels[size_t(k) + 1];
                    L.gU[L.at(x, y)] = upFrom(L.U[L.at(x, y)], c, c.dU, x, y);
                    L.gV[L.at(x, y)] = upFrom(L.V[L.at(x, y)], c, c.dV, x, y);
                }
        const float range = std::max(4.f * strength * sigma * (k ? 2.f : 1.f) / float(1 << k), 1e-3f);
        plainBilateral(L, 1.f / (range * range) * (1024.f / 16.f) * (1.f / 3.f));
    }
    const float fine = 4.f * sigma, garrote2 = 8.f * strength * fine * fine, mix = std::min(1.f, 2.f * strength);
    // The share applied: 8 x noise / variance of U and V over 5 x 5 samples, times the strength's share.
    std::vector<float> share(n);
    for (int qy = 0; qy < q.h; ++qy)
        for (int qx = 0; qx < q.w; ++qx) {
            float variance = 0.f;
            for (const std::vector<float>* P : {&q.U, &q.V}) {
                float sum = 0.f, squares = 0.f;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        sum += (*P)[q.at(qx + dx, qy + dy)];
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const float d = (*P)[q.at(qx + dx, qy + dy)] - sum / 25.f;
                        squares += d * d;
                    }
                variance += squares;
            }
            variance /= 2.f * 24.f;
            share[q.at(qx, qy)] = std::min(1.f, variance > 0.f ? 8.f * mix * (sigma * sigma) / variance : 1.f);
        }
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float gx = std::clamp((float(x) + 0.5f) * 0.25f - 0.5f, 0.f, float(q.w - 1));
            const float gy = std::clamp((float(y) + 0.5f) * 0.25f - 0.5f, 0.f, float(q.h - 1));
            const int x0 = int(gx), y0 = int(gy);
            const float fx = gx - float(x0), fy = gy - float(y0);
            float g[5];
            for (int k = 0; k < 5; ++k) {
                const std::vector<float>& D = k == 0 ? q.U : k == 1 ? q.V : k == 2 ? q.dU : k == 3 ? q.dV : share;
                const float t = D[q.at(x0, y0)] + (D[q.at(x0 + 1, y0)] - D[q.at(x0, y0)]) * fx;
                const float b = D[q.at(x0, y0 + 1)] + (D[q.at(x0 + 1, y0 + 1)] - D[q.at(x0, y0 + 1)]) * fx;
                g[k] = t + (b - t) * fy;
            }
            const size_t i = (size_t(y) * w + x) * 3;
            const float r = src[i], gr = src[i + 1], bl = src[i + 2];
            const float u = (r - gr) * s2, v = (r + gr - 2.f * bl) * s6, fu = u - g[0], fv = v - g[1];
            const float e = fu * fu + fv * fv, keep = e > garrote2 ? 1.f - garrote2 / e : 0.f;
            const float du = (g[0] + g[2] + fu * keep - u) * g[4], dv = (g[1] + g[3] + fv * keep - v) * g[4];
            out[i] = clamp16(r + du * s2 + dv * s6);
            out[i + 1] = clamp16(gr - du * s2 + dv * s6);
            out[i + 2] = clamp16(bl - 2.f * dv * s6);
        }
    return out;
}

// Sizes that leave partial blocks and partial lane groups and give three, two and
// one grid levels, a colour ramp with noise.
TEST_F(ChromaWide, GivesExactlyTheBytesOfThePlainFilter)
{
    for (const auto& [w, h] : {std::pair{150, 100}, std::pair{61, 37}, std::pair{13, 6}, std::pair{1, 1}})
        for (float strength : {0.3f, 1.f}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << strength);
            const Image noisy = enginetest::noisyImage(w, h, 17, 0.06f, [](int x, int y, int c) {
                return float(15000 + 400 * x + 300 * y + 9000 * c);
            });
            EXPECT_EQ(run(noisy, w, h, strength, 3), plainFilter(noisy, w, h, strength));
        }
}

} // namespace
