// The merge and exposure controller without a main window: a recording host
// keeps the document state in plain members and notes every view step, and the
// series is a real two-photo series made from PNG files at run time. The tests
// check the controller's decisions: when it merges, what it shows, which
// selection survives, which layout an edit ends in, and what a new series reads.
#include "mainwindow/merge_series_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/mergecontroller.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Merge::IMergeHost;

// The queries answer from the plain members below, which a test sets freely; the actions store
// their last argument or raise a counter. Counters keep running through a whole test, so a step
// that checks an exact count has to zero it first or be the first to touch it.
class RecordingHost : public IMergeHost {
public:
    // The host owns the series. A test that deletes it early must also null the pointer, or this
    // delete frees it a second time.
    ~RecordingHost() override { delete series; }

    CExposureSeries* Series() const override { return series; }
    // Replaces the pointer without freeing the old series, so a series still held here has to be
    // deleted beforehand.
    void SetSeries(CExposureSeries* s) override { series = s; }
    CExposure* SelectedExposure() const override { return selected; }
    void SetSelectedExposure(CExposure* e) override { selected = e; }
    bool ShowExposureColour() const override { return colour; }
    void SetShowExposureColour(bool c) override { colour = c; }
    void ForgetCurrentPreset() override { ++presetForgotten; }
    bool RealTime() const override { return realTime; }
    unsigned ProgressDelay() const override { return 0; }
    bool MergeViewActive() const override { return mergeView; }
    bool FullscreenOn() const override { return fullscreen; }
    bool RawDevelopmentAlwaysShown() const override { return rawAlwaysShown; }
    // The count shows whether the controller asked at all, and rawConfirms is the answer it gets:
    // false plays a cancelled window.
    bool RunRawDevelopment() override
    {
        ++rawRuns;
        return rawConfirms;
    }
    void TakeDeGhostValuesFromRawDevelopment() override { ++deGhostTaken; }
    // Kernel name and one parameter stand in for the whole operator. Changing `parameter` between
    // two calls is how a test makes the operator differ from the one the series already holds.
    void CopyOperatorInto(CExposureSeries& s) override
    {
        s.m_strKernelName = kernel;
        s.m_fParameters[0][3] = parameter;
    }
    float DeGhostSharpness() const override { return 0.3f; }
    quint32 ReturnToPhotoCategories() const override { return 2; }
    // A null pixmap leaves the previous picture in place. `shown` is therefore null only if
    // ClearPreview ran, a test emptied it, or nothing has been drawn yet.
    void ShowPixmap(const QPixmap& p) override
    {
        if (!p.isNull())
            shown = p.toImage();
    }
    void ClearPreview() override
    {
        shown = QImage();
        ++cleared;
    }
    void RedrawHistogramFor(IExposure* image) override { histogramFor = image; }
    void UpdateHistograms() override { ++histogramsUpdated; }
    void ShowExif(CExposure* e) override { exif = e; }
    void SetRefreshEnabled(bool on) override { refresh = on; }
    // Keeps the whole sequence, not just the last layout, so a test can also prove that no extra
    // switch happened.
    void SwitchLayout(ELayout l) override { layouts.push_back(l); }
    void ShowSeriesInDock(CExposureSeries* s, bool refreshOnly) override
    {
        dockSeries = s;
        dockRefreshOnly = refreshOnly;
        ++dockShown;
    }
    void ResetExposureHighlights() override { ++exposureHighlightsReset; }
    void ResetPresetHighlights() override { ++presetHighlightsReset; }
    void ResetWeightPreset() override { ++weightPresetReset; }
    void SetDocumentActionsEnabled(bool on) override { actionsEnabled = on; }
    void ResetHistogramIcon() override { ++histogramIconReset; }
    void ResetCropWindows() override { ++cropsReset; }
    void ContinueInPostProcessingView() override { ++continued; }
    void UpdateCompareWindow() override { ++compareUpdated; }

