// The RAW adjust chain through the kernel-call recorder: which steps run for
// which record, what each hands its kernel, the progress placement, the
// brilliance blend, the modes restored, the series road with its titles and
// progress, and the reduced preview size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_stats.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/openclmanager.h"
#include "support/series_fill.h"

namespace {

using D = MP_RAWADJUST_DATA;

// One kernel run as the recorder saw it. Everything is copied at the moment of the run, because
// the chain puts the panorama and output modes back before a test can look at them.
struct Call {
    std::string name;
    int category;
    float start, range;
    // True when the kernel reads and writes one and the same buffer, so it works in place.
    bool sameBuffer;
    int panorama, output;
    std::shared_ptr<MP_Params> P;
};

// Replaces the kernel runner with a recorder, so no real kernel touches the pixels: a picture
// changes only through the chain's own code or through what a test writes in onRun.
class RawAdjust : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        // The runner that was installed before is kept for TearDown. The lambda holds this, so it
        // must not stay installed once the fixture is gone.
        previous_ = OpenCLManager::SetKernelRunner([this](const KernelRun& r) {
            auto P = std::make_shared<MP_Params>();
            std::memcpy(P.get(), r.params, sizeof(MP_Params));
            calls.push_back({r.name, r.category, r.start, r.range, r.source == r.destination,
                             MP_UI_GetPanoramaMode(), MP_UI_GetShowExecuteKernelOutput(), P});
            if (onRun)
                onRun(r);
            return 0;
        });
        // A ramp that differs by column, row and channel. Its largest sample is 1000 + 500·63 +
        // 300·47 + 2000·2 = 50600, so nothing wraps in 16 bits.
        ASSERT_TRUE(testsupport::FillSeries(series, 64, 48, 1, {.sample = [](int, unsigned x, unsigned y, unsigned c) {
            return uint16_t(1000 + 500 * x + 300 * y + 2000 * c);
        }}));
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so the recorder never outlives
    // its fixture.
    void TearDown() override { OpenCLManager::SetKernelRunner(previous_); }

    // Runs the chain on a copy of the master at full size (preview road).
    std::vector<uint16_t> Run(const D& d)
    {
        // Prefilled with 7, a value the master's ramp (1000 and up) does not contain, so an output
        // that was never written can be told from a copied picture.
        std::vector<uint16_t> out(64 * 48 * 3, 7);
        series.CalcRAWAdjustOnBuffer(d, 64, 48, series.m_pMaster->m_pusBuffer, out.data(), -1, 0.0f, 1.0f, 1.0f);
        return out;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> n;
        for (const Call& c : calls)
            n.push_back(c.name);
        return n;
    }
    static void ExpectFlat(const MP_Params& P, int s)
    {
        const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        for (int i = 0; i < 12; ++i)
            EXPECT_FLOAT_EQ(P.p[s][i], flat[i]) << "set " << s << " entry " << i;
    }
    // Looks at two neighbouring sets: set s starts with 0 and 100, and set s + 1 holds zeros.
    // Callers pass the first set after the kernel's own ones, 1 for the white balance and 3 for
    // the clarity.
    static void ExpectLayerAndNoGeometry(const MP_Params& P, int s)
    {
        EXPECT_EQ(P.p[s][0], 0.0f);
        EXPECT_EQ(P.p[s][1], 100.0f);
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            EXPECT_EQ(P.p[s + 1][i], 0.0f);
    }

    CExposureSeries series;
    std::vector<Call> calls;
    // Optional effect of a kernel run; left empty, the buffers stay as the chain prepared them.
    std::function<void(const KernelRun&)> onRun;
    OpenCLManager::KernelRunner previous_;
};

