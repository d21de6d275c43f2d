// The grey conversion "Grauwandlung" in the real main window: every filter reaches
// all presets of the library and recomputes once, the sliders go into a bound
// preset, and without a bound preset only the library takes the values.
#include "mainwindow/dock_assistants_fixture.h"

#include "postprocessing/greyconversionarea.h"

#include <QPushButton>

namespace {

// ---- Grey conversion ---------------------------------------------------------------------------

TEST_F(DockAssistants, EveryGreyFilterReachesAllPresetsAndRecomputesOnce)
{
    // Hues are fractions of the colour circle: orange is 1/12 or 30 degrees, violet 5/6 or 300
    // degrees. The neutral state is hue 0.5 with intensity 0, and only there is the reset
    // disabled. Cyan shares that hue, so its intensity alone enables the reset. "white again"
    // changes no value but must still recompute, and "blue" gives the final reset something to
    // undo.
    const struct {
        const char* what;
        QPushButton* button;
        float hue, intensity;
        bool resetEnabled;
    } cases[] = {
        {"cyan", dock()->GreyConversion()->GreyScaleFilterButton[5], 0.5f, 0.333f, true},
        {"red", dock()->GreyConversion()->GreyScaleFilterButton[1], 0.0f, 0.333f, true},
        {"orange", dock()->GreyConversion()->GreyScaleFilterButton[2], 1.0f / 12.0f, 0.333f, true},
        {"violet", dock()->GreyConversion()->GreyScaleFilterButton[7], 5.0f / 6.0f, 0.333f, true},
        {"white", dock()->GreyConversion()->GreyScaleFilterButton[0], 0.5f, 0.0f, false},
        {"white again", dock()->GreyConversion()->GreyScaleFilterButton[0], 0.5f, 0.0f, false},
        {"blue", dock()->GreyConversion()->GreyScaleFilterButton[6], 2.0f / 3.0f, 0.333f, true},
        {"reset", dock()->GreyConversion()->GreyScaleResetButton, 0.5f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy* recomputes = Recomputes();
        c.button->click();
        const float hue = dock()->GreyConversion()->GreyScaleColorSlider->GetValueF();
        const float intensity = dock()->GreyConversion()->GreyScaleSaturationSlider->GetValueF();
        // The sliders hold whole degrees and percent.
        EXPECT_NEAR(hue, c.hue, 1.0f / 360.0f);
        // The table rounds a third to 0.333, and the tolerance of 1/300 also admits a slider value
        // of 0.33.
        EXPECT_NEAR(intensity, c.intensity, 1.0f / 300.0f);
        EXPECT_EQ(dock()->GreyConversion()->GreyScaleResetButton->isEnabled(), c.resetEnabled);
        EXPECT_EQ(recomputes->count(), 1) << "every click recomputes once";
        // Compares with the value read back from the slider, not with the table, so rounding in
        // the slider cannot cause a mismatch here.
        EXPECT_FLOAT_EQ(preset_.GetGreyScaleColor(), hue);
        EXPECT_FLOAT_EQ(preset_.GetGreyScaleSaturation(), intensity);
        for (HDRPresetGroupBox* tile : Tiles()) {
            EXPECT_FLOAT_EQ(tile->PostProcessing()->GetGreyScaleColor(), hue);
            EXPECT_FLOAT_EQ(tile->PostProcessing()->GetGreyScaleSaturation(), intensity);
        }
    }
    EXPECT_FLOAT_EQ(dock()->GreyConversion()->GreyScaleColorSlider->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(dock()->GreyConversion()->GreyScaleSaturationSlider->GetValueF(), 0.0f);
}

TEST_F(DockAssistants, CyanIsAThirdAtTheNeutralHueAndABoundPresetTakesTheSliders)
{
    dock()->GreyConversion()->GreyScaleFilterButton[5]->click();
    EXPECT_FLOAT_EQ(dock()->GreyConversion()->GreyScaleColorSlider->GetValueF(), 0.5f);
    // Much tighter than the check in the table test: a slider rounded to 0.33 would be off by
    // about 0.0033 and fail.
    EXPECT_NEAR(dock()->GreyConversion()->GreyScaleSaturationSlider->GetValueF(), 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(dock()->GreyConversion()->GreyScaleResetButton->isEnabled());
    // A hue off neutral with no intensity still counts as a change.
    dock()->GreyConversion()->GreyScaleFilterButton[0]->click();
    EXPECT_FALSE(dock()->GreyConversion()->GreyScaleResetButton->isEnabled());
    StepTo(dock()->GreyConversion()->GreyScaleColorSlider, 180);
    EXPECT_FLOAT_EQ(dock()->GreyConversion()->GreyScaleSaturationSlider->GetValueF(), 0.0f);
    // The intensity is still 0, so only the moved hue can have enabled the reset.
    EXPECT_TRUE(dock()->GreyConversion()->GreyScaleResetButton->isEnabled());
    EXPECT_FLOAT_EQ(preset_.GetGreyScaleColor(), dock()->GreyConversion()->GreyScaleColorSlider->GetValueF());

    CPostProcessing other;
    // Binding carries the sliders' values into the preset, not the preset's values into the
    // sliders.
    dock()->SetCurrentPostProcessing(&other);
    EXPECT_FLOAT_EQ(other.GetGreyScaleColor(), dock()->GreyConversion()->GreyScaleColorSlider->GetValueF());
    EXPECT_FLOAT_EQ(other.GetGreyScaleSaturation(), 0.0f);
    // The local preset ends with this test, so the dock is bound to the fixture's preset again
    // before that happens.
    dock()->SetCurrentPostProcessing(&preset_);
}

TEST_F(DockAssistants, AGreyFilterWithoutABoundPresetReachesOnlyTheLibrary)
{
    dock()->SetCurrentPostProcessing(nullptr);
    QSignalSpy* recomputes = Recomputes();
    // Red sets an intensity of about a third, so a preset that was written can be told from an
    // untouched one at 0.
    dock()->GreyConversion()->GreyScaleFilterButton[1]->click();
    EXPECT_EQ(recomputes->count(), 0) << "nothing is bound to recompute";
    EXPECT_FLOAT_EQ(preset_.GetGreyScaleSaturation(), 0.0f);
    EXPECT_FLOAT_EQ(Tiles().first()->PostProcessing()->GetGreyScaleSaturation(),
                    dock()->GreyConversion()->GreyScaleSaturationSlider->GetValueF());
}

} // namespace
