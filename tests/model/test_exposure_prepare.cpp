// The image-preparation pre-pass: which kernels run with which values for each
// choice of the image-preparation options (kernel runs recorded at the
// dispatcher, then handed on to the engine).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_colorspaces.h"
#include "engine/MP_stats.h"
#include "model/exposureprepare.h"
#include "model/loading_fixtures.h"
#include "pipeline/openclmanager.h"

namespace {

// Runs the preparation pre-pass on a small synthetic image and compares the recorded kernel runs
// with the values each option set should lead to. The fixture puts its own runner into
// OpenCLManager, which notes name, parameters and panorama mode and then passes the run on, so the
// engine still does the real work. A test fills an options struct, calls the pre-pass and checks
// both the returned plan and the recorded list. The list grows with each call, so a test that
// prepares more than once clears it in between.
struct KernelCall {
    std::string name;
    MP_Params params;
    int panorama;
};

class PrePass : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        // The lambda captures this fixture and must not outlive it, so the runner it replaces is
        // kept and put back in TearDown.
        previous = OpenCLManager::SetKernelRunner([this](const KernelRun& run) {
            KernelCall r;
            r.name = run.name;
            std::memcpy(&r.params, run.params, sizeof(MP_Params));
            // Sampled during the run, because the mode is back to 0 once the pre-pass returns and
            // could not be checked afterwards.
            r.panorama = MP_UI_GetPanoramaMode();
            runs.push_back(r);
            return OpenCLManager::RunOnEngine(run);
        });
        image.resize(size_t(W) * H * 3);
        // Repeatable values with a different range for each channel: red 20000 to 39999, green
        // 10000 to 39999, blue 5000 to 14999. Pixel 1000, for example, gets 37000, 21000 and
        // 12000.
        for (size_t i = 0; i < size_t(W) * H; ++i) {
            image[i * 3] = uint16_t(20000 + (i * 37) % 20000);
            image[i * 3 + 1] = uint16_t(10000 + (i * 11) % 30000);
            image[i * 3 + 2] = uint16_t(5000 + (i * 7) % 10000);
        }
    }
    void TearDown() override
    {
        OpenCLManager::SetKernelRunner(previous);
        // The estimator set by a test is shared state; an empty one here keeps a fixed noise value
        // from reaching the next test.
        Model::SetNoiseEstimator({});
    }
    Model::SPrePassPlan Prepare(const ImageLoading::SRawDevelopmentOptions& o)
    {
        return Model::RunPreparationPrePass(image.data(), W, H, QStringLiteral("p.jpg"), o);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> n;
        for (const auto& r : runs)
            n.push_back(r.name);
        return n;
    }
    static constexpr unsigned W = 64, H = 48;
    std::vector<unsigned short> image;
    std::vector<KernelCall> runs;
    OpenCLManager::KernelRunner previous;
    fixtures::RecordingProgress progress;
};

TEST_F(PrePass, NothingChosenRunsNothing)
{
    // The pre-pass gets a writable pointer to the image, so a copy is needed to prove that it left
    // the pixels alone.
    const std::vector<unsigned short> before = image;
    const Model::SPrePassPlan plan = Prepare(ImageLoading::SRawDevelopmentOptions());
    EXPECT_EQ(plan.mask, 0);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(image == before);
}

