// Erode and dilate against a plain reference of their passes (window, darker or
// brighter neighbours, weights, masking curve, chained passes), and their edge
// cases: the weight table, the pass count, kept extremes, the panorama wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"
#include "engine/sharpen/MP_morphology.h"

namespace {

using namespace nbhtest;

constexpr const char* kErode = "MP_calcPixelErode";
constexpr const char* kDilate = "MP_calcPixelDilate";

// The table is 41 x 41 with offset (0, 0) at its middle, index 20 * 41 + 20 = 840, so dy and dx
// may each run from -20 to 20.
float weightAt(const float* table, int dy, int dx) { return table[(dy + 20) * 41 + dx + 20]; }

// One pass of the rule: curve value m everywhere, weights of "Schärfe" s.
Image referencePass(const Image& img, int w, int h, bool dilate, float s, float m, bool pano)
{
    // The result goes to a separate image, so a pixel never sees neighbours this same pass has
    // already changed.
    Image out(img.size());
    // Truncation gives 4898, 9617 and 1867, together 16382 and not 16384. A grey 40000 therefore
    // gets the map value 39995, a little below its own brightness.
    const int a = int(16384.f * 0.299f), b = int(16384.f * 0.587f), c = int(16384.f * 0.114f);
    std::vector<int> lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (a * img[3 * i] + b * img[3 * i + 1] + c * img[3 * i + 2]) >> 14;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = &img[(size_t(y) * w + x) * 3];
            // The centre's luminance is taken with float shares, not from the map. The two differ
            // by a few codes, which decides whether a pixel counts among its own darker
            // neighbours, so an exact comparison needs both forms.
            const int P = int(0.299f * float(px[0]) + 0.587f * float(px[1]) + 0.114f * float(px[2]));
            float S = 0.f, sum[3] = {0.f, 0.f, 0.f};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = y + dy;
                    int xx = x + dx;
                    if (yy < 0 || yy >= h)
                        continue;
                    // Only columns wrap; rows outside the picture are skipped in either mode.
                    // Adding w first keeps the remainder from going negative: x = 0, dx = -1, w =
                    // 12 gives column 11.
                    if (pano)
                        xx = (xx + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    const int Ln = lum[size_t(yy) * w + xx];
                    // The comparison is strict: a neighbour whose map value equals P takes no part
                    // in either direction.
                    if (dilate ? Ln <= P : Ln >= P)
                        continue;
                    // The weight falls with the squared distance, 1 for an edge neighbour and 2
                    // for a corner. The factor 1/65535 cancels in sum / S.
                    const float wt = expf(-float(dx * dx + dy * dy) * (0.98f * s + 0.5f)) / 65535.f;
                    S += wt;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += wt * float(img[(size_t(yy) * w + xx) * 3 + k]);
                }
            // S stays 0 when no neighbour qualified; the pixel is then copied, which also avoids 0
            // / 0. Otherwise m mixes pixel and mean, 40 % to 60 % at m = 0.6, and the cast drops
            // the fraction.
            for (int k = 0; k < 3; ++k)
                out[(size_t(y) * w + x) * 3 + k] =
                    S > 0.f ? uint16_t(int(float(px[k]) * (1.f - m) + sum[k] / S * m)) : px[k];
        }
    return out;
}

// Both operators read their settings from the same rows, so the ErodeRows indices serve the dilate
// runs too.
class MorphologyTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        set(0.f, 0.75f, 1.f);
        setLayer(params, ErodeRows::Layer, 0.f, 100.f);
    }
    // The curve is flat, so every pixel gets the same masking value; that is why referencePass can
    // take it as the single number m.
    void set(float quality, float sharpness, float curve)
    {
        params.p[ErodeRows::Quality][0] = quality;
        params.p[ErodeRows::Sharpness][0] = sharpness;
        setFlatCurve(params, ErodeRows::Mask, curve);
    }
};

