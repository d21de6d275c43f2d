// Patch-based colour denoise: against a plain reference of the per-channel
// patch rule (border and interior pixels), quality and strength cases, blend,
// mask, buffers, threads, instruction sets and progress.
#include <algorithm>
#include <cmath>

#include "engine/MP_blend.h"
#include "engine/MP_spline.h"
#include "engine/denoise/MP_patch.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kName = "MP_calcPixelDeNoiseHD";
constexpr float kInv = 1.52590219e-05f;

// The rule written out: diamond patch clipped around the base pixel, window
// shrunk so every compared pixel is inside, one distance and weight per channel.
Image reference(const Image& img, int W, int H, const MP_Params& p, bool full)
{
    const float p0 = p.p[0][0], ps = p.previewscalingfactor;
    const float h = (p0 * p0 * ps * 0.27f) * (1.f - std::pow(1.f - ps, 0.5f)) + 1e-6f;
    std::vector<float> table(65536), curve(65536);
    for (int i = 0; i < 65536; ++i)
        table[i] = std::exp(-((float(i) * (float(i) * kInv)) * kInv) * (1.f / (h * h)));
    MP_splineTableFromRow(0, 65536, curve.data(), &p, 2);
    const int q = std::clamp(int(9.f * p.p[1][0] + 0.1f), 0, 9);
    const int K = q < 2 ? 1 : 2, L = q + 1;
    const int mode = int(p.p[3][0]);
    const float opa = 0.01f * p.p[3][1];
    auto g = [](int kx, int ky) { return std::exp(-float(kx * kx + ky * ky)); };
    auto Q = [&](int x, int y, int c) { return img[(size_t(y) * W + x) * 3 + c] * kInv; };
    Image out(img.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int kxS = std::max(0, x - K) - x, kxE = std::min(W - 1, x + K) - x;
            const int kyS = std::max(0, y - K) - y, kyE = std::min(H - 1, y + K) - y;
            float N[3] = {0, 0, 0}, A[3] = {0, 0, 0};
            for (int dy = std::max(0, y + kyS - L) - (y + kyS); dy <= std::min(H - 1, y + kyE + L) - (y + kyE); ++dy) {
                const int ld = L - std::abs(dy);
                for (int dx = std::max(0, x + kxS - ld) - (x + kxS); dx <= std::min(W - 1, x + kxE + ld) - (x + kxE);
                     ++dx)
                    for (int c = 0; c < 3; ++c) {
                        float num = 0.f, den = 0.f;
                        for (int ky = kyS; ky <= kyE; ++ky)
                            for (int kx = std::max(kxS, -(K - std::abs(ky))); kx <= std::min(kxE, K - std::abs(ky)); ++kx) {
                                const float d = Q(x + dx + kx, y + dy + ky, c) - Q(x + kx, y + ky, c);
                                num += g(kx, ky) * (d * d);
                                den += g(kx, ky);
                            }
                        const float w = table[std::min(65535, int(65535.f * (num / den)))];
                        N[c] += w;
                        A[c] += w * Q(x + dx, y + dy, c);
                    }
            }
            const float c0[3] = {Q(x, y, 0), Q(x, y, 1), Q(x, y, 2)};
            const float v = curve[std::clamp(int(65535.f * (p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2])), 0, 65535)];
            float r[3];
            for (int c = 0; c < 3; ++c)
                r[c] = (A[c] / N[c]) * v + c0[c] * (1.f - v);
            if (full)
                MP_calcLayerMethodOpacity(mode, c0, r, opa, r);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * W + x) * 3 + c] = uint16_t(std::clamp(int(65535.f * r[c]), 0, 65535));
        }
    return out;
}

// Largest difference of two images in code values.
int maxDiff(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

class PatchColorTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.3f;
        params.p[1][0] = 0.223f;
        const float ys[6] = {0.5f, 1.f, 0.8f, 1.f, 0.7f, 1.f};
        for (int k = 0; k < 6; ++k) {
            params.p[2][2 * k] = 0.2f * float(k);
            params.p[2][2 * k + 1] = ys[k];
        }
        setLayer(params, 3, 0.f, 100.f);
    }
};

struct Case {
    float strength, quality, mode, opacity;
};
class PatchColorCaseTest : public PatchColorTest, public ::testing::WithParamInterface<Case> {};

