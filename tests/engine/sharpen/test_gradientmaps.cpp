// The gradient-map tasks run directly against a plain reference of their rule:
// both maps, a curve of exponent 1 and one of exponent 3, a step edge strong
// enough to saturate them, and the windows clipped at every border and corner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_host.h"
#include "engine/neighbourhood_fixture.h"
#include "engine/sharpen/MP_gradientmaps.h"

namespace {

using namespace nbhtest;

// The map of the rule for every pixel, taps w0(k) = sign(k) K / (|k| + 1), w1 = |w0|.
std::vector<uint16_t> referenceMap(const Image& img, int w, int h, int K, float p, bool inverted,
                                   const MP_Params& params)
{
    const float kInv = MP_SAMPLE_SCALE;
    std::vector<float> L(size_t(w) * h);
    const int wr = int(params.lumr * 16384.f), wg = int(params.lumg * 16384.f), wb = int(params.lumb * 16384.f);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = float((wg * img[3 * i + 1] + wr * img[3 * i] + wb * img[3 * i + 2]) >> 14) * kInv;
    auto w0 = [K](int k) { return (k > 0 ? 1.f : (k < 0 ? -1.f : 0.f)) * float(K) / float(std::abs(k) + 1); };
    std::vector<uint16_t> out(L.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = &img[(size_t(y) * w + x) * 3];
            const float C = params.lumr * (s[0] * kInv) + params.lumg * (s[1] * kInv) + params.lumb * (s[2] * kInv);
            float gx = 0.f, gy = 0.f, nx = 0.f, ny = 0.f;
            for (int ky = std::max(-K, -y); ky <= std::min(K, h - 1 - y); ++ky) {
                const int l = MP_windowRowHalfWidth(&params, ky);
                const int k0 = std::max(-l, -x), k1 = std::min(l, w - 1 - x);
                for (int kx = k0; kx <= k1; ++kx) {
                    const float d = C - L[size_t(y + ky) * w + x + kx];
                    gx += d * w0(kx);
                    gy += d * w0(ky);
                    nx += std::fabs(w0(kx));
                }
                ny += float(k1 - k0 + 1) * std::fabs(w0(ky));
            }
            if (nx > 0.f)
                gx = gx * 5.f / nx;
            if (ny > 0.f)
                gy = gy * 5.f / ny;
            const float D = std::fabs(gx) + std::fabs(gy);
            const int idx = inverted ? (D > 1.f ? 0 : int((1.f - D) * 65535.f)) : (D > 1.f ? 65535 : int(D * 65535.f));
            out[size_t(y) * w + x] = uint16_t(int(powf(float(idx) * kInv, p) * 65535.f));
        }
    return out;
}

struct MapCase {
    bool inverted;
    float exponent;
    int K;
};
class GradientMapsTest : public Fixture, public ::testing::WithParamInterface<MapCase> {};

TEST_P(GradientMapsTest, MatchesTheRuleAndSaturatesAtTheEdge)
{
    const MapCase& c = GetParam();
    const int W = 19, H = 14;
    // A step edge down the middle: D is far above 1 beside it.
    const Image src = enginetest::noisyImage(W, H, 3, 0.02f, [](int x, int, int) { return x < 9 ? 2000.f : 63000.f; });
    MP_setKernelSuperquadricTable(c.K, &params);
    std::vector<float> lum(size_t(W) * H);
    std::vector<uint16_t> map(lum.size());
    MP_nbh::TaskSlots slots;
    ASSERT_TRUE(slots.allocate(MP_taskCount(), size_t(5) * W));
    MP_GradientValues v;
    v.sizex = W;
    v.sizey = H;
    v.K = c.K;
    v.exponent = c.exponent;
    v.source = const_cast<uint16_t*>(src.data());
    v.lumpic = lum.data();
    v.mask = map.data();
    v.slots = &slots;
    MP_setGradientTaps(v, &params);
    MP_runTablePass(MP_TaskPre1_calcPixelGradient, &params, &v);
    MP_runRowPass(MP_TaskPre2_calcPixelGradient, &params, &v, H);
    MP_runRowPass(c.inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient, &params, &v, H);
    EXPECT_EQ(map, referenceMap(src, W, H, c.K, c.exponent, c.inverted, params));
    // Beside the edge: the curve's last entry, or its first for the inverted map.
    EXPECT_EQ(map[size_t(5) * W + 9], c.inverted ? 0 : 65535);
}
INSTANTIATE_TEST_SUITE_P(Cases, GradientMapsTest,
                         ::testing::Values(MapCase{false, 1.f, 3}, MapCase{true, 1.f, 3}, MapCase{false, 3.f, 5},
                                           MapCase{true, 0.5f, 1}));

} // namespace
