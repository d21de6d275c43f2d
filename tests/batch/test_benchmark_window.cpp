// The benchmark window: the stage schedule by elapsed time, the values and
// settings of a frame, the panel copy and its slide, the speeds, score and star
// bands, the gauge, the report, and the window's timer from showing to closing.
// A fake clock drives the run; a recording kernel runner stands in for the
// engine except where real frames must change only the moving band.
#include "batch/benchmarklabel.h"
#include "batch/hdrbenchmarkwindow.h"
#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "pipeline/openclmanager.h"
#include "support/engine_start.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One kernel call as the fake runner saw it. The parameter record is copied by value and the
// settings are read at the moment of the call, so a test can tell what was in force during the
// frame from what is in force after it.
struct SRecordedRun {
    std::string name;
    MP_Params params;
    float quality, sampleRate, exponent;
    int adaptive, output;
};

class BenchmarkWindow : public ::testing::Test {
protected:
    // Wires the window to the fixture: the clock reads m_Now, and the kernel runner records the
    // call instead of computing. Both lambdas capture this fixture, so the runner must be taken
    // out again in TearDown.
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        m_Window.SetClock([this] { return m_Now; });
        m_PreviousRunner = OpenCLManager::SetKernelRunner([this](const KernelRun& run) {
            m_Runs.push_back({run.name, *run.params, MP_UI_GetCalculationQuality(), MP_UI_GetKernelSampleRate(),
                              MP_UI_GetKernelExponent(), MP_UI_GetAdaptiveLumPerPixelMode(),
                              MP_UI_GetShowExecuteKernelOutput()});
            // A kernel "takes" m_KernelTime because the fake clock moves on inside the call. A
            // frame with two kernels therefore measures 10 ms at the default of 5.
            m_Now += m_KernelTime;
            return 0;
        });
    }
    void TearDown() override { OpenCLManager::SetKernelRunner(m_PreviousRunner); }

    // A frame whose elapsed time is t.
    void FrameAt(double t)
    {
        // Sets the clock absolutely, so time added by the kernels of earlier frames never shifts
        // the next one.
        m_Now = m_Window.m_dStartTime + t;
        // Cleared before the frame, so m_Runs holds the kernels of the latest frame alone.
        m_Runs.clear();
        m_Window.calcView();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SRecordedRun& r : m_Runs)
            names.push_back(r.name);
        return names;
    }
    // Frames counted over all stages; tests compare it before and after a frame to see whether
    // that frame was timed.
    float Counted() const
    {
        float frames = 0.0f;
        for (const SBenchmarkStage& s : m_Window.m_Stages)
            frames += s.fFrames;
        return frames;
    }

    // Not zero, so elapsed time comes out right only when it is taken against m_dStartTime.
    double m_Now = 1000.0;
    double m_KernelTime = 5.0;
    std::vector<SRecordedRun> m_Runs;
    OpenCLManager::KernelRunner m_PreviousRunner;
    // Declared last and so destroyed first: the clock the window holds reads m_Now, which must
    // still exist at that point.
    HDRBenchmarkWindow m_Window{nullptr};
};

