// The main window's processing control: re-running the current preset after an
// edit (real-time on and off), the refresh button, the result getters that never
// hand out a buffer of another size, and the pictures for the source/result swap.
#include "mainwindow/test_processing_fixture.h"

#include "engine/MP_calc.h"
#include "views/hdrimagepreview.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/shell/processingcontroller.h"

namespace {
// Takes everything from the shared fixture, including the preset that the tests mark as changed by
// hand.
class ProcessingTest : public processingtest::ProcessingFixture {};
} // namespace

TEST_F(ProcessingTest, ResultBufferIsNeverAnOldBufferOfAnotherSize)
{
    // The shared buffer still holds a previous document of another size.
    std::vector<unsigned short> old(size_t(100) * 80 * 3, 123);
    // 100 x 80 differs from the 320 x 260 document, which is what lets the getters recognise the
    // buffer as foreign.
    ASSERT_TRUE(CPostProcessing::InitBuffer(old.data(), QSize(100, 80), QSize(-1, -1), false));
    int w = -1, h = -1;
    // A size mismatch gives null and also resets the width, so a caller cannot pair the old size
    // with a missing buffer.
    EXPECT_EQ(window_->Document().GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(w, 0);
    // The result getter, unlike the post-processing one, falls back to other pixels of the
    // document's size instead of returning null.
    const unsigned short* result = window_->Document().GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 260);
    EXPECT_NE(result, CPostProcessing::GetBuffer());
    EXPECT_EQ(window_->ProcessingController().GetSourceImage().size(), QSize(320, 260));
}

TEST_F(ProcessingTest, RealTimeEditRunsThePresetAndShowsIt)
{
    // The mark is what an edit in the dock would leave behind; the test sets it directly and then
    // asks for the update.
    preset_.m_bUpdateNeeded = true;
    window_->ProcessingController().UpdateCurrentPostProcessing();
    EXPECT_FALSE(preset_.m_bUpdateNeeded) << "the full-size run clears the mark";
    int w = 0, h = 0;
    const unsigned short* pp = window_->Document().GetActualPPBuffer(&w, &h);
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(window_->m_pImagePreview->PixmapSize(), QSize(320, 260));
    const CExposure* m = window_->Document().Series()->m_pMaster;
    // A run that merely copied the master would pass the size checks, so the pixels are compared
    // too.
    EXPECT_FALSE(std::equal(pp, pp + size_t(w) * h * 3, m->m_pusBuffer)) << "the denoise changed the picture";
    // Once the buffer fits the document, both getters return the same pointer, with no copy
    // between them.
    EXPECT_EQ(window_->Document().GetActualResultBuffer(&w, &h), pp);
    EXPECT_EQ(window_->ProcessingController().GetResultImage().size(), QSize(320, 260));
}

TEST_F(ProcessingTest, WithoutRealTimeAnEditOnlyLightsTheRefreshButton)
{
    // The switch is stored in the options singleton, not just in the window.
    window_->ProcessingController().RealTimeModeToggled(false);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime);
    preset_.m_bUpdateNeeded = true;
    window_->ProcessingController().UpdateCurrentPostProcessing();
    EXPECT_TRUE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    // Null size pointers are accepted when the caller wants to know just whether a buffer exists.
    EXPECT_EQ(window_->Document().GetActualPPBuffer(nullptr, nullptr), nullptr) << "nothing was computed";
    // The button does the run that was held back and goes dark again, since nothing is pending any
    // more.
    window_->ProcessingController().RefreshClicked();
    EXPECT_FALSE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    EXPECT_NE(window_->Document().GetActualPPBuffer(nullptr, nullptr), nullptr);
}

TEST_F(ProcessingTest, MergeDisplayEnablesTheDocumentActions)
{
    window_->MergeController().UpdateExposureDisplay(false, true, false);
    EXPECT_TRUE(window_->saveResultImageAct->isEnabled());
    EXPECT_EQ(window_->m_pImagePreview->PixmapSize(), QSize(320, 260));
    EXPECT_TRUE(window_->MergeController().PrepareExposureSeries());
    // Preparing the series copies the kernel chosen in the dock into it, so a merge works with the
    // current choice.
    EXPECT_EQ(window_->Document().Series()->m_strKernelName, window_->m_pHDROperatorDock->GetKernelName());
}

// The edit first fills the buffer at 320 x 260. After the turn the document is 260 x 320, so
// without a new run that buffer would no longer fit and the getter would return null.
TEST_F(ProcessingTest, TurningInThePostProcessingViewRecomputesThePreset)
{
    preset_.m_bUpdateNeeded = true;
    window_->ProcessingController().UpdateCurrentPostProcessing();
    window_->GeometryController().RotateRight();
    int w = 0, h = 0;
    ASSERT_NE(window_->Document().GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(260, 320));
    EXPECT_EQ(window_->m_pImagePreview->PixmapSize(), QSize(260, 320));
}

TEST_F(ProcessingTest, CreatePixmapKeepsThePixmapWithoutABuffer)
{
    // 7 x 5 matches no size passed below, so an unwanted replacement is noticed.
    QPixmap pixmap(7, 5);
    pixmap.fill(Qt::red);
    Processing::CProcessingController::CreatePixmap(pixmap, nullptr, 10, 10);
    EXPECT_EQ(pixmap.size(), QSize(7, 5));
    const CExposure* m = window_->Document().Series()->m_pMaster;
    // A valid buffer with a width of 0 counts as no picture, just like a null buffer.
    Processing::CProcessingController::CreatePixmap(pixmap, m->m_pusBuffer, 0, 10);
    EXPECT_EQ(pixmap.size(), QSize(7, 5));
    Processing::CProcessingController::CreatePixmap(pixmap, m->m_pusBuffer, int(m->m_uiWidth), int(m->m_uiHeight));
    EXPECT_EQ(pixmap.size(), QSize(320, 260));
}
