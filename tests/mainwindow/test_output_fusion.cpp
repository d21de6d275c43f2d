// A series result saved in a float format through the save action: the file
// carries the fresh fusion of the exposures (weighted average, pixel-mean range
// stretched to 0..1, HDR gamma), not the 16-bit merge buffer; and the heat-map
// mode paints the luminance ramp of the exposures into the merge result.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/merge_series_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "model/alignmentroutines.h"
#include "model/alignmentthreads.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/services.h"
#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/output/outputcontroller.h"

#include <QTemporaryDir>
#include <set>
#include <algorithm>
#include <cmath>

using namespace writertest;

namespace {

// The tests change state that outlives a window: the options, the heat-map mode and the
// post-processing buffer. SetUp sets what the tests depend on, and TearDown puts it back for the
// tests that follow.
class FusionSaveTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        // With the preview option off the merge also runs at full size, so m_pusBuffer is filled
        // and can be compared with the saved files.
        COptions::getInstance()->m_bPreviewBuffer = false;
        window_ = Make();
        // The series must be in the document first, because series() dereferences it.
        window_->Document().SetSeries(new CExposureSeries());
        QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir_.path());
        series().AddSeries(files);
        ASSERT_EQ(series().m_vecExposures.size(), 2);
        ASSERT_TRUE(window_->MergeController().PrepareExposureSeries());
        series().HDR(true, true);
        window_->show();
        window_->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
        // Weights as the weighting operator leaves them: the contrasty photo counts twice.
        for (int k = 0; k < 2; ++k) {
            // Written after HDR() and the dock update, so neither can replace these weights before
            // the test body runs. The manual weights are 0, which leaves 40000 : 20000, the 2 : 1
            // of Expected().
            CExposure* e = series().m_vecExposures[k];
            const size_t n = size_t(e->m_uiWidth) * e->m_uiHeight;
            std::fill_n(e->m_pusAWeightmap, n, uint16_t(k == 0 ? 40000 : 20000));
            std::fill_n(e->m_psMWeightmap, n, int16_t(0));
        }
    }
    void TearDown() override
    {
        // The window goes before the shared buffer is deleted, so it is no longer there to use it.
        window_.reset();
        CPostProcessing::DeleteBuffer();
        MP_UI_SetHeatmapMode(0);
        COptions::getInstance()->m_bPreviewBuffer = true;
        MainWindowTest::TearDown();
    }
    CExposureSeries& series() { return *window_->Document().Series(); }
    QString Path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }

    // The expected float image: 2 : 1 average, mean range stretched, gamma.
    std::vector<float> Expected() const
    {
        const CExposure* a = window_->Document().Series()->m_vecExposures[0];
        const CExposure* b = window_->Document().Series()->m_vecExposures[1];
        const size_t n = size_t(a->m_uiWidth) * a->m_uiHeight;
        std::vector<float> v(n * 3);
        // One range, taken from the pixel means, serves all three channels. A channel may lie
        // outside it: below lo it is cut to 0, above hi it stays greater than 1, which a float
        // file can hold. Samples of 30000 and 15000 average to 25000, about 0.381 before the
        // stretch.
        float lo = 1e9f, hi = 0.f;
        for (size_t i = 0; i < n; ++i) {
            for (int c = 0; c < 3; ++c)
                v[i * 3 + c] = (a->m_pusBuffer[i * 3 + c] * 2.f + b->m_pusBuffer[i * 3 + c]) / 3.f / 65535.f;
            const float mean = (v[i * 3] + v[i * 3 + 1] + v[i * 3 + 2]) / 3.f;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
        const float g = MP_UI_GetHDRGammaValue();
        for (float& x : v)
            x = std::pow(std::max(0.f, (x - lo) / (hi - lo)), g);
        return v;
    }

    QTemporaryDir dir_;
    std::unique_ptr<HDRMainWindow> window_;
};

} // namespace

