// "Schärfen" and SubSharpen against a plain reference of their per-pixel rule,
// and the edge cases of the rule: neutral settings, the selective area, a black
// luminance beside a brighter one, panorama wrap, the band split and the cut at
// full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"

namespace {

using namespace nbhtest;

// Runs two sharpening passes on small synthetic images and demands bit-exact agreement with slow
// per-pixel models. lumOf gives an integer luminance, extremes finds its lowest and highest value
// in the 3x3 neighbourhood, and the two reference functions turn these numbers into one factor for
// the pixel's three channels. The fixture sets strength 0.5, a masking curve of 1 and opacity 100
// before a test body starts, and the body overrides what it needs before it calls run.
constexpr const char* kSharpen = "MP_calcPixelSharpen";
constexpr const char* kSub = "MP_calcPixelSubSharpen";

// The truncated weights 4898, 9617 and 1867 add up to 16382, not 16384, so grey comes out slightly
// darker: 30000 gives 29996 and grey 1 gives 16382 >> 14 = 0. The black-luminance tests rest on
// that last case.
int lumOf(const uint16_t* px)
{
    return (px[0] * int(16384.f * 0.299f) + px[1] * int(16384.f * 0.587f) + px[2] * int(16384.f * 0.114f)) >> 14;
}

// Extremes of the nine luminances around (x, y): edge rows repeat, columns repeat or wrap.
void extremes(const Image& img, int w, int h, int x, int y, bool pano, int& lo, int& hi)
{
    // Both start outside the luminance range so that the first sample replaces them. The centre is
    // one of the nine, hence lo <= its luminance <= hi.
    lo = 65536;
    hi = -1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::clamp(y + dy, 0, h - 1);
            int xx = x + dx;
            // Adding w before the modulo keeps column -1 positive: with w = 21 it becomes 20 in
            // panorama mode and 0 otherwise.
            xx = pano ? (xx + w) % w : std::clamp(xx, 0, w - 1);
            const int l = lumOf(&img[(size_t(yy) * w + xx) * 3]);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
}

// The reduced worker of "Schärfen" at strength s with a flat masking curve m.
Image sharpenReference(const Image& img, int w, int h, float s, float m, bool pano)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * w + x) * 3;
            int P, O;
            extremes(img, w, h, x, y, pano, P, O);
            const int A = lumOf(&img[at]);
            float f = 1.f;
            // The quotient further down divides by A, so this case is settled first, whatever s
            // and m are.
            if (O > P && A == 0) {
                out[at] = out[at + 1] = out[at + 2] = 0;
                continue;
            }
            if (O > P) {
                // The effect grows with the local spread and is complete from 65535 / 20, about
                // 3277, upwards.
                const float q = std::min(1.f, float(O - P) * (20.f / 65535.f));
                // With P = 10000 and O = 20000, A = 20000 gives v = 15000 / 11526 = 1.30 and A =
                // 10000 gives 5000 / 5763 = 0.87: the brighter side is lifted, the darker side
                // lowered.
                const float v = float(A - P / 2) / (float(O / 2 + 32768 - P / 2) * float(A) / 65535.f);
                f = (1.f - s) + s * (q * v + (1.f - q));
            }
            for (int c = 0; c < 3; ++c) {
                const float cv = img[at + c] * MP_SAMPLE_SCALE;
                // The results are compared with EXPECT_EQ, so regrouping these float terms can
                // shift a sample by one step and fail the tests.
                const float e = cv * (1.f - m) + cv * f * m;
                out[at + c] = MP_floatToSample(MP_clampUnit(e));
            }
        }
    return out;
}

// SubSharpen at strength s and weight q (no selective area).
Image subReference(const Image& img, int w, int h, float s, float q)
{
    Image out(img.size());
    const int Q = int(q * 16384.f);
    // Scales a 14-bit weighted 16-bit luminance to 0 ... 0.5. L therefore stays in the lower half
    // and H, with its added 0.5, in the upper one, and H - L is at least about 0.5.
    const float k = 1.f / (2.f * 16384.f * 65535.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * w + x) * 3;
            int lo, hi;
            extremes(img, w, h, x, y, false, lo, hi);
            const int a = lumOf(&img[at]);
            const float L = float((16384 - Q) * a + Q * lo) * k;
            const float H = float((16384 - Q) * a + Q * hi) * k + 0.5f;
            const float an = float(a) / 65535.f;
            // On a flat area this is an / (an + 0.001) at s = 1, a little below 1; the 0.001 also
            // keeps black from dividing by zero.
            const float f = (1.f - s) + s * (an - L) / ((H - L) * (an + 0.001f));
            for (int c = 0; c < 3; ++c)
                out[at + c] = uint16_t(int(std::min(65535.f, float(img[at + c]) * f)));
        }
    return out;
}

class SharpenTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        setSharpen(0.5f, 1.f);
    }
    // The flat curve plays the part of m in sharpenReference, which has no opacity of its own and
    // so needs the 100 set here.
    void setSharpen(float s, float curve)
    {
        params.p[SharpenRows::Strength][0] = s;
        setFlatCurve(params, SharpenRows::Mask, curve);
        setLayer(params, SharpenRows::Layer, 0.f, 100.f);
    }
};