    // Document and modes.
    CExposureSeries* series = nullptr;
    // Borrowed from the series, so it dangles once that exposure is deleted.
    CExposure* selected = nullptr;
    bool colour = false;
    bool realTime = true, mergeView = true, fullscreen = false;
    bool rawAlwaysShown = false, rawConfirms = true;
    QString kernel = QStringLiteral("operator");
    float parameter = 0.5f;
    // What the controller did.
    QImage shown;
    IExposure* histogramFor = nullptr;
    CExposure* exif = nullptr;
    CExposureSeries* dockSeries = nullptr;
    bool dockRefreshOnly = false, refresh = false;
    // An int instead of a bool gives a third state: -1 until the first call, then 0 or 1.
    // Expecting 0 thus proves that the actions were switched off, not merely left alone.
    int actionsEnabled = -1;
    std::vector<ELayout> layouts;
    int presetForgotten = 0, rawRuns = 0, deGhostTaken = 0, cleared = 0, histogramsUpdated = 0, dockShown = 0;
    int exposureHighlightsReset = 0, presetHighlightsReset = 0, weightPresetReset = 0, histogramIconReset = 0;
    int cropsReset = 0, continued = 0, compareUpdated = 0;
};

// Each test starts with a two-photo series that is already merged once, the controller bound to
// the recording host, and nothing selected.
class MergeControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        // Set before PrepareExposureSeries, which then finds a series and just copies the operator
        // into it instead of making a new one.
        host_.series = new CExposureSeries();
        QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir_.path());
        series().AddSeries(files);
        ASSERT_EQ(series().m_vecExposures.size(), 2);
        ASSERT_TRUE(control_.PrepareExposureSeries());
        // The tests write into the preview buffer right after SetUp, so a first merge has to be
        // done by then. It also gives later calls a state to compare the operator with.
        series().HDR(true, true);
        master_ = series().m_pMaster;
        // Relies on the size check above: with exactly two exposures, the one that is not the
        // master is the other.
        other_ = series().m_vecExposures[0] == master_ ? series().m_vecExposures[1] : series().m_vecExposures[0];
    }
    // The mode is engine-wide and outlives the fixture; one test sets it to 0. Restoring it here
    // works even when an ASSERT ends that test early.
    void TearDown() override { MP_UI_SetRawDevOnLoadMode(1); }
    CExposureSeries& series() { return *host_.series; }
    // Rendered afresh from the series at each call, so it must be called after the merge it is
    // compared with.
    QImage MergedImage() { return series().CreatePixmap(-1, -1).toImage(); }
    // Overwrites the merge result with a constant. Merged() then tells whether something has
    // written to the buffer since: one sample other than 7 is enough.
    void MarkMerge() { std::fill(series().m_pusPreviewBuffer, series().m_pusPreviewBuffer + PreviewSamples(), kMark); }
    bool Merged()
    {
        return std::any_of(series().m_pusPreviewBuffer, series().m_pusPreviewBuffer + PreviewSamples(),
                           [](unsigned short v) { return v != kMark; });
    }
    // Three samples per pixel. The cast comes first so that the product is computed in size_t; a
    // 600 x 400 preview gives 720000.
    size_t PreviewSamples() { return size_t(series().m_uiPreviewWidth) * series().m_uiPreviewHeight * 3; }
    // back() on an empty vector is undefined, hence the fallback to value 0 when no switch was
    // recorded.
    IMergeHost::ELayout LastLayout() const { return host_.layouts.empty() ? IMergeHost::ELayout(0) : host_.layouts.back(); }
    static constexpr unsigned short kMark = 7;

    QTemporaryDir dir_;
    RecordingHost host_;
    // Holds on to host_, so it must be declared after it. Destruction runs in reverse: controller
    // first, then the host with its series, then the directory with the photos.
    Merge::CMergeController control_{host_};
    // Both pointers are borrowed from the series and become invalid when it is deleted.
    CExposure* master_ = nullptr;
    CExposure* other_ = nullptr;
};

} // namespace

