// The automatic choice of the denoise preset on the real dock and library with a
// scripted computation: the walk over the ISO ladder for each level, missing
// tiles, a start off the ladder, when a choice searches again, the preview-size
// mode (no stored result value: no walk), a noise value that is not finite, and
// writes arriving from another thread.
#include "denoise_area_fixture.h"
#include "postprocessing/autodenoise.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

using denoisetest::DenoiseAreaTest;

// The walk's targets scale with the source noise; the scripts scale with them, so
// they meet each level's target where they met it for the source of 0.05 unscaled.
float Scale() { return IsoLadder::WalkTarget(IsoLadder::eLevelEven, 0.05f) / IsoLadder::LevelTarget(IsoLadder::eLevelEven); }
float Falling(int step) { return Scale() * 0.03f * std::pow(0.8f, float(step - 8)); }
float Rising(int step) { return Scale() * 0.004f * std::pow(1.25f, float(8 - step)); }

struct WalkCase {
    const char* name;
    int level;                   // 1 weich, 2 homogen, 3 körnig
    float (*script)(int step);
    std::vector<int> computed;   // ISO of every computation, the first selection included
    int finalIso;
};

class AutoDenoiseWalk : public DenoiseAreaTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(AutoDenoiseWalk, WalksTheLadderAndEndsOnTheNearestStep)
{
    const WalkCase& c = GetParam();
    QPushButton* levels[3] = {denoise_->DeNoiseAutoLevel1Button, denoise_->DeNoiseAutoLevel2Button,
                              denoise_->DeNoiseAutoLevel3Button};
    for (int i = 0; i < 3; ++i)
        levels[i]->setChecked(i + 1 == c.level);
    script_ = c.script;
    LoadSource(0.05f);
    ASSERT_EQ(denoise_->GetDeNoiseBeforeIso(), 800.0f);
    ASSERT_TRUE(denoise_->IsDeNoiseAutoPending());

    denoise_->DeNoiseAutoButtonClick();
    EXPECT_EQ(computed_, c.computed);
    EXPECT_EQ(SelectedTitle(), QStringLiteral("Prozentual ISO %1").arg(c.finalIso));
    EXPECT_EQ(denoise_->GetDeNoiseBeforeIso(), float(c.finalIso));
    EXPECT_FALSE(denoise_->IsDeNoiseAutoPending());
    EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0);
    ASSERT_FALSE(counters_.empty());
    EXPECT_EQ(counters_.front(), 1);  // the first selection of an armed search
    EXPECT_TRUE(denoise_->DeNoiseAutoButton->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseAutoLevel2Button->isHidden());  // the levels show with the button
}

const WalkCase kWalks[] = {
    // From two steps above the start (the start and the steps passed are not
    // computed) to the fourth: the target lies further up, the last step is the nearest.
    {"EvenClimbsFourStepsToTwoThousand", 2, Falling, {1250, 1600, 2000}, 2000},
    // The same climb ends one step lower for "körnig" (its last step is kept, no
    // final run) and one step higher for "weich".
    {"GrainyClimbsThreeStepsToSixteenHundredWithoutFinalRun", 3, Falling, {1250, 1600}, 1600},
    {"SoftClimbsFiveStepsToTwentyFiveHundred", 1, Falling, {1250, 1600, 2000, 2500}, 2500},
    // Already below the target: the walk never goes down, the least climb is kept.
    {"EvenBelowTheTargetStopsTwoStepsUp", 2, Rising, {1250}, 1250},
};

INSTANTIATE_TEST_SUITE_P(Levels, AutoDenoiseWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Where the source's noisiest brightness band reads clearly above its mean (noise
// growing with brightness), the climb counts from that band's step; the shown
// step stays the mean's. Otherwise the walk is the one above.
TEST_F(DenoiseAreaTest, ANoisierBrightBandMovesTheClimbsStart)
{
    const struct {
        float peak;
        std::vector<int> computed;
        int kept;
    } cases[] = {
        {0.0f, {1250, 1600, 2000}, 2000},
        {0.058f, {1250, 1600, 2000}, 2000},
        // 0.09 lies on the step of ISO 1600: from there two steps up, then to the crossing.
        {0.09f, {2500, 3200, 4000}, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peak);
        denoise_->SetDeNoiseAutoPending(true);
        script_ = Falling;
        LoadSource(0.05f);
        AutomaticDenoise::SSourceReading reading;
        reading.peak = c.peak;
        denoise_->SetSourceReading(reading);
        ASSERT_EQ(denoise_->GetDeNoiseBeforeIso(), 800.0f);
        denoise_->DeNoiseAutoButtonClick();
        EXPECT_EQ(computed_, c.computed);
        EXPECT_EQ(SelectedIso(), c.kept);
    }
}

// The window's climb starts from what the area keeps of the source reading: every
// part that the walk reads must come back, or the window and the batch keep
// different steps on the same photo (a soft photo's reading once lost its mark).
TEST_F(DenoiseAreaTest, TheAreaKeepsEveryPartOfTheSourceReadingTheWalkUses)
{
    LoadSource(0.05f);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        AutomaticDenoise::SSourceReading reading;
        reading.peak = on ? 0.09f : 0.0f;
        reading.shared = reading.confirmed = reading.soft = on;
        denoise_->SetSourceReading(reading);
        const AutomaticDenoise::SSourceReading kept = denoise_->SourceReading();
        EXPECT_EQ(kept.noise, 0.05f);
        EXPECT_EQ(kept.peak, reading.peak);
        EXPECT_EQ(kept.shared, on);
        EXPECT_EQ(kept.confirmed, on);
        EXPECT_EQ(kept.soft, on);
    }
}

