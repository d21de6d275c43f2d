// Noise measurement of the master for the automatic denoise: what reaches the
// dock (source value, both labels, both ISO levels, colour-noise label, ISO
// label) for a noisy and a clean master, without a master, in batch mode and
// without a dock; the label formats and the colour-noise mapping. The model
// measures, the processing controller shows.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/noisedisplay.h"
#include "app/services_ui.h"
#include "engine/MP_calc.h"
#include "engine/noise/MP_noise.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"
#include "model/noisemeasure.h"
#include "support/engine_start.h"

namespace {

class FakeDock : public Services::IPostProcessingDock, public Model::INoiseDisplay {
public:
    int CurrentFilmType() const override { return 0; }
    float FilmTypeIntensity() const override { return 0; }
    float FilmTypeGrain() const override { return 0; }
    bool FilmTypeRecord(int, float[Services::FILMTYPE_VALUES]) const override { return false; }
    bool IsDenoiseRGBBFromImage() const override { return false; }
    int GetDeNoiseChannelShowMode() const override { return 0; }
    float DifferenceSliderValue() const override { return 0; }
    float SourceNoiseValue() const override { return source; }
    void SetResultNoiseValue(float) override {}
    void SetResultNoiseLabel(const QString& t) override { resultLabel = t; }
    void ClearDeNoiseIcon(bool) override {}
    void SetDeNoiseIconByValue(bool src, float v) override
    {
        (src ? sourceIso : resultIso) = Services::IsoLevelOfNoise(v);
    }
    void SetSourceNoiseValue(float v) override { source = v; }
    void SetSourceReading(const AutomaticDenoise::SSourceReading& r) override { reading = r; }
    void SetSourceNoiseLabel(const QString& t) override { sourceLabel = t; }
    void SetSourceColorNoiseLabel(const QString& t) override { colorLabel = t; }
    void SetDeNoiseExifToLabel(int iso) override { isoLabel = Model::IsoLabelText(iso); }

    float source = -1;
    AutomaticDenoise::SSourceReading reading{-1.0f, -1.0f, -1.0f, true, true};
    QString sourceLabel = "unset", resultLabel = "unset", colorLabel = "unset", isoLabel = "unset";
    int sourceIso = -1, resultIso = -1;
};

class NoiseMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        MP_UI_SetPreviewSize(1.0f);
        MP_UI_SetUseMultithreadingMode(1);
        MP_UI_SetPanoramaMode(0);
        Services::SetPostProcessingDock(&dock);
        Model::SetNoiseDisplay(&dock);
        batch_ = MP_UI_GetIsBatchMode();
    }
    void TearDown() override
    {
        Services::SetPostProcessingDock(nullptr);
        Model::SetNoiseDisplay(nullptr);
        MP_UI_SetIsBatchMode(batch_);
    }
    // One master of w x h: grey with Gaussian noise of sigma (0: flat).
    static CExposure* AddMaster(CExposureSeries& s, unsigned w, unsigned h, double sigma, int iso)
    {
        auto* e = new CExposure();
        e->m_uiWidth = s.m_uiWidth = w;
        e->m_uiHeight = s.m_uiHeight = h;
        e->m_uiPreviewWidth = s.m_uiPreviewWidth = w / 4;
        e->m_uiPreviewHeight = s.m_uiPreviewHeight = h / 4;
        EXPECT_TRUE(e->CreateBuffer());
        std::mt19937 rng(7);
        std::normal_distribution<double> n(0.0, sigma > 0 ? sigma : 1.0);
        for (size_t i = 0; i < size_t(w) * h * 3; ++i)
            e->m_pusBuffer[i] = uint16_t(std::clamp(30000.0 + (sigma > 0 ? n(rng) : 0.0), 0.0, 65535.0));
        e->m_bMaster = true;
        e->m_iISOSpeedRatings = iso;
        s.m_vecExposures.append(e);
        s.m_pMaster = e;
        return e;
    }
    // The measure as the window makes it: the model measures, the controller shows.
    static float Measure(CExposureSeries& s)
    {
        const Model::SSourceNoise noise = Model::MeasureSourceNoise(s);
        Processing::CProcessingController::ShowSourceNoise(noise);
        return noise.reading.noise;
    }
    FakeDock dock;
    int batch_ = 0;
};