TEST_F(MergeControllerTest, ANewSeriesIsMadeAfterTheRawWindowAndReadsTheOperator)
{
    struct Case {
        const char* name;
        int mode;
        bool alwaysShown;
        bool confirms;
        int expectRuns;
        bool expectResult;
    };
    // The window runs when mode 1 and alwaysShown come together. The last two rows set confirms to
    // false yet expect true, which proves that the answer plays no part when the window is not
    // run.
    const Case cases[] = {
        {"cancelled", 1, true, false, 1, false},
        {"confirmed", 1, true, true, 1, true},
        {"not asked for", 1, false, false, 0, true},
        {"mode 0", 0, true, false, 0, true},
    };
    for (const Case& c : cases) {
        // Every case has to start without a series, otherwise PrepareExposureSeries would keep the
        // one from the case before.
        delete host_.series;
        host_.series = nullptr;
        host_.rawRuns = host_.deGhostTaken = 0;
        MP_UI_SetRawDevOnLoadMode(c.mode);
        host_.rawAlwaysShown = c.alwaysShown;
        host_.rawConfirms = c.confirms;
        // 0.125 and the later 0.25 are exact in binary, so comparing them with EXPECT_EQ is sound,
        // and both differ from the default 0.5.
        host_.parameter = 0.125f;
        EXPECT_EQ(control_.PrepareExposureSeries(), c.expectResult) << c.name;
        EXPECT_EQ(host_.rawRuns, c.expectRuns) << c.name;
        EXPECT_EQ(host_.deGhostTaken, 1) << c.name;
        // Holds for the cancelled case too: the result is false, but the series exists and carries
        // the operator. ASSERT, because the next lines dereference it.
        ASSERT_NE(host_.series, nullptr) << c.name;
        EXPECT_EQ(host_.series->m_strKernelName, host_.kernel) << c.name;
        EXPECT_EQ(host_.series->m_fParameters[0][3], 0.125f) << c.name;
    }
    // With a series nothing is asked again; only the operator is copied.
    CExposureSeries* kept = host_.series;
    host_.parameter = 0.25f;
    // These settings would open the window if there were no series, so zero runs below can be put
    // down to the existing one.
    host_.rawAlwaysShown = true;
    host_.rawRuns = 0;
    MP_UI_SetRawDevOnLoadMode(1);
    EXPECT_TRUE(control_.PrepareExposureSeries());
    EXPECT_EQ(host_.series, kept);
    EXPECT_EQ(host_.rawRuns, 0);
    EXPECT_EQ(kept->m_fParameters[0][3], 0.25f);
}

// The parameter picks the view under test: true for the weight map, false for the exposure in
// colour.
class MergeControllerThumbnailTest : public MergeControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MergeControllerThumbnailTest, ASecondClickReturnsToTheMergeAndAnOperatorChangeKeepsOnlyAWeightMap)
{
    const bool weightmap = GetParam();
    auto click = [&] {
        weightmap ? control_.DisplayExposureWeightmap(other_) : control_.DisplayExposureColour(other_);
    };
    // The expected picture is taken straight from the exposure before any click, so it does not
    // depend on the controller.
    const QImage exposure = weightmap ? other_->CreatePixmapFromWeightmap(-1, -1).toImage()
                                      : other_->CreatePixmap(-1, -1).toImage();
    // If both pictures were equal, the later checks of `shown` could not tell the exposure from
    // the merge.
    ASSERT_NE(exposure, MergedImage());

    click();
    EXPECT_EQ(host_.selected, other_);
    EXPECT_EQ(host_.colour, !weightmap);
    EXPECT_EQ(host_.shown, exposure);
    EXPECT_EQ(host_.histogramFor, other_);
    EXPECT_EQ(host_.exif, other_);
    EXPECT_EQ(LastLayout(), IMergeHost::eExposureEditing);

    // The same exposure again: the selection is dropped, and picture, EXIF and histogram go back
    // to the merge, with the master supplying the EXIF data.
    click();
    EXPECT_EQ(host_.selected, nullptr);
    EXPECT_EQ(host_.shown, MergedImage());
    EXPECT_EQ(host_.exif, master_);
    EXPECT_EQ(host_.histogramFor, &series());
    EXPECT_EQ(host_.exposureHighlightsReset, 1);
    EXPECT_EQ(host_.presetHighlightsReset, 1);