// The stages are 7500 ms long with open ends. At a multiple of 7500 the phase is 0, so no kernel
// runs, although the current stage has already moved on: 7500 gives phase 0 and stage 2, 7501
// gives phase 2. From 37500 on no stage is current.
TEST_F(BenchmarkWindow, EachTimeRunsItsPhaseAndBoundariesRunNothing)
{
    using V = std::vector<std::string>;
    const struct {
        double t;
        int phase, current;
        V kernels;
    } cases[] = {
        {0, 0, 1, {}},
        {1, 1, 1, {"MP_calcPixelDeNoiseLumHD"}},
        {7499, 1, 1, {"MP_calcPixelDeNoiseLumHD"}},
        {7500, 0, 2, {}},
        {7501, 2, 2, {"MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseBanding"}},
        {15001, 3, 3, {"MP_calcPixelColorClouds"}},
        {22501, 4, 4, {"MP_calcPixelDeNoiseMedian"}},
        {30001, 5, 5,
         {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseFlatten",
          "MP_calcPixelmanualbwpoint"}},
        {37500, 0, 0, {}},
        {37501, HDRBenchmarkWindow::kClosing, 0, {"MP_calcPixelRotate", "MP_calcPixelWarp"}},
    };
    m_Window.StartRun();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(HDRBenchmarkWindow::PhaseAt(c.t), c.phase);
        EXPECT_EQ(HDRBenchmarkWindow::CurrentStageAt(c.t), c.current);
        // Taken afresh for each row, because the counts add up over the whole table.
        const float before = Counted();
        FrameAt(c.t);
        EXPECT_EQ(Names(), c.kernels);
        // Only timed stages count, each frame with the sum of its kernels' times.
        const bool counted = c.phase >= 1 && c.phase <= 5;
        EXPECT_EQ(Counted(), before + (counted ? 1.0f : 0.0f));
        if (counted) {
            // The label gets the time of the whole frame, not of one kernel: 5 ms in stage 1, 10
            // ms in stage 2, 20 ms for the four kernels of stage 5.
            EXPECT_FLOAT_EQ(m_Window.m_pViewLabel->m_fFrameTime, 5.0f * float(c.kernels.size()));
        }
    }
    // Stage 5 had one frame in the table, 4 x 5 ms. The closing frame after it ran two kernels and
    // must not have added their time.
    EXPECT_FLOAT_EQ(m_Window.m_Stages[4].fTime, 20.0f);
}

// Checks the rows a kernel receives at chosen times, where the band position can be worked out by
// hand from the elapsed time.
TEST_F(BenchmarkWindow, KernelsGetTheirValuesAndTheMovingBands)
{
    m_Window.StartRun();
    FrameAt(1000);
    ASSERT_EQ(m_Runs.size(), 1u);
    const MP_Params& p = m_Runs[0].params;
    EXPECT_FLOAT_EQ(p.p[DeNoiseLumHDRows::Sharpness][0], 0.9f);
    EXPECT_FLOAT_EQ(p.p[DeNoiseLumHDRows::Quality][0], 0.334f);
    // The even elements rise from 0 to 1 in steps of 0.2 and the odd ones are all 1.
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(p.p[DeNoiseLumHDRows::Mask][k], curve[k]) << k;
    EXPECT_FLOAT_EQ(p.p[DeNoiseLumHDRows::Layer][0], 0.0f);
    EXPECT_FLOAT_EQ(p.p[DeNoiseLumHDRows::Layer][1], 100.0f);
    // The band centre swings between 0.05 and 0.95 of the panel. At 1000 ms the sine's argument is
    // 0.0015 x 1000 = 1.5, which gives about 0.949.
    const float swing = 0.5f + 0.45f * std::sin(1.5f);
    const float bandH[8] = {1, 0.75f, 0.25f, 1, 1, 1, 0.5f, swing};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(p.p[DeNoiseLumHDRows::Geometry][k], bandH[k]) << k;
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
    EXPECT_FLOAT_EQ(p.lummin, 0.1f);
    EXPECT_FLOAT_EQ(p.lummax, 0.9f);

    // Stage 4 moves the upright band sideways; the closing phase clears the geometry row.
    FrameAt(23000);
    ASSERT_EQ(m_Runs.size(), 1u);
    // The product is formed in double and then narrowed to float. Here 34.5 gives a centre of
    // about 0.526. Compared with stage 1, elements 6 and 7 change roles: the swing is now in 6 and
    // the fixed 0.5 in 7.
    const float swing4 = 0.5f + 0.45f * std::sin(float(0.0015 * 23000.0));
    EXPECT_FLOAT_EQ(m_Runs[0].params.p[DeNoiseMedianRows::Geometry][1], 0.25f);
    EXPECT_FLOAT_EQ(m_Runs[0].params.p[DeNoiseMedianRows::Geometry][6], swing4);
    EXPECT_FLOAT_EQ(m_Runs[0].params.p[DeNoiseMedianRows::Geometry][7], 0.5f);
    FrameAt(40000);
    ASSERT_EQ(m_Runs.size(), 2u);
    for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
        ASSERT_EQ(m_Runs[1].params.p[WarpRows::Geometry][k], 0.0f) << k;
    // The zoom swings between 0.2 and 0.4 with the elapsed time; at 40000 ms the argument is 17.2
    // and the zoom about 0.2003.
    EXPECT_FLOAT_EQ(m_Runs[0].params.p[RotateRows::Zoom][0], std::sin(float(0.00043 * 40000.0)) * 0.1f + 0.3f);
}