TEST_F(PrePass, ColourSpaceAloneRunsOnlyTheConversionWithTheListedMatrix)
{
    // List position and matrix row differ for most of these entries (5 leads to row 15, 9 to row
    // 5), so using the list index directly as the row would fail.
    struct Case {
        int listIndex;
        int row;
    } cases[] = {{1, 1}, {5, 15}, {6, 8}, {9, 5}, {15, 14}};
    for (const Case& c : cases) {
        runs.clear();
        ImageLoading::SRawDevelopmentOptions o;
        o.colorspaceGroup = true;
        o.colorspaceIndex = c.listIndex;
        const Model::SPrePassPlan plan = Prepare(o);
        EXPECT_EQ(plan.mask, Model::PREPASS_COLORSPACE);
        EXPECT_EQ(plan.colorspaceRow, c.row) << ImageLoading::g_ColorspaceEntries[c.listIndex].label;
        ASSERT_EQ(Names(), std::vector<std::string>{"MP_calcPixelColorSpaceConversion"});
        // Slot 3 carries the nine floats from the chosen space to XYZ, slot 4 those from XYZ to
        // row 0, which is sRGB. The byte comparison demands unchanged table values.
        EXPECT_EQ(0, std::memcmp(runs[0].params.p[3], ColorSpacesRGBXYZ[c.row], 9 * sizeof(float)));
        EXPECT_EQ(0, std::memcmp(runs[0].params.p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float)));
    }
}

TEST_F(PrePass, ListEntriesNameTheirMatrixRow)
{
    // Every working space appears once, and entry 0 is sRGB (row 0, no conversion).
    bool seen[16] = {};
    for (int i = 0; i < ImageLoading::COLORSPACE_ENTRIES; ++i) {
        const int row = ImageLoading::ColorspaceTableRow(i);
        ASSERT_GE(row, 0);
        ASSERT_LT(row, 16);
        EXPECT_FALSE(seen[row]);
        seen[row] = true;
    }
    EXPECT_EQ(ImageLoading::ColorspaceTableRow(0), 0);
    // Indexes on either side of the list fall back to row 0, so a bad index means no conversion
    // rather than a read outside the table.
    EXPECT_EQ(ImageLoading::ColorspaceTableRow(16), 0);
    EXPECT_EQ(ImageLoading::ColorspaceTableRow(-1), 0);
    EXPECT_NEAR(ColorSpacesRGBXYZ[0][0], 0.436075f, 1e-5f);
}

