// Gap-fill denoise: against a plain reference of the passes, pass count and
// threshold cases, final blend, panorama, buffers, threads and cancel.
#include <algorithm>

#include "engine/MP_blend.h"
#include "engine/MP_spline.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kName = "MP_calcPixelDeNoiseGapfill";
// 1 / 65535 as a float, which scales a 16-bit channel to 0..1. Scaling back cuts the fraction off
// instead of rounding, so even an unchanged pixel goes through a float round trip; tests that
// expect no change therefore compare with roundTrip(src).
constexpr float kInv = 1.52590219e-05f;

// One pass of the rule, written out plainly (no geometry).
Image referencePass(const Image& in, int w, int h, const MP_Params& p, const std::vector<float>& curve, float T,
                    float S, bool pano)
{
    // Luminance weights with 14 fraction bits for the neighbours. The centre is weighted in float
    // instead, so the two can differ by a rounding step even on a flat area; both forms are needed
    // to match the kernel's bytes.
    const int wr = int(16384.f * p.lumr), wg = int(16384.f * p.lumg), wb = int(16384.f * p.lumb);
    auto at = [&](int x, int y) {
        y = std::clamp(y, 0, h - 1);
        // Panorama joins the left and right columns, so x = -1 reads column w - 1. Rows are
        // clamped in either mode, which repeats border samples in the 3 x 3 window.
        x = pano ? (x + w) % w : std::clamp(x, 0, w - 1);
        return &in[(size_t(y) * w + x) * 3];
    };
    // The pass writes to a separate image, so each window reads the values from before the pass
    // and the pixel order has no effect.
    Image out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* P = at(x, y);
            float q[3] = {P[0] * kInv, P[1] * kInv, P[2] * kInv};
            const int Lc = int(65535.f * (p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2]));
            int dev = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const uint16_t* Q = at(x + dx, y + dy);
                    dev = std::max(dev, std::abs(((Q[0] * wr + Q[1] * wg + Q[2] * wb) >> 14) - Lc));
                }
            const float Z = float(dev) / 65535.f;
            // Replaces only a moderate deviation: below T, so real edges stay, and at or above a
            // floor, so flat areas stay. T = 0.25 gives the floor 0.02, T = 0.05 gives 0.0125.
            // With T = 0 the first comparison fails for every pixel.
            if (T > Z && Z >= std::min(0.02f, 0.25f * T)) {
                const float m = curve[uint16_t(Lc)];
                for (int c = 0; c < 3; ++c) {
                    std::vector<uint16_t> v;
                    int sum = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            v.push_back(at(x + dx, y + dy)[c]);
                            sum += v.back();
                        }
                    std::sort(v.begin(), v.end());
                    // The mask m fades from the pixel to a mix of mean and median: S is the share
                    // of the 9-sample mean, and v[4] is the median, the middle of the nine sorted
                    // values.
                    q[c] = q[c] * (1.f - m) + (float(sum) * (S * kInv * (1.f / 9.f)) + float(v[4]) * (1.f - S) * kInv) * m;
                }
            }
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(int(65535.f * q[c]));
        }
    return out;
}

// Chains the passes, each reading the result of the one before, then blends the last result over
// the untouched source.
Image reference(const Image& src, int w, int h, const MP_Params& p, bool pano)
{
    std::vector<float> curve(65536);
    MP_splineTableFromRow(0, 65536, curve.data(), &p, 3);
    // One to ten passes for a slider of 0..1: 0.30 gives int(2.8) + 1 = 3. The added 0.1 keeps
    // products that should be whole from falling just below.
    const int n = int(9.f * p.p[1][0] + 0.1f) + 1;
    Image cur = src;
    // Threshold and soften both fall linearly over the passes. With three passes T = 0.25 becomes
    // 0.25, 0.167 and 0.083; with two passes soften 1 is a pure mean first and half median in the
    // second.
    for (int j = 0; j < n; ++j)
        cur = referencePass(cur, w, h, p, curve, p.p[0][0] * float(n - j) / float(n), float(n - j) * p.p[2][0] / float(n),
                            pano);
    const int mode = int(p.p[4][0]);
    const float opa = 0.01f * p.p[4][1];
    // Normal mode at full opacity skips the blend, and with it another conversion to float and
    // back that could shift values by one.
    if (mode > 0 || opa < 1.f)
        for (size_t i = 0; i < cur.size(); i += 3) {
            const float P[3] = {src[i] * kInv, src[i + 1] * kInv, src[i + 2] * kInv};
            const float R[3] = {cur[i] * kInv, cur[i + 1] * kInv, cur[i + 2] * kInv};
            float e[3];
            MP_calcLayerMethodOpacity(mode, P, R, opa, e);
            for (int c = 0; c < 3; ++c)
                cur[i + c] = uint16_t(int(65535.f * e[c]));
        }
    return cur;
}

class GapfillTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.25f; // catalogue defaults
        params.p[1][0] = 0.30f;
        params.p[2][0] = 0.f;
        setCurveKnots(params, 3, {0.4f, 1.f, 0.7f, 1.f, 0.5f, 1.f});
        setLayer(params, 4, 0.f, 100.f);
    }
};

// One parameter set; opacity is in percent, the other sliders run as the record stores them.
struct Case {
    float threshold, iterations, soften, mode, opacity;
    bool pano;
};

class GapfillCaseTest : public GapfillTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GapfillCaseTest, MatchesReferenceRule)
{
    const Case c = GetParam();
    params.p[0][0] = c.threshold;
    params.p[1][0] = c.iterations;
    params.p[2][0] = c.soften;
    setLayer(params, 4, c.mode, c.opacity);
    MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
    const int w = 33, h = 21;
    const Image src = makeImage(w, h, 21, 0.03f);
    EXPECT_EQ(run(kName, w, h, src), reference(src, w, h, params, c.pano));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GapfillCaseTest,
    ::testing::Values(Case{0.25f, 0.30f, 0.f, 0.f, 100.f, false},  // defaults: three passes, pure median
                      Case{0.25f, 0.f, 0.f, 0.f, 100.f, false},    // one pass
                      Case{0.05f, 1.f, 0.f, 0.f, 100.f, false},    // ten passes, floor 0.25 T
                      Case{0.5f, 0.2f, 1.f, 0.f, 100.f, true},     // plain mean, panorama
                      Case{0.3f, 0.1f, 0.4f, 7.f, 100.f, false},   // blend mode
                      Case{0.3f, 0.3f, 0.2f, 0.f, 50.f, true}));   // opacity

// The expected image is the round trip and not the source, because the pass converts pixels it
// does not replace as well.
TEST_F(GapfillTest, ZeroThresholdReplacesNothing)
{
    params.p[0][0] = 0.f;
    const Image src = makeImage(17, 9, 1, 0.05f);
    EXPECT_EQ(run(kName, 17, 9, src), roundTrip(src));
}

TEST_F(GapfillTest, UniformAreaAndStrongEdgeKeepTheirValues)
{
    // One pass with the mask fully open, so only the deviation limits can hold pixels back. The
    // step is 50000 / 65535, about 0.76, far above the threshold of 0.25.
    params.p[1][0] = 0.f;
    setFlatCurve(params, 3, 1.f);
    // Left half flat, right half far brighter: the flat pixels lie below the
    // floor, the pixels at the edge at or above the threshold.
    Image src = flatImage(8, 6, 10000, 10000, 10000);
    for (int y = 0; y < 6; ++y)
        for (int x = 4; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * 8 + x) * 3 + c] = 60000;
    EXPECT_EQ(run(kName, 8, 6, src), roundTrip(src));
}

// With m = 0 the mix weighs the pixel by 1 and the replacement by 0, even where the deviation
// passes both limits.
TEST_F(GapfillTest, MaskCurveZeroNeverReplaces)
{
    setFlatCurve(params, 3, 0.f);
    const Image src = makeImage(15, 11, 6, 0.02f);
    EXPECT_EQ(run(kName, 15, 11, src), roundTrip(src));
}

TEST_F(GapfillTest, InPlaceEqualsSeparateBuffers)
{
    expectInPlaceAgrees(kName, 4, 30, 25, makeImage(30, 25, 8, 0.03f), {100.f, 70.f}, false);
}

TEST_F(GapfillTest, OneAndEightThreadsAgree)
{
    const int w = 61, h = 700;
    const Image src = makeImage(w, h, 9, 0.03f);
    for (int pano = 0; pano < 2; ++pano) {
        MP_UI_SetPanoramaMode(pano);
        // Mode 4 takes the final blend and mode 0 at full opacity goes without it, so the two
        // rounds cover both endings as well as both border rules.
        setLayer(params, 4, pano ? 0.f : 4.f, 100.f);
        expectThreadsAgree(kName, w, h, src, pano);
    }
}

TEST_F(GapfillTest, ProgressOncePerPass)
{
    params.p[1][0] = 0.2f; // int(1.9) + 1 = 2 passes
    ProgressLog log;
    run(kName, 9, 9, makeImage(9, 9, 2));
    ASSERT_EQ(log.values().size(), 2u);
    EXPECT_FLOAT_EQ(log.values()[0], 0.5f);
    EXPECT_FLOAT_EQ(log.values()[1], 1.f);
}

TEST_F(GapfillTest, CancelledRunLeavesDestinationUntouched)
{
    // Opacity 50 needs the final blend and 100 does not; a cancelled run must keep the destination
    // intact on both routes.
    for (float opacity : {100.f, 50.f}) {
        setLayer(params, 4, 0.f, opacity);
        expectCancelLeavesDestination(kName);
    }
}

} // namespace