TEST_F(NoiseMeasure, NoisyMasterReachesTheDock)
{
    CExposureSeries s;
    AddMaster(s, 640, 480, 900.0, 800);
    NoiseGridam = 0;
    const float v = Measure(s);
    EXPECT_GT(v, 0.0f);
    EXPECT_GT(NoiseGridam, 0); // the grid was built on the master
    EXPECT_EQ(dock.source, v);
    EXPECT_EQ(dock.sourceLabel, Model::NoisePercentText(v));
    EXPECT_EQ(dock.resultLabel, dock.sourceLabel);
    EXPECT_EQ(dock.sourceIso, Services::IsoLevelOfNoise(v));
    EXPECT_EQ(dock.resultIso, dock.sourceIso);
    EXPECT_EQ(dock.isoLabel, QString("ISO 800"));
    // The automatic walk gets the source's whole reading, as the batch reads it.
    const AutomaticDenoise::SSourceReading read = AutomaticDenoise::ReadSource(640, 480, s.m_pMaster->m_pusBuffer);
    EXPECT_EQ(dock.reading.peak, read.peak);
    EXPECT_EQ(dock.reading.shared, read.shared);
    EXPECT_EQ(dock.reading.confirmed, read.confirmed);
    // Noise independent in each channel is colour noise of the same sigma: the
    // colour label shows the chroma estimate on the luminance value's scale.
    const auto shown = [this] { return dock.colorLabel.trimmed().chopped(1).toFloat() / 100.0f; };
    EXPECT_NEAR(shown(), v, 0.05f * v);

    // More noise, larger estimate.
    CExposureSeries louder;
    AddMaster(louder, 640, 480, 2700.0, 800);
    const float loud = Measure(louder);
    EXPECT_GT(loud, 2.0f * v);
    EXPECT_NEAR(shown(), loud, 0.05f * loud);
}

TEST_F(NoiseMeasure, CleanMasterGivesZero)
{
    CExposureSeries s;
    AddMaster(s, 320, 240, 0.0, 65535);
    EXPECT_EQ(Measure(s), 0.0f);
    EXPECT_EQ(dock.sourceLabel, QString(" 0.0%"));
    EXPECT_EQ(dock.colorLabel, QString("  0.0%")); // the colour denoise changes nothing on a flat image
    EXPECT_EQ(dock.sourceIso, 50);
    EXPECT_EQ(dock.isoLabel, QString("ISO > 60000"));
}

TEST_F(NoiseMeasure, WithoutMaster)
{
    CExposureSeries s;
    AddMaster(s, 64, 48, 500.0, 200)->m_bMaster = false;
    s.m_pMaster = nullptr;
    EXPECT_EQ(Measure(s), 0.0f);
    EXPECT_EQ(dock.resultLabel, QString(" 0.0%"));
    EXPECT_EQ(dock.sourceIso, 50);
    EXPECT_EQ(dock.resultIso, 50);
    EXPECT_EQ(dock.colorLabel, QString("  0.0%"));
    EXPECT_EQ(dock.isoLabel, QString("unbekannt"));
}

TEST_F(NoiseMeasure, MasterOfAnotherSizeIsNotMeasured)
{
    CExposureSeries s;
    AddMaster(s, 64, 48, 900.0, 100);
    s.m_uiWidth = 4000; // the series claims more than the buffer holds
    EXPECT_EQ(Measure(s), 0.0f);
}

TEST_F(NoiseMeasure, BatchModeSkipsColourNoise)
{
    CExposureSeries s;
    AddMaster(s, 200, 150, 900.0, 400);
    MP_UI_SetIsBatchMode(1);
    Measure(s);
    EXPECT_EQ(dock.colorLabel, QString("unset"));
    EXPECT_NE(dock.sourceLabel, QString("unset"));
    EXPECT_EQ(dock.isoLabel, QString("ISO 400"));
}

TEST_F(NoiseMeasure, WithoutDockNothingIsShown)
{
    Services::SetPostProcessingDock(nullptr);
    CExposureSeries s;
    AddMaster(s, 200, 150, 900.0, 400);
    EXPECT_GT(Measure(s), 0.0f);
    EXPECT_EQ(dock.sourceLabel, QString("unset"));
    EXPECT_EQ(dock.source, -1.0f);
}

TEST(NoiseMeasureTexts, LabelFormatsAndColourMapping)
{
    EXPECT_EQ(Model::NoisePercentText(0.05f), QString(" 3.3%"));
    EXPECT_EQ(Model::NoisePercentText(1.5f), QString("99.9%"));
    EXPECT_EQ(Model::NoisePercentText(-1.0f), QString(" 0.0%"));
    // No reading (a photo blown or crushed throughout) is not a clean photo.
    EXPECT_EQ(Model::NoisePercentText(std::nanf("")), QString("---"));
    EXPECT_EQ(Model::ColorNoisePercentText(0.28f), QString(" 28.0%"));
    EXPECT_EQ(Model::ColorNoisePercentText(2.0f), QString(" 99.9%"));
    EXPECT_EQ(Model::IsoLabelText(3200), QString("ISO 3200"));
    EXPECT_EQ(Model::ColorNoiseFromMeanChange(0.0f), 0.0f);
    EXPECT_NEAR(Model::ColorNoiseFromMeanChange(0.05f), 0.28f, 0.005f);
    EXPECT_NEAR(Model::ColorNoiseFromMeanChange(0.1f), 0.93f, 0.005f);
    EXPECT_NEAR(Model::ColorNoiseFromMeanChange(10.0f), 1.0f, 1e-6f);
    EXPECT_EQ(Model::CalcColorNoiseValue(nullptr, 10, 10), 0.0f);
}

} // namespace
