// A main window in a fresh home whose document is a gradient photo written at
// run time and loaded into a series, computed at full size (preview flag off).
#pragma once

#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/options.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"

#include <QTemporaryDir>

class DocumentWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        COptions::getInstance()->m_bPreviewBuffer = false;
        window_ = Make();
    }
    void TearDown() override
    {
        window_.reset();
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewBuffer = true;
        MainWindowTest::TearDown();
    }
    // Writes a w x h gradient under `name` and makes it the window's document.
    void LoadGradientMaster(const char* name, int w, int h)
    {
        master_ = Path(name);
        writertest::WriteMaster(master_, writertest::Gradient(w, h), w, h);
        window_->Document().SetSeries(new CExposureSeries());
        QVector<CExposureSeries::SExposure> files{{master_, nullptr, -1.0f}};
        window_->Document().Series()->AddSeries(files);
        ASSERT_NE(window_->Document().Series()->m_pMaster, nullptr);
    }
    QString Path(const char* name) const { return dir_.path() + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir dir_;
    QString master_;
    std::unique_ptr<HDRMainWindow> window_;
};
