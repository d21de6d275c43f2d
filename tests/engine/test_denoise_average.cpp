// Averaging denoise and the pipeline's averaging pass: against plain references
// of their rules, the flat-area cases of the luminance comparison, the
// neighbourhood counts at borders and in panorama mode, blend, mask, buffers,
// threads and cancel.
#include <algorithm>

#include "engine/MP_blend.h"
#include "engine/MP_spline.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kAvg = "MP_calcPixelDeNoiseAverage";
const char* kSub = "MP_calcPixelSubDeNoiseAverage";
constexpr float kInv = 1.52590219e-05f;

// Weights are truncated to 14-bit fixed point and the sum is shifted back. With non-negative
// weights adding up to at most 1, the result stays in 0..65535, so it can index the tables below,
// and the int sum stays under 2^31.
struct Lum {
    int wr, wg, wb;
    explicit Lum(const MP_Params& p) : wr(int(p.lumr * 16383.f)), wg(int(p.lumg * 16383.f)), wb(int(p.lumb * 16383.f)) {}
    int operator()(const uint16_t* q) const { return (wg * q[1] + wr * q[0] + wb * q[2]) >> 14; }
};

// Mixes each pixel with its 3x3 mean, the less so the more its neighbours differ in luminance, and
// scales the effect by the curve at its own luminance. full selects the layer blend; otherwise the
// value is clamped and converted directly. Results are compared exactly, so the caller has to pick
// the path that fits the settings.
Image referenceAverage(const Image& img, int w, int h, const MP_Params& p, bool full, bool pano)
{
    std::vector<float> pw(65536), curve(65536);
    // The added 0.005 keeps the exponent above zero at a setting of 0, so pw[0] is 0 and an equal
    // neighbour adds nothing to t; powf(0, 0) would give 1. At that setting a difference of one
    // step already gives about 0.946.
    for (int i = 0; i < 65536; ++i)
        pw[i] = powf(float(i) * kInv, p.p[0][0] + 0.005f);
    MP_splineTableFromRow(0, 65536, curve.data(), &p, 1);
    const Lum lum(p);
    const int mode = int(p.p[2][0]);
    const float opa = 0.01f * p.p[2][1];
    auto at = [&](int x, int y) {
        y = std::clamp(y, 0, h - 1);
        // Only columns wrap in panorama mode; rows repeat the edge in both modes.
        x = pano ? (x + w) % w : std::clamp(x, 0, w - 1);
        return &img[(size_t(y) * w + x) * 3];
    };
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* C = at(x, y);
            const float v[3] = {C[0] * kInv, C[1] * kInv, C[2] * kInv};
            const int l0 = lum(C);
            float t = 0.f;
            int S[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const uint16_t* Q = at(x + dx, y + dy);
                    for (int c = 0; c < 3; ++c)
                        S[c] += Q[c];
                    if (dx != 0 || dy != 0)
                        t += pw[std::abs(l0 - lum(Q))];
                }
            // The centre is left out of t but counted in S, so a is at most 8/9. The constant is 1
            // / (9 * 65535) and turns S into a mean on 0..1. With t = 4.5, a is 0.5: half pixel,
            // half mean, before m fades the result back towards v.
            const float a = t * (1.f / 9.f), k = (1.f - a) * 1.6954469e-6f, m = curve[l0];
            float e[3];
            for (int c = 0; c < 3; ++c)
                e[c] = v[c] * (1.f - m) + (v[c] * a + float(S[c]) * k) * m;
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            if (full) {
                MP_calcLayerMethodOpacity(mode, v, e, opa, e);
                for (int c = 0; c < 3; ++c)
                    o[c] = uint16_t(int(65535.f * e[c]));
            } else {
                for (int c = 0; c < 3; ++c)
                    o[c] = e[c] < 0.f ? 0 : (e[c] > 1.f ? 65535 : uint16_t(int(e[c] * 65535.f)));
            }
        }
    return out;
}

