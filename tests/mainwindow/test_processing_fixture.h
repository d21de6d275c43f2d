// A main window with a real document for the processing-control tests: a noisy
// photo written as a JPEG at run time and loaded into a series, a luminance
// denoise preset as the window's current one, and the engine started once.
#pragma once

#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/options.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "pipeline/services.h"

#include <QTemporaryDir>
#include <algorithm>
#include <random>

namespace processingtest {

// The luminance denoise with a given strength.
inline SOperator LumHD(float strength = 0.3f)
{
    SOperator op;
    op.sKernel = QStringLiteral("MP_calcPixelDeNoiseLumHD");
    op.uiID = SOperator::IdOf(op.sKernel);
    SParameter amount, quality, spline, combo, geo;
    amount.pfValues[0] = strength;
    quality.pfValues[0] = 0.223f;
    spline.eType = eSPLINE;
    for (int k = 0; k < 6; ++k) {
        spline.pfValues[2 * k] = float(k) / 5.f;
        spline.pfValues[2 * k + 1] = 1.f;
    }
    combo.eType = eCOMBO;
    combo.pfValues[1] = 100.f;
    geo.eType = eGEO;
    op.aParameters = {amount, quality, spline, combo, geo};
    return op;
}

class ProcessingFixture : public MainWindowTest {
protected:
    static constexpr int kW = 320, kH = 260;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        scaling_ = MP_UI_GetPreviewScalingFactor();
        // The document model reads the preview flag through the options service, as at start-up.
        options_ = Services::Options();
        RegisterOptionsService();
        COptions::getInstance()->m_bPreviewBuffer = false;
        COptions::getInstance()->m_bRealTime = true;
        BeforeWindow();
        window_ = Make();
        LoadPhoto(kW, kH);
        preset_.m_vecOperators.append(LumHD());
        window_->Document().SetCurrentPostProcessing(&preset_);
    }
    void TearDown() override
    {
        if (window_)
            window_->Document().SetCurrentPostProcessing(nullptr);
        window_.reset();
        CPostProcessing::DeleteBuffer();
        // Later tests start from the defaults, as a process without start-up does.
        Services::SetOptions(options_);
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
        // A loaded photo sets the engine's preview scaling; later tests expect the old one.
        MP_UI_SetPreviewScalingFactor(scaling_);
        MainWindowTest::TearDown();
    }
    // Runs in the fresh home before the window starts: what its start-up should find there.
    virtual void BeforeWindow() {}
    // Makes a noisy w x h photo the window's document.
    void LoadPhoto(int w, int h)
    {
        const QString path = dir_.path() + QStringLiteral("/noisy%1x%2.jpg").arg(w).arg(h);
        std::vector<unsigned short> img = writertest::Gradient(w, h);
        std::mt19937 rng(7);
        for (unsigned short& v : img)
            v = (unsigned short)std::clamp(int(v) + int(rng() % 6000) - 3000, 0, 65535);
        writertest::WriteMaster(path, img, w, h);
        delete window_->Document().Series();
        window_->Document().SetSeries(new CExposureSeries());
        QVector<CExposureSeries::SExposure> files{{path, nullptr, -1.0f}};
        window_->Document().Series()->AddSeries(files);
        ASSERT_NE(window_->Document().Series()->m_pMaster, nullptr);
        // The merged image, as the end of a load computes it.
        ASSERT_TRUE(window_->Document().Series()->HDR(true, true));
    }
    // Zeroes the shared result, so that a later run shows as non-zero samples.
    static void MarkResult()
    {
        const QSize size = CPostProcessing::GetBufferSize();
        if (unsigned short* b = CPostProcessing::GetBuffer())
            std::fill(b, b + size_t(size.width()) * size.height() * 3, 0);
    }
    // Whether a preset ran into the shared result since MarkResult.
    static bool Recomputed()
    {
        const QSize size = CPostProcessing::GetBufferSize();
        const unsigned short* b = CPostProcessing::GetBuffer();
        return b && std::any_of(b, b + size_t(size.width()) * size.height() * 3, [](unsigned short v) { return v; });
    }

    QTemporaryDir dir_;
    float scaling_ = 1.0f;
    Services::IOptions* options_ = nullptr;
    CPostProcessing preset_;
    std::unique_ptr<HDRMainWindow> window_;
};

} // namespace processingtest
