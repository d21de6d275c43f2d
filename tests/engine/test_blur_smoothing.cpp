// The smoothing and glow kernels: the edge-preserving and per-channel smoothing,
// the colour smoothing, the image bloom and the intensive glow. The shared
// behaviour of the walker's members (split = plain worker, panorama, threads,
// cancel, failed buffers, geometry) runs over them in the range-weighted tests;
// these are their own values: the tables of a run, the split worker against a
// plainly written formula, a walk without a tap, and the glow's edge values.
#include "test_rangeweighted_fixture.h"

#include "engine/MP_display.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/denoise/MP_rangeweighted.h"

using namespace rwtest;

namespace {

constexpr float kNorm = MP_SAMPLE_SCALE;

struct Smoothing : ::testing::Test {
    enginetest::KeepRunSettings keep;
    void SetUp() override { initEngine(4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

int maxDiff(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

MP_KernelHostFunc hostOf(const std::string& name)
{
    for (int i = 0; i < MP_kernelCount(); ++i)
        if (name == MP_kernelName(i))
            return MP_kernelHost(i);
    ADD_FAILURE() << name;
    return nullptr;
}

float lookupAt(const float* table, int i) { return table[i]; }

// ---- Tables of a run -------------------------------------------------------------

TEST_F(Smoothing, RangePassTablesAndSpatialScale)
{
    const int w = 9, h = 7;
    const Member& m = member("MP_calcPixelImageSmooth");
    auto p = makeParams(m, w, h);
    p->p[0][0] = 0.f;  // radius 0: r 1, scale 32767.5
    p->p[1][0] = 0.25f; // e = 2 (0.999 x 0.25 + 0.001)
    run(m, makeImage(w, h, 3), w, h, *p);
    const float e = 2.f * (0.999f * 0.25f + 0.001f);
    struct Case {
        const char* what;
        const float* table;
        int index;
        float expect;
    };
    const Case cases[] = {
        {"range weight of difference 0", MP_temp4_table, 65536, 20.f},
        {"range weight of 65535", MP_temp4_table, 131071, 1.f / 1.05f},
        {"one level darker reads difference 0", MP_temp4_table, 65535, 20.f},
        {"range weight of 1000 darker", MP_temp4_table, 65535 - 999, 1.f / (999.f * kNorm + 0.05f)},
        {"sharpness of 0", MP_temp_table, 65536, 0.f},
        {"sharpness of 1000", MP_temp_table, 65536 + 1000, std::pow(1000.f * kNorm, e)},
        {"sharpness of 1000 darker", MP_temp_table, 65535 - 1000, std::pow(1000.f * kNorm, e)},
        {"sharpness of 65535", MP_temp_table, 131071, std::pow(65535.f * kNorm, e)},
        {"masking curve at 1", MP_temp2_table, 30000, 1.f},
        {"spatial weight of the centre", localexp, 500 * MP_LOCALEXP_SIZE + 500, MP_exp_table[0]},
        {"spatial weight of (1, 1) at scale 32767.5", localexp, 501 * MP_LOCALEXP_SIZE + 501, MP_exp_table[65535]},
        {"spatial weight of (0, 1)", localexp, 500 * MP_LOCALEXP_SIZE + 501, MP_exp_table[32767]},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lookupAt(c.table, c.index), c.expect) << c.what;
}

// ---- The split worker against the formula ------------------------------------------

// The reduced result of the edge-preserving or channel smoothing, written plainly
// from the tables the run left behind (clipped window, step 1).
Image referenceSmooth(bool channel, const Image& img, int w, int h, const MP_Params& p, int K, float3 a)
{
    const int wr = int(16384.f * p.lumr), wg = int(16384.f * p.lumg), wb = int(16384.f * p.lumb);
    std::vector<int> lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = std::min(65535, (img[i * 3] * wr + img[i * 3 + 1] * wg + img[i * 3 + 2] * wb) >> 14);
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int L0 = lum[size_t(y) * w + x];
            float W = 0.f, S = 0.f, C[3] = {0.f, 0.f, 0.f};
            for (int ky = std::max(-K, -y); ky <= std::min(K, h - 1 - y); ++ky) {
                const int hw = MP_windowRowHalfWidth(&p, ky);
                for (int kx = std::max(-hw, -x); kx <= std::min(hw, w - 1 - x); ++kx) {
                    const size_t at = size_t(y + ky) * w + (x + kx);
                    const int j = 65536 - L0 + lum[at];
                    const float wt = localexp[(ky + 500) * MP_LOCALEXP_SIZE + kx + 500] * MP_temp4_table[j];
                    W += wt;
                    if (!channel)
                        S += wt * MP_temp_table[j];
                    for (int c = 0; c < 3; ++c)
                        C[c] += float(img[at * 3 + c]) * wt;
                }
            }
            const size_t at = (size_t(y) * w + x) * 3;
            const float g = S / W, k = MP_temp2_table[L0];
            const float f = 1.f - k + g * k, hh = 1.f / W * (1.f - g) * k;
            const float s[3] = {a.x, a.y, a.z};
            for (int c = 0; c < 3; ++c) {
                const float v = channel ? float(img[at + c]) * (1.f - s[c]) + C[c] / W * s[c]
                                        : float(img[at + c]) * f + C[c] * hh;
                out[at + c] = uint16_t(std::min(65535.f, v));
            }
        }
    return out;
}

TEST_F(Smoothing, SplitWorkerFollowsThePlainFormula)
{
    const int w = 37, h = 23;
    const Image img = makeImage(w, h, 12, 0.05f);
    struct Case {
        const char* name;
        bool channel;
        float sharpness;
        float3 strengths;
    };
    const Case cases[] = {
        {"MP_calcPixelImageSmooth", false, 0.25f, {}},
        {"MP_calcPixelImageSmooth", false, 1.f, {}},
        {"MP_calcPixelChannelSmooth", true, 0.f, {0.f, 1.f, 0.3f}},
    };
    for (const Case& c : cases) {
        const Member& m = member(c.name);
        auto p = makeParams(m, w, h);
        p->p[0][0] = 0.01f; // r 5, step 1
        if (c.channel) {
            p->p[1][0] = c.strengths.x;
            p->p[2][0] = c.strengths.y;
            p->p[3][0] = c.strengths.z;
        } else {
            p->p[1][0] = c.sharpness;
            enginetest::setCurveKnots(*p, m.curveRow, {0.f, 0.2f, 0.5f, 1.f, 1.f, 0.6f}); // varies with luminance
        }
        const Image out = run(m, img, w, h, *p);
        ASSERT_EQ(firstDifference(out, referenceSmooth(c.channel, img, w, h, *p, 5, c.strengths)), -1) << c.name;
        EXPECT_GT(maxDiff(out, img), 200) << c.name << " changed too little to test anything";
    }
}

// Channel strength 0 leaves its channel exactly; strength 1 takes the window mean.
TEST_F(Smoothing, ChannelStrengthsPickTheChannels)
{
    const int w = 30, h = 20;
    const Image img = makeImage(w, h, 5, 0.05f);
    const Member& m = member("MP_calcPixelChannelSmooth");
    auto p = makeParams(m, w, h);
    p->p[1][0] = 0.f;
    p->p[2][0] = 1.f;
    p->p[3][0] = 0.f;
    const Image out = run(m, img, w, h, *p);
    int changedGreen = 0;
    for (size_t i = 0; i < img.size(); i += 3) {
        ASSERT_EQ(out[i], img[i]);
        ASSERT_EQ(out[i + 2], img[i + 2]);
        changedGreen += out[i + 1] != img[i + 1];
    }
    EXPECT_GT(changedGreen, int(img.size() / 6));
}

// ---- A walk without a tap ------------------------------------------------------------

// A one-pixel-wide image walked in steps of 2 with odd row half-widths meets no
// tap: the pixel keeps its source colour (the split worker exactly, the full
// worker through the float view), never a division by a zero weight sum.
TEST_F(Smoothing, WalkWithoutTapKeepsTheSource)
{
    const int w = 1, h = 6;
    const Image img = makeImage(w, h, 9);
    for (const char* name : {"MP_calcPixelImageSmooth", "MP_calcPixelChannelSmooth", "MP_calcPixelColorSmooth",
                             "MP_calcPixelImageBloom", "MP_calcPixelSkySmooth"}) {
        const Member& m = member(name);
        for (bool full : {false, true}) {
            auto p = makeParams(m, w, h);
            p->p[0][0] = 0.02f;                // r 10
            p->cpu_loopstep_mulitplier = 5.f; // step 1 + 10 / 5 = 3
            p->p[m.layerRow][1] = full ? 50.f : 100.f;
            for (int16_t& hw : p->lx)
                hw = 1;
            p->lx_max = 1;
            Image in = img, out = img;
            const int r = hostOf(name)(w, h, reinterpret_cast<float*>(in.data()),
                                                               reinterpret_cast<float*>(out.data()), 6, 6, p.get());
            ASSERT_EQ(r, 0) << name;
            EXPECT_EQ(firstDifference(out, full ? floatView(img) : img), -1) << name << " full " << full;
        }
    }
}

// The widest row of a radius-500 kernel reaches 501 columns to each side (its even
// half-width 500 is raised to an odd one), one past localexp: on a black row with a
// white first column, the pixel 501 columns away takes it in and the next one does not.
TEST_F(Smoothing, TheWidestRowOfARadius500KernelReachesColumn501)
{
    const int w = 1004, h = 1;
    Image img(size_t(w) * 3, 0);
    for (int c = 0; c < 3; ++c)
        img[size_t(c)] = 65535;
    const Member& m = member("MP_calcPixelImageSmooth");
    auto p = makeParams(m, w, h);
    p->p[0][0] = 1.f;                   // r 500
    p->p[1][0] = 0.f;                   // sharpness exponent 0.002: the mean is taken almost whole
    p->cpu_loopstep_mulitplier = 1e6f; // step 1
    MP_UI_SetCalculationQuality(1.f);
    const Image out = run(m, img, w, h, *p);
    ASSERT_EQ(p->lx[500], 501);
    EXPECT_GT(out[501 * 3], 0) << "the column 501 to the left is walked";
    EXPECT_EQ(out[502 * 3], 0) << "no column beyond 501";
}

// ---- Pixel sizes -----------------------------------------------------------------------

TEST_F(Smoothing, PixelsOtherThanSixBytesAreRefused)
{
    const int w = 8, h = 5;
    const Image img = makeImage(w, h, 2);
    for (const char* name : {"MP_calcPixelImageSmooth", "MP_calcPixelChannelSmooth", "MP_calcPixelColorSmooth",
                             "MP_calcPixelImageBloom"}) {
        const Member& m = member(name);
        for (uint32_t bytes : {8u, 4u}) {
            auto p = makeParams(m, w, h);
            completeParams(m, *p);
            Image in = img, out(img.size(), 777);
            EXPECT_EQ(hostOf(name)(w, h, reinterpret_cast<float*>(in.data()),
                                                          reinterpret_cast<float*>(out.data()), bytes, bytes, p.get()),
                      -1)
                << name << " " << bytes;
            EXPECT_EQ(out, Image(img.size(), 777)) << name;
        }
    }
}

// ---- Image bloom ------------------------------------------------------------------------

// On a flat grey image every window averages to the pixel: the glow follows the
// formula with the colour of 7000 K (the temperature default 0.387097).
TEST_F(Smoothing, BloomOnAFlatImageFollowsTheFormula)
{
    const int w = 20, h = 12;
    const Member& m = member("MP_calcPixelImageBloom");
    struct Case {
        float strength;
        uint16_t grey;
    };
    for (const Case c : {Case{0.f, 30000}, Case{1.f, 30000}, Case{0.6f, 8000}, Case{1.f, 60000}}) {
        const Image img = flatImage(w, h, c.grey, c.grey, c.grey);
        auto p = makeParams(m, w, h);
        p->p[1][0] = c.strength;
        p->p[2][0] = 0.387097f;
        const Image out = run(m, img, w, h, *p);
        float t[3];
        MP_UI_GetRGBFromTemperatur(&t[0], &t[1], &t[2], 7000.f);
        const int wsum = int(16384.f * p->lumr) + int(16384.f * p->lumg) + int(16384.f * p->lumb);
        const int L = (int(c.grey) * wsum) >> 14;
        const double a = double(L) / 65535.0, x = double(c.grey) / 65535.0, sq = std::sqrt(a), mm = c.strength * 0.5;
        const double k = (t[0] + t[1] + t[2]) * 0.33333 + 1.0;
        for (int ch = 0; ch < 3; ++ch) {
            const double g = (x * a / (a + 0.001) * sq + (1.0 - sq) * a) * (k - t[ch]);
            const double v = std::min(1.0, x * (1.0 - mm) + 1.7 * g * g * mm);
            EXPECT_NEAR(out[ch], 65535.0 * v, 2.0) << "strength " << c.strength << " grey " << c.grey << " ch " << ch;
        }
        if (c.strength == 0.f) {
            EXPECT_LE(maxDiff(out, img), 1);
        }
    }
}

// ---- Intensive glow ---------------------------------------------------------------------

Image runGlow(const Image& src, Image dst, int w, int h, float smoothing, float glow, float curve = 1.f)
{
    auto p = std::make_unique<MP_Params>();
    enginetest::clearParams(*p);
    p->p[0][0] = smoothing;
    p->p[1][0] = glow;
    setCurve(*p, 2, curve);
    p->p[3][1] = 100.f;
    Image in = src;
    const bool inPlace = dst.empty();
    if (inPlace)
        dst = src;
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelSoftRGBContrast", uint32_t(w), uint32_t(h),
                                  reinterpret_cast<float*>(inPlace ? dst.data() : in.data()),
                                  reinterpret_cast<float*>(dst.data()), 6, 6, p.get(), 0, 0.f, 1.f),
              0);
    return dst;
}

// A white channel glows to A / 1.001 + 1 - A whatever its blur; black stays 0;
// "Leuchten" 0 leaves the image.
TEST_F(Smoothing, GlowOfWhiteAndBlackChannels)
{
    const int w = 16, h = 10;
    const Image img = flatImage(w, h, 65535, 0, 30000);
    struct Case {
        float glow;
        float A;
    };
    for (const Case c : {Case{0.f, 0.f}, Case{0.25f, 0.5f}, Case{0.5f, 1.f}, Case{1.f, 2.f}}) {
        const Image out = runGlow(img, {}, w, h, 0.f, c.glow);
        const float white = std::min(1.f, c.A / 1.001f + 1.f - c.A);
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_NEAR(out[i], 65535.f * white, 1.f) << "glow " << c.glow;
            ASSERT_EQ(out[i + 1], 0) << "glow " << c.glow;
        }
        if (c.glow == 0.f) {
            EXPECT_LE(maxDiff(out, img), 1);
        }
    }
}

// The masking curve at 0 keeps every pixel (through the float view).
TEST_F(Smoothing, GlowMaskedOutKeepsTheImage)
{
    const int w = 24, h = 18;
    const Image img = makeImage(w, h, 21);
    EXPECT_EQ(firstDifference(runGlow(img, {}, w, h, 0.5f, 1.f, 0.f), floatView(img)), -1);
    EXPECT_GT(maxDiff(runGlow(img, {}, w, h, 0.5f, 1.f, 1.f), img), 500);
}

// With separate buffers the glow starts from the source, not from whatever the
// destination held.
TEST_F(Smoothing, GlowReadsTheSourceIntoASeparateDestination)
{
    const int w = 31, h = 19;
    const Image img = makeImage(w, h, 6);
    const Image inPlace = runGlow(img, {}, w, h, 0.7f, 0.6f);
    const Image twoBuffers = runGlow(img, Image(img.size(), 4660), w, h, 0.7f, 0.6f);
    EXPECT_EQ(firstDifference(twoBuffers, inPlace), -1);
    EXPECT_NE(firstDifference(inPlace, img), -1);
}

TEST_F(Smoothing, GlowOnOneAndEightThreadsAndInPanorama)
{
    const int w = 45, h = 33;
    const Image img = makeImage(w, h, 7);
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        MP_UI_SetIdealThreadCount(1);
        const Image one = runGlow(img, {}, w, h, 1.f, 0.8f);
        MP_UI_SetIdealThreadCount(8);
        const Image eight = runGlow(img, {}, w, h, 1.f, 0.8f);
        EXPECT_EQ(firstDifference(one, eight), -1) << "panorama " << pano;
    }
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetIdealThreadCount(4);
}

} // namespace