TEST_F(RawAdjust, RecordIs308BytesWithNeutralRecordRunningNothing)
{
    EXPECT_EQ(sizeof(D), 308u);
    // Starts away from 1, so the 1.0 expected at the end must come from the chain itself, which
    // has to finish the progress even when no kernel runs.
    MP_UI_SetGlobalCalculationProgress(0.3f);
    const std::vector<uint16_t> out = Run(D::NeutralRecord());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(std::memcmp(out.data(), series.m_pMaster->m_pusBuffer, out.size() * 2), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
}

TEST_F(RawAdjust, NullBuffersLeaveEverythingAlone)
{
    std::vector<uint16_t> out(64 * 48 * 3, 7);
    D d = D::NeutralRecord();
    // A neutral record would run no kernel in any case, so a value is set before the null buffers
    // are tried.
    d.SetValue(D::eEXPOSE_GAMMA, 0.8f);
    series.CalcRAWAdjustOnBuffer(d, 64, 48, nullptr, out.data(), -1, 0, 1, 1);
    series.CalcRAWAdjustOnBuffer(d, 64, 48, out.data(), nullptr, -1, 0, 1, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(out[0], 7);
}

// FX values run nothing but take their share of the progress.
TEST_F(RawAdjust, FxValuesCountInTheProgressOnly)
{
    D d = D::NeutralRecord();
    d.SetValue(D::eFX_FOG, 0.3f);
    Run(d);
    EXPECT_TRUE(calls.empty());
    d.SetValue(D::eWHITEBALANCE_TEMPERATURE, 0.6f);
    Run(d);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "MP_calcPixelColorTemperature");
    // The fog weight of 219.5 stays in the total although it has no kernel, so the temperature
    // step gets only 24.7 / 244.2, about 0.101 of the range.
    EXPECT_FLOAT_EQ(calls[0].range, 24.7f / (24.7f + 219.5f));
}

struct SingleCase {
    D::EValue value;
    float v;
    const char* kernel; // null: no kernel runs
};

TEST_F(RawAdjust, NeutralThresholdsDecideWhichStepRuns)
{
    // Each value has its own tolerance around neutral: 0.5005 already starts the geometry for the
    // lens value but not for the zoom, which needs a larger move such as 0.502.
    const SingleCase cases[] = {
        {D::eWHITEBALANCE_TEMPERATURE, 0.348148f, nullptr},
        {D::eWHITEBALANCE_TEMPERATURE, 0.3495f, "MP_calcPixelColorTemperature"},
        {D::eDETAIL_CLARITY, 0.25f, nullptr},
        {D::eDETAIL_CLARITY, 0.2505f, nullptr},
        {D::eDETAIL_CLARITY, 0.24f, "MP_calcPixelLocalContrast"},
        {D::eDISTORTION_LENS, 0.5005f, "MP_calcPixelRAWGeometry"},
        {D::eDISTORTION_ROTATE, 0.4998f, "MP_calcPixelRAWGeometry"},
        {D::eDISTORTION_ZOOM, 0.5005f, nullptr},
        {D::eDISTORTION_ZOOM, 0.502f, "MP_calcPixelRAWGeometry"},
        {D::eDISTORTION_VIGNETTE, 0.6f, "MP_calcPixelVignette"},
        {D::eEXPOSE_WHITEPOINT, 0.9f, "MP_calcPixelmanualbwpoint"},
        {D::ePALETTE_CYAN, 0.3f, "MP_calcPixelColorPalette"},
        {D::eDENOISE_HOTPIXEL, 0.2f, "MP_calcPixelDeNoiseMedian"},
        {D::eCOLORBALANCE_BLACK_MG, 0.45f, "MP_calcPixelBWcorrection"},
    };
    for (const SingleCase& c : cases) {
        // The recorder only appends, so the runs of the case before have to go first.
        calls.clear();
        D d = D::NeutralRecord();
        d.SetValue(c.value, c.v);
        Run(d);
        if (!c.kernel) {
            EXPECT_TRUE(calls.empty()) << c.value << " = " << c.v;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.value << " = " << c.v;
        EXPECT_EQ(calls[0].name, c.kernel);
        // A step that runs alone gets the caller's whole placement, and it works in place even
        // though Run passes separate source and output buffers.
        EXPECT_EQ(calls[0].category, -1);
        EXPECT_FLOAT_EQ(calls[0].start, 0.0f);
        EXPECT_FLOAT_EQ(calls[0].range, 1.0f);
        EXPECT_TRUE(calls[0].sameBuffer);
    }
}

TEST_F(RawAdjust, EqualWhiteBalanceColourRunsNothing)
{
    // What counts is that the three colours are equal, not that they are neutral. The calls are
    // not cleared in between, so the single check after the loop covers all three values.
    for (float v : {0.0f, 0.37f, 1.0f}) {
        D d = D::NeutralRecord();
        d.SetValue(D::eWHITEBALANCE_RED, v);
        d.SetValue(D::eWHITEBALANCE_GREEN, v);
        d.SetValue(D::eWHITEBALANCE_BLUE, v);
        Run(d);
    }
    EXPECT_TRUE(calls.empty());
    D d = D::NeutralRecord();
    d.SetValue(D::eWHITEBALANCE_RED, 0.9f);
    d.SetValue(D::eWHITEBALANCE_GREEN, 0.8f);
    d.SetValue(D::eWHITEBALANCE_BLUE, 0.7f);
    Run(d);
    ASSERT_EQ(calls.size(), 1u);
    const MP_Params& P = *calls[0].P;
    EXPECT_EQ(calls[0].name, "MP_calcPixelWhitebalance");
    EXPECT_FLOAT_EQ(P.p[0][2], 0.9f);
    EXPECT_FLOAT_EQ(P.p[0][3], 0.8f);
    EXPECT_FLOAT_EQ(P.p[0][4], 0.7f);
    ExpectLayerAndNoGeometry(P, 1);
}

// Below 0.25 the strength passes unchanged, above it the positive side doubles;
// the group's three values shape the tone curve (clamped to 0..1).
TEST_F(RawAdjust, ClarityStrengthAndToneCurve)
{
    // 0.25 is neutral. Above it the distance doubles: 0.26 gives 0.25 + 2 · 0.01 = 0.27, and 0.75
    // gives 0.25 + 2 · 0.5 = 1.25.
    const struct { float v, strength; } cases[] = {{0.24f, 0.24f}, {0.26f, 0.27f}, {0.75f, 1.25f}};
    for (const auto& c : cases) {
        calls.clear();
        D d = D::NeutralRecord();
        d.SetValue(D::eDETAIL_CLARITY, c.v);
        d.SetValue(D::eDETAIL_CLARITY_SHADOWS, 0.2f);
        d.SetValue(D::eDETAIL_CLARITY_MIDTONES, 0.4f);
        d.SetValue(D::eDETAIL_CLARITY_LIGHTS, 0.96f);
        Run(d);
        ASSERT_EQ(calls.size(), 1u);
        const MP_Params& P = *calls[0].P;
        EXPECT_FLOAT_EQ(P.p[0][0], 1.0f);
        EXPECT_FLOAT_EQ(P.p[1][0], c.strength);
        // Six x/y pairs. The curve starts at the shadows value 0.2 and ends at the lights value
        // 0.96; the point at x = 0.8 sits at the upper limit of 1.
        const float curve[12] = {0, 0.2f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.64f, 0.8f, 1.0f, 1, 0.96f};
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(P.p[2][i], curve[i], 1e-6f) << i;
        ExpectLayerAndNoGeometry(P, 3);
    }
}

// Every step active: the order of the table, each range its weight's share, the
// starts adding up, the panorama mode handed in and the output flag off.
TEST_F(RawAdjust, EveryStepInOrderWithProgressShares)
{
    D d = D::NeutralRecord();
    for (int i = 0; i < D::eCOUNT; ++i)
        d.w[i].f = D::Neutral(D::EValue(i)) + 0.1f;
    d.SetValue(D::eDENOISE_QUALITY, 0.5f);
    // Adding the same 0.1 to equal colours keeps them equal, which would skip the white balance,
    // so red is moved on its own. This has to follow the loop, which would overwrite it.
    d.SetValue(D::eWHITEBALANCE_RED, 0.5f);
    d.SetFlag(D::eDISTORTION_AUTOFIT, 1);
    d.SetFlag(D::ePANORAMA_MODE, 1);
    // Both modes are set to the opposite of what the kernels should see, so the recorded values
    // show the switch and the checks after the call show the restoring.
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetPanoramaMode(0);
    std::vector<uint16_t> out(64 * 48 * 3);
    series.CalcRAWAdjustOnBuffer(d, 64, 48, series.m_pMaster->m_pusBuffer, out.data(), 22, 0.5f, 0.25f, 2.0f);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    // The flag is global, so it is cleared here to keep it from reaching later tests.
    MP_UI_SetShowExecuteKernelOutput(0);

    const std::vector<std::string> expected = {
        "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds",
        "MP_calcPixelDeNoiseBanding", "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast",
        "MP_calcPixelDeNoiseMedian", "MP_calcPixelColorTemperature", "MP_calcPixelWhitebalance",
        "MP_calcPixelChromaticZoom", "MP_calcPixelChromaticAberration", "MP_calcPixelColorBalance",
        "MP_calcPixelBWcorrection", "MP_calcPixelWeighedBW", "MP_calcPixelBasicTools",
        "MP_calcPixelDynamicLuminance", "MP_calcPixelLightShadow", "MP_calcPixelmanualbwpoint",
        "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance",
        "MP_calcPixelColorIntensity", "MP_calcPixelColorPalette", "MP_calcPixelColorLightShadow",
        "MP_calcPixelVignette", "MP_calcPixelRAWGeometry", "MP_calcPixelHDLumSharpen"};
    ASSERT_EQ(Names(), expected);
    // Quality 0.5 gives a factor of 1.6, which scales the two luminance denoise passes and the
    // sharpening. The passes share 1.6 · 995.8 as three quarters and one quarter.
    const float q = 3 * 0.5f + 0.1f;
    const float fx = 219.5f + 131 + 10.2f + 41.9f + 4 * 37.3f;
    const float weights[] = {q * 995.8f * 0.75f, q * 995.8f * 0.25f, 1285.4f, 1360.8f, 525.05f, 525.05f, 208.7f,
                             24.7f, 14.5f, 130, 660.1f, 17.7f, 138.6f, 16.8f, 72.9f, 110.5f, 62.4f, 9.4f, 845.1f,
                             496.2f, 65.8f, 35.4f, 149.1f, 32.8f, 68.4f, 361.2f, q * 678.6f};
    // The FX share is in the total but not in done, so the starts begin at zero offset and the
    // recorded ranges add up to less than the full 0.25.
    float total = fx;
    for (float w : weights)
        total += w;
    float done = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].category, 22);
        // The last argument, 2, divides the offset inside the chain, while the range argument 0.25
        // scales each step's length; the two are independent.
        EXPECT_NEAR(calls[i].start, 0.5f + done / total / 2.0f, 1e-5f) << i;
        EXPECT_NEAR(calls[i].range, weights[i] / total * 0.25f, 1e-6f) << i;
        EXPECT_EQ(calls[i].panorama, 1);
        EXPECT_EQ(calls[i].output, 0);
        done += weights[i];
    }
    const MP_Params& geometry = *calls[25].P;
    EXPECT_NEAR(geometry.p[4][0], 0.1f, 1e-6f);
    EXPECT_EQ(geometry.p[8][0], 1.0f);
    EXPECT_NEAR(geometry.p[9][0], 0.4f, 1e-6f);
    // The second denoise pass gets half the value of the first.
    EXPECT_FLOAT_EQ(calls[0].P->p[1][0], 0.501f);
    EXPECT_FLOAT_EQ(calls[1].P->p[1][0], 0.2505f);
    EXPECT_FLOAT_EQ(calls[0].P->p[0][0], std::pow(0.1f, 1.2f));
    EXPECT_FLOAT_EQ(calls[0].P->previewscalingfactor, 1.0f);
}

