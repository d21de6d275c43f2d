// The merge and exposure control with the real main window as its host, on a
// real two-photo series made from PNG files at run time: thumbnail clicks that
// toggle between an exposure and the merged image, exposure edits that merge
// only when something changed (and never leave a progress window behind), an
// operator change with an exposure on screen, deleting, activating and
// converting exposures, and the RAW development window that may run before a
// new series is made. The docks' and the preview's signals are sent as the
// user's clicks send them; the rest calls the controller the window owns.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/merge_series_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "hdroperators/deghostarea.h"
#include "hdroperators/operatorarea.h"
#include "mainwindow/shell/mergecontroller.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "views/hdrimagepreview.h"
#include "views/previewlabel.h"
#include "widgets/hdrslider.h"
#include "mainwindow/shell/processingcontroller.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace writertest;

namespace {

// Returned as a QImage because that type compares pixel contents with ==, which the tests use
// against freshly rendered pictures.
QImage Shown(HDRMainWindow& w) { return w.m_pImagePreview->m_pPreviewLabel->pixmap().toImage(); }

// Counts progress windows that were shown while it lives.
class ProgressWindowWatch : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so a progress window
    // opened deep inside a controller call is counted without a pointer to it.
    ProgressWindowWatch() { qApp->installEventFilter(this); }
    ~ProgressWindowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<HDRProgressWindow*>(object))
            ++shown;
        // False passes the event on to its receiver, so counting does not change how the window
        // behaves.
        return false;
    }
    // Lets queued show requests and deferred deletions of ended scopes run.
    static void Settle()
    {
        QApplication::processEvents();
        // processEvents does not deliver deferred deletions by itself, so objects released with
        // deleteLater would otherwise still exist when VisibleNow counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static int VisibleNow()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<HDRProgressWindow*>(w) && w->isVisible())
                ++n;
        return n;
    }
    int shown = 0;
};

