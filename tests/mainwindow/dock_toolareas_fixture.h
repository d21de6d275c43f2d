// The post-processing dock's tool areas in the real main window with a loaded
// photo and a bound preset; the engine settings the areas mirror come back after
// each test. One fixture for the tool areas' tests, whichever area's file holds them.
#pragma once

#include "mainwindow/test_processing_fixture.h"

#include "engine/MP_calc.h"
#include "engine/views/MP_panoramaview.h"
#include "pipeline/process_fixture.h"
#include "postprocessing/filmtypearea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/operatorlistwidgets.h"
#include "support/testpaths.h"
#include "views/previewlabel.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

namespace docktest {

class DockToolAreasTest : public processingtest::ProcessingFixture {
protected:
    void SetUp() override
    {
        ProcessingFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so stop here before
        // dock() dereferences window_.
        if (HasFatalFailure())
            return;
        dock()->SetCurrentPostProcessing(&preset_);
        sizeMode_ = MP_UI_GetImageSizeMode();
        edge_ = MP_UI_GetTMEdgeProtectExponentSlider();
    }
    void TearDown() override
    {
        // These two modes go back to fixed values, not to ones read in SetUp, so a test may change
        // them without saving them.
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetFilmTypeAfterPPMode(1);
        MP_UI_SetImageSizeMode(sizeMode_);
        if (g_pPreviewImage)
            g_pPreviewImage->m_bMouseInside = false;
        ProcessingFixture::TearDown();
    }
    HDRPostProcessingDockWidget* dock() const { return window_->m_pPostProcessingDockWidget; }
    // Writes body as UTF-8 into dir_ and returns the path. An existing file of that name is
    // overwritten, and f closes on return, so the caller can read the complete file.
    QString WriteCatalogue(const QString& name, const QString& body) const
    {
        const QString path = dir_.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body.toUtf8());
        return path;
    }
    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < dock()->FilmTypes()->FilmTypComboBox->count(); ++i)
            texts << dock()->FilmTypes()->FilmTypComboBox->itemText(i);
        return texts;
    }
    // Copies the shown result, so a test can hold it against a later run's. There are three values
    // per pixel: 640 x 480 gives 921600. Without a buffer the vector is empty.
    std::vector<unsigned short> Result() const
    {
        const QSize size = CPostProcessing::GetBufferSize();
        const unsigned short* b = CPostProcessing::GetBuffer();
        return b ? std::vector<unsigned short>(b, b + size_t(size.width()) * size.height() * 3)
                 : std::vector<unsigned short>();
    }
    // Stays 1 when SetUp stops early; googletest still runs TearDown then, which sets this mode.
    int sizeMode_ = 1;
    float edge_ = 0.0f;
    // Gives -1 when no entry matches; findText by default wants the whole text in the same case.
    int ComboIndexOf(const QString& text) const { return dock()->FilmTypes()->FilmTypComboBox->findText(text); }
};

} // namespace docktest

using docktest::DockToolAreasTest;
