// The sequence player window on a small series of grey exposures, driven through
// its own buttons, sliders and film strip while it runs modally, on a fake clock:
// opening and closing, the playback tick with its 50 ms image clock, the rule
// that enables the default button, dragging in the strip (not from its last
// column or row), the file name that switches at transition 0.5, and a series
// too short to play.
#include "model/exposureseries.h"
#include "support/engine_start.h"
#include "tools/sequence/hdrsequenceplayer.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

constexpr int kW = 48, kH = 32;

// A series of n flat grey exposures "frame0.tif" ... with both weight maps, at full
// and preview size alike, so the preview option does not matter.
std::unique_ptr<CExposureSeries> GreySeries(int n)
{
    auto series = std::make_unique<CExposureSeries>();
    series->m_uiWidth = series->m_uiPreviewWidth = kW;
    series->m_uiHeight = series->m_uiPreviewHeight = kH;
    for (int i = 0; i < n; ++i) {
        auto* e = new CExposure();
        e->m_uiWidth = e->m_uiPreviewWidth = kW;
        e->m_uiHeight = e->m_uiPreviewHeight = kH;
        EXPECT_TRUE(e->CreateBuffer());
        const auto grey = static_cast<unsigned short>(12000 + 20000 * i);
        std::fill(e->m_pusBuffer, e->m_pusBuffer + kW * kH * 3, grey);
        std::fill(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + kW * kH * 3, grey);
        std::fill(e->m_pusAWeightmap, e->m_pusAWeightmap + kW * kH, static_cast<unsigned short>(30000));
        std::fill(e->m_pusAWeightmapPreview, e->m_pusAWeightmapPreview + kW * kH, static_cast<unsigned short>(30000));
        e->m_strFileName = QString("frame%1.tif").arg(i);
        series->m_vecExposures.append(e);
    }
    return series;
}

class SequencePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        player_ = std::make_unique<CSequencePlayer>(nullptr);
        player_->SetClock([this] { return now_; });
        player_->SetSeriesSource([this] { return series_.get(); });
    }
    void TearDown() override
    {
        player_.reset();
        series_.reset();
    }

    // Runs the player modally; `act` runs once inside its loop when it is shown.
    // A window the act left open is rejected, so a failing case cannot hang the run.
    int RunWith(std::function<void()> act)
    {
        QTimer poll;
        bool acted = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (acted || !player_->isVisible() || QApplication::activeModalWidget() != player_.get())
                return;
            acted = true;
            act();
            if (player_->isVisible()) {
                ADD_FAILURE() << "the player stayed open";
                player_->reject();
            }
        });
        poll.start(10);
        const int answer = player_->Show();
        EXPECT_TRUE(acted);
        return answer;
    }
    // Moves the fake clock on and waits until a tick has taken the new time.
    bool Advance(double ms)
    {
        now_ += ms;
        return QTest::qWaitFor([this] { return player_->m_dLastTime == now_; }, 60000);
    }
    // Clicks an HDRSlider's groove at a fraction of its width; the slider jumps there.
    static void ClickSlider(HDRSlider* slider, double fraction)
    {
        QWidget* groove = slider->InnerSlider();
        QTest::mouseClick(groove, Qt::LeftButton, {}, QPoint(int(groove->width() * fraction), groove->height() / 2));
    }
    static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    double now_ = 1000.0;
    std::unique_ptr<CExposureSeries> series_;
    std::unique_ptr<CSequencePlayer> player_;
};

TEST_F(SequencePlayerTest, OpeningFitsTheSequenceDrawsBothViewsAndTheButtonsAnswer)
{
    series_ = GreySeries(3);
    bool drawn = false, strip = false, defaultsOff = false, pingPongShown = false;
    int steps = 0, speedMark = -1;
    const int answer = RunWith([&] {
        steps = int(player_->m_SequenceMetric.m_uiSteps);
        drawn = !player_->m_pImageLabel->pixmap().isNull();
        strip = !player_->m_pTimelineLabel->pixmap().isNull();
        speedMark = player_->m_pSpeedSlider->GetCenterValueInt();
        defaultsOff = !player_->m_pDefaultButton->isEnabled();
        pingPongShown = player_->m_pModeButtons[0]->isChecked() && player_->m_pImageBlendButton->isChecked();
        QTest::mouseClick(player_->m_pCloseButton, Qt::LeftButton);
    });
    EXPECT_EQ(answer, GUI::CDialog::eACCEPTED);
    EXPECT_EQ(steps, 511);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(strip);
    // Three exposures: speeds 0.24 .. 6, default 1.2, a sixth of the slider.
    EXPECT_EQ(speedMark, 17);
    EXPECT_TRUE(defaultsOff);
    EXPECT_TRUE(pingPongShown);
    EXPECT_FALSE(player_->m_pTimer->isActive()) << "closing stops the timer";
    EXPECT_EQ(player_->size(), QSize(player_->WindowWidth(), player_->WindowHeight()));

    // The close box rejects.
    EXPECT_EQ(RunWith([&] { player_->close(); }), GUI::CDialog::eREJECTED);
}

