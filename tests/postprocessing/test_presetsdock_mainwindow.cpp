// The preset library inside the real main window with a loaded photo: the timer
// computes the thumbnails from the window's document, and a user preset made with
// a tile's copy button is applied and, deleted with its delete button, leaves the
// window on another preset; the post-processing dock writes the result as the
// browser's picture of it.
#include "mainwindow/test_processing_fixture.h"

#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/GUI_Controls.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the preset dock inside window_, so clicks and preview steps pass through the window's own
// connections to its document. Results are read at the far end: in a tile's label, in the
// document's current post-processing and in a picture file on disk. Tile 0 is the system preset
// that each test starts from, and the window is shown first wherever a test clicks a button or
// computes a preview.
class LibraryInMainWindow : public processingtest::ProcessingFixture {};

TEST_F(LibraryInMainWindow, TicksComputeThumbnailsFromTheDocument)
{
    HDRPresetsDockWidget* dock = window_->m_pPresetsDockWidget;
    ASSERT_EQ(dock->PresetGroupBoxes().size(), 1);
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(0);
    window_->show();
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // Flag and label are both reset, so a thumbnail made while the window was being shown cannot
    // satisfy the checks below. One step is then run directly instead of waiting for the timer.
    tile->m_bPreviewMade = false;
    tile->ClearLabel();
    dock->Previews()->createOnePreview();
    EXPECT_TRUE(tile->m_bPreviewMade);
    ASSERT_FALSE(tile->Label()->pixmap().isNull());
    EXPECT_LE(tile->Label()->pixmap().width(), 230);
    EXPECT_LE(tile->Label()->pixmap().height(), 160);
}

TEST_F(LibraryInMainWindow, DuplicatedPresetIsAppliedAndDeletingItMovesTheWindowOn)
{
    HDRPresetsDockWidget* dock = window_->m_pPresetsDockWidget;
    window_->show();
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    HDRPresetGroupBox* system = dock->GetPresetGroupBox(0);
    // The name has to be queued before the click, because the click handler asks for it before
    // mouseClick returns.
    Presets().answers = {QString("Meine Kopie")};
    QTest::mouseClick(system->CopyButton(), Qt::LeftButton);
    ASSERT_EQ(dock->PresetGroupBoxes().size(), 2);
    HDRPresetGroupBox* copy = dock->GetPresetGroupBox(1);
    EXPECT_TRUE(QFile::exists(Presets().user + "noctaropp_vu_000000.ini"));
    EXPECT_EQ(copy->title(), "Benutzer Meine Kopie");
    // This compares pointers: the document must work on the tile's own object, not on an equal
    // one.
    EXPECT_EQ(window_->Document().CurrentPostProcessing(), copy->PostProcessing());
    EXPECT_TRUE(copy->m_bCalculated);
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));

    // The raw pointer copy dangles once the tile is destroyed, while the QPointer turns null and
    // can be polled. The tile is destroyed only when events are processed, hence the wait.
    QPointer<HDRPresetGroupBox> gone = copy;
    AnswerNextMessageBox(true);
    QTest::mouseClick(copy->DeleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(gone.isNull()); }, 60000));
    EXPECT_FALSE(QFile::exists(Presets().user + "noctaropp_vu_000000.ini"));
    EXPECT_EQ(window_->Document().CurrentPostProcessing(), system->PostProcessing());
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), system);
}

TEST_F(LibraryInMainWindow, BrowserImageOfThePostProcessingDockHoldsTheResult)
{
    HDRPresetsDockWidget* dock = window_->m_pPresetsDockWidget;
    dock->LabelClicked(dock->GetPresetGroupBox(0));
    int w = 0, h = 0;
    const unsigned short* result = window_->Document().GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    const QString path = dir_.path() + "/browser.tiff";
    ASSERT_TRUE(window_->m_pPostProcessingDockWidget->SaveBrowserImage(path));
    const writertest::SReadBack back = writertest::ReadBack(path);
    ASSERT_EQ(back.type, FIT_RGB16);
    ASSERT_EQ(QSize(back.w, back.h), QSize(w, h));
    // Three 16-bit values per pixel are compared exactly, so a 4 by 2 picture means 24 equal
    // values. The size_t cast keeps the product from being computed in int.
    EXPECT_EQ(back.rgb, std::vector<unsigned short>(result, result + size_t(w) * h * 3));
}

} // namespace