// Base for the tests that start with a merged two-photo series on screen. The usual pattern is to
// overwrite the merged preview with MarkMerge, trigger one edit, and ask Merged whether the
// preview was computed again. The helpers reach into the real docks, so a test can compare what
// the user would see with what the series holds.
class MergeControlTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        // These options and the ones below are shared by the whole process, so each test starts
        // from known values and TearDown puts them back.
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        COptions::getInstance()->m_bPreviewBuffer = false;
        // With real-time mode on an edit merges at once, which most checks of Merged rely on.
        // Tests of the refresh button switch it off themselves.
        COptions::getInstance()->m_bRealTime = true;
        window_ = Make();
        window_->Document().SetSeries(new CExposureSeries());
        QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir_.path());
        series().AddSeries(files);
        ASSERT_EQ(series().m_vecExposures.size(), 2);
        ASSERT_NE(series().m_pMaster, nullptr);
        // As after loading: the series carries the HDR operator's settings.
        ASSERT_TRUE(window_->MergeController().PrepareExposureSeries());
        // A first merge gives the series a merged picture before any test marks or compares it.
        series().HDR(true, true);
        // The series chooses its master itself, so other_ is found by comparison and not by
        // assuming an order of the two files.
        master_ = series().m_pMaster;
        other_ = series().m_vecExposures[0] == master_ ? series().m_vecExposures[1] : series().m_vecExposures[0];
        // The merge view, as after loading a project in exposure editing.
        window_->show();
        window_->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
        window_->MergeController().UpdateExposureDisplay(false, true, false);
    }
    void TearDown() override
    {
        // The window goes first, while the settings it was made under and the base fixture are
        // still in place.
        window_.reset();
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
        MP_UI_SetRawDevOnLoadMode(1);
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MainWindowTest::TearDown();
    }
    // Looked up through the document on each call, so it follows SetSeries. It dereferences the
    // pointer and must not be called while the document has no series.
    CExposureSeries& series() { return *window_->Document().Series(); }
    Merge::CMergeController& control() { return window_->MergeController(); }
    HDRExposureDockWidget& dock() { return *window_->m_pExposureSeriesDock; }
    // Matches by pointer, not by position. Boxes without an exposure hold null, so a null argument
    // would find the first empty box.
    HDRExposureGroupBox* BoxOf(const CExposure* exposure)
    {
        for (HDRExposureGroupBox* box : dock().m_pGroupBoxes)
            if (box->m_pExposure == exposure)
                return box;
        return nullptr;
    }
    // The user's press on the exposure's colour or weight-map thumbnail in the dock.
    void ClickThumbnail(CExposure* exposure, bool weightmap)
    {
        HDRExposureGroupBox* box = BoxOf(exposure);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // fails at its own checks.
        ASSERT_NE(box, nullptr);
        // A real mouse press goes through the label and the dock's signal, so the connection to
        // the controller is tested as well.
        QTest::mouseClick(weightmap ? box->m_pWeightmapLabel : box->m_pColourLabel, Qt::LeftButton);
    }
    // The exposure one of whose thumbnails is highlighted, or null.
    CExposure* Highlighted()
    {
        // The colour and the weight-map thumbnail both count, so null means that neither is
        // highlighted in any box.
        for (HDRExposureGroupBox* box : dock().m_pGroupBoxes)
            if (box->m_pColourLabel->m_bChecked || box->m_pWeightmapLabel->m_bChecked)
                return box->m_pExposure;
        return nullptr;
    }
    // The series the dock's boxes show, in order (null when they show nothing).
    CExposureSeries* ShownSeries()
    {
        if (dock().m_pGroupBoxes[0]->m_pExposure == nullptr)
            return nullptr;
        // Compares pointers in series order, and one mismatch gives null. Boxes beyond the number
        // of exposures are not looked at.
        for (int i = 0; i < series().m_vecExposures.size(); ++i)
            if (dock().m_pGroupBoxes[i]->m_pExposure != series().m_vecExposures[i])
                return nullptr;
        return &series();
    }
    // A full display sets each box's title to its file, a thumbnail refresh leaves it.
    void MarkBoxTitle() { dock().m_pGroupBoxes[0]->setTitle("mark"); }
    // Meaningful only after MarkBoxTitle and one display update: the title is still "mark" if the
    // update left the boxes' titles alone.
    bool OnlyThumbnailsRefreshed() { return dock().m_pGroupBoxes[0]->title() == "mark"; }
    // Uses the same -1, -1 arguments as the exposure pictures in the tests, so the images can be
    // compared directly.
    QImage MergedImage() { return series().CreatePixmap(-1, -1).toImage(); }
    // Exposure editing (or the operator layout): exposure docks shown, presets hidden.
    bool InExposureLayout()
    {
        // isVisible is false for a child of a hidden window, so this can hold only because SetUp
        // shows the main window.
        return dock().isVisible() && window_->m_pHDROperatorDock->isVisible()
               && !window_->m_pPresetsDockWidget->isVisible() && !window_->postProcessingAct->isChecked();
    }
    // A mark in the merged image that only a new merge overwrites.
    void MarkMerge()
    {
        std::fill(series().m_pusPreviewBuffer, series().m_pusPreviewBuffer + PreviewSamples(), kMark);
    }
    bool Merged()
    {
        // One sample that differs from the mark is enough, so the check does not depend on what
        // the merge computes.
        return std::any_of(series().m_pusPreviewBuffer, series().m_pusPreviewBuffer + PreviewSamples(),
                           [](unsigned short v) { return v != kMark; });
    }
    // The first factor is widened so that the whole product is computed as size_t. There are three
    // samples per pixel: a 100 by 50 preview has 15000.
    size_t PreviewSamples() { return size_t(series().m_uiPreviewWidth) * series().m_uiPreviewHeight * 3; }
    static constexpr unsigned short kMark = 7;

    QTemporaryDir dir_;
    std::unique_ptr<HDRMainWindow> window_;
    // Both are borrowed from the series. A test that takes other_ out of the series must either
    // take it over or stop using it.
    CExposure* master_ = nullptr;
    CExposure* other_ = nullptr;
};

} // namespace

// The parameter is true for the weight-map thumbnail and false for the colour one.
// WithParamInterface adds only the parameter, because the fixture already derives from the test
// base class.
class MergeThumbnailTest : public MergeControlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MergeThumbnailTest, SecondClickOnTheSelectedThumbnailReturnsToTheMergedImage)
{
    const bool weightmap = GetParam();
    // Rendered straight from the exposure before any click, so the expected picture does not
    // depend on the display code under test.
    const QImage exposure = weightmap ? other_->CreatePixmapFromWeightmap(-1, -1).toImage()
                                      : other_->CreatePixmap(-1, -1).toImage();
    ASSERT_FALSE(exposure.isNull());
    // If both pictures were equal, the checks below could not tell the exposure from the merged
    // image.
    ASSERT_NE(exposure, MergedImage());
    // The layout is moved away from exposure editing first, so that InExposureLayout below proves
    // the click switched it back.
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);

    ClickThumbnail(other_, weightmap);
    EXPECT_EQ(window_->Document().SelectedExposure(), other_);
    // The flag names the colour picture, so it is the opposite of the parameter: a weight-map
    // click leaves it false.
    EXPECT_EQ(window_->m_bShowExposureColour, !weightmap);
    EXPECT_EQ(Shown(*window_), exposure);
    EXPECT_EQ(window_->m_pExifDock->m_sShownFile, other_->m_strFilePath);
    EXPECT_TRUE(InExposureLayout());

    ClickThumbnail(other_, weightmap);
    EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
    EXPECT_EQ(Shown(*window_), MergedImage());
    EXPECT_EQ(Highlighted(), nullptr) << "the thumbnail highlight is removed";
    // With nothing selected the EXIF dock falls back to the master's file, even though the
    // exposure clicked was other_.
    EXPECT_EQ(window_->m_pExifDock->m_sShownFile, master_->m_strFilePath);
}

