// The geometry controller without a main window: a recording host notes every
// step in order, and the series is a real two-photo series made from PNG files
// at run time. The tests check the order of the commands' steps (refusal, pause,
// dialog, change, recompute), what the filter plug-in mode refuses, and that the
// series really turns and crops.
#include "mainwindow/merge_series_fixture.h"

#include "engine/MP_calc.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "support/engine_start.h"
#include "tools/crop/cropdata.h"

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

using Geometry::CGeometryController;

class RecordingHost : public Geometry::IGeometryHost {
public:
    CExposureSeries* Series() const override { return series; }
    bool FilterPluginMode() const override { return filterMode; }
    void RefuseSizeChange() override { steps.push_back("refuse"); }
    void Statistic(const QString& name) override { steps.push_back("count " + name.toStdString()); }
    bool PausePresetTiles() override
    {
        steps.push_back("pause");
        return tilesRunning;
    }
    void ResumePresetTiles() override { steps.push_back("resume"); }
    bool RunCropWindow(SCropData& crop) override
    {
        steps.push_back("crop window");
        if (cropAccepted)
            crop.SelectionRel.Set(0.f, 0.f, 0.5f, 0.5f);
        return cropAccepted;
    }
    qint32 CropRect(SCropData&, qint32* x1, qint32* x2, qint32* y1, qint32* y2) override
    {
        *x1 = rect[0];
        *x2 = rect[1];
        *y1 = rect[2];
        *y2 = rect[3];
        return rectResult;
    }
    void WarnCropEnlarged(int minimum) override { steps.push_back("warn " + std::to_string(minimum)); }
    void SetPreviewButtonVisible(bool) override { steps.push_back("preview button"); }
    bool AutoUndoBeforeRaw() const override { return autoUndo; }
    void SetUndo() override { steps.push_back("undo point"); }
    void RunRawModule() override { steps.push_back("raw module"); }
    void GeometryChanged() override { steps.push_back("recompute"); }

    CExposureSeries* series = nullptr;
    bool filterMode = false, tilesRunning = true, cropAccepted = true, autoUndo = false;
    qint32 rect[4] = {0, 260, 0, 250};
    qint32 rectResult = 0;
    std::vector<std::string> steps;
};

class GeometryControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir_.path());
        series_.AddSeries(files);
        ASSERT_EQ(series_.m_vecExposures.size(), 2);
        host_.series = &series_;
    }
    QSize MasterSize() const
    {
        return QSize(int(series_.m_pMaster->m_uiWidth), int(series_.m_pMaster->m_uiHeight));
    }
    using Steps = std::vector<std::string>;

    QTemporaryDir dir_;
    CExposureSeries series_;
    RecordingHost host_;
    CGeometryController control_{host_};
};

} // namespace

// Each turn pauses the tiles, counts itself, changes the series and recomputes;
// in the filter plug-in mode the turns (a size change) are refused and the
// flip and mirror (no size change) still run.
TEST_F(GeometryControllerTest, TurnsRunInOrderAndTheFilterModeRefusesOnlySizeChanges)
{
    struct SCase {
        CGeometryController::ETurn kind;
        bool filterMode;
        const char* counter;
        QSize size; // of the master afterwards; 300 x 260 before
    };
    const SCase cases[] = {
        {CGeometryController::eRotateRight, false, "m_iRotateRightClicked", {260, 300}},
        {CGeometryController::eRotateLeft, false, "m_iRotateLeftClicked", {260, 300}},
        {CGeometryController::eFlip, false, "m_iVMirrorClicked", {300, 260}},
        {CGeometryController::eMirror, false, "m_iHMirrorClicked", {300, 260}},
        {CGeometryController::eRotateRight, true, nullptr, {300, 260}},
        {CGeometryController::eRotateLeft, true, nullptr, {300, 260}},
        {CGeometryController::eFlip, true, "m_iVMirrorClicked", {300, 260}},
        {CGeometryController::eMirror, true, "m_iHMirrorClicked", {300, 260}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << int(c.kind) << (c.filterMode ? " in filter mode" : ""));
        host_.filterMode = c.filterMode;
        host_.steps.clear();
        control_.RunGeometryCommand(c.kind);
        const Steps expected =
            c.counter ? Steps{"pause", std::string("count ") + c.counter, "recompute"} : Steps{"refuse"};
        EXPECT_EQ(host_.steps, expected);
        EXPECT_EQ(MasterSize(), c.size);
        // Turn back so every case starts from the same series.
        if (MasterSize() != QSize(300, 260))
            control_.RunGeometryCommand(c.kind == CGeometryController::eRotateRight ? CGeometryController::eRotateLeft
                                                                                     : CGeometryController::eRotateRight);
        ASSERT_EQ(MasterSize(), QSize(300, 260));
    }
}

