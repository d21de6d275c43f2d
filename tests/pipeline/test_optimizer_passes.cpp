// The optimizer passes through the kernel-call recorder, the run context of a dock and
// injected estimates: buttons, the progress weights, publishing of the
// automatic values (never in preview runs or batch mode), the types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// Feeds the two optimizer passes with fixed estimates and checks which kernels they call, with
// which parameters and share of the progress range, and which values they hand back for the
// sliders. The dock holds the settings; Pass1 and Pass2 turn them into a run context, run the pass
// and give its values to Publish. KernelRecorder collects the kernel calls, so the expected
// numbers follow from the estimates and settings alone. The settings must be changed before a pass
// is called, because it takes its context at that moment.
class OptimizerDock : public FakeDock {
public:
    int type = 0;
    float opacity = 1.0f;
    bool buttons[5] = {};
    float offsets[5] = {};
    std::vector<std::pair<int, float>> published; // (which, value)
    // The optimizer area's part of the run context.
    CPostProcessing::SRunContext Context() const
    {
        CPostProcessing::SRunContext c = FakeDock::Context();
        CPostProcessing::SOptimizerSettings o;
        o.type = type;
        o.opacity = opacity;
        for (int i = 0; i < 5; ++i) {
            o.on[i] = buttons[i];
            o.offset[i] = offsets[i];
        }
        c.optimizer = o;
        return c;
    }
    // What the controller shows on the sliders from a pass's values.
    void Publish(const CPostProcessing::SOptimizerValues& values)
    {
        for (int i = 0; i < 5; ++i)
            if (values.shown[i])
                published.push_back({i, values.value[i]});
    }
};

// Answers with preset numbers in place of a real image analysis. Only the Calc functions count in
// calls; reading the denoise value through GetOptimizeDeNoiseValue does not.
class Estimates : public Services::IImageAnalysis {
public:
    float noise = 0.3f, gamma = 0.4f, contrast = 0.02f, colour = 0.5f, sharpen = -0.02f;
    mutable int calls = 0;
    void SetLuminanceRGBFromBuffer(const unsigned short*, int, int) override {}
    float GetOptimizeDeNoiseValue(int, int, const unsigned short*, int) override { return noise; }
    void ShowDeNoiseRectangles(int, int, unsigned short*) override {}
    void ChannelConvert(int, unsigned short*, int, int) override {}
    void ChannelConvertDifference(unsigned short*, const unsigned short*, int, int, float) override {}
    float CalcOptimizeDeNoiseValue(int, int, const unsigned short*, int) override { return ++calls, noise; }
    float CalcOptimizeSharpenValue(int, int, int, const unsigned short*) override { return ++calls, sharpen; }
    float CalcOptimizeGammaValue(int, int, const unsigned short*) override { return ++calls, gamma; }
    float CalcOptimizeColorValue(int, int, const unsigned short*) override { return ++calls, colour; }
    float CalcOptimizeContrastValue(int, int, const unsigned short*) override { return ++calls, contrast; }
};

class Optimizer : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // The service keeps a pointer to a member of this fixture, so TearDown clears it before
        // the member goes away.
        Services::SetImageAnalysis(&estimates);
        image.assign(size_t(32) * 16 * 3, 30000);
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetAnimMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetIsBatchMode(0);
        Services::SetImageAnalysis(nullptr);
    }
    void Pass1(bool preview)
    {
        pp.SetRunContext(dock.Context());
        dock.Publish(pp.ProcessOptimizerPass1(32, 16, preview, image.data(), QSize(32, 16)));
    }
    void Pass2(bool preview)
    {
        pp.SetRunContext(dock.Context());
        dock.Publish(pp.ProcessOptimizerPass2(32, 16, preview, image.data(), QSize(32, 16)));
    }
    // Replaces the whole selection: buttons not listed are switched off, so On({}) clears them.
    void On(std::initializer_list<int> which)
    {
        for (bool& b : dock.buttons)
            b = false;
        for (int w : which)
            dock.buttons[w] = true;
    }
    ServiceScope services{false};
    OptimizerDock dock;
    Estimates estimates;
    KernelRecorder rec;
    CPostProcessing pp;
    std::vector<uint16_t> image;
};

TEST_F(Optimizer, EveryButtonOffRunsNothing)
{
    On({});
    Pass1(false);
    EXPECT_EQ(estimates.calls, 0);
    Pass2(false);
    EXPECT_TRUE(rec.runs.empty());
    EXPECT_TRUE(dock.published.empty());
}

TEST_F(Optimizer, DenoisePassPublishesAndAppliesTheOffset)
{
    On({CPostProcessing::eOPTIMIZE_DENOISE});
    dock.offsets[CPostProcessing::eOPTIMIZE_DENOISE] = 0.1f;
    dock.opacity = 0.8f;
    Pass1(false);
    // With noise 0.3 and gamma 0.4, a is about 0.548, b 0.436 and the published v 0.418. The
    // offset is left out of the slider value and enters only the kernel's strength: d is 0.518 and
    // the first kernel gets its square, about 0.268.
    const float a = std::sqrt(0.3f), b = std::pow(0.4f, 0.25f) * a, v = std::pow(std::pow(b, 2.1f), 0.5f);
    ASSERT_EQ(dock.published.size(), 1u);
    EXPECT_FLOAT_EQ(dock.published[0].second, v);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds"}));
    const float d = v + 0.1f;
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][0], d * d);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[2][1], 0.8f);
    EXPECT_EQ(rec.runs[0].category, 12);
    EXPECT_EQ(rec.runs[0].range, 1.0f);
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[1][0], std::pow(d * d, 0.25f));
    // A preview run does nothing.
    rec.runs.clear();
    Pass1(true);
    EXPECT_TRUE(rec.runs.empty());
}

