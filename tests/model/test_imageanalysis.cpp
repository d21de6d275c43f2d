// The image-analysis service in a preset run: each channel view the dock asks
// for is the engine's conversion of the processed result, the remaining noise
// of a full run is the engine's automatic noise value of the result, the luminance
// weights come from the image when the dock says so, and the estimate members
// answer as the engine does.
#include <gtest/gtest.h>

#include <vector>

#include "engine/noise/MP_noise.h"
#include "engine/analysis/MP_channels.h"
#include "engine/analysis/MP_estimates.h"
#include "model/imageanalysis.h"
#include "model/seriesestimates.h"
#include "pipeline/process_fixture.h"

namespace {

using namespace processtest;

// Puts the real analysis service into the processing fixture and compares what a run shows or
// measures with direct engine calls on the same pixels. A test loads an image into the processing
// buffers, sets up the dock and starts a run; mode 0 yields the plain result from which the
// expected view or noise value is worked out. Engine results have to match exactly, so both ways
// must start from identical input. The luminance weights are engine-wide, which is why the fixture
// saves and restores them.
constexpr int kW = 300, kH = 260;

// A photo-like image: gradients in each channel and seeded grain.
std::vector<uint16_t> Photo(uint32_t seed, float grain)
{
    std::vector<uint16_t> img(size_t(kW) * kH * 3);
    uint32_t state = seed;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                // Unsigned overflow wraps by definition, so a seed gives the same grain on every
                // platform.
                state = state * 1664525u + 1013904223u;
                // The upper 24 bits divided by 2^24 give 0 up to just below 1, which a float holds
                // exactly. Centred and scaled, a grain of 3000 adds between -1500 and 1500.
                const float noise = (float(state >> 8) / 16777216.f - 0.5f) * grain;
                // Without grain the values run from 12000 to 40300 (12000 + 17940 + 10360 at the
                // far corner in the third channel), so even a grain of 8000 stays clear of both
                // ends of the range.
                const float v = 12000.f + 60.f * float(x) + 40.f * float(y) * float(c + 1) / 3.f + noise;
                img[(size_t(y) * kW + x) * 3 + size_t(c)] = uint16_t(std::clamp(v, 0.f, 65535.f));
            }
    return img;
}

class RealAnalysis : public ProcessFixture {
protected:
    void SetUp() override
    {
        ProcessFixture::SetUp();
        // Set after the base SetUp so that the real service is the one in place when the test
        // runs.
        Services::SetImageAnalysis(Model::ImageAnalysisService());
        MP_UI_GetLuminanzConvRGB(&r_, &g_, &b_);
    }
    void TearDown() override
    {
        MP_UI_SetLuminanzConvRGB(r_, g_, b_);
        ProcessFixture::TearDown();
    }
    void Load(const std::vector<uint16_t>& img)
    {
        // The same image goes in for both values of the last argument, as the tests make full and
        // preview runs.
        ASSERT_TRUE(CPostProcessing::InitBuffer(img.data(), QSize(kW, kH), QSize(-1, -1), false));
        ASSERT_TRUE(CPostProcessing::InitBuffer(img.data(), QSize(kW, kH), QSize(-1, -1), true));
    }
    std::vector<uint16_t> Run(int mode)
    {
        // The dock mode and the context have to be in place before Process, which works with them.
        services.dock.showMode = mode;
        SetContext(window_);
        last = pp.Process(kW, kH, false);
        EXPECT_TRUE(last.ran);
        const uint16_t* b = CPostProcessing::GetBuffer();
        // Copied out, because a later run may overwrite the shared buffer while the test still
        // needs this result.
        return std::vector<uint16_t>(b, b + size_t(kW) * kH * 3);
    }
    CPostProcessing::SRunResult last;
    FakeMainWindow* window_ = nullptr; // the master image of the difference view
    float r_ = 0, g_ = 0, b_ = 0;
};

TEST_F(RealAnalysis, ChannelViewsOneToSixShowTheEngineConversionOfTheResult)
{
    const std::vector<uint16_t> photo = Photo(5u, 3000.f);
    FakeMainWindow mw;
    mw.masterW = kW;
    mw.masterH = kH;
    // Another seed and stronger grain keep the master different from the photo, so the difference
    // view has something to show.
    mw.master = Photo(9u, 8000.f);
    window_ = &mw;
    services.dock.difference = 0.6f;
    // Set before the plain run and left alone, so the expected and the shown luminance view use
    // the same weights.
    MP_UI_SetLuminanzConvRGB(0.3f, 0.5f, 0.2f);

    Load(photo);
    const std::vector<uint16_t> plain = Run(0);
    using Convert = void (*)(uint16_t*, int, int);
    const Convert views[5] = {MP_UI_ChannelConvertLuminance, MP_UI_ChannelConvertColorMap,
                              MP_UI_ChannelConvertRedLuminance, MP_UI_ChannelConvertGreenLuminance,
                              MP_UI_ChannelConvertBlueLuminance};
    for (int mode = 1; mode <= 6; ++mode) {
        std::vector<uint16_t> expect = plain;
        if (mode <= 5)
            views[mode - 1](expect.data(), kW, kH);
        else
            MP_UI_ChannelConvertDifference(expect.data(), mw.master.data(), kW, kH, 0.6f);
        // Loaded again for each mode, so that no view is built on top of the one before.
        Load(photo);
        const std::vector<uint16_t> shown = Run(mode);
        EXPECT_EQ(shown, expect) << "mode " << mode;
        // Guards the comparison above: if a conversion changed nothing, a service that does
        // nothing would pass too.
        EXPECT_NE(shown, plain) << "mode " << mode;
    }
    // The single-channel views repeat one sample in all three.
    Load(photo);
    const std::vector<uint16_t> green = Run(4);
    for (size_t i = 0; i < green.size(); i += 3)
        ASSERT_TRUE(green[i] == green[i + 1] && green[i + 1] == green[i + 2]) << i;
}