struct NeutralCase {
    const char* what;
    float strength, curve;
    bool flat;
};
class SharpenNeutralTest : public SharpenTest, public ::testing::WithParamInterface<NeutralCase> {};

// Each case removes the effect by another route: s = 0 makes the factor 1, equal extremes leave it
// at 1, and m = 0 drops the sharpened share.
TEST_P(SharpenNeutralTest, LeavesThePixelUnchanged)
{
    const NeutralCase& c = GetParam();
    setSharpen(c.strength, c.curve);
    const Image src = c.flat ? flatImage(19, 13, 20000, 30000, 40000) : makeImage(19, 13, 3);
    EXPECT_EQ(run(kSharpen, 19, 13, src), roundTrip(src)) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Cases, SharpenNeutralTest,
                         ::testing::Values(NeutralCase{"strength 0", 0.f, 1.f, false},
                                           NeutralCase{"flat neighbourhood", 1.f, 1.f, true},
                                           NeutralCase{"masking curve 0", 1.f, 0.f, false}));

TEST_F(SharpenTest, MatchesTheReferenceWithAndWithoutPanorama)
{
    const int W = 21, H = 15;
    Image src = makeImage(W, H, 4, 0.05f);
    for (int y = 0; y < H; ++y) // a bright last column beside a dark first one
        std::fill_n(&src[(size_t(y) * W + W - 1) * 3], 3, uint16_t(60000));
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        const Image out = expectThreadsAgree(kSharpen, W, H, src, "pano", pano);
        EXPECT_EQ(out, sharpenReference(src, W, H, 0.5f, 1.f, pano != 0)) << "pano " << pano;
    }
    // The loop ends in panorama mode, so the clamped run has to switch it off first.
    MP_UI_SetPanoramaMode(0);
    const Image clamp = run(kSharpen, W, H, src);
    MP_UI_SetPanoramaMode(1);
    EXPECT_NE(run(kSharpen, W, H, src), clamp) << "the first column must see the last one";
}

TEST_F(SharpenTest, GeometryOpacityZeroKeepsTheSource)
{
    // The selective area must win over the black rule, which would turn the pixel set to 1 below
    // into 0.
    maskEverything(params, SharpenRows::Geometry);
    Image src = makeImage(17, 11, 6, 0.05f);
    std::fill_n(&src[(5 * 17 + 5) * 3], 3, uint16_t(1)); // even the black-luminance case
    EXPECT_EQ(run(kSharpen, 17, 11, src), roundTrip(src));
}

TEST_F(SharpenTest, BlackLuminanceBesideABrighterPixelIsWrittenAsZero)
{
    Image src = flatImage(9, 9, 30000, 30000, 30000);
    std::fill_n(&src[(4 * 9 + 4) * 3], 3, uint16_t(1)); // luminance map value 0, colour not 0
    for (float opacity : {100.f, 50.f}) { // reduced and full worker
        setLayer(params, SharpenRows::Layer, 0.f, opacity);
        const Image out = run(kSharpen, 9, 9, src);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[(4 * 9 + 4) * 3 + c], 0) << opacity;
    }
}

TEST_F(SharpenTest, OneTaskOf385RowsRunsSixBandsToTheLastRow)
{
    const int W = 5, H = 385;
    EXPECT_EQ(MP_bandCount(H, 1), 6);
    MP_UI_SetIdealThreadCount(1);
    const Image src = makeImage(W, H, 8, 0.05f);
    // A row that no band writes keeps the 7 and stands out against the reference.
    const Image init(src.size(), 7);
    const Image out = run(kSharpen, W, H, src, nullptr, &init);
    EXPECT_EQ(out, sharpenReference(src, W, H, 0.5f, 1.f, false));
}

TEST_F(SharpenTest, SubSharpenAtStrengthZeroLeavesTheImage)
{
    params.p[0][0] = 0.f;
    params.p[1][0] = 0.7f;
    const Image src = makeImage(19, 13, 9, 0.05f);
    EXPECT_EQ(run(kSub, 19, 13, src), src);
}

TEST_F(SharpenTest, SubSharpenMatchesTheReferenceAndCutsAtFullScale)
{
    const int W = 23, H = 17;
    params.p[0][0] = 1.f;
    params.p[1][0] = 0.8f;
    // Without noise a bright sample beside a dark column gets a factor of about 1.034 and ends
    // near 62060, so it takes the noise to reach the cut at 65535 that is looked for below.
    const Image src = enginetest::noisyImage(W, H, 10, 0.1f, [](int x, int, int) { return x % 4 ? 60000.f : 9000.f; });
    const Image out = expectThreadsAgree(kSub, W, H, src);
    EXPECT_EQ(out, subReference(src, W, H, 1.f, 0.8f));
    EXPECT_NE(std::find(out.begin(), out.end(), uint16_t(65535)), out.end());
    // A pass that read neighbours it had already overwritten would differ here.
    EXPECT_EQ(runInPlace(kSub, W, H, src), out);
}

} // namespace
