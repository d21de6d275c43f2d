// Deconvolution by kernel: the level table, the shaping of the PSF estimate, the
// two correction steps against a plain reference of their rule (every PSF cell,
// clipped to the image), the PSF picture of a horizontally blurred image, and the
// host run by name (uniform image, separate buffers, threads, cancel, memory).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/neighbourhood_fixture.h"
#include "engine/sharpen/MP_deconvolution.h"

namespace {

using namespace nbhtest;

constexpr const char* kKernel = "MP_calcPixelKernelSharpen";

int cell(int ky, int kx) { return (ky + 50) * 101 + kx + 50; }

TEST(KernelSharpenLevels, SizesOfTheSeries)
{
    struct Case {
        float s0, q;
        std::vector<int32_t> radii;
    };
    const Case cases[] = {
        {25.5f, 0.6f * 0.499f + 0.2f, {25, 12, 6, 3, 1}},                             // the defaults at full size
        {1.f, 0.4994f, {1}},                                                          // "Verwacklung" 0 in a preview
        {50.f, 0.2f, {50, 10, 2}},                                                    // "Feinheit" 0: few levels
        {50.f, 0.8f, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}},          // "Feinheit" 1: the most
        {1.3f, 0.8f, {1}},                                                            // below 1.4: only the first
        {400.f, 0.2f, {50, 10, 2}},                                                   // factors above 1: the window
        {std::nanf(""), std::nanf(""), {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_kernelSharpenLevels(c.s0, c.q), c.radii) << c.s0 << " " << c.q;
}

// One level's values over a test image, with maps and tables of its own.
struct Level {
    int W, H;
    Image src;
    std::vector<uint16_t> lum, structure;
    std::vector<float> acc = std::vector<float>(101 * 101, 0.f);
    std::vector<int32_t> table = std::vector<int32_t>(101 * 101), first = std::vector<int32_t>(101),
                         last = std::vector<int32_t>(101);
    MP_KernelSharpenValues v;
    MP_Params params;

    Level(int w, int h, const Image& image, const MP_Params& p)
        : W(w), H(h), src(image), lum(size_t(w) * h), structure(size_t(w) * h), params(p)
    {
        v.sizex = W;
        v.sizey = H;
        v.source = src.data();
        v.luminance_map = lum.data();
        v.structure_map = structure.data();
        v.psf_accumulator = acc.data();
        v.psf_table = table.data();
        v.psf_row_first = first.data();
        v.psf_row_last = last.data();
        run(MP_TaskPre2_calcPixelKernelSharpen, 0, H);
        run(MP_TaskPre3_calcPixelKernelSharpen, 0, H);
    }
    void run(MP_TaskFunc task, int from, int to)
    {
        TaskFuncParams t = MP_taskTemplate(&params, &v);
        t.yfrom = from;
        t.yto = to;
        task(t);
    }
    // The shaped PSF of an estimate given cell by cell (all others 0).
    void shape(int R, std::initializer_list<std::pair<std::pair<int, int>, float>> cells, float coverage = 0.001f)
    {
        std::fill(acc.begin(), acc.end(), 0.f);
        for (const auto& [at, value] : cells)
            acc[size_t(cell(at.first, at.second))] = value;
        v.radius = R;
        MP_kernelSharpenShapePSF(v, 3.f, coverage, table.data(), first.data(), last.data());
    }
    void damping(float e, float a, float eta)
    {
        v.correction_strength = e;
        v.artefact_damping = a;
        v.noise_reduction = eta;
        run(MP_TaskPre4_calcPixelKernelSharpen, 0, 65536);
    }
    Image step(bool full)
    {
        Image out(src.size(), 0);
        v.dest = out.data();
        run(full ? MP_Task_calcPixelKernelSharpen : MP_Task_calcPixelKernelSharpen_reduced, 0, H);
        return out;
    }
};

// The correction of pixel (x, y) by the rule, summing every cell of the window
// clipped to the image.
float3 referenceFactor(const Level& l, int x, int y, bool full, float3 c)
{
    const int R = l.v.radius;
    int64_t B = 0, P = 0;
    for (int ky = -R; ky <= R; ++ky)
        for (int kx = -R; kx <= R; ++kx) {
            const int yy = y + ky, xx = x + kx;
            if (yy < 0 || yy >= l.H || xx < 0 || xx >= l.W)
                continue;
            B += int64_t(l.table[size_t(cell(ky, kx))]) * l.lum[size_t(yy) * l.W + xx];
            P += l.table[size_t(cell(ky, kx))];
        }
    const int L0 = l.lum[size_t(y) * l.W + x];
    const float s = 1.f - l.v.noise_reduction +
                    sqrtf(float(l.structure[size_t(y) * l.W + x]) * (1.f / 65535.f)) * l.v.noise_reduction;
    float F = 1.f;
    if (P > 0)
        F = 1.f - s * l.v.correction_strength * (float(B) / (float(P) * float(full ? L0 : L0 + 1)) - 1.f);
    const float delta = full ? 0.299f * (c.x * F) + 0.587f * (c.y * F) + 0.114f * (c.z * F) - float(L0) / 65535.f
                             : float(L0) / 65535.f * (F - 1.f);
    float d = 1.f - std::fabs(delta);
    for (int k = 0; k < 4; ++k)
        d *= d; // the 16th power
    const float w = 1.f - l.v.artefact_damping + d * l.v.artefact_damping;
    const float k = 1.f + w * (F - 1.f);
    return float3{k, float(L0), F};
}

Image referenceStep(const Level& l, bool full)
{
    Image out(l.src.size());
    for (int y = 0; y < l.H; ++y)
        for (int x = 0; x < l.W; ++x) {
            const size_t at = (size_t(y) * l.W + x) * 3;
            const float3 c = MP_pixelToFloat(&l.src[at]);
            const float3 r = referenceFactor(l, x, y, full, c);
            for (int ch = 0; ch < 3; ++ch) {
                const float cv = ch == 0 ? c.x : (ch == 1 ? c.y : c.z);
                if (full)
                    out[at + ch] = r.y == 0.f ? 0 : MP_floatToSample(MP_clampUnit(cv * r.x));
                else
                    out[at + ch] = uint16_t(std::min(65535.f, float(l.src[at + ch]) * std::max(0.f, r.x)));
            }
        }
    return out;
}

class KernelSharpenTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        const float defaults[] = {0.5f, 0.f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
        for (int r = 0; r < 7; ++r)
            params.p[r][0] = defaults[r];
        setLayer(params, KernelSharpenRows::Layer, 0.f, 100.f);
    }
};

TEST_F(KernelSharpenTest, CentreOnlyPsfChangesNothingInTheFullStep)
{
    const int W = 23, H = 17;
    Level l(W, H, makeImage(W, H, 3, 0.05f), params);
    // A second cell at the smallest value normalises to 0: only the centre stays.
    l.shape(2, {{{0, 0}, 1.f}, {{1, 1}, 0.4f}});
    EXPECT_EQ(l.v.psf_total, 255);
    EXPECT_EQ(l.v.psf_first_row, 0);
    EXPECT_EQ(l.v.psf_last_row, 0);
    for (float a : {0.f, 0.75f, 1.f}) {
        l.damping(7.5f, a, 0.5f);
        EXPECT_EQ(l.step(true), roundTrip(l.src)) << a;
    }
}

TEST_F(KernelSharpenTest, StepsMatchTheRuleAcrossBordersAndInterior)
{
    const int W = 40, H = 31;
    Level l(W, H, makeImage(W, H, 7, 0.06f), params);
    // An irregular PSF with an empty row inside and rows of different extents.
    l.shape(3, {{{0, 0}, 1.f},
                {{0, 1}, 0.9f},
                {{0, -3}, 0.8f},
                {{-2, 2}, 0.85f},
                {{2, -1}, 0.7f},
                {{3, 3}, 0.2f},
                {{-3, -2}, 0.1f}},
            0.1f);
    EXPECT_GT(l.v.psf_total, 255);
    EXPECT_EQ(l.first[50 - 1], 50); // row -1 is empty
    EXPECT_LT(l.last[50 - 1], l.first[50 - 1]);
    struct Case {
        float e, a, eta;
    };
    for (const Case c : {Case{7.5f, 0.75f, 0.5f}, Case{3.f, 0.f, 0.f}, Case{15.f, 1.f, 1.f}}) {
        l.damping(c.e, c.a, c.eta);
        EXPECT_EQ(l.step(true), referenceStep(l, true)) << c.e << " " << c.a;
        EXPECT_EQ(l.step(false), referenceStep(l, false)) << c.e << " " << c.a;
    }
}

TEST_F(KernelSharpenTest, NoArtefactDampingGivesThePlainStep)
{
    const int W = 30, H = 22;
    Level l(W, H, makeImage(W, H, 12, 0.08f), params);
    l.shape(2, {{{0, 0}, 1.f}, {{0, 2}, 0.9f}, {{1, -1}, 0.6f}, {{2, 2}, 0.1f}}, 0.05f);
    l.damping(1.5f, 0.f, 0.f);
    const Image out = l.step(true);
    // a = 0: tau = 1, each channel is c F clamped (within the rounding of 1 + (F - 1)).
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t at = (size_t(y) * W + x) * 3;
            const float3 c = MP_pixelToFloat(&l.src[at]);
            const float F = referenceFactor(l, x, y, true, c).z;
            ASSERT_NEAR(out[at], MP_floatToSample(MP_clampUnit(c.x * F)), 1) << x << "," << y;
            ASSERT_NEAR(out[at + 2], MP_floatToSample(MP_clampUnit(c.z * F)), 1) << x << "," << y;
        }
    EXPECT_NE(out, roundTrip(l.src));
}

