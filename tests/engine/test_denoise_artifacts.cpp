// Artefact removal: against a plain, strictly sequential reference of both
// phases (so the wavefront of phase 2 must give the same bits), the dither and
// correction cases, narrow images, blend, mask, buffers, threads and cancel.
#include <algorithm>
#include <cmath>

#include "engine/MP_blend.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kName = "MP_calcPixelRemoveArtifacts";
constexpr float kInv = 1.52590219e-05f;

// Gives the picture the tested pass must match bit for bit, so float sums keep this sample order
// and conversions truncate. Phase 1 fills work with smoothed colour and flat with a flatness
// weight for the whole picture; phase 2 needs flat for pixels ahead of the current one, so the
// phases can't be merged into one loop.
Image reference(const Image& img, int w, int h, const MP_Params& p)
{
    const float k = p.p[0][0], z = p.p[1][0], d = p.p[2][0];
    // With z in 0..1, n runs from 1 to 9 and j <= n stays inside E[10]; z = 0.3 gives int(3.4) =
    // 3.
    const int n = int(1.f + z * 8.f);
    const int mode = int(p.p[3][0]);
    const float opa = 0.01f * p.p[3][1];
    float E[10];
    // The base stays above one half, so Es can't reach zero. With k = 1 and n = 3 the weights are
    // 1, 6/7, 5/7 and 4/7; a smaller k raises the exponent and favours the inner levels.
    for (int j = 0; j <= n; ++j)
        E[j] = powf(1.f - float(j) / float(2 * n + 1), 1.f + 8.f * (1.f - k));
    auto lum = [](const uint16_t* c) { return float(int(c[0]) + int(c[1]) + int(c[2])) * 5.085832e-6f; };
    std::vector<uint16_t> work(img.size()), flat(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = &img[(size_t(y) * w + x) * 3];
            const float lc = lum(c);
            float M[3] = {0, 0, 0}, T = 0, Es = 0;
            int count = 0, D = 0;
            for (int j = 0;; ++j) {
                // The step widens with the square: D = 7 steps by 2 and D = 127 by 32, both giving
                // H = 8 samples a side. For D = 15 the offsets run from -15 to 13, so the grid
                // isn't centred on the pixel.
                const int F = D < 4 ? 1 : D < 8 ? 2 : D < 16 ? 4 : D < 32 ? 8 : D < 64 ? 16 : D < 128 ? 32 : 64;
                const int H = 2 * D / F + 1;
                int s[3] = {0, 0, 0};
                for (int oy = -D; oy <= D; oy += F)
                    for (int ox = -D; ox <= D; ox += F) {
                        // Positions past a border repeat the edge pixel, so a level has H * H
                        // samples wherever the pixel lies.
                        const uint16_t* q =
                            &img[(size_t(std::clamp(y + oy, 0, h - 1)) * w + std::clamp(x + ox, 0, w - 1)) * 3];
                        for (int ch = 0; ch < 3; ++ch)
                            s[ch] += q[ch];
                        const float dd = lum(q) - lc;
                        T += dd * dd;
                    }
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] += float(s[ch]) * E[j] / float(H * H);
                count += H * H;
                Es += E[j];
                // D takes the values 2^j - 1, up to 2^n - 1. The width can end this sooner: w = 5
                // stops after D = 3 because 7 >= 5, and w = 1 samples just the pixel itself.
                const int next = D + (1 << j);
                if ((1 << n) < next || next >= w)
                    break;
                D = next;
            }
            const float t = T / float(count);
            flat[size_t(y) * w + x] = uint16_t(int((1.f - t) * 65535.f));
            // An RMS luminance difference of 2/3 or more keeps the pixel, while a flat area takes
            // the weighted mean. With t = 0.04, s is 0.3 and the mean supplies 70 percent.
            const float s = std::min(1.f, sqrtf(t) * 1.5f);
            for (int ch = 0; ch < 3; ++ch)
                work[(size_t(y) * w + x) * 3 + ch] = uint16_t(int(float(c[ch]) * s + (M[ch] / Es) * (1.f - s)));
        }
    // V is the number of quantiser steps, 65535 at d = 0 and 14 at d = 1. The tiny exponent makes
    // it drop steeply: d = 0.6 already gives about 47.
    const float V = (1.f - powf(d, 0.001f)) * 65521.f + 14.f, iV = 1.f / V;
    Image out = img;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            const float q[3] = {o[0] * kInv, o[1] * kInv, o[2] * kInv};
            float Qv[3];
            int e[3];
            for (int c = 0; c < 3; ++c) {
                const float u = work[(size_t(y) * w + x) * 3 + c] * kInv;
                Qv[c] = float(int(V * u)) * iV;
                // Qv is rounded down, so the error isn't negative and pass needs only an upper
                // cap. At d = 0 a step is far below the unit of 1/128, so e is 0 and nothing
                // spreads.
                e[c] = int((u - Qv[c]) * 128.f);
            }
            auto pass = [&](int tx, int ty, int wt) {
                for (int c = 0; c < 3; ++c) {
                    uint16_t& t = work[(size_t(ty) * w + tx) * 3 + c];
                    // The shift divides by 128 for the error unit and by 16 for the sum of the
                    // weights. An error of 9 passed right to a fully flat pixel adds 9 * 7 * 65535
                    // >> 11 = 2015; a busier receiver gets less.
                    t = uint16_t(std::min(65535, int(t) + ((e[c] * wt * int(flat[size_t(ty) * w + tx])) >> 11)));
                }
            };
            // Shares that fall outside the picture are dropped. A pixel may be quantised only
            // after its left neighbour and the three above have passed their error on, so row y
            // can reach x only once row y - 1 has finished x + 1.
            if (x < w - 1) pass(x + 1, y, 7);
            if (x >= 1 && y < h - 1) pass(x - 1, y + 1, 3);
            if (y < h - 1) pass(x, y + 1, 5);
            if (x < w - 1 && y < h - 1) pass(x + 1, y + 1, 1);
            float r[3];
            MP_calcLayerMethodOpacity(mode, q, Qv, opa, r);
            for (int c = 0; c < 3; ++c)
                o[c] = uint16_t(int(65535.f * r[c]));
        }
    return out;
}

class ArtifactsTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.3f;
        params.p[1][0] = 0.3f;
        params.p[2][0] = 0.f;
        setLayer(params, 3, 0.f, 100.f);
    }
    // The host reads its input from the destination.
    Image runArt(int w, int h, const Image& src) { return run(kName, w, h, src, nullptr, &src); }
};

struct Case {
    float k, z, d, mode, opacity;
    int w, h;
};
class ArtifactsCaseTest : public ArtifactsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ArtifactsCaseTest, MatchesSequentialReference)
{
    const Case c = GetParam();
    params.p[0][0] = c.k;
    params.p[1][0] = c.z;
    params.p[2][0] = c.d;
    setLayer(params, 3, c.mode, c.opacity);
    const Image src = makeImage(c.w, c.h, 17, 0.04f);
    EXPECT_EQ(runArt(c.w, c.h, src), reference(src, c.w, c.h, params));
}

INSTANTIATE_TEST_SUITE_P(Settings, ArtifactsCaseTest,
                         ::testing::Values(Case{0.3f, 0.3f, 0.f, 0.f, 100.f, 300, 90},  // defaults
                                           Case{0.3f, 0.3f, 1.f, 0.f, 100.f, 300, 90},  // 14 levels, dithered
                                           Case{1.f, 1.f, 0.6f, 0.f, 100.f, 150, 70},   // nine levels of rings
                                           Case{0.01f, 0.5f, 0.9f, 5.f, 60.f, 130, 40}, // blend mode, opacity
                                           Case{0.5f, 1.f, 0.8f, 0.f, 100.f, 5, 33},    // narrower than 2^n + 1
                                           Case{0.5f, 0.5f, 0.9f, 0.f, 100.f, 1, 7}));  // one column

