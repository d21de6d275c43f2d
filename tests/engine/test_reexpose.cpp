// Single-exposure re-exposure: the curve against the double-precision power law,
// the halving search (nothing within 0.001, the darkening sequence, the best
// trial rather than the last), the application to full size and preview, and
// the refusals of null pointers and empty sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"
#include "engine/analysis/MP_reexpose.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;

// The luminance weights are global engine state, and the searched values and measured luminances
// depend on them. SetUp therefore stores the weights it finds and sets fixed ones, and TearDown
// writes the stored ones back so that other tests in the process keep theirs. The fixed weights
// add up to 1, so a grey picture has its own level as luminance.
class ReExposeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_GetLuminanzConvRGB(&saved_[0], &saved_[1], &saved_[2]);
        MP_UI_SetLuminanzConvRGB(0.299f, 0.587f, 0.114f);
    }
    void TearDown() override { MP_UI_SetLuminanzConvRGB(saved_[0], saved_[1], saved_[2]); }
    float saved_[3] = {};
};

// A horizontal grey ramp over the whole range, slightly tinted.
Image ramp(int w, int h)
{
    // The first channel runs from 1000 at the left edge to 61000 at the right, and the last one
    // lies 600 higher, so nothing reaches 65535 and gets clipped. The division by w - 1 needs a
    // width of at least 2.
    return enginetest::noisyImage(w, h, 3, 0.f, [w](int x, int, int c) {
        return 1000.f + 60000.f * float(x) / float(w - 1) + 300.f * float(c);
    });
}

// Current stays at 0.5 so that b alone sets the exponent. At b = 0.5 the exponent is 1 and the
// picture is unchanged; a smaller b darkens and a larger one brightens.
MP_Params curve(float b)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_value(p, ReExposePictureRows::Current) = 0.5f;
    MP_value(p, ReExposePictureRows::Target) = b;
    return p;
}

float luminance(const Image& img, int w, int h)
{
    return MP_UI_GetAverageLuminanceFull(img.data(), float(w), float(h));
}

// Only the first count entries of t are filled. The array has the full trial limit as its size
// because the search writes into it directly.
struct Trials {
    float best = 0.f;
    int count = 0;
    MP_ReExposeTrial t[MP_REEXPOSE_MAX_TRIALS] = {};
};

// The search as MP_UI_OptimizeSingleExpose runs it on a preview (quarter size).
Trials search(const Image& preview, int pw, int ph, float current, float target)
{
    // Integer division gives a quarter of each side, with 2 as the least: 64 x 48 becomes 16 x 12,
    // while a side of 5 gives 1 and is raised to 2.
    const int qw = pw / 4 <= 1 ? 2 : pw / 4, qh = ph / 4 <= 1 ? 2 : ph / 4;
    Image small(size_t(qw) * qh * 3), work(small.size());
    // One entry for each value a 16-bit sample can take.
    std::vector<uint16_t> table(65536);
    MP_UI_zoomPreviewPicture(preview.data(), small.data(), float(qw), float(qh), float(qw), float(pw), float(ph), 0.f,
                             0.f, float(pw), float(ph));
    Trials r;
    r.best = MP_searchReExposeValue(small.data(), work.data(), table.data(), qw, qh, current, target, r.t, &r.count);
    return r;
}

TEST_F(ReExposeTest, CurveFollowsThePowerLaw)
{
    const int w = 256, h = 4;
    Image src = ramp(w, h);
    for (float b : {0.f, 0.25f, 0.5f, 0.8f, 1.2f}) {
        MP_Params p = curve(b);
        Image out(src.size());
        ASSERT_EQ(MP_calcOptimizeReExposePicture(w, h, src.data(), out.data(), 6, 6, &p), 0);
        // With b = 0 this is 1.5^1.3, about 1.69, which darkens; with b = 1.2 it is 0.3^1.3, about
        // 0.21, which brightens strongly. The samples are normalised to 0..1 first, so black and
        // white stay where they are for each exponent.
        const double g = std::pow(1.5 - double(b), 1.3) / std::pow(1.0, 1.3);
        for (size_t i = 0; i < src.size(); ++i) {
            // The tolerance of 1.01 below lets the result be a whole level away, as truncation may
            // make it, plus a little for float against double arithmetic.
            const double expect = std::pow(double(src[i]) / 65535.0, g) * 65535.0;
            ASSERT_NEAR(double(out[i]), expect, 1.01) << "b " << b << " sample " << i;
        }
        Image inPlace = src;
        ASSERT_EQ(MP_calcOptimizeReExposePicture(w, h, inPlace.data(), inPlace.data(), 6, 6, &p), 0);
        EXPECT_EQ(inPlace, out) << b;
    }
}

