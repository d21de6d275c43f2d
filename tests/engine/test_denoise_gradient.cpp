// Gradient soften: against a reference of the inverted-gradient mask and the
// blends (the softened copy taken from the local-contrast kernel run with the
// settings the step prescribes), strength and contour cases, the radius cap,
// independence from an earlier kernel, the restored record, blend, mask,
// buffers, threads and cancel.
#include <algorithm>
#include <cmath>

#include "engine/MP_blend.h"
#include "engine/MP_host.h"
#include "engine/MP_tables.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kName = "MP_calcPixelGradientSoften";
constexpr float kInv = 1.52590219e-05f;

// Holds a working default record and computes the expected image for the current one. Tests change
// single rows of params before they call run or reference.
class GradientSoftenTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.125f; // K = 6
        params.p[1][0] = 0.5f;
        params.p[2][0] = 0.75f;
        params.p[3][0] = 0.223f;
        setCurveKnots(params, 4, {0.4f, 1.f, 0.9f, 1.f, 0.7f, 1.f});
        setLayer(params, 5, 0.f, 100.f);
        MP_setKernelSuperquadricTable(8, &params); // wider than K: the walk reaches beyond the radius
    }

    // Builds a mask that is high where the image is flat and low at edges, then uses it to mix a
    // softened copy into the source. Reads the record from params and puts it back before
    // returning, since the softened copy needs other settings.
    Image reference(const Image& src, int W, int H)
    {
        const MP_Params p = params;
        const float ps = p.previewscalingfactor, ukm = p.unit_kernel_multiplier;
        // The radius in pixels, held to 1..50: slider 0.125 at unit scales gives int(6.25) = 6,
        // and 0.02 gives 1.
        const int K = std::min(50, std::max(1, int(50.f * p.p[0][0] * ps * ukm)));
        // Exponent of the mask curve: contours 0.5 gives 0.375 squared times 4, plus 0.001, about
        // 0.56. The small addend keeps it above zero; with an exponent of 0, pow(0, 0) is 1 and
        // the strongest edges would be softened fully.
        const float x = (0.75f * p.p[1][0]) * (0.75f * p.p[1][0]) * 4.f + 0.001f;
        int cols = K;
        for (int m = -K; m <= K; ++m)
            cols = std::max(cols, int(p.lx[500 + m]));
        cols = std::min(cols, 50);
        // Odd gradient weight that falls with distance and is 0 at the centre: for K = 6, tap(1) =
        // 3, tap(2) = 2 and tap(-1) = -3.
        auto tap = [&](int j) { return (j > 0 ? 1.f : j < 0 ? -1.f : 0.f) * float(K) / float(std::abs(j) + 1); };
        const int wr = int(p.lumr * 16384.f), wg = int(p.lumg * 16384.f), wb = int(p.lumb * 16384.f);
        std::vector<float> pic(size_t(W) * H);
        for (size_t i = 0; i < pic.size(); ++i)
            pic[i] = float((wg * src[3 * i + 1] + wr * src[3 * i] + wb * src[3 * i + 2]) >> 14) * kInv;
        std::vector<uint16_t> mask(pic.size());
        for (int y = 0; y < H; ++y)
            for (int xx = 0; xx < W; ++xx) {
                const uint16_t* s = &src[(size_t(y) * W + xx) * 3];
                const float C = p.lumr * (s[0] * kInv) + p.lumg * (s[1] * kInv) + p.lumb * (s[2] * kInv);
                float gx = 0, gy = 0, ax = 0, ay = 0;
                // The window is cut at the image border rather than clamped, so no border sample
                // counts twice. The weight sums below take in only the samples visited.
                for (int m = std::max(-K, -y); m <= std::min(K, H - 1 - y); ++m) {
                    // Half-width of this row, read from the table whose centre is entry 500. It
                    // can exceed K, which bounds the rows only.
                    const int M = std::min(int(p.lx[500 + m]), cols);
                    const int o0 = std::max(-M, -xx), o1 = std::min(M, W - 1 - xx);
                    for (int o = o0; o <= o1; ++o) {
                        const float d = C - pic[size_t(y + m) * W + xx + o];
                        gx += d * tap(o);
                        gy += d * tap(m);
                        ax += std::fabs(tap(o));
                    }
                    // The vertical weight is the same along a row, so it is added once, times the
                    // number of samples.
                    ay += float(o1 - o0 + 1) * std::fabs(tap(m));
                }
                // Dividing by the summed weights keeps cut windows comparable with full ones. A
                // sum stays 0 when no sample lies beside the centre in that direction, as in an
                // image one pixel wide, and the division is skipped.
                if (ax > 0.f) gx = gx * 5.f / ax;
                if (ay > 0.f) gy = gy * 5.f / ay;
                const float D = std::fabs(gx) + std::fabs(gy);
                // Inverts the gradient: a flat spot gives 65535, a sum of 1 or more gives 0.
                // Without the test for D > 1 the index would turn negative.
                const int idx = D > 1.f ? 0 : int((1.f - D) * 65535.f);
                mask[size_t(y) * W + xx] = uint16_t(int(powf(float(idx) * kInv, x) * 65535.f));
            }
        // The softened copy: local contrast as the step runs it.
        MP_Params lc = p;
        lc.p[0][0] = 0.1f;
        // Rebuilds the table in the copied record only; the mask above was walked with the
        // caller's table.
        MP_setKernelSuperquadricTable(int(50.f * ps * ukm), &lc);
        lc.p[1][0] = 0.f;
        // The mask curve of this step is row 4, but the local-contrast kernel takes it in row 2.
        std::copy(p.p[4], p.p[4] + 12, lc.p[2]);
        lc.p[3][0] = 0.f;
        lc.p[3][1] = 100.f;
        std::memset(lc.p[4], 0, sizeof lc.p[4]);
        // run reads the fixture's params, so the record is swapped for this one call and restored
        // right after it.
        params = lc;
        const Image soft = run("MP_calcPixelLocalContrast", W, H, src);
        params = p;

        const int mode = int(p.p[5][0]);
        const float opa = 0.01f * p.p[5][1], S = p.p[2][0];
        Image out(src.size());
        for (size_t i = 0; i < mask.size(); ++i) {
            // A blend mode or reduced opacity goes through float; otherwise the mix is done in
            // integers. The two round differently, so an exact match needs the same choice as the
            // kernel.
            if (mode > 0 || opa < 1.f) {
                const float s[3] = {src[3 * i] * kInv, src[3 * i + 1] * kInv, src[3 * i + 2] * kInv};
                const float beta = float(mask[i]) * kInv * S;
                float e[3];
                for (int c = 0; c < 3; ++c)
                    e[c] = (soft[3 * i + c] * kInv) * beta + s[c] * (1.f - beta);
                MP_calcLayerMethodOpacity(mode, s, e, opa, e);
                for (int c = 0; c < 3; ++c)
                    out[3 * i + c] = uint16_t(int(65535.f * e[c]));
            } else {
                // Mix weight of the softened copy in 1/16384 steps. Strength 0.75 on a full mask
                // gives (12288 * 16383) >> 14 = 12287. Dividing the mask by 4 first keeps the
                // product within 32 bits.
                const int b = (int(16384.f * S) * (mask[i] / 4)) >> 14;
                for (int c = 0; c < 3; ++c)
                    out[3 * i + c] = uint16_t((src[3 * i + c] * (16384 - b) + b * soft[3 * i + c]) >> 14);
            }
        }
        return out;
    }
};

