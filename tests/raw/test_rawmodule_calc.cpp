// The preview road of the RAW adjust dialog: labels asking for calculations on
// a real in-memory series, the one worker thread of the program held at a gate
// inside the kernel dispatcher where a case needs it, the dialog's input lock,
// and the busy indicator and progress ring read back as pixels.
#include <gtest/gtest.h>

#include "engine/MP_calc.h"
#include "pipeline/openclmanager.h"
#include "raw/rawmodulehistogramm.h"
#include "raw/rawmodulelabel.h"
#include "rawmodule_fixture.h"
#include "support/engine_start.h"
#include "support/series_fill.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <atomic>
#include <functional>
#include <condition_variable>
#include <mutex>

using namespace rawmoduletest;

namespace {

// A label of either kind with its own result buffer, painting only the indicator.
class TestLabel : public CRawModuleLabel {
public:
    TestLabel(QWidget* parent, bool thumbnail, RawModule::IPanelHost& host) : CRawModuleLabel(parent, thumbnail, host)
    {
    }
    // Each test label owns its result memory, so two labels can be compared after their
    // calculations without one overwriting the other.
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &buffer; }
    // Notes the size of each picture reported to the label, so a test can count how often a
    // picture was really shown.
    void SpecialUpdate(const SRawModuleImageParam& param) override { updates.append(param.Size); }
    Helper::CGrowingBuffer<unsigned short> buffer;
    QList<QSize> updates;
};

// Holds every kernel dispatch until opened; counts the dispatches that waited.
class Gate {
public:
    Gate()
    {
        // The gate starts closed. The runner found here is kept, to be put back by the destructor.
        previous_ = OpenCLManager::SetKernelRunner([this](const KernelRun& run) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // The arrival is counted before the wait, so the test thread can see that the
                // worker is standing here. cv_.wait() gives the mutex free meanwhile, which lets
                // Arrived() and Open() take it.
                ++arrived_;
                widths_.push_back(run.width);
                cv_.wait(lock, [this] { return open_; });
            }
            // The lock's block has ended by now, so the kernel runs without the mutex and the test
            // thread is not held up by a long dispatch.
            return OpenCLManager::RunOnEngine(run);
        });
    }
    ~Gate()
    {
        // Opening comes first, so that a worker still waiting can go on before the former runner
        // is put back.
        Open();
        OpenCLManager::SetKernelRunner(previous_);
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }
    void Close()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
    }
    int Arrived()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrived_;
    }
    std::vector<unsigned> Widths()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return widths_;
    }

private:
    OpenCLManager::KernelRunner previous_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
    int arrived_ = 0;
    std::vector<unsigned> widths_;
};

uint16_t Ramp(int i, unsigned x, unsigned y, unsigned c)
{
    // The value depends on exposure, position and channel, so pictures are not flat and the
    // exposures differ. The cast keeps 16 bits: i = 2, x = 319, y = 239, c = 2 adds up to 67440
    // and is stored as 1904.
    return uint16_t(4000 + 6000 * i + 90 * x + 70 * y + 3000 * c);
}

class RawModuleCalc : public RawModuleTest {
protected:
    void SetUp() override
    {
        RawModuleTest::SetUp();
        testsupport::StartEngineOnce();
        ASSERT_TRUE(testsupport::FillSeries(series_, 320, 240, 3, {.sample = Ramp, .preview = true}));
        // The host gets the series before the dialog is opened, and the settings are read from the
        // open dialog after that.
        host_.series = &series_;
        Open();
        contrast_ = Current();
        // The dialog's own settings with one change, the contrast. That is enough for a
        // calculation to alter the pixels, which the tests use to tell adjusted pictures from
        // plain ones.
        contrast_.SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.8f);
    }
    void TearDown() override
    {
        // A worker that outlived its test would still use the series and labels of this fixture,
        // so a running thread counts as a failure.
        EXPECT_EQ(Module().CalcThread(), nullptr);
        host_.series = nullptr;
        // Override cursors form a stack that belongs to the application, so any left over would
        // carry into the next test.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        RawModuleTest::TearDown();
    }
    bool Idle() { return Module().CalcThread() == nullptr; }
    // qWaitFor() runs the event loop, which the finish of a calculation needs to reach its label.
    // A failed ASSERT leaves this helper only; the calling test goes on.
    void WaitIdle() { ASSERT_TRUE(QTest::qWaitFor([this] { return Idle(); }, 60000)); }
    // Compares three 16-bit samples per pixel, so b must hold at least 3 * width * height values.
    static bool Same(const SRawModuleImageParam& a, const uint16_t* b)
    {
        return std::equal(a.pusBuffer, a.pusBuffer + 3 * a.Size.width() * a.Size.height(), b);
    }

    CExposureSeries series_;
    SRawModuleData contrast_;
};