TEST_F(FusionSaveTest, FloatFormatsCarryTheFusedExposures)
{
    const std::vector<float> expected = Expected();
    const unsigned short* merged = series().m_pusBuffer;
    ASSERT_NE(merged, nullptr);
    // The ending "tif32" only selects the float format; the file itself is written with ".tif".
    const struct {
        const char* name;
        const char* written;
    } formats[] = {{"fused.exr", "fused.exr"}, {"fused.tif32", "fused.tif"}, {"fused.pfm", "fused.pfm"}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        window_->OutputController().saveResultImage(Path(f.name));
        ASSERT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok);
        const SReadBack r = ReadBack(Path(f.written));
        ASSERT_EQ(r.type, FIT_RGBF);
        ASSERT_EQ(r.rgbf.size(), expected.size());
        size_t differentFromBuffer = 0;
        const float g = MP_UI_GetHDRGammaValue();
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(r.rgbf[i], expected[i], 1e-4f) << i;
            // The comparison adds 0 or 1, so this counts the samples that are clearly unlike the
            // gamma-converted merge buffer. More than half must be, or the match with the expected
            // values would not tell the two sources apart.
            differentFromBuffer += std::fabs(r.rgbf[i] - std::pow(merged[i] / 65535.f, g)) > 0.01f;
        }
        EXPECT_GT(differentFromBuffer, expected.size() / 2) << "the file holds the converted 16-bit buffer";
    }
}

TEST_F(FusionSaveTest, HeatMapModePaintsTheLuminanceRamp)
{
    // The band routines as the program's start-up installs them.
    const SAlignmentRoutines saved = AlignmentRoutines();
    RegisterAlignmentRoutines();
    MP_UI_SetHeatmapMode(1);
    const bool merged = series().HDR(true, true);
    // Restored before the result is asserted, since a failing ASSERT leaves the function and would
    // keep the routines installed for later tests.
    SetAlignmentRoutines(saved);
    ASSERT_TRUE(merged);
    static const float knots[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // The preview pass always runs; the full-size pass while the preview option is off.
    const CExposure* a = series().m_vecExposures[0];
    const CExposure* b = series().m_vecExposures[1];
    const bool full = !Services::Options()->IsPreviewBuffer();
    const unsigned short* result = full ? series().m_pusBuffer : series().m_pusPreviewBuffer;
    const unsigned short* ia = full ? a->m_pusBuffer : a->m_pusPreviewBuffer;
    const unsigned short* ib = full ? b->m_pusBuffer : b->m_pusPreviewBuffer;
    const size_t n = full ? size_t(a->m_uiWidth) * a->m_uiHeight : size_t(a->m_uiPreviewWidth) * a->m_uiPreviewHeight;
    std::set<int> indices;
    // Every 97th pixel is enough. The step is prime, so the samples move across the columns unless
    // the width is a multiple of 97.
    for (size_t i = 0; i < n; i += 97) {
        int64_t s = 0;
        for (int c = 0; c < 3; ++c)
            s += ia[i * 3 + c] + ib[i * 3 + c];
        // The sum over both exposures, divided by 3, is the sum of their two means, and the
        // weights play no part. Shifted by 8 it reaches 511, and the factor 32768 / 65536 halves
        // it: two white pixels give 131070, then 511, then 255.
        const int index = int(std::clamp<int64_t>((((s / 3) >> 8) * 32768) >> 16, 0, 255));
        indices.insert(index);
        // Six knots make five segments. The index is at most 255, so t stays below 5 and knots[j +
        // 1] within the table. Index 128 gives t = 2.5, halfway from cyan to green: 0, 65535 and
        // 32767, the fraction being cut off.
        const float t = float(index) / 256.f * 5.f, f = t - std::floor(t);
        const int j = int(std::floor(t));
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(result[i * 3 + c], uint16_t(((1.f - f) * knots[j][c] + f * knots[j + 1][c]) * 65535.f))
                << "pixel " << i << " channel " << c;
    }
    EXPECT_EQ(indices.size(), 2u) << "the dark and the light squares";
}