// The brilliance result is mixed with the picture before it by trunc(√v · 16384).
TEST_F(RawAdjust, BrillianceBlendsKernelResultWithThePictureBefore)
{
    onRun = [](const KernelRun& r) {
        auto* b = static_cast<uint16_t*>(r.destination);
        for (size_t i = 0; i < size_t(r.width) * r.height * 3; ++i)
            b[i] = 60000;
    };
    D d = D::NeutralRecord();
    d.SetValue(D::eEXPOSE_BRILLIANCE, 0.3f);
    const std::vector<uint16_t> out = Run(d);
    ASSERT_EQ(Names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    // Measured on the untouched master, as brilliance is the only step here and its strength
    // depends on the brightness of the picture it receives.
    const float lum = MP_UI_GetAverageLuminance(series.m_pMaster->m_pusBuffer, 64, 48);
    EXPECT_FLOAT_EQ(calls[0].P->p[0][0], std::pow(lum, 1.5f) * 0.3f);
    // √0.3 · 16384 is cut to 8973. The first sample then becomes (1000 · 7411 + 60000 · 8973) >>
    // 14 = 33312. Even 65535 · 16384 fits in 32 bits, so the sum cannot overflow.
    const uint32_t w = uint32_t(std::sqrt(0.3f) * 16384.0f);
    const uint16_t* before = series.m_pMaster->m_pusBuffer;
    for (size_t i : {size_t(0), size_t(1000), out.size() - 1})
        EXPECT_EQ(out[i], uint16_t((before[i] * (16384u - w) + 60000u * w) >> 14)) << i;
}

TEST_F(RawAdjust, PreviewScalingFromTheSeriesSize)
{
    D d = D::NeutralRecord();
    d.SetValue(D::eDENOISE_SHARPEN, 0.4f);
    std::vector<uint16_t> small(16 * 12 * 3);
    // One buffer serves as source and output. The width of 16 against the series' 64 gives the
    // scaling factor 0.25.
    series.CalcRAWAdjustOnBuffer(d, 16, 12, small.data(), small.data(), -1, 0, 1, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].P->previewscalingfactor, 0.25f);
    EXPECT_FLOAT_EQ(calls[0].P->p[0][0], 0.5f * 0.4f);
}