TEST_F(RealAnalysis, RemainingNoiseIsTheEnginesNoiseValueOfTheResult)
{
    const std::vector<uint16_t> grainy = Photo(3u, 6000.f);
    // The search leaves its hits in engine globals, with NoiseGridam as their number. The test
    // goes on only if the grain yields at least one rectangle.
    MP_UI_FindBestDeNoiseRectangles(kW, kH, grainy.data());
    ASSERT_GT(NoiseGridam, 0);

    Load(grainy);
    const std::vector<uint16_t> result = Run(0);
    ASSERT_TRUE(last.noiseMeasured);
    EXPECT_GT(last.resultNoise, 0.f);
    EXPECT_EQ(last.resultNoise, MP_MT_GetOptimizeDeNoiseValue(kW, kH, result.data(), 1));

    // Less grain leaves less noise.
    const float grainyNoise = last.resultNoise;
    Load(Photo(3u, 1500.f));
    Run(0);
    EXPECT_LT(last.resultNoise, grainyNoise);

    // A preview run measures nothing.
    EXPECT_FALSE(pp.Process(kW, kH, true).noiseMeasured);
}

TEST_F(RealAnalysis, LuminanceWeightsComeFromTheImageWhenTheDockSaysSo)
{
    // Mid-tones with a red mean four times green and blue.
    std::vector<uint16_t> red(size_t(kW) * kH * 3);
    for (size_t i = 0; i < red.size(); i += 3) {
        red[i] = 65535;
        red[i + 1] = red[i + 2] = 16384;
    }
    MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    // With the switch off, the weights set by hand must survive the run.
    services.dock.rgbFromImage = false;
    Load(red);
    Run(0);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(g, 0.7f, 1e-6f);

    services.dock.rgbFromImage = true;
    Load(red);
    Run(0);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    // Each weight is the channel's share of the sum: 65535 / (65535 + 2 * 16384) is about 2/3, and
    // 1/6 remains for each of the other two.
    EXPECT_NEAR(r, 2.f / 3.f, 1e-4f);
    EXPECT_NEAR(g, 1.f / 6.f, 1e-4f);
    EXPECT_NEAR(b, 1.f / 6.f, 1e-4f);
}

TEST_F(RealAnalysis, EstimateMembersAndTheSeriesEstimatesAnswerAsTheEngine)
{
    const std::vector<uint16_t> photo = Photo(21u, 2000.f);
    Services::IImageAnalysis* a = Services::ImageAnalysis();
    ASSERT_EQ(a, Model::ImageAnalysisService());
    const uint16_t* p = photo.data();
    EXPECT_EQ(a->CalcOptimizeGammaValue(kW, kH, p), MP_UI_CalcOptimizeGammaValue(kW, kH, p));
    EXPECT_EQ(a->CalcOptimizeContrastValue(kW, kH, p), MP_UI_CalcOptimizeContrastValue(kW, kH, p));
    EXPECT_EQ(a->CalcOptimizeSharpenValue(kW, kH, 3, p), MP_UI_CalcOptimizeSharpenValue(kW, kH, 3, p));
    EXPECT_EQ(a->CalcOptimizeColorValue(kW, kH, p), MP_UI_CalcOptimizeColorValue(kW, kH, p));
    EXPECT_EQ(a->CalcOptimizeDeNoiseValue(kW, kH, p, 2), MP_UI_CalcOptimizeDeNoiseValue(kW, kH, p, 2));
    EXPECT_EQ(Model::EstimateGamma(kW, kH, p), MP_UI_CalcOptimizeGammaValue(kW, kH, p));
    EXPECT_EQ(Model::EstimateContrast(kW, kH, p), MP_UI_CalcOptimizeContrastValue(kW, kH, p));
    EXPECT_GT(Model::EstimateContrast(kW, kH, p), 0.f);
    // At 4 x 4 the estimate is the fixed value 0.01, although the pointer leads to a full photo.
    EXPECT_EQ(Model::EstimateContrast(4, 4, p), 0.01f);
    // Modes outside the views leave the image alone.
    std::vector<uint16_t> copy = photo;
    // 0 and 7 are the direct neighbours of the valid modes 1 to 6.
    a->ChannelConvert(0, copy.data(), kW, kH);
    a->ChannelConvert(7, copy.data(), kW, kH);
    EXPECT_EQ(copy, photo);
}

} // namespace