TEST_F(Optimizer, SharpenOnlyTakesTheWholeRange)
{
    On({CPostProcessing::eOPTIMIZE_SHARPEN});
    estimates.sharpen = 0.02f;
    Pass2(false);
    ASSERT_EQ(rec.Names(), std::vector<std::string>{"MP_calcPixelMaskHDLumSharpen"});
    EXPECT_EQ(rec.runs[0].category, 13);
    EXPECT_FLOAT_EQ(rec.runs[0].start, 0.0f);
    EXPECT_FLOAT_EQ(rec.runs[0].range, 1.0f);
    // An estimate of 0.02 gives 0.02 / -0.04 + 1 = 0.5, and 0.5 to the power 0.65 is about 0.637.
    const float s = std::pow(0.02f / -0.04f + 1.0f, 0.65f);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][0], s);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[2][0], 0.75f);
    EXPECT_EQ(rec.runs[0].params->p[8][1], 100.0f);
}

TEST_F(Optimizer, PreviewNeverPublishesNorSharpens)
{
    On({CPostProcessing::eOPTIMIZE_GAMMA, CPostProcessing::eOPTIMIZE_CONTRAST, CPostProcessing::eOPTIMIZE_COLOR,
        CPostProcessing::eOPTIMIZE_SHARPEN});
    Pass2(true);
    EXPECT_TRUE(dock.published.empty());
    EXPECT_EQ(rec.Count("MP_calcPixelMaskHDLumSharpen"), 0u);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools",
                                                     "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance"}));
    // Progress starts: tonal 0, clarity 0.1 / W, colour 0.3 / W with W = 1.
    EXPECT_FLOAT_EQ(rec.runs[2].start, 0.1f);
    // W still includes the sharpen step's weight although a preview skips that step. Counting only
    // the three that run would make this start 0.25 instead of 0.1.
    EXPECT_FLOAT_EQ(rec.runs[2].range, 0.2f);
    EXPECT_FLOAT_EQ(rec.runs[3].start, 0.3f);
}

TEST_F(Optimizer, BatchModeLeavesTheSlidersButAppliesOffsets)
{
    MP_UI_SetIsBatchMode(1);
    On({CPostProcessing::eOPTIMIZE_COLOR, CPostProcessing::eOPTIMIZE_SHARPEN});
    dock.offsets[CPostProcessing::eOPTIMIZE_COLOR] = 0.2f;
    Pass2(false);
    EXPECT_TRUE(dock.published.empty());
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelColorVibrance", "MP_calcPixelMaskHDLumSharpen"}));
    // The estimate 0.5 gives o of about 0.317; with the offset of 0.2 the kernel gets 0.2 + 0.6 *
    // 0.517, about 0.510. Batch mode suppresses only the publishing.
    const float o = 1.0f - std::pow(0.5f, 0.55f);
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][0], 0.2f + 0.6f * (o + 0.2f));
    // Only two steps are on, so W is 0.1 for colour plus 0.6 for sharpen, and sharpening starts at
    // about 0.143.
    EXPECT_FLOAT_EQ(rec.runs[1].start, 0.1f / 0.7f);
}

// Type 7 squares γ, and shadows are lowered by 0.4u.
TEST_F(Optimizer, LowKeyTonalValue)
{
    On({CPostProcessing::eOPTIMIZE_GAMMA});
    dock.type = 7;
    dock.opacity = 0.5f;
    estimates.gamma = 0.2f;
    Pass2(false);
    // The estimate 0.2 is published as t = 0.8. Then 0.4 * 0.8 + 0.3 = 0.62, raised to 1.07 gives
    // about 0.600, and the squaring for type 7 about 0.360. The luminance kernel gets 2 * 0.360 -
    // 0.5, about 0.219, and the shadow value is 0.5 - 0.32 = 0.18.
    const float t = 0.8f, gamma = std::pow(std::pow(0.4f * t + 0.3f, 1.07f), 2.0f);
    ASSERT_EQ(dock.published.size(), 1u);
    EXPECT_FLOAT_EQ(dock.published[0].second, t);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", "MP_calcPixelDynamicLuminance",
                                                     "MP_calcPixelLightShadow"}));
    // The opacity of 0.5 reaches the kernels as a percentage.
    EXPECT_EQ(rec.runs[0].params->p[0][1], 50.0f);
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[0][0], 2.0f * gamma - 0.5f);
    EXPECT_EQ(rec.runs[1].params->p[2][1], 50.0f);
    EXPECT_FLOAT_EQ(rec.runs[1].range, 1.0f);
    EXPECT_FLOAT_EQ(rec.runs[2].params->p[2][0], 0.5f);
    EXPECT_FLOAT_EQ(rec.runs[2].params->p[3][0], 0.5f - 0.4f * t);
    EXPECT_EQ(rec.runs[2].params->p[4][1], 50.0f);
    // Type 0 with a bright estimate takes the basic-tools road and no light/shadow step.
    rec.runs.clear();
    dock.type = 0;
    estimates.gamma = 0.0f;
    Pass2(false);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools"}));
    // An estimate of 0 corresponds to t = 1, so the base is 0.4 + 0.3 = 0.7 and type 0 leaves the
    // power unsquared, giving about 0.683.
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[2][0], std::pow(0.7f, 1.07f));
    EXPECT_FLOAT_EQ(rec.runs[1].params->p[3][3], 0.4f); // S_tonal 0.8m
}

} // namespace