TEST(RawAdjustSize, MinimumSizeTable)
{
    // The picture shrinks until one side meets 160 or 120, keeping its proportions: 1920x1080 is
    // divided by 9, the smaller of 12 and 9, giving 213x120. A picture already at or below either
    // limit keeps its size.
    const struct { unsigned w, h, ew, eh; } cases[] = {
        {1000, 750, 160, 120}, {161, 121, 160, 120}, {1920, 1080, 213, 120}, {160, 500, 160, 500}, {100, 100, 100, 100}};
    for (const auto& c : cases) {
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
        // Either output pointer may be null when the caller wants just one side.
        CExposureSeries::CalcRAWAdjustMinimumSize(c.w, c.h, nullptr, &h);
        CExposureSeries::CalcRAWAdjustMinimumSize(c.w, c.h, &w, nullptr);
    }
}

// Master, synthetic and a further photo: two runs in place with the placements
// of 1/2 and 2/2, titles numbered, progress 0.5 and 1, previews rebuilt.
TEST_F(RawAdjust, SeriesRoadSkipsSyntheticExposures)
{
    CExposureSeries s;
    ASSERT_TRUE(testsupport::FillSeries(s, 64, 48, 3, {.sample = [](int i, unsigned x, unsigned, unsigned) {
        return uint16_t(4000 * (i + 1) + 100 * x);
    }}));
    // The middle photo is the synthetic one, so the count must be taken over the real photos: 2 in
    // the titles and placements, not 3.
    s.m_vecExposures[1]->m_bSynthetic = true;
    s.m_vecExposures[1]->m_fExposureValue = 1.0f;
    onRun = [](const KernelRun& r) {
        auto* b = static_cast<uint16_t*>(r.destination);
        for (size_t i = 0; i < size_t(r.width) * r.height * 3; ++i)
            b[i] = 30000;
    };
    fixtures::RecordingProgress progress;
    D d = D::NeutralRecord();
    d.SetValue(D::eCOLOR_INTENSITY, 0.7f);
    s.CalcRAWAdjust(d);

    std::vector<Call> runs;
    // Only the intensity runs are counted, so other kernels the series road might use do not
    // disturb the check.
    for (const Call& c : calls)
        if (c.name == "MP_calcPixelColorIntensity")
            runs.push_back(c);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].category, 22);
    EXPECT_FLOAT_EQ(runs[0].start, 0.0f);
    EXPECT_FLOAT_EQ(runs[1].start, 0.5f);
    EXPECT_FLOAT_EQ(runs[1].range, 0.5f);
    EXPECT_EQ(progress.Titles(), (QStringList{"RAW-Entwicklung 1/2", "RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2",
                                              "RAW-Entwicklung 2/2"}));
    EXPECT_EQ(progress.Progress(22), (QVector<float>{0.5f, 1.0f}));
    // The synthetic photo at index 1 is left out; for the other two, the picture and its preview
    // must both show the new value.
    for (int i : {0, 2}) {
        EXPECT_EQ(s.m_vecExposures[i]->m_pusBuffer[0], 30000);
        EXPECT_EQ(s.m_vecExposures[i]->m_pusPreviewBuffer[0], 30000);
    }
}

} // namespace
