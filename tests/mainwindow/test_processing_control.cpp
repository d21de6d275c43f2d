// Processing control of the main window with a real document and real preset
// tiles: choosing a preset with real-time mode off and on, edits that only light
// the refresh button, the refresh itself, the thumbnail pass at the tile's label
// size, the switch to the post-processing view, the preview-resolution switch and
// the thumbnail-timer guard. A full-size run shows in the shared result, which
// the tests zero beforehand; thumbnail runs are counted by the tile's label updates.
#include "mainwindow/test_processing_fixture.h"
#include "mainwindow/shell/dockcontroller.h"

#include "app/hdrprogresswindow.h"
#include "hdroperators/dynamicarea.h"
#include "mainwindow/shell/mainwindowprocessinghost.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/radararea.h"
#include "views/hdrimagepreview.h"

#include <QTest>
#include <stdexcept>

using processingtest::LumHD;

namespace {

// Fixture that gives the window two preset tiles and no current preset, so each test decides by
// its own first call what gets computed. Tests drive the processing controller or the presets
// dock, then compare three kinds of evidence: the shared result buffer, the tiles' flags and label
// counters, and the state of the preview. MarkResult has to run before an action whose effect
// Recomputed is to judge, because an earlier run leaves its picture in the same buffer.
class ProcessingControlTest : public processingtest::ProcessingFixture {
protected:
    void SetUp() override
    {
        ProcessingFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so control comes back
        // here. Without this check the lines below would go on to use a window that may not have
        // been made.
        if (HasFatalFailure())
            return;
        // The window's document starts without a current preset: the tiles choose one.
        window_->Document().SetCurrentPostProcessing(nullptr);
        // Two tiles on preset files that do not exist yet: chains without operators.
        presets()->Tiles()->ClearPresetGroupBoxes();
        // The last argument decides whether the tile belongs to the user: with false the tile has
        // no save button, with true it has one. The tests on the tile buttons depend on this
        // difference.
        tile_ = presets()->Tiles()->CreateHDRPresetGroupBox(Home() + "/noctaropp_v2_first.ini", false);
        chain(tile_)->m_vecOperators.append(LumHD(0.3f));
        user_ = presets()->Tiles()->CreateHDRPresetGroupBox(Home() + "/noctaropp_vu_second.ini", true);
        chain(user_)->m_vecOperators.append(LumHD(0.8f));
    }

    HDRPresetsDockWidget* presets() const { return window_->m_pPresetsDockWidget; }
    HDRImagePreview* preview() const { return window_->m_pImagePreview; }
    CPostProcessing* chain(HDRPresetGroupBox* tile) const { return tile->PostProcessing(); }
    bool RefreshLit() const { return preview()->GetRefreshButtonEnabled(); }
    // What the chain editor does on a value edit of the current preset.
    void EditValue(bool keepTileButtons)
    {
        // The edit goes through the chain editor, while the tests read the document's preset, so
        // both must be the same one. A failing ASSERT leaves only this helper; the calling test
        // carries on.
        ASSERT_EQ(window_->m_pPostProcessingDockWidget->CurrentPostProcessing(),
                  window_->Document().CurrentPostProcessing());
        window_->m_pPostProcessingDockWidget->UpdatePostProcessing(true, keepTileButtons);
    }
    // Compares the document's result buffer, the preview's pixmap and the current preset, so a run
    // that reached only one of them is noticed. EXPECT is used throughout, so a single failure
    // still reports the others.
    void ExpectShownAtWorkingSize(CPostProcessing* expectedCurrent)
    {
        int w = 0, h = 0;
        EXPECT_NE(window_->Document().GetActualPPBuffer(&w, &h), nullptr);
        EXPECT_EQ(QSize(w, h), QSize(kW, kH));
        EXPECT_EQ(preview()->PixmapSize(), QSize(kW, kH));
        EXPECT_EQ(window_->Document().CurrentPostProcessing(), expectedCurrent);
    }