TEST_F(RawModuleCalc, ARequestWhileAnotherRunsStaysPendingAndStartsOnceWithTheNewestSettings)
{
    // Declared before the labels, so it is destroyed after them and the runner stays replaced for
    // as long as they live.
    Gate gate;
    TestLabel view(nullptr, false, Module()), thumb(nullptr, true, Module());
    QSignalSpy viewUpdates(&view, &CRawModuleLabel::SigUpdate);

    view.SetNeedsCalc(true);
    view.StartCalc(0, contrast_);
    ASSERT_NE(Module().CalcThread(), nullptr);
    EXPECT_TRUE(view.m_bCalculating);
    EXPECT_TRUE(Module().ControlsDisabled());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // The running calculation already holds the lock, and a second request for it is refused with
    // false.
    EXPECT_FALSE(Module().DisableControls(nullptr));
    // The worker now stands inside its first dispatch, so the thumbnail's request below is certain
    // to meet a running calculation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Arrived() == 1; }, 60000));

    thumb.SetNeedsCalc(true);
    thumb.StartCalc(1, contrast_);
    // The refused request leaves only its flag set. No source picture is prepared, so the later
    // start can take everything fresh.
    EXPECT_TRUE(thumb.NeedsCalc());
    EXPECT_FALSE(thumb.m_bCalculating);
    EXPECT_FALSE(thumb.m_SourceParam.IsValid());

    // What the dialog does after a finish: the pending thumbnail starts with the settings of that moment.
    SRawModuleData newest = contrast_;
    newest.SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.3f);
    float startedWith = -1.0f;
    int starts = 0;
    // The view's update signal plays the part of the dialog. The thumbnail is the context object,
    // so the connection ends with it. The thread's parent tells whose calculation is running, and
    // a start counts only when that is the thumbnail.
    QObject::connect(&view, &CRawModuleLabel::SigUpdate, &thumb, [&] {
        thumb.StartCalc(1, newest);
        if (Module().CalcThread() && Module().CalcThread()->parent() == &thumb) {
            ++starts;
            startedWith = Module().CalcThread()->Param().Data.GetValue(SRawModuleData::eEXPOSE_CONTRAST);
        }
    });
    gate.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !thumb.NeedsCalc() && Idle(); }, 60000));

    EXPECT_EQ(viewUpdates.count(), 1);
    EXPECT_EQ(viewUpdates.first().first().toUInt(), 4u);
    // 2 stands for the calculated picture and 1 for the source picture, as the test of the show
    // methods confirms.
    EXPECT_EQ(view.m_iShownImage, 2);
    EXPECT_EQ(view.m_CalcParam.Size, QSize(int(series_.m_vecExposures[0]->m_uiPreviewWidth),
                                           int(series_.m_vecExposures[0]->m_uiPreviewHeight)));
    EXPECT_FALSE(Same(view.m_CalcParam, series_.m_vecExposures[0]->m_pusPreviewBuffer));
    EXPECT_FALSE(view.pixmap().isNull());
    EXPECT_EQ(starts, 1);
    // The thumbnail was first asked with contrast 0.8 and must start with 0.3, the value at the
    // time of the real start.
    EXPECT_FLOAT_EQ(startedWith, newest.GetValue(SRawModuleData::eEXPOSE_CONTRAST));
    EXPECT_EQ(thumb.m_iShownImage, 2);
    EXPECT_FALSE(Module().ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RawModuleCalc, NothingStartsWithoutASeriesOrAnExposure)
{
    CExposureSeries empty;
    struct Case {
        CExposureSeries* series;
        unsigned index;
    };
    // The cases are the largest unsigned index, index 3 in a series of three, no series at all,
    // and index 0 in an empty series.
    const Case cases[] = {{&series_, unsigned(-1)}, {&series_, 3u}, {nullptr, 0u}, {&empty, 0u}};
    for (const Case& c : cases) {
        host_.series = c.series;
        for (bool thumbnail : {false, true}) {
            TestLabel label(nullptr, thumbnail, Module());
            label.SetNeedsCalc(true);
            label.StartCalc(c.index, contrast_);
            EXPECT_EQ(Module().CalcThread(), nullptr) << c.index;
            // The request has to survive, so that it can start once a series or exposure is there.
            EXPECT_TRUE(label.NeedsCalc());
            EXPECT_FALSE(Module().ControlsDisabled());
        }
    }
}

