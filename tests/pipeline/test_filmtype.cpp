// The film-type pass: which steps run for a record and an intensity, with which
// values, and that neutral settings leave the image alone.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// Feeds one film-type record at a time through CPostProcessing::ProcessFilmType and checks the
// kernels recorded and their parameters. RunPass puts the record at index 1 of the dock's film
// table, sets type, intensity and grain, and processes the shared image in place. Since rec
// collects runs across passes, a test that repeats RunPass sees the earlier runs too unless it
// clears them.
class FilmType : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        image.assign(size_t(32) * 16 * 3, 30000);
    }
    // Runs the pass with film type 1 = `record` at the given intensity and grain.
    void RunPass(const std::vector<float>& record, float intensity, float grain, int filmType = 1)
    {
        services.dock.filmTable = {FakeDock::NeutralRecord(), record};
        pp.SetRunContext(services.dock.Context());
        pp.SetFilmTyp(filmType);
        pp.m_fFilmTypeIntensity = intensity;
        pp.m_fFilmTypeGrain = grain;
        // The full size is 64x32 and the image passed is 32x16, which gives the preview scaling
        // factor of 0.5 checked in EveryStepInOrder.
        pp.ProcessFilmType(64, 32, false, image.data(), QSize(32, 16));
    }
    // Returns the first run of that name, or null if the step did not run. The pointer leads into
    // rec.runs, so it is no longer valid once the runs are cleared.
    const RecordedRun* Find(const std::string& name) const
    {
        for (const auto& r : rec.runs)
            if (r.name == name)
                return &r;
        return nullptr;
    }
    ServiceScope services;
    KernelRecorder rec;
    CPostProcessing pp;
    std::vector<uint16_t> image;
};

} // namespace

TEST_F(FilmType, NoFilmTypeRunsNothing)
{
    std::vector<float> r = FakeDock::NeutralRecord();
    // A gradation value away from neutral, together with grain 0.5, gives the pass something to
    // do, so only the missing film type can keep it idle. Grain is therefore not applied without a
    // film type either.
    r[0] = 0.8f;
    RunPass(r, 1.0f, 0.5f, 0);
    EXPECT_TRUE(rec.runs.empty());
    RunPass(r, 1.0f, 0.5f, 2); // outside the table: no film type
    EXPECT_TRUE(rec.runs.empty());
    RunPass(r, 1.0f, 0.5f, -4);
    EXPECT_TRUE(rec.runs.empty());
}

TEST_F(FilmType, NeutralRecordWithoutGrainLeavesTheImage)
{
    const std::vector<uint16_t> before = image;
    // This recorder also runs the real kernels, so an unwanted step would show in the pixels as
    // well as in the list.
    KernelRecorder forward(true);
    RunPass(FakeDock::NeutralRecord(), 1.0f, 0.0f);
    EXPECT_TRUE(forward.runs.empty());
    EXPECT_EQ(image, before);
}

