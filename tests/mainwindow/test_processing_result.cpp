// What the caller shows of a preset run: the run returns its result record and
// the processing controller applies it to the post-processing dock's noise
// display, the main window (fit, save action, change counter, title), the undo
// timeline, the preview's refresh button and the usage statistics. The windows
// are the fakes of the run's tests; the run itself goes through the kernel-call
// recorder. Also the run context a preset takes from the document.
#include "engine/noise/MP_noise.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/process_fixture.h"

#include <cstdlib>
#include <vector>
#include <cmath>
#include <algorithm>
#include <random>

using namespace processtest;
using Processing::CProcessingController;

namespace {

class ProcessResult : public ProcessFixture {
protected:
    // A run as the controller makes it: the context filled from the registered
    // windows before the run, the record applied right after it.
    CPostProcessing::SRunResult Run(unsigned fullWidth, unsigned fullHeight, bool preview)
    {
        pp.SetRunContext(CProcessingController::RunContextOf(nullptr));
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

// The panel shows the result as it is seen: where the fine measure reads little
// (here the analysis says 0.001) but the flat windows of the source hold coarse
// blotches, the panel's value, percentage and icon show the seen noise, even above
// the source's fine estimate (here 0.01: it misses noise that neighbours share).
// A result without any reading (blown throughout) shows dashes.
TEST_F(ProcessResult, ThePanelShowsTheNoiseAsSeen)
{
    const int w = 300, h = 260;
    std::vector<uint16_t> source(size_t(w) * h * 3), blotched(source.size());
    std::mt19937 rng(3u);
    std::normal_distribution<double> n(0.0, 2000.0);
    for (auto& v : source)
        v = uint16_t(std::clamp(std::lround(30000.0 + n(rng)), 0L, 65535L));
    // Blotches of 8 x 8 pixels of sigma 1000: what a denoise may leave.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                std::mt19937 cell(unsigned((y / 8) * 1000 + x / 8) * 3u + unsigned(c));
                std::normal_distribution<double> b(0.0, 1000.0);
                blotched[(size_t(y) * w + x) * 3 + c] = uint16_t(30000.0 + b(cell));
            }
    MP_UI_FindBestDeNoiseRectangles(w, h, source.data());
    ASSERT_TRUE(CPostProcessing::InitBuffer(blotched.data(), QSize(w, h), QSize(-1, -1), false));
    services.options.preview = false;
    services.dock.sourceNoise = 0.01f;
    analysis.noise = 0.001f;
    const CPostProcessing::SRunResult result = Run(w, h, false);
    ASSERT_TRUE(result.noiseMeasured);
    EXPECT_GT(result.resultSeen, 0.02f);
    EXPECT_FLOAT_EQ(services.dock.resultNoise, result.resultSeen);
    EXPECT_FLOAT_EQ(services.dock.iconValue, result.resultSeen);
    EXPECT_EQ(services.dock.resultLabel, QString::asprintf("%4.1f%%", double(result.resultSeen * 100.0f * 0.666f)));
    analysis.noise = std::nanf("");
    Run(w, h, false);
    EXPECT_EQ(services.dock.resultLabel, QString("---"));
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

namespace {

// A dock whose optimizer and colour-tone areas answer and whose sliders record.
class AreaDock : public FakeDock {
public:
    float sliders[CPostProcessing::eOPTIMIZE_COUNT] = {-1, -1, -1, -1, -1};
    int OptimizerType() const override { return 5; }
    float OptimizerOpacity() const override { return 0.4f; }
    bool IsOptimizeButtonOn(int which) const override { return which == CPostProcessing::eOPTIMIZE_COLOR; }
    float OptimizeOffset(int which) const override { return 0.1f * float(which); }
    void SetOptimizeDenoiseSliderValueF(float v) override { sliders[0] = v; }
    void SetOptimizeGammaSliderValueF(float v) override { sliders[1] = v; }
    void SetOptimizeContrastSliderValueF(float v) override { sliders[2] = v; }
    void SetOptimizeColorSliderValueF(float v) override { sliders[3] = v; }
    void SetOptimizeSharpenSliderValueF(float v) override { sliders[4] = v; }
    bool GetColorTonesColors(float a[3], float b[3]) const override
    {
        for (int i = 0; i < 3; ++i) {
            a[i] = 0.1f * float(i + 1);
            b[i] = 0.2f * float(i + 1);
        }
        return true;
    }
};

} // namespace

TEST_F(ProcessResult, RunContextTakesTheDockTheSettingsAndTheMaster)
{
    AreaDock dock;
    dock.filmType = 2;
    dock.intensity = 0.7f;
    dock.grain = 0.3f;
    dock.filmTable = {FakeDock::NeutralRecord(), FakeDock::NeutralRecord(), FakeDock::NeutralRecord()};
    dock.filmTable[2][0] = 0.9f;
    dock.rgbFromImage = true;
    dock.showMode = 6;
    dock.difference = 0.25f;
    Services::SetPostProcessingDock(&dock);
    services.options.weights = {0.2f, 0.7f, 0.1f};
    CExposureSeries series;
    auto* master = new CExposure();
    master->m_uiWidth = master->m_uiPreviewWidth = 8;
    master->m_uiHeight = master->m_uiPreviewHeight = 4;
    ASSERT_TRUE(master->CreateBuffer());
    series.m_vecExposures.append(master);
    series.m_pMaster = master;

    const CPostProcessing::SRunContext c = CProcessingController::RunContextOf(&series);
    ASSERT_TRUE(c.filmType.has_value());
    EXPECT_EQ(c.filmType->type, 2);
    EXPECT_FLOAT_EQ(c.filmType->intensity, 0.7f);
    EXPECT_FLOAT_EQ(c.filmType->grain, 0.3f);
    ASSERT_EQ(c.filmTypeTable.size(), size_t(3 * Services::FILMTYPE_VALUES));
    EXPECT_FLOAT_EQ(c.filmTypeTable[2 * Services::FILMTYPE_VALUES], 0.9f);
    EXPECT_TRUE(c.luminanceFromImage);
    EXPECT_EQ(c.channelShowMode, 6);
    EXPECT_FLOAT_EQ(c.difference, 0.25f);
    ASSERT_TRUE(c.luminanceWeights.has_value());
    EXPECT_EQ(*c.luminanceWeights, (std::array<float, 3>{0.2f, 0.7f, 0.1f}));
    int w = 0, h = 0;
    EXPECT_EQ(c.master, CProcessingController::MasterBufferOf(&series, &w, &h));
    EXPECT_NE(c.master, nullptr);
    EXPECT_EQ(c.masterWidth, 8);
    EXPECT_EQ(c.masterHeight, 4);
    ASSERT_TRUE(c.optimizer.has_value());
    EXPECT_EQ(c.optimizer->type, 5);
    EXPECT_FLOAT_EQ(c.optimizer->opacity, 0.4f);
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i) {
        EXPECT_EQ(c.optimizer->on[i], i == CPostProcessing::eOPTIMIZE_COLOR) << i;
        EXPECT_FLOAT_EQ(c.optimizer->offset[i], 0.1f * float(i)) << i;
    }
    ASSERT_TRUE(c.colorTones.has_value());
    EXPECT_EQ(*c.colorTones, (std::array<float, 6>{0.1f, 0.2f, 0.3f, 0.2f, 0.4f, 0.6f}));

    // Without a dock and without published weights the run keeps its own.
    Services::SetPostProcessingDock(nullptr);
    services.options.weights.clear();
    const CPostProcessing::SRunContext bare = CProcessingController::RunContextOf(nullptr);
    EXPECT_FALSE(bare.filmType.has_value());
    EXPECT_TRUE(bare.filmTypeTable.empty());
    EXPECT_FALSE(bare.luminanceWeights.has_value());
    EXPECT_FALSE(bare.optimizer.has_value());
    EXPECT_FALSE(bare.colorTones.has_value());
    EXPECT_EQ(bare.master, nullptr);
}

TEST_F(ProcessResult, OptimizerValuesOfARunReachOnlyTheirSliders)
{
    AreaDock dock;
    Services::SetPostProcessingDock(&dock);
    CPostProcessing::SRunResult result;
    result.ran = true;
    result.optimizer.Show(CPostProcessing::eOPTIMIZE_GAMMA, 0.3f);
    result.optimizer.Show(CPostProcessing::eOPTIMIZE_SHARPEN, 0.8f);
    CProcessingController::ApplyRunResult(result);
    EXPECT_FLOAT_EQ(dock.sliders[CPostProcessing::eOPTIMIZE_GAMMA], 0.3f);
    EXPECT_FLOAT_EQ(dock.sliders[CPostProcessing::eOPTIMIZE_SHARPEN], 0.8f);
    for (int i : {CPostProcessing::eOPTIMIZE_DENOISE, CPostProcessing::eOPTIMIZE_CONTRAST,
                  CPostProcessing::eOPTIMIZE_COLOR})
        EXPECT_EQ(dock.sliders[i], -1.0f) << i;
    Services::SetPostProcessingDock(nullptr);
}

TEST_F(ProcessResult, SeriesEventsTellTheMainWindowAndTheTimeline)
{
    FakeMainWindow mw;
    FakeTimeline timeline;
    Services::SetMainWindow(&mw);
    Services::SetTimeline(&timeline);
    const CExposureSeries::SEvents events = CProcessingController::SeriesEvents();
    for (int i = 0; i < 3; ++i)
        events.edited();
    events.computing();
    events.imagesLoaded(1234);
    EXPECT_EQ(mw.saveEnabled, 3);
    EXPECT_EQ(mw.counter, 3);
    EXPECT_EQ(mw.titles, 3);
    EXPECT_EQ(timeline.unselected, 1); // only once the counter is above 2
    EXPECT_EQ(mw.fits, 1);
    ASSERT_EQ(mw.statistics.size(), 1u);
    EXPECT_EQ(mw.statistics[0], (std::pair<QString, int>{QStringLiteral("m_iLargestImageLoaded"), 1234}));
    // Without a main window the hooks do nothing.
    Services::SetMainWindow(nullptr);
    events.edited();
    events.computing();
    events.imagesLoaded(1);
    EXPECT_EQ(mw.counter, 3);
}