TEST_P(MergeThumbnailTest, TheOtherPictureOfTheSelectedExposureIsShownNotToggled)
{
    const bool weightmap = GetParam();
    ClickThumbnail(other_, weightmap);
    // The exposure is the same but the thumbnail is not, so this click must switch the picture
    // instead of clearing the selection. Toggling therefore depends on the pair of exposure and
    // picture kind.
    ClickThumbnail(other_, !weightmap);
    EXPECT_EQ(window_->Document().SelectedExposure(), other_);
    // The second click was on the opposite thumbnail, so the flag now equals the parameter.
    EXPECT_EQ(window_->m_bShowExposureColour, weightmap);
    const QImage expected = weightmap ? other_->CreatePixmap(-1, -1).toImage()
                                      : other_->CreatePixmapFromWeightmap(-1, -1).toImage();
    EXPECT_EQ(Shown(*window_), expected);
}

// An operator change keeps a weight map on screen but replaces a colour exposure by the merge.
TEST_P(MergeThumbnailTest, OperatorChangeKeepsAWeightMapButNotAColourExposure)
{
    const bool weightmap = GetParam();
    ClickThumbnail(other_, weightmap);
    // Marked after the click, so only the operator change below can overwrite the preview.
    MarkMerge();
    // The slider's second index, 3, is the row of m_fParameters that the check below reads.
    HDRSlider* nightDay = window_->m_pHDROperatorDock->Operators()->Slider(1, 3);
    nightDay->SetValueF(0.75f);
    window_->m_pHDROperatorDock->Operators()->parameterSliderValueChanged();
    EXPECT_TRUE(Merged()) << "the changed operator was merged";
    // Compared with what the slider reports, not with 0.75, because a slider may round the value
    // it is given.
    EXPECT_EQ(series().m_fParameters[3][0], nightDay->GetValueF());
    if (weightmap) {
        EXPECT_EQ(window_->Document().SelectedExposure(), other_);
        EXPECT_EQ(Shown(*window_), other_->CreatePixmapFromWeightmap(-1, -1).toImage());
    } else {
        EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
        EXPECT_EQ(Shown(*window_), MergedImage());
    }
    EXPECT_TRUE(InExposureLayout());
    // The same settings again change nothing: no merge.
    MarkMerge();
    // The signal is sent without touching a slider, so the settings equal those of the last merge.
    emit window_->m_pHDROperatorDock->operatorUpdated();
    EXPECT_FALSE(Merged());
}