    click();
    // Marked after the third click, so that only the operator change can account for a merge.
    MarkMerge();
    // 0.5 becomes 0.75, which differs from the value copied in SetUp and so calls for a merge.
    host_.parameter += 0.25f;
    control_.OperatorUpdated();
    EXPECT_TRUE(Merged());
    EXPECT_EQ(series().m_fParameters[0][3], host_.parameter);
    // The weight map stays selected and its picture is the same as before the operator change. The
    // colour view gives way to the new merge.
    EXPECT_EQ(host_.selected, weightmap ? other_ : nullptr);
    EXPECT_EQ(host_.shown, weightmap ? exposure : MergedImage());
    EXPECT_EQ(LastLayout(), IMergeHost::eHDROperator);
    MarkMerge();
    control_.OperatorUpdated();
    EXPECT_FALSE(Merged()) << "the same operator merges nothing";
}

INSTANTIATE_TEST_SUITE_P(ColourAndWeightMap, MergeControllerThumbnailTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WeightMap" : "Colour"; });

TEST_F(MergeControllerTest, WithoutRealTimeEditsLightTheRefreshButtonInsteadOfMerging)
{
    host_.realTime = false;
    // Marked once for the three edits that follow; the buffer must still hold nothing but marks
    // after the last of them.
    MarkMerge();
    control_.ActivateExposure(other_, false);
    // The edit itself reaches the exposure at once; just the merge is put off.
    EXPECT_FALSE(other_->m_bActive);
    EXPECT_FALSE(Merged());
    EXPECT_TRUE(host_.refresh);

    // Cleared before each edit, so that each has to light the button by itself.
    host_.refresh = false;
    other_->m_fGlobalWeight = 0.5f;
    control_.GlobalWeightChanged(other_, 0.8f);
    EXPECT_FALSE(Merged());
    EXPECT_TRUE(host_.refresh);
    EXPECT_EQ(host_.weightPresetReset, 1) << "a hand-set weight leaves the named preset";

    // A forced edit forgets the remembered state, so the refresh's merge computes.
    host_.refresh = false;
    control_.OperatorUpdatedForced();
    EXPECT_FALSE(Merged());
    EXPECT_TRUE(host_.refresh);
    EXPECT_TRUE(series().HDR(false, true));

    host_.realTime = true;
    MarkMerge();
    control_.ActivateExposure(other_, true);
    EXPECT_TRUE(Merged());
    EXPECT_EQ(host_.dockSeries, &series());
    EXPECT_EQ(host_.actionsEnabled, 1);
}

TEST_F(MergeControllerTest, NothingLoadedClearsTheViewAndEditsWithoutAnExposureOnlySwitchTheLayout)
{
    // Leaves a selection that belongs to the series about to be deleted; the update has to drop
    // it.
    control_.DisplayExposureWeightmap(other_);
    delete host_.series;
    host_.series = nullptr;
    control_.UpdateExposureDisplay(true, true, false);
    EXPECT_EQ(host_.selected, nullptr);
    EXPECT_EQ(host_.cleared, 1);
    EXPECT_TRUE(host_.shown.isNull());
    EXPECT_EQ(host_.dockSeries, nullptr);
    EXPECT_EQ(host_.histogramIconReset, 1);
    EXPECT_EQ(host_.actionsEnabled, 0);

    // The slots that need a series do nothing without one; none makes a series.
    host_.layouts.clear();
    control_.OperatorUpdated();
    control_.OperatorUpdatedForced();
    control_.GeometryChanged();
    control_.ShowHeatmap();
    control_.ShowLimits();
    control_.DeGhostFull(true);
    control_.UpdateHDRForced(true);
    EXPECT_EQ(host_.series, nullptr);
    EXPECT_TRUE(host_.layouts.empty());
    EXPECT_EQ(host_.cropsReset, 0);

    // The exposure edits still end in exposure editing.
    const std::vector<std::function<void()>> edits = {
        [&] { control_.ActivateExposure(nullptr, true); },  [&] { control_.SyntheticExposure(nullptr); },
        [&] { control_.DeleteExposure(nullptr); },          [&] { control_.DisplayExposureColour(nullptr); },
        [&] { control_.DisplayExposureWeightmap(nullptr); }, [&] { control_.SynExposureValueChanged(nullptr, 0.7f); },
    };
    // Six edits must give exactly six switches, so an edit that switches twice or not at all fails
    // the comparison as well.
    for (const auto& edit : edits)
        edit();
    EXPECT_EQ(host_.layouts, std::vector<IMergeHost::ELayout>(edits.size(), IMergeHost::eExposureEditing));
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

TEST_F(MergeControllerTest, PreviewButtonsContinueInThePostProcessingViewOnly)
{
    struct Case {
        const char* name;
        std::function<void(Merge::CMergeController&)> press;
        bool merges;
        bool resetsCrops;
    };
    const Case cases[] = {
        {"geometry", [](Merge::CMergeController& c) { c.GeometryChanged(); }, true, true},
        {"limits", [](Merge::CMergeController& c) { c.ShowLimits(); }, false, false},
    };
    for (const Case& c : cases)
        for (const bool mergeView : {true, false}) {
            // The view decides where a press ends: drawn here in the merge view, handed on once
            // outside it. Whether it merges or resets the crops depends on the button alone.
            host_.mergeView = mergeView;
            host_.continued = host_.cropsReset = 0;
            // Emptied so that a null picture afterwards means that this press drew nothing.
            host_.shown = QImage();
            MarkMerge();
            c.press(control_);
            EXPECT_EQ(Merged(), c.merges) << c.name;
            EXPECT_EQ(host_.cropsReset, c.resetsCrops ? 1 : 0) << c.name;
            EXPECT_EQ(host_.continued, mergeView ? 0 : 1) << c.name << mergeView;
            EXPECT_EQ(host_.shown.isNull(), !mergeView) << "the preview is drawn only in the merge view";
        }
    // The heat map merges again and draws in full screen also outside the merge view.
    host_.mergeView = false;
    host_.fullscreen = true;
    host_.shown = QImage();
    MarkMerge();
    control_.ShowHeatmap();
    EXPECT_TRUE(Merged());
    EXPECT_EQ(host_.shown, MergedImage());
    EXPECT_TRUE(host_.dockRefreshOnly);
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

TEST_F(MergeControllerTest, ASelectionThatLeftTheSeriesIsNeverDrawnFrom)
{
    control_.DisplayExposureColour(other_);
    ASSERT_EQ(host_.selected, other_);
    series().RemoveNoCalcHDR(other_, false, false);
    // The removed exposure no longer belongs to the series, so the test frees it. It stays alive
    // during the update, while the host still points to it.
    std::unique_ptr<CExposure> detached(other_);
    control_.UpdateExposureDisplay(true, true, true);
    EXPECT_EQ(host_.selected, nullptr);
    EXPECT_EQ(host_.shown, MergedImage());
    EXPECT_EQ(host_.dockSeries, &series());
    EXPECT_EQ(host_.actionsEnabled, 1);
}

TEST_F(MergeControllerTest, EditingTheExposureLatitudeLeavesThePresetAndShowsTheMerge)
{
    control_.DisplayExposureColour(other_);
    host_.mergeView = false;
    // Starts from 0 so that the change to 1 is visible. The setting is engine-wide and TearDown
    // does not touch it, hence the reset at the end.
    MP_UI_SetDisplayGammaHDRMode(0);
    control_.EditExposureLatitude();
    EXPECT_EQ(MP_UI_GetDisplayGammaHDRMode(), 1);
    EXPECT_EQ(host_.selected, nullptr);
    EXPECT_EQ(host_.shown, MergedImage());
    EXPECT_EQ(host_.exif, master_) << "outside the merge view the merged image is shown in full";
    EXPECT_EQ(host_.presetForgotten, 1);
    EXPECT_EQ(host_.compareUpdated, 1);
    EXPECT_EQ(LastLayout(), IMergeHost::eExposureEditing);
    MP_UI_SetDisplayGammaHDRMode(0);
}
