// Directional sharpen against a plain reference of its rule (segment, stride,
// panorama wrap, compression and masking), and its edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"
#include "engine/sharpen/MP_dirsharpen.h"

namespace {

using namespace nbhtest;

constexpr const char* kDir = "MP_calcPixelDirSharpen";

struct Line {
    float x1, y1, x2, y2;
};

// The rule at strength s, a flat masking curve m, blend mode 0 at 100 %, scale psi.
Image reference(const Image& img, int w, int h, Line ln, float s, float mcurve, bool pano, float psi)
{
    // The line's ends in pixels are products first, as the host forms them.
    const float X1 = ln.x1 * float(w), X2 = ln.x2 * float(w), Y1 = ln.y1 * float(h), Y2 = ln.y2 * float(h);
    const float ddx = X2 - X1, ddy = Y2 - Y1;
    const float Dx = 0.25f * ddx, Dy = 0.25f * ddy;
    const int l = int(std::sqrt(Dx * Dx + Dy * Dy));
    const int sigma = std::max(1, int(powf(float(std::max(l - 1000, 0)), 0.125f)));
    const int n = std::max(1, std::min(int(psi * 500.f), l));
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long sum[3] = {0, 0, 0};
            for (int j = 0; j * sigma < n; ++j) {
                const float px = (float(x) + -(0.125f * ddx)) + float(j) * (float(sigma) * Dx / float(n));
                const float py = (float(y) + -(0.125f * ddy)) + float(j) * (float(sigma) * Dy / float(n));
                int col = int(px), row = std::clamp(int(py), 0, h - 1);
                if (pano)
                    col = col < 0 ? col + w : (col >= w ? col - w : col);
                col = std::clamp(col, 0, w - 1);
                for (int c = 0; c < 3; ++c)
                    sum[c] += img[(size_t(row) * w + col) * 3 + c];
            }
            const size_t at = (size_t(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float cv = img[at + c] * MP_SAMPLE_SCALE;
                const float m = float(sum[c]) * (float(sigma) / float(n)) * MP_SAMPLE_SCALE;
                const float comp = powf(float(std::min(65535, int(std::fabs(m - cv) * 65535.f))) / 65535.f, 0.65f);
                const float u = m >= cv ? cv - comp : cv + comp;
                const float e = cv * (1.f - mcurve) + (u * s + cv * (1.f - s)) * mcurve;
                out[at + c] = MP_floatToSample(MP_clampUnit(e));
            }
        }
    return out;
}

class DirSharpenTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.previewscalingfactor = 1.f;
        set(0.5f, {0.4f, 0.55f, 0.6f, 0.45f});
        setFlatCurve(params, DirSharpenRows::Mask, 1.f);
        setLayer(params, DirSharpenRows::Layer, 0.f, 100.f);
    }
    void set(float s, Line ln)
    {
        params.p[DirSharpenRows::Strength][0] = s;
        float* r = params.p[DirSharpenRows::Direction];
        r[0] = ln.x1, r[1] = ln.y1, r[2] = ln.x2, r[3] = ln.y2;
    }
};

struct RefCase {
    const char* what;
    Line line;
    float strength, curve;
    int pano;
};
class DirSharpenRefTest : public DirSharpenTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(DirSharpenRefTest, MatchesTheRule)
{
    const RefCase& c = GetParam();
    const int W = 31, H = 19;
    const Image src = makeImage(W, H, 7, 0.05f);
    set(c.strength, c.line);
    setFlatCurve(params, DirSharpenRows::Mask, c.curve);
    MP_UI_SetPanoramaMode(c.pano);
    const Image out = expectThreadsAgree(kDir, W, H, src, c.what);
    EXPECT_EQ(out, reference(src, W, H, c.line, c.strength, c.curve, c.pano != 0, 1.f)) << c.what;
    EXPECT_EQ(runInPlace(kDir, W, H, src), out) << c.what;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DirSharpenRefTest,
    ::testing::Values(RefCase{"default line", {0.4f, 0.55f, 0.6f, 0.45f}, 0.5f, 1.f, 0},
                      RefCase{"default line, half curve", {0.4f, 0.55f, 0.6f, 0.45f}, 1.f, 0.5f, 0},
                      RefCase{"long horizontal, panorama", {0.f, 0.5f, 1.f, 0.5f}, 0.7f, 1.f, 1},
                      RefCase{"long horizontal, clamped", {0.f, 0.5f, 1.f, 0.5f}, 0.7f, 1.f, 0},
                      RefCase{"beyond the image: stride above 1", {-150.f, -100.f, 150.f, 120.f}, 0.6f, 1.f, 0}));

TEST_F(DirSharpenTest, NeutralSettingsLeaveTheImage)
{
    const Image src = makeImage(17, 13, 3, 0.05f);
    // A line of length 0: the sample is the pixel itself (at strength 0.5 the
    // mix u s + c (1 - s) of u = c is exact in single precision).
    set(0.5f, {0.3f, 0.3f, 0.3f, 0.3f});
    EXPECT_EQ(run(kDir, 17, 13, src), roundTrip(src));
    set(0.f, {0.1f, 0.2f, 0.9f, 0.7f}); // strength 0
    EXPECT_EQ(run(kDir, 17, 13, src), roundTrip(src));
    // A pixel equal to its segment mean: a flat image.
    set(0.5f, {0.1f, 0.2f, 0.9f, 0.7f});
    const Image flat = flatImage(17, 13, 12000, 33000, 50000);
    EXPECT_EQ(run(kDir, 17, 13, flat), roundTrip(flat));
}

TEST_F(DirSharpenTest, PanoramaSamplesFromTheOppositeSide)
{
    const int W = 24, H = 6;
    // Dark left half, bright right half: a horizontal segment at the left edge
    // reaches the bright right edge only when it wraps.
    const Image src = enginetest::noisyImage(W, H, 1, 0.f, [](int x, int, int) { return x < 12 ? 8000.f : 50000.f; });
    set(1.f, {0.f, 0.5f, 1.f, 0.5f});
    const Image clamped = run(kDir, W, H, src);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = run(kDir, W, H, src);
    EXPECT_NE(wrapped[0], clamped[0]);
    EXPECT_LT(wrapped[0], clamped[0]); // pushed away from a brighter mean
}

TEST_F(DirSharpenTest, SwappingTheEndsShiftsTheSegmentByOneStep)
{
    const MP_DirSegment a = MP_dirSharpenSegment(8.f, 3.f, 24.f, 11.f, 1.f);
    const MP_DirSegment b = MP_dirSharpenSegment(24.f, 11.f, 8.f, 3.f, 1.f);
    ASSERT_EQ(a.count, b.count);
    ASSERT_EQ(a.count, 4); // |D| = |(4, 2)| truncates to 4 samples
    // Swapped sample j sits where the original sample count - j would be.
    for (int j = 0; j < a.count; ++j) {
        EXPECT_FLOAT_EQ(b.startx + float(j) * b.stepx, a.startx + float(a.count - j) * a.stepx) << j;
        EXPECT_FLOAT_EQ(b.starty + float(j) * b.stepy, a.starty + float(a.count - j) * a.stepy) << j;
    }
}

} // namespace