TEST_F(KernelSharpenTest, ReducedAndFullStepsAgreeOnTheInterior)
{
    const int W = 48, H = 36;
    Level l(W, H, makeImage(W, H, 5, 0.05f), params);
    l.shape(3, {{{0, 0}, 1.f}, {{0, 2}, 0.9f}, {{0, -2}, 0.9f}, {{1, 0}, 0.8f}, {{3, 3}, 0.05f}}, 0.05f);
    l.damping(2.f, 0.75f, 0.5f);
    const Image full = l.step(true), reduced = l.step(false);
    int changed = 0;
    // They differ by the reduced step's L + 1 and its 16-bit arithmetic: a few codes.
    for (int y = 3; y < H - 3; ++y)
        for (int x = 3; x < W - 3; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t at = (size_t(y) * W + x) * 3 + size_t(ch);
                ASSERT_NEAR(full[at], reduced[at], 2 + l.src[at] / 2000) << x << "," << y;
                changed += full[at] != roundTrip(l.src[at]);
            }
    EXPECT_GT(changed, 100);
}

TEST_F(KernelSharpenTest, ZeroLuminanceGivesZeroInTheFullStep)
{
    const int W = 12, H = 10;
    Image img = makeImage(W, H, 2, 0.03f);
    const size_t at = (size_t(4) * W + 5) * 3;
    img[at] = 0, img[at + 1] = 0, img[at + 2] = 3; // luminance map (1867 x 3) >> 14 = 0
    Level l(W, H, img, params);
    ASSERT_EQ(l.lum[size_t(4) * W + 5], 0);
    l.shape(1, {{{0, 0}, 1.f}, {{0, 1}, 0.8f}, {{1, 1}, 0.2f}}, 0.1f);
    l.damping(7.5f, 0.75f, 0.5f);
    const Image full = l.step(true), reduced = l.step(false);
    EXPECT_EQ(full[at + 2], 0);
    EXPECT_EQ(full, referenceStep(l, true));
    // L + 1 keeps the reduced ratio finite: the pixel follows the rule like any other.
    EXPECT_EQ(reduced, referenceStep(l, false));
}