TEST_F(RawModuleCalc, AThumbnailIsAdjustedInPlaceAtTheReducedSize)
{
    const CExposure& e = *series_.m_vecExposures[2];
    unsigned w = 0, h = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(e.m_uiPreviewWidth, e.m_uiPreviewHeight, &w, &h);
    // The preview has to be larger than the reduced size. Otherwise the size checks below could
    // not tell a scaled picture from an unscaled one.
    ASSERT_LT(w, e.m_uiPreviewWidth);

    TestLabel thumb(nullptr, true, Module());
    thumb.SetNeedsCalc(true);
    thumb.StartCalc(2, contrast_);
    ASSERT_NE(Module().CalcThread(), nullptr);
    WaitIdle();
    EXPECT_EQ(thumb.m_SourceParam.Size, QSize(int(w), int(h)));
    // Source and result are the same memory, the label's own buffer: the scaled copy is written
    // there and then adjusted where it lies.
    EXPECT_EQ(thumb.m_SourceParam.pusBuffer, thumb.buffer.data);
    EXPECT_EQ(thumb.m_CalcParam.pusBuffer, thumb.buffer.data);
    EXPECT_EQ(thumb.pixmap().size(), QSize(int(w), int(h)));
    EXPECT_EQ(thumb.updates, QList<QSize>{QSize(int(w), int(h))});

    // The unadjusted scaled copy, for comparison: the adjustment changed it.
    TestLabel plain(nullptr, true, Module());
    plain.SetNeedsCalc(true);
    // The same exposure and reduction with the dialog's unchanged settings, so a difference
    // between the two buffers can come only from the contrast.
    plain.StartCalc(2, Current());
    WaitIdle();
    EXPECT_FALSE(Same(thumb.m_CalcParam, plain.buffer.data));
}

TEST_F(RawModuleCalc, ShowingWhilePendingAndInvalidPictures)
{
    TestLabel view(nullptr, false, Module());
    view.SetNeedsCalc(true);
    view.StartCalc(0, contrast_);
    WaitIdle();
    const QImage adjusted = view.pixmap().toImage();

    view.SetNeedsCalc(true);
    view.ShowSourceImage();
    EXPECT_EQ(view.m_iShownImage, 1);
    const QImage source = view.pixmap().toImage();
    EXPECT_NE(source, adjusted);
    // While a request is pending the calculated picture is out of date, so this call must leave
    // the source picture on show.
    view.ShowCalcImage();
    EXPECT_EQ(view.m_iShownImage, 1);
    EXPECT_EQ(view.pixmap().toImage(), source);

    // A good pointer with a width of 0, then a default parameter. Neither may replace the picture.
    view.ShowImageBuffer(SRawModuleImageParam(view.m_CalcParam.pusBuffer, QSize(0, 5)));
    view.ShowImageBuffer(SRawModuleImageParam());
    EXPECT_EQ(view.pixmap().toImage(), source);
    // One update came from the finished calculation and one from the source picture. The refused
    // calls added none.
    EXPECT_EQ(view.updates.size(), 2);
    // No calculation follows to fulfil this request, so it is taken back by hand.
    view.SetNeedsCalc(false);
}

