// What the caller shows of a preset run: the run returns its result record and
// the processing controller applies it to the post-processing dock's noise
// display, the main window (fit, save action, change counter, title), the undo
// timeline, the preview's refresh button and the usage statistics. The windows
// are the fakes of the run's tests; the run itself goes through the kernel-call
// recorder. Also the run context a preset takes from the document.
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"
#include "pipeline/process_fixture.h"

#include <cstdlib>

using namespace processtest;
using Processing::CProcessingController;

namespace {

class ProcessResult : public ProcessFixture {
protected:
    // A run as the controller makes it: the record applied right after the run.
    CPostProcessing::SRunResult Run(unsigned fullWidth, unsigned fullHeight, bool preview)
    {
        const CPostProcessing::SRunResult result = pp.Process(fullWidth, fullHeight, preview);
        CProcessingController::ApplyRunResult(result);
        return result;
    }
};

} // namespace

TEST_F(ProcessResult, EmptyChainStillReportsAndMeasures)
{
    KernelRecorder rec;
    services.options.preview = false;
    services.dock.sourceNoise = 0.5f;
    pp.m_bUpdateNeeded = true;
    const CPostProcessing::SRunResult result = Run(600, 520, false);
    EXPECT_TRUE(result.ran);
    EXPECT_TRUE(result.full);
    EXPECT_TRUE(result.noiseMeasured);
    EXPECT_FLOAT_EQ(result.resultNoise, 0.2f) << "the record holds the measurement, unbounded";
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(rec.runs.empty());
    ASSERT_FALSE(services.progress.entries.empty());
    EXPECT_FLOAT_EQ(services.progress.entries.back().progress, 1.0f);
    EXPECT_FLOAT_EQ(services.dock.resultNoise, 0.2f);
    EXPECT_EQ(services.dock.resultLabel, QString("13.3%")); // 0.2 x 100 x 0.666, then "%"
    EXPECT_FLOAT_EQ(services.dock.iconValue, 0.2f);
    EXPECT_FALSE(pp.m_bUpdateNeeded);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
    EXPECT_EQ(MP_UI_GetPOIAllowMode(), 0);
    // The film-type pass still runs, and so does a chain of inactive operators.
    services.dock.filmTable = {FakeDock::NeutralRecord(), FakeDock::NeutralRecord()};
    services.dock.filmType = 1;
    services.dock.grain = 0.2f;
    SOperator off = BasicTools(0.9f);
    off.bActive = false;
    pp.m_vecOperators = {off};
    Run(600, 520, false);
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"MP_calcPixelAddGrain"});
}

TEST_F(ProcessResult, ResultNoiseIsBoundedBySourceAndShownAsDashesInPreviewMode)
{
    services.options.preview = false;
    services.dock.sourceNoise = 0.1f;
    analysis.noise = 3.0f;
    EXPECT_FLOAT_EQ(Run(300, 260, false).resultNoise, 3.0f);
    EXPECT_FLOAT_EQ(services.dock.resultNoise, 0.1f);
    EXPECT_EQ(services.dock.resultLabel, QString(" 6.7%"));
    services.options.preview = true;
    Run(300, 260, false);
    EXPECT_EQ(services.dock.resultLabel, QString("---"));
    EXPECT_EQ(services.dock.iconCleared, 1);
}

TEST_F(ProcessResult, TheRunItselfShowsNothing)
{
    FakeMainWindow mw;
    FakeTimeline timeline;
    FakePreview preview;
    Services::SetMainWindow(&mw);
    Services::SetTimeline(&timeline);
    Services::SetImagePreview(&preview);
    KernelRecorder rec;
    rec.onRun = [](const KernelRun&) { MP_UI_SetIsCalculatingCancelRequest(1); };
    pp.m_vecOperators = {BasicTools(0.7f)};
    const CPostProcessing::SRunResult result = pp.Process(300, 260, false);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(services.dock.resultLabel, QString());
    EXPECT_EQ(services.dock.iconValue, -1.0f);
    EXPECT_EQ(mw.fits + mw.saveEnabled + mw.counter + mw.titles, 0);
    EXPECT_TRUE(mw.statistics.empty());
    EXPECT_TRUE(preview.calls.empty());
}

TEST_F(ProcessResult, FullRunTellsTheMainWindow)
{
    FakeMainWindow mw;
    FakeTimeline timeline;
    Services::SetMainWindow(&mw);
    Services::SetTimeline(&timeline);
    for (int i = 0; i < 3; ++i)
        Run(300, 260, false);
    EXPECT_FALSE(Run(300, 260, true).full); // a preview run leaves the window alone
    EXPECT_EQ(mw.fits, 3);
    EXPECT_EQ(mw.saveEnabled, 3);
    EXPECT_EQ(mw.counter, 3);
    EXPECT_EQ(mw.titles, 3);
    EXPECT_EQ(timeline.unselected, 1); // only once the counter is above 2
    ASSERT_EQ(mw.statistics.size(), 4u);
    EXPECT_EQ(mw.statistics[0].first, QString("m_iHighestPPCalcTime"));
    EXPECT_GE(mw.statistics[0].second, 0);
}

TEST_F(ProcessResult, ASkippedRunShowsNothing)
{
    FakeMainWindow mw;
    Services::SetMainWindow(&mw);
    CPostProcessing::DeleteBuffer();
    const CPostProcessing::SRunResult result = Run(300, 260, false);
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(mw.fits + mw.saveEnabled + mw.counter + mw.titles, 0);
    EXPECT_TRUE(mw.statistics.empty());
    EXPECT_EQ(services.dock.resultLabel, QString());
}

TEST_F(ProcessResult, CancelDuringARunKeepsTheRefreshButtonEnabled)
{
    FakePreview preview;
    Services::SetImagePreview(&preview);
    KernelRecorder rec;
    rec.onRun = [](const KernelRun&) { MP_UI_SetIsCalculatingCancelRequest(1); };
    pp.m_vecOperators = {BasicTools(0.7f), BasicTools(0.8f)};
    EXPECT_TRUE(Run(300, 260, false).cancelled);
    EXPECT_EQ(rec.runs.size(), 1u); // the second operator is not dispatched
    EXPECT_EQ(preview.calls, (std::vector<std::string>{"enable", "ignore"}));
    EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 0);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
}

TEST_F(ProcessResult, RunContextCarriesTheDocumentsDepthMap)
{
    EXPECT_EQ(CProcessingController::RunContextOf(nullptr).depthMap, nullptr);
    CExposureSeries series;
    CPostProcessing::SRunContext context = CProcessingController::RunContextOf(&series);
    EXPECT_EQ(context.depthMap, nullptr) << "a series without a map";
    series.m_iDepthMapWidth = 4;
    series.m_iDepthMapHeight = 2;
    series.m_pusDepthMap = static_cast<unsigned short*>(std::calloc(4 * 2 * 3, sizeof(unsigned short)));
    context = CProcessingController::RunContextOf(&series);
    EXPECT_EQ(context.depthMap, series.m_pusDepthMap);
    EXPECT_EQ(context.depthMapWidth, 4);
    EXPECT_EQ(context.depthMapHeight, 2);
    // The run hands exactly that map to the kernels.
    KernelRecorder rec;
    pp.m_vecOperators = {BasicTools(0.7f)};
    pp.SetRunContext(context);
    pp.Process(300, 260, false);
    ASSERT_EQ(rec.runs.size(), 1u);
    EXPECT_EQ(rec.runs[0].params->depthmap, reinterpret_cast<const uint8_t*>(series.m_pusDepthMap));
    EXPECT_EQ(rec.runs[0].params->depthmapwidth, 4);
}
