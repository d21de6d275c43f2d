// Doppler against a plain reference of its rule (window, luminance-difference
// weights, spatial shape, masking curve), and its edge cases: the radius at both
// ends of "Qualität", flat areas, the panorama wrap, layer, cancel and memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"
#include "engine/sharpen/MP_doppler.h"

namespace {

using namespace nbhtest;

constexpr const char* kDoppler = "MP_calcPixelDoppler";

// The rule at radius r, "Schärfe" s and a flat curve m.
Image reference(const Image& img, int w, int h, int r, float s, float m, bool pano)
{
    const float sigma = float(r) * (0.5f * s + 0.5f), shape = powf(s, 0.75f);
    const int a = int(16384.f * 0.299f), b = int(16384.f * 0.587f), c = int(16384.f * 0.114f);
    std::vector<int> lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (a * img[3 * i] + b * img[3 * i + 1] + c * img[3 * i + 2]) >> 14;
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * w + x) * 3;
            const float cc[3] = {img[at] * MP_SAMPLE_SCALE, img[at + 1] * MP_SAMPLE_SCALE, img[at + 2] * MP_SAMPLE_SCALE};
            const int L = int(65535.f * (0.299f * cc[0] + 0.587f * cc[1] + 0.114f * cc[2]));
            float S = 0.f, sum[3] = {0.f, 0.f, 0.f};
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int yy = y + dy;
                    int xx = x + dx;
                    if (yy < 0 || yy >= h)
                        continue;
                    if (pano)
                        xx = ((xx % w) + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    const int Ln = lum[size_t(yy) * w + xx];
                    if (Ln == L)
                        continue;
                    const float wt = (expf(-float(dx * dx + dy * dy) / (sigma * sigma)) * shape + (1.f - shape)) / 65535.f;
                    const float P = float(std::abs(Ln - L)) * wt;
                    S += P;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += P * float(img[(size_t(yy) * w + xx) * 3 + k]);
                }
            for (int k = 0; k < 3; ++k) {
                const float nb = S > 0.f ? sum[k] / S / 65535.f : cc[k];
                out[at + k] = MP_floatToSample(MP_clampUnit(cc[k] * (1.f - m) + nb * m));
            }
        }
    return out;
}

class DopplerTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        set(0.223f, 0.3f, 1.f);
        setLayer(params, DopplerRows::Layer, 0.f, 100.f);
    }
    void set(float quality, float sharpness, float curve)
    {
        params.p[DopplerRows::Quality][0] = quality;
        params.p[DopplerRows::Sharpness][0] = sharpness;
        setFlatCurve(params, DopplerRows::Mask, curve);
    }
};

struct RefCase {
    float quality;
    int r;
    float sharpness, curve;
    int pano;
};
class DopplerRefTest : public DopplerTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(DopplerRefTest, MatchesTheRule)
{
    const RefCase& c = GetParam();
    const int W = 27, H = 19;
    const Image src = makeImage(W, H, 21, 0.05f);
    set(c.quality, c.sharpness, c.curve);
    MP_UI_SetPanoramaMode(c.pano);
    const Image out = expectThreadsAgree(kDoppler, W, H, src, c.r);
    EXPECT_EQ(out, reference(src, W, H, c.r, c.sharpness, c.curve, c.pano != 0));
    EXPECT_EQ(runInPlace(kDoppler, W, H, src), out);
    EXPECT_NE(out, roundTrip(src));
}
INSTANTIATE_TEST_SUITE_P(Cases, DopplerRefTest,
                         ::testing::Values(RefCase{0.f, 1, 0.3f, 1.f, 0}, RefCase{1.f, 10, 0.3f, 1.f, 0},
                                           RefCase{0.223f, 3, 0.f, 0.5f, 1}, RefCase{1.f, 10, 1.f, 1.f, 1},
                                           RefCase{0.5f, 5, 0.7f, 1.f, 0}));

TEST_F(DopplerTest, RadiusReachesTenAtFullQuality)
{
    // One dark dot on a flat field: a pixel r columns away is pulled towards it
    // only when r lies inside the window.
    const int W = 31, H = 9;
    const Image src = enginetest::noisyImage(W, H, 1, 0.f, [](int x, int y, int) {
        return x == 5 && y == 4 ? 4000.f : 30000.f;
    });
    struct Case {
        float quality;
        int reach;
    };
    for (const Case c : {Case{0.f, 1}, Case{0.888f, 9}, Case{1.f, 10}}) {
        set(c.quality, 0.f, 1.f);
        const Image out = run(kDoppler, W, H, src);
        const auto at = [&](int x) { return out[(size_t(4) * W + x) * 3]; };
        EXPECT_LT(at(5 + c.reach), 25000) << c.quality;
        // The map and the float luminance of a flat pixel differ by a few steps, so
        // its flat neighbours count too: their mean is its own colour within a code.
        EXPECT_NEAR(at(5 + c.reach + 1), 30000, 1) << c.quality;
    }
}

TEST_F(DopplerTest, FlatAreasAndZeroCurveAreUnchanged)
{
    // Black: map and float luminance agree, no neighbour counts.
    const Image black = flatImage(17, 11, 0, 0, 0);
    set(1.f, 0.5f, 1.f);
    EXPECT_EQ(run(kDoppler, 17, 11, black), black);
    // A colour: every neighbour counts alike, the mean is the colour within a code.
    const Image flat = flatImage(17, 11, 12000, 30000, 52000);
    const Image out = run(kDoppler, 17, 11, flat);
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_NEAR(out[i], flat[i], 1) << i;
    const Image src = makeImage(17, 11, 9, 0.05f);
    set(1.f, 0.5f, 0.f);
    EXPECT_EQ(run(kDoppler, 17, 11, src), roundTrip(src));
}

TEST_F(DopplerTest, LayerGeometryCancelAndMemory)
{
    const int W = 21, H = 15;
    const Image src = makeImage(W, H, 6, 0.05f);
    setLayer(params, DopplerRows::Layer, 0.f, 0.f);
    EXPECT_EQ(run(kDoppler, W, H, src), roundTrip(src));
    expectInPlaceAgrees(kDoppler, DopplerRows::Layer, W, H, src, {35.f, 100.f}, true);
    expectCancelLeavesDestination(kDoppler);
    MP_UI_SetIsCalculatingCancelRequest(0);
    for (int allowed : {0, 1}) {
        const Image before(src.size(), 9);
        int result = 0;
        MP_ClearBuffer();
        MP_failMemoryAfter(allowed);
        const Image out = run(kDoppler, W, H, src, &result, &before);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << allowed;
        EXPECT_EQ(out, before) << allowed;
    }
    expectMaskedOutGivesSource(kDoppler, DopplerRows::Geometry, W, H);
}

} // namespace
