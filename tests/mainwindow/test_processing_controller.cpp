// The processing controller on its own, with a host that keeps the window's
// state in plain members and records every view step: which steps each slot
// runs and in which order, when the current preset is (re)computed, what the
// getters hand out, and the guard around every entry point. Runs go through the
// kernel-call recorder on a hand-made series; the road through the real window
// is in test_processing_control.cpp.
#include "mainwindow/shell/processingcontroller.h"

#include "app/options.h"
#include "app/project.h"
#include "mainwindow/shell/subwindows.h"
#include "model/exposureseries.h"
#include "pipeline/pipeline_fakes.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using Processing::CProcessingController;
using Processing::IProcessingHost;
using namespace pipelinetest;

namespace {

class RecordingHost : public IProcessingHost {
public:
    // These pointers are borrowed. A null series stands for a window without a document, and the
    // tests switch to that case by clearing it.
    CExposureSeries* series = nullptr;
    CPostProcessing* current = nullptr;
    CPostProcessing* dock = nullptr;
    bool mergeView = false, actionChecked = false, dockVisible = false, hasPreview = true, refresh = false;
    bool histogramView = false;
    HDRPresetGroupBox* tile = nullptr;
    std::vector<std::string> steps;
    // Holds the guard counter as it was during the combine call. After the call the counter is
    // back at 0, so it could not be observed from the test.
    unsigned guardsDuringCombine = 0;

    CExposureSeries* Series() const override { return series; }
    CPostProcessing* CurrentPreset() const override { return current; }
    void SetCurrentPreset(CPostProcessing* p) override { current = p; }
    CPostProcessing* DockPreset() const override { return dock; }
    void SetDockPreset(CPostProcessing* p) override { dock = p; }
    bool MergeViewActive() const override { return mergeView; }
    bool PostProcessingActionChecked() const override { return actionChecked; }
    void SetPostProcessingActionChecked(bool on) override { actionChecked = on; }
    bool PostProcessingDockVisible() const override { return dockVisible; }
    CExposure* SelectedExposure() const override { return nullptr; }
    bool ShowExposureColour() const override { return false; }
    unsigned ProgressDelay() const override { return 0; }
    bool HasPreview() const override { return hasPreview; }
    bool RefreshEnabled() const override { return refresh; }
    // Both stored and recorded: some tests ask for the final state of the button, others for the
    // moment at which it changes among the other steps.
    void SetRefreshEnabled(bool on) override
    {
        refresh = on;
        steps.push_back(on ? "refresh on" : "refresh off");
    }
    void SetNextRefreshIgnore(bool on) override { steps.push_back(on ? "ignore" : "heed"); }
    void ShowPixmap(const QPixmap&) override { steps.push_back("pixmap"); }
    bool PreviewShowsHistogram() const override { return histogramView; }
    void PreviewActualSize() override { steps.push_back("actual size"); }
    void ShowLayout(ELayout layout) override
    {
        steps.push_back(layout == eLayoutPresets ? "presets layout" : "post-processing layout");
    }
    HDRPresetGroupBox* SelectedTile() const override { return tile; }
    void ResetCalculatedStates() override { steps.push_back("reset calculated"); }
    void CreateAllPreviews() override { steps.push_back("all previews"); }
    void RedrawResultHistogram() override { steps.push_back("histogram"); }
    void RedrawRadar() override { steps.push_back("radar"); }
    void RefreshGeometryPainter() override { steps.push_back("geometry"); }
    void UpdateCompareWindow() override { steps.push_back("compare"); }
    void ResetExposureLabelHighlights() override { steps.push_back("exposure highlights"); }
    void UpdateHDRContrastLabel() override { steps.push_back("contrast"); }
    void UpdateExif(CExposure*) override { steps.push_back("exif"); }
    void RunPresetCombineWindow() override
    {
        guardsDuringCombine = HDRPresetTimerStopHelper::m_uiRefCnt;
        steps.push_back("combine");
    }
    void UpdateExposureDisplay(bool, bool, bool) override { steps.push_back("exposure display"); }
};

// A preset whose one operator always runs (contrast away from neutral).
CPostProcessing* Contrast()
{
    // The caller owns the returned preset. SetUp holds it in a unique_ptr and copies only the
    // operators into the tile's own preset.
    auto* preset = new CPostProcessing();
    SOperator op;
    op.sKernel = QStringLiteral("MP_calcPixelBasicTools");
    // The id is derived from the kernel name, so the name has to be assigned first.
    op.uiID = SOperator::IdOf(op.sKernel);
    op.aParameters.resize(3);
    op.aParameters[0].pfValues[0] = op.aParameters[2].pfValues[0] = 0.5f;
    op.aParameters[1].pfValues[0] = 0.8f;
    preset->m_vecOperators = {op};
    return preset;
}

// Fixture that runs the controller on a small picture held in memory, with one tile and the
// recording host in place of a window. Nothing is current or selected at the start; each test sets
// the host's members for its case.
class ProcessingControllerTest : public ::testing::Test {
protected:
    static constexpr int kW = 120, kH = 90;

