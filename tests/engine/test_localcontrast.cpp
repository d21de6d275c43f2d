// Local contrast and masked local contrast: the whole run against a plain
// reference (pre-smoothing, luminance map, detail mask, window walk on the
// sampling grid, both worker forms, overlay), strength and radius cases,
// independence from what an earlier kernel left in the spatial table, blend,
// mask, buffers, threads and cancel.
#include <algorithm>
#include <cmath>

#include "detailmask_reference.h"
#include "engine/MP_blend.h"
#include "engine/MP_host.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/MP_weightmap.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

// One over 65535: takes a 16-bit sample to 0..1 for the float form of the worker.
constexpr float kInv = 1.52590219e-05f;

// Picks the kernel and the rows of the parameter table it reads. The masked kernel takes its mask
// settings from rows 2 to 6, which is why its curve and layer rows sit higher than those of the
// plain one.
struct Variant {
    const char* name;
    bool masked;
    int spline, layer, geometry;
};
const Variant kLC{"MP_calcPixelLocalContrast", false, 2, 3, 4};
const Variant kMask{"MP_calcPixelMaskLocalContrast", true, 7, 8, 9};

// Computes the expected picture pixel by pixel. Luminance, window mean and mask come from a
// pre-smoothed copy, while the colours being changed come from src. Tests compare the result bit
// for bit, so the order of float operations and the truncating casts here are part of the
// expectation.
Image reference(const Image& src, int W, int H, const MP_Params& p0, const Variant& var)
{
    MP_Params p = p0;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    // The strength slider is neutral at 0.25. Above that it follows a power curve: 0.5 gives 1.5 *
    // (1/3)^0.75 = 0.658, so s = 3.29, and 1 gives s = 7.5. Below it stays linear, since powf of a
    // negative base would be NaN: 0 gives s = -1.25.
    float sigma = p.p[1][0] - 0.25f;
    if (sigma > 0.f)
        sigma = 1.5f * powf(sigma / 0.75f, 0.75f);
    const float s = 5.f * sigma;
    const int r0 = int(500.f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    // The sampling step grows with the radius, and both limits to 1 matter: one prevents a
    // division by zero, the other a loop that never advances.
    const int step = std::max(1, p.loopstep + r0 / std::max(1, int(p.cpu_loopstep_mulitplier)));
    // Rounding down to a multiple of the step lets a walk that starts at -r land on the centre
    // row: r0 = 25 with step 3 gives 24. A radius of 0 still becomes 1.
    const int r = std::max(1, r0 - r0 % step);

    // The pre-smoothing reads the same parameter rows with other meanings, so it gets its own
    // copy: a curve that is 1 at all six knots and fixed values in rows 0, 2 and 3. Without the
    // copy the caller's strength and curve would leak into the smoothing.
    MP_Params priv = p;
    for (int k = 0; k < 6; ++k) {
        priv.p[1][2 * k] = 0.2f * float(k);
        priv.p[1][2 * k + 1] = 1.f;
    }
    priv.p[0][0] = 0.5f;
    priv.p[2][0] = 0.f;
    priv.p[2][1] = 100.f;
    std::memset(priv.p[3], 0, sizeof priv.p[3]);
    Image in = src, smooth(src.size());
    MP_calcPixelDeNoiseMinMax(W, H, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(smooth.data()), 6,
                              6, &priv);
    std::vector<int> Y = refLuminance(smooth, p);
    // Only the plain variant adapts its luminance, and only when one of the bits 0xF00 is set;
    // 0x20 alone leaves Y as it is.
    if (!var.masked && (MP_UI_GetAdaptiveLumPerPixelMode() & 0xF00) != 0) {
        Image map(src.size());
        MP_calcTMcalcColmap(smooth.data(), map.data(), W, H, 6, 6, p.p[0][0]);
        // The map holds weights per channel where 32768 stands for 1, hence the shift by 15. Three
        // products of 16-bit values can exceed 32 bits, so the sum is 64-bit, and weights that add
        // up to more than 1 are capped at 65535.
        for (size_t i = 0; i < Y.size(); ++i)
            Y[i] = int(std::min<int64_t>(65535, (int64_t(smooth[3 * i]) * map[3 * i] +
                                                 int64_t(smooth[3 * i + 1]) * map[3 * i + 1] +
                                                 int64_t(smooth[3 * i + 2]) * map[3 * i + 2]) >> 15));
    }
    float lumadd = 0.f;
    if (var.masked) {
        // Signed square around the middle of the slider: 0.5 adds nothing, 1 gives +1, 0.25 gives
        // -0.25 and 0 gives -1.
        const float la = p.p[4][0] - 0.5f;
        lumadd = (la > 0.f ? 1.f : la < 0.f ? -1.f : 0.f) * ((2.f * la) * (2.f * la));
    }
    // The plain variant uses fixed mask settings. For the masked one, inversion switches on once
    // 0.4 plus the slider reaches 1, that is from 0.6 upwards. Only the sign of the strength
    // reaches the mask, and a strength of 0 counts as positive.
    const std::vector<uint16_t> M =
        refDetailMask(Y, W, H, var.masked ? p.p[2][0] : 0.8f, lumadd, s < 0.f ? -1.f : 1.f,
                      var.masked ? p.p[3][0] * 50.f * p.previewscalingfactor : 20.f * p.previewscalingfactor,
                      var.masked && int(0.4f + p.p[5][0]) != 0, pano);

    // T2 is the user's curve over luminance. T3 shapes the luminance difference: half range gives
    // 0.5^3 = 0.125, full range gives 1. T4 is the weight for similar brightness, stored around
    // index 65536 so that a signed difference can index it: 100 for equal values, about 0.99 for
    // black against white.
    std::vector<float> T2(65536), T3(65536), T4(131072);
    MP_splineTableFromRow(0, 65536, T2.data(), &p, var.spline);
    for (int k = 0; k < 65536; ++k) {
        const float u = float(k) / 65535.f;
        T3[k] = powf(u, 1.f + 4.f * u);
        T4[65536 + k] = T4[65536 - k] = 1.f / (u + 0.01f);
    }
    const float wn = MP_weightNorm(r);
    // The distance weight is worked out from the offsets for each sample and never read from
    // localexp, so the expectation cannot depend on what a kernel left in that table.
    auto spatial = [&](int dy, int dx) {
        return MP_exp_table[std::min(65535, int(float(dx * dx + dy * dy) * wn))];
    };
    const int mode = int(p.p[var.layer][0]);
    const float opa = 0.01f * p.p[var.layer][1];
    // Chooses between the two worker forms: any mode above 0 or an opacity below 100 % needs the
    // layer blend, otherwise the reduced integer form applies.
    const bool full = mode > 0 || opa < 1.f;
    Image out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            const int L = Y[i], D = M[i];
            float mu = 0.f;
            // Pixels with a mask value of 255 or less skip the window walk; mu then stays 0 and
            // neither form below uses it.
            if (D > 255) {
                float sw = 0.f, swl = 0.f;
                int y1 = -r;
                // The two modes treat the top border differently. With r = 24, step 3 and y = 10,
                // panorama starts exactly on row 0 (y1 = -10), while the plain mode advances in
                // whole steps to y1 = -9, which is row 1, and so keeps its grid aligned to the
                // centre.
                if (pano)
                    y1 = y - r < 0 ? -y : -r;
                else
                    while (y + y1 < 0)
                        y1 += step;
                const int y2 = y + r < H - 1 ? r : H - 1 - y;
                for (int dy = y1; dy <= y2; dy += step) {
                    // Half width of this window row, taken from the lx table whose centre is entry
                    // 500. It comes from the radius given to the table, which may differ from r.
                    const int l = std::min(500, int(p.lx[500 + dy]));
                    int x1 = -l, x2 = l;
                    // Only the plain mode clips columns. In panorama the row keeps its full width
                    // and the column index below wraps round: x = 2 and dx = -10 at W = 90 reads
                    // column 82. Rows never wrap.
                    if (!pano) {
                        while (x + x1 < 0)
                            x1 += step;
                        x2 = x + l < W - 1 ? l : W - 1 - x;
                    }
                    for (int dx = x1; dx <= x2; dx += step) {
                        const int Ln = Y[size_t(y + dy) * W + ((x + dx) % W + W) % W];
                        // Near samples of similar luminance dominate the mean, which keeps strong
                        // edges from bleeding into it. The difference lies in -65535..65535, so
                        // the index stays within 1..131071.
                        const float wt = spatial(dy, dx) * T4[65536 + Ln - L];
                        sw += wt;
                        swl += wt * float(Ln);
                    }
                }
                mu = swl / sw;
            }
            const uint16_t* C = &src[3 * i];
            uint16_t* o = &out[3 * i];
            // Share of the effect at this pixel: mask value times the curve at the pixel's own
            // luminance.
            const float K = float(D) * T2[L] / 65535.f;
            if (!full) {
                // Here the source is copied untouched, whereas the full form still sends such a
                // pixel through the blend and its rounding.
                if (D <= 255) {
                    std::copy(C, C + 3, o);
                    continue;
                }
                const float Wf = float(L);
                // Luminance is pushed away from the window mean, or towards it when s is negative.
                // With L = 30000, mu = 20000 and s = 3.29, T3 is about 0.048 and vv about 10440,
                // so at K = 1 the factor X is about 1.35. One factor for all three channels keeps
                // their ratio until clipping; the added 65.536 avoids a division by zero on black.
                const int dl = int(Wf - mu);
                const float vv = (65535.f * s) * T3[std::abs(dl)];
                const float l2 = mu > Wf ? Wf - vv : Wf + vv;
                const float X = std::max(0.f, 1.f - K + K * l2 / (Wf + 65.536f));
                for (int c = 0; c < 3; ++c) {
                    const float q = float(C[c]) * X;
                    o[c] = q >= 65535.f ? 65535 : uint16_t(int(q));
                }
            } else {
                const float c0[3] = {C[0] * kInv, C[1] * kInv, C[2] * kInv};
                // Starts as the source colour, so a pixel outside the mask enters the layer blend
                // with two equal inputs.
                float e[3] = {c0[0], c0[1], c0[2]};
                if (D > 255) {
                    // The same push in 0..1 units. The difference keeps its fraction here instead
                    // of being cut to an integer first, and each channel is clamped before the mix
                    // with K, so the two forms need not agree to the last bit.
                    const float lam = float(L) * kInv, Mn = mu * kInv, dl = lam - Mn;
                    const float t3 = T3[std::min(65535, int(std::fabs(dl) * 65535.f))];
                    const float l2 = dl >= 0.f ? lam + s * t3 : lam - s * t3;
                    const float J = l2 / (lam + 0.001f);
                    for (int c = 0; c < 3; ++c)
                        e[c] = c0[c] * (1.f - K) + K * std::clamp(c0[c] * J, 0.f, 1.f);
                }
                MP_calcLayerMethodOpacity(mode, c0, e, opa, e);
                for (int c = 0; c < 3; ++c)
                    o[c] = uint16_t(int(65535.f * e[c]));
            }
        }
    // Overlay weight in 1/16384; values up to 2 count as off. At full weight the picture is
    // replaced by the mask in grey: a curve value of 1 and a mask of 65535 give 65531. The
    // products stay below 2^31.
    const int show = var.masked ? int(16384.f * p.p[6][0]) : 0;
    if (show > 2)
        for (size_t i = 0; i < M.size(); ++i) {
            const int g = (int(16383.f * T2[Y[i]]) * M[i]) >> 14;
            for (int c = 0; c < 3; ++c)
                out[3 * i + c] = roundTrip(uint16_t((out[3 * i + c] * (16384 - show) + g * show) >> 14));
        }
    return out;
}