TEST_F(ArtifactsTest, DitherReducesTheLevels)
{
    params.p[2][0] = 1.f; // V = 14 levels
    const Image src = makeImage(64, 32, 3, 0.01f);
    const Image out = runArt(64, 32, src);
    // Every output channel is one of the 14 levels of the quantiser.
    const float V = (1.f - powf(1.f, 0.001f)) * 65521.f + 14.f;
    for (uint16_t v : out) {
        // The tolerance absorbs the truncation to 16 bits: at V = 14, 0.01 of a level is about 47
        // output steps.
        const float level = float(v) * kInv * V;
        EXPECT_NEAR(level, std::round(level), 0.01f) << v;
    }
}

TEST_F(ArtifactsTest, GeometryOpacityZeroKeepsColour)
{
    params.p[2][0] = 1.f;
    maskEverything(params, 4);
    const Image src = makeImage(40, 20, 5);
    EXPECT_EQ(runArt(40, 20, src), roundTrip(src));
}

TEST_F(ArtifactsTest, WavefrontIsThreadCountIndependent)
{
    params.p[2][0] = 0.9f;
    const int w = 211, h = 1300; // more than one 1024-row chunk
    const Image src = makeImage(w, h, 9, 0.03f);
    MP_UI_SetIdealThreadCount(1);
    const Image one = runArt(w, h, src);
    for (int threads : {2, 8, 32}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(runArt(w, h, src), one) << threads;
    }
    // The 32 threads set last in the loop still apply, so this checks the in-place run in
    // parallel.
    EXPECT_EQ(runInPlace(kName, w, h, src), one);
}

TEST_F(ArtifactsTest, ProgressOfBothPhases)
{
    // A single thread fixes the order of the reports, which the indexed checks below rely on.
    MP_UI_SetIdealThreadCount(1);
    const int h = 1100;
    ProgressLog log;
    runArt(4, h, makeImage(4, h, 2));
    const auto& v = log.values();
    // Phase 1: 17 bands up to 0.7; phase 2: after rows 0 and 1024.
    ASSERT_EQ(v.size(), 19u);
    EXPECT_FLOAT_EQ(v[16], 0.7f);
    EXPECT_FLOAT_EQ(v[17], 0.7f);
    // 1024 of 1100 rows puts the last report at about 0.979, not at 1.
    EXPECT_FLOAT_EQ(v[18], 0.7f + 0.3f * 1024.f / float(h));
}

// The host works in place: the destination is its input and its output, and the
// source is not read. With two buffers the result is that of one buffer holding
// the destination's contents, whatever the source holds.
TEST_F(ArtifactsTest, DestinationIsInputAndOutputSourceIsNotRead)
{
    params.p[2][0] = 0.8f;
    const int w = 48, h = 30;
    const Image picture = makeImage(w, h, 11, 0.03f);
    const Image inPlace = runInPlace(kName, w, h, picture);
    // Rules out a pass that changes nothing, for which the comparisons below would prove little.
    EXPECT_NE(inPlace, picture);
    for (const Image& source : {Image(picture.size(), 0), Image(picture.size(), 0x5A5A), makeImage(w, h, 12)})
        EXPECT_EQ(run(kName, w, h, source, nullptr, &picture), inPlace);
    // A destination of zeros stays zeros (black is flat and quantises to itself).
    EXPECT_EQ(run(kName, w, h, picture), Image(picture.size(), 0));
}

TEST_F(ArtifactsTest, CancelledRunLeavesImageUntouched)
{
    params.p[2][0] = 1.f;
    const Image src = makeImage(16, 16, 2);
    MP_UI_SetIsCalculatingCancelRequest(1);
    // The starting value differs from the expected 0, so the check below shows that the run has
    // set it.
    int result = -5;
    EXPECT_EQ(run(kName, 16, 16, src, &result, &src), src);
    EXPECT_EQ(result, 0);
}

} // namespace