// Bool supplies false and true. The generator turns them into the name suffixes Colour and
// WeightMap, so a failing case can be read from its name.
INSTANTIATE_TEST_SUITE_P(ColourAndWeightMap, MergeThumbnailTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WeightMap" : "Colour"; });

TEST_F(MergeControlTest, ExposureValueSlotWithTheCurrentValueOnlySwitchesTheLayout)
{
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    ASSERT_FALSE(InExposureLayout());
    const size_t n = size_t(master_->m_uiWidth) * master_->m_uiHeight * 3;
    // A copy is needed because the exposure's pixels may be changed in place, where comparing the
    // pointer would show nothing.
    const std::vector<unsigned short> before(master_->m_pusBuffer, master_->m_pusBuffer + n);
    MarkMerge();
    ProgressWindowWatch watch;
    // The exposure's own value is sent back, so the slot sees a request that changes nothing.
    emit dock().synExposureValueChanged(master_, master_->m_fExposureValue);
    EXPECT_TRUE(InExposureLayout());
    EXPECT_FALSE(Merged());
    EXPECT_EQ(watch.shown, 0) << "nothing was computed";
    EXPECT_TRUE(std::equal(before.begin(), before.end(), master_->m_pusBuffer));
    // A missing exposure also only switches the layout.
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    emit dock().synExposureValueChanged(nullptr, 0.7f);
    EXPECT_TRUE(InExposureLayout());
    EXPECT_EQ(watch.shown, 0);
}

TEST_F(MergeControlTest, ExposureValueNaNRules)
{
    const size_t n = size_t(other_->m_uiWidth) * other_->m_uiHeight * 3;
    const std::vector<unsigned short> pixels(other_->m_pusBuffer, other_->m_pusBuffer + n);
    // A stored NaN counts as different: the new value is applied and merged, and the
    // photo is taken as unchanged instead of being re-exposed from a NaN.
    other_->m_fExposureValue = std::numeric_limits<float>::quiet_NaN();
    MarkMerge();
    // NaN compares unequal to everything, itself included, so 0.5 counts as a change although the
    // stored value gives no usable starting point.
    control().SynExposureValueChanged(other_, 0.5f);
    EXPECT_EQ(other_->m_fExposureValue, 0.5f);
    EXPECT_TRUE(Merged());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), other_->m_pusBuffer));
    // A NaN as the new value is never applied to the pixels.
    MarkMerge();
    control().SynExposureValueChanged(other_, std::numeric_limits<float>::quiet_NaN());
    // Still the 0.5 of the step before, so the NaN reached neither the stored value nor the
    // pixels.
    EXPECT_EQ(other_->m_fExposureValue, 0.5f);
    EXPECT_FALSE(Merged());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), other_->m_pusBuffer));
}

TEST_F(MergeControlTest, ChangingTheMasterExposureRecomputesSyntheticsAndMerges)
{
    series().AddSynthetic(nullptr, 0.8f, true, false);
    ASSERT_EQ(series().m_vecExposures.size(), 3);
    // The series held two photos, so the new third exposure is the last one.
    CExposure* synthetic = series().m_vecExposures.back();
    ASSERT_TRUE(synthetic->m_bSynthetic);
    // Remembered because the synthetic exposure's own value is not edited: a lower luminance
    // afterwards can only come from the master it is derived from.
    const float lumBefore = synthetic->m_fAvgLuminance;
    MarkMerge();
    control().SynExposureValueChanged(master_, 0.3f);
    EXPECT_EQ(master_->m_fExposureValue, 0.3f);
    EXPECT_TRUE(Merged());
    EXPECT_LT(synthetic->m_fAvgLuminance, lumBefore) << "made again from the darker master";
    // A synthetic exposure is computed anew from the master at its new value.
    MarkMerge();
    control().SynExposureValueChanged(synthetic, 0.9f);
    EXPECT_EQ(synthetic->m_fExposureValue, 0.9f);
    // The synthetic exposure now stands at 0.9 and the master at 0.3, so the synthetic one must be
    // the brighter.
    EXPECT_GT(synthetic->m_fAvgLuminance, master_->m_fAvgLuminance);
    EXPECT_TRUE(Merged());
}

TEST_F(MergeControlTest, ExposureValueChangeWithoutMergeClosesItsProgressWindow)
{
    // An exposure the dock still lists but the series no longer holds: its change
    // leaves the series' state as it was, so the real-time merge computes nothing.
    series().RemoveNoCalcHDR(other_, false, false);
    // Removing the exposure from the series leaves the object alive, so the test takes ownership
    // and frees it at the end.
    std::unique_ptr<CExposure> detached(other_);
    MarkMerge();
    {
        // The inner scope removes this watch before the second one is made, so each counts only
        // its own computation.
        ProgressWindowWatch watch;
        control().SynExposureValueChanged(detached.get(), 0.7f);
        EXPECT_EQ(detached->m_fExposureValue, 0.7f);
        EXPECT_FALSE(Merged());
        // The window does open, since the value is applied before the merge turns out to have
        // nothing to do. The checks after Settle show that it also goes away.
        EXPECT_EQ(watch.shown, 1);
    }
    ProgressWindowWatch::Settle();
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
    EXPECT_EQ(ProgressWindowWatch::VisibleNow(), 0);

    // The next computation opens its own window as usual.
    ProgressWindowWatch watch;
    // The counterpart with real work: a window left over from the first change could keep this one
    // from opening its own, and the count would then not be 1.
    control().SynExposureValueChanged(master_, 0.6f);
    EXPECT_TRUE(Merged());
    EXPECT_EQ(watch.shown, 1);
    ProgressWindowWatch::Settle();
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
    EXPECT_EQ(ProgressWindowWatch::VisibleNow(), 0);
}