    // Both tiles are created through the presets dock in SetUp; the fixture only keeps the
    // pointers and does not delete them.
    HDRPresetGroupBox* tile_ = nullptr;
    HDRPresetGroupBox* user_ = nullptr;
};

} // namespace

TEST_F(ProcessingControlTest, WithoutRealTimeChoosingComputesAnEditWaitsForRefresh)
{
    // Must come before the click: with real-time mode on, choosing a tile makes no thumbnail, and
    // the label count below would stay 0 instead of becoming 1.
    window_->ProcessingController().RealTimeModeToggled(false);
    QTest::mouseClick(tile_->Label(), Qt::LeftButton); // the road of a click: tile, presets dock, main window
    EXPECT_TRUE(Recomputed()) << "choosing a preset computes it with real-time mode off";
    EXPECT_EQ(tile_->m_iLabelUpdates, 1) << "the recompute request also makes its thumbnail";
    ExpectShownAtWorkingSize(chain(tile_));
    EXPECT_TRUE(tile_->m_bCalculated);
    EXPECT_TRUE(tile_->IsLabelHighlighted());
    EXPECT_FALSE(chain(tile_)->m_bRefreshPending);
    EXPECT_FALSE(RefreshLit());
    EXPECT_TRUE(window_->postProcessingAct->isChecked());

    // The click has already filled the shared result. Zeroing it here means that Recomputed can
    // only report a run started by the edit.
    MarkResult();
    EditValue(false);
    EXPECT_FALSE(Recomputed()) << "an edit computes nothing";
    EXPECT_EQ(tile_->m_iLabelUpdates, 1);
    EXPECT_TRUE(RefreshLit());
    EXPECT_TRUE(tile_->ResetButton()->isEnabled());
    // The edit stays recorded in the preset while nothing is computed. The refresh below uses up
    // this flag, which is why it is expected to be false afterwards.
    EXPECT_TRUE(chain(tile_)->m_bUpdateNeeded);

    window_->ProcessingController().RefreshClicked();
    EXPECT_TRUE(Recomputed());
    EXPECT_EQ(tile_->m_iLabelUpdates, 2) << "the refresh computes the thumbnail too";
    EXPECT_FALSE(RefreshLit());
    EXPECT_FALSE(chain(tile_)->m_bUpdateNeeded);
    EXPECT_FALSE(chain(tile_)->m_bRefreshPending);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime) << "the refresh restores the switch";
}

TEST_F(ProcessingControlTest, AnEditLightsTheTileButtonsUnlessTheEditorKeepsThem)
{
    // Each row gives the kind of tile, the editor's keep request and the expected state of both
    // buttons. In the third row a user tile is edited with keep set, so reset and save both stay
    // dark, while the same tile without keep in the second row lights both.
    const struct {
        const char* name;
        bool editable, keep, resetLit, saveLit;
    } cases[] = {
        {"system preset, plain edit", false, false, true, false},
        {"user preset, plain edit", true, false, true, true},
        {"user preset, kept tile", true, true, false, false},
    };
    window_->ProcessingController().RealTimeModeToggled(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HDRPresetGroupBox* tile = c.editable ? user_ : tile_;
        presets()->LabelClicked(tile);
        // Darkened by hand so that a lit button can only come from the edit below. The second row
        // leaves the user tile's buttons lit, and the third row expects the same buttons dark.
        tile->ResetButton()->setEnabled(false);
        if (tile->SaveButton())
            tile->SaveButton()->setEnabled(false);
        EditValue(c.keep);
        EXPECT_EQ(tile->ResetButton()->isEnabled(), c.resetLit);
        // Checked before the branch, because the branch alone would silently skip the save check
        // if a user tile had lost its button.
        ASSERT_EQ(tile->SaveButton() != nullptr, c.editable);
        if (tile->SaveButton()) {
            EXPECT_EQ(tile->SaveButton()->isEnabled(), c.saveLit);
        }
    }
}