// The frame runs under the benchmark's own settings and must put back the caller's. The values set
// here differ from the benchmark's, so a setting that was not switched, or not restored, shows up.
TEST_F(BenchmarkWindow, EverySettingIsBackAfterTheFrameWhateverItWas)
{
    for (int output : {0, 1}) {
        SCOPED_TRACE(output);
        MP_UI_SetCalculationQuality(0.6f);
        MP_UI_SetKernelSampleRate(0.7f);
        MP_UI_SetKernelExponent(2.0f);
        MP_UI_SetAdaptiveLumPerPixelMode(1);
        MP_UI_SetShowExecuteKernelOutput(output);
        m_Window.StartRun();
        // Stage 5 runs four kernels, so the check also covers settings that might change between
        // the kernels of one frame.
        FrameAt(30001);
        ASSERT_EQ(m_Runs.size(), 4u);
        for (const SRecordedRun& r : m_Runs) {
            EXPECT_FLOAT_EQ(r.quality, 0.25f);
            EXPECT_FLOAT_EQ(r.sampleRate, 0.45f);
            EXPECT_FLOAT_EQ(r.exponent, 3.5f);
            EXPECT_EQ(r.adaptive, 0);
            EXPECT_EQ(r.output, 0);
            // The exponent reaches the kernel twice, as a setting and inside the parameter record,
            // and the two must agree.
            EXPECT_FLOAT_EQ(r.params.kernel_exponent, 3.5f);
        }
        EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), 0.6f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.7f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f);
        EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 1);
        // The kernel output keeps its value too, rather than being forced on.
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), output);
    }
    // The values set above belong to the engine's global settings, which TearDown does not touch,
    // so the engine is started again before another test runs.
    testsupport::StartEngine();
}

// The picture encodes its own coordinates, red as x and green as y modulo 256, so a wrong offset,
// row length or channel order gives a wrong number.
TEST_F(BenchmarkWindow, ThePanelCopyScalesEachSampleBy256AtTheOffset)
{
    QImage picture(2560, 512, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 255));
    m_Window.m_BenchmarkImage = picture;
    m_Window.StartRun();
    // The fraction is dropped: 700.75 copies from column 700. Set after StartRun and read by a
    // frame at 0 ms, which runs no kernel that could alter the copy.
    m_Window.m_fOffset = 700.75f;
    FrameAt(0);
    const uint16_t* b = m_Window.m_pusWorkBuffer.get();
    for (const auto& [x, y] : {std::pair{0, 0}, {11, 300}, {511, 511}}) {
        // Three 16-bit samples a pixel, 512 pixels a row. For x = 11 the red sample comes from
        // column 711: 711 % 256 = 199, times 256 is 50944.
        const uint16_t* s = b + (size_t(y) * 512 + x) * 3;
        EXPECT_EQ(s[0], ((700 + x) % 256) * 256) << x << "," << y;
        EXPECT_EQ(s[1], (y % 256) * 256);
        EXPECT_EQ(s[2], 65280);
    }
    // The shown panel carries the high bytes.
    const QImage shown = m_Window.m_pViewLabel->pixmap().toImage();
    EXPECT_EQ(shown.pixel(11, 300), qRgb(711 % 256, 300 % 256, 255));
}