TEST_F(GeometryControllerTest, WithoutASeriesNothingIsTouched)
{
    host_.series = nullptr;
    control_.RotateRight();
    control_.Mirror();
    control_.UpdateRAWAdjust(MP_RAWADJUST_DATA::NeutralRecord());
    SCropData crop;
    control_.CropExposureSeriesFromCropData(&crop);
    EXPECT_TRUE(host_.steps.empty());
}

// The crop window cancelled: the tiles run again and the series stays; accepted:
// the series takes the rectangle and the merge is recomputed; a rectangle grown
// to the minimum is announced first; no crop data leaves the series but recomputes.
TEST_F(GeometryControllerTest, CropFollowsTheWindowsAnswerAndTheRectangle)
{
    struct SCase {
        const char* name;
        bool accepted, tilesRunning;
        qint32 rectResult;
        Steps steps;
        QSize size;
    };
    const std::string open = "count m_iOriginalImageCropOpened";
    const SCase cases[] = {
        {"cancelled", false, true, 0, {open, "pause", "crop window", "resume"}, {300, 260}},
        {"cancelled, no tiles", false, false, 0, {open, "pause", "crop window"}, {300, 260}},
        {"accepted", true, true, 0, {open, "pause", "crop window", "preview button", "recompute"}, {260, 250}},
        {"grown", true, true, -9, {open, "pause", "crop window", "warn 250", "preview button", "recompute"},
         {260, 250}},
        {"no data", true, true, -2, {open, "pause", "crop window", "recompute"}, {300, 260}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries fresh;
        QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir_.path());
        fresh.AddSeries(files);
        host_.series = &fresh;
        host_.cropAccepted = c.accepted;
        host_.tilesRunning = c.tilesRunning;
        host_.rectResult = c.rectResult;
        host_.steps.clear();
        control_.OnImageCrop();
        EXPECT_EQ(host_.steps, c.steps);
        EXPECT_EQ(QSize(int(fresh.m_pMaster->m_uiWidth), int(fresh.m_pMaster->m_uiHeight)), c.size);
        host_.series = &series_;
    }
    host_.filterMode = true;
    host_.steps.clear();
    control_.OnImageCrop();
    EXPECT_EQ(host_.steps, Steps{"refuse"}) << "a crop changes the size";
}

// The RAW adjust dialog: an undo point first when the options ask for one, the
// counter, the tiles paused around the dialog; an accepted block recomputes.
TEST_F(GeometryControllerTest, TheRawModuleRunsBetweenPauseAndResumeAndItsBlockRecomputes)
{
    host_.autoUndo = true;
    control_.RawModule();
    EXPECT_EQ(host_.steps, (Steps{"undo point", "count m_iRawWindowOpened", "pause", "raw module", "resume"}));
    host_.autoUndo = false;
    host_.tilesRunning = false;
    host_.steps.clear();
    control_.RawModule();
    EXPECT_EQ(host_.steps, (Steps{"count m_iRawWindowOpened", "pause", "raw module"}));
    host_.steps.clear();
    control_.UpdateRAWAdjust(MP_RAWADJUST_DATA::NeutralRecord());
    EXPECT_EQ(host_.steps, Steps{"recompute"});
    EXPECT_EQ(MasterSize(), QSize(300, 260)) << "a neutral block keeps the size";
}