TEST_F(ProcessingControlTest, SwitchingRealTimeOnComputesAPendingEdit)
{
    window_->ProcessingController().RealTimeModeToggled(false);
    presets()->LabelClicked(tile_);
    EditValue(false);
    // Marked after the edit, since choosing the tile has already computed once. What Recomputed
    // sees next is the work of the switch itself.
    MarkResult();
    ASSERT_TRUE(RefreshLit());

    window_->ProcessingController().RealTimeModeToggled(true);
    EXPECT_TRUE(COptions::getInstance()->m_bRealTime);
    EXPECT_TRUE(Recomputed());
    EXPECT_FALSE(RefreshLit());
    EXPECT_FALSE(chain(tile_)->m_bUpdateNeeded);

    MarkResult();
    window_->ProcessingController().RealTimeModeToggled(false);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime);
    EXPECT_FALSE(Recomputed()) << "switching off computes nothing";
}

TEST_F(ProcessingControlTest, ChoosingTheCurrentPresetAgainComputesNothingInRealTime)
{
    // Real-time mode is not set here; the test relies on the fixture starting with it on. That is
    // also why the label count stays 0 although the preset is computed.
    presets()->LabelClicked(tile_);
    EXPECT_TRUE(Recomputed());
    ASSERT_EQ(window_->Document().CurrentPostProcessing(), chain(tile_));
    EXPECT_EQ(tile_->m_iLabelUpdates, 0) << "real-time mode: no request, no thumbnail pass";

    // With the result zeroed, choosing the same tile a second time must leave it zeroed; only a
    // change of preset starts a run.
    MarkResult();
    presets()->LabelClicked(tile_);
    EXPECT_FALSE(Recomputed());
    EXPECT_EQ(tile_->m_iLabelUpdates, 0);

    presets()->LabelClicked(user_);
    EXPECT_TRUE(Recomputed()) << "another preset is computed";
    EXPECT_TRUE(user_->m_bCalculated);
    EXPECT_FALSE(tile_->m_bCalculated) << "one tile carries the calculated mark";
    EXPECT_EQ(presets()->GetSelectedPresetGroupBox(), user_);
}

TEST_F(ProcessingControlTest, ARealTimeEditComputesThumbnailAndMainViewAndClearsTheKeepFlag)
{
    presets()->LabelClicked(tile_);
    MarkResult();
    // Choosing the tile may already have redrawn the radar, so the count is taken here and the
    // test asks only for an increase, not for a fixed number.
    const int radar = window_->m_pPostProcessingDockWidget->Radar()->m_iRadarRedraws;
    // A position set by hand serves as a probe: a redraw that also placed the radar anew would
    // overwrite 0.25.
    window_->m_pPostProcessingDockWidget->Radar()->m_fRadarX = 0.25f;
    EditValue(true);
    EXPECT_TRUE(Recomputed());
    EXPECT_EQ(tile_->m_iLabelUpdates, 1);
    EXPECT_FALSE(tile_->ResetButton()->isEnabled()) << "the editor asked to keep the tile's buttons";
    // The keep request holds for one edit only. If it stayed set, it would still be there for a
    // later edit that did not ask for it.
    EXPECT_FALSE(chain(tile_)->m_bKeepPresetTile);
    EXPECT_FALSE(chain(tile_)->m_bUpdateNeeded);
    EXPECT_GT(window_->m_pPostProcessingDockWidget->Radar()->m_iRadarRedraws, radar);
    EXPECT_FLOAT_EQ(window_->m_pPostProcessingDockWidget->Radar()->m_fRadarX, 0.25f) << "redrawn without moving";

    MarkResult();
    // Called directly instead of through EditValue, which would mark the preset as edited again.
    // The run above has cleared the flags, so this call finds nothing to do.
    window_->ProcessingController().UpdateCurrentPostProcessing();
    EXPECT_FALSE(Recomputed()) << "neither flag set: nothing is computed";
}