// Runs the slide from panel 1 to panel 2 with fast, normal and very slow frames, since the step
// may depend on the frame time.
TEST_F(BenchmarkWindow, ThePanelSlidesToTheNextStageWithoutOvershoot)
{
    m_Window.StartRun();
    for (double kernelTime : {0.5, 10.0, 1000.0}) {
        SCOPED_TRACE(kernelTime);
        m_KernelTime = kernelTime / 2.0; // stage 2 runs two kernels
        m_Window.m_fOffset = 0.0f;
        float last = 0.0f;
        int frames = 0;
        // The cap of 1000 ends the loop if the slide gets stuck, and keeps the times between 7600
        // and 8599, well inside stage 2.
        for (; frames < 1000 && m_Window.m_fOffset < 512.0f; ++frames) {
            FrameAt(7600 + frames);
            // A stage's panel starts at (stage - 1) x 512, so stage 2 aims at 512.
            EXPECT_EQ(m_Window.m_fTargetOffset, 512.0f);
            EXPECT_LE(m_Window.m_fOffset, 512.0f);
            // At least a pixel a frame (within float rounding), but for the step that lands on the target.
            if (m_Window.m_fOffset < 512.0f)
                EXPECT_GE(m_Window.m_fOffset - last, 0.999f);
            else
                EXPECT_GT(m_Window.m_fOffset, last);
            last = m_Window.m_fOffset;
        }
        EXPECT_EQ(m_Window.m_fOffset, 512.0f);
        // With steps of about a pixel or more, 512 frames are enough even for the shortest frame
        // time.
        EXPECT_LE(frames, 512);
    }
    // In the closing phase the offset is its target and stays inside the picture.
    for (double t : {37501.0, 60000.0, 95000.0, 150000.0}) {
        FrameAt(t);
        EXPECT_EQ(m_Window.m_fOffset, m_Window.m_fTargetOffset);
        EXPECT_GE(m_Window.m_fOffset, 0.0f);
        // The picture is 2560 wide and the panel 512, so a copy from column 2047 ends at column
        // 2558.
        EXPECT_LE(m_Window.m_fOffset, 2047.0f);
    }
}

// Without the work buffer the frame must give up before any kernel, leave the counts alone and
// still leave the caller's quality as it was.
TEST_F(BenchmarkWindow, AMissingBufferRunsNothingAndCountsNothing)
{
    m_Window.StartRun();
    m_Window.m_pusWorkBuffer.reset();
    MP_UI_SetCalculationQuality(0.6f);
    FrameAt(100);
    EXPECT_TRUE(m_Runs.empty());
    EXPECT_EQ(Counted(), 0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), 0.6f);
    testsupport::StartEngine();
}

// A stage is given as {frames, total milliseconds}. The 0.001 added to the mean time keeps the
// divisor above zero, and no frames at all give 0 instead of a division by zero.
TEST(BenchmarkReport, SpeedsAndScoreFollowTheMeanFrameTime)
{
    EXPECT_EQ(HDRBenchmarkWindow::StageSpeed({0.0f, 0.0f}), 0.0f);
    // 10 ms a frame: 2560 / 10.001 x 0.262144.
    EXPECT_NEAR(HDRBenchmarkWindow::StageSpeed({4.0f, 40.0f}), 67.10, 0.01);
    EXPECT_NEAR(HDRBenchmarkWindow::StageSpeed({1.0f, 1.0f}), 670.4, 0.1);
    HDRBenchmarkWindow w(nullptr);
    for (SBenchmarkStage& s : w.m_Stages)
        s = {4.0f, 40.0f};
    w.m_Stages[4] = {0.0f, 0.0f}; // a stage without frames adds nothing
    // The score sums the stage speeds rather than averaging them: four stages at 67.10 make about
    // 2632.
    EXPECT_NEAR(w.Score(), 4 * 67.10 * 9.80665, 0.5);
}