// A null pointer gives -2, but an empty size counts as success with nothing to do. All the calls
// share one image, so the comparison at the end covers the refused ones too.
TEST_F(ReExposeTest, CurveRefusesNullPointersAndSkipsEmptySizes)
{
    Image img = ramp(8, 2);
    const Image kept = img;
    MP_Params p = curve(0.f);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(8, 2, nullptr, img.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(8, 2, img.data(), nullptr, 6, 6, &p), -2);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(8, 2, img.data(), img.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(0, 2, img.data(), img.data(), 6, 6, &p), 0);
    EXPECT_EQ(img, kept);
}

// A gap of 0.0009 is under the limit, so no trial is made. The return value is 0, as for a
// finished run, so a caller can't tell from it whether the pictures changed.
TEST_F(ReExposeTest, NothingIsTouchedWithinAThousandth)
{
    const int w = 64, h = 48;
    Image full = ramp(w, h), preview = ramp(32, 24);
    const Image keptFull = full, keptPreview = preview;
    const float current = luminance(preview, 32, 24);
    EXPECT_EQ(search(preview, 32, 24, current, current + 0.0009f).count, 0);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(w, h, 32, 24, full.data(), full.data(), current, current + 0.0009f,
                                         preview.data()),
              0);
    EXPECT_EQ(full, keptFull);
    EXPECT_EQ(preview, keptPreview);
}

TEST_F(ReExposeTest, DarkeningTrialsHalveTheirStepTowardTheTarget)
{
    const int pw = 64, ph = 48;
    // Mid grey has luminance 0.5. The first trial takes it to about 0.5^1.69 = 0.31, under the
    // target of 0.35, and the second to about 0.40, over it, so the search has to turn round.
    const Image preview = enginetest::flatImage(pw, ph, 32768, 32768, 32768);
    const float current = luminance(preview, pw, ph);
    const float target = 0.35f;
    const Trials r = search(preview, pw, ph, current, target);
    // This must stop the test on failure, since the second trial is read below.
    ASSERT_GE(r.count, 2);
    EXPECT_LE(r.count, MP_REEXPOSE_MAX_TRIALS);
    // P = 64 gives b = 0 (g = 1.5^1.3); that copy is darker than the target, so
    // the next trial backs off to P = 32, b = 0.25.
    EXPECT_EQ(r.t[0].value, 0.f);
    EXPECT_LT(r.t[0].luminance, target);
    EXPECT_EQ(r.t[1].value, 0.25f);
    // The first two trials lie 0.25 apart, and each later move is half the one before: 0.125, then
    // 0.0625.
    float step = 0.25f;
    for (int k = 1; k < r.count; ++k) {
        // Too dark -> less darkening (larger b); too bright -> more.
        const float expected = r.t[k - 1].luminance >= target ? r.t[k - 1].value - step : r.t[k - 1].value + step;
        EXPECT_FLOAT_EQ(r.t[k].value, expected) << "trial " << k;
        step *= 0.5f;
    }
    // The strict comparison keeps the earlier of two equally close trials.
    int best = 0;
    for (int k = 1; k < r.count; ++k)
        if (std::fabs(r.t[k].luminance - target) < std::fabs(r.t[best].luminance - target))
            best = k;
    EXPECT_EQ(r.best, r.t[best].value);
}