    void SetUp() override
    {
        testsupport::StartEngineOnce();
        COptions::getInstance()->m_bPreviewBuffer = false;
        COptions::getInstance()->m_bRealTime = true;
        // Full and preview size are the same, so the expected size stays 120 by 90 whichever of
        // the two buffers the preview flag selects.
        series_.m_uiWidth = series_.m_uiPreviewWidth = kW;
        series_.m_uiHeight = series_.m_uiPreviewHeight = kH;
        // Three values per pixel give 120 x 90 x 3 = 32400 values of two bytes each. All get the
        // same level, as the tests look at runs, sizes and pointers and not at picture content.
        series_.m_pusBuffer = static_cast<unsigned short*>(std::calloc(size_t(kW) * kH * 3, 2));
        std::fill_n(series_.m_pusBuffer, size_t(kW) * kH * 3, 20000);
        // Made as a user tile because only such a tile has a save button, which the edit test uses
        // without checking for null.
        tile_ = new HDRPresetGroupBox(nullptr, true);
        std::unique_ptr<CPostProcessing> contrast(Contrast());
        tile_->PostProcessing()->m_vecOperators = contrast->m_vecOperators;
        host_.series = &series_;
    }
    void TearDown() override
    {
        delete tile_;
        // The result buffer and the options are shared by the whole program, so both are reset
        // here; a leftover result would break tests that expect none before the first run.
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
    }
    CPostProcessing* preset() const { return tile_->PostProcessing(); }
    // Steps recorded since the last call.
    std::vector<std::string> Steps()
    {
        // The swap hands the list out and leaves the host's empty in one go. Each comparison
        // therefore covers only the steps since the previous one.
        std::vector<std::string> s;
        s.swap(host_.steps);
        return s;
    }

    CExposureSeries series_;
    HDRPresetGroupBox* tile_ = nullptr;
    RecordingHost host_;
    // Declared after the host it refers to, so it is built later and destroyed earlier. Swapping
    // the two members would hand the controller a host that is not yet constructed.
    CProcessingController controller_{host_};
};

} // namespace

TEST_F(ProcessingControllerTest, ChoosingATileComputesItAndMakesItCurrent)
{
    // The recorder lives through the whole test and its list keeps growing: one run after the
    // first choice, still one after the repeated choice, and three once real-time mode is off,
    // which adds a thumbnail and a main pass.
    KernelRecorder rec;
    controller_.UpdatePostProcessing(preset(), tile_);
    EXPECT_EQ(rec.Count("MP_calcPixelBasicTools"), 1u) << "real-time mode: the main pass only";
    EXPECT_EQ(host_.current, preset());
    EXPECT_EQ(host_.dock, preset());
    EXPECT_TRUE(tile_->m_bCalculated);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(kW, kH));
    // The whole list is compared, so the order counts too: the layout comes first, and the old
    // calculated marks are reset only after the new picture is shown.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"presets layout", "refresh off", "pixmap", "histogram",
                                                 "reset calculated", "compare", "radar", "exposure highlights"}));

    // The same tile again computes nothing; with real-time mode off it is computed
    // again, thumbnail first.
    controller_.UpdatePostProcessing(preset(), tile_);
    EXPECT_EQ(rec.runs.size(), 1u);
    COptions::getInstance()->m_bRealTime = false;
    controller_.UpdatePostProcessing(preset(), tile_);
    ASSERT_EQ(rec.runs.size(), 3u);
    EXPECT_EQ(rec.runs[1].category, -1) << "the thumbnail pass";
    EXPECT_EQ(rec.runs[2].category, 5) << "the main pass";
    EXPECT_EQ(tile_->m_iLabelUpdates, 1);
    EXPECT_FALSE(preset()->m_bRefreshPending);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
}

TEST_F(ProcessingControllerTest, AnEditWithoutRealTimeOnlyLightsTheRefreshAndTheTileButtons)
{
    KernelRecorder rec;
    // The preset is made current by hand instead of by choosing the tile, so the recorder starts
    // empty and the refresh below accounts for both runs. The flag set further down is what an
    // edit leaves behind.
    host_.current = preset();
    // The controller gets the tile from the host's selection; this is the tile whose reset and
    // save buttons are expected to light up.
    host_.tile = tile_;
    COptions::getInstance()->m_bRealTime = false;
    preset()->m_bUpdateNeeded = true;
    controller_.UpdateCurrentPostProcessing();
    EXPECT_TRUE(rec.runs.empty());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"post-processing layout", "refresh on"}));
    EXPECT_TRUE(tile_->ResetButton()->isEnabled());
    EXPECT_TRUE(tile_->SaveButton()->isEnabled());

    // The refresh computes thumbnail and main view once and restores the switch.
    controller_.RefreshClicked();
    ASSERT_EQ(rec.runs.size(), 2u);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTime);
    EXPECT_FALSE(preset()->m_bUpdateNeeded);
    EXPECT_FALSE(preset()->m_bRefreshPending);
    EXPECT_FALSE(host_.refresh);
    // Taken into a variable because Steps empties the list. Only the last two entries matter here:
    // the refresh first goes back to heeding refresh requests and then darkens the button. The
    // size check above the comparison keeps end() - 2 within the list.
    const std::vector<std::string> steps = Steps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(steps.end() - 2, steps.end()),
              (std::vector<std::string>{"heed", "refresh off"}));
}