TEST_F(RawModuleCalc, AResultBufferThatCannotGrowLeavesTheLabelPendingAndUnlocked)
{
    auto* huge = new CExposure();
    huge->m_uiWidth = huge->m_uiPreviewWidth = 70000;
    huge->m_uiHeight = huge->m_uiPreviewHeight = 70000;
    // Never read: the size is refused before any pixel is touched.
    huge->m_pusBuffer = huge->m_pusPreviewBuffer = series_.m_vecExposures[0]->m_pusBuffer;
    // Appended as index 3, the one requested below.
    series_.m_vecExposures.append(huge);

    TestLabel label(nullptr, false, Module());
    label.SetNeedsCalc(true);
    label.StartCalc(3, contrast_);
    EXPECT_EQ(Module().CalcThread(), nullptr);
    EXPECT_TRUE(label.NeedsCalc());
    EXPECT_FALSE(label.m_CalcParam.IsValid());
    EXPECT_FALSE(Module().ControlsDisabled());
    // 3 * 70000 * 70000 is 14700000000. In 32 bits the product would wrap to 1815098112, so the
    // logged number also shows that the count is formed in a wider type.
    EXPECT_EQ(Lines().filter("CRawModuleLabel: buffer of 14700000000 elements refused").size(), 1)
        << Lines().join('\n').toStdString();
    EXPECT_EQ(label.buffer.data, nullptr);
    // The exposure leaves the series before it is deleted, so the list keeps no dangling pointer.
    // Its pixel pointers are borrowed from exposure 0 and are cleared so that the delete cannot
    // touch them.
    series_.m_vecExposures.removeLast();
    huge->m_pusBuffer = huge->m_pusPreviewBuffer = nullptr;
    delete huge;
}

TEST_F(RawModuleCalc, TheWorkerTakesTheSeriesFromItsParametersOnly)
{
    TestLabel view(nullptr, false, Module());
    // The result starts filled with 7, a value the source of 20000 does not contain, so an
    // untouched buffer can be recognised.
    std::vector<uint16_t> source(3 * 8 * 6, 20000), result(3 * 8 * 6, 7);
    const SRawModuleImageParam src(source.data(), QSize(8, 6)), dst(result.data(), QSize(8, 6));

    // No series in the parameters: nothing is computed, yet the finish releases the lock.
    view.StartCalcThread(SRawModuleCalcThreadParam(src, dst, contrast_, nullptr));
    // StartCalcThread() is called directly, past the checks of StartCalc(). It takes the lock even
    // for parameters that lead to no work.
    EXPECT_TRUE(Module().ControlsDisabled());
    WaitIdle();
    EXPECT_EQ(result, std::vector<uint16_t>(3 * 8 * 6, 7));
    EXPECT_FALSE(Module().ControlsDisabled());

    // The host has no series, the parameters do: the chain runs.
    host_.series = nullptr;
    view.StartCalcThread(SRawModuleCalcThreadParam(src, dst, contrast_, &series_));
    WaitIdle();
    EXPECT_NE(result, std::vector<uint16_t>(3 * 8 * 6, 7));

    // Sizes that differ: nothing.
    std::fill(result.begin(), result.end(), 7);
    // 6 x 8 and 8 x 6 have the same number of pixels, so a comparison of buffer lengths would let
    // this pass. Width and height have to be compared.
    view.StartCalcThread(SRawModuleCalcThreadParam(src, SRawModuleImageParam(result.data(), QSize(6, 8)), contrast_,
                                                   &series_));
    WaitIdle();
    EXPECT_EQ(result, std::vector<uint16_t>(3 * 8 * 6, 7));
}

// ---- The busy indicator and the progress ring, as pixels ----

class RawModuleIndicator : public RawModuleCalc {
protected:
    // A label of `size` with the indicator at its first step, timers stopped.
    std::unique_ptr<TestLabel> Indicator(bool thumbnail, QSize size)
    {
        auto label = std::make_unique<TestLabel>(nullptr, thumbnail, Module());
        label->setFixedSize(size);
        label->SetNeedsCalc(true);
        // The timers are stopped and the tick is called by hand, so the step does not depend on
        // how fast the test runs.
        label->m_pProgressTimer->stop();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !label->m_pStartTimer->isActive(); }, 60000));
        label->OnProgressTimeout();
        // The tick may start the timer again, so it is stopped once more before the label is
        // handed out.
        label->m_pProgressTimer->stop();
        return label;
    }
    static QColor At(const QImage& image, QPointF p) { return image.pixelColor(p.toPoint()); }
    static QPointF Dot(QSize size, double radius, int i)
    {
        // Dots lie 22.5 degrees apart, counted counter-clockwise from three o'clock. The sine is
        // subtracted because y grows downwards: in a 200 x 160 label with radius 40, dot 4 is at
        // (100, 40).
        const double theta = 22.5 * i * M_PI / 180.0;
        return QPointF(size.width() / 2.0 + radius * std::cos(theta), size.height() / 2.0 - radius * std::sin(theta));
    }
};