TEST_F(DenoiseAreaTest, MissingTilesArePassedWithoutComputing)
{
    for (int iso : {1000, 1250, 1600})
        library_->GetPresetGroupBoxByTitle(QStringLiteral("Prozentual ISO %1").arg(iso))->setTitle("gone");
    script_ = Falling;
    LoadSource(0.05f);
    denoise_->DeNoiseAutoButtonClick();
    EXPECT_EQ(computed_, (std::vector<int>{2000}));
    EXPECT_EQ(SelectedIso(), 2000);
}

TEST_F(DenoiseAreaTest, StartOffTheLadderClimbsFromBelowStepZero)
{
    script_ = [](int) { return 0.001f; };
    LoadSource(0.05f);
    denoise_->SetDeNoiseBeforeIso(30.0f);
    denoise_->DeNoiseAutoButtonClick();
    // The climb counts from below step 0 and, at or below the target there, ends
    // on its least step; the start itself is not computed.
    EXPECT_EQ(computed_, (std::vector<int>{80}));
    EXPECT_EQ(SelectedTitle(), QStringLiteral("Prozentual ISO 80"));
    EXPECT_FALSE(denoise_->IsDeNoiseAutoPending());
}

// A new level climbs from the source's step again, not from the last outcome:
// "körnig" keeps a weaker step than "homogen" before it, "weich" a stronger one.
TEST_F(DenoiseAreaTest, OnlyANewLevelSearchesAgainFromTheSourceStep)
{
    script_ = Falling;
    LoadSource(0.05f);
    denoise_->DeNoiseAutoButtonClick();
    ASSERT_EQ(SelectedIso(), 2000);

    struct Step {
        const char* what;
        QPushButton* button;
        std::vector<int> computed;
        int selected;
    };
    const Step steps[] = {
        {"second click", denoise_->DeNoiseAutoButton, {2000}, 2000},
        {"the chosen level again", denoise_->DeNoiseAutoLevel2Button, {}, 2000},
        {"another level", denoise_->DeNoiseAutoLevel3Button, {1250, 1600}, 1600},
        {"that level again", denoise_->DeNoiseAutoLevel3Button, {}, 1600},
        {"a softer level", denoise_->DeNoiseAutoLevel1Button, {1250, 1600, 2000, 2500}, 2500},
        {"the grainy level once more", denoise_->DeNoiseAutoLevel3Button, {1250, 1600}, 1600},
    };
    for (const Step& s : steps) {
        computed_.clear();
        s.button->click();
        EXPECT_EQ(computed_, s.computed) << s.what;
        EXPECT_EQ(SelectedIso(), s.selected) << s.what;
        EXPECT_FALSE(denoise_->IsDeNoiseAutoPending()) << s.what;
        EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0) << s.what;
    }
    EXPECT_TRUE(denoise_->DeNoiseAutoLevel3Button->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseAutoLevel2Button->isChecked());
}

// With a measure (large photos), the walk measures every step it visits and
// computes the image once, for the step it keeps: the steps visited and the one
// kept are those of the walk that computes each. A kept tile that was highlighted
// for an earlier photo is computed all the same.
TEST_F(DenoiseAreaTest, WithAMeasureOnlyTheKeptStepIsComputed)
{
    std::vector<int> measured;
    dock_->AutoDenoise()->SetMeasure([this, &measured](CPostProcessing& preset) {
        for (HDRPresetGroupBox* tile : library_->PresetGroupBoxes())
            if (tile->PostProcessing() == &preset) {
                const int iso = tile->title().section(' ', -1).toInt();
                measured.push_back(iso);
                return std::min(script_(IsoLadder::StepOfIso(float(iso))), denoise_->GetDeNoiseSourceValue());
            }
        return std::nanf("");
    });
    script_ = Falling;
    for (int photo = 0; photo < 2; ++photo) {
        SCOPED_TRACE(photo);
        LoadSource(0.05f);
        measured.clear();
        denoise_->SetDeNoiseBeforeIso(800.0f);
        denoise_->SetDeNoiseAutoPending(true);
        denoise_->DeNoiseAutoButtonClick();
        EXPECT_EQ(measured, (std::vector<int>{1250, 1600, 2000}));
        EXPECT_EQ(computed_, (std::vector<int>{2000}));
        EXPECT_EQ(SelectedIso(), 2000);
        EXPECT_EQ(denoise_->GetDeNoiseBeforeIso(), 2000.0f);
        EXPECT_FALSE(denoise_->IsDeNoiseAutoPending());
        EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0);
    }

    // A measure that cannot measure (a small photo) leaves the walk that computes each step.
    dock_->AutoDenoise()->SetMeasure([](CPostProcessing&) { return std::nanf(""); });
    LoadSource(0.05f);
    denoise_->SetDeNoiseBeforeIso(800.0f);
    denoise_->SetDeNoiseAutoPending(true);
    denoise_->DeNoiseAutoButtonClick();
    EXPECT_EQ(computed_, (std::vector<int>{1250, 1600, 2000}));
    EXPECT_EQ(SelectedIso(), 2000);
}