TEST_F(MergeControlTest, ActivateExposureMergesInRealTimeAndOtherwiseLightsRefresh)
{
    MarkMerge();
    // The flag is the wanted state, so false takes the exposure out of the merge and changes the
    // result.
    emit dock().activateExposure(other_, false);
    EXPECT_FALSE(other_->m_bActive);
    EXPECT_TRUE(Merged());
    EXPECT_EQ(ShownSeries(), &series());
    EXPECT_TRUE(InExposureLayout());

    // From here on edits are stored but wait for the refresh button.
    window_->ProcessingController().RealTimeModeToggled(false);
    MarkMerge();
    emit dock().activateExposure(other_, true);
    EXPECT_TRUE(other_->m_bActive);
    EXPECT_FALSE(Merged()) << "nothing merged with real-time mode off";
    EXPECT_TRUE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    // Calls the slot behind the button. The preview still carries the mark from before the edit,
    // so Merged reports this merge.
    window_->ProcessingController().RefreshClicked();
    EXPECT_TRUE(Merged()) << "the refresh button merges the pending edit";
}

TEST_F(MergeControlTest, GlobalWeightResetsTheWeightPresetUnlessAutomatic)
{
    struct Case {
        float before;
        int expectedPreset;
    };
    // A weight of 0.5 was set by hand, and changing it moves the preset from 3 to 0. A weight of
    // -1 stands for automatic and leaves the preset at 3.
    for (const Case c : {Case{0.5f, 0}, Case{-1.0f, 3}}) {
        // Index 3 is set again in each round, so 0 shows a reset and 3 shows that the preset was
        // left alone.
        dock().ResetPresetToIndex(3);
        other_->m_fGlobalWeight = c.before;
        MarkMerge();
        emit dock().globalWeightChanged(other_, 0.8f);
        EXPECT_EQ(dock().m_pPresetComboBox->currentIndex(), c.expectedPreset) << c.before;
        EXPECT_EQ(other_->m_fGlobalWeight, 0.8f);
        EXPECT_TRUE(Merged());
    }
    MarkMerge();
    // The loop already left the weight at 0.8, so this request equals the stored value.
    control().GlobalWeightChanged(other_, 0.8f);
    EXPECT_FALSE(Merged()) << "an unchanged weight merges nothing";
}

TEST_F(MergeControlTest, DeGhostingClearsPaintedWeightsAndMergesOnRequest)
{
    // The pointer is taken once and used to the end, so the test relies on the weight map being
    // rewritten in place.
    short* map = other_->m_psMWeightmap;
    ASSERT_NE(map, nullptr);
    const size_t n = size_t(other_->m_uiWidth) * other_->m_uiHeight;
    auto paint = [&] { std::fill(map, map + n, short(1234)); };
    auto painted = [&] { return std::count(map, map + n, short(1234)); };
    // The painted weights are cleared in both rounds, and the argument decides only whether a
    // merge follows.
    for (const bool update : {false, true}) {
        paint();
        MarkMerge();
        control().DeGhostErase(update);
        EXPECT_EQ(painted(), 0) << update;
        EXPECT_EQ(Merged(), update);
    }
    // Full de-ghosting uses the sharpness of the RAW development window.
    g_pRAWDevelopment->m_pDeGhostSlider->SetValueF(0.2f);
    // Read back from the slider, so that the direct calculation below gets exactly the value the
    // controller gets, rounding included.
    const float sharpness = g_pRAWDevelopment->m_pDeGhostSlider->GetValueF();
    paint();
    MarkMerge();
    control().DeGhostFull(false);
    EXPECT_EQ(painted(), 0);
    EXPECT_FALSE(Merged());
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
    // The controller's result is kept, then the same weights are computed directly on the series.
    // Equal maps prove that the slider's sharpness was the one used.
    const std::vector<short> viaWindow(map, map + n);
    series().ClearManualWeightmaps();
    series().CalcDeGhostWeights(sharpness);
    EXPECT_TRUE(std::equal(viaWindow.begin(), viaWindow.end(), map));
    control().DeGhostFull(true);
    EXPECT_TRUE(Merged());
}