TEST_F(KernelSharpenTest, HorizontalBlurGivesTheWidestPsfRowZero)
{
    const int W = 96, H = 72;
    // Seeded noise, blurred along the rows with a box of 9.
    const Image noise = enginetest::noisyImage(W, H, 31, 0.25f, [](int, int, int) { return 32768.f; });
    Image blurred(noise.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int k = -4; k <= 4; ++k)
                    sum += noise[(size_t(y) * W + std::clamp(x + k, 0, W - 1)) * 3 + ch];
                blurred[(size_t(y) * W + x) * 3 + ch] = uint16_t(sum / 9);
            }
    MP_Params p = params;
    p.p[KernelSharpenRows::Shake][0] = 0.1021f; // R = trunc(1 + 49 x 0.1021) = 6
    p.p[KernelSharpenRows::Quality][0] = 0.f;   // coverage 0.2
    std::vector<int32_t> picture(101 * 101, 7);
    Image in = blurred;
    const float mean = MP_calcPixelKernelSharpenPSFtobuffer(W, H, reinterpret_cast<float*>(in.data()), picture.data(), &p);
    EXPECT_EQ(in, blurred);
    EXPECT_GT(mean, 0.f);
    EXPECT_LE(mean, 1.f);
    int widest = -1, widestRow = 99, centre = 0;
    for (int ky = -50; ky <= 50; ++ky) {
        int lit = 0;
        for (int kx = -50; kx <= 50; ++kx) {
            const uint32_t px = uint32_t(picture[size_t(cell(ky, kx))]);
            ASSERT_EQ(px & 0xFF000000u, 0xFF000000u);
            ASSERT_EQ((px >> 8) & 0xFF, px & 0xFF); // grey
            if (std::abs(ky) > 6 || std::abs(kx) > 6) {
                ASSERT_EQ(px, 0xFF000000u) << ky << "," << kx; // outside the window: black
            }
            lit += (px & 0xFF) != 0;
        }
        if (lit > widest) {
            widest = lit;
            widestRow = ky;
        }
        if (ky == 0)
            centre = lit;
    }
    EXPECT_EQ(widestRow, 0);
    EXPECT_GE(centre, 9);
    EXPECT_EQ(uint32_t(picture[size_t(cell(0, 0))]), 0xFFFFFFFFu); // the centre is the brightest cell
    // Without a picture the mean is the same.
    EXPECT_FLOAT_EQ(MP_calcPixelKernelSharpenPSFtobuffer(W, H, reinterpret_cast<float*>(in.data()), nullptr, &p), mean);
}