TEST_F(ReExposeTest, TheBestTrialIsAppliedNotTheLast)
{
    const int w = 96, h = 64, pw = 48, ph = 32;
    const Image fullIn = ramp(w, h), previewIn = ramp(pw, ph);
    const float current = luminance(previewIn, pw, ph);
    // Look for a target whose last trial is not its closest one.
    float target = -1.f;
    Trials chosen;
    // Tries targets from 0.15 up to about 0.41 and stops at the first that fits; a negative target
    // means none has been found yet.
    for (int k = 0; k < 200 && target < 0.f; ++k) {
        const float t = 0.15f + 0.0013f * float(k);
        const Trials r = search(previewIn, pw, ph, current, t);
        int best = 0;
        for (int i = 1; i < r.count; ++i)
            if (std::fabs(r.t[i].luminance - t) < std::fabs(r.t[best].luminance - t))
                best = i;
        if (r.count > 1 && best != r.count - 1) {
            target = t;
            chosen = r;
            EXPECT_EQ(r.best, r.t[best].value);
        }
    }
    ASSERT_GT(target, 0.f) << "no target found whose best trial is not the last";
    // If both values were equal, a picture made with the last trial would pass the comparisons
    // below as well.
    EXPECT_NE(chosen.best, chosen.t[chosen.count - 1].value);

    Image full = fullIn, preview = previewIn;
    ASSERT_EQ(MP_UI_OptimizeSingleExpose(w, h, pw, ph, full.data(), full.data(), current, target, preview.data()), 0);
    // The expected pictures come from the untouched inputs, with Current at 0.5 and the best trial
    // as Target. Full size and preview must both get this one curve, although the search only
    // looks at the preview.
    MP_Params p = curve(chosen.best);
    Image fullExpected(fullIn.size()), previewExpected(previewIn.size());
    MP_calcOptimizeReExposePicture(w, h, fullIn.data(), fullExpected.data(), 6, 6, &p);
    MP_calcOptimizeReExposePicture(pw, ph, previewIn.data(), previewExpected.data(), 6, 6, &p);
    EXPECT_EQ(full, fullExpected);
    EXPECT_EQ(preview, previewExpected);
}

TEST_F(ReExposeTest, BrighteningMovesTowardTheTarget)
{
    const int w = 40, h = 30, pw = 5, ph = 5; // a preview under 8 pixels searches a 2 x 2 copy
    Image full = enginetest::flatImage(w, h, 12000, 12000, 12000);
    Image preview = enginetest::flatImage(pw, ph, 12000, 12000, 12000);
    const float current = luminance(preview, pw, ph), target = 0.4f;
    // The destination is null here. Both pictures start at the same level, so the equality at the
    // end shows that the curve was applied to the full picture itself.
    ASSERT_EQ(MP_UI_OptimizeSingleExpose(w, h, pw, ph, full.data(), nullptr, current, target, preview.data()), 0);
    // The start is 12000 / 65535 = 0.183, which is 0.217 from the target, so less than 0.022 may
    // remain.
    EXPECT_LT(std::fabs(luminance(preview, pw, ph) - target), std::fabs(current - target) * 0.1f);
    EXPECT_EQ(full[0], preview[0]);
}

TEST_F(ReExposeTest, NullImagesAndEmptySizesChangeNothing)
{
    Image full = ramp(16, 8), preview = ramp(8, 4);
    const Image keptFull = full, keptPreview = preview;
    struct Case {
        const char* what;
        int w, h, pw, ph;
        uint16_t* full;
        uint16_t* preview;
    };
    const Case cases[] = {
        {"full", 16, 8, 8, 4, nullptr, preview.data()},
        {"preview", 16, 8, 8, 4, full.data(), nullptr},
        {"width", 0, 8, 8, 4, full.data(), preview.data()},
        {"preview height", 16, 8, 8, -3, full.data(), preview.data()},
    };
    // An empty size is refused with -2 here, whereas MP_calcOptimizeReExposePicture returns 0 for
    // it.
    for (const Case& c : cases)
        EXPECT_EQ(MP_UI_OptimizeSingleExpose(c.w, c.h, c.pw, c.ph, c.full, c.full, 0.5f, 0.2f, c.preview), -2)
            << c.what;
    EXPECT_EQ(full, keptFull);
    EXPECT_EQ(preview, keptPreview);
}

} // namespace