TEST_F(MergeControlTest, ForcedChangeWithoutRealTimeIsMergedByTheRefreshButton)
{
    window_->ProcessingController().RealTimeModeToggled(false);
    MarkMerge();
    // This edit is not part of the state the series compares to decide whether to merge, so the
    // refresh button has to force the merge.
    control().DeGhostHDROnly();
    EXPECT_FALSE(Merged());
    EXPECT_TRUE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    window_->ProcessingController().RefreshClicked();
    EXPECT_TRUE(Merged()) << "an edit outside the remembered state is still merged";
}

TEST_F(MergeControlTest, DeleteExposureRemovesItButNeverTheMaster)
{
    ClickThumbnail(other_, false);
    // Switched on by hand so that the check below can see the deletion switch it off.
    window_->m_pImagePreview->SetRefreshButtonEnabled(true);
    emit dock().deleteExposure(other_);
    ASSERT_EQ(series().m_vecExposures.size(), 1);
    EXPECT_EQ(series().m_vecExposures[0], master_);
    EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
    EXPECT_EQ(Shown(*window_), MergedImage());
    EXPECT_FALSE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    EXPECT_TRUE(window_->saveResultImageAct->isEnabled());

    // The request for the master is ignored: the count stays at 1 and the series keeps the same
    // master pointer.
    emit dock().deleteExposure(master_);
    EXPECT_EQ(series().m_vecExposures.size(), 1);
    EXPECT_EQ(series().m_pMaster, master_);
    EXPECT_TRUE(InExposureLayout());
}