TEST_F(KernelSharpenTest, RunsByNameOnANoisyImage)
{
    const int W = 64, H = 48;
    const Image src = makeImage(W, H, 9, 0.05f);
    // Several levels; the source stays untouched (the fixture checks it) and in place agrees.
    ProgressLog log;
    const Image out = expectThreadsAgree(kKernel, W, H, src, "defaults");
    EXPECT_NE(out, src);
    EXPECT_FLOAT_EQ(log.values().back(), 1.f);
    EXPECT_EQ(runInPlace(kKernel, W, H, src), out);
    // The heaviest setting: "Verwacklung" and "Feinheit" 1 (radii capped at a quarter side).
    params.p[KernelSharpenRows::Shake][0] = 1.f;
    params.p[KernelSharpenRows::Fineness][0] = 1.f;
    EXPECT_NE(expectThreadsAgree(kKernel, W, H, src, "heaviest"), src);
    // A blend mode and opacity go through the layer pass against the input.
    expectInPlaceAgrees(kKernel, KernelSharpenRows::Layer, W, H, src, {50.f}, true);
}

TEST_F(KernelSharpenTest, TinyImagesKeepTheirPixels)
{
    // Below 4 x 4 no shift has a sample point: every cell is alike, the PSF is empty.
    for (auto [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {3, 3}}) {
        const Image src = makeImage(w, h, 2, 0.1f);
        EXPECT_EQ(expectThreadsAgree(kKernel, w, h, src, w, "x", h), src);
    }
    // Just large enough for radius 1: it runs and agrees across thread counts.
    expectThreadsAgree(kKernel, 4, 5, makeImage(4, 5, 2, 0.1f), "4x5");
}

TEST_F(KernelSharpenTest, AdaptiveLuminanceTakesTheColourMap)
{
    const int W = 48, H = 40;
    const Image src = makeImage(W, H, 14, 0.05f);
    const Image plain = run(kKernel, W, H, src);
    MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_POWER2);
    const Image adaptive = expectThreadsAgree(kKernel, W, H, src, "adaptive");
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_NE(adaptive, src);
    EXPECT_NE(adaptive, plain); // the per-pixel weights change the luminance the steps compare
}

TEST_F(KernelSharpenTest, UniformImageIsUnchanged)
{
    const Image flat = flatImage(40, 30, 9000, 30000, 51000);
    EXPECT_EQ(run(kKernel, 40, 30, flat), flat);
    MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_POWER2);
    EXPECT_EQ(run(kKernel, 40, 30, flat), flat);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

TEST_F(KernelSharpenTest, GeometryCancelAndMemory)
{
    const int W = 32, H = 24;
    const MP_Params plain = params;
    expectMaskedOutGivesSource(kKernel, KernelSharpenRows::Geometry, W, H);
    params = plain;
    expectCancelLeavesDestination(kKernel);
    MP_UI_SetIsCalculatingCancelRequest(0);
    const Image src = makeImage(W, H, 4, 0.05f);
    for (int allowed : {0, 1, 2, 3, 4, 5}) {
        const Image before(src.size(), 9);
        int result = 0;
        MP_ClearBuffer();
        MP_failMemoryAfter(allowed);
        const Image out = run(kKernel, W, H, src, &result, &before);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << allowed;
        EXPECT_EQ(out, before) << allowed;
    }
}

} // namespace