// P weighs the neighbourhood sum and Q the pixel. N * P + Q is 1 up to float rounding, so with gs
// and f in 0..1 the result stays in range without a clamp.
Image referenceSub(const Image& img, int w, int h, const MP_Params& p, bool pano)
{
    const Lum lum(p);
    const float gs = p.p[0][0], f = p.p[1][0];
    const int F = int(f * 16384.f);
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t S[3] = {0, 0, 0};
            int N = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int yy = y + dy, xx = x + dx;
                    // Panorama mode drops rows outside the picture and wraps columns; normal mode
                    // drops columns and repeats rows. On the left edge, away from the corners, N
                    // is thus 9 in panorama mode and 6 otherwise.
                    if (pano) {
                        if (yy < 0 || yy >= h)
                            continue;
                        xx = (xx + w) % w;
                    } else {
                        if (xx < 0 || xx >= w)
                            continue;
                        yy = std::clamp(yy, 0, h - 1);
                    }
                    const uint16_t* Q = &img[(size_t(yy) * w + xx) * 3];
                    for (int c = 0; c < 3; ++c)
                        S[c] += Q[c];
                    ++N;
                }
            const uint16_t* X = &img[(size_t(y) * w + x) * 3];
            const int D = lum(X);
            // The sums need 64 bits: nine white samples times a weight near 16383 exceed 2^31.
            const int lm = int(((int64_t(lum.wr) * S[0] + int64_t(lum.wg) * S[1] + int64_t(lum.wb) * S[2]) / N) >> 14);
            const int K = (lm * F + D * (16384 - F)) >> 14;
            const float L = float(std::abs(D - K)) * (1.f / float(N)) * kInv;
            // With gs = 0.75, f = 0.6 and L = 0, the mean gets N * P = 0.45 and the pixel Q =
            // 0.55. A larger deviation L moves weight back to the pixel.
            const float P = (1.f / float(N)) * f * (1.f - L) * gs;
            const float Q = ((1.f - f) * (1.f - L) + L) * gs + (1.f - gs);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(int(float(S[c]) * P + float(X[c]) * Q));
        }
    return out;
}

class AverageTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.1f;
        setCurveKnots(params, 1, {0.3f, 1.f, 0.8f, 1.f, 0.6f, 1.f});
        setLayer(params, 2, 0.f, 100.f);
    }
};

struct AvgCase {
    float x0, mode, opacity;
    bool pano;
};
class AverageCaseTest : public AverageTest, public ::testing::WithParamInterface<AvgCase> {};

TEST_P(AverageCaseTest, MatchesReferenceRule)
{
    const AvgCase c = GetParam();
    params.p[0][0] = c.x0;
    setLayer(params, 2, c.mode, c.opacity);
    MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
    const Image src = makeImage(29, 17, 31, 0.03f);
    // A non-zero mode or an opacity below 100 sends the reference through the layer blend; the
    // other cases take the clamped path.
    EXPECT_EQ(run(kAvg, 29, 17, src), referenceAverage(src, 29, 17, params, c.mode >= 1.f || c.opacity < 100.f, c.pano));
}

INSTANTIATE_TEST_SUITE_P(Settings, AverageCaseTest,
                         ::testing::Values(AvgCase{0.1f, 0.f, 100.f, false}, AvgCase{0.f, 0.f, 100.f, true},
                                           AvgCase{1.f, 0.f, 100.f, false}, AvgCase{0.4f, 9.f, 100.f, false},
                                           AvgCase{0.1f, 0.f, 40.f, true}));

// Neighbours whose integer luminance equals the centre's count fully towards the
// mean (a = 0), whatever the brightness: the centre's luminance is taken with the
// same weights as theirs.
TEST_F(AverageTest, EqualLuminanceNeighboursGiveTheFullMean)
{
    // With a curve value of 1 and a = 0 only S * k is left, which is what the expected value below
    // computes.
    setFlatCurve(params, 1, 1.f);
    const Lum lum(params);
    const uint16_t C[3] = {60000, 60000, 60000};
    // A different colour with exactly the centre's integer luminance.
    uint16_t N[3] = {0, 0, 60000};
    bool found = false;
    // Raises red and lowers green until the two changes cancel in the integer luminance. Testing
    // found in both loops stops the search before N changes again, and the largest value, 60399,
    // still fits 16 bits.
    for (int d = 1; d < 400 && !found; ++d)
        for (int e = 1; e < 400 && !found; ++e) {
            N[0] = uint16_t(60000 + d);
            N[1] = uint16_t(60000 - e);
            found = lum(N) == lum(C);
        }
    ASSERT_TRUE(found);
    Image src(9 * 3);
    for (int i = 0; i < 9; ++i)
        std::copy(i == 4 ? C : N, (i == 4 ? C : N) + 3, &src[size_t(i) * 3]);
    const Image out = run(kAvg, 3, 3, src);
    // Only the centre is checked, since it alone has eight neighbours of colour N.
    for (int c = 0; c < 3; ++c) {
        const int sum = 8 * N[c] + C[c];
        EXPECT_EQ(out[4 * 3 + c], uint16_t(int(float(sum) * 1.6954469e-6f * 65535.f))) << c;
    }
}