// The rating climbs in quarter stars from 1 to 5. A threshold belongs to the band above it, so
// 999.9 still gives 1 star and 1000 gives 1.25.
TEST(BenchmarkReport, SeventeenStarBands)
{
    const struct {
        float score;
        int full;
        const char* partial;
        const char* text;
    } cases[] = {
        {0, 1, nullptr, " (1/5)"},          {999.9f, 1, nullptr, " (1/5)"},    {1000, 1, "Star025", " (1.25/5)"},
        {1300, 1, "Star050", " (1.5/5)"},   {1700, 1, "Star075", " (1.75/5)"}, {2200, 2, nullptr, " (2/5)"},
        {2800, 2, "Star025", " (2.25/5)"},  {3500, 2, "Star050", " (2.5/5)"},  {4300, 2, "Star075", " (2.75/5)"},
        {5200, 3, nullptr, " (3/5)"},       {6200, 3, "Star025", " (3.25/5)"}, {7300, 3, "Star050", " (3.5/5)"},
        {8500, 3, "Star075", " (3.75/5)"},  {9800, 4, nullptr, " (4/5)"},      {11200, 4, "Star025", " (4.25/5)"},
        {12700, 4, "Star050", " (4.5/5)"},  {14300, 4, "Star075", " (4.75/5)"}, {15999, 4, "Star075", " (4.75/5)"},
        {16000, 5, nullptr, " (5/5)"},      {1e6f, 5, nullptr, " (5/5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        QString expected;
        for (int i = 0; i < c.full; ++i)
            expected += "<img src=\":images/Star100.png\">";
        if (c.partial)
            expected += QString("<img src=\":images/%1.png\">").arg(c.partial);
        // Fills up to five images. A score of 2800 has two full stars and a Star025, so the empty
        // ones start at index 3 and there are two of them.
        for (int i = c.full + (c.partial ? 1 : 0); i < 5; ++i)
            expected += "<img src=\":images/Star000.png\">";
        EXPECT_EQ(HDRBenchmarkWindow::StarRating(c.score), expected + c.text);
    }
}

// A shorter frame time turns the needle further right, and the colour runs from red at -120
// through yellow at 0 to green.
TEST(BenchmarkGauge, AngleAndColourFollowTheFrameTime)
{
    EXPECT_NEAR(benchmarkQLabel::TargetAngle(1000.0f), -96.9, 0.05);
    EXPECT_NEAR(benchmarkQLabel::TargetAngle(100.0f), -40.1, 0.05);
    EXPECT_NEAR(benchmarkQLabel::TargetAngle(10.0f), 33.8, 0.05);
    // A frame time of 0 counts as 0.01 ms: a finite angle past the end of the dial.
    EXPECT_TRUE(std::isfinite(benchmarkQLabel::TargetAngle(0.0f)));
    EXPECT_EQ(benchmarkQLabel::TargetAngle(0.0f), benchmarkQLabel::TargetAngle(0.01f));
    EXPECT_GT(benchmarkQLabel::TargetAngle(0.5f), 120.0f);

    EXPECT_EQ(benchmarkQLabel::NeedleColour(-200.0f), QColor(255, 0, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(-120.0f), QColor(255, 0, 0));
    // Halfway between -120 and 0 the green part is 127.5, cut to 127. Angles beyond the ends of
    // the scale keep the end colour.
    EXPECT_EQ(benchmarkQLabel::NeedleColour(-60.0f), QColor(255, 127, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(0.0f), QColor(255, 255, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(300.0f), QColor(0, 255, 0));

    // Each paint moves the needle 7.5 % of the way to its target.
    benchmarkQLabel label;
    label.resize(512, 512);
    label.m_fFrameTime = 10.0f;
    // Grabbing paints the widget once without showing it. One step from the rest position of -120
    // towards 33.8 ends near -108.5.
    label.grab();
    EXPECT_NEAR(label.m_fAngle, -120.0f + (33.8f + 120.0f) * 0.075f, 0.05);
}

// SetText builds the report from m_Stages and m_dElapsedTime, so the test sets these directly and
// runs no frame.
TEST_F(BenchmarkWindow, TheReportAddsStagesAsTheyCountAndTheResultAfterTheLastStage)
{
    m_Window.StartRun();
    m_Window.SetText();
    const QString header = m_Window.m_sText;
    EXPECT_TRUE(header.startsWith("<center><font size=\"4\"><u>")) << header.toStdString();
    EXPECT_TRUE(header.contains(" - V1.21.02653</u><br/><br/>"));
    EXPECT_TRUE(header.contains(HDRBenchmarkWindow::SystemText() + " - "));
    EXPECT_FALSE(header.contains("Entrauschen"));
    EXPECT_TRUE(header.endsWith("</font></center>"));

    // At exactly 7500 stage 2 is current but has no frame: nothing is highlighted.
    m_Window.m_Stages[0] = {3.0f, 30.0f};
    m_Window.m_dElapsedTime = 7500.0;
    m_Window.SetText();
    EXPECT_TRUE(m_Window.m_sText.contains("<b>Entrauschen</b><br/> 67.10 Megapixel/Sekunde<br/>"))
        << m_Window.m_sText.toStdString();
    EXPECT_FALSE(m_Window.m_sText.contains("#4f0f0f"));
    // One counted frame is enough for stage 2 to appear, and as the current stage its speed gets
    // the highlight colour. Stage 1 is listed without it.
    m_Window.m_Stages[1] = {1.0f, 10.0f};
    m_Window.SetText();
    EXPECT_TRUE(m_Window.m_sText.contains("<b>Banding entfernen</b><br/><font color=\"#4f0f0f\"> 67.10 "));
    EXPECT_EQ(m_Window.m_sText.count("#4f0f0f"), 1);

    for (SBenchmarkStage& s : m_Window.m_Stages)
        s = {2.0f, 20.0f};
    // At exactly 37500 the run is not yet over for the report; the result needs a time beyond it.
    m_Window.m_dElapsedTime = 37500.0;
    m_Window.SetText();
    EXPECT_FALSE(m_Window.m_sText.contains("Ihr Ergebnis"));
    m_Window.m_dElapsedTime = 37500.5;
    m_Window.SetText();
    // Five stages at 10 ms a frame: 5 x 67.10 x 9.80665 is about 3290.
    EXPECT_TRUE(m_Window.m_sText.contains("<b>Ihr Ergebnis</b><br/>  3290 "));
    EXPECT_TRUE(m_Window.m_sText.contains(HDRBenchmarkWindow::StarRating(m_Window.Score()) + "<br/></font></center>"));
    EXPECT_EQ(m_Window.m_pTextBrowser->toHtml().isEmpty(), false);
}

// Of the modes tried, 3 names the device and 1 falls back to the core count, as does mode 3 when
// the device name is empty.
TEST(BenchmarkReport, TheMachineLineNamesTheDeviceOnlyWhenTheGraphicsDeviceComputes)
{
    EXPECT_EQ(HDRBenchmarkWindow::MachineLine("Sys 6.1", "GPU X", 3, 8), "Sys 6.1 - GPU X");
    EXPECT_EQ(HDRBenchmarkWindow::MachineLine("Sys 6.1", "GPU X", 1, 8), "Sys 6.1 - 8 logical cores");
    EXPECT_EQ(HDRBenchmarkWindow::MachineLine("Sys 6.1", "", 3, 4), "Sys 6.1 - 4 logical cores");
    EXPECT_TRUE(HDRBenchmarkWindow::SystemText().contains(QSysInfo::kernelVersion()));
}

TEST_F(BenchmarkWindow, ShowingStartsTheTimerAndEveryWayOfClosingStopsIt)
{
    // The clock and a stale stage count are set before showing, so the zero count below proves
    // that showing begins a new run at the present time.
    m_Now = 5000.0;
    m_Window.m_Stages[0] = {9.0f, 9.0f};
    m_Window.show();
    // The first frame ran inside the show handling at t = 0: no kernel, a picture, a fresh run.
    EXPECT_FALSE(m_Window.m_pViewLabel->pixmap().isNull());
    EXPECT_EQ(Counted(), 0.0f);
    ASSERT_NE(m_Window.m_pTimer, nullptr);
    EXPECT_TRUE(m_Window.m_pTimer->isActive());
    EXPECT_EQ(m_Window.m_pTimer->interval(), 1);
    // The timer drives further frames; the clock stands in stage 1.
    m_Now += 1.0;
    // The wait lets the event loop deliver real timer ticks. Each frame moves the fake clock by 5
    // ms, so three frames end near 16 ms, still in stage 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Counted() >= 3.0f; }, 60000));
    // An angle away from the rest position, so that closing by Escape and by the button can be
    // told apart.
    m_Window.m_pViewLabel->m_fAngle = 10.0f;
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_FALSE(m_Window.isVisible());
    EXPECT_EQ(m_Window.m_pTimer, nullptr);
    EXPECT_EQ(m_Window.m_pViewLabel->m_fAngle, 10.0f); // Escape leaves the needle

    m_Window.show();
    ASSERT_NE(m_Window.m_pTimer, nullptr);
    EXPECT_EQ(Counted(), 0.0f); // a new run
    m_Window.m_pExitButton->click();
    EXPECT_FALSE(m_Window.isVisible());
    EXPECT_EQ(m_Window.m_pTimer, nullptr);
    // The exit button, unlike Escape, puts the needle and its target back to the rest position.
    EXPECT_EQ(m_Window.m_pViewLabel->m_fAngle, -120.0f);
    EXPECT_EQ(m_Window.m_pViewLabel->m_fTargetAngle, -120.0f);
}

// Real kernels: outside the moving band the panel stays as copied.
TEST(BenchmarkFrames, RealFramesChangeOnlyTheBand)
{
    // No recording runner is installed here, so calcView runs the engine's kernels on the panel.
    testsupport::StartEngineOnce();
    HDRBenchmarkWindow w(nullptr);
    double now = 0.0;
    w.SetClock([&now] { return now; });
    w.StartRun();
    ASSERT_FALSE(w.m_BenchmarkImage.isNull());
    ASSERT_EQ(w.m_BenchmarkImage.size(), QSize(2560, 512));
    // Stage 1 and stage 4 at times where the band (across, then upright) sits in the middle.
    for (const auto& [t, offset, upright] : {std::tuple{1.0, 0, false}, std::tuple{23038.0, 1536, true}}) {
        SCOPED_TRACE(t);
        // Each stage gets its own panel, 0 for stage 1 and 3 x 512 = 1536 for stage 4. The times
        // put the swing's sine near zero (0.0015 x 23038 is close to 11 pi), so the band centre is
        // at 0.50.
        w.m_fOffset = float(offset);
        now = t;
        w.calcView();
        const uint16_t* b = w.m_pusWorkBuffer.get();
        int changedInside = 0, changedOutside = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const QRgb c = w.m_BenchmarkImage.pixel(offset + x, y);
                const uint16_t* s = b + (size_t(y) * 512 + x) * 3;
                const bool changed = s[0] != qRed(c) * 256 || s[1] != qGreen(c) * 256 || s[2] != qBlue(c) * 256;
                // The coordinate along which the band moves: rows in stage 1, columns in stage 4.
                const int across = upright ? x : y;
                // The zones from 100 to 199 and from 312 to 411 count for neither side, as the
                // band's edge may fall there.
                if (across < 100 || across >= 412)
                    changedOutside += changed;
                else if (across >= 200 && across < 312)
                    changedInside += changed;
            }
        EXPECT_EQ(changedOutside, 0);
        // The inner zone has 112 x 512 = 57344 pixels; more than 1000 changed ones show that the
        // kernel really worked.
        EXPECT_GT(changedInside, 1000);
    }
}

} // namespace

namespace {

// A whole run on the fake clock, frame after frame up to 40 s: every stage is
// reported and the result with its stars follows. With NOCTARO_SCREENSHOT set the
// run stores a picture of the window.
TEST_F(BenchmarkWindow, ARunToFortySecondsReportsEveryStageAndTheStars)
{
    m_Window.show();
    ASSERT_NE(m_Window.m_pTimer, nullptr);
    // The window's timer is stopped so that only the frames driven below count; otherwise timer
    // ticks could add to the exact numbers.
    m_Window.m_pTimer->stop();
    m_KernelTime = 4.0;
    // The times 1, 101, 201 and so on never hit a multiple of 7500, where a frame would go
    // uncounted. Each stage gets 75 of them, stage 1 from 1 to 7401.
    for (double t = 1.0; t < 40000.0; t += 100.0)
        FrameAt(t);
    for (const SBenchmarkStage& s : m_Window.m_Stages)
        EXPECT_EQ(s.fFrames, 75.0f);
    // SetText is not called here, so this also shows that the frames keep the report up to date.
    const QString text = m_Window.m_sText;
    for (const char* stage : {"Entrauschen", "Banding entfernen", "Farbwolkung entfernen", "Hotpixel entfernen",
                              "Entrauschen &amp; Optimieren"})
        EXPECT_TRUE(text.contains(QString("<b>%1</b>").arg(stage))) << stage;
    EXPECT_FALSE(text.contains("#4f0f0f"));
    EXPECT_TRUE(text.contains("<b>Ihr Ergebnis</b>"));
    EXPECT_TRUE(text.contains(HDRBenchmarkWindow::StarRating(m_Window.Score())));
    if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty()) {
        // After 60 paints 0.925 to the power of 60, under 1 % of the way, is left.
        for (int i = 0; i < 60; ++i)
            m_Window.m_pViewLabel->grab(); // let the needle settle
        m_Window.grab().save(QString::fromLocal8Bit(shot));
    }
    m_Window.m_pExitButton->click();
    EXPECT_EQ(m_Window.m_pTimer, nullptr);
}

} // namespace