class LocalContrastTest : public Fixture {
protected:
    // The base SetUp must run first, since the values below overwrite its parameters. Both
    // variants get the same uneven curve, so the result depends on the luminance used to look it
    // up. The table radius of 10 matches r0.
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.02f; // r0 = 10
        params.p[1][0] = 0.5f;
        const float ys[6] = {0.3f, 1.f, 0.9f, 1.f, 0.6f, 1.f};
        setCurveKnots(params, 2, ys);
        setCurveKnots(params, 7, ys);
        setLayer(params, 3, 0.f, 100.f);
        setLayer(params, 8, 0.f, 100.f);
        MP_setKernelSuperquadricTable(10, &params);
    }
    // Sets the slider and the row widths together, as the kernel radius comes from the slider but
    // the window widths from lx. Passing unequal values is allowed and some cases rely on it.
    void setRadius(float slider, int lxRadius)
    {
        params.p[0][0] = slider;
        MP_setKernelSuperquadricTable(lxRadius, &params);
    }
};

// One parameter set. The values from details to show are applied only when masked is true;
// lxRadius is separate from radius so that the window rows can be wider than the kernel radius.
struct Case {
    float radius;
    int lxRadius;
    float strength, mode, opacity;
    bool pano, masked;
    float details, smooth, lumadd, invert, show;
};
class LocalContrastCaseTest : public LocalContrastTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LocalContrastCaseTest, MatchesReference)
{
    const Case c = GetParam();
    setRadius(c.radius, c.lxRadius);
    params.p[1][0] = c.strength;
    const Variant& var = c.masked ? kMask : kLC;
    setLayer(params, var.layer, c.mode, c.opacity);
    if (c.masked)
        setDetailMaskRows(params, c.details, c.smooth, c.lumadd, c.invert, c.show);
    MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
    // Small enough for the case with radius 50 to overrun the picture on opposite sides at once.
    const int W = 90, H = 60;
    const Image src = makeImage(W, H, 71, 0.04f);
    EXPECT_EQ(run(var.name, W, H, src), reference(src, W, H, params, var));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LocalContrastCaseTest,
    ::testing::Values(
        Case{0.02f, 10, 0.5f, 0.f, 100.f, false, false, 0, 0, 0, 0, 0},  // reduced split
        Case{0.02f, 10, 0.5f, 0.f, 60.f, false, false, 0, 0, 0, 0, 0},   // full
        Case{0.05f, 28, 1.f, 4.f, 100.f, true, false, 0, 0, 0, 0, 0},    // step 3, lx wider, panorama
        Case{0.f, 3, 0.f, 0.f, 100.f, false, false, 0, 0, 0, 0, 0},      // radius 1, strength -100 %
        Case{0.1f, 50, 0.25f, 0.f, 90.f, false, false, 0, 0, 0, 0, 0},   // gradient soften's step, s = 0
        Case{0.02f, 10, 0.8f, 0.f, 100.f, false, true, 0.5f, 0.2f, 0.5f, 0.f, 0.f},   // mask defaults
        Case{0.03f, 15, 0.4f, 0.f, 70.f, true, true, 0.9f, 0.05f, 1.f, 1.f, 0.f},     // bright add, invert
        Case{0.02f, 10, 0.6f, 0.f, 100.f, false, true, 0.2f, 0.01f, 0.f, 0.6f, 1.f})); // overlay