TEST_F(ProcessingControlTest, ThumbnailPassRendersIntoTheTileLabel)
{
    const QSize label = user_->Label()->size();
    // The third argument asks for the thumbnail pass alone. No tile has been chosen before, so the
    // null checks at the end show that this pass neither made a preset current nor produced a main
    // result.
    window_->ProcessingController().UpdatePostProcessing(chain(user_), user_, true);
    const QSize thumb = CPostProcessing::GetPreviewBufferSize();
    // A picture fitted into a label touches it on at least one side. A 4:3 picture in a 120 by 120
    // label, for example, becomes 120 by 90: the width matches and the height stays below.
    EXPECT_TRUE(thumb.width() == label.width() || thumb.height() == label.height()) << "fits the label";
    EXPECT_LE(thumb.width(), label.width());
    EXPECT_LE(thumb.height(), label.height());
    // The tolerance leaves room for sides cut to whole pixels. At 4:3 a width of 50 would need a
    // height of 37.5; with 37 the ratio is 1.351 instead of 1.333, which is still within 0.02.
    EXPECT_NEAR(double(thumb.width()) / thumb.height(), double(kW) / kH, 0.02);
    ASSERT_FALSE(user_->Label()->pixmap().isNull());
    EXPECT_EQ(user_->Label()->pixmap().size(), thumb);
    EXPECT_EQ(window_->Document().CurrentPostProcessing(), nullptr) << "a thumbnail run leaves the main view alone";
    EXPECT_EQ(window_->Document().GetActualPPBuffer(nullptr, nullptr), nullptr);
}

TEST_F(ProcessingControlTest, SwitchingToPostProcessingShowsTheSelectedPreset)
{
    window_->postProcessingAct->setEnabled(true);
    // No tile has been selected, so the switch has to pick one itself. It takes the first in the
    // dock, which is the one created first in SetUp.
    window_->ProcessingController().PostProcessing(false);
    EXPECT_TRUE(Recomputed());
    EXPECT_TRUE(tile_->m_bCalculated) << "without a selection the first tile is chosen";
    EXPECT_EQ(tile_->m_iLabelUpdates, 1) << "its thumbnail comes first";
    ExpectShownAtWorkingSize(chain(tile_));
    EXPECT_TRUE(window_->postProcessingAct->isChecked());
    EXPECT_TRUE(presets()->Previews()->m_Timer.isActive()) << "the other thumbnails follow on the timer";
    EXPECT_FALSE(RefreshLit());
}

TEST_F(ProcessingControlTest, ClickingTheCheckedPostProcessingActionLeavesItChecked)
{
    window_->postProcessingAct->setEnabled(true);
    presets()->LabelClicked(tile_);
    // Puts the highlight on the post-processing dock first. The title checks below then prove that
    // the click moved the \">> \" mark to the presets dock, not that it was there all along.
    window_->DockController().updateDockWidgets(Shell::CDockController::ePostProcessing);
    ASSERT_TRUE(window_->postProcessingAct->isChecked());
    MarkResult();
    // Compared with a count taken just before the click, so thumbnails made while choosing the
    // tile or changing the layout do not matter.
    const int thumbnails = tile_->m_iLabelUpdates;
    window_->postProcessingAct->trigger(); // a click unchecks it first
    EXPECT_TRUE(window_->postProcessingAct->isChecked());
    EXPECT_FALSE(presets()->isHidden());
    EXPECT_TRUE(presets()->windowTitle().startsWith(">> ")) << "the presets layout";
    EXPECT_FALSE(window_->m_pPostProcessingDockWidget->windowTitle().startsWith(">> "));
    EXPECT_FALSE(Recomputed());
    EXPECT_EQ(tile_->m_iLabelUpdates, thumbnails);
}