TEST_F(RawModuleIndicator, TheFirstTickLightsDotFifteenAndTheNextDotFourteen)
{
    const QSize size(200, 160);
    auto label = Indicator(false, size);
    EXPECT_TRUE(label->m_bShowProgress);
    EXPECT_EQ(label->m_iProgressStep, 15);
    QImage image = label->grab().toImage();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(At(image, Dot(size, 40, i)), i == 15 ? QColor(Qt::white) : QColor(Qt::black)) << i;

    label->OnProgressTimeout();
    label->m_pProgressTimer->stop();
    image = label->grab().toImage();
    // The step counts down while the dot numbers grow counter-clockwise, so the light travels
    // clockwise on the screen.
    EXPECT_EQ(At(image, Dot(size, 40, 14)), QColor(Qt::white));
    EXPECT_EQ(At(image, Dot(size, 40, 15)), QColor(Qt::black));

    // The request's end stops the animation at its next tick.
    label->SetNeedsCalc(false);
    EXPECT_FALSE(label->m_bShowProgress);
    // Ending the request only clears the flag. The timer stops in the next tick, which is called
    // by hand here.
    label->OnProgressTimeout();
    EXPECT_FALSE(label->m_pProgressTimer->isActive());
}

TEST_F(RawModuleIndicator, NoIndicatorBelowTheMinimumSide)
{
    struct Case {
        bool thumbnail;
        int side;
        bool drawn;
    };
    // Half the smaller side against ring radius plus dot radius: 45 and 27.
    const Case cases[] = {{false, 89, false}, {false, 90, true}, {true, 53, false}, {true, 54, true}};
    // Half of 89 is 44.5, just under 45, and half of 90 just reaches it. For thumbnails 53 gives
    // 26.5 and 54 gives 27. The height of 300 keeps the width the smaller side.
    for (const Case& c : cases) {
        const QSize size(c.side, 300);
        auto label = Indicator(c.thumbnail, size);
        const QImage shown = label->grab().toImage();
        // The same label without the indicator serves as the reference, so nothing but the
        // indicator can make the two pictures differ.
        label->m_bShowProgress = false;
        const QImage hidden = label->grab().toImage();
        EXPECT_EQ(shown != hidden, c.drawn) << c.thumbnail << " " << c.side;
    }
}

TEST_F(RawModuleIndicator, TheProgressRingFillsClockwiseFromTwelve)
{
    const QSize size(201, 161);
    auto label = Indicator(false, size);
    // Set by hand, so the ring is painted without a worker whose progress would interfere.
    label->m_bCalculating = true;
    // The ring's squares start at the integer centre (100, 80) less 30 and are 62 wide:
    // it lies between radius 25 and 31 around (101, 81).
    const QPointF centre(101, 81);
    // Turns a clockwise angle from twelve o'clock into a point on radius 28, the middle of the
    // ring. 0 degrees is straight above the centre, and 90 degrees is at (129, 81), to its right.
    const auto ring = [&](double degreesClockwise) {
        const double a = (90.0 - degreesClockwise) * M_PI / 180.0;
        return centre + QPointF(28.0 * std::cos(a), -28.0 * std::sin(a));
    };
    struct Case {
        float progress;
        std::vector<std::pair<double, bool>> whiteAt;
    };
    // A progress of 0.25 covers 90 degrees, so 10 and 80 are white while 100 and 270 stay black. A
    // progress of 1/200 would cover 1.8 degrees, yet even the point at 0.5 degrees must stay
    // black.
    const Case cases[] = {
        {1.0f / 200.0f, {{0.5, false}, {90, false}, {180, false}, {270, false}}},
        {0.25f, {{10, true}, {80, true}, {100, false}, {270, false}}},
        {1.0f, {{5, true}, {90, true}, {180, true}, {270, true}, {355, true}}},
    };
    for (const Case& c : cases) {
        // The progress is one value for the whole program, so it is reset before each case and
        // again at the end.
        MP_UI_ResetGlobalCalculationProgress();
        MP_UI_SetGlobalCalculationProgress(c.progress);
        const QImage image = label->grab().toImage();
        for (const auto& [deg, white] : c.whiteAt)
            EXPECT_EQ(At(image, ring(deg)), white ? QColor(Qt::white) : QColor(Qt::black))
                << c.progress << " at " << deg;
    }
    MP_UI_ResetGlobalCalculationProgress();

    // Thumbnails have no ring.
    auto thumb = Indicator(true, size);
    thumb->m_bCalculating = true;
    MP_UI_SetGlobalCalculationProgress(1.0f);
    EXPECT_NE(At(thumb->grab().toImage(), ring(90)), QColor(Qt::white));
    MP_UI_ResetGlobalCalculationProgress();
}