TEST_F(MergeControlTest, SyntheticExposureTurnsAPhotoIntoASyntheticOneAndBack)
{
    // Kept because the way back must restore the name along with the photo.
    const QString file = other_->m_strFileName;
    ASSERT_FALSE(file.isEmpty());
    ClickThumbnail(other_, false);
    emit dock().syntheticExposure(other_);
    EXPECT_TRUE(other_->m_bSynthetic);
    // The exposure is converted in place. A second entry for the same photo would make this 3.
    EXPECT_EQ(series().m_vecExposures.size(), 2);
    EXPECT_EQ(window_->Document().SelectedExposure(), other_) << "same count: the selection stays";

    // Back to the photo (with the alignment options of the RAW development window on).
    g_pRAWDevelopment->m_pAlignmentGroupBox->setChecked(true);
    g_pRAWDevelopment->m_pAlignmentDisplacementCheckBox->setChecked(true);
    // Confirms that the two check boxes reached the options before the conversion below runs with
    // them.
    EXPECT_TRUE(ImageLoading::RawDevelopmentOptions().AlignmentRebuildsPreview());
    emit dock().syntheticExposure(other_);
    EXPECT_FALSE(other_->m_bSynthetic);
    EXPECT_EQ(other_->m_strFileName, file);
    EXPECT_EQ(series().m_vecExposures.size(), 2);
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

TEST_F(MergeControlTest, NothingLoadedClearsTheDisplayAndDisablesTheDocumentActions)
{
    window_->showHistogramAct->setIcon(QIcon(QPixmap(32, 28)));
    // A selected weight map gives the display a picture, a selection and a filled dock to clear.
    ClickThumbnail(other_, true);
    // The document points to freed memory until the next line runs, so the two belong together.
    // master_, other_ and series() must not be used from here on.
    delete window_->Document().Series();
    window_->Document().SetSeries(nullptr);
    control().UpdateExposureDisplay(true, true, false);
    for (QAction* a : {window_->saveResultImageAct, window_->sendResultImageToLumetraAct, window_->printResultImageAct,
                       window_->sendResultImageToAct, window_->postProcessingAct, window_->showExifAct,
                       window_->showHistogramAct, window_->showHistogramMenuAct, window_->showFullscreenAct})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
    for (HDRExposureGroupBox* box : dock().m_pGroupBoxes)
        EXPECT_EQ(box->m_pExposure, nullptr);
    EXPECT_TRUE(window_->m_pImagePreview->m_pPreviewLabel->pixmap().isNull());
    EXPECT_EQ(window_->showHistogramAct->icon().name(), QIcon::fromTheme("histogramm").name());
    // The slots that need a series do nothing without one.
    control().OperatorUpdated();
    control().GeometryChanged();
    control().ShowHeatmap();
    control().DeGhostFull(true);
    EXPECT_EQ(window_->Document().Series(), nullptr);
}

TEST_F(MergeControlTest, GeometryInThePostProcessingViewRunsThePresetAndThumbnails)
{
    // The preset lives on the stack and the document keeps its address, so the pointer is taken
    // back at the end of the test before the preset is destroyed.
    CPostProcessing preset;
    window_->Document().SetCurrentPostProcessing(&preset);
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    // The previews' timer is stopped so that it cannot fire while the test runs.
    window_->m_pPresetsDockWidget->Previews()->m_Timer.stop();
    window_->m_pImagePreview->SetRefreshButtonEnabled(true);
    MarkMerge();
    emit window_->m_pImagePreview->geometryClicked();
    EXPECT_TRUE(Merged()) << "a forced merge";
    EXPECT_FALSE(preset.m_bRefreshPending) << "the request is cleared after the run";
    int w = 0, h = 0;
    // The controller cleared its request, but only an existing result buffer shows that the preset
    // really ran.
    EXPECT_NE(window_->Document().GetActualPPBuffer(&w, &h), nullptr) << "the preset ran on the new merge";
    EXPECT_FALSE(window_->m_pImagePreview->GetRefreshButtonEnabled());
    window_->Document().SetCurrentPostProcessing(nullptr);
}

TEST_F(MergeControlTest, HeatmapMergesAgainAndLimitsOnlyRedrawKeepingTheSelection)
{
    ClickThumbnail(other_, true);
    MarkMerge();
    MarkBoxTitle();
    // Limits alter only how the picture is drawn: no merge, but a full display, which replaces the
    // marked title.
    emit window_->m_pImagePreview->showLimitsClicked();
    EXPECT_FALSE(Merged());
    EXPECT_EQ(window_->Document().SelectedExposure(), other_);
    EXPECT_FALSE(OnlyThumbnailsRefreshed());
    MarkBoxTitle();
    // The heatmap is the reverse case: it merges again, yet the boxes keep their title because
    // only the thumbnails are refreshed.
    emit window_->m_pImagePreview->showHeatmapClicked();
    EXPECT_TRUE(Merged()) << "the remembered state is forgotten first";
    EXPECT_EQ(window_->Document().SelectedExposure(), other_);
    EXPECT_EQ(Shown(*window_), other_->CreatePixmapFromWeightmap(-1, -1).toImage());
    EXPECT_TRUE(OnlyThumbnailsRefreshed());
    EXPECT_EQ(HDRProgressThread::Current(), nullptr);
}

TEST_F(MergeControlTest, UpdateHDRForcedMergesAndShowsOnlyWhenAsked)
{
    ClickThumbnail(other_, false);
    // The click above switched to exposure editing, so the presets layout is set afterwards. It
    // has to survive the call with false and give way after the call with true.
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    MarkMerge();
    control().UpdateHDRForced(false);
    EXPECT_TRUE(Merged()) << "forced although nothing changed";
    EXPECT_EQ(window_->Document().SelectedExposure(), other_);
    EXPECT_FALSE(InExposureLayout());
    MarkMerge();
    // Nothing changed since the previous forced merge either. The argument adds the display:
    // selection dropped, merged image shown, layout switched.
    control().UpdateHDRForced(true);
    EXPECT_TRUE(Merged());
    EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
    EXPECT_EQ(Shown(*window_), MergedImage());
    EXPECT_TRUE(InExposureLayout());
}

TEST_F(MergeControlTest, EditExposureLatitudeLeavesThePostProcessingView)
{
    CPostProcessing preset;
    window_->Document().SetCurrentPostProcessing(&preset);
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    ClickThumbnail(other_, false);
    // Set a second time because the thumbnail click has just left the presets layout.
    window_->DockController().updateDockWidgets(Shell::CDockController::ePresets);
    // Starts at 0 so that the change to 1 is visible. The value is global to the engine and is put
    // back at the end.
    MP_UI_SetDisplayGammaHDRMode(0);
    control().EditExposureLatitude();
    EXPECT_EQ(MP_UI_GetDisplayGammaHDRMode(), 1);
    EXPECT_EQ(window_->Document().CurrentPostProcessing(), nullptr);
    EXPECT_EQ(window_->Document().SelectedExposure(), nullptr);
    EXPECT_EQ(Shown(*window_), MergedImage());
    EXPECT_EQ(window_->m_pExifDock->m_sShownFile, master_->m_strFilePath);
    EXPECT_TRUE(InExposureLayout());
    MP_UI_SetDisplayGammaHDRMode(0);
}

// ---- The series is made after the RAW development window ----------------------

class PrepareSeriesTest : public MainWindowTest {
protected:
    // Unlike the fixture above this one adds no series, because making it is the step under test.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::StartEngineOnce();
        window_ = Make();
        MP_UI_SetRawDevOnLoadMode(1);
    }
    void TearDown() override
    {
        window_.reset();
        MP_UI_SetRawDevOnLoadMode(1);
        MainWindowTest::TearDown();
    }
    // Answers the RAW development window once it runs: confirm or cancel.
    static void AnswerRawWindow(bool confirm, bool* ran)
    {
        // The window's exec blocks the caller, so the answer must come from a timer running in the
        // window's own event loop. Call this only when the window will open: the timer polls until
        // then and writes through ran, which must still exist.
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, confirm, ran] {
            // Other modal windows fail the cast and are left alone until the next tick, 20 ms
            // later.
            if (auto* raw = qobject_cast<HDRRAWDevelopmentWindow*>(QApplication::activeModalWidget())) {
                timer->stop();
                // Deleted later, not at once, because this function runs inside the timer's own
                // signal and its captures are still needed below.
                timer->deleteLater();
                *ran = true;
                if (confirm)
                    raw->m_pConfirmButton->click();
                else
                    raw->reject();
            }
        });
        timer->start();
    }
    Merge::CMergeController& control() { return window_->MergeController(); }
    std::unique_ptr<HDRMainWindow> window_;
};