TEST_F(SequencePlayerTest, PlayMovesThePositionByTheClockAndDrawsThePictureEvery50msWithCarry)
{
    series_ = GreySeries(3);
    float after30 = 0, after100 = 0, imageAfter60 = -1, imageAfter100 = -1;
    bool drawnAt30 = true, drawnAt60 = false, drawnAt100 = false, ticked = true;
    RunWith([&] {
        QTest::mouseClick(player_->m_pPlayButton, Qt::LeftButton);
        ASSERT_TRUE(player_->m_bPlaying);
        auto key = [&] { return player_->m_pImageLabel->pixmap().cacheKey(); };
        qint64 before = key();
        ticked = Advance(30);
        after30 = player_->m_PlayParam.m_fPosRel;
        drawnAt30 = key() != before;
        before = key();
        ticked = ticked && Advance(30);
        imageAfter60 = player_->m_fImageTime;
        drawnAt60 = key() != before;
        before = key();
        // 10 ms carried over: 40 more are enough for the next picture.
        ticked = ticked && Advance(40);
        imageAfter100 = player_->m_fImageTime;
        drawnAt100 = key() != before;
        after100 = player_->m_PlayParam.m_fPosRel;
        QTest::mouseClick(player_->m_pPlayButton, Qt::LeftButton);
        player_->accept();
    });
    ASSERT_TRUE(ticked);
    // Default speed 1.2, 0.001 / 3 per millisecond at speed 1.
    EXPECT_NEAR(after30, 1.2f * 0.001f / 3.0f * 30.0f, 1e-6);
    EXPECT_NEAR(after100, 1.2f * 0.001f / 3.0f * 100.0f, 1e-6);
    EXPECT_FALSE(drawnAt30);
    EXPECT_TRUE(drawnAt60);
    EXPECT_FLOAT_EQ(imageAfter60, 10.0f);
    EXPECT_TRUE(drawnAt100);
    EXPECT_FLOAT_EQ(imageAfter100, 0.0f);
    EXPECT_FALSE(player_->m_bPlaying);
}