// Adaptive luminance: the luminance map takes each pixel's own weights from the
// colour map of the pre-smoothed copy; a mode without a power builds no map.
TEST_F(LocalContrastTest, AdaptiveLuminanceUsesTheColourMap)
{
    const Image src = makeImage(90, 60, 73, 0.04f);
    const Image plain = run(kLC.name, 90, 60, src);
    // Both modes carry a bit within 0xF00 (0x200 and 0x800), so both build the map. The comparison
    // with the plain run proves that the map has a visible effect.
    for (int mode : {0x200 | 0x20, 0x800 | 0x1000}) {
        MP_UI_SetAdaptiveLumPerPixelMode(mode);
        const Image adaptive = run(kLC.name, 90, 60, src);
        EXPECT_EQ(adaptive, reference(src, 90, 60, params, kLC)) << mode;
        EXPECT_NE(adaptive, plain) << mode;
    }
    MP_UI_SetAdaptiveLumPerPixelMode(0x20);
    EXPECT_EQ(run(kLC.name, 90, 60, src), plain);
    // The mode lives outside params, so it is put back by hand for the tests that follow.
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

TEST_F(LocalContrastTest, UniformImageIsUnchanged)
{
    // At 100 % opacity the reduced form must return the very same samples. At 50 % the picture
    // passes through the float blend, so only equality after that conversion can be expected.
    const Image src = flatImage(40, 30, 20000, 30000, 40000);
    EXPECT_EQ(run(kLC.name, 40, 30, src), src);
    setLayer(params, 3, 0.f, 50.f);
    EXPECT_EQ(run(kLC.name, 40, 30, src), roundTrip(src)); // through the layer blend only
}

// The window walks the row widths of lx, which here come from a larger radius
// than the kernel's own: whatever an earlier kernel left in localexp, the
// result stays the same.
TEST_F(LocalContrastTest, ResultDoesNotDependOnAnEarlierKernel)
{
    setRadius(0.02f, 14);
    const Image src = makeImage(70, 50, 5, 0.04f);
    // Zeros and then huge values: weights read from a stale entry would change the mean in at
    // least one of the runs. The third run starts from whatever the second one left behind.
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 0.f);
    const Image a = run(kLC.name, 70, 50, src);
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 1e6f);
    EXPECT_EQ(run(kLC.name, 70, 50, src), a);
    EXPECT_EQ(run(kLC.name, 70, 50, src), a);
}

TEST_F(LocalContrastTest, InPlaceAndThreadsAgree)
{
    const int W = 130, H = 600;
    const Image src = makeImage(W, H, 8, 0.03f);
    for (const Variant* var : {&kLC, &kMask})
        for (float opacity : {100.f, 80.f}) {
            setLayer(params, var->layer, 0.f, opacity);
            const Image one = expectThreadsAgree(var->name, W, H, src, opacity);
            EXPECT_EQ(runInPlace(var->name, W, H, src), one) << var->name << opacity;
        }
}

TEST_F(LocalContrastTest, ProgressMilestonesAndSecondHalf)
{
    MP_UI_SetIdealThreadCount(1);
    ProgressLog log;
    run(kLC.name, 20, 20, makeImage(20, 20, 2));
    const auto& v = log.values();
    // Must be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_GE(v.size(), 4u);
    EXPECT_FLOAT_EQ(v.back(), 1.f);
    // Exact float search: the kernel has to report these very values, not merely pass them.
    EXPECT_NE(std::find(v.begin(), v.end(), 0.45f), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(), 0.5f), v.end());
}

} // namespace