TEST_F(PrepareSeriesTest, TheSeriesIsMadeAlsoWhenTheRawWindowIsCancelled)
{
    struct Case {
        const char* name;
        int mode;
        bool ticked;
        bool confirm;
        bool expectDialog;
        bool expectResult;
    };
    // The window runs only with mode 1 and the box ticked. Only cancelling it gives a false
    // result, and the loop expects a series in all four cases.
    const Case cases[] = {
        {"cancelled", 1, true, false, true, false},
        {"confirmed", 1, true, true, true, true},
        {"not ticked", 1, false, false, false, true},
        {"mode 0", 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        // With a series present the window would not run, so each case starts without one.
        delete window_->Document().Series();
        window_->Document().SetSeries(nullptr);
        MP_UI_SetRawDevOnLoadMode(c.mode);
        g_pRAWDevelopment->m_pShowAgainCheckBox->setChecked(c.ticked);
        g_pRAWDevelopment->m_pDeGhostSlider->SetValueF(0.8f);
        // The value 0.125 lies between two slider steps and arrives in the series as 0.12, as
        // checked below.
        window_->m_pHDROperatorDock->Operators()->Slider(1, 2)->SetValueF(0.125f);
        bool ran = false;
        if (c.expectDialog)
            AnswerRawWindow(c.confirm, &ran);
        EXPECT_EQ(control().PrepareExposureSeries(), c.expectResult) << c.name;
        EXPECT_EQ(ran, c.expectDialog) << c.name;
        ASSERT_NE(window_->Document().Series(), nullptr) << c.name;
        // The global pointer must follow the document's, or code using the global would work on
        // the series deleted at the start of the round.
        EXPECT_EQ(g_pExposureSeries, window_->Document().Series()) << c.name;
        EXPECT_EQ(window_->Document().Series()->m_strKernelName, window_->m_pHDROperatorDock->GetKernelName());
        EXPECT_EQ(window_->Document().Series()->m_fParameters[2][0], 0.12f) << c.name;
        // The sharpness of the RAW window is copied to the operator dock's own slider, where
        // rounding may move it slightly, hence the tolerance.
        EXPECT_NEAR(window_->m_pHDROperatorDock->DeGhost()->m_pDeGhostSlider->GetValueF(), 0.8f, 0.02f) << c.name;
    }
    // With a series the window never runs again; only the operator settings are copied.
    window_->m_pHDROperatorDock->Operators()->Slider(1, 2)->SetValueF(0.25f);
    MP_UI_SetRawDevOnLoadMode(1);
    g_pRAWDevelopment->m_pShowAgainCheckBox->setChecked(true);
    CExposureSeries* kept = window_->Document().Series();
    // No answer is prepared here, so a window that opened would block the test.
    EXPECT_TRUE(control().PrepareExposureSeries());
    EXPECT_EQ(window_->Document().Series(), kept);
    EXPECT_EQ(kept->m_fParameters[2][0], 0.25f);
}

TEST_F(PrepareSeriesTest, TheConfirmedFlagIsClearedWhenTheWindowShows)
{
    // Left over from an earlier confirmation, as it were. The window is cancelled below, so the
    // flag can end up false only if it is cleared, and an old confirmation cannot pass for a new
    // one.
    g_pRAWDevelopment->m_bConfirmed = true;
    bool ran = false;
    AnswerRawWindow(false, &ran);
    g_pRAWDevelopment->exec();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(g_pRAWDevelopment->m_bConfirmed);
}