TEST_F(SequencePlayerTest, EveryControlThatLeavesTheDefaultsEnablesTheDefaultButtonWhichRestoresThem)
{
    series_ = GreySeries(3);
    const struct {
        const char* what;
        std::function<void(CSequencePlayer*)> change;
    } cases[] = {
        {"forward mode", [](CSequencePlayer* p) { QTest::mouseClick(p->m_pModeButtons[1], Qt::LeftButton); }},
        {"backward mode", [](CSequencePlayer* p) { QTest::mouseClick(p->m_pModeButtons[2], Qt::LeftButton); }},
        {"image blend off", [](CSequencePlayer* p) { QTest::mouseClick(p->m_pImageBlendButton, Qt::LeftButton); }},
        {"faster", [](CSequencePlayer* p) { ClickSlider(p->m_pSpeedSlider, 0.9); }},
        {"weight blend", [](CSequencePlayer* p) { ClickSlider(p->m_pWeightBlendSlider, 0.05); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool offBefore = false, onAfter = false, stillOn = false, offAgain = false, controlsBack = false;
        RunWith([&] {
            offBefore = !player_->m_pDefaultButton->isEnabled();
            c.change(player_.get());
            onAfter = player_->m_pDefaultButton->isEnabled();
            player_->accept();
        });
        // The change outlives closing, and the next opening still offers the defaults.
        EXPECT_FALSE(player_->m_PlayParam.IsDefault());
        RunWith([&] {
            stillOn = player_->m_pDefaultButton->isEnabled();
            QTest::mouseClick(player_->m_pDefaultButton, Qt::LeftButton);
            offAgain = !player_->m_pDefaultButton->isEnabled();
            controlsBack = player_->m_pModeButtons[0]->isChecked() && player_->m_pImageBlendButton->isChecked() &&
                           player_->m_pSpeedSlider->GetValueInt() == 17 &&
                           player_->m_pWeightBlendSlider->GetValueInt() == 75;
            player_->accept();
        });
        EXPECT_TRUE(offBefore);
        EXPECT_TRUE(onAfter);
        EXPECT_TRUE(stillOn);
        EXPECT_TRUE(offAgain);
        EXPECT_TRUE(controlsBack);
        EXPECT_TRUE(player_->m_PlayParam.IsDefault());
    }
}

TEST_F(SequencePlayerTest, DraggingTheStripSetsThePositionAndFreezesPlaybackButNotFromItsLastColumnOrRow)
{
    series_ = GreySeries(2);
    RunWith([&] {
        CSequenceTimelineLabel* strip = player_->m_pTimelineLabel;
        const QRectF r = strip->m_rectTimeline;
        ASSERT_GT(r.width(), 10.0);
        const int right = qRound(r.left()) + qRound(r.width()) - 1, bottom = qRound(r.top()) + qRound(r.height()) - 1;
        const int midY = int(r.center().y());
        // The last column and the last row start nothing.
        for (const QPoint& at : {QPoint(right, midY), QPoint(int(r.center().x()), bottom)}) {
            Mouse(strip, QEvent::MouseButtonPress, at, Qt::LeftButton);
            EXPECT_FALSE(strip->m_bDragging) << at.x() << "," << at.y();
            EXPECT_EQ(player_->m_PlayParam.m_fPosRel, 0.0f);
            Mouse(strip, QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
        // A press one column further in drags; moves follow while the button is held.
        QTest::mouseClick(player_->m_pPlayButton, Qt::LeftButton);
        const QPoint quarter(int(r.left() + r.width() / 4), midY);
        Mouse(strip, QEvent::MouseButtonPress, QPoint(right - 1, midY), Qt::LeftButton);
        EXPECT_TRUE(strip->m_bDragging);
        EXPECT_FLOAT_EQ(player_->m_PlayParam.m_fPosRel, float((right - 1 - r.left()) / r.width()));
        Mouse(strip, QEvent::MouseMove, quarter, Qt::LeftButton);
        const float dropped = float((quarter.x() - r.left()) / r.width());
        EXPECT_FLOAT_EQ(player_->m_PlayParam.m_fPosRel, dropped);
        // Playing does not move the position while the user holds it.
        ASSERT_TRUE(Advance(200));
        EXPECT_FLOAT_EQ(player_->m_PlayParam.m_fPosRel, dropped);
        EXPECT_NEAR(strip->GetTimelinePos(), r.left() + dropped * r.width(), 1e-3);
        Mouse(strip, QEvent::MouseButtonRelease, quarter, Qt::NoButton);
        EXPECT_FALSE(strip->m_bDragging);
        // Released, it goes on from there: speed 0.8, 0.001 / 2 per millisecond.
        ASSERT_TRUE(Advance(100));
        EXPECT_NEAR(player_->m_PlayParam.m_fPosRel, dropped + 0.8f * 0.0005f * 100.0f, 1e-5);
        player_->accept();
    });
}

TEST_F(SequencePlayerTest, HoveringTheStripShowsTheNameThatSwitchesAtHalfTheTransition)
{
    series_ = GreySeries(2);
    RunWith([&] {
        CSequenceImageLabel* image = player_->m_pImageLabel;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), player_->m_pTimelineLabel->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(player_->m_pTimelineLabel, &enter);
        EXPECT_TRUE(image->m_bShowFileName);
        for (bool blend : {true, false}) {
            if (player_->m_pImageBlendButton->isChecked() != blend)
                QTest::mouseClick(player_->m_pImageBlendButton, Qt::LeftButton);
            // Steps of 1/256 on 256 steps: step 127 is below 0.5, step 128 at it.
            const struct {
                unsigned step;
                const char* name;
            } cases[] = {{0, "frame0.tif"}, {127, "frame0.tif"}, {128, "frame1.tif"}, {256, "frame1.tif"}};
            for (const auto& c : cases) {
                player_->OnSequencePosRel((float(c.step) + 0.5f) / 256.0f);
                player_->Update(false, true);
                EXPECT_EQ(image->FileName().toStdString(), c.name) << "step " << c.step << " blend " << blend;
            }
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(player_->m_pTimelineLabel, &leave);
        EXPECT_FALSE(image->m_bShowFileName);
        player_->accept();
    });
}

TEST_F(SequencePlayerTest, ASeriesOfOneExposureIsNeitherInitialisedNorDrawnAndPlayOnlyToggles)
{
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        series_ = GreySeries(n);
        player_ = std::make_unique<CSequencePlayer>(nullptr);
        player_->SetClock([this] { return now_; });
        player_->SetSeriesSource([this] { return series_.get(); });
        RunWith([&] {
            EXPECT_EQ(player_->m_SequenceMetric.m_uiSteps, 0u);
            EXPECT_TRUE(player_->m_pImageLabel->pixmap().isNull());
            EXPECT_TRUE(player_->m_pTimelineLabel->pixmap().isNull());
            QTest::mouseClick(player_->m_pPlayButton, Qt::LeftButton);
            EXPECT_TRUE(player_->m_bPlaying);
            ASSERT_TRUE(Advance(500));
            EXPECT_EQ(player_->m_PlayParam.m_fPosRel, 0.0f);
            // The strip sets no position without a pair to show.
            player_->OnSequencePosRel(0.5f);
            EXPECT_EQ(player_->m_PlayParam.m_fPosRel, 0.0f);
            EXPECT_TRUE(player_->m_pImageLabel->pixmap().isNull());
            player_->accept();
        });
    }
    // No series at all keeps it idle too.
    series_.reset();
    EXPECT_EQ(player_->ExposureCount(), 0);
    EXPECT_FALSE(player_->IsEnabled());
}

} // namespace
