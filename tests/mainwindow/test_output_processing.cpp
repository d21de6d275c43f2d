// The main window's processing control: re-running the current preset after an
// edit (real-time on and off), the refresh button, the result getters that never
// hand out a buffer of another size, and the pictures for the source/result swap.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "views/hdrimagepreview.h"

#include <QTemporaryDir>
#include <random>

using namespace writertest;

namespace {

SOperator LumHD()
{
    SOperator op;
    op.sKernel = QStringLiteral("MP_calcPixelDeNoiseLumHD");
    op.uiID = SOperator::IdOf(op.sKernel);
    SParameter strength, quality, spline, combo, geo;
    strength.pfValues[0] = 0.3f;
    quality.pfValues[0] = 0.223f;
    spline.eType = eSPLINE;
    for (int k = 0; k < 6; ++k) {
        spline.pfValues[2 * k] = float(k) / 5.f;
        spline.pfValues[2 * k + 1] = 1.f;
    }
    combo.eType = eCOMBO;
    combo.pfValues[1] = 100.f;
    geo.eType = eGEO;
    op.aParameters = {strength, quality, spline, combo, geo};
    return op;
}

class ProcessingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        EnsureEngine();
        COptions::getInstance()->m_bPreviewBuffer = false;
        COptions::getInstance()->m_bRealTime = true;
        window_ = Make();
        const QString path = dir_.path() + QStringLiteral("/noisy.jpg");
        std::vector<unsigned short> img = Gradient(320, 260);
        std::mt19937 rng(7);
        for (unsigned short& v : img)
            v = (unsigned short)std::clamp(int(v) + int(rng() % 6000) - 3000, 0, 65535);
        WriteMaster(path, img, 320, 260);
        window_->m_pExposureSeries = new CExposureSeries();
        QVector<CExposureSeries::SExposure> files{{path, nullptr, -1.0f}};
        window_->m_pExposureSeries->AddSeries(files);
        ASSERT_NE(window_->m_pExposureSeries->m_pMaster, nullptr);
        preset_.m_vecOperators.append(LumHD());
        window_->m_pCurrentPostProcessing = &preset_;
    }
    void TearDown() override
    {
        window_->m_pCurrentPostProcessing = nullptr;
        window_.reset();
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
        MainWindowTest::TearDown();
    }
    QTemporaryDir dir_;
    CPostProcessing preset_;
    std::unique_ptr<HDRMainWindow> window_;
};

} // namespace

TEST_F(ProcessingTest, ResultBufferIsNeverAnOldBufferOfAnotherSize)
{
    // The shared buffer still holds a previous document of another size.
    std::vector<unsigned short> old(size_t(100) * 80 * 3, 123);
    ASSERT_TRUE(CPostProcessing::InitBuffer(old.data(), QSize(100, 80), QSize(-1, -1), false));
    int w = -1, h = -1;
    EXPECT_EQ(window_->GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(w, 0);
    const unsigned short* result = window_->GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 260);
    EXPECT_NE(result, CPostProcessing::GetBuffer());
    EXPECT_EQ(window_->GetSourceImage().size(), QSize(320, 260));
}

TEST_F(ProcessingTest, RealTimeEditRunsThePresetAndShowsIt)
{
    window_->updateCurrentPostProcessing();
    int w = 0, h = 0;
    const unsigned short* pp = window_->GetActualPPBuffer(&w, &h);
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(window_->m_pImagePreview->PixmapSize(), QSize(320, 260));
    const CExposure* m = window_->m_pExposureSeries->m_pMaster;
    EXPECT_FALSE(std::equal(pp, pp + size_t(w) * h * 3, m->m_pusBuffer)) << "the denoise changed the picture";
    EXPECT_EQ(window_->GetActualResultBuffer(&w, &h), pp);
    EXPECT_EQ(window_->GetResultImage().size(), QSize(320, 260));
}

TEST_F(ProcessingTest, WithoutRealTimeAnEditOnlyLightsTheRefreshButton)
{
    window_->realTimeModeToggled(false);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime);
    window_->updateCurrentPostProcessing();
    EXPECT_TRUE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    EXPECT_EQ(window_->GetActualPPBuffer(nullptr, nullptr), nullptr) << "nothing was computed";
    window_->refreshClicked();
    EXPECT_FALSE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    EXPECT_NE(window_->GetActualPPBuffer(nullptr, nullptr), nullptr);
}

TEST_F(ProcessingTest, MergeDisplayEnablesTheDocumentActions)
{
    window_->updateExposureDisplay(false, true, false);
    EXPECT_TRUE(window_->saveResultImageAct->isEnabled());
    EXPECT_EQ(window_->m_pImagePreview->PixmapSize(), QSize(320, 260));
    EXPECT_TRUE(window_->prepareExposureSeries());
    EXPECT_EQ(window_->m_pExposureSeries->m_strKernelName, window_->m_pHDROperatorDock->GetKernelName());
}

TEST_F(ProcessingTest, TurningInThePostProcessingViewRecomputesThePreset)
{
    window_->updateCurrentPostProcessing();
    window_->RotateRight();
    int w = 0, h = 0;
    ASSERT_NE(window_->GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(260, 320));
    EXPECT_EQ(window_->m_pImagePreview->PixmapSize(), QSize(260, 320));
}

TEST_F(ProcessingTest, CreatePixmapKeepsThePixmapWithoutABuffer)
{
    QPixmap pixmap(7, 5);
    pixmap.fill(Qt::red);
    window_->CreatePixmap(pixmap, nullptr, 10, 10);
    EXPECT_EQ(pixmap.size(), QSize(7, 5));
    const CExposure* m = window_->m_pExposureSeries->m_pMaster;
    window_->CreatePixmap(pixmap, m->m_pusBuffer, 0, 10);
    EXPECT_EQ(pixmap.size(), QSize(7, 5));
    window_->CreatePixmap(pixmap, m->m_pusBuffer, int(m->m_uiWidth), int(m->m_uiHeight));
    EXPECT_EQ(pixmap.size(), QSize(320, 260));
}
