// The preset library inside the real main window with a loaded photo: the timer
// computes the thumbnails from the window's document.
#include "mainwindow/test_processing_fixture.h"

#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/GUI_Controls.h"

#include <QPushButton>
#include <QTest>

namespace {

class LibraryInMainWindow : public processingtest::ProcessingFixture {};

TEST_F(LibraryInMainWindow, TicksComputeThumbnailsFromTheDocument)
{
    HDRPresetsDockWidget* dock = window_->m_pPresetsDockWidget;
    ASSERT_EQ(dock->PresetGroupBoxes().size(), 1);
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(0);
    window_->show();
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    tile->m_bPreviewMade = false;
    tile->ClearLabel();
    dock->createOnePreview();
    EXPECT_TRUE(tile->m_bPreviewMade);
    ASSERT_FALSE(tile->Label()->pixmap().isNull());
    EXPECT_LE(tile->Label()->pixmap().width(), 230);
    EXPECT_LE(tile->Label()->pixmap().height(), 160);
}

} // namespace
