// Gradient sharpen against a plain reference of its per-pixel rule (direct
// window sums, the cross of samples, the noise, artefact and colour weights),
// with the smoothed copy taken from the engine's blur as the host takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/MP_blur.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"

namespace {

using namespace nbhtest;

constexpr const char* kGS = "MP_calcPixelGradientSharpen";

struct Controls {
    float radius = 0.5f, strength = 0.5f, smoothing = 0.5f, artefacts = 0.75f, noise = 0.75f, colour = 0.5f;
};

Image reference(const Image& img, int w, int h, const Controls& k, const MP_Params& p)
{
    const float kInv = MP_SAMPLE_SCALE;
    std::vector<uint16_t> A(size_t(w) * h), S;
    const int wr = int(16384.f * p.lumr), wg = int(16384.f * p.lumg), wb = int(16384.f * p.lumb);
    for (size_t i = 0; i < A.size(); ++i)
        A[i] = uint16_t((img[3 * i] * wr + img[3 * i + 1] * wg + img[3 * i + 2] * wb) >> 14);
    S = A;
    const int blur = std::max(3, int(float(w) * 0.75f * float(int(100.f * k.smoothing)) / 100.f));
    MP_MT_BlurUnsignedShortBufferKernelSize(blur, 3, w, h, S.data(), S.data(), 2, 2);
    const int r = int(k.radius * 24.f * 1.f) + 1;
    const float s = 4.f * std::sqrt(k.strength);
    const int hw = std::max(1, r / 2);
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c0 = S[size_t(y) * w + x];
            long gxi = 0, gyi = 0;
            int nx = 0, ny = 0;
            for (int ky = std::max(-hw, -y); ky <= std::min(hw, h - 1 - y); ++ky, ++ny) {
                nx = 0;
                for (int kx = std::max(-hw, -x); kx <= std::min(hw, w - 1 - x); ++kx, ++nx) {
                    const int d = c0 - S[size_t(y + ky) * w + x + kx];
                    gxi += (kx < 0 ? d : (kx > 0 ? -d : 0));
                    gyi += (ky < 0 ? d : (ky > 0 ? -d : 0));
                }
            }
            const float f = (200.f / 65535.f) / float(nx * ny) * float(r) * s;
            const float gx = float(gxi) * f, gy = float(gyi) * f;
            const float fx = float(x), fy = float(y);
            const float P = (fx + gx) - (fx - gx), O = (fy + gy) - (fy - gy);
            int n = std::max(1, int(std::sqrt(std::sqrt(P * P + O * O))));
            int32_t sr = 0, sg = 0, sb = 0;
            for (int j = 0; j <= n; ++j) {
                MP_tex2D16intBilinearAddToInt(w, h, img.data(), &sr, &sg, &sb, fx - gx + float(j) * P / float(n),
                                              fy - gy + float(j) * O / float(n));
                MP_tex2D16intBilinearAddToInt(w, h, img.data(), &sr, &sg, &sb, fx - gy + float(j) * (2.f * gy) / float(n),
                                              fy + gx + float(j) * (-2.f * gx) / float(n));
            }
            const float div = float(2 * n + 2);
            const float m[3] = {float(sr) * kInv / div, float(sg) * kInv / div, float(sb) * kInv / div};
            const size_t at = (size_t(y) * w + x) * 3;
            const float c[3] = {img[at] * kInv, img[at + 1] * kInv, img[at + 2] * kInv};
            long V = 0;
            int count = 0;
            const int a0 = A[size_t(y) * w + x];
            for (int j = -2; j <= 2; ++j)
                for (int i = -2; i <= 2; ++i)
                    if (y + j >= 0 && y + j < h && x + i >= 0 && x + i < w) {
                        V += std::abs(a0 - int(A[size_t(y + j) * w + x + i]));
                        ++count;
                    }
            const float e = (std::sqrt(float(V) / (float(count) * 65535.f)) - 1.f) * k.noise + 1.f;
            float u[3], z[3];
            for (int ch = 0; ch < 3; ++ch)
                u[ch] = c[ch] * (1.f - e) + (c[ch] - (m[ch] - c[ch]) * s) * e;
            const float d = 1.f - std::fabs(p.lumr * u[0] + p.lumg * u[1] + p.lumb * u[2] - float(a0) / 65535.f);
            const float t = 1.f - k.artefacts + d * d * d * k.artefacts;
            for (int ch = 0; ch < 3; ++ch)
                z[ch] = c[ch] * (1.f - t) + u[ch] * t;
            float dir[3] = {0.57734996f, 0.57734996f, 0.57734996f};
            const float len2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
            if (len2 > 0.f)
                for (int ch = 0; ch < 3; ++ch)
                    dir[ch] = c[ch] / std::sqrt(len2);
            float lambda = p.lumr * dir[0] + p.lumg * dir[1] + p.lumb * dir[2];
            if (lambda <= 0.f)
                lambda = 0.001f;
            const float I = (p.lumr * z[0] + p.lumg * z[1] + p.lumb * z[2]) / lambda * k.colour;
            for (int ch = 0; ch < 3; ++ch)
                out[at + ch] = MP_floatToSample(MP_clampUnit(dir[ch] * I + z[ch] * (1.f - k.colour)));
        }
    return out;
}

class GradientSharpenTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.previewscalingfactor = 1.f;
        setLayer(params, GradientSharpenRows::Layer, 0.f, 100.f);
    }
    void set(const Controls& k)
    {
        params.p[GradientSharpenRows::Radius][0] = k.radius;
        params.p[GradientSharpenRows::Strength][0] = k.strength;
        params.p[GradientSharpenRows::Smoothing][0] = k.smoothing;
        params.p[GradientSharpenRows::Artefacts][0] = k.artefacts;
        params.p[GradientSharpenRows::NoiseReduction][0] = k.noise;
        params.p[GradientSharpenRows::ColourCorrection][0] = k.colour;
    }
};

struct Case {
    const char* what;
    Controls k;
};
class GradientSharpenRefTest : public GradientSharpenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GradientSharpenRefTest, MatchesTheRule)
{
    const Case& c = GetParam();
    const int W = 29, H = 21;
    Image src = enginetest::noisyImage(W, H, 5, 0.03f, [](int x, int y, int ch) {
        return (x + 2 * y < 30 ? 12000.f : 45000.f) + 3000.f * float(ch);
    });
    std::fill_n(&src[(size_t(10) * W + 14) * 3], 3, uint16_t(0)); // a black pixel: the stored direction
    set(c.k);
    const Image out = expectThreadsAgree(kGS, W, H, src, c.what);
    EXPECT_EQ(out, reference(src, W, H, c.k, params)) << c.what;
    EXPECT_EQ(runInPlace(kGS, W, H, src), out) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Cases, GradientSharpenRefTest,
                         ::testing::Values(Case{"defaults", {}},
                                           Case{"no colour correction, no noise damping", {0.5f, 0.5f, 0.5f, 0.75f, 0.f, 0.f}},
                                           Case{"radius 100 %, smoothing 100 %", {1.f, 1.f, 1.f, 0.3f, 1.f, 1.f}},
                                           Case{"smallest radius, little smoothing", {0.f, 1.f, 0.f, 0.f, 0.5f, 0.2f}}));

TEST_F(GradientSharpenTest, FlatCopyAndStrengthZeroKeepTheColour)
{
    for (const bool flat : {true, false}) {
        Controls k;
        k.noise = 0.f, k.colour = 0.f; // no weights that round the colour on their own
        k.strength = flat ? 0.7f : 0.f;
        set(k);
        const Image src = flat ? flatImage(15, 11, 9000, 30000, 51000) : makeImage(15, 11, 3, 0.05f);
        EXPECT_EQ(run(kGS, 15, 11, src), roundTrip(src)) << flat;
    }
}

} // namespace
