// A shown main window whose document is a merged series of the merge tests'
// photos (one or both), computed at full size, in a chosen dock layout.
#pragma once

#include "mainwindow/document_window_fixture.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/merge_series_fixture.h"
#include "mainwindow/shell/mergecontroller.h"

class SeriesWindowTest : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        window_->show();
    }
    void LoadPhotos(int count, Shell::CDockController::EDockWidget layout)
    {
        QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir_.path());
        files.resize(count);
        delete window_->Document().Series();
        window_->Document().SetSeries(new CExposureSeries());
        window_->Document().Series()->AddSeries(files);
        ASSERT_EQ(window_->Document().Series()->m_vecExposures.size(), count);
        ASSERT_TRUE(window_->MergeController().PrepareExposureSeries());
        window_->Document().Series()->HDR(true, true);
        window_->DockController().updateDockWidgets(layout);
        window_->MergeController().UpdateExposureDisplay(false, true, false);
    }
};