TEST_F(ProcessingControlTest, PreviewSwitchRecomputesThePresetAtTheNewResolution)
{
    // A photo above the smallest preview size (0.1 megapixels) gets a smaller preview.
    const float previewSize = MP_UI_GetPreviewSize();
    // The limit has to be set before the photo is loaded, as the preview size is settled then, and
    // it is put back right after because the setting is global. The photo has 400 x 320 = 128000
    // pixels, or 0.128 megapixels, just above the 0.1 limit.
    MP_UI_SetPreviewSize(0.1f);
    LoadPhoto(400, 320);
    MP_UI_SetPreviewSize(previewSize);
    presets()->LabelClicked(tile_);
    const CExposureSeries* s = window_->Document().Series();
    // The expected size is read from the series instead of being worked out here, so the test does
    // not depend on how the preview size is rounded.
    const QSize small(int(s->m_uiPreviewWidth), int(s->m_uiPreviewHeight));
    ASSERT_LT(small.width(), 400) << "the photo has a smaller preview";
    // A placeholder the program would not write as a contrast. It shows that the text was written
    // again even if the new contrast equals the old one.
    window_->m_pHDROperatorDock->Dynamic()->m_pContrastLabel->setText("-");
    const int actual = preview()->m_iActualSizeClicks;

    window_->ProcessingController().PreviewModeToggled(true);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
    int w = 0, h = 0;
    ASSERT_NE(window_->Document().GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), small);
    EXPECT_EQ(preview()->PixmapSize(), small);
    EXPECT_NE(window_->m_pHDROperatorDock->Dynamic()->m_pContrastLabel->text(), "-")
        << "the contrast text is written again";
    EXPECT_EQ(preview()->m_iActualSizeClicks, actual + 1);
    EXPECT_FALSE(RefreshLit());

    window_->ProcessingController().PreviewModeToggled(false);
    ASSERT_NE(window_->Document().GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(400, 320));
}

TEST_F(ProcessingControlTest, NestedGuardsRestartTheTimerOnceWith20Ms)
{
    QTimer& timer = presets()->Previews()->m_Timer;
    // A long interval makes the two cases distinguishable: a timer left alone would still report
    // 1000, while one restarted by the last guard reports 20.
    timer.start(1000);
    {
        // The guards share one static counter. This one raises it to 1, the calls inside raise it
        // further and bring it back to 1, and only the step down to 0 restarts the timer.
        HDRPresetTimerStopHelper outer;
        EXPECT_FALSE(timer.isActive());
        presets()->LabelClicked(tile_); // two guarded calls, one inside the other
        EXPECT_FALSE(timer.isActive()) << "the inner calls must not restart it";
        EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 1u);
    }
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);

    // An exception leaving a guarded call restarts the timer as well.
    timer.stop();
    // The timer was stopped beforehand, so it can only be running afterwards because the guard's
    // destructor ran while the exception unwound the block. This also shows that the guard starts
    // a timer that was idle before.
    try {
        HDRPresetTimerStopHelper guard;
        throw std::runtime_error("run failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
}

TEST_F(ProcessingControlTest, GettersInTheMergeViewHandOutTheMergedImage)
{
    window_->ProcessingController().UpdateCurrentPostProcessing();
    presets()->LabelClicked(tile_);
    // Qt reports a child widget as visible only when its parents are shown, so the dock check
    // below needs the window on screen.
    window_->show();
    window_->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
    ASSERT_TRUE(window_->m_pExposureSeriesDock->isVisible());
    int w = 0, h = 0;
    EXPECT_EQ(window_->Document().GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    const unsigned short* hdr = window_->Document().GetActualHDRBuffer(&w, &h);
    ASSERT_NE(hdr, nullptr);
    // Comparing the pointers shows that the result getter hands out the merged buffer itself in
    // this view, although a computed preset result exists.
    EXPECT_EQ(window_->Document().GetActualResultBuffer(&w, &h), hdr);
    EXPECT_EQ(QSize(w, h), QSize(kW, kH));
    EXPECT_EQ(window_->ProcessingController().GetResultImage().size(), QSize(kW, kH));
    EXPECT_EQ(window_->ProcessingController().GetSourceImage().size(), QSize(kW, kH));
    window_->hide();
}

// ---- Without a document ------------------------------------------------------------------

class ProcessingWithoutDocumentTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A series left over from an earlier test would give the getters real data, so its absence
        // is checked before the window is made.
        ASSERT_EQ(g_pExposureSeries, nullptr);
        window_ = Make();
    }
    void TearDown() override
    {
        window_.reset();
        // The options are a singleton shared by the whole test program, and these tests toggle the
        // preview flag. It is set back so that later tests do not inherit it.
        COptions::getInstance()->m_bPreviewBuffer = true;
        MainWindowTest::TearDown();
    }
    std::unique_ptr<HDRMainWindow> window_;
};

