// The colour-tone, document and emotion passes through the kernel-call
// recorder: which kernels run for which controls, with which values, layer
// combos and progress.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// The dock's colour-tone area: a fixed colour pair, recording the saturation asked for.
class ToneDock : public FakeDock {
public:
    // Fills both output arrays from the fixed fields and reports success. Context() reads the
    // colours through this same method, so a changed field reaches both paths.
    bool GetColorTonesColors(float a[3], float b[3]) const override
    {
        for (int i = 0; i < 3; ++i) {
            a[i] = colourA[i];
            b[i] = colourB[i];
        }
        return true;
    }
    float colourA[3] = {1.0f, 0.5f, 0.0f};
    float colourB[3] = {0.0f, 0.5f, 1.0f};
    // Starts from the base dock's context and adds the pair as six floats: A's channels at indexes
    // 0 to 2, B's at 3 to 5. Swapping the halves would exchange the colours that
    // ColourTonePatterns looks for.
    CPostProcessing::SRunContext Context() const
    {
        CPostProcessing::SRunContext c = FakeDock::Context();
        float a[3], b[3];
        GetColorTonesColors(a, b);
        c.colorTones = std::array<float, 6>{a[0], a[1], a[2], b[0], b[1], b[2]};
        return c;
    }
};

// googletest builds a new fixture for each test, so recorded runs, progress entries and the run
// context don't carry over between tests. Within one test they accumulate until cleared.
class MoodPasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        pp.SetRunContext(dock.Context());
        // 32 × 16 pixels with three 16-bit values each, 1536 in all. The size must agree with the
        // QSize(32, 16) given to the passes, which receive only a bare pointer.
        image.assign(size_t(32) * 16 * 3, 30000);
    }
    void Emotion(float e1, float e2, float e3, float e4, float e5, float e6, float e7)
    {
        pp.ProcessEmotion(64, 32, true, image.data(), QSize(32, 16), e1, e2, e3, e4, e5, e6, e7);
    }
    // The vector must hold at least ten values, because d[0] to d[9] are read without a bounds
    // check.
    void Documents(std::vector<float> d)
    {
        pp.ProcessDocuments(64, 32, true, image.data(), QSize(32, 16), d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7],
                            d[8], d[9]);
    }
    // Keeps the recorded order and drops other categories, so callers can compare whole sequences
    // or just the first and last value.
    std::vector<float> Progress(unsigned category) const
    {
        std::vector<float> p;
        for (const auto& e : services.progress.entries)
            if (e.category == category)
                p.push_back(e.progress);
        return p;
    }
    // Expects blend mode and opacity in parameter set `set`, and an all-zero geometry set right
    // after it. `set` is therefore the number of sets the kernel uses for its own values. The
    // ASSERT leaves only this helper; the calling test goes on.
    static void ExpectCombo(const RecordedRun& r, int set, float mode, float opacity)
    {
        EXPECT_EQ(r.params->p[set][0], mode) << r.name;
        EXPECT_NEAR(r.params->p[set][1], opacity, 1e-4f) << r.name;
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            ASSERT_EQ(r.params->p[set + 1][i], 0.0f) << r.name << " geometry " << i;
    }
    // Members are constructed in this order and destroyed in reverse, so pp goes away before the
    // recorder, the dock and the services.
    ServiceScope services{false};
    ToneDock dock;
    KernelRecorder rec;
    CPostProcessing pp;
    std::vector<uint16_t> image;
};

// Each case lists the colours in the order their sepia runs must appear, and the factor applied to
// s in the first run. Pattern 2, for example, expects 0.6 · 0.9 = 0.54. Patterns 9 and 0 expect no
// run.
TEST_F(MoodPasses, ColourTonePatterns)
{
    const struct { int pattern; std::vector<std::string> colours; float firstY1; } cases[] = {
        {1, {"A"}, 1.0f}, {2, {"A"}, 0.9f}, {3, {"A"}, 0.1f}, {4, {"A"}, 0.5f}, {5, {"B", "A"}, 0.9f},
        {6, {"B", "A"}, 0.6f}, {7, {"B", "A"}, 0.9f}, {8, {"B", "A"}, 0.8f}, {9, {}, 0}, {0, {}, 0}};
    const float s = 0.6f, saturation = 1.0f;
    // Saturated colours: channels to the power 1.01, then length 1.
    float a[3] = {1.0f, 0.5f, 0.0f}, b[3] = {0.0f, 0.5f, 1.0f};
    // Changes the three channels in place. A = (1, 0.5, 0) becomes about (0.896, 0.445, 0).
    CPostProcessing::SaturateColorTones(a[0], a[1], a[2], saturation);
    CPostProcessing::SaturateColorTones(b[0], b[1], b[2], saturation);
    EXPECT_NEAR(std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]), 1.0f, 1e-6f);
    // Scaling to length 1 cancels out in a ratio of channels, so this checks the power alone:
    // 0.5^1.01 is about 0.4966.
    EXPECT_NEAR(a[1] / a[0], std::pow(0.5f, 1.01f), 1e-6f);
    for (const auto& c : cases) {
        rec.runs.clear();
        pp.ProcessColorTones(64, 32, false, image.data(), QSize(32, 16), c.pattern, s, saturation);
        // Fatal on a mismatch, because the loop below indexes c.colours by run number.
        ASSERT_EQ(rec.runs.size(), c.colours.size()) << c.pattern;
        for (size_t k = 0; k < rec.runs.size(); ++k) {
            const RecordedRun& r = rec.runs[k];
            EXPECT_EQ(r.name, "MP_calcPixelSepia");
            EXPECT_TRUE(r.inPlace);
            EXPECT_EQ(r.category, -1);
            const float* colour = c.colours[k] == "A" ? a : b;
            for (int i = 0; i < 3; ++i)
                EXPECT_FLOAT_EQ(r.params->p[1][2 + i], colour[i]) << c.pattern;
            ExpectCombo(r, 2, 0, 100);
        }
        // Patterns without runs have no first element to read.
        if (!rec.runs.empty()) {
            EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][2], 0.2f);
            EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][3], s * c.firstY1) << c.pattern;
        }
    }
    EXPECT_EQ(image[0], 30000);
}