TEST_F(FilmType, ZeroIntensityRunsOnlyGrainAndPoints)
{
    // With every value at 0.9, any step that ignored the intensity would show up in the list.
    // Grain and the black and white points are not scaled by it: 0.1 and 0.9 arrive unchanged.
    std::vector<float> r(Services::FILMTYPE_VALUES, 0.9f);
    r[23] = 0.1f; // black point
    r[24] = 0.9f; // white point
    RunPass(r, 0.0f, 0.25f);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
    const MP_Params& g = *rec.runs[0].params;
    EXPECT_FLOAT_EQ(g.p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(g.p[1][0], 0.9f); // grain size from the record
    EXPECT_FLOAT_EQ(g.p[2][3], 0.8f); // grain masking curve
    EXPECT_FLOAT_EQ(g.p[3][1], 100.0f);
    const MP_Params& bw = *rec.runs[1].params;
    EXPECT_FLOAT_EQ(bw.p[0][0], 0.1f);
    EXPECT_FLOAT_EQ(bw.p[1][0], 0.9f);
}

TEST_F(FilmType, SmoothingInsteadOfSharpening)
{
    std::vector<float> r = FakeDock::NeutralRecord();
    // The sign picks the kernel and the size gives the strength: -0.4 at intensity 0.5 runs the
    // averaging filter with 0.2 and leaves the sharpener out.
    r[3] = -0.4f;
    RunPass(r, 0.5f, 0.0f);
    ASSERT_EQ(rec.Names(), std::vector<std::string>{"MP_calcPixelDeNoiseAverage"});
    EXPECT_FLOAT_EQ(rec.runs[0].params->p[0][0], 0.2f);
    EXPECT_EQ(rec.Count("MP_calcPixelSharpen"), 0u);
}

TEST_F(FilmType, InfraredThreshold)
{
    // Neither a negative value nor a tiny positive one may start the step, so being above zero is
    // not enough. Both passes add to the same recorder, and one count afterwards covers them.
    for (float infrared : {-0.5f, 0.01f}) {
        std::vector<float> r = FakeDock::NeutralRecord();
        r[16] = infrared;
        RunPass(r, 0.5f, 0.0f);
    }
    EXPECT_EQ(rec.Count("MP_calcPixelHueExpose"), 0u);
    std::vector<float> r = FakeDock::NeutralRecord();
    r[16] = 0.5f;
    RunPass(r, 1.0f, 0.0f);
    const RecordedRun* run = Find("MP_calcPixelHueExpose");
    ASSERT_NE(run, nullptr);
    EXPECT_FLOAT_EQ(run->params->p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(run->params->p[2][0], 0.75f);
    EXPECT_FLOAT_EQ(run->params->p[6][1], 100.0f);
}

TEST_F(FilmType, PaletteValues)
{
    struct {
        // The offset from 0.5 is scaled by the intensity before the power is taken: 0.7 at
        // intensity 0.5 gives 0.2 * 0.5 = 0.1, and 0.1^0.75 is about 0.178. Half the intensity
        // thus keeps more than half of the full effect of about 0.299.
        float intensity, expected;
    } cases[] = {{1.0f, 0.5f + powf(0.2f, 0.75f)}, {0.5f, 0.5f + powf(0.1f, 0.75f)}};
    for (const auto& c : cases) {
        // Without this, Find would return the run of the previous intensity.
        rec.runs.clear();
        std::vector<float> r = FakeDock::NeutralRecord();
        r[8] = 0.7f;
        RunPass(r, c.intensity, 0.0f);
        const RecordedRun* run = Find("MP_calcPixelColorPalette");
        ASSERT_NE(run, nullptr);
        EXPECT_NEAR(run->params->p[0][0], c.expected, 1e-6f);
        EXPECT_FLOAT_EQ(run->params->p[1][0], 0.5f);
        EXPECT_FLOAT_EQ(run->params->p[8][1], 100.0f);
    }
    EXPECT_NEAR(0.5f + powf(0.2f, 0.75f), 0.8f, 0.01f);
    EXPECT_NEAR(0.5f + powf(0.1f, 0.75f), 0.678f, 0.001f);
}

TEST_F(FilmType, EveryStepInOrder)
{
    std::vector<float> r = FakeDock::NeutralRecord();
    r[16] = 0.3f;  // infrared
    r[9] = 0.8f;   // palette orange
    r[17] = 0.4f;  // tint
    r[18] = 1.0f;
    r[22] = -0.6f; // vignette
    r[0] = 0.2f;   // gradation
    r[2] = 0.7f;   // contrast
    r[3] = 0.3f;   // sharpen
    r[4] = 0.8f;   // saturation
    r[5] = 0.5f;   // temperature
    r[21] = 0.4f;  // aura
    r[24] = 0.95f; // white point
    RunPass(r, 1.0f, 0.2f);
    // The steps follow a fixed order unrelated to the record's indices: infrared, index 16, comes
    // before gradation, index 0. Each step works in place on the result of the one before, so
    // swapping two of them can change the picture even with the same values.
    EXPECT_EQ(rec.Names(),
              (std::vector<std::string>{"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                                        "MP_calcPixelVignette", "MP_calcPixelGradationLagrange",
                                        "MP_calcPixelBasicTools", "MP_calcPixelSharpen", "MP_calcPixelColorIntensity",
                                        "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain",
                                        "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"}));
    for (const auto& run : rec.runs) {
        EXPECT_EQ(run.category, -1);
        EXPECT_TRUE(run.inPlace);
        EXPECT_EQ(run.width, 32u);
        EXPECT_FLOAT_EQ(run.params->previewscalingfactor, 0.5f);
    }
    const MP_Params& v = *Find("MP_calcPixelVignette")->params;
    // The vignette's -0.6 reaches the kernel converted to 0.2, not as the raw negative number.
    EXPECT_FLOAT_EQ(v.p[0][0], 0.2f);
    EXPECT_FLOAT_EQ(v.p[3][1], 0.5f);
    EXPECT_FLOAT_EQ(v.p[4][4], 1.0f);
    EXPECT_FLOAT_EQ(v.p[5][1], 100.0f);
    const MP_Params& g = *Find("MP_calcPixelGradationLagrange")->params;
    EXPECT_FLOAT_EQ(g.p[0][3], 0.0f);
    EXPECT_FLOAT_EQ(g.p[0][9], 1.0f);
    EXPECT_FLOAT_EQ(g.p[1][1], 100.0f);
    const MP_Params& m = *Find("MP_calcPixelColorMix")->params;
    EXPECT_FLOAT_EQ(m.p[1][2], 1.0f);
    EXPECT_FLOAT_EQ(m.p[2][1], 100.0f);
    EXPECT_FLOAT_EQ(Find("MP_calcPixelGaussAura")->params->p[2][0], 0.1f);
    // For the temperature 0.5 is a real setting and the step runs with it, whereas 0.5 is the
    // neutral value of the basic tools.
    EXPECT_FLOAT_EQ(Find("MP_calcPixelColorTemperature")->params->p[0][0], 0.5f);
}