TEST_F(ProcessingWithoutDocumentTest, EveryGetterReturnsNullAndZero)
{
    using Getter = unsigned short* (Documents::CDocument::*)(int*, int*);
    const struct {
        const char* name;
        Getter get;
    } getters[] = {
        {"GetActualHDRBuffer", &Documents::CDocument::GetActualHDRBuffer},
        {"GetActualMasterBuffer", &Documents::CDocument::GetActualMasterBuffer},
        {"GetActualPPBuffer", &Documents::CDocument::GetActualPPBuffer},
        {"GetActualResultBuffer", &Documents::CDocument::GetActualResultBuffer},
    };
    // Even a full shared buffer from an earlier document is not handed out.
    std::vector<unsigned short> old(size_t(64) * 48 * 3, 500);
    ASSERT_TRUE(CPostProcessing::InitBuffer(old.data(), QSize(64, 48), QSize(-1, -1), false));
    for (const auto& g : getters) {
        SCOPED_TRACE(g.name);
        // Starting at -1 makes the zeros below meaningful: the getter must have written them. The
        // second call passes null pointers, so asking without wanting the size has to work too.
        int w = -1, h = -1;
        EXPECT_EQ((window_->Document().*g.get)(&w, &h), nullptr);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        EXPECT_EQ((window_->Document().*g.get)(nullptr, nullptr), nullptr);
    }
    EXPECT_TRUE(window_->ProcessingController().GetSourceImage().isNull());
    EXPECT_TRUE(window_->ProcessingController().GetResultImage().isNull());
    EXPECT_EQ(Processing::CMainWindowProcessingHost(*window_).ProgressDelay(), 0u);
    // The buffer is static and outlives the window, so it is released here before another test can
    // find it.
    CPostProcessing::DeleteBuffer();
}

TEST_F(ProcessingWithoutDocumentTest, PreviewToggleOnlyStoresTheFlag)
{
    window_->m_pHDROperatorDock->Dynamic()->m_pContrastLabel->setText("-");
    const int actual = window_->m_pImagePreview->m_iActualSizeClicks;
    // Goes through both directions and back to on, so each value is stored at least once after the
    // opposite one.
    for (bool on : {true, false, true}) {
        window_->ProcessingController().PreviewModeToggled(on);
        EXPECT_EQ(COptions::getInstance()->m_bPreviewBuffer, on);
    }
    EXPECT_EQ(window_->m_pHDROperatorDock->Dynamic()->m_pContrastLabel->text(), "-") << "no series, no contrast text";
    EXPECT_EQ(window_->m_pImagePreview->m_iActualSizeClicks, actual);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
}

TEST_F(ProcessingWithoutDocumentTest, SlotsDoNothingWithoutSeriesOrPreset)
{
    // Starts without a shared buffer, so the null check at the end proves that none of the calls
    // below allocated one.
    CPostProcessing::DeleteBuffer();
    CPostProcessing preset;
    preset.m_vecOperators.append(LumHD());
    HDRPresetGroupBox* tile = window_->m_pPresetsDockWidget->Tiles()->CreateHDRPresetGroupBox(Home() + "/none.ini", false);
    window_->ProcessingController().UpdatePostProcessing(nullptr, nullptr);
    // The same preset is offered for the main view and then for the thumbnail pass, as both have
    // to stop when there is no series.
    window_->ProcessingController().UpdatePostProcessing(&preset, tile);
    window_->ProcessingController().UpdatePostProcessing(&preset, tile, true);
    window_->ProcessingController().UpdateCurrentPostProcessing();
    window_->ProcessingController().RefreshClicked();
    window_->ProcessingController().RealTimeModeToggled(true);
    window_->ProcessingController().PostProcessing(false);
    EXPECT_EQ(window_->Document().CurrentPostProcessing(), nullptr) << "nothing to show: no preset becomes current";
    EXPECT_FALSE(tile->m_bCalculated);
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr) << "nothing was computed";
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
}