TEST_F(MoodPasses, ColourTonesWithoutDockRunNothing)
{
    // Replaces the context from SetUp with a default one that lacks the dock's colours. Pattern 1
    // would otherwise record one run.
    pp.SetRunContext(CPostProcessing::SRunContext());
    pp.ProcessColorTones(64, 32, false, image.data(), QSize(32, 16), 1, 0.5f, 1.0f);
    EXPECT_TRUE(rec.runs.empty());
}

// Neutral is 0.5 for d[0] to d[3] and d[6], and 0 for the rest. The single-control cases move one
// value away from neutral, which ties each kernel list to its control.
TEST_F(MoodPasses, DocumentControls)
{
    const struct { const char* what; std::vector<float> d; std::vector<std::string> kernels; } cases[] = {
        {"all neutral", {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0.5f, 0, 0, 0}, {}},
        {"rotate", {0.6f, 0.5f, 0.5f, 0.5f, 0, 0, 0.5f, 0, 0, 0}, {"MP_calcPixelHorizon"}},
        {"zoom", {0.5f, 0.5f, 0.5f, 0.7f, 0, 0, 0.5f, 0, 0, 0}, {"MP_calcPixelPerspective"}},
        {"soft", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0.5f, 0, 0, 0},
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"}},
        {"erode", {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0.8f, 0, 0, 0}, {"MP_calcPixelErode"}},
        {"dilate", {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0.2f, 0, 0, 0}, {"MP_calcPixelDilate"}},
        {"every control",
         {0.6f, 0.4f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f, 0.4f, 0.7f},
         {"MP_calcPixelHorizon", "MP_calcPixelPerspective", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelLocalContrast",
          "MP_calcPixelLocalContrast", "MP_calcPixelLocalWhitebalance", "MP_calcPixelGradationLagrange",
          "MP_calcPixelLocalContrast", "MP_calcPixelHDLumSharpen"}},
    };
    for (const auto& c : cases) {
        rec.runs.clear();
        // Progress must be cleared along with the runs, or front() would still belong to the first
        // case.
        services.progress.entries.clear();
        Documents(c.d);
        EXPECT_EQ(rec.Names(), c.kernels) << c.what;
        // Progress has to go from 0 to 1 even for the neutral case, where no kernel runs.
        const std::vector<float> p = Progress(21);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.back(), 1.0f) << c.what;
        EXPECT_EQ(p.front(), 0.0f) << c.what;
    }
    // The last case's values.
    const auto& runs = rec.runs;
    // These indexes follow the kernel list of "every control", so that case must stay last in the
    // table. `runs` is a reference, so the checks must also come before the next clear().
    EXPECT_EQ(runs[0].category, 12);
    EXPECT_EQ(runs[0].range, 1.0f);
    EXPECT_FLOAT_EQ(runs[0].params->p[2][0], 0.5f); // position
    ExpectCombo(runs[0], 3, 0, 100);
    EXPECT_FLOAT_EQ(runs[2].params->p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(runs[4].params->p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(runs[4].params->p[1][0], 0.125f);
    EXPECT_EQ(runs[4].category, -1);
    EXPECT_FLOAT_EQ(runs[6].params->p[0][3], 0.2f - 0.09f); // B = 0.1
    ExpectCombo(runs[7], 3, 6, 100);
    // Works out to 0.55.
    EXPECT_FLOAT_EQ(runs[7].params->p[1][0], 0.25f + 0.75f * 0.4f);
    EXPECT_EQ(runs[8].category, 12);
    // Erosion opacity (d7 − 0.5)·200, dilation (1 − 2·d7)·100.
    rec.runs.clear();
    Documents({0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0.8f, 0, 0, 0});
    // d7 counts from one and is d[6] here: (0.8 − 0.5) · 200 = 60. The dilation below also gives
    // 60, from (1 − 0.4) · 100.
    ExpectCombo(rec.runs[0], 3, 0, 60);
    rec.runs.clear();
    Documents({0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0.2f, 0, 0, 0});
    ExpectCombo(rec.runs[0], 3, 0, 60);
}

// The black-and-white kernel runs even with every axis at 0.5, so the other emotion tests expect
// it at the end of their lists.
TEST_F(MoodPasses, EmotionNeutralRunsOnlyWeighedBW)
{
    Emotion(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    ASSERT_EQ(rec.Names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    EXPECT_EQ(rec.runs[0].params->p[0][0], 0.0f);
    ExpectCombo(rec.runs[0], 1, 0, 100);
    // Six steps of one sixth, then a second 1. The vectors are compared exactly, so the pass must
    // arrive at the same float quotients.
    EXPECT_EQ(Progress(20), (std::vector<float>{1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6, 1, 1}));
}

TEST_F(MoodPasses, EmotionSummerGivesPaletteAndTemperature)
{
    Emotion(1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelColorPalette", "MP_calcPixelColorTemperature",
                                                     "MP_calcPixelWeighedBW"}));
    // One value per parameter set, in slot 0 of sets 0 to 7, which puts the combo in set 8.
    const float palette[8] = {0.7f, 0.8f, 0.63f, 0.41f, 0.27f, 0.2f, 0.23f, 0.34f};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(rec.runs[0].params->p[i][0], palette[i], 1e-6f) << i;
    ExpectCombo(rec.runs[0], 8, 0, 100);
    EXPECT_NEAR(rec.runs[1].params->p[0][0], 0.52035f, 1e-5f);
    ExpectCombo(rec.runs[1], 2, 0, 100);
}

// Moves one axis at a time, mostly to an end of its range. Order counts, and a name listed twice
// means two separate runs.
TEST_F(MoodPasses, EmotionAxesTable)
{
    const struct { int axis; float e; std::vector<std::string> kernels; } cases[] = {
        {1, 0.2f, {"MP_calcPixelColorTemperature"}},
        {2, 0.0f, {"MP_calcPixelLocalContrast", "MP_calcPixelSoftRGBContrast", "MP_calcPixelCenterLight"}},
        {2, 1.0f, {"MP_calcPixelLocalContrast", "MP_calcPixelBleachBypass"}},
        {3, 0.0f, {"MP_calcPixelLocalContrast", "MP_calcPixelColorBalance"}},
        {3, 1.0f, {"MP_calcPixelGradationLagrange", "MP_calcPixelLocalContrast", "MP_calcPixelColorBalance"}},
        {4, 0.0f, {"MP_calcPixelBleachBypass", "MP_calcPixelGradationLagrange"}},
        {4, 1.0f, {"MP_calcPixelColorIntensity", "MP_calcPixelHistogramEqualize", "MP_calcPixelSoftRGBContrast"}},
        {5, 0.0f,
         {"MP_calcPixelLocalContrast", "MP_calcPixelBasicTools", "MP_calcPixelColorIntensity",
          "MP_calcPixelColorBalance"}},
        {5, 1.0f,
         {"MP_calcPixelLocalContrast", "MP_calcPixelBasicTools", "MP_calcPixelColorBalance",
          "MP_calcPixelImageBloom"}},
        {6, 0.0f, {"MP_calcPixelImageSmooth", "MP_calcPixelSoftContrast", "MP_calcPixelCenterLight"}},
        {6, 1.0f, {"MP_calcPixelFocus", "MP_calcPixelVignette", "MP_calcPixelHistogramEqualize"}},
        {7, 0.0f, {"MP_calcPixelColorMix", "MP_calcPixelCenterLight"}},
        {7, 1.0f,
         {"MP_calcPixelSoftContrast", "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast",
          "MP_calcPixelColorTemperature"}},
    };
    for (const auto& c : cases) {
        rec.runs.clear();
        float e[7] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        // Axes are numbered from one: axis 2 sets e[1].
        e[c.axis - 1] = c.e;
        Emotion(e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
        std::vector<std::string> expected = c.kernels;
        expected.push_back("MP_calcPixelWeighedBW");
        EXPECT_EQ(rec.Names(), expected) << "axis " << c.axis << " = " << c.e;
    }
    // Axis 6 at 0.75: the vignette's position, white colour and combo 50.
    rec.runs.clear();
    // 0.75 lies halfway between neutral and the upper end, and the expected opacity is 50. The
    // vignette is the second run, after the focus kernel, as in the table's row for axis 6 at 1.
    Emotion(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f, 0.5f);
    const RecordedRun& vignette = rec.runs[1];
    EXPECT_FLOAT_EQ(vignette.params->p[0][0], 0.43f);
    EXPECT_FLOAT_EQ(vignette.params->p[3][0], 0.5f);
    EXPECT_FLOAT_EQ(vignette.params->p[4][2], 1.0f);
    ExpectCombo(vignette, 5, 0, 50);
}

} // namespace