TEST_F(DenoiseAreaTest, PreviewSizeModeMakesOnlyTheFirstSelectionAndStaysArmed)
{
    script_ = Falling;
    LoadSource(0.05f);
    options_.preview = true;
    denoise_->DeNoiseAutoButtonClick();
    EXPECT_EQ(computed_, (std::vector<int>{800}));
    EXPECT_EQ(counters_, (std::vector<int>{0}));
    EXPECT_TRUE(denoise_->IsDeNoiseAutoPending());
    EXPECT_EQ(denoise_->GetDeNoiseBeforeIso(), 800.0f);

    // Back at full size, the armed search runs.
    options_.preview = false;
    computed_.clear();
    denoise_->DeNoiseAutoButtonClick();
    EXPECT_EQ(computed_.size(), 3u);
    EXPECT_EQ(SelectedIso(), 2000);
    EXPECT_FALSE(denoise_->IsDeNoiseAutoPending());
}

TEST_F(DenoiseAreaTest, NonFiniteSourceNoiseChoosesNothing)
{
    script_ = Falling;
    LoadSource(0.05f);
    testing::internal::CaptureStdout();
    dock_->RunSource()->SetDeNoiseIconByValue(true, std::nanf(""));
    denoise_->DeNoiseAutoButtonClick();
    denoise_->DeNoiseSharpenAutoButton->click();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(computed_.empty());
    EXPECT_EQ(library_->GetSelectedPresetGroupBox(), nullptr);
    EXPECT_NE(out.find("not finite"), std::string::npos) << out;
    EXPECT_NE(out.find("no preset is chosen"), std::string::npos) << out;
    EXPECT_TRUE(denoise_->DeNoiseSourceIsoIcon->pixmap().isNull());
    EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0);
}

TEST_F(DenoiseAreaTest, SharpenButtonSelectsTheSharpenPresetOfTheSourceStep)
{
    LoadSource(0.05f);
    denoise_->DeNoiseSharpenAutoButton->click();
    EXPECT_EQ(SelectedTitle(), QStringLiteral("Schärfen ISO 800"));
    EXPECT_TRUE(denoise_->DeNoiseSharpenAutoButton->isChecked());
    EXPECT_FALSE(denoise_->DeNoiseAutoButton->isChecked());
    EXPECT_TRUE(denoise_->IsDeNoiseAutoPending());
    EXPECT_TRUE(denoise_->DeNoiseAutoLevel2Button->isHidden());
}

// The batch thread writes the area through the dock's interfaces: every write
// waits for the dock's thread to carry it out.
TEST_F(DenoiseAreaTest, WritesFromAnotherThreadAreCarriedOutOnTheDocksThread)
{
    std::atomic<bool> done{false};
    std::thread batch([this, &done] {
        Services::IPostProcessingDock* dock = Services::PostProcessingDock();
        Model::INoiseDisplay* display = Model::NoiseDisplay();
        display->SetSourceNoiseValue(0.05f);
        display->SetSourceNoiseLabel(QStringLiteral("3.3%"));
        dock->SetDeNoiseIconByValue(true, 0.05f);
        dock->SetResultNoiseValue(0.02f);
        dock->SetResultNoiseLabel(QStringLiteral("1.3%"));
        display->SetDeNoiseExifToLabel(400);
        done = true;
    });
    // Nothing is written while the dock's thread does not run its events.
    EXPECT_FALSE(done.load());
    EXPECT_EQ(denoise_->DeNoiseSourceValueLabel->text(), QStringLiteral("---"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(done.load()); }, 120000));
    batch.join();
    EXPECT_EQ(Services::PostProcessingDock(), dock_->RunSource());
    EXPECT_EQ(denoise_->DeNoiseSourceValueLabel->text(), QStringLiteral("3.3%"));
    EXPECT_EQ(denoise_->DeNoiseResultValueLabel->text(), QStringLiteral("1.3%"));
    EXPECT_EQ(denoise_->DeNoiseExifIsoLabel->text(), QStringLiteral("ISO 400  "));
    EXPECT_EQ(denoise_->GetDeNoiseSourceValue(), 0.05f);
    EXPECT_EQ(denoise_->GetDeNoiseResultValue(), 0.02f);
    EXPECT_EQ(denoise_->GetDeNoiseBeforeIso(), 800.0f);
}

} // namespace