TEST_F(AverageTest, InPlaceEqualsSeparateBuffersAndThreadsAgree)
{
    const int w = 53, h = 600;
    expectInPlaceAgrees(kAvg, 2, w, h, makeImage(w, h, 8, 0.03f), {100.f, 70.f}, true);
}

class SubAverageTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.75f;
        params.p[1][0] = 0.6f;
    }
};

struct SubCase {
    float gs, f;
    bool pano;
    int w, h;
};
class SubAverageCaseTest : public SubAverageTest, public ::testing::WithParamInterface<SubCase> {};

TEST_P(SubAverageCaseTest, MatchesReferenceRule)
{
    const SubCase c = GetParam();
    params.p[0][0] = c.gs;
    params.p[1][0] = c.f;
    MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
    const Image src = makeImage(c.w, c.h, 41, 0.05f);
    EXPECT_EQ(run(kSub, c.w, c.h, src), referenceSub(src, c.w, c.h, params, c.pano));
}

INSTANTIATE_TEST_SUITE_P(Settings, SubAverageCaseTest,
                         ::testing::Values(SubCase{0.75f, 0.6f, false, 31, 19}, SubCase{1.f, 1.f, true, 31, 19},
                                           SubCase{0.5f, 0.3f, true, 12, 1}, // one row, panorama: N = 3
                                           SubCase{0.9f, 0.8f, false, 1, 9}));

TEST_F(SubAverageTest, NeutralSettingsReturnThePixel)
{
    const Image src = makeImage(23, 11, 4, 0.05f);
    params.p[0][0] = 0.f; // gs = 0
    EXPECT_EQ(run(kSub, 23, 11, src), src);
    params.p[0][0] = 0.5f;
    // With f = 0, K equals D and L is 0. As 0.5 is exact in binary, Q is exactly 1 and P is 0, so
    // truncation can't lose a step.
    params.p[1][0] = 0.f; // f = 0
    EXPECT_EQ(run(kSub, 23, 11, src), src);
}

// The deviation is taken from the mixed luminance itself: a flat area is a flat
// deviation of 0 and is smoothed fully (to within the float rounding of the mix).
TEST_F(SubAverageTest, FlatAreaStaysFlat)
{
    params.p[0][0] = 1.f;
    params.p[1][0] = 1.f;
    const Image src = flatImage(7, 5, 50000, 30000, 10000);
    const Image out = run(kSub, 7, 5, src);
    // 1 / N has no exact float for N = 6 or 9, so the product can land just under the input and
    // truncate one step lower.
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(out[i], src[i], 1) << i;
}

TEST_F(SubAverageTest, GeometryOpacityZeroKeepsThePixel)
{
    maskEverything(params, 2);
    const Image src = makeImage(21, 13, 5);
    EXPECT_EQ(run(kSub, 21, 13, src), src);
}

TEST_F(SubAverageTest, InPlaceEqualsSeparateBuffersAndThreadsAgree)
{
    const int w = 47, h = 700;
    const Image src = makeImage(w, h, 8, 0.03f);
    for (int pano = 0; pano < 2; ++pano) {
        MP_UI_SetPanoramaMode(pano);
        const Image one = expectThreadsAgree(kSub, w, h, src, pano);
        // In place, neighbours above and to the left may already hold results, so equality
        // requires sums over the original values.
        EXPECT_EQ(runInPlace(kSub, w, h, src), one) << pano;
    }
}

} // namespace