TEST(MorphologyTables, WeightsAndPasses)
{
    float t[41 * 41];
    struct Case {
        float sharpness, edge, corner;
    };
    // Expected ratios come from exp(-d2 * (0.98 s + 0.5)): sharpness 0 gives exp(-0.5) = 0.6065
    // and exp(-1) = 0.3679, sharpness 1 gives exp(-1.48) = 0.2276 and exp(-2.96) = 0.0518.
    for (const Case c : {Case{0.f, 0.6065f, 0.3679f}, Case{1.f, 0.2276f, 0.0518f}}) {
        MP_morphWeights(c.sharpness, t);
        const float centre = weightAt(t, 0, 0);
        EXPECT_FLOAT_EQ(centre, 1.f / 65535.f);
        for (auto [dy, dx] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}})
            EXPECT_NEAR(weightAt(t, dy, dx) / centre, c.edge, 1e-4f) << c.sharpness;
        for (auto [dy, dx] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
            EXPECT_NEAR(weightAt(t, dy, dx) / centre, c.corner, 1e-4f) << c.sharpness;
        // Outside the 3 x 3 window the table must hold zeros, out to its corners.
        EXPECT_EQ(weightAt(t, 2, 0), 0.f);
        EXPECT_EQ(weightAt(t, -20, 20), 0.f);
    }
    struct Passes {
        float quality;
        int n;
    };
    // The count stays within 1 to 10: sliders beyond either end take the nearer limit, and a
    // slider that is not a number gives one pass.
    for (const Passes c : {Passes{0.f, 1}, Passes{0.112f, 2}, Passes{0.5f, 5}, Passes{1.f, 10}, Passes{7.f, 10},
                           Passes{-3.f, 1}, Passes{std::nanf(""), 1}})
        EXPECT_EQ(MP_morphIterations(c.quality), c.n) << c.quality;
}

// The operator derives its pass count from quality while the reference loops over passes, so the
// two fields must be changed together.
struct RefCase {
    bool dilate;
    float quality;
    int passes;
    float sharpness, curve;
    int pano;
};
class MorphologyRefTest : public MorphologyTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(MorphologyRefTest, MatchesTheRule)
{
    const RefCase& c = GetParam();
    const int W = 29, H = 21;
    const Image src = makeImage(W, H, 17, 0.06f);
    set(c.quality, c.sharpness, c.curve);
    MP_UI_SetPanoramaMode(c.pano);
    const char* name = c.dilate ? kDilate : kErode;
    ProgressLog log;
    const Image out = expectThreadsAgree(name, W, H, src, c.passes);
    Image ref = src;
    // Each pass starts from the finished 16-bit output of the one before, so the dropped fractions
    // add up over the passes and the reference has to chain in the same way.
    for (int i = 0; i < c.passes; ++i)
        ref = referencePass(ref, W, H, c.dilate, c.sharpness, c.curve, c.pano != 0);
    EXPECT_EQ(out, ref);
    EXPECT_EQ(runInPlace(name, W, H, src), out);
    // One message per pass and run: the last says done.
    ASSERT_EQ(log.values().size(), size_t(3 * c.passes));
    // The count is asserted first, so back() is never called on an empty list. It covers three
    // runs, the in-place one included: ten passes give 30 messages.
    EXPECT_FLOAT_EQ(log.values().back(), 1.f);
}
INSTANTIATE_TEST_SUITE_P(Cases, MorphologyRefTest,
                         ::testing::Values(RefCase{false, 0.f, 1, 0.75f, 1.f, 0}, RefCase{true, 0.f, 1, 0.75f, 1.f, 0},
                                           RefCase{false, 1.f, 10, 0.f, 0.6f, 0}, RefCase{true, 1.f, 10, 1.f, 0.6f, 1},
                                           RefCase{false, 0.112f, 2, 0.3f, 1.f, 1}));

TEST_F(MorphologyTest, ExtremesAreKept)
{
    const int W = 23, H = 17;
    const Image src = makeImage(W, H, 4, 0.08f);
    // This is the same truncated integer luminance as the map in referencePass; P below again uses
    // the float shares.
    const auto lumOf = [&](int x, int y) {
        const uint16_t* p = &src[(size_t(y) * W + x) * 3];
        return (int(16384.f * 0.299f) * p[0] + int(16384.f * 0.587f) * p[1] + int(16384.f * 0.114f) * p[2]) >> 14;
    };
    for (bool dilate : {false, true}) {
        const Image out = run(dilate ? kDilate : kErode, W, H, src);
        int kept = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t* p = &src[(size_t(y) * W + x) * 3];
                const int P = int(0.299f * float(p[0]) + 0.587f * float(p[1]) + 0.114f * float(p[2]));
                // No neighbour brighter (dilate) or darker (erode) than the pixel itself.
                bool extreme = true;
                // The window is cut off at the borders, which matches a run without the panorama
                // wrap.
                for (int yy = std::max(0, y - 1); yy <= std::min(H - 1, y + 1); ++yy)
                    for (int xx = std::max(0, x - 1); xx <= std::min(W - 1, x + 1); ++xx)
                        if (xx != x || yy != y)
                            extreme &= dilate ? lumOf(xx, yy) <= P : lumOf(xx, yy) >= P;
                if (!extreme)
                    continue;
                ++kept;
                // Erode may take the pixel itself (its map value lies below P): its own mean.
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(out[(size_t(y) * W + x) * 3 + k], p[k], dilate ? 0 : 1)
                        << dilate << " " << x << "," << y;
            }
        // Without this count the test would also pass if no pixel had met the condition.
        EXPECT_GT(kept, 10) << "the noisy picture has local extremes";
        EXPECT_NE(out, src);
    }
}