// ---- The dialog's input lock ----

TEST_F(RawModuleCalc, TheLockSwallowsInputAndAbortsItsReceiverOnAPressElsewhere)
{
    // This window is not part of the dialog, so the test also shows that the lock reaches input
    // for other windows of the program.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("Knopf", &window);
    auto* receiver = new QPushButton("Empfänger", &window);
    layout->addWidget(button);
    layout->addWidget(receiver);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QSignalSpy receiverClicks(receiver, &QPushButton::clicked);
    QSignalSpy aborts(&Module(), &CRawModule::SigAbort);

    ASSERT_TRUE(Module().DisableControls(nullptr));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    // Without a receiver there is nobody to abort, so the swallowed press sends no signal.
    EXPECT_EQ(aborts.count(), 0);
    Module().reject(); // refused: the dialog stays as it is
    EXPECT_TRUE(Module().ControlsDisabled());
    Module().EnableControls();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The same click works once the lock is gone, so the earlier count of 0 was due to the lock
    // and not to the button.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    // A receiver without an OnAbort slot still gets its mouse; the press elsewhere is one abort.
    ASSERT_TRUE(Module().DisableControls(receiver));
    EXPECT_EQ(Module().AbortReceiver(), receiver);
    QTest::mouseClick(receiver, Qt::LeftButton);
    EXPECT_EQ(receiverClicks.count(), 1);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(aborts.count(), 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    // The press was swallowed, so its release completes no click, and it does not count as a
    // second abort either.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(aborts.count(), 1);
    Module().EnableControls();
    EXPECT_EQ(Module().AbortReceiver(), nullptr);
}

} // namespace

// ---- The histogram ----

namespace {

class RawModuleHistogramm : public ::testing::Test {
protected:
    static int CountWhere(const QImage& image, const std::function<bool(QColor)>& rule)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += rule(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(RawModuleHistogramm, TheEmptyFrameThenTheCurvesOfAPicture)
{
    CRawModuleHistogramm histogram(QSize(356, 142), nullptr);
    histogram.Init();
    ASSERT_FALSE(histogram.pixmap().isNull());
    const QImage frame = histogram.pixmap().toImage();
    EXPECT_EQ(frame.size(), QSize(356, 142));
    // The frame lines differ from the background inside.
    EXPECT_GT(CountWhere(frame, [&](QColor c) { return c != frame.pixelColor(178, 71); }), 0);

    // Red only: red curves appear, no green or blue ones.
    std::vector<uint16_t> red(3 * 40 * 30);
    // Stepping by 3 fills the red samples and leaves green and blue at 0. The 1200 pixels run six
    // times through 200 levels from 0 to 59700, which still fits into 16 bits.
    for (size_t i = 0; i < red.size(); i += 3)
        red[i] = uint16_t(300 * (i / 3 % 200));
    histogram.Update(SRawModuleImageParam(red.data(), QSize(40, 30)));
    const QImage drawn = histogram.pixmap().toImage();
    EXPECT_NE(drawn, frame);
    EXPECT_GT(CountWhere(drawn, [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }), 0);
    // The limit on red keeps light or grey frame lines out of the count, since those have a high
    // red part as well.
    EXPECT_EQ(CountWhere(drawn, [](QColor c) { return c.green() > 150 && c.red() < 90; }), 0);
    EXPECT_EQ(CountWhere(drawn, [](QColor c) { return c.blue() > 150 && c.red() < 90; }), 0);

    // Invalid pictures keep the shown histogram.
    for (const SRawModuleImageParam& bad : {SRawModuleImageParam(), SRawModuleImageParam(red.data(), QSize(0, 30)),
                                            SRawModuleImageParam(red.data(), QSize(40, -1)),
                                            SRawModuleImageParam(nullptr, QSize(40, 30))}) {
        // The list covers a default parameter, a width of 0, a negative height and a null pointer
        // with a good size, all after a valid picture, so a cleared histogram would show.
        histogram.Update(bad);
        EXPECT_EQ(histogram.pixmap().toImage(), drawn);
    }
}

} // namespace