struct Case {
    float radius, contours, strength, mode, opacity;
};
class GradientSoftenCaseTest : public GradientSoftenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GradientSoftenCaseTest, MatchesReference)
{
    const Case c = GetParam();
    params.p[0][0] = c.radius;
    params.p[1][0] = c.contours;
    params.p[2][0] = c.strength;
    setLayer(params, 5, c.mode, c.opacity);
    const int W = 80, H = 50;
    const Image src = makeImage(W, H, 81, 0.03f);
    // The order in which the two arguments are evaluated is not fixed, so reference must leave
    // params as it found it.
    EXPECT_EQ(run(kName, W, H, src), reference(src, W, H));
}

INSTANTIATE_TEST_SUITE_P(Settings, GradientSoftenCaseTest,
                         ::testing::Values(Case{0.125f, 0.5f, 0.75f, 0.f, 100.f}, // defaults, reduced blend
                                           Case{0.125f, 0.f, 1.f, 0.f, 100.f},    // c = 0: exponent 0.001
                                           Case{0.3f, 1.f, 0.5f, 0.f, 100.f},     // c = 1: exponent 2.251
                                           Case{0.125f, 0.5f, 0.75f, 3.f, 100.f}, // blend mode
                                           Case{0.02f, 0.5f, 0.75f, 0.f, 40.f})); // K = 1, opacity

TEST_F(GradientSoftenTest, StrengthZeroKeepsSourceAndQualityIsIgnored)
{
    const Image src = makeImage(60, 40, 4, 0.03f);
    params.p[2][0] = 0.f;
    // Compared with the source itself, not a round trip: with weight 0 the integer mix gives src *
    // 16384 >> 14, which is exact.
    EXPECT_EQ(run(kName, 60, 40, src), src);
    params.p[2][0] = 0.75f;
    const Image a = run(kName, 60, 40, src);
    params.p[3][0] = 1.f;
    EXPECT_EQ(run(kName, 60, 40, src), a);
}

TEST_F(GradientSoftenTest, RecordIsRestoredAndEarlierTablesDoNotMatter)
{
    const Image src = makeImage(60, 40, 6, 0.03f);
    // Fills the shared table with a different value before each run; equal results show that the
    // step does not depend on what an earlier kernel left there.
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 7.f);
    const Image a = run(kName, 60, 40, src);
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, -3.f);
    Image in = src, out(src.size());
    MP_Params p = params;
    // Called directly with a local record, so that the record can be inspected after the call.
    EXPECT_EQ(MP_calcPixelGradientSoften(60, 40, reinterpret_cast<float*>(in.data()),
                                         reinterpret_cast<float*>(out.data()), 6, 6, &p),
              0);
    EXPECT_EQ(out, a);
    for (int row : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(0, std::memcmp(p.p[row], params.p[row], sizeof p.p[row])) << row;
    // The softened copy needs a table of another size, so lx has to come back along with the rows.
    EXPECT_EQ(0, std::memcmp(p.lx, params.lx, sizeof p.lx));
}

// Radius slider at its end with a large kernel multiplier: the radius is capped
// at 50, where the taps still fit.
TEST_F(GradientSoftenTest, RadiusIsCapped)
{
    // With the multiplier at 2, slider 1 asks for 100 and slider 0.5 for exactly 50, so equal
    // images show the cap.
    params.unit_kernel_multiplier = 2.f;
    const Image src = makeImage(120, 110, 7, 0.03f);
    params.p[0][0] = 1.f; // 100 before the cap
    const Image a = run(kName, 120, 110, src);
    params.p[0][0] = 0.5f; // 50
    EXPECT_EQ(run(kName, 120, 110, src), a);
}

TEST_F(GradientSoftenTest, InPlaceAndThreadsAgree)
{
    const int W = 120, H = 500;
    expectInPlaceAgrees(kName, 5, W, H, makeImage(W, H, 8, 0.03f), {100.f, 80.f}, true);
}

} // namespace