// The tile road sums the patch in another order than the plain rule: results
// agree within one code value.
TEST_P(PatchColorCaseTest, MatchesReferenceRule)
{
    const Case c = GetParam();
    params.p[0][0] = c.strength;
    params.p[1][0] = c.quality;
    setLayer(params, 3, c.mode, c.opacity);
    const int W = 150, H = 40; // wider than one tile: interior and border pixels
    const Image src = makeImage(W, H, 51, 0.03f);
    EXPECT_LE(maxDiff(run(kName, W, H, src), reference(src, W, H, params, c.mode >= 1.f || c.opacity < 100.f)), 1);
}

INSTANTIATE_TEST_SUITE_P(Settings, PatchColorCaseTest,
                         ::testing::Values(Case{0.3f, 0.223f, 0.f, 100.f}, // defaults: K = 2, L = 3
                                           Case{0.6f, 0.f, 0.f, 100.f},    // q = 0: K = 1, L = 1
                                           Case{0.5f, 0.12f, 0.f, 100.f},  // q = 1: K = 1, L = 2
                                           Case{0.8f, 1.f, 0.f, 100.f},    // q = 9: K = 2, L = 10
                                           Case{0.4f, 0.5f, 6.f, 100.f},   // blend mode
                                           Case{0.4f, 0.3f, 0.f, 45.f}));  // opacity

// A candidate that matches in one channel counts in that channel only: with
// strength 0 only exact patch matches take part, per channel.
TEST_F(PatchColorTest, ChannelsAreWeighedOnTheirOwn)
{
    params.p[0][0] = 0.f;
    params.p[1][0] = 0.f; // K = 1, L = 1
    setFlatCurve(params, 2, 1.f);
    // Red flat everywhere except at the centre column's top; green varies.
    Image src(5 * 5 * 3);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            uint16_t* px = &src[(size_t(y) * 5 + x) * 3];
            px[0] = 30000;
            px[1] = uint16_t(1000 * (x + 5 * y));
            px[2] = 20000;
        }
    const Image out = run(kName, 5, 5, src);
    for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_NEAR(out[i], 30000, 1);                // averaged over equal values
        EXPECT_EQ(out[i + 1], roundTrip(src[i + 1])); // no other candidate matches
        EXPECT_NEAR(out[i + 2], 20000, 1);
    }
}

TEST_F(PatchColorTest, OnePixelImageAndCurveZero)
{
    const Image one = flatImage(1, 1, 100, 40000, 65535);
    EXPECT_EQ(run(kName, 1, 1, one), roundTrip(one));
    setFlatCurve(params, 2, 0.f);
    const Image src = makeImage(30, 20, 3, 0.05f);
    EXPECT_EQ(run(kName, 30, 20, src), roundTrip(src));
}

TEST_F(PatchColorTest, GeometryOpacityZeroGivesSourceThroughFloatView)
{
    expectMaskedOutGivesSource(kName, 4, 140, 30, 0.03f);
}

TEST_F(PatchColorTest, InPlaceThreadsAndInstructionSetsAgree)
{
    const int W = 300, H = 280;
    params.p[1][0] = 0.5f;
    const Image src = makeImage(W, H, 8, 0.03f);
    for (float opacity : {100.f, 80.f}) {
        setLayer(params, 3, 0.f, opacity);
        MP_UI_SetIdealThreadCount(1);
        const Image one = run(kName, W, H, src);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(run(kName, W, H, src), one) << opacity;
        EXPECT_EQ(runInPlace(kName, W, H, src), one) << opacity;
        MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_BASE);
        EXPECT_EQ(run(kName, W, H, src), one) << opacity;
        MP_patch::MP_patchLimitIsa(MP_patch::MP_PATCH_ISA_AVX512);
    }
}

// Progress reaches the end of the range, also when the last band is not a
// multiple of four; with quality above 4 every band reports.
TEST_F(PatchColorTest, ProgressReachesTheEnd)
{
    MP_UI_SetIdealThreadCount(1);
    const Image src = makeImage(4, 16 * 6, 2);
    {
        ProgressLog log;
        run(kName, 4, 16 * 6, src);
        ASSERT_EQ(log.values().size(), 3u); // bands 0, 4 and the last (5)
        EXPECT_FLOAT_EQ(log.values().back(), 1.f);
    }
    params.p[1][0] = 0.6f; // q = 5
    ProgressLog log;
    run(kName, 4, 16 * 6, src);
    EXPECT_EQ(log.values().size(), 6u);
}

} // namespace