TEST_F(PrePass, NormalDenoiseRunsInTheCombinedPass)
{
    ImageLoading::SRawDevelopmentOptions o;
    o.denoiseGroup = true;
    o.denoiseQuality = 0;
    o.denoiseStrength = 0.36f;
    o.denoiseDark = false;
    Model::SPrePassPlan plan = Prepare(o);
    EXPECT_EQ(plan.mask, Model::PREPASS_DENOISE);
    ASSERT_EQ(Names(), std::vector<std::string>{"MP_calcPixelCombinedPrePass"});
    // The expected 0.6 is the square root of the chosen strength 0.36.
    EXPECT_FLOAT_EQ(runs[0].params.p[0][0], 0.6f);
    EXPECT_EQ(runs[0].panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(progress.Count(2, 0, QStringLiteral("p.jpg: Entrauschen wird berechnet")), 1);

    runs.clear();
    o.denoiseDark = true;
    // Measured right before the second pass, since the first one had write access to the same
    // buffer and the luminance has to match what the second one sees.
    const float L = MP_UI_GetAverageLuminance(image.data(), W, H);
    plan = Prepare(o);
    // The darker the image, the stronger the denoising: L = 0.5 would give 0.6 + 0.5 * 0.4 = 0.8.
    EXPECT_FLOAT_EQ(runs[0].params.p[0][0], 0.6f + (1.0f - L) * 0.4f);
}

TEST_F(PrePass, HighQualityDenoiseRunsLumHDAndHotPixelsFollow)
{
    // A fixed noise value of 0.4 makes the expected strength computable without measuring the
    // image.
    Model::SetNoiseEstimator([](unsigned, unsigned, const unsigned short*) { return 0.4f; });
    ImageLoading::SRawDevelopmentOptions o;
    o.denoiseGroup = true;
    o.denoiseQuality = 2;
    o.denoiseStrength = 0.5f;
    o.denoiseDark = false;
    o.denoiseHotPixel = true;
    const Model::SPrePassPlan plan = Prepare(o);
    ASSERT_EQ(Names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}));
    // About 0.933 * 0.503 = 0.469: the chosen strength has little influence here, the estimated
    // noise much more.
    EXPECT_FLOAT_EQ(runs[0].params.p[0][0], std::pow(0.5f, 0.1f) * std::pow(0.4f, 0.75f));
    EXPECT_FLOAT_EQ(runs[0].params.p[1][0], 0.445f);
    EXPECT_FLOAT_EQ(runs[0].params.p[2][2], 0.2f);
    EXPECT_FLOAT_EQ(runs[0].params.p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(runs[1].params.p[0][0], 1.0f);
    EXPECT_EQ(runs[1].panorama, 1);
    // Denoising has already run in its own kernels, so the plan reports it as done: strength -1
    // and no step left for a combined pass.
    EXPECT_EQ(plan.denoiseStrength, -1.0f);
    EXPECT_EQ(plan.mask, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(progress.Count(2, 0, QStringLiteral("Hotpixel werden entfernt")), 1);
}

TEST_F(PrePass, WhiteBalanceTemperatureIsMirroredAndAutomaticMeasures)
{
    // 6485 stays where it is, while lower temperatures land above it and higher ones below.
    struct Case {
        float kelvin, expected, tolerance;
    } cases[] = {{6485.0f, 6485.0f, 1.0f}, {2000.0f, 14674.0f, 2.0f}, {10000.0f, 4560.0f, 2.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Model::WhiteBalanceMeasureTemperature(c.kelvin), c.expected, c.tolerance) << c.kelvin;
    EXPECT_LT(Model::WhiteBalanceMeasureTemperature(ImageLoading::WHITEBALANCE_AUTOMATIC), 0.0f);

    float r = 0, g = 0, b = 0;
    // Measured before the pre-pass can write to the image. The negative temperature matches what
    // the automatic setting turns into above.
    MP_UI_GetWhiteValue(image.data(), &r, &g, &b, -1.0f, W, H);
    ImageLoading::SRawDevelopmentOptions o;
    o.whiteBalanceGroup = true;
    o.whiteBalanceTemperature = ImageLoading::WHITEBALANCE_AUTOMATIC;
    const Model::SPrePassPlan plan = Prepare(o);
    EXPECT_EQ(plan.mask, Model::PREPASS_WHITEBALANCE);
    ASSERT_EQ(Names(), std::vector<std::string>{"MP_calcPixelCombinedPrePass"});
    EXPECT_FLOAT_EQ(runs[0].params.p[2][0], r);
    EXPECT_FLOAT_EQ(runs[0].params.p[2][1], g);
    EXPECT_FLOAT_EQ(runs[0].params.p[2][2], b);
    // Denoising was not chosen, which the shared parameter block expresses as strength -1.
    EXPECT_FLOAT_EQ(runs[0].params.p[0][0], -1.0f);
}

TEST_F(PrePass, DarkAreasAndAllStepsShareOneCombinedRun)
{
    ImageLoading::SRawDevelopmentOptions o;
    o.optimizeGroup = true;
    o.optimizeDarkGrey = true;
    o.whiteBalanceGroup = true;
    o.whiteBalanceTemperature = 5000.0f;
    o.colorspaceGroup = true;
    o.colorspaceIndex = 2;
    o.denoiseGroup = true;
    const Model::SPrePassPlan plan = Prepare(o);
    // All four step bits are set. The colour conversion, which has its own kernel when it is the
    // only step, is folded into the combined run here.
    EXPECT_EQ(plan.mask, 15);
    ASSERT_EQ(Names(), std::vector<std::string>{"MP_calcPixelCombinedPrePass"});
    EXPECT_FLOAT_EQ(runs[0].params.p[1][0], 1.0f);
    EXPECT_EQ(0, std::memcmp(runs[0].params.p[3], ColorSpacesRGBXYZ[2], 9 * sizeof(float)));
}

} // namespace