TEST_F(ProcessingControllerTest, SlotsWithoutSeriesOrPresetRunNothing)
{
    KernelRecorder rec;
    // The first three calls meet a missing series, the fourth a missing preset. They still bring
    // parts of the view up to date, as the step list shows, but no kernel may run and no preset
    // may become current.
    host_.series = nullptr;
    controller_.UpdateCurrentPostProcessing();
    controller_.UpdatePostProcessing(preset(), tile_, false);
    controller_.PreviewModeToggled(true);
    controller_.UpdatePostProcessing(nullptr, tile_);
    EXPECT_TRUE(rec.runs.empty());
    EXPECT_EQ(host_.current, nullptr);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer) << "the flag is stored all the same";
    EXPECT_EQ(Steps(), (std::vector<std::string>{"compare", "radar", "exposure highlights", "presets layout",
                                                 "refresh off"}));
}

TEST_F(ProcessingControllerTest, ClickingTheUncheckedActionOnlyShowsThePresetsLayout)
{
    host_.actionChecked = false;
    // With the action unchecked, the call checks it and shows the layout, nothing more. The next
    // call finds it checked and makes the full switch; as no tile is selected, no picture is shown
    // there.
    controller_.PostProcessing(true);
    EXPECT_TRUE(host_.actionChecked);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"presets layout"}));
    controller_.PostProcessing(false);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"all previews", "refresh off", "exif", "presets layout", "compare",
                                                 "radar"}));
}

TEST_F(ProcessingControllerTest, HighlightsFollowTheDocksAndSkipProjectLoading)
{
    // In the first row each of the two calls adds its own layout step, in the order of the calls.
    // The last row has the same docks shown, yet the loading flag suppresses both steps.
    const struct {
        const char* name;
        bool loading, dockVisible, actionChecked;
        std::vector<std::string> steps;
    } cases[] = {
        {"both shown", false, true, true, {"post-processing layout", "presets layout"}},
        {"nothing shown", false, false, false, {}},
        {"while a project loads", true, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IProject::s_bLoading = c.loading;
        host_.dockVisible = c.dockVisible;
        host_.actionChecked = c.actionChecked;
        controller_.HighlightPostProcessingDockWidget();
        controller_.HighlightPresetsDockWidget();
        // The flag is static, so it is cleared as soon as both calls are done; otherwise later
        // tests would run as if a project were still loading.
        IProject::s_bLoading = false;
        EXPECT_EQ(Steps(), c.steps);
    }
}

TEST_F(ProcessingControllerTest, TheCombineWindowRunsUnderTheThumbnailGuard)
{
    controller_.PresetCombineClicked();
    // Exactly one guard is held while the window runs, and the check after it shows that the guard
    // is released again, so the thumbnail timer is not held back for good.
    EXPECT_EQ(host_.guardsDuringCombine, 1u);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
}

TEST_F(ProcessingControllerTest, TheResultIsHandedOutOnlyAtTheWorkingSizeInThePostProcessingView)
{
    // With the preset already current and real-time mode on, choosing it counts as no change. That
    // gives a state with a current preset but no result yet, in which the result getter falls back
    // to the series' own buffer.
    host_.current = preset();
    controller_.UpdatePostProcessing(preset(), tile_, false); // the current one: not computed
    int w = -1, h = -1;
    EXPECT_EQ(controller_.GetActualPPBuffer(&w, &h), nullptr) << "no run yet";
    EXPECT_EQ(controller_.GetActualResultBuffer(&w, &h), series_.m_pusBuffer);
    EXPECT_EQ(QSize(w, h), QSize(kW, kH));
    // Runs the preset although it is unchanged, so a result of the working size exists from here
    // on.
    controller_.RecomputeCurrentPreset();
    EXPECT_NE(controller_.GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(controller_.GetActualResultBuffer(nullptr, nullptr), CPostProcessing::GetBuffer());
    // The computed buffer still exists, but the merge view must not show it: the getter returns
    // null and sets both sizes to 0, overwriting the 120 by 90 from before.
    host_.mergeView = true;
    EXPECT_EQ(controller_.GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    host_.mergeView = false;
    host_.actionChecked = true;
    EXPECT_EQ(controller_.GetResultImage().size(), QSize(kW, kH));
    EXPECT_TRUE(controller_.GetSourceImage().isNull()) << "the hand-made series has no master";
    EXPECT_EQ(controller_.CurrentPreset(), preset());
    // The document's preset takes precedence; only when it is null does the controller use the one
    // held by the dock.
    host_.current = nullptr;
    host_.dock = tile_->PostProcessing();
    EXPECT_EQ(controller_.CurrentPreset(), preset()) << "else the dock's preset";
}
