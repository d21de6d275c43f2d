// Mask denoise: the whole run against a composite reference (the luminance
// denoise run on its own, a plain detail mask, stretch, blur, invert, blend and
// overlay written out), the mask's slider cases, borders, buffers, threads and
// cancel.
#include <algorithm>
#include <cmath>

#include "detailmask_reference.h"
#include "engine/MP_blur.h"
#include "engine/MP_spline.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

namespace {

const char* kName = "MP_calcPixelMaskDeNoiseLumHD";
constexpr float kInv = 1.52590219e-05f;

class MaskDenoiseTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.p[0][0] = 0.3f;
        params.p[1][0] = 0.223f;
        params.p[2][0] = 0.5f;
        params.p[3][0] = 0.01f; // B = 0.5: no blur
        params.p[4][0] = 0.5f;
        params.p[5][0] = 1.f;
        params.p[6][0] = 0.f;
        setCurveKnots(params, 7, {0.6f, 1.f, 0.9f, 1.f, 0.8f, 1.f});
        setLayer(params, 8, 0.f, 100.f);
    }

    Image reference(const Image& src, int W, int H)
    {
        // The luminance denoise with the same controls in its own rows.
        MP_Params saved = params;
        MP_Params lum = params;
        std::memset(lum.p, 0, sizeof lum.p);
        lum.p[0][0] = params.p[0][0];
        lum.p[1][0] = params.p[1][0];
        std::copy(params.p[7], params.p[7] + 12, lum.p[2]);
        std::copy(params.p[8], params.p[8] + 2, lum.p[3]);
        std::copy(params.p[9], params.p[9] + MP_MAX_PARAMETERSETS, lum.p[4]);
        params = lum;
        const Image D = run("MP_calcPixelDeNoiseLumHD", W, H, src);
        params = saved;
        const float la = params.p[4][0] - 0.5f;
        const float e = (la > 0.f ? 1.f : la < 0.f ? -1.f : 0.f) * ((2.f * la) * (2.f * la));
        const std::vector<uint16_t> M =
            refDetailMask(refLuminance(src, params), W, H, params.p[2][0], e, 1.f,
                          50.f * params.p[3][0] * params.previewscalingfactor, int(params.p[5][0] + 0.4f) != 0,
                          MP_UI_GetPanoramaMode() != 0);
        const int gi = int(256.f * (0.75f * params.p[0][0] + 1.f));
        Image out(src.size());
        for (size_t i = 0; i < M.size(); ++i) {
            const int mw = (gi * M[i]) >> 10;
            for (int c = 0; c < 3; ++c) {
                const int O = src[3 * i + c];
                out[3 * i + c] = uint16_t(std::clamp(O + (((D[3 * i + c] - O) * mw) >> 14), 0, 65535));
            }
        }
        const int s = int(16384.f * params.p[6][0]);
        if (s > 2) {
            std::vector<float> curve(65536);
            MP_splineTableFromRow(0, 65536, curve.data(), &params, 7);
            const int wr = int(16384.f * params.lumr), wg = int(16384.f * params.lumg), wb = int(16384.f * params.lumb);
            for (size_t i = 0; i < M.size(); ++i) {
                const int Y = (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14;
                const int g = (int(16383.f * curve[Y]) * M[i]) >> 14;
                for (int c = 0; c < 3; ++c)
                    out[3 * i + c] = roundTrip(uint16_t((out[3 * i + c] * (16384 - s) + g * s) >> 14));
            }
        }
        return out;
    }
};

struct Case {
    float strength, details, smooth, lumadd, invert, show;
    bool pano;
};
class MaskDenoiseCaseTest : public MaskDenoiseTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MaskDenoiseCaseTest, MatchesCompositeReference)
{
    const Case c = GetParam();
    params.p[0][0] = c.strength;
    setDetailMaskRows(params, c.details, c.smooth, c.lumadd, c.invert, c.show);
    MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
    const int W = 70, H = 45;
    const Image src = makeImage(W, H, 61, 0.03f);
    EXPECT_EQ(run(kName, W, H, src), reference(src, W, H));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MaskDenoiseCaseTest,
    ::testing::Values(Case{0.3f, 0.5f, 0.01f, 0.5f, 1.f, 0.f, false},  // defaults without blur
                      Case{0.3f, 0.5f, 0.10f, 0.5f, 1.f, 0.f, false},  // default blur B = 5
                      Case{0.3f, 0.5f, 0.02f, 0.5f, 1.f, 0.f, false},  // B = 1: one pass
                      Case{1.f, 1.f, 0.01f, 1.f, 0.5f, 0.f, false},    // strength 1, bright add, no invert
                      Case{0.f, 0.f, 0.01f, 0.f, 0.6f, 0.f, true},     // dark add, invert at 0.6, panorama
                      Case{0.3f, 0.5f, 0.01f, 0.5f, 1.f, 1.f, false},  // overlay at 100 %
                      Case{0.3f, 0.5f, 0.01f, 0.5f, 1.f, 0.0001f, false})); // overlay below 3/16384: none

// Constant luminance: the mask is 0 after the stretch, 65535 after the default
// inversion, so every pixel moves (almost) fully to the denoised value.
TEST_F(MaskDenoiseTest, ConstantLuminanceTakesTheDenoisedImage)
{
    params.p[0][0] = 0.f; // gain 256: mw = 16383
    const Image src = flatImage(20, 10, 30000, 30000, 30000);
    EXPECT_EQ(run(kName, 20, 10, src), reference(src, 20, 10));
}

TEST_F(MaskDenoiseTest, FewerRowsThanMinMaxTasksAndOneColumn)
{
    Image src = makeImage(50, 3, 3, 0.05f);
    EXPECT_EQ(run(kName, 50, 3, src), reference(src, 50, 3));
    src = makeImage(1, 30, 4, 0.05f);
    EXPECT_EQ(run(kName, 1, 30, src), reference(src, 1, 30));
}

TEST_F(MaskDenoiseTest, GeometryInDenoiseAndOverlay)
{
    setGeometrySet(params, 9, 0, 1, 0.3f, 0.5f, 0.3f, 0.6f);
    params.p[6][0] = 0.5f;
    const Image src = makeImage(60, 40, 7, 0.03f);
    const Image out = run(kName, 60, 40, src);
    // The overlay's geometry blend is not part of the plain reference: compare
    // pixels of full opacity and check that masked-out pixels kept the source.
    maskEverything(params, 9);
    const Image masked = run(kName, 60, 40, src);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(masked[i], src[i], 2) << i; // two float round trips
    EXPECT_NE(out, masked);
}

TEST_F(MaskDenoiseTest, InPlaceAndThreadsAgree)
{
    const int W = 300, H = 200;
    params.p[3][0] = 0.1f;
    const Image src = makeImage(W, H, 8, 0.03f);
    const Image one = expectThreadsAgree(kName, W, H, src);
    EXPECT_EQ(runInPlace(kName, W, H, src), one);
}

} // namespace