TEST_F(MorphologyTest, MaskingCurveZeroCopiesEveryPixel)
{
    // With m = 0 each pass returns the pixel itself. Quality 1 runs ten passes, so even a small
    // loss per pass would show.
    const Image src = makeImage(19, 13, 8, 0.05f);
    set(1.f, 0.5f, 0.f);
    for (const char* name : {kErode, kDilate})
        EXPECT_EQ(run(name, 19, 13, src), src) << name;
}

TEST_F(MorphologyTest, PanoramaColumnZeroReadsTheLastColumn)
{
    const int W = 12, H = 5;
    // Bright everywhere but the last column: column 0 has darker neighbours only across the seam.
    const Image src = enginetest::noisyImage(W, H, 1, 0.f, [](int x, int, int) { return x == 11 ? 5000.f : 40000.f; });
    const Image clamped = run(kErode, W, H, src);
    // The mode is a global setting, so the run without the wrap has to come first.
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = run(kErode, W, H, src);
    for (int y = 0; y < H; ++y) {
        // Without the wrap the neighbours are the bright field (within a code of it).
        EXPECT_NEAR(clamped[size_t(y) * W * 3], 40000, 1) << y;
        // The limit is far above 5000 because the bright pixels, whose map value 39995 lies below
        // P, join the mean. At sharpness 0.75 an edge weighs 0.291, the dark column's share is
        // 0.291 / 1.582 = 0.184, and the result is about 40000 - 0.184 * 35000 = 33560.
        EXPECT_LT(wrapped[size_t(y) * W * 3], 35000) << y;
        // In a single pass column 5 reads only columns 4 to 6, so the mode must not matter there.
        EXPECT_EQ(wrapped[(size_t(y) * W + 5) * 3], clamped[(size_t(y) * W + 5) * 3]) << y;
    }
}

TEST_F(MorphologyTest, LayerGeometryCancelAndMemory)
{
    const int W = 21, H = 15;
    for (const char* name : {kErode, kDilate}) {
        SCOPED_TRACE(name);
        // Opacity 0 gives the input through the float view; a blend in place equals one into a new image.
        setLayer(params, ErodeRows::Layer, 0.f, 0.f);
        const Image src = makeImage(W, H, 6, 0.05f);
        EXPECT_EQ(run(name, W, H, src), roundTrip(src));
        expectInPlaceAgrees(name, ErodeRows::Layer, W, H, src, {40.f, 100.f}, true);
        expectCancelLeavesDestination(name);
        // A request still raised would stop the runs that follow.
        MP_UI_SetIsCalculatingCancelRequest(0);
        // Ten passes need the second image; a missing buffer leaves the destination.
        set(1.f, 0.75f, 1.f);
        // The number is how many requests succeed before one fails, so the first, second and third
        // fail in turn.
        for (int allowed : {0, 1, 2}) {
            const Image before(src.size(), 9);
            int result = 0;
            MP_ClearBuffer();
            MP_failMemoryAfter(allowed);
            const Image out = run(name, W, H, src, &result, &before);
            // The limit is lifted before the checks, so it cannot reach into the next run.
            MP_failMemoryAfter(-1);
            EXPECT_EQ(result, MP_OUTOFMEMORY) << allowed;
            EXPECT_EQ(out, before) << allowed;
        }
        // Back to one pass, so the second operator starts with the same settings as the first.
        params.p[ErodeRows::Quality][0] = 0.f;
    }
    expectMaskedOutGivesSource(kErode, ErodeRows::Geometry, W, H);
}

TEST_F(MorphologyTest, TinyImagesRunOnAnyThreadCount)
{
    set(1.f, 0.5f, 1.f);
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        // In a 1 x 1 picture no neighbour exists without the wrap; with it, the columns to the
        // left and right are the pixel itself.
        for (auto [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {2, 3}})
            for (const char* name : {kErode, kDilate, "MP_calcPixelDoppler"})
                expectThreadsAgree(name, w, h, makeImage(w, h, 3, 0.1f), w, "x", h, " pano ", pano);
    }
}

} // namespace
